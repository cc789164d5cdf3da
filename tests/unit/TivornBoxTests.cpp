/*
 * Checks a combo box bound to a choice parameter (selection, stepping, locking, menus), then the
 * pixels and label layout that a look-and-feel gives a plain juce::ComboBox. The first group works
 * through BoxStage: a test moves the parameter or sends a click, fires the timer callbacks by
 * hand, and reads the selection, timers and recorded owner messages. Parameter and box can
 * disagree until syncFromParameter is called, so the order of click, timer expiry and sync decides
 * each result. The second group renders ObrentaStage to an image and compares single pixels or the
 * mean brightness of an area.
 */
#include <gtest/gtest.h>

#include "framework/core/TivornParameterChoice.h"
#include "framework/ui/ObrentaLookAndFeel.h"
#include "framework/ui/PresetSaveWindow.h"
#include "framework/ui/TivornBox.h"
#include "framework/ui/TivornTypefaces.h"
#include "support/ComponentSnapshot.h"
#include "support/ControlHarness.h"
#include "support/MessagePump.h"

using tivorn::TivornBox;

// The framework's combo box and the LFO pages' look-and-feel. Timers are driven by calling the
// box's timer callback, never by waiting.

namespace
{
const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);

/** A window-less stage with a box of five items bound to a five-way choice parameter. */
struct BoxStage
{
    BoxStage()
    {
        // The host takes ownership and the stage keeps a plain pointer. The default of 0.5 over
        // five choices lands on index 2, so the box starts on C.
        parameter = host.add (std::make_unique<tivorn::TivornParameterChoice> (juce::ParameterID { "Shape", 1 }, 0.5f, nullptr,
                                                                               juce::StringArray { "A", "B", "C", "D", "E" }, true));
        // Set on the parent, so the box inherits it when it is added.
        stage.setLookAndFeel (&lookAndFeel);
        stage.setSize (200, 60);
        stage.addAndMakeVisible (box);

        // Item ids are the choice index plus one, because JUCE keeps id 0 for "nothing selected".
        // Index 4 is therefore id 5.
        for (int id = 1; id <= 5; ++id)
            box.addItem (parameter->getChoices()[id - 1], id);

        box.initWithParameter (parameter, 10, 10, 100, 20);
        box.addListeners (nullptr, &owner);
    }

    ~BoxStage()
    {
        // No message is pumped here: a list opening later finds the box gone.
        box.hidePopup();
        stage.setLookAndFeel (nullptr);
    }

    // Changes the parameter; tests call syncFromParameter afterwards before they read the box.
    void setIndex (int index) { parameter->setValueNotifyingHost (parameter->convertTo0to1 ((float) index)); }

    // Presses at a given x halfway down the 100 by 20 box, with no release. With arrows on, the
    // tests use x = 20 to step back, 50 to open the list and 80 to step forward.
    void click (float x, juce::ModifierKeys buttons = left)
    {
        // The buttons are supplied both here and in the event. This object has to live until
        // mouseDown returns.
        const qvtest::ScopedRealtimeModifiers realtime (buttons);
        box.mouseDown (qvtest::mouseEventFor (box, { x, 10.0f }, buttons));
    }

    /** Lets every running timer of the box come due once. */
    void expireTimers()
    {
        // Ids are visited in ascending order and tested just before firing, so a timer started by
        // one callback under a later id also fires in this same pass.
        for (const auto id : { 0, 1, 2, 10, 11 })
            if (box.isTimerRunning (id))
                box.timerCallback (id);
    }

    // Members are destroyed in reverse order, so the box goes before the stage, the parameter's
    // host and the look-and-feel.
    tivorn::TivornLookAndFeel lookAndFeel;
    qvtest::ParameterHost host;
    tivorn::TivornParameterChoice* parameter = nullptr;
    juce::Component stage;
    TivornBox box;
    qvtest::ControlOwner owner;
};
} // namespace

