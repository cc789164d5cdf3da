/*
 * Starts xdg-open as a grandchild process, so the caller neither waits for the opener to finish
 * nor has to collect its exit status. openWebAddress and openFolder check their target first and
 * then meet in spawn. That uses the function stored through setSpawner or, while none is stored,
 * searches PATH and does the real fork and exec.
 */
#include "framework/core/DesktopLauncher.h"

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace tivorn::DesktopLauncher
{
namespace
{
/** The opener's full path from PATH, found before forking. */
juce::String findProgram (const juce::String& name)
{
    // The default list applies only when PATH is not set at all.
    const auto path = juce::SystemStats::getEnvironmentVariable ("PATH", "/usr/local/bin:/usr/bin:/bin");

    for (const auto& folder : juce::StringArray::fromTokens (path, ":", {}))
    {
        // A relative or empty PATH entry becomes an empty File, which never exists, so the current
        // directory is not searched.
        const juce::File candidate (juce::File::isAbsolutePath (folder) ? juce::File (folder).getChildFile (name) : juce::File());

        if (candidate.existsAsFile() && ::access (candidate.getFullPathName().toRawUTF8(), X_OK) == 0)
            return candidate.getFullPathName();
    }

    return {};
}

/** Starts the program detached from this process: an intermediate child starts it and exits at
    once, so nothing is left to reap and no thread of ours waits on it. */
bool spawnDetached (const juce::StringArray& arguments)
{
    if (arguments.isEmpty())
        return false;

    const auto program = findProgram (arguments[0]);

    if (program.isEmpty())
    {
        DBG ("no " << arguments[0] << " on this system");
        return false;
    }

    // Everything the children use is prepared here: after fork only exec and _exit run.
    std::vector<std::string> storage { program.toStdString() };
    // Starts at 1 because the full path already stands in for arguments[0].
    for (int i = 1; i < arguments.size(); ++i)
        storage.push_back (arguments[i].toStdString());

    // argv points into the strings of storage, so it is filled only once storage is complete; a
    // later push_back could move the strings and leave the pointers dangling.
    std::vector<char*> argv;
    for (auto& argument : storage)
        argv.push_back (argument.data());
    argv.push_back (nullptr);

    const auto child = ::fork();

    if (child < 0)
        return false;

    if (child == 0)
    {
        ::setsid();

        // The grandchild is orphaned when its parent exits, so the system reaps it. _exit is used
        // because exit would run this program's exit handlers in the copied process.
        if (::fork() == 0)
        {
            ::execv (argv[0], argv.data());
            ::_exit (127);
        }

        ::_exit (0);
    }

    int status = 0;
    // Waits only for the short-lived intermediate child, again whenever a signal interrupts the
    // call.
    while (::waitpid (child, &status, 0) < 0 && errno == EINTR)
    {
    }

    return WIFEXITED (status) && WEXITSTATUS (status) == 0;
}

Spawner& currentSpawner()
{
    // Built on first use and returned by reference, so setSpawner replaces the same object that
    // spawn reads.
    static Spawner spawner;
    return spawner;
}

bool spawn (const juce::StringArray& arguments)
{
    const auto& spawner = currentSpawner();
    return spawner ? spawner (arguments) : spawnDetached (arguments);
}
} // namespace

bool isOpenableWebAddress (const juce::String& address)
{
    if (address.isEmpty() || address.length() > 2048)
        return false;

    for (auto character : address)
        if (character <= 0x20 || character == 0x7f || character == '"' || character == '\'' || character == '\\'
            || character == '<' || character == '>' || character == '`')
            return false;

    const auto lower = address.toLowerCase();
    // The scheme is compared in lower case but the rest is cut from the original text. Any other
    // scheme leaves rest empty, which the host test then refuses.
    const auto rest = lower.startsWith ("https://") ? address.substring (8)
                    : lower.startsWith ("http://")  ? address.substring (7)
                                                    : juce::String();
    // The host ends at the first slash, question mark or hash, so a scheme followed directly by
    // one of these has an empty host.
    const auto host = rest.upToFirstOccurrenceOf ("/", false, false).upToFirstOccurrenceOf ("?", false, false)
                          .upToFirstOccurrenceOf ("#", false, false);
    return host.isNotEmpty() && ! host.startsWithChar ('-');
}

bool openWebAddress (const juce::String& address)
{
    return isOpenableWebAddress (address) && spawn ({ "xdg-open", address });
}

bool openFolder (const juce::File& folder)
{
    // The full path is absolute and begins with a slash, so the opener cannot take it for an
    // option.
    return folder.isDirectory() && spawn ({ "xdg-open", folder.getFullPathName() });
}

void setSpawner (Spawner spawner)
{
    currentSpawner() = std::move (spawner);
}
} // namespace tivorn::DesktopLauncher
