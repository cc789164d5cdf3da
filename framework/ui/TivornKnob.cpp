/*
 * Runs a slider control for one audio parameter, painted either from a colour style or from a
 * filmstrip picture. Setup goes in a fixed order: bind the parameter, choose the look, which fixes
 * the frame size, then set the bounds and drag distance from that size. Values that come from the
 * parameter enter the slider silently, while user edits go out through slider notifications. Mouse
 * events feed the base slider and also drive the value displays, which are a label, a popup, a
 * bubble and a text editor, depending on the display mode. The popups are created on first use,
 * owned here, and hidden again by timers.
 */
#include "framework/ui/TivornKnob.h"

#include <cmath>

#include "framework/ui/TivornKnobPopups.h"

namespace tivorn
{
namespace
{
constexpr int lockIconInset = 2;
constexpr int minimumStyleSize = 16;
// Without a parameter the knob still turns, over 0 to 1 in thousandths, starting from the middle.
constexpr double unboundInterval = 0.001;
constexpr double unboundDefault = 0.5;
// Smooth wheel deltas are scaled by this and then divided by the parameter's step, so a parameter
// with more steps moves more of them for the same finger travel and covers a similar share of its
// range.
constexpr double trackpadStepsPerDelta = 0.6;

// Label hover timings, in milliseconds.
constexpr int labelEnterDelay = 200;
constexpr int labelExitDelay = 450;
constexpr int labelAfterEditDelay = 50;

// Popup timings, in milliseconds.
constexpr int popupHideDelay = 500;
constexpr int bubbleAfterWheelDelay = 600;
constexpr int editPopupAfterPressDelay = 150;
constexpr int editPopupAfterHoverDelay = 250;
constexpr int editPopupRestartDelay = 100;
constexpr int popupFadeMilliseconds = 300;
constexpr int bubbleQuickHideMilliseconds = 20;
constexpr int editPopupHeight = 28;
} // namespace

// One colour seeds the whole style: the glow is a brighter copy at 40 percent opacity, and the
// pointer and centre dot use the colour unchanged.
TivornKnob::KnobStyle::KnobStyle (juce::Colour colour)
    : valueColour (colour), valueGlowColour (colour.brighter (0.8f).withAlpha (0.4f)), pointerColour (colour), centreDotColour (colour)
{
}

// The range, value and reset value match the null branch of attachParameter, so the knob works
// before either init method is called.
TivornKnob::TivornKnob()
{
    contextMenu.setLookAndFeel (&getLookAndFeel());
    lockIconImage = loadClosedPadlockImage();
    lockIcon.setVisible (false);
    resolveValueFont();
    popupPlacement = 15;

    setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    juce::Slider::setRange (0.0, 1.0, unboundInterval);
    juce::Slider::setValue (unboundDefault, juce::dontSendNotification);
    setDoubleClickReturnValue (true, unboundDefault, juce::ModifierKeys::altModifier);
}

// The menu and label hold plain pointers to look-and-feels, listeners and the glow effect, so
// these are detached before the members go. The popups were built with a reference to this knob
// and sit in another component, so they are destroyed while the knob is still whole.
TivornKnob::~TivornKnob()
{
    stopTimer (labelTimer);
    contextMenu.setLookAndFeel (nullptr);
    valueLabel.removeMouseListener (this);
    valueLabel.removeListener (this);
    valueLabel.setLookAndFeel (nullptr);
    valueLabel.setComponentEffect (nullptr);
    popupDisplay.reset();
    bubble.reset();
    editValuePopup.reset();
}

//==============================================================================
void TivornKnob::initWithStyle (juce::RangedAudioParameter* parameterToUse, int x, int y, int size, int sliderStyle, KnobStyle newStyle)
{
    // A size of zero or less keeps the size already in the style. A positive one is raised to the
    // minimum, so 10 becomes 16.
    if (size > 0)
        newStyle.size = juce::jmax (size, minimumStyleSize);

    // The binding comes first because setStyle writes parameterName into the label. setLayout then
    // needs the frame size that setStyle computes, and the drag distance needs the width and
    // height that setLayout gives.
    attachParameter (parameterToUse, sliderStyle);
    setStyle (newStyle, false);
    labelGap = displayMode == labelBelow ? 10.0f : 0.0f;
    setLayout (x, y, 0.0f, 0.0f, labelGap);
    setDragSensitivityForStyle (sliderStyle);
}

void TivornKnob::initWithImage (juce::RangedAudioParameter* parameterToUse, const juce::Image& picture, int frames, int x, int y, int sliderStyle)
{
    attachParameter (parameterToUse, sliderStyle);
    // Must be cleared before setFilmstrip, since updateNaturalSize measures the style instead of
    // the picture while this flag is set.
    vectorLook = false;
    setFilmstrip (picture, frames, false);
    labelGap = displayMode == labelBelow ? 10.0f : 0.0f;
    setLayout (x, y, 0.0f, 0.0f, labelGap);
    setDragSensitivityForStyle (sliderStyle);
}

// Linear styles ask for a full-range drag distance of half the knob's length, with a floor of 8
// pixels: a width of 100 gives 50, a width of 10 gives 8. Other styles keep their current
// distance.
void TivornKnob::setDragSensitivityForStyle (int sliderStyle)
{
    if (sliderStyle == juce::Slider::LinearHorizontal)
        setMouseDragSensitivity (juce::jmax (getWidth() / 2, 8));
    else if (sliderStyle == juce::Slider::LinearVertical)
        setMouseDragSensitivity (juce::jmax (getHeight() / 2, 8));
}

// Can be called again to bind another parameter, or with null to unbind. The pointer is only
// stored, so the parameter must outlive its use here.
void TivornKnob::attachParameter (juce::RangedAudioParameter* parameterToUse, int sliderStyle)
{
    parameter = parameterToUse;
    parameterName = parameter != nullptr ? parameter->getName (50) : juce::String();

    if (labelShowsName)
        refreshNameLabel();

    setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    setSliderStyle (static_cast<juce::Slider::SliderStyle> (sliderStyle));
    // Locking and editing start switched off on each binding, so no lock carries over from an
    // earlier parameter. They come back on below only for a bound parameter in a mode other than
    // noDisplay.
    lockable = false;
    locked = false;
    lockIcon.setVisible (false);
    valueEditingEnabled = false;
    randomLockEnabled = false;
    randomLocked = false;

    if (parameter != nullptr)
    {
        const auto steps = parameter->getNumSteps();
        // The range is normalised, so a discrete parameter with 5 steps gets an interval of 1 / 4
        // = 0.25. An interval of 0 means continuous, and requiring two steps avoids a division by
        // zero.
        const auto interval = (parameter->isDiscrete() && steps >= 2) ? 1.0 / (steps - 1) : 0.0;
        juce::Slider::setRange (0.0, 1.0, interval);
        rangeSpan = 1.0;
        // The value has just been read from the parameter, so notifying listeners would only send
        // it back as if the user had changed it.
        juce::Slider::setValue (parameter->getValue(), juce::dontSendNotification);

        if (! labelShowsName)
            showValueTextInLabel();

        // The modifier makes a single Alt-click reset the value as well as a double-click. The
        // default is normalised, like the slider range.
        setDoubleClickReturnValue (true, parameter->getDefaultValue(), juce::ModifierKeys::altModifier);

        if (displayMode != noDisplay)
        {
            lockable = true;
            valueEditingEnabled = true;
            randomLockEnabled = true;
            placeLockIcon();
        }

        setTitle (parameter->getName (50));
    }
    else
    {
        juce::Slider::setRange (0.0, 1.0, unboundInterval);
        rangeSpan = 1.0;
        juce::Slider::setValue (unboundDefault, juce::dontSendNotification);
        setDoubleClickReturnValue (true, unboundDefault, juce::ModifierKeys::altModifier);
        setTitle ({});
    }
}

void TivornKnob::setFilmstrip (const juce::Image& picture, int frames, bool horizontal)
{
    filmstrip = picture;
    frameCount = frames;
    // Index of the last frame. Zero or negative frame counts also give 0, which makes currentFrame
    // return 0 and turns the step methods into no-ops.
    lastFrame = juce::jmax (frameCount, 1) - 1;
    horizontalStrip = horizontal;
    updateNaturalSize();
    setUpLabelForDisplayMode (false);
    applyNaturalBounds();
    repaint();
}

// Passing false for relayout leaves the bounds alone, for callers that set them right afterwards,
// as initWithStyle does.
void TivornKnob::setStyle (const KnobStyle& newStyle, bool relayout)
{
    style = newStyle;
    vectorLook = true;
    updateNaturalSize();
    setUpLabelForDisplayMode (false);

    if (relayout)
        applyNaturalBounds();

    repaint();
}

void TivornKnob::setStyleSize (int size, bool relayout)
{
    if (size <= 0)
        return;

    // Works on a copy so that colours and other style settings survive the size change.
    auto resized = style;
    resized.size = juce::jmax (size, minimumStyleSize);
    setStyle (resized, relayout);
}

void TivornKnob::useFilmstripLook (bool relayout)
{
    vectorLook = false;
    updateNaturalSize();

    if (relayout)
        applyNaturalBounds();

    repaint();
}

// The frame size is one picture in unscaled pixels, which the layout code later divides by scale.
// A vertical strip of 64 by 6400 with 100 frames gives frames of 64 by 64. A style size of 48 at
// scale 2 gives 96, which comes back to 48 in the layout. With neither look usable, the frame size
// is zero.
void TivornKnob::updateNaturalSize()
{
    if (vectorLook)
    {
        naturalWidth = naturalHeight = juce::jmax (style.size * scale, 1);
        frameWidth = naturalWidth;
        frameHeight = naturalHeight;
    }
    else if (filmstrip.isValid() && frameCount > 0)
    {
        naturalWidth = filmstrip.getWidth();
        naturalHeight = filmstrip.getHeight();
        frameWidth = horizontalStrip ? filmstrip.getWidth() / frameCount : filmstrip.getWidth();
        frameHeight = horizontalStrip ? filmstrip.getHeight() : filmstrip.getHeight() / frameCount;
    }
    else
    {
        frameWidth = frameHeight = 0;
    }
}

void TivornKnob::applyNaturalBounds()
{
    // A knob with no size and no parent has not been laid out yet, so changing its look must not
    // give it bounds. setLayout does that later.
    if (getWidth() == 0 && getHeight() == 0 && getParentComponent() == nullptr)
        return;

    if (displayMode == labelBelow)
    {
        // sideMargin holds one side only, so it is doubled here. The label height is added after
        // the division because it is not scaled.
        setSize ((juce::roundToInt (2.0f * sideMargin) + frameWidth) / scale,
                 juce::roundToInt (((float) frameHeight + labelGap) / (float) scale) + labelHeight);
        placeLabel();
    }
    else
    {
        setSize (juce::roundToInt ((float) frameWidth / (float) scale), juce::roundToInt ((float) frameHeight / (float) scale));
    }

    placeLockIcon();
}

void TivornKnob::setLayout (int x, int y, float sideMarginToUse, float labelXToUse, float labelGapToUse)
{
    if (displayMode == labelBelow)
    {
        // The argument is the total for both sides, so 20 is stored as 10 and applyNaturalBounds
        // doubles it again to reach the same width.
        sideMargin = sideMarginToUse / 2.0f;
        labelX = labelXToUse;
        labelGap = labelGapToUse;
        // With a frame height of 96, a gap of 10 and scale 2, the height is 106 / 2 = 53 plus the
        // label height.
        setBounds (x, y, juce::roundToInt ((sideMarginToUse + (float) frameWidth) / (float) scale),
                   juce::roundToInt (((float) frameHeight + labelGap) / (float) scale) + labelHeight);
        valueLabel.setBounds (juce::roundToInt (labelX), (frameHeight + 6) / scale, getWidth(), labelHeight);
    }
    else
    {
        setBounds (x, y, juce::roundToInt ((float) frameWidth / (float) scale), juce::roundToInt ((float) frameHeight / (float) scale));
    }

    placeLockIcon();
}

// For the style look the frame grows with the scale and the layout divides it out, so the knob
// keeps its size on screen. A filmstrip frame keeps its pixels, so a higher scale makes the knob
// smaller. Values outside 1 to 3 are clamped.
void TivornKnob::setScale (int newScale)
{
    scale = juce::jlimit (1, 3, newScale);
    updateNaturalSize();
    applyNaturalBounds();
    placeLockIcon();
}

// attachParameter reads the mode when it decides whether locking and editing are available, so a
// mode chosen after binding does not change those flags.
void TivornKnob::setValueDisplayMode (int mode, juce::Component* popupParentToUse)
{
    displayMode = mode;

    switch (mode)
    {
        case labelBelow:
            setUpLabelForDisplayMode (false);
            valueLabel.setBounds (juce::roundToInt (labelX), frameHeight + juce::roundToInt (labelGap), getWidth(), labelHeight);
            break;

        case popupWhileDragging:
        case bubbleBelow:
            valueLabel.setVisible (false);
            // May be null, in which case popupHost falls back to the knob's own parent.
            popupParent = popupParentToUse;
            popupInUse = true;
            popupDistance = 10;
            popupArrowLength = mode == popupWhileDragging ? 15 : -1;
            break;

        case noDisplay:
            valueLabel.setVisible (false);
            popupParent = nullptr;
            setEnabled (false);
            break;

        case inlineValue:
            popupParent = nullptr;
            popupInUse = false;
            break;

        default:
            break;
    }
}

// Runs again on each change of style or filmstrip, so it has to be repeatable: each listener is
// removed before it is added, which leaves one registration.
void TivornKnob::setUpLabelForDisplayMode (bool moveLabel)
{
    if (displayMode != labelBelow)
    {
        valueLabel.setVisible (false);
        return;
    }

    addAndMakeVisible (valueLabel);
    valueLabel.setFont (valueFont);
    valueLabel.setJustificationType (juce::Justification::centred);
    valueLabel.setText (parameterName, juce::dontSendNotification);
    // Editing starts on a double-click, not on a single click, and losing focus keeps the typed
    // text.
    valueLabel.setEditable (false, true, false);
    valueLabel.removeListener (this);
    valueLabel.addListener (this);
    valueLabel.removeMouseListener (this);
    // The label's mouse events, and those of its nested editor, also arrive in this knob's mouse
    // methods. Those methods therefore cannot assume that the event began on the knob itself.
    valueLabel.addMouseListener (this, true);

    if (moveLabel)
        placeLabel();
}

void TivornKnob::addListeners (juce::Slider::Listener* sliderListener, juce::ActionListener* actionListener)
{
    if (sliderListener != nullptr)
        addListener (sliderListener);

    if (actionListener != nullptr)
        addActionListener (actionListener);
}

//==============================================================================
void TivornKnob::placeLockIcon()
{
    if (! lockable)
        return;

    if (auto* parent = getParentComponent())
    {
        if (lockIcon.getParentComponent() != parent)
            parent->addChildComponent (lockIcon);

        lockIcon.setBounds (getX() + lockIconInset, getY() + lockIconInset, lockIconSide, lockIconSide);
    }
    else
    {
        if (lockIcon.getParentComponent() != this)
            addChildComponent (lockIcon);

        lockIcon.setBounds (lockIconInset, lockIconInset, lockIconSide, lockIconSide);
    }

    lockIcon.setImage (lockIconImage, juce::RectanglePlacement::stretchToFit);
    // The icon lies over the knob's corner, so clicks must pass through it to reach the knob.
    lockIcon.setInterceptsMouseClicks (false, false);
    lockIcon.setAlwaysOnTop (true);
}

void TivornKnob::moveLockIcon (int x, int y)
{
    // The coordinates are relative to the knob. When the icon lives in the parent, a knob at (100,
    // 50) and an argument of (3, 4) put it at (103, 54).
    const auto offset = getParentComponent() != nullptr ? getPosition() : juce::Point<int>();
    lockIcon.setBounds (offset.x + x, offset.y + y, lockIconSide, lockIconSide);
}

void TivornKnob::setLockable (bool shouldBeLockable)
{
    lockable = shouldBeLockable;

    if (! lockable)
        lockIcon.setVisible (false);

    placeLockIcon();
    // Recomputes the icon's visibility from all three conditions, so a lock set earlier shows up
    // as soon as the knob becomes lockable.
    visibilityChanged();
}

// The flag is stored even when the knob is not lockable, but then no icon appears. With random
// locking enabled, its flag follows this one, while setRandomLocked can still change it alone.
void TivornKnob::setLocked (bool shouldBeLocked)
{
    locked = shouldBeLocked;

    if (lockable)
    {
        lockIcon.setVisible (locked);
        visibilityChanged();
    }
    else
    {
        lockIcon.setVisible (false);
    }

    if (randomLockEnabled)
        randomLocked = locked;
}

void TivornKnob::setRandomLockEnabled (bool shouldBeEnabled)
{
    randomLockEnabled = shouldBeEnabled;

    if (! randomLockEnabled)
        randomLocked = false;
}

void TivornKnob::setRandomLocked (bool shouldBeLocked)
{
    if (randomLockEnabled)
        randomLocked = shouldBeLocked;
}

void TivornKnob::visibilityChanged()
{
    // As a sibling, the icon would stay on screen when the knob is hidden, so its visibility has
    // to be tied to the knob's here.
    lockIcon.setVisible (isVisible() && lockable && locked);
    juce::Slider::visibilityChanged();
}

//==============================================================================
void TivornKnob::syncFromParameter()
{
    // A press in progress wins over the parameter, so the value does not jump under the user's
    // hand. For that reason mouseDown clears mouseIsDown when it opens an editor or menu, or
    // syncing would stay blocked.
    if (parameter == nullptr || mouseIsDown)
        return;

    const auto parameterValue = (double) parameter->getValue();

    if (! juce::approximatelyEqual (getValue(), parameterValue))
    {
        // Silent, because the parameter already holds this value.
        juce::Slider::setValue (parameterValue, juce::dontSendNotification);

        if (! labelShowsName)
            showValueTextInLabel();
    }
}

void TivornKnob::restartEditValueTimer()
{
    if (! inlineEditing)
        startEditPopupTimer (editPopupRestartDelay);
}

// Does nothing until the edit popup has been created, and nothing during inline editing, where the
// editor stays until it is committed or dismissed.
void TivornKnob::startEditPopupTimer (int milliseconds)
{
    if (editValuePopup != nullptr && ! inlineEditing)
        editValuePopup->startTimer (milliseconds);
}

void TivornKnob::setValueAndUpdateLabel (double newValue, juce::NotificationType notification)
{
    juce::Slider::setValue (newValue, notification);

    if (! labelShowsName)
        showValueTextInLabel();
}

void TivornKnob::setRange (double newMinimum, double newMaximum, double newInterval)
{
    juce::Slider::setRange (newMinimum, newMaximum, newInterval);
    // currentFrame relies on the span to detect an empty range. Code that calls the base setRange
    // directly has to keep this field in step, as attachParameter does.
    rangeSpan = newMaximum - newMinimum;
}

void TivornKnob::setPopupOffset (int x, int y)
{
    popupOffsetX = x;
    popupOffsetY = y;
}

void TivornKnob::setExternalFrameSource (bool enabled, const std::atomic<float>* source)
{
    externalFrameEnabled = enabled;
    // Only the pointer is kept, so the source must stay alive until it is replaced or cleared.
    externalFrameSource = source;
    repaint();
}

void TivornKnob::stepForward()
{
    const auto frames = lastFrame + 1;

    // With a single frame, lastFrame is 0 and the division below would be by zero.
    if (frames < 2)
        return;

    // Wraps at the end: with 4 frames, frame 3 goes to 4 % 4 = 0, while frame 1 goes to 2 and sets
    // the proportion 2 / 3.
    const auto next = (currentFrame() + 1) % frames;
    setValue (proportionOfLengthToValue ((double) next / (double) lastFrame), juce::sendNotificationSync);
}

void TivornKnob::stepBackward()
{
    const auto frames = lastFrame + 1;

    if (frames < 2)
        return;

    // Adding the frame count before subtracting keeps the remainder from going negative: with 4
    // frames, frame 0 goes to 3 % 4 = 3.
    const auto previous = (currentFrame() + frames - 1) % frames;
    setValue (proportionOfLengthToValue ((double) previous / (double) lastFrame), juce::sendNotificationSync);
}

// Rounds down, so the last frame appears only at the top of the range: with 100 frames, a
// proportion of 0.5 gives 49.5 and so frame 49. An empty range or a single frame gives 0 before
// any division.
int TivornKnob::currentFrame()
{
    if (rangeSpan == 0.0 || lastFrame == 0)
        return 0;

    const auto proportion = juce::jlimit (0.0, 1.0, valueToProportionOfLength (getValue()));
    // The tiny addition keeps a value that stands for a whole frame from falling to the one below
    // through rounding. Without it, 2 / 3 of 3 could come out just under 2, and stepForward would
    // stay on one frame.
    return juce::jlimit (0, lastFrame, (int) std::floor ((double) lastFrame * proportion + 0.000001));
}

// Follows the same rule as attachParameter, with 0 for a parameter that is unbound, continuous or
// has fewer than two steps.
double TivornKnob::stepInterval() const
{
    if (parameter != nullptr && parameter->isDiscrete())
    {
        const auto steps = parameter->getNumSteps();

        if (steps >= 2)
            return 1.0 / (steps - 1);
    }

    return 0.0;
}

//==============================================================================
void TivornKnob::setLabelShowsName (bool shouldShowName)
{
    labelShowsName = shouldShowName;

    if (labelShowsName)
    {
        // While the label is hovered or edited it is showing the value or the user's text. The
        // name is left for timerCallback to restore once the pointer has gone.
        if (! (isMouseOverOrDragging() || valueLabel.isMouseOver() || valueLabel.isBeingEdited()))
            valueLabel.setText (parameterName, juce::dontSendNotification);
    }
    else
    {
        showValueTextInLabel();
    }
}

void TivornKnob::setLabelFont (const juce::Font& font)
{
    valueFont = font;
    valueLabel.setFont (font);
    resolveValueFont();
    repaint();
}

void TivornKnob::setLabelEditable (bool shouldBeEditable)
{
    valueLabel.setEditable (false, shouldBeEditable, false);
}

void TivornKnob::setLabelTextColour (juce::Colour colour)
{
    valueLabel.setColour (juce::Label::textColourId, colour);
}

void TivornKnob::setLabelGlow (juce::Colour colour, float radius)
{
    auto glow = std::make_unique<juce::GlowEffect>();
    glow->setGlowProperties (radius, colour, {});
    // The label stores a plain pointer, so the new effect is installed before the move below
    // destroys the old one.
    valueLabel.setComponentEffect (glow.get());
    labelEffect = std::move (glow);
}

void TivornKnob::setMenuLookAndFeel (juce::LookAndFeel* lookAndFeel)
{
    menuLookAndFeel = lookAndFeel;
    contextMenu.setLookAndFeel (lookAndFeel);
    valueLabel.setLookAndFeel (lookAndFeel);
}

void TivornKnob::setMidiLearnedCC (int controller)
{
    // A repeated controller number returns early and leaves the learn state untouched, including a
    // learn in progress.
    if (controller == learnedController)
        return;

    learnedController = controller;
    // A controller of -1 means that none is assigned.
    midiLearnState = controller == -1 ? midiLearnNone : midiLearnLearned;
    buildContextMenu();
}

void TivornKnob::setMidiLearnAllowed (bool shouldBeAllowed)
{
    midiLearnAllowed = shouldBeAllowed;

    if (! midiLearnAllowed)
        midiLearnState = midiLearnNone;
}

void TivornKnob::showLabel()
{
    setUpLabelForDisplayMode (false);
}

void TivornKnob::placeLabel()
{
    valueLabel.setBounds (juce::roundToInt (labelX), (frameHeight + 6) / scale, getWidth(), labelHeight);
}

void TivornKnob::showValueTextInLabel()
{
    valueLabel.setText (getTextFromValue (getValue()), juce::dontSendNotification);
}

void TivornKnob::refreshLabelValue()
{
    showValueTextInLabel();
}

void TivornKnob::refreshNameLabel()
{
    if (labelShowsName && ! (isMouseOverOrDragging() || valueLabel.isMouseOver() || valueLabel.isBeingEdited()))
        valueLabel.setText (parameterName, juce::dontSendNotification);
}

//==============================================================================
juce::String TivornKnob::getTextFromValue (double value)
{
    if (parameter == nullptr)
        return "na";

    const auto text = parameter->getText ((float) value, 4);
    return showNameWithValue ? parameter->getName (50) + ": " + text : text;
}

double TivornKnob::getValueForText (const juce::String& text) const
{
    return parameter != nullptr ? (double) parameter->getValueForText (text) : 0.0;
}

// Returns a normalised value, or nothing when the text is refused, so the caller can keep the old
// value. A discrete parameter skips the number check because its text may be a choice name. Text
// without digits reads as 0, which is finite, so it is passed on for the parameter to interpret.
std::optional<double> TivornKnob::parseTypedValue (const juce::String& text) const
{
    if (parameter == nullptr)
        return std::nullopt;

    // A continuous parameter reads a number: "inf", "nan" and overflowing numbers are refused,
    // because a range would clamp them into a legal-looking extreme (or pass NaN through).
    if (! parameter->isDiscrete() && ! std::isfinite (text.trim().getDoubleValue()))
        return std::nullopt;

    const auto value = (double) parameter->getValueForText (text);

    // Must come before the clamp, since NaN fails both comparisons in jlimit and would come out
    // unchanged.
    if (! std::isfinite (value))
        return std::nullopt;

    return juce::jlimit (0.0, 1.0, value);
}

// Inline editing lays the label over the value text drawn inside the knob, so it needs a look and
// a style that show that text. Otherwise showEditValuePopup uses the separate popup.
bool TivornKnob::isInlineEditAvailable() const
{
    return valueEditingEnabled && displayMode == inlineValue && vectorLook && style.valueTextVisible;
}

juce::ModifierKeys TivornKnob::currentButtons() const
{
    auto mods = juce::ModifierKeys::getCurrentModifiersRealtime();

    if (leftHandedMouse && mods.isAnyMouseButtonDown())
    {
        // The right button counts as left, any other button as right.
        constexpr int allButtons = juce::ModifierKeys::allMouseButtonModifiers;
        // All button flags are cleared first, so exactly one remains: a right press reads as left,
        // and a left or middle press as right. Keyboard modifiers are untouched.
        mods = mods.withoutFlags (allButtons)
                   .withFlags (mods.isRightButtonDown() ? juce::ModifierKeys::leftButtonModifier
                                                        : juce::ModifierKeys::rightButtonModifier);
    }

    return mods;
}

bool TivornKnob::wantsContextMenu (juce::ModifierKeys modifiers) const
{
    return modifiers.isRightButtonDown() && (valueEditingEnabled || lockable || randomLockEnabled || midiLearnEnabled);
}

// Falls back to the knob itself unless both the parent and the grandparent exist.
juce::Component* TivornKnob::menuTarget()
{
    if (menuOnGrandparent != 0)
        if (auto* parent = getParentComponent())
            if (auto* grandparent = parent->getParentComponent())
                return grandparent;

    return this;
}

//==============================================================================
void TivornKnob::mouseEnter (const juce::MouseEvent& event)
{
    if (displayMode == labelBelow)
        startTimer (labelTimer, labelEnterDelay);

    if (bubbleOnHover)
    {
        if (valueEditingEnabled)
            startEditPopupTimer (editPopupAfterHoverDelay);

        showBubble (true);
    }

    juce::Slider::mouseEnter (event);
}

void TivornKnob::mouseExit (const juce::MouseEvent& event)
{
    if (displayMode == labelBelow)
    {
        // While the user is typing, the label must not be reset. editorHidden starts the timer
        // when the edit ends.
        if (! valueLabel.isBeingEdited())
            startTimer (labelTimer, labelExitDelay);
    }
    else if (displayMode == popupWhileDragging)
    {
        if (popupDisplay != nullptr)
            popupDisplay->startHideTimer (popupHideDelay);
    }
    else if (displayMode == bubbleBelow && bubble != nullptr)
    {
        if (bubbleOnHover)
            bubble->fadeOut (bubbleQuickHideMilliseconds);
        else
            bubble->startTimer (popupHideDelay);
    }

    juce::Slider::mouseExit (event);
}

// The order of the checks sets their priority: Alt resets, then Shift edits, then the right button
// opens the menu, and only what remains starts a drag. The early returns skip the base mouseDown,
// so the slider begins no drag for them. Without value editing, Shift has no special meaning here.
void TivornKnob::mouseDown (const juce::MouseEvent& event)
{
    mouseIsDown = true;
    const auto buttons = currentButtons();

    if (buttons.isAltDown())
    {
        juce::Slider::mouseDoubleClick (event); // back to the default, as one gesture
        return;
    }

    if (valueEditingEnabled)
    {
        if (buttons.isShiftDown())
        {
            // The press ends in an editor or a menu, not in a drag: the release may never reach
            // the knob (a menu takes it), so the knob must not go on waiting for it.
            mouseIsDown = false;
            showEditValuePopup();
            return;
        }

        if (buttons.isRightButtonDown())
        {
            mouseIsDown = false;
            showContextMenu();
            return;
        }

        startEditPopupTimer (editPopupAfterPressDelay);
    }
    else if (buttons.isRightButtonDown())
    {
        mouseIsDown = false;

        // The press is swallowed even when there is no menu to show, so a right click does not
        // turn the knob.
        if (lockable || randomLockEnabled || midiLearnEnabled)
            showContextMenu();

        return;
    }

    if (displayMode == bubbleBelow)
    {
        if (valueEditingEnabled)
            startEditPopupTimer (editPopupAfterHoverDelay);

        showBubble (false);
    }
    else if (displayMode == popupWhileDragging && popupDisplay == nullptr)
    {
        showPopupDisplay();
    }

    juce::Slider::mouseDown (event);
}

void TivornKnob::mouseDrag (const juce::MouseEvent& event)
{
    mouseIsDown = true;
    juce::Slider::mouseDrag (event);

    if (displayMode == popupWhileDragging)
    {
        showPopupDisplay();
    }
    else if (displayMode == labelBelow)
    {
        showValueTextInLabel();
    }
    else if (displayMode == bubbleBelow && ! event.mods.isShiftDown())
    {
        if (valueEditingEnabled)
            startEditPopupTimer (editPopupAfterPressDelay);

        showBubble (false);
    }

    // Turning the knob makes an open edit popup outdated, so it is faded out at once.
    if (valueEditingEnabled && editValuePopup != nullptr)
        hideEditValuePopup (0, true);
}

void TivornKnob::mouseUp (const juce::MouseEvent& event)
{
    // Cleared before the base call, so that syncFromParameter accepts parameter values again even
    // from a callback made while the drag ends.
    mouseIsDown = false;

    if (displayMode == bubbleBelow && bubble != nullptr)
        bubble->startTimer (popupHideDelay);
    else if (displayMode == popupWhileDragging && popupDisplay != nullptr)
        popupDisplay->startHideTimer (popupHideDelay);

    juce::Slider::mouseUp (event);
}

void TivornKnob::mouseDoubleClick (const juce::MouseEvent& event)
{
    // Double-clicks on the label arrive here too, but there they open the editor and must not
    // reset the value.
    if (event.originalComponent == this)
        juce::Slider::mouseDoubleClick (event);

    if (displayMode == bubbleBelow && bubble != nullptr)
    {
        showBubble (false);
        bubble->startTimer (bubbleAfterWheelDelay);
    }
}

// Discrete parameters are handled here so that the wheel moves in whole steps and wraps at the
// ends. Continuous and unbound knobs use the base slider's wheel handling.
void TivornKnob::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (displayMode == labelBelow)
        showValueTextInLabel();

