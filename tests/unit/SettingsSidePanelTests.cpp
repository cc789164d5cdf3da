/*
 * Drives a settings panel that turns a popup menu into rows, using a menu source whose state the
 * tests can change. The panel asks the source for a menu, classifies each item and, when a row is
 * activated, posts a step that runs the item's action and may dismiss the panel. Because these
 * steps are posted, a test must pump pending messages before it sees their effect. The source's
 * log records callbacks in the order they ran. The callbacks point back at the source, so each
 * test declares it before the panel and destroys it after.
 */
#include <gtest/gtest.h>

#include "framework/ui/SettingsSidePanel.h"
#include "support/ControlHarness.h"
#include "support/MessagePump.h"

// The settings side panel without a display: rows and groups, layout, and the posted steps of
// navigation and activation (keyboard use is tested in a real window, UiWindowSettingsPanel).

namespace
{
using Panel = tivorn::SettingsSidePanel;
using Behaviour = Panel::Behaviour;

/** A menu the test can change between rebuilds, and a log of what the panel did with it. */
struct MenuSource
{
    // Builds a new menu from the current fields on each call, so ticks show the state at build
    // time and a change becomes visible only after a rebuild. The builds counter lets a test check
    // how often the panel asked.
    juce::PopupMenu makeMenu()
    {
        ++builds;
        juce::PopupMenu menu;

        if (leadingSeparator)
            menu.addSeparator();

        juce::PopupMenu levels;
        // The actions capture this and change the source directly; exactly one of the two items is
        // ticked for level 0 or 1.
        levels.addItem (item ("Low", level == 0, [this] { level = 0; }));
        levels.addItem (item ("High", level == 1, [this] { level = 1; }));

        if (withLevels)
            menu.addSubMenu ("Levels", levels);

        menu.addSeparator();
        menu.addSeparator();
        menu.addItem (item ("Switch", switchOn, [this] { switchOn = ! switchOn; }));
        menu.addItem (item ("Close Me", false, [this] { log.add ("close-me ran"); }));

        // Has an ID but no action, so choosing it must reach the panel's ID callback, which logs
        // "chosen 42".
        juce::PopupMenu::Item byId ("By Id");
        byId.itemID = 42;
        menu.addItem (byId);

        juce::PopupMenu::Item disabled ("Disabled");
        disabled.isEnabled = false;
        // Given an action on purpose: if the disabled item ever ran, the log would show it.
        disabled.action = [this] { log.add ("disabled ran"); };
        menu.addItem (disabled);
        return menu;
    }

    juce::PopupMenu::Item item (const juce::String& text, bool ticked, std::function<void()> action)
    {
        juce::PopupMenu::Item result (text);
        result.isTicked = ticked;
        result.action = std::move (action);
        return result;
    }

    // A non-empty path means the item sits inside a sub-menu, where every item is a choice. At the
    // root "Switch" toggles and the rest close the panel.
    static Behaviour classify (const juce::StringArray& path, const juce::PopupMenu::Item& item)
    {
        if (! path.isEmpty())
            return Behaviour::choice;

        return item.text == "Switch" ? Behaviour::toggle : Behaviour::closeOnActivate;
    }

    std::unique_ptr<Panel> makePanel (bool withDismiss = true)
    {
        // The arguments are the menu builder, the classifier, the ID callback and the dismissal
        // callback, which is an empty function when withDismiss is false.
        auto panel = std::make_unique<Panel> ([this] { return makeMenu(); }, &MenuSource::classify,
                                              [this] (int id) { log.add ("chosen " + juce::String (id)); },
                                              withDismiss ? std::function<void()> ([this] { log.add ("dismiss"); }) : nullptr);
        // Layout depends on the size, and the expected rectangles in the tests are worked out from
        // 480 by 460.
        panel->setSize (480, 460);
        return panel;
    }

    bool leadingSeparator = false;
    bool withLevels = true;
    int level = 0;
    bool switchOn = false;
    int builds = 0;
    juce::StringArray log;
};

void click (Panel::Row& row)
{
    row.triggerClick();
    // triggerClick posts the button's click; the panel then posts its own step.
    qvtest::pumpPendingMessages();
}
} // namespace

