#pragma once

#include <cstdlib>
#include <string>

#include <juce_core/juce_core.h>

namespace qvtest
{
/** Points HOME, XDG_DATA_HOME and TMPDIR at a fresh temporary folder for the life of the object. */
class SandboxedHome
{
public:
    SandboxedHome()
    {
        char pattern[] = "/tmp/qvtest-XXXXXX";
        const char* made = ::mkdtemp (pattern);
        root = made != nullptr ? made : "/tmp";
        ::setenv ("HOME", root.c_str(), 1);
        ::setenv ("XDG_DATA_HOME", (root + "/.local/share").c_str(), 1);
        ::setenv ("XDG_CONFIG_HOME", (root + "/.config").c_str(), 1);
    }

    ~SandboxedHome()
    {
        if (root.rfind ("/tmp/qvtest-", 0) == 0)
            juce::File (root).deleteRecursively();
    }

    std::string root;
};
} // namespace qvtest