    if (parameter != nullptr && parameter->isDiscrete() && parameter->getNumSteps() > 1)
    {
        // Momentum events go on after the fingers have left the trackpad and would carry the value
        // past the chosen step.
        if (wheel.isInertial)
            return;

        const double step = 1.0 / (parameter->getNumSteps() - 1);
        // The axis with the larger movement counts, and horizontal movement is negated.
        const double delta = std::abs (wheel.deltaX) > std::abs (wheel.deltaY) ? -wheel.deltaX : wheel.deltaY;

        // An event without movement (or with garbage in it) changes nothing.
        if (delta == 0.0 || ! std::isfinite (delta))
            return;

        const auto minimum = getMinimum();
        const auto maximum = getMaximum();
        auto newValue = getValue();

        if (wheel.isSmooth)
        {
            // Small movements are saved up until they make a whole step. With a step of 0.25, a
            // delta of 0.1 adds 0.1 * 0.6 / 0.25 = 0.24, so the fifth such event reaches 1.2,
            // moves one step and keeps 0.2. Truncating towards zero makes this work the same in
            // both directions.
            wheelAccumulator += delta * trackpadStepsPerDelta / step * (wheel.isReversed ? -1.0 : 1.0);
            const auto whole = std::trunc (wheelAccumulator);
            wheelAccumulator -= whole;
            newValue += whole * step;

            // Past an end the value comes round again, one full turn of the steps at a time.
            const auto stepsInRange = juce::roundToInt ((maximum - minimum) / step);
            // A turn is one step longer than the range because both ends are positions of their
            // own. With a step of 0.25 it is 5 * 0.25 = 1.25, so one step above 1 becomes 0 and
            // two steps above become 0.25.
            const auto turn = (stepsInRange < 1 ? 1 : stepsInRange + 1) * step;

            if (newValue > maximum)
                newValue -= std::ceil ((newValue - maximum) / turn - 1.0e-9) * turn;
            else if (newValue < minimum)
                newValue += std::ceil ((minimum - newValue) / turn - 1.0e-9) * turn;

            newValue = juce::jlimit (minimum, maximum, newValue);
        }
        else
        {
            // A notched wheel moves one step per event, whatever the size of the delta.
            const bool up = (delta > 0.0) != wheel.isReversed;
            // Rounding snaps the result to the step grid: with a step of 0.25, an off-grid 0.6
            // moving up gives 0.85 / 0.25 = 3.4, then 3, and so 0.75.
            newValue = std::round ((newValue + (up ? step : -step)) / step) * step;

            // The tolerance keeps an end value with a little rounding noise from counting as past
            // the end. A real step beyond 1 jumps to the minimum, and one below 0 to the maximum.
            if (newValue > maximum + step * 1.0e-6)
                newValue = minimum;
            else if (newValue < minimum - step * 1.0e-6)
                newValue = maximum;

            newValue = juce::jlimit (minimum, maximum, newValue);
        }

        if (! juce::approximatelyEqual (newValue, getValue()))
        {
            // Sends drag start and drag end around the change, so listeners see one complete
            // gesture. Nothing is sent when the value stays the same.
            const juce::Slider::ScopedDragNotification gesture (*this);
            juce::Slider::setValue (newValue, juce::sendNotificationSync);
        }

        if (! labelShowsName)
            showValueTextInLabel();
    }
    else
    {
        juce::Slider::mouseWheelMove (event, wheel);
    }

