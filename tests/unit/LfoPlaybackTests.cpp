/*
 * Drives the LFO playback code through its public functions and compares the results with known
 * sequences, with hand-worked values, or with a slower reference written out in the test. Most
 * tests take the same path: a record is reset with an LFO's seed, controlStep evaluates the shape
 * for the coming 8 samples, and advance moves the phase and the ramps along. The later tests run
 * three LFOs through the block loop and through its shortcuts for unused LFOs, then compare both
 * records bit for bit. Playback records and last values are carried from block to block, because a
 * block may end in the middle of a step. The helpers build the tables, the reset records and the
 * changing settings that the tests share.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "plugin/processor/LfoModulation.h"
#include "plugin/processor/LfoPlayback.h"

namespace
{
using Steps = std::array<float, 8>;

/** The eight step values of a random shape (every 16th point). */
Steps stepsOf (const LfoPlayback& playback)
{
    // Reads points 0, 16, 32 and so on up to 112. One point stands for its whole step, which
    // relies on the 16 points of a step being equal; the test of the extremes checks that
    // separately.
    Steps steps {};
    for (size_t j = 0; j < steps.size(); ++j)
        steps[j] = playback.randomPoints[j * 16];
    return steps;
}

// A straight line from 0 to 1, so a value played from it gives away the table position: position x
// plays as x / 127. Tests can then work out the expected value from the phase alone, for example
// 63.5 / 127 = 0.5 at phase 0.5.
std::array<float, 128> rampTable()
{
    std::array<float, 128> table {};
    for (size_t k = 0; k < table.size(); ++k)
        table[k] = (float) k / 127.0f;
    return table;
}

// The index picks the seed, so different LFOs draw different random sequences while the same index
// repeats its own. The sample rate is set once here and must outlive the reset, since the
// increments tested later are derived from it.
LfoPlayback preparedPlayback (double sampleRate, int lfoIndex = 0)
{
    LfoPlayback playback;
    playback.sampleRate = sampleRate;
    playback.reset (getLfoRandomSeed (lfoIndex));
    return playback;
}

/** One cycle of a sine over the 128 points. */
std::array<float, 128> sineTable()
{
    std::array<float, 128> table {};
    // Dividing by 127 and not 128 puts the first and the last point both at the zero crossing, so
    // the full loop 0..127 closes without a jump.
    for (size_t k = 0; k < table.size(); ++k)
        table[k] = std::sin ((float) k / 127.0f * 6.2831855f);
    return table;
}

/** The three LFOs as a reset leaves them. */
std::array<LfoPlayback, numLfos> preparedLfos (double sampleRate)
{
    std::array<LfoPlayback, numLfos> playback;
    for (int n = 0; n < numLfos; ++n)
        playback[(size_t) n] = preparedPlayback (sampleRate, n);
    return playback;
}

/** Settings that change from block to block: rates, random on and off, loops. */
std::array<LfoBlockSettings, numLfos> changingSettings (int block)
{
    // The periods 5, 6, 7, 4 and 9 differ, so the changes fall together in many combinations over
    // a long run. Blocks 0 to 2 have the second LFO random, blocks 3 to 5 do not, and so on.
    std::array<LfoBlockSettings, numLfos> settings {};
    settings[0].rate = block % 5 == 0 ? 61.0 : 7.3;
    settings[1].rate = 19.0;
    settings[1].random = (block / 3) % 2 == 0;
    settings[2].rate = block % 7 == 3 ? 0.001 : 3.0;
    settings[2].loopStart = 20 + block % 4;
    // In each ninth block the end lies below the start, so the loop has to be limited: block 9
    // asks for 21..10, which plays as 21..22.
    settings[2].loopEnd = block % 9 == 0 ? 10 : 60;
    return settings;
}
} // namespace

TEST (LfoRandomShape, TheFirstTwoShapesOfEachLfoAfterAResetAreTheKnownSequences)
{
    // Worked out separately from the xorshift and shuffle definitions, per LFO seed.
    const Steps expected[3][2] = {
        { { -1.0f, 1.0f, -0.875944138f, -0.117479205f, -1.0f, -0.161943972f, 1.0f, -0.937468529f },
          { -1.0f, 0.0836042166f, 1.0f, -1.0f, -0.870542467f, 0.285328507f, 1.0f, -0.642816782f } },
        { { 0.0328221321f, -0.785854876f, 1.0f, -1.0f, -0.650690436f, 0.581719637f, 1.0f, -1.0f },
          { 1.0f, -1.0f, 1.0f, 0.342275143f, -0.266712427f, 0.220813274f, -1.0f, 0.663782716f } },
        { { 1.0f, -0.638025522f, 0.449698687f, -1.0f, -1.0f, 1.0f, -0.709681869f, 0.968200207f },
          { 0.759975553f, -1.0f, -0.767574549f, 0.582909942f, 1.0f, 0.658594608f, 1.0f, -1.0f } },
    };
    // The generator state is compared as well as the points. A change in the number or order of
    // random draws shows up here even if a shape happens to look right, and it would shift the
    // shapes that follow.
    const uint32_t statesAfter[3][2] = { { 0xe6924ca9u, 0x81f80519u },
                                         { 0x9e7343b0u, 0xe5ae2868u },
                                         { 0x0c1870b8u, 0xfb6a9a74u } };

    for (int lfo = 0; lfo < 3; ++lfo)
    {
        auto playback = preparedPlayback (44100.0, lfo);
        for (int shape = 0; shape < 2; ++shape)
        {
            // The record's own state is passed in and moved on by the call, so the second shape
            // continues from where the first one stopped. Resetting between the two would produce
            // the first shape again.
            generateRandomLfoTable (playback, playback.randomState);
            EXPECT_EQ (playback.randomState, statesAfter[lfo][shape]) << "LFO " << lfo + 1 << ", shape " << shape;

            // Integer division maps points 0 to 15 to expected step 0, points 16 to 31 to step 1,
            // up to points 112 to 127 for step 7.
            for (size_t point = 0; point < 128; ++point)
                ASSERT_FLOAT_EQ (playback.randomPoints[point], expected[lfo][shape][point / 16])
                    << "LFO " << lfo + 1 << ", shape " << shape << ", point " << point;
        }
    }
}

