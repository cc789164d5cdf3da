// Speed report of the echo engine at 48 kHz on one core.
//
//   build/bench/qv_bench            all scenarios, 5 measured runs of 20 s of audio each
//   build/bench/qv_bench --quick    1 run of 5 s each (a smoke test)
//   build/bench/qv_bench --only N --seconds S    scenario N alone (1-based), S s per run (profiling)
//
// For every scenario: median ns per stereo frame over the runs, the real-time factor (audio
// time / processing time), the 99.9th percentile and the maximum time of one 512-sample block,
// the time EchoEngine::prepare takes, and the resident memory one instance adds. Then the time
// of QuorleVorlProcessor::prepareToPlay. The history is filled past the farthest read before
// measuring, so every tap reads real audio.

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include <sched.h>
#include <time.h>
#include <unistd.h>

#include "plugin/processor/EchoEngine.h"
#include "plugin/processor/QuorleVorlProcessor.h"
#include "support/TestEnvironment.h"

#include "BenchSupport.h"

namespace
{
using qvbench::threadCpuNanoseconds;
using Clock = std::chrono::steady_clock;

using qvbench::sampleRate;
using qvbench::makeNoise;
using qvbench::pinToOneCore;
constexpr int blockSize = 512;

struct Scenario
{
    const char* name;
    EchoSnapshot snapshot;
    double targetNs; // 0: no target, reported for information
    int pieceLength; // the engine is called per piece of this many samples (LFO control steps)
    /** Changes the snapshot per piece, as an LFO does; null for none. */
    void (*modulate) (EchoSnapshot& snapshot, int64_t piece) = nullptr;
};

/** An LFO at 0.5 Hz moving the echo time by 10 % around its base: the time glides. */
void moveTime (EchoSnapshot& snapshot, int64_t piece)
{
    if (snapshot.glideBaseTime <= 0.0f)
        snapshot.glideBaseTime = snapshot.time;

    const double seconds = (double) piece * 8.0 / sampleRate;
    snapshot.time = snapshot.glideBaseTime * (1.0f + 0.1f * (float) std::sin (2.0 * 3.141592653589793 * 0.5 * seconds));
}

/** An LFO at 0.5 Hz moving the tone: the taps stay put. */
void moveTone (EchoSnapshot& snapshot, int64_t piece)
{
    const double seconds = (double) piece * 8.0 / sampleRate;
    snapshot.tone = 0.5f + 0.3f * (float) std::sin (2.0 * 3.141592653589793 * 0.5 * seconds);
}

EchoSnapshot factoryDefaults()
{
    // The parameter defaults: synced 1/4 at 120 BPM, tone 0.68, mix 0.36, taps 1, 5, 9, 13.
    EchoSnapshot snapshot;
    snapshot.time = 0.5f;
    snapshot.levels[0] = 0.77272725f;
    snapshot.levels[4] = 0.56060606f;
    snapshot.levels[8] = 0.34848487f;
    snapshot.levels[12] = 0.22727275f;
    return snapshot;
}

EchoSnapshot sixteenTaps()
{
    EchoSnapshot snapshot;
    snapshot.time = 0.3337f; // 16017.6 samples: every read interpolates
    for (int tap = 0; tap < 16; ++tap)
        snapshot.levels[tap] = 0.3f + 0.04f * (float) tap;
    snapshot.pingPong = true;
    return snapshot;
}

EchoSnapshot worstCase()
{
    EchoSnapshot snapshot;
    snapshot.time = 4.0f;
    for (auto& level : snapshot.levels)
        level = 0.5f;
    snapshot.steps = 64;
    snapshot.tail = 0.85f;
    snapshot.pendulum = true;
    snapshot.pingPong = true;
    snapshot.swing = 0.5f;
    return snapshot;
}

double residentMiB()
{
    long pages = 0, resident = 0;
    if (FILE* file = std::fopen ("/proc/self/statm", "r"))
    {
        if (std::fscanf (file, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose (file);
    }
    return (double) resident * (double) ::sysconf (_SC_PAGESIZE) / (1024.0 * 1024.0);
}

double demandFrames (const EchoSnapshot& snapshot)
{
    return ((2.0 * snapshot.steps - 0.5) * 0.25 + 1.0) * snapshot.time * sampleRate;
}

struct Measurement
{
    double nsPerFrame = 0.0;
    double bestNsPerFrame = 0.0; // the fastest stretch of 16 blocks: the speed without interference
    double p999Us = 0.0, maxUs = 0.0;
    double prepareMs = 0.0;
    double residentMiB = 0.0;
};

class Runner
{
public:
    explicit Runner (const Scenario& scenarioToRun)
        : scenario (scenarioToRun), noise (makeNoise()), buffer (2, blockSize), modulated (scenarioToRun.snapshot)
    {
    }

    Measurement measure (int runs, double secondsPerRun)
    {
        Measurement result;
        const double before = residentMiB();

        engine = std::make_unique<EchoEngine>();
        const auto start = Clock::now();
        engine->prepare (scenario.snapshot, sampleRate);
        result.prepareMs = std::chrono::duration<double, std::milli> (Clock::now() - start).count();

        // Fill the history past the farthest read, then a little more.
        const auto warmUpBlocks = (int) ((demandFrames (scenario.snapshot) + sampleRate) / blockSize) + 1;
        for (int block = 0; block < warmUpBlocks; ++block)
            processBlock();

        result.residentMiB = residentMiB() - before;

        std::vector<double> perFrame;
        std::vector<double> blockTimes;
        const int blocksPerRun = (int) (secondsPerRun * sampleRate / blockSize);

        for (int run = 0; run < runs; ++run)
        {
            // ns per frame from this thread's CPU time, so that time the machine gives to other
            // processes does not count; block times are wall-clock, as a host would see them.
            const double cpuStart = threadCpuNanoseconds();
            for (int block = 0; block < blocksPerRun; ++block)
                blockTimes.push_back (processBlock());
            perFrame.push_back ((threadCpuNanoseconds() - cpuStart) / ((double) blocksPerRun * blockSize));
        }

        double best = 1.0e300;
        for (size_t block = 0; block + 16 <= blockTimes.size(); block += 16)
        {
            double stretch = 0.0;
            for (size_t i = block; i < block + 16; ++i)
                stretch += blockTimes[i];
            best = std::min (best, stretch / (16.0 * blockSize));
        }
        result.bestNsPerFrame = best;

        std::sort (perFrame.begin(), perFrame.end());
        std::sort (blockTimes.begin(), blockTimes.end());
        result.nsPerFrame = perFrame[perFrame.size() / 2];
        result.p999Us = blockTimes[std::min (blockTimes.size() - 1, (size_t) ((double) blockTimes.size() * 0.999))] / 1000.0;
        result.maxUs = blockTimes.back() / 1000.0;
        engine.reset();
        return result;
    }

private:
    /** Renders one block and returns the nanoseconds it took. */
    double processBlock()
    {
        for (int channel = 0; channel < 2; ++channel)
            std::memcpy (buffer.getWritePointer (channel), noise.data() + (size_t) ((position + channel * 777) % (noise.size() - blockSize)),
                         sizeof (float) * blockSize);
        position += blockSize;

        const auto start = Clock::now();
        engine->beginBlock (false);

        for (int piece = 0; piece < blockSize; piece += scenario.pieceLength)
        {
            if (scenario.modulate != nullptr)
            {
                scenario.modulate (modulated, pieces++);
                engine->process (buffer, piece, std::min (scenario.pieceLength, blockSize - piece), modulated);
            }
            else
            {
                engine->process (buffer, piece, std::min (scenario.pieceLength, blockSize - piece), scenario.snapshot);
            }
        }

        return std::chrono::duration<double, std::nano> (Clock::now() - start).count();
    }

    const Scenario& scenario;
    std::vector<float> noise;
    juce::AudioBuffer<float> buffer;
    std::unique_ptr<EchoEngine> engine;
    size_t position = 0;
    EchoSnapshot modulated;
    int64_t pieces = 0;
};

double measureProcessorPrepare (int runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
    {
        QuorleVorlProcessor processor;
        const auto start = Clock::now();
        processor.prepareToPlay (sampleRate, blockSize);
        times.push_back (std::chrono::duration<double, std::milli> (Clock::now() - start).count());
    }
    std::sort (times.begin(), times.end());
    return times[times.size() / 2];
}
} // namespace

int main (int argc, char** argv)
{
    bool quick = false;
    int only = 0;
    double seconds = 20.0;

    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp (argv[i], "--quick") == 0)
            quick = true;
        else if (std::strcmp (argv[i], "--only") == 0 && i + 1 < argc)
            only = std::atoi (argv[++i]);
        else if (std::strcmp (argv[i], "--seconds") == 0 && i + 1 < argc)
            seconds = std::atof (argv[++i]);
    }

