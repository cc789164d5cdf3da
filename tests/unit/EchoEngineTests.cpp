#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <limits>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "plugin/processor/EchoEngine.h"
#include "support/RealtimeGuard.h"

namespace
{
constexpr double rate = 48000.0;
constexpr double pi = 3.14159265358979323846;

/** A snapshot with every tap silent, the time given and the tone fully open. */
EchoSnapshot quietSnapshot (float seconds)
{
    EchoSnapshot snapshot;
    snapshot.time = seconds;
    snapshot.tone = 1.0f;
    snapshot.mix = 0.5f; // dry 1, wet 1
    return snapshot;
}

/** The factory tap pattern: taps 1, 5, 9 and 13 at 51, 37, 23 and 15 / 66. */
void setFactoryPattern (EchoSnapshot& snapshot)
{
    snapshot.levels[0] = 51.0f / 66.0f;
    snapshot.levels[4] = 37.0f / 66.0f;
    snapshot.levels[8] = 23.0f / 66.0f;
    snapshot.levels[12] = 15.0f / 66.0f;
}

/** The one-pole tone coefficient, worked out here in double precision. */
double toneCoefficient (double tone, double sampleRate)
{
    const double cutoff = std::min (700.0 * std::pow (24000.0 / 700.0, tone), 0.45 * sampleRate);
    return 1.0 - std::exp (-2.0 * pi * cutoff / sampleRate);
}

double normalisation (std::initializer_list<double> levels)
{
    double sum = 0.0;
    for (auto level : levels)
        sum += level * level;
    return 1.0 / std::max (1.0, std::sqrt (sum));
}

struct Signal
{
    explicit Signal (int length, int numChannels = 2)
        : channels ((size_t) numChannels, std::vector<float> ((size_t) length, 0.0f))
    {
    }

    int size() const { return (int) channels[0].size(); }
    std::vector<float>& left() { return channels[0]; }
    std::vector<float>& right() { return channels.back(); }
    const std::vector<float>& left() const { return channels[0]; }
    const std::vector<float>& right() const { return channels.back(); }

    std::vector<std::vector<float>> channels;
};

struct Change
{
    int at;
    EchoSnapshot snapshot;
    bool transportStops = false; // the host transport stops just before this sample
};

/** Renders the whole signal in blocks of blockSize, cutting blocks where the snapshot changes. */
void render (EchoEngine& engine, Signal& signal, const std::vector<Change>& changes, int blockSize, bool offline = false)
{
    int position = 0;
    size_t next = 0;
    EchoSnapshot current = changes.front().snapshot;

    while (position < signal.size())
    {
        while (next < changes.size() && changes[next].at <= position)
        {
            if (changes[next].transportStops)
                engine.resetOnTransportStop();
            current = changes[next++].snapshot;
        }

        int end = std::min (position + blockSize, signal.size());
        if (next < changes.size())
            end = std::min (end, changes[next].at);

        float* pointers[2] {};
        for (size_t channel = 0; channel < signal.channels.size(); ++channel)
            pointers[channel] = signal.channels[channel].data() + position;

        juce::AudioBuffer<float> view (pointers, (int) signal.channels.size(), end - position);
        engine.beginBlock (offline);
        engine.process (view, 0, end - position, current);
        position = end;
    }
}

std::unique_ptr<EchoEngine> preparedEngine (const EchoSnapshot& snapshot, double sampleRate = rate)
{
    auto engine = std::make_unique<EchoEngine>();
    engine->prepare (snapshot, sampleRate);
    return engine;
}

Signal impulse (int length, int at, float amplitude = 1.0f, int numChannels = 2)
{
    Signal signal (length, numChannels);
    for (auto& channel : signal.channels)
        channel[(size_t) at] = amplitude;
    return signal;
}

/** Sample of a deterministic test tone: two sines and a little detail. */
float toneSample (int n)
{
    return 0.4f * (float) std::sin (2.0 * pi * 440.0 * n / rate) + 0.2f * (float) std::sin (2.0 * pi * 1230.0 * n / rate + 0.3);
}

Signal toneSignal (int length, int numChannels = 2)
{
    Signal signal (length, numChannels);
    for (int n = 0; n < length; ++n)
    {
        signal.left()[(size_t) n] = toneSample (n);
        if (numChannels == 2)
            signal.right()[(size_t) n] = 0.7f * toneSample (n + 37);
    }
    return signal;
}

/** Runs a one-pole low-pass over x, as the tone filter does. */
std::vector<double> onePole (const std::vector<double>& input, double coefficient)
{
    std::vector<double> output (input.size());
    double state = 0.0;
    for (size_t n = 0; n < input.size(); ++n)
    {
        state += coefficient * (input[n] - state);
        output[n] = state;
    }
    return output;
}
} // namespace

//==============================================================================
TEST (LinearSmoother, RampsLinearlyAndLandsExactlyOnTheTarget)
{
    LinearSmoother smoother;
    smoother.reset (4);
    smoother.setCurrentAndTargetValue (1.0f);
    smoother.setTargetValue (3.0f);

    const float expected[] = { 1.5f, 2.0f, 2.5f, 3.0f, 3.0f };
    for (auto value : expected)
        EXPECT_FLOAT_EQ (smoother.getNextValue(), value);

    EXPECT_FALSE (smoother.isSmoothing());
}

TEST (LinearSmoother, IgnoresTargetsWithinTheApproximateEqualityRule)
{
    LinearSmoother smoother;
    smoother.reset (10);
    smoother.setCurrentAndTargetValue (0.5f);

    smoother.setTargetValue (std::nextafter (0.5f, 1.0f)); // one step of the last bit
    EXPECT_FALSE (smoother.isSmoothing());

    smoother.setCurrentAndTargetValue (0.0f);
    smoother.setTargetValue (std::numeric_limits<float>::min() * 0.5f); // below the smallest normal
    EXPECT_FALSE (smoother.isSmoothing());

    smoother.setTargetValue (0.5001f);
    EXPECT_TRUE (smoother.isSmoothing());
}

TEST (LinearSmoother, FillingValuesGivesWhatSteppingGivesAndLeavesTheSameState)
{
    // Ramps of several lengths, filled in pieces that end before, on and after their last step.
    const struct
    {
        int rampLength, piece;
    } cases[] = { { 1, 1 }, { 1, 3 }, { 5, 2 }, { 5, 5 }, { 7, 3 }, { 960, 8 }, { 960, 100 }, { 3, 0 } };

    for (const auto& c : cases)
    {
        LinearSmoother stepped, filled;
        for (auto* smoother : { &stepped, &filled })
        {
            smoother->reset (c.rampLength);
            smoother->setCurrentAndTargetValue (0.1f);
            smoother->setTargetValue (0.7f); // steps that do not add up exactly to the distance
        }

        std::vector<float> values ((size_t) c.piece);
        for (int done = 0; done < c.rampLength + 2 * c.piece + 2; done += std::max (1, c.piece))
        {
            filled.fillNextValues (values.data(), c.piece);
            for (int n = 0; n < c.piece; ++n)
                ASSERT_EQ (values[(size_t) n], stepped.getNextValue()) << "ramp " << c.rampLength << ", sample " << done + n;

            EXPECT_EQ (filled.isSmoothing(), stepped.isSmoothing());
            EXPECT_EQ (filled.getRemainingSteps(), stepped.getRemainingSteps());
            EXPECT_EQ (filled.getCurrentValue(), stepped.getCurrentValue());
        }
    }
}

TEST (LinearSmoother, JumpsWhenTheRampIsEmptyAndResetKeepsTheTarget)
{
    LinearSmoother smoother;
    smoother.setTargetValue (0.25f);
    EXPECT_EQ (smoother.getCurrentValue(), 0.25f);

    smoother.reset (8);
    smoother.setTargetValue (1.0f);
    smoother.getNextValue();
    smoother.reset (8); // jumps to the target
    EXPECT_EQ (smoother.getCurrentValue(), 1.0f);
    EXPECT_FALSE (smoother.isSmoothing());
}

