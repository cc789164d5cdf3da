/*
 * Drives a TivornButton with made-up mouse, wheel and menu input and checks its toggle state,
 * pictures, padlock, context menu, messages and the gestures the host sees. In the ButtonStage
 * fixture a press reaches the owner through its listener role, the owner writes the bound
 * parameter, and a HostLog records what the host is told. Toggle state can be read straight after
 * a call, but action messages, the end of a flash and the zero of a momentary button come later,
 * so those checks pump the message loop first. Cases that need no parameter, no parent or an early
 * end of the button build it by hand.
 */
#include <gtest/gtest.h>

#include "framework/ui/TivornButton.h"
#include "framework/ui/TivornLookAndFeel.h"
#include "support/ComponentSnapshot.h"
#include "support/ControlHarness.h"
#include "support/MessagePump.h"

using tivorn::TivornButton;

namespace
{
juce::Image solidImage (int width, int height, juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    // The temporary Graphics ends with this statement, so its drawing is finished before the image
    // is handed back.
    juce::Graphics (image).fillAll (colour);
    return image;
}

// Red means off and blue means on, so one pixel tells which picture is drawn. A juce::Image shares
// its pixels between copies, so a test that drew into one of these would change it for the tests
// after it.
const auto normalImage = solidImage (52, 52, juce::Colours::red);
const auto downImage = solidImage (52, 52, juce::Colours::blue);

/** A window-less stage with the look-and-feel, a bound button inside it, and its owner. */
struct ButtonStage
{
    ButtonStage()
    {
        // The host takes the parameter over and the fixture keeps a plain pointer to it, which is
        // good for as long as host lives.
        parameter = host.add (std::make_unique<juce::AudioParameterBool> (juce::ParameterID { "EchoPingPong", 1 }, "Echo Ping Pong", false));
        stage.setLookAndFeel (&lookAndFeel);
        stage.setSize (200, 120);
        // The button joins the stage before setup runs, so that setup finds a parent for the
        // padlock. Set up without a parent, the padlock becomes a child of the button itself, with
        // other bounds, as the padlock test shows.
        stage.addAndMakeVisible (button);
        button.setup (parameter, normalImage, downImage, 30, 20);
        // One owner fills both listener roles: it counts clicks and collects the action messages.
        button.addListeners (&owner, &owner);
    }

    // Menus are dismissed and pending messages delivered here, while the button and the owner
    // still exist to receive them. The look-and-feel is detached after that, before the members
    // are taken down.
    ~ButtonStage()
    {
        juce::PopupMenu::dismissAllActiveMenus();
        qvtest::pumpPendingMessages();
        stage.setLookAndFeel (nullptr);
    }

    // The buttons are given twice, in the event and as realtime modifiers that last until the end
    // of the call, so code that asks either source gets the same answer. The point (10, 10) lies
    // inside the 52 x 52 button.
    void press (juce::ModifierKeys buttons)
    {
        const qvtest::ScopedRealtimeModifiers realtime (buttons);
        button.mouseDown (qvtest::mouseEventFor (button, { 10.0f, 10.0f }, buttons));
    }

    // Ends a press made with press(); neither the event nor the realtime state reports a button as
    // held any more.
    void release()
    {
        const qvtest::ScopedRealtimeModifiers realtime ({});
        button.mouseUp (qvtest::mouseEventFor (button, { 10.0f, 10.0f }, {}));
    }

    // Members are destroyed in reverse order, so the button goes before its stage, before the host
    // holding its parameter and before the look-and-feel. Keep this order when adding members.
    tivorn::TivornLookAndFeel lookAndFeel;
    qvtest::ParameterHost host;
    juce::AudioParameterBool* parameter = nullptr;
    juce::Component stage;
    TivornButton button;
    qvtest::ControlOwner owner;
};

const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
const juce::ModifierKeys right (juce::ModifierKeys::rightButtonModifier);
const juce::ModifierKeys middle (juce::ModifierKeys::middleButtonModifier);
// Modifier flags are bits, so joining them makes one press with the left button down and ctrl
// held.
const juce::ModifierKeys ctrlLeft (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier);
} // namespace

