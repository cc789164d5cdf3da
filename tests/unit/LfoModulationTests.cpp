/*
 * Builds echo snapshots by hand, runs them through applyLfoModulation and compares the returned
 * snapshot with worked-out numbers, without a processor or audio. A test takes a base from
 * baseSnapshot, describes the knobs with EchoParameters::context and fills LfoModulationInputs
 * through oneLfo or field by field. The inputs carry value, depth and output separately: the
 * "Taps" window is placed by value and weighted by depth, while the other destinations move by
 * output. Later tests compare the window with a plain tap-by-tap reference, and the shortcut for
 * tone, mix and ducking with the full path, both bit for bit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "plugin/processor/LfoModulation.h"

namespace
{
/** Parameters with the ranges of "Echo Time" and "Echo Tail". */
struct EchoParameters
{
    // The skew decides the expected times below: knob 0.4 gives about 0.362 s and knob 0.5 gives
    // 0.001 + 3.999 x 0.5^(1 / 0.3811921), about 0.65 s, after snapping to the 0.001 interval.
    juce::AudioParameterFloat time { "EchoTime", "Echo Time", juce::NormalisableRange<float> (0.001f, 4.0f, 0.001f, 0.3811921f), 0.362f };
    // With a skew of 1 the tail is linear, so knob 0.5 is 0.425 and knob 0.7 is 0.595.
    juce::AudioParameterFloat tail { "EchoTail", "Echo Tail", juce::NormalisableRange<float> (0.0f, 0.85f, 0.001f, 1.0f), 0.0f };

    // timeValue and tailValue are knob positions from 0 to 1, not seconds or feedback amounts. The
    // context points at this object's parameters, so the EchoParameters must outlive every context
    // taken from it.
    LfoModulationContext context (float timeValue, float tailValue, bool sync = false, float bpm = 120.0f) const
    {
        LfoModulationContext c;
        c.echoTime = &time;
        c.echoTail = &tail;
        c.echoTimeValue = timeValue;
        c.echoTailValue = tailValue;
        c.echoSync = sync;
        c.hostBpm = bpm;
        return c;
    }
};

/** One LFO at the given destination with output = depth x value; the other two idle on tap 64. */
LfoModulationInputs oneLfo (int destination, float depth, float value)
{
    LfoModulationInputs inputs;
    // The two idle LFOs have zero depth as well as zero output, so their destination must leave
    // the last tap as it was.
    inputs.destinations = { destination, LfoDestination::lastTap, LfoDestination::lastTap };
    inputs.depths = { depth, 0.0f, 0.0f };
    inputs.values = { value, 0.0f, 0.0f };
    // Value, depth and output are all filled so that one helper serves both kinds of destination:
    // the "Taps" window needs value and depth, the others need the product.
    inputs.outputs = { depth * value, 0.0f, 0.0f };
    return inputs;
}

// Sets just the time, the steps and the levels; the rest keeps the defaults of EchoSnapshot. The
// expected numbers below lean on those defaults, such as a tone of 0.68, a mix of 0.36 and a glide
// base of 0. A level of 0.2 leaves room to move a tap both up and down.
EchoSnapshot baseSnapshot (float time)
{
    EchoSnapshot snapshot;
    snapshot.time = time;
    snapshot.steps = 16;
    for (auto& level : snapshot.levels)
        level = 0.2f;
    return snapshot;
}

// Compares field by field so that a failure names the field and the tap. EXPECT_EQ on floats takes
// 0.0 and -0.0 as equal, which makes this looser than the bitwise isSameEchoSnapshot.
void expectSameSnapshot (const EchoSnapshot& a, const EchoSnapshot& b)
{
    for (int k = 0; k < 64; ++k)
    {
        EXPECT_EQ (a.levels[k], b.levels[k]) << "tap " << k;
        EXPECT_EQ (a.panFlips[k], b.panFlips[k]) << "tap " << k;
    }
    EXPECT_EQ (a.time, b.time);
    EXPECT_EQ (a.glideBaseTime, b.glideBaseTime);
    EXPECT_EQ (a.tone, b.tone);
    EXPECT_EQ (a.mix, b.mix);
    EXPECT_EQ (a.tail, b.tail);
    EXPECT_EQ (a.swing, b.swing);
    EXPECT_EQ (a.ducking, b.ducking);
    EXPECT_EQ (a.steps, b.steps);
    EXPECT_EQ (a.pingPong, b.pingPong);
    EXPECT_EQ (a.pendulum, b.pendulum);
    EXPECT_EQ (a.active, b.active);
}
} // namespace