//==============================================================================
TEST (EchoEngine, TapsSoundAtTheirGridTimesWithAndWithoutSwing)
{
    // T = 0.1 s is 4800 samples; tap k sounds ((k + push) / 4 + 1) x T after the input.
    const int delay = 4800;
    const int at = 100;
    const double coefficient = toneCoefficient (1.0, rate);

    const struct
    {
        int tap;
        float swing;
    } cases[] = { { 0, 0.0f }, { 1, 0.0f }, { 2, 0.0f }, { 1, 0.5f }, { 1, 1.0f }, { 3, 1.0f }, { 4, 1.0f }, { 63, 0.0f } };

    for (const auto& c : cases)
    {
        auto snapshot = quietSnapshot (0.1f);
        snapshot.levels[c.tap] = 1.0f;
        snapshot.swing = c.swing;

        const double push = (c.tap % 2 == 1) ? 0.5 * c.swing : 0.0;
        const int arrival = at + (int) std::lround (((c.tap + push) * 0.25 + 1.0) * delay);

        auto engine = preparedEngine (snapshot);
        auto signal = impulse (arrival + 10, at);
        render (*engine, signal, { { 0, snapshot } }, 512);

        for (auto* channel : { &signal.left(), &signal.right() })
        {
            EXPECT_NEAR ((*channel)[(size_t) arrival - 1], 0.0, 1.0e-9) << "tap " << c.tap << " swing " << c.swing;
            EXPECT_NEAR ((*channel)[(size_t) arrival], coefficient, 1.0e-5) << "tap " << c.tap << " swing " << c.swing;
        }
    }
}

TEST (EchoEngine, FactoryPatternAlternatesSidesWithPingPongAndAFlipSwapsATap)
{
    const int delay = 4800;
    const int at = 100;
    const double coefficient = toneCoefficient (1.0, rate);
    const double gain = normalisation ({ 51.0 / 66, 37.0 / 66, 23.0 / 66, 15.0 / 66 });
    const double levels[] = { 51.0 / 66, 37.0 / 66, 23.0 / 66, 15.0 / 66 };

    for (const bool flipTap5 : { false, true })
    {
        auto snapshot = quietSnapshot (0.1f);
        setFactoryPattern (snapshot);
        snapshot.pingPong = true;
        snapshot.panFlips[4] = flipTap5;

        auto engine = preparedEngine (snapshot);
        auto signal = impulse (at + 4 * delay + 10, at);
        render (*engine, signal, { { 0, snapshot } }, 4 * delay + at + 10);

        // Echoes at T, 2 T, 3 T, 4 T; sides left, right, left, right (tap 5 flipped: left).
        const bool onRight[] = { false, ! flipTap5, false, true };

        for (int echo = 0; echo < 4; ++echo)
        {
            const auto n = (size_t) (at + (echo + 1) * delay);
            const double expected = coefficient * gain * levels[echo];
            const double left = signal.left()[n], right = signal.right()[n];

            EXPECT_NEAR (onRight[echo] ? right : left, expected, 1.0e-5) << "echo " << echo << " flip " << flipTap5;
            EXPECT_NEAR (onRight[echo] ? left : right, 0.0, 1.0e-9) << "echo " << echo << " flip " << flipTap5;
        }

        // The block's meters show each sounding tap's normalised level, and nothing else.
        const auto& meters = engine->getTapMeters();
        for (int tap = 0; tap < 64; ++tap)
        {
            const double expected = (tap % 4 == 0 && tap < 16) ? gain * levels[tap / 4] : 0.0;
            EXPECT_NEAR (meters[(size_t) tap], expected, 1.0e-6) << tap;
        }
    }
}

TEST (EchoEngine, RaisingATapFromSilenceMovesTheLaterTapsToTheOtherSideOverTwentyMilliseconds)
{
    // Factory pattern with ping-pong: taps 1, 5, 9, 13 sit left, right, left, right. Tap 3 raised
    // at sample 20000 makes it the second audible tap, so taps 5, 9 and 13 change sides, each
    // ramping over 960 samples (20 ms). Tap 5's echo of an impulse arrives 480 steps into its
    // ramp, in the middle; taps 9 and 13 arrive after it.
    const int delay = 4800;
    const int change = 20000;
    const int at = change + 479 - 2 * delay;

    auto before = quietSnapshot (0.1f);
    setFactoryPattern (before);
    before.pingPong = true;
    auto after = before;
    after.levels[2] = 1.0f;

    auto signal = impulse (at + 4 * delay + 10, at);
    auto engine = preparedEngine (before);
    render (*engine, signal, { { 0, before }, { change, after } }, 256);

    const auto echo = [&signal, at] (int inT4) { return std::pair { signal.left()[(size_t) (at + inT4 * 1200)], signal.right()[(size_t) (at + inT4 * 1200)] }; };

    const auto [left5, right5] = echo (8); // tap 5: half way, both sides alike
    EXPECT_GT (std::abs (left5), 0.05f);
    EXPECT_NEAR (left5, right5, 1.0e-4 * std::abs (left5)); // the ramp accumulates 480 float steps

    const auto [left9, right9] = echo (12); // tap 9: now right
    EXPECT_GT (std::abs (right9), 0.05f);
    EXPECT_NEAR (left9, 0.0f, 1.0e-9);

    const auto [left13, right13] = echo (16); // tap 13: now left
    EXPECT_GT (std::abs (left13), 0.05f);
    EXPECT_NEAR (right13, 0.0f, 1.0e-9);
}

TEST (EchoEngine, FourStepsWithHalfTailRepeatEveryEchoTimeAndThePendulumMirrorsThePattern)
{
    const int delay = 4800; // T; with 4 steps the pattern is also T long
    const int at = 100;
    const double coefficient = toneCoefficient (1.0, rate);
    const double levels[] = { 1.0, 0.8, 0.6, 0.4 };
    const double gain = normalisation ({ 1.0, 0.8, 0.6, 0.4 });

    struct Echo
    {
        double inT; // arrival in echo times after the input
        int tap;
        double passGain;
    };

    // Without the pendulum: the pattern repeats every T at half the level.
    const std::vector<Echo> straight {
        { 1.0, 0, 1.0 }, { 1.25, 1, 1.0 }, { 1.5, 2, 1.0 }, { 1.75, 3, 1.0 },
        { 2.0, 0, 0.5 }, { 2.25, 1, 0.5 }, { 2.5, 2, 0.5 }, { 2.75, 3, 0.5 },
        { 3.0, 0, 0.25 }, { 3.75, 3, 0.25 }, { 4.0, 0, 0.125 },
    };
    // With it: the second pass plays taps 4, 3, 2, 1 at half level, then every 2 T at 0.25.
    const std::vector<Echo> pendulum {
        { 1.0, 0, 1.0 }, { 1.25, 1, 1.0 }, { 1.5, 2, 1.0 }, { 1.75, 3, 1.0 },
        { 2.0, 3, 0.5 }, { 2.25, 2, 0.5 }, { 2.5, 1, 0.5 }, { 2.75, 0, 0.5 },
        { 3.0, 0, 0.25 }, { 3.75, 3, 0.25 }, { 4.0, 3, 0.125 }, { 4.75, 0, 0.125 },
        { 5.0, 0, 0.0625 },
    };

    for (const bool withPendulum : { false, true })
    {
        auto snapshot = quietSnapshot (0.1f);
        for (int tap = 0; tap < 4; ++tap)
            snapshot.levels[tap] = (float) levels[tap];
        snapshot.steps = 4;
        snapshot.tail = 0.5f;
        snapshot.pendulum = withPendulum;

        auto engine = preparedEngine (snapshot);
        auto signal = impulse (at + 6 * delay, at);
        render (*engine, signal, { { 0, snapshot } }, 512);

        for (const auto& echo : withPendulum ? pendulum : straight)
        {
            const auto n = (size_t) (at + std::lround (echo.inT * delay));
            const double expected = coefficient * gain * levels[echo.tap] * echo.passGain;
            EXPECT_NEAR (signal.left()[n], expected, 2.0e-6) << echo.inT << " T, pendulum " << withPendulum;
            EXPECT_NEAR (signal.left()[n - 1], 0.0, 1.0e-9) << echo.inT << " T, pendulum " << withPendulum;
        }

        // Between the grid points nothing sounds.
        EXPECT_NEAR (signal.left()[(size_t) (at + delay + delay / 8)], 0.0, 1.0e-9);
    }
}

