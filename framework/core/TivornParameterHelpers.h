#pragma once

#include <functional>

#include <juce_audio_processors/juce_audio_processors.h>

namespace tivorn
{
/** Reports a parameter change: the parameter's name (at most 50 characters) and its normalised
    value after the change. Runs synchronously on whichever thread changed the value, the audio
    thread included, so it must be cheap and take no lock the audio thread could hold. */
using ParameterChangeCallback = std::function<void (const juce::String& name, float normalisedValue)>;

/** The ID with every blank removed, keeping the version hint: "Echo Time" becomes "EchoTime". */
juce::ParameterID withoutBlanks (const juce::ParameterID& id);

/** The text's leading number, read like juce::String::getFloatValue, but always finite:
    "nan" reads as 0 (like text without a number), and "inf" or a number beyond the float range
    reads as the largest float of that sign. */
float readLeadingNumber (const juce::String& text) noexcept;

/** The text's leading integer, read like juce::String::getIntValue (blanks, an optional "-",
    digits), but saturating at the int range instead of wrapping around. */
int readLeadingInteger (const juce::String& text) noexcept;

/** x limited to low..high; not-a-number gives low, and so does an empty range (high < low). */
float limitToRange (float x, float low, float high) noexcept;

/** Nearest whole number, halves to even, whatever the floating-point rounding mode. */
double roundHalfToEven (double x) noexcept;

/** A range that may be degenerate (end <= start), built without tripping the range's own
    invariant check; its remap functions must cope with such an end themselves. */
juce::NormalisableRange<float> makeRemappedRange (float start,
                                                  float end,
                                                  juce::NormalisableRange<float>::ValueRemapFunction from0to1,
                                                  juce::NormalisableRange<float>::ValueRemapFunction to0to1,
                                                  juce::NormalisableRange<float>::ValueRemapFunction snap);
} // namespace tivorn
