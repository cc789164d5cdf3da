// Speed report of the LFO modulation at 48 kHz on one core, through the whole processor.
//
//   build/bench/qv_lfo_bench            5 measured runs of 20 s of audio per scenario
//   build/bench/qv_lfo_bench --quick    1 run of 5 s (a smoke test)
//   build/bench/qv_lfo_bench --each     also each of the three LFOs alone, one on the mix and one on
//                                       the tone, and those two on the factory pattern
//   build/bench/qv_lfo_bench --mask M   only row M (1, 2, 4: one LFO; 8: mix; 16: tone; 7: all)
//   build/bench/qv_lfo_bench --light    the rows on the factory pattern instead (for profiling)
//   build/bench/qv_lfo_bench --idle     only the share of the LFO side while the LFOs change nothing
//   build/bench/qv_lfo_bench --floor-ahead N  the floor prefetches N groups of 8 samples ahead (default 8)
//
// The same echo (the worst-case pattern: 64 taps, 4 s, tail 0.85, pendulum, ping-pong, swing) is
// rendered through QuorleVorlProcessor::processBlock without LFOs and with three LFOs on "Echo
// Time", "Taps" and "End Point", which cut every block into 8-sample pieces with a modulated
// snapshot each. Each row takes turns with the same pattern without LFOs, a run of one and then
// of the other, so that the machine's drift touches both alike. Reported: median ns per stereo
// frame of both (thread CPU time), the median of the ratios of the runs side by side (target: at
// most 1.5), and the 99.9th percentile and maximum time of one 512-sample block of the row. The
// history is filled past the farthest read before measuring.
//
// With the three LFOs the time glides, and every sample reads 128 places that move: a cost bound
// by memory. That row is also set against a floor (GlideFloor): the same gliding reads written as
// well as we can, with the same compiler flags and dispatch as the engine's kernels, measured in
// turns with the row (target: at most 1.2). The floor holds the step count at 64; a second floor
// also moves it as the "End Point" LFO moves the engine's, so that its mirrors sweep the history
// as fast as the engine's do while the steps ramp, and reads only the taps below it.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <sched.h>
#include <time.h>
#include <unistd.h>

#include "plugin/processor/QuorleVorlProcessor.h"
#include "support/TestEnvironment.h"

#include "BenchSupport.h"
#include "WorstCasePattern.h"
#include "GlideFloor.h"

namespace
{
using qvbench::threadCpuNanoseconds;
using qvbench::setPlain;
using qvbench::setWorstCasePattern;
using Clock = std::chrono::steady_clock;

using qvbench::sampleRate;
using qvbench::makeNoise;
using qvbench::pinToOneCore;
constexpr int blockSize = 512;
constexpr double ratioTarget = 1.5;

/** LFO 1 sweeps the time between 2.2 and 4 s, LFO 2 runs the "Taps" window at full depth,
    LFO 3 moves the end point by up to half the taps; all play their default sine. mask: bit n
    switches LFO n + 1 on; 8 alone puts LFO 1 on "Echo Mix" instead, which leaves the engine's
    work per sample as it is and so shows the cost of the pieces themselves; 16 alone puts it on
    "Echo Tone", which also recomputes the tone coefficient every sample. */
void setLfos (QuorleVorlProcessor& processor, unsigned mask)
{
    const int firstDestination = mask == 8u ? LfoDestination::echoMix : (mask == 16u ? LfoDestination::echoTone : LfoDestination::echoTime);
    const int destinations[3] = { firstDestination, LfoDestination::taps, LfoDestination::endPoint };
    mask = mask >= 8u ? 1u : mask;
    const float amounts[3] = { 0.6f, 1.0f, 0.25f };
    const float rates[3] = { 0.5f, 2.0f, 0.25f };

    for (size_t n = 0; n < 3; ++n)
    {
        auto& lfo = processor.lfos[n];
        lfo.enabled->setValue ((mask >> n) & 1u ? 1.0f : 0.0f);
        lfo.sync->setValue (0.0f);
        lfo.amount->setValue (amounts[n]);
        setPlain (lfo.rate, rates[n]);
        lfo.destination->setValue ((float) destinations[n] / (float) (LfoDestination::count - 1));
    }
}

struct Measurement
{
    double nsPerFrame = 0.0;
    double p999Us = 0.0, maxUs = 0.0;
};

/** A row and the same pattern without LFOs, measured in turns. */
struct Comparison
{
    Measurement with, without;
    /** The median of the ratios of the runs made side by side. */
    double ratio = 0.0;
};

bool lightOnly = false; // --light: every row on the factory pattern (profiling the LFO side)
int floorLookahead = 8;  // --floor-ahead N: groups of 8 samples the floor prefetches ahead (8 measured best)
constexpr double floorTarget = 1.2;

double median (std::vector<double> values)
{
    std::sort (values.begin(), values.end());
    return values[values.size() / 2];
}

/** A processor with a pattern and LFOs, its history filled past the farthest read, rendering
    noise in 512-sample blocks. */
class RenderedSetting
{
public:
    /** mask: bit n switches LFO n + 1 on (see setLfos). */
    RenderedSetting (unsigned mask, bool worstCase) : noise (makeNoise())
    {
        if (worstCase)
            setWorstCasePattern (*processor);
        else
            for (auto& lfo : processor->lfos)
                lfo.enabled->setValue (0.0f);
        setLfos (*processor, mask);
        processor->setNonRealtime (true); // map the whole history at once while warming up
        processor->prepareToPlay (sampleRate, blockSize);

        // The farthest read of the worst case is 32.875 echo times; one second more.
        const auto warmUpBlocks = (int) ((32.875 * 4.0 + 1.0) * sampleRate / blockSize) + 1;
        for (int block = 0; block < warmUpBlocks; ++block)
            processBlock();
        processor->setNonRealtime (false);
    }