TEST (TivornButtonSetup, BoundButtonTakesItsImageSizeMirrorsItsParameterAndIsLockable)
{
    ButtonStage s;
    // The position comes from the arguments of setup and the size from the image at scale 1.
    EXPECT_EQ (s.button.getBounds(), juce::Rectangle<int> (30, 20, 52, 52));
    // lockable says that a lock is possible and locked that it is set; a bound button starts with
    // the first alone.
    EXPECT_TRUE (s.button.lockable);
    EXPECT_FALSE (s.button.locked);
    EXPECT_TRUE (s.button.getClickingTogglesState());
    EXPECT_TRUE (s.button.getTriggeredOnMouseDown());
    EXPECT_EQ (s.button.getParameter(), s.parameter);
    EXPECT_EQ (s.button.getTitle(), "Echo Ping Pong");
    EXPECT_FALSE (s.button.getToggleState());
    EXPECT_EQ (s.button.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));

    // Polling mirrors the parameter: on above 0.5 only.
    for (const auto& [value, expected] : { std::pair { 0.51f, true }, { 0.5f, false }, { 1.0f, true }, { 0.0f, false } })
    {
        // The values alternate between on and off, so each pass has to change the state the one
        // before it left. The pair 0.51 and 0.5 brackets the limit from both sides.
        s.parameter->setValueNotifyingHost (value);
        s.button.updateFromParameter();
        EXPECT_EQ (s.button.getToggleState(), expected) << value;
    }

    EXPECT_EQ (s.owner.clicks, 0); // polling tells nobody
}

TEST (TivornButtonSetup, ImageScaleDividesTheImageSizeAndAnythingOutsideOneToThreeCountsAsOne)
{
    const auto icon = solidImage (40, 40, juce::Colours::white);

    // 40 / 3 gives 13, the remainder being dropped. A scale of 4 becomes 1 and not 3: values
    // outside the range are replaced, not moved to the nearest end as the knob's scale is.
    for (const auto& [scale, side, kept] : { std::tuple { 1, 40, 1 }, { 2, 20, 2 }, { 3, 13, 3 }, { 4, 40, 1 }, { 0, 40, 1 }, { -2, 40, 1 } })
    {
        TivornButton button;
        // The scale is set before setup, because setup both corrects it and works out the bounds
        // from it.
        button.imageScale = scale;
        button.setup (nullptr, icon, icon, 5, 6);
        EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (5, 6, side, side)) << scale;
        EXPECT_EQ (button.imageScale, kept) << scale;
        // imageWidth and imageHeight stay in image pixels at any scale; the division affects the
        // bounds alone.
        EXPECT_EQ (button.imageWidth, 40);
        EXPECT_EQ (button.imageHeight, 40);
    }
}

TEST (TivornButtonSetup, UnboundAndListenerButtonsAreNotLockableAndCountAsLocked)
{
    TivornButton unbound;
    unbound.setup (nullptr, normalImage, downImage, 0, 0);
    EXPECT_FALSE (unbound.lockable);
    EXPECT_EQ (unbound.getParameter(), nullptr);
    // Unlocking has no effect on a button that cannot be locked: locked still reads true while no
    // padlock shows. Code that wants to know whether a user lock is set must therefore look at
    // lockable as well.
    unbound.setLocked (false);
    EXPECT_TRUE (unbound.locked);
    EXPECT_FALSE (unbound.lockIcon.isVisible());

    qvtest::ControlOwner owner;
    TivornButton flashing;
    // Width and height differ on purpose, so that mixing them up would fail the checks below.
    const auto wide = solidImage (42, 24, juce::Colours::white);
    flashing.setupWithListener (wide, wide, 3, 4, &owner);
    EXPECT_FALSE (flashing.lockable);
    EXPECT_FALSE (flashing.getClickingTogglesState());
    EXPECT_TRUE (flashing.getTriggeredOnMouseDown());
    EXPECT_EQ (flashing.imageWidth, 42);
    EXPECT_EQ (flashing.imageHeight, 24);
}

