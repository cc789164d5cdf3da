/*
 * Runs saving, replacing, deleting and choosing presets against a shown editor, and checks the
 * files on disk together with the preset box and the processor. Most tests call the window's
 * handlers directly and answer the resulting alert through ShownEditor: waitForAlert finds it,
 * press clicks a button by its text and waits until it has gone. Only the menu test moves the real
 * pointer. Alerts appear and close through the message loop, so a handler's outcome is checked
 * only after its alert has been answered.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/ComponentSnapshot.h"
#include "support/EditorFixture.h"
#include "framework/core/FreedesktopTrash.h"
#include "support/MessagePump.h"
#include "support/OpenMenus.h"
#include "support/XTestDriver.h"

// Saving and deleting presets with the editor on a real display: the questions and errors are
// real alert windows, answered by pressing their buttons.
// Run under Xvfb: xvfb-run -a ctest --test-dir build -R '^UiWindow'

namespace
{
using qvtest::currentMenu;
using qvtest::menuItems;
using qvtest::numberOfOpenMenus;

// Tells only whether DISPLAY is set. That is enough for tests that click alert buttons in code;
// the menu test asks the XTest driver instead.
bool hasDisplay()
{
    return juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isNotEmpty();
}

#define SKIP_WITHOUT_DISPLAY() \
    if (! hasDisplay())        \
    GTEST_SKIP() << "needs a display (run under xvfb-run)"

/** The editor on the desktop, as a host shows it. */
struct ShownEditor : qvtest::EditorFixture
{
    ShownEditor()
    {
        editor->addToDesktop (0);
        editor->setVisible (true);
        qvtest::pumpUntil ([this] { return editor->isShowing(); });
        presets.createDirectory();
    }

    ~ShownEditor()
    {
        // An alert left open by a failed assertion is cancelled here, and its callbacks are pumped
        // while the base fixture still holds the editor.
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        qvtest::pumpPendingMessages();
    }

    /** The alert window that is up now, or null. */
    static juce::AlertWindow* findAlert()
    {
        auto& desktop = juce::Desktop::getInstance();

        // The condition decrements before it compares, so i runs from the last index down to 0 and
        // an empty desktop skips the loop.
        for (int i = desktop.getNumComponents(); --i >= 0;)
            if (auto* alert = dynamic_cast<juce::AlertWindow*> (desktop.getComponent (i)))
                return alert;

        return nullptr;
    }

    // Returns null when no alert comes in time, so callers must check the result before passing it
    // to press.
    static juce::AlertWindow* waitForAlert()
    {
        qvtest::pumpUntil ([] { return findAlert() != nullptr; }, 3000);
        return findAlert();
    }

    static void press (juce::AlertWindow& alert, const juce::String& buttonText)
    {
        alert.triggerButtonClick (buttonText);
        // Searches the desktop again rather than asking alert, since the reference may dangle once
        // the window has closed. The last pump lets work posted by the answer finish before the
        // caller looks at its effects.
        qvtest::pumpUntil ([] { return findAlert() == nullptr; }, 3000);
        qvtest::pumpPendingMessages();
    }

    const juce::File presets { tivorn::PluginSettings().getProductDataFolder() };
};
} // namespace

TEST (UiWindowPresets, ANameWithoutTheExtensionIsSavedAsAPresetAndListedAtOnce)
{
    SKIP_WITHOUT_DISPLAY();
    ShownEditor e;
    auto& box = e.window().getPresetBox();

    // The User folder has not been created by this test, so the save has to make it as well as add
    // the extension.
    e.window().onPresetFileChosen (e.presets.getChildFile ("User/Warm Room"));
    const auto saved = e.presets.getChildFile ("User/Warm Room.qwp");
    ASSERT_TRUE (saved.existsAsFile());
    EXPECT_EQ (ShownEditor::findAlert(), nullptr);
    EXPECT_EQ (e.processor->presetName, saved.getFullPathName());
    EXPECT_EQ (box.getCurrentPresetName(), saved.getFullPathName()) << "listed and current at once";
    EXPECT_EQ (box.getLabelText(), "Warm Room");
}

