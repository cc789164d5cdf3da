#include "plugin/processor/LfoModulation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "plugin/processor/ParameterTexts.h"
#include "plugin/processor/VectorClones.h"

static_assert (LfoDestination::count == numLfoDestinations, "one destination per name");

namespace
{
constexpr int numTaps = 64;
/** Half the width of the "Taps" window, in pattern lengths. */
constexpr float windowHalfWidth = 0.14f;

typedef float Lanes __attribute__ ((vector_size (16)));

Lanes loadLanes (const float* source) noexcept
{
    Lanes value;
    std::memcpy (&value, source, sizeof (value));
    return value;
}

void storeLanes (float* destination, Lanes value) noexcept
{
    std::memcpy (destination, &value, sizeof (value));
}

/** std::abs lane by lane: the sign bit cleared, of a NaN too. */
Lanes absolute (Lanes x) noexcept
{
    typedef uint32_t Bits __attribute__ ((vector_size (16)));
    return (Lanes) ((Bits) x & 0x7fffffffu);
}

float clampTo (float x, float low, float high) noexcept
{
    return std::min (std::max (x, low), high);
}

float plainValueOf (const juce::RangedAudioParameter& parameter, float normalised) noexcept
{
    return parameter.convertFrom0to1 (normalised);
}

/** Adds one window's raised cosine (1 at the centre, 0 from half the width on) times depth to
    the weights of taps from..to, which lie in the groups of four that start at from & ~3.

    The arithmetic runs four taps at a time, with the same operations in the same order as tap by
    tap. Only the cosines are called one by one, in a loop of their own: around those calls the
    compiler would otherwise park every value of the loop on the stack. */
void addWindowWeights (float* weights, int from, int to, int steps, float centre, float depth) noexcept
{
    const int first = from & ~3, end = (to | 3) + 1;
    alignas (16) float distances[numTaps];
    alignas (16) float cosines[numTaps];

    const Lanes zero {}, lane { 0.0f, 1.0f, 2.0f, 3.0f };
    const Lanes spread = zero + (float) (steps - 1);

    for (int k = first; k < end; k += 4)
    {
        const auto position = steps == 1 ? zero + 0.5f : (lane + (float) k) / spread;
        storeLanes (distances + k, absolute (position - centre));
    }

    // A cosine of -1 gives a gain of +0, which leaves a weight as it is: the taps of the groups
    // outside from..to, and those at or beyond half the width.
    std::fill (cosines + first, cosines + end, -1.0f);

    for (int k = from; k <= to; ++k)
        if (! (distances[k] >= windowHalfWidth))
            cosines[k] = std::cos (juce::MathConstants<float>::pi * distances[k] / windowHalfWidth);

    for (int k = first; k < end; k += 4)
    {
        const auto gain = (loadLanes (cosines + k) + 1.0f) * 0.5f;
        storeLanes (weights + k, loadLanes (weights + k) + gain * depth);
    }
}
} // namespace

