#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace tivorn
{
class TivornParameterFloat : public juce::RangedAudioParameter
{
public:
    using juce::RangedAudioParameter::RangedAudioParameter;

    /** After the initial preset: the current value becomes the default. */
    void makeCurrentValueDefault();
};
} // namespace tivorn