// The output is added to the knob position, the sum is limited to 0..1, and the result is then
// turned into a time. Knob 0.4 with output 0.1 lands on 0.5, which is 0.65 s; adding 0.1 to the
// seconds would give 0.462.
TEST (LfoModulation, EchoTimeMovesOnTheKnobsTravelAndKeepsTheUnmodulatedTimeForTheGlide)
{
    EchoParameters parameters;
    struct Case
    {
        float knob;
        bool sync;
        float output, expectedTime;
    };
    // In the synced rows the knob position picks a note length instead of a time. A quarter lasts
    // 0.5 s at 120 BPM, its triplet 1/3 s, its dotted form 0.75 s, and eight whole notes are 32
    // quarters or 16 s.
    const Case cases[] = {
        { 0.4f, false, 0.0f, 0.362f },   // unmodulated
        { 0.4f, false, 0.1f, 0.65f },    // the middle of the travel
        { 0.4f, false, 0.8f, 4.0f },     // clamped at the top
        { 0.4f, false, -0.7f, 0.001f },  // clamped at the bottom
        { 0.4f, true, 0.0f, 0.5f },      // 1/4 at 120 BPM
        { 0.4f, true, 0.1f, 1.0f / 3.0f }, // index 10: 1/4T
        { 0.4f, true, -0.1f, 0.75f },    // index 6: 1/4D
        { 0.4f, true, -1.0f, 16.0f },    // 8/1
    };

    for (const auto& c : cases)
    {
        // The unmodulated time, as the snapshot holds it: 1/4 at 120 BPM when synced.
        const auto unmodulated = c.sync ? 0.5f : parameters.time.convertFrom0to1 (c.knob);
        const auto base = baseSnapshot (unmodulated);
        const auto result = applyLfoModulation (base, 64, parameters.context (c.knob, 0.0f, c.sync),
                                                oneLfo (LfoDestination::echoTime, 1.0f, c.output));
        EXPECT_NEAR (result.time, c.expectedTime, 1.0e-6f) << c.knob << (c.sync ? " synced " : " free ") << c.output;
        // This holds for the rows with output 0 too. The glide base is set because the LFO has
        // depth on the time, not because the time differs at this moment, so it stays put when the
        // LFO crosses zero.
        EXPECT_EQ (result.glideBaseTime, unmodulated);
    }

    // A depth that is practically zero neither moves the time nor starts a glide.
    const auto idle = applyLfoModulation (baseSnapshot (0.362f), 64, parameters.context (0.4f, 0.0f),
                                          oneLfo (LfoDestination::echoTime, 0.00001f, 0.0f));
    // A glide base of 0 marks that no glide is wanted, so a depth as small as 0.00001 has to leave
    // it at 0.
    EXPECT_EQ (idle.glideBaseTime, 0.0f);
    EXPECT_NEAR (idle.time, 0.362f, 1.0e-6f);
}

