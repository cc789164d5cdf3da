#pragma once

#include <string>
#include <vector>

#include <juce_audio_processors/juce_audio_processors.h>

#include "clap/ClapAbi.h"

namespace qvclap
{
/** The processor's parameters as the host sees them: creation order, CLAP ids, lookups.

    Built once on the main thread; afterwards read-only, so the audio thread may look up entries
    without locks. The cookie handed to the host is the address of an entry. */
class ClapParameterTable
{
public:
    struct Entry
    {
        clap_id id = CLAP_INVALID_ID;
        juce::AudioProcessorParameter* parameter = nullptr;
        int index = 0;
        std::string module; // group path joined with "/", UTF-8
    };

    /** The CLAP id of a parameter: the 32-bit hash of its ID text (the decimal index for
        parameters without an ID), all 32 bits kept. */
    static clap_id clapIdFor (const juce::AudioProcessorParameter& parameter, int index);
    static juce::String parameterIdText (const juce::AudioProcessorParameter& parameter, int index);

    /** False when two parameters share a CLAP id or an id is the reserved invalid id; `problem`
        then names them. */
    bool build (juce::AudioProcessor& processor, juce::String& problem);

    size_t size() const noexcept { return entries.size(); }
    const Entry* entryAt (size_t index) const noexcept { return index < entries.size() ? &entries[index] : nullptr; }
    const Entry* findById (clap_id id) const noexcept;
    /** Trusts the cookie only when it points at one of our entries with the same id. */
    const Entry* find (const void* cookie, clap_id id) const noexcept;

private:
    std::vector<Entry> entries;
    std::vector<std::pair<clap_id, size_t>> sortedIds;
};
} // namespace qvclap
