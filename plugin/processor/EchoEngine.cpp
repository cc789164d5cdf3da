/*
 * Plays a multi-tap echo: each input frame plus feedback goes into a ring of memory blocks, the
 * audible taps read that ring at their own distances, and their sum is scaled, tone-filtered and
 * mixed with the input. prepare comes first, and beginBlock precedes the process calls of an audio
 * block because it takes over newly mapped memory. process sets the targets of a call, then
 * advances in runs where it can and by single samples elsewhere. Both ways share the smoothers,
 * write position, valid-frame count and tap levels, and sum the taps in the same order.
 */
#include "plugin/processor/EchoEngine.h"

#include "plugin/processor/EchoKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace
{
using History = EchoEngine::History;
constexpr int blockFrames = History::blockFrames;
constexpr int blockShift = History::blockShift;
constexpr int blockMask = History::blockMask;

/** Taps at or below this level are neither read nor counted as audible. */
constexpr float audibleLevel = 0.00001f;
/** The longest echo time in seconds and the history factor at 64 steps: 32 s x 32.875. */
constexpr double historySecondsPerHz = 1052.0;

/** min (max (value, low), high), but NaN lands on `low` so no broken value can form a distance. */
template <typename Type>
Type clampSafe (Type value, Type low, Type high) noexcept
{
    // A comparison with NaN is false, so the outer test sends it to the low end; a plain clamp
    // would let it through.
    return value >= low ? (value <= high ? value : high) : low;
}

/** An echo time in seconds within the range the engine plays. */
float clampEchoTime (float seconds) noexcept
{
    return clampSafe (seconds, 0.001f, 32.0f);
}

/** A sample count from seconds x rate, saturated instead of overflowing. */
int samplesFor (double seconds, double rate) noexcept
{
    // 25 ms at 44.1 kHz is 1102.5 and gives 1102. A NaN product fails both comparisons and gives
    // 0.
    const double samples = std::floor (seconds * rate);
    return samples >= (double) std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                : (samples > 0.0 ? (int) samples : 0);
}

/** The farthest distance any read can reach with these settings, in frames. */
double historyDemand (float echoTime, int32_t snapshotSteps, double rate) noexcept
{
    // The farthest read is the mirrored tap 0 with full swing: (steps - 0.5) / 4 + 1 delays, plus
    // a pattern of steps / 4 delays. For 16 steps that is 31.5 x 0.25 + 1 = 8.875 echo times, and
    // for 64 steps 32.875.
    const int steps = std::clamp (snapshotSteps, 1, 64);
    const double time = clampEchoTime (echoTime);
    return ((2.0 * steps - 0.5) * 0.25 + 1.0) * time * rate;
}

double historyDemand (const EchoSnapshot& snapshot, double rate) noexcept
{
    return historyDemand (snapshot.time, snapshot.steps, rate);
}

/** Catmull-Rom weights of the points at distances d - 1, d, d + 1 and d + 2 for fraction t.
    Every read uses these weights in the same order, so runs and single samples agree exactly. */
void catmullRomWeights (float t, float* weights) noexcept
{
    // The weights add up to 1. A fraction of 0 gives 0, 1, 0, 0, the frame itself, and 0.5 gives
    // -0.0625, 0.5625, 0.5625, -0.0625.
    const float t2 = t * t;
    const float t3 = t2 * t;
    weights[0] = 0.5f * (2.0f * t2 - t - t3);
    weights[1] = 0.5f * (2.0f - 5.0f * t2 + 3.0f * t3);
    weights[2] = 0.5f * (t + 4.0f * t2 - 3.0f * t3);
    weights[3] = 0.5f * (t3 - t2);
}

using echokernels::interpolate;

/** Tap k's distance: ((k + push) / 4 + 1) x delay, odd taps pushed by half the swing. */
inline float forwardDistance (int tap, float delay, float swing) noexcept
{
    // With a delay of 1000 frames and full swing, tap 0 reads at 1000 and tap 1 at (1.5 x 0.25 +
    // 1) x 1000 = 1375 frames. Even taps stay on the grid whatever the swing.
    const float push = (tap & 1) != 0 ? 0.5f * swing : 0.0f;
    return (((float) tap + push) * 0.25f + 1.0f) * delay;
}

/** The pendulum's second pass: the pattern backwards, one pattern length later. */
inline float mirrorDistance (int tap, float delay, float pattern, float steps, float swing) noexcept
{
    // With 4 steps, a delay of 1000 and so a pattern of 1000, tap 3 has mirrored index 0 and reads
    // at 2000, while tap 0 has index 3 and reads at 2750. Taps past the last step are held at
    // index 0.
    const float mirrored = std::max (0.0f, steps - 1.0f - (float) tap);
    float push = 0.0f;

    if (swing != 0.0f)
    {
        // The index is fractional while the step count ramps, so the push follows a triangle: full
        // at odd indices, none at even ones and half at 2.5. That keeps a read from jumping when
        // the index passes from even to odd.
        const float odd = mirrored - 2.0f * std::trunc (mirrored / 2.0f);
        push = 0.5f * swing * std::min (odd, 2.0f - odd);
    }

    return ((mirrored + push) * 0.25f + 1.0f) * delay + pattern;
}

inline float patternLength (float steps, float delay) noexcept
{
    // A step is a quarter of the echo time, so 16 steps last 4 delays.
    return steps * delay * 0.25f;
}

inline float sanitise (float sample) noexcept
{
    // Used on everything that enters the history: a NaN or infinity stored there would return
    // through the feedback again and again.
    return std::isfinite (sample) ? sample : 0.0f;
}
} // namespace

EchoEngine::EchoEngine()
{
    // A side pair holds (1 - side, side). These two tables serve taps resting fully on one side,
    // so settledSidePairs can hand out a pointer instead of filling a buffer for each of them.
    for (int i = 0; i < maxRunLength; ++i)
    {
        scratch.leftSidePairs[2 * i] = 1.0f;
        scratch.rightSidePairs[2 * i + 1] = 1.0f;
    }
}

//==============================================================================
void EchoEngine::prepare (const EchoSnapshot& snapshot, double newSampleRate)
{
    // NaN, infinity, zero and negative rates fall back to 44100, since the ramp lengths and
    // coefficients below divide by the rate or scale with it.
    sampleRate = (std::isfinite (newSampleRate) && newSampleRate > 0.0) ? newSampleRate : 44100.0;
    const double rate = sampleRate;

    // The ring is sized for the longest time and step count at this rate, while only the memory
    // that the present settings need is mapped at once. An inactive echo asks for no more than the
    // first batch.
    history.prepare (snapshot.active ? historyDemand (snapshot, rate) : 0.0, rate * historySecondsPerHz);
    ringFrames = -1; // recomputed from the new ring below

    // The share of the remaining way that a gliding echo time covers per sample, for a time
    // constant of 0.12 s. At 48 kHz it is 1 - exp(-1 / 5760), about 0.00017.
    glideCoef = 1.0 - std::exp (-1.0 / ((double) 0.12f * rate));

    // At 48 kHz this is 1200 samples. The lower bound of 1 leaves a ramp to step through even at a
    // rate so low that 25 ms rounds down to 0.
    crossfade.reset (std::max (1, samplesFor (0.025, rate)));
    heldWetFade.reset (samplesFor (0.005, rate));
    swingSmoother.reset (samplesFor (0.12, rate));

    const int shortRamp = samplesFor (0.02, rate);
    // Must stay equal to the length given to the level and side smoothers below:
    // tapRampSamplesLeft is counted from it to tell when their ramps are surely over.
    tapRampLength = shortRamp;
    gate.reset (shortRamp);

    for (auto& smoother : tapLevelSmoothers)
        smoother.reset (shortRamp);

    for (auto& smoother : tapSideSmoothers)
        smoother.reset (shortRamp);

    for (auto* smoother : { &toneSmoother, &mixSmoother, &tailSmoother, &pingPongSmoother, &pendulumSmoother, &stepsSmoother, &duckingSmoother })
        smoother->reset (shortRamp);

    // The input follower rises with a time constant of 5 ms and falls with 200 ms, so ducking sets
    // in quickly and lets go slowly.
    attackCoef = 1.0f - (float) std::exp (-1.0 / (0.005 * rate));
    releaseCoef = 1.0f - (float) std::exp (-1.0 / (0.2 * rate));

    // Comes last, so that the smoothers get their start values after their ramp lengths have been
    // set.
    clear();
}

// Also forgets the gate, so the next process call puts it straight at its target instead of fading
// in.
void EchoEngine::clear()
{
    gate.setCurrentAndTargetValue (0.0f);
    gateInitialised = false;
    clearExceptGate();
}

// Brings the engine back to its start while keeping the gate, which process relies on when the
// gate has just closed. The blocks are not wiped: with validFrames at 0, readAt treats everything
// in them as silence.
void EchoEngine::clearExceptGate() noexcept
{
    envelope = 0.0f;
    history.resetRing();
    heldWetFade.setCurrentAndTargetValue (0.0f);

    for (int channel = 0; channel < 2; ++channel)
    {
        toneState[channel] = 0.0f;
        lastWet[channel] = 0.0f;
        heldWet[channel] = 0.0f;
    }

    tapMeters.fill (0.0f);
    writePos = 0;
    validFrames = 0;
    silentFrames = 0;
    // Makes the next prepareCall set the smoothers at once, so nothing ramps from settings that
    // belong to the time before the reset.
    paramsInitialised = false;
    currentTime = targetTime = 1.0;
    lastGlideBase = 0.0f;
    crossfadePending = false;
    crossfade.setCurrentAndTargetValue (0.0f);
    // The cached values here are ones that real settings cannot take: tones lie in 0..1, delays
    // are at least 1 and step counts at least 1. The first comparison therefore fails and the
    // values are worked out afresh.
    toneCache = -1.0f;
    cachedDelay = -1.0f;
    currentLevels.fill (0.0f);
    normSteps = -1;
    audibleMask = 0;
    audibleTaps = 0;
    lastPanFlips.fill (false);
    // A large count stands for tap ramps that may still be running, which rules out the shortcuts
    // for settled taps until new targets set a real count.
    tapRampSamplesLeft = std::numeric_limits<int>::max() / 2;
}

// Drops the echoes without a click: the last wet output is held and faded from 1 to 0 over 5 ms
// while the history behind it is forgotten. Smoothers and targets stay, so playing on needs no new
// set-up.
void EchoEngine::resetOnTransportStop()
{
    heldWet[0] = lastWet[0];
    heldWet[1] = lastWet[1];

    if (heldWetFade.getRampLength() > 0)
    {
        heldWetFade.setCurrentAndTargetValue (1.0f);
        heldWetFade.setTargetValue (0.0f);
    }
    else
    {
        // Without a ramp there is nothing to fade over, so the held output is silenced at once.
        heldWetFade.setCurrentAndTargetValue (0.0f);
    }

    toneState[0] = toneState[1] = 0.0f;
    envelope = 0.0f;
    tapMeters.fill (0.0f);
    // Goes with the ring reset below. beginSample assigns a block only at the first frame of a
    // slot, so starting in the middle of one would write through its old assignment.
    writePos = 0;
    history.resetRing();
    validFrames = 0;
    silentFrames = 0;
}

// Empties the meters, so they hold the peaks of one audio block, and takes the number of mapped
// blocks. In real time that number then stays put for all process calls of the block.
void EchoEngine::beginBlock (bool nonRealtime)
{
    offlineRendering = nonRealtime;
    tapMeters.fill (0.0f);
    history.publishMappedBlocks();
}

void EchoEngine::releaseMemory()
{
    history.releaseBlocks();
}

//==============================================================================
EchoEngine::TapPosition EchoEngine::positionFor (float distance) const noexcept
{
    TapPosition position;
    // A distance of 1 is the newest finished frame; 0 would be the one now being written. NaN
    // fails the comparison and lands on 1 too, and the upper limit keeps the interpolation's outer
    // points inside the ring.
    const float clamped = distance >= 1.0f ? std::min (distance, maxReadDistance) : 1.0f;
    // Truncation splits a distance such as 1375.25 into 1375 whole frames and a fraction of 0.25.
    position.whole = (int32_t) clamped;
    position.fraction = clamped - (float) position.whole;
    catmullRomWeights (position.fraction, position.weights);
    return position;
}

void EchoEngine::updateTapPositions (float delay, float swing, float steps) noexcept
{
    // The comparison is exact on purpose: a cached position may stand in for a fresh one only if
    // it would come out the same to the last bit.
    if (delay == cachedDelay && swing == cachedSwing && steps == cachedSteps)
        return;

    const float pattern = patternLength (steps, delay);

    // Fills the positions of silent taps too, so that a tap becoming audible under unchanged
    // settings needs no refill.
    for (int tap = 0; tap < maxTaps; ++tap)
    {
        forwardPositions[(size_t) tap] = positionFor (forwardDistance (tap, delay, swing));
        mirrorPositions[(size_t) tap] = positionFor (mirrorDistance (tap, delay, pattern, steps, swing));
    }

    cachedDelay = delay;
    cachedSwing = swing;
    cachedSteps = steps;
}

const float* EchoEngine::frameAt (int position) const noexcept
{
    // Position 20000 lies in slot 1 at frame 3616, which is float 7232 because left and right
    // alternate. The position must already be wrapped into the ring.
    return history.getSlotBlock (position >> blockShift) + 2 * (position & blockMask);
}

// Reads one frame at a distance behind the given write position. Frames farther back than valid
// count as silence, so stale block contents stay unheard. In mono the right result repeats the
// left.
void EchoEngine::readAt (int writePosition, int valid, const TapPosition& position, bool stereo, float& left, float& right) const noexcept
{
    const int whole = position.whole;

    if (position.fraction == 0.0f)
    {
        // A whole-number distance needs no neighbours. Distance valid is the oldest frame that may
        // be read, so only larger ones are silent.
        if (whole > valid)
        {
            left = right = 0.0f;
            return;
        }

        int framePos = writePosition - whole;
        // One wrap is enough, because a distance stays below the ring's length.
        if (framePos < 0)
            framePos += ringFrames;

        const float* frame = frameAt (framePos);
        left = frame[0];
        right = stereo ? frame[1] : left;
        return;
    }

    // Even the newest of the four points lies beyond the valid history, so all of them would be 0.
    if (whole - 1 > valid)
    {
        left = right = 0.0f;
        return;
    }

    float yl[4] {}, yr[4] {};
    int newest = writePosition - whole + 1; // the point at distance whole - 1
    if (newest < 0)
        newest += ringFrames;

    const int offset = newest & blockMask;

    // The first test keeps the newest point at distance 1 or more, the second keeps the oldest one
    // valid, and the third leaves three older frames before it in the same block.
    if (whole >= 2 && whole + 2 <= valid && offset >= 3)
    {
        // All four points valid and inside one block: read them straight.
        const float* frame = frameAt (newest);

        for (int point = 0; point < 4; ++point)
        {
            // Points get older as the index rises, so they lie at falling addresses, two floats
            // apart.
            yl[point] = frame[-2 * point];
            yr[point] = frame[-2 * point + 1];
        }
    }
    else
    {
        for (int point = 0; point < 4; ++point)
        {
            const int distance = whole - 1 + point;

            // Points outside the history keep their 0. With whole = 1, the first point has
            // distance 0, the frame still to be written, and is left out.
            if (distance < 1 || distance > valid)
                continue;

            int framePos = writePosition - distance;
            if (framePos < 0)
                framePos += ringFrames;

            const float* frame = frameAt (framePos);
            yl[point] = frame[0];
            yr[point] = frame[1];
        }
    }

    left = interpolate (position.weights, yl[0], yl[1], yl[2], yl[3]);
    right = stereo ? interpolate (position.weights, yr[0], yr[1], yr[2], yr[3]) : left;
}

