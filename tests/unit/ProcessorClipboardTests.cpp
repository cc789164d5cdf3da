/*
 * Sends a processor's state through the real system clipboard and back, and compares the documents
 * from createStateXml before and after. prepareDistinctState first gives the processor
 * recognisable values, which a successful paste has to bring back and a refused one has to leave
 * alone. Whether a clipboard is available decides which tests run: the last one needs it absent,
 * the others skip without it.
 */
#include <gtest/gtest.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include "plugin/processor/ClipboardAccess.h"
#include "plugin/processor/QuorleVorlProcessor.h"
#include "support/ParameterLookup.h"

// The system clipboard needs a window system. These run under a virtual display in CI:
//   xvfb-run -a build/tests/unit_tests --gtest_filter='ProcessorClipboard*'
// and skip when there is none.

namespace
{
using qvtest::parameterNamed;

// The preset name and the lock are set so that a test can tell they stay out of the document,
// while the other values checked return with a paste.
void prepareDistinctState (QuorleVorlProcessor& processor)
{
    parameterNamed (processor, "Echo Mix").setValueNotifyingHost (0.25f);
    parameterNamed (processor, "DSPBypass").setValueNotifyingHost (1.0f);
    processor.lfos[2].loopStart.store (12);
    // Raised after the store, so a reader that sees the new stamp finds the new loop start.
    processor.lfos[2].changeStamp.fetch_add (1);
    processor.controlPage.store (2);
    processor.presetName = "/presets/Named.qwp";
    processor.lockedParameters = juce::StringArray ("Echo Mix");
    processor.lockedParametersText = "Echo Mix";
}
} // namespace

TEST (ProcessorClipboard, CopyPutsTheDocumentWithoutPresetOrLockAndPasteSetsEverything)
{
    if (! vorl::ClipboardAccess::isAvailable())
        GTEST_SKIP() << "no display; run under xvfb-run -a";

    QuorleVorlProcessor processor;
    prepareDistinctState (processor);
    const auto expectedText = processor.createStateXml()->toString();

    processor.copyStateToClipboard();
    const auto copied = juce::SystemClipboard::getTextFromClipboard();
    EXPECT_EQ (copied, expectedText);
    EXPECT_TRUE (copied.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<QuorleVorl_SETTINGS "));
    EXPECT_FALSE (copied.contains ("Preset=")) << "the preset name stays out of the clipboard";
    EXPECT_FALSE (copied.contains ("ParameterLock=")) << "and so does the lock list";

    // Four values are moved away first, so finding them again proves that the paste set them; the
    // lock on Echo Mix stays in place meanwhile.
    parameterNamed (processor, "Echo Mix").setValueNotifyingHost (0.75f);
    parameterNamed (processor, "DSPBypass").setValueNotifyingHost (0.0f);
    processor.lfos[2].loopStart.store (40);
    processor.controlPage.store (0);

    processor.pasteStateFromClipboard();
    EXPECT_EQ (parameterNamed (processor, "Echo Mix").getValue(), 0.25f) << "paste ignores the lock";
    EXPECT_EQ (parameterNamed (processor, "DSPBypass").getValue(), 1.0f) << "paste sets the processing switch";
    EXPECT_EQ (processor.lfos[2].loopStart.load(), 12);
    EXPECT_EQ (processor.controlPage.load(), 2);
    EXPECT_EQ (processor.presetName, "/presets/Named.qwp") << "paste leaves the preset name alone";
    EXPECT_EQ (processor.lockedParametersText, "Echo Mix");
}

TEST (ProcessorClipboard, PastedTextThatIsNotOurDocumentChangesNothing)
{
    if (! vorl::ClipboardAccess::isAvailable())
        GTEST_SKIP() << "no display; run under xvfb-run -a";

    QuorleVorlProcessor processor;
    prepareDistinctState (processor);
    const auto before = processor.createStateXml()->toString();
    // Cut in the middle, so the root element is never closed.
    const auto truncated = before.substring (0, before.length() / 2);

    // A wrong root name or broken XML has to be refused as a whole. The entity points at a device
    // that yields zero bytes without end, so reading it to its end would never finish.
    const juce::String cases[] = {
        "",
        "just some words",
        "<OTHER_SETTINGS EchoMix=\"0.75\"/>",
        "<!DOCTYPE QuorleVorl_SETTINGS SYSTEM \"/dev/zero\"><QuorleVorl_SETTINGS EchoMix=\"&zero;\"/>",
        truncated,
    };

    // One processor serves all cases without a reset, as each has to leave the state unchanged.
    for (const auto& text : cases)
    {
        juce::SystemClipboard::copyTextToClipboard (text);
        processor.pasteStateFromClipboard();
        EXPECT_EQ (processor.createStateXml()->toString(), before) << text.substring (0, 60);
    }
}

TEST (ProcessorClipboard, PastedTextWithABytePatternThatIsNotUtf8AppliesEveryReadableValue)
{
    if (! vorl::ClipboardAccess::isAvailable())
        GTEST_SKIP() << "no display; run under xvfb-run -a";

    // Text from another program with a Latin-1 name in it, as JUCE hands it over: the bytes kept.
    const std::string bytes = "<QuorleVorl_SETTINGS Author=\"J\xe9r\xf4me\" EchoMix=\"0.75\" EchoSwing=\"0.5\" EchoTimeMinimumMs=\"1\"/>";
    // In UTF-8 the byte e9 announces two continuation bytes, but the letter r follows, so the text
    // is invalid there; the attributes after it must still be read.
    juce::SystemClipboard::copyTextToClipboard (juce::String::fromUTF8 (bytes.data(), (int) bytes.size()));

    QuorleVorlProcessor processor;
    processor.pasteStateFromClipboard();
    EXPECT_EQ (parameterNamed (processor, "Echo Mix").getValue(), 0.75f);
    EXPECT_EQ (parameterNamed (processor, "Echo Swing").getValue(), 0.5f);
}

TEST (ProcessorClipboard, WithoutADisplayCopyAndPasteQuietlyDoNothing)
{
    if (vorl::ClipboardAccess::isAvailable())
        GTEST_SKIP() << "a display is present; this checks the case without one";

    QuorleVorlProcessor processor;
    prepareDistinctState (processor);
    const auto before = processor.createStateXml()->toString();

    processor.copyStateToClipboard();
    processor.pasteStateFromClipboard();
    EXPECT_EQ (processor.createStateXml()->toString(), before);
    // Without a display, reading gives an empty text and copying returns false, so a caller can
    // tell that nothing was copied.
    EXPECT_EQ (vorl::ClipboardAccess::readText(), "");
    EXPECT_FALSE (vorl::ClipboardAccess::copyText ("text"));
}