TEST (EchoEngine, AnEchoTimeChangeCrossfadesOverTwentyFiveMilliseconds)
{
    // One tap at 0.1 s, changed to 0.2 s at sample 20000: for 1200 samples (25 ms at 48 kHz)
    // both delays sound, blended linearly, then only the new one.
    const int change = 20000;
    const int ramp = 1200;
    const int oldDelay = 4800, newDelay = 9600;

    auto before = quietSnapshot (0.1f);
    before.levels[0] = 1.0f;
    auto after = before;
    after.time = 0.2f;

    auto signal = toneSignal (change + 3 * ramp);
    const auto input = signal.left();

    auto engine = preparedEngine (before);
    render (*engine, signal, { { 0, before }, { change, after } }, 256);

    std::vector<double> taps (input.size());
    for (int n = 0; n < (int) input.size(); ++n)
    {
        const double oldEcho = n >= oldDelay ? input[(size_t) (n - oldDelay)] : 0.0;
        const double newEcho = n >= newDelay ? input[(size_t) (n - newDelay)] : 0.0;
        const int step = n - change + 1; // 1 .. ramp while the crossfade runs
        if (n < change)
            taps[(size_t) n] = oldEcho;
        else if (step < ramp)
            taps[(size_t) n] = oldEcho + (newEcho - oldEcho) * step / ramp;
        else
            taps[(size_t) n] = newEcho;
    }

    const auto wet = onePole (taps, toneCoefficient (1.0, rate));
    double worst = 0.0;
    for (size_t n = 0; n < input.size(); ++n)
        worst = std::max (worst, std::abs (signal.left()[n] - (input[n] + wet[n])));

    EXPECT_LT (worst, 1.0e-4);
}

TEST (EchoEngine, AnLfoMovedEchoTimeGlidesExponentiallyAndAtMostFourSamplesPerSecond)
{
    // While an LFO moves the time (the base time stays put) the time in use follows the target
    // sample by sample: d = target - current; current += clamp (d x c, -4 / sr, 4 / sr), with
    // c = 1 - exp (-1 / (0.12 x sr)); within 0.0001 samples it lands on the target.
    const struct
    {
        const char* what;
        float from, to;
    } glides[] = {
        { "a long way up: first at the speed limit, then exponential", 0.5f, 2.0f },
        { "a long way down", 2.0f, 0.3f },
        { "a small step: exponential from the start", 0.5f, 0.52f },
    };

    const double coefficient = 1.0 - std::exp (-1.0 / ((double) 0.12f * rate));
    const double limit = 4.0 / rate;
    constexpr int block = 256;
    constexpr int length = 117 * block;

    for (const auto& glide : glides)
    {
        SCOPED_TRACE (glide.what);
        auto start = quietSnapshot (glide.from);
        start.levels[0] = 1.0f;
        start.steps = 1;
        start.glideBaseTime = glide.from;
        auto moved = start;
        moved.time = glide.to; // the base time stays: this is modulation, not a knob move

        std::vector<double> expected ((size_t) length);
        double model = glide.from;
        for (auto& time : expected)
        {
            const double d = (double) glide.to - model;
            model = std::abs (d) * rate > 0.0001 ? model + juce::jlimit (-limit, limit, d * coefficient) : (double) glide.to;
            time = model;
        }

        // One sample per call, as an LFO's shortest step would cut it, and in whole blocks.
        auto perSample = preparedEngine (start);
        auto inBlocks = preparedEngine (start);
        juce::AudioBuffer<float> one (2, 1), many (2, block);
        one.clear();
        perSample->process (one, 0, 1, start);
        many.clear();
        inBlocks->process (many, 0, 1, start);
        ASSERT_EQ (perSample->getCurrentTime(), (double) glide.from);

        for (int n = 0; n < length; ++n)
        {
            one.clear();
            perSample->beginBlock (false);
            perSample->process (one, 0, 1, moved);
            ASSERT_NEAR (perSample->getCurrentTime(), expected[(size_t) n], 1.0e-9) << "sample " << n;
        }

        for (int n = 0; n < length; n += block)
        {
            many.clear();
            inBlocks->beginBlock (false);
            inBlocks->process (many, 0, block, moved);
            ASSERT_NEAR (inBlocks->getCurrentTime(), expected[(size_t) (n + block - 1)], 1.0e-9) << "block at " << n;
        }
    }
}

TEST (EchoEngine, LoweringTheStepsSilencesEveryTapAtOrBeyondTheNewEndOnceItsRampIsOver)
{
    // All 64 taps at full level, 10 ms apart by a quarter echo time of 480 samples; the steps
    // fall from 64 to 8 and, after their 20 ms ramp, an impulse goes in: taps 1 .. 8 answer at
    // 480 + 120 k samples, taps 9 .. 64 stay silent.
    constexpr int quarter = 120;
    auto all = quietSnapshot (0.01f);
    for (auto& level : all.levels)
        level = 1.0f;
    auto lowered = all;
    lowered.steps = 8;

    constexpr int settle = 2400; // 50 ms: the 20 ms ramp and the old taps' last reads are over
    constexpr int length = settle + 480 + 64 * quarter + 480;
    auto signal = impulse (length, settle);

    auto engine = preparedEngine (all);
    render (*engine, signal, { { 0, all }, { 100, lowered } }, 64);

    // Each echo arrives alone (the tone filter forgets the previous one within 120 samples), at
    // the level the normalisation over the eight remaining taps gives: 1 / sqrt (8). A tap left
    // at its level beyond the end would sound, or at least lower that normalisation to 1 / 3.
    const auto expected = toneCoefficient (1.0, rate) / std::sqrt (8.0);
    for (int tap = 0; tap < 64; ++tap)
    {
        const auto at = (size_t) (settle + 480 + quarter * tap);
        const auto echo = (double) signal.left()[at];
        if (tap < 8)
            EXPECT_NEAR (echo, expected, 1.0e-6) << "tap " << tap + 1 << " sounds";
        else
            EXPECT_EQ (echo, 0.0) << "tap " << tap + 1 << " is silent";
    }
}

TEST (EchoEngine, SilenceForgetsHistoryBeyondTheLongestRead)
{
    // One step at 0.1 s: after 4803 silent samples (4800 + 3) older audio is forgotten, so
    // moving to 0.25 s does not bring back the impulse from sample 0. With a whisper of input
    // the history is kept and the impulse comes back at 12000.
    auto shortTime = quietSnapshot (0.1f);
    shortTime.levels[0] = 1.0f;
    shortTime.steps = 1;
    auto longTime = shortTime;
    longTime.time = 0.25f;

    const double coefficient = toneCoefficient (1.0, rate);

    for (const bool silent : { true, false })
    {
        auto signal = impulse (16000, 0);
        if (! silent)
            for (int n = 1; n < signal.size(); ++n)
                signal.left()[(size_t) n] = signal.right()[(size_t) n] = 1.0e-30f;

        auto engine = preparedEngine (shortTime);
        render (*engine, signal, { { 0, shortTime }, { 10000, longTime } }, 512);

        EXPECT_NEAR (signal.left()[4800], coefficient, 1.0e-5);

        if (silent)
        {
            EXPECT_NEAR (signal.left()[12000], 0.0, 1.0e-9);
            EXPECT_LE (engine->getValidFrames(), 12003);
        }
        else
        {
            EXPECT_NEAR (signal.left()[12000], coefficient, 1.0e-5);
        }
    }
}

TEST (EchoEngine, SwitchingTheEffectOffFadesToTheExactInputAndForgetsTheEchoes)
{
    // Off at 1000: the gate falls over 960 samples (20 ms), reaching 0 on sample 1959; from then
    // on the input passes as it came. On again at 3000: the gate rises over 960 samples, but the
    // impulse's echo due at 4800 is gone.
    auto on = quietSnapshot (0.1f);
    on.levels[0] = 1.0f;
    on.mix = 0.75f; // dry 0.5, wet 1
    auto off = on;
    off.active = false;

    auto signal = toneSignal (8000);
    signal.left()[0] = signal.right()[0] = 1.0f;
    const auto input = signal;

    auto engine = preparedEngine (on);
    render (*engine, signal, { { 0, on }, { 1000, off }, { 3000, on } }, 128);

    // While the gate falls the dry gain moves from 0.5 towards 1.
    EXPECT_NEAR (signal.left()[1500], input.left()[1500] * (1.0 - 0.5 * (1.0 - 501.0 / 960.0)), 1.0e-5);

    for (int n = 1959; n < 3000; ++n)
    {
        ASSERT_EQ (signal.left()[(size_t) n], input.left()[(size_t) n]) << n;
        ASSERT_EQ (signal.right()[(size_t) n], input.right()[(size_t) n]) << n;
    }

    // Back on, without the old echoes: only the dry half of the input until the new history
    // (written from 3000) is 4800 samples old.
    for (int n = 3000 + 960; n < 3000 + 4800; ++n)
        ASSERT_NEAR (signal.left()[(size_t) n], 0.5 * input.left()[(size_t) n], 1.0e-6) << n;

    EXPECT_EQ (engine->getGateValue(), 1.0f);
}

