#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include "support/HiddenSystemFonts.h"
#include "support/TestEnvironment.h"
#include "support/XTestDriver.h"

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    // As on a user's machine without Open Sans: only the embedded fonts may carry our texts.
    qvtest::hideSystemFontFamily ("OpenSans");
    // Before JUCE opens any window.
    qvtest::installNonFatalXErrorHandler();
    qvtest::SandboxedHome sandbox;
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    return RUN_ALL_TESTS();
}