TEST (LfoModulation, ToneMixSwingDuckingAndTailAddTheOutputAndStayInRange)
{
    EchoParameters parameters;
    struct Case
    {
        int destination;
        float output;
        // A pointer to member lets one loop check a different snapshot field in each row.
        float EchoSnapshot::*field;
        float expected;
    };
    // The first rows start from the default tone 0.68 and mix 0.36: 0.68 + 0.1 = 0.78 and 0.36 -
    // 0.3 = 0.06. The tail moves on its knob like the time does: 0.5 + 0.2 = 0.7 of the travel,
    // which is 0.595.
    const Case cases[] = {
        { LfoDestination::echoTone, 0.1f, &EchoSnapshot::tone, 0.78f },
        { LfoDestination::echoTone, 0.5f, &EchoSnapshot::tone, 1.0f },
        { LfoDestination::echoMix, -0.3f, &EchoSnapshot::mix, 0.06f },
        { LfoDestination::echoMix, -0.5f, &EchoSnapshot::mix, 0.0f },
        { LfoDestination::echoSwing, 0.25f, &EchoSnapshot::swing, 0.25f },
        { LfoDestination::echoSwing, -0.25f, &EchoSnapshot::swing, 0.0f },
        { LfoDestination::echoDucking, 1.0f, &EchoSnapshot::ducking, 1.0f },
        { LfoDestination::echoTail, 0.2f, &EchoSnapshot::tail, 0.595f },  // 0.7 of 0.85
        { LfoDestination::echoTail, 0.6f, &EchoSnapshot::tail, 0.85f },
        { LfoDestination::echoTail, -0.6f, &EchoSnapshot::tail, 0.0f },
    };

    for (const auto& c : cases)
    {
        auto base = baseSnapshot (0.362f);
        base.tail = 0.425f; // the tail knob at its middle
        // The context's tail position 0.5 and the snapshot's tail 0.425 describe the same setting.
        // They have to agree, because the modulated tail is worked out from the knob position.
        const auto result = applyLfoModulation (base, 64, parameters.context (0.4f, 0.5f),
                                                oneLfo (c.destination, 1.0f, c.output));
        EXPECT_NEAR (result.*(c.field), c.expected, 1.0e-6f) << "destination " << c.destination << " output " << c.output;
        EXPECT_EQ (result.glideBaseTime, 0.0f);
    }

    // Two LFOs on one destination add up before the sum is limited to -1..1.
    auto inputs = oneLfo (LfoDestination::echoMix, 1.0f, 0.8f);
    // The outputs 0.8 and -0.5 sum to 0.3, and 0.36 + 0.3 = 0.66. Limiting the mix after each LFO
    // in turn would give 1.0 and then 0.5 instead.
    inputs.destinations[1] = LfoDestination::echoMix;
    inputs.depths[1] = -1.0f;
    inputs.values[1] = 0.5f;
    inputs.outputs[1] = -0.5f;
    EXPECT_NEAR (applyLfoModulation (baseSnapshot (0.362f), 64, parameters.context (0.4f, 0.0f), inputs).mix, 0.66f, 1.0e-6f);
}

// The step count moves by output x (tapCount - 1), is rounded to the nearest whole number with
// halves going to the even one, and is then limited to 1..tapCount. The last row shows that the
// limit also applies without any movement: 10 steps of 9 taps become 9.
TEST (LfoModulation, EndPointMovesTheStepCountAcrossTheTapCount)
{
    EchoParameters parameters;
    struct Case
    {
        int steps, tapCount;
        float output;
        int expected;
    };
    const Case cases[] = {
        { 4, 64, 1.0f, 64 },   // 4 + 63 = 67, limited to the tap count
        { 4, 64, -1.0f, 1 },   // 4 - 63 = -59: one step
        { 4, 64, 0.0f, 4 },
        { 16, 32, 0.25f, 24 }, // 16 + 7.75 = 23.75
        { 16, 32, -0.5f, 0 + 1 }, // 16 - 15.5 = 0.5 goes to the even 0: one step
        { 16, 32, -0.3f, 7 },  // 16 - 9.3 = 6.7
        { 10, 9, 0.0f, 9 },
    };

    for (const auto& c : cases)
    {
        auto base = baseSnapshot (0.362f);
        base.steps = c.steps;
        const auto result = applyLfoModulation (base, c.tapCount, parameters.context (0.4f, 0.0f),
                                                oneLfo (LfoDestination::endPoint, 1.0f, c.output));
        EXPECT_EQ (result.steps, c.expected) << c.steps << " steps of " << c.tapCount << ", output " << c.output;
    }
}