TEST (EchoEngine, TransportStopEndsTheEchoesAndFadesTheLastWetSampleOverFiveMilliseconds)
{
    // At 44100 Hz the held wet output falls to 0 over floor (0.005 x 44100) = 220 samples.
    const double sampleRate = 44100.0;
    auto snapshot = quietSnapshot (0.05f);
    snapshot.levels[0] = 1.0f;

    Signal played (4000);
    for (int n = 0; n < played.size(); ++n)
        played.left()[(size_t) n] = played.right()[(size_t) n] = 0.5f * (float) std::sin (n * 0.05);
    const auto input = played;

    auto engine = preparedEngine (snapshot, sampleRate);
    render (*engine, played, { { 0, snapshot } }, 500);

    const double lastWet = played.left().back() - input.left().back(); // dry gain 1 at mix 0.5
    ASSERT_GT (std::abs (lastWet), 0.01);

    engine->resetOnTransportStop();

    Signal after (4000);
    render (*engine, after, { { 0, snapshot } }, 500);

    for (int i = 0; i < 220; ++i)
        EXPECT_NEAR (after.left()[(size_t) i], lastWet * (1.0 - (i + 1) / 220.0), 1.0e-5) << i;

    // Nothing after the fade: the echoes of the played audio (due 2205 samples later) are gone.
    for (int i = 220; i < after.size(); ++i)
        ASSERT_EQ (after.left()[(size_t) i], 0.0f) << i;
}

TEST (EchoEngine, MonoInputEchoesTheLeftChannelAndIgnoresPingPong)
{
    auto snapshot = quietSnapshot (0.05f);
    setFactoryPattern (snapshot);
    snapshot.tail = 0.4f;

    auto stereo = toneSignal (12000);
    stereo.right() = stereo.left();
    auto reference = preparedEngine (snapshot);
    render (*reference, stereo, { { 0, snapshot } }, 512);

    for (const bool pingPong : { false, true })
    {
        auto mono = snapshot;
        mono.pingPong = pingPong;
        auto signal = toneSignal (12000, 1);
        auto engine = preparedEngine (mono);
        render (*engine, signal, { { 0, mono } }, 512);

        ASSERT_EQ (signal.channels.size(), 1u);
        for (size_t n = 0; n < signal.left().size(); ++n)
            ASSERT_EQ (signal.left()[n], stereo.left()[n]) << n << " ping-pong " << pingPong;
    }
}

TEST (EchoEngine, MixSetsDryAndWetGainsAndDuckingLowersTheEchoesUnderLoudInput)
{
    const double coefficient = toneCoefficient (1.0, rate);

    // dry = min (1, 2 (1 - mix)), wet = min (1, 2 mix)
    const struct
    {
        float mix;
        double dry, wet;
    } laws[] = { { 0.0f, 1.0, 0.0 }, { 0.25f, 1.0, 0.5 }, { 0.5f, 1.0, 1.0 }, { 0.75f, 0.5, 1.0 }, { 1.0f, 0.0, 1.0 } };

    for (const auto& law : laws)
    {
        auto snapshot = quietSnapshot (0.1f);
        snapshot.levels[0] = 1.0f;
        snapshot.mix = law.mix;

        auto signal = impulse (5000, 0, 0.5f);
        auto engine = preparedEngine (snapshot);
        render (*engine, signal, { { 0, snapshot } }, 512);

        EXPECT_NEAR (signal.left()[0], 0.5 * law.dry, 1.0e-7) << law.mix;
        EXPECT_NEAR (signal.left()[4800], 0.5 * law.wet * coefficient, 1.0e-6) << law.mix;
    }

    // Steady input of 0.5 with full ducking: the envelope settles at 0.5 and the echoes are
    // scaled by 1 / (1 + 15 x 0.5).
    for (const float ducking : { 0.0f, 0.5f, 1.0f })
    {
        auto snapshot = quietSnapshot (0.01f);
        snapshot.levels[0] = 1.0f;
        snapshot.ducking = ducking;

        Signal signal (20000);
        std::fill (signal.left().begin(), signal.left().end(), 0.5f);
        std::fill (signal.right().begin(), signal.right().end(), 0.5f);
        auto engine = preparedEngine (snapshot);
        render (*engine, signal, { { 0, snapshot } }, 512);

        const double duck = 1.0 / (1.0 + 15.0 * 0.5) - 1.0;
        EXPECT_NEAR (signal.left().back(), 0.5 + 0.5 * (1.0 + ducking * duck), 1.0e-5) << ducking;
    }
}