    const int runs = quick ? 1 : 5;
    if (quick)
        seconds = 5.0;

    qvtest::SandboxedHome sandbox; // the processor reads settings files; keep them out of $HOME
    juce::ScopedJuceInitialiser_GUI juce;
    // The allocation thread is started before pinning, so it does not share the measured core.
    auto allocationThread = EchoEngine::History::getSharedPool();
    const int cpu = pinToOneCore();

    const Scenario scenarios[] = {
        { "factory defaults (4 taps)", factoryDefaults(), 10.0, blockSize },
        { "16 taps, ping-pong, 0.3337 s", sixteenTaps(), 25.0, blockSize },
        { "worst case (64 taps, 4 s, tail, pendulum)", worstCase(), 100.0, blockSize },
        { "factory defaults in 8-sample pieces", factoryDefaults(), 0.0, 8 },
        { "16 taps in 8-sample pieces", sixteenTaps(), 0.0, 8 },
        { "worst case in 8-sample pieces", worstCase(), 0.0, 8 },
        { "factory, LFO on the tone", factoryDefaults(), 0.0, 8, moveTone },
        { "factory, LFO on the time (glide)", factoryDefaults(), 0.0, 8, moveTime },
        { "16 taps, LFO on the time (glide)", sixteenTaps(), 0.0, 8, moveTime },
        { "worst case, LFO on the time (glide)", worstCase(), 0.0, 8, moveTime },
    };

