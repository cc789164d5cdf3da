#pragma once

#include <atomic>
#include <functional>

#include <juce_audio_processors/juce_audio_processors.h>

#include "framework/core/TivornParameterHelpers.h"

namespace tivorn
{
/** A host parameter that picks one text of a list; the value is the whole index. */
class TivornParameterChoice final : public juce::RangedAudioParameter
{
public:
    /** Text of an index: (index, maximum length). */
    using StringFromValue = std::function<juce::String (int index, int maximumLength)>;
    /** Index of a text, -1 when the text is not in the list. */
    using ValueFromString = std::function<int (const juce::String& text)>;

    /** The name is the ID text, blanks included. */
    TivornParameterChoice (const juce::ParameterID& id,
                           float defaultNormalised,
                           ParameterChangeCallback changeCallback,
                           juce::StringArray choices,
                           bool automatable);

    float getValue() const override;
    /** Non-finite values are ignored: the parameter keeps its index and reports nothing. */
    void setValue (float newValue) override;
    float getDefaultValue() const override;
    int getNumSteps() const override;
    bool isDiscrete() const override;
    bool isBoolean() const override;
    juce::String getText (float normalisedValue, int maximumLength) const override;
    float getValueForText (const juce::String& text) const override;
    bool isAutomatable() const override;
    bool isMetaParameter() const override;
    const juce::NormalisableRange<float>& getNormalisableRange() const override;

    int getIndex() const noexcept { return (int) value.load(); }
    const juce::StringArray& getChoices() const noexcept { return choices; }

    /** After the initial preset: the current index becomes the default. Message thread, before
        the host sees the parameter. */
    void makeCurrentValueDefault();

private:
    juce::StringArray choices;
    juce::NormalisableRange<float> range;
    std::atomic<float> value { 0.0f };
    float valueDefault = 0.0f;
    StringFromValue stringFromValueFunction;
    ValueFromString valueFromStringFunction;
    ParameterChangeCallback changeCallback;
    bool automatable = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TivornParameterChoice)
};
} // namespace tivorn
