#pragma once

#include "plugin/editor/ProductButtons.h"

/** The LFO on/off switch, drawn as a power symbol. */
class SectionBypassButton final : public ParameterToggleButton
{
public:
    SectionBypassButton() = default;

    juce::Colour powerColour { 0xff73bce5 };
    /** Whether the off state keeps powerColour (else white); both are drawn faint. */
    bool colourWhenOff = false;

    /** The symbol's colour for a state, as paintButton uses it. */
    juce::Colour symbolColour (bool on, bool highlighted, bool down, bool enabled) const;

protected:
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SectionBypassButton)
};