    std::printf ("Echo engine at %.0f Hz, blocks of %d, pinned to CPU %d; median of %d run(s) of %.0f s\n\n",
                 sampleRate, blockSize, cpu, runs, seconds);
    std::printf ("%-44s %9s %8s %6s %12s %11s %11s %11s %11s\n", "scenario", "ns/frame", "target", "best", "real-time x",
                 "p99.9 block", "max block", "prepare", "resident");

    bool allMet = true;

    for (int index = 0; index < (int) std::size (scenarios); ++index)
    {
        if (only > 0 && index + 1 != only)
            continue;

        const auto& scenario = scenarios[index];
        Runner runner (scenario);
        const auto result = runner.measure (runs, seconds);
        const double realTime = 1.0e9 / (result.nsPerFrame * sampleRate);
        const bool met = scenario.targetNs <= 0.0 || result.nsPerFrame <= scenario.targetNs;
        allMet = allMet && met;

        char target[16] = "-";
        if (scenario.targetNs > 0.0)
            std::snprintf (target, sizeof (target), "%s%.0f", met ? "<=" : "> ", scenario.targetNs);

        std::printf ("%-44s %9.2f %8s %6.2f %11.0fx %8.1f us %8.1f us %8.1f ms %7.1f MiB\n", scenario.name, result.nsPerFrame, target,
                     result.bestNsPerFrame, realTime, result.p999Us, result.maxUs, result.prepareMs, result.residentMiB);
    }

    std::printf ("\nQuorleVorlProcessor::prepareToPlay at %.0f Hz (factory defaults): %.1f ms (median of 5)\n", sampleRate,
                 measureProcessorPrepare (5));
    std::printf ("One %d-sample block lasts %.1f us of audio.\n", blockSize, blockSize / sampleRate * 1.0e6);
    std::printf ("%s\n", allMet ? "All targets met." : "Some targets missed.");
    return allMet ? 0 : 1;
}