TEST (UiWindowPresets, AnExistingPresetUnderTheNameWithoutExtensionIsReplacedOnlyAfterAsking)
{
    SKIP_WITHOUT_DISPLAY();
    ShownEditor e;
    const auto existing = e.presets.getChildFile ("User/Room.qwp");
    existing.getParentDirectory().createDirectory();
    existing.replaceWithText ("old");

    // The order matters: Cancel leaves "old" in place for the second round, whereas Replace first
    // would overwrite the text that the Cancel round looks for.
    for (const auto* answer : { "Cancel", "Replace" })
    {
        e.window().onPresetFileChosen (e.presets.getChildFile ("User/Room"));
        auto* alert = ShownEditor::waitForAlert();
        ASSERT_NE (alert, nullptr) << answer;
        EXPECT_TRUE (e.window().getLastMessage().contains ("Room")) << e.window().getLastMessage();
        ShownEditor::press (*alert, answer);
        // Both sides are booleans: with Cancel the text is still "old" (true == true), with
        // Replace it is not (false == false).
        EXPECT_EQ (existing.loadFileAsString() == "old", juce::String (answer) == "Cancel") << answer;
    }
}

TEST (UiWindowPresets, AFailedSaveShowsTheErrorAndChangesNothing)
{
    SKIP_WITHOUT_DISPLAY();
    ShownEditor e;
    auto& box = e.window().getPresetBox();
    const auto labelBefore = box.getLabelText();
    const auto nameBefore = e.processor->presetName;

    const auto locked = e.presets.getChildFile ("Locked");
    // Mode 0500, set next, lets the owner list and enter the folder but create nothing in it.
    locked.createDirectory();
    ::chmod (locked.getFullPathName().toRawUTF8(), 0500);

    if (::geteuid() == 0)
    {
        ::chmod (locked.getFullPathName().toRawUTF8(), 0700);
        // root writes anywhere: a file where the folder should be fails for everyone.
        e.presets.getChildFile ("Blocked").replaceWithText ("a file");
        e.window().onPresetFileChosen (e.presets.getChildFile ("Blocked/New.qwp"));
    }
    else
    {
        e.window().onPresetFileChosen (locked.getChildFile ("New.qwp"));
    }

    auto* alert = ShownEditor::waitForAlert();
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (e.window().getLastMessage(), QuorleVorlProcessor::presetSaveErrorText);
    ShownEditor::press (*alert, "OK");
    EXPECT_EQ (box.getLabelText(), labelBefore);
    EXPECT_EQ (e.processor->presetName, nameBefore);
    ::chmod (locked.getFullPathName().toRawUTF8(), 0700);
}

TEST (UiWindowPresets, DeletingAsksThenMovesThePresetToTheTrashAndKeepsTheValues)
{
    SKIP_WITHOUT_DISPLAY();
    ShownEditor e;
    auto& box = e.window().getPresetBox();
    const auto preset = e.presets.getChildFile ("User/Gone.qwp");
    preset.getParentDirectory().createDirectory();
    e.processor->echoMix->setValueNotifyingHost (0.8f);
    ASSERT_TRUE (e.processor->savePreset (preset).wasOk());
    box.setCurrentPreset (preset.getFullPathName(), false, true);
    // The live value now differs from the 0.8 stored in the preset, so finding 0.2 after the
    // deletion shows that nothing was reloaded or reset.
    e.processor->echoMix->setValueNotifyingHost (0.2f);

    e.window().onDeletePreset();
    auto* alert = ShownEditor::waitForAlert();
    ASSERT_NE (alert, nullptr);
    EXPECT_TRUE (e.window().getLastMessage().endsWith ("Gone?")) << e.window().getLastMessage();
    ShownEditor::press (*alert, "Cancel");
    EXPECT_TRUE (preset.existsAsFile());

    e.window().onDeletePreset();
    // The first alert has closed, so the pointer is fetched anew for the second question.
    alert = ShownEditor::waitForAlert();
    ASSERT_NE (alert, nullptr);
    ShownEditor::press (*alert, "OK");

    EXPECT_FALSE (preset.exists());
    const auto trash = tivorn::FreedesktopTrash();
    EXPECT_TRUE (trash.getFilesFolder().getChildFile ("Gone.qwp").existsAsFile());
    // A .trashinfo file records the original path percent-encoded; this tail has no characters
    // that need encoding, so a plain text search finds it.
    EXPECT_TRUE (trash.getInfoFolder().getChildFile ("Gone.qwp.trashinfo").loadFileAsString().contains ("/User/Gone.qwp"));
    EXPECT_FLOAT_EQ (e.processor->echoMix->getValue(), 0.2f) << "the values stay";

    box.rebuildMenu (false); // what the deferred rebuild does a second later
    EXPECT_FALSE (box.getItemPaths().contains (preset.getFullPathName()));
}

