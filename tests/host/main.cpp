#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

// Each test process gets its own empty home: the plug-in keeps its settings and presets there.
int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    char pattern[] = "/tmp/qvhosttest-XXXXXX";
    const char* root = ::mkdtemp (pattern);
    if (root != nullptr)
    {
        ::setenv ("HOME", root, 1);
        ::setenv ("XDG_DATA_HOME", (std::string (root) + "/.local/share").c_str(), 1);
        ::setenv ("XDG_CONFIG_HOME", (std::string (root) + "/.config").c_str(), 1);
    }

    const auto result = RUN_ALL_TESTS();

    if (root != nullptr)
    {
        std::error_code ignored;
        std::filesystem::remove_all (root, ignored);
    }
    return result;
}
