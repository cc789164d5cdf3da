#include "plugin/processor/EchoEngine.h"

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
/** A tap whose output exceeds this in a block lights its meter. */
constexpr float meterThreshold = 0.005f;
/** The longest echo time in seconds and the history factor at 64 steps: 32 s x 32.875. */
constexpr double historySecondsPerHz = 1052.0;

/** min (max (value, low), high), but NaN lands on `low` so no broken value can form a distance. */
template <typename Type>
Type clampSafe (Type value, Type low, Type high) noexcept
{
    return value >= low ? (value <= high ? value : high) : low;
}

/** A sample count from seconds x rate, saturated instead of overflowing. */
int samplesFor (double seconds, double rate) noexcept
{
    const double samples = std::floor (seconds * rate);
    return samples >= (double) std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                : (samples > 0.0 ? (int) samples : 0);
}

/** The farthest distance any read can reach with these settings, in frames. */
double historyDemand (const EchoSnapshot& snapshot, double rate) noexcept
{
    const int steps = std::clamp (snapshot.steps, 1, 64);
    const double time = clampSafe (snapshot.time, 0.001f, 32.0f);
    return ((2.0 * steps - 0.5) * 0.25 + 1.0) * time * rate;
}

/** Catmull-Rom weights of the points at distances d - 1, d, d + 1 and d + 2 for fraction t.
    Every read uses these weights in the same order, so runs and single samples agree exactly. */
void catmullRomWeights (float t, float* weights) noexcept
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    weights[0] = 0.5f * (2.0f * t2 - t - t3);
    weights[1] = 0.5f * (2.0f - 5.0f * t2 + 3.0f * t3);
    weights[2] = 0.5f * (t + 4.0f * t2 - 3.0f * t3);
    weights[3] = 0.5f * (t3 - t2);
}

inline float interpolate (const float* weights, float y0, float y1, float y2, float y3) noexcept
{
    return weights[0] * y0 + weights[1] * y1 + weights[2] * y2 + weights[3] * y3;
}

/** Tap k's distance: ((k + push) / 4 + 1) x delay, odd taps pushed by half the swing. */
inline float forwardDistance (int tap, float delay, float swing) noexcept
{
    const float push = (tap & 1) != 0 ? 0.5f * swing : 0.0f;
    return (((float) tap + push) * 0.25f + 1.0f) * delay;
}

/** The pendulum's second pass: the pattern backwards, one pattern length later. */
inline float mirrorDistance (int tap, float delay, float pattern, float steps, float swing) noexcept
{
    const float mirrored = std::max (0.0f, steps - 1.0f - (float) tap);
    float push = 0.0f;

    if (swing != 0.0f)
    {
        const float odd = mirrored - 2.0f * std::trunc (mirrored / 2.0f);
        push = 0.5f * swing * std::min (odd, 2.0f - odd);
    }

    return ((mirrored + push) * 0.25f + 1.0f) * delay + pattern;
}

inline float patternLength (float steps, float delay) noexcept
{
    return steps * delay * 0.25f;
}

inline float sanitise (float sample) noexcept
{
    return std::isfinite (sample) ? sample : 0.0f;
}
} // namespace

EchoEngine::EchoEngine() = default;

//==============================================================================
void EchoEngine::prepare (const EchoSnapshot& snapshot, double newSampleRate)
{
    sampleRate = (std::isfinite (newSampleRate) && newSampleRate > 0.0) ? newSampleRate : 44100.0;
    const double rate = sampleRate;

    history.prepare (snapshot.active ? historyDemand (snapshot, rate) : 0.0, rate * historySecondsPerHz);
    ringFrames = -1; // recomputed from the new ring below

    glideCoef = 1.0 - std::exp (-1.0 / ((double) 0.12f * rate));

    crossfade.reset (std::max (1, samplesFor (0.025, rate)));
    heldWetFade.reset (samplesFor (0.005, rate));
    swingSmoother.reset (samplesFor (0.12, rate));

    const int shortRamp = samplesFor (0.02, rate);
    gate.reset (shortRamp);

    for (auto& smoother : tapLevelSmoothers)
        smoother.reset (shortRamp);

    for (auto& smoother : tapSideSmoothers)
        smoother.reset (shortRamp);

    for (auto* smoother : { &toneSmoother, &mixSmoother, &tailSmoother, &pingPongSmoother, &pendulumSmoother, &stepsSmoother, &duckingSmoother })
        smoother->reset (shortRamp);

    attackCoef = 1.0f - (float) std::exp (-1.0 / (0.005 * rate));
    releaseCoef = 1.0f - (float) std::exp (-1.0 / (0.2 * rate));

    clear();
}

