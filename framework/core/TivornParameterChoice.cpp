/*
 * Stores the chosen index as a whole number in an atomic float and converts it to and from the
 * host's 0..1 on each access. The range built from the list size does the arithmetic, and the base
 * class conversions snap through it, so setValue and getText arrive at whole indices. The callback
 * receives the normalised value, not the index.
 */
#include "framework/core/TivornParameterChoice.h"

#include <cmath>

namespace tivorn
{
namespace
{
// A one-choice list has end 0 and an empty one is treated the same: both map everything to
// index 0 and normalised 0 instead of dividing by zero.
juce::NormalisableRange<float> makeChoiceRange (int numChoices)
{
    auto from0to1 = [] (float, float end, float normalised)
    {
        if (! (end > 0.0f))
            return 0.0f;

        // With four choices end is 3, so 0.6 gives 1.8 here, which the snap function turns into
        // index 2; getValue then answers 2 / 3, about 0.667.
        return limitToRange (limitToRange (normalised, 0.0f, 1.0f) * end, 0.0f, end);
    };

    auto to0to1 = [] (float, float end, float index)
    {
        if (! (end > 0.0f))
            return 0.0f;

        return limitToRange (index / end, 0.0f, 1.0f);
    };

    auto snap = [] (float start, float end, float index)
    {
        // Rounding happens only in this function. Code that uses the range directly must call
        // snapToLegalValue after convertFrom0to1 to get an index.
        return (float) roundHalfToEven (limitToRange (index, start, std::max (start, end)));
    };

    return makeRemappedRange (0.0f, (float) std::max (0, numChoices - 1), std::move (from0to1), std::move (to0to1), std::move (snap));
}
} // namespace

// choices is declared before range in the class, so the list is already in place when its size is
// read. Changing the order of those members would break this.
TivornParameterChoice::TivornParameterChoice (const juce::ParameterID& id,
                                              float defaultNormalised,
                                              ParameterChangeCallback callback,
                                              juce::StringArray choicesToUse,
                                              bool isAutomatable)
    : juce::RangedAudioParameter (withoutBlanks (id), id.getParamID()),
      choices (std::move (choicesToUse)),
      range (makeChoiceRange (choices.size())),
      changeCallback (std::move (callback)),
      automatable (isAutomatable)
{
    // A default that is not finite selects the first choice. valueDefault holds an index, unlike
    // the normalised argument, and the callback is not called here.
    valueDefault = convertFrom0to1 (std::isfinite (defaultNormalised) ? defaultNormalised : 0.0f);
    value.store (valueDefault);

    // Capturing this is possible because the class can't be copied, so the object stays where the
    // lambdas expect it. An empty list gives empty text.
    stringFromValueFunction = [this] (int index, int) { return choices[index]; };
    valueFromStringFunction = [this] (const juce::String& text) { return choices.indexOf (text); };
}

float TivornParameterChoice::getValue() const
{
    return convertTo0to1 (value.load());
}

void TivornParameterChoice::setValue (float newValue)
{
    if (! std::isfinite (newValue))
        return;

    value.exchange (convertFrom0to1 (newValue));

    if (changeCallback != nullptr)
        changeCallback (getName (50), getValue());
}

float TivornParameterChoice::getDefaultValue() const
{
    return convertTo0to1 (valueDefault);
}

int TivornParameterChoice::getNumSteps() const { return choices.size(); }

bool TivornParameterChoice::isDiscrete() const { return true; }

bool TivornParameterChoice::isBoolean() const { return false; }

juce::String TivornParameterChoice::getText (float normalisedValue, int maximumLength) const
{
    const auto normalised = limitToRange (normalisedValue, 0.0f, 1.0f);
    return stringFromValueFunction ((int) convertFrom0to1 (normalised), maximumLength);
}

float TivornParameterChoice::getValueForText (const juce::String& text) const
{
    // A text that is not in the list comes back as -1, which the range limits to 0, so unknown
    // text answers the first choice. The search is case-sensitive.
    return convertTo0to1 ((float) valueFromStringFunction (text));
}

bool TivornParameterChoice::isAutomatable() const { return automatable; }

bool TivornParameterChoice::isMetaParameter() const { return false; }

const juce::NormalisableRange<float>& TivornParameterChoice::getNormalisableRange() const
{
    return range;
}

void TivornParameterChoice::makeCurrentValueDefault()
{
    valueDefault = value.load();
}
} // namespace tivorn
