/*
 * Compares the menu as text and then works it by clicking rows by their label. The helpers flatten
 * a built menu into lines, or walk a path of rows and deliver the posted messages after each
 * click. State lives in the processor's fields, the window and two settings files, one per product
 * and one maker-wide. Tests overwrite the maker-wide file to play another instance, and read the
 * files through a new settings object so that a change kept only in memory fails.
 */
#include <gtest/gtest.h>

#include "framework/ui/TivornPalette.h"
#include "plugin/processor/ClipboardAccess.h"
#include "support/ComponentSnapshot.h"
#include "support/EditorFixture.h"

// The options menu of the plug-in window, used through the settings side panel the way the options
// button opens it: its tree and ticks, each action's key in the settings files, the immediate
// effect of each preference, and the picture with the panel open.

namespace
{
using Behaviour = tivorn::SettingsSidePanel::Behaviour;
namespace keys = tivorn::settingsKeys;

// Doubles as the expected menu text and the expected order, so it must match the menu's labels
// character for character.
const juce::StringArray stepLabels { "-30%", "-25%", "-20%", "-15%", "-10%", "-5%", "0%",
                                     "+5%",  "+10%", "+15%", "+20%", "+25%", "+30%" };

/** One line per item: "text" with " *" when ticked and " (off)" when disabled; "---" for a
    separator; a sub-menu's text in brackets followed by its items indented by two blanks. */
juce::StringArray describeWithTicks (const juce::PopupMenu& menu, const juce::String& indent = {})
{
    juce::StringArray lines;

    // The iterator stays on one level; deeper items come from the recursive call below, which adds
    // to the indent.
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();

        if (item.isSeparator)
            lines.add (indent + "---");
        else if (item.subMenu != nullptr)
        {
            // A disabled sub-menu is not marked here, so this text cannot show that state.
            lines.add (indent + "[" + item.text + "]" + (item.isTicked ? " *" : ""));
            lines.addArray (describeWithTicks (*item.subMenu, indent + "  "));
        }
        else
            lines.add (indent + item.text + (item.isTicked ? " *" : "") + (item.isEnabled ? "" : " (off)"));
    }

    return lines;
}

// Builds the expected lines of a Brightness or Contrast sub-menu. A ticked text that matches no
// label leaves the whole list without a tick.
juce::StringArray steps (const juce::String& indent, const juce::String& ticked)
{
    juce::StringArray lines;

    for (const auto& label : stepLabels)
        lines.add (indent + label + (label == ticked ? " *" : ""));

    return lines;
}

/** The settings files as another reader sees them now. */
struct FreshSettings
{
    // Loads both files once, so an object stays at the state of that moment; make a new one after
    // each action to be checked.
    FreshSettings()
    {
        settings.loadProductSettings (true);
        settings.loadGlobalSettings (true);
    }

    tivorn::PluginSettings settings;
};

// Replaces the whole file, so a key left out of the attributes is missing afterwards, which some
// tests rely on. A failed ASSERT leaves just this helper, and the calling test goes on.
void writeMakerFile (const juce::String& attributes)
{
    tivorn::PluginSettings writer;
    writer.loadGlobalSettings (true);
    const auto file = juce::File (writer.getGlobalSettingsFile());
    ASSERT_TRUE (file.replaceWithText ("<VELTRASUND_GLOBAL_SETTINGS " + attributes + "/>"));
}

tivorn::SettingsSidePanel& openPanel (QuorleVorlPluginWindow& window)
{
    // showSettingsPanel() works as a switch, so calling it with a panel already open would close
    // it.
    if (window.getSettingsPanel() == nullptr)
        window.showSettingsPanel();

    return *window.getSettingsPanel();
}

/** Opens the panel when closed and clicks the rows of the path from wherever it stands now,
    delivering each posted step; returns false when a row is missing. */
bool choose (QuorleVorlPluginWindow& window, const juce::StringArray& path)
{
    for (const auto& text : path)
    {
        // Looked up afresh for each step, because the previous click may have changed the page or
        // closed the panel, in which case it is opened again.
        auto* row = openPanel (window).findRow (text);

        if (row == nullptr)
            return false;

        row->triggerClick();
        // The click is carried out by posted messages; without this the next search would still
        // see the old page. The row may be gone afterwards, so it must not be used again.
        qvtest::pumpPendingMessages();
    }

    return true;
}

