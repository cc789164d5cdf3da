#include "plugin/editor/TapCountControl.h"

#include "plugin/editor/ProductControlStyle.h"
#include "plugin/processor/QuorleVorlProcessor.h"

namespace
{
constexpr int buttonWidth = 22;
const juce::Colour darkFill { 0xff111216 };
} // namespace

TapCountControl::StepButton::StepButton (int kindToUse)
    : juce::Button (kindToUse == 0 ? "decreaseTapCount" : "increaseTapCount"), kind (kindToUse)
{
    setTitle (kind == 0 ? "Remove a tap" : "Add a tap");
    setTriggeredOnMouseDown (true);
    setRepeatSpeed (320, 90, 28);
}

void TapCountControl::StepButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const bool lit = isEnabled() && (highlighted || down || hasKeyboardFocus (false));
    g.setColour (lit ? juce::Colours::white : juce::Colours::white.withAlpha (isEnabled() ? 0.88f : 0.3f));

    const auto centre = getLocalBounds().toFloat().getCentre();
    g.fillRoundedRectangle (juce::Rectangle<float> (7.0f, 1.3f).withCentre (centre), 0.65f);

    if (kind == 1)
        g.fillRoundedRectangle (juce::Rectangle<float> (1.3f, 7.0f).withCentre (centre), 0.65f);
}

TapCountControl::ValueSlider::ValueSlider()
    : juce::Slider (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox)
{
    setName ("tapCountValue");
    setTitle ("Number of taps");
    setRange (1.0, (double) maximumTaps, 1.0);
    setMouseDragSensitivity (252);
    setVelocityModeParameters (1.0, 1, 0.0, false, juce::ModifierKeys::ctrlAltCommandModifiers);
    setScrollWheelEnabled (false);
    setWantsKeyboardFocus (true);
    setMouseCursor (juce::MouseCursor::UpDownLeftRightResizeCursor);
}

juce::String TapCountControl::ValueSlider::getTextFromValue (double value)
{
    return juce::String (juce::roundToInt (value)) + (value == 1.0 ? " TAP" : " TAPS");
}

void TapCountControl::ValueSlider::paint (juce::Graphics& g)
{
    const bool lit = isMouseOverOrDragging() || hasKeyboardFocus (false);
    g.setColour (! isEnabled() ? juce::Colours::white.withAlpha (0.3f)
                               : (lit ? juce::Colours::white : juce::Colours::white.withAlpha (0.88f)));
    g.setFont (makeControlFont (getLookAndFeel()));
    g.drawText (getTextFromValue (getValue()), getLocalBounds(), juce::Justification::centred, false);
}

TapCountControl::TapCountControl (QuorleVorlProcessor& processorToUse) : processor (processorToUse)
{
    setName ("tapCountControl");
    addAndMakeVisible (decreaseButton);
    addAndMakeVisible (valueSlider);
    addAndMakeVisible (increaseButton);
    showTapCount (processor.getTapCount());
}

void TapCountControl::showTapCount (int count)
{
    valueSlider.setValue ((double) count, juce::dontSendNotification);
    decreaseButton.setEnabled (count > 1);
    increaseButton.setEnabled (count < maximumTaps);
}

void TapCountControl::resized()
{
    const auto w = getWidth();
    const auto left = juce::jmin (w, buttonWidth);
    const auto right = juce::jmin (w - left, buttonWidth);
    decreaseButton.setBounds (0, 0, left, getHeight());
    increaseButton.setBounds (w - right, 0, right, getHeight());
    valueSlider.setBounds (left, 0, w - left - right, getHeight());
}

void TapCountControl::paint (juce::Graphics& g)
{
    const juce::Rectangle<float> frame (0.5f, (float) ((getHeight() - 22) / 2) + 0.5f,
                                        (float) juce::jmax (getWidth() - 1, 0), 21.0f);
    g.setColour (darkFill.withAlpha (0.82f));
    g.fillRoundedRectangle (frame, 4.0f);
    g.setColour (juce::Colours::white.withAlpha (0.24f));
    g.drawRoundedRectangle (frame, 4.0f, 1.0f);
}