// Reads relative to the present write position, for callers outside the run code. It checks the
// ring itself because process may not have adopted a newly prepared ring yet, and then answers
// with silence.
void EchoEngine::readFrame (int whole, float fraction, bool stereo, float& left, float& right) const noexcept
{
    if (ringFrames <= 0 || history.getRingFrames() != ringFrames)
    {
        left = right = 0.0f;
        return;
    }

    TapPosition position;
    const float wholeDistance = std::min ((float) std::max (whole, 1), maxReadDistance);
    position.whole = (int32_t) wholeDistance;
    // The upper limit is the largest float below 1, so the fraction cannot reach the next whole
    // frame.
    position.fraction = clampSafe (fraction, 0.0f, 0.99999994f);
    catmullRomWeights (position.fraction, position.weights);
    readAt (writePos, validFrames, position, stereo, left, right);
}

//==============================================================================
void EchoEngine::process (juce::AudioBuffer<float>& buffer, int start, int count, const EchoSnapshot& snapshot)
{
    process (buffer, start, count, snapshot, nullptr, 0);
}

// Renders one stretch of the buffer, with settings that may change at the given points. It decides
// whether the points fit into one call, asks for history, moves the gate, sets the targets and
// then advances by runs or single samples until the stretch is done or the gate closes.
void EchoEngine::process (juce::AudioBuffer<float>& buffer, int start, int count, const EchoSnapshot& snapshot,
                          const OutputPoint* points, int numPoints)
{
    const int channels = std::min (buffer.getNumChannels(), 2);
    const int length = buffer.getNumSamples();
    // The start is limited first, so that the room left for count is not negative.
    start = std::clamp (start, 0, std::max (length, 0));
    count = std::clamp (count, 0, length - start);

    if (channels < 1 || count < 1)
        return;

    if (points != nullptr && numPoints > 0)
    {
        // A point that moves the taps or the time starts a piece as a new call would; one at the
        // call's start, or out of order, would make a piece of no samples: such calls go piece by
        // piece, as do times that would not glide but crossfade.
        bool piecePoints = false, timePoints = false, rising = true;

        for (int n = 0; n < numPoints; ++n)
        {
            piecePoints = piecePoints || movesTaps (points[n]) || points[n].time > 0.0f;
            timePoints = timePoints || points[n].time > 0.0f;
            // Offsets 10, 20 pass in a call of 64 samples. Offsets 0, 20 or 10, 10 or 10, 64 do
            // not.
            rising = rising && points[n].offset > (n > 0 ? points[n - 1].offset : 0) && points[n].offset < count;
        }

        // Points that move only tone, mix and ducking stay in a single call even with equal or
        // unordered offsets, because taking them starts no new piece.
        if ((piecePoints && ! rising) || (timePoints && ! (snapshot.glideBaseTime > 0.0f)))
        {
            processPieceByPiece (buffer, start, count, snapshot, points, numPoints);
            return;
        }
    }

    // The four extra frames leave room for the outer interpolation points and rounding. Offline
    // this call may map memory at once, so the available blocks are read after it.
    history.requestFrames (snapshot.active ? historyDemand (snapshot, sampleRate) + 4.0 : 4.0, offlineRendering);

    // One block is held back, since the block being written is the one whose old contents are
    // going. With 256 blocks, 255 x 16384 = 4177920 frames count as history, and with a single
    // block none do.
    const int capacity = (std::max (history.getAvailableBlocks(), 1) - 1) * blockFrames;
    // Without usable memory or with the echo switched off, the gate heads for 0, which fades the
    // effect out and leaves the input.
    const float gateTarget = (capacity > 0 && snapshot.active) ? 1.0f : 0.0f;

    if (! gateInitialised)
    {
        // The first call after a clear starts at the target, so an echo that is on from the
        // beginning does not fade in.
        gate.setCurrentAndTargetValue (gateTarget);
        gateInitialised = true;
    }
    else
    {
        gate.setTargetValue (gateTarget);
    }

    // Returning here leaves the buffer as it came: without memory or with the gate shut, the input
    // passes unchanged.
    if (capacity == 0 || (! gate.isSmoothing() && gate.getCurrentValue() <= 0.0f))
        return;

    if (history.getRingFrames() != ringFrames)
    {
        ringFrames = history.getRingFrames();
        // The largest float not above ring frames - 3: a rounded-up limit could reach past the ring.
        const double limit = (double) ringFrames - 3.0;
        float distance = (float) limit;
        while ((double) distance > limit)
            distance = std::nextafter (distance, 0.0f);
        maxReadDistance = std::max (distance, 1.0f);
        // The cached positions were limited by the former maxReadDistance, so they are worked out
        // again for the new ring.
        cachedDelay = -1.0f;
    }

    if (writePos < 0 || writePos >= ringFrames)
        writePos = 0;

    CallState call;
    call.channels = channels;
    call.stereo = channels == 2;
    call.left = buffer.getWritePointer (0);
    call.right = call.stereo ? buffer.getWritePointer (1) : call.left;
    call.capacity = capacity;
    call.snapshot = &snapshot;
    // Point offsets count from this start and not from the beginning of the buffer, which is why
    // the loop keeps its own index.
    call.start = start;
    call.points = points;
    call.numPoints = points != nullptr ? std::max (numPoints, 0) : 0;
    call.pieceLevels = snapshot.levels;
    call.pieceTime = clampEchoTime (snapshot.time);

    call.count = count;
    prepareCall (call, snapshot);

    int index = 0;
    bool gateEnded = false;

    while (index < count && ! gateEnded)
    {
        // Points due at this sample are taken before anything steps, so that their targets already
        // apply to it.
        takeOutputPoints (call, index);

        if (runRendering && canRenderRun (call))
        {
            // No run is possible when the very next level update changes the audible taps.
            if (const int rendered = renderRun (call, index, count - index, gateEnded); rendered > 0)
            {
                index += rendered;
                continue;
            }
        }

        // The first sample after a tap retarget has had its level step in startTapsOfCall.
        // Stepping again would make the ramp one sample short.
        if (index != call.levelsFreshAt && call.levelsMoving)
            refreshLevels (call);

        // The order matters: beginSample writes the history frame and steps the ramps, the taps
        // read with writePos still on that frame, and endSample moves on only after the output is
        // done.
        const SampleFrame frame = beginSample (call, start + index);
        float sumLeft = 0.0f, sumRight = 0.0f;
        readTapsOfSample (call, frame, sumLeft, sumRight);
        finishSample (call, start + index, frame.terms, normGain, sumLeft, sumRight);
        gateEnded = endSample (call, frame);
        ++index;
    }

    if (gateEnded)
    {
        // The remaining samples of the call keep their input.
        clearExceptGate();
        return;
    }

    lastSounding = call.sounding;
    // Counts down the time in which tap ramps can still be running; at 0, later calls with the
    // same targets skip the tap set-up.
    tapRampSamplesLeft = std::max (0, tapRampSamplesLeft - count);
}

void EchoEngine::takeOutputPoints (CallState& call, int index) noexcept
{
    // Several points may be due at one index; they are taken in order and the last one wins.
    // nextPoint lives in the call state, so the run code goes on from where this stopped.
    for (; call.nextPoint < call.numPoints && call.points[call.nextPoint].offset <= index; ++call.nextPoint)
    {
        const auto& point = call.points[call.nextPoint];
        const int stepsBefore = call.stepsTarget;
        const float timeBefore = call.pieceTime;
        retargetOutputStageAndTime (call, point);

        if (movesTaps (point))
            retargetTaps (call, point, index);

        // Only the step count and the echo time enter the history demand, so points that leave
        // both alone ask for nothing.
        if (call.stepsTarget != stepsBefore || call.pieceTime != timeBefore)
            requestHistoryOfPiece (call);
    }
}

// Sets new targets without touching the present values, so the smoothers ramp on from where they
// are. The incoming values are limited just as prepareCall limits those of the snapshot.
void EchoEngine::retargetOutputStageAndTime (CallState& call, const OutputPoint& point) noexcept
{
    toneSmoother.setTargetValue (clampSafe (point.tone, 0.0f, 1.0f));
    mixSmoother.setTargetValue (clampSafe (point.mix, 0.0f, 1.0f));
    duckingSmoother.setTargetValue (clampSafe (point.ducking, 0.0f, 1.0f));

    // The call glides (process sends other calls piece by piece): a new call with the same glide
    // base would only head for the new time.
    if (point.time > 0.0f)
    {
        call.pieceTime = clampEchoTime (point.time);
        targetTime = (double) call.pieceTime;
    }
}

bool EchoEngine::movesTime (const OutputPoint& point) const noexcept
{
    // A point that repeats the present target time does not count as moving it, so it need not end
    // a steady run.
    return point.time > 0.0f && (double) clampEchoTime (point.time) != targetTime;
}

void EchoEngine::requestHistoryOfPiece (CallState& call) noexcept
{
    history.requestFrames (call.snapshot->active ? historyDemand (call.pieceTime, call.stepsTarget, sampleRate) + 4.0 : 4.0,
                           offlineRendering);
    // Offline the request may have mapped more blocks, so the usable history is worked out again
    // for the samples that follow.
    call.capacity = (std::max (history.getAvailableBlocks(), 1) - 1) * blockFrames;
}

// Tells a steady run whether tone, mix and ducking can be treated as constants. It looks only at
// points inside the run: with index 100 and length 64, those with offsets below 164.
bool EchoEngine::outputPointsMove (const CallState& call, int index, int length) const noexcept
{
    // A point whose values are the targets already retargets nothing.
    const float tone = toneSmoother.getTargetValue(), mix = mixSmoother.getTargetValue(), ducking = duckingSmoother.getTargetValue();

    for (int n = call.nextPoint; n < call.numPoints && call.points[n].offset < index + length; ++n)
    {
        const auto& point = call.points[n];

        if (! targetsApproximatelyEqual (clampSafe (point.tone, 0.0f, 1.0f), tone)
            || ! targetsApproximatelyEqual (clampSafe (point.mix, 0.0f, 1.0f), mix)
            || ! targetsApproximatelyEqual (clampSafe (point.ducking, 0.0f, 1.0f), ducking))
            return true;
    }

    return false;
}

// Gives the number of samples up to the next point that a run may not cross. When the levels ramp
// anyway, new levels can be crossed and only a different step count stops the run. A barrier at
// offset 164 seen from index 100 allows 64 samples, and the result is at least 1 so that the loop
// advances.
int EchoEngine::samplesBeforeNextTapPoint (const CallState& call, int index, bool crossLevels, bool crossTime) const noexcept
{
    for (int n = call.nextPoint; n < call.numPoints; ++n)
    {
        const auto& point = call.points[n];
        const bool barrier = (crossLevels ? (point.steps > 0 && std::clamp (point.steps, 1, 64) != call.stepsTarget) : movesTaps (point))
                             || (! crossTime && movesTime (point));

        if (barrier)
            return std::max (1, point.offset - index);
    }

    return call.count - index;
}

void EchoEngine::retargetTaps (CallState& call, const OutputPoint& point, int index) noexcept
{
    // The rest of a new call's set-up would change nothing: every other value is the call's.
    const int steps = point.steps > 0 ? std::clamp (point.steps, 1, 64) : call.stepsTarget;

    // A point without levels keeps those of the piece before it, which are then limited again for
    // its step count.
    if (point.levels != nullptr)
        call.pieceLevels = point.levels;

    alignas (32) float levelTargets[maxTaps];
    echokernels::limitLevels (call.pieceLevels, steps, levelTargets);

    call.stepsTarget = steps;
    stepsSmoother.setTargetValue ((float) steps);

    // The bytes are compared, so the shortcut is taken only if the limited levels match exactly.
    const bool targetsKept = steps == lastStepsTarget && std::memcmp (levelTargets, lastLevelTargets, sizeof (levelTargets)) == 0;
    const bool sameTapTargets = targetsKept && tapRampSamplesLeft == 0;

    if (! targetsKept)
    {
        std::memcpy (lastLevelTargets, levelTargets, sizeof (levelTargets));
        lastStepsTarget = steps;
        // The whole call's length: the count taken off at the call's end.
        tapRampSamplesLeft = tapRampLength + call.count;
    }

    // startTapsOfCall takes this sample's level step, so the index is noted for the loop and the
    // run code, which must not step it again.
    call.levelsFreshAt = index;

    // Nothing moved and no ramp is left, so the sounding count of the last set-up still holds.
    if (sameTapTargets)
    {
        call.sounding = lastSounding;
        call.levelsMoving = false;
        return;
    }

    for (int tap = 0; tap < maxTaps; ++tap)
        tapLevelSmoothers[(size_t) tap].setTargetValue (levelTargets[tap]);

    startTapsOfCall (call, steps);
}

// Handles points that one call cannot take by calling process once per stretch, without points, on
// a copy of the snapshot. The first stretch uses the original settings and each point changes the
// copy for those after it.
void EchoEngine::processPieceByPiece (juce::AudioBuffer<float>& buffer, int start, int count, const EchoSnapshot& snapshot,
                                      const OutputPoint* points, int numPoints)
{
    EchoSnapshot piece = snapshot;
    int from = 0;

    for (int n = 0; n <= numPoints; ++n)
    {
        // An offset lower than the last boundary is raised to it. With 100 samples and points at 0
        // and 40, the stretches are 0 to 0, 0 to 40 and 40 to 100; an empty one returns from
        // process before it changes anything.
        const int to = n < numPoints ? std::clamp (points[n].offset, from, count) : count;
        process (buffer, start + from, to - from, piece);

        if (n < numPoints)
        {
            const auto& point = points[n];
            piece.tone = point.tone;
            piece.mix = point.mix;
            piece.ducking = point.ducking;

            // A step count or time of 0 or less, and null levels, mean that the point leaves that
            // value alone. Tone, mix and ducking are taken from every point.
            if (point.steps > 0)
                piece.steps = point.steps;

            if (point.levels != nullptr)
                std::memcpy (piece.levels, point.levels, sizeof (piece.levels));

            if (point.time > 0.0f)
                piece.time = point.time;
        }

        from = to;
    }
}