// The counts are lower limits, not exact numbers: two steps are put at each extreme, and a further
// step may reach one as well, as the first known shape of the third LFO does with its three steps
// at 1.
TEST (LfoRandomShape, EveryShapeHasTwoStepsAtEachExtremeAndEightFlatSteps)
{
    auto playback = preparedPlayback (44100.0);
    for (int shape = 0; shape < 200; ++shape)
    {
        generateRandomLfoTable (playback, playback.randomState);
        int highs = 0, lows = 0;
        for (size_t point = 0; point < 128; ++point)
        {
            const auto v = playback.randomPoints[point];
            // Compares each point with the first point of its step; point 37, for instance, is
            // compared with 37 - 5 = 32. Exact equality is meant, as a step is flat and not merely
            // close to flat.
            ASSERT_EQ (v, playback.randomPoints[point - point % 16]) << "shape " << shape << " point " << point;
            ASSERT_GE (v, -1.0f);
            ASSERT_LE (v, 1.0f);
        }
        for (auto v : stepsOf (playback))
        {
            // The exact comparison works because the extremes are stored as precisely 1 and -1,
            // without a scaling that could leave them a rounding error short.
            highs += v == 1.0f ? 1 : 0;
            lows += v == -1.0f ? 1 : 0;
        }
        EXPECT_GE (highs, 2) << "shape " << shape;
        EXPECT_GE (lows, 2) << "shape " << shape;
    }
}

TEST (LfoRandomShape, RandomPlaybackDrawsANewShapeEveryCycleAndRepeatsTheSequenceAfterAReset)
{
    const auto table = rampTable();
    LfoBlockSettings settings;
    settings.random = true;
    settings.rate = 100.0; // 441 samples per cycle at 44.1 kHz
    settings.depth = 1.0f;

    // Plays 1000 steps of 8 samples and notes the shape whenever the generation counter has moved.
    // A cycle lasts 441 samples, so at most one wrap falls into a step and no shape can slip by
    // between two looks.
    const auto run = [&] (LfoPlayback& playback)
    {
        std::vector<Steps> shapes;
        std::vector<uint64_t> generations;
        for (int step = 0; step < 1000; ++step)
        {
            // The control step comes before the advance: it is the one that enters random mode and
            // draws the first shape, so the first generation noted is 1.
            playback.controlStep (table.data(), settings);
            playback.advance (8);
            if (generations.empty() || generations.back() != playback.randomGeneration)
            {
                generations.push_back (playback.randomGeneration);
                shapes.push_back (stepsOf (playback));
            }
        }
        return std::make_pair (shapes, generations);
    };

    auto playback = preparedPlayback (44100.0, 1);
    const auto first = run (playback);
    // 8000 samples at 441 per cycle: the shape drawn on entry plus one per wrap.
    EXPECT_EQ (first.second.back(), 1u + 8000u / 441u);

    // The same record is used again, with its phase, counter and random state all used up to some
    // point. The two runs match only if the reset clears these and also forgets that random mode
    // was active, as otherwise no shape would be drawn on entry.
    playback.reset (getLfoRandomSeed (1));
    const auto second = run (playback);
    EXPECT_EQ (first.first, second.first);
    EXPECT_EQ (first.second, second.second);

    // The first shape is the first of the LFO's own sequence.
    LfoPlayback reference;
    reference.reset (getLfoRandomSeed (1));
    generateRandomLfoTable (reference, reference.randomState);
    EXPECT_EQ (first.first.front(), stepsOf (reference));
}

// The phase runs on when random mode is left; it is not restarted. After 8 samples at 1 Hz the
// table position is 8 / 44100 x 127, about 0.023, and the ramp there plays about 0.00018.
TEST (LfoRandomShape, LeavingRandomModePlaysTheDrawnPointsAgainAtTheNextStep)
{
    const auto table = rampTable();
    auto playback = preparedPlayback (44100.0);
    LfoBlockSettings settings;
    settings.random = true;
    settings.rate = 1.0;
    playback.controlStep (table.data(), settings);
    EXPECT_TRUE (playback.randomActive);
    EXPECT_EQ (playback.randomGeneration, 1u);
    // At phase 0 the step plays exactly the first drawn point, which shows that the shape is drawn
    // before the value is evaluated and that the table passed in is ignored.
    EXPECT_EQ (playback.value, playback.randomPoints[0]);
    playback.advance (8);

    settings.random = false;
    playback.controlStep (table.data(), settings);
    EXPECT_FALSE (playback.randomActive);
    EXPECT_FLOAT_EQ (playback.value, (float) (8.0 / 44100.0 * 127.0) / 127.0f);
}

