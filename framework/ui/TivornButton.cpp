/*
 * Implements an image button that shows one of two pictures by its toggle state, with a padlock
 * overlay and a context menu. A plain press goes on to the JUCE button and its listeners, while a
 * popup press stops here and opens the menu. Menu choices change the local lock or learn state
 * first and then leave as action messages, so a listener that reads the button back sees the new
 * state. The parameter is read to set the toggle state and written only in momentary mode.
 */
#include "framework/ui/TivornButton.h"

namespace tivorn
{
namespace
{
// JUCE's popup-menu modifiers: right button or ctrl.
constexpr int popupMenuModifiers = juce::ModifierKeys::rightButtonModifier | juce::ModifierKeys::ctrlModifier;
constexpr float wheelThreshold = 0.01f;
constexpr int momentaryReleaseMilliseconds = 100;
constexpr int lockIconSide = 13;
constexpr int lockIconInset = 2;

// Anything outside 1 to 3 becomes 1 (0 gives 1, 4 gives 1), so sizeToImage never divides by zero.
int validImageScale (int scale) { return (scale >= 1 && scale <= 3) ? scale : 1; }
} // namespace

TivornButton::TivornButton()
    : juce::ImageButton (juce::String())
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    lockIconImage = loadClosedPadlockImage();
    lockIcon.setVisible (false);
    contextMenu.setLookAndFeel (&getLookAndFeel());
}

TivornButton::~TivornButton()
{
    contextMenu.setLookAndFeel (nullptr);
}

// Set imageScale before this call, as the final sizeToImage reads it. The 50 x 50 bounds are
// provisional: only the position lasts. The parameter is kept as a raw pointer and must outlive
// its use here.
void TivornButton::setup (juce::RangedAudioParameter* parameterToUse, const juce::Image& normal, const juce::Image& down, int x, int y)
{
    setBounds (x, y, 50, 50);
    setButtonImages (normal, down, false, 1.0f);
    setClickingTogglesState (true);
    setTriggeredOnMouseDown (true);

    if (parameterToUse != nullptr)
    {
        // Must come before placeLockIcon, which does nothing while lockable is false.
        lockable = true;
        placeLockIcon();
        parameter = parameterToUse;
        setToggleState (parameter->getValue() > 0.5f, juce::dontSendNotification);
        setTitle (parameter->getName (50));
    }
    else
    {
        parameter = nullptr;
    }

    sizeToImage();
    contextMenu.setLookAndFeel (&getLookAndFeel());
}

// Does not apply imageScale: the button keeps the full size of the normal picture, given to it by
// setButtonImages.
void TivornButton::setupWithListener (const juce::Image& normal, const juce::Image& down, int x, int y,
                                      juce::Button::Listener* listener)
{
    setBounds (x, y, 50, 50);
    setButtonImages (normal, down, false, 1.0f);

    if (listener != nullptr)
        addListener (listener);

    imageWidth = normal.getWidth();
    imageHeight = normal.getHeight();
    setTriggeredOnMouseDown (true);
}

void TivornButton::setButtonImages (const juce::Image& normal, const juce::Image& down, bool resizeToImage, float opacity)
{
    const auto clear = juce::Colours::transparentBlack;
    imageOpacity = opacity;
    // The first true makes JUCE resize the button to the normal picture right away, whatever
    // resizeToImage says; that flag only adds the division by imageScale. The final 0.0f is the
    // hit-test alpha threshold, so transparent pixels can be clicked too.
    setImages (true, true, true, normal, opacity, clear, juce::Image(), opacity, clear, down, opacity, clear, 0.0f);
    imageWidth = normal.getWidth();
    imageHeight = normal.getHeight();

    if (resizeToImage)
        sizeToImage();
}

void TivornButton::sizeToImage()
{
    imageScale = validImageScale (imageScale);
    // Integer division drops the remainder: a 101 x 60 picture at scale 2 gives 50 x 30.
    setSize (imageWidth / imageScale, imageHeight / imageScale);
}

