#pragma once

#include <juce_core/juce_core.h>

namespace tivorn
{
/** Folders and the two settings files on disk. Each owner builds its own record. */
class PluginSettings
{
public:
    PluginSettings() = default;

private:
    JUCE_DECLARE_NON_COPYABLE (PluginSettings)
};
} // namespace tivorn
