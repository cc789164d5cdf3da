#include "framework/core/PlatformFolders.h"

#include <cstdlib>

namespace tivorn
{
juce::File getMakerFolderParent()
{
#if JUCE_LINUX || JUCE_BSD
    // The XDG rules say a relative value is invalid and must be ignored.
    if (const char* dataHome = std::getenv ("XDG_DATA_HOME"))
    {
        const auto path = juce::String::fromUTF8 (dataHome);
        if (path.startsWithChar ('/'))
            return juce::File (path);
    }

    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".local/share");
#else
    return juce::File::getSpecialLocation (juce::File::commonDocumentsDirectory);
#endif
}
} // namespace tivorn
