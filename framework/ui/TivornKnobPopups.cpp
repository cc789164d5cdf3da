/*
 * Shows a knob's value in three kinds of popup: a speech bubble, a rounded text box under the
 * knob, and a box with an editor for typing. Each one keeps a reference to its knob and reads
 * text, colours and offsets from it, so the knob must outlive its popups. The two boxes start
 * hidden at zero alpha, fade in through their own animator and leave through fadeOut, which their
 * timers also call. That brings them back to hidden and zero alpha, the state a new fade-in starts
 * from. The speech bubble does not fade: its timer asks the knob to delete it.
 */
#include "framework/ui/TivornKnobPopups.h"

#include "framework/ui/TivornLookAndFeel.h"

namespace tivorn
{
namespace
{
constexpr float bubbleCorner = 9.0f;
constexpr int fadeMilliseconds = 300;

// Colours come from the knob rather than from the box, so a colour set on one knob also reaches
// its popups.
void paintBubbleBox (juce::Graphics& g, juce::Component& box, const juce::Component& colourSource)
{
    g.fillAll (juce::Colours::transparentBlack);
    // Inset by one pixel so that the outline stays inside the component: a 60 by 25 box gets a 58
    // by 23 shape at (1, 1).
    const auto area = juce::Rectangle<float> (1.0f, 1.0f, (float) box.getWidth() - 2.0f, (float) box.getHeight() - 2.0f);
    g.setColour (colourSource.findColour (juce::BubbleComponent::backgroundColourId));
    g.fillRoundedRectangle (area, bubbleCorner);
    g.setColour (colourSource.findColour (juce::BubbleComponent::outlineColourId));
    g.drawRoundedRectangle (area, bubbleCorner, 1.0f);
}

/** The slider popup font of the knob's look-and-feel on that look-and-feel's typeface. */
juce::Font popupFontOf (TivornKnob& knob)
{
    auto& lookAndFeel = knob.getLookAndFeel();
    return TivornLookAndFeel::withTypefaceOf (lookAndFeel, lookAndFeel.getSliderPopupFont (knob));
}

// Fades a popup out through a snapshot proxy, then hides it fully transparent, so that the next
// showing starts from zero.
void fadeOutAndHide (juce::ComponentAnimator& animator, juce::Component& component, int milliseconds)
{
    // The snapshot has to be taken before the lines below hide the component and clear its alpha.
    // The proxy then fades by itself; with zero milliseconds, or when nothing is on screen, the
    // popup just disappears.
    if (component.isShowing() && milliseconds > 0)
        animator.animateComponent (&component, component.getBounds(), 0.0f, milliseconds, true, 1.0, 1.0);

    component.setVisible (false);
    component.setAlpha (0.0f);
}
} // namespace

//==============================================================================
TivornKnob::PopupDisplayComponent::PopupDisplayComponent (TivornKnob& owner, float finalOpacity)
    : knob (owner), font (popupFontOf (owner)), finalAlpha (finalOpacity)
{
    setAlwaysOnTop (true);
    setAllowedPlacement (owner.getLookAndFeel().getSliderPopupPlacement (owner));
    setAllowedPlacement (owner.popupPlacement);
    setLookAndFeel (&owner.getLookAndFeel());
    setAlpha (finalAlpha);
    setInterceptsMouseClicks (false, false);
}

TivornKnob::PopupDisplayComponent::~PopupDisplayComponent()
{
    setLookAndFeel (nullptr);
}

// The text is stored first because setPosition asks getContentSize for the size, which measures
// that text. The explicit repaint covers a new text that gives the same bounds as the old one.
void TivornKnob::PopupDisplayComponent::updatePosition (const juce::String& newText)
{
    text = newText;
    setVisible (true);
    juce::BubbleComponent::setPosition (&knob, knob.popupDistance, knob.popupArrowLength);
    repaint();
}

void TivornKnob::PopupDisplayComponent::getContentSize (int& width, int& height)
{
    // Leaves 9 pixels on either side of the text: 30 pixels of text give a width of 48, and a font
    // height of 14 gives a height of 22.
    width = font.getStringWidth (text) + 18;
    height = (int) (font.getHeight() * 1.6f);
}

void TivornKnob::PopupDisplayComponent::paintContent (juce::Graphics& g, int width, int height)
{
    g.fillAll (juce::Colours::transparentBlack);
    g.setFont (font);
    g.setColour (knob.findColour (juce::TooltipWindow::textColourId, true));
    g.drawFittedText (text, 0, 0, width, height, juce::Justification::centred, 1);
}

void TivornKnob::PopupDisplayComponent::timerCallback()
{
    // Nothing may touch a member after the delete call, so the timer is stopped before it.
    stopTimer();
    knob.deletePopupDisplay(); // deletes this
}

//==============================================================================
TivornKnob::TivornBubbleKnob::TivornBubbleKnob (TivornKnob& owner, float finalOpacity)
    : knob (owner), font (popupFontOf (owner)), finalAlpha (finalOpacity)
{
    setAlwaysOnTop (true);
    setLookAndFeel (&owner.getLookAndFeel());
    setAlpha (0.0f);
    setVisible (false);
    setInterceptsMouseClicks (false, false);
}

TivornKnob::TivornBubbleKnob::~TivornBubbleKnob()
{
    animator.cancelAllAnimations (false);
    setLookAndFeel (nullptr);
}

// Refreshes text and bounds on each call, but starts a fade only from full transparency. A bubble
// that is already showing just changes its text and place.
void TivornKnob::TivornBubbleKnob::show (bool fast)
{
    // A running animation would keep setting bounds and alpha on its own, against the values set
    // below.
    animator.cancelAnimation (this, false);
    text = knob.getTextFromValue (knob.getValue());

    const auto textWidth = font.getStringWidth (text);
    // Centres the box under the knob, in the coordinates of the knob's parent. With no offsets, a
    // knob at x 100 that is 60 wide and a text of 30 pixels give x = 100 + (60 - 50) / 2 = 105 and
    // a width of 51.
    setBounds (knob.popupOffsetX + knob.getX() + (knob.getWidth() - textWidth - 20) / 2,
               knob.getHeight() + knob.popupOffsetY + knob.getY() + 5,
               textWidth + 21, (int) (font.getHeight() * 1.6f) + 3);
    repaint();

    if (getAlpha() < knob.popupAlpha)
    {
        stopTimer();

        if (getAlpha() <= 0.0f)
        {
            setVisible (true);
            animator.animateComponent (this, getBounds(), finalAlpha, fast ? 10 : fadeMilliseconds, false, 1.0, 1.0);
        }
    }
}

void TivornKnob::TivornBubbleKnob::fadeOut (int milliseconds)
{
    // A JUCE timer repeats until stopped, so without this the callback would keep coming after the
    // first fade.
    stopTimer();

    if (getAlpha() > 0.0f)
        fadeOutAndHide (animator, *this, milliseconds);
}

void TivornKnob::TivornBubbleKnob::paint (juce::Graphics& g)
{
    // The bubble stays visible as a component and keeps its timing; it only draws nothing.
    if (knob.bubbleHidden)
        return;

    paintBubbleBox (g, *this, knob);
    g.setFont (font);
    g.setColour (knob.findColour (juce::TooltipWindow::textColourId, true));
    g.drawFittedText (text, getLocalBounds(), juce::Justification::centred, 1);
}

void TivornKnob::TivornBubbleKnob::timerCallback()
{
    fadeOut (fadeMilliseconds);
}

//==============================================================================
TivornKnob::TivornBubbleEditValueKnob::TivornBubbleEditValueKnob (TivornKnob& owner, float finalOpacity)
    : knob (owner), finalAlpha (finalOpacity)
{
    setAlwaysOnTop (true);
    setLookAndFeel (&owner.getLookAndFeel());
    setAlpha (0.0f);
    setVisible (false);
    setWantsKeyboardFocus (true);

    addAndMakeVisible (editor);
    editor.setJustification (juce::Justification::centred);
    // Set without notification, before this object starts listening.
    editor.setText ("0", false);
    editor.addListener (this);
    // All of its text, the "0" already there included, in the knob's look-and-feel's face.
    editor.applyFontToAllText (TivornLookAndFeel::withTypefaceOf (owner.getLookAndFeel(), juce::Font (14.0f, juce::Font::plain)));
    editor.setColour (juce::TextEditor::textColourId, juce::Colour (0xff202020));
}

TivornKnob::TivornBubbleEditValueKnob::~TivornBubbleEditValueKnob()
{
    animator.cancelAllAnimations (false);
    // The editor is a member and is destroyed after this body, so it is detached first and cannot
    // call a partly destroyed listener.
    editor.removeListener (this);
    setLookAndFeel (nullptr);
}

void TivornKnob::TivornBubbleEditValueKnob::fadeIn()
{
    if (getAlpha() > knob.popupAlpha)
        return;

    stopTimer();

    if (getAlpha() <= 0.0f)
    {
        setVisible (true);
        animator.animateComponent (this, getBounds(), finalAlpha, fadeMilliseconds, false, 1.0, 1.0);
    }
}

void TivornKnob::TivornBubbleEditValueKnob::fadeOut (int milliseconds)
{
    stopTimer();

    // A popup at zero alpha has nothing to fade and is only hidden.
    if (isVisible() && getAlpha() > 0.0f)
        fadeOutAndHide (animator, *this, milliseconds);
    else
        setVisible (false);
}

void TivornKnob::TivornBubbleEditValueKnob::paint (juce::Graphics& g)
{
    paintBubbleBox (g, *this, knob);
}

void TivornKnob::TivornBubbleEditValueKnob::resized()
{
    // The editor starts 2 pixels above the box and still ends at its bottom edge: in a box 25 high
    // it runs from -2 to 25.
    editor.setBounds (0, -2, getWidth(), getHeight() + 2);
}

void TivornKnob::TivornBubbleEditValueKnob::timerCallback()
{
    fadeOut (fadeMilliseconds);
}

// Typing alone does not move the parameter; this class reads the text on Return.
void TivornKnob::TivornBubbleEditValueKnob::textEditorTextChanged (juce::TextEditor&) {}

// Commits the typed text and leaves the popup open for another entry. The value passed to the host
// is on the parameter's normalised 0 to 1 scale, so parseTypedValue has to return that scale.
void TivornKnob::TivornBubbleEditValueKnob::textEditorReturnKeyPressed (juce::TextEditor&)
{
    auto* parameter = knob.getParameter();

    if (parameter == nullptr)
        return;

    // One complete gesture, so that the host records the typed value; text that gives no finite
    // value is refused and the parameter keeps its value.
    if (const auto value = knob.parseTypedValue (editor.getText()))
    {
        parameter->beginChangeGesture();
        parameter->setValueNotifyingHost ((float) *value);
        parameter->endChangeGesture();
        knob.syncFromParameter();
    }

    // Runs for refused text too, which is thereby replaced by the parameter's current value, in at
    // most 12 characters.
    editor.setText (parameter->getText (parameter->getValue(), 12), false);

    // JUCE expects a component to be on screen when it takes the focus.
    if (editor.isShowing())
        editor.grabKeyboardFocus();

    editor.selectAll();
}

void TivornKnob::TivornBubbleEditValueKnob::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    // The delay ends in timerCallback, which starts the fade. Starting the timer again replaces
    // the earlier countdown, so a focus loss after Escape counts 500 ms afresh.
    startTimer (250);
}

void TivornKnob::TivornBubbleEditValueKnob::textEditorFocusLost (juce::TextEditor&)
{
    startTimer (500);
}
} // namespace tivorn