    /** Renders secondsPerRun of audio; answers this thread's CPU time per frame and keeps the
        wall-clock time of each block. */
    double runOnce (double secondsPerRun)
    {
        const int blocksPerRun = (int) (secondsPerRun * sampleRate / blockSize);
        const double cpuStart = threadCpuNanoseconds();
        for (int block = 0; block < blocksPerRun; ++block)
            blockTimes.push_back (processBlock());
        const double nsPerFrame = (threadCpuNanoseconds() - cpuStart) / ((double) blocksPerRun * blockSize);
        runTimes.push_back (nsPerFrame);
        return nsPerFrame;
    }

    Measurement getMeasurement() const
    {
        auto sorted = blockTimes;
        std::sort (sorted.begin(), sorted.end());
        Measurement result;
        result.nsPerFrame = median (runTimes);
        result.p999Us = sorted[std::min (sorted.size() - 1, (size_t) ((double) sorted.size() * 0.999))] / 1000.0;
        result.maxUs = sorted.back() / 1000.0;
        return result;
    }

private:
    double processBlock()
    {
        for (int channel = 0; channel < 2; ++channel)
            std::memcpy (buffer.getWritePointer (channel),
                         noise.data() + (position + (size_t) channel * 777) % (noise.size() - blockSize),
                         sizeof (float) * blockSize);
        position += blockSize;

        const auto start = Clock::now();
        processor->processBlock (buffer, midi);
        return std::chrono::duration<double, std::nano> (Clock::now() - start).count();
    }

