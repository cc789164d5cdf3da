#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

/** The echo engine's inner loops over runs of samples, on interleaved stereo frames.

    Each loop does per element exactly the arithmetic the engine does for a single sample, in the
    same order, so a run gives bit for bit what sample-by-sample rendering gives. The loops are
    compiled twice, for AVX2 and for the x86-64 baseline, and the better one is picked when the
    library loads; no fused multiply-add is used, so both give the same results. */
namespace echokernels
{
/** Taps quieter than this neither sound nor light their meter. */
inline constexpr float meterThreshold = 0.005f;

/** One read over a run: frame points at the first sample's frame at the whole distance, the
    weights interpolate between the frames at distances whole - 1 .. whole + 2. */
struct ReadSource
{
    const float* frame = nullptr;
    const float* weights = nullptr;
    bool interpolate = false;
};

/** One tap over a run: adds level x (its share of each channel) to sums. Filled once per tap;
    the stretches of a run that lie inside single blocks are then passed one by one. */
struct TapRun
{
    const float* forwardWeights;
    const float* mirrorWeights;
    bool interpolateForward;
    bool interpolateMirror;
    bool hasMirror;
    float level;

    /** Whether the side, ping-pong and mirror gain come from per-frame pairs or are constant. */
    bool perFrame;
    float leftShare, side, pingPong, mirrorGain;
    const float* sidePairs;       // (1 - s, s) per frame
    const float* pingPongPairs;   // (p, p) per frame
    const float* mirrorGainPairs; // (g, g) per frame

    /** Whether to work out if the tap was loud enough for its meter. */
    bool meter;
    /** Pairs of sums of the whole run. */
    float* sums;

