// The preset-file and clipboard reader: document text from outside, applied with and without the lock.
#include <algorithm>

#include "FuzzSupport.h"
#include "plugin/processor/StateDocument.h"

namespace
{
QuorleVorlProcessor* processor = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    qvfuzz::initialiseOnce();
    processor = new QuorleVorlProcessor();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // The preset road: "DSPBypass", the locked parameters and the table of a locked Amount stay.
    processor->lockedParameters = juce::StringArray ("Echo Mix", "Echo Tap 3", "LFO 2 Amount");
    const qvfuzz::GuardedValues before (*processor, processor->lockedParameters);

    const auto preset = vorl::StateDocument::parseBytes (data, size);
    processor->applyStateXml (preset.get(), true);
    qvfuzz::checkInvariants (*processor);
    qvfuzz::require (qvfuzz::GuardedValues (*processor, processor->lockedParameters).values == before.values);

    // The clipboard road: the same text as a string, nothing kept.
    processor->lockedParameters.clear();
    auto* text = reinterpret_cast<const char*> (data);
    const auto length = (int) std::min ((size_t) (std::find (text, text + size, '\0') - text), (size_t) 1 << 24);

    if (juce::CharPointer_UTF8::isValidString (text, length))
    {
        const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text, length));
        processor->applyStateXml (pasted.get(), false);
        qvfuzz::checkInvariants (*processor);
    }

    return 0;
}
