/*
 * Writes small preset trees to disk, builds a ComboboxSubmenu from them and checks the menu as
 * lines of text, ids included. PresetTree owns the files and Chooser fills a box from them, so a
 * tree is declared before the chooser that reads it and outlives it. The folder opener is checked
 * with a launcher that records the command in place of running it. The top bar tests drive a whole
 * editor through EditorFixture and deliver pending messages where a click or a knob change reaches
 * the window asynchronously.
 */
#include <functional>

#include <gtest/gtest.h>

#include <unistd.h>

#include "framework/core/WebLink.h"
#include "framework/core/FreedesktopTrash.h"
#include "framework/ui/ComboboxSubmenu.h"
#include "support/ControlHarness.h"
#include "support/EditorFixture.h"

// The preset chooser's menu built from a folder tree, its stepping and path forms; the trash and
// the desktop opener it relies on; the top bar's save start, randomiser and bell.

namespace
{
/** A temporary preset tree: paths relative to its root, folders ending in "/". */
struct PresetTree
{
    explicit PresetTree (std::initializer_list<const char*> entries)
    {
        // Claims the name: getNonexistentChildFile only picks a free one, so a second tree in the
        // same test would get the same folder if this one did not exist yet.
        root.createDirectory();

        for (const juce::String entry : entries)
        {
            if (entry.endsWithChar ('/'))
                root.getChildFile (entry).createDirectory();
            else
            {
                root.getChildFile (entry).getParentDirectory().createDirectory();
                root.getChildFile (entry).replaceWithText ("<QuorleVorl/>");
            }
        }
    }

    // By default this does not follow symbolic links: a link back to the root or into another tree
    // is removed as a link, and its target is not entered.
    ~PresetTree() { root.deleteRecursively(); }

    juce::String path (const char* relative) const { return root.getChildFile (relative).getFullPathName(); }

    // ASSERT_EQ returns from this method alone, so after a failed link the test is marked as
    // failed but still runs on.
    void link (const char* name, const juce::File& target) const
    {
        ASSERT_EQ (::symlink (target.getFullPathName().toRawUTF8(), root.getChildFile (name).getFullPathName().toRawUTF8()), 0);
    }

    // In the sandboxed home: /tmp is shared with test processes running side by side, which
    // could pick the same free name at the same moment and see each other's presets.
    const juce::File root = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getNonexistentChildFile ("presets", "");
};

struct Chooser
{
    // The callback captures this, so a Chooser has to stay where it was built. The root is set
    // before the rebuild, which lists what lies below it.
    explicit Chooser (const PresetTree& tree)
    {
        box.rootFolder = tree.root.getFullPathName();
        box.revealFolder = [this] (const juce::File& folder) { revealed.add (folder.getFullPathName()); };
        // False rebuilds at once, so a test can read the menu right after construction; true would
        // defer it.
        box.rebuildMenu (false);
    }

    tivorn::ComboboxSubmenu box;
    juce::StringArray revealed;
};

juce::StringArray relativePaths (const tivorn::ComboboxSubmenu& box, const PresetTree& tree)
{
    juce::StringArray result;
    for (const auto& path : box.getItemPaths())
        result.add (juce::File (path).getRelativePathFrom (tree.root));
    return result;
}
} // namespace

