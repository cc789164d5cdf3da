// The host-state reader: whatever bytes a host hands to setStateInformation.
#include "FuzzSupport.h"
#include "plugin/processor/StateDocument.h"

namespace
{
QuorleVorlProcessor* first = nullptr;
QuorleVorlProcessor* second = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    qvfuzz::initialiseOnce();
    first = new QuorleVorlProcessor();
    second = new QuorleVorlProcessor();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > (size_t) std::numeric_limits<int>::max())
        return 0;

    first->setStateInformation (data, (int) size);
    qvfuzz::checkInvariants (*first);

    // Loading and saving take about a millisecond; spend that only on inputs that were accepted.
    const auto accepted = vorl::StateDocument::readFramed (data, (int) size);
    if (accepted == nullptr || ! vorl::StateDocument::hasStateTag (*accepted))
        return 0;

    // Whatever was accepted, saving it and loading that into another instance must save the same bytes.
    juce::MemoryBlock saved, savedAgain;
    first->getStateInformation (saved);
    second->setStateInformation (saved.getData(), (int) saved.getSize());
    second->getStateInformation (savedAgain);
    qvfuzz::require (saved == savedAgain);
    return 0;
}