/** From the root: the panel is closed first, so every path starts at the top. */
bool chooseFromRoot (QuorleVorlPluginWindow& window, const juce::StringArray& path)
{
    // The switch closes the open panel here, and choose() then opens a new one at the root with
    // current values.
    if (window.getSettingsPanel() != nullptr)
        window.showSettingsPanel();

    return choose (window, path);
}
} // namespace

TEST (OptionsMenu, TheTreeShowsEveryPreferenceWithItsTick)
{
    qvtest::EditorFixture f;
    auto& p = *f.processor;
    // Written once the processor already exists, so the tick on GUI Acceleration can come only
    // from rereading the file. The 0 is what leaves Notifications without a tick.
    writeMakerFile ("QW-pn1=\"0\" QW-AccelerateGUI=\"1\"");
    p.clearOnBypass = true;
    p.hardClip = true;
    p.leftHandedMouse = true;
    p.brightness = 0.25f;
    p.contrast = -0.3f;

    juce::StringArray expected { "[Global Settings]",
                                 "  [Clear Buffer]",
                                 "    Off",
                                 "    Host Playback *",
                                 "    Host Reset",
                                 "    ---",
                                 "    Bypass Button *",
                                 "  [Clip]",
                                 "    Off",
                                 "    Soft Clip",
                                 "    Hard Clip *",
                                 "---",
                                 "[Plug-in State]",
                                 "  Copy State to Clipboard",
                                 "  Paste State from Clipboard",
                                 "---",
                                 "Notifications",
                                 "Swap Mouse Buttons *",
                                 "---",
                                 "GUI Acceleration *",
                                 "[Graphics Controls]",
                                 "  [Brightness]" };
    // Both step lists are inserted one level deeper than their bracketed headings, hence four
    // blanks.
    expected.addArray (steps ("    ", "+25%"));
    expected.add ("  [Contrast]");
    expected.addArray (steps ("    ", "-30%"));
    expected.addArray ({ "  ---", "  Reset", "[Window Size]", "  Small (75%)", "  Standard (100%) *", "  Large (125%)", "---",
                         "Visit the Veltrasund Website", "About Quorle Vorl" });

    EXPECT_EQ (describeWithTicks (f.window().buildOptionsMenu()), expected);
    EXPECT_TRUE (p.accelerateGui) << "refreshed from the maker-wide file while the menu is built";
}

TEST (OptionsMenu, TicksFollowTheExactValuesAndTheirRanges)
{
    qvtest::EditorFixture f;
    auto& p = *f.processor;

    // Builds the menu again on each call and collects the ticked items below one heading. A
    // bracketed line switches collecting on or off, so items after the last sub-menu are counted
    // as part of Window Size; that does no harm as they carry no tick.
    const auto tickedIn = [&f] (const juce::String& subMenu)
    {
        juce::StringArray ticked;
        const auto lines = describeWithTicks (f.window().buildOptionsMenu());
        bool inside = false;

        for (const auto& line : lines)
        {
            if (line.trim().startsWith ("["))
                inside = line.trim() == "[" + subMenu + "]";
            else if (inside && line.endsWith (" *"))
                ticked.add (line.trim().dropLastCharacters (2));
        }

        return ticked;
    };

    // The values sit on and around the limits: 0.5 and 2.0 still tick a size while 0.4 and 2.01
    // tick none, and 1.01 is still Standard where 1.0101 is already Large.
    const struct
    {
        double scale;
        const char* ticked;
    } sizes[] = { { 0.4, nullptr }, { 0.5, "Small (75%)" }, { 0.75, "Small (75%)" }, { 0.99, "Standard (100%)" },
                  { 0.995, "Standard (100%)" }, { 1.01, "Standard (100%)" }, { 1.0101, "Large (125%)" }, { 2.0, "Large (125%)" },
                  { 2.01, nullptr } };

    for (const auto& c : sizes)
    {
        // Just the field changes and the window is not resized; the tick is worked out when the
        // menu is built.
        p.windowScale = c.scale;
        EXPECT_EQ (tickedIn ("Window Size"), c.ticked != nullptr ? juce::StringArray (c.ticked) : juce::StringArray())
            << "scale " << c.scale;
    }

    // A stored value between the steps ticks nothing, and the row's summary is then empty.
    p.brightness = 0.33f;
    // A tick needs the exact float of a step: 0.1f is the +10% step, while the 0.33f above falls
    // between +30% and any further step.
    p.contrast = 0.1f;
    EXPECT_TRUE (tickedIn ("Brightness").isEmpty());
    EXPECT_EQ (tickedIn ("Contrast"), juce::StringArray ("+10%"));

    ASSERT_TRUE (chooseFromRoot (f.window(), { "Graphics Controls" }));
    // Taken after the page was opened, since chooseFromRoot() replaces the panel.
    auto& panel = *f.window().getSettingsPanel();
    EXPECT_EQ (panel.findRow ("Brightness")->summary, "");
    EXPECT_EQ (panel.findRow ("Contrast")->summary, "+10%");

    // Clear Buffer shows "Off" while the bypass switch alone is on.
    p.clearOnStart = false;
    // The sub-menu holds two independent settings: the choice among Off, Host Playback and Host
    // Reset, and the Bypass Button switch. The summary names the choice alone.
    p.clearOnBypass = true;
    // Goes through the root again so that the rows are built from the values just set.
    ASSERT_TRUE (chooseFromRoot (f.window(), { "Global Settings" }));
    EXPECT_EQ (f.window().getSettingsPanel()->findRow ("Clear Buffer")->summary, "Off");
}

