// The longest block while the echo jumps to its most expensive setting, against the steady
// worst-case block, at 48 kHz on one core, through the whole processor in real time (so the
// shared allocation thread maps the delay memory as it does in a host).
//
//   build/bench/qv_jump_bench              blocks of 64 and 512 frames, 3 repeats per jump
//   build/bench/qv_jump_bench --quick      1 repeat, shorter steady measurement (a smoke test)
//   build/bench/qv_jump_bench --block N    only blocks of N frames
//   build/bench/qv_jump_bench --only S     only scenario S (up, back, lfo) after the steady rows
//   build/bench/qv_jump_bench --trace      also the first blocks' times (us) after each jump
//   build/bench/qv_jump_bench --profile    back and forth many times on one processor (for a profiler),
//                                          with the mean first and second block after a jump each way
//
// Scenarios, each rendering noise:
// - steady: the worst-case pattern (64 taps, 4 s, 64 steps, tail 0.85, pendulum, ping-pong,
//   swing) with the history filled past its farthest read; its longest block is the reference.
// - up: a fresh processor at the factory settings, its history filled, jumps in one block to the
//   worst-case pattern; a few seconds are rendered after.
// - back: the steady worst case jumps back to the factory settings.
// - lfo: as up, with LFO 1 sweeping the echo time at the same time; its reference is the steady
//   worst case with the same sweep (the sweep alone costs more than the fixed pattern).
//
// The time of a block is the audio thread's CPU time (CLOCK_THREAD_CPUTIME_ID): it includes the
// kernel's work for the thread (page faults on first touches), but not the time the shared machine
// gives to other processes, which would otherwise decide the longest block. Wall-clock maxima are
// printed beside it. A jump's figure is the median over the repeats of its longest block; the
// reference is the longest steady block of the same block size, measured in the same run.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <time.h>

#include "plugin/processor/QuorleVorlProcessor.h"
#include "support/TestEnvironment.h"

#include "BenchSupport.h"
#include "WorstCasePattern.h"

