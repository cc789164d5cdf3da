#pragma once

#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>

#include "framework/core/TivornParameterBool.h"
#include "framework/core/TivornParameterChoice.h"
#include "framework/core/TivornParameterFloat.h"

/** One LFO's record shared by the editor (message thread) and the audio thread.
    The editor writes points, loop and waveform, then increments changeStamp (release);
    the audio thread copies them when it sees a new stamp (acquire). Read-outs flow back. */
struct LfoState
{
    static constexpr int numPoints = 128;

    tivorn::TivornParameterFloat* rate = nullptr;
    tivorn::TivornParameterFloat* amount = nullptr;
    tivorn::TivornParameterBool* sync = nullptr;
    tivorn::TivornParameterBool* enabled = nullptr;
    tivorn::TivornParameterChoice* destination = nullptr;

    std::array<std::atomic<float>, numPoints> points {};
    std::atomic<int32_t> loopStart { 0 };
    std::atomic<int32_t> loopEnd { numPoints - 1 };
    std::atomic<int32_t> waveform { 0 };
    std::atomic<int64_t> changeStamp { 0 };

    // Read-outs published by the audio thread for the editor.
    std::atomic<float> position { -1.0f };
    std::atomic<float> modulation { 0.0f };
    std::atomic<float> value { 0.0f };
    std::array<std::atomic<float>, numPoints> displayPoints {};

    /** The shape every LFO starts with: one sine period in single precision, the full loop and the
        sine waveform; published to the audio thread through the change stamp. */
    void setStartupShape()
    {
        constexpr float period = 6.2831855f;
        for (int index = 0; index < numPoints; ++index)
            points[(size_t) index].store (std::sin ((float) index / (float) (numPoints - 1) * period));

        loopStart.store (0);
        loopEnd.store (numPoints - 1);
        waveform.store (0);
        changeStamp.fetch_add (1, std::memory_order_release);
    }
};