namespace
{
struct Scenario
{
    const char* name;
    std::vector<Change> changes;
    /** Shapes the input: silence, non-finite samples and so on. */
    void (*prepareInput) (Signal&) = nullptr;
};

std::vector<Scenario> blockScenarios()
{
    std::vector<Scenario> scenarios;

    {
        // 64 steps, tail, pendulum, ping-pong, swing, flips, a non-integer time, then changes of
        // time, levels, swing and flips while it plays.
        auto first = quietSnapshot (0.0123f);
        for (int tap = 0; tap < 64; ++tap)
            first.levels[tap] = (tap % 3 == 0) ? 0.2f + 0.01f * (float) tap : 0.0f;
        first.tail = 0.6f;
        first.pendulum = true;
        first.pingPong = true;
        first.swing = 0.3f;
        first.panFlips[3] = true;
        first.tone = 0.4f;
        first.ducking = 0.3f;

        auto second = first;
        second.time = 0.0171f;
        second.levels[1] = 0.9f;
        second.swing = 0.7f;
        second.panFlips[6] = true;
        second.steps = 40;
        second.mix = 0.8f;

        auto third = second;
        third.pendulum = false;
        third.pingPong = false;
        third.tail = 0.2f;

        scenarios.push_back ({ "busy pattern with changes", { { 0, first }, { 9001, second }, { 21000, third } } });
    }

    {
        // The factory pattern with gaps of silence, ducking, a transport stop and the effect
        // switched off and on.
        auto factory = quietSnapshot (0.05f);
        setFactoryPattern (factory);
        factory.tone = 0.68f;
        factory.mix = 0.36f;
        factory.ducking = 0.8f;
        auto off = factory;
        off.active = false;

        scenarios.push_back ({ "factory with silence, stop and switch",
                               { { 0, factory }, { 12345, factory, true }, { 20000, off }, { 23000, factory } },
                               [] (Signal& signal)
                               {
                                   for (int n = 5000; n < 11000; ++n)
                                       signal.left()[(size_t) n] = signal.right()[(size_t) n] = 0.0f;
                                   for (int n = 30000; n < 40000; ++n)
                                       signal.left()[(size_t) n] = signal.right()[(size_t) n] = 0.0f;
                               } });
    }

    {
        // Echo times so short that the feedback comes from within one run, and one step.
        auto tiny = quietSnapshot (0.0005f);
        for (int tap = 0; tap < 8; ++tap)
            tiny.levels[tap] = 0.5f;
        tiny.steps = 4;
        tiny.tail = 0.8f;
        tiny.pingPong = true;
        auto single = tiny;
        single.steps = 1;
        single.time = 0.00013f;
        auto pendulum = tiny;
        pendulum.pendulum = true;
        pendulum.time = 0.002f;

        scenarios.push_back ({ "very short times", { { 0, tiny }, { 13000, single }, { 26000, pendulum } } });
    }

    {
        // Ping-pong, pendulum, tail and mix ramping on their own while the taps stay put, plus
        // a level change that moves the sides of the later taps.
        auto base = quietSnapshot (0.02f);
        for (int tap = 0; tap < 16; tap += 2)
            base.levels[tap] = 0.6f;
        base.tail = 0.3f;
        auto toggled = base;
        toggled.pingPong = true;
        toggled.pendulum = true;
        toggled.mix = 0.9f;
        toggled.tail = 0.7f;
        auto moved = toggled;
        moved.levels[1] = 0.7f;
        moved.tone = 0.1f;

        scenarios.push_back ({ "switch ramps and side moves", { { 0, base }, { 7000, toggled }, { 15000, moved }, { 30000, base } } });
    }

    {
        // An LFO moving the time: it glides while the base stays, and a new base crossfades.
        auto base = quietSnapshot (0.021f);
        for (int tap = 0; tap < 12; tap += 3)
            base.levels[tap] = 0.5f;
        base.glideBaseTime = 0.02f;
        base.tail = 0.4f;
        base.pendulum = true;
        auto moved = base;
        moved.time = 0.0187f;
        auto rebased = moved;
        rebased.glideBaseTime = 0.025f;
        rebased.time = 0.026f;

        scenarios.push_back ({ "gliding time", { { 0, base }, { 4000, moved }, { 4008, base }, { 4016, moved }, { 20000, rebased } } });
    }

    {
        // A fast glide out and back with every tap and its mirror: far reads move several frames
        // per sample, so eight reads of a group can lie on both sides of a block edge, and what
        // is asked ahead along the glide turns with it.
        auto base = quietSnapshot (0.005f);
        for (int tap = 0; tap < 64; ++tap)
            base.levels[tap] = 0.2f + 0.005f * (float) tap;
        base.glideBaseTime = 0.005f;
        base.tail = 0.5f;
        base.pendulum = true;
        base.pingPong = true;
        auto longer = base;
        longer.time = 0.08f;
        auto shorter = base;
        shorter.time = 0.006f;

        scenarios.push_back ({ "fast glide across block edges", { { 0, base }, { 20000, longer }, { 30000, shorter } } });
    }

    {
        // Tap levels ramping while the taps keep their places: audible taps to other levels,
        // some to silence and back, and a change in the middle of a ramp. Then the same while an
        // LFO-like stream of small level changes every 8 samples goes on and the time glides.
        auto base = quietSnapshot (0.0117f);
        for (int tap = 0; tap < 64; ++tap)
            base.levels[tap] = 0.3f + 0.01f * (float) tap;
        base.tail = 0.6f;
        base.pendulum = true;
        base.pingPong = true;
        base.swing = 0.3f;
        base.panFlips[5] = true;
        base.ducking = 0.4f;

        auto moved = base;
        for (int tap = 0; tap < 64; tap += 2)
            moved.levels[tap] = tap % 6 == 0 ? 0.0f : 0.9f - 0.01f * (float) tap;
        auto midway = moved;
        for (int tap = 1; tap < 64; tap += 4)
            midway.levels[tap] = 0.05f;

        std::vector<Change> changes { { 0, base }, { 3000, moved }, { 3300, midway }, { 9000, base } };

        auto wobble = base;
        wobble.glideBaseTime = 0.0117f;
        for (int n = 14000; n < 26000; n += 8)
        {
            const float phase = (float) n * 0.0013f;
            for (int tap = 0; tap < 64; ++tap)
                wobble.levels[tap] = tap % 5 == 0 ? 0.0f : 0.5f + 0.4f * std::sin (phase + 0.1f * (float) tap);
            wobble.time = n < 20000 ? 0.0117f : 0.0117f + 0.002f * std::sin (phase);
            changes.push_back ({ n, wobble });
        }

        changes.push_back ({ 26000, base });
        scenarios.push_back ({ "ramping tap levels", changes });
    }

    {
        // The echo jumps from the factory pattern to every tap, a longer time, tail, pendulum,
        // ping-pong and swing in one block, and back: the crossfade runs while the swing, levels
        // and sides ramp. A time change waits for a running crossfade, another one returns to
        // the time in use, and crossfades cross the history's block edges.
        auto factory = quietSnapshot (0.0061f);
        setFactoryPattern (factory);
        auto full = factory;
        full.time = 0.0113f;
        for (int tap = 0; tap < 64; ++tap)
            full.levels[tap] = 0.5f;
        full.tail = 0.85f;
        full.pendulum = true;
        full.pingPong = true;
        full.swing = 0.5f;
        auto longer = full;
        longer.time = 0.0127f;
        auto returned = longer;
        returned.time = 0.0113f;

        scenarios.push_back ({ "jump to every tap and back",
                               { { 0, factory }, { 6001, full }, { 6500, longer }, { 7900, returned }, { 16100, factory },
                                 { 32500, full } } });
    }

    {
        // The swing and the steps ramp while the time stays: only the odd forward taps and the
        // odd mirrored indices move with the swing, every mirrored read with the steps. After a
        // silence the longer reads reach beyond the valid history; later the steps settle at an
        // odd count (which turns the mirrored indices that swing around), and the levels ramp
        // with the swing.
        auto base = quietSnapshot (0.0041f);
        for (int tap = 0; tap < 64; ++tap)
            base.levels[tap] = tap % 7 == 3 ? 0.0f : 0.3f + 0.01f * (float) tap;
        base.steps = 40;
        base.tail = 0.6f;
        base.pendulum = true;
        base.pingPong = true;
        auto longer = base;
        longer.steps = 64;
        longer.swing = 0.7f;
        auto odd = longer;
        odd.steps = 37;
        auto swungBack = odd;
        swungBack.swing = 0.2f;
        auto levelled = swungBack;
        levelled.swing = 1.0f;
        for (int tap = 0; tap < 64; tap += 2)
            levelled.levels[tap] = 0.8f - 0.01f * (float) tap;
        auto straight = levelled;
        straight.pendulum = false;
        straight.swing = 0.4f;

        scenarios.push_back ({ "swing and steps ramps at a settled time",
                               { { 0, base }, { 9100, longer }, { 16000, odd }, { 20000, swungBack }, { 28000, levelled },
                                 { 35000, straight } },
                               [] (Signal& signal)
                               {
                                   for (int n = 4000; n < 9000; ++n)
                                       signal.left()[(size_t) n] = signal.right()[(size_t) n] = 0.0f;
                               } });
    }

    {
        // Crossfades while the history is short: after a silence the reads at the new time lie
        // partly or wholly beyond the valid frames. The steps ramp at the same time, so the read
        // distances move from sample to sample for the whole crossfade.
        auto base = quietSnapshot (0.004f);
        for (int tap = 0; tap < 24; ++tap)
            base.levels[tap] = 0.25f + 0.02f * (float) tap;
        base.steps = 24;
        base.tail = 0.5f;
        base.pendulum = true;
        base.pingPong = true;
        auto stretched = base;
        stretched.time = 0.0093f;
        stretched.swing = 0.8f;
        stretched.steps = 33;
        auto shrunk = stretched;
        shrunk.time = 0.0021f;
        shrunk.steps = 7;
        shrunk.swing = 0.1f;

        scenarios.push_back ({ "crossfades into a short history", { { 0, base }, { 8000, stretched }, { 24000, shrunk } },
                               [] (Signal& signal)
                               {
                                   for (int n = 3000; n < 8300; ++n)
                                       signal.left()[(size_t) n] = signal.right()[(size_t) n] = 0.0f;
                                   for (int n = 20000; n < 24100; ++n)
                                       signal.left()[(size_t) n] = signal.right()[(size_t) n] = 0.0f;
                               } });
    }

    {
        // Non-finite input samples here and there.
        auto snapshot = quietSnapshot (0.011f);
        setFactoryPattern (snapshot);
        snapshot.tail = 0.5f;
        snapshot.pingPong = true;
        snapshot.ducking = 1.0f;

        scenarios.push_back ({ "non-finite input", { { 0, snapshot } },
                               [] (Signal& signal)
                               {
                                   for (int n = 777; n < signal.size(); n += 4099)
                                   {
                                       signal.left()[(size_t) n] = std::numeric_limits<float>::quiet_NaN();
                                       signal.right()[(size_t) n + 1] = std::numeric_limits<float>::infinity();
                                   }
                               } });
    }

    {
        // Samples near the largest float: sums overflow, and the filter must recover the same way
        // however the block is cut.
        auto snapshot = quietSnapshot (0.003f);
        for (int tap = 0; tap < 8; ++tap)
            snapshot.levels[tap] = 1.0f;
        snapshot.tail = 0.85f;

        scenarios.push_back ({ "enormous input", { { 0, snapshot } },
                               [] (Signal& signal)
                               {
                                   for (int n = 1000; n < 1100; ++n)
                                       signal.left()[(size_t) n] = signal.right()[(size_t) n] = (n % 2 == 0 ? 3.0e38f : -3.0e38f);
                               } });
    }

    return scenarios;
}

bool sameSample (float a, float b)
{
    return a == b || (std::isnan (a) && std::isnan (b));
}
} // namespace