    if (displayMode == bubbleBelow)
    {
        if (valueEditingEnabled)
            startEditPopupTimer (editPopupAfterPressDelay);

        showBubble (false);

        if (bubble != nullptr)
            bubble->startTimer (bubbleAfterWheelDelay);
    }
    else if (displayMode == popupWhileDragging)
    {
        showPopupDisplay();

        if (popupDisplay != nullptr)
            popupDisplay->startHideTimer (popupHideDelay);
    }
}

void TivornKnob::lookAndFeelChanged()
{
    contextMenu.setLookAndFeel (menuLookAndFeel != nullptr ? menuLookAndFeel.get() : &getLookAndFeel());
    resolveValueFont();
    juce::Slider::lookAndFeelChanged();
}

void TivornKnob::parentHierarchyChanged()
{
    // A knob made before it joins the editor would otherwise keep fonts from the default
    // look-and-feel: joining a parent does not announce a look-and-feel change.
    resolveValueFont();
    juce::Slider::parentHierarchyChanged();
}

// Must run again whenever the font or the look-and-feel changes, because the same face name can
// lead to different typefaces.
void TivornKnob::resolveValueFont()
{
    auto& lookAndFeel = getLookAndFeel();
    auto typeface = lookAndFeel.getTypefaceForFont (valueFont);

    // A look-and-feel that does not know the knob's face name finds no font under it: the value
    // text then uses that look-and-feel's default face.
    if (typeface == nullptr || typeface->getName().isEmpty())
        typeface = lookAndFeel.getTypefaceForFont (juce::Font (valueFont.getHeight(), valueFont.getStyleFlags()));

    // Built from the typeface itself, so the face no longer depends on a name lookup. The height
    // is carried over, and if no named typeface was found, a plain font of the same height and
    // style is used.
    resolvedValueFont = typeface != nullptr && typeface->getName().isNotEmpty()
                            ? juce::Font (typeface).withHeight (valueFont.getHeight())
                            : juce::Font (valueFont.getHeight(), valueFont.getStyleFlags());
    // A negative height marks the fitted text height as unknown. Until it is positive again,
    // inline editing uses valueFont.
    resolvedFontHeight = -1.0f;
}