// The window is a raised cosine reaching 0.14 of the pattern to each side of its centre. Positive
// depth pulls the taps under it towards 1, negative depth pulls them towards 0.
TEST (LfoModulation, TheTapsWindowRaisesOrLowersTheTapsUnderItAndLeavesTheRest)
{
    EchoParameters parameters;
    // The weight of a tap one step away from the centre in a pattern of 9 steps: the distance is
    // 1/8 = 0.125, just inside 0.14, which gives about 0.028. Raised at full depth, a level of 0.2
    // becomes about 0.222.
    const auto raisedShare = (1.0f + std::cos (3.14159265f * 0.125f / 0.14f)) / 2.0f;

    struct Case
    {
        float depth, value;
        int tap;
        float expected;
    };
    const Case cases[] = {
        // 9 steps: tap k sits at k / 8 of the pattern; value 0 centres the window at 0.5.
        { 1.0f, 0.0f, 4, 1.0f },
        { 1.0f, 0.0f, 3, 0.2f + 0.8f * raisedShare },
        { 1.0f, 0.0f, 5, 0.2f + 0.8f * raisedShare },
        { 1.0f, 0.0f, 2, 0.2f },
        { 1.0f, 0.0f, 6, 0.2f },
        { 1.0f, 0.0f, 9, 0.2f },  // beyond the pattern
        { 1.0f, 0.0f, 63, 0.2f },
        { -1.0f, 0.0f, 4, 0.0f },
        { -1.0f, 0.0f, 3, 0.2f * (1.0f - raisedShare) },
        { 0.5f, 0.0f, 4, 0.6f },
        { 1.0f, -1.0f, 0, 1.0f },  // value -1: the window sits on the first tap
        { 1.0f, 1.0f, 8, 1.0f },   // value +1: on the last tap
        { 1.0f, 1.0f, 0, 0.2f },
    };

    for (const auto& c : cases)
    {
        auto base = baseSnapshot (0.362f);
        // Nine steps put tap 4 exactly in the middle and leave taps 2 and 6 at a distance of 0.25,
        // outside the window.
        base.steps = 9;
        const auto result = applyLfoModulation (base, 64, parameters.context (0.4f, 0.0f),
                                                oneLfo (LfoDestination::taps, c.depth, c.value));
        EXPECT_NEAR (result.levels[c.tap], c.expected, 1.0e-6f) << "depth " << c.depth << " value " << c.value << " tap " << c.tap + 1;
        EXPECT_EQ (result.steps, 9);
    }

    // One step: the only tap sits in the middle of the pattern.
    auto single = baseSnapshot (0.362f);
    // With one step the usual position k / (steps - 1) would be 0 / 0, so this case needs its own
    // rule. At value 0 the window's centre meets that tap exactly and full depth takes it to 1.
    single.steps = 1;
    const auto oneStep = applyLfoModulation (single, 64, parameters.context (0.4f, 0.0f),
                                             oneLfo (LfoDestination::taps, 1.0f, 0.0f));
    EXPECT_EQ (oneStep.levels[0], 1.0f);
    EXPECT_EQ (oneStep.levels[1], 0.2f);
}

