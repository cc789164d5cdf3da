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

/** mirrorMode: 0 none, 1 a straight read, 2 an interpolated read. */
template <bool interpolateForward, int mirrorMode, bool perFrame, bool meter>
QV_ALWAYS_INLINE bool tapRunKernel (const TapRun& run) noexcept
{
    const int frames = run.frames;
    const float* forward = run.forward.frame;
    const float* mirror = run.mirror.frame;
    float* sums = run.sums;

    Vec forwardWeights[4], mirrorWeights[4];
    for (int point = 0; point < 4; ++point)
    {
        forwardWeights[point] = splat (interpolateForward ? run.forward.weights[point] : 0.0f);
        mirrorWeights[point] = splat (mirrorMode == 2 ? run.mirror.weights[point] : 0.0f);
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
            value = value + mirrored * (perFrame ? load (run.mirrorGainPairs + m) : constantMirrorGain);
        }

        const Vec swapped = swapChannels (value);
        const Vec mono = (value + swapped) * half;
        const Vec pingPong = perFrame ? load (run.pingPongPairs + m) : constantPingPong;
        const Vec side = perFrame ? load (run.sidePairs + m) : constantSide;

        if constexpr (meter)
        {
            const Vec widest = absolute (value);
            const Vec other = absolute (swapped);
            const Vec loudness = select (pingPong >= half, absolute (mono), select (widest < other, other, widest));
            loud |= loudness > threshold;
        }

        store (sums + m, load (sums + m) + level * (value + pingPong * (side * mono - value)));
    }

    bool anyLoud = false;
    for (int lane = 0; lane < 8; ++lane)
        anyLoud = anyLoud || loud[lane] != 0;

    for (; i < frames; ++i)
    {
        float left, right, mirrorLeft = 0.0f, mirrorRight = 0.0f;
        readSourceFrame (run.forward, i, left, right);

        if constexpr (mirrorMode != 0)
            readSourceFrame (run.mirror, i, mirrorLeft, mirrorRight);

        const int m = 2 * i;
        const bool frameLoud = combineFrame (left, right, mirrorMode != 0, mirrorLeft, mirrorRight,
                                             perFrame ? run.mirrorGainPairs[m] : run.mirrorGain, run.level,
                                             perFrame ? run.sidePairs[m] : run.leftShare, perFrame ? run.sidePairs[m + 1] : run.side,
                                             perFrame ? run.pingPongPairs[m] : run.pingPong, sums + m);
        anyLoud = anyLoud || (meter && frameLoud);
    }

    return anyLoud;
}

template <bool interpolateForward, int mirrorMode>
QV_ALWAYS_INLINE bool tapRunWithMode (const TapRun& run) noexcept
{
    if (run.perFrame)
        return run.meter ? tapRunKernel<interpolateForward, mirrorMode, true, true> (run)
                         : tapRunKernel<interpolateForward, mirrorMode, true, false> (run);

    return run.meter ? tapRunKernel<interpolateForward, mirrorMode, false, true> (run)
                     : tapRunKernel<interpolateForward, mirrorMode, false, false> (run);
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

QV_VECTOR_CLONES bool accumulateTapRun (const TapRun& run) noexcept
{
    const int mirrorMode = run.hasMirror ? (run.mirror.interpolate ? 2 : 1) : 0;

    if (run.forward.interpolate)
    {
        switch (mirrorMode)
        {
            case 1: return tapRunWithMode<true, 1> (run);
            case 2: return tapRunWithMode<true, 2> (run);
            default: return tapRunWithMode<true, 0> (run);
        }
    }

    switch (mirrorMode)
    {
        case 1: return tapRunWithMode<false, 1> (run);
        case 2: return tapRunWithMode<false, 2> (run);
        default: return tapRunWithMode<false, 0> (run);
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
    for (int i = 0; i < frames; ++i)
    {
        const float single[2] { feedbackSingle != nullptr ? feedbackSingle[2 * i] : 0.0f, feedbackSingle != nullptr ? feedbackSingle[2 * i + 1] : 0.0f };
        const float twice[2] { feedbackDouble != nullptr ? feedbackDouble[2 * i] : 0.0f, feedbackDouble != nullptr ? feedbackDouble[2 * i + 1] : 0.0f };
        destination[2 * i] = sanitise (inLeft[i] + singleGain * single[0] + doubleGain * twice[0]);
        destination[2 * i + 1] = sanitise (inRight[i] + singleGain * single[1] + doubleGain * twice[1]);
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