// Turns the snapshot into smoother targets and decides whether the echo time will jump by
// crossfade or glide. It ends with the first level step of the call, unless the taps are known to
// be at rest.
void EchoEngine::prepareCall (CallState& call, const EchoSnapshot& snapshot)
{
    const float time = clampEchoTime (snapshot.time);
    const float tone = clampSafe (snapshot.tone, 0.0f, 1.0f);
    const float mix = clampSafe (snapshot.mix, 0.0f, 1.0f);
    const float swing = clampSafe (snapshot.swing, 0.0f, 1.0f);
    const float ducking = clampSafe (snapshot.ducking, 0.0f, 1.0f);
    // The limit of 0.85 keeps the feedback gain below 1, so repeats die away whatever the pendulum
    // setting.
    const float tail = clampSafe (snapshot.tail, 0.0f, 0.85f);
    const int steps = std::clamp (snapshot.steps, 1, 64);
    const float pingPong = snapshot.pingPong ? 1.0f : 0.0f;
    const float pendulum = snapshot.pendulum ? 1.0f : 0.0f;
    const float glideBase = snapshot.glideBaseTime > 0.0f ? snapshot.glideBaseTime : 0.0f;

    alignas (32) float levelTargets[maxTaps];
    echokernels::limitLevels (snapshot.levels, steps, levelTargets);

    call.stepsTarget = steps;

    // With the same tap targets as last time and every tap ramp over, the tap bookkeeping below
    // would change nothing: it is skipped, which keeps short calls cheap.
    const bool targetsKept = paramsInitialised && steps == lastStepsTarget
                             && std::memcmp (levelTargets, lastLevelTargets, sizeof (levelTargets)) == 0;
    const bool sameTapTargets = targetsKept && tapRampSamplesLeft == 0;

    if (! targetsKept)
    {
        std::memcpy (lastLevelTargets, levelTargets, sizeof (levelTargets));
        lastStepsTarget = steps;
        // The end of the call takes its sample count off again. With a ramp of 882 and a call of
        // 512 samples this stores 1394, which leaves 882 afterwards, so the count does not run out
        // before the ramps do.
        tapRampSamplesLeft = tapRampLength + call.count;
    }

    // After a clear there is nothing to ramp from, so the smoothers start at their targets. A ramp
    // here would sweep in from leftover values.
    if (! paramsInitialised)
    {
        currentTime = targetTime = (double) time;
        toneSmoother.setCurrentAndTargetValue (tone);
        mixSmoother.setCurrentAndTargetValue (mix);
        tailSmoother.setCurrentAndTargetValue (tail);
        swingSmoother.setCurrentAndTargetValue (swing);
        duckingSmoother.setCurrentAndTargetValue (ducking);
        pingPongSmoother.setCurrentAndTargetValue (pingPong);
        pendulumSmoother.setCurrentAndTargetValue (pendulum);
        stepsSmoother.setCurrentAndTargetValue ((float) steps);

        int audibleBefore = 0;

        for (int tap = 0; tap < maxTaps; ++tap)
        {
            tapLevelSmoothers[(size_t) tap].setCurrentAndTargetValue (levelTargets[tap]);
            // Sides alternate with the number of audible taps before this one, not with the tap
            // number. If taps 0, 2 and 3 sound, they get sides 0, 1 and 0. A flip inverts its own
            // tap and leaves the later ones alone.
            const bool side = snapshot.panFlips[tap] != ((audibleBefore & 1) != 0);
            tapSideSmoothers[(size_t) tap].setCurrentAndTargetValue (side ? 1.0f : 0.0f);

            if (tap < steps && levelTargets[tap] > audibleLevel)
                ++audibleBefore;
        }

        paramsInitialised = true;
    }
    else
    {
        // While gliding, only a new glide base calls for a crossfade; otherwise a new time or the
        // end of gliding does. A pending request is kept until beginSample takes it, even if later
        // calls bring no change.
        if (! crossfadePending)
            crossfadePending = glideBase > 0.0f ? glideBase != lastGlideBase
                                                : (targetTime != (double) time || lastGlideBase > 0.0f);

        targetTime = (double) time;
        toneSmoother.setTargetValue (tone);
        mixSmoother.setTargetValue (mix);
        tailSmoother.setTargetValue (tail);
        swingSmoother.setTargetValue (swing);
        duckingSmoother.setTargetValue (ducking);
        pingPongSmoother.setTargetValue (pingPong);
        pendulumSmoother.setTargetValue (pendulum);
        stepsSmoother.setTargetValue ((float) steps);

        if (! sameTapTargets)
            for (int tap = 0; tap < maxTaps; ++tap)
                tapLevelSmoothers[(size_t) tap].setTargetValue (levelTargets[tap]);
    }

    lastGlideBase = glideBase;
    call.glides = glideBase > 0.0f;

    // The flips are compared apart from the levels, because they can move the sides while all
    // level targets stay the same.
    call.patternChanged = std::memcmp (snapshot.panFlips, lastPanFlips.data(), sizeof (snapshot.panFlips)) != 0;
    std::memcpy (lastPanFlips.data(), snapshot.panFlips, sizeof (snapshot.panFlips));

    // Every tap is at rest and on its side, so the set-up below would only repeat the last result.
    if (sameTapTargets && ! call.patternChanged)
    {
        call.sounding = lastSounding;
        call.levelsMoving = false;
        return;
    }

    startTapsOfCall (call, steps);
}

void EchoEngine::startTapsOfCall (CallState& call, int steps) noexcept
{
    // Taps beyond the sounding count are silent and settled this call, so they are not visited.
    call.sounding = 0;
    // Looks from the top for the highest tap that still matters. When the steps drop from 16 to 8,
    // taps 8 to 15 are kept until they have faded out, and then the count falls to 8.
    for (int tap = maxTaps - 1; tap >= 0; --tap)
    {
        if (tap + 1 <= steps)
        {
            call.sounding = steps;
            break;
        }

        if (currentLevels[(size_t) tap] != 0.0f || tapLevelSmoothers[(size_t) tap].isSmoothing()
            || tapSideSmoothers[(size_t) tap].isSmoothing())
        {
            call.sounding = tap + 1;
            break;
        }
    }

    call.levelsMoving = false;
    for (int tap = 0; tap < call.sounding; ++tap)
        if (tapLevelSmoothers[(size_t) tap].isSmoothing())
            call.levelsMoving = true;

    // The first sample's level and side update, which every call makes.
    refreshLevels (call);
    // Stored after refreshLevels, which may have raised the count for a tap whose side has begun
    // to move.
    lastSounding = call.sounding;
}

// Advances every sounding tap's level by one sample and updates what depends on it. Two masks come
// out: audible covers all taps that can be heard, including those fading out past the last step,
// while mask covers only those inside the pattern and decides the sides.
void EchoEngine::refreshLevels (CallState& call) noexcept
{
    bool changed = false;
    uint64_t mask = 0, audible = 0;

    for (int tap = 0; tap < call.sounding; ++tap)
    {
        const float level = tapLevelSmoothers[(size_t) tap].getNextValue();

        if (level != currentLevels[(size_t) tap])
        {
            currentLevels[(size_t) tap] = level;
            changed = true;
        }

        if (level > audibleLevel)
        {
            audible |= (uint64_t) 1 << tap;

            if (tap < call.stepsTarget)
                mask |= (uint64_t) 1 << tap;
        }
    }

    audibleTaps = audible;

    if (changed || call.stepsTarget != normSteps)
    {
        normSteps = call.stepsTarget;
        float sumOfSquares = 0.0f;

        for (const auto level : currentLevels)
            sumOfSquares += level * level;

        // Scales down loud patterns without raising quiet ones: four taps at 1.0 have a square sum
        // of 4 and get a gain of 0.5, while one tap at 0.5 keeps a gain of 1.
        normGain = 1.0f / std::max (1.0f, std::sqrt (sumOfSquares));
    }

    // Sides depend on which taps sound and on the flips, so they are worked out again only when
    // one of these has changed.
    if (call.patternChanged || mask != audibleMask)
        refreshSides (call, mask);

    call.patternChanged = false;
}

void EchoEngine::refreshSides (CallState& call, uint64_t mask) noexcept
{
    int audibleBefore = 0;
    // Side ramps may start here, so the countdown that marks the taps as settled begins again.
    tapRampSamplesLeft = tapRampLength + call.count;

    for (int tap = 0; tap < maxTaps; ++tap)
    {
        // The same rule as in prepareCall, but here the sides ramp to their places, so a tap
        // joining the pattern does not make the later ones click.
        const bool side = call.snapshot->panFlips[tap] != ((audibleBefore & 1) != 0);
        auto& smoother = tapSideSmoothers[(size_t) tap];
        smoother.setTargetValue (side ? 1.0f : 0.0f);

        // Taps past the sounding count are not visited, so the count is raised to let this ramp be
        // stepped to its end.
        if (smoother.isSmoothing() && tap + 1 > call.sounding)
            call.sounding = tap + 1;

        if (((mask >> tap) & 1) != 0)
            ++audibleBefore;
    }

    audibleMask = mask;
}

bool EchoEngine::canRenderRun (const CallState& call) const noexcept
{
    // A crossfade, a glide or a swing or steps ramp only moves the read positions from sample to
    // sample; a crossfade's two times are read tap by tap as well.
    return call.stereo;
}

bool EchoEngine::levelsRamp (const CallState& call) const noexcept
{
    // levelsMoving is set per call and may outlast the ramps, so the smoothers themselves decide.
    if (call.levelsMoving)
        for (int tap = 0; tap < call.sounding; ++tap)
            if (tapLevelSmoothers[(size_t) tap].isSmoothing())
                return true;

    return false;
}

void EchoEngine::retargetLevels (LinearSmoother* smoothers, int sounding, const float* targets) noexcept
{
    // Taps from the sounding count on are settled at 0 and stay there while the step count stays.
    for (int tap = 0; tap < sounding; ++tap)
        smoothers[tap].setTargetValue (targets[tap]);
}

void EchoEngine::holdSettledRows (int sounding, int from, uint32_t rampingGroups) noexcept
{
    // A settled tap's row holds its level up to the end; a row that does so already is kept, so
    // that taps which stay put cost nothing from run to run.
    for (int tap = 0; tap < maxTaps; ++tap)
    {
        if (((rampingGroups >> (tap / 8)) & 1) != 0)
        {
            rowFrom[(size_t) tap] = std::numeric_limits<int>::max(); // the ramps write over it
            continue;
        }

        if (tap >= sounding)
            continue;

        const float level = levelRamps.target[tap];

        // rowFrom is the first sample from which a row holds its level to the end. A row that
        // starts early enough with the same bits can stay.
        if (rowFrom[(size_t) tap] <= from && std::memcmp (&rowLevels[(size_t) tap], &level, sizeof (level)) == 0)
            continue;

        float* row = scratch.levelPairs[tap];
        // Filled to the end of the row and not just of this run, so that a longer run later can
        // use it without another fill.
        std::fill (row + 2 * from, row + levelRowLength, level);
        rowLevels[(size_t) tap] = level;
        rowFrom[(size_t) tap] = from;
    }
}

// Steps copies of the level ramps ahead of a run and writes each tap's levels into its row. It
// stops early where the set of audible taps would change, because a run reads a fixed set. The
// smoothers themselves stay untouched until commitLevels knows the final length. The return value
// is the run length, and steps the number of ramp steps taken.
int EchoEngine::stepLevelCopies (const CallState& call, int index, bool levelsFresh, int limit, int& steps) noexcept
{
    auto& ramps = levelRamps;
    const int sounding = call.sounding;
    // Shifting a 64-bit value by 64 is undefined, so a full set of taps is spelled out.
    const uint64_t considered = sounding >= 64 ? ~(uint64_t) 0 : ((uint64_t) 1 << sounding) - 1;

    for (int tap = 0; tap < maxTaps; ++tap)
    {
        const auto& smoother = tapLevelSmoothers[(size_t) tap];
        ramps.current[tap] = smoother.getCurrentValue();
        ramps.target[tap] = smoother.getTargetValue();
        ramps.step[tap] = smoother.getStep();
        ramps.countdown[tap] = smoother.getRemainingSteps();
        ramps.length[tap] = smoother.getRampLength();
    }

    // The first sample of a call has had its update already.
    const int first = levelsFresh && limit > 0 ? 1 : 0;
    int i = first;

    // The largest level of each tap over the run feeds the meter bound. It starts from the first
    // sample when that already has its level and is not stepped here.
    for (int tap = 0; tap < maxTaps; ++tap)
        ramps.largest[tap] = first == 1 ? currentLevels[(size_t) tap] : 0.0f;
    int pointCursor = call.nextPoint;
    const float* pieceLevels = call.pieceLevels;
    // No real group mask has all bits set, since at most 64 taps make 8 groups. The first round
    // therefore always sorts out the settled taps.
    uint32_t lastGroups = ~0u;
    uint64_t settled = 0;

    while (i < limit)
    {
        bool jumped = false;

        if (pointCursor < call.numPoints && call.points[pointCursor].offset <= index + i)
        {
            // Of several points due at one sample only the last levels count. They are tracked in
            // a local, because the run may still turn out shorter.
            for (; pointCursor < call.numPoints && call.points[pointCursor].offset <= index + i; ++pointCursor)
                if (call.points[pointCursor].levels != nullptr)
                    pieceLevels = call.points[pointCursor].levels;

            alignas (32) float targets[maxTaps];
            echokernels::limitLevels (pieceLevels, call.stepsTarget, targets);
            jumped = echokernels::retargetLevelRamps (ramps, targets, considered);
        }

        // The ramps keep one direction up to the next point, so the kernel can step the whole
        // stretch in one go.
        const int end = pointCursor < call.numPoints ? std::min (limit, call.points[pointCursor].offset - index) : limit;

        // Only groups of eight taps with a ramp in them are stepped.
        const uint32_t groups = echokernels::rampingGroups (ramps, sounding);

        // The settled taps and their rows stay as they are while the same groups ramp.
        if (groups != lastGroups || jumped)
        {
            uint64_t settledAudible = 0;
            settled = 0;

            for (int tap = 0; tap < sounding; ++tap)
            {
                if (((groups >> (tap / 8)) & 1) == 0)
                {
                    settled |= (uint64_t) 1 << tap;
                    if (ramps.target[tap] > audibleLevel)
                        settledAudible |= (uint64_t) 1 << tap;
                }
            }

            holdSettledRows (sounding, i, groups);
            lastGroups = groups;

            // Each round clears the lowest set bit, so the loop visits just the settled taps.
            for (uint64_t taps = settled; taps != 0; taps &= taps - 1)
            {
                const int tap = __builtin_ctzll (taps);
                ramps.largest[tap] = std::max (ramps.largest[tap], ramps.target[tap]);
            }

            // A tap that has settled may have crossed the audible level with its last step. The
            // run ends before this sample, and the single-sample path refreshes the mask and the
            // sides.
            if (((settledAudible ^ audibleTaps) & settled) != 0)
                break;
        }

        const int stepped = echokernels::stepLevelRamps (ramps, groups, &scratch.levelPairs[0][0], levelRowLength, i, end - i,
                                                         audibleTaps, considered & ~settled, audibleLevel);
        i += stepped;

        if (i < end)
            break; // the audible taps change at sample i: it is left to a single sample
    }

    // Sample 0 was stepped before the run, so its level is put into the rows by hand.
    if (first == 1)
    {
        for (int tap = 0; tap < sounding; ++tap)
        {
            const float level = currentLevels[(size_t) tap];
            float* row = scratch.levelPairs[tap];
            const bool held = std::memcmp (&rowLevels[(size_t) tap], &level, sizeof (level)) == 0;
            row[0] = row[1] = level;
            // If the row already holds this same level from sample 1 on, it now holds it from 0
            // and counts as constant for the whole run. Otherwise it is constant from sample 1 at
            // the earliest.
            rowFrom[(size_t) tap] = held && rowFrom[(size_t) tap] <= 1 ? 0 : std::max (rowFrom[(size_t) tap], 1);
        }
    }

    steps = i - first;
    return i;
}