namespace
{
/** The "Taps" window worked out tap by tap over every tap, each LFO in turn: what every tap must get. */
std::array<float, 64> windowLevelsTapByTap (const EchoSnapshot& snapshot, const LfoModulationInputs& inputs)
{
    // The argument order of std::max and std::min matters here: both return their first argument
    // when a comparison with NaN fails, so a NaN passes through this clamp unchanged. One of the
    // cases below depends on that.
    const auto clamp = [] (float x, float low, float high) { return std::min (std::max (x, low), high); };
    const int steps = snapshot.steps;
    std::array<float, 64> levels {};

    for (int k = 0; k < 64; ++k)
    {
        float weight = 0.0f;
        // Taps at or beyond the step count keep a weight of 0, so the window cannot touch them;
        // their level still passes through the limits at the end.
        if (k < steps)
        {
            const auto position = steps == 1 ? 0.5f : (float) k / (float) (steps - 1);
            for (size_t n = 0; n < 3; ++n)
            {
                if (inputs.destinations[n] != LfoDestination::taps)
                    continue;
                // Values from -1 to 1 map to a centre from 0 to 1. The wider limits let larger
                // values push the window off the pattern: at value -1.28 the centre is -0.14 and
                // even the first tap gets nothing.
                const auto centre = clamp ((inputs.values[n] + 1.0f) * 0.5f, -0.14f, 1.14f);
                const auto distance = std::abs (position - centre);
                // The gain is 1 at the centre, 0.5 at a distance of 0.07 and 0 from 0.14 on. A NaN
                // distance fails the >= test, takes the cosine branch and makes the gain NaN.
                const auto gain = distance >= 0.14f ? 0.0f : (1.0f + std::cos (juce::MathConstants<float>::pi * distance / 0.14f)) * 0.5f;
                // The signed contributions are summed in LFO order before any limit. Float
                // addition depends on its order, so rearranging this sum could change the last bit
                // and fail the exact comparison.
                weight += gain * inputs.depths[n];
            }
        }

        const auto level = std::max (snapshot.levels[k], 0.0f);
        const auto amount = clamp (weight, -1.0f, 1.0f);
        // Lowering scales the level, raising covers a share of the way to 1: at 0.2, an amount of
        // -0.5 gives 0.1 and +0.5 gives 0.6. The inner std::max keeps the remaining distance from
        // turning negative for a level above 1.
        const auto raised = amount < 0.0f ? level * (1.0f + amount) : level + (std::max (1.0f, level) - level) * amount;
        levels[(size_t) k] = clamp (raised, 0.0f, 1.0f);
    }

    return levels;
}
} // namespace

TEST (LfoModulation, TheTapsWindowGivesEveryTapExactlyWhatTheTapByTapFormulaGives)
{
    EchoParameters parameters;
    struct Case
    {
        int steps;
        std::array<float, 3> values, depths;
    };
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        { 64, { 0.0f, 0.0f, 0.0f }, { 1.0f, 0.0f, 0.0f } },
        { 64, { -1.0f, 0.3f, 0.0f }, { 1.0f, -0.7f, 0.0f } },       // two windows, one lowering
        { 64, { 1.0f, -1.28f, 0.97f }, { -1.0f, 1.0f, 0.5f } },     // at and beyond the ends
        { 33, { 0.2861f, -0.4417f, 0.0f }, { 0.8f, 0.8f, 0.0f } },  // centres between taps
        { 2, { 0.1f, 0.0f, 0.0f }, { 1.0f, 0.0f, 0.0f } },
        { 1, { 0.05f, 0.0f, 0.0f }, { -0.6f, 0.0f, 0.0f } },
        { 17, { notANumber, 0.0f, 0.0f }, { 1.0f, 0.0f, 0.0f } },  // a broken value weighs every tap
    };

    for (const auto& c : cases)
    {
        // The 40 shifts add up to 0.1443 to the values, which slides the window by about 0.072 of
        // the pattern, so its edges cross taps at many fractional positions.
        for (int shift = 0; shift < 40; ++shift)
        {
            auto base = baseSnapshot (0.362f);
            base.steps = c.steps;
            // The levels rise from 0.15 to 0.969 with silent taps in between, so neighbours differ
            // and a gain applied to the wrong tap shows up.
            for (int k = 0; k < 64; ++k)
                base.levels[k] = k % 7 == 3 ? 0.0f : 0.15f + 0.013f * (float) k;

            LfoModulationInputs inputs;
            // All three LFOs aim at the window, the unused ones with depth 0. The outputs are not
            // filled in, since the window works from values and depths.
            inputs.destinations = { LfoDestination::taps, LfoDestination::taps, LfoDestination::taps };
            inputs.depths = c.depths;
            for (size_t n = 0; n < 3; ++n)
                inputs.values[n] = c.values[n] + 0.0037f * (float) shift; // the window moving by small steps

            const auto result = applyLfoModulation (base, 64, parameters.context (0.4f, 0.0f), inputs);
            const auto expected = windowLevelsTapByTap (base, inputs);

            // The bytes are compared because EXPECT_EQ would fail on NaN, which is unequal to
            // itself, and would miss a difference between 0.0 and -0.0.
            for (int k = 0; k < 64; ++k)
                ASSERT_EQ (std::memcmp (&result.levels[k], &expected[(size_t) k], sizeof (float)), 0)
                    << c.steps << " steps, shift " << shift << ", tap " << k + 1 << ": " << result.levels[k] << " vs " << expected[(size_t) k];
        }
    }
}

