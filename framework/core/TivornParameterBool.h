#pragma once

#include <atomic>
#include <functional>

#include <juce_audio_processors/juce_audio_processors.h>

#include "framework/core/TivornParameterHelpers.h"

namespace tivorn
{
/** A two-state host switch. The value is stored exactly as the host or the editor sets it (not
    rounded to 0 or 1); readers count it as on from 0.5. */
class TivornParameterBool final : public juce::RangedAudioParameter
{
public:
    /** Text of a state: (on, maximum length). */
    using StringFromValue = std::function<juce::String (bool on, int maximumLength)>;
    /** State of a text: true for on. */
    using ValueFromString = std::function<bool (const juce::String& text)>;

    /** labels[0] is the off text, labels[1] the on text. */
    TivornParameterBool (const juce::ParameterID& id,
                         const juce::String& name,
                         bool defaultOn,
                         ParameterChangeCallback changeCallback,
                         juce::StringArray labels);

    /** As above, with the ID text (blanks included) as the name. */
    TivornParameterBool (const juce::ParameterID& id,
                         bool defaultOn,
                         ParameterChangeCallback changeCallback,
                         juce::StringArray labels);

    float getValue() const override;
    /** Stores the value as given, limited to 0..1; non-finite values are ignored: the switch
        keeps its value and reports nothing. */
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

    bool isOn() const noexcept { return value.load() >= 0.5f; }

    /** After the initial preset: the current value becomes the default. Message thread, before
        the host sees the parameter. */
    void makeCurrentValueDefault();

    /** The word parser of a switch with these labels: on words first, then off words, then the
        leading integer (not 0 is on). */
    static bool parseSwitchText (const juce::String& text, const juce::StringArray& labels);

private:
    juce::NormalisableRange<float> range { 0.0f, 1.0f, 1.0f, 1.0f };
    std::atomic<float> value { 0.0f };
    float valueDefault = 0.0f;
    StringFromValue stringFromValueFunction;
    ValueFromString valueFromStringFunction;
    ParameterChangeCallback changeCallback;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TivornParameterBool)
};
} // namespace tivorn
