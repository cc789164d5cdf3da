#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>

#include <juce_audio_processors/juce_audio_processors.h>

#include "framework/core/TivornParameterHelpers.h"

namespace tivorn
{
/** A continuous host parameter. The current value is held as a plain value together with the
    normalised value it was set with, both in one atomic word, because the host's audio thread,
    the host's main thread and the editor all write it and every reader must see a matching pair.
    The plain value is always a finite value inside the range.

    Over a range without snapping, getValue() answers exactly the normalised value last given to
    setValue() (limited to 0..1): converting to plain and back is not exact in single precision,
    and hosts compare what they set with what they read, and saved states with states saved again.
    Over a snapping range (an interval, or a snap function that moved the value) the normalised
    value belongs to the snapped plain value, chosen so that setting it again changes nothing. */
class TivornParameterFloat final : public juce::RangedAudioParameter
{
public:
    /** The ready-made unit displays of the typed constructor. */
    enum class Type : int
    {
        percent = 0,
        bipolarPercent,
        gainWithInfinity,
        gainLog,
        frequencyLog,
        frequencyQuartic,
        signedValue,
        squaredValue,
        panCenter,
        panDash,
        stereoWidth,
        signedInteger,
        negativeInteger
    };

    /** Text of a value: (plain value, normalised value, maximum length). */
    using StringFromValue = std::function<juce::String (float plain, float normalised, int maximumLength)>;
    /** Plain value of a text. */
    using ValueFromString = std::function<float (const juce::String& text)>;

    /** An empty text function shows the plain value with the interval's decimals; an empty
        value function reads the text's leading number. */
    TivornParameterFloat (const juce::ParameterID& id,
                          float defaultNormalised,
                          juce::NormalisableRange<float> range,
                          StringFromValue textFunction,
                          ValueFromString valueFunction,
                          ParameterChangeCallback changeCallback,
                          bool meta);

    /** Range, text and parser come from the type; startAndEnd matters for the types
        gainWithInfinity to squaredValue only. */
    TivornParameterFloat (const juce::ParameterID& id,
                          ParameterChangeCallback changeCallback,
                          Type type,
                          bool meta,
                          float defaultNormalised,
                          std::pair<float, float> startAndEnd);

    float getValue() const override;
    /** Values outside 0..1 are limited to it; non-finite values are ignored: the parameter keeps
        its value and reports nothing. */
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

    /** The current plain value, exactly as stored. */
    float getPlainValue() const noexcept { return unpack (value.load()).plain; }
    float getPlainDefaultValue() const noexcept { return valueDefault; }

    /** The text of a plain value, as the host and the editor see it. */
    juce::String getTextForPlainValue (float plain) const;
    /** The plain value of a text, limited to the range. */
    float getPlainValueForText (const juce::String& text) const;

    /** After the initial preset: the current value becomes the default. Message thread, before
        the host sees the parameter. */
    void makeCurrentValueDefault();

    /** Decimals of the default text for a range interval: 7 for 0 (or an interval too fine to
        count), 0 for whole numbers, otherwise as many as the interval has (0.001 gives 3). */
    static int getDecimalsForInterval (float interval);

    /** The range a type builds from the constructor's start and end. */
    static juce::NormalisableRange<float> makeTypedRange (Type type, float start, float end);
    static StringFromValue makeTypedTextFunction (Type type);
    static ValueFromString makeTypedValueFunction (Type type);

private:
    /** One state of the parameter: the plain value and the normalised value the host sees. */
    struct Values
    {
        float plain;
        float normalised;
    };

    static std::uint64_t pack (Values values) noexcept;
    static Values unpack (std::uint64_t packed) noexcept;

    /** Constructors, last: the default and the current value from the default normalised value. */
    void startAt (float defaultNormalised);
    /** The state that a finite normalised value leads to. */
    Values valuesFor (float normalised) const noexcept;
    /** The normalised value of a snapped plain value that leads back to that plain value. */
    float normalisedOfSnapped (float plain) const noexcept;
    void reportChange();

    juce::NormalisableRange<float> range;
    std::atomic<std::uint64_t> value { 0 };
    float valueDefault = 0.0f;
    float valueDefaultNormalised = 0.0f;
    StringFromValue stringFromValueFunction;
    ValueFromString valueFromStringFunction;
    ParameterChangeCallback changeCallback;
    bool meta = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TivornParameterFloat)
};
} // namespace tivorn