TEST (SettingsSidePanel, RowsFormGroupsBetweenSeparatorsAndTheCardFitsItsContent)
{
    for (const bool leading : { false, true })
    {
        MenuSource source;
        source.leadingSeparator = leading;
        auto panel = source.makePanel();

        // Levels, Switch, Close Me, By Id and Disabled; separators become gaps, not rows.
        ASSERT_EQ (panel->getNumRows(), 5);
        const auto* levels = panel->getRow (0);
        EXPECT_EQ (levels->getButtonText(), "Levels");
        EXPECT_TRUE (levels->firstInGroup && levels->lastInGroup);
        EXPECT_EQ (levels->gapAbove, 0) << "the first group has no gap, leading separator or not";
        EXPECT_TRUE (levels->hasSubMenu);
        EXPECT_EQ (levels->summary, "Low") << "the sub-menu's first ticked item";

        // Two separators in a row make one group boundary.
        const auto* toggle = panel->getRow (1);
        EXPECT_TRUE (toggle->firstInGroup);
        EXPECT_FALSE (toggle->lastInGroup);
        EXPECT_EQ (toggle->gapAbove, 8);
        EXPECT_EQ (toggle->behaviour, Behaviour::toggle);
        EXPECT_TRUE (panel->getRow (4)->lastInGroup);
        EXPECT_FALSE (panel->getRow (4)->isEnabled());

        // Five rows of 38 and one group gap of 8 make 198.
        EXPECT_EQ (panel->getContentHeight(), 5 * 38 + 8);
        // Right-aligned with a 10-px margin, 325 wide, as tall as header, insets and rows.
        EXPECT_EQ (panel->getCardBounds(), juce::Rectangle<int> (145, 10, 325, 198 + 32 + 36));
        // The card spans x from 145 to 470, so the button starts at 470 - 32 - 14 = 424. The
        // viewport is inset by 12 on each side, 325 - 24 = 301, and starts below the inset of 24
        // and the header of 32.
        EXPECT_EQ (panel->getCloseButton().getBounds(), juce::Rectangle<int> (145 + 325 - 32 - 14, 22, 32, 32));
        EXPECT_EQ (panel->getViewport().getBounds(), juce::Rectangle<int> (157, 10 + 24 + 32, 301, 198));
        EXPECT_EQ (toggle->getBounds(), juce::Rectangle<int> (0, 38 + 8, 301, 38));
        EXPECT_FALSE (panel->getBackButton().isVisible());
    }
}

TEST (SettingsSidePanel, ANarrowPanelHasNoCardAndTallContentScrollsInNarrowerRows)
{
    MenuSource source;
    auto panel = source.makePanel();

    // Two margins of 10 need 20 pixels, so at 19 the width must stop at 0 and not go negative.
    panel->setSize (19, 400);
    EXPECT_EQ (panel->getCardBounds().getWidth(), 0);

    panel->setSize (480, 200);
    EXPECT_EQ (panel->getCardBounds().getHeight(), 180);
    // This leaves 112 pixels for 198 pixels of rows, so the content has to scroll.
    EXPECT_EQ (panel->getViewport().getHeight(), 180 - 24 - 32 - 12);
    EXPECT_EQ (panel->getRow (0)->getWidth(), 301 - 8) << "room for the 5-px scroll bar";
    EXPECT_TRUE (panel->getViewport().getVerticalScrollBar().isVisible());
}

TEST (SettingsSidePanel, SubMenusOpenInPlaceAndChoicesRebuildWithTheNewTick)
{
    MenuSource source;
    auto panel = source.makePanel();

    // Rows are looked up again after each step, since opening a level or choosing an item replaces
    // what is shown.
    click (*panel->findRow ("Levels"));
    EXPECT_EQ (panel->getPath(), juce::StringArray ("Levels"));
    EXPECT_TRUE (panel->getBackButton().isVisible());
    ASSERT_EQ (panel->getNumRows(), 2);
    EXPECT_TRUE (panel->findRow ("Low")->ticked);

    // Taken after the sub-menu opened, so the difference covers the choice alone.
    const auto buildsBefore = source.builds;
    click (*panel->findRow ("High"));
    EXPECT_EQ (source.level, 1);
    EXPECT_EQ (source.builds, buildsBefore + 1) << "one fresh menu after the action";
    EXPECT_TRUE (panel->findRow ("High")->ticked);
    EXPECT_FALSE (panel->findRow ("Low")->ticked);
    EXPECT_EQ (panel->getPath(), juce::StringArray ("Levels")) << "a choice keeps the level";
    EXPECT_TRUE (source.log.isEmpty());

    panel->goBackAsync();
    qvtest::pumpPendingMessages();
    EXPECT_TRUE (panel->getPath().isEmpty());
    EXPECT_EQ (panel->findRow ("Levels")->summary, "High");
    // Opening a level saved one offset and going back removed it.
    EXPECT_TRUE (panel->getSavedScrollPositions().isEmpty());

    // A level that disappears from the menu falls back to the root; the saved offsets stay.
    click (*panel->findRow ("Levels"));
    source.withLevels = false;
    // Takes effect at once, so no messages are pumped before the checks.
    panel->rebuild ({});
    EXPECT_TRUE (panel->getPath().isEmpty());
    EXPECT_EQ (panel->getSavedScrollPositions().size(), 1);
    EXPECT_EQ (panel->getRow (0)->getButtonText(), "Switch");
}

