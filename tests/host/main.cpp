#include <gtest/gtest.h>

#include "tests/support/TestEnvironment.h"
#include "tools/host/SanitizerOptions.h"

// Each test process gets its own empty home: the plug-in keeps its settings and presets there.
int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    const qvtest::SandboxedHome sandbox;
    return RUN_ALL_TESTS();
}