void EchoEngine::clear()
{
    gate.setCurrentAndTargetValue (0.0f);
    gateInitialised = false;
    clearExceptGate();
}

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
    paramsInitialised = false;
    currentTime = targetTime = 1.0;
    lastGlideBase = 0.0f;
    crossfadePending = false;
    crossfade.setCurrentAndTargetValue (0.0f);
    toneCache = -1.0f;
    cachedDelay = -1.0f;
    currentLevels.fill (0.0f);
    normSteps = -1;
    audibleMask = 0;
    lastPanFlips.fill (false);
}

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
        heldWetFade.setCurrentAndTargetValue (0.0f);
    }

    toneState[0] = toneState[1] = 0.0f;
    envelope = 0.0f;
    tapMeters.fill (0.0f);
    writePos = 0;
    history.resetRing();
    validFrames = 0;
    silentFrames = 0;
}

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
    const float clamped = distance >= 1.0f ? std::min (distance, maxReadDistance) : 1.0f;
    position.whole = (int32_t) clamped;
    position.fraction = clamped - (float) position.whole;
    catmullRomWeights (position.fraction, position.weights);
    return position;
}

void EchoEngine::updateTapPositions (float delay, float swing, float steps) noexcept
{
    if (delay == cachedDelay && swing == cachedSwing && steps == cachedSteps)
        return;

    const float pattern = patternLength (steps, delay);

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
    return history.getSlotBlock (position >> blockShift) + 2 * (position & blockMask);
}