TEST (LfoControlStep, LoopBoundsAreLimitedToAtLeastOnePointInsideTheTable)
{
    struct Case
    {
        int32_t start, end, expectedStart, expectedEnd;
    };
    const Case cases[] = {
        { 10, 10, 10, 11 }, { 200, 127, 126, 127 }, { 200, 300, 126, 127 }, { -5, 40, 0, 40 },
        { 0, 127, 0, 127 }, { 30, 20, 30, 31 },     { 5, 500, 5, 127 },     { 126, 126, 126, 127 },
    };

    const auto table = rampTable();
    for (const auto& c : cases)
    {
        auto playback = preparedPlayback (44100.0);
        LfoBlockSettings settings;
        settings.loopStart = c.start;
        settings.loopEnd = c.end;
        playback.controlStep (table.data(), settings);
        EXPECT_EQ (playback.loopStart, c.expectedStart) << c.start << ".." << c.end;
        EXPECT_EQ (playback.loopEnd, c.expectedEnd) << c.start << ".." << c.end;
        // Phase 0 plays the loop's first point.
        EXPECT_FLOAT_EQ (playback.value, table[(size_t) c.expectedStart]) << c.start << ".." << c.end;
    }
}

// Calls the evaluation directly with bounds that are already valid, so no limiting takes part.
// Points other than 10 to 12 are 0, and a read outside the loop would pull the result towards 0.
TEST (LfoControlStep, TheShapeIsInterpolatedAcrossTheLoopAndReachesItsLastPointAtTheEndOfACycle)
{
    std::array<float, 128> table {};
    table[10] = -1.0f;
    table[11] = 1.0f;
    table[12] = 0.5f;

    struct Case
    {
        int32_t start, end;
        double phase;
        float expected;
    };
    // Worked through for 10..12 at phase 0.75: the position is 10 + 0.75 x 2 = 11.5, half way from
    // 1 to 0.5, which gives 0.75.
    const Case cases[] = {
        { 10, 11, 0.0, -1.0f },   // the loop 10..10 plays as 10..11
        { 10, 11, 0.25, -0.5f },  // a quarter of the way from point 10 to point 11
        { 10, 11, 0.75, 0.5f },
        { 10, 12, 0.5, 1.0f },    // point 11 in the middle of 10..12
        { 10, 12, 0.75, 0.75f },  // half way from 11 to 12
        { 10, 12, 1.0, 0.5f },    // the end of a cycle reaches the loop's last point
    };

    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (evaluateLfoShape (table.data(), c.start, c.end, c.phase), c.expected)
            << c.start << ".." << c.end << " at " << c.phase;
}

TEST (LfoControlStep, EveryStepPlaysTheInterpolationOfItsDefinitionBitForBit)
{
    // The definition: x = start + phase x (end - start) on the table, the points at floor (x)
    // and after it (the loop's last wrapping to its first), interpolated by x - floor (x); the
    // next step's phase is phase + 8 increments less its whole part.
    const auto definition = [] (const float* points, int32_t start, int32_t end, double phase)
    {
        const double x = (double) start + phase * (double) (end - start);
        const double whole = std::floor (x);
        // The index is limited because rounding can carry the position to the end while the phase
        // is still below 1. For the loop 126..127 and the largest double below 1, the sum rounds
        // to 127 exactly.
        const auto i = (int32_t) std::min (std::max (whole, (double) start), (double) end);
        // At the loop's last point the neighbour is the first one, so nothing beyond the loop is
        // read. The fraction is 0 there, so that neighbour adds nothing to the value.
        const auto j = i >= end ? start : i + 1;
        // The results are compared by their bits, so the order of the operations and the place
        // where double becomes float are part of the definition. An equal formula in another form
        // may round differently.
        return points[i] + (points[j] - points[i]) * (float) (x - whole);
    };

    std::array<float, 128> table {};
    for (size_t k = 0; k < table.size(); ++k)
        table[k] = std::sin (1.7f * (float) k); // within -1..1: the step's limits change nothing

    const std::pair<int32_t, int32_t> loops[] = { { 0, 127 }, { 0, 1 }, { 20, 21 }, { 30, 90 }, { 126, 127 } };
    // 0.9921875 + 8 x 2^-10 lands on 1 exactly: the next step starts the cycle again.
    std::vector<double> phases { 0.0, std::numeric_limits<double>::denorm_min(), 1.0e-300, 0.5, 0.9921875, std::nextafter (1.0, 0.0), 1.0 };
    for (int n = 0; n < 2000; ++n)
        phases.push_back ((n + 0.318309886) / 2000.0);

    // Increments of real rates, and one so large that a step goes past a whole cycle and more.
    for (const double increment : { 0.001 / 48000.0, 7.3 / 44100.0, 1.0 / 1024.0, 100.0 / 1000.0, 0.3 })
        for (const auto& [start, end] : loops)
            for (const double phase : phases)
            {
                LfoPlayback playback = preparedPlayback (48000.0);
                // The fields are set by hand and evaluateStep is called directly, because
                // controlStep would limit the rate. An increment of 0.3 at 48 kHz would be 14400
                // Hz, far above the limit of 100 Hz.
                playback.loopStart = start;
                playback.loopEnd = end;
                playback.phase = phase;
                playback.increment = increment;
                playback.evaluateStep (table.data(), 1.0f);

                const float now = definition (table.data(), start, end, phase);
                const double ahead = phase + 8.0 * increment;
                // Takes off the whole part and not just 1, since an increment of 0.3 moves 2.4
                // cycles in a step: from phase 0.5 it reaches 2.9 and goes on at 0.9.
                const float next = definition (table.data(), start, end, ahead - std::floor (ahead));
                const auto where = std::to_string (start) + ".." + std::to_string (end) + " at " + std::to_string (phase) + " + "
                                   + std::to_string (increment);
                ASSERT_EQ (std::memcmp (&playback.value, &now, sizeof (float)), 0) << where;
                // The step per sample is an eighth of the difference. As 0.125 is a power of two,
                // the multiplication gives the same bits as dividing by 8.
                const float step = (next - now) * 0.125f;
                ASSERT_EQ (std::memcmp (&playback.valueStep, &step, sizeof (float)), 0) << where;
                const float shape = evaluateLfoShape (table.data(), start, end, phase);
                ASSERT_EQ (std::memcmp (&shape, &now, sizeof (float)), 0) << where;
            }
}

