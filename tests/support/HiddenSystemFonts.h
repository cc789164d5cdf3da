#pragma once

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace qvtest
{
/** Hides one font family of the machine from JUCE for the whole test process, as on a user's
    machine that lacks it: the embedded fonts must then carry every text on their own.

    JUCE on Linux does not ask fontconfig; it scans the folders of fonts.conf, or instead those
    named in JUCE_FONT_PATH. This names every font folder of the machine whose tree holds no file
    of the family (file names starting with `filePrefix`, case-insensitive). Call it before JUCE
    first touches a font. */
inline void hideSystemFontFamily (const std::string& filePrefix)
{
    namespace fs = std::filesystem;

    const auto lower = [] (std::string text)
    {
        std::transform (text.begin(), text.end(), text.begin(), [] (unsigned char c) { return (char) std::tolower (c); });
        return text;
    };
    const auto isFontFile = [&lower] (const fs::path& path)
    {
        const auto extension = lower (path.extension().string());
        return extension == ".ttf" || extension == ".otf" || extension == ".ttc" || extension == ".pfb";
    };

    std::set<std::string> withFonts, withHidden;
    for (const char* root : { "/usr/share/fonts", "/usr/local/share/fonts" })
    {
        std::error_code error;
        for (fs::recursive_directory_iterator it (root, fs::directory_options::skip_permission_denied, error), end;
             it != end; it.increment (error))
        {
            if (error || ! it->is_regular_file (error) || ! isFontFile (it->path()))
                continue;

            const auto folder = it->path().parent_path().string();
            withFonts.insert (folder);
            if (lower (it->path().filename().string()).rfind (lower (filePrefix), 0) == 0)
                withHidden.insert (folder);
        }
    }

    // JUCE scans each folder with its sub-folders: a folder above a hidden one would bring it back.
    const auto holdsHidden = [&withHidden] (const std::string& folder)
    {
        for (const auto& hidden : withHidden)
            if (hidden == folder || hidden.rfind (folder + "/", 0) == 0)
                return true;
        return false;
    };

    std::string path;
    for (const auto& folder : withFonts)
        if (! holdsHidden (folder))
            path += (path.empty() ? "" : ";") + folder;

    // An empty JUCE_FONT_PATH would send JUCE back to fonts.conf.
    ::setenv ("JUCE_FONT_PATH", path.empty() ? "/nonexistent-font-folder" : path.c_str(), 1);
}
} // namespace qvtest
