/*
 * Reads numbers from text, limits and rounds them, strips blanks from parameter IDs and builds
 * ranges that may be empty. The functions share no state and none calls another. Unreadable text,
 * overflow and empty ranges lead to a defined result, not to an error.
 */
#include "framework/core/TivornParameterHelpers.h"

#include <cmath>
#include <limits>

namespace tivorn
{
// IDs that differ only in blanks become equal here.
juce::ParameterID withoutBlanks (const juce::ParameterID& id)
{
    return { id.getParamID().removeCharacters (" "), id.getVersionHint() };
}

float readLeadingNumber (const juce::String& text) noexcept
{
    const auto number = text.getDoubleValue();

    // Tested first because jlimit only compares, and comparisons with NaN are false, so NaN would
    // pass through both limits.
    if (std::isnan (number))
        return 0.0f;

    constexpr auto largest = (double) std::numeric_limits<float>::max();

    // Converting a double beyond the float range is undefined, so limit before narrowing.
    return (float) juce::jlimit (-largest, largest, number);
}

int readLeadingInteger (const juce::String& text) noexcept
{
    auto character = text.getCharPointer().findEndOfWhitespace();
    const bool negative = *character == '-';

    if (negative)
        ++character;

    // One above the largest int, so "-2147483648" keeps its exact magnitude. Capping after every
    // digit keeps the product inside int64 however many digits follow.
    constexpr auto limit = (juce::int64) std::numeric_limits<int>::max() + 1;
    juce::int64 magnitude = 0;

    for (;;)
    {
        const auto digit = character.getAndAdvance();

        if (digit < '0' || digit > '9')
            break;

        magnitude = std::min (limit, magnitude * 10 + (juce::int64) (digit - '0'));
    }

    const auto value = negative ? -magnitude : magnitude;
    return (int) juce::jlimit ((juce::int64) std::numeric_limits<int>::min(),
                               (juce::int64) std::numeric_limits<int>::max(),
                               value);
}

float limitToRange (float x, float low, float high) noexcept
{
    if (std::isnan (x) || high < low)
        return low;

    return x < low ? low : (x > high ? high : x);
}

double roundHalfToEven (double x) noexcept
{
    if (! std::isfinite (x))
        return x;

    const auto nearest = std::round (x); // halves away from zero

    // A tie: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (std::abs (x - std::trunc (x)) == 0.5)
        return 2.0 * std::round (x * 0.5);

    return nearest;
}

juce::NormalisableRange<float> makeRemappedRange (float start,
                                                  float end,
                                                  juce::NormalisableRange<float>::ValueRemapFunction from0to1,
                                                  juce::NormalisableRange<float>::ValueRemapFunction to0to1,
                                                  juce::NormalisableRange<float>::ValueRemapFunction snap)
{
    // The constructor asserts end > start; a one-choice list or an empty typed range has
    // end == start, so build a valid range and set the real end afterwards.
    juce::NormalisableRange<float> range (start, start + 1.0f, std::move (from0to1), std::move (to0to1), std::move (snap));
    // Assigning the member directly skips the constructor's check.
    range.end = end;
    return range;
}
} // namespace tivorn
