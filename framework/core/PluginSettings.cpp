/*
 * Builds the paths of the maker's folder tree and keeps the preferences as attributes of two XML
 * elements, one per settings file. Each typed getter and setter reaches its element through
 * productDocument or globalDocument, which load the file on first use, so no explicit load has to
 * come first. From then on reads come from memory, and a setter reaches the disk only when saveNow
 * is true. A save writes the whole element, so a record that has been open for a while should load
 * before it sets and saves, or it puts back old values over another record's.
 */
#include "framework/core/PluginSettings.h"

#include <cmath>

#include "framework/core/PlatformFolders.h"
#include "framework/core/SafeFiles.h"

namespace tivorn
{
namespace
{
constexpr const char* productName = "Quorle Vorl";
constexpr const char* makerDisplayName = "Veltrasund";
constexpr const char* settingsFileExtension = ".qws";
constexpr const char* newsFileExtension = ".qwn";

// Makes a display name fit for file names and XML tags, neither of which should carry blanks here:
// "Quorle Vorl" becomes "QuorleVorl".
juce::String withoutBlanks (const juce::String& name)
{
    return name.removeCharacters (" \t");
}

juce::String joinPath (const juce::String& folder, const juce::String& child)
{
    return folder + juce::File::getSeparatorString() + child;
}

// Text such as "inf" or "nan" in a settings file parses to a double that would spoil later
// arithmetic, so it is swapped for the fallback.
double finiteOr (double value, double fallback)
{
    return std::isfinite (value) ? value : fallback;
}
} // namespace

// Touches no disk: both documents stay null until the first load or typed access.
PluginSettings::PluginSettings()
    : productKey (withoutBlanks (productName)),
      makerName (withoutBlanks (makerDisplayName))
{
}

PluginSettings::~PluginSettings() = default;

juce::String PluginSettings::resolveFolder (const juce::String& path, bool create)
{
    juce::File folder (path);

    // Done before the existence check, so that a link whose target is gone gets the target folder
    // created.
    if (folder.isSymbolicLink())
        folder = folder.getLinkedTarget();

    // Anything at the path counts as existing, a plain file too; the path is then returned without
    // a folder being made.
    if (create && ! folder.exists())
        folder.createDirectory();

    return folder.getFullPathName();
}

// Nothing is cached: the getters built on this one walk the chain again at each call, so a folder
// deleted meanwhile comes back. They read only constant members, which lets a second thread call
// them.
juce::String PluginSettings::getMakerFolder() const
{
    return resolveFolder (joinPath (getMakerFolderParent().getFullPathName(), makerName), true);
}

juce::String PluginSettings::getProductDataFolder() const
{
    // Resolved in two steps because the presets folder may itself be a link; the product key is
    // then added to its target.
    const auto parent = resolveFolder (joinPath (getMakerFolder(), productDataSubPath), true);
    return resolveFolder (joinPath (parent, productKey), true);
}

juce::String PluginSettings::getSettingsFolder() const
{
    return resolveFolder (joinPath (getMakerFolder(), "Settings"), true);
}

juce::String PluginSettings::getTempFolder() const
{
    return resolveFolder (joinPath (getMakerFolder(), "Temp"), true);
}

juce::String PluginSettings::getNewsFolder() const
{
    return resolveFolder (joinPath (getTempFolder(), "News"), true);
}

juce::String PluginSettings::getProductSettingsFile() const
{
    return joinPath (getSettingsFolder(), productKey + settingsFileExtension);
}

juce::String PluginSettings::getGlobalSettingsFile() const
{
    return joinPath (getSettingsFolder(), makerName + settingsFileExtension);
}

juce::String PluginSettings::getNewsCacheFile() const
{
    return joinPath (getNewsFolder(), productKey + newsFileExtension);
}

juce::String PluginSettings::getPatternsFolder() const
{
    return resolveFolder (joinPath (getProductDataFolder(), "Patterns"), true);
}

juce::String PluginSettings::getRecordingsFolder() const
{
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    return resolveFolder (joinPath (documents.getFullPathName(), "Recordings"), true);
}

juce::String PluginSettings::getLanguagesFolder (bool forThisProduct) const
{
    const auto languages = resolveFolder (joinPath (getMakerFolder(), "Languages"), true);
    return forThisProduct ? resolveFolder (joinPath (languages, productKey), true) : languages;
}

juce::String PluginSettings::getCustomSamplesFolder()
{
    const auto stored = getProductString (settingsKeys::customSamplesPath);
    // Only the part before the first "||" is kept: "/a||/b" becomes "/a". Text without the mark
    // comes back whole, so the comparison below skips the save.
    const auto path = stored.upToFirstOccurrenceOf ("||", false, false);

    if (path != stored)
        setProductString (settingsKeys::customSamplesPath, path, true);

    // The absolute check comes first because juce::File expects a full path. A folder chosen by
    // the user is never created here.
    if (path.isNotEmpty() && juce::File::isAbsolutePath (path) && juce::File (path).isDirectory())
        return resolveFolder (path, false);

    // The stored path is left alone, so a folder on an unplugged drive is used again once it
    // returns.
    const auto samples = resolveFolder (joinPath (getMakerFolder(), "Samples"), true);
    return resolveFolder (joinPath (samples, productKey), true);
}

juce::String PluginSettings::getExecutablePath()
{
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();
}

// Used only for a new element; a file that parses keeps whatever root tag it has.
juce::String PluginSettings::getProductRootTag() const
{
    return productKey + "_GLOBAL_SETTINGS";
}

// The element belongs to the document argument. Each load replaces it, so pointers from an earlier
// load dangle and unsaved changes are lost.
juce::XmlElement* PluginSettings::loadDocument (std::unique_ptr<juce::XmlElement>& document,
                                                const juce::File& file,
                                                const juce::String& rootTag,
                                                bool rebuild,
                                                const juce::File& makerFolder)
{
    // Not juce::File::create: through a dangling link it would make a file wherever the link points.
    createEmptyFileIfMissing (file, makerFolder);

    juce::MemoryBlock bytes;
    std::unique_ptr<juce::XmlElement> parsed;

    if (readFileWithLimit (file, maxSettingsFileBytes, bytes))
        parsed = parseXmlFromMemory (decodeText (bytes));

    // An empty, oversized, unreadable or malformed file ends here as a fresh element; the file
    // itself stays as it is until the next save.
    document = parsed != nullptr ? std::move (parsed) : std::make_unique<juce::XmlElement> (rootTag);

    if (rebuild)
    {
        // Attributes keep the order in which they are set, so sorting means copying them by sorted
        // name into a new element: WindowSize, brightness, Contrast becomes brightness, Contrast,
        // WindowSize.
        juce::StringArray names;
        for (int index = 0; index < document->getNumAttributes(); ++index)
            names.addIfNotAlreadyThere (document->getAttributeName (index));
        names.sort (true);

        auto rebuilt = std::make_unique<juce::XmlElement> (document->getTagName());
        for (const auto& name : names)
            rebuilt->setAttribute (name, document->getStringAttribute (name));

        document = std::move (rebuilt);
    }

    return document.get();
}

bool PluginSettings::saveDocument (const juce::XmlElement& document, const juce::File& file, const juce::File& makerFolder)
{
    return replaceFileAtomically (file, document.toString(), makerFolder);
}

juce::XmlElement* PluginSettings::loadProductSettings (bool rebuild)
{
    return loadDocument (productSettings, juce::File (getProductSettingsFile()), getProductRootTag(), rebuild,
                         juce::File (getMakerFolder()));
}

juce::XmlElement* PluginSettings::loadGlobalSettings (bool rebuild)
{
    return loadDocument (globalSettings, juce::File (getGlobalSettingsFile()), globalRootTag, rebuild,
                         juce::File (getMakerFolder()));
}

// The dereference holds because loadDocument fills its element on every path.
juce::XmlElement& PluginSettings::productDocument()
{
    return productSettings != nullptr ? *productSettings : *loadProductSettings (true);
}

juce::XmlElement& PluginSettings::globalDocument()
{
    return globalSettings != nullptr ? *globalSettings : *loadGlobalSettings (true);
}

// With nothing loaded yet, this first reads the file and then writes that content back.
bool PluginSettings::saveProductSettings()
{
    return saveDocument (productDocument(), juce::File (getProductSettingsFile()), juce::File (getMakerFolder()));
}

bool PluginSettings::saveGlobalSettings()
{
    return saveDocument (globalDocument(), juce::File (getGlobalSettingsFile()), juce::File (getMakerFolder()));
}

juce::String PluginSettings::getProductString (const juce::String& key, const juce::String& defaultValue)
{
    return productDocument().getStringAttribute (key, defaultValue);
}

// The default covers only a missing key. Present text is true when it starts with 1, t or y in
// either case, otherwise false.
bool PluginSettings::getProductBool (const juce::String& key, bool defaultValue)
{
    return productDocument().getBoolAttribute (key, defaultValue);
}

// Present text that does not start with a number reads as 0, not as the default.
int PluginSettings::getProductInt (const juce::String& key, int defaultValue)
{
    return productDocument().getIntAttribute (key, defaultValue);
}

double PluginSettings::getProductDouble (const juce::String& key, double defaultValue)
{
    return finiteOr (productDocument().getDoubleAttribute (key, defaultValue), defaultValue);
}

bool PluginSettings::setProductString (const juce::String& key, const juce::String& value, bool saveNow)
{
    productDocument().setAttribute (key, value);
    // Without saveNow this answers true though nothing is on disk yet. To change several keys,
    // pass true with the last one only. After a failed save the new value still stands in memory.
    return ! saveNow || saveProductSettings();
}

bool PluginSettings::setProductInt (const juce::String& key, int value, bool saveNow)
{
    productDocument().setAttribute (key, value);
    return ! saveNow || saveProductSettings();
}

bool PluginSettings::setProductDouble (const juce::String& key, double value, bool saveNow)
{
    productDocument().setAttribute (key, value);
    return ! saveNow || saveProductSettings();
}

juce::String PluginSettings::getGlobalString (const juce::String& key, const juce::String& defaultValue)
{
    return globalDocument().getStringAttribute (key, defaultValue);
}

bool PluginSettings::getGlobalBool (const juce::String& key, bool defaultValue)
{
    return globalDocument().getBoolAttribute (key, defaultValue);
}

int PluginSettings::getGlobalInt (const juce::String& key, int defaultValue)
{
    return globalDocument().getIntAttribute (key, defaultValue);
}

double PluginSettings::getGlobalDouble (const juce::String& key, double defaultValue)
{
    return finiteOr (globalDocument().getDoubleAttribute (key, defaultValue), defaultValue);
}

bool PluginSettings::setGlobalString (const juce::String& key, const juce::String& value, bool saveNow)
{
    globalDocument().setAttribute (key, value);
    return ! saveNow || saveGlobalSettings();
}

bool PluginSettings::setGlobalInt (const juce::String& key, int value, bool saveNow)
{
    globalDocument().setAttribute (key, value);
    return ! saveNow || saveGlobalSettings();
}

// The value is stored unchecked; getGlobalDouble screens it when it is read.
bool PluginSettings::setGlobalDouble (const juce::String& key, double value, bool saveNow)
{
    globalDocument().setAttribute (key, value);
    return ! saveNow || saveGlobalSettings();
}
} // namespace tivorn