// Records the tap points that a finished run has passed. commitLevels has already retargeted the
// smoothers, so only the bookkeeping is brought up to date here. nextPoint is counted again from
// fromPoint, since the run worked with local cursors.
void EchoEngine::takeCrossedTapPoints (CallState& call, int fromPoint, int index, int length) noexcept
{
    // Only the last targets are kept; the ramp count starts again with any of them, which can only
    // leave it longer than the ramps last.
    bool crossed = false;

    for (call.nextPoint = fromPoint; call.nextPoint < call.numPoints && call.points[call.nextPoint].offset < index + length; ++call.nextPoint)
    {
        const auto& point = call.points[call.nextPoint];

        if (! movesTaps (point))
            continue;

        if (point.levels != nullptr)
            call.pieceLevels = point.levels;

        crossed = true;
    }

    if (crossed)
    {
        echokernels::limitLevels (call.pieceLevels, call.stepsTarget, lastLevelTargets);
        lastStepsTarget = call.stepsTarget;
        tapRampSamplesLeft = tapRampLength + call.count;
        // The crossed levels may have started new ramps, so the rest of the call has to look at
        // the smoothers again.
        call.levelsMoving = true;
    }
}

// Brings the real level smoothers to the end of a run whose length is now fixed, then works out
// the output gain of each sample from the rows. Afterwards currentLevels and normGain are those of
// the last sample, as if the run had gone sample by sample.
void EchoEngine::commitLevels (CallState& call, int index, bool levelsFresh, int length, int stepsTaken) noexcept
{
    auto& run = scratch;
    const int sounding = call.sounding;
    const int first = levelsFresh ? 1 : 0;
    const int steps = length - first;
    const int pointsBefore = call.nextPoint;
    const float* levelsBefore = call.pieceLevels;

    // The run holds at most the one sample whose levels were fresh, so no ramp moves and the
    // present gain covers it.
    if (steps <= 0)
    {
        if (length > 0)
            run.gainPairs[0] = run.gainPairs[1] = normGain;
        runGainMax = normGain;
        return;
    }

    // The copies stopped exactly at the end of the run, so their state can be taken over as it is.
    if (stepsTaken == steps)
    {
        for (int tap = 0; tap < sounding; ++tap)
            tapLevelSmoothers[(size_t) tap].restore (levelRamps.current[tap], levelRamps.target[tap], levelRamps.step[tap],
                                                     levelRamps.countdown[tap]);
    }
    else
    {
        // The copies went one sample further: the run is stepped again, with the same retargets.
        int pointCursor = pointsBefore;
        const float* pieceLevels = levelsBefore;

        for (int i = first; i < length; ++i)
        {
            if (pointCursor < call.numPoints && call.points[pointCursor].offset <= index + i)
            {
                for (; pointCursor < call.numPoints && call.points[pointCursor].offset <= index + i; ++pointCursor)
                    if (call.points[pointCursor].levels != nullptr)
                        pieceLevels = call.points[pointCursor].levels;

                alignas (32) float targets[maxTaps];
                echokernels::limitLevels (pieceLevels, call.stepsTarget, targets);
                retargetLevels (tapLevelSmoothers.data(), sounding, targets);
            }

            for (int tap = 0; tap < sounding; ++tap)
                tapLevelSmoothers[(size_t) tap].getNextValue();
        }
    }

    // Level rows hold each value twice, for left and right, so sample length - 1 sits at index 2 x
    // (length - 1).
    for (int tap = 0; tap < sounding; ++tap)
        currentLevels[(size_t) tap] = run.levelPairs[tap][2 * (length - 1)];

    // Each sample's output gain from its levels, summed in tap order as a single sample sums them;
    // the samples are independent, so the sums go side by side.
    float* sums = run.gainPairs;
    const int from = 2 * first, to = 2 * length;

    // The leading taps whose rows hold one level over the run add the same squares to every sum.
    int tap = 0;
    float leading = 0.0f;

    // Only the taps before the first moving row can be added up in advance. Taking a constant row
    // from further back would change the order of the additions and with it the rounding.
    for (; tap < sounding && rowFrom[(size_t) tap] <= first; ++tap)
        leading += run.levelPairs[tap][from] * run.levelPairs[tap][from];

    // The rows after the last one that moves hold their current levels: those are added without
    // reading the rows.
    int rowTaps = sounding;
    while (rowTaps > tap && rowFrom[(size_t) rowTaps - 1] <= first)
        --rowTaps;

    std::fill (sums + from, sums + to, leading);
    echokernels::addSquaredLevels (&run.levelPairs[0][0], levelRowLength, tap, rowTaps, currentLevels.data(), from, to, sums);

    echokernels::gainsFromSquares (sums + from, to - from);

    // Sample 0 had its gain worked out by refreshLevels and takes it from there.
    if (first == 1)
        sums[0] = sums[1] = normGain;

    // Kept for levelRampMeterBound, which uses it to skip meter work that could not raise a meter.
    runGainMax = echokernels::largestOf (sums, to);

    normGain = sums[to - 1];
}

//==============================================================================
EchoEngine::SampleFrame EchoEngine::beginSample (const CallState& call, int index) noexcept
{
    SampleFrame frame;
    const double rate = sampleRate;

    // A slot gets its block when the write position enters it, before the first access further
    // down.
    if ((writePos & blockMask) == 0)
        history.assignSlotBlock (writePos >> blockShift);

    float amount = 0.0f;

    if (crossfade.isSmoothing())
    {
        amount = crossfade.getNextValue();

        // The fade has arrived: the new time becomes the present one and the amount goes back to
        // 0, so the second set of reads stops.
        if (amount == 1.0f)
        {
            currentTime = newTime;
            amount = 0.0f;
        }
    }
    else if (crossfadePending)
    {
        // Cleared even if the times turn out equal, in which case no fade is needed. Changes that
        // arrive during a fade wait here until it is over.
        crossfadePending = false;

        if (currentTime != targetTime)
        {
            newTime = targetTime;
            crossfade.setCurrentAndTargetValue (0.0f);
            crossfade.setTargetValue (1.0f);
            amount = crossfade.getNextValue();

            // Only a one-sample ramp lands on 1 at once; it must still hand over the time.
            if (amount == 1.0f)
            {
                currentTime = newTime;
                amount = 0.0f;
            }
        }
    }
    else if (call.glides)
    {
        const double difference = targetTime - currentTime;

        // A glide closes a fixed share of the gap per sample, by at most 4 frames of delay each
        // time. Once the gap is below a ten-thousandth of a frame it snaps to the target, which
        // lets the tests for equal times see the glide as finished.
        if (std::abs (difference) * rate > 0.0001)
            currentTime += std::clamp (difference * glideCoef, -4.0 / rate, 4.0 / rate);
        else
            currentTime = targetTime;
    }

    frame.crossfadeAmount = amount;
    frame.steps = stepsSmoother.getNextValue();
    frame.delay = std::max (1.0f, (float) (currentTime * rate));
    // A new delay of 0 goes with an amount of 0, and the reads at the new time are skipped then.
    frame.newDelay = amount > 0.0f ? std::max (1.0f, (float) (newTime * rate)) : 0.0f;

    const float tone = toneSmoother.getNextValue();
    const float mix = mixSmoother.getNextValue();
    frame.tail = tailSmoother.getNextValue();
    // Every ramp is stepped once per sample even if its value goes unused, so that all of them
    // keep the same time.
    frame.swing = swingSmoother.getNextValue();
    const float ducking = duckingSmoother.getNextValue();
    frame.pingPong = pingPongSmoother.getNextValue();
    frame.pendulum = pendulumSmoother.getNextValue();

    updateToneCoefficient (tone);

    frame.terms.coefficient = toneCoef;
    frame.terms.gate = gate.getNextValue();

    // A non-finite sample enters the echo path as silence; the dry path keeps it as given.
    const float inLeft = sanitise (call.left[index]);
    const float inRight = call.stereo ? sanitise (call.right[index]) : inLeft;
    frame.terms.inLeft = inLeft;
    frame.terms.inRight = inRight;
    frame.peak = std::max (std::abs (inLeft), std::abs (inRight));

    // Moves towards the input peak with the attack share when rising and the release share when
    // falling.
    envelope += (frame.peak - envelope) * (frame.peak > envelope ? attackCoef : releaseCoef);
    // Silence gives 0. A follower value of 1 gives 1/16 - 1 = -0.9375, so full ducking leaves a
    // sixteenth of the wet level.
    const float duck = 1.0f / (1.0f + 15.0f * envelope) - 1.0f;

    frame.pattern = patternLength (frame.steps, frame.delay);
    frame.newPattern = patternLength (frame.steps, frame.newDelay);

    float feedbackLeft[2] {}, feedbackRight[2] {};

    if (frame.tail > 0.0f)
    {
        for (int pass = 0; pass < 2; ++pass)
        {
            // Pass 0 reads one pattern back and pass 1 two patterns back. A pass that the pendulum
            // weighs with 0 is left out.
            if (pass == 0 ? ! (frame.pendulum < 1.0f) : ! (frame.pendulum > 0.0f))
                continue;

            const float passes = (float) (pass + 1);
            // Reads before the present frame is written. The distance is at least 1, so only
            // finished frames are used.
            readAt (writePos, validFrames, positionFor (passes * frame.pattern), call.stereo, feedbackLeft[pass], feedbackRight[pass]);

            if (amount > 0.0f)
            {
                float newLeft, newRight;
                readAt (writePos, validFrames, positionFor (passes * frame.newPattern), call.stereo, newLeft, newRight);
                feedbackLeft[pass] = feedbackLeft[pass] + (newLeft - feedbackLeft[pass]) * amount;
                feedbackRight[pass] = feedbackRight[pass] + (newRight - feedbackRight[pass]) * amount;
            }
        }
    }

    const float singleGain = (1.0f - frame.pendulum) * frame.tail;
    // Two pattern lengths pass before this feedback returns, so the tail counts twice. A tail of
    // 0.5 with full pendulum feeds back 0.25 from two patterns ago and nothing from one.
    const float doubleGain = frame.tail * frame.tail * frame.pendulum;
    float* written = history.getSlotBlock (writePos >> blockShift) + 2 * (writePos & blockMask);
    // Checked again after the sum, since finite values can still add up to an overflow.
    written[0] = sanitise (inLeft + singleGain * feedbackLeft[0] + doubleGain * feedbackLeft[1]);
    written[1] = sanitise (inRight + singleGain * feedbackRight[0] + doubleGain * feedbackRight[1]);

    // Up to the middle the dry part stays full and the wet one rises; beyond it the dry part
    // falls. A mix of 0.25 gives dry 1 and wet 0.5, a mix of 0.5 gives 1 and 1, and 0.75 gives 0.5
    // and 1.
    frame.terms.dry = std::min (1.0f, 2.0f * (1.0f - mix));
    frame.terms.wet = std::min (1.0f, 2.0f * mix) * (1.0f + ducking * duck);
    frame.terms.held = heldWetFade.getNextValue();
    return frame;
}

void EchoEngine::readTapsOfSample (CallState& call, const SampleFrame& frame, float& sumLeft, float& sumRight) noexcept
{
    const bool stereo = call.stereo;
    // With one channel there are no sides to swap between.
    const float pingPong = stereo ? frame.pingPong : 0.0f;
    const bool mirror = frame.pendulum > 0.0f && frame.tail > 0.0f;
    const float mirrorGain = frame.tail * frame.pendulum;
    const float amount = frame.crossfadeAmount;
    // The cached positions may be used only if all three settings match exactly; otherwise each
    // tap works out its own.
    const bool cached = frame.delay == cachedDelay && frame.swing == cachedSwing && frame.steps == cachedSteps;

    for (int tap = 0; tap < call.sounding; ++tap)
    {
        // Stepped before the level test, so that the side of a silent tap goes on moving and is
        // right when the tap returns.
        const float side = tapSideSmoothers[(size_t) tap].getNextValue();
        const float level = currentLevels[(size_t) tap];

        if (level <= audibleLevel)
            continue;

        float left, right;
        readAt (writePos, validFrames,
                cached ? forwardPositions[(size_t) tap] : positionFor (forwardDistance (tap, frame.delay, frame.swing)),
                stereo, left, right);

        // During a crossfade the tap is read at the old and the new time, and the two reads are
        // blended by the amount.
        if (amount > 0.0f)
        {
            float newLeft, newRight;
            readAt (writePos, validFrames, positionFor (forwardDistance (tap, frame.newDelay, frame.swing)), stereo, newLeft, newRight);
            left = left + (newLeft - left) * amount;
            right = right + (newRight - right) * amount;
        }

        float mirrorLeft = 0.0f, mirrorRight = 0.0f;

        if (mirror)
        {
            readAt (writePos, validFrames,
                    cached ? mirrorPositions[(size_t) tap]
                           : positionFor (mirrorDistance (tap, frame.delay, frame.pattern, frame.steps, frame.swing)),
                    stereo, mirrorLeft, mirrorRight);

            if (amount > 0.0f)
            {
                float newLeft, newRight;
                readAt (writePos, validFrames,
                        positionFor (mirrorDistance (tap, frame.newDelay, frame.newPattern, frame.steps, frame.swing)),
                        stereo, newLeft, newRight);
                mirrorLeft = mirrorLeft + (newLeft - mirrorLeft) * amount;
                mirrorRight = mirrorRight + (newRight - mirrorRight) * amount;
            }

        }

        float sums[2] { sumLeft, sumRight };
        const bool loud = echokernels::combineFrame (left, right, mirror, mirrorLeft, mirrorRight, mirrorGain, level, 1.0f - side, side,
                                                     pingPong, sums);
        sumLeft = sums[0];
        sumRight = sums[1];
        // The meter keeps the highest value since beginBlock, and a tap without loud enough audio
        // leaves it alone.
        tapMeters[(size_t) tap] = std::max (tapMeters[(size_t) tap], loud ? normGain * level : 0.0f);
    }
}