TEST (OptionsMenu, RowsAreClassifiedByTheirPlaceInTheTree)
{
    // The path and the item's text are enough to decide, so no window is needed. The text must
    // match exactly, as the lower-case "gui acceleration" shows, and the place counts before the
    // name: "Notifications" under Window Size is a choice there. Rows that open a sub-menu get
    // closeOnActivate, like the plain actions.
    const struct
    {
        juce::StringArray path;
        const char* item;
        Behaviour expected;
    } cases[] = {
        { {}, "Notifications", Behaviour::toggle },
        { {}, "Swap Mouse Buttons", Behaviour::toggle },
        { {}, "GUI Acceleration", Behaviour::toggle },
        { {}, "gui acceleration", Behaviour::closeOnActivate },
        { {}, "Global Settings", Behaviour::closeOnActivate },
        { {}, "About Quorle Vorl", Behaviour::closeOnActivate },
        { { "Global Settings", "Clear Buffer" }, "Bypass Button", Behaviour::toggle },
        { { "Global Settings", "Clear Buffer" }, "Host Reset", Behaviour::choice },
        { { "Global Settings", "Clip" }, "Soft Clip", Behaviour::choice },
        { { "Graphics Controls", "Brightness" }, "+5%", Behaviour::choice },
        { { "Graphics Controls", "Contrast" }, "0%", Behaviour::choice },
        { { "Window Size" }, "Large (125%)", Behaviour::choice },
        { { "Graphics Controls" }, "Reset", Behaviour::stayOpen },
        { { "Graphics Controls" }, "Brightness", Behaviour::closeOnActivate },
        { { "Plug-in State" }, "Paste State from Clipboard", Behaviour::closeOnActivate },
        { { "Window Size" }, "Notifications", Behaviour::choice },
    };

    for (const auto& c : cases)
        EXPECT_EQ (QuorleVorlPluginWindow::classifySettingsRow (c.path, juce::PopupMenu::Item (c.item)), c.expected)
            << c.path.joinIntoString ("/") << " : " << c.item;
}

