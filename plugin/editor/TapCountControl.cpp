/*
 * Turns button presses, drags and typed digits into changes of the tap count parameter. The step
 * buttons call setTapCount through stepBy; drags and typed text first change the slider, whose
 * onValueChange leads to the same method. It writes the count, and the pattern length where that
 * follows, between begin and end gesture calls, then reads the parameter back into the view. The
 * view is updated without notification, so this does not loop. During a drag the gestures stay
 * open across many calls until onDragEnd closes them.
 */
#include "plugin/editor/TapCountControl.h"

#include "plugin/editor/EditorParameters.h"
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
    // Acts on the press, not the release, and repeats while held: first after 320 ms, then every
    // 90 ms, speeding up to 28 ms. Each repeat is a click of its own and so a gesture of its own.
    setTriggeredOnMouseDown (true);
    setRepeatSpeed (320, 90, 28);
}

void TapCountControl::StepButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const bool lit = isEnabled() && (highlighted || down || hasKeyboardFocus (false));
    g.setColour (lit ? juce::Colours::white : juce::Colours::white.withAlpha (isEnabled() ? 0.88f : 0.3f));

    const auto centre = getLocalBounds().toFloat().getCentre();
    g.fillRoundedRectangle (juce::Rectangle<float> (7.0f, 1.3f).withCentre (centre), 0.65f);

    // The plus is the minus bar with an upright of the same size laid over it.
    if (kind == 1)
        g.fillRoundedRectangle (juce::Rectangle<float> (1.3f, 7.0f).withCentre (centre), 0.65f);
}

TapCountControl::ValueSlider::ValueSlider()
    : juce::Slider (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox)
{
    setName ("tapCountValue");
    setTitle ("Number of taps");
    setRange (1.0, (double) maximumTaps, 1.0);
    // 252 pixels cover the 63 steps from 1 to 64, which makes 4 pixels per tap.
    setMouseDragSensitivity (252);
    // The false keeps modifier keys from switching a drag to velocity mode, so the 4 pixels per
    // tap hold throughout.
    setVelocityModeParameters (1.0, 1, 0.0, false, juce::ModifierKeys::ctrlAltCommandModifiers);
    setScrollWheelEnabled (false);
    setWantsKeyboardFocus (true);
    setMouseCursor (juce::MouseCursor::UpDownLeftRightResizeCursor);

    addChildComponent (inlineEditor);
    inlineEditor.setJustificationType (juce::Justification::centred);
    inlineEditor.setBorderSize ({});
    inlineEditor.setColour (juce::TextEditor::backgroundColourId, darkFill);
    inlineEditor.setColour (juce::TextEditor::textColourId, juce::Colours::white);
    // The label makes a new text editor for each edit, so the digit filter has to be set again
    // every time one is shown.
    inlineEditor.onEditorShow = [this]
    {
        if (auto* editor = inlineEditor.getCurrentTextEditor())
            editor->setInputRestrictions (2, "0123456789");
    };
    // One typed value is one change, taken when the edit ends: "12" never passes through 1.
    inlineEditor.onTextChange = [this] { commitTypedText(); };
    inlineEditor.onEditorHide = [this] { inlineEditor.setVisible (false); };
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

void TapCountControl::ValueSlider::resized()
{
    juce::Slider::resized();
    inlineEditor.setBounds (1, 1, juce::jmax (getWidth() - 2, 0), juce::jmax (getHeight() - 2, 0));
}

bool TapCountControl::ValueSlider::wantsMenuInstead (const juce::MouseEvent& event)
{
    return event.mods.isCtrlDown() || event.mods.isRightButtonDown();
}

// paint brightens the text on hover and focus, so each of these changes needs a repaint.
void TapCountControl::ValueSlider::mouseEnter (const juce::MouseEvent&) { repaint(); }
void TapCountControl::ValueSlider::mouseExit (const juce::MouseEvent&) { repaint(); }
void TapCountControl::ValueSlider::focusGained (FocusChangeType) { repaint(); }
void TapCountControl::ValueSlider::focusLost (FocusChangeType) { repaint(); }

void TapCountControl::ValueSlider::mouseDown (const juce::MouseEvent& event)
{
    // A second finger does not take over a drag that is already under way.
    if (! isEnabled() || dragSource >= 0 || wantsMenuInstead (event))
        return;

    // Holds the index of the pointer that owns the drag, -1 when there is none. mouseDrag and
    // mouseUp compare against it, so the slider gets no drag or release for a press that was
    // refused here.
    dragSource = event.source.getIndex();
    juce::Slider::mouseDown (event);
}

void TapCountControl::ValueSlider::mouseDrag (const juce::MouseEvent& event)
{
    if (event.source.getIndex() == dragSource)
        juce::Slider::mouseDrag (event);
}

void TapCountControl::ValueSlider::mouseUp (const juce::MouseEvent& event)
{
    if (event.source.getIndex() != dragSource)
        return;

    dragSource = -1;
    juce::Slider::mouseUp (event);
    repaint();
}

void TapCountControl::ValueSlider::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (! wantsMenuInstead (event))
        showInlineEditor();
}

bool TapCountControl::ValueSlider::keyPressed (const juce::KeyPress& key)
{
    if (isEnabled() && key == juce::KeyPress (juce::KeyPress::returnKey))
    {
        showInlineEditor();
        return true;
    }

    return juce::Slider::keyPressed (key);
}

void TapCountControl::ValueSlider::showInlineEditor()
{
    if (! isEnabled())
        return;

    inlineEditor.setFont (makeControlFont (getLookAndFeel()));
    inlineEditor.setText (juce::String (juce::roundToInt (getValue())), juce::dontSendNotification);
    inlineEditor.setVisible (true);
    inlineEditor.showEditor();
}