TEST (TivornBox, ABoundBoxFollowsItsParameterAndIsLockable)
{
    BoxStage s;
    EXPECT_EQ (s.box.getSelectedId(), 3) << "normalised 0.5 of five choices is index 2";
    EXPECT_TRUE (s.box.isLockable());
    EXPECT_FALSE (s.box.getLockIcon().isVisible());
    EXPECT_EQ (s.box.getJustificationType().getFlags(), juce::Justification::centred);

    s.setIndex (4);
    s.box.syncFromParameter (false);
    EXPECT_EQ (s.box.getSelectedId(), 5);
    EXPECT_FLOAT_EQ (s.box.getNormalisedSelection(), 1.0f);

    s.box.setLocked (true);
    EXPECT_TRUE (s.box.getLockIcon().isVisible());
    EXPECT_EQ (s.box.getLockIcon().getBounds(), juce::Rectangle<int> (2, 2, 13, 13));

    // With a null parameter the box still holds items and a selection, but locking has no effect,
    // the normalised value stays 0 and the context menu comes out empty.
    TivornBox unbound;
    unbound.addItem ("x", 1);
    unbound.initWithParameter (nullptr, 0, 0, 50, 20);
    unbound.setSelectedId (1);
    unbound.syncFromParameter (true);
    unbound.setLocked (true);
    EXPECT_FALSE (unbound.isLockable());
    EXPECT_FALSE (unbound.getLockIcon().isVisible());
    EXPECT_EQ (unbound.getNormalisedSelection(), 0.0f);
    unbound.buildContextMenu();
    EXPECT_EQ (unbound.getContextMenu().getNumItems(), 0);
}

TEST (TivornBox, FindingAnItemWrapsSkipsDisabledItemsAndCanLeaveOutTheLast)
{
    // disabledId is a one-based item id, with 0 for none disabled; start and expected are
    // zero-based indices. The start index is itself a candidate: start 2 going up gives 2, but
    // with id 3 (index 2) disabled it gives 3, and going down 1.
    struct Case
    {
        bool skipLast;
        int disabledId, start, direction, expected;
    };

    for (const auto& c : { Case { false, 0, 5, 1, 0 }, Case { false, 0, -1, -1, 4 }, Case { false, 0, 2, 1, 2 },
                           Case { true, 0, 4, 1, 0 }, Case { true, 0, -1, -1, 3 }, Case { true, 0, 4, -1, 3 },
                           Case { false, 3, 2, 1, 3 }, Case { false, 3, 2, -1, 1 }, Case { false, 1, 0, -1, 4 } })
    {
        TivornBox box;
        for (int id = 1; id <= 5; ++id)
            box.addItemWithImage (juce::String (id), id, {}, c.skipLast);
        if (c.disabledId != 0)
            box.setItemEnabled (c.disabledId, false);

        EXPECT_EQ (box.findEnabledItem (c.start, c.direction), c.expected)
            << c.skipLast << " " << c.disabledId << " " << c.start << " " << c.direction;
    }

    TivornBox empty;
    // With no items the search ends with -1 instead of wrapping for ever.
    EXPECT_EQ (empty.findEnabledItem (0, 1), -1);
}

TEST (TivornBox, ThreeZoneClicksStepOrOpenTheListAndARecentStepIsNotUndoneByTheRefresh)
{
    BoxStage s;
    s.box.setArrows (true, true, -1);
    ASSERT_NE (s.box.getPreviousArrow(), nullptr);
    EXPECT_EQ (s.box.getPreviousArrow()->getAlpha(), 0.0f);
    EXPECT_FALSE (s.box.getNextArrow()->isVisible());

    s.click (80.0f);
    EXPECT_EQ (s.box.getSelectedId(), 4);
    // JUCE stores component alpha in eight bits, hence a tolerance of one step.
    EXPECT_NEAR (s.box.getNextArrow()->getAlpha(), TivornBox::arrowLitAlpha, 1.0f / 255.0f);
    EXPECT_TRUE (s.box.isTimerRunning (TivornBox::holdTimer));

    // The parameter still says C: the refresh leaves the fresh choice alone, a forced sync not.
    s.box.syncFromParameter (false);
    EXPECT_EQ (s.box.getSelectedId(), 4);

    s.expireTimers();
    EXPECT_NEAR (s.box.getNextArrow()->getAlpha(), TivornBox::arrowHoverAlpha, 1.0f / 255.0f);
    s.box.syncFromParameter (false);
    EXPECT_EQ (s.box.getSelectedId(), 3);

    s.click (20.0f);
    s.expireTimers();
    EXPECT_EQ (s.box.getSelectedId(), 2);
    s.box.syncFromParameter (true);
    EXPECT_EQ (s.box.getSelectedId(), 3);

    // Five quick steps: the first at once, the last one when the rate timer comes due.
    s.expireTimers();
    // The box starts on id 3. The first call moves it to 4 and the others collapse into one
    // pending step, so five calls make two moves in total.
    for (int step = 0; step < 5; ++step)
        s.box.selectNext();
    EXPECT_EQ (s.box.getSelectedId(), 4);
    EXPECT_TRUE (s.box.isTimerRunning (TivornBox::pendingStepTimer));
    s.box.timerCallback (TivornBox::pendingStepTimer);
    EXPECT_EQ (s.box.getSelectedId(), 5) << "the last step's target, taken from the selection then shown";

    s.expireTimers();
    s.click (50.0f);
    EXPECT_TRUE (s.box.isTimerRunning (TivornBox::listOpenTimer)) << "the middle opens the list";
    EXPECT_TRUE (s.box.isPopupActive());
    // The list has to be closed before the callback runs, as the hold is expected once the timer
    // finds it gone.
    s.box.hidePopup();
    s.box.timerCallback (TivornBox::listOpenTimer);
    EXPECT_TRUE (s.box.isTimerRunning (TivornBox::holdTimer)) << "50 ms of hold after the list closed";
}

