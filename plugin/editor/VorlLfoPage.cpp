/*
 * Builds and lays out the controls of one LFO and keeps them in step with its parameters. The
 * constructor binds the two knobs and two buttons through shared set-up helpers, then calls
 * updateFromProcessor so the first picture already shows the current values. After that, resized
 * handles positions and updateFromProcessor handles values and dimming.
 */
#include "plugin/editor/VorlLfoPage.h"

#include "plugin/editor/EditorParameters.h"
#include "plugin/editor/ProductControlStyle.h"
#include "plugin/processor/QuorleVorlProcessor.h"

namespace
{
constexpr int rateKnobSize = 60;
constexpr int amountBoxSize = 48;
constexpr int editValuePopupWidth = 76;
/** Height of the waveform editor's curve on a page of the given height. */
int curveHeight (int pageHeight) { return juce::jmax (pageHeight - 66, 29); }
} // namespace

juce::Colour VorlLfoPage::colourFor (int index)
{
    // The index is held to 0..2, so an index of 5 gets the third colour instead of reading past
    // the array.
    static const juce::Colour colours[] { juce::Colour (0xff9a70d1), juce::Colour (0xff55c2a0), juce::Colour (0xffd4bd57) };
    return colours[juce::jlimit (0, 2, index)];
}

VorlLfoPage::VorlLfoPage (QuorleVorlProcessor& processorToUse, int lfoIndexToUse, juce::Slider::Listener* sliderListener,
                          juce::Button::Listener* buttonListener, juce::ActionListener* actionListener)
    : processor (processorToUse), lfoIndex (lfoIndexToUse)
{
    const auto& lfo = processor.lfos[(size_t) lfoIndex];
    setName ("lfo" + juce::String (lfoIndex + 1) + "Page");

    setUpKnob (rateKnob, "RateKnob", lfo.rate, rateKnobSize, false, sliderListener, actionListener);
    setUpKnob (amountBox, "AmountBox", lfo.amount, amountBoxSize, true, sliderListener, actionListener);
    setUpButton (enableButton, "EnabledButton", lfo.enabled, buttonListener, actionListener);
    enableButton.powerColour = colourFor (lfoIndex);
    enableButton.colourWhenOff = true;
    setUpButton (syncButton, "SyncButton", lfo.sync, buttonListener, actionListener);
    syncButton.orbColour = colourFor (lfoIndex);

    // Comes last because it reads the parameters through controls that the lines above have just
    // attached.
    updateFromProcessor();
}

void VorlLfoPage::setUpKnob (BypassAwareTivornKnob& knob, const juce::String& suffix, juce::RangedAudioParameter* parameter,
                             int size, bool bipolar, juce::Slider::Listener* sliderListener, juce::ActionListener* actionListener)
{
    addAndMakeVisible (knob);
    // LFO index 0 with the suffix RateKnob gives the name lfo1RateKnob: names count from 1, the
    // index from 0.
    knob.setName ("lfo" + juce::String (lfoIndex + 1) + suffix);
    knob.initWithStyle (parameter, 0, 0, size, juce::Slider::RotaryHorizontalVerticalDrag,
                        makeKnobStyle (size, colourFor (lfoIndex), bipolar, true, 0.0f, 0.0f));
    knob.setScale (2);
    knob.setValueDisplayMode (tivorn::TivornKnob::inlineValue, this);
    knob.setEditValuePopupWidth (editValuePopupWidth);
    knob.addListeners (sliderListener, actionListener);
    knob.setLeftHandedMouse (processor.leftHandedMouse);
}

void VorlLfoPage::setUpButton (ParameterToggleButton& button, const juce::String& suffix, juce::RangedAudioParameter* parameter,
                               juce::Button::Listener* buttonListener, juce::ActionListener* actionListener)
{
    addAndMakeVisible (button);
    button.setName ("lfo" + juce::String (lfoIndex + 1) + suffix);
    button.attachToParameter (parameter);
    button.addListeners (buttonListener, actionListener);
}

void VorlLfoPage::resized()
{
    const auto w = getWidth();
    enableButton.setBounds (8, 6, 20, 20);
    amountBox.setBounds (w - 182, 6, amountBoxSize, 20);

    // Centres the 60-pixel knob on the curve, which starts at y = 34. A page 200 high has a curve
    // of 134, so the centre is 34 + 67 = 101 and the knob's top is 71.
    const auto knobY = juce::roundToInt (34.0 + curveHeight (getHeight()) / 2.0) - 30;
    rateKnob.setBounds (w - 72, knobY, rateKnobSize, rateKnobSize);
    // Placed relative to the rate knob's upper right corner, so the knob's bounds must be set
    // first.
    syncButton.setBounds (rateKnob.getRight() - 11, rateKnob.getY() - 5, 16, 16);

    // The casts give the list one element type, since the two buttons are of different classes.
    for (auto* button : { static_cast<ParameterToggleButton*> (&enableButton), static_cast<ParameterToggleButton*> (&syncButton) })
    {
        // The images are sized at twice the button's bounds, so this must follow the setBounds
        // calls above.
        button->imageWidth = 2 * button->getWidth();
        button->imageHeight = 2 * button->getHeight();
    }
}

void VorlLfoPage::updateFromProcessor()
{
    rateKnob.syncFromParameter();
    amountBox.syncFromParameter();
    enableButton.updateFromParameter();
    syncButton.updateFromParameter();

    const auto alpha = editorParameters::isOn (processor.lfos[(size_t) lfoIndex].enabled) ? 1.0f : dimmedAlpha;

    for (auto* knob : { static_cast<BypassAwareTivornKnob*> (&rateKnob), &amountBox })
    {
        // Both values are set, so the knob's upper limit and its present alpha agree.
        knob->maxAlpha = alpha;
        knob->setAlpha (alpha);
    }

    syncButton.setAlpha (alpha);
}
