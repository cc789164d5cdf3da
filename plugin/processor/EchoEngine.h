#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The echo parameters as the engine reads them, copied once per block. */
struct EchoSnapshot
{
    float levels[64] {};
    bool panFlips[64] {};
    float time = 1.0f;
    float glideBaseTime = 0.0f;
    float tone = 0.68f;
    float mix = 0.36f;
    float tail = 0.0f;
    float swing = 0.0f;
    float ducking = 0.0f;
    int32_t steps = 64;
    bool pingPong = false;
    bool pendulum = false;
    bool active = true;
};

/** The per-sample multi-tap echo. */
class EchoEngine
{
public:
    void prepare (const EchoSnapshot& snapshot, double newSampleRate);
    void clear();
    void resetOnTransportStop();
    void beginBlock (bool nonRealtime);
    /** Unmaps every delay block (deactivation). */
    void releaseMemory();
    void process (juce::AudioBuffer<float>& buffer, int start, int count, const EchoSnapshot& snapshot);
};
