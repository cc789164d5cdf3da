/*
 * Converts parameter values to display texts and typed texts back to values, with the tempo
 * division table shared by echo time and LFO rate. While synced, the text functions pick a
 * division name from the normalised value, and the parsers reverse this by looking the name up and
 * mapping its index through the parameter's range. A text that names no division falls through to
 * the plain number reading, even while synced. Nothing here keeps state, so the functions can be
 * called in any order.
 */
#include "plugin/processor/ParameterTexts.h"

#include <cmath>

#include "framework/core/TivornParameterHelpers.h"

namespace
{
constexpr float minimumEchoSeconds = 0.001f;
constexpr float maximumEchoSeconds = 4.0f;
constexpr float maximumTail = 0.85f;
constexpr float minimumLfoHertz = 0.02f;
constexpr float maximumLfoHertz = 20.0f;
constexpr int maximumWholeNumber = 64;

float plainOfDivision (int index, const juce::NormalisableRange<float>& range)
{
    // The inverse of getTempoDivisionIndex: "1/4" has index 8, so 8 / 20 = 0.4, and 0.4 x 20 leads
    // back to 8.
    const auto normalised = (float) index / (float) (numTempoDivisions - 1);
    return range.snapToLegalValue (range.convertFrom0to1 (normalised));
}
} // namespace

int getTempoDivisionIndex (float normalised) noexcept
{
    // Must come before the limiting: not-a-number compares false with both limits, so jlimit would
    // pass it on to the integer conversion.
    if (std::isnan (normalised))
        return 0;

    const auto scaled = juce::jlimit (0.0f, (float) (numTempoDivisions - 1), normalised * (float) (numTempoDivisions - 1));
    return (int) tivorn::roundHalfToEven (scaled);
}

double getTempoDivisionSeconds (int index, double bpm) noexcept
{
    const auto& division = tempoDivisions[(size_t) juce::jlimit (0, numTempoDivisions - 1, index)];
    // Keeps the divisor above zero; for example "1/8D" at 90 bpm is 0.75 x 60 / 90 = 0.5 s.
    const auto usableBpm = (std::isfinite (bpm) && bpm > 0.0) ? bpm : 120.0;
    return (double) division.beats * 60.0 / usableBpm;
}

int findTempoDivision (const juce::String& text)
{
    const auto trimmed = text.trim();

    for (int i = 0; i < numTempoDivisions; ++i)
        if (trimmed.equalsIgnoreCase (tempoDivisions[(size_t) i].name))
            return i;

    return -1;
}

juce::StringArray getLfoDestinationNames()
{
    // The position in this list is the destination index: seven names, then tap n at index n + 6,
    // then "End Point" at 71, which makes numLfoDestinations entries. Reordering changes what a
    // stored index means.
    juce::StringArray names { "Echo Time", "Echo Tone", "Echo Mix", "Echo Tail", "Echo Swing", "Echo Ducking", "Taps" };

    for (int tap = 1; tap <= 64; ++tap)
        names.add ("Echo Tap " + juce::String (tap));

    names.add ("End Point");
    return names;
}

namespace parameterTexts
{
juce::String echoTimeText (float plainSeconds, float normalised, bool synced)
{
    if (synced)
        return tempoDivisions[(size_t) getTempoDivisionIndex (normalised)].name;

    // Zero decimal places: the shortest form, which is a whole number on the 1 ms grid.
    if (plainSeconds < 1.0f)
        return juce::String (plainSeconds * 1000.0f, 0) + " ms";

    return juce::String (plainSeconds, 2) + " s";
}

float parseEchoTime (const juce::String& text, bool synced, const juce::NormalisableRange<float>& range)
{
    if (synced)
        if (const auto index = findTempoDivision (text); index >= 0)
            return plainOfDivision (index, range);

    auto seconds = tivorn::readLeadingNumber (text);

    // Scaling precedes the limit, so "250 ms" gives 0.25 s, while a bare "250" counts as seconds
    // and ends at 4.
    if (text.containsIgnoreCase ("ms"))
        seconds *= 0.001f;

    return tivorn::limitToRange (seconds, minimumEchoSeconds, maximumEchoSeconds);
}

juce::String tailText (float normalised)
{
    const auto limited = tivorn::limitToRange (normalised, 0.0f, 1.0f);
    // The cast cuts instead of rounding, so 0.999 shows "99%".
    return juce::String ((int) (limited * 100.0f)) + "%";
}

float parseTail (const juce::String& text)
{
    return tivorn::limitToRange (tivorn::readLeadingNumber (text) * 0.0085f, 0.0f, maximumTail);
}

juce::String wholeNumberText (float plain)
{
    // Keeps the value well inside the int range, where the cast below is defined.
    const auto limited = tivorn::limitToRange (plain, -1.0e9f, 1.0e9f);
    return juce::String ((int) tivorn::roundHalfToEven (limited));
}

float parseWholeNumber (const juce::String& text)
{
    return (float) juce::jlimit (1, maximumWholeNumber, tivorn::readLeadingInteger (text));
}

juce::String lfoRateText (float plainHertz, float normalised, bool synced)
{
    if (synced)
        return tempoDivisions[(size_t) getTempoDivisionIndex (normalised)].name;

    return juce::String (plainHertz, plainHertz < 1.0f ? 2 : 1) + " Hz";
}

float parseLfoRate (const juce::String& text, bool synced, const juce::NormalisableRange<float>& range)
{
    if (synced)
        if (const auto index = findTempoDivision (text); index >= 0)
            return plainOfDivision (index, range);

    return tivorn::limitToRange (tivorn::readLeadingNumber (text), minimumLfoHertz, maximumLfoHertz);
}

juce::String amountText (float plain)
{
    const auto limited = tivorn::limitToRange (plain, 0.0f, 1.0f);
    // The centre of the range is zero depth: 0.5 shows "0%" and 0.75 shows "50%".
    return juce::String ((int) tivorn::roundHalfToEven ((limited * 2.0f - 1.0f) * 100.0f)) + "%";
}

float parseAmount (const juce::String& text)
{
    // Undoes amountText: "50" gives 0.25 + 0.5 = 0.75, and "-100" gives 0.
    return tivorn::limitToRange (tivorn::readLeadingNumber (text) * 0.005f + 0.5f, 0.0f, 1.0f);
}
} // namespace parameterTexts
