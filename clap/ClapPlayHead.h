#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "clap/ClapAbi.h"

namespace qvclap
{
/** The processor's play head: the host transport of the block being processed.

    Audio thread only. The transport is copied at block start, because the host's pointer is
    valid only during process; outside a block, and for a free-running host without transport,
    there is no position at all. */
class ClapPlayHead final : public juce::AudioPlayHead
{
public:
    void beginBlock (const clap_event_transport_t* hostTransport, double blockSampleRate) noexcept;
    /** For a host block processed in pieces: the position of the piece starting this many samples in. */
    void setSampleOffset (int64_t samples) noexcept { sampleOffset = samples; }
    void endBlock() noexcept { hasTransport = false; }

    juce::Optional<PositionInfo> getPosition() const override;

private:
    clap_event_transport_t transport {};
    bool hasTransport = false;
    double sampleRate = 44100.0;
    int64_t sampleOffset = 0;
};
} // namespace qvclap
