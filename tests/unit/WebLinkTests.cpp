/*
 * Checks which strings count as web addresses that may be opened, and what gets launched for them.
 * A table pairs each link with the expected verdict, and one test runs every row through both the
 * check and the opening call. While a recorder is alive it takes the place of the launch step, so
 * the arguments can be compared and no browser starts. The other test uses no recorder and calls
 * the launch function directly, so it starts a real process.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/WebLink.h"

namespace
{
struct LinkCase
{
    const char* link;
    bool openable;
};

// Many refused rows are an accepted form with one change, such as a leading space or hyphen. An
// escaped space (%20) passes, a literal one does not.
const LinkCase linkCases[] = {
    { "https://veltrasund.example/account/?source=pni", true },
    { "http://veltrasund.example", true },
    { "HTTPS://Veltrasund.Example/News#top", true },
    { "https://user@veltrasund.example:8443/a%20b?x=1&y=(2)", true },
    { "https://[::1]:8080/", true },
    { "", false },
    { "#", false },
    { "https://", false },
    { "https:///etc/passwd", false },
    { "https:veltrasund.example", false },
    { "//veltrasund.example/", false },
    { "veltrasund.example", false },
    { "/usr/bin/xterm", false },
    { "./run.sh", false },
    { "file:///etc/passwd", false },
    { "javascript:alert(1)", false },
    { "ftp://veltrasund.example/", false },
    { "mailto:someone@veltrasund.example", false },
    { "xdg-open", false },
    { "-https://veltrasund.example", false },
    { " https://veltrasund.example", false },
    { "https://veltrasund.example/a b", false },
    { "https://veltrasund.example/\"; rm -rf ~", false },
    { "https://veltrasund.example/'$(id)'", false },
    { "https://veltrasund.example/`id`", false },
    { "https://veltrasund.example/a\\b", false },
    { "https://veltrasund.example/<script>", false },
    { "https://veltrasund.example/\nsecond", false },
    { "https://veltrasund.example/\ttab", false },
    { "https://veltrasund.example/\x7f", false },
    { "https://veltrasund.example/caf\xc3\xa9", false },
};

/** Records what would have been started instead of starting it. */
struct RecordingLauncher
{
    std::vector<juce::StringArray> launches;
    // Declared after launches, so it is destroyed before the vector its callback fills. The
    // callback holds this, so a recorder must stay where it was built.
    tivorn::ScopedWebLinkLauncher scope { [this] (const juce::StringArray& arguments)
                                          {
                                              launches.push_back (arguments);
                                              return true;
                                          } };
};
} // namespace

TEST (WebLink, OnlyAbsoluteWebAddressesAreOpenedAndTheRestNeverReachTheLauncher)
{
    for (const auto& testCase : linkCases)
    {
        const auto link = juce::String::fromUTF8 (testCase.link);
        SCOPED_TRACE ("link: " + link.toStdString());
        // A fresh recorder for each row, so a count of one belongs to this link alone.
        RecordingLauncher launcher;

        EXPECT_EQ (tivorn::isOpenableWebLink (link), testCase.openable);
        EXPECT_EQ (tivorn::openWebLink (link), testCase.openable);

        if (testCase.openable)
        {
            ASSERT_EQ (launcher.launches.size(), 1u);
            // One argument vector, the link as a single argument: no shell ever sees it.
            EXPECT_EQ (launcher.launches[0], (juce::StringArray { "xdg-open", link }));
        }
        else
        {
            EXPECT_TRUE (launcher.launches.empty());
        }
    }
}

TEST (WebLink, AMissingProgramIsAQuietRefusalAndAPresentOneStarts)
{
    EXPECT_FALSE (tivorn::launchDetached ({ "qv-no-such-browser-program", "https://veltrasund.example" }));
    EXPECT_FALSE (tivorn::launchDetached ({}));
    // The program "true" ignores its arguments and exits at once.
    EXPECT_TRUE (tivorn::launchDetached ({ "true", "https://veltrasund.example" }));
}
