#pragma once

#include <functional>
#include <set>

#include <juce_gui_basics/juce_gui_basics.h>

#include "framework/core/PluginSettings.h"

namespace tivorn
{
/** The preset chooser: a label with the current preset's name and, when pressed, a menu of the
    preset folders (one sub-menu per folder, one item per preset file) ending in "Open presets
    folder". It numbers the presets depth first, steps through them with wrap-around and tells its
    owner through the change broadcaster when the user chose one; loading is the owner's work.
    Message thread only. */
class ComboboxSubmenu : public juce::Component,
                        public juce::ChangeBroadcaster,
                        private juce::Timer
{
public:
    ComboboxSubmenu();
    ~ComboboxSubmenu() override;

    static constexpr int openFolderId = 99999;
    static constexpr const char* presetPattern = "*.qwp";
    static constexpr int deferredRebuildMs = 1000;

    void setMenuLookAndFeel (juce::LookAndFeel* lookAndFeel);
    /** Rebuilds from disk now, or (deferred) forgets the current item and rebuilds a second later. */
    void rebuildMenu (bool deferred);
    /** Shows a preset path (or the verbatim text) in the label and makes its item current. */
    void setCurrentPreset (juce::String pathOrName, bool verbatim = false, bool rebuildFirst = false);
    void selectItem (int itemId);
    void selectNext();
    void selectPrevious();
    /** The current item's path, or an empty string when no listed item is current. */
    juce::String getCurrentPresetName() const;

    /** Backslashes become slashes and a drive prefix ("C:" ... "Z:") at the start is dropped. */
    static void normalisePresetPath (juce::String& path);

    const juce::PopupMenu& getMenu() const noexcept { return menu; }
    const juce::StringArray& getItemPaths() const noexcept { return itemPaths; }
    int getCurrentId() const noexcept { return currentId; }
    int getNextId() const noexcept { return nextId; }
    juce::String getLabelText() const { return label.getText(); }
    /** The folder the menu lists (the product data folder unless rootFolder is set). */
    juce::File getRoot();

    /** Reveals a folder to the user; replaceable for tests. */
    std::function<void (const juce::File&)> revealFolder;

    juce::String rootFolder;
    juce::StringArray excludedFolderNames;
    bool presetFoldersOnly = false;
    juce::StringArray extraRoots;

    void mouseDown (const juce::MouseEvent&) override;
    void lookAndFeelChanged() override;
    void resized() override;

private:
    void timerCallback() override;
    void tickCurrentItem();
    void scanFolder (const juce::File& folder, juce::PopupMenu& target, std::set<juce::String>& visited);
    void addPresetFiles (const juce::File& folder, juce::PopupMenu& target);
    static juce::Array<juce::File> sortedChildren (const juce::File& folder, int whatToFind, const juce::String& pattern);

    bool menuBuilt = false;
    juce::Label label;
    juce::PopupMenu menu;
    juce::StringArray itemPaths;
    int nextId = 1;
    int currentId = -1;
    PluginSettings settings;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ComboboxSubmenu)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComboboxSubmenu)
};
} // namespace tivorn