    /** While tap levels ramp: the tap's level per frame as (l, l) pairs and
        the output gain per frame as (g, g) pairs, instead of the constant level. The loudest
        g x l among the frames that lit the meter is then kept in meterLit (never lowered). */
    const float* levelPairs;
    const float* gainPairs;
    float* meterLit;
};

/** One tap over a run whose read distances move from sample to sample (a gliding time, a swing
    or steps ramp). Positions, interpolation and the tap's share are worked out eight samples at
    a time, with the engine's own formulas in their own order. */
struct MovingTapRun
{
    int tap;
    float level;
    int frames;
    int firstWritePos;
    int ringFrames;
    float maxReadDistance;
    float* const* slots; // the ring: each slot's block
    const float* delays;   // per sample
    const float* swings;   // per sample
    const float* patterns; // per sample
    const float* steps;    // per sample
    const int32_t* valid;  // per sample: frames of valid history behind the write position
    /** Whether delays and swings hold one value over the run (only the steps ramp): the forward
        read then keeps its distance and is read straight from consecutive frames. */
    bool forwardFixed;
    bool withMirror;
    const float* sidePairs;
    const float* pingPongPairs;
    const float* mirrorGainPairs;
    bool meter;
    float* sums;
    /** As in TapRun: per-frame levels and gains while levels ramp (null otherwise). */
    const float* levelPairs;
    const float* gainPairs;
    float* meterLit;
};

/** Linear level ramps of the 64 taps side by side: each tap is a LinearSmoother's state, stepped
    with its arithmetic (the last step lands on the target, a settled ramp gives its target). */
struct LevelRamps
{
    alignas (32) float current[64];
    alignas (32) float target[64];
    alignas (32) float step[64];
    alignas (32) int32_t countdown[64];
    /** Each tap's ramp length in samples, as its smoother has it. */
    alignas (32) int32_t length[64];
    /** At least the largest level each tap was stepped to (never lowered by stepping). */
    alignas (32) float largest[64];
};

/** Steps the ramps of the taps in `groups` (bit g: taps 8 g .. 8 g + 7) over up to `frames`
    samples and writes each of those taps' levels as (l, l) pairs into its row (rows + tap x
    rowStride) from sample `start` on; up to 7 samples past the end may be written as well.
    Stops before the first sample at which a tap in `considered` of those groups is above
    `threshold` other than as `audible` says; returns the samples stepped, after which the
    ramps are left. */
int stepLevelRamps (LevelRamps& ramps, uint32_t groups, float* rows, int rowStride, int start, int frames, uint64_t audible,
                    uint64_t considered, float threshold) noexcept;

/** Adds each tap's squared level to the sums from index `from` to `to`, tap after tap from
    firstTap to the 64th: below rowTaps the squares of the tap's row (rows + tap x rowStride),
    from there on the square of levels[tap] unless it is 0. Every sum gets its terms in tap
    order, as a single sample sums them. The sums and rows from max(to - 8, 0) on may be read,
    but nothing before from changes. */
void addSquaredLevels (const float* rows, int rowStride, int firstTap, int rowTaps, const float* levels, int from, int to,
                       float* sums) noexcept;

/** Each of count sums of squared levels turned into its output gain, 1 / max (1, sqrt (sum)). */
void gainsFromSquares (float* values, int count) noexcept;

/** Bit g set where one of the taps 8 g .. 8 g + 7 below `sounding` has a ramp running (countdown above 0). */
uint32_t rampingGroups (const LevelRamps& ramps, int sounding) noexcept;

/** LinearSmoother::setTargetValue on the ramps of the taps in `considered`, side by side: a target
    approximately equal to the one a ramp has is left alone; a ramp of length 0 jumps to its target,
    which makes the answer true. */
bool retargetLevelRamps (LevelRamps& ramps, const float* targets, uint64_t considered) noexcept;

/** The largest of count values (at least 0), for values that are not NaN. */
float largestOf (const float* values, int count) noexcept;

/** Catmull-Rom over the four points, in the one order every read uses. */
inline float interpolate (const float* weights, float y0, float y1, float y2, float y3) noexcept
{
    return weights[0] * y0 + weights[1] * y1 + weights[2] * y2 + weights[3] * y3;
}

/** Adds one frame of one tap to a pair of sums; true when it lights the meter.

    A mirror gain of 0 adds no mirrored read, and a ping-pong of exactly 0 leaves each channel's
    echo as it is (level x v rather than level x (v + 0 x (...))): for finite values the same, and
    an overflowing read then stays an overflow instead of turning into NaN. Every path of the
    engine goes through these rules, so they all agree. */
inline bool combineFrame (float left, float right, bool hasMirror, float mirrorLeft, float mirrorRight, float mirrorGain,
                          float level, float leftShare, float side, float pingPong, float* sums) noexcept
{
    if (hasMirror && mirrorGain != 0.0f)
    {
        left += mirrorLeft * mirrorGain;
        right += mirrorRight * mirrorGain;
    }

    const float mono = (left + right) * 0.5f;
    const float loudness = pingPong >= 0.5f ? std::abs (mono) : std::max (std::abs (left), std::abs (right));

    if (pingPong == 0.0f)
    {
        sums[0] += level * left;
        sums[1] += level * right;
    }
    else
    {
        sums[0] += level * (left + pingPong * (leftShare * mono - left));
        sums[1] += level * (right + pingPong * (side * mono - right));
    }

    return loudness > meterThreshold;
}

/** Reads one frame of a source at frame index i of its run. */
inline void readSourceFrame (const ReadSource& source, int i, float& left, float& right) noexcept
{
    const float* frame = source.frame + 2 * i;

    if (! source.interpolate)
    {
        left = frame[0];
        right = frame[1];
        return;
    }

    left = interpolate (source.weights, frame[2], frame[0], frame[-2], frame[-4]);
    right = interpolate (source.weights, frame[3], frame[1], frame[-1], frame[-3]);
}

/** Adds a tap over frames start .. start + frames - 1 of its run, whose reads lie inside single
    blocks from forwardFrame and mirrorFrame on (the frames at the tap's whole distances);
    true when it lit its meter. */
bool accumulateTapRun (const TapRun& run, int start, int frames, const float* forwardFrame, const float* mirrorFrame) noexcept;

/** Adds a moving tap over its run, eight samples at a time. Returns a bit for every group of
    eight samples (bit g for samples 8 g .. 8 g + 7, the last group possibly shorter) that could
    not be read straight from the blocks; the caller renders those samples one by one. Sets loud
    when a rendered sample lit the meter. */
uint64_t accumulateMovingTap (const MovingTapRun& run, bool& loud) noexcept;

/** Reads over a run in which every sample has a read distance of its own. */
struct MovingReads
{
    int frames;
    int firstWritePos;
    int ringFrames;
    float maxReadDistance;
    float* const* slots;    // the ring: each slot's block
    const float* distances; // per sample, before the clamp to 1 .. maxReadDistance
    const int32_t* valid;   // per sample: frames of valid history behind the write position
};

/** Reads each sample of a run at its own distance into interleaved frames, as a single read does.
    Returns a bit for every group of eight samples (bit g for samples 8 g .. 8 g + 7) with a read
    that is only partly valid or crosses a block edge; the caller reads those samples one by one. */
uint64_t readMovingRun (const MovingReads& reads, float* destination) noexcept;

/** As readMovingRun for two sets of reads of the same samples, blended per frame as a crossfade
    does: destination = from + (to - from) x amount, with the amounts as (a, a) pairs. A group is
    skipped when either of its reads would be. */
uint64_t readMovingBlendedRun (const MovingReads& from, const MovingReads& to, const float* amountPairs, float* destination) noexcept;

/** Reads two sources over a run and blends them per frame as a crossfade does:
    destination = from + (to - from) x amount, with the amounts as (a, a) pairs. */
void readBlendedRun (const ReadSource& from, const ReadSource& to, const float* amountPairs, int frames, float* destination) noexcept;

/** Reads a source over a run into interleaved frames. */
void readRun (const ReadSource& source, int frames, float* destination) noexcept;

/** Writes history frames: input plus the two feedback reads at their gains, a non-finite result
    as 0. Either feedback pointer may be null for a read that was not taken (it counts as 0). */
void writeFrames (const float* inLeft, const float* inRight, const float* feedbackSingle, const float* feedbackDouble,
                  float singleGain, float doubleGain, int frames, float* destination) noexcept;

/** The output stage over a run, given the envelope and the filtered echoes (pairs) per sample:
    ducking, dry and wet gains, the gate and the held wet signal. Writes over left and right and
    leaves the last sample's wet output in lastWetLeft and lastWetRight. */
void mixOutputs (const float* envelopes, const float* filtered, const float* cleanLeft, const float* cleanRight, float dry,
                 float wetLevel, float ducking, float gate, float heldLeft, float heldRight, int frames, float* left, float* right,
                 float& lastWetLeft, float& lastWetRight) noexcept;

/** The same while tone, mix or ducking move: dry gain, wet level and ducking per frame. */
void mixOutputs (const float* envelopes, const float* filtered, const float* cleanLeft, const float* cleanRight, const float* dries,
                 const float* wetLevels, const float* duckings, float gate, float heldLeft, float heldRight, int frames, float* left,
                 float* right, float& lastWetLeft, float& lastWetRight) noexcept;

/** Tap level targets: each of the 64 levels limited to 0..1 (NaN as 0), and 0 from tap `steps` on. */
void limitLevels (const float* levels, int steps, float* targets) noexcept;

/** The two recursions of a run: the input peak follower and the tone filter (pairs of sums in,
    pairs of filtered values out), with the engine's own per-sample formulas. */
void followAndFilter (const float* peaks, const float* sums, int frames, float attack, float release, float gain, float coefficient,
                      float& follower, float& stateLeft, float& stateRight, float* envelopes, float* filtered) noexcept;

/** The same with each frame's output gain from (g, g) pairs, while tap levels ramp. */
void followAndFilter (const float* peaks, const float* sums, int frames, float attack, float release, const float* gainPairs,
                      float coefficient, float& follower, float& stateLeft, float& stateRight, float* envelopes, float* filtered) noexcept;

/** The same with the tone coefficient per frame, while the tone moves; gainPairs null means gain
    for every frame. */
void followAndFilter (const float* peaks, const float* sums, int frames, float attack, float release, float gain,
                      const float* gainPairs, const float* coefficients, float& follower, float& stateLeft, float& stateRight,
                      float* envelopes, float* filtered) noexcept;

/** The tone filter's coefficient for a tone of 0..1 at a sample rate: the cutoff runs from
    700 Hz to 24 kHz (at most 0.45 of the rate) on an exponential scale, all in single precision
    with the C library's pow and exp. */
float toneCoefficient (float tone, float sampleRate) noexcept;

/** toneCoefficient for each of frames tones, bit for bit: pow and exp are worked out sixteen at a
    time in double precision, and a result that lies too close to halfway between two floats for
    its rounding to be sure is taken from toneCoefficient. tones and coefficients may be the same. */
void toneCoefficients (const float* tones, int frames, float sampleRate, float* coefficients) noexcept;

/** Non-finite input samples as 0, and each frame's peak; returns the smallest peak. */
float sanitiseInputs (const float* left, const float* right, int frames, float* cleanLeft, float* cleanRight, float* peaks) noexcept;
} // namespace echokernels
