#pragma once

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

namespace qvtest
{
/** The processor's parameter with this name. A missing one fails the test and answers a
    stand-in, so the test goes on to report everything else. */
inline juce::AudioProcessorParameter& parameterNamed (juce::AudioProcessor& processor, const juce::String& name)
{
    for (auto* parameter : processor.getParameters())
        if (parameter->getName (50) == name)
            return *parameter;

    ADD_FAILURE() << "no parameter named " << name;
    static juce::AudioParameterFloat missing ({ "missing", 1 }, "missing", 0.0f, 1.0f, 0.0f);
    return missing;
}
} // namespace qvtest
