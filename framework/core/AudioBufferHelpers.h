#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Small sample-buffer operations of the framework, for products that mix, copy and cut audio.

    Each works on the first numSamples samples, limited to what every buffer involved holds, and
    does nothing for numSamples of 0 or less. Stereo operations touch channels 0 and 1 and skip a
    channel that a buffer lacks. Every buffer written is marked as not clear, whatever JUCE's
    clear flag of a source says, so that later JUCE operations do not skip its samples. */
namespace tivorn::AudioBufferHelpers
{
using Buffer = juce::AudioBuffer<float>;

/** destination = destination x destinationGain + source x sourceGain, on both channels. */
void mixStereo (Buffer& destination, const Buffer& source, float destinationGain, float sourceGain, int numSamples);

/** The same on one channel of each buffer. */
void mixChannel (Buffer& destination, int destinationChannel, const Buffer& source, int sourceChannel,
                 float destinationGain, float sourceGain, int numSamples);

/** destination += source, on both channels. */
void addStereo (Buffer& destination, const Buffer& source, int numSamples);

/** destination = first + second, on both channels. */
void sumStereo (Buffer& destination, const Buffer& first, const Buffer& second, int numSamples);

/** One channel of source into one channel of destination. */
void copyChannel (Buffer& destination, int destinationChannel, const Buffer& source, int sourceChannel, int numSamples);

/** Channels 0 and 1 of source into those of destination. */
void copyStereo (Buffer& destination, const Buffer& source, int numSamples);

/** The gain of a fade at position 0..1 of its length, rising from 0 to 1. A curve of 0.5 is a
    straight ramp; towards 1 the ramp starts ever slower and ends ever steeper, towards 0 the
    other way round, up to a ratio of 10^6 between the steepest and the gentlest slope. */
float fadeGain (float position, float curve);

/** A new buffer with the samples of source between two proportions of its length (0..1, start
    before end; an empty buffer otherwise), its start faded in and its end faded out over the
    given proportions of the cut region with the given curve. */
Buffer cutWithFades (const Buffer& source, double startProportion, double endProportion,
                     double fadeInProportion, double fadeOutProportion, float curve);
} // namespace tivorn::AudioBufferHelpers
