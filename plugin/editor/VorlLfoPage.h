#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "plugin/editor/ProductButtons.h"
#include "plugin/editor/ProductKnobs.h"

class QuorleVorlProcessor;

/** The LFO on/off switch. */
class SectionBypassButton final : public ParameterToggleButton
{
public:
    SectionBypassButton() = default;

    juce::Colour powerColour { 0xff73bce5 };
    bool colourWhenOff = false;
};

/** The LFO's tempo-sync switch: an orb in the LFO's colour. */
class LfoSyncButton final : public OrbStyleSyncButton
{
public:
    LfoSyncButton() = default;
};

/** The card that edits one LFO: rate, amount, enable and sync, bound to that LFO's parameters and
    sending their gestures to the window's listeners. */
class VorlLfoPage final : public juce::Component
{
public:
    VorlLfoPage (QuorleVorlProcessor& processorToUse, int lfoIndexToUse, juce::Slider::Listener* sliderListener,
                 juce::Button::Listener* buttonListener, juce::ActionListener* actionListener);

    /** The window's refresh while the page is shown: values from the parameters, and the whole
        card dimmed while the LFO is switched off (the enable button stays bright). */
    void updateFromProcessor();

    void resized() override;

    static juce::Colour colourFor (int lfoIndex);

    FxModulatedTivornKnob rateKnob;
    BypassAwareTivornKnob amountBox;
    SectionBypassButton enableButton;
    LfoSyncButton syncButton;

    static constexpr float dimmedAlpha = 0.45f;

private:
    void setUpKnob (BypassAwareTivornKnob& knob, const juce::String& suffix, juce::RangedAudioParameter* parameter,
                    int size, bool bipolar, juce::Slider::Listener* sliderListener, juce::ActionListener* actionListener);
    void setUpButton (ParameterToggleButton& button, const juce::String& suffix, juce::RangedAudioParameter* parameter,
                      juce::Button::Listener* buttonListener, juce::ActionListener* actionListener);

    QuorleVorlProcessor& processor;
    const int lfoIndex;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VorlLfoPage)
};