TEST (EchoEngine, OutputDoesNotDependOnHowBlocksAreCut)
{
    const int length = 40000;

    for (const auto& scenario : blockScenarios())
    {
        const auto first = scenario.changes.front().snapshot;
        auto makeInput = [&]
        {
            auto signal = toneSignal (length);
            if (scenario.prepareInput != nullptr)
                scenario.prepareInput (signal);
            return signal;
        };

        // The reference renders every sample on its own, one sample per call.
        auto reference = makeInput();
        auto referenceEngine = preparedEngine (first);
        referenceEngine->setRunRendering (false);
        render (*referenceEngine, reference, scenario.changes, 1);

        for (const int blockSize : { 1, 7, 64, 4096 })
        {
            std::array<float, 64> meters[2];

            for (const bool runs : { true, false })
            {
                if (blockSize == 1 && ! runs)
                    continue; // that is the reference

                auto signal = makeInput();
                auto engine = preparedEngine (first);
                engine->setRunRendering (runs);
                render (*engine, signal, scenario.changes, blockSize);

                for (int channel = 0; channel < 2; ++channel)
                    for (int n = 0; n < length; ++n)
                        ASSERT_TRUE (sameSample (signal.channels[(size_t) channel][(size_t) n], reference.channels[(size_t) channel][(size_t) n]))
                            << scenario.name << ": block " << blockSize << " runs " << runs << " channel " << channel << " sample " << n
                            << ": " << signal.channels[(size_t) channel][(size_t) n] << " vs " << reference.channels[(size_t) channel][(size_t) n];

                meters[runs ? 0 : 1] = engine->getTapMeters();
            }

            // The meters cover the last block, so they are compared at the same block size.
            if (blockSize > 1)
            {
                EXPECT_EQ (meters[0], meters[1]) << scenario.name << ": block " << blockSize;
            }
        }
    }
}

namespace
{
/** Tone, mix and ducking (which: 1, 2, 4) as an LFO moves them, the tap levels under a moving
    window that raises and silences them (8), the step count crossing whole numbers (16) and the
    time gliding around its base (32), with new values from sample `at` on. */
void moveOutputStage (EchoSnapshot& snapshot, int at, int which)
{
    const float phase = (float) (at / 8) * 0.011f;
    if (which & 1)
        snapshot.tone = 0.5f + 0.45f * std::sin (phase);
    if (which & 2)
        snapshot.mix = 0.5f + 0.6f * std::sin (1.3f * phase); // now and then beyond 0..1
    if (which & 4)
        snapshot.ducking = 0.5f + 0.5f * std::sin (0.7f * phase);

    if (which & 8)
    {
        // A raised cosine over a fifth of the taps, raising them towards 1 or pulling them to 0.
        const float centre = 0.5f + 0.65f * std::sin (0.9f * phase);
        const float sign = std::sin (0.37f * phase) > 0.0f ? 1.0f : -1.0f;

        for (int tap = 0; tap < 64; ++tap)
        {
            const float distance = std::abs ((float) tap / 63.0f - centre);
            const float amount = distance < 0.1f ? sign * 0.5f * (1.0f + std::cos (3.1415927f * distance / 0.1f)) : 0.0f;
            const float level = snapshot.levels[tap];
            snapshot.levels[tap] = amount < 0.0f ? level * (1.0f + amount) : level + (1.0f - level) * amount;
        }
    }

    if (which & 16)
        snapshot.steps = std::clamp ((int) std::nearbyint ((float) snapshot.steps * (0.6f + 0.45f * std::sin (0.5f * phase))), 1, 64);

    if (which & 32)
    {
        // Held for a few pieces now and then, as a time on the same millisecond is.
        if (snapshot.glideBaseTime <= 0.0f)
            snapshot.glideBaseTime = snapshot.time;
        snapshot.time *= 1.0f + 0.3f * std::sin (0.8f * (float) (at / 40) * 0.055f);
    }
}

/** The end of the piece that starts at `at`: pieces of 8 samples, and pieces of 1 to 7 samples
    where a cut every 509 samples falls. */
int pieceEnd (int at)
{
    return std::min ((at / 8 + 1) * 8, (at / 509 + 1) * 509);
}

/** Renders in host blocks of blockSize, cut where the base snapshot changes. With points, each
    block is one call with a point at every piece; without, one call per piece. */
void renderWithMovingOutput (EchoEngine& engine, Signal& signal, const std::vector<Change>& changes, int which, int blockSize,
                             bool withPoints)
{
    int position = 0;
    size_t next = 0;
    EchoSnapshot base = changes.front().snapshot;
    std::vector<EchoEngine::OutputPoint> points;
    std::vector<std::array<float, 64>> levels;

    while (position < signal.size())
    {
        while (next < changes.size() && changes[next].at <= position)
            base = changes[next++].snapshot;

        int end = std::min (position + blockSize, signal.size());
        if (next < changes.size())
            end = std::min (end, changes[next].at);

        float* pointers[2] {};
        for (size_t channel = 0; channel < signal.channels.size(); ++channel)
            pointers[channel] = signal.channels[channel].data() + position;

        juce::AudioBuffer<float> view (pointers, (int) signal.channels.size(), end - position);
        engine.beginBlock (false);

        auto first = base;
        moveOutputStage (first, position, which);

        if (withPoints)
        {
            // Levels and steps go along only when they change, as the processor sends them.
            points.clear();
            levels.assign ((size_t) (end - position), {});
            auto latest = first;

            for (int at = pieceEnd (position); at < end; at = pieceEnd (at))
            {
                auto moved = base;
                moveOutputStage (moved, at, which);
                EchoEngine::OutputPoint point { at - position, moved.tone, moved.mix, moved.ducking };

                if (moved.steps != latest.steps)
                    point.steps = moved.steps;

                if (moved.time != latest.time)
                    point.time = moved.time;

                if (std::memcmp (moved.levels, latest.levels, sizeof (moved.levels)) != 0)
                {
                    auto& row = levels[points.size()];
                    std::copy (std::begin (moved.levels), std::end (moved.levels), row.begin());
                    point.levels = row.data();
                }

                points.push_back (point);
                latest = moved;
            }
            engine.process (view, 0, end - position, first, points.data(), (int) points.size());
        }
        else
        {
            for (int at = position; at < end;)
            {
                const int to = std::min (end, pieceEnd (at));
                auto moved = base;
                moveOutputStage (moved, at, which);
                engine.process (view, at - position, to - at, moved);
                at = to;
            }
        }

        position = end;
    }
}

/** Which parts of the output stage move (the bits of moveOutputStage). Each set is a test of its
    own, so that the slow sanitizer builds run them side by side. */
struct MovingOutput
{
    const char* name;
    int which;
};

void PrintTo (const MovingOutput& moving, std::ostream* out)
{
    *out << moving.name << " (" << moving.which << ")";
}
} // namespace

class EchoEngineMovingOutput : public ::testing::TestWithParam<MovingOutput>
{
};

TEST_P (EchoEngineMovingOutput, OutputPointsRenderAsOneCallPerPiece)
{
    const int length = 40000; // the scenarios shape their inputs up to here
    const int which = GetParam().which;

    for (const auto& scenario : blockScenarios())
    {
        const auto makeInput = [&]
        {
            auto signal = toneSignal (length);
            if (scenario.prepareInput != nullptr)
                scenario.prepareInput (signal);
            return signal;
        };

        auto reference = makeInput();
        auto referenceEngine = preparedEngine (scenario.changes.front().snapshot);
        referenceEngine->setRunRendering (false);
        renderWithMovingOutput (*referenceEngine, reference, scenario.changes, which, 8, false);

        // Block 0: blocks of 512 rendered with points but every sample on its own; the tap
        // meters of the last block then match those of the runs.
        std::array<float, 64> meters[2];

        for (const int blockSize : { 1, 13, 512, 4096, 0 })
        {
            auto signal = makeInput();
            auto engine = preparedEngine (scenario.changes.front().snapshot);
            engine->setRunRendering (blockSize != 0);
            renderWithMovingOutput (*engine, signal, scenario.changes, which, blockSize != 0 ? blockSize : 512, true);

            if (blockSize == 512 || blockSize == 0)
                meters[blockSize == 0 ? 1 : 0] = engine->getTapMeters();

            for (int channel = 0; channel < 2; ++channel)
                for (int n = 0; n < length; ++n)
                    ASSERT_TRUE (sameSample (signal.channels[(size_t) channel][(size_t) n], reference.channels[(size_t) channel][(size_t) n]))
                        << scenario.name << ": moving " << which << ", block " << blockSize << " channel " << channel << " sample " << n
                        << ": " << signal.channels[(size_t) channel][(size_t) n] << " vs " << reference.channels[(size_t) channel][(size_t) n];
        }

        EXPECT_EQ (meters[0], meters[1]) << scenario.name << ": moving " << which;
    }
}

