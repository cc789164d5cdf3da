/*
 * Keeps a switch's state in one atomic float and translates it to and from text. setValue stores
 * the number and then, on the same thread, hands the callback what getValue reads back. getText
 * picks a label from a number, and getValueForText goes the other way and answers exactly 0 or 1.
 * Both text directions run through function objects that the constructor sets once, each with its
 * own copy of the labels.
 */
#include "framework/core/TivornParameterBool.h"

#include <cmath>

namespace tivorn
{
namespace
{
bool matchesAny (const juce::String& text, std::initializer_list<const char*> words, const juce::String& label)
{
    for (auto* word : words)
        if (text.equalsIgnoreCase (word))
            return true;

    // A missing label is not a word: without this, an empty text would match it.
    return label.isNotEmpty() && text.equalsIgnoreCase (label);
}
} // namespace

TivornParameterBool::TivornParameterBool (const juce::ParameterID& id,
                                          const juce::String& name,
                                          bool defaultOn,
                                          ParameterChangeCallback callback,
                                          juce::StringArray labels)
    : juce::RangedAudioParameter (withoutBlanks (id), name),
      changeCallback (std::move (callback))
{
    // Stored directly rather than through setValue, so construction does not call the callback.
    valueDefault = defaultOn ? 1.0f : 0.0f;
    value.store (valueDefault);

    // StringArray answers an index beyond its end with an empty string, so a missing label shows
    // as empty text. The maximum length is not applied.
    stringFromValueFunction = [labels] (bool on, int) { return labels[on ? 1 : 0]; };
    valueFromStringFunction = [labels] (const juce::String& text) { return parseSwitchText (text, labels); };
}

TivornParameterBool::TivornParameterBool (const juce::ParameterID& id,
                                          bool defaultOn,
                                          ParameterChangeCallback callback,
                                          juce::StringArray labels)
    : TivornParameterBool (id, id.getParamID(), defaultOn, std::move (callback), std::move (labels))
{
}

bool TivornParameterBool::parseSwitchText (const juce::String& text, const juce::StringArray& labels)
{
    const auto lowered = text.toLowerCase();

    // This test runs first, so a text that matches both sides counts as on.
    if (matchesAny (lowered, { "on", "yes", "true", "enable", "enabled" }, labels[1]))
        return true;

    if (matchesAny (lowered, { "off", "no", "false", "disable", "disabled" }, labels[0]))
        return false;

    return readLeadingInteger (lowered) != 0;
}

float TivornParameterBool::getValue() const
{
    return value.load();
}

void TivornParameterBool::setValue (float newValue)
{
    // Not-a-number must be stopped here: both comparisons inside jlimit are false for it, so it
    // would be stored unchanged.
    if (! std::isfinite (newValue))
        return;

    // Kept as given inside 0..1 (a host may send 0.7); anything outside is a host fault.
    value.exchange (juce::jlimit (0.0f, 1.0f, newValue));

    // Called on every accepted set, also when the value did not change. The name is cut to 50
    // characters.
    if (changeCallback != nullptr)
        changeCallback (getName (50), getValue());
}

float TivornParameterBool::getDefaultValue() const { return valueDefault; }

int TivornParameterBool::getNumSteps() const { return 2; }

bool TivornParameterBool::isDiscrete() const { return true; }

bool TivornParameterBool::isBoolean() const { return true; }

juce::String TivornParameterBool::getText (float normalisedValue, int maximumLength) const
{
    return stringFromValueFunction (normalisedValue >= 0.5f, maximumLength);
}

float TivornParameterBool::getValueForText (const juce::String& text) const
{
    return valueFromStringFunction (text) ? 1.0f : 0.0f;
}

bool TivornParameterBool::isAutomatable() const { return true; }

bool TivornParameterBool::isMetaParameter() const { return false; }

// The interval of 1 in this range does not affect setValue, which never snaps: 0.7 stays 0.7.
const juce::NormalisableRange<float>& TivornParameterBool::getNormalisableRange() const
{
    return range;
}

// Takes the raw value: after setValue (0.7f) the default is 0.7, not 1. valueDefault is a plain
// float, so no other thread may read it during this call.
void TivornParameterBool::makeCurrentValueDefault()
{
    valueDefault = value.load();
}
} // namespace tivorn