void TivornButton::updateFromParameter()
{
    // A value of exactly 0.5 counts as off. Staying silent matters, since a listener that turns
    // clicks into parameter changes would otherwise echo each poll back to the host.
    if (parameter != nullptr)
        setToggleState (parameter->getValue() > 0.5f, juce::dontSendNotification);
}

void TivornButton::addListeners (juce::Button::Listener* buttonListener, juce::ActionListener* actionListener)
{
    if (buttonListener != nullptr)
        addListener (buttonListener);

    if (actionListener != nullptr)
        addActionListener (actionListener);
}

void TivornButton::placeLockIcon()
{
    if (! lockable)
        return;

    // In the parent the icon is a sibling, so it needs parent coordinates: a button at (40, 20)
    // gets its icon at (42, 22). Moving the button does not move the icon, so call this again
    // after a move or after the button joins a parent.
    if (auto* parent = getParentComponent())
    {
        parent->addChildComponent (lockIcon);
        lockIcon.setBounds (getX() + lockIconInset, getY() + lockIconInset, lockIconSide, lockIconSide);
    }
    else
    {
        addChildComponent (lockIcon);
        lockIcon.setBounds (lockIconInset, lockIconInset, lockIconSide, lockIconSide);
    }

    lockIcon.setImage (lockIconImage, juce::RectanglePlacement::stretchToFit);
    // Lets presses on the padlock reach the button underneath.
    lockIcon.setInterceptsMouseClicks (false, false);
    lockIcon.setAlwaysOnTop (true);
}

void TivornButton::setLocked (bool shouldBeLocked)
{
    if (! lockable)
    {
        // A button that cannot be locked counts as locked, and shows nothing.
        locked = true;
        return;
    }

    locked = shouldBeLocked;
    lockIcon.setVisible (locked);
    lockIcon.toFront (false);
    // Called directly to recompute the icon's visibility, because the line above would show the
    // padlock even when the button itself is hidden.
    visibilityChanged();
}

juce::Image TivornButton::getCurrentImage() const
{
    return getToggleState() ? getDownImage() : getNormalImage();
}

//==============================================================================
void TivornButton::buildContextMenu()
{
    buildLockAndMidiMenu (contextMenu, buttonMenuIds, lockable, locked, midiLearnEnabled, midiLearnState, learnedController,
                          findColour (juce::Label::textColourId));
}

void TivornButton::showContextMenu()
{
    // Rebuilt for each opening, so that the items match the current lock and learn state.
    buildContextMenu();
    showContextMenuAsync (contextMenu, *this, this);
}

void TivornButton::handleMenuResult (int result)
{
    switch (result)
    {
        case buttonMenuIds.lock:
            setLocked (true);
            sendActionMessage (ActionMessages::lockParameterUpdate);
            break;

        case buttonMenuIds.unlock:
            setLocked (false);
            sendActionMessage (ActionMessages::lockParameterUpdate);
            break;

        case buttonMenuIds.lockAll:
            // The button leaves its own lock state alone here and for Unlock All; the receiver of
            // the message has to call setLocked.
            sendActionMessage (ActionMessages::lockParameterAll);
            break;

        case buttonMenuIds.unlockAll:
            sendActionMessage (ActionMessages::unlockParameterAll);
            break;

        case buttonMenuIds.learn:
            midiLearnState = midiLearnLearning;
            sendActionMessage (ActionMessages::midiLearning);
            break;

        case buttonMenuIds.stopLearning:
            midiLearnState = midiLearnNone;
            sendActionMessage (ActionMessages::midiLearnCancel);
            break;

        case buttonMenuIds.removeLearned:
            midiLearnState = midiLearnNone;
            sendActionMessage (ActionMessages::removeMidiLearned);
            break;

        default:
            break;
    }
}