// Rates are held within 0.001 to 100 Hz before the division by the sample rate. A rate that is not
// a number takes the lower limit, as it would otherwise pass into the phase and stay there through
// all later additions.
TEST (LfoControlStep, RatesBecomePhaseIncrementsWithinTheirLimits)
{
    struct Case
    {
        double sampleRate, rate, expectedIncrement;
    };
    const Case cases[] = {
        { 44100.0, 20.0, 20.0 / 44100.0 },
        { 44100.0, 2.0, 2.0 / 44100.0 },
        { 48000.0, 0.02, 0.02 / 48000.0 },
        { 44100.0, 0.0, 0.001 / 44100.0 },
        { 44100.0, -3.0, 0.001 / 44100.0 },
        { 96000.0, 500.0, 100.0 / 96000.0 },
        { 44100.0, std::numeric_limits<double>::infinity(), 100.0 / 44100.0 },
        { 44100.0, std::numeric_limits<double>::quiet_NaN(), 0.001 / 44100.0 },
    };

    const auto table = rampTable();
    for (const auto& c : cases)
    {
        auto playback = preparedPlayback (c.sampleRate);
        LfoBlockSettings settings;
        settings.rate = c.rate;
        playback.controlStep (table.data(), settings);
        EXPECT_DOUBLE_EQ (playback.increment, c.expectedIncrement) << c.rate << " Hz at " << c.sampleRate;
        playback.advance (8);
        // The phase starts at 0 after the reset, and even the largest increment here, 100 / 44100,
        // moves it by less than 0.02 in 8 samples, so no wrap disturbs the product.
        EXPECT_DOUBLE_EQ (playback.phase, 8.0 * c.expectedIncrement) << c.rate << " Hz at " << c.sampleRate;
    }
}

// The normalised value is spread over the steps 0 to 20 and rounded, a half going to the even
// step. The rate is then beats per second divided by the beats of the chosen note: 120 BPM is 2
// beats a second, and 2/3 of a beat gives 3 Hz.
TEST (LfoControlStep, SyncedRatesFollowTheHostTempo)
{
    struct Case
    {
        float normalised;
        double bpm, expectedHz;
    };
    const Case cases[] = {
        { 0.4f, 120.0, 2.0 },         // 1/4 at 120 BPM
        { 0.7f, 120.0, 8.0 },         // 1/16
        { 0.0f, 120.0, 2.0 / 32.0 },  // 8/1
        { 1.0f, 90.0, 1.5 / 0.0625 }, // 1/64 at 90 BPM
        { 0.5f, 120.0, 3.0 },         // 1/4T, 2/3 beat
        { 0.425f, 120.0, 2.0 },       // 8.5 goes to the even 8: 1/4
        { 0.475f, 120.0, 3.0 },       // 9.5 goes to the even 10: 1/4T
    };

    // The free rate of 5 Hz is passed in each case and must leave no trace in the result while
    // sync is on.
    for (const auto& c : cases)
        EXPECT_NEAR (getLfoRateHz (5.0f, c.normalised, true, c.bpm), c.expectedHz, 1.0e-5)
            << c.normalised << " at " << c.bpm;

    // With sync off it is the other way round: the free rate comes back and neither the note value
    // nor the tempo counts.
    EXPECT_FLOAT_EQ ((float) getLfoRateHz (4.5f, 0.4f, false, 120.0), 4.5f);

    // 2 Hz at 44.1 kHz steps the phase by 2 / 44100 per sample.
    const auto table = rampTable();
    auto playback = preparedPlayback (44100.0);
    LfoBlockSettings settings;
    settings.rate = getLfoRateHz (1.0f, 0.4f, true, 120.0);
    playback.controlStep (table.data(), settings);
    EXPECT_DOUBLE_EQ (playback.increment, 2.0 / 44100.0);
}