namespace
{
using qvbench::threadCpuNanoseconds;
using qvbench::setPlain;
using qvbench::setWorstCasePattern;
using Clock = std::chrono::steady_clock;
using qvbench::sampleRate;

constexpr double ratioTarget = 2.0;
/** The farthest read of the worst case is 32.875 echo times of 4 s; one second more. */
constexpr double fillSeconds = 32.875 * 4.0 + 1.0;
/** The factory settings' history holds at most this much (its first batch of blocks). */
constexpr double factoryFillSeconds = 90.0;
/** --trace: print the first blocks after each jump. */
bool trace = false;

void printTrace (const char* name, const std::vector<double>& cpu)
{
    if (! trace)
        return;
    std::printf ("%s:", name);
    for (size_t i = 0; i < std::min<size_t> (cpu.size(), 120); ++i)
        std::printf (" %.0f", cpu[i] / 1000.0);
    std::printf ("\n");
}

/** LFO 1 sweeps the time between 2.2 and 4 s (the sweep of the LFO benchmark). */
void setTimeSweep (QuorleVorlProcessor& processor, bool on)
{
    auto& lfo = processor.lfos[0];
    lfo.enabled->setValue (on ? 1.0f : 0.0f);
    lfo.sync->setValue (0.0f);
    lfo.amount->setValue (0.6f);
    setPlain (lfo.rate, 0.5f);
    lfo.destination->setValue ((float) LfoDestination::echoTime / (float) (LfoDestination::count - 1));
}

/** Every parameter back to the value a new processor starts with. */
void setFactorySettings (QuorleVorlProcessor& processor)
{
    const auto factory = std::make_unique<QuorleVorlProcessor>();
    const auto& from = factory->getParameters();
    const auto& to = processor.getParameters();

    for (int i = 0; i < std::min (from.size(), to.size()); ++i)
        to[i]->setValue (from[i]->getValue());
}

/** Page faults the calling thread has taken so far (memory it touched first). */
long threadPageFaults()
{
    rusage usage {};
    ::getrusage (RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

struct BlockTimes
{
    std::vector<double> cpu, wall;
    long pageFaults = 0;

    double longestCpu() const { return cpu.empty() ? 0.0 : *std::max_element (cpu.begin(), cpu.end()); }
    double longestWall() const { return wall.empty() ? 0.0 : *std::max_element (wall.begin(), wall.end()); }
    int longestIndex() const { return (int) (std::max_element (cpu.begin(), cpu.end()) - cpu.begin()); }

    double percentileCpu (double fraction) const
    {
        auto sorted = cpu;
        std::sort (sorted.begin(), sorted.end());
        return sorted[std::min (sorted.size() - 1, (size_t) ((double) sorted.size() * fraction))];
    }
};

/** A processor in real time with its noise source. */
class Rig
{
public:
    explicit Rig (int blockSizeToUse)
        : blockSize (blockSizeToUse), noise (qvbench::makeNoise()), buffer (2, blockSizeToUse)
    {
    }

    QuorleVorlProcessor& get() { return *processor; }

    void prepare (bool worstCase)
    {
        processor = std::make_unique<QuorleVorlProcessor>();
        if (worstCase)
            setWorstCasePattern (*processor);
        processor->setNonRealtime (false);
        processor->prepareToPlay (sampleRate, blockSize);
    }

    /** Renders seconds of audio, timing every block when times is given. */
    void render (double seconds, BlockTimes* times = nullptr)
    {
        const int blocks = (int) (seconds * sampleRate / blockSize) + 1;

        // The times' memory is written before the first block, so that the faults counted are
        // the processor's own.
        const size_t firstTime = times != nullptr ? times->cpu.size() : 0;
        if (times != nullptr)
        {
            times->cpu.resize (firstTime + (size_t) blocks);
            times->wall.resize (firstTime + (size_t) blocks);
        }

        const long faultsBefore = threadPageFaults();

        for (int block = 0; block < blocks; ++block)
        {
            fillInput();
            const double cpuStart = threadCpuNanoseconds();
            const auto wallStart = Clock::now();
            processor->processBlock (buffer, midi);
            const auto wallEnd = Clock::now();
            const double cpuEnd = threadCpuNanoseconds();

            if (times != nullptr)
            {
                times->cpu[firstTime + (size_t) block] = cpuEnd - cpuStart;
                times->wall[firstTime + (size_t) block] = std::chrono::duration<double, std::nano> (wallEnd - wallStart).count();
            }
        }

        if (times != nullptr)
            times->pageFaults += threadPageFaults() - faultsBefore;
    }

    /** Fills the history with noise as fast as possible: the allocation thread gets a moment to
        map what the settings want before the rendering starts. */
    void fill (double seconds)
    {
        render (0.2);
        std::this_thread::sleep_for (std::chrono::milliseconds (200));
        render (seconds);
    }

private:
    void fillInput()
    {
        for (int channel = 0; channel < 2; ++channel)
            std::memcpy (buffer.getWritePointer (channel),
                         noise.data() + (position + (size_t) channel * 777) % (noise.size() - (size_t) blockSize),
                         sizeof (float) * (size_t) blockSize);
        position += (size_t) blockSize;
    }

    int blockSize;
    std::vector<float> noise;
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
    size_t position = 0;
    std::unique_ptr<QuorleVorlProcessor> processor;
};

double median (std::vector<double> values)
{
    std::sort (values.begin(), values.end());
    return values[values.size() / 2];
}

struct JumpResult
{
    double cpuUs = 0.0, wallUs = 0.0;
    int blockAfterJump = 0; // where the longest block fell in the median repeat
    long pageFaults = 0;    // taken by the audio thread after the jumps, all repeats
};

JumpResult summarise (const std::vector<BlockTimes>& repeats)
{
    std::vector<std::pair<double, size_t>> longest;
    std::vector<double> walls;
    for (size_t r = 0; r < repeats.size(); ++r)
    {
        longest.emplace_back (repeats[r].longestCpu(), r);
        walls.push_back (repeats[r].longestWall());
    }

    std::sort (longest.begin(), longest.end());
    const auto& middle = longest[longest.size() / 2];
    long faults = 0;
    for (const auto& repeat : repeats)
        faults += repeat.pageFaults;
    return { middle.first / 1000.0, median (walls) / 1000.0, repeats[middle.second].longestIndex(), faults };
}

/** A fresh processor at the factory settings, its history filled, jumps in one block. */
BlockTimes jumpUp (int blockSize, bool withSweep, double secondsAfter)
{
    Rig rig (blockSize);
    rig.prepare (false);
    rig.fill (factoryFillSeconds);

    setWorstCasePattern (rig.get());
    setTimeSweep (rig.get(), withSweep);

    BlockTimes times;
    rig.render (secondsAfter, &times);
    printTrace (withSweep ? "lfo" : "up", times.cpu);
    return times;
}

struct BlockSizeReport
{
    int blockSize = 0;
    bool met = true;
};

bool wanted (const std::string& only, const char* scenario)
{
    return only.empty() || only == scenario;
}

BlockSizeReport measureBlockSize (int blockSize, int repeats, double steadySeconds, const std::string& only)
{
    constexpr double secondsAfter = 4.0;
    const double blockUs = blockSize / sampleRate * 1.0e6;
    BlockSizeReport report { blockSize, true };

    // The steady worst case, with and without the sweep, on one processor whose history is full.
    Rig steadyRig (blockSize);
    steadyRig.prepare (true);
    steadyRig.fill (fillSeconds);

    BlockTimes steady;
    steadyRig.render (steadySeconds, &steady);
    const double steadyUs = steady.longestCpu() / 1000.0;
    printTrace ("steady", steady.cpu);
    if (trace)
        std::printf ("steady median %.1f us\n", steady.percentileCpu (0.5) / 1000.0);

    BlockTimes sweeping;
    if (wanted (only, "lfo"))
    {
        setTimeSweep (steadyRig.get(), true);
        steadyRig.render (2.0);
        steadyRig.render (steadySeconds, &sweeping);
        setTimeSweep (steadyRig.get(), false);
        steadyRig.render (1.0);
    }
    const double sweepingUs = sweeping.cpu.empty() ? 0.0 : sweeping.longestCpu() / 1000.0;

    std::printf ("\nBlocks of %d frames (%.0f us of audio each)\n", blockSize, blockUs);
    std::printf ("%-52s %11s %11s %11s %8s\n", "scenario", "longest", "p99.9", "wall max", "ratio");
    std::printf ("%-52s %8.1f us %8.1f us %8.1f us %8s\n", "steady worst case (reference)", steadyUs,
                 steady.percentileCpu (0.999) / 1000.0, steady.longestWall() / 1000.0, "1.00");
    if (! sweeping.cpu.empty())
        std::printf ("%-52s %8.1f us %8.1f us %8.1f us %8.2f\n", "steady worst case, LFO 1 on time (reference of lfo)", sweepingUs,
                     sweeping.percentileCpu (0.999) / 1000.0, sweeping.longestWall() / 1000.0, sweepingUs / steadyUs);

    const auto printJump = [&] (const char* name, const JumpResult& result, double reference)
    {
        const double ratio = result.cpuUs / reference;
        report.met = report.met && ratio <= ratioTarget;
        std::printf ("%-52s %8.1f us %11s %8.1f us %8.2f   (block %d after the jump; %ld page faults)\n", name, result.cpuUs, "",
                     result.wallUs, ratio, result.blockAfterJump, result.pageFaults);
    };

    if (wanted (only, "back"))
    {
        // Back and forth on the full history: each jump back starts from the settled worst case.
        std::vector<BlockTimes> backs;
        for (int r = 0; r < repeats; ++r)
        {
            setFactorySettings (steadyRig.get());
            backs.emplace_back();
            steadyRig.render (secondsAfter, &backs.back());
            printTrace ("back", backs.back().cpu);
            setWorstCasePattern (steadyRig.get());
            steadyRig.render (secondsAfter);
        }
        printJump ("back: worst case to factory settings", summarise (backs), steadyUs);
    }

    if (wanted (only, "up"))
    {
        std::vector<BlockTimes> ups;
        for (int r = 0; r < repeats; ++r)
            ups.push_back (jumpUp (blockSize, false, secondsAfter));
        printJump ("up: factory settings to the worst case", summarise (ups), steadyUs);
    }

    if (wanted (only, "lfo"))
    {
        std::vector<BlockTimes> sweeps;
        for (int r = 0; r < repeats; ++r)
            sweeps.push_back (jumpUp (blockSize, true, secondsAfter));
        const auto result = summarise (sweeps);
        printJump ("lfo: up, with LFO 1 sweeping the time", result, sweepingUs);
        std::printf ("%-52s %8s %11s %11s %8.2f   (against the steady worst case without LFO)\n", "", "", "", "",
                     result.cpuUs / steadyUs);
    }

    return report;
}
} // namespace

int main (int argc, char** argv)
{
    bool quick = false, profile = false;
    int onlyBlock = 0;
    std::string only;
    for (int i = 1; i < argc; ++i)
    {
        quick = quick || std::strcmp (argv[i], "--quick") == 0;
        trace = trace || std::strcmp (argv[i], "--trace") == 0;
        if (std::strcmp (argv[i], "--block") == 0 && i + 1 < argc)
            onlyBlock = std::atoi (argv[++i]);
        if (std::strcmp (argv[i], "--only") == 0 && i + 1 < argc)
            only = argv[++i];
        profile = profile || std::strcmp (argv[i], "--profile") == 0;
    }

    const int repeats = quick ? 1 : 3;
    const double steadySeconds = quick ? 3.0 : 10.0;

    qvtest::SandboxedHome sandbox; // the processor reads settings files; keep them out of $HOME
    juce::ScopedJuceInitialiser_GUI juce;
    auto allocationThread = EchoEngine::History::getSharedPool(); // started before pinning, as in a host
    const int cpu = qvbench::pinToOneCore();

    std::printf ("Jumps to the worst case at %.0f Hz in real time, pinned to CPU %d; the longest block's thread CPU time,\n"
                 "median of %d repeat(s), against the longest of %.0f s of steady worst-case blocks (target <= %.1f)\n",
                 sampleRate, cpu, repeats, steadySeconds, ratioTarget);

    if (profile)
    {
        // For a profiler: back and forth many times, so that the jumps' blocks dominate.
        Rig rig (onlyBlock > 0 ? onlyBlock : 512);
        rig.prepare (true);
        rig.fill (fillSeconds);
        BlockTimes times;
        double firstBlocks[2] {}, secondBlocks[2] {};
        for (int jump = 0; jump < 400; ++jump)
        {
            if (jump % 2 == 0)
                setFactorySettings (rig.get());
            else
                setWorstCasePattern (rig.get());
            const size_t first = times.cpu.size();
            rig.render (0.03, &times);
            firstBlocks[jump % 2] += times.cpu[first] / 200.0;
            secondBlocks[jump % 2] += times.cpu[first + 1] / 200.0;
        }
        for (const int way : { 0, 1 })
            std::printf ("%s: the first block after a jump %.1f us, the second %.1f us (means)\n", way == 0 ? "back" : "up",
                         firstBlocks[way] / 1000.0, secondBlocks[way] / 1000.0);
        double total = 0.0;
        for (const auto cpuTime : times.cpu)
            total += cpuTime;
        std::printf ("%.1f ms of thread CPU time in %d blocks\n", total / 1.0e6, (int) times.cpu.size());
        return 0;
    }

    bool met = true;
    for (const int blockSize : { 64, 512 })
        if (onlyBlock == 0 || onlyBlock == blockSize)
            met = measureBlockSize (blockSize, repeats, steadySeconds, only).met && met;

    std::printf ("\nRatio target <= %.1f: %s\n", ratioTarget, met ? "met." : "missed.");
    return met ? 0 : 1;
}
