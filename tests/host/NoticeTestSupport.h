#pragma once

// What an end-to-end notice test needs around the real module, without JUCE in the test
// process: a settings folder the plug-in reads, a stand-in for the desktop's link opener, a
// look at the plug-in's threads, and the overlay drawn by our own code in a separate process.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace hosttest
{
/** Sets an environment variable for the life of the object and puts the old value back after. */
class ScopedVariable
{
public:
    ScopedVariable (std::string variableName, const std::string& value)
        : name (std::move (variableName))
    {
        if (const char* old = std::getenv (name.c_str()))
            previous = old;
        ::setenv (name.c_str(), value.c_str(), 1);
    }

    ~ScopedVariable()
    {
        if (previous.has_value())
            ::setenv (name.c_str(), previous->c_str(), 1);
        else
            ::unsetenv (name.c_str());
    }

    ScopedVariable (const ScopedVariable&) = delete;
    ScopedVariable& operator= (const ScopedVariable&) = delete;

private:
    std::string name;
    std::optional<std::string> previous;
};

/** A fresh folder inside the test's sandboxed home, deleted afterwards. */
class ScopedFolder
{
public:
    explicit ScopedFolder (const std::string& prefix)
    {
        const char* home = std::getenv ("HOME");
        std::string pattern = std::string (home != nullptr ? home : "/tmp") + "/" + prefix + "-XXXXXX";
        if (const char* made = ::mkdtemp (pattern.data()))
            path = made;
    }

    ~ScopedFolder()
    {
        std::error_code ignored;
        if (! path.empty())
            std::filesystem::remove_all (path, ignored);
    }

    ScopedFolder (const ScopedFolder&) = delete;
    ScopedFolder& operator= (const ScopedFolder&) = delete;

    std::filesystem::path path;
};

inline bool writeTextFile (const std::filesystem::path& file, const std::string& text)
{
    std::error_code error;
    std::filesystem::create_directories (file.parent_path(), error);
    std::ofstream out (file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool> (out);
}

inline std::optional<std::string> readTextFile (const std::filesystem::path& file)
{
    std::ifstream in (file, std::ios::binary);
    if (! in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/** The plug-in's data folder (XDG_DATA_HOME) pointed at an empty folder of its own, with the
    maker-wide notifications switch on and the product's notification address set, as a user's
    settings files would have them. */
class NotificationDataHome
{
public:
    explicit NotificationDataHome (const std::string& baseAddress)
        : folder ("notice-data"),
          variable ("XDG_DATA_HOME", folder.path.string())
    {
        const auto settings = folder.path / "Veltrasund" / "Settings";
        written = writeTextFile (settings / "Veltrasund.qws", "<VELTRASUND_GLOBAL_SETTINGS QW-pn1=\"1\"/>")
                  && writeTextFile (settings / "QuorleVorl.qws",
                                    "<QuorleVorl_GLOBAL_SETTINGS NotificationAddress=\"" + baseAddress + "\"/>");
    }

    bool isReady() const { return written && ! folder.path.empty(); }

private:
    ScopedFolder folder;
    ScopedVariable variable;
    bool written = false;
};

/** Puts a program named xdg-open first on PATH that only writes down its arguments (their
    count, then one per line), so a click on a link can be checked without any browser. */
class RecordingLinkOpener
{
public:
    RecordingLinkOpener()
        : folder ("fake-xdg-open"),
          searchPath ("PATH", folder.path.string() + ":" + currentPath())
    {
        const auto script = folder.path / "xdg-open";
        const auto partial = (folder.path / "opened.part").string();
        // Written whole, then renamed, so the test never reads half a record.
        written = writeTextFile (script, "#!/bin/sh\n"
                                         "{ printf '%s\\n' \"$#\"; for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done; } > '"
                                             + partial + "' && mv '" + partial + "' '" + recordFile().string() + "'\n")
                  && ::chmod (script.c_str(), 0755) == 0;
    }

    bool isReady() const { return written; }

    std::filesystem::path recordFile() const { return folder.path / "opened"; }
    bool wasStarted() const { return std::filesystem::exists (recordFile()); }

    /** The arguments the opener was started with, the first line being their count. */
    std::vector<std::string> recordedLines() const
    {
        std::vector<std::string> lines;
        std::istringstream text (readTextFile (recordFile()).value_or (""));
        for (std::string line; std::getline (text, line);)
            lines.push_back (line);
        return lines;
    }

private:
    static std::string currentPath()
    {
        const char* path = std::getenv ("PATH");
        return path != nullptr ? path : "/usr/bin:/bin";
    }

    ScopedFolder folder;
    ScopedVariable searchPath;
    bool written = false;
};

/** Whether a thread of this process carries the name (as the kernel shows it, at most 15 bytes). */
inline bool hasThreadNamed (const std::string& name)
{
    bool found = false;
    if (auto* directory = ::opendir ("/proc/self/task"))
    {
        while (auto* entry = ::readdir (directory))
        {
            if (entry->d_name[0] == '.')
                continue;
            std::string comm = readTextFile (std::string ("/proc/self/task/") + entry->d_name + "/comm").value_or ("");
            while (! comm.empty() && (comm.back() == '\n' || comm.back() == '\r'))
                comm.pop_back();
            found = found || comm == name;
        }
        ::closedir (directory);
    }
    return found;
}

/** Runs a program with an argument vector and waits for it, at most the time limit (then it is
    killed); true when it ended with status 0. */
inline bool runProgram (const std::vector<std::string>& arguments, std::chrono::milliseconds limit)
{
    std::vector<std::string> storage (arguments);
    std::vector<char*> argv;
    for (auto& argument : storage)
        argv.push_back (argument.data());
    argv.push_back (nullptr);

    pid_t child = 0;
    if (argv.size() < 2 || ::posix_spawn (&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;

    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;)
    {
        const auto ended = ::waitpid (child, &status, WNOHANG);
        if (ended == child)
            return WIFEXITED (status) && WEXITSTATUS (status) == 0;
        if (ended < 0)
            return false;
        if (std::chrono::steady_clock::now() > end)
        {
            ::kill (child, SIGKILL);
            ::waitpid (child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for (std::chrono::milliseconds (5));
    }
}

/** 8-bit RGB rows of a picture, as HostWindow::capture gives them. */
struct RgbPicture
{
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgb;

    uint32_t at (uint32_t x, uint32_t y) const
    {
        const auto* pixel = rgb.data() + ((size_t) y * width + x) * 3;
        return ((uint32_t) pixel[0] << 16) | ((uint32_t) pixel[1] << 8) | pixel[2];
    }

    bool isValid() const { return width > 0 && height > 0 && rgb.size() == (size_t) width * height * 3; }
};

inline bool writeRgbFile (const std::filesystem::path& file, const RgbPicture& picture)
{
    return writeTextFile (file, std::string (picture.rgb.begin(), picture.rgb.end()));
}

inline RgbPicture readRgbFile (const std::filesystem::path& file, uint32_t width, uint32_t height)
{
    RgbPicture picture;
    const auto bytes = readTextFile (file).value_or ("");
    if (bytes.size() == (size_t) width * height * 3)
        picture = { width, height, std::vector<uint8_t> (bytes.begin(), bytes.end()) };
    return picture;
}
} // namespace hosttest
