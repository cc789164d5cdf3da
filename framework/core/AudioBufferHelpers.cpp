/*
 * Mixes, copies and cuts samples through raw channel pointers, after checking the common length
 * and that the channels exist. The stereo mix and copy calls loop over the one-channel versions,
 * which hold these checks; sumStereo involves three buffers and makes them itself. fadeGain is a
 * pure function that cutWithFades evaluates sample by sample at both ends of the copy it makes. No
 * state is kept between calls.
 */
#include "framework/core/AudioBufferHelpers.h"

#include <cmath>

namespace tivorn::AudioBufferHelpers
{
namespace
{
constexpr int stereoChannels = 2;
/** The steepest fade's end slope over its start slope: 10^6, as a natural logarithm per unit of curve. */
const double extremeLogRatio = 6.0 * std::log (10.0);

// Asked before a channel pointer is fetched, because JUCE guards the index of its pointer getters
// by a debug assertion only.
bool hasChannel (const Buffer& buffer, int channel) noexcept
{
    return channel >= 0 && channel < buffer.getNumChannels();
}

int limitedLength (int numSamples, std::initializer_list<const Buffer*> buffers) noexcept
{
    // A negative numSamples passes through unchanged, so callers test the result for 0 or less
    // before they touch a sample.
    auto length = numSamples;
    for (const auto* buffer : buffers)
        length = std::min (length, buffer->getNumSamples());
    return length;
}

// getWritePointer marks the buffer as not clear; the read pointers of sources are taken as they
// are, since JUCE's own copy and add would treat a source flagged clear as silence.
void mixInto (Buffer& destination, int destinationChannel, const Buffer& source, int sourceChannel,
              float destinationGain, float sourceGain, int length)
{
    auto* out = destination.getWritePointer (destinationChannel);
    const auto* in = source.getReadPointer (sourceChannel);

    // Each output sample depends only on the same index, so destination and source may be one and
    // the same channel: gains of 0.5 and 0.25 then scale it by 0.75.
    for (int i = 0; i < length; ++i)
        out[i] = out[i] * destinationGain + in[i] * sourceGain;
}
} // namespace

void mixChannel (Buffer& destination, int destinationChannel, const Buffer& source, int sourceChannel,
                 float destinationGain, float sourceGain, int numSamples)
{
    const auto length = limitedLength (numSamples, { &destination, &source });
    // When a channel is missing on either side the destination stays as it was; not even
    // destinationGain is applied.
    if (length <= 0 || ! hasChannel (destination, destinationChannel) || ! hasChannel (source, sourceChannel))
        return;

    mixInto (destination, destinationChannel, source, sourceChannel, destinationGain, sourceGain, length);
}

void mixStereo (Buffer& destination, const Buffer& source, float destinationGain, float sourceGain, int numSamples)
{
    // A mono source changes channel 0 only; it is not spread to channel 1.
    for (int channel = 0; channel < stereoChannels; ++channel)
        mixChannel (destination, channel, source, channel, destinationGain, sourceGain, numSamples);
}

void addStereo (Buffer& destination, const Buffer& source, int numSamples)
{
    mixStereo (destination, source, 1.0f, 1.0f, numSamples);
}

void sumStereo (Buffer& destination, const Buffer& first, const Buffer& second, int numSamples)
{
    const auto length = limitedLength (numSamples, { &destination, &first, &second });
    if (length <= 0)
        return;

    for (int channel = 0; channel < stereoChannels; ++channel)
    {
        // A skipped channel keeps its earlier samples rather than being cleared.
        if (! hasChannel (destination, channel) || ! hasChannel (first, channel) || ! hasChannel (second, channel))
            continue;

        auto* out = destination.getWritePointer (channel);
        const auto* a = first.getReadPointer (channel);
        const auto* b = second.getReadPointer (channel);

        for (int i = 0; i < length; ++i)
            out[i] = a[i] + b[i];
    }
}

void copyChannel (Buffer& destination, int destinationChannel, const Buffer& source, int sourceChannel, int numSamples)
{
    const auto length = limitedLength (numSamples, { &destination, &source });
    if (length <= 0 || ! hasChannel (destination, destinationChannel) || ! hasChannel (source, sourceChannel))
        return;

    juce::FloatVectorOperations::copy (destination.getWritePointer (destinationChannel),
                                       source.getReadPointer (sourceChannel), length);
}

void copyStereo (Buffer& destination, const Buffer& source, int numSamples)
{
    for (int channel = 0; channel < stereoChannels; ++channel)
        copyChannel (destination, channel, source, channel, numSamples);
}

float fadeGain (float position, float curve)
{
    // NaN and infinities count as the start of the fade, so even positive infinity gives 0, while
    // a finite position above 1 gives 1. A non-finite curve falls back to the straight ramp.
    const auto t = (double) juce::jlimit (0.0f, 1.0f, std::isfinite (position) ? position : 0.0f);
    const auto c = (double) juce::jlimit (0.0f, 1.0f, std::isfinite (curve) ? curve : 0.5f);
    // Maps curve 0..1 to the natural logarithm of the slope ratio r, from 10^-6 to 10^6. For curve
    // 0.75 r is 1000 and the gain at half way about 0.03; for 0.25 r is 0.001 and that gain about
    // 0.97.
    const auto logRatio = (2.0 * c - 1.0) * extremeLogRatio;

    // (r^t - 1) / (r - 1) tends to t as r tends to 1.
    if (std::abs (logRatio) < 1.0e-9)
        return (float) t;

    // expm1 keeps its precision for exponents near 0, where exp minus 1 would cancel most digits.
    return (float) (std::expm1 (t * logRatio) / std::expm1 (logRatio));
}

Buffer cutWithFades (const Buffer& source, double startProportion, double endProportion,
                     double fadeInProportion, double fadeOutProportion, float curve)
{
    const auto channels = source.getNumChannels();
    const auto total = (double) source.getNumSamples();

    // jlimit lets NaN through, and rounding NaN to an integer has no usable result.
    if (! std::isfinite (startProportion) || ! std::isfinite (endProportion))
        return Buffer (channels, 0);

    // With 1000 samples and proportions 0.25 and 0.5, start is 250, end 500 and the cut 250
    // samples long.
    const auto start = (int) std::llround (juce::jlimit (0.0, 1.0, startProportion) * total);
    const auto end = (int) std::llround (juce::jlimit (0.0, 1.0, endProportion) * total);
    const auto length = end - start;

    if (length <= 0)
        return Buffer (channels, 0);

    Buffer cut (channels, length);
    // The new buffer's memory is not initialised, so this copy has to fill every channel over its
    // whole length before the fades multiply it.
    for (int channel = 0; channel < channels; ++channel)
        cut.copyFrom (channel, 0, source.getReadPointer (channel, start), length);

    const auto fadeLength = [length] (double proportion)
    {
        const auto limited = std::isfinite (proportion) ? juce::jlimit (0.0, 1.0, proportion) : 0.0;
        return (int) std::llround (limited * (double) length);
    };

    // Each fade is limited to the length of the cut, but their sum is not: where they overlap, a
    // sample is multiplied by both gains.
    const auto fadeIn = fadeLength (fadeInProportion);
    const auto fadeOut = fadeLength (fadeOutProportion);

    for (int channel = 0; channel < channels; ++channel)
    {
        auto* samples = cut.getWritePointer (channel);

        // A straight fade of 4 samples gives gains 0, 0.25, 0.5 and 0.75, and the fifth sample is
        // the first at full level. For a length of 0 the loop, and with it the division, does not
        // run.
        for (int i = 0; i < fadeIn; ++i)
            samples[i] *= fadeGain ((float) i / (float) fadeIn, curve);

        // Mirrored: the position counts back from the end, so the last sample gets gain 0.
        for (int i = 0; i < fadeOut; ++i)
            samples[length - 1 - i] *= fadeGain ((float) i / (float) fadeOut, curve);
    }

    return cut;
}
} // namespace tivorn::AudioBufferHelpers
