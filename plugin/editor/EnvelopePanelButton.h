#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A page tab of the window's left column (CTRL, LFO 1..3): outer corners rounded, a strip of the
    page colour while its page is shown and a dot while its LFO is switched on. */
class EnvelopePanelButton final : public juce::Button
{
public:
    EnvelopePanelButton (const juce::String& text, juce::Colour colour, int position);

    /** 0 the first tab of the column (top corners rounded), 2 the last (bottom), else a middle tab. */
    int tabPosition = 1;
    bool dotVisible = false;
    juce::Colour pageColour;

    /** Shows or hides the dot; true when that changed (and it repainted). */
    bool setDotVisible (bool shouldBeVisible);

protected:
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    juce::Path tabShape (juce::Rectangle<float> area, float corner) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvelopePanelButton)
};