TEST (PresetChooser, PresetsAreNumberedDepthFirstInNaturalOrderWithEveryFolderListed)
{
    // Ids count from 1 through the whole tree, and in each folder the subfolders come before the
    // files: Soft/b takes 3, then .e and c in Keys take 4 and 5, and d in the root comes last with
    // 9.
    PresetTree tree { "Bass/a.qwp", "Keys/Soft/b.qwp", "Keys/c.qwp", "d.qwp", "Pads/Pad 10.qwp", "Pads/pad 2.qwp",
                      "Pads/Pad 1.qwp", "Empty/", ".hidden/h.qwp", "notes.txt", "Keys/.e.qwp" };
    Chooser c (tree);

    // Numbers inside names are compared by value and case is ignored, which puts "pad 2" between
    // "Pad 1" and "Pad 10"; plain text order would put "Pad 10" before it.
    EXPECT_EQ (relativePaths (c.box, tree),
               (juce::StringArray { ".hidden/h.qwp", "Bass/a.qwp", "Keys/Soft/b.qwp", "Keys/.e.qwp", "Keys/c.qwp",
                                    "Pads/Pad 1.qwp", "Pads/pad 2.qwp", "Pads/Pad 10.qwp", "d.qwp" }));
    // Folders have no id, so the empty one is listed without using up a number, and the closing
    // folder entry has a fixed id far above the presets.
    EXPECT_EQ (qvtest::describeMenu (c.box.getMenu()),
               (juce::StringArray { "[.hidden]", "  1:h", "[Bass]", "  2:a", "[Empty]", "[Keys]", "  [Soft]", "    3:b",
                                    "  4:.e", "  5:c", "[Pads]", "  6:Pad 1", "  7:pad 2", "  8:Pad 10", "9:d", "---",
                                    "99999:Open presets folder" }));
    EXPECT_EQ (c.box.getNextId(), 10);
}

TEST (PresetChooser, LinkedFoldersAreListedUnderTheTargetsNameAndACycleIsScannedOnce)
{
    PresetTree tree { "Keys/k.qwp" };
    PresetTree elsewhere { "Shared/s.qwp" };
    // Shown as Shared but sorted as "ext": it comes before Keys in the expected menu, where the
    // name Shared would have come after.
    tree.link ("ext", elsewhere.root.getChildFile ("Shared"));
    tree.link ("Loop", tree.root); // back to the root: would nest without end
    tree.link ("Keys again", tree.root.getChildFile ("Keys"));
    Chooser c (tree);

    EXPECT_EQ (qvtest::describeMenu (c.box.getMenu()),
               (juce::StringArray { "[Shared]", "  1:s", "[Keys]", "  2:k", "---", "99999:Open presets folder" }));
}

TEST (PresetChooser, SteppingWrapsAroundAndStartsAtTheFirstPreset)
{
    PresetTree tree { "A/a.qwp", "b.qwp", "c.qwp" };
    Chooser c (tree);
    int changes = 0;
    struct Counter : juce::ChangeListener
    {
        explicit Counter (int& countToUse) : count (countToUse) {}
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int& count;
    } counter (changes);
    c.box.addChangeListener (&counter);

    const auto step = [&] (auto action)
    {
        action();
        qvtest::pumpPendingMessages(); // change messages are coalesced until delivered
    };

    step ([&] { c.box.selectNext(); }); // nothing current: the first preset
    EXPECT_EQ (c.box.getCurrentId(), 1);
    EXPECT_EQ (c.box.getLabelText(), "a");
    step ([&] { c.box.selectPrevious(); }); // from the first: the last
    EXPECT_EQ (c.box.getCurrentId(), 3);
    step ([&] { c.box.selectNext(); }); // from the last: the first
    EXPECT_EQ (c.box.getCurrentId(), 1);
    EXPECT_EQ (c.box.getCurrentPresetName(), tree.path ("A/a.qwp"));

    // The folder entry shares the menu's id space but is an action: it runs the reveal callback,
    // keeps the current item and sends no change.
    step ([&] { c.box.selectItem (tivorn::ComboboxSubmenu::openFolderId); });
    EXPECT_EQ (c.box.getCurrentId(), 1) << "revealing the folder changes nothing";
    EXPECT_EQ (c.revealed, juce::StringArray { tree.root.getFullPathName() });

    // The list ends at 3. An id beyond it clears the name and the label, and this still counts as
    // a change.
    step ([&] { c.box.selectItem (42); }); // outside the list
    EXPECT_EQ (c.box.getCurrentPresetName(), "");
    EXPECT_EQ (c.box.getLabelText(), "");

    qvtest::pumpPendingMessages();
    // Three steps and the id outside the list; without a delivery after each action, several
    // changes could have merged into one.
    EXPECT_EQ (changes, 4);
    // The counter was declared after the chooser and is destroyed first, so the box must not keep
    // a pointer to it.
    c.box.removeChangeListener (&counter);
}