TEST (OptionsMenu, EachActionWritesItsKeyAtOnceAndANewProcessorStartsWithIt)
{
    qvtest::EditorFixture f;
    auto& w = f.window();
    writeMakerFile ("QW-pn1=\"1\"");

    // The rows run in this order on one editor and build on each other. Brightness set to +15% is
    // still expected when Contrast is set in the next row, and the last choices are what the new
    // processor must start with further down.
    const struct
    {
        juce::StringArray path;
        // True when the keys belong to the product's file, false for the maker-wide one.
        bool product;
        std::vector<std::pair<const char*, double>> expected;
    } cases[] = {
        { { "Global Settings", "Clear Buffer", "Host Reset" }, true, { { keys::clearStart, 0 }, { keys::clearReset, 1 } } },
        { { "Global Settings", "Clear Buffer", "Host Playback" }, true, { { keys::clearStart, 1 }, { keys::clearReset, 0 } } },
        { { "Global Settings", "Clear Buffer", "Off" }, true, { { keys::clearStart, 0 }, { keys::clearReset, 0 } } },
        { { "Global Settings", "Clear Buffer", "Bypass Button" }, true, { { keys::clearBypass, 1 } } },
        { { "Global Settings", "Clip", "Soft Clip" }, true, { { keys::softClip, 1 }, { keys::hardClip, 0 } } },
        { { "Global Settings", "Clip", "Hard Clip" }, true, { { keys::softClip, 0 }, { keys::hardClip, 1 } } },
        { { "Notifications" }, false, { { keys::notificationsOn, 0 } } },
        { { "Swap Mouse Buttons" }, false, { { keys::leftHandedMouse, 1 } } },
        { { "GUI Acceleration" }, false, { { keys::accelerateGui, 1 } } },
        { { "Graphics Controls", "Brightness", "+15%" }, true, { { keys::brightness, (double) 0.15f }, { keys::contrast, 0 } } },
        { { "Graphics Controls", "Contrast", "-30%" }, true, { { keys::brightness, (double) 0.15f }, { keys::contrast, (double) -0.3f } } },
        { { "Window Size", "Small (75%)" }, true, { { keys::windowSize, 0.75 } } },
    };

    for (const auto& c : cases)
    {
        const auto label = c.path.joinIntoString (" / ");
        ASSERT_TRUE (chooseFromRoot (w, c.path)) << label;

        // Created inside the loop, right after the click, so the value must already be in the
        // file.
        FreshSettings fresh;
        for (const auto& [key, value] : c.expected)
        {
            // The default of -99 matches no expected value, so a missing key fails instead of
            // passing as 0.
            const auto stored = c.product ? fresh.settings.getProductDouble (key, -99.0) : fresh.settings.getGlobalDouble (key, -99.0);
            // The file keeps the shortest text of the value; the reader's float is the step again.
            EXPECT_EQ ((float) stored, (float) value) << label << ": " << key;
        }
    }

    // Small is 75% of the standard 480 x 460: 360 x 345.
    EXPECT_EQ (f.editor->getWidth(), 360);
    EXPECT_EQ (f.editor->getHeight(), 345);
    EXPECT_EQ (w.getOpenGLTarget(), f.editor.get()) << "attached at once to the top-level component";

    for (auto* knob : w.getKnobList())
        EXPECT_TRUE (knob->isLeftHandedMouse());
    for (auto* button : w.getButtonList())
        EXPECT_TRUE (button->leftHandedMouse);

    f.close();
    // Reads its starting values from the files written above; the first editor is closed by then.
    // Clear Buffer was last set to Off and then Bypass Button was switched on, so just the bypass
    // flag is true.
    QuorleVorlProcessor next;
    EXPECT_FALSE (next.clearOnStart.load());
    EXPECT_FALSE (next.clearOnReset.load());
    EXPECT_TRUE (next.clearOnBypass.load());
    EXPECT_FALSE (next.softClip.load());
    EXPECT_TRUE (next.hardClip.load());
    EXPECT_TRUE (next.leftHandedMouse);
    EXPECT_TRUE (next.accelerateGui);
    EXPECT_EQ (next.brightness, 0.15f);
    EXPECT_EQ (next.contrast, -0.3f);
    EXPECT_EQ (next.windowScale, 0.75);

    // A new editor starts with the saved mouse swap on every knob.
    std::unique_ptr<QuorleVorlEditor> editor (dynamic_cast<QuorleVorlEditor*> (next.createEditorIfNeeded()));
    for (auto* knob : editor->getPluginWindow().getKnobList())
        EXPECT_TRUE (knob->isLeftHandedMouse());
    EXPECT_EQ (editor->getWidth(), 360);
    // The processor has to be told before its editor is deleted, and the editor must be gone
    // before the processor is.
    next.editorBeingDeleted (editor.get());
    editor.reset();
    // Delivers messages still queued by the deleted editor while the processor exists.
    qvtest::pumpPendingMessages();
}

