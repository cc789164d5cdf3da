/*
 * Keeps a combo box and one choice parameter in step, and adds stepping arrows, item pictures and
 * a lock menu. Values come in through syncFromParameter, which changes the selection silently;
 * arrow steps go through findEnabledItem and stepToItem, which notify the listeners so that the
 * owner can write the parameter. The timers are shared state: while a step, a lit arrow or an open
 * list is recent, an unforced sync leaves the selection alone. Items and pictures must be added
 * before initWithParameter, which selects the first value and decides whether pictures are shown.
 * Arrows are placed from the current size, so setArrows belongs after the bounds are set.
 */
#include "framework/ui/TivornBox.h"

#include <cmath>
#include <cstring>

namespace tivorn
{
namespace
{
// JUCE's popup-menu modifiers: right button or ctrl.
constexpr int popupMenuModifiers = juce::ModifierKeys::rightButtonModifier | juce::ModifierKeys::ctrlModifier;
constexpr int lockIconInset = 2;
constexpr int lockIconSide = 13;
constexpr int arrowFadeMilliseconds = 70;
constexpr int arrowSettleMilliseconds = 250;
constexpr int listWatchMilliseconds = 100;
constexpr int afterListHoldMilliseconds = 50;
constexpr int afterStepHoldMilliseconds = 1000;
constexpr int stepIntervalMilliseconds = 100;

// Our own chevrons in a 320 x 512 box, filled black so that the box's arrow colour replaces it.
const char* const previousArrowSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320 512"><path fill="#000000" d=")"
    R"(M228 40l56 56-160 160 160 160-56 56L12 256z"/></svg>)";

const char* const nextArrowSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320 512"><path fill="#000000" d=")"
    R"(M92 40l216 216L92 472l-56-56 160-160L36 96z"/></svg>)";

/** Enabled state of the item with the id anywhere in the menu; found is false when no item has it. */
bool findItemEnabled (const juce::PopupMenu& menu, int itemId, bool& found)
{
    // The true makes the iterator descend into sub-menus, so items nested at any depth are found.
    for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
    {
        const auto& item = it.getItem();

        if (item.subMenu == nullptr && ! item.isSeparator && item.itemID == itemId)
        {
            found = true;
            return item.isEnabled;
        }
    }

    // A disabled item and a missing one both return false; the found flag is what tells them
    // apart.
    found = false;
    return false;
}
} // namespace