TEST (TivornBox, TheLockMenuUsesIdsFiveToEightAndTheRandomLockFollowsIt)
{
    BoxStage s;
    s.box.buildContextMenu();
    EXPECT_EQ (qvtest::describeMenu (s.box.getContextMenu()), (juce::StringArray { "5:Lock *", "---", "7:Lock All", "8:Unlock All" }));

    s.click (50.0f, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier));
    EXPECT_FALSE (s.box.isPopupActive()) << "a right click opens the lock menu, not the list";

    // Nine ids give eight messages, since 42 matches no entry and is ignored. Id 5 locks and the
    // later 6 unlocks, which is why both flags end up false.
    for (const auto id : { 5, 1, 2, 3, 4, 6, 7, 8, 42 })
        s.box.handleMenuResult (id);
    // The owner's messages are read after the queue has been pumped.
    qvtest::pumpPendingMessages();

    EXPECT_FALSE (s.box.isLocked());
    EXPECT_FALSE (s.box.isRandomLocked());
    EXPECT_EQ (s.owner.messages, (juce::StringArray { "LockParameterUpdate", "LockRandomUpdate", "LockRandomUpdate", "LockRandomAll",
                                                      "unLockRandomAll", "LockParameterUpdate", "LockParameterAll", "unLockParameterAll" }));

    s.box.handleMenuResult (5);
    EXPECT_TRUE (s.box.isRandomLocked());
    // The box is locked at this point, so the entry becomes 6:Unlock; enabling MIDI learn also
    // moves the lock entries under a heading of their own.
    s.box.setMidiLearnEnabled (true);
    s.box.buildContextMenu();
    EXPECT_EQ (qvtest::describeMenu (s.box.getContextMenu()),
               (juce::StringArray { "[Parameter Lock]", "  6:Unlock *", "  ---", "  7:Lock All", "  8:Unlock All", "---", "[MIDI Learn]",
                                    "  9:Learn...", "---" }));
}

//==============================================================================
namespace
{
/** An ObrentaLookAndFeel box on a stage, drawn on a black backdrop. */
struct ObrentaStage
{
    explicit ObrentaStage (int width = 101)
    {
        stage.setSize (width + 20, 40);
        stage.addAndMakeVisible (box);
        box.setLookAndFeel (&lookAndFeel);
        box.addItem ("Echo Time", 1);
        box.setSelectedId (1, juce::dontSendNotification);
        box.setBounds (10, 10, width, 20);
    }

    ~ObrentaStage() { box.setLookAndFeel (nullptr); }

    juce::Image picture() { return qvtest::renderOnBackdrop (box, juce::Colours::black); }

    // Finds the text label among the box's children, or returns null. Fetch it anew for each use,
    // because a ComboBox replaces its label when its look-and-feel changes.
    juce::Label* label()
    {
        for (auto* child : box.getChildren())
            if (auto* found = dynamic_cast<juce::Label*> (child))
                return found;
        return nullptr;
    }

    obrenta::ObrentaLookAndFeel lookAndFeel;
    juce::Component stage;
    juce::ComboBox box;
};

// Returns the red channel from 0 to 255, not an alpha; callers compare it with a blended value. A
// box 101 wide is sampled at x = 94.
int arrowAlpha (const juce::Image& picture)
{
    // The arrow's widest row at (width - 7, height / 2 - 1), against a black backdrop.
    return picture.getPixelAt (picture.getWidth() - 7, 9).getRed();
}
} // namespace

