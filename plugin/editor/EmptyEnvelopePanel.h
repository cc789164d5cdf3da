#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The dark card of an LFO page: rounded fill, faint outline and a coloured title. */
class EmptyEnvelopePanel : public juce::Component
{
public:
    EmptyEnvelopePanel() = default;

    juce::String title;
    juce::Colour titleColour { juce::Colours::white };
    /** The title starts at x 31, leaving room for the page's enable button, instead of x 12. */
    bool titleIndented = false;

    void paint (juce::Graphics&) override;

    static constexpr juce::uint32 cardFill = 0xff22242a;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EmptyEnvelopePanel)
};
