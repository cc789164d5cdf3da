/*
 * Drives the destination menu of the first LFO page with pointer events sent through XTest, enters
 * its sub-menu and picks a tap, then checks that the choice reached both the parameter and the
 * box. OpenEditor puts the fixture's editor on the desktop, and its isShowing has to succeed
 * before the first pointer move, because the moves aim at components on screen. After each input
 * the test pumps messages, since the events and the menus they open are handled only while the
 * message loop runs.
 */
#include <gtest/gtest.h>

#include "support/ComponentSnapshot.h"
#include "support/EditorFixture.h"
#include "support/MessagePump.h"
#include "support/OpenMenus.h"
#include "support/XTestDriver.h"

// The LFO page's destination menu in a real window, opened and used with the real pointer.

namespace
{
using qvtest::currentMenu;
using qvtest::menuItems;
using qvtest::numberOfOpenMenus;

/** The product's editor on the desktop, as a host shows it. */
struct OpenEditor
{
    OpenEditor()
    {
        f.editor->setTopLeftPosition (40, 40);
        f.editor->addToDesktop (0);
        f.editor->setVisible (true);
        f.editor->toFront (true);
    }

    ~OpenEditor()
    {
        // Menus are dismissed and the queue pumped first, so that their callbacks run while the
        // editor still has its window and f is alive.
        juce::PopupMenu::dismissAllActiveMenus();
        qvtest::pumpPendingMessages();
        f.editor->removeFromDesktop();
    }

    bool isShowing()
    {
        // The comma expression adds a settling time and still yields true; after a timeout the &&
        // skips it and gives false.
        return qvtest::pumpUntil ([this] { return f.editor->isShowing() && f.editor->getPeer() != nullptr; })
               && (qvtest::pumpFor (150), true);
    }

    qvtest::EditorFixture f;
};
} // namespace

TEST (UiWindow, TheDestinationMenuOpensUpwardsWithTheTapsOfTheTapCountInASubMenu)
{
    qvtest::XTestDriver input;

    if (! input.isAvailable())
        GTEST_SKIP() << "needs a display with XTest (run under xvfb-run)";

    OpenEditor open;
    auto& processor = *open.f.processor;
    processor.echoTapCount->setValueNotifyingHost (processor.echoTapCount->convertTo0to1 (8.0f));
    processor.lfos[0].enabled->setValueNotifyingHost (1.0f);
    open.f.window().showControlPage (1);
    ASSERT_TRUE (open.isShowing());

    auto& box = open.f.window().getLfoPage (0).destinationBox;
    input.moveTo (box, box.getLocalBounds().getCentre());
    input.click (qvtest::XTestDriver::leftButton);
    ASSERT_TRUE (qvtest::pumpUntil ([] { return currentMenu() != nullptr; }));
    qvtest::pumpFor (100);

    auto* menu = currentMenu();
    EXPECT_EQ (menu->getTopLevelComponent(), open.f.editor.get()) << "inside the editor";
    // getBottom is relative to the menu's parent, so the box is converted to the same coordinates;
    // one pixel of overlap is allowed.
    const auto boxArea = menu->getParentComponent()->getLocalArea (&box, box.getLocalBounds());
    EXPECT_LE (menu->getBottom(), boxArea.getY() + 1) << "above the box";

    const auto picture = qvtest::renderComponent (*open.f.editor);
    qvtest::saveSnapshotIfRequested (picture, "window_lfo_destination_menu");

    // Seven destinations, "End Point" and the sub-menu; with the mouse into it and onto tap 3.
    const auto items = menuItems (*menu);
    ASSERT_EQ (items.size(), 9u);
    input.moveTo (*items[8], items[8]->getLocalBounds().getCentre());
    ASSERT_TRUE (qvtest::pumpUntil ([] { return numberOfOpenMenus() >= 2; }));
    // Index 0 is the frontmost modal component, which is now the sub-menu rather than the menu
    // that opened it.
    auto* taps = juce::ModalComponentManager::getInstance()->getModalComponent (0);
    qvtest::pumpFor (100);
    qvtest::saveSnapshotIfRequested (qvtest::renderComponent (*open.f.editor), "window_lfo_tap_submenu");

    const auto tapItems = menuItems (*taps);
    ASSERT_EQ (tapItems.size(), 8u);
    input.moveTo (*tapItems[2], tapItems[2]->getLocalBounds().getCentre());
    qvtest::pumpFor (300);
    input.click (qvtest::XTestDriver::leftButton);

    // Tap 3 has parameter index 9 and item ID 10: IDs are one higher because a ComboBox reserves 0
    // for no selection.
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return processor.lfos[0].destination->getIndex() == 9; }));
    EXPECT_EQ (box.getSelectedId(), 10);
    EXPECT_EQ (box.getText(), "Echo Tap 3");
    EXPECT_FALSE (box.isPopupActive());
}