void EchoEngine::readAt (int writePosition, int valid, const TapPosition& position, bool stereo, float& left, float& right) const noexcept
{
    const int whole = position.whole;

    if (position.fraction == 0.0f)
    {
        if (whole > valid)
        {
            left = right = 0.0f;
            return;
        }

        int framePos = writePosition - whole;
        if (framePos < 0)
            framePos += ringFrames;

        const float* frame = frameAt (framePos);
        left = frame[0];
        right = stereo ? frame[1] : left;
        return;
    }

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

    if (whole >= 2 && whole + 2 <= valid && offset >= 3)
    {
        // All four points valid and inside one block: read them straight.
        const float* frame = frameAt (newest);

        for (int point = 0; point < 4; ++point)
        {
            yl[point] = frame[-2 * point];
            yr[point] = frame[-2 * point + 1];
        }
    }
    else
    {
        for (int point = 0; point < 4; ++point)
        {
            const int distance = whole - 1 + point;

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
    position.fraction = clampSafe (fraction, 0.0f, 0.99999994f);
    catmullRomWeights (position.fraction, position.weights);
    readAt (writePos, validFrames, position, stereo, left, right);
}

//==============================================================================
void EchoEngine::process (juce::AudioBuffer<float>& buffer, int start, int count, const EchoSnapshot& snapshot)
{
    const int channels = std::min (buffer.getNumChannels(), 2);
    const int length = buffer.getNumSamples();
    start = std::clamp (start, 0, std::max (length, 0));
    count = std::clamp (count, 0, length - start);

    if (channels < 1 || count < 1)
        return;

    history.requestFrames (snapshot.active ? historyDemand (snapshot, sampleRate) + 4.0 : 4.0, offlineRendering);

    const int capacity = (std::max (history.getAvailableBlocks(), 1) - 1) * blockFrames;
    const float gateTarget = (capacity > 0 && snapshot.active) ? 1.0f : 0.0f;

    if (! gateInitialised)
    {
        gate.setCurrentAndTargetValue (gateTarget);
        gateInitialised = true;
    }
    else
    {
        gate.setTargetValue (gateTarget);
    }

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

    prepareCall (call, snapshot);

    int index = 0;

    while (index < count)
    {
        if (runRendering && canRenderRun (call))
        {
            bool gateEnded = false;
            index += renderRun (call, start + index, count - index, gateEnded);

            if (gateEnded)
            {
                clearExceptGate();
                return;
            }

            continue;
        }

        if (index > 0 && call.levelsMoving)
            refreshLevels (call);

        const SampleFrame frame = beginSample (call, start + index);
        float sumLeft = 0.0f, sumRight = 0.0f;
        readTapsOfSample (call, frame, sumLeft, sumRight);
        finishSample (call, start + index, frame.terms, sumLeft, sumRight);
        const bool gateEnded = endSample (call, frame);
        ++index;

        if (gateEnded)
        {
            clearExceptGate();
            return;
        }
    }
}

void EchoEngine::prepareCall (CallState& call, const EchoSnapshot& snapshot)
{
    const float time = clampSafe (snapshot.time, 0.001f, 32.0f);
    const float tone = clampSafe (snapshot.tone, 0.0f, 1.0f);
    const float mix = clampSafe (snapshot.mix, 0.0f, 1.0f);
    const float swing = clampSafe (snapshot.swing, 0.0f, 1.0f);
    const float ducking = clampSafe (snapshot.ducking, 0.0f, 1.0f);
    const float tail = clampSafe (snapshot.tail, 0.0f, 0.85f);
    const int steps = std::clamp (snapshot.steps, 1, 64);
    const float pingPong = snapshot.pingPong ? 1.0f : 0.0f;
    const float pendulum = snapshot.pendulum ? 1.0f : 0.0f;
    const float glideBase = snapshot.glideBaseTime > 0.0f ? snapshot.glideBaseTime : 0.0f;

    float levelTargets[maxTaps];
    for (int tap = 0; tap < maxTaps; ++tap)
        levelTargets[tap] = tap < steps ? clampSafe (snapshot.levels[tap], 0.0f, 1.0f) : 0.0f;

    call.stepsTarget = steps;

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
            const bool side = snapshot.panFlips[tap] != ((audibleBefore & 1) != 0);
            tapSideSmoothers[(size_t) tap].setCurrentAndTargetValue (side ? 1.0f : 0.0f);

            if (tap < steps && levelTargets[tap] > audibleLevel)
                ++audibleBefore;
        }

        paramsInitialised = true;
    }
    else
    {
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

        for (int tap = 0; tap < maxTaps; ++tap)
            tapLevelSmoothers[(size_t) tap].setTargetValue (levelTargets[tap]);
    }

    lastGlideBase = glideBase;
    call.glides = glideBase > 0.0f;

    call.patternChanged = false;
    for (int tap = 0; tap < maxTaps; ++tap)
    {
        if (snapshot.panFlips[tap] != lastPanFlips[(size_t) tap])
            call.patternChanged = true;

        lastPanFlips[(size_t) tap] = snapshot.panFlips[tap];
    }

    // Taps beyond the sounding count are silent and settled this call, so they are not visited.
    call.sounding = 0;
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
}

void EchoEngine::refreshLevels (CallState& call) noexcept
{
    bool changed = false;
    uint64_t mask = 0;

    for (int tap = 0; tap < call.sounding; ++tap)
    {
        const float level = tapLevelSmoothers[(size_t) tap].getNextValue();

        if (level != currentLevels[(size_t) tap])
        {
            currentLevels[(size_t) tap] = level;
            changed = true;
        }

        if (level > audibleLevel && tap < call.stepsTarget)
            mask |= (uint64_t) 1 << tap;
    }

    if (changed || call.stepsTarget != normSteps)
    {
        normSteps = call.stepsTarget;
        float sumOfSquares = 0.0f;

        for (const auto level : currentLevels)
            sumOfSquares += level * level;

        normGain = 1.0f / std::max (1.0f, std::sqrt (sumOfSquares));
    }

    if (call.patternChanged || mask != audibleMask)
        refreshSides (call, mask);

    call.patternChanged = false;
}