TEST (OptionsMenu, TogglesFlipBackAndTheNotificationsToggleNegatesWhatThisMenuShowed)
{
    qvtest::EditorFixture f;
    auto& w = f.window();
    writeMakerFile ("QW-pn1=\"1\"");

    ASSERT_TRUE (chooseFromRoot (w, { "GUI Acceleration" }));
    EXPECT_EQ (w.getOpenGLTarget(), f.editor.get());
    // Uses choose() and not chooseFromRoot(), so the panel stays as the first click left it and
    // the same row is found again.
    ASSERT_TRUE (choose (w, { "GUI Acceleration" })) << "a toggle keeps the panel open";
    EXPECT_EQ (w.getOpenGLTarget(), nullptr) << "detached at once";
    EXPECT_FALSE (w.isOpenGLAttached());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ (FreshSettings().settings.getGlobalInt (keys::accelerateGui, -1), 0);

    // Two clicks bring the setting back to where it started, so both the processor and the knobs
    // must read false again.
    ASSERT_TRUE (choose (w, { "Swap Mouse Buttons" }));
    ASSERT_TRUE (choose (w, { "Swap Mouse Buttons" }));
    EXPECT_FALSE (f.processor->leftHandedMouse);
    EXPECT_FALSE (w.getFxKnob (0).isLeftHandedMouse());
    EXPECT_TRUE (w.getSettingsPanel()->findRow ("Swap Mouse Buttons")->isEnabled());

    // The panel's menu shows notifications on; another instance turns them off meanwhile.
    writeMakerFile ("QW-pn1=\"0\"");
    // The row still shows on, so the click asks for off and 0 is stored. Negating the file's
    // current 0 instead would have stored 1 and switched on what the user meant to switch off.
    ASSERT_TRUE (choose (w, { "Notifications" }));
    EXPECT_EQ (FreshSettings().settings.getGlobalInt (keys::notificationsOn, -1), 0);
    EXPECT_FALSE (w.getSettingsPanel()->findRow ("Notifications")->ticked) << "rebuilt from the file";
    // The row was rebuilt showing off, so this second click stores 1.
    ASSERT_TRUE (choose (w, { "Notifications" }));
    EXPECT_EQ (FreshSettings().settings.getGlobalInt (keys::notificationsOn, -1), 1);
}

TEST (OptionsMenu, PictureStepsSetTheEffectAndResetTurnsItOffWithThePanelStillOpen)
{
    qvtest::EditorFixture f;
    auto& w = f.window();
    // A disabled effect is not attached to the window at all, rather than attached and doing
    // nothing.
    EXPECT_EQ (w.getComponentEffect(), nullptr) << "brightness and contrast 0 at start";

    ASSERT_TRUE (chooseFromRoot (w, { "Graphics Controls", "Brightness", "-10%" }));
    EXPECT_EQ (w.getComponentEffect(), &w.getGraphicsEffect());
    EXPECT_EQ (f.processor->brightness, -0.1f);
    EXPECT_TRUE (w.getSettingsPanel()->findRow ("-10%")->ticked) << "the tick moves at once";

    ASSERT_TRUE (chooseFromRoot (w, { "Graphics Controls", "Reset" }));
    ASSERT_NE (w.getSettingsPanel(), nullptr) << "Reset keeps the panel open";
    // The page must stay on Graphics Controls, so the two summaries below can be read without
    // navigating again.
    EXPECT_EQ (w.getSettingsPanel()->getPath(), juce::StringArray ("Graphics Controls"));
    EXPECT_EQ (w.getComponentEffect(), nullptr);
    EXPECT_EQ (f.processor->brightness, 0.0f);
    EXPECT_EQ (w.getSettingsPanel()->findRow ("Brightness")->summary, "0%");
    EXPECT_EQ (w.getSettingsPanel()->findRow ("Contrast")->summary, "0%");

    // A window opened on damaged values draws with a sane effect (the loader and the effect both clamp).
    f.close();
    // Set while no window is open, because the effect is taken from these fields when the next one
    // is created. The processor outlives the closed editor.
    f.processor->brightness = std::numeric_limits<float>::quiet_NaN();
    f.processor->contrast = 40.0f;
    f.open();
    EXPECT_EQ (f.window().getComponentEffect(), &f.window().getGraphicsEffect());
    EXPECT_EQ (f.window().getGraphicsEffect().getTable()[128], 128) << "contrast 0.5 pivots on 128, brightness 0";
}

TEST (OptionsMenu, ClosingRowsDismissThePanelFirstAndTheOptionsButtonTogglesIt)
{
    qvtest::EditorFixture f;
    auto& w = f.window();

    w.showSettingsPanel();
    // This pointer is good until the next showSettingsPanel() call, which closes the panel; later
    // checks ask the window again.
    auto* panel = w.getSettingsPanel();
    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (panel->getParentComponent(), &w);
    EXPECT_EQ (panel->getBounds(), w.getLocalBounds());

    w.showSettingsPanel();
    EXPECT_EQ (w.getSettingsPanel(), nullptr) << "the second press closes it";

    ASSERT_TRUE (chooseFromRoot (w, { "About Quorle Vorl" }));
    EXPECT_EQ (w.getSettingsPanel(), nullptr);

    // Without a display there is no clipboard: pasting changes nothing and nothing breaks
    // (with one, UiWindowSettingsPanel checks the refusal message).
    if (! vorl::ClipboardAccess::isAvailable())
    {
        // The row still has to close the panel although there is nothing to paste.
        ASSERT_TRUE (chooseFromRoot (w, { "Plug-in State", "Paste State from Clipboard" }));
        EXPECT_EQ (w.getSettingsPanel(), nullptr);
    }

    w.showSettingsPanel();
    // The dismissal is only queued here, so the panel goes away once the messages are delivered
    // below.
    w.getSettingsPanel()->dismissAsync();
    qvtest::pumpPendingMessages();
    EXPECT_EQ (w.getSettingsPanel(), nullptr);
}

