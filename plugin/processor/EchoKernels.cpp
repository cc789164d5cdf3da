#include "plugin/processor/EchoKernels.h"

// Vectors here never cross a call boundary (everything is inlined), so the AVX calling convention
// note does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

#include <array>
#include <cfloat>
#include <cstring>

#if defined(__SSE__)
 #include <immintrin.h>
#endif

#include "plugin/processor/VectorClones.h"

#define QV_ALWAYS_INLINE inline __attribute__ ((always_inline))

namespace echokernels
{
namespace
{
/** The tone's cutoff is 700 Hz times this to the power of the tone. */
constexpr float toneBase = 34.285713f;
constexpr float pi = 3.14159265358979323846f;

/** Floats ahead of the current read that are asked into the cache. */
constexpr int prefetchDistance = 1024;

// Eight lanes: four interleaved stereo frames. Lanes are rearranged with __builtin_shufflevector
// and constant indices, which GCC (12 on) and clang both know; the fuzz build uses clang.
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

/** Four stereo frames as four 64-bit lanes, for moving whole frames around. */
typedef int64_t Quad __attribute__ ((vector_size (32)));
/** Four floats or integers: one value for each of four samples. */
typedef float Half __attribute__ ((vector_size (16)));
typedef int32_t HalfMask __attribute__ ((vector_size (16)));

/** Samples ahead whose history a moving read asks into the cache. */
constexpr int movingPrefetchSamples = 32;

QV_ALWAYS_INLINE Vec asFloats (Quad frames) noexcept
{
    Vec value;
    std::memcpy (&value, &frames, sizeof (value));
    return value;
}

QV_ALWAYS_INLINE Vec splat (float value) noexcept
{
    // A broadcast of lane 0; GCC builds a list of eight equal values lane by lane.
    const Vec single { value };
    return __builtin_shufflevector (single, single, 0, 0, 0, 0, 0, 0, 0, 0);
}

QV_ALWAYS_INLINE Vec pairs (float left, float right) noexcept
{
    return Vec { left, right, left, right, left, right, left, right };
}

/** Each frame's left and right swapped. */
QV_ALWAYS_INLINE Vec swapChannels (Vec value) noexcept
{
    return __builtin_shufflevector (value, value, 1, 0, 3, 2, 5, 4, 7, 6);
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

/** The bits set in any lane: halves, quarters and pairs folded onto lane 0, which GCC keeps in
    registers where a loop over the lanes extracts each one. Several conditions, each masked to
    a bit of its own, are asked in one fold: the fold costs more than the conditions. */
QV_ALWAYS_INLINE uint32_t bitsInAnyLane (Mask values) noexcept
{
    values |= __builtin_shufflevector (values, values, 4, 5, 6, 7, 0, 1, 2, 3);
    values |= __builtin_shufflevector (values, values, 2, 3, 0, 1, 6, 7, 4, 5);
    values |= __builtin_shufflevector (values, values, 1, 0, 3, 2, 5, 4, 7, 6);
    return (uint32_t) values[0];
}

/** Whether any lane is non-zero. */
QV_ALWAYS_INLINE bool anyLane (Mask values) noexcept
{
    return bitsInAnyLane (values) != 0;
}

/** The lanes whose frame position lies in another block of the ring than lane 0's. */
QV_ALWAYS_INLINE Mask otherBlockLanes (Mask frames) noexcept
{
    const Mask blocks = frames >> 14;
    return blocks != __builtin_shufflevector (blocks, blocks, 0, 0, 0, 0, 0, 0, 0, 0);
}

/** The lanes that keep eight reads from being loaded from one block: another block, or silent (-1). */
QV_ALWAYS_INLINE Mask scatteredReadLanes (Mask frames) noexcept
{
    return otherBlockLanes (frames) | (frames < 0);
}

template <bool interpolated>
QV_ALWAYS_INLINE Vec readFrames (const float* frame, const Vec* weights) noexcept
{
    if constexpr (interpolated)
        return weights[0] * load (frame + 2) + weights[1] * load (frame) + weights[2] * load (frame - 2) + weights[3] * load (frame - 4);
    else
        return load (frame);
}

/** mirrorMode: 0 none, 1 a straight read, 2 an interpolated read. The arithmetic per lane is
    combineFrame's; pingPongOff is its rule for a ping-pong of exactly 0, known for the run. */
template <bool interpolateForward, int mirrorMode, bool perFrame, bool meter, bool pingPongOff = false, bool levelRamp = false>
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

    const Vec constantLevel = splat (run.level);
    const Vec half = splat (0.5f);
    const Vec threshold = splat (meterThreshold);
    const Vec constantSide = pairs (run.leftShare, run.side);
    const Vec constantPingPong = splat (run.pingPong);
    const Vec constantMirrorGain = splat (run.mirrorGain);
    const float* levelPairs = levelRamp ? run.levelPairs + 2 * start : nullptr;
    const float* gainPairs = levelRamp ? run.gainPairs + 2 * start : nullptr;
    Mask loud {};
    Vec litMax {};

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
            const Vec gain = perFrame ? load (mirrorGainPairs + m) : constantMirrorGain;
            value = select (gain != 0.0f, value + mirrored * gain, value);
        }

        const Vec swapped = swapChannels (value);
        const Vec mono = (value + swapped) * half;
        const Vec pingPong = perFrame ? load (pingPongPairs + m) : constantPingPong;
        const Vec side = perFrame ? load (sidePairs + m) : constantSide;
        const Vec level = levelRamp ? load (levelPairs + m) : constantLevel;

        if constexpr (meter)
        {
            const Vec widest = absolute (value);
            const Vec other = absolute (swapped);
            const Vec loudness = select (pingPong >= half, absolute (mono), select (widest < other, other, widest));
            const Mask frameLoud = loudness > threshold;
            loud |= frameLoud;

            if constexpr (levelRamp)
            {
                const Vec lit = select (frameLoud, load (gainPairs + m) * level, Vec {});
                litMax = select (litMax < lit, lit, litMax);
            }
        }

        if constexpr (pingPongOff)
            store (sums + m, load (sums + m) + level * value);
        else if constexpr (perFrame)
            store (sums + m, load (sums + m) + select (pingPong == 0.0f, level * value, level * (value + pingPong * (side * mono - value))));
        else
            store (sums + m, load (sums + m) + level * (value + pingPong * (side * mono - value)));
    }

    bool anyLoud = false;
    float lit = 0.0f;
    for (int lane = 0; lane < 8; ++lane)
    {
        anyLoud = anyLoud || loud[lane] != 0;
        lit = std::max (lit, litMax[lane]);
    }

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
                                             perFrame ? mirrorGainPairs[m] : run.mirrorGain, levelRamp ? levelPairs[m] : run.level,
                                             perFrame ? sidePairs[m] : run.leftShare, perFrame ? sidePairs[m + 1] : run.side,
                                             perFrame ? pingPongPairs[m] : run.pingPong, sums + m);
        anyLoud = anyLoud || (meter && frameLoud);

        if (levelRamp && meter && frameLoud)
            lit = std::max (lit, gainPairs[m] * levelPairs[m]);
    }

    if constexpr (levelRamp && meter)
        *run.meterLit = std::max (*run.meterLit, lit);

    return anyLoud;
}

