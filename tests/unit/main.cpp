#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include "support/HiddenSystemFonts.h"
#include "support/TestEnvironment.h"

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    // As on a user's machine without Open Sans: only the embedded fonts may carry our texts.
    qvtest::hideSystemFontFamily ("OpenSans");
    // Every test process gets its own empty home, so no test touches a real user's folders.
    qvtest::SandboxedHome sandbox;
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    return RUN_ALL_TESTS();
}
