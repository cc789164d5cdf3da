/*
 * Checks which preferences a processor holds straight after construction, given settings files on
 * disk. Each run creates a scoped data home, writes the files into its Settings folder and only
 * then builds the processor, which reads them as it is constructed. The home is declared first and
 * so outlives the processor. One shared helper compares the fields with an expected set, for both
 * the defaults and the table of cases.
 */
#include <gtest/gtest.h>

#include "plugin/processor/QuorleVorlProcessor.h"
#include "support/ScopedDataHome.h"

namespace
{
// The attribute strings go into the XML element as they are, so callers must pass complete, quoted
// name and value pairs. An empty string leaves that element without further attributes.
void writeSettings (const qvtest::ScopedDataHome& home, const juce::String& productAttributes, const juce::String& globalAttributes)
{
    const auto folder = home.makerFolder().getChildFile ("Settings");
    ASSERT_TRUE (folder.createDirectory().wasOk());
    ASSERT_TRUE (folder.getChildFile ("QuorleVorl.qws").replaceWithText ("<QuorleVorl_GLOBAL_SETTINGS " + productAttributes + "/>"));
    // Notifications stay off so the processor starts no background fetch.
    ASSERT_TRUE (folder.getChildFile ("Veltrasund.qws").replaceWithText ("<VELTRASUND_GLOBAL_SETTINGS QW-pn1=\"0\" " + globalAttributes + "/>"));
}

// The expected sets are filled by position, so a new or moved field means changing each
// initialiser list in step.
struct Preferences
{
    bool leftHandedMouse, accelerateGui;
    double windowScale;
    bool clearOnStart, clearOnReset, clearOnBypass, softClip, hardClip;
    float brightness, contrast;
};

void expectPreferences (const QuorleVorlProcessor& processor, const Preferences& expected, const char* label)
{
    EXPECT_EQ (processor.leftHandedMouse, expected.leftHandedMouse) << label;
    EXPECT_EQ (processor.accelerateGui, expected.accelerateGui) << label;
    // Exact comparison works because the numbers used, such as 1.5, 0.25 and -0.125, have exact
    // binary forms.
    EXPECT_EQ (processor.windowScale, expected.windowScale) << label;
    EXPECT_EQ (processor.clearOnStart.load(), expected.clearOnStart) << label;
    EXPECT_EQ (processor.clearOnReset.load(), expected.clearOnReset) << label;
    EXPECT_EQ (processor.clearOnBypass.load(), expected.clearOnBypass) << label;
    EXPECT_EQ (processor.softClip.load(), expected.softClip) << label;
    EXPECT_EQ (processor.hardClip.load(), expected.hardClip) << label;
    EXPECT_EQ (processor.brightness, expected.brightness) << label;
    EXPECT_EQ (processor.contrast, expected.contrast) << label;
}
} // namespace

TEST (QuorleVorlGlobalSettings, AProcessorBuiltWithoutSettingsFilesUsesTheDefaultPreferences)
{
    qvtest::ScopedDataHome home;
    const auto folder = home.makerFolder().getChildFile ("Settings");
    ASSERT_TRUE (folder.createDirectory().wasOk());
    ASSERT_TRUE (folder.getChildFile ("Veltrasund.qws").replaceWithText ("<VELTRASUND_GLOBAL_SETTINGS QW-pn1=\"0\"/>"));

    QuorleVorlProcessor processor;
    expectPreferences (processor, { false, false, 1.0, true, false, false, false, false, 0.0f, 0.0f }, "defaults");
    // The test wrote only the shared settings file, so the product's own file must have been
    // created by the time construction ends.
    EXPECT_TRUE (home.makerFolder().getChildFile ("Settings/QuorleVorl.qws").existsAsFile());
}

TEST (QuorleVorlGlobalSettings, TheProcessorPicksUpItsPreferencesAtConstructionWithinTheirRanges)
{
    // Window size is held to 0.5 to 2.0, so 3 becomes 2.0 and 0.1 becomes 0.5. Brightness and
    // contrast are held to -0.5 to 0.5, so 7 becomes 0.5. Values that aren't finite take the
    // default instead of the nearest limit: an infinite brightness gives 0, not 0.5.
    const struct
    {
        const char* label;
        const char* product;
        const char* global;
        Preferences expected;
    } cases[] = {
        { "every switch flipped",
          "WindowSize=\"1.5\" ClearStart=\"0\" ClearReset=\"1\" ClearBypass=\"1\" SoftClip=\"1\" HardClip=\"1\" Brightness=\"0.25\" Contrast=\"-0.125\"",
          "QW-LHMouse=\"1\" QW-AccelerateGUI=\"1\"",
          { true, true, 1.5, false, true, true, true, true, 0.25f, -0.125f } },
        { "values beyond their ranges are clamped",
          "WindowSize=\"3\" Brightness=\"-0.8\" Contrast=\"7\"",
          "",
          { false, false, 2.0, true, false, false, false, false, -0.5f, 0.5f } },
        { "values below their ranges are clamped",
          "WindowSize=\"0.1\" Brightness=\"-1e300\" Contrast=\"-0.5\"",
          "",
          { false, false, 0.5, true, false, false, false, false, -0.5f, -0.5f } },
        { "values that are not finite numbers read as defaults",
          "WindowSize=\"nan\" Brightness=\"inf\" Contrast=\"-nan\"",
          "",
          { false, false, 1.0, true, false, false, false, false, 0.0f, 0.0f } },
        { "a missing ClearStart reads as true",
          "ClearReset=\"1\"",
          "QW-LHMouse=\"0\"",
          { false, false, 1.0, true, true, false, false, false, 0.0f, 0.0f } },
    };

    for (const auto& c : cases)
    {
        // A fresh home for each case keeps one case's files from reaching the next.
        qvtest::ScopedDataHome home;
        writeSettings (home, c.product, c.global);

        QuorleVorlProcessor processor;
        expectPreferences (processor, c.expected, c.label);
    }
}
