#pragma once

#include <array>

#include <juce_core/juce_core.h>

/** A tempo division: its name and its length in beats (quarter notes). */
struct TempoDivision
{
    const char* name;
    float beats;
};

inline constexpr int numTempoDivisions = 21;

/** Longest first: a larger normalised value gives a shorter division. Used by "Echo Time" and
    the LFO rates while synced; seconds = beats x 60 / host tempo. */
inline constexpr std::array<TempoDivision, numTempoDivisions> tempoDivisions { {
    { "8/1", 32.0f },
    { "4/1", 16.0f },
    { "2/1", 8.0f },
    { "1/1", 4.0f },
    { "1/2D", 3.0f },
    { "1/2", 2.0f },
    { "1/4D", 1.5f },
    { "1/2T", 4.0f / 3.0f },
    { "1/4", 1.0f },
    { "1/8D", 0.75f },
    { "1/4T", 2.0f / 3.0f },
    { "1/8", 0.5f },
    { "1/16D", 0.375f },
    { "1/8T", 1.0f / 3.0f },
    { "1/16", 0.25f },
    { "1/32D", 0.1875f },
    { "1/16T", 1.0f / 6.0f },
    { "1/32", 0.125f },
    { "1/64D", 0.09375f },
    { "1/32T", 1.0f / 12.0f },
    { "1/64", 0.0625f },
} };

/** The division of a normalised value: value x 20, halves to even, limited to 0..20
    (not-a-number gives 0). */
int getTempoDivisionIndex (float normalised) noexcept;

/** The length of a division in seconds at a tempo in beats per minute (a tempo that is not a
    positive number counts as 120). */
double getTempoDivisionSeconds (int index, double bpm) noexcept;

/** The division whose name is the text (surrounding blanks ignored, any case), or -1. */
int findTempoDivision (const juce::String& text);

/** The factory tap pattern: four taps one echo time apart, each quieter than the one before. */
inline constexpr std::array<float, 64> defaultTapLevels = []
{
    std::array<float, 64> levels {};
    levels[0] = 0.77272725f;  // 51 / 66
    levels[4] = 0.56060606f;  // 37 / 66
    levels[8] = 0.34848487f;  // 23 / 66
    levels[12] = 0.22727275f; // 15 / 66
    return levels;
}();

inline constexpr int numLfoDestinations = 72;

/** What an LFO can modulate: "Echo Time" .. "Echo Ducking", "Taps", the 64 single taps and
    "End Point", index 0 first. */
juce::StringArray getLfoDestinationNames();

/** Unit texts and parsers of the product's own parameters. Every text function ignores the
    maximum length; every parser answers a finite value inside its parameter's range. */
namespace parameterTexts
{
/** Synced: the division name; otherwise "362 ms" below a second, "1.50 s" from there. */
juce::String echoTimeText (float plainSeconds, float normalised, bool synced);
/** Synced: a division name gives its position on the range; anything else is read as seconds,
    or milliseconds when it says "ms", limited to 0.001..4. */
float parseEchoTime (const juce::String& text, bool synced, const juce::NormalisableRange<float>& range);

/** The share of the maximum tail: normalised x 100, cut to a whole number, and "%". */
juce::String tailText (float normalised);
/** A percentage of the maximum tail: number x 0.0085, limited to 0..0.85. */
float parseTail (const juce::String& text);

/** "Echo Steps" and "Echo Tap Count": the whole number, halves to even, without unit. */
juce::String wholeNumberText (float plain);
/** The leading integer limited to 1..64. */
float parseWholeNumber (const juce::String& text);

/** Synced: the division name; otherwise "0.50 Hz" below 1 Hz, "4.0 Hz" from there. */
juce::String lfoRateText (float plainHertz, float normalised, bool synced);
/** Synced: a division name gives its position on the range; anything else is read as Hz,
    limited to 0.02..20. */
float parseLfoRate (const juce::String& text, bool synced, const juce::NormalisableRange<float>& range);

/** LFO depth from -100% to 100%: (x x 2 - 1) x 100, halves to even. */
juce::String amountText (float plain);
/** Percent back to 0..1: number x 0.005 + 0.5, limited to 0..1. */
float parseAmount (const juce::String& text);
} // namespace parameterTexts
