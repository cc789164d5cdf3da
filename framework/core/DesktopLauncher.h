#pragma once

#include <functional>

#include <juce_core/juce_core.h>

namespace tivorn
{
/** Hands a folder or a web address to the desktop's opener (xdg-open). The target is one element
    of an argument vector, never part of a shell command, so no text can change what runs. */
namespace DesktopLauncher
{
/** Starts a program with an argument vector; true when it could be started. */
using Spawner = std::function<bool (const juce::StringArray& arguments)>;

/** Only absolute http and https addresses with a host, without spaces, quotes or control characters. */
bool isOpenableWebAddress (const juce::String& address);

/** Opens the address in the default browser; false (and nothing started) for any other text. */
bool openWebAddress (const juce::String& address);

/** Opens an existing folder in the file browser. */
bool openFolder (const juce::File& folder);

/** Replaces the way programs are started (tests); an empty function restores the real one. */
void setSpawner (Spawner spawner);
} // namespace DesktopLauncher
} // namespace tivorn