    std::unique_ptr<QuorleVorlProcessor> processor = std::make_unique<QuorleVorlProcessor>();
    std::vector<float> noise;
    juce::AudioBuffer<float> buffer { 2, blockSize };
    juce::MidiBuffer midi;
    size_t position = 0;
    std::vector<double> blockTimes, runTimes;
};

/** The LFOs of mask against the same pattern without LFOs, a run of each in turn (the machine's
    drift then touches both alike); betweenRuns, when given, runs after each pair of runs (other
    work measured alternately). */
Comparison compareWithoutLfos (unsigned mask, int runs, double secondsPerRun, bool worstCase = true,
                               const std::function<void()>& betweenRuns = nullptr)
{
    worstCase = worstCase && ! lightOnly;
    RenderedSetting without (0u, worstCase), with (mask, worstCase);
    std::vector<double> ratios;

    for (int run = 0; run < runs; ++run)
    {
        const double plain = without.runOnce (secondsPerRun);
        ratios.push_back (with.runOnce (secondsPerRun) / plain);

        if (betweenRuns != nullptr)
            betweenRuns();
    }

    return { with.getMeasurement(), without.getMeasurement(), median (ratios) };
}

void printComparison (const char* name, const Comparison& comparison)
{
    std::printf ("%-58s %9.2f %9.2f %7.2f %8.1f us %8.1f us\n", name, comparison.with.nsPerFrame, comparison.without.nsPerFrame,
                 comparison.ratio, comparison.with.p999Us, comparison.with.maxUs);
}

/** Where the reads of the three LFOs of mask 7 go, at the end of every 8-sample piece as the
    engine glides them: the echo time in samples and the smoothed step count, over one period of
    LFO 3 (4 s, two of LFO 1) once the glide has settled. */
struct RecordedGlide
{
    std::vector<float> times, steps;
};

RecordedGlide recordGlide()
{
    constexpr int piece = 8;
    auto processor = std::make_unique<QuorleVorlProcessor>();
    setWorstCasePattern (*processor);
    setLfos (*processor, 7u);
    processor->prepareToPlay (sampleRate, piece);

    juce::AudioBuffer<float> buffer (2, piece);
    juce::MidiBuffer midi;
    const int settle = (int) (2.0 * sampleRate) / piece, period = (int) (4.0 * sampleRate) / piece;
    RecordedGlide glide;

    for (int block = 0; block < settle + period; ++block)
    {
        buffer.clear();
        processor->processBlock (buffer, midi);
        if (block >= settle)
        {
            glide.times.push_back ((float) (processor->engine.getCurrentTime() * sampleRate));
            glide.steps.push_back (processor->engine.getCurrentSteps());
        }
    }

    return glide;
}

void setSixteenTapPingPong (QuorleVorlProcessor& processor)
{
    processor.echoSync->setValue (0.0f);
    setPlain (processor.echoTime, 0.3337f); // every read interpolates
    processor.echoPingPong->setValue (1.0f);
    for (size_t tap = 0; tap < processor.tapLevels.size(); ++tap)
        processor.tapLevels[tap]->setValue (tap < 16 ? 0.3f + 0.04f * (float) tap : 0.0f);
}

struct IdleShare
{
    double processNs = 0.0;  // per frame, the whole processBlock (no editor open)
    double lfoNs = 0.0;      // per frame, the LFOs as the processor advances them with no editor open
    double readOutNs = 0.0;  // per frame, the same with an editor showing the read-outs
    double loopNs = 0.0;     // per frame, the full control loop with nothing to render
};

/** LFOs that change nothing (on at 0 %, as in the factory state, or switched off): the time the
    processor takes per block against the time the LFO side of it takes, measured on copies of the
    processor's LFOs with the same settings in alternating batches of blocks, without and with the
    read-outs an open editor shows. Also the full control loop's time on such a copy, which is what
    every block paid before the LFOs were skipped. */
IdleShare measureIdleLfos (bool lfosOn, bool sixteenTaps, int runs, double secondsPerRun)
{
    auto processor = std::make_unique<QuorleVorlProcessor>();
    if (sixteenTaps)
        setSixteenTapPingPong (*processor);
    for (auto& lfo : processor->lfos)
    {
        lfo.enabled->setValue (lfosOn ? 1.0f : 0.0f);
        lfo.amount->setValue (0.5f);
    }
    processor->prepareToPlay (sampleRate, blockSize);

    const auto noise = makeNoise();
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    size_t position = 0;

    const auto processBlock = [&]
    {
        for (int channel = 0; channel < 2; ++channel)
            std::memcpy (buffer.getWritePointer (channel),
                         noise.data() + (position + (size_t) channel * 777) % (noise.size() - blockSize),
                         sizeof (float) * blockSize);
        position += blockSize;
        processor->processBlock (buffer, midi);
    };

    for (int block = 0; block < (int) (2.0 * sampleRate / blockSize); ++block)
        processBlock();

    std::array<LfoBlockSettings, numLfos> settings {};
    std::array<const float*, numLfos> points {};
    for (size_t n = 0; n < (size_t) numLfos; ++n)
    {
        const auto& lfo = processor->lfos[n];
        settings[n].rate = lfo.rate->getPlainValue();
        settings[n].loopStart = lfo.loopStart.load();
        settings[n].loopEnd = lfo.loopEnd.load();
        points[n] = processor->lfoPointCopies[n].data();
    }

    auto skipped = processor->lfoPlayback;
    auto shown = processor->lfoPlayback;
    auto looped = processor->lfoPlayback;
    std::array<float, numLfos> skippedValues {}, shownValues {}, loopedValues {};

    constexpr int batch = 256; // long enough that reading the clock does not count
    const int batchesPerRun = std::max (1, (int) (secondsPerRun * sampleRate / blockSize) / batch);
    std::vector<double> processTimes, lfoTimes, readOutTimes, loopTimes;

    for (int run = 0; run < runs; ++run)
    {
        double times[4] {};
        for (int b = 0; b < batchesPerRun; ++b)
        {
            // The four take turns first, so that none always follows the same one.
            for (int turn = 0; turn < 4; ++turn)
            {
                const int which = (turn + b) % 4;
                const double start = threadCpuNanoseconds();
                for (int block = 0; block < batch; ++block)
                {
                    if (which == 0)
                        processBlock();
                    else if (which == 1)
                        advanceLfosWithoutModulation (skipped, settings, points, skippedValues, blockSize, false);
                    else if (which == 2)
                        advanceLfosWithoutModulation (shown, settings, points, shownValues, blockSize, true);
                    else
                        runLfoControlLoop (looped, settings, points, loopedValues, blockSize,
                                           [] (int, int, const std::array<float, numLfos>&) {});
                }
                times[which] += threadCpuNanoseconds() - start;
            }
        }

        const double frames = (double) batchesPerRun * batch * blockSize;
        processTimes.push_back (times[0] / frames);
        lfoTimes.push_back (times[1] / frames);
        readOutTimes.push_back (times[2] / frames);
        loopTimes.push_back (times[3] / frames);
    }

    return { median (processTimes), median (lfoTimes), median (readOutTimes), median (loopTimes) };
}

/** Prints the share of the LFO side for LFOs that change nothing; answers whether every share with
    no editor open is within the target. */
bool reportIdleLfos (int runs, double seconds)
{
    constexpr double shareTarget = 0.02;
    std::printf ("LFOs that change nothing: the LFO side's share of processBlock (target <= %.0f %%), with no editor open\n"
                 "and with one showing the LFOs' read-outs\n",
                 shareTarget * 100.0);
    std::printf ("%-40s %11s %10s %7s %15s %13s %15s\n", "setting", "block ns/fr", "LFO ns/fr", "share", "editor LFO ns", "editor share",
                 "full-loop share");

    bool met = true;
    for (const bool sixteen : { false, true })
        for (const bool on : { true, false })
        {
            const auto result = measureIdleLfos (on, sixteen, runs, seconds);
            const double share = result.lfoNs / result.processNs;
            const double others = result.processNs - result.lfoNs;
            const double readOutShare = result.readOutNs / (others + result.readOutNs);
            const double loopShare = result.loopNs / (others + result.loopNs);
            met = met && share <= shareTarget;
            char name[64];
            std::snprintf (name, sizeof (name), "%s, LFOs %s", sixteen ? "16 taps ping-pong" : "factory pattern",
                           on ? "on at 0 %" : "switched off");
            std::printf ("%-40s %11.2f %10.3f %6.2f%% %15.3f %12.2f%% %14.1f%%\n", name, result.processNs, result.lfoNs, share * 100.0,
                         result.readOutNs, readOutShare * 100.0, loopShare * 100.0);
        }

    std::printf ("\n");
    return met;
}
} // namespace

