#pragma once

#include "framework/ui/TivornKnob.h"
#include "plugin/editor/OwnedParameterLockIndicator.h"

/** A knob whose opacity an owner can cap (an LFO page dims its knobs while the LFO is off) and
    which applies a typed value as one complete gesture on its parameter. */
class BypassAwareTivornKnob : public tivorn::TivornKnob
{
public:
    BypassAwareTivornKnob();

    /** The highest opacity the knob may take; write it before setting the opacity. */
    float maxAlpha = 1.0f;

    void alphaChanged() override;
    void labelTextChanged (juce::Label* label) override;

private:
    OwnedParameterLockIndicator lockIndicator { *this, getLockIcon() };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BypassAwareTivornKnob)
};

/** A knob with a modulation ring: an arc from its value to the value an LFO produces now, ending
    in a dot. The window's refresh writes the three fields and repaints on change. */
class FxModulatedTivornKnob final : public BypassAwareTivornKnob
{
public:
    FxModulatedTivornKnob() = default;

    bool modulationVisible = false;
    /** The destination's modulated value as a proportion 0..1 of the knob's travel. */
    float modulatedValue = 0.0f;
    juce::Colour ringColour { 0xff49a8d8 };

    bool drawKnob (juce::Graphics& g, juce::Rectangle<float> area, float proportion) override;
    void drawModulationRing (juce::Graphics& g, juce::Rectangle<float> area, float proportion) const;

    static constexpr float travelStart = 2.3876104f;
    static constexpr float travelSpan = 4.649557f;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxModulatedTivornKnob)
};
