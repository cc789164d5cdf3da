/*
 * Builds a preset menu from folders on disk and keeps the label, the tick and the current number
 * in step with it. A rebuild numbers the files from 1 and stores each path at its number less one,
 * so the menu, itemPaths, nextId and currentId belong together and a number holds only until the
 * next rebuild. Choosing an item or stepping turns the number into a path, rebuilds, finds the
 * path's new number and then tells the listeners.
 */
#include "framework/ui/ComboboxSubmenu.h"

#include <climits>
#include <cstdlib>

#include "framework/core/WebLink.h"

namespace tivorn
{
namespace
{
constexpr float labelFontHeight = 14.0f;
constexpr int menuItemHeight = 24;
constexpr int menuColumns = 2;

/** The folder's real path, so that a link cycle is scanned once. */
juce::String realPathOf (const juce::File& folder)
{
    char resolved[PATH_MAX];
    return ::realpath (folder.getFullPathName().toRawUTF8(), resolved) != nullptr ? juce::String (juce::CharPointer_UTF8 (resolved))
                                                                                : folder.getFullPathName();
}
} // namespace

ComboboxSubmenu::ComboboxSubmenu()
{
    addAndMakeVisible (label);
    label.setJustificationType (juce::Justification::centred);
    label.setFont (juce::Font (labelFontHeight, juce::Font::plain));
    label.setColour (juce::Label::textColourId, juce::Colour (0xffd2d2d2));
    // Presses on the label have to reach this component, whose mouseDown opens the menu.
    label.setInterceptsMouseClicks (false, false);
    menu.setLookAndFeel (&getLookAndFeel());
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    revealFolder = [] (const juce::File& folder) { openFolder (folder); };
}

ComboboxSubmenu::~ComboboxSubmenu()
{
    menu.setLookAndFeel (nullptr);
    label.setLookAndFeel (nullptr);
}

void ComboboxSubmenu::setMenuLookAndFeel (juce::LookAndFeel* lookAndFeel)
{
    label.setLookAndFeel (lookAndFeel);
    menu.setLookAndFeel (lookAndFeel);
}

void ComboboxSubmenu::lookAndFeelChanged()
{
    menu.setLookAndFeel (&getLookAndFeel());
}

void ComboboxSubmenu::resized()
{
    label.setBounds (getLocalBounds());
}

juce::File ComboboxSubmenu::getRoot()
{
    return juce::File (rootFolder.isNotEmpty() ? rootFolder : settings.getProductDataFolder());
}

//==============================================================================
juce::Array<juce::File> ComboboxSubmenu::sortedChildren (const juce::File& folder, int whatToFind, const juce::String& pattern)
{
    auto children = folder.findChildFiles (whatToFind, false, pattern, juce::File::FollowSymlinks::yes);
    // Natural order without regard to case puts "Pad 2" before "pad 10".
    std::sort (children.begin(), children.end(), [] (const juce::File& a, const juce::File& b)
               { return a.getFileName().compareNatural (b.getFileName(), false) < 0; });
    return children;
}

void ComboboxSubmenu::addPresetFiles (const juce::File& folder, juce::PopupMenu& target)
{
    for (const auto& file : sortedChildren (folder, juce::File::findFiles, presetPattern))
    {
        // nextId and itemPaths grow together: the third file gets id 3 and its path lands at index
        // 2.
        const auto id = nextId++;
        target.addItem (id, file.getFileNameWithoutExtension(), true, id == currentId);
        itemPaths.add (file.getFullPathName());
    }
}

void ComboboxSubmenu::scanFolder (const juce::File& folder, juce::PopupMenu& target, std::set<juce::String>& visited)
{
    for (auto child : sortedChildren (folder, juce::File::findDirectories, "*"))
    {
        // From here on the target stands for the link, so its name is the one checked for
        // exclusion and shown in the menu.
        if (child.isSymbolicLink() && child.getLinkedTarget().isDirectory())
            child = child.getLinkedTarget();

        if (! child.isDirectory() || excludedFolderNames.contains (child.getFileName()))
            continue;

        // Only files directly in the folder count; one that holds nothing but sub-folders is left
        // out with everything below it.
        if (presetFoldersOnly && child.findChildFiles (juce::File::findFiles, false, presetPattern).isEmpty())
            continue;

        // A link back to an ancestor would otherwise nest without end.
        if (! visited.insert (realPathOf (child)).second)
            continue;

        juce::PopupMenu subMenu;
        // Sub-folders come before the folder's own files, and this order sets the numbers: with x
        // in a sub-folder and y beside it, x gets 1 and y gets 2.
        scanFolder (child, subMenu, visited);
        addPresetFiles (child, subMenu);
        target.addSubMenu (child.getFileName(), subMenu, true);
    }
}

void ComboboxSubmenu::rebuildMenu (bool deferred)
{
    if (deferred)
    {
        currentId = -1;
        // Starting a running timer again restarts its wait, so a burst of requests ends in one
        // scan. Until then the old menu and paths stay in use.
        startTimer (deferredRebuildMs);
        return;
    }

    menu.clear();
    itemPaths.clear();
    nextId = 1;

    juce::Array<juce::File> roots;

    // Extra roots replace the default root in the list, while the "Open presets folder" item still
    // opens getRoot().
    if (extraRoots.isEmpty())
        roots.add (getRoot());
    else
        for (const auto& extra : extraRoots)
            roots.add (juce::File (extra));

    for (const auto& root : roots)
    {
        // The set starts afresh for each root, so a folder that two roots reach is listed under
        // both. The root itself is in it, so a link back to it is skipped.
        std::set<juce::String> visited { realPathOf (root) };
        scanFolder (root, menu, visited);
        addPresetFiles (root, menu);
    }

    menu.addSeparator();
    menu.addItem (openFolderId, "Open presets folder", true, false);
    menuBuilt = true;
}

void ComboboxSubmenu::timerCallback()
{
    // JUCE timers repeat until stopped; this one is to fire once.
    stopTimer();
    rebuildMenu (false);
}

//==============================================================================
void ComboboxSubmenu::normalisePresetPath (juce::String& path)
{
    path = path.replaceCharacter ('\\', '/');

    // "D:\Bank\a.qwp" is "D:/Bank/a.qwp" by now and becomes "/Bank/a.qwp". Only capital letters
    // from C to Z count as a drive.
    if (path.length() >= 2 && path[1] == ':' && path[0] >= 'C' && path[0] <= 'Z')
        path = path.substring (2);
}

void ComboboxSubmenu::setCurrentPreset (juce::String pathOrName, bool verbatim, bool rebuildFirst)
{
    // The rebuild has to come before the lookup below, which needs the new numbering.
    if (rebuildFirst)
        rebuildMenu (false);

    if (verbatim)
    {
        label.setText (pathOrName, juce::dontSendNotification);
        return;
    }

    if (pathOrName == "Init")
    {
        label.setText ("Init", juce::dontSendNotification);
        // Number 1 becomes current, so the first listed preset is ticked and selectNext goes on
        // from there.
        currentId = 1;
        tickCurrentItem();
        return;
    }

    normalisePresetPath (pathOrName);
    // File names on Linux are shown as they are stored: there is no decomposed form to fold.
    label.setText (juce::File::createFileWithoutCheckingPath (pathOrName).getFileNameWithoutExtension(),
                   juce::dontSendNotification);

    // A path at index 3 gives id 4. An existing file that is not listed gives -1 + 1 = 0, which
    // stands for no current item.
    if (juce::File::isAbsolutePath (pathOrName) && juce::File (pathOrName).existsAsFile())
        currentId = itemPaths.indexOf (pathOrName) + 1;

    if (! menuBuilt)
        rebuildMenu (false);

    tickCurrentItem();
}

void ComboboxSubmenu::tickCurrentItem()
{
    // The menu was built with the ticks of its moment; a preset made current since (saved, or
    // loaded from a host's state) is ticked in place instead of the one before it.
    for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
    {
        auto& item = it.getItem();

        // Sub-menu headings, the separator and the folder item carry no preset number and are left
        // alone.
        if (item.subMenu == nullptr && ! item.isSeparator && item.itemID != openFolderId)
            item.isTicked = item.itemID == currentId;
    }
}

juce::String ComboboxSubmenu::getCurrentPresetName() const
{
    return currentId > 0 && currentId < nextId ? itemPaths[currentId - 1] : juce::String();
}

void ComboboxSubmenu::selectItem (int itemId)
{
    if (itemId == openFolderId)
    {
        if (revealFolder)
            revealFolder (getRoot());
        return;
    }

    currentId = itemId;
    // The path is read before setCurrentPreset rebuilds the menu, because afterwards the same
    // number may belong to another file.
    const auto path = itemId > 0 && itemId < nextId ? itemPaths[itemId - 1] : juce::String();
    setCurrentPreset (path, false, true);
    // JUCE delivers this message later, so listeners ask for the current preset when they are
    // called.
    sendChangeMessage();
}

void ComboboxSubmenu::selectNext()
{
    // With nothing current the first preset is next.
    selectItem (currentId >= 1 && currentId + 1 < nextId ? currentId + 1 : 1);
}

void ComboboxSubmenu::selectPrevious()
{
    // With three presets nextId is 4: from 3 this goes to 2, and from 1, or with nothing current,
    // to 3.
    selectItem (currentId > 1 ? currentId - 1 : nextId - 1);
}

void ComboboxSubmenu::mouseDown (const juce::MouseEvent&)
{
    // The menu closes long after this call returns, and the component may be deleted by then.
    const juce::WeakReference<ComboboxSubmenu> self (this);
    menu.showMenuAsync (juce::PopupMenu::Options()
                            .withTargetComponent (this)
                            .withMinimumWidth (getWidth())
                            .withMaximumNumColumns (menuColumns)
                            .withStandardItemHeight (menuItemHeight),
                        [self] (int result)
                        {
                            // A result of 0 means the menu was dismissed without a choice.
                            if (self != nullptr && result != 0)
                                self->selectItem (result);
                        });
}
} // namespace tivorn