int main (int argc, char** argv)
{
    bool quick = false, all = false, idle = false;
    unsigned onlyMask = 0;
    for (int i = 1; i < argc; ++i)
    {
        quick = quick || std::strcmp (argv[i], "--quick") == 0;
        all = all || std::strcmp (argv[i], "--each") == 0;
        lightOnly = lightOnly || std::strcmp (argv[i], "--light") == 0;
        idle = idle || std::strcmp (argv[i], "--idle") == 0;
        if (std::strcmp (argv[i], "--mask") == 0 && i + 1 < argc)
            onlyMask = (unsigned) std::atoi (argv[++i]);
        if (std::strcmp (argv[i], "--floor-ahead") == 0 && i + 1 < argc)
            floorLookahead = std::max (0, std::atoi (argv[++i]));
    }
    const int runs = quick ? 1 : 5;
    const double seconds = quick ? 5.0 : 20.0;

    qvtest::SandboxedHome sandbox; // the processor reads settings files; keep them out of $HOME
    juce::ScopedJuceInitialiser_GUI juce;
    auto allocationThread = EchoEngine::History::getSharedPool(); // started before pinning
    const int cpu = pinToOneCore();

    std::printf ("LFO modulation at %.0f Hz, blocks of %d, pinned to CPU %d; median of %d run(s) of %.0f s\n\n",
                 sampleRate, blockSize, cpu, runs, seconds);
    if (idle)
        return reportIdleLfos (runs, seconds * 20.0) ? 0 : 1; // the LFO side is fast: long runs

    std::printf ("%-58s %9s %9s %7s %11s %11s\n", "scenario (each against the same pattern without LFOs)", "ns/frame", "without",
                 "ratio", "p99.9 block", "max block");

    // The three alone first (for information), then together (the target).
    const struct
    {
        unsigned mask;
        const char* name;
    } rows[] = {
        { 8u, "one LFO on Echo Mix (8-sample pieces only), same pattern" },
        { 16u, "one LFO on Echo Tone, same pattern" },
        { 1u, "one LFO on time, same pattern" },
        { 2u, "one LFO on Taps, same pattern" },
        { 4u, "one LFO on End Point, same pattern" },
        { 7u, "three LFOs on time, Taps and End Point, same pattern" },
    };

    double ratio = 0.0, floorRatio = 0.0;
    for (const auto& row : rows)
    {
        if (onlyMask != 0 ? row.mask == onlyMask : (all || row.mask == 7u))
        {
            // The three LFOs glide the time: the floor of those reads is measured in turns with
            // them, once with the step count held at 64 and once moving as the end point moves it.
            std::unique_ptr<GlideFloor> glideFloor, stepFloor;
            if (row.mask == 7u)
            {
                const auto glide = recordGlide();
                float fastest = 0.0f;
                for (size_t i = 1; i < glide.times.size(); ++i)
                    fastest = std::max (fastest, std::abs (glide.times[i] - glide.times[i - 1]) / 8.0f);
                const auto range = std::minmax_element (glide.times.begin(), glide.times.end());
                const auto stepRange = std::minmax_element (glide.steps.begin(), glide.steps.end());
                std::printf ("  (the glide: %.3f .. %.3f s, the echo time changing by up to %.2f samples per sample;"
                             " %.1f .. %.1f steps)\n",
                             *range.first / sampleRate, *range.second / sampleRate, fastest, *stepRange.first, *stepRange.second);
                glideFloor = std::make_unique<GlideFloor> (glide.times, std::vector<float> {}, 0.5f, 64, floorLookahead);
                stepFloor = std::make_unique<GlideFloor> (glide.times, glide.steps, 0.5f, 64, floorLookahead);
            }

            const auto comparison = compareWithoutLfos (row.mask, runs, seconds, true, [&glideFloor, &stepFloor, seconds]
                                                        {
                                                            if (glideFloor != nullptr)
                                                                glideFloor->measureOneRun (seconds, sampleRate, blockSize);
                                                            if (stepFloor != nullptr)
                                                                stepFloor->measureOneRun (seconds, sampleRate, blockSize);
                                                        });
            const auto& with = comparison.with;
            ratio = comparison.ratio;
            printComparison (row.name, comparison);

            if (glideFloor != nullptr)
            {
                const double floorNs = glideFloor->getMedianNsPerFrame();
                const double stepFloorNs = stepFloor->getMedianNsPerFrame();
                floorRatio = with.nsPerFrame / floorNs;
                std::printf ("%-58s %9.2f %8s\n", "  floor: the same gliding reads alone, prefetched", floorNs, "");
                std::printf ("%-58s %9s %8.2f   (%.0f MiB ring, %d groups ahead)\n", "  three LFOs against the floor", "",
                             floorRatio, (double) glideFloor->getRingBytes() / 1048576.0, floorLookahead);
                std::printf ("%-58s %9.2f %8s\n", "  floor with the steps moving as the end point moves them", stepFloorNs, "");
                std::printf ("%-58s %9s %8.2f\n", "  three LFOs against that floor", "", with.nsPerFrame / stepFloorNs);
            }
        }
    }

    const bool met = ratio <= ratioTarget;
    if (all)
    {
        // What the LFO side itself costs where the engine is cheap: the factory pattern.
        printComparison ("factory pattern (4 taps), one LFO on Echo Mix", compareWithoutLfos (8u, runs, seconds, false));
        printComparison ("factory pattern, one LFO on Echo Tone", compareWithoutLfos (16u, runs, seconds, false));
    }

    std::printf ("\nOne %d-sample block lasts %.1f us of audio. Ratio target <= %.1f: %s\n", blockSize,
                 blockSize / sampleRate * 1.0e6, ratioTarget, met ? "met." : "missed.");
    if (floorRatio > 0.0)
        std::printf ("Three LFOs against the floor of their gliding reads, target <= %.1f: %s\n", floorTarget,
                     floorRatio <= floorTarget ? "met." : "missed.");
    return met ? 0 : 1;
}