TEST (PresetChooser, PathFormsFindTheSameItem)
{
    struct Case
    {
        const char* given;
        const char* normalised;
    };

    // C: and Z: at the start are cut off and backslashes become slashes, so "Z:\x\y.qwp" gives
    // "/x/y.qwp". A colon further in, the drive A: and a lower-case c: are left as they are.
    for (const auto& c : { Case { "C:/Presets/a.qwp", "/Presets/a.qwp" }, Case { "Z:\\x\\y.qwp", "/x/y.qwp" },
                           Case { "/home/u/My D: mix.qwp", "/home/u/My D: mix.qwp" }, Case { "A:/a.qwp", "A:/a.qwp" },
                           Case { "dir\\sub\\p.qwp", "dir/sub/p.qwp" }, Case { "c:/lower.qwp", "c:/lower.qwp" } })
    {
        juce::String path (c.given);
        tivorn::ComboboxSubmenu::normalisePresetPath (path);
        EXPECT_EQ (path, c.normalised) << c.given;
    }

    PresetTree tree { "x.qwp", "y.qwp" };
    Chooser c (tree);
    c.box.setCurrentPreset (tree.path ("y.qwp").replaceCharacter ('/', '\\'));
    EXPECT_EQ (c.box.getCurrentId(), 2);
    EXPECT_EQ (c.box.getLabelText(), "y");

    // No file here is called Init: the label shows the word while the current item falls on the
    // first preset.
    c.box.setCurrentPreset ("Init");
    EXPECT_EQ (c.box.getCurrentId(), 1);
    EXPECT_EQ (c.box.getLabelText(), "Init");

    c.box.rebuildMenu (true); // deferred: forgets the current item until it rebuilds
    EXPECT_EQ (c.box.getCurrentId(), -1);
}

TEST (PresetChooser, OnlyTheCurrentPresetIsTickedHoweverItBecameCurrent)
{
    PresetTree tree { "A/a.qwp", "b.qwp", "c.qwp" };
    Chooser c (tree);

    // The iterator is told to go into submenus, as "a" sits inside folder A. Collecting every
    // ticked name also catches an old tick that was not removed.
    const auto ticked = [&]
    {
        juce::StringArray names;
        for (juce::PopupMenu::MenuItemIterator it (c.box.getMenu(), true); it.next();)
            if (it.getItem().isTicked)
                names.add (it.getItem().text);
        return names;
    };

    // The steps run in order on one box and build on each other: id 2 is b, so stepping on from it
    // reaches c, and the path outside the menu must leave the tick on the b set just before.
    const struct
    {
        const char* action;
        std::function<void()> run;
        juce::StringArray expected;
    } steps[] = {
        { "chosen in the menu", [&] { c.box.selectItem (2); }, { "b" } },
        { "stepped to", [&] { c.box.selectNext(); }, { "c" } },
        // Saving and a host's state make a path current after rebuilding the menu.
        { "made current after a rebuild", [&] { c.box.setCurrentPreset (tree.path ("A/a.qwp"), false, true); }, { "a" } },
        { "made current without a rebuild", [&] { c.box.setCurrentPreset (tree.path ("b.qwp")); }, { "b" } },
        { "a file outside the menu", [&] { c.box.setCurrentPreset (tree.root.getChildFile ("elsewhere.qwp").getFullPathName()); }, { "b" } },
        { "Init", [&] { c.box.setCurrentPreset ("Init"); }, { "a" } },
    };

    for (const auto& step : steps)
    {
        step.run();
        EXPECT_EQ (ticked(), step.expected) << step.action;
    }
}

