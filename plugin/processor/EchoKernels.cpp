#include "plugin/processor/EchoKernels.h"

// Vectors here never cross a call boundary (everything is inlined), so the AVX calling convention
// note does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

#include <cfloat>
#include <cstring>

// Each entry point is built for AVX2 and for the baseline; the loader picks one per machine.
#if defined(__x86_64__) && defined(__GNUC__) && ! defined(__clang__) && ! defined(QV_SANITIZED)
 #define QV_VECTOR_CLONES __attribute__ ((target_clones ("avx2", "default")))
#else
 #define QV_VECTOR_CLONES
#endif

#define QV_ALWAYS_INLINE inline __attribute__ ((always_inline))

namespace echokernels
{
namespace
{
/** Floats ahead of the current read that are asked into the cache. */
constexpr int prefetchDistance = 1024;

// Eight lanes: four interleaved stereo frames.
typedef float Vec __attribute__ ((vector_size (32)));
typedef int32_t Mask __attribute__ ((vector_size (32)));

QV_ALWAYS_INLINE Vec load (const float* source) noexcept
{
    Vec value;
    std::memcpy (&value, source, sizeof (value));
    return value;
}

QV_ALWAYS_INLINE void store (float* destination, Vec value) noexcept
{
    std::memcpy (destination, &value, sizeof (value));
}

QV_ALWAYS_INLINE Vec splat (float value) noexcept
{
    return Vec { value, value, value, value, value, value, value, value };
}

QV_ALWAYS_INLINE Vec pairs (float left, float right) noexcept
{
    return Vec { left, right, left, right, left, right, left, right };
}

/** Each frame's left and right swapped. */
QV_ALWAYS_INLINE Vec swapChannels (Vec value) noexcept
{
    return __builtin_shuffle (value, Mask { 1, 0, 3, 2, 5, 4, 7, 6 });
}

QV_ALWAYS_INLINE Vec absolute (Vec value) noexcept
{
    Mask bits;
    std::memcpy (&bits, &value, sizeof (bits));
    bits &= 0x7fffffff;
    std::memcpy (&value, &bits, sizeof (value));
    return value;
}

QV_ALWAYS_INLINE Vec select (Mask condition, Vec whenTrue, Vec whenFalse) noexcept
{
    return condition ? whenTrue : whenFalse;
}

template <bool interpolated>
QV_ALWAYS_INLINE Vec readFrames (const float* frame, const Vec* weights) noexcept
{
    if constexpr (interpolated)
        return weights[0] * load (frame + 2) + weights[1] * load (frame) + weights[2] * load (frame - 2) + weights[3] * load (frame - 4);
    else
        return load (frame);
}

/** mirrorMode: 0 none, 1 a straight read, 2 an interpolated read. Without ping-pong (a constant
    0) each channel's share is level x its own echo: level x (v + 0 x (...)) differs from that
    at most in the sign of a zero, which the tone filter's state never keeps. */
template <bool interpolateForward, int mirrorMode, bool perFrame, bool meter, bool pingPongOff = false>
QV_ALWAYS_INLINE bool tapRunKernel (const TapRun& run, int start, int frames, const float* forward, const float* mirror) noexcept
{
    float* sums = run.sums + 2 * start;
    const float* sidePairs = perFrame ? run.sidePairs + 2 * start : nullptr;
    const float* pingPongPairs = perFrame ? run.pingPongPairs + 2 * start : nullptr;
    const float* mirrorGainPairs = perFrame ? run.mirrorGainPairs + 2 * start : nullptr;

    Vec forwardWeights[4], mirrorWeights[4];
    for (int point = 0; point < 4; ++point)
    {
        forwardWeights[point] = splat (interpolateForward ? run.forwardWeights[point] : 0.0f);
        mirrorWeights[point] = splat (mirrorMode == 2 ? run.mirrorWeights[point] : 0.0f);
    }

    const Vec level = splat (run.level);
    const Vec half = splat (0.5f);
    const Vec threshold = splat (meterThreshold);
    const Vec constantSide = pairs (run.leftShare, run.side);
    const Vec constantPingPong = splat (run.pingPong);
    const Vec constantMirrorGain = splat (run.mirrorGain);
    Mask loud {};

    int i = 0;

    for (; i + 4 <= frames; i += 4)
    {
        const int m = 2 * i;

        // Many taps read many places at once, more streams than the hardware prefetcher follows:
        // ask for the history well ahead. The run after this one continues where this one ends.
        __builtin_prefetch (forward + m + prefetchDistance);
        if constexpr (mirrorMode != 0)
            __builtin_prefetch (mirror + m + prefetchDistance);

        Vec value = readFrames<interpolateForward> (forward + m, forwardWeights);

        if constexpr (mirrorMode != 0)
        {
            const Vec mirrored = readFrames<mirrorMode == 2> (mirror + m, mirrorWeights);
            value = value + mirrored * (perFrame ? load (mirrorGainPairs + m) : constantMirrorGain);
        }

        const Vec swapped = swapChannels (value);
        const Vec mono = (value + swapped) * half;
        const Vec pingPong = perFrame ? load (pingPongPairs + m) : constantPingPong;
        const Vec side = perFrame ? load (sidePairs + m) : constantSide;

        if constexpr (meter)
        {
            const Vec widest = absolute (value);
            const Vec other = absolute (swapped);
            const Vec loudness = select (pingPong >= half, absolute (mono), select (widest < other, other, widest));
            loud |= loudness > threshold;
        }

        if constexpr (pingPongOff)
            store (sums + m, load (sums + m) + level * value);
        else
            store (sums + m, load (sums + m) + level * (value + pingPong * (side * mono - value)));
    }

    bool anyLoud = false;
    for (int lane = 0; lane < 8; ++lane)
        anyLoud = anyLoud || loud[lane] != 0;

    const ReadSource forwardSource { forward, run.forwardWeights, interpolateForward };
    const ReadSource mirrorSource { mirror, run.mirrorWeights, mirrorMode == 2 };

    for (; i < frames; ++i)
    {
        float left, right, mirrorLeft = 0.0f, mirrorRight = 0.0f;
        readSourceFrame (forwardSource, i, left, right);

        if constexpr (mirrorMode != 0)
            readSourceFrame (mirrorSource, i, mirrorLeft, mirrorRight);

        const int m = 2 * i;
        const bool frameLoud = combineFrame (left, right, mirrorMode != 0, mirrorLeft, mirrorRight,
                                             perFrame ? mirrorGainPairs[m] : run.mirrorGain, run.level,
                                             perFrame ? sidePairs[m] : run.leftShare, perFrame ? sidePairs[m + 1] : run.side,
                                             perFrame ? pingPongPairs[m] : run.pingPong, sums + m);
        anyLoud = anyLoud || (meter && frameLoud);
    }

    return anyLoud;
}

template <bool interpolateForward, int mirrorMode>
QV_ALWAYS_INLINE bool tapRunWithMode (const TapRun& run, int start, int frames, const float* forward, const float* mirror) noexcept
{
    if (run.perFrame)
        return run.meter ? tapRunKernel<interpolateForward, mirrorMode, true, true> (run, start, frames, forward, mirror)
                         : tapRunKernel<interpolateForward, mirrorMode, true, false> (run, start, frames, forward, mirror);

    if (run.pingPong == 0.0f)
        return run.meter ? tapRunKernel<interpolateForward, mirrorMode, false, true, true> (run, start, frames, forward, mirror)
                         : tapRunKernel<interpolateForward, mirrorMode, false, false, true> (run, start, frames, forward, mirror);

    return run.meter ? tapRunKernel<interpolateForward, mirrorMode, false, true> (run, start, frames, forward, mirror)
                     : tapRunKernel<interpolateForward, mirrorMode, false, false> (run, start, frames, forward, mirror);
}

template <bool interpolated>
QV_ALWAYS_INLINE void readRunKernel (const ReadSource& source, int frames, float* destination) noexcept
{
    Vec weights[4];
    for (int point = 0; point < 4; ++point)
        weights[point] = splat (interpolated ? source.weights[point] : 0.0f);

    int i = 0;
    for (; i + 4 <= frames; i += 4)
        store (destination + 2 * i, readFrames<interpolated> (source.frame + 2 * i, weights));

    for (; i < frames; ++i)
        readSourceFrame (source, i, destination[2 * i], destination[2 * i + 1]);
}

inline float sanitise (float sample) noexcept
{
    return std::abs (sample) <= FLT_MAX ? sample : 0.0f;
}
} // namespace

QV_VECTOR_CLONES bool accumulateTapRun (const TapRun& run, int start, int frames, const float* forward, const float* mirror) noexcept
{
    const int mirrorMode = run.hasMirror ? (run.interpolateMirror ? 2 : 1) : 0;

    if (run.interpolateForward)
    {
        switch (mirrorMode)
        {
            case 1: return tapRunWithMode<true, 1> (run, start, frames, forward, mirror);
            case 2: return tapRunWithMode<true, 2> (run, start, frames, forward, mirror);
            default: return tapRunWithMode<true, 0> (run, start, frames, forward, mirror);
        }
    }

    switch (mirrorMode)
    {
        case 1: return tapRunWithMode<false, 1> (run, start, frames, forward, mirror);
        case 2: return tapRunWithMode<false, 2> (run, start, frames, forward, mirror);
        default: return tapRunWithMode<false, 0> (run, start, frames, forward, mirror);
    }
}

QV_VECTOR_CLONES void readRun (const ReadSource& source, int frames, float* destination) noexcept
{
    if (source.interpolate)
        readRunKernel<true> (source, frames, destination);
    else
        readRunKernel<false> (source, frames, destination);
}

QV_VECTOR_CLONES void writeFrames (const float* inLeft, const float* inRight, const float* feedbackSingle, const float* feedbackDouble,
                                   float singleGain, float doubleGain, int frames, float* destination) noexcept
{
    const Vec largest = splat (FLT_MAX);
    const Vec zero = splat (0.0f);
    const Vec single = splat (singleGain);
    const Vec twice = splat (doubleGain);
    int i = 0;

    for (; i + 8 <= frames; i += 8)
    {
        const Vec left = load (inLeft + i), right = load (inRight + i);
        const Vec halves[2] { __builtin_shuffle (left, right, Mask { 0, 8, 1, 9, 2, 10, 3, 11 }),
                              __builtin_shuffle (left, right, Mask { 4, 12, 5, 13, 6, 14, 7, 15 }) };

        for (int half = 0; half < 2; ++half)
        {
            const int m = 2 * i + 8 * half;
            const Vec fromSingle = feedbackSingle != nullptr ? load (feedbackSingle + m) : zero;
            const Vec fromDouble = feedbackDouble != nullptr ? load (feedbackDouble + m) : zero;
            const Vec frame = halves[half] + single * fromSingle + twice * fromDouble;
            store (destination + m, select (absolute (frame) <= largest, frame, zero));
        }
    }

    for (; i < frames; ++i)
    {
        const float fromSingle[2] { feedbackSingle != nullptr ? feedbackSingle[2 * i] : 0.0f, feedbackSingle != nullptr ? feedbackSingle[2 * i + 1] : 0.0f };
        const float fromDouble[2] { feedbackDouble != nullptr ? feedbackDouble[2 * i] : 0.0f, feedbackDouble != nullptr ? feedbackDouble[2 * i + 1] : 0.0f };
        destination[2 * i] = sanitise (inLeft[i] + singleGain * fromSingle[0] + doubleGain * fromDouble[0]);
        destination[2 * i + 1] = sanitise (inRight[i] + singleGain * fromSingle[1] + doubleGain * fromDouble[1]);
    }
}

QV_VECTOR_CLONES void mixOutputs (const float* envelopes, const float* filtered, const float* cleanLeft, const float* cleanRight,
                                  float dry, float wetLevel, float ducking, float gate, float heldLeft, float heldRight, int frames,
                                  float* left, float* right, float& lastWetLeft, float& lastWetRight) noexcept
{
    for (int i = 0; i < frames; ++i)
    {
        const float duck = 1.0f / (1.0f + 15.0f * envelopes[i]) - 1.0f;
        const float wetGain = wetLevel * (1.0f + ducking * duck);
        const float echoLeft = filtered[2 * i] * wetGain;
        const float echoRight = filtered[2 * i + 1] * wetGain;
        left[i] = (cleanLeft[i] * (dry - 1.0f) + echoLeft) * gate + left[i] + heldLeft;
        right[i] = (cleanRight[i] * (dry - 1.0f) + echoRight) * gate + right[i] + heldRight;
    }

    if (frames > 0)
    {
        const float duck = 1.0f / (1.0f + 15.0f * envelopes[frames - 1]) - 1.0f;
        const float wetGain = wetLevel * (1.0f + ducking * duck);
        lastWetLeft = gate * (filtered[2 * frames - 2] * wetGain) + heldLeft;
        lastWetRight = gate * (filtered[2 * frames - 1] * wetGain) + heldRight;
    }
}

QV_VECTOR_CLONES float sanitiseInputs (const float* left, const float* right, int frames, float* cleanLeft, float* cleanRight, float* peaks) noexcept
{
    const Vec largest = splat (FLT_MAX);
    const Vec zero = splat (0.0f);
    Vec quietest = largest;
    int i = 0;

    for (; i + 8 <= frames; i += 8)
    {
        const Vec l = load (left + i), r = load (right + i);
        const Vec cleanL = select (absolute (l) <= largest, l, zero);
        const Vec cleanR = select (absolute (r) <= largest, r, zero);
        store (cleanLeft + i, cleanL);
        store (cleanRight + i, cleanR);
        const Vec a = absolute (cleanL), b = absolute (cleanR);
        const Vec peak = select (a < b, b, a);
        store (peaks + i, peak);
        quietest = select (peak < quietest, peak, quietest);
    }

    float result = FLT_MAX;
    for (int lane = 0; lane < 8; ++lane)
        result = quietest[lane] < result ? quietest[lane] : result;

    for (; i < frames; ++i)
    {
        const float l = sanitise (left[i]);
        const float r = sanitise (right[i]);
        cleanLeft[i] = l;
        cleanRight[i] = r;
        const float a = std::abs (l), b = std::abs (r);
        const float peak = a < b ? b : a;
        peaks[i] = peak;
        result = peak < result ? peak : result;
    }

    return result;
}

QV_VECTOR_CLONES void limitLevels (const float* levels, int steps, float* targets) noexcept
{
    const Vec zero = splat (0.0f), one = splat (1.0f);
    const Mask lanes { 0, 1, 2, 3, 4, 5, 6, 7 };

    for (int tap = 0; tap < 64; tap += 8)
    {
        const Vec level = load (levels + tap);
        // NaN fails the first comparison and lands on 0, as the engine's clamps do.
        const Vec limited = select (level >= zero, select (level <= one, level, one), zero);
        const Mask index = lanes + tap;
        store (targets + tap, select (index < steps, limited, zero));
    }
}

QV_VECTOR_CLONES float largestMagnitude (const float* values, int count) noexcept
{
    Vec widest = splat (0.0f);
    int i = 0;

    for (; i + 8 <= count; i += 8)
    {
        const Vec magnitude = absolute (load (values + i));
        // Written so that a NaN makes the result NaN, which no bound accepts.
        widest = select (magnitude <= widest, widest, magnitude);
    }

    float result = 0.0f;
    for (int lane = 0; lane < 8; ++lane)
        result = widest[lane] <= result ? result : widest[lane];

    for (; i < count; ++i)
    {
        const float magnitude = std::abs (values[i]);
        result = magnitude <= result ? result : magnitude;
    }

    return result;
}

QV_VECTOR_CLONES void followAndFilter (const float* peaks, const float* sums, int frames, float attack, float release, float gain,
                                       float coefficient, float& follower, float& stateLeft, float& stateRight, float* envelopes,
                                       float* filtered) noexcept
{
    float envelope = follower, left = stateLeft, right = stateRight;

    for (int i = 0; i < frames; ++i)
    {
        const float peak = peaks[i];
        envelope += (peak - envelope) * (peak > envelope ? attack : release);
        envelopes[i] = envelope;
        left += coefficient * (gain * sums[2 * i] - left);
        right += coefficient * (gain * sums[2 * i + 1] - right);
        filtered[2 * i] = left;
        filtered[2 * i + 1] = right;
    }

    follower = envelope;
    stateLeft = left;
    stateRight = right;
}
} // namespace echokernels