template <bool interpolateForward, int mirrorMode>
QV_ALWAYS_INLINE bool tapRunWithMode (const TapRun& run, int start, int frames, const float* forward, const float* mirror) noexcept
{
    if (run.perFrame && run.levelPairs != nullptr)
        return run.meter ? tapRunKernel<interpolateForward, mirrorMode, true, true, false, true> (run, start, frames, forward, mirror)
                         : tapRunKernel<interpolateForward, mirrorMode, true, false, false, true> (run, start, frames, forward, mirror);

    // Levels ramp in a run whose side, ping-pong and mirror gain stay put.
    if (run.levelPairs != nullptr)
    {
        if (run.pingPong == 0.0f)
            return run.meter ? tapRunKernel<interpolateForward, mirrorMode, false, true, true, true> (run, start, frames, forward, mirror)
                             : tapRunKernel<interpolateForward, mirrorMode, false, false, true, true> (run, start, frames, forward, mirror);

        return run.meter ? tapRunKernel<interpolateForward, mirrorMode, false, true, false, true> (run, start, frames, forward, mirror)
                         : tapRunKernel<interpolateForward, mirrorMode, false, false, false, true> (run, start, frames, forward, mirror);
    }

    if (run.perFrame)
        return run.meter ? tapRunKernel<interpolateForward, mirrorMode, true, true> (run, start, frames, forward, mirror)
                         : tapRunKernel<interpolateForward, mirrorMode, true, false> (run, start, frames, forward, mirror);

    if (run.pingPong == 0.0f)
        return run.meter ? tapRunKernel<interpolateForward, mirrorMode, false, true, true> (run, start, frames, forward, mirror)
                         : tapRunKernel<interpolateForward, mirrorMode, false, false, true> (run, start, frames, forward, mirror);

    return run.meter ? tapRunKernel<interpolateForward, mirrorMode, false, true> (run, start, frames, forward, mirror)
                     : tapRunKernel<interpolateForward, mirrorMode, false, false> (run, start, frames, forward, mirror);
}

/** Distances to read positions, as the engine's positionFor: clamped, whole part and fraction,
    and the Catmull-Rom weights of the fraction. */
struct Positions
{
    /** The clamped distances. */
    Vec distance;
    Mask whole;
    Vec fraction;
    Vec weights[4];
};

QV_ALWAYS_INLINE Positions positionsOf (Vec distance, float maxReadDistance) noexcept
{
    const Vec one = splat (1.0f);
    const Vec limit = splat (maxReadDistance);
    const Vec clamped = select (distance >= one, select (limit < distance, limit, distance), one);

    Positions result;
    result.distance = clamped;
    result.whole = __builtin_convertvector (clamped, Mask);
    const Vec t = clamped - __builtin_convertvector (result.whole, Vec);
    result.fraction = t;
    const Vec t2 = t * t;
    const Vec t3 = t2 * t;
    const Vec half = splat (0.5f), two = splat (2.0f), three = splat (3.0f), four = splat (4.0f), five = splat (5.0f);
    result.weights[0] = half * (two * t2 - t - t3);
    result.weights[1] = half * (two - five * t2 + three * t3);
    result.weights[2] = half * (t + four * t2 - three * t3);
    result.weights[3] = half * (t3 - t2);
    return result;
}

/** Frame positions of eight reads. A read lying wholly beyond the valid history is silent and
    gets -1; answers the lanes whose read is partly valid or crosses a block edge, which the
    group cannot take. */
template <typename Ring>
QV_ALWAYS_INLINE Mask unusableFramePositions (const Ring& run, const Positions& positions, Mask writePositions, Mask valid,
                                              Mask& frames) noexcept
{
    const Mask whole = positions.whole;
    Mask framePos = writePositions - whole;
    framePos = framePos < 0 ? framePos + run.ringFrames : framePos;
    const Mask offset = framePos & (int32_t) 16383;
    const Mask usable = (whole >= 2) & (whole + 2 <= valid) & (offset >= 2) & (offset <= 16382);

    // Wholly beyond the valid history: at a whole distance the point itself, with a fraction the
    // nearest point (whole - 1) already lies beyond.
    const Mask interpolated = positions.fraction != 0.0f;
    const Mask silent = interpolated ? (whole - 1 > valid) : (whole > valid);

    const Mask none = Mask {} - 1;
    frames = silent ? none : framePos;
    return (usable | silent) == 0;
}

/** Interpolates eight reads: each lane's four frames (eight floats) are loaded as one row and
    the rows turned into columns, so that every lane computes w0 y0 + w1 y1 + w2 y2 + w3 y3.
    oneBlock: no lane of scatteredReadLanes (frames), worked out by the caller. */
QV_ALWAYS_INLINE void interpolateRows (float* const* slots, Mask frames, const Positions& positions, bool oneBlock, Vec& left,
                                       Vec& right) noexcept
{
    static const float silence[8] {};
    Vec rows[8];

    if (oneBlock)
    {
        // Eight nearby reads, the usual case: one look-up of the block for all of them.
        const float* block = slots[frames[0] >> 14];
        const Mask offsets = 2 * ((frames & 16383) - 2);
        for (int lane = 0; lane < 8; ++lane)
            rows[lane] = load (block + offsets[lane]);
    }
    else
    {
        for (int lane = 0; lane < 8; ++lane)
        {
            const int32_t frame = frames[lane];
            rows[lane] = load (frame < 0 ? silence : slots[frame >> 14] + 2 * ((frame & 16383) - 2));
        }
    }

    Vec t[8], u[8];
    for (int pair = 0; pair < 4; ++pair)
    {
        t[2 * pair] = __builtin_shufflevector (rows[2 * pair], rows[2 * pair + 1], 0, 8, 1, 9, 4, 12, 5, 13);
        t[2 * pair + 1] = __builtin_shufflevector (rows[2 * pair], rows[2 * pair + 1], 2, 10, 3, 11, 6, 14, 7, 15);
    }

    for (int quad = 0; quad < 2; ++quad)
    {
        u[4 * quad] = __builtin_shufflevector (t[4 * quad], t[4 * quad + 2], 0, 1, 8, 9, 4, 5, 12, 13);
        u[4 * quad + 1] = __builtin_shufflevector (t[4 * quad], t[4 * quad + 2], 2, 3, 10, 11, 6, 7, 14, 15);
        u[4 * quad + 2] = __builtin_shufflevector (t[4 * quad + 1], t[4 * quad + 3], 0, 1, 8, 9, 4, 5, 12, 13);
        u[4 * quad + 3] = __builtin_shufflevector (t[4 * quad + 1], t[4 * quad + 3], 2, 3, 10, 11, 6, 7, 14, 15);
    }

    // Columns: y3 left, y3 right, y2 left, y2 right, y1 left, y1 right, y0 left, y0 right.
    Vec column[8];
    for (int c = 0; c < 4; ++c)
    {
        column[c] = __builtin_shufflevector (u[c], u[c + 4], 0, 1, 2, 3, 8, 9, 10, 11);
        column[c + 4] = __builtin_shufflevector (u[c], u[c + 4], 4, 5, 6, 7, 12, 13, 14, 15);
    }

    const Vec* w = positions.weights;
    left = w[0] * column[6] + w[1] * column[4] + w[2] * column[2] + w[3] * column[0];
    right = w[0] * column[7] + w[1] * column[5] + w[2] * column[3] + w[3] * column[1];
}

/** A row of four frames is 32 bytes and may straddle two cache lines. */
QV_ALWAYS_INLINE void prefetchRow (uintptr_t row) noexcept
{
    __builtin_prefetch (reinterpret_cast<const void*> (row));
    __builtin_prefetch (reinterpret_cast<const void*> (row + 7 * sizeof (float)));
}

/** Samples ahead of a moving tap's group whose reads are asked into the cache. In a run of one
    group (the 8-sample pieces of the LFOs) that is the same group of the next run, which comes
    after every other tap's; in longer runs two groups, far enough for the rows to arrive while
    the group between is read, and near enough that they are still there. */
QV_ALWAYS_INLINE int movingLookahead (int runFrames) noexcept
{
    return runFrames <= 8 ? 8 : 16;
}

/** Where the rows start of eight reads at these distances `ahead` samples later. */
template <typename Ring>
QV_ALWAYS_INLINE Mask rowStartsLater (const Ring& run, Vec later, Mask writePositions, int ahead) noexcept
{
    const Vec one = splat (1.0f), limit = splat (run.maxReadDistance);
    const Vec clamped = select (later >= one, select (limit < later, limit, later), one);

    // The oldest of each row's four frames; a read distance never exceeds the ring, and runs end
    // at a block edge, so one wrap either way brings each into it.
    Mask rowStart = writePositions + (ahead - 2) - __builtin_convertvector (clamped, Mask);
    rowStart = rowStart < 0 ? rowStart + run.ringFrames : rowStart;
    return rowStart >= run.ringFrames ? rowStart - run.ringFrames : rowStart;
}

