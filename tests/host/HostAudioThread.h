#pragma once

#include <atomic>
#include <random>
#include <thread>

#include "HostTestSupport.h"
#include "tools/host/AudioData.h"
#include "tools/host/Renderer.h"

namespace hosttest
{
inline void fillNoise (qvhost::ProcessBuffers& buffers, uint32_t frames, std::mt19937& rng, float amplitude)
{
    std::uniform_real_distribution<float> noise (-amplitude, amplitude);
    for (size_t port = 0; port < buffers.inputPortCount(); ++port)
        for (size_t channel = 0; channel < buffers.inputChannelCount (port); ++channel)
            for (uint32_t i = 0; i < frames; ++i)
                buffers.input (port, channel)[i] = noise (rng);
}

/** A host's audio thread: processes noise through a running rig, block after block with a
    playing transport, until stopped. */
class AudioThread
{
public:
    AudioThread (Rig& rig, double rate, uint32_t frames, uint32_t seed)
        : thread ([this, &rig, rate, frames, seed] { run (rig, rate, frames, seed); })
    {
    }

    ~AudioThread() { stop(); }

    /** Waits until the thread has processed this many more blocks. */
    void waitForBlocks (int count) const
    {
        const auto target = blocks.load() + count;
        while (blocks.load() < target)
            std::this_thread::yield();
    }

    /** Ends the processing; whether every block was processed with finite output. */
    bool stop()
    {
        keepProcessing.store (false);
        if (thread.joinable())
            thread.join();
        return healthy.load();
    }

private:
    void run (Rig& rig, double rate, uint32_t frames, uint32_t seed)
    {
        std::mt19937 noiseRng (seed);
        uint64_t position = 0;
        while (keepProcessing.load())
        {
            fillNoise (rig.buffers, frames, noiseRng, 0.25f);
            const auto transport = qvhost::makeTransport ({}, rate, position);
            if (rig.run (frames, &transport) != CLAP_PROCESS_CONTINUE)
                healthy.store (false);
            qvhost::AudioHealth health;
            health.add (rig.buffers.output (0, 0), frames);
            health.add (rig.buffers.output (0, 1), frames);
            if (! health.isFinite())
                healthy.store (false);
            position += frames;
            ++blocks;
        }
    }

    std::atomic<bool> keepProcessing { true };
    std::atomic<bool> healthy { true };
    std::atomic<int> blocks { 0 };
    std::thread thread; // last: starts once the flags above exist
};
} // namespace hosttest
