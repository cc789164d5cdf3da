#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qvtest
{
/** Points HOME, XDG_DATA_HOME and XDG_CONFIG_HOME at a fresh temporary folder for the life of
    the object, and keeps web requests on the loopback address. */
class SandboxedHome
{
public:
    SandboxedHome()
    {
        char pattern[] = "/tmp/qvtest-XXXXXX";
        const char* made = ::mkdtemp (pattern);
        root = made != nullptr ? made : "/tmp";
        ::setenv ("HOME", root.c_str(), 1);
        ::setenv ("XDG_DATA_HOME", (root + "/.local/share").c_str(), 1);
        ::setenv ("XDG_CONFIG_HOME", (root + "/.config").c_str(), 1);

        // No test reaches past the loopback address: a processor built with default settings
        // fetches notifications from the maker's address, and libcurl then asks a closed local
        // port as its proxy (refused at once, no name lookup) instead of the outside world.
        for (const auto* proxy : { "http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY" })
            ::setenv (proxy, "http://127.0.0.1:9", 1);
        for (const auto* exempt : { "no_proxy", "NO_PROXY" })
            ::setenv (exempt, "127.0.0.1,localhost", 1);
    }

    ~SandboxedHome()
    {
        if (root.rfind ("/tmp/qvtest-", 0) == 0)
        {
            std::error_code ignored;
            std::filesystem::remove_all (root, ignored);
        }
    }

    SandboxedHome (const SandboxedHome&) = delete;
    SandboxedHome& operator= (const SandboxedHome&) = delete;

    std::string root;
};
} // namespace qvtest