// Every piece of a block whose LFOs move the taps comes through here; with AVX each lane-by-lane
// select of the taps' levels is one instruction instead of three.
QV_VECTOR_CLONES EchoSnapshot applyLfoModulation (const EchoSnapshot& snapshot,
                                                  int tapCount,
                                                  const LfoModulationContext& context,
                                                  const LfoModulationInputs& inputs) noexcept
{
    using namespace LfoDestination;

    auto result = snapshot;

    bool timeModulated = false;
    bool tapsWindow = false;
    bool singleTaps = false;

    for (int n = 0; n < numLfos; ++n)
    {
        const auto destination = inputs.destinations[(size_t) n];
        const auto depth = inputs.depths[(size_t) n];
        if (destination == echoTime && std::abs (depth) > lfoDepthThreshold)
            timeModulated = true;
        if (destination == taps && depth != 0.0f)
            tapsWindow = true;
        if (destination >= firstTap && destination <= lastTap)
            singleTaps = true;
    }

    // Each destination's outputs added up in LFO order from +0, the same for one without an LFO.
    const auto rawSum = [&inputs] (int destination)
    {
        float total = 0.0f;
        for (size_t n = 0; n < (size_t) numLfos; ++n)
            if (inputs.destinations[n] == destination)
                total += inputs.outputs[n];
        return total;
    };
    const auto sum = [&rawSum] (int destination) { return clampTo (rawSum (destination), -1.0f, 1.0f); };

    if (timeModulated)
        result.glideBaseTime = result.time;

    // Without output on the time or the tail the snapshot already holds their knobs' plain values;
    // keeping them spares the range mapping and can never nudge the engine into a crossfade.
    if (context.echoTime != nullptr && rawSum (echoTime) != 0.0f)
    {
        const auto x = clampTo (context.echoTimeValue + sum (echoTime), 0.0f, 1.0f);
        if (context.echoSync)
            result.time = tempoDivisions[(size_t) getTempoDivisionIndex (x)].beats * 60.0f / context.hostBpm;
        else
            result.time = plainValueOf (*context.echoTime, x);
    }

    result.tone = clampTo (result.tone + sum (echoTone), 0.0f, 1.0f);
    result.mix = clampTo (result.mix + sum (echoMix), 0.0f, 1.0f);

    if (context.echoTail != nullptr && rawSum (echoTail) != 0.0f)
        result.tail = plainValueOf (*context.echoTail, clampTo (context.echoTailValue + sum (echoTail), 0.0f, 1.0f));

    result.swing = clampTo (result.swing + sum (echoSwing), 0.0f, 1.0f);
    result.ducking = clampTo (result.ducking + sum (echoDucking), 0.0f, 1.0f);

    const auto endSteps = (int) std::nearbyint ((float) result.steps + sum (endPoint) * (float) (tapCount - 1));
    result.steps = endSteps > 0 ? std::min (tapCount, endSteps) : 1;

    if (tapsWindow)
    {
        const auto steps = result.steps;
        const int lastWindowTap = std::min (steps, numTaps) - 1;

        // Each window's taps; only the groups of four around them get a weight, the others none.
        std::array<int, numLfos> windowFrom {}, windowTo {};
        std::array<float, numLfos> centres {};
        int weightedFrom = numTaps, weightedEnd = 0;

        for (int n = 0; n < numLfos; ++n)
        {
            if (inputs.destinations[(size_t) n] != taps)
                continue;

            const auto centre = clampTo ((inputs.values[(size_t) n] + 1.0f) * 0.5f, -windowHalfWidth, 1.0f + windowHalfWidth);

            // Only taps near the centre can be inside the window; one tap more on either side
            // than the window's width covers every rounding. The others would add 0 to a sum
            // that is never -0, which leaves it as it is.
            // A centre that is not a number weighs every tap, as it always did.
            const double spread = (double) std::max (steps - 1, 1);
            const bool finite = std::isfinite (centre);
            const int from = finite ? std::max (0, (int) std::floor (((double) centre - (double) windowHalfWidth) * spread) - 1) : 0;
            const int to = finite ? std::min (lastWindowTap, (int) std::ceil (((double) centre + (double) windowHalfWidth) * spread) + 1)
                                  : lastWindowTap;
            centres[(size_t) n] = centre;
            windowFrom[(size_t) n] = from;
            windowTo[(size_t) n] = to;

            if (from <= to)
            {
                weightedFrom = std::min (weightedFrom, from & ~3);
                weightedEnd = std::max (weightedEnd, (to | 3) + 1);
            }
        }

        alignas (16) float weights[numTaps];
        std::fill (weights + std::min (weightedFrom, weightedEnd), weights + weightedEnd, 0.0f);

        for (int n = 0; n < numLfos; ++n)
        {
            if (inputs.destinations[(size_t) n] != taps)
                continue;

            if (windowFrom[(size_t) n] <= windowTo[(size_t) n])
                addWindowWeights (weights, windowFrom[(size_t) n], windowTo[(size_t) n], steps, centres[(size_t) n],
                                  inputs.depths[(size_t) n]);
        }

        // Single taps' own LFOs add to their levels; without one a tap adds +0.
        alignas (16) float tapSums[numTaps];
        if (singleTaps)
            for (int k = 0; k < numTaps; ++k)
                tapSums[k] = rawSum (firstTap + k);

        // Four taps at a time, with the comparisons of std::max, std::min and clampTo lane by lane,
        // so that every tap gets what the one-by-one formula gives it.
        const auto larger = [] (Lanes a, Lanes b) { return a < b ? b : a; };
        const auto smaller = [] (Lanes a, Lanes b) { return b < a ? b : a; };
        const auto limit = [&] (Lanes x, Lanes low, Lanes high) { return smaller (larger (x, low), high); };
        const Lanes zero {}, one = zero + 1.0f, minusOne = zero - 1.0f;

        for (int k = 0; k < numTaps; k += 4)
        {
            const auto level = larger (loadLanes (result.levels + k), zero);
            const bool weighted = k >= weightedFrom && k < weightedEnd;
            const auto amount = weighted ? limit (loadLanes (weights + k), minusOne, one) : zero;
            const auto lowered = level * (one + amount);
            const auto raised = level + (larger (one, level) - level) * amount;
            const auto tapSum = singleTaps ? limit (loadLanes (tapSums + k), minusOne, one) : zero;
            storeLanes (result.levels + k, limit ((amount < zero ? lowered : raised) + tapSum, zero, one));
        }
    }
    else
    {
        for (int n = 0; n < numLfos; ++n)
        {
            const auto destination = inputs.destinations[(size_t) n];
            if (destination < firstTap || destination > lastTap)
                continue;

            bool seenBefore = false;
            for (int earlier = 0; earlier < n; ++earlier)
                seenBefore = seenBefore || inputs.destinations[(size_t) earlier] == destination;

            if (! seenBefore)
            {
                auto& level = result.levels[destination - firstTap];
                level = clampTo (level + sum (destination), 0.0f, 1.0f);
            }
        }
    }

    return result;
}

