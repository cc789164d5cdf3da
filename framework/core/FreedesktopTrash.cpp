/*
 * Moves a file into a trash folder in the freedesktop layout, with the file in one subfolder and a
 * small info text in another. moveToTrash creates the folders, has claimInfoFile reserve a free
 * name by creating the info file, and only then renames the file to that name. If the rename
 * fails, the reservation is deleted and the file stays where it was.
 */
#include "framework/core/FreedesktopTrash.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "framework/core/PlatformFolders.h"

namespace tivorn
{
namespace
{
constexpr int maximumNameAttempts = 1000;

/** The path as a trash info file writes it: percent-encoded like a URL path. */
juce::String encodePath (const juce::String& path)
{
    juce::String result;

    // Works on UTF-8 bytes, not characters: a space becomes %20 and é becomes %C3%A9. A line break
    // becomes %0A and so cannot start a new line in the info file.
    for (const auto byte : std::string (path.toRawUTF8()))
    {
        // Without the unsigned step, bytes from 0x80 up could turn negative and print as eight hex
        // digits.
        const auto c = (unsigned char) byte;

        if (juce::CharacterFunctions::isLetterOrDigit ((char) c) || juce::String ("/-_.~").containsChar ((juce::juce_wchar) c))
            result << (char) c;
        else
            result << "%" << juce::String::toHexString ((int) c).paddedLeft ('0', 2).toUpperCase();
    }

    return result;
}

bool writeExclusively (const juce::File& target, const juce::String& text)
{
    // O_EXCL makes creation fail if the name exists, in one step, so two processes cannot both
    // claim it.
    const auto descriptor = ::open (target.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);

    if (descriptor < 0)
        return false;

    const auto* data = text.toRawUTF8();
    const auto size = (ssize_t) text.getNumBytesAsUTF8();
    const bool written = ::write (descriptor, data, (size_t) size) == size;
    ::close (descriptor);

    // A short write counts as a failure; deleting the file gives the name free again.
    if (! written)
        target.deleteFile();

    return written;
}
} // namespace

FreedesktopTrash::FreedesktopTrash() : folder (getMakerFolderParent().getChildFile ("Trash")) {}

FreedesktopTrash::FreedesktopTrash (const juce::File& trashFolder) : folder (trashFolder) {}

juce::String FreedesktopTrash::claimInfoFile (const juce::File& file, const juce::String& info) const
{
    const auto base = file.getFileNameWithoutExtension();
    const auto extension = file.getFileExtension();

    for (int attempt = 1; attempt <= maximumNameAttempts; ++attempt)
    {
        // For notes.txt the names tried are notes.txt, notes.2.txt, notes.3.txt and so on up to
        // notes.1000.txt.
        const auto name = attempt == 1 ? file.getFileName() : base + "." + juce::String (attempt) + extension;

        // A trashed file may lack its info file, and the later rename would silently replace it.
        if (getFilesFolder().getChildFile (name).exists())
            continue;

        // Any failure to create or write the info file, not just a taken name, leads on to the
        // next attempt.
        if (writeExclusively (getInfoFolder().getChildFile (name + ".trashinfo"), info))
            return name;
    }

    return {};
}

juce::Result FreedesktopTrash::moveToTrash (const juce::File& file) const
{
    // Folders are refused here too, since existsAsFile is false for them.
    if (! file.existsAsFile())
        return juce::Result::fail ("There is no file to move to the trash.");

    if (! getFilesFolder().createDirectory() || ! getInfoFolder().createDirectory())
        return juce::Result::fail ("The trash folder could not be created.");

    const auto info = "[Trash Info]\nPath=" + encodePath (file.getFullPathName()) + "\nDeletionDate="
                      + juce::Time::getCurrentTime().formatted ("%Y-%m-%dT%H:%M:%S") + "\n";
    const auto name = claimInfoFile (file, info);

    if (name.isEmpty())
        return juce::Result::fail ("The trash has no room for this file.");

    const auto target = getFilesFolder().getChildFile (name);

    // rename never copies, so it fails when the trash lies on another file system.
    if (std::rename (file.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) != 0)
    {
        getInfoFolder().getChildFile (name + ".trashinfo").deleteFile();
        return juce::Result::fail ("The file could not be moved to the trash.");
    }

    return juce::Result::ok();
}
} // namespace tivorn
