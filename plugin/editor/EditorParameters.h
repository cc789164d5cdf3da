#pragma once

#include <cmath>

#include <juce_audio_processors/juce_audio_processors.h>

/** Small readings of parameters that several editor parts share. Message thread. */
namespace editorParameters
{
/** The plain value rounded to a whole number, halves to even. */
inline int roundedPlainValue (const juce::RangedAudioParameter& parameter)
{
    return (int) std::nearbyint (parameter.convertFrom0to1 (parameter.getValue()));
}

/** A switch counts as on from half way up. */
inline bool isOn (const juce::RangedAudioParameter* parameter)
{
    return parameter != nullptr && parameter->getValue() >= 0.5f;
}
} // namespace editorParameters
