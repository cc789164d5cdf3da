#pragma once

#include <array>

#include <juce_gui_basics/juce_gui_basics.h>

#include "framework/ui/ObrentaLookAndFeel.h"
#include "plugin/editor/LfoSyncButton.h"
#include "plugin/editor/LfoWaveformEditor.h"
#include "plugin/editor/ModEnvelopeDestinationBox.h"
#include "plugin/editor/ModEnvelopeValueBox.h"
#include "plugin/editor/ProductKnobs.h"
#include "plugin/editor/SectionBypassButton.h"
#include "plugin/processor/LfoState.h"
#include "plugin/processor/LfoWaveform.h"

class QuorleVorlProcessor;

/** The card that edits one LFO: its shape (drawn, looped or one of seven standard ones), rate,
    amount, on/off, tempo sync and destination. The five controls are bound to the LFO's
    parameters and send their gestures to the window's listeners; the shape, loop and waveform
    kind are no parameters: the page writes them into the processor's LFO record and then moves
    the record's change stamp, which tells the audio thread to take a fresh copy.
    Message thread only. */
class VorlLfoPage final : public juce::Component
{
public:
    VorlLfoPage (QuorleVorlProcessor& processorToUse, int lfoIndexToUse, juce::Slider::Listener* sliderListener,
                 juce::Button::Listener* buttonListener, juce::ActionListener* actionListener);
    ~VorlLfoPage() override;

    /** The window's refresh while the page is shown: values from the parameters, the destinations
        the tap count allows, the shape, the playhead, and the whole card dimmed while the LFO is
        switched off (the enable button stays bright, so that it can be switched on again). */
    void updateFromProcessor();
    /** Brings the waveform editor's display copy in line with the record; repaints only on a change. */
    void updateWaveformEditor();

    void resized() override;

    /** Writes one of the seven standard shapes (any other kind gives a flat line) with the full loop. */
    static void generateWaveform (LfoState& lfo, int kind, int lfoIndex);
    /** The first standard kind that the points match within 0.002, steps for any eight flat
        segments, else -1; random is never recognised. */
    static int detectStandardWaveform (const std::array<float, LfoState::numPoints>& points);

    // The waveform editor's callbacks.
    void onPointsDrawn (int firstIndex, float firstValue, int lastIndex, float lastValue);
    void onLoopPointsChanged (int start, int end);
    void onWaveformChosen (int kind);
    /** The destination box's change: one gesture on the Destination parameter. */
    void onDestinationChanged();

    static juce::Colour colourFor (int lfoIndex);

    FxModulatedTivornKnob rateKnob;
    ModEnvelopeValueBox amountBox;
    SectionBypassButton enableButton;
    LfoSyncButton syncButton;
    ModEnvelopeDestinationBox destinationBox;
    LfoWaveformEditor waveformEditor;

    static constexpr float dimmedAlpha = 0.45f;

    juce::Label& getAmountLabel() noexcept { return amountLabel; }
    juce::Label& getToLabel() noexcept { return toLabel; }
    juce::Label& getRateLabel() noexcept { return rateLabel; }
    LfoState& getLfo() const;

private:
    void setUpKnob (BypassAwareTivornKnob& knob, const juce::String& suffix, juce::RangedAudioParameter* parameter,
                    int size, bool bipolar, juce::Slider::Listener* sliderListener, juce::ActionListener* actionListener);
    void setUpButton (ParameterToggleButton& button, const juce::String& suffix, juce::RangedAudioParameter* parameter,
                      juce::Button::Listener* buttonListener, juce::ActionListener* actionListener);
    void setUpCaption (juce::Label& label, const juce::String& text, float height, juce::Justification justification);
    void setUpDestinationBox (juce::ActionListener* actionListener);
    juce::String controlName (const juce::String& suffix) const;

    QuorleVorlProcessor& processor;
    const int lfoIndex;
    obrenta::ObrentaLookAndFeel lookAndFeel;
    juce::Label amountLabel, toLabel, rateLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VorlLfoPage)
};