TEST (ObrentaLookAndFeel, TheBoxIsDarkWithAFaintFrameAndADisabledBoxDimsOnlyArrowAndText)
{
    ObrentaStage s;
    const auto enabled = s.picture();
    s.box.setEnabled (false);
    const auto disabled = s.picture();
    qvtest::saveSnapshotIfRequested (enabled, "obrenta-box");

    // White at the given alpha over the box fill (0xff111216 at 0.82) over black.
    const auto over = [] (double alpha) { return 0x11 * 0.82 * (1.0 - alpha) + 255.0 * alpha; };
    // The fill contributes 17 * 0.82 = 13.9. At alpha 0.48 the blend is about 129.7, and at half
    // that, 0.24, about 71.8.
    EXPECT_NEAR (arrowAlpha (enabled), over (0.48), 3);
    EXPECT_NEAR (arrowAlpha (disabled), over (0.24), 3);
    EXPECT_EQ (enabled.getPixelAt (4, 2), disabled.getPixelAt (4, 2)) << "the fill does not change";
    EXPECT_EQ (enabled.getPixelAt (0, 10), disabled.getPixelAt (0, 10)) << "neither does the frame";
    EXPECT_NEAR (enabled.getPixelAt (0, 10).getRed(), over (0.24), 4);

    // Ends at x = 80, clear of the arrow, so that text alone accounts for the difference.
    const juce::Rectangle<int> textArea (20, 3, 60, 14);
    EXPECT_GT (qvtest::meanBrightness (enabled, textArea), qvtest::meanBrightness (disabled, textArea) + 5.0f);

    ASSERT_NE (s.label(), nullptr);
    // The label stops 9 pixels short of the box's width, leaving room for the arrow.
    EXPECT_EQ (s.label()->getBounds(), juce::Rectangle<int> (1, 0, 92, 20));
    EXPECT_EQ (s.label()->getFont().getTypefacePtr(), tivorn::TivornTypefaces::getBold());
    EXPECT_EQ (s.lookAndFeel.getControlFont().getHeight(), 11.5f);
}

TEST (ObrentaLookAndFeel, NarrowBoxesTransparentTextAndPresetSaveWindowsKeepTheirRules)
{
    {
        ObrentaStage narrow (8);
        // Taking 9 from a width of 8 would be negative, so the label width is held at zero.
        EXPECT_EQ (narrow.label()->getWidth(), 0);
    }
    {
        ObrentaStage silent;
        const auto withText = silent.picture();
        silent.box.setColour (juce::ComboBox::textColourId, juce::Colours::transparentBlack);
        const auto withoutText = silent.picture();
        const juce::Rectangle<int> textArea (20, 3, 60, 14);
        EXPECT_LT (qvtest::meanBrightness (withoutText, textArea), qvtest::meanBrightness (withText, textArea));
        // The bare fill over black has channels of about 14, 15 and 18, so a mean below 20 means
        // no text was drawn.
        EXPECT_LT (qvtest::meanBrightness (withoutText, textArea), 20.0f);
    }
    {
        tivorn::PresetSaveWindow window;
        ObrentaStage inside;
        window.setSize (200, 60);
        window.addAndMakeVisible (inside.stage);
        // Reparenting leaves the box's size unchanged, so the label layout is requested by hand to
        // pick up the window's border and font.
        inside.box.resized();

        // The window is two levels up, above the stage, so the walk must go past the direct
        // parent.
        EXPECT_TRUE (obrenta::ObrentaLookAndFeel::isInPresetSaveWindow (inside.box));
        EXPECT_FALSE (obrenta::ObrentaLookAndFeel::isInPresetSaveWindow (window)) << "the walk starts at the parent";
        EXPECT_EQ (inside.label()->getBorderSize(), juce::BorderSize<int> (1, 5, 1, 5));
        EXPECT_EQ (inside.label()->getFont().getHeight(), 14.0f);
        EXPECT_EQ (qvtest::countInkedPixels (qvtest::renderComponent (inside.box), { 0, 0, 5, 20 }), 0) << "no frame of its own";
        // The window does not own the stage, so it is detached before both leave scope.
        window.removeChildComponent (&inside.stage);
    }
}