void EchoEngine::finishSample (const CallState& call, int index, const OutputTerms& terms, float gain, float sumLeft, float sumRight) noexcept
{
    const float sums[2] { sumLeft, sumRight };

    for (int channel = 0; channel < 2; ++channel)
    {
        // A one-pole low-pass: the state moves towards the scaled sum by the coefficient, and 1
        // would pass it straight through.
        toneState[channel] += terms.coefficient * (gain * sums[channel] - toneState[channel]);

        // An overflow in the echoes must not keep the filter broken for good.
        if (! std::isfinite (toneState[channel]))
            toneState[channel] = 0.0f;
    }

    float* outputs[2] { call.left, call.right };
    const float inputs[2] { terms.inLeft, terms.inRight };

    for (int channel = 0; channel < call.channels; ++channel)
    {
        // The sample as it came in, which may be non-finite, while the echo terms use the cleaned
        // value.
        const float given = outputs[channel][index];
        const float wet = toneState[channel] * terms.wet;
        const float held = heldWet[channel] * terms.held;
        // Includes the part still held from an earlier stop, so that another stop during the fade
        // begins from what was really heard.
        lastWet[channel] = terms.gate * wet + held;
        // With the gate at 1 and a finite input this is input x dry + wet. With the gate at 0 the
        // input is left as given, and the held tail is added either way.
        outputs[channel][index] = (inputs[channel] * (terms.dry - 1.0f) + wet) * terms.gate + given + held;
    }
}

// Moves the write position on, updates how much history may be read, and reports whether the gate
// has just closed.
bool EchoEngine::endSample (const CallState& call, const SampleFrame& frame) noexcept
{
    if (++writePos >= ringFrames)
        writePos = 0;

    // Stops at the capacity, since older frames lie in blocks that are being reused.
    validFrames = std::min (validFrames + 1, call.capacity);

    // After enough silence, forget audio beyond the longest current read, so that a longer
    // time or step count later never brings it back.
    if (frame.peak > 0.0f)
    {
        silentFrames = 0;
    }
    else if (silentFrames < call.capacity)
    {
        ++silentFrames;

        // While a crossfade or a step ramp runs, the longest read is still changing, so nothing is
        // trimmed.
        if (frame.crossfadeAmount == 0.0f && ! stepsSmoother.isSmoothing())
        {
            const int lastTap = call.stepsTarget - 1;
            // An odd last tap is reckoned with full swing whatever the present swing, so a later
            // swing change does not reach into forgotten audio.
            float reach = frame.delay * (((float) lastTap + ((lastTap & 1) != 0 ? 0.5f : 0.0f)) * 0.25f + 1.0f);

            if (frame.tail > 0.0f && frame.pendulum > 0.0f)
                reach += frame.pattern;

            // With 4 steps and a delay of 1000 the last tap reaches 3.5 x 0.25 + 1 = 1.875 delays,
            // so the limit is 1875 + 3 = 1878 frames. The 3 covers the interpolation's older
            // points and rounding. Very long reaches skip the conversion, which would overflow an
            // int.
            const int limit = reach < 2.0e9f ? (int) reach + 3 : std::numeric_limits<int>::max();

            if (silentFrames >= limit)
                validFrames = std::min (validFrames, limit);
        }
    }

    return ! gate.isSmoothing() && gate.getCurrentValue() <= 0.0f;
}

//==============================================================================
int EchoEngine::renderRun (CallState& call, int index, int available, bool& gateEnded) noexcept
{
    const bool levelRamp = levelsRamp (call);
    const bool crossfading = crossfade.isSmoothing() || crossfadePending;

    // A steady run goes on through the output points; the stage they move takes them itself.
    // It stops before a point that moves the taps, which would change what it takes as settled,
    // unless the levels ramp anyway: then only a new step count stops it.
    if (! crossfading && isSteady (call))
        if (const int rendered = renderSteadyRun (call, index, std::min (available, samplesBeforeNextTapPoint (call, index, levelRamp, false)),
                                                  levelRamp);
            rendered > 0)
            return rendered;

    const int first = call.start + index;
    const bool levelsFresh = index == call.levelsFreshAt;
    auto& run = scratch;
    const int firstWritePos = writePos;
    // A run goes on through points that retarget the output stage and the time, and while levels
    // ramp anyway through those that only retarget them; a new step count moves the sides and the
    // pattern and ends it.
    const int beforePoint = samplesBeforeNextTapPoint (call, index, levelRamp, true);
    // A run also ends at the end of the block being written, so all its frames go into one slot.
    // From write position 16300 that leaves 84 samples.
    int limit = std::min ({ available, beforePoint, levelRamp ? maxLevelRun : maxRunLength, blockFrames - (writePos & blockMask) });
    int levelSteps = 0;

    if (levelRamp)
    {
        // The levels come first, because a change in the audible taps can shorten the run before
        // anything has been written.
        limit = stepLevelCopies (call, index, levelsFresh, limit, levelSteps);

        if (limit == 0)
            return 0;
    }

    // While the time glides or swing or steps ramp, every sample has its own distances and the
    // cache would only be refilled for nothing.
    if (currentTime == targetTime && ! swingSmoother.isSmoothing() && ! stepsSmoother.isSmoothing())
        updateTapPositions (std::max (1.0f, (float) (currentTime * sampleRate)),
                            swingSmoother.getCurrentValue(),
                            stepsSmoother.getCurrentValue());

    // Pass 1, sample by sample: ramps, envelope, feedback and the history write.
    RunShape shape;
    shape.firstWritePos = firstWritePos;
    shape.perFrame = true;
    shape.levelRamp = levelRamp;

    int length = 0;
    // A local cursor: commitLevels still needs the call's own one at the start of the run to apply
    // the same points to the levels.
    int pointCursor = call.nextPoint;

    while (length < limit)
    {
        // What a new call at a point crossed here does first; its taps wait for takeCrossedTapPoints.
        for (; pointCursor < call.numPoints && call.points[pointCursor].offset <= index + length; ++pointCursor)
        {
            const float timeBefore = call.pieceTime;
            retargetOutputStageAndTime (call, call.points[pointCursor]);

            if (call.pieceTime != timeBefore)
                requestHistoryOfPiece (call);
        }

        const SampleFrame frame = beginSample (call, first + length);
        // The taps are read only after the whole run is written, so each sample keeps the valid
        // count it had at its turn. The smallest and largest of them let validityOf judge a tap
        // for the whole run.
        run.valid[length] = validFrames;
        shape.minValid = std::min (shape.minValid, validFrames);
        shape.maxValid = std::max (shape.maxValid, validFrames);

        const bool mirror = frame.pendulum > 0.0f && frame.tail > 0.0f;
        run.mirrorOn[length] = mirror;
        // One sample with the mirror on is enough to make the tap pass read it; the samples
        // without it carry a mirror gain of 0.
        shape.anyMirror = shape.anyMirror || mirror;
        run.pingPongPairs[2 * length] = run.pingPongPairs[2 * length + 1] = frame.pingPong;
        run.mirrorGainPairs[2 * length] = run.mirrorGainPairs[2 * length + 1] = mirror ? frame.tail * frame.pendulum : 0.0f;
        run.terms[length] = frame.terms;
        run.delays[length] = frame.delay;
        run.patterns[length] = frame.pattern;
        run.swings[length] = frame.swing;
        run.steps[length] = frame.steps;
        run.amountPairs[2 * length] = run.amountPairs[2 * length + 1] = frame.crossfadeAmount;
        run.newDelays[length] = frame.newDelay;
        run.newPatterns[length] = frame.newPattern;
        shape.crossfade = shape.crossfade || frame.crossfadeAmount > 0.0f;
        // If any sample differs from the cached settings, the cached positions do not fit the run
        // and each sample uses its own distances.
        shape.movingPositions = shape.movingPositions || frame.delay != cachedDelay || frame.swing != cachedSwing
                                || frame.steps != cachedSteps;

        const bool ended = endSample (call, frame);
        ++length;

        // The closing sample still belongs to the run and gets its output below; process then
        // clears the rest.
        if (ended)
        {
            gateEnded = true;
            break;
        }
    }

    shape.length = length;

    // Waits for pass 1, since a closing gate can make the run shorter than the level copies went.
    if (levelRamp)
        commitLevels (call, index, levelsFresh, length, levelSteps);

    takeCrossedTapPoints (call, call.nextPoint, index, length);

    // Pass 2, tap by tap over the run; each sample's sum is still built in tap order.
    if (shape.crossfade)
        accumulateCrossfadeTaps (call, shape);
    else
        accumulateTaps (call, shape);

    // Pass 3, sample by sample: tone filter, mix and output.
    for (int i = 0; i < length; ++i)
        finishSample (call, first + i, run.terms[i], levelRamp ? run.gainPairs[2 * i] : normGain, run.sums[2 * i], run.sums[2 * i + 1]);

    return length;
}

bool EchoEngine::isSteady (const CallState& call) const noexcept
{
    // Nothing that moves the reads or the history may ramp, only the taps' sides and the output
    // stage's tone, mix and ducking; canRenderRun has covered the crossfade and levels.
    return call.stereo && currentTime == targetTime && ! swingSmoother.isSmoothing() && ! stepsSmoother.isSmoothing()
           && ! tailSmoother.isSmoothing() && ! pingPongSmoother.isSmoothing() && ! pendulumSmoother.isSmoothing()
           && ! gate.isSmoothing() && ! heldWetFade.isSmoothing();
}

void EchoEngine::updateToneCoefficient (float tone) noexcept
{
    // The coefficient is worked out again only for a new tone, so a resting tone costs one
    // comparison per sample.
    if (tone == toneCache)
        return;

    toneCoef = toneCoefficientFor (tone);
    toneCache = tone;
}

float EchoEngine::toneCoefficientFor (float tone) const noexcept
{
    return echokernels::toneCoefficient (tone, (float) sampleRate);
}

// Renders a run in which only levels, sides, tone, mix and ducking may move. The reads then keep
// fixed distances, so feedback, history and taps are handled as whole stretches. It returns 0
// before changing anything if the run would be too short to pay off.
int EchoEngine::renderSteadyRun (CallState& call, int index, int available, bool levelRamp) noexcept
{
    const int first = call.start + index;
    auto& run = scratch;
    const double rate = sampleRate;

    // Every smoother but the sides is settled: its next value is its target, every sample.
    const float steps = stepsSmoother.getTargetValue();
    const float swing = swingSmoother.getTargetValue();
    const float tail = tailSmoother.getTargetValue();
    const float pendulum = pendulumSmoother.getTargetValue();
    const float pingPong = pingPongSmoother.getTargetValue();
    const float delay = std::max (1.0f, (float) (currentTime * rate));
    const float pattern = patternLength (steps, delay);

    // The feedback of a run must come from before it, so the run is no longer than the shorter
    // feedback distance.
    const bool single = tail > 0.0f && pendulum < 1.0f;
    // These match the two passes of beginSample: feedback is fetched only where the tail and the
    // pendulum give it weight.
    const bool twice = tail > 0.0f && pendulum > 0.0f;
    const TapPosition singlePosition = positionFor (pattern);
    const TapPosition twicePosition = positionFor (2.0f * pattern);

    int length = std::min ({ available, levelRamp ? maxLevelRun : maxRunLength, blockFrames - (writePos & blockMask) });
    // Interpolation reaches one frame newer than the whole distance. With a distance of 100 and 99
    // samples, the last sample's newest point is the frame just before the run, so no feedback
    // depends on a frame not yet written.
    if (single)
        length = std::min (length, singlePosition.whole - 1);
    if (twice)
        length = std::min (length, twicePosition.whole - 1);

    // A short run is still taken if it finishes what was asked for; otherwise the general way may
    // get further.
    if (length < minimumSteadyRun && length < available)
        return 0;

    if (length < 1)
        return 0;

    const bool levelsFresh = index == call.levelsFreshAt;
    const int pointsBefore = call.nextPoint;

    if (levelRamp)
    {
        int levelSteps = 0;
        length = stepLevelCopies (call, index, levelsFresh, length, levelSteps);

        if (length == 0)
            return 0;

        // Can follow at once, because nothing after this point shortens the run: the gate is
        // settled here.
        commitLevels (call, index, levelsFresh, length, levelSteps);
    }

    updateTapPositions (delay, swing, steps);

    // Tone, mix and ducking may move within the run, by their ramps or at output points.
    const bool outputMoves = toneSmoother.isSmoothing() || mixSmoother.isSmoothing() || duckingSmoother.isSmoothing()
                             || outputPointsMove (call, index, length);
    // A tone at rest needs just one coefficient for the run; a moving one gets its own per sample
    // in stepOutputRamps.
    if (! outputMoves)
        updateToneCoefficient (toneSmoother.getTargetValue());

    const int firstWritePos = writePos;

    if ((writePos & blockMask) == 0)
        history.assignSlotBlock (writePos >> blockShift);

    // Inputs, and the valid history each sample sees (the silence trim may shorten it).
    const float quietest = echokernels::sanitiseInputs (call.left + first, call.right + first, length, run.inLeft, run.inRight, run.peaks);

    RunShape shape;
    shape.firstWritePos = firstWritePos;
    shape.length = length;
    shape.pingPong = pingPong;
    shape.anyMirror = pendulum > 0.0f && tail > 0.0f;
    shape.mirrorGain = tail * pendulum;
    shape.levelRamp = levelRamp;

    const int capacity = call.capacity;
    const int lastTap = call.stepsTarget - 1;
    // The same reach as in endSample, so the silence trim falls on the same sample whichever way
    // renders it. It is constant here because delay, steps and pattern are.
    float reach = delay * (((float) lastTap + ((lastTap & 1) != 0 ? 0.5f : 0.0f)) * 0.25f + 1.0f);
    if (shape.anyMirror)
        reach += pattern;
    const int limit = reach < 2.0e9f ? (int) reach + 3 : std::numeric_limits<int>::max();

    int valid = validFrames;
    int silent = silentFrames;
    // If even the quietest sample has sound, the silence count stays at 0 and the trim cannot
    // apply, so no sample has to be examined.
    if (quietest > 0.0f)
    {
        // Sound all along: the valid history just grows towards the capacity.
        for (int i = 0; i < length; ++i)
            run.valid[i] = std::min (valid + i, capacity);

        shape.minValid = std::min (valid, capacity);
        shape.maxValid = run.valid[length - 1];
        valid = std::min (valid + length, capacity);
        silent = 0;
    }
    else
    {
        for (int i = 0; i < length; ++i)
        {
            // Stored before the count goes up: a sample sees the history as it was before its own
            // frame.
            run.valid[i] = valid;
            shape.minValid = std::min (shape.minValid, valid);
            shape.maxValid = std::max (shape.maxValid, valid);
            valid = std::min (valid + 1, capacity);

            if (run.peaks[i] > 0.0f)
            {
                silent = 0;
            }
            else if (silent < capacity)
            {
                ++silent;
                if (silent >= limit)
                    valid = std::min (valid, limit);
            }
        }
    }

    // Feedback and the history write.
    float* feedbackSingle = single ? run.forward : nullptr;
    // The feedback borrows the buffers for tap reads, which are free until the taps are
    // accumulated.
    float* feedbackTwice = twice ? run.mirrored : nullptr;

    if (single)
        fetchRun (singlePosition, shape, feedbackSingle);
    if (twice)
        fetchRun (twicePosition, shape, feedbackTwice);

    // All feedback was fetched beforehand, so the frames can be written in one go. Pendulum 0 uses
    // only the single feedback, pendulum 1 only the double one.
    echokernels::writeFrames (run.inLeft, run.inRight, feedbackSingle, feedbackTwice, (1.0f - pendulum) * tail,
                              tail * tail * pendulum, length, history.getSlotBlock (firstWritePos >> blockShift) + 2 * (firstWritePos & blockMask));

    writePos = firstWritePos + length;
    if (writePos >= ringFrames)
        writePos = 0;

    // The counts are moved to the end of the run now; the tap reads below use the counts stored
    // per sample.
    validFrames = valid;
    silentFrames = silent;

    accumulateTaps (call, shape);

    if (outputMoves)
        stepOutputRamps (call, index, length);

    takeCrossedTapPoints (call, pointsBefore, index, length);
    filterAndMix (call, first, length, levelRamp ? run.gainPairs : nullptr, outputMoves);
    return length;
}

