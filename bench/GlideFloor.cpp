#include "GlideFloor.h"

// Vectors here never cross a call boundary (everything is inlined), so the AVX calling convention
// note does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "BenchSupport.h"
#include "plugin/processor/VectorClones.h" // the same dispatch as the engine's kernels

#define QV_FLOOR_INLINE inline __attribute__ ((always_inline))

namespace
{
using qvbench::threadCpuNanoseconds;
typedef float Vec __attribute__ ((vector_size (32)));
typedef int32_t Mask __attribute__ ((vector_size (32)));

/** Frames past the ring's end that repeat its first frames, so that no row of four wraps. */
constexpr int guardFrames = 4;

QV_FLOOR_INLINE Vec load (const float* source) noexcept
{
    Vec value;
    std::memcpy (&value, source, sizeof (value));
    return value;
}

QV_FLOOR_INLINE void store (float* destination, Vec value) noexcept
{
    std::memcpy (destination, &value, sizeof (value));
}

QV_FLOOR_INLINE Vec splat (float value) noexcept
{
    return Vec { value, value, value, value, value, value, value, value };
}

struct FloorRun
{
    const float* ring;
    int32_t mask;
    int32_t firstWritePos;
    const float* delays;
    const float* steps; // nullptr while the step count stays
    float swing;
    int frames;
    int lookahead;
    float maxDistance;
    float* sumLeft;
    float* sumRight;
};

QV_FLOOR_INLINE Vec forwardDistances (const FloorRun& run, const GlideFloor::Tap& tap, int first) noexcept
{
    return splat (tap.forwardFactor) * load (run.delays + first);
}

/** The pendulum's second pass: ((m + w) / 4 + 1) x delay plus one pattern, m = steps - 1 - k
    (at least 0) and w its share of the swing, for the step count of each sample. */
QV_FLOOR_INLINE Vec mirrorDistances (const FloorRun& run, const GlideFloor::Tap& tap, int first) noexcept
{
    const Vec delay = load (run.delays + first);
    if (run.steps == nullptr)
        return splat (tap.mirrorFactor) * delay;

    const Vec steps = load (run.steps + first);
    const Vec zero {}, one = splat (1.0f), two = splat (2.0f), quarter = splat (0.25f);
    const Vec below = steps - splat ((float) tap.index + 1.0f);
    const Vec m = below < zero ? zero : below;
    const Vec halves = __builtin_convertvector (__builtin_convertvector (m * splat (0.5f), Mask), Vec);
    const Vec r = m - two * halves;
    const Vec w = splat (0.5f * run.swing) * (r < two - r ? r : two - r);
    return ((m + w) * quarter + one) * delay + steps * delay * quarter;
}

/** Whether the engine reads this tap in the group of eight samples from first on: while the
    step count moves, only the taps below it sound (it moves linearly inside a group). */
QV_FLOOR_INLINE bool readsTap (const FloorRun& run, const GlideFloor::Tap& tap, int first) noexcept
{
    return run.steps == nullptr || (float) tap.index < std::max (run.steps[first], run.steps[first + 7]);
}

/** First frame (the oldest of the four points) of each lane's row for the eight samples from first on. */
QV_FLOOR_INLINE Mask rowStarts (const FloorRun& run, Vec distance, int first, Mask& whole, Vec& fraction) noexcept
{
    const Mask lanes { 0, 1, 2, 3, 4, 5, 6, 7 };
    const Vec one = splat (1.0f), limit = splat (run.maxDistance);
    const Vec clamped = distance >= one ? (limit < distance ? limit : distance) : one;
    whole = __builtin_convertvector (clamped, Mask);
    fraction = clamped - __builtin_convertvector (whole, Vec);
    return (lanes + (run.firstWritePos + first - 2) - whole) & run.mask;
}

QV_FLOOR_INLINE void prefetchGroup (const FloorRun& run, Vec distance, int first) noexcept
{
    Mask whole;
    Vec fraction;
    const Mask starts = rowStarts (run, distance, first, whole, fraction);

    // A row of four frames is 32 bytes and may straddle two cache lines.
    for (int lane = 0; lane < 8; ++lane)
    {
        const float* row = run.ring + 2 * starts[lane];
        __builtin_prefetch (row);
        __builtin_prefetch (row + 7);
    }
}

/** Eight interpolated reads, one per sample: the rows loaded whole and turned into columns. */
QV_FLOOR_INLINE void readGroup (const FloorRun& run, Vec distance, int first, Vec& left, Vec& right) noexcept
{
    Mask whole;
    Vec t;
    const Mask starts = rowStarts (run, distance, first, whole, t);

    Vec rows[8];
    for (int lane = 0; lane < 8; ++lane)
        rows[lane] = load (run.ring + 2 * starts[lane]);

    Vec pairsOf[8], quads[8];
    for (int pair = 0; pair < 4; ++pair)
    {
        pairsOf[2 * pair] = __builtin_shufflevector (rows[2 * pair], rows[2 * pair + 1], 0, 8, 1, 9, 4, 12, 5, 13);
        pairsOf[2 * pair + 1] = __builtin_shufflevector (rows[2 * pair], rows[2 * pair + 1], 2, 10, 3, 11, 6, 14, 7, 15);
    }

    for (int quad = 0; quad < 2; ++quad)
    {
        quads[4 * quad] = __builtin_shufflevector (pairsOf[4 * quad], pairsOf[4 * quad + 2], 0, 1, 8, 9, 4, 5, 12, 13);
        quads[4 * quad + 1] = __builtin_shufflevector (pairsOf[4 * quad], pairsOf[4 * quad + 2], 2, 3, 10, 11, 6, 7, 14, 15);
        quads[4 * quad + 2] = __builtin_shufflevector (pairsOf[4 * quad + 1], pairsOf[4 * quad + 3], 0, 1, 8, 9, 4, 5, 12, 13);
        quads[4 * quad + 3] = __builtin_shufflevector (pairsOf[4 * quad + 1], pairsOf[4 * quad + 3], 2, 3, 10, 11, 6, 7, 14, 15);
    }

    // Columns, oldest point first: y3 left, y3 right, y2 left, y2 right, y1 left, y1 right, y0 left, y0 right.
    Vec column[8];
    for (int c = 0; c < 4; ++c)
    {
        column[c] = __builtin_shufflevector (quads[c], quads[c + 4], 0, 1, 2, 3, 8, 9, 10, 11);
        column[c + 4] = __builtin_shufflevector (quads[c], quads[c + 4], 4, 5, 6, 7, 12, 13, 14, 15);
    }

    const Vec half = splat (0.5f), two = splat (2.0f), three = splat (3.0f), four = splat (4.0f), five = splat (5.0f);
    const Vec t2 = t * t, t3 = t2 * t;
    const Vec w0 = half * (two * t2 - t - t3);
    const Vec w1 = half * (two - five * t2 + three * t3);
    const Vec w2 = half * (t + four * t2 - three * t3);
    const Vec w3 = half * (t3 - t2);
    left = w0 * column[6] + w1 * column[4] + w2 * column[2] + w3 * column[0];
    right = w0 * column[7] + w1 * column[5] + w2 * column[3] + w3 * column[1];
}

QV_FLOOR_INLINE void prefetchTap (const FloorRun& run, const GlideFloor::Tap& tap, int first) noexcept
{
    if (readsTap (run, tap, first))
    {
        prefetchGroup (run, forwardDistances (run, tap, first), first);
        prefetchGroup (run, mirrorDistances (run, tap, first), first);
    }
}

QV_VECTOR_CLONES void addGlidingTap (const FloorRun& run, const GlideFloor::Tap& tap) noexcept
{
    const Vec level = splat (tap.level), mirrorGain = splat (tap.mirrorGain);

    // The run's first groups: nobody asked for them yet.
    for (int ahead = 0; ahead < run.lookahead; ++ahead)
        prefetchTap (run, tap, 8 * ahead);

    for (int first = 0; first < run.frames; first += 8)
    {
        const int ahead = first + 8 * run.lookahead;
        if (ahead < run.frames)
            prefetchTap (run, tap, ahead);

        if (! readsTap (run, tap, first))
            continue;

        Vec left, right, mirrorLeft, mirrorRight;
        readGroup (run, forwardDistances (run, tap, first), first, left, right);
        readGroup (run, mirrorDistances (run, tap, first), first, mirrorLeft, mirrorRight);
        store (run.sumLeft + first, load (run.sumLeft + first) + level * (left + mirrorGain * mirrorLeft));
        store (run.sumRight + first, load (run.sumRight + first) + level * (right + mirrorGain * mirrorRight));
    }
}

} // namespace

