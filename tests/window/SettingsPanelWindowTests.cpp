#include <gtest/gtest.h>

#include "support/ComponentSnapshot.h"
#include "support/EditorFixture.h"
#include "support/MessagePump.h"
#include "support/ParameterLookup.h"
#include "support/XTestDriver.h"

// The settings side panel over a real editor window, used with the keyboard alone through the X
// server, and the options menu's clipboard items on the X clipboard.
// Run under Xvfb: xvfb-run -a ctest --test-dir build -R '^UiWindow'

namespace
{
using Key = qvtest::XTestDriver::Key;

/** The editor as a top-level window on the display, as a host shows it. */
struct ShownEditor
{
    ~ShownEditor()
    {
        if (fixture.editor != nullptr)
            fixture.editor->removeFromDesktop();

        qvtest::pumpPendingMessages();
    }

    bool open()
    {
        auto& editor = *fixture.editor;
        editor.setTopLeftPosition (30, 30);
        editor.addToDesktop (0);
        editor.setVisible (true);
        editor.toFront (true);
        return qvtest::pumpUntil ([&editor] { return editor.isShowing() && editor.getPeer() != nullptr; })
            && (qvtest::pumpFor (150), true);
    }

    QuorleVorlPluginWindow& window() { return fixture.window(); }
    tivorn::SettingsSidePanel* panel() { return window().getSettingsPanel(); }

    bool focused (juce::Component& component)
    {
        return qvtest::pumpUntil ([&component] { return component.hasKeyboardFocus (false); }, 3000);
    }

    qvtest::EditorFixture fixture;
};

juce::AlertWindow* findAlertWindow()
{
    auto& desktop = juce::Desktop::getInstance();

    for (int index = 0; index < desktop.getNumComponents(); ++index)
        if (auto* alert = dynamic_cast<juce::AlertWindow*> (desktop.getComponent (index)))
            return alert;

    return nullptr;
}

bool chooseFromRoot (QuorleVorlPluginWindow& window, const juce::StringArray& path)
{
    if (window.getSettingsPanel() != nullptr)
        window.showSettingsPanel();

    window.showSettingsPanel();

    for (const auto& text : path)
    {
        auto* row = window.getSettingsPanel()->findRow (text);

        if (row == nullptr)
            return false;

        row->triggerClick();
        qvtest::pumpPendingMessages();
    }

    return true;
}

#define SKIP_WITHOUT_DISPLAY(driver) \
    if (! (driver).isAvailable())    \
    GTEST_SKIP() << "needs a display with XTest (run under xvfb-run)"
} // namespace

