#include "plugin/processor/QuorleVorlProcessor.h"

#include <cmath>
#include <limits>

#include "framework/core/TivornParameterHelpers.h"
#include "plugin/processor/ParameterTexts.h"

namespace
{
bool isSwitchOn (const juce::RangedAudioParameter* parameter)
{
    return parameter != nullptr && parameter->getValue() >= 0.5f;
}

/** The destinations whose LFOs lengthen the tail. */
constexpr int echoTimeDestination = 0;
constexpr int echoTailDestination = 3;
constexpr int echoSwingDestination = 4;
constexpr int endPointDestination = 71;

/** ln (0.005): a tail pass counts while its gain stays at or above 0.005. */
constexpr double logOfAudibleGain = -5.298317366548036;
constexpr double maximumTailPasses = 32.0;

/** CLAP carries the tail as 32-bit samples and reads INT32_MAX and above as "forever"; a long
    but finite tail stays just below that. */
constexpr double longestTailSamples = (double) std::numeric_limits<int32_t>::max() - 2.0;

float limit (float value, float low, float high)
{
    return tivorn::limitToRange (value, low, high);
}
} // namespace

EchoSnapshot QuorleVorlProcessor::getEchoSnapshot (int tapCount) const
{
    EchoSnapshot snapshot;

    // Before the parameters exist the defaults stand.
    if (echoTime == nullptr || dspBypass == nullptr)
        return snapshot;

    snapshot.active = dspBypass->getValue() >= 0.5f;
    snapshot.time = echoTime->getPlainValue();

    if (isSwitchOn (echoSync))
    {
        const auto division = tempoDivisions[(size_t) getTempoDivisionIndex (echoTime->getValue())];
        snapshot.time = division.beats * 60.0f / (float) hostBpm.load();
    }

    snapshot.tone = echoTone->getValue();
    snapshot.mix = echoMix->getValue();
    snapshot.swing = echoSwing->getValue();
    snapshot.ducking = echoDucking->getValue();
    snapshot.tail = echoTail->getPlainValue();
    snapshot.steps = getEchoSteps (tapCount);
    snapshot.pingPong = isSwitchOn (echoPingPong);
    snapshot.pendulum = isSwitchOn (echoPendulum);

    for (size_t tap = 0; tap < (size_t) maxTaps; ++tap)
    {
        snapshot.levels[tap] = tapLevels[tap]->getValue();
        snapshot.panFlips[tap] = isSwitchOn (tapPanFlips[tap]);
    }

    return snapshot;
}

int32_t QuorleVorlProcessor::getEchoSteps (int tapCount) const
{
    return std::min ((int32_t) tivorn::roundHalfToEven (echoSteps->getPlainValue()), (int32_t) tapCount);
}

void QuorleVorlProcessor::renderBlock (juce::AudioBuffer<float>& buffer, int numSamples)
{
    const int tapCount = getTapCount();
    const auto snapshot = getEchoSnapshot (tapCount);

    // One engine call for the block, or one per LFO control step while an LFO modulates.
    renderLfoBlock (buffer, numSamples, snapshot, tapCount);

    // Raise each meter to this block's level; the editor takes them by exchanging with 0, and a
    // value it reset in between is raised again, a larger one is never lowered.
    const auto& meters = engine.getTapMeters();

    for (size_t tap = 0; tap < (size_t) maxTaps; ++tap)
    {
        const float level = meters[tap];
        float shown = tapPeaks[tap].load (std::memory_order_relaxed);

        while (level > shown && ! tapPeaks[tap].compare_exchange_weak (shown, level, std::memory_order_relaxed))
        {
        }
    }

    const bool hard = hardClip.load (std::memory_order_relaxed);
    const bool soft = softClip.load (std::memory_order_relaxed);

    if ((! hard && ! soft) || ! snapshot.active)
        return;

    const int length = juce::jlimit (0, buffer.getNumSamples(), numSamples);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        float* samples = buffer.getWritePointer (channel);

        if (hard)
        {
            for (int i = 0; i < length; ++i)
                samples[i] = samples[i] < -1.0f ? -1.0f : (samples[i] > 1.0f ? 1.0f : samples[i]);
        }
        else
        {
            for (int i = 0; i < length; ++i)
                samples[i] = tanhf (samples[i]);
        }
    }
}

double QuorleVorlProcessor::getTailLengthSeconds() const
{
    if (echoTime == nullptr || dspBypass == nullptr)
        return 0.0;

    // Asked after every block: only the few values the tail depends on are read, not the taps.
    if (! (dspBypass->getValue() >= 0.5f))
        return 0.0;

    const int tapCount = getTapCount();

    // The LFOs' full depths by destination: the longest the modulation can make the tail.
    float timeDepth = 0.0f, tailDepth = 0.0f, swingDepth = 0.0f, endPointDepth = 0.0f;

    for (const auto& lfo : lfos)
    {
        if (! isSwitchOn (lfo.enabled) || lfo.amount == nullptr || lfo.destination == nullptr)
            continue;

        const float depth = std::abs (2.0f * lfo.amount->getValue() - 1.0f);

        switch (lfo.destination->getIndex())
        {
            case echoTimeDestination: timeDepth += depth; break;
            case echoTailDestination: tailDepth += depth; break;
            case echoSwingDestination: swingDepth += depth; break;
            case endPointDestination: endPointDepth += depth; break;
            default: break;
        }
    }

    const float timeValue = echoTime->getValue();
    double time;

    if (isSwitchOn (echoSync))
    {
        // Smaller division indices are longer.
        const auto index = getTempoDivisionIndex (limit (timeValue - timeDepth, 0.0f, 1.0f));
        time = (double) tempoDivisions[(size_t) index].beats * 60.0 / hostBpm.load();
    }
    else
    {
        time = echoTime->convertFrom0to1 (limit (timeValue + timeDepth, 0.0f, 1.0f));
    }

    time = time >= 0.001 ? std::min (time, 32.0) : 0.001; // NaN gives the shortest time

    const double tail = limit (echoTail->convertFrom0to1 (limit (echoTail->getValue() + tailDepth, 0.0f, 1.0f)), 0.0f, 0.85f);
    const double swing = limit (echoSwing->getValue() + swingDepth, 0.0f, 1.0f);

    const double moved = tivorn::roundHalfToEven (getEchoSteps (tapCount) + limit (endPointDepth, -1.0f, 1.0f) * (float) (tapCount - 1));
    const int steps = moved <= 0.0 ? 1 : juce::jlimit (1, 64, std::min (tapCount, (int) std::min (moved, 64.0)));

    const double push = ((steps - 1) % 2 == 1) ? 0.5 * swing : 0.0;
    const double lastTap = time * ((steps - 1 + push) * 0.25 + 1.0);
    const double pattern = steps * time * 0.25;
    const double repeats = tail < 0.005 ? 0.0 : juce::jlimit (0.0, maximumTailPasses, std::floor (logOfAudibleGain / std::log (tail)));

    const double seconds = lastTap + repeats * pattern;

    if (! std::isfinite (seconds) || seconds <= 0.0)
        return 0.0;

    const double rate = sampleRate > 0.0 ? sampleRate : 44100.0;
    return std::min (seconds, longestTailSamples / rate);
}