// Empty text leaves the count alone, and a typed 0 is raised to 1 by the range. The synchronous
// notification takes the value through onValueChange into setTapCount before this returns.
void TapCountControl::ValueSlider::commitTypedText()
{
    const auto text = inlineEditor.getText();

    // The range clamps 75 to 64 before the value reaches the control.
    if (text.isNotEmpty() && isEnabled())
        setValue ((double) text.getIntValue(), juce::sendNotificationSync);
}

TapCountControl::TapCountControl (QuorleVorlProcessor& processorToUse) : processor (processorToUse)
{
    setName ("tapCountControl");
    addAndMakeVisible (decreaseButton);
    addAndMakeVisible (valueSlider);
    addAndMakeVisible (increaseButton);

    valueSlider.onValueChange = [this] { setTapCount (juce::roundToInt (valueSlider.getValue())); };
    valueSlider.onDragStart = [this] { dragging = true; };
    valueSlider.onDragEnd = [this]
    {
        closeGestures();
        dragging = false;
    };
    decreaseButton.onClick = [this] { stepBy (0); };
    increaseButton.onClick = [this] { stepBy (1); };

    showTapCount (currentCount());
}

TapCountControl::~TapCountControl()
{
    // A drag cut short by the slider's own destruction could still report its end, and the
    // callback would then use a control already being torn down. The gestures are closed here
    // instead, so the host is not left with an open one.
    valueSlider.onDragEnd = nullptr;
    closeGestures();
}

int TapCountControl::currentCount() const
{
    return editorParameters::roundedPlainValue (*processor.echoTapCount);
}

int TapCountControl::currentSteps() const
{
    return editorParameters::roundedPlainValue (*processor.echoSteps);
}

// Locks are looked up by parameter name, cut to 50 characters; the stored names must have the same
// form to match.
bool TapCountControl::isLocked (const juce::RangedAudioParameter* parameter) const
{
    return processor.lockedParameters.contains (parameter->getName (50));
}

// True when the length is at least the count: 16 or 32 steps cover 16 taps, 8 do not.
bool TapCountControl::lengthCoversPattern (int count) const
{
    return juce::jmin (currentSteps(), count) == count;
}

// Steps stay within 1 to 64 even from an odd start: minus gives 1 from 2 or below, and plus gives
// 64 from 64 and 1 from a negative count. Ignored during a drag, whose gesture is still open.
void TapCountControl::stepBy (int kind)
{
    if (dragging)
        return;

    const auto count = currentCount();
    setTapCount (kind == 0 ? (count >= 3 ? count - 1 : 1) : juce::jmin (juce::jmax (count, 0), maximumTaps - 1) + 1);
}

void TapCountControl::setTapCount (int count)
{
    const auto current = currentCount();

    if (count != current && ! isLocked (processor.echoTapCount))
    {
        if (! countGestureOpen)
        {
            // Decided before the first write, while count and length still belong together, and
            // kept for the whole gesture.
            stepsFollow = lengthCoversPattern (current);
            processor.echoTapCount->beginChangeGesture();
            countGestureOpen = true;
        }

        if (stepsFollow)
        {
            // Checked again for every step of a drag. With 16 taps and 16 steps, a move to 17
            // writes 17 to both. If the length has since dropped below the count or been locked,
            // following stops and does not resume within this gesture.
            if (lengthCoversPattern (current) && ! isLocked (processor.echoSteps))
            {
                if (! stepsGestureOpen)
                {
                    processor.echoSteps->beginChangeGesture();
                    stepsGestureOpen = true;
                }
            }
            else
            {
                stepsFollow = false;
            }
        }

        processor.echoTapCount->setValueNotifyingHost (processor.echoTapCount->convertTo0to1 ((float) count));

        if (stepsFollow)
            processor.echoSteps->setValueNotifyingHost (processor.echoSteps->convertTo0to1 ((float) count));

        if (onChange)
            onChange();
    }

    // Reads the parameter instead of trusting the argument: when the count is locked nothing was
    // written, and this puts the slider back to the real value.
    showTapCount (currentCount());

    if (! dragging)
        closeGestures();
}

void TapCountControl::closeGestures()
{
    // Each flag is cleared before its end call, so a listener that leads back here cannot end the
    // same gesture twice. With nothing open the method does nothing.
    if (stepsGestureOpen)
    {
        stepsGestureOpen = false;
        processor.echoSteps->endChangeGesture();
    }

    if (countGestureOpen)
    {
        countGestureOpen = false;
        processor.echoTapCount->endChangeGesture();
    }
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
    // Narrow widths are shared out left to right without going negative: 100 gives 22, 56 and 22,
    // while 30 gives 22, 0 and 8.
    const auto left = juce::jmin (w, buttonWidth);
    const auto right = juce::jmin (w - left, buttonWidth);
    decreaseButton.setBounds (0, 0, left, getHeight());
    increaseButton.setBounds (w - right, 0, right, getHeight());
    valueSlider.setBounds (left, 0, w - left - right, getHeight());
}

void TapCountControl::paint (juce::Graphics& g)
{
    // A band 22 pixels high, centred vertically. The half-pixel offsets keep the one-pixel outline
    // sharp: at height 30 it fills rows 4 to 25.
    const juce::Rectangle<float> frame (0.5f, (float) ((getHeight() - 22) / 2) + 0.5f,
                                        (float) juce::jmax (getWidth() - 1, 0), 21.0f);
    g.setColour (darkFill.withAlpha (0.82f));
    g.fillRoundedRectangle (frame, 4.0f);
    g.setColour (juce::Colours::white.withAlpha (0.24f));
    g.drawRoundedRectangle (frame, 4.0f, 1.0f);
}