//==============================================================================
TEST (Trash, AMovedFileCanBeRestoredFromItsInfoAndNameClashesGetNumbers)
{
    PresetTree tree { "User/My Preset.qwp", "Other/My Preset.qwp" };
    const auto trashFolder = tree.root.getChildFile ("Trash");
    tivorn::FreedesktopTrash trash (trashFolder);

    ASSERT_TRUE (trash.moveToTrash (juce::File (tree.path ("User/My Preset.qwp"))).wasOk());
    ASSERT_TRUE (trash.moveToTrash (juce::File (tree.path ("Other/My Preset.qwp"))).wasOk());

    EXPECT_FALSE (juce::File (tree.path ("User/My Preset.qwp")).exists());
    EXPECT_TRUE (trash.getFilesFolder().getChildFile ("My Preset.qwp").existsAsFile());
    EXPECT_TRUE (trash.getFilesFolder().getChildFile ("My Preset.2.qwp").existsAsFile());

    // The info file is named after the file as it lies in the trash, and its Path line tells where
    // it came from, percent-encoded: the space becomes %20 while the slashes stay.
    const auto info = trash.getInfoFolder().getChildFile ("My Preset.qwp.trashinfo").loadFileAsString();
    EXPECT_TRUE (info.startsWith ("[Trash Info]\nPath="));
    EXPECT_TRUE (info.contains ("/User/My%20Preset.qwp\n")) << info;
    // Only the century is compared, since the rest of the date depends on when the test runs.
    EXPECT_TRUE (info.contains ("\nDeletionDate=20"));
    EXPECT_TRUE (trash.getInfoFolder().getChildFile ("My Preset.2.qwp.trashinfo").existsAsFile());

    EXPECT_TRUE (trash.moveToTrash (juce::File (tree.path ("User/missing.qwp"))).failed());

    // A trash that cannot be written fails and leaves the file where it was.
    PresetTree other { "keep.qwp" };
    // A plain file where the folder should be blocks the trash whatever rights the test runs with;
    // taking away write permission would not stop root.
    other.root.getChildFile ("Trash").replaceWithText ("not a folder");
    EXPECT_TRUE (tivorn::FreedesktopTrash (other.root.getChildFile ("Trash")).moveToTrash (juce::File (other.path ("keep.qwp"))).failed());
    EXPECT_TRUE (juce::File (other.path ("keep.qwp")).existsAsFile());
}

TEST (DesktopOpener, AFolderIsHandedToTheFileBrowserAsOneArgument)
{
    std::vector<juce::StringArray> started;
    const tivorn::ScopedWebLinkLauncher launcher ([&started] (const juce::StringArray& arguments)
                                                  {
                                                      started.push_back (arguments);
                                                      return true;
                                                  });

    // The name holds spaces and shell characters, which a command line built as one string would
    // split or run. It contains no slash, so it is a single folder.
    const auto folder = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("a folder; rm -rf ~");
    folder.createDirectory();
    EXPECT_TRUE (tivorn::openFolder (folder));
    ASSERT_EQ (started.size(), 1u);
    EXPECT_EQ (started[0], (juce::StringArray { "xdg-open", folder.getFullPathName() }));
    EXPECT_FALSE (tivorn::openFolder (folder.getChildFile ("no such folder")));
    EXPECT_EQ (started.size(), 1u);
    folder.deleteRecursively();
}

//==============================================================================
TEST (TopBar, SavingAFactoryPresetStartsInTheUserFolderWithItsName)
{
    qvtest::EditorFixture f;
    const juce::File presets (tivorn::PluginSettings().getProductDataFolder());
    const auto factoryPreset = presets.getChildFile ("Factory/Bright.qwp");
    const auto userPreset = presets.getChildFile ("User/Mine.qwp");
    factoryPreset.getParentDirectory().createDirectory();
    ASSERT_TRUE (f.processor->savePreset (factoryPreset).wasOk());
    ASSERT_TRUE (f.processor->savePreset (userPreset).wasOk());
    auto& box = f.window().getPresetBox();

    box.setCurrentPreset (factoryPreset.getFullPathName(), false, true);
    // The name is kept and the folder changed: Factory/Bright.qwp suggests User/Bright.qwp. A
    // preset already in the user folder suggests itself.
    EXPECT_EQ (f.window().getPresetChooserStart(), presets.getChildFile ("User/Bright.qwp"));

    box.setCurrentPreset (userPreset.getFullPathName(), false, true);
    EXPECT_EQ (f.window().getPresetChooserStart(), userPreset);
}

