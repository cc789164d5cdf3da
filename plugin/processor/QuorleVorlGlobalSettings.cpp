#include "plugin/processor/QuorleVorlProcessor.h"

namespace
{
constexpr double minimumWindowScale = 0.5;
constexpr double maximumWindowScale = 2.0;
constexpr double pictureAdjustmentLimit = 0.5;
} // namespace

void QuorleVorlProcessor::loadGlobalSettings()
{
    namespace keys = tivorn::settingsKeys;

    // Fresh from disk: another instance may have changed the files since this record last read them.
    settings.loadGlobalSettings (true);
    leftHandedMouse = settings.getGlobalBool (keys::leftHandedMouse, false);
    accelerateGui = settings.getGlobalBool (keys::accelerateGui, false);

    settings.loadProductSettings (true);
    windowScale = juce::jlimit (minimumWindowScale, maximumWindowScale, settings.getProductDouble (keys::windowSize, 1.0));

    clearOnStart.store (settings.getProductBool (keys::clearStart, true));
    clearOnReset.store (settings.getProductBool (keys::clearReset, false));
    clearOnBypass.store (settings.getProductBool (keys::clearBypass, false));
    softClip.store (settings.getProductBool (keys::softClip, false));
    hardClip.store (settings.getProductBool (keys::hardClip, false));

    const auto limitAdjustment = [] (double value)
    { return (float) juce::jlimit (-pictureAdjustmentLimit, pictureAdjustmentLimit, value); };

    brightness = limitAdjustment (settings.getProductDouble (keys::brightness, 0.0));
    contrast = limitAdjustment (settings.getProductDouble (keys::contrast, 0.0));
}
