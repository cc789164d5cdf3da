// qv_editor_bench: what an open editor costs the host's message thread.
//
// The editor at scale 1 is put on the desktop (so its repaints really draw) and JUCE's message
// loop runs for a few seconds, once with the audio stopped and once with a thread processing
// noise in real time so that the tap meters move. The figure is this thread's CPU time per
// second of wall-clock time, next to the same loop with a 55 ms timer that does nothing (the
// floor: what the loop costs without the editor). Without a display the editor cannot draw and
// only the refresh's own work is measured.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <time.h>

#include "BenchSupport.h"
#include "plugin/editor/QuorleVorlEditor.h"
#include "plugin/processor/QuorleVorlProcessor.h"
#include "support/TestEnvironment.h"

namespace juce
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace qvbench
{
void installNonFatalXErrorHandler();
} // namespace qvbench

namespace
{
using qvbench::sampleRate;
constexpr int blockSize = 512;

double threadCpuSeconds()
{
    timespec now {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double) now.tv_sec + (double) now.tv_nsec * 1.0e-9;
}

/** Runs JUCE's message loop on this thread for the given time; this thread's CPU ms per second. */
double runMessageLoop (double seconds)
{
    const auto cpuStart = threadCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    const auto end = wallStart + std::chrono::duration<double> (seconds);

    while (std::chrono::steady_clock::now() < end)
        juce::dispatchNextMessageOnSystemQueue (false); // blocks until the next message

    const auto wall = std::chrono::duration<double> (std::chrono::steady_clock::now() - wallStart).count();
    return 1000.0 * (threadCpuSeconds() - cpuStart) / wall;
}

/** Processes noise in real time (one block per block duration) while it lives. */
class AudioThread
{
public:
    explicit AudioThread (QuorleVorlProcessor& processorToUse)
        : processor (processorToUse), thread ([this] { run(); })
    {
    }

    ~AudioThread()
    {
        running = false;
        thread.join();
    }

private:
    void run()
    {
        const auto noise = qvbench::makeNoise();
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        const auto period = std::chrono::duration<double> (blockSize / sampleRate);
        auto next = std::chrono::steady_clock::now();
        size_t offset = 0;

        while (running)
        {
            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < blockSize; ++i)
                    buffer.setSample (channel, i, noise[(offset + (size_t) i) % noise.size()]);

            offset += blockSize;
            processor.processBlock (buffer, midi);
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration> (period);
            std::this_thread::sleep_until (next);
        }
    }

    QuorleVorlProcessor& processor;
    std::atomic<bool> running { true };
    std::thread thread;
};

struct IdleTimer final : juce::Timer
{
    void timerCallback() override {}
};
} // namespace

int main (int argc, char** argv)
{
    const bool quick = argc > 1 && juce::String (argv[1]) == "--quick";
    const double seconds = quick ? 2.0 : 6.0;

    qvtest::SandboxedHome home;
    qvbench::installNonFatalXErrorHandler();
    juce::ScopedJuceInitialiser_GUI juce;
    const bool hasDisplay = juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isNotEmpty();

    QuorleVorlProcessor processor;
    processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);

    double floor = 0.0;
    {
        IdleTimer timer;
        timer.startTimer (processor.uiRefreshIntervalMs);
        floor = runMessageLoop (seconds);
    }

    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());

    if (hasDisplay)
    {
        editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
        editor->setVisible (true);
    }

    runMessageLoop (0.5); // first paint and settling
    const auto idle = runMessageLoop (seconds);
    double playing = 0.0;
    {
        AudioThread audio (processor);
        playing = runMessageLoop (seconds);
    }

    processor.editorBeingDeleted (editor.get());
    editor.reset();
    processor.releaseResources();

    std::printf ("Open editor at scale 1, message-thread CPU time per second (%s)\n",
                 hasDisplay ? "drawn on the display" : "no display: refresh only, nothing drawn");
    std::printf ("  %-34s %8.2f ms/s\n", "loop with an empty 55 ms timer", floor);
    std::printf ("  %-34s %8.2f ms/s  (%.2f%% of one core above the floor)\n", "editor open, audio stopped", idle,
                 (idle - floor) / 10.0);
    std::printf ("  %-34s %8.2f ms/s  (%.2f%% of one core above the floor)\n", "editor open, audio playing", playing,
                 (playing - floor) / 10.0);
    return 0;
}