// Fills the per-sample tone, mix and ducking values of a steady run, taking the points it crosses,
// and turns them into coefficients and gains. The ramps are stepped on copies and stored back at
// the end.
void EchoEngine::stepOutputRamps (const CallState& call, int index, int length) noexcept
{
    // Per sample what a call does first (retarget the three ramps at its point) and then
    // beginSample with them; the recursions and the mix follow over the whole run.
    auto& run = scratch;
    auto toneRamp = toneSmoother, mixRamp = mixSmoother, duckingRamp = duckingSmoother;
    const OutputPoint* points = call.points;
    int nextPoint = call.nextPoint;
    const int numPoints = call.numPoints;
    float* mixes = run.wetLevels; // turned into the wet levels below

    for (int i = 0; i < length;)
    {
        for (; nextPoint < numPoints && points[nextPoint].offset <= index + i; ++nextPoint)
        {
            toneRamp.setTargetValue (clampSafe (points[nextPoint].tone, 0.0f, 1.0f));
            mixRamp.setTargetValue (clampSafe (points[nextPoint].mix, 0.0f, 1.0f));
            duckingRamp.setTargetValue (clampSafe (points[nextPoint].ducking, 0.0f, 1.0f));
        }

        // Between two points no target changes, so each ramp can fill the stretch up to the next
        // one in a single call.
        const int end = nextPoint < numPoints ? std::min (length, points[nextPoint].offset - index) : length;
        toneRamp.fillNextValues (run.tones + i, end - i);
        mixRamp.fillNextValues (mixes + i, end - i);
        duckingRamp.fillNextValues (run.duckings + i, end - i);
        i = end;
    }

    const float cachedTone = toneCache;
    int toneMoves = 0;

    for (int i = 0; i < length; ++i)
    {
        const float mix = mixes[i];
        run.dries[i] = std::min (1.0f, 2.0f * (1.0f - mix));
        // Overwrites the mix value just read from the same buffer, so the mix is copied out first.
        run.wetLevels[i] = std::min (1.0f, 2.0f * mix);
        // Collected without a branch. If no tone differs from the cached one, the costly
        // coefficients need not be worked out.
        toneMoves |= run.tones[i] != cachedTone ? 1 : 0;
    }

    toneSmoother = toneRamp;
    mixSmoother = mixRamp;
    duckingSmoother = duckingRamp;

    // The coefficient of a tone that stays is the one worked out for it before.
    if (toneMoves != 0)
    {
        echokernels::toneCoefficients (run.tones, length, (float) sampleRate, run.coefficients);
        // The last sample's tone and coefficient go into the cache, as if the tone had been
        // updated sample by sample.
        toneCache = run.tones[length - 1];
        toneCoef = run.coefficients[length - 1];
    }
    else
    {
        std::fill_n (run.coefficients, length, toneCoef);
    }
}

void EchoEngine::filterAndMix (CallState& call, int first, int length, const float* gainPairs, bool outputMoves) noexcept
{
    // Tone filter, ducking, mix and output. Members are copied to locals: the output pointers
    // could alias them as far as the compiler knows.
    auto& run = scratch;
    const float mix = mixSmoother.getTargetValue();
    const float dry = std::min (1.0f, 2.0f * (1.0f - mix));
    const float wetLevel = std::min (1.0f, 2.0f * mix);
    const float ducking = duckingSmoother.getTargetValue();
    const float coefficient = toneCoef;
    const float gain = normGain;
    const float attack = attackCoef, release = releaseCoef;
    // The gate and the held fade are settled in a steady run, so one value of each serves all
    // samples.
    const float gateGain = gate.getTargetValue();
    const float held = heldWetFade.getTargetValue();
    const float heldLeft = heldWet[0] * held, heldRight = heldWet[1] * held;
    const float* sums = run.sums;
    const float* peaks = run.peaks;
    const float* cleanLeft = run.inLeft;
    const float* cleanRight = run.inRight;
    float* left = call.left + first;
    float* right = call.right + first;
    float follower = envelope;
    float stateLeft = toneState[0], stateRight = toneState[1];
    float wetLeft = lastWet[0], wetRight = lastWet[1];
    constexpr float largest = std::numeric_limits<float>::max();

    // The filter state is a blend of itself and the scaled sums, so while both stay far below the
    // float range it cannot overflow and the per-sample guard can be left out.
    // The recursions run without the per-sample guard first: once the filter state is not finite
    // it stays so, so a finite end state means no sample needed the guard. Otherwise the run is
    // done again from the start with it.
    const float startFollower = follower, startLeft = stateLeft, startRight = stateRight;
    // The recursions write into scratch buffers, so the given output samples are still there if
    // the run has to be done again.
    float* followed = run.envelopes;
    float* filtered = run.filtered;
    // Three forms of the same recursion: coefficients per sample when the output stage moves,
    // gains per sample when only the levels ramp, and constants otherwise.
    if (outputMoves)
        echokernels::followAndFilter (peaks, sums, length, attack, release, gain, gainPairs, run.coefficients, follower, stateLeft,
                                      stateRight, followed, filtered);
    else if (gainPairs != nullptr)
        echokernels::followAndFilter (peaks, sums, length, attack, release, gainPairs, coefficient, follower, stateLeft, stateRight,
                                      followed, filtered);
    else
        echokernels::followAndFilter (peaks, sums, length, attack, release, gain, coefficient, follower, stateLeft, stateRight,
                                      followed, filtered);
    // A comparison with NaN is false, so NaN fails this test just as infinity does.
    const bool finite = std::abs (stateLeft) <= largest && std::abs (stateRight) <= largest;

    if (finite && outputMoves)
    {
        echokernels::mixOutputs (followed, filtered, cleanLeft, cleanRight, run.dries, run.wetLevels, run.duckings, gateGain, heldLeft,
                                 heldRight, length, left, right, wetLeft, wetRight);
    }
    else if (finite)
    {
        echokernels::mixOutputs (followed, filtered, cleanLeft, cleanRight, dry, wetLevel, ducking, gateGain, heldLeft, heldRight,
                                 length, left, right, wetLeft, wetRight);
    }
    else
    {
        // Rare enough for a settled run to spell its values out per sample too.
        if (! outputMoves)
        {
            // Spelling out the constants lets one guarded loop serve both cases.
            std::fill_n (run.coefficients, length, coefficient);
            std::fill_n (run.dries, length, dry);
            std::fill_n (run.wetLevels, length, wetLevel);
            std::fill_n (run.duckings, length, ducking);
        }

        // The follower and filter states go back to the start of the run, because the first
        // attempt has moved them.
        follower = startFollower;
        stateLeft = startLeft;
        stateRight = startRight;

        for (int i = 0; i < length; ++i)
        {
            const float peak = peaks[i];
            // This loop repeats the follower of beginSample and the filter and mix of
            // finishSample, so a guarded run matches single samples.
            follower += (peak - follower) * (peak > follower ? attack : release);
            const float duck = 1.0f / (1.0f + 15.0f * follower) - 1.0f;
            const float wetGain = run.wetLevels[i] * (1.0f + run.duckings[i] * duck);

            const float g = gainPairs != nullptr ? gainPairs[2 * i] : gain;
            stateLeft += run.coefficients[i] * (g * sums[2 * i] - stateLeft);
            stateRight += run.coefficients[i] * (g * sums[2 * i + 1] - stateRight);
            stateLeft = std::abs (stateLeft) <= largest ? stateLeft : 0.0f;
            stateRight = std::abs (stateRight) <= largest ? stateRight : 0.0f;

            const float echoLeft = stateLeft * wetGain;
            const float echoRight = stateRight * wetGain;
            wetLeft = gateGain * echoLeft + heldLeft;
            wetRight = gateGain * echoRight + heldRight;
            const float dryLoss = run.dries[i] - 1.0f;
            left[i] = (cleanLeft[i] * dryLoss + echoLeft) * gateGain + left[i] + heldLeft;
            right[i] = (cleanRight[i] * dryLoss + echoRight) * gateGain + right[i] + heldRight;
        }
    }

    // The states return to the members only now, ready for the next run or single sample.
    envelope = follower;
    toneState[0] = stateLeft;
    toneState[1] = stateRight;
    lastWet[0] = wetLeft;
    lastWet[1] = wetRight;
}

// Counts how many samples in a row can be read through one pointer. At offset 16380 a whole
// distance gives 4, the rest of the block, while an interpolated one gives 3, since its newest
// point lies a frame ahead. A result of 0 means the points straddle two blocks and the caller
// reads one sample with readAt.
int EchoEngine::directFrames (const TapPosition& position, int writePosition) const noexcept
{
    int framePos = writePosition - position.whole;
    if (framePos < 0)
        framePos += ringFrames;

    const int offset = framePos & blockMask;

    if (position.fraction == 0.0f)
        return blockFrames - offset;

    // The points at framePos + 1 .. framePos - 2 must all lie in this block.
    return (offset >= 2 && offset <= blockMask - 1) ? blockMask - offset : 0;
}

// Judges a fixed distance for all samples of a run at once. The shortest valid count must cover
// the oldest point for all, and the longest must miss the newest point for none. Anything between
// has to be tested sample by sample.
EchoEngine::RunValidity EchoEngine::validityOf (const TapPosition& position, const RunShape& shape) const noexcept
{
    const int whole = position.whole;

    if (position.fraction == 0.0f)
        return whole <= shape.minValid ? RunValidity::all : (whole > shape.maxValid ? RunValidity::none : RunValidity::some);

    if (whole >= 2 && whole + 2 <= shape.minValid)
        return RunValidity::all;

    return whole - 1 > shape.maxValid ? RunValidity::none : RunValidity::some;
}

void EchoEngine::fetchRun (const TapPosition& position, const RunShape& shape, float* destination) const noexcept
{
    const auto validity = validityOf (position, shape);

    // Reads near the edge of the history go through readAt, which checks each point against that
    // sample's own count.
    if (validity != RunValidity::all)
    {
        for (int i = 0; i < shape.length; ++i)
            readAt (shape.firstWritePos + i, scratch.valid[i], position, true, destination[2 * i], destination[2 * i + 1]);
        return;
    }

    const echokernels::ReadSource source { nullptr, position.weights, position.fraction != 0.0f };
    int i = 0;

    while (i < shape.length)
    {
        const int frames = std::min (shape.length - i, directFrames (position, shape.firstWritePos + i));

        // A stretch ends at a block border. One or more single reads carry the position across it,
        // and then the next block is read straight.
        if (frames > 0)
        {
            int framePos = shape.firstWritePos + i - position.whole;
            if (framePos < 0)
                framePos += ringFrames;

            auto stretch = source;
            stretch.frame = frameAt (framePos);
            echokernels::readRun (stretch, frames, destination + 2 * i);
            i += frames;
        }
        else
        {
            readAt (shape.firstWritePos + i, scratch.valid[i], position, true, destination[2 * i], destination[2 * i + 1]);
            ++i;
        }
    }
}

namespace
{
bool settledOverRun (const float* values, int length) noexcept
{
    // Compares with the first value, so the run must hold at least one sample.
    return std::all_of (values, values + length, [first = values[0]] (float value) { return value == first; });
}
} // namespace

bool EchoEngine::onlySwingMoves (const RunShape& shape) const noexcept
{
    // The pattern length follows from the delay and the steps, so it needs no test of its own.
    return settledOverRun (scratch.delays, shape.length) && settledOverRun (scratch.steps, shape.length);
}

echokernels::TapRun EchoEngine::startTapPass (const RunShape& shape) noexcept
{
    auto& run = scratch;
    // Taps add to the sums, so they have to start from 0 in every pass.
    std::fill_n (run.sums, 2 * shape.length, 0.0f);

    echokernels::TapRun tapRun;
    std::memset (&tapRun, 0, sizeof (tapRun));
    tapRun.pingPongPairs = run.pingPongPairs;
    tapRun.mirrorGainPairs = run.mirrorGainPairs;
    tapRun.sums = run.sums;
    tapRun.gainPairs = run.gainPairs;
    return tapRun;
}

// Calls the body for each audible tap in rising order, which keeps the order of additions and so
// the rounding of single samples. Taps with a moving side but no audible level are visited only to
// step the side.
template <typename TapBody>
void EchoEngine::forEachAudibleTap (const CallState& call, int length, TapBody&& body) noexcept
{
    // Only audible taps are read; a side that ramps is stepped even for a silent tap.
    const uint64_t rampingSides = tapsWithRampingSides (call);

    for (uint64_t visit = audibleTaps | rampingSides; visit != 0; visit &= visit - 1)
    {
        const int tap = __builtin_ctzll (visit);
        auto& sideSmoother = tapSideSmoothers[(size_t) tap];
        const bool sideRamps = ((rampingSides >> tap) & 1) != 0;

        if (sideRamps)
            stepSideOverRun (sideSmoother, length);

        // After a level ramp this is the level of the run's last sample. It can still decide for
        // the whole run, since the run ended before the audible taps changed.
        const float level = currentLevels[(size_t) tap];

        if (level > audibleLevel)
            body (tap, level, sideSmoother.getTargetValue(), sideRamps);
    }
}

