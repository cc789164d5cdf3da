/*
 * Carries user settings between the processor's members and the settings store, which holds global
 * and product-wide values separately. Loading rereads both sets and replaces missing or unusable
 * values with defaults; saving writes the product set alone, so the left-handed mouse and GUI
 * acceleration choices are only read here. Both directions use the same keys, so a new product
 * setting needs a line in each method.
 */
#include "plugin/processor/QuorleVorlProcessor.h"

#include <cmath>

namespace
{
constexpr double minimumWindowScale = 0.5;
constexpr double maximumWindowScale = 2.0;
constexpr double pictureAdjustmentLimit = 0.5;

/** A value another tool wrote as "nan" or "inf" counts as missing. */
double finiteOr (double value, double fallback)
{
    return std::isfinite (value) ? value : fallback;
}
} // namespace

void QuorleVorlProcessor::loadGlobalSettings()
{
    namespace keys = tivorn::settingsKeys;

    // Fresh from disk: another instance may have changed the files since this record last read them.
    settings.loadGlobalSettings (true);
    leftHandedMouse = settings.getGlobalBool (keys::leftHandedMouse, false);
    accelerateGui = settings.getGlobalBool (keys::accelerateGui, false);

    settings.loadProductSettings (true);
    // finiteOr has to run inside the limiting, because jlimit would let not-a-number through and
    // turn infinity into 2.0 instead of the default 1.0. A finite 3.0 does become 2.0.
    windowScale = juce::jlimit (minimumWindowScale, maximumWindowScale,
                                finiteOr (settings.getProductDouble (keys::windowSize, 1.0), 1.0));

    clearOnStart.store (settings.getProductBool (keys::clearStart, true));
    clearOnReset.store (settings.getProductBool (keys::clearReset, false));
    clearOnBypass.store (settings.getProductBool (keys::clearBypass, false));
    softClip.store (settings.getProductBool (keys::softClip, false));
    hardClip.store (settings.getProductBool (keys::hardClip, false));

    // Zero means no adjustment and also replaces non-finite values; a stored 0.8 becomes 0.5.
    const auto limitAdjustment = [] (double value)
    { return (float) juce::jlimit (-pictureAdjustmentLimit, pictureAdjustmentLimit, finiteOr (value, 0.0)); };

    brightness = limitAdjustment (settings.getProductDouble (keys::brightness, 0.0));
    contrast = limitAdjustment (settings.getProductDouble (keys::contrast, 0.0));
}

void QuorleVorlProcessor::saveGlobalSettings()
{
    namespace keys = tivorn::settingsKeys;

    // Fresh from disk first, so keys that another instance wrote survive this save.
    settings.loadProductSettings (true);
    // Set only after the reload above, which could otherwise replace the new values with those on
    // disk. The scale is checked again because the member may have changed since loading.
    settings.setProductDouble (keys::windowSize,
                               juce::jlimit (minimumWindowScale, maximumWindowScale, finiteOr (windowScale, 1.0)), false);
    // Flags are written as 1 or 0 and read back through getProductBool under the same keys.
    settings.setProductInt (keys::clearStart, clearOnStart.load() ? 1 : 0, false);
    settings.setProductInt (keys::clearReset, clearOnReset.load() ? 1 : 0, false);
    settings.setProductInt (keys::clearBypass, clearOnBypass.load() ? 1 : 0, false);
    settings.setProductInt (keys::softClip, softClip.load() ? 1 : 0, false);
    settings.setProductInt (keys::hardClip, hardClip.load() ? 1 : 0, false);
    settings.setProductDouble (keys::brightness, (double) brightness, false);
    settings.setProductDouble (keys::contrast, (double) contrast, false);
    settings.saveProductSettings();
}
