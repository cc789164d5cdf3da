#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include <juce_core/juce_core.h>

namespace qvtest
{
/** Sets an environment variable for the life of the object and puts the old value back after. */
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable (const char* variableName, std::optional<std::string> value)
        : name (variableName)
    {
        if (const char* old = std::getenv (name.c_str()))
            previous = old;

        if (value.has_value())
            ::setenv (name.c_str(), value->c_str(), 1);
        else
            ::unsetenv (name.c_str());
    }

    ~ScopedEnvironmentVariable()
    {
        if (previous.has_value())
            ::setenv (name.c_str(), previous->c_str(), 1);
        else
            ::unsetenv (name.c_str());
    }

private:
    std::string name;
    std::optional<std::string> previous;

    JUCE_DECLARE_NON_COPYABLE (ScopedEnvironmentVariable)
};

/** Gives the test its own empty data folder (XDG_DATA_HOME) inside the sandboxed home, so every
    test starts without a maker folder; the folder is deleted afterwards. */
class ScopedDataHome
{
public:
    ScopedDataHome()
        : folder (makeFolder()),
          variable ("XDG_DATA_HOME", folder.getFullPathName().toStdString())
    {
    }

    ~ScopedDataHome() { folder.deleteRecursively(); }

    /** The maker folder the settings record is expected to use below this data folder. */
    juce::File makerFolder() const { return folder.getChildFile ("Veltrasund"); }

    const juce::File folder;

private:
    ScopedEnvironmentVariable variable;

    static juce::File makeFolder()
    {
        const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
        auto made = home.getNonexistentChildFile ("data-home", "", false);
        made.createDirectory();
        return made;
    }
};
} // namespace qvtest