INSTANTIATE_TEST_SUITE_P (Moving, EchoEngineMovingOutput,
                          ::testing::Values (MovingOutput { "Tone", 1 }, MovingOutput { "Mix", 2 },
                                             MovingOutput { "ToneMixAndDucking", 7 }, MovingOutput { "TapLevels", 8 },
                                             MovingOutput { "Steps", 16 }, MovingOutput { "TapLevelsAndSteps", 24 },
                                             MovingOutput { "Everything", 31 }, MovingOutput { "Time", 32 },
                                             MovingOutput { "TimeTapLevelsAndSteps", 56 }),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (EchoEngine, OutputPointsRenderOneChannelAsOneCallPerPiece)
{
    // Every sample on its own, points included.
    for (const int which : { 7, 31 })
    {
        auto snapshot = quietSnapshot (0.013f);
        setFactoryPattern (snapshot);
        snapshot.levels[20] = 0.4f;
        snapshot.steps = 24;
        auto reference = toneSignal (8000, 1);
        auto signal = reference;
        auto referenceEngine = preparedEngine (snapshot);
        auto engine = preparedEngine (snapshot);
        renderWithMovingOutput (*referenceEngine, reference, { { 0, snapshot } }, which, 8, false);
        renderWithMovingOutput (*engine, signal, { { 0, snapshot } }, which, 100, true);
        EXPECT_EQ (signal.left(), reference.left()) << "moving " << which;
    }
}

TEST (EchoEngine, PointsThatCannotShareACallRenderAsTheirPieces)
{
    // Points at 0, twice at the same place and beyond the call make pieces of no samples, which
    // change nothing; a time in a call that does not glide would crossfade. The pieces between
    // are rendered as their own calls.
    auto snapshot = quietSnapshot (0.0031f);
    for (int tap = 0; tap < 64; ++tap)
        snapshot.levels[tap] = 0.1f + 0.012f * (float) tap;
    snapshot.tail = 0.5f;
    snapshot.pendulum = true;
    snapshot.pingPong = true;

    std::array<float, 64> quiet {}, loud {};
    quiet.fill (0.05f);
    loud.fill (0.9f);

    const int blockSize = 300;
    const std::vector<EchoEngine::OutputPoint> outOfOrder { { 0, 0.2f, 0.4f, 0.0f, 20, quiet.data() },
                                                            { 77, 0.9f, 0.6f, 0.1f, 0, loud.data() },
                                                            { 77, 0.3f, 0.5f, 0.2f, 50, nullptr },
                                                            { 150, 0.6f, 0.5f, 0.2f, 0, quiet.data(), 0.0047f },
                                                            { 400, 0.1f, 0.1f, 0.1f, 3, loud.data() } };
    const std::vector<EchoEngine::OutputPoint> timesWithoutGlide { { 50, 0.2f, 0.4f, 0.0f, 0, nullptr, 0.0047f },
                                                                   { 120, 0.9f, 0.6f, 0.1f, 30, nullptr },
                                                                   { 260, 0.3f, 0.5f, 0.2f, 0, nullptr, 0.0023f } };

    for (const auto* points : { &outOfOrder, &timesWithoutGlide })
    {
        auto signal = toneSignal (6000);
        auto reference = signal;
        auto engine = preparedEngine (snapshot);
        auto referenceEngine = preparedEngine (snapshot);

        for (int position = 0; position < signal.size(); position += blockSize)
        {
            float* pointers[2] { signal.left().data() + position, signal.right().data() + position };
            juce::AudioBuffer<float> view (pointers, 2, blockSize);
            engine->beginBlock (false);
            engine->process (view, 0, blockSize, snapshot, points->data(), (int) points->size());

            float* referencePointers[2] { reference.left().data() + position, reference.right().data() + position };
            juce::AudioBuffer<float> referenceView (referencePointers, 2, blockSize);
            referenceEngine->beginBlock (false);
            auto piece = snapshot;

            for (size_t n = 0, from = 0; n <= points->size(); ++n)
            {
                const int to = n < points->size() ? std::min ((*points)[n].offset, blockSize) : blockSize;
                if (to > (int) from)
                    referenceEngine->process (referenceView, (int) from, to - (int) from, piece);
                from = (size_t) std::max ((int) from, to);

                if (n < points->size())
                {
                    const auto& point = (*points)[n];
                    piece.tone = point.tone;
                    piece.mix = point.mix;
                    piece.ducking = point.ducking;
                    if (point.steps > 0)
                        piece.steps = point.steps;
                    if (point.levels != nullptr)
                        std::copy_n (point.levels, 64, piece.levels);
                    if (point.time > 0.0f)
                        piece.time = point.time;
                }
            }
        }

        const char* which = points == &outOfOrder ? "out of order" : "times without a glide";
        EXPECT_EQ (signal.left(), reference.left()) << which;
        EXPECT_EQ (signal.right(), reference.right()) << which;
    }
}

TEST (EchoEngine, ALongRunAtOneKilohertzCrossesRingRecyclingAndWrap)
{
    // 1000 Hz: 66 blocks, a ring of 67 x 16384 frames. Impulses every 700000 samples echo at
    // +32000 (tap 1 at 32 s) and +536000 (tap 64), also after the ring wrapped and while every
    // block is recycled.
    const double sampleRate = 1000.0;
    auto snapshot = quietSnapshot (32.0f);
    snapshot.levels[0] = 0.5f;
    snapshot.levels[63] = 0.5f;
    const double coefficient = toneCoefficient (1.0, sampleRate);
    const double gain = normalisation ({ 0.5, 0.5 });

    const int length = 2700000;
    const int impulses[] = { 0, 700000, 1400000, 2100000 };
    Signal signal (length);
    for (int at : impulses)
        signal.left()[(size_t) at] = signal.right()[(size_t) at] = 1.0f;

    auto engine = preparedEngine (snapshot, sampleRate);
    ASSERT_EQ (engine->getHistory().getNumBlocks(), 66);
    const int ringFrames = engine->getHistory().getRingFrames();

    auto copy = signal;
    auto literal = preparedEngine (snapshot, sampleRate);
    literal->setRunRendering (false);

    render (*engine, signal, { { 0, snapshot } }, 1024);
    render (*literal, copy, { { 0, snapshot } }, 1000);

    for (int at : impulses)
    {
        for (int offset : { 32000, 536000 })
        {
            const auto n = (size_t) (at + offset);
            EXPECT_NEAR (signal.left()[n], coefficient * 0.5 * gain, 1.0e-6) << at << " + " << offset;
            EXPECT_NEAR (signal.right()[n - 1], 0.0, 1.0e-9) << at << " + " << offset;
        }
    }

    EXPECT_EQ (engine->getHistory().getRingUsed(), 66);
    EXPECT_GT (engine->getHistory().getRecycleSlot(), 0);
    EXPECT_EQ (engine->getWritePosition(), length % ringFrames);
    // Silence since the last impulse trimmed the history to the longest read: tap 64 with the
    // half-step allowance, trunc (32000 x (63.5 / 4 + 1)) + 3.
    EXPECT_EQ (engine->getValidFrames(), 540003);

    for (size_t n = 0; n < (size_t) length; ++n)
        ASSERT_EQ (signal.left()[n], copy.left()[n]) << n;
}

TEST (EchoEngine, NothingIsProcessedWithoutDelayMemory)
{
    auto snapshot = quietSnapshot (0.01f);
    snapshot.levels[0] = 1.0f;

    EchoEngine unprepared;
    auto signal = toneSignal (2000);
    const auto input = signal;
    render (unprepared, signal, { { 0, snapshot } }, 256);
    EXPECT_EQ (signal.left(), input.left());

    auto engine = preparedEngine (snapshot);
    engine->releaseMemory();
    engine->clear();
    render (*engine, signal, { { 0, snapshot } }, 256);
    EXPECT_EQ (signal.left(), input.left());
    EXPECT_EQ (signal.right(), input.right());
}

TEST (EchoEngine, BrokenParametersNeverLeadAReadOutOfTheRing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    for (const float broken : { nan, inf, -inf, 1.0e30f, -1.0e30f })
    {
        EchoSnapshot snapshot;
        snapshot.time = broken;
        snapshot.glideBaseTime = broken;
        snapshot.tone = broken;
        snapshot.mix = broken;
        snapshot.tail = broken;
        snapshot.swing = broken;
        snapshot.ducking = broken;
        snapshot.steps = broken > 0.0f ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
        snapshot.pendulum = true;
        snapshot.pingPong = true;
        for (auto& level : snapshot.levels)
            level = broken;
        snapshot.levels[0] = 1.0f;

        auto engine = preparedEngine (snapshot, 1000.0);
        auto signal = toneSignal (6000);
        render (*engine, signal, { { 0, quietSnapshot (0.01f) }, { 3000, snapshot } }, 333);

        for (float sample : signal.left())
            ASSERT_TRUE (std::isfinite (sample)) << broken;

        float left = 1.0f, right = 1.0f;
        engine->readFrame (std::numeric_limits<int>::max(), nan, true, left, right);
        EXPECT_TRUE (std::isfinite (left) && std::isfinite (right));
        engine->readFrame (std::numeric_limits<int>::min(), inf, true, left, right);
        EXPECT_TRUE (std::isfinite (left) && std::isfinite (right));
    }
}

TEST (EchoEngine, ANonFiniteInputSamplePassesDryButEntersTheEchoesAsSilence)
{
    auto snapshot = quietSnapshot (0.01f); // 480 samples
    snapshot.levels[0] = 1.0f;
    snapshot.tail = 0.5f;
    snapshot.steps = 4;
    snapshot.ducking = 1.0f;

    for (const float bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
    {
        auto signal = toneSignal (4000);
        auto clean = signal;
        signal.left()[1000] = bad;
        clean.left()[1000] = 0.0f;

        auto engine = preparedEngine (snapshot);
        render (*engine, signal, { { 0, snapshot } }, 256);
        auto reference = preparedEngine (snapshot);
        render (*reference, clean, { { 0, snapshot } }, 256);

        if (std::isnan (bad))
            EXPECT_TRUE (std::isnan (signal.left()[1000]));
        else
            EXPECT_EQ (signal.left()[1000], bad);

        for (size_t n = 1001; n < 4000; ++n)
            ASSERT_EQ (signal.left()[n], clean.left()[n]) << n;
    }
}

TEST (EchoEngine, InRealTimeProcessingNeitherAllocatesNorMapsNorLocksNorTouchesFreshPages)
{
    if (! qvtest::RealtimeGuard::countsMappingsAndLocks())
        GTEST_SKIP() << "the sanitizers own malloc in this build";

    // The worst case needs more than the 256 blocks prepare maps; the thread maps the rest.
    const int wanted = (int) std::ceil ((32.875 * 4.0 * rate + 4.0) / 16384.0) + 1;
    auto worst = quietSnapshot (4.0f);
    for (auto& level : worst.levels)
        level = 0.5f;
    worst.tail = 0.85f;
    worst.pendulum = true;
    worst.pingPong = true;
    worst.swing = 0.5f;

    auto light = quietSnapshot (0.3f);
    setFactoryPattern (light);

    auto engine = preparedEngine (light);
    ASSERT_EQ (engine->getHistory().getAvailableBlocks(), 256);

    auto signal = toneSignal (4096);
    juce::AudioBuffer<float> buffer (2, 512);

    auto runBlocks = [&] (const EchoSnapshot& snapshot, int blocks)
    {
        for (int block = 0; block < blocks; ++block)
        {
            for (int channel = 0; channel < 2; ++channel)
                buffer.copyFrom (channel, 0, signal.channels[(size_t) channel].data() + (block % 8) * 512, 512);
            engine->beginBlock (false);
            engine->process (buffer, 0, 512, snapshot);
        }
    };

    // Warm up every code path first, so that no page of the program's code is mapped in for the
    // first time inside the guarded stretch.
    runBlocks (light, 64);
    runBlocks (worst, 64);
    runBlocks (light, 64);

    {
        qvtest::RealtimeGuard guard;
        runBlocks (worst, 2000);
        runBlocks (light, 200);
        runBlocks (worst, 200);

        const auto counts = guard.counts();
        EXPECT_EQ (counts.allocations, 0);
        EXPECT_EQ (counts.frees, 0);
        EXPECT_EQ (counts.mappings, 0);
        EXPECT_EQ (counts.locks, 0);
        // Writing into unmapped history here would fault once per 512 frames, about 2000 times.
        // A busy machine may still migrate a page or two under us (memory compaction), so a
        // handful of faults is the kernel's, not ours.
        EXPECT_LE (guard.minorFaults(), 4);
    }

    // Meanwhile the allocation thread mapped the rest, which the next block picks up.
    const auto& history = engine->getHistory();
    for (int attempt = 0; attempt < 2000 && history.getMappedBlocks() < wanted; ++attempt)
        std::this_thread::sleep_for (std::chrono::milliseconds (5));
    EXPECT_EQ (history.getMappedBlocks(), wanted);
    engine->beginBlock (false);
    EXPECT_EQ (history.getAvailableBlocks(), wanted);
}

TEST (EchoEngine, OfflineTheFirstCallMapsWhatItNeedsBeforeItsFirstSample)
{
    auto pool = EchoEngine::History::getSharedPool(); // keeps the thread from finishing first
    auto light = quietSnapshot (0.3f);
    auto engine = preparedEngine (light, 44100.0);

    auto heavy = quietSnapshot (4.0f);
    heavy.levels[0] = 1.0f;

    juce::AudioBuffer<float> buffer (2, 64);
    buffer.clear();
    qvtest::RealtimeGuard guard;
    engine->beginBlock (true);
    engine->process (buffer, 0, 64, heavy);

    EXPECT_EQ (engine->getHistory().getAvailableBlocks(), 355);
    if (qvtest::RealtimeGuard::countsMappingsAndLocks())
    {
        EXPECT_LE (guard.counts().mappings, 355 - 256);
    }
}

TEST (EchoEngine, TapMetersWhileLevelsRampMatchSampleBySampleRenderingAfterEveryBlock)
{
    // Levels ramp across whole blocks (one of them down to silence): every block's meters and
    // output must be what single samples give.
    auto first = quietSnapshot (0.0031f);
    for (int tap = 0; tap < 24; ++tap)
        first.levels[tap] = 0.2f + 0.03f * (float) tap;
    first.steps = 24;
    first.tail = 0.5f;
    first.pendulum = true;
    first.pingPong = true;
    auto second = first;
    for (int tap = 0; tap < 24; ++tap)
        second.levels[tap] = tap == 7 ? 0.0f : 0.9f - 0.03f * (float) tap;

    const int length = 8192, blockSize = 256;
    auto signals = std::array<Signal, 2> { toneSignal (length), toneSignal (length) };
    auto engines = std::array<std::unique_ptr<EchoEngine>, 2> { preparedEngine (first), preparedEngine (first) };
    engines[1]->setRunRendering (false);

    for (int position = 0; position < length; position += blockSize)
    {
        const auto& snapshot = position < 1024 ? first : second;

        for (size_t which = 0; which < 2; ++which)
        {
            float* pointers[2] { signals[which].left().data() + position, signals[which].right().data() + position };
            juce::AudioBuffer<float> view (pointers, 2, blockSize);
            engines[which]->beginBlock (false);
            engines[which]->process (view, 0, blockSize, snapshot);
        }

        ASSERT_EQ (engines[0]->getTapMeters(), engines[1]->getTapMeters()) << "block at " << position;
        if (position > 0)
        {
            EXPECT_GT (engines[0]->getTapMeters()[3], 0.0f) << "block at " << position;
        }
    }

    EXPECT_EQ (signals[0].channels, signals[1].channels);
}