GlideFloor::GlideFloor (std::vector<float> glideToUse, std::vector<float> stepGlideToUse, float swingToUse, int fixedSteps,
                        int lookaheadGroups)
    : glide (std::move (glideToUse)), stepGlide (std::move (stepGlideToUse)), lookahead (std::max (0, lookaheadGroups)),
      swing (swingToUse)
{
    float farthest = 1.0f;
    for (const float delay : glide)
        farthest = std::max (farthest, delay);

    // The farthest mirror comes with the largest step count.
    int largestSteps = fixedSteps;
    for (const float count : stepGlide)
        largestSteps = std::max (largestSteps, (int) std::ceil (count));

    for (int k = 0; k < 64; ++k)
    {
        // The engine's distances: ((k + push) / 4 + 1) x delay, and for the pendulum's second pass
        // ((m + push) / 4 + 1) x delay plus one pattern (steps / 4 x delay), m = steps - 1 - k.
        Tap tap;
        tap.index = k;
        tap.forwardFactor = ((float) k + ((k & 1) != 0 ? 0.5f * swing : 0.0f)) * 0.25f + 1.0f;
        const int mirrored = std::max (0, largestSteps - 1 - k);
        tap.mirrorFactor = ((float) mirrored + ((mirrored & 1) != 0 ? 0.5f * swing : 0.0f)) * 0.25f + 1.0f + (float) largestSteps * 0.25f;
        taps.push_back (tap);
    }

    float largestFactor = 1.0f;
    for (const auto& tap : taps)
        largestFactor = std::max ({ largestFactor, tap.forwardFactor, tap.mirrorFactor });

    const double farthestRead = (double) farthest * largestFactor + 4.0;
    ringFrames = 1 << 16;
    while ((double) ringFrames < farthestRead)
        ringFrames <<= 1;
    maxDistance = (float) (ringFrames - 8);

    // The whole ring written before the first read, as a full history would be.
    ring.resize ((size_t) 2 * (size_t) (ringFrames + guardFrames));
    uint32_t state = 0x9e3779b9u;
    for (size_t i = 0; i < (size_t) 2 * (size_t) ringFrames; ++i)
    {
        state = state * 1664525u + 1013904223u;
        ring[i] = ((float) (state >> 8) / 16777216.0f - 0.5f) * 0.5f;
    }
    std::copy_n (ring.begin(), 2 * guardFrames, ring.begin() + 2 * ringFrames);
}

