#pragma once

#include <juce_core/juce_core.h>

namespace tivorn
{
/** The folder that holds the maker's folder tree (the maker folder is this plus the maker name).

    This is the one place that decides where the maker's shared data lives on each platform.
    On macOS and Windows it is the machine's shared documents folder. On Linux that folder is
    "/opt", which a normal user cannot write, so the user's data folder of the XDG base-directory
    rules is used instead: $XDG_DATA_HOME when it is set to an absolute path, else
    ~/.local/share. */
juce::File getMakerFolderParent();
} // namespace tivorn