void EchoEngine::refreshSides (CallState& call, uint64_t mask) noexcept
{
    int audibleBefore = 0;

    for (int tap = 0; tap < maxTaps; ++tap)
    {
        const bool side = call.snapshot->panFlips[tap] != ((audibleBefore & 1) != 0);
        auto& smoother = tapSideSmoothers[(size_t) tap];
        smoother.setTargetValue (side ? 1.0f : 0.0f);

        if (smoother.isSmoothing() && tap + 1 > call.sounding)
            call.sounding = tap + 1;

        if (((mask >> tap) & 1) != 0)
            ++audibleBefore;
    }

    audibleMask = mask;
}

bool EchoEngine::canRenderRun (const CallState& call) const noexcept
{
    if (! call.stereo || crossfade.isSmoothing() || crossfadePending || currentTime != targetTime
        || swingSmoother.isSmoothing() || stepsSmoother.isSmoothing())
        return false;

    if (call.levelsMoving)
        for (int tap = 0; tap < call.sounding; ++tap)
            if (tapLevelSmoothers[(size_t) tap].isSmoothing())
                return false;

    return true;
}

//==============================================================================
EchoEngine::SampleFrame EchoEngine::beginSample (const CallState& call, int index) noexcept
{
    SampleFrame frame;
    const double rate = sampleRate;

    if ((writePos & blockMask) == 0)
        history.assignSlotBlock (writePos >> blockShift);

    float amount = 0.0f;

    if (crossfade.isSmoothing())
    {
        amount = crossfade.getNextValue();

        if (amount == 1.0f)
        {
            currentTime = newTime;
            amount = 0.0f;
        }
    }
    else if (crossfadePending)
    {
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

        if (std::abs (difference) * rate > 0.0001)
            currentTime += std::clamp (difference * glideCoef, -4.0 / rate, 4.0 / rate);
        else
            currentTime = targetTime;
    }

    frame.crossfadeAmount = amount;
    frame.steps = stepsSmoother.getNextValue();
    frame.delay = std::max (1.0f, (float) (currentTime * rate));
    frame.newDelay = amount > 0.0f ? std::max (1.0f, (float) (newTime * rate)) : 0.0f;

    const float tone = toneSmoother.getNextValue();
    const float mix = mixSmoother.getNextValue();
    frame.tail = tailSmoother.getNextValue();
    frame.swing = swingSmoother.getNextValue();
    const float ducking = duckingSmoother.getNextValue();
    frame.pingPong = pingPongSmoother.getNextValue();
    frame.pendulum = pendulumSmoother.getNextValue();

    if (tone != toneCache)
    {
        const auto rateFloat = (float) rate;
        const float cutoff = std::min (700.0f * std::pow (34.285713f, tone), 0.45f * rateFloat);
        toneCoef = 1.0f - std::exp (-2.0f * juce::MathConstants<float>::pi * cutoff / rateFloat);
        toneCache = tone;
    }

    frame.terms.coefficient = toneCoef;
    frame.terms.gate = gate.getNextValue();

    // A non-finite sample enters the echo path as silence; the dry path keeps it as given.
    const float inLeft = sanitise (call.left[index]);
    const float inRight = call.stereo ? sanitise (call.right[index]) : inLeft;
    frame.terms.inLeft = inLeft;
    frame.terms.inRight = inRight;
    frame.peak = std::max (std::abs (inLeft), std::abs (inRight));

    envelope += (frame.peak - envelope) * (frame.peak > envelope ? attackCoef : releaseCoef);
    const float duck = 1.0f / (1.0f + 15.0f * envelope) - 1.0f;

    frame.pattern = patternLength (frame.steps, frame.delay);
    frame.newPattern = patternLength (frame.steps, frame.newDelay);

    float feedbackLeft[2] {}, feedbackRight[2] {};

    if (frame.tail > 0.0f)
    {
        for (int pass = 0; pass < 2; ++pass)
        {
            if (pass == 0 ? ! (frame.pendulum < 1.0f) : ! (frame.pendulum > 0.0f))
                continue;

            const float passes = (float) (pass + 1);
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
    const float doubleGain = frame.tail * frame.tail * frame.pendulum;
    float* written = history.getSlotBlock (writePos >> blockShift) + 2 * (writePos & blockMask);
    written[0] = sanitise (inLeft + singleGain * feedbackLeft[0] + doubleGain * feedbackLeft[1]);
    written[1] = sanitise (inRight + singleGain * feedbackRight[0] + doubleGain * feedbackRight[1]);

    frame.terms.dry = std::min (1.0f, 2.0f * (1.0f - mix));
    frame.terms.wet = std::min (1.0f, 2.0f * mix) * (1.0f + ducking * duck);
    frame.terms.held = heldWetFade.getNextValue();
    return frame;
}

void EchoEngine::readTapsOfSample (CallState& call, const SampleFrame& frame, float& sumLeft, float& sumRight) noexcept
{
    const bool stereo = call.stereo;
    const float pingPong = stereo ? frame.pingPong : 0.0f;
    const bool meterMono = stereo && frame.pingPong >= 0.5f;
    const bool mirror = frame.pendulum > 0.0f && frame.tail > 0.0f;
    const float mirrorGain = frame.tail * frame.pendulum;
    const float amount = frame.crossfadeAmount;
    const bool cached = frame.delay == cachedDelay && frame.swing == cachedSwing && frame.steps == cachedSteps;

    for (int tap = 0; tap < call.sounding; ++tap)
    {
        const float side = tapSideSmoothers[(size_t) tap].getNextValue();
        const float level = currentLevels[(size_t) tap];

        if (level <= audibleLevel)
            continue;

        float left, right;
        readAt (writePos, validFrames,
                cached ? forwardPositions[(size_t) tap] : positionFor (forwardDistance (tap, frame.delay, frame.swing)),
                stereo, left, right);

        if (amount > 0.0f)
        {
            float newLeft, newRight;
            readAt (writePos, validFrames, positionFor (forwardDistance (tap, frame.newDelay, frame.swing)), stereo, newLeft, newRight);
            left = left + (newLeft - left) * amount;
            right = right + (newRight - right) * amount;
        }

        if (mirror)
        {
            float mirrorLeft, mirrorRight;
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

            left += mirrorLeft * mirrorGain;
            right += mirrorRight * mirrorGain;
        }

        const float mono = (left + right) * 0.5f;
        const float loudness = meterMono ? std::abs (mono) : std::max (std::abs (left), std::abs (right));
        tapMeters[(size_t) tap] = std::max (tapMeters[(size_t) tap], loudness > meterThreshold ? normGain * level : 0.0f);

        sumLeft += level * (left + pingPong * ((1.0f - side) * mono - left));
        sumRight += level * (right + pingPong * (side * mono - right));
    }
}

void EchoEngine::finishSample (const CallState& call, int index, const OutputTerms& terms, float sumLeft, float sumRight) noexcept
{
    const float sums[2] { sumLeft, sumRight };

    for (int channel = 0; channel < 2; ++channel)
    {
        toneState[channel] += terms.coefficient * (normGain * sums[channel] - toneState[channel]);

        // An overflow in the echoes must not keep the filter broken for good.
        if (! std::isfinite (toneState[channel]))
            toneState[channel] = 0.0f;
    }

    float* outputs[2] { call.left, call.right };
    const float inputs[2] { terms.inLeft, terms.inRight };

    for (int channel = 0; channel < call.channels; ++channel)
    {
        const float given = outputs[channel][index];
        const float wet = toneState[channel] * terms.wet;
        const float held = heldWet[channel] * terms.held;
        lastWet[channel] = terms.gate * wet + held;
        outputs[channel][index] = (inputs[channel] * (terms.dry - 1.0f) + wet) * terms.gate + given + held;
    }
}

bool EchoEngine::endSample (const CallState& call, const SampleFrame& frame) noexcept
{
    if (++writePos >= ringFrames)
        writePos = 0;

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

        if (frame.crossfadeAmount == 0.0f && ! stepsSmoother.isSmoothing())
        {
            const int lastTap = call.stepsTarget - 1;
            float reach = frame.delay * (((float) lastTap + ((lastTap & 1) != 0 ? 0.5f : 0.0f)) * 0.25f + 1.0f);

            if (frame.tail > 0.0f && frame.pendulum > 0.0f)
                reach += frame.pattern;

            const int limit = reach < 2.0e9f ? (int) reach + 3 : std::numeric_limits<int>::max();

            if (silentFrames >= limit)
                validFrames = std::min (validFrames, limit);
        }
    }

    return ! gate.isSmoothing() && gate.getCurrentValue() <= 0.0f;
}

//==============================================================================
int EchoEngine::renderRun (CallState& call, int first, int available, bool& gateEnded) noexcept
{
    auto& run = scratch;
    const int firstWritePos = writePos;
    const int limit = std::min ({ available, maxRunLength, blockFrames - (writePos & blockMask) });

    updateTapPositions (std::max (1.0f, (float) (currentTime * sampleRate)),
                        swingSmoother.getCurrentValue(),
                        stepsSmoother.getCurrentValue());

    // Pass 1, sample by sample: ramps, envelope, feedback and the history write.
    int length = 0;
    int minValid = std::numeric_limits<int>::max();
    bool anyMirror = false, allMirror = true;

    while (length < limit)
    {
        const SampleFrame frame = beginSample (call, first + length);
        run.valid[length] = validFrames;
        minValid = std::min (minValid, validFrames);
        run.pingPong[length] = frame.pingPong;
        const bool mirror = frame.pendulum > 0.0f && frame.tail > 0.0f;
        run.mirrorOn[length] = mirror;
        anyMirror = anyMirror || mirror;
        allMirror = allMirror && mirror;
        run.mirrorGain[length] = frame.tail * frame.pendulum;
        run.terms[length] = frame.terms;

        const bool ended = endSample (call, frame);
        ++length;

        if (ended)
        {
            gateEnded = true;
            break;
        }
    }

    // Pass 2, tap by tap over the run: each sample's sum is built in tap order as it would be
    // sample by sample, so the result does not depend on how a block is cut.
    std::fill_n (run.sums, 2 * length, 0.0f);

    for (int tap = 0; tap < call.sounding; ++tap)
    {
        auto& sideSmoother = tapSideSmoothers[(size_t) tap];
        const bool sideRamps = sideSmoother.isSmoothing();

        if (sideRamps)
            for (int i = 0; i < length; ++i)
                run.sides[i] = sideSmoother.getNextValue();

        const float level = currentLevels[(size_t) tap];

        if (level <= audibleLevel)
            continue;

        float* forward = run.forward;
        fetchRun (forwardPositions[(size_t) tap], firstWritePos, length, minValid, forward);

        if (anyMirror)
        {
            const float* mirrored = run.mirrored;
            fetchRun (mirrorPositions[(size_t) tap], firstWritePos, length, minValid, run.mirrored);

            if (allMirror)
            {
                for (int i = 0; i < length; ++i)
                {
                    forward[2 * i] += mirrored[2 * i] * run.mirrorGain[i];
                    forward[2 * i + 1] += mirrored[2 * i + 1] * run.mirrorGain[i];
                }
            }
            else
            {
                for (int i = 0; i < length; ++i)
                {
                    if (run.mirrorOn[i])
                    {
                        forward[2 * i] += mirrored[2 * i] * run.mirrorGain[i];
                        forward[2 * i + 1] += mirrored[2 * i + 1] * run.mirrorGain[i];
                    }
                }
            }
        }

        bool loud = false;

        for (int i = 0; i < length; ++i)
        {
            const float left = forward[2 * i];
            const float right = forward[2 * i + 1];
            const float mono = (left + right) * 0.5f;
            const float loudness = run.pingPong[i] >= 0.5f ? std::abs (mono) : std::max (std::abs (left), std::abs (right));
            loud = loud || loudness > meterThreshold;
        }

        if (loud)
            tapMeters[(size_t) tap] = std::max (tapMeters[(size_t) tap], normGain * level);

        if (sideRamps)
            accumulateTap (level, run.sides, 0.0f, length);
        else
            accumulateTap (level, nullptr, sideSmoother.getTargetValue(), length);
    }

    // Pass 3, sample by sample: tone filter, mix and output.
    for (int i = 0; i < length; ++i)
        finishSample (call, first + i, run.terms[i], run.sums[2 * i], run.sums[2 * i + 1]);

    return length;
}

void EchoEngine::accumulateTap (float level, const float* sides, float side, int length) noexcept
{
    auto& run = scratch;
    const float* forward = run.forward;
    float* sums = run.sums;

    if (sides != nullptr)
    {
        for (int i = 0; i < length; ++i)
        {
            const float left = forward[2 * i];
            const float right = forward[2 * i + 1];
            const float mono = (left + right) * 0.5f;
            const float pingPong = run.pingPong[i];
            sums[2 * i] += level * (left + pingPong * ((1.0f - sides[i]) * mono - left));
            sums[2 * i + 1] += level * (right + pingPong * (sides[i] * mono - right));
        }
        return;
    }

    const float leftShare = 1.0f - side;

    for (int i = 0; i < length; ++i)
    {
        const float left = forward[2 * i];
        const float right = forward[2 * i + 1];
        const float mono = (left + right) * 0.5f;
        const float pingPong = run.pingPong[i];
        sums[2 * i] += level * (left + pingPong * (leftShare * mono - left));
        sums[2 * i + 1] += level * (right + pingPong * (side * mono - right));
    }
}

void EchoEngine::fetchRun (const TapPosition& position, int firstWritePos, int length, int minValid, float* destination) const noexcept
{
    const int whole = position.whole;
    const bool allValid = position.fraction == 0.0f ? whole <= minValid : (whole >= 2 && whole + 2 <= minValid);

    if (! allValid)
    {
        for (int i = 0; i < length; ++i)
            readAt (firstWritePos + i, scratch.valid[i], position, true, destination[2 * i], destination[2 * i + 1]);
        return;
    }

    int i = 0;

    if (position.fraction == 0.0f)
    {
        while (i < length)
        {
            int framePos = firstWritePos + i - whole;
            if (framePos < 0)
                framePos += ringFrames;

            const int offset = framePos & blockMask;
            const int count = std::min (length - i, blockFrames - offset);
            std::memcpy (destination + 2 * i, frameAt (framePos), sizeof (float) * 2 * (size_t) count);
            i += count;
        }
        return;
    }

    const float w0 = position.weights[0], w1 = position.weights[1], w2 = position.weights[2], w3 = position.weights[3];

    while (i < length)
    {
        int framePos = firstWritePos + i - whole;
        if (framePos < 0)
            framePos += ringFrames;

        const int offset = framePos & blockMask;

        // Points at framePos + 1 .. framePos - 2 all inside this block: read the stretch straight.
        if (offset >= 2 && offset <= blockMask - 1)
        {
            const int count = std::min (length - i, blockMask - offset);
            const float* source = frameAt (framePos);
            float* out = destination + 2 * i;

            for (int m = 0; m < 2 * count; ++m)
                out[m] = w0 * source[m + 2] + w1 * source[m] + w2 * source[m - 2] + w3 * source[m - 4];

            i += count;
        }
        else
        {
            readAt (firstWritePos + i, minValid, position, true, destination[2 * i], destination[2 * i + 1]);
            ++i;
        }
    }
}
