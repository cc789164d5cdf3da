#pragma once

#include <memory>

#include <juce_core/juce_core.h>

namespace tivorn
{
/** The keys of every preference the product keeps. Maker-wide keys begin "QW-". */
namespace settingsKeys
{
// Product settings file.
inline constexpr const char* windowSize = "WindowSize";
inline constexpr const char* clearStart = "ClearStart";
inline constexpr const char* clearReset = "ClearReset";
inline constexpr const char* clearBypass = "ClearBypass";
inline constexpr const char* softClip = "SoftClip";
inline constexpr const char* hardClip = "HardClip";
inline constexpr const char* brightness = "Brightness";
inline constexpr const char* contrast = "Contrast";
inline constexpr const char* customSamplesPath = "CustomSamplesPath";
inline constexpr const char* notificationAddress = "NotificationAddress";

// Maker-wide settings file.
inline constexpr const char* leftHandedMouse = "QW-LHMouse";
inline constexpr const char* accelerateGui = "QW-AccelerateGUI";
inline constexpr const char* notificationsOn = "QW-pn1";
} // namespace settingsKeys

/** Folders and the two settings files on disk. Each owner builds its own record.

    Each settings file is one XML element whose attributes are the settings. A record loads a
    file on first use and keeps it in memory until its owner loads again; the files are the
    common truth between records and instances, so callers that need the newest values load
    first, set their keys and save once. Message thread only, except the path getters, which
    only build paths and create folders. */
class PluginSettings
{
public:
    PluginSettings();
    ~PluginSettings();

    // ---- folders and files (path texts; folder getters create what is missing) ----
    juce::String getMakerFolder() const;
    /** The root of the preset files. */
    juce::String getProductDataFolder() const;
    juce::String getSettingsFolder() const;
    juce::String getTempFolder() const;
    juce::String getNewsFolder() const;
    /** The settings folder is created, the file is not. */
    juce::String getProductSettingsFile() const;
    juce::String getGlobalSettingsFile() const;
    juce::String getNewsCacheFile() const;

    /** Follows a symbolic link at path and, when asked, creates the folder and its parents
        when nothing exists there. A failed creation is ignored: later file access fails instead. */
    static juce::String resolveFolder (const juce::String& path, bool create);

    // Folders the framework offers that this product does not use.
    juce::String getPatternsFolder() const;
    juce::String getRecordingsFolder() const;
    juce::String getLanguagesFolder (bool forThisProduct) const;
    juce::String getCustomSamplesFolder();
    static juce::String getExecutablePath();

    // ---- documents ----
    /** Reads the file into memory, creating an empty file when there is none; an unreadable file
        gives an empty element. With rebuild, the attributes are put in case-insensitive order and
        child elements are dropped. Never answers null. */
    juce::XmlElement* loadProductSettings (bool rebuild);
    juce::XmlElement* loadGlobalSettings (bool rebuild);
    /** Writes the whole document over its file in one step; false when the file could not be
        written, and then the old file is left as it was. */
    bool saveProductSettings();
    bool saveGlobalSettings();

    // ---- typed access; a getter answers the default when the key is missing ----
    juce::String getProductString (const juce::String& key, const juce::String& defaultValue = {});
    bool getProductBool (const juce::String& key, bool defaultValue);
    int getProductInt (const juce::String& key, int defaultValue);
    /** A value that is not a finite number reads as the default. */
    double getProductDouble (const juce::String& key, double defaultValue);
    bool setProductString (const juce::String& key, const juce::String& value, bool saveNow);
    bool setProductInt (const juce::String& key, int value, bool saveNow);
    bool setProductDouble (const juce::String& key, double value, bool saveNow);

    juce::String getGlobalString (const juce::String& key, const juce::String& defaultValue = {});
    bool getGlobalBool (const juce::String& key, bool defaultValue);
    int getGlobalInt (const juce::String& key, int defaultValue);
    double getGlobalDouble (const juce::String& key, double defaultValue);
    bool setGlobalString (const juce::String& key, const juce::String& value, bool saveNow);
    bool setGlobalInt (const juce::String& key, int value, bool saveNow);
    bool setGlobalDouble (const juce::String& key, double value, bool saveNow);

    juce::String getProductRootTag() const;
    static constexpr const char* globalRootTag = "VELTRASUND_GLOBAL_SETTINGS";
    /** Between the maker folder and the product key in the product data folder's path. */
    static constexpr const char* productDataSubPath = "Presets";
    /** Settings files are a few hundred bytes; anything bigger is treated as unreadable. */
    static constexpr size_t maxSettingsFileBytes = 1024 * 1024;

    const juce::String productKey;
    const juce::String makerName;

private:
    std::unique_ptr<juce::XmlElement> productSettings;
    std::unique_ptr<juce::XmlElement> globalSettings;

    /** Settings files are written only inside the maker folder when reached through a link. */
    static juce::XmlElement* loadDocument (std::unique_ptr<juce::XmlElement>& document,
                                           const juce::File& file,
                                           const juce::String& rootTag,
                                           bool rebuild,
                                           const juce::File& makerFolder);
    static bool saveDocument (const juce::XmlElement& document, const juce::File& file, const juce::File& makerFolder);
    juce::XmlElement& productDocument();
    juce::XmlElement& globalDocument();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginSettings)
};
} // namespace tivorn