TEST (OptionsMenu, DeletingTheWindowWhileAnActivationIsPendingRunsNothing)
{
    qvtest::EditorFixture f;
    writeMakerFile ("QW-pn1=\"0\"");

    f.window().showSettingsPanel();
    auto* panel = f.window().getSettingsPanel();
    // Calls the handler directly and pumps no messages, which leaves the activation queued;
    // choose() would have carried it out at once.
    panel->findRow ("Swap Mouse Buttons")->onClick();
    ASSERT_TRUE (panel->isActivationPending());

    f.close(); // deletes the window and its panel, then delivers the queued steps
    EXPECT_FALSE (f.processor->leftHandedMouse);
    // The file was written with a single other key, so -1 means that the pending click stored
    // nothing.
    EXPECT_EQ (FreshSettings().settings.getGlobalInt (keys::leftHandedMouse, -1), -1);
}

TEST (OptionsMenu, PicturesOfThePanelAndOfTheAdjustedEditor)
{
    qvtest::EditorFixture f;
    auto& w = f.window();
    // Rendered before anything is opened or adjusted; the later pictures are measured against this
    // one.
    const auto plain = qvtest::renderComponent (*f.editor);

    w.showSettingsPanel();
    const auto root = qvtest::renderComponent (*f.editor);
    qvtest::saveSnapshotIfRequested (root, "options-panel-root");
    // The editor is 480 x 460, so a card at x 145 with width 325 ends 10 px from the right edge,
    // and the height of 440 leaves 10 px above and below.
    const auto card = w.getSettingsPanel()->getCardBounds();
    // Nine rows in five groups need 442 px: the card stops 10 px above the bottom and scrolls.
    EXPECT_EQ (card, juce::Rectangle<int> (145, 10, 325, 440));
    EXPECT_TRUE (w.getSettingsPanel()->getViewport().getVerticalScrollBar().isVisible());
    EXPECT_LT (qvtest::meanBrightness (root, { 10, 200, 100, 100 }), qvtest::meanBrightness (plain, { 10, 200, 100, 100 }) * 0.5f)
        << "the window is dimmed beside the card";
    // Sampled near the lower left corner but inside the card, where its plain background should
    // show.
    EXPECT_EQ (root.getPixelAt (card.getX() + 20, card.getBottom() - 6), tivorn::Palette::cardBackground);

    ASSERT_TRUE (choose (w, { "Global Settings", "Clear Buffer" }));
    const auto subMenu = qvtest::renderComponent (*f.editor);
    qvtest::saveSnapshotIfRequested (subMenu, "options-panel-clear-buffer");
    EXPECT_TRUE (w.getSettingsPanel()->getBackButton().isVisible());
    // Four rows of 38, one separator of 8 and 68 that do not depend on the rows make 228. The root
    // page follows the same sum: 9 x 38 + 4 x 8 + 68 = 442.
    EXPECT_EQ (w.getSettingsPanel()->getCardBounds().getHeight(), 4 * 38 + 8 + 68);

    // Closes the panel, whose dimming would otherwise spoil the brightness comparison below.
    w.showSettingsPanel();

    for (const auto& [label, value] : { std::pair<const char*, float> { "minus30", -0.3f }, { "plus30", 0.3f } })
    {
        f.processor->brightness = value;
        f.processor->contrast = value;
        // The fields were set directly and not through the menu, so the window has to be told to
        // update its effect.
        w.applyPictureEffect();
        const auto adjusted = qvtest::renderComponent (*f.editor);
        qvtest::saveSnapshotIfRequested (adjusted, juce::String ("editor-picture-") + label);

        // Covers the whole editor at standard size, so the means compare complete pictures. The
        // margin of 10 below keeps a barely visible change from passing.
        const juce::Rectangle<int> area (0, 0, 480, 460);
        if (value < 0)
            EXPECT_LT (qvtest::meanBrightness (adjusted, area), qvtest::meanBrightness (plain, area) - 10.0f);
        else
            EXPECT_GT (qvtest::meanBrightness (adjusted, area), qvtest::meanBrightness (plain, area) + 10.0f);
    }
}
