#include <cstdlib>
#include <initializer_list>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tools/host/SanitizerOptions.h"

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

    // No test reaches past the loopback address: the product fetches notifications from the
    // maker's address, and libcurl then asks a closed local port as its proxy (refused at once,
    // no name lookup) instead of the outside world.
    for (const auto* proxy : { "http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY" })
        ::setenv (proxy, "http://127.0.0.1:9", 1);
    for (const auto* exempt : { "no_proxy", "NO_PROXY" })
        ::setenv (exempt, "127.0.0.1,localhost", 1);

    const auto result = RUN_ALL_TESTS();

    if (root != nullptr)
    {
        std::error_code ignored;
        std::filesystem::remove_all (root, ignored);
    }
    return result;
}