TEST (UiWindowSettingsPanel, TheKeyboardAloneWalksTheRowsOpensSubMenusTogglesAndCloses)
{
    qvtest::XTestDriver input;
    SKIP_WITHOUT_DISPLAY (input);

    ShownEditor shown;
    ASSERT_TRUE (shown.open());
    shown.window().showSettingsPanel();
    auto* panel = shown.panel();
    ASSERT_NE (panel, nullptr);
    ASSERT_TRUE (shown.focused (*panel)) << "the panel takes the keyboard when it opens";

    // Nothing focused yet: Down reaches the close button (no back button at the root).
    input.tap (Key::down);
    ASSERT_TRUE (shown.focused (panel->getCloseButton()));
    EXPECT_TRUE (panel->getCloseButton().showFocusRing);

    input.tap (Key::down);
    ASSERT_TRUE (shown.focused (*panel->findRow ("Global Settings")));

    // Up twice wraps to the last row, which scrolls into view (the root is 2 px too tall).
    input.tap (Key::up);
    input.tap (Key::up);
    ASSERT_TRUE (shown.focused (*panel->findRow ("About Quorle Vorl")));
    EXPECT_EQ (panel->getViewport().getViewPositionY(), 2);

    input.tap (Key::tab);
    ASSERT_TRUE (shown.focused (panel->getCloseButton())) << "Tab wraps forward";
    input.keyDown (Key::shift);
    input.tap (Key::tab);
    input.keyUp (Key::shift);
    ASSERT_TRUE (shown.focused (*panel->findRow ("About Quorle Vorl"))) << "Shift-Tab goes back";

    input.tap (Key::down);
    input.tap (Key::down);
    ASSERT_TRUE (shown.focused (*panel->findRow ("Global Settings")));
    EXPECT_EQ (panel->getViewport().getViewPositionY(), 0);

    // Return opens the sub-menu in place; the back button takes the focus.
    input.tap (Key::returnKey);
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return panel->getPath() == juce::StringArray ("Global Settings"); }));
    ASSERT_TRUE (shown.focused (panel->getBackButton()));

    input.tap (Key::down);
    input.tap (Key::down);
    ASSERT_TRUE (shown.focused (*panel->findRow ("Clear Buffer")));
    input.tap (Key::returnKey);
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return panel->getPath().size() == 2; }));

    // From the back button, Up wraps to the last row: the bypass switch.
    ASSERT_TRUE (shown.focused (panel->getBackButton()));
    input.tap (Key::up);
    ASSERT_TRUE (shown.focused (*panel->findRow ("Bypass Button")));
    input.tap (Key::returnKey);
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return shown.fixture.processor->clearOnBypass.load(); }));

    // The switch runs, the panel stays on the level and the rebuilt row keeps focus and ring.
    auto* bypassRow = panel->findRow ("Bypass Button");
    ASSERT_NE (bypassRow, nullptr);
    EXPECT_TRUE (bypassRow->ticked);
    ASSERT_TRUE (shown.focused (*bypassRow));
    EXPECT_TRUE (bypassRow->showFocusRing);
    qvtest::saveSnapshotIfRequested (qvtest::renderComponent (*shown.fixture.editor), "options-panel-keyboard");

    // Left goes back a level, to the row of the sub-menu just left.
    input.tap (Key::left);
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return panel->getPath() == juce::StringArray ("Global Settings"); }));
    ASSERT_TRUE (shown.focused (*panel->findRow ("Clear Buffer")));
    EXPECT_EQ (panel->findRow ("Clear Buffer")->summary, "Host Playback");

    input.tap (Key::escape);
    EXPECT_TRUE (qvtest::pumpUntil ([&] { return shown.panel() == nullptr; })) << "Escape closes the panel";
}

TEST (UiWindowSettingsPanel, CopyAndPasteGoThroughTheXClipboardAndForeignTextIsRefusedWithAMessage)
{
    qvtest::XTestDriver input;
    SKIP_WITHOUT_DISPLAY (input);

    ShownEditor shown;
    ASSERT_TRUE (shown.open());
    auto& processor = *shown.fixture.processor;
    auto& mix = qvtest::parameterNamed (processor, "Echo Mix");

    mix.setValueNotifyingHost (0.25f);
    ASSERT_TRUE (chooseFromRoot (shown.window(), { "Plug-in State", "Copy State to Clipboard" }));
    EXPECT_EQ (shown.panel(), nullptr) << "closed before the copy ran";
    EXPECT_TRUE (juce::SystemClipboard::getTextFromClipboard().contains ("<QuorleVorl_SETTINGS "));

    mix.setValueNotifyingHost (0.75f);
    ASSERT_TRUE (chooseFromRoot (shown.window(), { "Plug-in State", "Paste State from Clipboard" }));
    EXPECT_EQ (mix.getValue(), 0.25f);
    EXPECT_EQ (findAlertWindow(), nullptr) << "a good document is applied without a word";

    juce::SystemClipboard::copyTextToClipboard ("<OTHER_SETTINGS EchoMix=\"0.75\"/>");
    const auto before = processor.createStateXml()->toString();
    ASSERT_TRUE (chooseFromRoot (shown.window(), { "Plug-in State", "Paste State from Clipboard" }));
    EXPECT_EQ (processor.createStateXml()->toString(), before);

    ASSERT_TRUE (qvtest::pumpUntil ([] { return findAlertWindow() != nullptr; }, 3000)) << "the user is told";
    auto* alert = findAlertWindow();
    EXPECT_EQ (alert->getName(), "Paste State");
    qvtest::saveSnapshotIfRequested (qvtest::renderComponent (*alert), "options-paste-refused");
    alert->exitModalState (0);
    EXPECT_TRUE (qvtest::pumpUntil ([] { return findAlertWindow() == nullptr; }, 3000));
}