TEST (LfoModulation, TapsWindowAndSingleTapsCombineAndTwoLfosOnOneTapAddBeforeTheClamp)
{
    EchoParameters parameters;

    // Two LFOs on tap 3: +0.8 and -0.5 on 0.5 give 0.8 (added first, then limited).
    auto base = baseSnapshot (0.362f);
    base.levels[2] = 0.5f;
    LfoModulationInputs inputs;
    // firstTap + 2 is the third tap, stored in levels[2]. The third LFO points at the tone with
    // zero depth and takes no part.
    inputs.destinations = { LfoDestination::firstTap + 2, LfoDestination::firstTap + 2, LfoDestination::echoTone };
    inputs.depths = { 1.0f, -1.0f, 0.0f };
    inputs.values = { 0.8f, 0.5f, 0.0f };
    inputs.outputs = { 0.8f, -0.5f, 0.0f };
    auto result = applyLfoModulation (base, 64, parameters.context (0.4f, 0.0f), inputs);
    EXPECT_NEAR (result.levels[2], 0.8f, 1.0e-6f);
    EXPECT_EQ (result.levels[1], 0.2f);
    EXPECT_EQ (result.levels[3], 0.2f);

    // Both positive: the sum is clamped once, to full level.
    inputs.outputs = { 0.4f, 0.3f, 0.0f };
    // Depths and values still hold the earlier numbers, so the second LFO has depth -1 with an
    // output of +0.3. The expected sum of 0.7 follows the outputs: 0.5 + 0.7 is limited to 1, and
    // from 0.1 it gives 0.8.
    EXPECT_NEAR (applyLfoModulation (base, 64, parameters.context (0.4f, 0.0f), inputs).levels[2], 1.0f, 1.0e-6f);
    base.levels[2] = 0.1f;
    EXPECT_NEAR (applyLfoModulation (base, 64, parameters.context (0.4f, 0.0f), inputs).levels[2], 0.8f, 1.0e-6f);

    // With the "Taps" window on, a single tap's output is added after the window.
    base = baseSnapshot (0.362f);
    // With nine steps and value 0 the window sits on levels[4], which the second LFO also moves,
    // while levels[0] is 0.5 of the pattern away.
    base.steps = 9;
    inputs.destinations = { LfoDestination::taps, LfoDestination::firstTap + 4, LfoDestination::firstTap };
    inputs.depths = { -1.0f, 1.0f, 1.0f };
    inputs.values = { 0.0f, 0.3f, 0.1f };
    inputs.outputs = { 0.0f, 0.3f, 0.1f };
    result = applyLfoModulation (base, 64, parameters.context (0.4f, 0.0f), inputs);
    EXPECT_NEAR (result.levels[4], 0.3f, 1.0e-6f); // lowered to 0, then +0.3
    EXPECT_NEAR (result.levels[0], 0.3f, 1.0e-6f); // untouched by the window, +0.1
}

