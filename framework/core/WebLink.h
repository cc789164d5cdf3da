#pragma once

#include <functional>

#include <juce_core/juce_core.h>

namespace tivorn
{
/** True only for an absolute http or https address with a host, made of printable ASCII
    characters that a URL may carry unescaped, without blanks, quotes or backslashes.

    Links reach us from outside (a downloaded notice), so everything else, file paths,
    "javascript:" and other schemes, control characters and the "#" placeholder, counts as no
    link at all. */
bool isOpenableWebLink (const juce::String& link);

/** Hands an openable link to the desktop's browser (xdg-open) and answers whether it was handed
    over; any other text is ignored and answers false. Message thread. */
bool openWebLink (const juce::String& link);

/** Shows an existing folder in the desktop's file browser (xdg-open with the path as its one
    argument); false for anything that is not a folder. Message thread. */
bool openFolder (const juce::File& folder);

/** Starts a program with the given argument vector (the first item is the program, looked up on
    PATH) without a shell, its output going nowhere, and does not wait for it. Answers false when
    it could not be started (a missing program is no error worth telling the user about). */
bool launchDetached (const juce::StringArray& arguments);

/** Replaces the program launcher that openWebLink uses for as long as it lives, so tests can
    see what would have been started without starting anything. Message thread. */
class ScopedWebLinkLauncher final
{
public:
    using Launcher = std::function<bool (const juce::StringArray& arguments)>;

    explicit ScopedWebLinkLauncher (Launcher launcherToUse);
    ~ScopedWebLinkLauncher();

private:
    Launcher previous;

    JUCE_DECLARE_NON_COPYABLE (ScopedWebLinkLauncher)
};
} // namespace tivorn