bool modulatesOnlyOutputStage (const LfoModulationInputs& inputs) noexcept
{
    using namespace LfoDestination;

    for (size_t n = 0; n < (size_t) numLfos; ++n)
    {
        const auto destination = inputs.destinations[n];
        const bool outputStage = destination == echoTone || destination == echoMix || destination == echoDucking;

        // An LFO without depth hands out 0, which leaves every sum as it is.
        if (inputs.depths[n] != 0.0f && ! outputStage)
            return false;
    }

    return true;
}

OutputStageValues getModulatedOutputStage (const EchoSnapshot& snapshot, const LfoModulationInputs& inputs) noexcept
{
    using namespace LfoDestination;

    // The sums and limits of applyLfoModulation, in its order.
    float tone = 0.0f, mix = 0.0f, ducking = 0.0f;

    for (size_t n = 0; n < (size_t) numLfos; ++n)
    {
        const auto destination = inputs.destinations[n];
        if (destination == echoTone)
            tone += inputs.outputs[n];
        else if (destination == echoMix)
            mix += inputs.outputs[n];
        else if (destination == echoDucking)
            ducking += inputs.outputs[n];
    }

    OutputStageValues values;
    values.tone = clampTo (snapshot.tone + clampTo (tone, -1.0f, 1.0f), 0.0f, 1.0f);
    values.mix = clampTo (snapshot.mix + clampTo (mix, -1.0f, 1.0f), 0.0f, 1.0f);
    values.ducking = clampTo (snapshot.ducking + clampTo (ducking, -1.0f, 1.0f), 0.0f, 1.0f);
    return values;
}

double getLfoRateHz (float plainRate, float normalisedRate, bool synced, double hostBpm) noexcept
{
    if (! synced)
        return plainRate;

    const auto beatsPerSecond = (float) (hostBpm / 60.0);
    return beatsPerSecond / tempoDivisions[(size_t) getTempoDivisionIndex (normalisedRate)].beats;
}

namespace
{
// Bit for bit, so that 0 and -0 count as different; padding is never compared.
template <typename Value>
bool sameBits (const Value& x, const Value& y) noexcept
{
    return std::memcmp (&x, &y, sizeof (x)) == 0;
}
} // namespace

bool isSameEchoSnapshot (const EchoSnapshot& a, const EchoSnapshot& b) noexcept
{
    return isSameEchoSnapshotBesidesOutputStage (a, b) && sameBits (a.tone, b.tone) && sameBits (a.mix, b.mix)
           && sameBits (a.ducking, b.ducking);
}

bool isSameEchoSnapshotBesidesOutputStage (const EchoSnapshot& a, const EchoSnapshot& b) noexcept
{
    return sameBits (a.time, b.time) && sameBits (a.glideBaseTime, b.glideBaseTime) && sameBits (a.tail, b.tail)
           && sameBits (a.swing, b.swing) && a.steps == b.steps && a.pingPong == b.pingPong && a.pendulum == b.pendulum
           && a.active == b.active && sameBits (a.levels, b.levels) && sameBits (a.panFlips, b.panFlips);
}

bool isSameEchoSnapshotBesidesPoints (const EchoSnapshot& a, const EchoSnapshot& b) noexcept
{
    // A time that glides from the same base only heads elsewhere; any other change crossfades.
    return (sameBits (a.time, b.time) || a.glideBaseTime > 0.0f) && sameBits (a.glideBaseTime, b.glideBaseTime)
           && sameBits (a.tail, b.tail) && sameBits (a.swing, b.swing) && a.pingPong == b.pingPong && a.pendulum == b.pendulum
           && a.active == b.active && sameBits (a.panFlips, b.panFlips);
}