TEST (TivornButtonClicks, LeftPressTogglesAndTheOwnerWritesOneGestureEvenWhileLocked)
{
    ButtonStage s;
    // The log exists before the lock is set, so the exact list of three events below also shows
    // that locking writes nothing to the parameter.
    qvtest::HostLog log (s.host);
    s.button.handleMenuResult (tivorn::buttonMenuIds.lock);
    ASSERT_TRUE (s.button.locked);

    s.press (left);
    s.release();
    EXPECT_TRUE (s.button.getToggleState());
    EXPECT_EQ (s.owner.clicks, 1);
    // The 0 is the parameter's index on the host. The button acts on the press, so the release
    // adds no second gesture.
    EXPECT_EQ (log.events, (std::vector<std::string> { "begin 0", "set 0 1.0000", "end 0" }));
    EXPECT_TRUE (s.button.lockIcon.isVisible()); // the padlock stays

    s.press (left);
    s.release();
    EXPECT_FALSE (s.button.getToggleState());
    EXPECT_FLOAT_EQ (s.parameter->get() ? 1.0f : 0.0f, 0.0f);
    // A false result leaves the Return key unused, so JUCE can offer it to the parent component.
    EXPECT_FALSE (s.button.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
}

TEST (TivornButtonClicks, PicturesFollowTheToggleStateOnly)
{
    ButtonStage s;
    // Renders the button anew at each call and reads its middle pixel, so the checks see what is
    // painted now and not a kept picture.
    auto pixel = [&s] { return qvtest::renderComponent (s.button).getPixelAt (26, 26); };

    EXPECT_EQ (pixel(), juce::Colours::red);
    // The state is set without notification, so the owner is not told and the parameter stays out
    // of this picture test.
    s.button.setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (pixel(), juce::Colours::blue);
    EXPECT_EQ (s.button.getCurrentImage().getPixelAt (1, 1), juce::Colours::blue);

    // A press alone (button held down, state off) keeps the normal picture.
    s.button.setToggleState (false, juce::dontSendNotification);
    s.button.setState (juce::Button::buttonDown);
    EXPECT_EQ (pixel(), juce::Colours::red);
}

TEST (TivornButtonClicks, ANonTogglingButtonFlashesUntilShortlyAfterRelease)
{
    juce::Component parent;
    parent.setSize (100, 100);
    TivornButton button;
    qvtest::ControlOwner owner;
    // With toggling on click switched off, the toggle state serves to pick the picture: the press
    // sets it and a delayed step after the release clears it.
    button.setupWithListener (normalImage, downImage, 0, 0, &owner);
    parent.addAndMakeVisible (button);

    {
        const qvtest::ScopedRealtimeModifiers realtime (left);
        button.mouseDown (qvtest::mouseEventFor (button, { 5.0f, 5.0f }, left));
    }

    EXPECT_TRUE (button.getToggleState());
    EXPECT_EQ (owner.clicks, 1);

    {
        const qvtest::ScopedRealtimeModifiers realtime ({});
        button.mouseUp (qvtest::mouseEventFor (button, { 5.0f, 5.0f }, {}));
    }

    EXPECT_TRUE (button.getToggleState()); // still showing the down picture just after release
    // The flash ends from the message loop, so the test pumps until it sees the change instead of
    // counting on an exact time.
    EXPECT_TRUE (qvtest::pumpUntil ([&] { return ! button.getToggleState(); }));
    // Going back to the normal picture is no click, so the owner still counts just the press.
    EXPECT_EQ (owner.clicks, 1);
}

TEST (TivornButtonWheel, MovementsBeyondAHundredthSwitchAndTellTheOwnerOnlyOnChange)
{
    struct Case
    {
        float deltaX, deltaY;
        bool startsOn, endsOn;
        int clicks;
    };

    // The direction picks a state and does not flip the present one: up or left means on, down or
    // right means off. With 0.5 on both axes the vertical movement decides, so the button goes on.
    const Case cases[] = {
        { 0.0f, 0.01f, false, false, 0 },   // exactly the threshold: nothing
        { 0.0f, -0.01f, true, true, 0 },
        { 0.01f, 0.0f, true, true, 0 },
        { -0.01f, 0.0f, false, false, 0 },
        { 0.0f, 0.0f, true, true, 0 },
        { 0.0f, 0.02f, false, true, 1 },    // up: on
        { -0.02f, 0.0f, false, true, 1 },   // left: on
        { 0.0f, -0.02f, true, false, 1 },   // down: off
        { 0.02f, 0.0f, true, false, 1 },    // right: off
        { 0.0f, 0.5f, true, true, 0 },      // already on: no click
        { 0.5f, 0.0f, false, false, 0 },    // already off: no click
        { 0.5f, 0.5f, false, true, 1 },     // up wins over right
    };

    for (const auto& c : cases)
    {
        // A new stage for each case keeps click counts and states from carrying over.
        ButtonStage s;
        s.button.setToggleState (c.startsOn, juce::dontSendNotification);
        juce::MouseWheelDetails wheel {};
        wheel.deltaX = c.deltaX;
        wheel.deltaY = c.deltaY;
        s.button.mouseWheelMove (qvtest::mouseEventFor (s.button, { 5.0f, 5.0f }, {}), wheel);
        EXPECT_EQ (s.button.getToggleState(), c.endsOn) << c.deltaX << ", " << c.deltaY;
        EXPECT_EQ (s.owner.clicks, c.clicks) << c.deltaX << ", " << c.deltaY;
    }
}

TEST (TivornButtonMenu, LockItemsShowTheCurrentStateWithAPadlockIcon)
{
    ButtonStage s;
    // The first item offers the opposite of the present state, id 1 to lock or id 2 to unlock,
    // while ids 3 and 4 appear in both states.
    s.button.buildContextMenu();
    EXPECT_EQ (qvtest::describeMenu (s.button.getContextMenu()),
               juce::StringArray ({ "1:Lock *", "---", "3:Lock All", "4:Unlock All" }));

    s.button.setLocked (true);
    // Built again because the first item depends on the lock.
    s.button.buildContextMenu();
    EXPECT_EQ (qvtest::describeMenu (s.button.getContextMenu()),
               juce::StringArray ({ "2:Unlock *", "---", "3:Lock All", "4:Unlock All" }));

    // The icons differ: a closed padlock next to "Unlock", an open one next to "Lock".
    const auto closed = tivorn::createPadlockMenuIcon (true, juce::Colours::black);
    const auto open = tivorn::createPadlockMenuIcon (false, juce::Colours::black);
    ASSERT_NE (closed, nullptr);
    ASSERT_NE (open, nullptr);
    EXPECT_NE (closed->getDrawableBounds(), open->getDrawableBounds());

    TivornButton unbound;
    unbound.setup (nullptr, normalImage, downImage, 0, 0);
    unbound.buildContextMenu();
    // Without a parameter there is nothing to lock, and MIDI learn is off, so no item is left.
    EXPECT_EQ (unbound.getContextMenu().getNumItems(), 0);
}

TEST (TivornButtonMenu, WithMidiLearnTheLockItemsMoveIntoASubMenu)
{
    ButtonStage s;
    s.button.setMidiLearnEnabled (true);
    s.button.buildContextMenu();
    EXPECT_EQ (qvtest::describeMenu (s.button.getContextMenu()),
               juce::StringArray ({ "[Parameter Lock]", "  1:Lock *", "  ---", "  3:Lock All", "  4:Unlock All", "---",
                                    "[MIDI Learn]", "  5:Learn...", "---" }));

    // Id 5 starts learning; the menu built after it replaces "Learn..." with the running state and
    // adds id 6 to stop.
    s.button.handleMenuResult (5);
    s.button.buildContextMenu();
    EXPECT_TRUE (qvtest::describeMenu (s.button.getContextMenu()).contains ("  5:Learning... (off)"));
    EXPECT_TRUE (qvtest::describeMenu (s.button.getContextMenu()).contains ("  6:Stop Learning"));

    TivornButton unbound;
    unbound.setMidiLearnEnabled (true);
    unbound.setup (nullptr, normalImage, downImage, 0, 0);
    // After a controller number, a start and a stop of learning, the unbound button's menu still
    // holds nothing but "Learn...", and the lock sub-menu stays away.
    unbound.setLearnedController (74);
    unbound.handleMenuResult (5);
    unbound.handleMenuResult (6);
    unbound.buildContextMenu();
    EXPECT_EQ (qvtest::describeMenu (unbound.getContextMenu()), juce::StringArray ({ "[MIDI Learn]", "  5:Learn...", "---" }));
}

TEST (TivornButtonMenu, MenuResultsChangeTheLockAndSendTheirMessages)
{
    struct Case
    {
        int result;
        bool lockedAfter;
        const char* message; // null: none
        tivorn::MidiLearnState midiAfter;
    };

    // Ids 3 and 4 send their message but leave this button's own lock alone. Ids 0, 8 and 99 stand
    // for a dismissed menu or an unknown item and change nothing.
    const Case cases[] = {
        { 1, true, "LockParameterUpdate", tivorn::midiLearnNone },
        { 2, false, "LockParameterUpdate", tivorn::midiLearnNone },
        { 3, false, "LockParameterAll", tivorn::midiLearnNone },
        { 4, false, "unLockParameterAll", tivorn::midiLearnNone },
        { 5, false, "midiLearning", tivorn::midiLearnLearning },
        { 6, false, "midiLearnCancel", tivorn::midiLearnNone },
        { 7, false, "removeMidiLearned", tivorn::midiLearnNone },
        { 0, false, nullptr, tivorn::midiLearnNone },
        { 8, false, nullptr, tivorn::midiLearnNone },
        { 99, false, nullptr, tivorn::midiLearnNone },
    };

    for (const auto& c : cases)
    {
        ButtonStage s;
        s.button.handleMenuResult (c.result);
        qvtest::pumpPendingMessages(); // action messages arrive asynchronously

        EXPECT_EQ (s.button.locked, c.lockedAfter) << c.result;
        EXPECT_EQ (s.button.lockIcon.isVisible(), c.lockedAfter) << c.result;
        EXPECT_EQ (s.button.getMidiLearnState(), c.midiAfter) << c.result;
        // Comparing the complete list shows that a result sends one message at most, and the right
        // one.
        EXPECT_EQ (s.owner.messages, c.message != nullptr ? juce::StringArray (c.message) : juce::StringArray()) << c.result;
    }
}

TEST (TivornButtonMenu, RightOrCtrlPressesGoToTheMenuAndTheLeftHandedSwapTurnsTheButtonsRound)
{
    // Without a display no menu can open; what shows here is which presses click the button and
    // which are taken by the menu. The window tests open the real menus.
    struct Case
    {
        bool leftHanded;
        juce::ModifierKeys press;
        bool clicks;
    };

    // The swap makes the right button click and sends the left and middle ones to the menu. Ctrl
    // with the left button opens the menu in both settings.
    const Case cases[] = {
        { false, left, true },
        { false, right, false },
        { false, ctrlLeft, false },
        { false, middle, true },
        { true, left, false },
        { true, middle, false },
        { true, right, true },
        { true, ctrlLeft, false },
    };

    for (const auto& c : cases)
    {
        ButtonStage s;
        s.button.leftHandedMouse = c.leftHanded;
        s.press (c.press);
        s.release();

        EXPECT_EQ (s.button.getToggleState(), c.clicks) << c.leftHanded << " " << c.press.getRawFlags();
        EXPECT_EQ (s.owner.clicks, c.clicks ? 1 : 0) << c.leftHanded << " " << c.press.getRawFlags();
        EXPECT_FALSE (qvtest::isMenuShowing());
    }
}

TEST (TivornButtonPadlock, PadlockSitsTwoPixelsInAndFollowsVisibility)
{
    ButtonStage s;
    // The padlock is a sibling of the button here, so its bounds are in stage coordinates: (30 +
    // 2, 20 + 2).
    EXPECT_EQ (s.button.lockIcon.getParentComponent(), &s.stage);
    EXPECT_EQ (s.button.lockIcon.getBounds(), juce::Rectangle<int> (32, 22, 13, 13));
    EXPECT_FALSE (s.button.lockIcon.isVisible());
    // Both flags start as true, so a call that left them untouched would fail the checks. A
    // padlock that takes no mouse clicks lets presses on it reach the button.
    bool clicks = true, childClicks = true;
    s.button.lockIcon.getInterceptsMouseClicks (clicks, childClicks);
    EXPECT_FALSE (clicks);
    EXPECT_FALSE (childClicks);
    EXPECT_TRUE (s.button.lockIcon.isAlwaysOnTop());

    s.button.setLocked (true);
    EXPECT_TRUE (s.button.lockIcon.isVisible());
    s.button.setVisible (false);
    EXPECT_FALSE (s.button.lockIcon.isVisible());
    s.button.setVisible (true);
    EXPECT_TRUE (s.button.lockIcon.isVisible());
    // Showing an unlocked button again must not bring the padlock back.
    s.button.setLocked (false);
    s.button.setVisible (false);
    s.button.setVisible (true);
    EXPECT_FALSE (s.button.lockIcon.isVisible());

    TivornButton alone;
    auto parameter = std::make_unique<juce::AudioParameterBool> (juce::ParameterID { "Alone", 1 }, "Alone", true);
    alone.setup (parameter.get(), normalImage, downImage, 40, 40);
    // Without a parent the padlock lies inside the button, so the same two pixels are counted from
    // the button's own corner.
    EXPECT_EQ (alone.lockIcon.getParentComponent(), &alone);
    EXPECT_EQ (alone.lockIcon.getBounds(), juce::Rectangle<int> (2, 2, 13, 13));
    // The parameter starts as true and setup copies that at once, without a poll.
    EXPECT_TRUE (alone.getToggleState());
}

TEST (TivornButtonPadlock, PadlockPictureIsA26PixelWhiteLockClosedOrOpen)
{
    const auto closed = tivorn::renderPadlockIcon (true);
    const auto open = tivorn::renderPadlockIcon (false);
    ASSERT_EQ (closed.getWidth(), 26);
    ASSERT_EQ (closed.getHeight(), 26);

    // Body (5, 11, 16 x 13) in white at 0.65.
    const auto body = closed.getPixelAt (13, 18);
    // 0.65 x 255 is 165.75. JUCE keeps ARGB pixels multiplied by their alpha, so the colour read
    // back can be off by rounding, which is why red is checked with some room too.
    EXPECT_NEAR (body.getAlpha(), 0.65f * 255.0f, 2.0f);
    EXPECT_GE (body.getRed(), 250);
    EXPECT_EQ (closed.getPixelAt (2, 18).getAlpha(), 0);

    // Shackle: the upper half of an ellipse of radii 6 x 8 centred at (13, 11), or 5 px right.
    EXPECT_GT (closed.getPixelAt (13, 3).getAlpha(), 100);
    // Closed, the shackle has its top at (13, 11 - 8) = (13, 3) and its left leg at x = 13 - 6 =
    // 7. Open, the centre moves to x = 18, so the top is at (18, 3) and the right leg at 18 + 6 =
    // 24, past the body's edge at 5 + 16 = 21.
    EXPECT_GT (closed.getPixelAt (7, 8).getAlpha(), 100);
    EXPECT_LT (open.getPixelAt (13, 3).getAlpha(), 60);
    EXPECT_GT (open.getPixelAt (18, 3).getAlpha(), 100);
    EXPECT_GT (open.getPixelAt (24, 8).getAlpha(), 100); // the right leg stands outside the body
    EXPECT_EQ (closed.getPixelAt (24, 8).getAlpha(), 0);

    // The cache holds both as PNG; entry 0 decodes to the closed picture.
    ASSERT_GT (tivorn::getPadlockIconSize (0), 0);
    ASSERT_GT (tivorn::getPadlockIconSize (1), 0);
    // Indexes outside 0 and 1 are allowed and give null data or a size of 0.
    EXPECT_EQ (tivorn::getPadlockIconData (2), nullptr);
    EXPECT_EQ (tivorn::getPadlockIconSize (-1), 0);
    const auto decoded = tivorn::loadClosedPadlockImage();
    ASSERT_EQ (decoded.getWidth(), 26);
    // One point on the shackle, one on the body and one in the empty area.
    for (const auto& point : { juce::Point<int> (13, 3), juce::Point<int> (13, 18), juce::Point<int> (24, 8) })
    {
        EXPECT_NEAR (decoded.getPixelAt (point.x, point.y).getAlpha(), closed.getPixelAt (point.x, point.y).getAlpha(), 1);
        EXPECT_NEAR (decoded.getPixelAt (point.x, point.y).getRed(), closed.getPixelAt (point.x, point.y).getRed(), 4);
    }
}

TEST (TivornButtonClicks, AMomentaryButtonWritesOneOnPressAndZeroShortlyAfterRelease)
{
    ButtonStage s;
    // Toggling on click is switched off, so the state follows press and release instead of
    // flipping at each press.
    s.button.setClickingTogglesState (false);
    s.button.setMomentary (true);
    s.button.removeListener (&s.owner); // a momentary button writes its parameter itself
    qvtest::HostLog log (s.host);

    s.press (left);
    EXPECT_TRUE (s.button.getToggleState());
    // The press writes a complete gesture at once; nothing stays open while the button is held.
    EXPECT_EQ (log.events, (std::vector<std::string> { "begin 0", "set 0 1.0000", "end 0" }));

    s.release();
    // The release writes its own gesture after a delay, so the test waits for three events from
    // the press plus three more.
    EXPECT_TRUE (qvtest::pumpUntil ([&] { return log.events.size() == 6; }));
    EXPECT_EQ (log.events, (std::vector<std::string> { "begin 0", "set 0 1.0000", "end 0", "begin 0", "set 0 0.0000", "end 0" }));
    EXPECT_FALSE (s.button.getToggleState());
}

TEST (TivornButtonClicks, AMomentaryReleaseAfterTheButtonIsGoneDoesNothing)
{
    qvtest::ParameterHost host;
    auto* parameter = host.add (std::make_unique<juce::AudioParameterBool> (juce::ParameterID { "Hold", 1 }, "Hold", false));
    qvtest::HostLog log (host);

    {
        // The button and its parent live in this block, while the host, parameter and log outlive
        // it, so a late write would still be recorded.
        juce::Component parent;
        parent.setSize (100, 100);
        TivornButton button;
        parent.addAndMakeVisible (button);
        button.setup (parameter, normalImage, downImage, 0, 0);
        button.setClickingTogglesState (false);
        button.setMomentary (true);
        {
            const qvtest::ScopedRealtimeModifiers realtime (left);
            button.mouseDown (qvtest::mouseEventFor (button, { 5.0f, 5.0f }, left));
        }
        {
            const qvtest::ScopedRealtimeModifiers realtime ({});
            button.mouseUp (qvtest::mouseEventFor (button, { 5.0f, 5.0f }, {}));
        }
    }

    // The delayed release was still pending when the button went. Pumping past its time would let
    // it run if it were not tied to the button's life.
    qvtest::pumpFor (250); // past the delayed release
    // Only the press is on record, so the parameter keeps the value one.
    EXPECT_EQ (log.events, (std::vector<std::string> { "begin 0", "set 0 1.0000", "end 0" }));
}