TEST (LfoModulation, EverySingleTapDestinationMovesItsOwnTapFromTheFirstToTheLast)
{
    EchoParameters parameters;
    const auto base = baseSnapshot (parameters.time.convertFrom0to1 (0.4f));

    // "Echo Tap 1" .. "Echo Tap 64" are destinations 7 .. 70; the neighbours 6 ("Taps", with no
    // depth here) and 71 ("End Point") move no single tap.
    for (int destination = LfoDestination::taps; destination <= LfoDestination::endPoint; ++destination)
    {
        SCOPED_TRACE (destination);
        LfoModulationInputs inputs;
        inputs.destinations = { destination, -1, -1 };
        // The "Taps" destination needs zero depth here: at value 1 the window would sit on the
        // last of the 16 steps and change its level.
        inputs.depths = { destination == LfoDestination::taps ? 0.0f : 0.5f, 0.0f, 0.0f };
        inputs.values = { 1.0f, 0.0f, 0.0f };
        inputs.outputs = { 0.5f, 0.0f, 0.0f };
        const auto result = applyLfoModulation (base, 64, parameters.context (0.4f, 0.0f), inputs);

        const auto movedTap = destination - LfoDestination::firstTap; // -1 and 64 name no tap
        for (int tap = 0; tap < 64; ++tap)
            ASSERT_EQ (result.levels[tap], tap == movedTap ? 0.2f + 0.5f : 0.2f) << "tap " << tap + 1;
    }
}

// The depths and outputs stay at their defaults while the values are large, so a result that
// differs from the base would come from a path that ignores the depth.
TEST (LfoModulation, NoDepthMeansNoChangeAtAll)
{
    EchoParameters parameters;
    // The time matches knob 0.4 and the tail matches knob 0.5 in the context below. The other
    // fields are set away from their defaults so that a field reset on the way would be noticed.
    auto base = baseSnapshot (parameters.time.convertFrom0to1 (0.4f));
    base.tail = 0.425f;
    base.levels[5] = 0.7f;
    base.panFlips[3] = true;
    base.tone = 0.3f;
    base.pingPong = true;

    // The list takes in the named destinations, some single taps with the first and the last, the
    // end point, and numbers outside the range on both sides.
    for (const int destination : { 0, 1, 2, 3, 4, 5, 6, 7, 12, 70, 71, 72, 500, -1 })
    {
        LfoModulationInputs inputs;
        inputs.destinations = { destination, destination, destination };
        inputs.values = { 0.9f, -0.4f, 1.0f };
        const auto result = applyLfoModulation (base, 64, parameters.context (0.4f, 0.5f), inputs);
        SCOPED_TRACE (destination);
        expectSameSnapshot (result, base);
    }
}

// 72 is the first number after the end point at 71. Depth and output are both full, so nothing but
// the destination keeps the snapshot unchanged.
TEST (LfoModulation, DestinationsOutsideTheListAreIgnored)
{
    EchoParameters parameters;
    const auto base = baseSnapshot (parameters.time.convertFrom0to1 (0.4f));
    const auto result = applyLfoModulation (base, 64, parameters.context (0.4f, 0.0f), oneLfo (72, 1.0f, 1.0f));
    expectSameSnapshot (result, base);
}

TEST (LfoModulation, SnapshotsAreTheSameOnlyWhenEveryFieldIsEqualBitForBit)
{
    EchoSnapshot base;
    base.levels[3] = 0.5f;
    EXPECT_TRUE (isSameEchoSnapshot (base, base));
    EXPECT_TRUE (isSameEchoSnapshot (base, EchoSnapshot (base)));

    // Each entry changes a single field, so a field left out of the comparison fails under its own
    // index. The entry with -0.0f needs a bitwise comparison, as == takes it for 0.0f. The order
    // counts: the check below names entries 5, 6 and 9 by position.
    const std::function<void (EchoSnapshot&)> changes[] = {
        [] (EchoSnapshot& s) { s.levels[63] = 0.001f; },
        [] (EchoSnapshot& s) { s.levels[0] = -0.0f; },
        [] (EchoSnapshot& s) { s.panFlips[10] = true; },
        [] (EchoSnapshot& s) { s.time = 1.001f; },
        [] (EchoSnapshot& s) { s.glideBaseTime = 1.0f; },
        [] (EchoSnapshot& s) { s.tone = 0.5f; },
        [] (EchoSnapshot& s) { s.mix = 0.5f; },
        [] (EchoSnapshot& s) { s.tail = 0.5f; },
        [] (EchoSnapshot& s) { s.swing = 0.5f; },
        [] (EchoSnapshot& s) { s.ducking = 0.5f; },
        [] (EchoSnapshot& s) { s.steps = 63; },
        [] (EchoSnapshot& s) { s.pingPong = true; },
        [] (EchoSnapshot& s) { s.pendulum = true; },
        [] (EchoSnapshot& s) { s.active = false; },
    };

    for (size_t i = 0; i < std::size (changes); ++i)
    {
        auto changed = base;
        changes[i] (changed);
        EXPECT_FALSE (isSameEchoSnapshot (base, changed)) << "change " << i;

        // Tone, mix and ducking (changes 5, 6 and 9) are what output points carry.
        const bool outputStage = i == 5 || i == 6 || i == 9;
        EXPECT_EQ (isSameEchoSnapshotBesidesOutputStage (base, changed), outputStage) << "change " << i;
    }
}

