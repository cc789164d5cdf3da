#pragma once

#include "plugin/editor/ProductKnobs.h"

/** The LFO amount drawn as a small dark value box instead of a knob (it still drags like one). */
class ModEnvelopeValueBox final : public BypassAwareTivornKnob
{
public:
    ModEnvelopeValueBox() = default;

    bool drawKnob (juce::Graphics& g, juce::Rectangle<float> area, float proportion) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModEnvelopeValueBox)
};