//==============================================================================
void TivornButton::mouseDown (const juce::MouseEvent& event)
{
    auto mods = juce::ModifierKeys::getCurrentModifiersRealtime();

    if (leftHandedMouse)
    {
        // Any press without the right button (a middle press too) counts as a right press.
        if (mods.isRightButtonDown())
            mods = mods.withoutFlags (juce::ModifierKeys::rightButtonModifier).withFlags (juce::ModifierKeys::leftButtonModifier);
        else
            mods = mods.withoutFlags (juce::ModifierKeys::leftButtonModifier).withFlags (juce::ModifierKeys::rightButtonModifier);
    }

    // testFlags is true when either flag is set, so ctrl with a left press also opens the menu.
    // The return keeps the press from the base class, so no click fires, even when there is no
    // menu to show.
    if (mods.testFlags (popupMenuModifiers))
    {
        if (lockable || midiLearnEnabled)
            showContextMenu();

        return;
    }

    // Set before the base call, where a button triggered on mouse down fires its click, so
    // listeners already see the toggle state on.
    if (! getClickingTogglesState())
        setToggleState (true, juce::dontSendNotification); // the flash begins

    if (momentary)
    {
        setToggleState (true, juce::dontSendNotification);

        if (parameter != nullptr)
        {
            parameter->beginChangeGesture();
            parameter->setValueNotifyingHost (1.0f);
            parameter->endChangeGesture();
        }
    }

    juce::ImageButton::mouseDown (event);
}

void TivornButton::mouseUp (const juce::MouseEvent& event)
{
    if (! juce::ModifierKeys::getCurrentModifiersRealtime().testFlags (popupMenuModifiers))
    {
        // The flash ends in timerCallback, 80 ms after the release, so that even a very quick
        // click can be seen.
        if (! getClickingTogglesState())
            startTimer (flashMilliseconds);

        if (momentary)
        {
            // The button may be deleted during the 100 ms wait; the safe pointer then yields null
            // and the callback does nothing.
            juce::Component::SafePointer<TivornButton> safeThis (this);
            juce::Timer::callAfterDelay (momentaryReleaseMilliseconds, [safeThis]
            {
                if (auto* button = safeThis.getComponent())
                {
                    button->setToggleState (false, juce::sendNotification);

                    if (auto* bound = button->parameter)
                    {
                        bound->beginChangeGesture();
                        bound->setValueNotifyingHost (0.0f);
                        bound->endChangeGesture();
                    }
                }
            });
        }
    }

    juce::ImageButton::mouseUp (event);
}

void TivornButton::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // Up or left turns the button on, down or right turns it off. Movement within 0.01 is ignored,
    // and listeners hear only a real change of state. The event is not passed on, so a scrolling
    // parent does not move.
    if (wheel.deltaY > wheelThreshold || wheel.deltaX < -wheelThreshold)
        setToggleState (true, juce::sendNotification);
    else if (wheel.deltaY < -wheelThreshold || wheel.deltaX > wheelThreshold)
        setToggleState (false, juce::sendNotification);
}

void TivornButton::visibilityChanged()
{
    // The icon may belong to the parent, so hiding the button would not hide it without this line.
    lockIcon.setVisible (isVisible() && lockable && locked);
    juce::ImageButton::visibilityChanged();
}

void TivornButton::lookAndFeelChanged()
{
    contextMenu.setLookAndFeel (&getLookAndFeel());
    juce::ImageButton::lookAndFeelChanged();
}

bool TivornButton::keyPressed (const juce::KeyPress&)
{
    return false; // no key triggers the button
}

void TivornButton::timerCallback()
{
    // A JUCE timer repeats until it is stopped, so it is stopped after this single shot.
    setToggleState (false, juce::dontSendNotification);
    stopTimer();
}

void TivornButton::paintButton (juce::Graphics& g, bool, bool)
{
    // Only the toggle state picks the picture: no hover image, and a press alone changes nothing.
    auto image = getCurrentImage();

    if (! image.isValid())
        return;

    const auto placement = juce::RectanglePlacement (juce::RectanglePlacement::centred);
    // Scales the picture to fit and keeps its proportions: 100 x 100 in a 50 x 30 button becomes
    // 30 x 30 at x = 10.
    const auto area = placement.appliedTo (image.getBounds().toFloat(), getLocalBounds().toFloat()).toNearestInt();
    getLookAndFeel().drawImageButton (g, &image, area.getX(), area.getY(), area.getWidth(),
                                      area.getHeight(), juce::Colours::transparentBlack, imageOpacity, *this);
}
} // namespace tivorn
