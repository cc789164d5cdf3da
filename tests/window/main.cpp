#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include "support/TestEnvironment.h"
#include "support/XTestDriver.h"

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    // Before JUCE opens any window.
    qvtest::installNonFatalXErrorHandler();
    qvtest::SandboxedHome sandbox;
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    return RUN_ALL_TESTS();
}
