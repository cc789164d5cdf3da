// The settings reader: whatever bytes sit in a settings file when the plug-in starts.
#include "FuzzSupport.h"
#include "framework/core/PluginSettings.h"

namespace
{
tivorn::PluginSettings* settings = nullptr;

/** What a loaded settings document always is: one element, attributes in case-insensitive order. */
void checkDocument (const juce::XmlElement* document)
{
    qvfuzz::require (document != nullptr && document->getNumChildElements() == 0);

    for (int index = 1; index < document->getNumAttributes(); ++index)
        qvfuzz::require (document->getAttributeName (index - 1).compareIgnoreCase (document->getAttributeName (index)) <= 0);
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    qvfuzz::initialiseOnce();
    settings = new tivorn::PluginSettings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const juce::File productFile (settings->getProductSettingsFile());
    const juce::File makerFile (settings->getGlobalSettingsFile());
    qvfuzz::require (productFile.replaceWithData (data, size) && makerFile.replaceWithData (data, size));

    checkDocument (settings->loadProductSettings (true));
    checkDocument (settings->loadGlobalSettings (true));

    for (auto* key : { "WindowSize", "Brightness", "Contrast" })
        qvfuzz::require (std::isfinite (settings->getProductDouble (key, 0.0)));
    settings->getProductBool ("ClearStart", true);
    settings->getGlobalBool ("QW-pn1", true);

    // What was read is written back and read again unchanged.
    const auto product = settings->loadProductSettings (true)->toString();
    qvfuzz::require (settings->saveProductSettings());
    qvfuzz::require (settings->loadProductSettings (true)->toString() == product);
    return 0;
}