TivornBox::TivornBox()
    : juce::ComboBox (juce::String())
{
    lockIconImage = loadClosedPadlockImage();
    addChildComponent (lockIcon);
    lockIcon.setImage (lockIconImage, juce::RectanglePlacement::stretchToFit);
    lockIcon.setBounds (lockIconInset, lockIconInset, lockIconSide, lockIconSide);
    lockIcon.setInterceptsMouseClicks (false, false);
    lockIcon.setAlwaysOnTop (true);
    contextMenu.setLookAndFeel (&getLookAndFeel());
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

TivornBox::~TivornBox()
{
    // Passing false leaves the arrows where they are instead of jumping them to the end of their
    // fade.
    arrowAnimator.cancelAllAnimations (false);
    // Clearing the box's look and feel can call lookAndFeelChanged, which points the menu at the
    // inherited one again, so the menu has to be cleared after the box.
    setLookAndFeel (nullptr);
    contextMenu.setLookAndFeel (nullptr);
}

//==============================================================================
void TivornBox::initWithParameter (juce::RangedAudioParameter* parameterToUse, int x, int y, int width, int height)
{
    parameter = parameterToUse;
    locked = false;
    randomLocked = false;
    setBounds (x, y, width, height);
    setJustificationType (juce::Justification::centred);
    setScrollWheelEnabled (true);

    lockable = parameter != nullptr;

    if (! lockable)
        lockIcon.setVisible (false);

    visibilityChanged();

    randomLockable = parameter != nullptr;

    if (! randomLockable)
        randomLocked = false;

    // No choice has the id -1, so the equality test in syncFromParameter cannot skip this first
    // sync, and force passes over the hold timers.
    lastSyncedId = -1;
    syncFromParameter (true);

    // Decided once per call: pictures added later stay hidden until the box is initialised again.
    itemImagesShown = ! itemImages.isEmpty();

    if (itemImagesShown)
    {
        addAndMakeVisible (itemImageView);
        itemImageView.setBounds (0, 0, width, height);
        itemImageView.setInterceptsMouseClicks (false, false);
        itemImageView.setMouseCursor (juce::MouseCursor::PointingHandCursor);

        // The sync above may have run while pictures were still switched off, so the first one is
        // set here. The index is -1 when nothing is selected, and there may be fewer pictures than
        // items.
        if (getSelectedItemIndex() >= 0 && getSelectedItemIndex() < itemImages.size())
            itemImageView.setImage (itemImages[getSelectedItemIndex()]);
    }
    else
    {
        itemImageView.setVisible (false);
    }

    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    lockIcon.setVisible (false);
    contextMenu.setLookAndFeel (&getLookAndFeel());
}

void TivornBox::addItemWithImage (const juce::String& text, int itemId, const juce::Image& image, bool skipLast)
{
    addItem (text, itemId);

    // Pictures are looked up by item index, so the two lists line up as long as each item brings a
    // valid picture.
    if (image.isValid())
        itemImages.add (image);

    // One flag serves the whole box, so the value from the latest call counts.
    skipLastItem = skipLast;
}

void TivornBox::addListeners (juce::ComboBox::Listener* boxListener, juce::ActionListener* actionListener)
{
    if (boxListener != nullptr)
        addListener (boxListener);

    if (actionListener != nullptr)
        addActionListener (actionListener);
}

//==============================================================================
std::unique_ptr<juce::Drawable> TivornBox::makeArrow (bool pointsLeft, juce::Rectangle<int> square)
{
    const auto* svg = pointsLeft ? previousArrowSvg : nextArrowSvg;
    auto arrow = juce::Drawable::createFromImageData (svg, std::strlen (svg));

    if (arrow == nullptr)
        return nullptr;

    // The box is only the parent; the returned pointer owns the drawable, and deleting it also
    // takes it out of the box.
    addChildComponent (*arrow);
    arrow->setTransformToFit (square.toFloat(), juce::RectanglePlacement::centred);
    // The colour is read once, so a later change of arrowColourId shows after setArrows has made
    // new arrows.
    arrow->replaceColour (juce::Colours::black, findColour (juce::ComboBox::arrowColourId));
    arrow->setInterceptsMouseClicks (false, false);
    arrow->setMouseCursor (juce::MouseCursor::PointingHandCursor);
    arrow->setAlpha (0.0f);
    arrow->setVisible (false);
    return arrow;
}

void TivornBox::setArrows (bool shouldShowArrows, bool useThreeZoneClicks, int size)
{
    arrowsEnabled = shouldShowArrows;
    threeZoneClicks = useThreeZoneClicks;
    arrowSize = size;

    // Running fades are stopped before the drawables they act on are replaced or deleted.
    arrowAnimator.cancelAllAnimations (false);

    if (! arrowsEnabled)
    {
        previousArrow.reset();
        nextArrow.reset();
        repaint();
        return;
    }

    // With size -1, a box 120 wide and 30 high and an inset of 2, side is 22 and top is 4; the
    // previous arrow starts at x = 2 and the next one at 120 - 22 - 2 = 96.
    const auto side = arrowSize == -1 ? getHeight() - 8 : arrowSize;
    const auto top = (getHeight() - side) / 2;
    previousArrow = makeArrow (true, { arrowInset, top, side, side });
    nextArrow = makeArrow (false, { getWidth() - side - arrowInset, top, side, side });
}

void TivornBox::setArrowInset (int inset)
{
    arrowInset = inset;
    // The inset is built into each arrow's transform, so both arrows are made again. With arrows
    // off this merely stores the value for later.
    setArrows (arrowsEnabled, threeZoneClicks, arrowSize);
}

// Both arrows must exist; the callers check this. A snapshot stands in for each arrow during the
// fade, and at the end the real one becomes visible only if alpha is above zero, which mouseMove
// relies on to know whether a fade-in is due.
void TivornBox::fadeArrows (float alpha)
{
    for (auto* arrow : { previousArrow.get(), nextArrow.get() })
        arrowAnimator.animateComponent (arrow, arrow->getBounds(), alpha, arrowFadeMilliseconds, true, 1.0, 1.0);
}

void TivornBox::lightArrow (juce::Drawable* arrow)
{
    if (arrow != nullptr)
    {
        arrow->setVisible (true);
        arrow->setAlpha (arrowLitAlpha);
    }

    repaint();
    // Started even without an arrow, so a step also holds off unforced syncs through this timer.
    startTimer (arrowLightTimer, arrowSettleMilliseconds);
}

//==============================================================================
bool TivornBox::isItemAcceptable (int itemIndex) const
{
    // An index outside the list gives id 0, which also covers an empty selection.
    const auto itemId = getItemId (itemIndex);

    if (itemId == 0)
        return false;

    bool found = false;
    const auto enabled = findItemEnabled (*const_cast<TivornBox*> (this)->getRootMenu(), itemId, found);
    // Only an item that is present and disabled is refused; an id the menu does not contain counts
    // as acceptable.
    return enabled || ! found;
}

int TivornBox::findEnabledItem (int startIndex, int direction) const
{
    const auto count = getNumItems();

    if (count == 0)
        return -1;

    // Brings an index back into the list for the direction of travel, passing over the last item
    // when skipLastItem is set. With 5 items and the last skipped, index 4 going forward becomes
    // 0, and index -1 going back becomes 4 and then 3. With one or two items, going back lands on
    // 0.
    const auto normalise = [this, count, direction] (int index)
    {
        if (direction > 0)
        {
            if (index >= count || (skipLastItem && index >= count - 1))
                index = 0;
        }
        else
        {
            if (index < 0)
                index = count - 1;

            if (skipLastItem && index == count - 1)
                index = count - 1 < 2 ? 0 : count - 2;
        }

        return index;
    };

    const auto start = normalise (startIndex);

    if (count == 1)
        return isItemAcceptable (start) ? start : -1;

    auto index = startIndex;

    // The bound ends the search when every item is disabled. If the current item is the only
    // enabled one, the search wraps round and returns it.
    for (int attempt = 0; attempt < 2 * count; ++attempt)
    {
        index = normalise (index);

        if (isItemAcceptable (index))
            return index;

        index += direction;
    }

    return isItemAcceptable (start) ? start : -1;
}

void TivornBox::stepToItem (int itemIndex)
{
    if (itemIndex < 0)
        return;

    // Each step restarts the hold, so the refresh stays away until a second after the last one.
    startTimer (holdTimer, afterStepHoldMilliseconds);
    // Stored before the rate check, so a pending timer that is already running applies the newest
    // target.
    pendingIndex = itemIndex;

    // Limits how often listeners hear of a change. A step at 0 ms is applied at once; one at 60 ms
    // waits until about 160 ms, and another at 90 ms restarts the wait, moving it to about 190 ms.
    if (isTimerRunning (stepRateTimer))
    {
        startTimer (pendingStepTimer, stepIntervalMilliseconds);
        return;
    }

    // The selection changes at once and only the notification is deferred, so the picture update
    // below already sees the new index.
    setSelectedItemIndex (itemIndex, juce::sendNotificationAsync);
    updateItemImage();
    startTimer (stepRateTimer, stepIntervalMilliseconds);
}

void TivornBox::selectNext()
{
    // With nothing selected the index is -1, so the search starts at the first item.
    stepToItem (findEnabledItem (getSelectedItemIndex() + 1, 1));
    lightArrow (nextArrow.get());
}

void TivornBox::selectPrevious()
{
    stepToItem (findEnabledItem (getSelectedItemIndex() - 1, -1));
    lightArrow (previousArrow.get());
}

void TivornBox::updateItemImage()
{
    if (! itemImagesShown || itemImages.isEmpty())
        return;

    const auto index = getSelectedItemIndex();

    if (index >= 0 && index < itemImages.size())
        itemImageView.setImage (itemImages[index]);
}

//==============================================================================
void TivornBox::syncFromParameter (bool force)
{
    if (parameter == nullptr)
        return;

    if (! force)
    {
        // Each of these timers marks a recent user action whose value may not have reached the
        // parameter yet; syncing now would put the old choice back.
        const bool held = isTimerRunning (arrowLightTimer) || isTimerRunning (listOpenTimer) || isTimerRunning (holdTimer);

        if (held || isPopupActive())
            return;
    }

    const auto plain = parameter->convertFrom0to1 (parameter->getValue());
    // Ids are one above the choice index because id 0 means no selection: a plain value of 2
    // selects id 3.
    const auto id = (int) std::nearbyint (plain) + 1; // the default rounding mode: halves to even

    // Both ids must match before the work is skipped. After the user picks from the list, the
    // selected id already matches but lastSyncedId does not, so one pass still updates the
    // picture.
    if (getSelectedId() == id && lastSyncedId == id)
        return;

    lastSyncedId = id;
    // Silent, because a notification would make the owner write the value straight back to the
    // parameter.
    setSelectedId (id, juce::dontSendNotification);
    updateItemImage();
    repaint();
}

void TivornBox::setLocked (bool shouldBeLocked)
{
    locked = shouldBeLocked;

    if (lockable)
    {
        lockIcon.setVisible (locked);
        // Applies the full icon rule, which also takes the box's own visibility into account.
        visibilityChanged();
    }
    else
    {
        lockIcon.setVisible (false);
    }

    if (randomLockable)
        randomLocked = shouldBeLocked;
}

float TivornBox::getNormalisedSelection() const
{
    if (parameter == nullptr)
        return 0.0f;

    // Undoes the offset of syncFromParameter: id 3 stands for choice 2, which is 0.5 on a linear
    // range of 0 to 4.
    return parameter->convertTo0to1 ((float) (getSelectedId() - 1));
}

//==============================================================================
void TivornBox::buildContextMenu()
{
    buildLockAndMidiMenu (contextMenu, boxMenuIds, lockable, locked, midiLearnEnabled, midiLearnState, learnedController,
                          findColour (juce::Label::textColourId));
}

void TivornBox::showContextMenu()
{
    // Built right before each showing, so the menu reflects the present lock and MIDI learn state.
    buildContextMenu();
    showContextMenuAsync (contextMenu, *this, this);
}

void TivornBox::handleMenuResult (int result)
{
    // Ids 1 to 4 are used directly, so boxMenuIds must not contain them; a duplicate case would
    // not compile. A dismissed menu gives 0 and falls through to the default.
    switch (result)
    {
        case 1:
        case 2:
            if (randomLockable)
                randomLocked = result == 1;

            sendActionMessage (ActionMessages::lockRandomUpdate);
            break;

        case 3: sendActionMessage (ActionMessages::lockRandomAll); break;
        case 4: sendActionMessage (ActionMessages::unlockRandomAll); break;

        case boxMenuIds.lock:
            // The state changes before the message goes out, so a receiver that asks isLocked gets
            // the new answer.
            setLocked (true);
            sendActionMessage (ActionMessages::lockParameterUpdate);
            break;

        case boxMenuIds.unlock:
            setLocked (false);
            sendActionMessage (ActionMessages::lockParameterUpdate);
            break;

        // The commands for all controls leave this box's own flags alone; they are just passed on
        // as messages.
        case boxMenuIds.lockAll: sendActionMessage (ActionMessages::lockParameterAll); break;
        case boxMenuIds.unlockAll: sendActionMessage (ActionMessages::unlockParameterAll); break;

        case boxMenuIds.learn:
            midiLearnState = midiLearnLearning;
            sendActionMessage (ActionMessages::midiLearning);
            break;

        case boxMenuIds.stopLearning:
            midiLearnState = midiLearnNone;
            sendActionMessage (ActionMessages::midiLearnCancel);
            break;

        case boxMenuIds.removeLearned:
            midiLearnState = midiLearnNone;
            sendActionMessage (ActionMessages::removeMidiLearned);
            break;

        default:
            break;
    }
}

//==============================================================================
void TivornBox::mouseMove (const juce::MouseEvent&)
{
    // Mouse moves arrive in quick succession; checking visibility and running animations keeps
    // each one from restarting the fade. One arrow is enough to test because both fade together.
    if (arrowsEnabled && previousArrow != nullptr && nextArrow != nullptr && ! previousArrow->isVisible()
        && ! arrowAnimator.isAnimating())
        fadeArrows (arrowHoverAlpha);
}

void TivornBox::mouseEnter (const juce::MouseEvent& event)
{
    mouseMove (event);
}

void TivornBox::mouseExit (const juce::MouseEvent&)
{
    if (arrowsEnabled && previousArrow != nullptr && nextArrow != nullptr)
        fadeArrows (0.0f);
}

void TivornBox::mouseDown (const juce::MouseEvent& event)
{
    auto mods = juce::ModifierKeys::getCurrentModifiersRealtime();

    if (leftHandedMouse)
    {
        // Ctrl is removed along with the right button, since popupMenuModifiers would otherwise
        // still send the swapped press to the menu.
        if (mods.isRightButtonDown())
            mods = mods.withoutFlags (juce::ModifierKeys::rightButtonModifier | juce::ModifierKeys::ctrlModifier)
                       .withFlags (juce::ModifierKeys::leftButtonModifier);
        else
            mods = mods.withoutFlags (juce::ModifierKeys::leftButtonModifier).withFlags (juce::ModifierKeys::rightButtonModifier);
    }

    // A copy of the press that carries the (possibly swapped) buttons.
    const juce::MouseEvent pressed (event.source, event.position, mods, event.pressure, event.orientation,
                                    event.rotation, event.tiltX, event.tiltY, event.eventComponent,
                                    event.originalComponent, event.eventTime, event.mouseDownPosition,
                                    event.mouseDownTime, event.getNumberOfClicks(), event.mouseWasDraggedSinceMouseDown());

    // Such a press ends here even when there is no menu to show, so it neither opens the list nor
    // steps.
    if (mods.testFlags (popupMenuModifiers))
    {
        if (lockable || midiLearnEnabled)
            showContextMenu();

        return;
    }

    if (! arrowsEnabled)
    {
        // Runs while the list is open and holds off unforced syncs, then hands over to a short
        // hold once the list has closed.
        startTimer (listOpenTimer, listWatchMilliseconds);
        juce::ComboBox::mouseDown (pressed);
        return;
    }

    // A press on the text label arrives in the label's coordinates.
    const auto x = pressed.getEventRelativeTo (this).getPosition().x;
    const auto width = getWidth();

    if (threeZoneClicks)
    {
        // Integer division: a width of 103 gives zones of 20, so x up to 20 steps back, 80 and
        // above steps forward, and 21 to 79 opens the list.
        const auto zone = width / 5;

        if (x >= 4 * zone)
            selectNext();
        else if (x <= zone)
            selectPrevious();
        else
        {
            startTimer (listOpenTimer, listWatchMilliseconds);
            juce::ComboBox::mouseDown (pressed);
        }

        return;
    }

    // In this mode a press always steps and never opens the list. With a width of 101, x = 49 goes
    // back and x = 50 goes forward.
    if (x < width / 2)
        selectPrevious();
    else
        selectNext();
}

void TivornBox::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    juce::ComboBox::mouseWheelMove (event, wheel);
    // The base class may have changed the selection without going through stepToItem, so the
    // picture is brought up to date here.
    updateItemImage();
}