//==============================================================================
void TivornKnob::buildContextMenu()
{
    // Rebuilt each time the menu is shown, so the lock and learn entries reflect the current
    // state.
    contextMenu.clear();
    contextMenu.setLookAndFeel (menuLookAndFeel != nullptr ? menuLookAndFeel.get() : &getLookAndFeel());

    if (valueEditingEnabled)
    {
        contextMenu.addItem (knobEditValueId, MenuTexts::editValue);

        if (midiLearnEnabled || lockable)
            contextMenu.addSeparator();
    }

    if (midiLearnEnabled)
    {
        juce::PopupMenu midiMenu;
        addMidiLearnItems (midiMenu, knobMenuIds, midiLearnState, learnedController);
        contextMenu.addSubMenu (MenuTexts::midiLearnMenu, midiMenu);
        contextMenu.addSeparator();
    }

    if (lockable)
    {
        juce::PopupMenu lockMenu;
        addLockItems (lockMenu, knobMenuIds, locked, findColour (juce::Label::textColourId));
        contextMenu.addSubMenu (MenuTexts::parameterLockMenu, lockMenu);
    }
}

void TivornKnob::showContextMenu()
{
    buildContextMenu();
    showContextMenuAsync (contextMenu, *this, menuTarget());
}

// Acts on the chosen id. An id that is not listed, such as the 0 of a dismissed menu, changes
// nothing.
void TivornKnob::handleMenuResult (int result)
{
    switch (result)
    {
        case knobMenuIds.lock:
        case knobMenuIds.unlock:
            // The new state is in place before the message is sent, so listeners that react to it
            // read the right lock state. Unlike setLocked, this path does send a message.
            locked = result == knobMenuIds.lock;

            if (lockable)
            {
                lockIcon.setVisible (locked);
                visibilityChanged();
            }

            if (randomLockEnabled)
                randomLocked = locked;

            sendActionMessage (ActionMessages::lockParameterUpdate);
            break;

        case knobMenuIds.lockAll:
            sendActionMessage (ActionMessages::lockParameterAll);
            break;

        case knobMenuIds.unlockAll:
            sendActionMessage (ActionMessages::unlockParameterAll);
            break;

        case knobMenuIds.learn:
            midiLearnState = midiLearnLearning;
            sendActionMessage (ActionMessages::midiLearning);
            break;

        case knobMenuIds.stopLearning:
            midiLearnState = midiLearnNone;
            sendActionMessage (ActionMessages::midiLearnCancel);
            break;

        case knobMenuIds.removeLearned:
            midiLearnState = midiLearnNone;
            // Set before the message goes out, so a listener can see that the removal was asked
            // for.
            midiRemoveRequested = true;
            sendActionMessage (ActionMessages::removeMidiLearned);
            break;

        case knobEditValueId:
            showEditValuePopup();
            break;

        default:
            break;
    }
}