TEST (TopBar, TheRandomiserMovesEveryUnlockedKnobAndNothingElse)
{
    qvtest::EditorFixture f;
    auto& p = *f.processor;
    p.lockedParameters = juce::StringArray { "Echo Mix" };
    p.lockedParametersText = "Echo Mix";
    f.window().refresh();

    const auto mixBefore = p.echoMix->getValue();
    const auto pingPongBefore = p.echoPingPong->getValue();
    const auto tapBefore = p.tapLevels[0]->getValue();
    const auto countBefore = p.echoTapCount->getValue();

    int moved = 0;
    for (int attempt = 0; attempt < 3 && moved < 6; ++attempt)
    {
        f.window().onRandomize();
        qvtest::pumpPendingMessages(); // the knobs tell the window asynchronously
        moved = 0;
        for (auto* parameter : { p.echoTime, p.echoTone, p.echoTail, p.echoSwing, p.echoDucking })
            moved += parameter->getValue() != parameter->getDefaultValue() ? 1 : 0;
    }

    // A random draw can land on a default, so one of the five knobs may seem unmoved.
    EXPECT_GE (moved, 4);
    // Echo Mix stays because it is locked; the three values after it stay although nothing locks
    // them.
    EXPECT_EQ (p.echoMix->getValue(), mixBefore);
    EXPECT_EQ (p.echoPingPong->getValue(), pingPongBefore);
    EXPECT_EQ (p.tapLevels[0]->getValue(), tapBefore);
    EXPECT_EQ (p.echoTapCount->getValue(), countBefore);
}

TEST (TopBar, TheBellListsTheNoticesClearsTheBadgeAndStaysLitWhileTheyShow)
{
    qvtest::EditorFixture f;
    tivorn::PluginNotifications::NotificationList list;
    list.add ({ "New Version Available: v.1.2.0", "", "https://veltrasund.example/account/", "update new" });
    f.processor->notifications.pushNotificationList (list);
    f.processor->notifications.hasNew.store (1);
    ASSERT_TRUE (f.processor->notifications.hasNewNotification());

    f.close();
    f.open(); // the badge is read when the window is built
    auto& w = f.window();
    EXPECT_EQ (w.getBadge().amount, 1);

    w.getBellButton().triggerClick();
    qvtest::pumpPendingMessages();
    EXPECT_EQ (w.getNotificationWindow().getNumEntries(), 1);
    EXPECT_TRUE (w.getNotificationWindow().isVisible());
    // The click clears both the window's badge and the processor's flag, so the badge does not
    // depend on the window being reopened.
    EXPECT_EQ (w.getBadge().amount, 0);
    EXPECT_FALSE (f.processor->notifications.hasNewNotification());

    // The bell's lit state follows the notice window at each refresh, so hiding the window takes
    // another refresh to show.
    w.refresh();
    EXPECT_TRUE (w.getBellButton().getToggleState());
    w.getNotificationWindow().setVisible (false);
    w.refresh();
    EXPECT_FALSE (w.getBellButton().getToggleState());
}

TEST (TopBar, WithNotificationsOffTheBellShowsOneFixedEntryAndKeepsTheBadge)
{
    qvtest::EditorFixture f;
    {
        tivorn::PluginSettings writer;
        writer.setGlobalInt (tivorn::settingsKeys::notificationsOn, 0, true);
    }
    tivorn::PluginNotifications::NotificationList list;
    list.add ({ "News", "", "#", "new" });
    f.processor->notifications.pushNotificationList (list);
    f.processor->notifications.hasNew.store (1);
    f.close();
    f.open();
    auto& w = f.window();
    ASSERT_EQ (w.getBadge().amount, 1);

    w.onNotificationsClicked();
    EXPECT_EQ (w.getNotificationWindow().getNumEntries(), 1);
    EXPECT_EQ (w.getBadge().amount, 1);
    EXPECT_TRUE (f.processor->notifications.hasNewNotification());
}

TEST (TopBar, TheLinksMenuOffersTheSiteAndFiveCommunityPages)
{
    qvtest::EditorFixture f;
    // The ids run on across the separator, which has none: the site is 1 and the community pages
    // are 2 to 6.
    EXPECT_EQ (qvtest::describeMenu (f.window().getLinksMenu()),
               (juce::StringArray { "1:veltrasund.example *", "---", "2:Join our Discord server *", "3:Follow us on Instagram *",
                                    "4:Follow us on Bluesky *", "5:Follow us on Facebook *", "6:Watch us on Youtube *" }));
}
