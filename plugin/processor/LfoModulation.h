#pragma once

#include <array>

#include <juce_audio_processors/juce_audio_processors.h>

#include "plugin/processor/EchoEngine.h"
#include "plugin/processor/LfoPlayback.h"

/** The LFO destinations: the echo controls, the "Taps" window, the single taps and the end point. */
namespace LfoDestination
{
constexpr int echoTime = 0;
constexpr int echoTone = 1;
constexpr int echoMix = 2;
constexpr int echoTail = 3;
constexpr int echoSwing = 4;
constexpr int echoDucking = 5;
constexpr int taps = 6;
constexpr int firstTap = 7;
constexpr int lastTap = 70;
constexpr int endPoint = 71;
constexpr int count = 72;
} // namespace LfoDestination

/** Depths at or below this magnitude count as no modulation. */
constexpr float lfoDepthThreshold = 0.00001f;

/** The parameter values that modulation works on besides the snapshot, read once by the caller. */
struct LfoModulationContext
{
    /** "Echo Time" and "Echo Tail": their plain values come from these parameters' ranges. */
    const juce::RangedAudioParameter* echoTime = nullptr;
    const juce::RangedAudioParameter* echoTail = nullptr;
    float echoTimeValue = 0.0f; // normalised
    float echoTailValue = 0.0f; // normalised
    bool echoSync = false;
    float hostBpm = 120.0f;
};

/** The modulation inputs of the three LFOs for one stretch of audio. */
struct LfoModulationInputs
{
    /** depth x value of each LFO, as the destinations receive it. */
    std::array<float, numLfos> outputs {};
    /** Each LFO's shape value, which positions the "Taps" window. */
    std::array<float, numLfos> values {};
    std::array<float, numLfos> depths {};
    std::array<int, numLfos> destinations {};
};

/** The snapshot as the three LFOs change it. tapCount bounds the end point. */
EchoSnapshot applyLfoModulation (const EchoSnapshot& snapshot,
                                 int tapCount,
                                 const LfoModulationContext& context,
                                 const LfoModulationInputs& inputs) noexcept;

/** No LFO with depth has a destination besides tone, mix and ducking: every modulated snapshot is
    then the unmodulated one with only those three changed. */
bool modulatesOnlyOutputStage (const LfoModulationInputs& inputs) noexcept;

struct OutputStageValues
{
    float tone = 0.0f, mix = 0.0f, ducking = 0.0f;
};

/** Tone, mix and ducking exactly as applyLfoModulation makes them. */
OutputStageValues getModulatedOutputStage (const EchoSnapshot& snapshot, const LfoModulationInputs& inputs) noexcept;

/** Every field equal bit for bit: the engine renders two pieces with such snapshots as one. */
bool isSameEchoSnapshot (const EchoSnapshot& a, const EchoSnapshot& b) noexcept;

/** Every field equal bit for bit except tone, mix and ducking: the engine renders pieces with such
    snapshots in one call, with an output point where those change. */
bool isSameEchoSnapshotBesidesOutputStage (const EchoSnapshot& a, const EchoSnapshot& b) noexcept;

/** Every field equal bit for bit except tone, mix, ducking, the tap levels, the step count and,
    while it glides from the same base, the time: the engine renders pieces with such snapshots in
    one call, with a point where those change. */
bool isSameEchoSnapshotBesidesPoints (const EchoSnapshot& a, const EchoSnapshot& b) noexcept;

/** An LFO's rate in Hz: its plain rate, or with sync on the tempo division of its normalised rate at
    the host tempo. */
double getLfoRateHz (float plainRate, float normalisedRate, bool synced, double hostBpm) noexcept;