//==============================================================================
juce::Component* TivornKnob::popupHost() const
{
    // The popups extend beyond the knob's bounds, so they have to live in a surrounding component.
    // The result is null when there is neither a chosen host nor a parent.
    return popupParent != nullptr ? popupParent : getParentComponent();
}

void TivornKnob::showPopupDisplay()
{
    auto* host = popupInUse ? popupHost() : nullptr;

    if (host == nullptr)
        return;

    if (popupDisplay == nullptr)
    {
        popupDisplay = std::make_unique<PopupDisplayComponent> (*this, popupAlpha);
        host->addChildComponent (*popupDisplay);
    }

    // Each call cancels a pending hide and refreshes text and position, so a drag keeps the popup
    // open and current.
    popupDisplay->stopHideTimer();
    popupDisplay->updatePosition (getTextFromValue (getValue()));
}

void TivornKnob::deletePopupDisplay()
{
    popupDisplay.reset();
}

// The bubble is created once and then reused. Without a host it stays null, so callers must check
// it after this call.
void TivornKnob::showBubble (bool fast)
{
    if (bubble == nullptr)
    {
        auto* host = popupInUse ? popupHost() : getParentComponent();

        if (host == nullptr)
            return;

        bubble = std::make_unique<TivornBubbleKnob> (*this, popupAlpha);
        host->addChildComponent (*bubble);
    }

    bubble->show (fast);
}

