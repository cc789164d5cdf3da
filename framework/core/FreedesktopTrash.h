#pragma once

#include <juce_core/juce_core.h>

namespace tivorn
{
/** Moves files into the user's trash the way desktop file managers do, so the user can restore
    them: the file goes to Trash/files and a Trash/info/NAME.trashinfo records where it came from
    and when. The info file is created first (exclusively, which also settles name clashes), the
    file is then renamed into place; on any failure nothing is left behind. */
class FreedesktopTrash
{
public:
    /** The trash folder: $XDG_DATA_HOME/Trash, else ~/.local/share/Trash. */
    FreedesktopTrash();
    explicit FreedesktopTrash (const juce::File& trashFolder);

    juce::Result moveToTrash (const juce::File& file) const;

    juce::File getFilesFolder() const { return folder.getChildFile ("files"); }
    juce::File getInfoFolder() const { return folder.getChildFile ("info"); }

private:
    /** Creates NAME.trashinfo (or NAME.2.trashinfo ...) exclusively; the trash name chosen. */
    juce::String claimInfoFile (const juce::File& file, const juce::String& info) const;

    juce::File folder;
};
} // namespace tivorn