void GlideFloor::fillPath (int frames)
{
    const int64_t loop = (int64_t) glide.size() * 8;
    delays.resize ((size_t) frames);
    steps.resize (stepGlide.empty() ? 0 : (size_t) frames);

    // Each piece ramps linearly to its recorded value, as the engine's smoothers do.
    const auto at = [loop] (const std::vector<float>& path, int64_t sampleAt)
    {
        const int64_t where = sampleAt % loop;
        const size_t piece = (size_t) (where / 8);
        const float previous = path[piece == 0 ? path.size() - 1 : piece - 1];
        const float amount = (float) (where % 8 + 1) / 8.0f;
        return previous + (path[piece] - previous) * amount;
    };

    for (int i = 0; i < frames; ++i)
    {
        delays[(size_t) i] = at (glide, sample + i);
        if (! stepGlide.empty())
            steps[(size_t) i] = at (stepGlide, sample + i);
    }
}

double GlideFloor::render (const float* left, const float* right, int frames, float* outLeft, float* outRight)
{
    fillPath (frames + 8 * lookahead);

    const int mask = ringFrames - 1;
    for (int i = 0; i < frames; ++i)
    {
        const int at = (writePos + i) & mask;
        ring[(size_t) (2 * at)] = left[i];
        ring[(size_t) (2 * at + 1)] = right[i];

        if (at < guardFrames)
        {
            ring[(size_t) (2 * (ringFrames + at))] = left[i];
            ring[(size_t) (2 * (ringFrames + at) + 1)] = right[i];
        }
    }

    sums.assign ((size_t) (2 * frames), 0.0f);
    const FloorRun run { ring.data(), mask, writePos, delays.data(), steps.empty() ? nullptr : steps.data(), swing, frames, lookahead,
                         maxDistance, sums.data(), sums.data() + frames };

    for (const auto& tap : taps)
        addGlidingTap (run, tap);

    double total = 0.0;
    for (int i = 0; i < frames; ++i)
    {
        outLeft[i] = left[i] + 0.1f * sums[(size_t) i];
        outRight[i] = right[i] + 0.1f * sums[(size_t) (frames + i)];
        total += (double) outLeft[i] + (double) outRight[i];
    }

    writePos = (writePos + frames) & mask;
    sample += frames;
    return total;
}

void GlideFloor::measureOneRun (double secondsPerRun, double sampleRate, int blockSize)
{
    if (noise.empty())
    {
        noise.resize ((size_t) sampleRate * 2);
        uint32_t state = 0x12345678u;
        for (auto& value : noise)
        {
            state = state * 1664525u + 1013904223u;
            value = ((float) (state >> 8) / 16777216.0f - 0.5f) * 0.5f;
        }
    }

    std::vector<float> outLeft ((size_t) blockSize), outRight ((size_t) blockSize);
    const int blocks = std::max (1, (int) (secondsPerRun * sampleRate / blockSize));
    const size_t span = noise.size() - (size_t) blockSize;
    volatile double sink = 0.0;

    const double start = threadCpuNanoseconds();
    for (int block = 0; block < blocks; ++block)
    {
        const size_t at = (size_t) sample % span;
        sink = sink + render (noise.data() + at, noise.data() + (at + 777) % span, blockSize, outLeft.data(), outRight.data());
    }
    runTimes.push_back ((threadCpuNanoseconds() - start) / ((double) blocks * blockSize));
}

double GlideFloor::getMedianNsPerFrame() const
{
    auto sorted = runTimes;
    std::sort (sorted.begin(), sorted.end());
    return sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
}