TEST (LfoControlStep, ValueAndOutputRampToTheNextStepAndOutputIsScaledByTheDepth)
{
    const auto table = rampTable();
    auto playback = preparedPlayback (12700.0); // 1 Hz: 0.01 points per sample over 0..127
    LfoBlockSettings settings;
    settings.rate = 1.0;
    settings.depth = -0.5f;
    // Set after the reset, which would put the phase back to 0. Phase 0.5 is table position 63.5,
    // so the value is 0.5 and the output -0.25.
    playback.phase = 0.5;

    playback.controlStep (table.data(), settings);
    const auto now = 0.5f * 127.0f / 127.0f;
    // Eight samples later the position is 63.58, so the value rises by about 0.00063 over the
    // step, or about 0.000079 per sample.
    const auto next = (float) ((0.5 + 8.0 / 12700.0) * 127.0) / 127.0f;
    EXPECT_FLOAT_EQ (playback.value, now);
    EXPECT_FLOAT_EQ (playback.output, -0.5f * now);
    EXPECT_NEAR (playback.valueStep, (next - now) / 8.0f, 1.0e-8f);
    EXPECT_NEAR (playback.outputStep, (-0.5f * next + 0.5f * now) / 8.0f, 1.0e-8f);
    // The control step sets the countdown to a full step and the advance uses it up. At 0 the
    // ramps have arrived at the next step's value and a new control step is due.
    EXPECT_EQ (playback.countdown, 8);

    playback.advance (8);
    EXPECT_NEAR (playback.value, next, 1.0e-6f);
    EXPECT_NEAR (playback.output, -0.5f * next, 1.0e-6f);
    EXPECT_EQ (playback.countdown, 0);
}

