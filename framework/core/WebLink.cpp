/*
 * Checks web links and starts desktop programs without a shell. A link must pass tests of its
 * scheme, separator, characters and host before it is handed, as one argument, to the current
 * launcher; a folder only has to exist. The launcher is a shared static that a scoped object can
 * swap and put back, and by default it spawns a detached child. Child ids are kept in a second
 * static and collected at the next launch. No lock guards either static, so callers stay on one
 * thread.
 */
#include "framework/core/WebLink.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace tivorn
{
namespace
{
ScopedWebLinkLauncher::Launcher& currentLauncher()
{
    static ScopedWebLinkLauncher::Launcher launcher = launchDetached;
    return launcher;
}

/** RFC 3986's unreserved and reserved characters and "%", less the single quote: nothing here
    is a blank, a control character, a quote or a backslash. */
bool isAllowedUrlCharacter (juce::juce_wchar character)
{
    if ((character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z')
        || (character >= '0' && character <= '9'))
        return true;

    return juce::CharPointer_ASCII ("-._~:/?#[]@!$&()*+,;=%").indexOf (character) >= 0;
}

juce::String schemeOf (const juce::String& link)
{
    const auto colon = link.indexOfChar (':');
    return colon > 0 ? link.substring (0, colon).toLowerCase() : juce::String();
}

/** The host part of "scheme://user@host:port/...", empty when there is none. */
juce::String hostOf (const juce::String& link)
{
    // Without "://" indexOf would give -1 and start would be 2, so the caller checks the separator
    // first.
    const auto start = link.indexOf ("://") + 3;
    auto authority = link.substring (start);
    const auto end = authority.indexOfAnyOf ("/?#");

    if (end >= 0)
        authority = authority.substring (0, end);

    authority = authority.fromLastOccurrenceOf ("@", false, false);

    // An IPv6 host has colons of its own, so "[::1]:80" is cut at the bracket and not at the first
    // colon.
    if (authority.startsWithChar ('['))
        return authority.upToFirstOccurrenceOf ("]", true, false);

    return authority.upToFirstOccurrenceOf (":", false, false);
}

/** Children that have ended are collected here so that they do not linger as zombies; one
    still running is collected on a later call. */
std::vector<pid_t>& launchedChildren()
{
    static std::vector<pid_t> children;
    return children;
}

void reapEndedChildren()
{
    auto& children = launchedChildren();

    // With WNOHANG, waitpid answers 0 only while the child still runs; its id (ended) or -1 (no
    // longer ours to wait for) takes it off the list.
    children.erase (std::remove_if (children.begin(), children.end(),
                                    [] (pid_t child) { return ::waitpid (child, nullptr, WNOHANG) != 0; }),
                    children.end());
}
} // namespace

bool isOpenableWebLink (const juce::String& link)
{
    const auto scheme = schemeOf (link);

    if (scheme != "http" && scheme != "https")
        return false;

    if (! link.substring (scheme.length()).startsWith ("://"))
        return false;

    for (auto pointer = link.getCharPointer(); ! pointer.isEmpty(); ++pointer)
        if (! isAllowedUrlCharacter (*pointer))
            return false;

    return hostOf (link).isNotEmpty();
}

bool openWebLink (const juce::String& link)
{
    if (! isOpenableWebLink (link))
        return false;

    auto& launcher = currentLauncher();
    return launcher != nullptr && launcher (juce::StringArray { "xdg-open", link });
}

bool openFolder (const juce::File& folder)
{
    auto& launcher = currentLauncher();
    return folder.isDirectory() && launcher != nullptr && launcher (juce::StringArray { "xdg-open", folder.getFullPathName() });
}

bool launchDetached (const juce::StringArray& arguments)
{
    if (arguments.isEmpty() || arguments[0].isEmpty())
        return false;

    reapEndedChildren();

    // All strings are stored before any pointer is taken: a growing vector moves its strings,
    // which would leave earlier argv entries dangling.
    std::vector<std::string> storage;
    for (const auto& argument : arguments)
        storage.push_back (argument.toStdString());

    std::vector<char*> argv;
    for (auto& argument : storage)
        argv.push_back (argument.data());
    argv.push_back (nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_addopen (&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen (&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen (&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // The host may block signals on its main thread; the browser should not inherit that.
    posix_spawnattr_t attributes;
    posix_spawnattr_init (&attributes);
    sigset_t noSignals;
    sigemptyset (&noSignals);
    posix_spawnattr_setsigmask (&attributes, &noSignals);
    // Without this flag the signal mask set above would be ignored.
    posix_spawnattr_setflags (&attributes, POSIX_SPAWN_SETSIGMASK);

    pid_t child = 0;
    const auto result = ::posix_spawnp (&child, argv[0], &actions, &attributes, argv.data(), environ);

    posix_spawnattr_destroy (&attributes);
    posix_spawn_file_actions_destroy (&actions);

    if (result != 0)
        return false;

    launchedChildren().push_back (child);
    return true;
}

// The launcher replaced is kept, so nested objects restore the right one when destroyed in reverse
// order.
ScopedWebLinkLauncher::ScopedWebLinkLauncher (Launcher launcherToUse)
    : previous (std::exchange (currentLauncher(), std::move (launcherToUse)))
{
}

ScopedWebLinkLauncher::~ScopedWebLinkLauncher()
{
    currentLauncher() = std::move (previous);
}
} // namespace tivorn
