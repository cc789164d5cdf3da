/*
 * Answers the processor's position queries from the transport copied at the start of a host block.
 * beginBlock takes the copy and sets the offset back to 0, setSampleOffset moves it for a later
 * piece, and endBlock makes getPosition return nothing again. Timeline, tempo and time signature
 * stay unset when the host did not flag them as present.
 */
#include "clap/ClapPlayHead.h"

#include <cmath>

namespace qvclap
{
namespace
{
double fromFixedPoint (int64_t value) { return (double) value / (double) CLAP_BEATTIME_FACTOR; }
} // namespace

void ClapPlayHead::beginBlock (const clap_event_transport_t* hostTransport, double blockSampleRate) noexcept
{
    hasTransport = hostTransport != nullptr;
    if (hasTransport)
        transport = *hostTransport;

    sampleRate = blockSampleRate;
    sampleOffset = 0;
}

juce::Optional<juce::AudioPlayHead::PositionInfo> ClapPlayHead::getPosition() const
{
    if (! hasTransport)
        return {};

    const auto flags = transport.flags;
    const bool hasTempo = (flags & CLAP_TRANSPORT_HAS_TEMPO) != 0;
    const double offsetSeconds = sampleRate > 0.0 ? (double) sampleOffset / sampleRate : 0.0;

    PositionInfo info;
    if (hasTempo)
        info.setBpm (transport.tempo);

    if ((flags & CLAP_TRANSPORT_HAS_TIME_SIGNATURE) != 0 && transport.tsig_num > 0 && transport.tsig_denom > 0)
        info.setTimeSignature (TimeSignature { transport.tsig_num, transport.tsig_denom });

    if ((flags & CLAP_TRANSPORT_HAS_BEATS_TIMELINE) != 0)
    {
        auto beats = fromFixedPoint (transport.song_pos_beats);
        // Moves the position from the block start to the current piece: 24000 samples at 48000 Hz
        // are 0.5 s, which at 120 BPM adds 1 beat. Without a finite tempo it stays at the block
        // start.
        if (hasTempo && std::isfinite (transport.tempo))
            beats += offsetSeconds * transport.tempo / 60.0;

        info.setPpqPosition (beats);
        info.setPpqPositionOfLastBarStart (fromFixedPoint (transport.bar_start));
        info.setBarCount (transport.bar_number);
        info.setLoopPoints (LoopPoints { fromFixedPoint (transport.loop_start_beats), fromFixedPoint (transport.loop_end_beats) });
    }

    if ((flags & CLAP_TRANSPORT_HAS_SECONDS_TIMELINE) != 0)
    {
        const auto seconds = fromFixedPoint (transport.song_pos_seconds) + offsetSeconds;
        info.setTimeInSeconds (seconds);

        const auto samples = seconds * sampleRate;
        // llround has no defined result beyond the int64_t range, which ends near 9.22e18, so
        // larger or non-finite values leave the sample time unset.
        if (std::isfinite (samples) && std::abs (samples) < 9.0e18)
            info.setTimeInSamples ((int64_t) std::llround (samples));
    }

    info.setIsPlaying ((flags & CLAP_TRANSPORT_IS_PLAYING) != 0);
    info.setIsRecording ((flags & CLAP_TRANSPORT_IS_RECORDING) != 0);
    info.setIsLooping ((flags & CLAP_TRANSPORT_IS_LOOP_ACTIVE) != 0);
    return info;
}
} // namespace qvclap