void EchoEngine::updateTapMeter (int tap, bool levelRamp, float lit, float litMax, bool loud) noexcept
{
    // With ramping levels the highest lit value was gathered per sample; with fixed ones a single
    // loud sample is enough to reach the tap's full value.
    if (levelRamp)
        tapMeters[(size_t) tap] = std::max (tapMeters[(size_t) tap], litMax);
    else if (loud)
        tapMeters[(size_t) tap] = std::max (tapMeters[(size_t) tap], lit);
}

// Adds every audible tap to the sums of the run and picks the cheapest way for each: per-sample
// distances, straight block reads, or frame by frame at the edge of the history.
void EchoEngine::accumulateTaps (const CallState& call, const RunShape& shape) noexcept
{
    // While only the swing ramps, half the reads keep their distances (even forward taps, even
    // mirrored indices): the tap-by-tap reads of a crossfade take those straight and move only
    // the others. A steps ramp moves every mirrored read, which the moving kernel takes faster.
    if (shape.movingPositions && onlySwingMoves (shape))
    {
        accumulateCrossfadeTaps (call, shape);
        return;
    }

    auto& run = scratch;
    const int length = shape.length;
    bool constantPairsFilled = false;

    auto tapRun = startTapPass (shape);
    tapRun.pingPong = shape.pingPong;
    tapRun.mirrorGain = shape.mirrorGain;

    // While only the steps ramp, the forward reads keep their distances.
    const bool forwardFixed = shape.movingPositions && settledOverRun (run.delays, length) && settledOverRun (run.swings, length);

    forEachAudibleTap (call, length, [&] (int tap, float level, float side, bool sideRamps)
    {
        const auto& forward = forwardPositions[(size_t) tap];
        const auto& mirror = mirrorPositions[(size_t) tap];
        const auto forwardValidity = validityOf (forward, shape);
        const auto mirrorValidity = shape.anyMirror ? validityOf (mirror, shape) : RunValidity::none;

        // Such a tap reads further back than any sample's history. With moving positions the
        // cached distances say nothing about that, so the test is left out then.
        if (! shape.movingPositions && forwardValidity == RunValidity::none && mirrorValidity == RunValidity::none)
            return; // every read is silent: the tap adds nothing

        const float lit = normGain * level;
        bool loud = false;
        float litMax = 0.0f;

        tapRun.level = level;
        // The kernel looks for loud samples only if the meter could still rise. A tap whose meter
        // already stands at or above the possible value skips that work.
        tapRun.meter = shape.levelRamp ? shape.movingPositions || tapMeters[(size_t) tap] < levelRampMeterBound (tap)
                                       : tapMeters[(size_t) tap] < lit;
        tapRun.perFrame = shape.perFrame || sideRamps;
        tapRun.levelPairs = shape.levelRamp ? run.levelPairs[tap] : nullptr;
        tapRun.meterLit = &litMax;
        tapRun.leftShare = 1.0f - side;
        tapRun.side = side;

        if (tapRun.perFrame)
        {
            // A steady run carries ping-pong and mirror gain as single values. The first tap with
            // a moving side needs them per sample, and later ones reuse the filled pairs.
            if (! shape.perFrame && ! constantPairsFilled)
            {
                fillConstantPairs (shape);
                constantPairsFilled = true;
            }

            tapRun.sidePairs = sideRamps ? run.sidePairs : settledSidePairs (side, length);
        }

        // The mirrored read must be valid throughout or silent throughout for the straight way; a
        // mixture falls to the last branch.
        if (shape.movingPositions)
            loud = accumulateMovingTap (tap, tapRun, shape, forwardFixed);
        else if (forwardValidity == RunValidity::all && mirrorValidity != RunValidity::some)
            loud = accumulateDirectTap (tap, tapRun, shape, mirrorValidity == RunValidity::all);
        else
        {
            // Reads at the edge of the valid history: sample by sample, as a single sample does.
            for (int i = 0; i < length; ++i)
                loud = accumulateTapFrame (tap, tapRun, shape, i) || loud;
        }

        updateTapMeter (tap, shape.levelRamp, lit, litMax, loud);
    });
}

// Hands the run to a kernel that reads every sample at its own distance, then does the groups it
// had to leave out. Returns whether any sample was loud.
bool EchoEngine::accumulateMovingTap (int tap, const echokernels::TapRun& tapRun, const RunShape& shape, bool forwardFixed) noexcept
{
    // The time glides or the swing or steps ramp: every sample reads at its own distance, eight
    // samples at a time where all eight read straight from the blocks.
    auto& run = scratch;
    const int length = shape.length;

    echokernels::MovingTapRun moving;
    moving.tap = tap;
    moving.level = tapRun.level;
    moving.frames = length;
    moving.firstWritePos = shape.firstWritePos;
    moving.ringFrames = ringFrames;
    moving.maxReadDistance = maxReadDistance;
    moving.slots = history.getSlotTable();
    moving.delays = run.delays;
    moving.swings = run.swings;
    moving.patterns = run.patterns;
    moving.steps = run.steps;
    moving.valid = run.valid;
    moving.forwardFixed = forwardFixed;
    moving.withMirror = shape.anyMirror;
    moving.sidePairs = tapRun.sidePairs;
    moving.pingPongPairs = tapRun.pingPongPairs;
    moving.mirrorGainPairs = tapRun.mirrorGainPairs;
    moving.meter = tapRun.meter;
    moving.sums = run.sums;
    moving.levelPairs = tapRun.levelPairs;
    moving.gainPairs = tapRun.gainPairs;
    moving.meterLit = tapRun.meterLit;

    bool loud = false;

    for (uint64_t skipped = echokernels::accumulateMovingTap (moving, loud); skipped != 0; skipped &= skipped - 1)
    {
        const int group = __builtin_ctzll (skipped);
        // Each set bit stands for eight samples the kernel skipped: bit 3 means samples 24 to 31,
        // cut off at the end of the run.
        for (int i = 8 * group; i < std::min (length, 8 * group + 8); ++i)
            loud = accumulateMovingTapFrame (tap, tapRun, shape, i) || loud;
    }

    return loud;
}

// Adds a tap with fixed distances straight from the blocks, in stretches where the forward and the
// mirrored read both stay inside one block.
bool EchoEngine::accumulateDirectTap (int tap, const echokernels::TapRun& tapRun, const RunShape& shape, bool withMirror) noexcept
{
    const auto& forward = forwardPositions[(size_t) tap];
    const auto& mirror = mirrorPositions[(size_t) tap];
    const int length = shape.length;

    // The pass's shared run with this tap's fixed reads.
    auto direct = tapRun;
    direct.hasMirror = withMirror;
    direct.forwardWeights = forward.weights;
    direct.interpolateForward = forward.fraction != 0.0f;
    direct.mirrorWeights = mirror.weights;
    direct.interpolateMirror = mirror.fraction != 0.0f;

    bool loud = false;
    int i = 0;

    while (i < length)
    {
        int frames = std::min (length - i, directFrames (forward, shape.firstWritePos + i));
        // The shorter of the two stretches counts, since both reads advance together.
        if (withMirror)
            frames = std::min (frames, directFrames (mirror, shape.firstWritePos + i));

        // One of the reads straddles a block border, so this sample is put together point by
        // point.
        if (frames <= 0)
        {
            loud = accumulateTapFrame (tap, tapRun, shape, i) || loud;
            ++i;
            continue;
        }

        const float* forwardFrame = frameAt (wrapBack (shape.firstWritePos + i - forward.whole));
        const float* mirrorFrame = withMirror ? frameAt (wrapBack (shape.firstWritePos + i - mirror.whole)) : nullptr;
        loud = echokernels::accumulateTapRun (direct, i, frames, forwardFrame, mirrorFrame) || loud;
        i += frames;
    }

    return loud;
}

// Reads each tap into buffers first, blended where a crossfade runs, and then sums the buffers.
// Besides crossfades it serves runs in which only the swing moves, where many reads keep their
// distances.
void EchoEngine::accumulateCrossfadeTaps (const CallState& call, const RunShape& shape) noexcept
{
    auto& run = scratch;
    const int length = shape.length;
    markCrossfadeStretches (shape);

    // The blended reads of a tap are summed as a straight tap whose reads need no interpolation.
    auto tapRun = startTapPass (shape);
    tapRun.perFrame = true;
    tapRun.hasMirror = shape.anyMirror;

    forEachAudibleTap (call, length, [&] (int tap, float level, float side, bool sideRamps)
    {
        tapRun.sidePairs = sideRamps ? run.sidePairs : settledSidePairs (side, length);

        readCrossfadeTap (tap, shape, false, run.forward);

        // The forward and mirrored reads use separate buffers, since the summing below needs both
        // at once.
        if (shape.anyMirror)
            readCrossfadeTap (tap, shape, true, run.mirrored);

        const float lit = normGain * level;
        float litMax = 0.0f;
        tapRun.level = level;
        tapRun.meter = shape.levelRamp || tapMeters[(size_t) tap] < lit;
        tapRun.levelPairs = shape.levelRamp ? run.levelPairs[tap] : nullptr;
        tapRun.meterLit = &litMax;

        const bool loud = echokernels::accumulateTapRun (tapRun, 0, length, run.forward, shape.anyMirror ? run.mirrored : nullptr);
        updateTapMeter (tap, shape.levelRamp, lit, litMax, loud);
    });
}

// Notes for each sample where the stretch of equal read settings around it ends. It goes
// backwards, so each end is known before it is stored. With 8 samples and a delay change at sample
// 5, samples 0 to 4 get 5 and samples 5 to 7 get 8.
void EchoEngine::markCrossfadeStretches (const RunShape& shape) noexcept
{
    auto& run = scratch;
    auto oldEnd = (int16_t) shape.length, newEnd = oldEnd, swingEnd = oldEnd, forwardOldEnd = oldEnd, forwardNewEnd = oldEnd;

    for (int i = shape.length - 1; i >= 0; --i)
    {
        run.oldStretchEnds[i] = oldEnd;
        run.newStretchEnds[i] = newEnd;
        run.swingStretchEnds[i] = swingEnd;
        run.forwardOldStretchEnds[i] = forwardOldEnd;
        run.forwardNewStretchEnds[i] = forwardNewEnd;

        if (i == 0)
            break;

        // Which reads a sample takes belongs to its stretch as well.
        const bool fresh = (run.amountPairs[2 * i] > 0.0f) != (run.amountPairs[2 * i - 2] > 0.0f);
        // Changes in the step count and the mirror switch concern mirrored reads only, so the
        // forward ends ignore them and their stretches can be longer.
        const bool both = fresh || run.steps[i] != run.steps[i - 1] || run.mirrorOn[i] != run.mirrorOn[i - 1];

        if (both || run.delays[i] != run.delays[i - 1] || run.patterns[i] != run.patterns[i - 1])
            oldEnd = (int16_t) i;

        if (both || run.newDelays[i] != run.newDelays[i - 1] || run.newPatterns[i] != run.newPatterns[i - 1])
            newEnd = (int16_t) i;

        if (fresh || run.delays[i] != run.delays[i - 1])
            forwardOldEnd = (int16_t) i;

        if (fresh || run.newDelays[i] != run.newDelays[i - 1])
            forwardNewEnd = (int16_t) i;

        // Swing has its own ends, because it matters only to taps with an odd index; the others
        // can run on through it.
        if (run.swings[i] != run.swings[i - 1])
            swingEnd = (int16_t) i;
    }
}

// Splits the run into stretches and reads each in the cheapest way: fixed or moving distance, with
// or without a blend with the new time.
void EchoEngine::readCrossfadeTap (int tap, const RunShape& shape, bool mirrored, float* reads) noexcept
{
    auto& run = scratch;
    const int length = shape.length;
    const int16_t* oldEnds = mirrored ? run.oldStretchEnds : run.forwardOldStretchEnds;
    const int16_t* newEnds = mirrored ? run.newStretchEnds : run.forwardNewStretchEnds;
    const auto stretchEnd = [oldEnds, newEnds] (int i) { return (int) std::min (oldEnds[i], newEnds[i]); };
    const auto distanceAt = [&] (int i, bool atNewTime)
    {
        const float delay = atNewTime ? run.newDelays[i] : run.delays[i];
        return mirrored ? mirrorDistance (tap, delay, atNewTime ? run.newPatterns[i] : run.patterns[i], run.steps[i], run.swings[i])
                        : forwardDistance (tap, delay, run.swings[i]);
    };

    for (int i = 0; i < length;)
    {
        int end = stretchEnd (i);

        // The mirror gain of these samples is 0, so their reads are left unset.
        if (mirrored && ! run.mirrorOn[i])
        {
            i = end;
            continue;
        }

        const bool fresh = run.amountPairs[2 * i] > 0.0f;
        bool swingMatters = (tap & 1) != 0;

        if (mirrored)
        {
            // An even mirrored index gets no swing push.
            const float index = std::max (0.0f, run.steps[i] - 1.0f - (float) tap);
            swingMatters = index - 2.0f * std::trunc (index / 2.0f) != 0.0f;
        }

        // A swing change inside the stretch moves this tap's distance although delay and pattern
        // stay put.
        bool moving = swingMatters && run.swingStretchEnds[i] < end;

        // Short stretches one after the other (a steps ramp) are read sample by sample too.
        if (end - i < minimumFixedStretch)
        {
            moving = true;
            // Neighbouring short stretches are joined as long as they agree on mirror and
            // blending, so the moving reader gets one longer piece instead of many tiny ones.
            while (end < length && stretchEnd (end) - end < minimumFixedStretch && run.mirrorOn[end] == run.mirrorOn[i]
                   && (run.amountPairs[2 * end] > 0.0f) == fresh)
                end = stretchEnd (end);
        }

        if (moving && fresh)
            readMovingBlendedStretch (tap, shape, mirrored, i, end, reads);
        else if (moving)
            readMovingStretch (tap, shape, mirrored, i, end, reads);
        else if (fresh)
            fetchBlendedStretch (positionFor (distanceAt (i, false)), positionFor (distanceAt (i, true)), shape, i, end, reads);
        else
            fetchStretch (positionFor (distanceAt (i, false)), shape, i, end, reads);

        i = end;
    }
}

void EchoEngine::blendNewReads (int from, int to, const float* newReads, float* reads) const noexcept
{
    // old + (new - old) x amount, with every amount above 0.
    const float* amounts = scratch.amountPairs;

    // Amounts are stored in pairs, so one index serves the reads and the amounts of both channels.
    for (int k = 2 * from; k < 2 * to; ++k)
        reads[k] = reads[k] + (newReads[k] - reads[k]) * amounts[k];
}