void TivornKnob::hideBubble()
{
    // The argument includes child components, so the bubble stays while the pointer is on anything
    // inside the knob.
    if (bubble != nullptr && ! isMouseOverOrDragging (true))
        bubble->fadeOut (bubbleQuickHideMilliseconds);
}

void TivornKnob::showEditValuePopup()
{
    if (parameter == nullptr)
        return;

    if (isInlineEditAvailable())
    {
        if (valueLabel.getParentComponent() != this)
            addChildComponent (valueLabel);

        valueLabel.removeListener (this);
        valueLabel.addListener (this);
        // Must be set before showEditor, because editorShown checks it to choose the inline
        // colours and bounds.
        inlineEditing = true;
        valueLabel.setVisible (true);
        valueLabel.toFront (false);
        valueLabel.setEditable (false, true, false);
        valueLabel.setJustificationType (juce::Justification::centred);
        // Uses the fitted size of the value text once it is known, so the text does not change
        // size when editing starts.
        valueLabel.setFont (resolvedFontHeight > 0.0f ? resolvedValueFont.withHeight (resolvedFontHeight) : valueFont);

        const auto textColour = style.valueTextColour;
        const auto clear = juce::Colours::transparentBlack;
        valueLabel.setColour (juce::Label::textColourId, textColour);
        valueLabel.setColour (juce::Label::textWhenEditingColourId, textColour);
        valueLabel.setColour (juce::Label::backgroundColourId, clear);
        valueLabel.setColour (juce::Label::backgroundWhenEditingColourId, clear);
        valueLabel.setColour (juce::Label::outlineColourId, clear);
        valueLabel.setColour (juce::Label::outlineWhenEditingColourId, clear);
        valueLabel.setBounds (getInlineEditorBounds());
        valueLabel.setText (parameter->getText (parameter->getValue(), 12).trim(), juce::dontSendNotification);
        valueLabel.showEditor();

        if (auto* editor = valueLabel.getCurrentTextEditor())
        {
            editor->setJustification (juce::Justification::centred);
            editor->setIndents (0, 0);
            editor->selectAll();

            // Keyboard focus can only be taken by a component that is actually on screen.
            if (editor->isShowing())
                editor->grabKeyboardFocus();
        }

        repaint();
        return;
    }

    if (editValuePopup == nullptr)
    {
        auto* host = popupHost();

        if (host == nullptr)
            return; // nowhere to show it: a knob on its own has no room around it

        editValuePopup = std::make_unique<TivornBubbleEditValueKnob> (*this, popupAlpha);
        host->addChildComponent (*editValuePopup);
    }

    // The popup is at least 50 wide unless a width was set, and is centred under the knob: a knob
    // 40 wide gets a popup 50 wide, moved (50 - 40) / 2 = 5 to the left.
    const auto width = editPopupWidth > 0 ? editPopupWidth : juce::jmax (50, getWidth());
    editValuePopup->setBounds (popupOffsetX + getX() - (width - getWidth()) / 2, popupOffsetY + getY() + getHeight() + 5,
                               width, editPopupHeight);
    editValuePopup->getEditor().setText (parameter->getText (parameter->getValue(), 12), false);
    editValuePopup->fadeIn();
    editValuePopup->getEditor().selectAll();

    if (editValuePopup->getEditor().isShowing())
        editValuePopup->getEditor().grabKeyboardFocus();
}