TEST (UiWindowPresets, OnlyAPresetInsideThePresetsFolderCanBeDeleted)
{
    SKIP_WITHOUT_DISPLAY();
    ShownEditor e;
    auto& box = e.window().getPresetBox();
    const auto outside = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("outside.qwp");
    outside.replaceWithText ("<QuorleVorl/>");

    // Two cases are refused: a file that exists outside the presets folder, and an empty path,
    // which means no current preset.
    for (const auto& path : { outside.getFullPathName(), juce::String() })
    {
        box.setCurrentPreset (path, false, true);
        e.window().onDeletePreset();
        auto* alert = ShownEditor::waitForAlert();
        ASSERT_NE (alert, nullptr) << path;
        EXPECT_FALSE (e.window().getLastMessage().endsWith ("?")) << "a refusal, not a question";
        ShownEditor::press (*alert, "OK");
    }

    EXPECT_TRUE (outside.existsAsFile());
    // The file lies in the home directory, not in the presets folder, so the test removes it
    // itself.
    outside.deleteFile();
}

TEST (UiWindowPresets, ThePresetMenuOpensBelowTheBoxWithAFolderPerSubMenuAndChoosesWithTheRealPointer)
{
    qvtest::XTestDriver input;

    if (! input.isAvailable())
        GTEST_SKIP() << "needs a display with XTest (run under xvfb-run)";

    ShownEditor e;
    auto& box = e.window().getPresetBox();

    // The names separate natural order from plain sorting: by text, "Pad 10" would come before
    // "pad 2", and by time of saving it would come first.
    for (const auto* name : { "Rooms/Pad 10.qwp", "Rooms/pad 2.qwp", "Rooms/Pad 1.qwp", "Tape/Warble.qwp" })
    {
        const auto preset = e.presets.getChildFile (name);
        preset.getParentDirectory().createDirectory();
        ASSERT_TRUE (e.processor->savePreset (preset).wasOk()) << name;
    }

    // Starting from another preset means that the wait for "Pad 10" at the end can succeed only
    // through the click.
    box.setCurrentPreset (e.presets.getChildFile ("Rooms/pad 2.qwp").getFullPathName(), false, true);
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return box.isShowing(); }));

    input.moveTo (box, box.getLocalBounds().getCentre());
    input.click (qvtest::XTestDriver::leftButton);
    ASSERT_TRUE (qvtest::pumpUntil ([] { return numberOfOpenMenus() >= 1; }));
    qvtest::pumpFor (150);

    auto* menu = juce::ModalComponentManager::getInstance()->getModalComponent (0);
    ASSERT_NE (menu, nullptr);
    // Screen coordinates make the two comparable whatever parent each has; the menu's top may
    // overlap the box by one pixel.
    EXPECT_GE (menu->getScreenY(), box.getScreenBounds().getBottom() - 1) << "below the box";
    EXPECT_GE (menu->getWidth(), box.getScreenBounds().getWidth()) << "at least as wide as the box";
    qvtest::saveSnapshotIfRequested (qvtest::renderComponent (*menu), "window_preset_menu");

    // Two folders, the separator and "Open presets folder".
    const auto rows = menuItems (*menu);
    ASSERT_EQ (rows.size(), 4u);

    input.moveTo (*rows[0], rows[0]->getLocalBounds().getCentre());
    ASSERT_TRUE (qvtest::pumpUntil ([] { return numberOfOpenMenus() >= 2; }));
    qvtest::pumpFor (150);
    // The same lookup as for the first menu now yields the folder's sub-menu, because the newest
    // modal component is at index 0.
    auto* rooms = juce::ModalComponentManager::getInstance()->getModalComponent (0);
    ASSERT_NE (rooms, nullptr);
    qvtest::saveSnapshotIfRequested (qvtest::renderComponent (*rooms), "window_preset_menu_folder");

    // "Pad 1", "pad 2", "Pad 10": the natural order; the third row is chosen.
    const auto presetsInFolder = menuItems (*rooms);
    ASSERT_EQ (presetsInFolder.size(), 3u);
    input.moveTo (*presetsInFolder[2], presetsInFolder[2]->getLocalBounds().getCentre());
    // Gives the menu time to take in the pointer's new position, so that the click lands on the
    // row under it.
    qvtest::pumpFor (300);
    input.click (qvtest::XTestDriver::leftButton);

    const auto chosen = e.presets.getChildFile ("Rooms/Pad 10.qwp").getFullPathName();
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return box.getCurrentPresetName() == chosen; }));
    EXPECT_EQ (box.getLabelText(), "Pad 10");
    EXPECT_EQ (e.processor->presetName, chosen);
    // Choosing a row in the sub-menu has to close the parent menu too, hence zero rather than one.
    EXPECT_EQ (numberOfOpenMenus(), 0);
}