// 100 samples make 12 full steps and 4 samples of a thirteenth, which leaves a countdown of 4. The
// next block has to finish those 4 samples before it evaluates again; restarting the grid in each
// block would tie the modulation to the block size.
TEST (LfoControlLoop, ABlockOf100SamplesStepsEvery8SamplesAndLeavesTheRestToTheNextBlock)
{
    std::array<LfoPlayback, numLfos> playback;
    for (int n = 0; n < numLfos; ++n)
        playback[(size_t) n].reset (getLfoRandomSeed (n));

    const auto table = rampTable();
    std::array<LfoBlockSettings, numLfos> settings {};
    const std::array<const float*, numLfos> tables { table.data(), table.data(), table.data() };
    std::array<float, numLfos> lastValues {};

    std::vector<std::pair<int, int>> pieces;
    // The start handed to the callback counts from the beginning of the block, so it begins at 0
    // again in the second call.
    const auto record = [&pieces] (int start, int length, const std::array<float, numLfos>&)
    { pieces.emplace_back (start, length); };

    runLfoControlLoop (playback, settings, tables, lastValues, 100, record);
    ASSERT_EQ (pieces.size(), 13u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ (pieces[(size_t) i], std::make_pair (i * 8, 8));
    EXPECT_EQ (pieces.back(), std::make_pair (96, 4));
    for (const auto& lfo : playback)
        EXPECT_EQ (lfo.countdown, 4);

    pieces.clear();
    runLfoControlLoop (playback, settings, tables, lastValues, 20, record);
    // 4 samples finish the open step, then two full steps fill the block: 4 + 8 + 8 = 20.
    const std::vector<std::pair<int, int>> expected { { 0, 4 }, { 4, 8 }, { 12, 8 } };
    EXPECT_EQ (pieces, expected);
}

TEST (LfoControlLoop, TheModulationIsTheSameWhateverTheBlockSize)
{
    const auto sine = sineTable();

    std::array<LfoBlockSettings, numLfos> settings {};
    settings[0].rate = 7.3;
    settings[0].depth = 0.8f;
    settings[1].rate = 19.0;
    settings[1].depth = -1.0f;
    settings[1].random = true;
    settings[2].rate = 0.5;
    settings[2].depth = 0.25f;
    settings[2].loopStart = 20;
    settings[2].loopEnd = 60;
    const std::array<const float*, numLfos> tables { sine.data(), sine.data(), sine.data() };

    constexpr int total = 6000;
    // Renders the same 6000 samples in blocks of the given size. The records and last values are
    // created once per rendering and then kept across its blocks, as a step cut by a block border
    // needs them to go on.
    const auto render = [&] (int blockSize)
    {
        std::array<LfoPlayback, numLfos> playback;
        for (int n = 0; n < numLfos; ++n)
            playback[(size_t) n].reset (getLfoRandomSeed (n));
        std::array<float, numLfos> lastValues {};

        std::vector<std::array<float, numLfos>> perSample ((size_t) total);
        std::vector<int> pieceStarts;
        for (int blockStart = 0; blockStart < total; blockStart += blockSize)
        {
            // The last block is shorter when the size does not divide the total: blocks of 512
            // leave 368 samples for the twelfth.
            const auto length = std::min (blockSize, total - blockStart);
            runLfoControlLoop (playback, settings, tables, lastValues, length,
                               [&] (int start, int count, const std::array<float, numLfos>& outputs)
                               {
                                   for (int i = 0; i < count; ++i)
                                       perSample[(size_t) (blockStart + start + i)] = outputs;
                                   // Pieces that start off the grid are left out because they come
                                   // from block borders. With blocks of 100 the second block
                                   // starts with a piece at sample 100, while the next step proper
                                   // starts at 104.
                                   if ((blockStart + start) % 8 == 0)
                                       pieceStarts.push_back (blockStart + start);
                               });
        }
        return std::make_pair (perSample, pieceStarts);
    };

    const auto reference = render (8);
    EXPECT_EQ (reference.second.size(), (size_t) total / 8);
    for (const int blockSize : { 100, 1, 13, 512 })
    {
        const auto other = render (blockSize);
        EXPECT_EQ (other.first, reference.first) << "block size " << blockSize;
        EXPECT_EQ (other.second, reference.second) << "block size " << blockSize;
    }
}

// Limiting and replacing are two separate rules: 3 becomes 1 and -7.5 becomes -1, but infinity
// becomes 0 and not 1, just as a value that is not a number does.
TEST (LfoControlStep, PointsOutsideTheRangeAreLimitedAndPointsThatAreNotFiniteNumbersPlayAsZero)
{
    std::array<float, 128> table {};
    table[0] = 3.0f;
    table[2] = -7.5f;
    table[4] = std::numeric_limits<float>::quiet_NaN();
    table[6] = std::numeric_limits<float>::infinity();
    const float expected[] = { 1.0f, -1.0f, 0.0f, 0.0f };

    for (int32_t i = 0; i < 4; ++i)
    {
        auto playback = preparedPlayback (44100.0);
        LfoBlockSettings settings;
        settings.loopStart = 2 * i;
        // Start and end are equal, so the loop is widened by one point: 4..4 plays as 4..5. The
        // odd points are 0, which leaves one special point in each case.
        settings.loopEnd = 2 * i; // plays the point and its neighbour from the point
        settings.depth = -1.0f;
        playback.controlStep (table.data(), settings);

        EXPECT_EQ (playback.value, expected[i]) << "point " << 2 * i;
        EXPECT_EQ (playback.output, -expected[i]) << "point " << 2 * i;
        // The ramp's target lies between the special point and its neighbour, so it is computed
        // from the special point too. If only the current value were cleaned, the ramp would
        // spread the bad number over the next 8 samples.
        EXPECT_TRUE (std::isfinite (playback.valueStep)) << "point " << 2 * i;
        EXPECT_TRUE (std::isfinite (playback.outputStep)) << "point " << 2 * i;
    }
}

namespace
{
/** Every field of a playback record, compared bit for bit. */
void expectSamePlayback (const LfoPlayback& a, const LfoPlayback& b, const std::string& where)
{
    // Comparing bits tells 0 from -0, which an ordinary comparison takes as equal. The checks do
    // not stop at the first difference, so a failure lists the fields that have drifted apart; the
    // callers then end their loops.
    EXPECT_EQ (std::memcmp (a.randomPoints.data(), b.randomPoints.data(), sizeof (a.randomPoints)), 0) << where;
    EXPECT_EQ (std::memcmp (&a.phase, &b.phase, sizeof (double)), 0) << where << ": phase " << a.phase << " vs " << b.phase;
    EXPECT_EQ (std::memcmp (&a.increment, &b.increment, sizeof (double)), 0) << where;
    EXPECT_EQ (std::memcmp (&a.value, &b.value, sizeof (float)), 0) << where << ": value " << a.value << " vs " << b.value;
    EXPECT_EQ (std::memcmp (&a.valueStep, &b.valueStep, sizeof (float)), 0) << where;
    EXPECT_EQ (std::memcmp (&a.output, &b.output, sizeof (float)), 0) << where;
    EXPECT_EQ (std::memcmp (&a.outputStep, &b.outputStep, sizeof (float)), 0) << where;
    EXPECT_EQ (a.randomState, b.randomState) << where;
    EXPECT_EQ (a.randomGeneration, b.randomGeneration) << where;
    EXPECT_EQ (a.loopStart, b.loopStart) << where;
    EXPECT_EQ (a.loopEnd, b.loopEnd) << where;
    EXPECT_EQ (a.countdown, b.countdown) << where;
    EXPECT_EQ (a.randomActive, b.randomActive) << where;
}
} // namespace

// A single phase + samples x increment rounds once, while the loop rounds at each sample, and the
// two drift apart. A stretch must therefore follow the rounding of the repeated additions,
// including where the phase passes a power of two and the spacing of doubles changes.
TEST (LfoPhase, MovingThePhaseInStretchesAddsExactlyAsOneSampleAtATime)
{
    // Increments of real rates, ones that sit on a rounding tie in some binade, and the extremes.
    const double increments[] = { 1.0 / 48000.0,    7.3 / 44100.0,  100.0 / 44100.0, 0.001 / 192000.0, 0.5 / 96000.0,
                                  std::ldexp (1.0, -20), std::ldexp (1.0, -20) + std::ldexp (1.0, -54), 0.2, 0.0,
                                  std::ldexp (1.0, -60) };
    // 0.999999 wraps almost at once with the audible rates, and 0.25 - 1e-9 soon crosses into a
    // range where doubles lie twice as far apart.
    const double phases[] = { 0.0, 0.999999, 0.5, 0.25 - 1.0e-9, 0.7312345678, std::ldexp (1.0, -1000) };

    for (const double increment : increments)
        for (const double phase : phases)
            for (const int samples : { 1, 7, 8, 100, 4096, 200000 })
            {
                LfoPlayback stepped = preparedPlayback (48000.0);
                stepped.increment = increment;
                stepped.phase = phase;
                stepped.randomActive = true; // every wrap draws a shape
                // Copied before the loop starts, so both records have the same phase, increment
                // and random state. The fields the loop leaves alone, such as the countdown and
                // the ramps, must be left alone by advancePhase as well.
                auto stretched = stepped;

                for (int i = 0; i < samples; ++i)
                {
                    stepped.phase += stepped.increment;
                    if (stepped.phase >= 1.0)
                    {
                        // Taking off 1 once is enough, as the largest increment is 0.2 and the sum
                        // stays below 2. Each wrap draws its own shape, so 200000 samples at 0.2
                        // test a long run of draws within one call.
                        stepped.phase -= 1.0;
                        generateRandomLfoTable (stepped, stepped.randomState);
                        ++stepped.randomGeneration;
                    }
                }
                stretched.advancePhase (samples);

                expectSamePlayback (stretched, stepped,
                                    "increment " + std::to_string (increment) + ", phase " + std::to_string (phase) + ", "
                                        + std::to_string (samples) + " samples");
            }
}

TEST (LfoControlLoop, WithoutModulationTheLfosEndEachBlockAsTheFullLoopLeavesThem)
{
    const auto sine = sineTable();
    const std::array<const float*, numLfos> tables { sine.data(), sine.data(), sine.data() };

    // Changing settings from block to block, with depths of 0 and one too small to modulate.
    const auto settingsFor = [] (int block)
    {
        auto settings = changingSettings (block);
        // Not 0 but still too small to count as modulation, so the shortcut may be used for this
        // LFO too, and its output must nevertheless match what the full loop computes from that
        // depth.
        settings[1].depth = 0.00001f;
        return settings;
    };

    // Covers blocks shorter than a step, whole steps, and sizes that end off the grid, such as
    // 4099 = 512 x 8 + 3. In the longest ones an LFO at 61 Hz wraps several times, about every 723
    // samples.
    for (const int blockSize : { 1, 5, 8, 13, 100, 512, 4099 })
    {
        auto full = preparedLfos (44100.0);
        auto skipped = full;
        std::array<float, numLfos> fullValues {}, skippedValues {};

        // Roughly 40000 samples per size, with 3 blocks more so that the largest size also sees
        // enough changes of settings: 9 + 3 = 12 blocks of 4099.
        for (int block = 0; block < 40000 / blockSize + 3; ++block)
        {
            const auto settings = settingsFor (block);
            runLfoControlLoop (full, settings, tables, fullValues, blockSize, [] (int, int, const std::array<float, numLfos>&) {});
            // Takes the same settings and keeps its own last values, which have to end up as the
            // full loop's do, since the following block may continue a step from them.
            advanceLfosWithoutModulation (skipped, settings, tables, skippedValues, blockSize);

            for (size_t n = 0; n < (size_t) numLfos; ++n)
            {
                const auto where = "block size " + std::to_string (blockSize) + ", block " + std::to_string (block) + ", LFO "
                                   + std::to_string (n + 1);
                expectSamePlayback (skipped[n], full[n], where);
                EXPECT_EQ (std::memcmp (&skippedValues[n], &fullValues[n], sizeof (float)), 0) << where;
            }

            // An error in the state carries into the following blocks, so going on would repeat
            // one failure many thousand times.
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

// Both sets of records start equal and get the same settings, but one takes the shortcut while the
// depths are 0. What it leaves out must not be audible once the depths rise again, so the outputs
// of the modulating blocks are compared exactly.
TEST (LfoControlLoop, WithoutReadOutsIdleLfosModulateAgainExactlyAsTheFullLoopWouldHave)
{
    const auto sine = sineTable();
    const std::array<const float*, numLfos> tables { sine.data(), sine.data(), sine.data() };

    // Stretches of idle blocks, now and then one with read-outs, between stretches that modulate;
    // rates, random shapes and loops change on the way.
    const auto settingsFor = [] (int block, bool modulating)
    {
        auto settings = changingSettings (block);
        for (size_t n = 0; n < (size_t) numLfos; ++n)
            settings[n].depth = modulating ? 0.3f + 0.2f * (float) n : 0.0f;
        return settings;
    };

    for (const int blockSize : { 8, 64, 512, 13, 100 })
    {
        auto full = preparedLfos (44100.0);
        auto skipping = full;
        std::array<float, numLfos> fullValues {}, skippingValues {};

        for (int block = 0; block < 60000 / blockSize + 3; ++block)
        {
            // Ten idle blocks are followed by five that modulate: blocks 10 to 14, then 25 to 29.
            // Read-outs fall in every seventh block, so they meet both kinds.
            const bool modulating = (block / 5) % 3 == 2;
            const bool readOuts = block % 7 == 3;
            const auto settings = settingsFor (block, modulating);
            const auto where = "block size " + std::to_string (blockSize) + ", block " + std::to_string (block);
            std::vector<std::array<float, numLfos>> fullPieces, skippingPieces;
            runLfoControlLoop (full, settings, tables, fullValues, blockSize,
                               [&] (int, int, const std::array<float, numLfos>& outputs) { fullPieces.push_back (outputs); });

            if (modulating)
            {
                runLfoControlLoop (skipping, settings, tables, skippingValues, blockSize,
                                   [&] (int, int, const std::array<float, numLfos>& outputs) { skippingPieces.push_back (outputs); });
            }
            else
            {
                advanceLfosWithoutModulation (skipping, settings, tables, skippingValues, blockSize, readOuts);
            }

            for (size_t n = 0; n < (size_t) numLfos; ++n)
            {
                const auto& a = skipping[n];
                const auto& b = full[n];

                // A block that ends on the grid without read-outs leaves only what the next step
                // goes on from; the others leave everything as the full loop does.
                if (modulating || readOuts || b.countdown != 0)
                {
                    expectSamePlayback (a, b, where);
                    EXPECT_EQ (std::memcmp (&skippingValues[n], &fullValues[n], sizeof (float)), 0) << where;
                }

                // These are needed in any case: the phase and countdown place the next step, and
                // the random shape and its counter cannot be recovered later if a wrap was missed.
                EXPECT_EQ (std::memcmp (&a.phase, &b.phase, sizeof (double)), 0) << where;
                EXPECT_EQ (a.countdown, b.countdown) << where;
                EXPECT_EQ (std::memcmp (a.randomPoints.data(), b.randomPoints.data(), sizeof (a.randomPoints)), 0) << where;
                EXPECT_EQ (a.randomGeneration, b.randomGeneration) << where;
            }

            if (modulating)
            {
                ASSERT_TRUE (skippingPieces == fullPieces) << where;
            }

            if (::testing::Test::HasFailure())
                return;
        }
    }
}

// One LFO modulates while the other two are marked idle in the same call. The idle ones hand 0 to
// the callback, yet their phases, random shapes and last values must still move on as if they had
// been played.
TEST (LfoControlLoop, IdleLfosLeaveTheModulatingOnesAloneAndEndTheBlockAsTheFullLoopLeavesThem)
{
    const auto sine = sineTable();
    const std::array<const float*, numLfos> tables { sine.data(), sine.data(), sine.data() };

    std::array<LfoBlockSettings, numLfos> settings {};
    settings[0].rate = 11.0;
    // An idle LFO with a random shape is the demanding case: at 11 Hz and 48 kHz it wraps about
    // every 4364 samples, so several shapes are drawn during the 30000 samples while nobody hears
    // them.
    settings[0].random = true;
    settings[1].rate = 3.7;
    settings[1].depth = -0.6f; // the one that modulates
    settings[2].rate = 0.4;
    settings[2].loopStart = 30;
    settings[2].loopEnd = 40;
    const std::array<bool, numLfos> idle { true, false, true };

    for (const int blockSize : { 1, 13, 64, 500 })
    {
        auto full = preparedLfos (48000.0);
        auto skipping = full;
        std::array<float, numLfos> fullValues {}, skippingValues {};

        for (int block = 0; block < 30000 / blockSize; ++block)
        {
            std::vector<std::pair<int, float>> fullPieces, skippingPieces;
            // Keeps the start along with the second LFO's output, so the comparison also shows
            // that skipping the others leaves the division of the block into pieces unchanged.
            runLfoControlLoop (full, settings, tables, fullValues, blockSize,
                               [&] (int start, int, const std::array<float, numLfos>& outputs) { fullPieces.emplace_back (start, outputs[1]); });
            runLfoControlLoop (skipping, settings, tables, skippingValues, blockSize, idle,
                               [&] (int start, int, const std::array<float, numLfos>& outputs)
                               {
                                   EXPECT_EQ (outputs[0], 0.0f);
                                   EXPECT_EQ (outputs[2], 0.0f);
                                   skippingPieces.emplace_back (start, outputs[1]);
                               });

            const auto where = "block size " + std::to_string (blockSize) + ", block " + std::to_string (block);
            ASSERT_EQ (skippingPieces, fullPieces) << where;
            for (size_t n = 0; n < (size_t) numLfos; ++n)
            {
                // The whole record is compared for the idle LFOs too, after each block, so any of
                // them could begin to modulate in the next block without a jump.
                expectSamePlayback (skipping[n], full[n], where + ", LFO " + std::to_string (n + 1));
                EXPECT_EQ (std::memcmp (&skippingValues[n], &fullValues[n], sizeof (float)), 0) << where;
            }

            if (::testing::Test::HasFailure())
                return;
        }
    }
}