void TivornKnob::hideEditValuePopup (int milliseconds, bool immediately)
{
    if (inlineEditing)
    {
        // A delayed hide is ignored during inline editing, so a timer cannot end the user's
        // typing. An immediate one goes through labelTextChanged and editorHidden.
        if (immediately || milliseconds <= 0)
            valueLabel.hideEditor (false); // keeps (commits) what was typed

        return;
    }

    if (editValuePopup == nullptr)
        return;

    if (immediately)
        editValuePopup->fadeOut (popupFadeMilliseconds);
    else
        editValuePopup->startTimer (milliseconds);
}

//==============================================================================
void TivornKnob::labelTextChanged (juce::Label* label)
{
    if (label != &valueLabel)
        return;

    if (parameter == nullptr)
    {
        const juce::Slider::ScopedDragNotification gesture (*this);
        juce::Slider::setValue (0.0, juce::sendNotificationSync);
    }
    else if (const auto value = parseTypedValue (label->getText()))
    {
        // One gesture for the owner: drag started, the value, drag ended.
        if (! juce::approximatelyEqual (*value, getValue()))
        {
            const juce::Slider::ScopedDragNotification gesture (*this);
            juce::Slider::setValue (*value, juce::sendNotificationSync);
        }
    }

    if (! labelShowsName)
        showValueTextInLabel();
}