// getModulatedOutputStage works out tone, mix and ducking alone. It may replace the full
// modulation when modulatesOnlyOutputStage says that no LFO with depth aims elsewhere, so both
// ways must agree to the last bit.
TEST (LfoModulation, TheOutputStageAloneIsModulatedExactlyAsTheWholeSnapshot)
{
    EchoParameters parameters;
    auto base = baseSnapshot (parameters.time.convertFrom0to1 (0.4f));
    // A mix close to the top and a ducking at the bottom make many of the random trials run into
    // the limits.
    base.tone = 0.3f;
    base.mix = 0.95f;
    base.ducking = 0.0f;
    base.swing = 0.25f;

    using namespace LfoDestination;
    const struct
    {
        std::array<int, numLfos> destinations;
        std::array<float, numLfos> depths;
        bool onlyOutputStage;
    } cases[] = {
        { { echoTone, echoMix, echoDucking }, { 0.7f, -1.0f, 0.3f }, true },
        { { echoMix, echoMix, echoTime }, { 1.0f, 0.4f, 0.0f }, true },       // two on one, one without depth
        { { echoTone, taps, endPoint }, { -0.5f, 0.0f, -0.0f }, true },       // only the first has depth
        { { echoTone, echoMix, echoTime }, { 0.5f, 0.5f, 0.000001f }, false }, // a depth below the threshold still moves
        { { echoDucking, echoSwing, echoMix }, { 0.5f, 0.2f, 0.5f }, false },
        { { taps, echoMix, echoMix }, { 0.1f, 0.5f, 0.5f }, false },
    };

    // The fixed seed repeats the same trials on every run, so a failing trial number can be looked
    // up again.
    juce::Random random (7);
    for (const auto& c : cases)
    {
        LfoModulationInputs inputs;
        inputs.destinations = c.destinations;
        inputs.depths = c.depths;
        EXPECT_EQ (modulatesOnlyOutputStage (inputs), c.onlyOutputStage);

        if (! c.onlyOutputStage)
            continue;

        for (int trial = 0; trial < 2000; ++trial)
        {
            for (size_t n = 0; n < (size_t) numLfos; ++n)
            {
                inputs.values[n] = random.nextFloat() * 2.0f - 1.0f;
                // Output is value x depth limited to -1..1, and both paths get the same inputs.
                inputs.outputs[n] = std::max (-1.0f, std::min (1.0f, inputs.values[n] * inputs.depths[n]));
            }

            const auto whole = applyLfoModulation (base, 64, parameters.context (0.4f, 0.0f), inputs);
            const auto outputStage = getModulatedOutputStage (base, inputs);
            // Starting from the base and replacing three fields also checks that the full
            // modulation left the others alone, the glide base included.
            auto expected = base;
            expected.tone = outputStage.tone;
            expected.mix = outputStage.mix;
            expected.ducking = outputStage.ducking;
            ASSERT_TRUE (isSameEchoSnapshot (whole, expected)) << "trial " << trial;
        }
    }
}