TEST (SettingsSidePanel, ActivationRunsOnceDismissesFirstForClosingRowsAndNeverTouchesADeletedPanel)
{
    {
        MenuSource source;
        auto panel = source.makePanel();
        auto* toggle = panel->findRow ("Switch");
        // Calling onClick directly skips the button's own posted click, which leaves the
        // activation queued where the test can observe it.
        toggle->onClick();
        EXPECT_TRUE (panel->isActivationPending());
        toggle->onClick();
        // Refused as well while the first is pending, so the log stays empty; a second toggle
        // would have put switchOn back to false.
        panel->findRow ("Close Me")->onClick();
        qvtest::pumpPendingMessages();
        EXPECT_TRUE (source.switchOn) << "toggled once: the later activations were refused";
        EXPECT_TRUE (source.log.isEmpty());
        EXPECT_FALSE (panel->isActivationPending());
    }
    {
        MenuSource source;
        auto panel = source.makePanel();
        click (*panel->findRow ("Close Me"));
        // The panel is dismissed before the action runs.
        EXPECT_EQ (source.log, juce::StringArray ({ "dismiss", "close-me ran" }));

        source.log.clear();
        click (*panel->findRow ("By Id"));
        EXPECT_EQ (source.log, juce::StringArray ({ "dismiss", "chosen 42" }));

        source.log.clear();
        click (*panel->findRow ("Disabled"));
        juce::PopupMenu::Item disabled ("Disabled");
        disabled.isEnabled = false;
        disabled.action = [&source] { source.log.add ("disabled ran"); };
        // Goes past the row and its button, so the panel itself has to refuse the disabled item.
        panel->activateAsync (disabled, Behaviour::choice);
        EXPECT_FALSE (panel->isActivationPending());
        qvtest::pumpPendingMessages();
        EXPECT_TRUE (source.log.isEmpty()) << "a disabled row does nothing";
    }
    {
        // The owner's dismissal deletes the panel; the item still runs, nothing else is touched.
        MenuSource source;
        // Declared before it is filled, so that the dismissal callback can capture the variable
        // and reset it.
        std::unique_ptr<Panel> panel;
        panel = std::make_unique<Panel> ([&source] { return source.makeMenu(); }, &MenuSource::classify, nullptr,
                                         [&panel] { panel.reset(); });
        // The row is destroyed while click() pumps, so click() must not use its reference
        // afterwards.
        click (*panel->findRow ("Close Me"));
        EXPECT_EQ (panel, nullptr);
        EXPECT_EQ (source.log, juce::StringArray ("close-me ran"));
    }
    {
        // Deleted while its activation is queued: the queued step does nothing.
        MenuSource source;
        auto panel = source.makePanel();
        panel->findRow ("Switch")->onClick();
        ASSERT_TRUE (panel->isActivationPending());
        panel.reset();
        qvtest::pumpPendingMessages();
        EXPECT_FALSE (source.switchOn);
    }
    {
        // Without an on-dismiss function closing rows, Escape and the close button still work.
        MenuSource source;
        auto panel = source.makePanel (false);
        click (*panel->findRow ("Close Me"));
        // With no callback to run, neither this nor Escape adds to the log.
        panel->dismissAsync();
        panel->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
        qvtest::pumpPendingMessages();
        EXPECT_EQ (source.log, juce::StringArray ("close-me ran"));
    }
}

TEST (SettingsSidePanel, ThePanelFollowsTheComponentItCoversAndLetsGoWhenItIsDeleted)
{
    MenuSource source;
    auto target = std::make_unique<juce::Component>();
    target->setSize (300, 200);
    auto panel = source.makePanel();
    // Makes the panel a child of the target with the same bounds; the resize below must carry over
    // without another call.
    panel->attachTo (*target);

    EXPECT_EQ (panel->getParentComponent(), target.get());
    EXPECT_EQ (panel->getBounds(), target->getLocalBounds());
    target->setSize (400, 250);
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (0, 0, 400, 250));
    EXPECT_EQ (panel->getCardBounds().getRight(), 390);

    // A press outside the card dismisses; inside the card it does nothing.
    panel->mouseDown (qvtest::mouseEventFor (*panel, { 5.0f, 5.0f }, {}));
    panel->mouseDown (qvtest::mouseEventFor (*panel, panel->getCardBounds().getCentre().toFloat(), {}));
    qvtest::pumpPendingMessages();
    // Two presses but one entry: the press at the card's centre was ignored.
    EXPECT_EQ (source.log, juce::StringArray ("dismiss"));

    // The panel outlives its target here, so it has to drop its pointer instead of keeping a
    // dangling one.
    target.reset();
    EXPECT_EQ (panel->getAttachedComponent(), nullptr);
}