/** Where the rows start that eight reads moving as they do now will need `ahead` samples later,
    past the end of a run whose distances are known. The distances go on along the group's own
    slope, which a glide or a ramp keeps from one group to the next; where they turn, a few rows
    come in for nothing. */
template <typename Ring>
QV_ALWAYS_INLINE Mask aheadRowStarts (const Ring& run, const Positions& positions, Mask writePositions, int ahead) noexcept
{
    const Vec slope = splat ((positions.distance[7] - positions.distance[0]) * (1.0f / 7.0f));
    return rowStartsLater (run, positions.distance + slope * splat ((float) ahead), writePositions, ahead);
}

/** Asks for the rows from these frames on; oneBlock: no lane of otherBlockLanes (rowStart), worked
    out by the caller. */
template <typename Ring>
QV_ALWAYS_INLINE void prefetchRows (const Ring& run, Mask rowStart, bool oneBlock) noexcept
{
    // A slot without a block yet holds null: the addresses are then near 0, which a prefetch
    // ignores, and computed as integers so that no null pointer is offset.
    const Mask offsets = (int32_t) (2 * sizeof (float)) * (rowStart & 16383);

    if (oneBlock)
    {
        const auto block = reinterpret_cast<uintptr_t> (run.slots[rowStart[0] >> 14]);
        for (int lane = 0; lane < 8; ++lane)
            prefetchRow (block + (uintptr_t) offsets[lane]);
    }
    else
    {
        for (int lane = 0; lane < 8; ++lane)
            prefetchRow (reinterpret_cast<uintptr_t> (run.slots[rowStart[lane] >> 14]) + (uintptr_t) offsets[lane]);
    }
}

/** Eight reads at one distance for eight consecutive samples, all in one block: the frames lie
    side by side, so each point is two plain loads. The arithmetic per lane is interpolateRows'. */
QV_ALWAYS_INLINE void interpolateConsecutive (float* const* slots, Mask frames, const Positions& positions, Vec& left, Vec& right) noexcept
{
    const float* frame = slots[frames[0] >> 14] + 2 * (frames[0] & 16383);
    const Vec low = readFrames<true> (frame, positions.weights);
    const Vec high = readFrames<true> (frame + 8, positions.weights);
    left = __builtin_shufflevector (low, high, 0, 2, 4, 6, 8, 10, 12, 14);
    right = __builtin_shufflevector (low, high, 1, 3, 5, 7, 9, 11, 13, 15);
}

/** Asks for the frames that eight consecutive reads at one distance need `ahead` samples later. */
template <typename Ring>
QV_ALWAYS_INLINE void prefetchConsecutive (const Ring& run, Mask frames, int ahead) noexcept
{
    int first = frames[0] + ahead - 2;
    first = first >= run.ringFrames ? first - run.ringFrames : first;
    const auto block = reinterpret_cast<uintptr_t> (run.slots[first >> 14]);
    const auto row = block + (uintptr_t) (2 * sizeof (float)) * (uintptr_t) (first & 16383);
    __builtin_prefetch (reinterpret_cast<const void*> (row));
    __builtin_prefetch (reinterpret_cast<const void*> (row + 11 * 2 * sizeof (float) - 1));
}

QV_ALWAYS_INLINE Vec evenLanes (const float* pairsOfEight) noexcept
{
    return __builtin_shufflevector (load (pairsOfEight), load (pairsOfEight + 8), 0, 2, 4, 6, 8, 10, 12, 14);
}