// Reads two fixed distances and blends them in one pass where both are valid and lie within single
// blocks. The scratch buffer for new reads is needed only at the edge of the history.
void EchoEngine::fetchBlendedStretch (const TapPosition& from, const TapPosition& to, const RunShape& shape, int first, int end,
                                      float* destination) noexcept
{
    if (validityOf (from, shape) != RunValidity::all || validityOf (to, shape) != RunValidity::all)
    {
        // Reads at the edge of the valid history: each on its own, then the blend.
        fetchStretch (from, shape, first, end, destination);
        fetchStretch (to, shape, first, end, scratch.newReads);
        blendNewReads (first, end, scratch.newReads, destination);
        return;
    }

    const echokernels::ReadSource fromSource { nullptr, from.weights, from.fraction != 0.0f };
    const echokernels::ReadSource toSource { nullptr, to.weights, to.fraction != 0.0f };
    int i = first;

    while (i < end)
    {
        const int writePosition = shape.firstWritePos + i;
        // Both reads must stay inside their blocks, so the nearer border limits the stretch.
        const int frames = std::min ({ end - i, directFrames (from, writePosition), directFrames (to, writePosition) });

        if (frames > 0)
        {
            auto fromStretch = fromSource;
            auto toStretch = toSource;
            fromStretch.frame = frameAt (wrapBack (writePosition - from.whole));
            toStretch.frame = frameAt (wrapBack (writePosition - to.whole));
            echokernels::readBlendedRun (fromStretch, toStretch, scratch.amountPairs + 2 * i, frames, destination + 2 * i);
            i += frames;
        }
        else
        {
            float left, right, newLeft, newRight;
            readAt (writePosition, scratch.valid[i], from, true, left, right);
            readAt (writePosition, scratch.valid[i], to, true, newLeft, newRight);
            const float amount = scratch.amountPairs[2 * i];
            destination[2 * i] = left + (newLeft - left) * amount;
            destination[2 * i + 1] = right + (newRight - right) * amount;
            ++i;
        }
    }
}

// Works out one distance per sample for a stretch, with the same formulas as forwardDistance and
// mirrorDistance but with the choices taken outside the loops where possible.
void EchoEngine::fillMovingDistances (int tap, bool mirrored, bool atNewTime, int from, int to, float* distances) noexcept
{
    const auto& run = scratch;
    const float* delays = atNewTime ? run.newDelays : run.delays;
    const float* patterns = atNewTime ? run.newPatterns : run.patterns;
    const float* swings = run.swings;
    const float* steps = run.steps;
    // The step count is usually at rest, and then the index and its share of the swing are the
    // same for the whole stretch.
    const bool stepsSettled = std::all_of (steps + from, steps + to, [first = steps[from]] (float value) { return value == first; });

    if (mirrored && stepsSettled)
    {
        // mirrorDistance with the parts that only depend on the steps worked out once.
        const float index = std::max (0.0f, steps[from] - 1.0f - (float) tap);
        const float odd = index - 2.0f * std::trunc (index / 2.0f);
        const float share = std::min (odd, 2.0f - odd);

        // A swing of 0 pushes by 0 x share = 0 as well, so the loop needs no branch.
        for (int i = from; i < to; ++i)
            distances[i] = ((index + 0.5f * swings[i] * share) * 0.25f + 1.0f) * delays[i] + patterns[i];
    }
    else if (mirrored)
    {
        // mirrorDistance in a form the compiler can vectorise: the index is below 64, so its
        // half truncates through an integer exactly, and a swing of 0 selects no push.
        for (int i = from; i < to; ++i)
        {
            const float fromEnd = steps[i] - 1.0f - (float) tap;
            const float index = 0.0f < fromEnd ? fromEnd : 0.0f;
            // Example: 8 steps and tap 2 give index 5; half of it truncates to 2, so odd is 1 and
            // the swing applies in full.
            const float odd = index - 2.0f * (float) (int32_t) (index / 2.0f);
            const float even = 2.0f - odd;
            const float push = swings[i] != 0.0f ? 0.5f * swings[i] * (even < odd ? even : odd) : 0.0f;
            distances[i] = ((index + push) * 0.25f + 1.0f) * delays[i] + patterns[i];
        }
    }
    else if ((tap & 1) != 0)
    {
        // forwardDistance of an odd tap.
        for (int i = from; i < to; ++i)
            distances[i] = (((float) tap + 0.5f * swings[i]) * 0.25f + 1.0f) * delays[i];
    }
    else
    {
        // Even taps have no push, so the swing is passed as 0.
        for (int i = from; i < to; ++i)
            distances[i] = forwardDistance (tap, delays[i], 0.0f);
    }
}

// Shifts the distances, counts and write position so that the kernel's sample 0 is sample from of
// the run. Distances and destination use the same shift.
echokernels::MovingReads EchoEngine::movingReadsAt (const RunShape& shape, int from, int to, const float* distances) const noexcept
{
    echokernels::MovingReads reads;
    reads.frames = to - from;
    reads.firstWritePos = shape.firstWritePos + from;
    reads.ringFrames = ringFrames;
    reads.maxReadDistance = maxReadDistance;
    reads.slots = history.getSlotTable();
    reads.distances = distances + from;
    reads.valid = scratch.valid + from;
    return reads;
}

void EchoEngine::readMovingStretch (int tap, const RunShape& shape, bool mirrored, int from, int to, float* destination) noexcept
{
    auto& run = scratch;
    fillMovingDistances (tap, mirrored, false, from, to, run.distances);

    for (uint64_t skipped = echokernels::readMovingRun (movingReadsAt (shape, from, to, run.distances), destination + 2 * from);
         skipped != 0; skipped &= skipped - 1)
    {
        const int group = __builtin_ctzll (skipped);

        // Groups count from the start of the stretch and not of the run, so from is added. With
        // from = 10, bit 1 means samples 18 to 25.
        for (int i = from + 8 * group; i < std::min (to, from + 8 * group + 8); ++i)
            readAt (shape.firstWritePos + i, run.valid[i], positionFor (run.distances[i]), true, destination[2 * i], destination[2 * i + 1]);
    }
}

// Fills both sets of distances, then lets the kernel read and blend them. A group is left to the
// loop below as a whole, so both reads are made again there and blended by the same formula.
void EchoEngine::readMovingBlendedStretch (int tap, const RunShape& shape, bool mirrored, int from, int to, float* destination) noexcept
{
    auto& run = scratch;
    fillMovingDistances (tap, mirrored, false, from, to, run.distances);
    fillMovingDistances (tap, mirrored, true, from, to, run.newDistances);

    const auto skippedGroups = echokernels::readMovingBlendedRun (movingReadsAt (shape, from, to, run.distances),
                                                                  movingReadsAt (shape, from, to, run.newDistances), run.amountPairs + 2 * from,
                                                                  destination + 2 * from);

    for (uint64_t skipped = skippedGroups; skipped != 0; skipped &= skipped - 1)
    {
        const int group = __builtin_ctzll (skipped);

        for (int i = from + 8 * group; i < std::min (to, from + 8 * group + 8); ++i)
        {
            float left, right, newLeft, newRight;
            readAt (shape.firstWritePos + i, run.valid[i], positionFor (run.distances[i]), true, left, right);
            readAt (shape.firstWritePos + i, run.valid[i], positionFor (run.newDistances[i]), true, newLeft, newRight);
            const float amount = run.amountPairs[2 * i];
            destination[2 * i] = left + (newLeft - left) * amount;
            destination[2 * i + 1] = right + (newRight - right) * amount;
        }
    }
}

// Like fetchRun, but for part of a run, and a distance beyond all history fills zeros at once. The
// destination is still indexed from the start of the run.
void EchoEngine::fetchStretch (const TapPosition& position, const RunShape& shape, int from, int to, float* destination) const noexcept
{
    const auto validity = validityOf (position, shape);

    if (validity == RunValidity::none)
    {
        std::fill (destination + 2 * from, destination + 2 * to, 0.0f);
        return;
    }

    const echokernels::ReadSource source { nullptr, position.weights, position.fraction != 0.0f };
    int i = from;

    while (i < to)
    {
        // With a partly valid distance the count stays 0, which sends every sample through readAt
        // and its checks.
        const int frames = validity == RunValidity::all ? std::min (to - i, directFrames (position, shape.firstWritePos + i)) : 0;

        if (frames > 0)
        {
            auto stretch = source;
            stretch.frame = frameAt (wrapBack (shape.firstWritePos + i - position.whole));
            echokernels::readRun (stretch, frames, destination + 2 * i);
            i += frames;
        }
        else
        {
            readAt (shape.firstWritePos + i, scratch.valid[i], position, true, destination[2 * i], destination[2 * i + 1]);
            ++i;
        }
    }
}

// Adds one sample of a tap at the cached distances, for places where the kernels cannot read
// straight. It has to produce what the kernel would, including the meter value.
bool EchoEngine::accumulateTapFrame (int tap, const echokernels::TapRun& tapRun, const RunShape& shape, int i) noexcept
{
    auto& run = scratch;
    const int writePosition = shape.firstWritePos + i;
    const int valid = run.valid[i];
    const int m = 2 * i;

    float left, right, mirrorLeft = 0.0f, mirrorRight = 0.0f;
    readAt (writePosition, valid, forwardPositions[(size_t) tap], true, left, right);

    // The mirror switch per sample is filled only by the general run; a steady run has one answer
    // for all samples.
    const bool mirrorOn = shape.perFrame ? run.mirrorOn[i] : shape.anyMirror;
    if (mirrorOn)
        readAt (writePosition, valid, mirrorPositions[(size_t) tap], true, mirrorLeft, mirrorRight);

    // Without per-sample pairs the fixed values of the tap run are used, so both kinds of run can
    // share this method.
    const float leftShare = tapRun.perFrame ? tapRun.sidePairs[m] : tapRun.leftShare;
    const float side = tapRun.perFrame ? tapRun.sidePairs[m + 1] : tapRun.side;
    const float pingPong = tapRun.perFrame ? tapRun.pingPongPairs[m] : tapRun.pingPong;
    const float mirrorGain = tapRun.perFrame ? tapRun.mirrorGainPairs[m] : tapRun.mirrorGain;
    const float level = tapRun.levelPairs != nullptr ? tapRun.levelPairs[m] : tapRun.level;

    const bool loud = echokernels::combineFrame (left, right, mirrorOn, mirrorLeft, mirrorRight, mirrorGain, level, leftShare, side,
                                                 pingPong, run.sums + m);
    // With ramping levels the meter takes this sample's gain times its level; with fixed ones
    // updateTapMeter does it from the loud flag alone.
    if (loud && tapRun.levelPairs != nullptr)
        *tapRun.meterLit = std::max (*tapRun.meterLit, tapRun.gainPairs[m] * level);
    return loud;
}

// The counterpart for moving reads: it works out both distances from the stored settings of the
// sample instead of using the cached positions. It expects the per-sample pairs to be filled, as
// the general run does.
bool EchoEngine::accumulateMovingTapFrame (int tap, const echokernels::TapRun& tapRun, const RunShape& shape, int i) noexcept
{
    auto& run = scratch;
    const int writePosition = shape.firstWritePos + i;
    const int valid = run.valid[i];
    const int m = 2 * i;
    const float delay = run.delays[i], swing = run.swings[i];

    float left, right, mirrorLeft = 0.0f, mirrorRight = 0.0f;
    readAt (writePosition, valid, positionFor (forwardDistance (tap, delay, swing)), true, left, right);

    const bool mirrorOn = run.mirrorOn[i];
    if (mirrorOn)
        readAt (writePosition, valid, positionFor (mirrorDistance (tap, delay, run.patterns[i], run.steps[i], swing)), true, mirrorLeft,
                mirrorRight);

    const float level = tapRun.levelPairs != nullptr ? tapRun.levelPairs[m] : tapRun.level;
    const bool loud = echokernels::combineFrame (left, right, mirrorOn, mirrorLeft, mirrorRight, tapRun.mirrorGainPairs[m], level,
                                                 tapRun.sidePairs[m], tapRun.sidePairs[m + 1], tapRun.pingPongPairs[m], run.sums + m);
    if (loud && tapRun.levelPairs != nullptr)
        *tapRun.meterLit = std::max (*tapRun.meterLit, tapRun.gainPairs[m] * level);
    return loud;
}

float EchoEngine::levelRampMeterBound (int tap) const noexcept
{
    // No frame can light the meter above the largest gain times the largest level: products of
    // non-negative floats keep their order when rounded.
    return runGainMax * levelRamps.largest[tap];
}

void EchoEngine::fillConstantPairs (const RunShape& shape) noexcept
{
    // Each value is stored twice per sample, so the loop runs over 2 x length.
    for (int i = 0; i < 2 * shape.length; ++i)
    {
        scratch.pingPongPairs[i] = shape.pingPong;
        scratch.mirrorGainPairs[i] = shape.mirrorGain;
    }
}

// Taps past the sounding count are not looked at: refreshSides raises that count whenever it
// starts a ramp further up.
uint64_t EchoEngine::tapsWithRampingSides (const CallState& call) const noexcept
{
    uint64_t ramping = 0;

    // With every side ramp surely over there is nothing to look for.
    if (tapRampSamplesLeft > 0)
        for (int tap = 0; tap < call.sounding; ++tap)
            if (tapSideSmoothers[(size_t) tap].isSmoothing())
                ramping |= (uint64_t) 1 << tap;

    return ramping;
}

// Advances a side by a whole run and leaves its pairs in scratch.sidePairs. The buffer is shared,
// so the tap has to be summed before the next one fills it.
void EchoEngine::stepSideOverRun (LinearSmoother& sideSmoother, int length) noexcept
{
    // Stepped on a copy, which stays in registers while the pairs are stored.
    LinearSmoother side = sideSmoother;

    for (int i = 0; i < length; ++i)
    {
        const float value = side.getNextValue();
        scratch.sidePairs[2 * i] = 1.0f - value;
        scratch.sidePairs[2 * i + 1] = value;
    }

    sideSmoother = side;
}

const float* EchoEngine::settledSidePairs (float side, int length) noexcept
{
    // Full left and full right use the tables from the constructor; any other resting value is
    // written out.
    return side == 0.0f ? scratch.leftSidePairs : (side == 1.0f ? scratch.rightSidePairs : fillSidePairs (side, length));
}

const float* EchoEngine::fillSidePairs (float side, int length) noexcept
{
    for (int i = 0; i < length; ++i)
    {
        scratch.sidePairs[2 * i] = 1.0f - side;
        scratch.sidePairs[2 * i + 1] = side;
    }
    return scratch.sidePairs;
}

int EchoEngine::wrapBack (int position) const noexcept
{
    // Adds the ring length once, which is enough for read distances shorter than the ring.
    return position < 0 ? position + ringFrames : position;
}
