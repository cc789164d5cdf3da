#pragma once

// What the wrapper test processor and the host tests agree on; no JUCE here.

namespace wrappertest
{
inline constexpr const char* variantVariable = "QV_WRAPPER_TEST_PROCESSOR";

/** A parameter ID whose 32-bit string hash is 0xFFFFFFFF, the reserved invalid CLAP id. */
inline constexpr const char* invalidIdText = "bmfvr\xe3\xb9\xb6\xed\x9f\xbe";

inline constexpr char stateMagic[4] = { 'Q', 'V', 'T', 'S' };
/** Byte 4 of the state: how setStateInformation holds processing off until "release" is on, and
    what else it reports. */
inline constexpr unsigned char holdSuspends = 1;
inline constexpr unsigned char holdLocks = 2;
/** Reports a change of parameter info, program and non-parameter state to the host. */
inline constexpr unsigned char reportChanges = 4;
/** Sets the latency to `changedLatency` samples. */
inline constexpr unsigned char changeLatency = 8;
inline constexpr int changedLatency = 32;

// The test editor's size rules (logical pixels) and the colours that show whether its timer ran.
inline constexpr int editorBaseWidth = 480;
inline constexpr int editorBaseHeight = 460;
inline constexpr int editorMinimumWidth = 240;
inline constexpr int editorMinimumHeight = 230;
inline constexpr int editorMaximumWidth = 960;
inline constexpr int editorMaximumHeight = 920;
inline constexpr unsigned int editorColourBeforeTimer = 0xffff0000;
inline constexpr unsigned int editorColourAfterTimer = 0xff00ff00;

// With "probe" on, channel 0 of the output carries these values at these sample indices.
enum ProbeSlot
{
    probeBpm = 0,
    probeFlags,
    probePpq,
    probeSeconds,
    probeSignatureNumerator,
    probeSignatureDenominator,
    probeBarCount,
    probeInputChannels,
    probeBlockCount,
    probeResetCount,
    probePreparedBlockSize,
    probeBlockLength,
    probePrepareCount,
    probeLength
};

enum ProbeFlag
{
    probeHasPosition = 1,
    probePlaying = 2,
    probeNonRealtime = 4,
    probeRecording = 8,
    probeLooping = 16
};
} // namespace wrappertest