void TivornKnob::editorShown (juce::Label* label, juce::TextEditor& editor)
{
    if (label != &valueLabel)
        return;

    if (inlineEditing)
    {
        const auto textColour = style.valueTextColour;
        const auto clear = juce::Colours::transparentBlack;
        valueLabel.setBounds (getInlineEditorBounds());
        // The editor already exists at this point, so its colours are set on it directly. Text
        // that is already in it needs the extra applyColourToAllText call.
        editor.setColour (juce::TextEditor::textColourId, textColour);
        editor.setColour (juce::TextEditor::highlightedTextColourId, textColour);
        editor.setColour (juce::TextEditor::highlightColourId, textColour.withAlpha (0.28f));
        editor.setColour (juce::CaretComponent::caretColourId, textColour.brighter (0.2f));
        editor.setColour (juce::TextEditor::backgroundColourId, clear);
        editor.setColour (juce::TextEditor::outlineColourId, clear);
        editor.setColour (juce::TextEditor::focusedOutlineColourId, clear);
        editor.applyColourToAllText (textColour, true);
        return;
    }

    // Shifts the label so that an editor of editorWidth is centred: with a width of 100 and an
    // editor of 60, x becomes labelX + 50 - 30 = labelX + 20. editorHidden moves it back.
    valueLabel.setBounds (juce::roundToInt (labelX + (float) getWidth() / 2.0f - (float) editorWidth / 2.0f),
                          (frameHeight + 6) / scale, getWidth(), labelHeight);
}

void TivornKnob::editorHidden (juce::Label* label, juce::TextEditor&)
{
    if (label != &valueLabel)
        return;

    if (inlineEditing)
    {
        inlineEditing = false;
        // Inline editing only borrows the label, so it is hidden again unless the display mode
        // shows it permanently.
        valueLabel.setVisible (displayMode == labelBelow);

        if (displayMode == labelBelow)
            placeLabel();

        repaint();
        return;
    }

    placeLabel();
    // The short delay lets timerCallback choose between value and name by where the pointer is
    // after the edit.
    startTimer (labelTimer, labelAfterEditDelay);
}

// Decides what the label shows after a hover or an edit. An open editor stops the timer, since
// editorHidden starts it again. A hover keeps refreshing the value, and once the pointer has left,
// the name returns if it is wanted and the timer ends.
void TivornKnob::timerCallback (int timerId)
{
    if (timerId != labelTimer)
        return;

    if (valueLabel.isBeingEdited())
    {
        stopTimer (labelTimer);
        return;
    }

    if (isMouseOverOrDragging() || valueLabel.isMouseOver())
    {
        showValueTextInLabel(); // keeps running while hovered
        return;
    }

    if (labelShowsName)
        valueLabel.setText (parameterName, juce::dontSendNotification);

    stopTimer (labelTimer);
}
} // namespace tivorn