void TivornBox::visibilityChanged()
{
    lockIcon.setVisible (isVisible() && lockable && locked);
    juce::ComboBox::visibilityChanged();
}

void TivornBox::lookAndFeelChanged()
{
    juce::ComboBox::lookAndFeelChanged();
    // A PopupMenu is not a component and inherits nothing from the box, so it has to be told of
    // the change.
    contextMenu.setLookAndFeel (&getLookAndFeel());
}

juce::MouseCursor TivornBox::getMouseCursor()
{
    return juce::MouseCursor::PointingHandCursor;
}

void TivornBox::resized()
{
    if (itemImagesShown)
    {
        itemImageView.setBounds (getLocalBounds());
        // The picture covers the whole box, so the base class's layout of the text label is left
        // out.
        return;
    }

    juce::ComboBox::resized();
}

void TivornBox::timerCallback (int timerId)
{
    switch (timerId)
    {
        case arrowLightTimer:
            for (auto* arrow : { previousArrow.get(), nextArrow.get() })
            {
                // The arrows may have been switched off by setArrows while this timer was running.
                if (arrow != nullptr)
                {
                    arrow->setVisible (true);
                    arrow->setAlpha (arrowHoverAlpha);
                }
            }

            stopTimer (arrowLightTimer);
            break;

        case listOpenTimer:
            // Polled every 100 ms until the list is gone; the hold that follows keeps the fresh
            // choice from being overwritten at once.
            if (! isPopupActive())
            {
                startTimer (holdTimer, afterListHoldMilliseconds);
                stopTimer (listOpenTimer);
            }
            break;

        case holdTimer:
        case stepRateTimer:
            // Timers repeat until stopped, so stopping them here makes them one-shot. Their effect
            // lies in isTimerRunning turning false.
            stopTimer (timerId);
            break;

        case pendingStepTimer:
            setSelectedItemIndex (pendingIndex, juce::sendNotificationAsync);
            updateItemImage();
            // A delayed step counts towards the rate limit too, so the next one waits again.
            startTimer (stepRateTimer, stepIntervalMilliseconds);
            stopTimer (pendingStepTimer);
            break;

        default:
            break;
    }
}
} // namespace tivorn