QV_ALWAYS_INLINE Vec oddLanes (const float* pairsOfEight) noexcept
{
    return __builtin_shufflevector (load (pairsOfEight), load (pairsOfEight + 8), 1, 3, 5, 7, 9, 11, 13, 15);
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

template <bool interpolateFrom, bool interpolateTo>
QV_ALWAYS_INLINE void blendedRunKernel (const ReadSource& from, const ReadSource& to, const float* amountPairs, int frames,
                                        float* destination) noexcept
{
    Vec fromWeights[4], toWeights[4];
    for (int point = 0; point < 4; ++point)
    {
        fromWeights[point] = splat (interpolateFrom ? from.weights[point] : 0.0f);
        toWeights[point] = splat (interpolateTo ? to.weights[point] : 0.0f);
    }

    int i = 0;
    for (; i + 4 <= frames; i += 4)
    {
        const int m = 2 * i;
        __builtin_prefetch (from.frame + m + prefetchDistance);
        __builtin_prefetch (to.frame + m + prefetchDistance);
        const Vec old = readFrames<interpolateFrom> (from.frame + m, fromWeights);
        const Vec fresh = readFrames<interpolateTo> (to.frame + m, toWeights);
        store (destination + m, old + (fresh - old) * load (amountPairs + m));
    }

    for (; i < frames; ++i)
    {
        float left, right, newLeft, newRight;
        readSourceFrame (from, i, left, right);
        readSourceFrame (to, i, newLeft, newRight);
        destination[2 * i] = left + (newLeft - left) * amountPairs[2 * i];
        destination[2 * i + 1] = right + (newRight - right) * amountPairs[2 * i + 1];
    }
}

/** The reads of samples first .. first + 3 of a moving run (fewer at its end) in the pairs
    layout: each sample's four points are eight neighbouring floats, loaded at once and transposed
    so that the interpolation runs across the samples, with the weights and the order of a single
    read. False, with nothing read, when a read is only partly valid or crosses a block edge. */
QV_ALWAYS_INLINE bool readMovingGroup (const MovingReads& reads, int first, Vec& value) noexcept
{
    alignas (32) static const float nothing[8] {};
    const Vec zero {}, one = splat (1.0f), limit = splat (reads.maxReadDistance);
    const Mask pairLanes { 0, 0, 1, 1, 2, 2, 3, 3 };
    const Vec half = splat (0.5f), two = splat (2.0f), three = splat (3.0f), four = splat (4.0f), five = splat (5.0f);

    const int count = std::min (4, reads.frames - first);

    // The reads move along the history at their own speed, away from where the hardware
    // looks: ask for the points of the samples a little ahead.
    if (const int ahead = first + movingPrefetchSamples; ahead < reads.frames)
    {
        const float aheadDistance = reads.distances[ahead];

        if (aheadDistance >= 1.0f && aheadDistance < (float) reads.ringFrames)
        {
            int framePos = reads.firstWritePos + ahead - (int) aheadDistance;
            if (framePos < 0)
                framePos += reads.ringFrames;

            if (framePos >= 0 && framePos < reads.ringFrames)
                if (const float* block = reads.slots[framePos >> 14]; block != nullptr)
                    __builtin_prefetch (block + 2 * (framePos & 16383));
        }
    }

    Vec distance;

    if (count == 4)
    {
        Half quarter;
        std::memcpy (&quarter, reads.distances + first, sizeof (quarter));
        distance = __builtin_shufflevector (quarter, quarter, 0, 0, 1, 1, 2, 2, 3, 3);
    }
    else
    {
        alignas (32) float distancePairs[8];
        for (int s = 0; s < 4; ++s)
            distancePairs[2 * s] = distancePairs[2 * s + 1] = s < count ? reads.distances[first + s] : 1.0f;
        distance = load (distancePairs);
    }

    const Vec clamped = select (distance >= one, select (limit < distance, limit, distance), one);
    const Mask whole = __builtin_convertvector (clamped, Mask);
    const Vec t = clamped - __builtin_convertvector (whole, Vec);
    const Vec t2 = t * t;
    const Vec t3 = t2 * t;

    // Each sample's frame position and what its read needs, side by side. A read beyond the
    // valid history (and a lane past the run's end) is silent.
    Mask valid;
    if (count == 4)
    {
        HalfMask quarter;
        std::memcpy (&quarter, reads.valid + first, sizeof (quarter));
        valid = __builtin_shufflevector (quarter, quarter, 0, 0, 1, 1, 2, 2, 3, 3);
    }
    else
    {
        for (int lane = 0; lane < 8; ++lane)
            valid[lane] = lane < 2 * count ? reads.valid[first + lane / 2] : -1;
    }

    const Mask interpolatedLanes = t != zero;
    const Mask silent = interpolatedLanes ? whole - 1 > valid : whole > valid;
    Mask framePos = (reads.firstWritePos + first) + pairLanes - whole;
    framePos = framePos < 0 ? framePos + reads.ringFrames : framePos;
    const Mask offset = framePos & 16383;
    const Mask inside = (offset >= 2) & (offset <= 16382) & (~interpolatedLanes | ((whole >= 2) & (whole + 2 <= valid)));
    const Mask usable = silent | inside;

    bool allUsable = true;
    for (int lane = 0; lane < 8; lane += 2)
        allUsable = allUsable && usable[lane] != 0;

    if (! allUsable)
        return false;

    // Where each sample's points start: its farthest point's left float.
    const float* points[4];
    for (int s = 0; s < 4; ++s)
        points[s] = silent[2 * s] != 0 ? nothing : reads.slots[framePos[2 * s] >> 14] + 2 * offset[2 * s] - 4;

    // Rows: the points of one sample, farthest first, as (left, right) quads.
    Quad row0, row1, row2, row3;
    std::memcpy (&row0, points[0], sizeof (Quad));
    std::memcpy (&row1, points[1], sizeof (Quad));
    std::memcpy (&row2, points[2], sizeof (Quad));
    std::memcpy (&row3, points[3], sizeof (Quad));

    const Quad lowPairs = __builtin_shufflevector (row0, row1, 0, 4, 2, 6);
    const Quad highPairs = __builtin_shufflevector (row0, row1, 1, 5, 3, 7);
    const Quad lowPairs2 = __builtin_shufflevector (row2, row3, 0, 4, 2, 6);
    const Quad highPairs2 = __builtin_shufflevector (row2, row3, 1, 5, 3, 7);
    const Vec y3 = asFloats (__builtin_shufflevector (lowPairs, lowPairs2, 0, 1, 4, 5));
    const Vec y2 = asFloats (__builtin_shufflevector (highPairs, highPairs2, 0, 1, 4, 5));
    const Vec y1 = asFloats (__builtin_shufflevector (lowPairs, lowPairs2, 2, 3, 6, 7));
    const Vec y0 = asFloats (__builtin_shufflevector (highPairs, highPairs2, 2, 3, 6, 7));

    const Vec interpolated = half * (two * t2 - t - t3) * y0 + half * (two - five * t2 + three * t3) * y1
                             + half * (t + four * t2 - three * t3) * y2 + half * (t3 - t2) * y3;
    value = select (silent != 0, zero, select (t == zero, y1, interpolated));
    return true;

}

/** The reads of samples first .. first + 7 of a moving run in the pairs layout (low: the first
    four frames, high: the last four), each sample's position worked out in a lane of its own,
    and the rows of the reads `lookahead` samples ahead asked for (along the group's slope past
    the run's end). False, with nothing read, when a read is only partly valid or crosses a
    block edge. */
QV_ALWAYS_INLINE bool readMovingEight (const MovingReads& reads, int first, int lookahead, Vec& low, Vec& high) noexcept
{
    const Mask lanes { 0, 1, 2, 3, 4, 5, 6, 7 };
    const Positions positions = positionsOf (load (reads.distances + first), reads.maxReadDistance);
    Mask valid;
    std::memcpy (&valid, reads.valid + first, sizeof (valid));
    const Mask writePositions = lanes + (reads.firstWritePos + first);
    Mask frames;
    const Mask unusable = unusableFramePositions (reads, positions, writePositions, valid, frames);
    const Mask ahead = first + lookahead + 8 <= reads.frames
                           ? rowStartsLater (reads, load (reads.distances + first + lookahead), writePositions, lookahead)
                           : aheadRowStarts (reads, positions, writePositions, lookahead);

    // Every test of the group in one fold of the lanes.
    constexpr int32_t cannotTake = 1, sounds = 2, scattered = 4, aheadSplit = 8;
    const uint32_t found = bitsInAnyLane ((unusable & cannotTake) | ((frames >= 0) & sounds) | (scatteredReadLanes (frames) & scattered)
                                          | (otherBlockLanes (ahead) & aheadSplit));

    if ((found & cannotTake) != 0)
        return false;

    prefetchRows (reads, ahead, (found & aheadSplit) == 0);

    Vec left {}, right {};
    if ((found & sounds) != 0)
        interpolateRows (reads.slots, frames, positions, (found & scattered) == 0, left, right);

    low = __builtin_shufflevector (left, right, 0, 8, 1, 9, 2, 10, 3, 11);
    high = __builtin_shufflevector (left, right, 4, 12, 5, 13, 6, 14, 7, 15);
    return true;
}

/** Stores the first count frames of a group's pairs. */
QV_ALWAYS_INLINE void storeGroup (float* destination, int count, Vec value) noexcept
{
    if (count == 4)
        store (destination, value);
    else
        for (int lane = 0; lane < 2 * count; ++lane)
            destination[lane] = value[lane];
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

QV_VECTOR_CLONES uint64_t accumulateMovingTap (const MovingTapRun& run, bool& loud) noexcept
{
    uint64_t skipped = 0;
    const Mask lanes { 0, 1, 2, 3, 4, 5, 6, 7 };
    const Vec tapNumber = splat ((float) run.tap);
    const bool oddTap = (run.tap & 1) != 0;
    const Vec zero = splat (0.0f), half = splat (0.5f), quarter = splat (0.25f), one = splat (1.0f), two = splat (2.0f);
    const Vec constantLevel = splat (run.level);
    const Vec threshold = splat (meterThreshold);
    const int lookahead = movingLookahead (run.frames);
    Mask lit {};
    Vec litMax {};

    // The same formula as per group below, for the run's one delay and swing in every lane.
    Positions fixedForward {};
    if (run.forwardFixed && run.frames > 0)
    {
        const Vec push = oddTap ? half * splat (run.swings[0]) : zero;
        fixedForward = positionsOf (((tapNumber + push) * quarter + one) * splat (run.delays[0]), run.maxReadDistance);
    }

    for (int first = 0, group = 0; first < run.frames; first += 8, ++group)
    {
        if (first + 8 > run.frames)
        {
            skipped |= (uint64_t) 1 << group;
            continue;
        }

        const bool aheadInRun = first + lookahead + 8 <= run.frames;
        Mask valid;
        std::memcpy (&valid, run.valid + first, sizeof (valid));
        const Mask writePositions = lanes + (run.firstWritePos + first);

        // Forward: ((k + push) / 4 + 1) x delay, odd taps pushed by half the swing.
        const auto forwardDistance = [&] (int at)
        {
            const Vec push = oddTap ? half * load (run.swings + at) : zero;
            return ((tapNumber + push) * quarter + one) * load (run.delays + at);
        };
        const auto forward = run.forwardFixed ? fixedForward : positionsOf (forwardDistance (first), run.maxReadDistance);
        Mask forwardFrames;
        Mask unusable = unusableFramePositions (run, forward, writePositions, valid, forwardFrames);

        Positions mirror {};
        Mask mirrorFrames = Mask {} - 1;

        // Mirrored: ((m + push) / 4 + 1) x delay + pattern, m = steps - 1 - k (at least 0).
        const auto mirrorDistance = [&] (int at)
        {
            const Vec groupSwing = load (run.swings + at);
            const Vec fromEnd = load (run.steps + at) - one - tapNumber;
            const Vec mirrored = select (zero < fromEnd, fromEnd, zero);
            const Vec odd = mirrored - two * __builtin_convertvector (__builtin_convertvector (mirrored / two, Mask), Vec);
            const Vec even = two - odd;
            const Vec swingPush = half * groupSwing * select (even < odd, even, odd);
            const Vec mirrorPush = select (groupSwing != zero, swingPush, zero);
            return ((mirrored + mirrorPush) * quarter + one) * load (run.delays + at) + load (run.patterns + at);
        };

        if (run.withMirror)
        {
            mirror = positionsOf (mirrorDistance (first), run.maxReadDistance);
            unusable |= unusableFramePositions (run, mirror, writePositions, valid, mirrorFrames);
        }

        // Where the rows a little ahead lie: inside the run where its reads will be, past its end
        // along the group's slope. A fixed forward read asks for its frames itself.
        const auto rowsAhead = [&] (const Positions& now, auto distanceAt)
        {
            return aheadInRun ? rowStartsLater (run, distanceAt (first + lookahead), writePositions, lookahead)
                              : aheadRowStarts (run, now, writePositions, lookahead);
        };
        const Mask forwardAhead = run.forwardFixed ? Mask {} : rowsAhead (forward, forwardDistance);
        const Mask mirrorAhead = run.withMirror ? rowsAhead (mirror, mirrorDistance) : Mask {};

        // Every test of the group in one fold of the lanes.
        constexpr int32_t cannotTake = 1, sounds = 2, forwardScattered = 4, mirrorScattered = 8, forwardAheadSplit = 16,
                          mirrorAheadSplit = 32;
        const uint32_t found = bitsInAnyLane ((unusable & cannotTake) | (((forwardFrames >= 0) | (mirrorFrames >= 0)) & sounds)
                                              | (scatteredReadLanes (forwardFrames) & forwardScattered)
                                              | (scatteredReadLanes (mirrorFrames) & mirrorScattered)
                                              | (otherBlockLanes (forwardAhead) & forwardAheadSplit)
                                              | (otherBlockLanes (mirrorAhead) & mirrorAheadSplit));

        if ((found & cannotTake) != 0)
        {
            skipped |= (uint64_t) 1 << group;
            continue;
        }

        if ((found & sounds) == 0)
            continue; // every read of the group is silent: the tap adds nothing

        // A fixed forward read whose eight frames lie in one block is read as consecutive frames.
        const bool forwardInOneBlock = (found & forwardScattered) == 0;
        const bool consecutive = run.forwardFixed && forwardInOneBlock;

        if (consecutive)
            prefetchConsecutive (run, forwardFrames, lookahead);
        else if (! run.forwardFixed)
            prefetchRows (run, forwardAhead, (found & forwardAheadSplit) == 0);

        if (run.withMirror)
            prefetchRows (run, mirrorAhead, (found & mirrorAheadSplit) == 0);

        Vec left, right;
        if (consecutive)
            interpolateConsecutive (run.slots, forwardFrames, forward, left, right);
        else
            interpolateRows (run.slots, forwardFrames, forward, forwardInOneBlock, left, right);

        const int m = 2 * first;

        if (run.withMirror)
        {
            Vec mirrorLeft, mirrorRight;
            interpolateRows (run.slots, mirrorFrames, mirror, (found & mirrorScattered) == 0, mirrorLeft, mirrorRight);
            const Vec gain = evenLanes (run.mirrorGainPairs + m);
            left = select (gain != 0.0f, left + mirrorLeft * gain, left);
            right = select (gain != 0.0f, right + mirrorRight * gain, right);
        }

        const Vec mono = (left + right) * half;
        const Vec pingPong = evenLanes (run.pingPongPairs + m);
        const Vec leftShare = evenLanes (run.sidePairs + m);
        const Vec side = oddLanes (run.sidePairs + m);

        const Vec level = run.levelPairs != nullptr ? evenLanes (run.levelPairs + m) : constantLevel;

        if (run.meter)
        {
            const Vec a = absolute (left), b = absolute (right);
            const Vec loudness = select (pingPong >= half, absolute (mono), select (a < b, b, a));
            const Mask groupLoud = loudness > threshold;
            lit |= groupLoud;

            if (run.levelPairs != nullptr)
            {
                const Vec gained = select (groupLoud, evenLanes (run.gainPairs + m) * level, Vec {});
                litMax = select (litMax < gained, gained, litMax);
            }
        }

        const Mask noPingPong = pingPong == 0.0f;
        const Vec shareLeft = select (noPingPong, level * left, level * (left + pingPong * (leftShare * mono - left)));
        const Vec shareRight = select (noPingPong, level * right, level * (right + pingPong * (side * mono - right)));
        float* sums = run.sums + m;
        store (sums, load (sums) + __builtin_shufflevector (shareLeft, shareRight, 0, 8, 1, 9, 2, 10, 3, 11));
        store (sums + 8, load (sums + 8) + __builtin_shufflevector (shareLeft, shareRight, 4, 12, 5, 13, 6, 14, 7, 15));
    }

    loud = loud || anyLane (lit);

    if (run.levelPairs != nullptr && run.meter)
        for (int lane = 0; lane < 8; ++lane)
            *run.meterLit = std::max (*run.meterLit, litMax[lane]);

    return skipped;
}

QV_VECTOR_CLONES uint64_t readMovingRun (const MovingReads& reads, float* destination) noexcept
{
    uint64_t skipped = 0;
    const int lookahead = movingLookahead (reads.frames);
    int whole = 0;

    for (; whole + 8 <= reads.frames; whole += 8)
    {
        Vec low, high;

        if (readMovingEight (reads, whole, lookahead, low, high))
        {
            store (destination + 2 * whole, low);
            store (destination + 2 * whole + 8, high);
        }
        else
        {
            skipped |= (uint64_t) 1 << (whole / 8);
        }
    }

    // The last samples, fewer than eight, four at a time.
    for (int first = whole; first < reads.frames; first += 4)
    {
        Vec value;

        if (readMovingGroup (reads, first, value))
            storeGroup (destination + 2 * first, std::min (4, reads.frames - first), value);
        else
            skipped |= (uint64_t) 1 << (first / 8);
    }

    return skipped;
}

QV_VECTOR_CLONES uint64_t readMovingBlendedRun (const MovingReads& from, const MovingReads& to, const float* amountPairs,
                                                float* destination) noexcept
{
    // The two reads of a group are independent, so their memory is waited for side by side.
    uint64_t skipped = 0;
    const int lookahead = movingLookahead (from.frames);
    int whole = 0;

    for (; whole + 8 <= from.frames; whole += 8)
    {
        Vec oldLow, oldHigh, freshLow, freshHigh;

        if (readMovingEight (from, whole, lookahead, oldLow, oldHigh) && readMovingEight (to, whole, lookahead, freshLow, freshHigh))
        {
            const float* amounts = amountPairs + 2 * whole;
            store (destination + 2 * whole, oldLow + (freshLow - oldLow) * load (amounts));
            store (destination + 2 * whole + 8, oldHigh + (freshHigh - oldHigh) * load (amounts + 8));
        }
        else
        {
            skipped |= (uint64_t) 1 << (whole / 8);
        }
    }

    for (int first = whole; first < from.frames; first += 4)
    {
        Vec old, fresh;

        if (readMovingGroup (from, first, old) && readMovingGroup (to, first, fresh))
            storeGroup (destination + 2 * first, std::min (4, from.frames - first), old + (fresh - old) * load (amountPairs + 2 * first));
        else
            skipped |= (uint64_t) 1 << (first / 8);
    }

    return skipped;
}

QV_VECTOR_CLONES void readBlendedRun (const ReadSource& from, const ReadSource& to, const float* amountPairs, int frames,
                                       float* destination) noexcept
{
    if (from.interpolate)
    {
        if (to.interpolate)
            blendedRunKernel<true, true> (from, to, amountPairs, frames, destination);
        else
            blendedRunKernel<true, false> (from, to, amountPairs, frames, destination);
    }
    else
    {
        if (to.interpolate)
            blendedRunKernel<false, true> (from, to, amountPairs, frames, destination);
        else
            blendedRunKernel<false, false> (from, to, amountPairs, frames, destination);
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
        const Vec halves[2] { __builtin_shufflevector (left, right, 0, 8, 1, 9, 2, 10, 3, 11),
                              __builtin_shufflevector (left, right, 4, 12, 5, 13, 6, 14, 7, 15) };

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

namespace
{
/** Settled runs pass one value (dry, wet level, ducking) for all frames, moving runs one each. */
template <bool perFrame>
QV_ALWAYS_INLINE void mixOutputsKernel (const float* envelopes, const float* filtered, const float* cleanLeft, const float* cleanRight,
                                        const float* dries, const float* wetLevels, const float* duckings, float gate, float heldLeft,
                                        float heldRight, int frames, float* __restrict left, float* __restrict right,
                                        float& lastWetLeft, float& lastWetRight) noexcept
{
    // The outputs are the host's buffers and never overlap the run's rows; saying so lets the
    // loop be vectorised without checking every row against them.
    // A settled run's values are read once: the outputs could alias them as far as the compiler knows.
    const float settledDry = dries[0], settledWetLevel = wetLevels[0], settledDucking = duckings[0];
    const auto wetGainAt = [&] (int i)
    {
        const float duck = 1.0f / (1.0f + 15.0f * envelopes[i]) - 1.0f;
        return (perFrame ? wetLevels[i] : settledWetLevel) * (1.0f + (perFrame ? duckings[i] : settledDucking) * duck);
    };

    for (int i = 0; i < frames; ++i)
    {
        const float wetGain = wetGainAt (i);
        const float dry = perFrame ? dries[i] : settledDry;
        const float echoLeft = filtered[2 * i] * wetGain;
        const float echoRight = filtered[2 * i + 1] * wetGain;
        left[i] = (cleanLeft[i] * (dry - 1.0f) + echoLeft) * gate + left[i] + heldLeft;
        right[i] = (cleanRight[i] * (dry - 1.0f) + echoRight) * gate + right[i] + heldRight;
    }

    if (frames > 0)
    {
        const float wetGain = wetGainAt (frames - 1);
        lastWetLeft = gate * (filtered[2 * frames - 2] * wetGain) + heldLeft;
        lastWetRight = gate * (filtered[2 * frames - 1] * wetGain) + heldRight;
    }
}
} // namespace

QV_VECTOR_CLONES void mixOutputs (const float* envelopes, const float* filtered, const float* cleanLeft, const float* cleanRight,
                                  float dry, float wetLevel, float ducking, float gate, float heldLeft, float heldRight, int frames,
                                  float* left, float* right, float& lastWetLeft, float& lastWetRight) noexcept
{
    mixOutputsKernel<false> (envelopes, filtered, cleanLeft, cleanRight, &dry, &wetLevel, &ducking, gate, heldLeft, heldRight, frames,
                             left, right, lastWetLeft, lastWetRight);
}

QV_VECTOR_CLONES void mixOutputs (const float* envelopes, const float* filtered, const float* cleanLeft, const float* cleanRight,
                                  const float* dries, const float* wetLevels, const float* duckings, float gate, float heldLeft,
                                  float heldRight, int frames, float* left, float* right, float& lastWetLeft,
                                  float& lastWetRight) noexcept
{
    mixOutputsKernel<true> (envelopes, filtered, cleanLeft, cleanRight, dries, wetLevels, duckings, gate, heldLeft, heldRight, frames,
                            left, right, lastWetLeft, lastWetRight);
}

float toneCoefficient (float tone, float sampleRate) noexcept
{
    const float cutoff = std::min (700.0f * std::pow (toneBase, tone), 0.45f * sampleRate);
    return 1.0f - std::exp (-2.0f * pi * cutoff / sampleRate);
}

namespace
{
typedef double Doubles __attribute__ ((vector_size (32)));
typedef int64_t Longs __attribute__ ((vector_size (32)));

constexpr std::array<double, 12> inverseFactorialsUpTo11()
{
    std::array<double, 12> values {};
    double factorial = 1.0; // exact up to 22!
    for (size_t n = 0; n < values.size(); ++n)
    {
        factorial *= n > 0 ? (double) n : 1.0;
        values[n] = 1.0 / factorial;
    }
    return values;
}

constexpr auto inverseFactorials = inverseFactorialsUpTo11();

QV_ALWAYS_INLINE Doubles splatDoubles (double value) noexcept
{
    const Doubles single { value };
    return __builtin_shufflevector (single, single, 0, 0, 0, 0);
}

/** The Taylor terms of e^x from x^n / n! to x^(n + 3) / (n + 3)!, given x and x^2. */
QV_ALWAYS_INLINE Doubles fourTaylorTerms (size_t n, Doubles x, Doubles squared) noexcept
{
    const double* terms = inverseFactorials.data() + n;
    const Doubles low = splatDoubles (terms[0]) + splatDoubles (terms[1]) * x;
    const Doubles high = splatDoubles (terms[2]) + splatDoubles (terms[3]) * x;
    return low + high * squared;
}

/** Four vectors of four lanes side by side: their long chains of dependent steps overlap. */
constexpr int tonesAtOnce = 16;
struct Lanes16
{
    Doubles value[4];
};

/** e^x for |x| below about 700, to within 1e-13 of the result. */
QV_ALWAYS_INLINE Lanes16 exponential (Lanes16 x) noexcept
{
    // x = k ln 2 + r with |r| <= ln 2 / 2; adding 1.5 x 2^52 to x / ln 2 rounds it to the integer
    // k and leaves k in the low bits of the sum.
    const Doubles shifter = splatDoubles (0x1.8p52);
    Lanes16 shifted, r, sum;

    for (int v = 0; v < 4; ++v)
    {
        shifted.value[v] = x.value[v] * splatDoubles (0x1.71547652b82fep0) + shifter;
        const Doubles k = shifted.value[v] - shifter;
        r.value[v] = (x.value[v] - k * splatDoubles (0x1.62e42fee00000p-1)) - k * splatDoubles (0x1.a39ef35793c76p-33);
    }

    // Taylor series to r^11 / 11!, whose remainder lies below 3e-13 of the result, summed in
    // pairs, fours and eights of terms (short chains of dependent steps).
    for (int v = 0; v < 4; ++v)
    {
        const Doubles x1 = r.value[v], x2 = x1 * x1, x4 = x2 * x2;
        const Doubles upTo3 = fourTaylorTerms (0, x1, x2);
        const Doubles upTo7 = fourTaylorTerms (4, x1, x2);
        const Doubles upTo11 = fourTaylorTerms (8, x1, x2);
        sum.value[v] = upTo3 + (upTo7 + upTo11 * x4) * x4;
    }

    for (int v = 0; v < 4; ++v)
    {
        const Longs powerOfTwo = ((Longs) shifted.value[v] - (Longs) shifter + 1023) << 52;
        sum.value[v] *= (Doubles) powerOfTwo;
    }

    return sum;
}

/** The floats nearest to y, with unsure set in lanes where y lies so close to halfway between two
    floats that a result off by the C library's error (or this file's) could round the other way. */
QV_ALWAYS_INLINE Half roundToFloats (Doubles y, HalfMask& unsure) noexcept
{
    // A float's unit in the last place is at least 2^-24 of it; the C library's pow and exp round
    // the wrong way only within a few thousandths of that from halfway, 2^-31 covers them.
    constexpr double margin = 0x1p-31;
    const Half nearest = __builtin_convertvector (y, Half);
    const Half below = __builtin_convertvector (y * splatDoubles (1.0 - margin), Half);
    const Half above = __builtin_convertvector (y * splatDoubles (1.0 + margin), Half);
    unsure |= (below != nearest) | (above != nearest);
    return nearest;
}
} // namespace

QV_VECTOR_CLONES void toneCoefficients (const float* tones, int frames, float sampleRate, float* coefficients) noexcept
{
    const Doubles logOfBase = splatDoubles (std::log ((double) toneBase));
    const Half zero {};
    const Half limit = zero + 0.45f * sampleRate, rate = zero + sampleRate;
    const float angle = -2.0f * pi;

    for (int first = 0; first < frames; first += tonesAtOnce)
    {
        const int count = std::min (tonesAtOnce, frames - first);
        Half tone[4] {};
        if (count == tonesAtOnce)
            std::memcpy (tone, tones + first, sizeof (tone));
        else
            std::memcpy (tone, tones + first, sizeof (float) * (size_t) count);

        Lanes16 exponent;
        for (int v = 0; v < 4; ++v)
            exponent.value[v] = __builtin_convertvector (tone[v], Doubles) * logOfBase;
        const Lanes16 powers = exponential (exponent);

        HalfMask unsure[4] {};
        for (int v = 0; v < 4; ++v)
        {
            const Half scaled = 700.0f * roundToFloats (powers.value[v], unsure[v]);
            const Half cutoff = limit < scaled ? limit : scaled; // std::min (scaled, limit)
            exponent.value[v] = __builtin_convertvector (angle * cutoff / rate, Doubles);
        }

        const Lanes16 decays = exponential (exponent);
        Half coefficient[4];
        for (int v = 0; v < 4; ++v)
            coefficient[v] = 1.0f - roundToFloats (decays.value[v], unsure[v]);

        const Mask anyUnsure = __builtin_shufflevector (unsure[0] | unsure[1], unsure[2] | unsure[3], 0, 1, 2, 3, 4, 5, 6, 7);
        if (count == tonesAtOnce && ! anyLane (anyUnsure))
        {
            std::memcpy (coefficients + first, coefficient, sizeof (coefficient));
            continue;
        }

        for (int lane = 0; lane < count; ++lane)
        {
            const int v = lane / 4, l = lane % 4;
            coefficients[first + lane] = unsure[v][l] != 0 ? toneCoefficient (tone[v][l], sampleRate) : coefficient[v][l];
        }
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

namespace
{
template <bool perFrameGain, bool perFrameCoefficient>
QV_ALWAYS_INLINE void followAndFilterKernel (const float* peaks, const float* sums, int frames, float attack, float release, float gain,
                                             const float* gainPairs, const float* coefficients, float& follower, float& stateLeft,
                                             float& stateRight, float* envelopes, float* filtered) noexcept
{
    float envelope = follower, left = stateLeft, right = stateRight;
    const float settledCoefficient = coefficients[0];

    for (int i = 0; i < frames; ++i)
    {
        const float peak = peaks[i];
        const float g = perFrameGain ? gainPairs[2 * i] : gain;
        const float coefficient = perFrameCoefficient ? coefficients[i] : settledCoefficient;
        envelope += (peak - envelope) * (peak > envelope ? attack : release);
        envelopes[i] = envelope;
        left += coefficient * (g * sums[2 * i] - left);
        right += coefficient * (g * sums[2 * i + 1] - right);
        filtered[2 * i] = left;
        filtered[2 * i + 1] = right;
    }

    follower = envelope;
    stateLeft = left;
    stateRight = right;
}
} // namespace

QV_VECTOR_CLONES void followAndFilter (const float* peaks, const float* sums, int frames, float attack, float release, float gain,
                                       float coefficient, float& follower, float& stateLeft, float& stateRight, float* envelopes,
                                       float* filtered) noexcept
{
    followAndFilterKernel<false, false> (peaks, sums, frames, attack, release, gain, nullptr, &coefficient, follower, stateLeft,
                                         stateRight, envelopes, filtered);
}

QV_VECTOR_CLONES void followAndFilter (const float* peaks, const float* sums, int frames, float attack, float release,
                                       const float* gainPairs, float coefficient, float& follower, float& stateLeft, float& stateRight,
                                       float* envelopes, float* filtered) noexcept
{
    followAndFilterKernel<true, false> (peaks, sums, frames, attack, release, 0.0f, gainPairs, &coefficient, follower, stateLeft,
                                        stateRight, envelopes, filtered);
}

QV_VECTOR_CLONES void followAndFilter (const float* peaks, const float* sums, int frames, float attack, float release, float gain,
                                       const float* gainPairs, const float* coefficients, float& follower, float& stateLeft,
                                       float& stateRight, float* envelopes, float* filtered) noexcept
{
    if (gainPairs != nullptr)
        followAndFilterKernel<true, true> (peaks, sums, frames, attack, release, 0.0f, gainPairs, coefficients, follower, stateLeft,
                                           stateRight, envelopes, filtered);
    else
        followAndFilterKernel<false, true> (peaks, sums, frames, attack, release, gain, nullptr, coefficients, follower, stateLeft,
                                            stateRight, envelopes, filtered);
}

namespace
{
/** Lane k of each of eight vectors into vector k: rows of eight samples per tap from eight
    samples of eight taps. */
QV_ALWAYS_INLINE void transpose (const Vec* in, Vec* out) noexcept
{
    Vec t[8], u[8];
    for (int pair = 0; pair < 4; ++pair)
    {
        t[2 * pair] = __builtin_shufflevector (in[2 * pair], in[2 * pair + 1], 0, 8, 1, 9, 4, 12, 5, 13);
        t[2 * pair + 1] = __builtin_shufflevector (in[2 * pair], in[2 * pair + 1], 2, 10, 3, 11, 6, 14, 7, 15);
    }

    for (int half = 0; half < 2; ++half)
    {
        const int b = 4 * half;
        u[b] = __builtin_shufflevector (t[b], t[b + 2], 0, 1, 8, 9, 4, 5, 12, 13);
        u[b + 1] = __builtin_shufflevector (t[b], t[b + 2], 2, 3, 10, 11, 6, 7, 14, 15);
        u[b + 2] = __builtin_shufflevector (t[b + 1], t[b + 3], 0, 1, 8, 9, 4, 5, 12, 13);
        u[b + 3] = __builtin_shufflevector (t[b + 1], t[b + 3], 2, 3, 10, 11, 6, 7, 14, 15);
    }

    for (int k = 0; k < 4; ++k)
    {
        out[k] = __builtin_shufflevector (u[k], u[k + 4], 0, 1, 2, 3, 8, 9, 10, 11);
        out[k + 4] = __builtin_shufflevector (u[k], u[k + 4], 4, 5, 6, 7, 12, 13, 14, 15);
    }
}

QV_ALWAYS_INLINE Mask lanesOf (uint64_t bits, int group) noexcept
{
    const uint32_t byte = (uint32_t) (bits >> (8 * group)) & 0xffu;
    Mask lanes;
    for (int lane = 0; lane < 8; ++lane)
        lanes[lane] = ((byte >> lane) & 1u) != 0 ? -1 : 0;
    return lanes;
}

QV_ALWAYS_INLINE Mask loadMask (const int32_t* source) noexcept
{
    Mask value;
    std::memcpy (&value, source, sizeof (value));
    return value;
}
} // namespace

QV_VECTOR_CLONES void gainsFromSquares (float* values, int count) noexcept
{
    // The square root is correctly rounded either way; SSE's takes four at a time where the C
    // library's, which may have to set errno, stops the loop from being vectorised.
    int i = 0;
#if defined(__SSE__)
    const __m128 one = _mm_set1_ps (1.0f);
    for (; i + 4 <= count; i += 4)
    {
        const __m128 root = _mm_sqrt_ps (_mm_loadu_ps (values + i));
        const __m128 above = _mm_cmplt_ps (one, root); // std::max (1.0f, root), NaN as 1
        const __m128 larger = _mm_or_ps (_mm_and_ps (above, root), _mm_andnot_ps (above, one));
        _mm_storeu_ps (values + i, _mm_div_ps (one, larger));
    }
#endif
    for (; i < count; ++i)
        values[i] = 1.0f / std::max (1.0f, std::sqrt (values[i]));
}

QV_VECTOR_CLONES uint32_t rampingGroups (const LevelRamps& ramps, int sounding) noexcept
{
    const Mask zero {};
    const Mask lanes { 0, 1, 2, 3, 4, 5, 6, 7 };
    Mask bits {};

    // Each group's lanes marked with its own bit, and all folded at once.
    for (int group = 0; group < 8; ++group)
    {
        const Mask running = (loadMask (ramps.countdown + 8 * group) > zero) & (lanes + 8 * group < sounding);
        bits |= running & (1 << group);
    }

    return bitsInAnyLane (bits);
}

QV_VECTOR_CLONES int stepLevelRamps (LevelRamps& ramps, uint32_t groups, float* rows, int rowStride, int start, int frames,
                                     uint64_t audible, uint64_t considered, float threshold) noexcept
{
    const Vec limit = splat (threshold);
    const Mask zero {};
    const Mask one = zero + 1;

    for (int first = 0; first < frames; first += 8)
    {
        const int count = std::min (8, frames - first);
        Vec values[8][8]; // [group][sample], the lanes are taps
        Mask differs[8];  // set by the first group stepped (cleared arrays cost a memset per call)
        bool firstGroup = true;

        for (uint32_t visit = groups; visit != 0; visit &= visit - 1)
        {
            const int group = __builtin_ctz (visit);
            const int base = 8 * group;
            Vec current = load (ramps.current + base);
            Mask countdown = loadMask (ramps.countdown + base);
            const Vec target = load (ramps.target + base);
            const Vec step = load (ramps.step + base);
            const Mask expected = lanesOf (audible, group);
            const Mask checked = lanesOf (considered, group);
            Vec largest = load (ramps.largest + base);

            for (int j = 0; j < 8; ++j)
            {
                // LinearSmoother::getNextValue, lane by lane.
                const Mask active = countdown > zero;
                countdown = active ? countdown - one : countdown;
                const Vec next = select (countdown > zero, current + step, target);
                current = select (active, next, current);
                const Vec value = select (active, current, target);
                values[group][j] = value;
                const Mask changed = ((value > limit) ^ expected) & checked;
                differs[j] = firstGroup ? changed : differs[j] | changed;
                largest = select (largest < value, value, largest);
            }

            store (ramps.largest + base, largest);
            firstGroup = false;
        }

        // The first sample at which the audible taps change: each sample's lanes marked with its
        // own bit, and all folded at once.
        int taken = count;
        if (! firstGroup)
        {
            Mask bits {};
            for (int j = 0; j < count; ++j)
                bits |= differs[j] & (1 << j);

            if (const uint32_t changed = bitsInAnyLane (bits); changed != 0)
                taken = __builtin_ctz (changed);
        }

        for (uint32_t visit = groups; visit != 0; visit &= visit - 1)
        {
            const int group = __builtin_ctz (visit);
            const int base = 8 * group;

            Vec perTap[8];
            transpose (values[group], perTap);

            for (int k = 0; k < 8; ++k)
            {
                float* row = rows + (size_t) (base + k) * (size_t) rowStride + 2 * (start + first);
                store (row, __builtin_shufflevector (perTap[k], perTap[k], 0, 0, 1, 1, 2, 2, 3, 3));
                store (row + 8, __builtin_shufflevector (perTap[k], perTap[k], 4, 4, 5, 5, 6, 6, 7, 7));
            }

            // The state after the samples taken: the last value taken is the current one of a
            // ramp still running, and a settled ramp keeps its own.
            if (taken > 0)
            {
                const Mask before = loadMask (ramps.countdown + base);
                const Mask steps = zero + taken;
                const Mask after = before > steps ? before - steps : zero;
                const Vec current = load (ramps.current + base);
                store (ramps.current + base, select (before > zero, values[group][taken - 1], current));
                std::memcpy (ramps.countdown + base, &after, sizeof (after));
            }
        }

        if (taken < count)
            return first + taken;
    }

    return frames;
}

QV_VECTOR_CLONES float largestOf (const float* values, int count) noexcept
{
    Vec most {};
    int i = 0;

    for (; i + 8 <= count; i += 8)
    {
        const Vec next = load (values + i);
        most = select (most < next, next, most);
    }

    float largest = 0.0f;
    for (int lane = 0; lane < 8; ++lane)
        largest = std::max (largest, most[lane]);

    for (; i < count; ++i)
        largest = std::max (largest, values[i]);

    return largest;
}

namespace
{
/** Adds the squares of taps firstTap..63 to the vectors of sums that start at sums + j, into acc
    (which holds those sums on entry). */
template <int vectors>
QV_ALWAYS_INLINE void addSquaresInto (Vec (&acc)[vectors], const float* rows, int rowStride, int firstTap, int rowTaps,
                                      const float* levels, int j) noexcept
{
    int tap = firstTap;

    for (; tap < rowTaps; ++tap)
    {
        const float* row = rows + (size_t) tap * (size_t) rowStride + j;
        for (int v = 0; v < vectors; ++v)
        {
            const Vec level = load (row + 8 * v);
            acc[v] += level * level;
        }
    }

    for (; tap < 64; ++tap)
        if (const float square = levels[tap] * levels[tap]; square != 0.0f)
            for (int v = 0; v < vectors; ++v)
                acc[v] += splat (square);
}

/** The sums j .. j + 8 x vectors, tap after tap. */
template <int vectors>
QV_ALWAYS_INLINE void addSquaredLevelsAt (const float* rows, int rowStride, int firstTap, int rowTaps, const float* levels, int j,
                                          float* sums) noexcept
{
    Vec acc[vectors];
    for (int v = 0; v < vectors; ++v)
        acc[v] = load (sums + j + 8 * v);

    addSquaresInto (acc, rows, rowStride, firstTap, rowTaps, levels, j);

    for (int v = 0; v < vectors; ++v)
        store (sums + j + 8 * v, acc[v]);
}
} // namespace

QV_VECTOR_CLONES void addSquaredLevels (const float* rows, int rowStride, int firstTap, int rowTaps, const float* levels, int from,
                                        int to, float* sums) noexcept
{
    // Every sum waits on its own previous add; many sums side by side keep the adds from waiting.
    int j = from;

    for (; j + 64 <= to; j += 64)
        addSquaredLevelsAt<8> (rows, rowStride, firstTap, rowTaps, levels, j, sums);

    for (; j + 8 <= to; j += 8)
        addSquaredLevelsAt<1> (rows, rowStride, firstTap, rowTaps, levels, j, sums);

    if (j == to)
        return;

    if (to >= 8)
    {
        // The last few sums in the vector that ends with them; the lanes before j keep what they
        // hold (they are done, or lie before from).
        const int last = to - 8;
        const Mask lanes { 0, 1, 2, 3, 4, 5, 6, 7 };
        const Vec before = load (sums + last);
        Vec acc[1] = { before };
        addSquaresInto (acc, rows, rowStride, firstTap, rowTaps, levels, last);
        store (sums + last, select (lanes + last >= j, acc[0], before));
        return;
    }

    for (; j < to; ++j)
    {
        float sum = sums[j];
        int tap = firstTap;

        for (; tap < rowTaps; ++tap)
        {
            const float level = rows[(size_t) tap * (size_t) rowStride + (size_t) j];
            sum += level * level;
        }

        for (; tap < 64; ++tap)
            if (const float square = levels[tap] * levels[tap]; square != 0.0f)
                sum += square;

        sums[j] = sum;
    }
}

QV_VECTOR_CLONES bool retargetLevelRamps (LevelRamps& ramps, const float* targets, uint64_t considered) noexcept
{
    const Vec largest = splat (FLT_MAX), smallestNormal = splat (FLT_MIN), epsilon = splat (FLT_EPSILON);
    const Mask zero {}, one = zero + 1;
    Mask jumps {};

    for (int group = 0; group < 8; ++group)
    {
        const int base = 8 * group;
        const Vec target = load (targets + base), before = load (ramps.target + base);
        const Mask moved = (target != before) & lanesOf (considered, group);

        if (! anyLane (moved))
            continue;

        // targetsApproximatelyEqual, lane by lane.
        const Vec a = absolute (target), b = absolute (before);
        const Vec difference = absolute (target - before);
        const Mask finite = (a <= largest) & (b <= largest);
        const Mask close = (difference <= smallestNormal) | (difference <= epsilon * select (a < b, b, a));
        const Mask retarget = moved & ~(finite & close);

        const Mask length = loadMask (ramps.length + base);
        const Mask jump = retarget & (length <= zero);
        const Mask ramp = retarget & (length > zero);
        const Vec current = load (ramps.current + base);
        const Vec step = (target - current) / __builtin_convertvector (ramp ? length : one, Vec);

        store (ramps.target + base, select (retarget, target, before));
        store (ramps.current + base, select (jump, target, current));
        store (ramps.step + base, select (ramp, step, load (ramps.step + base)));
        const Mask countdown = jump ? zero : (ramp ? length : loadMask (ramps.countdown + base));
        std::memcpy (ramps.countdown + base, &countdown, sizeof (countdown));
        jumps |= jump;
    }

    return anyLane (jumps);
}
} // namespace echokernels
