/*
 * Holds a continuous parameter as a plain value and its normalised twin, packed into one atomic
 * word so that a reader never sees halves of two updates. setValue maps the host's number through
 * the range, snaps it, finds the normalised value that belongs to the result, swaps the pair in
 * and reports it. The range and text functions come either from the caller or from the tables for
 * a Type, where mapping, limits, display and parsing have to agree. Text travels the other way: it
 * is parsed to a plain value, limited to the range and then normalised.
 */
#include "framework/core/TivornParameterFloat.h"

#include <cmath>
#include <cstring>

namespace tivorn
{
namespace
{
constexpr int maximumDecimals = 7;

// Steps of one float tried on each side when the normalised value of a snapped plain value leads
// to a neighbouring plain value; the neighbours differ only in the last digits.
constexpr int fixedPointSearchSteps = 8;

static_assert (std::atomic<std::uint64_t>::is_always_lock_free,
               "the current value is read on the audio thread and must not take a lock");

float finiteOrZero (float x) noexcept
{
    return std::isfinite (x) ? x : 0.0f;
}

float normalisedInput (float v) noexcept
{
    return limitToRange (v, 0.0f, 1.0f);
}

/** Whole part toward zero, as text; limited first, because converting a float beyond the
    integer range is undefined. */
juce::String wholeText (double x)
{
    // Below 2^53 (about 9.007e15), so whole numbers up to this limit are exact in a double and fit
    // the 64-bit integer. The fraction is cut, not rounded: 99.9 gives "99".
    constexpr double largest = 9.0e15;
    const auto limited = std::isfinite (x) ? juce::jlimit (-largest, largest, x) : 0.0;
    return juce::String ((juce::int64) std::trunc (limited));
}

/** x limited to low..high (not-a-number gives low) before narrowing, since narrowing a double
    beyond the float range is undefined. */
float limitedToFloat (double x, float low, float high) noexcept
{
    if (std::isnan (x) || high < low)
        return low;

    // The limits are floats themselves, so narrowing after the comparison cannot round the result
    // past either of them.
    return (float) std::min (std::max (x, (double) low), (double) high);
}

juce::String fixedText (double x, int decimals)
{
    // JUCE reads zero decimals as "as many significant digits as needed" and writes large whole
    // numbers in scientific notation ("1.23457e+06"), which then reads back as another value.
    if (decimals <= 0)
    {
        constexpr double largest = 9.0e15;
        const auto limited = std::isfinite (x) ? juce::jlimit (-largest, largest, x) : 0.0;
        // Rounds, unlike wholeText: 2.6 gives "3" here and "2" there.
        return juce::String ((juce::int64) std::llround (limited));
    }

    return juce::String (x, decimals);
}

//==============================================================================
// Plain value from normalised (v) and back for the typed ranges. Each answers a finite value
// inside its range, also for a degenerate pair (end <= start), where the log, root and
// division formulas have no answer.

struct TypedMapping
{
    using Type = TivornParameterFloat::Type;

    // The results are not limited here; the caller in makeTypedRange does that. Every branch needs
    // its counterpart in toNormalised, otherwise the value a host reads back would not lead to the
    // same plain value.
    static double fromNormalised (Type type, double s, double e, double v)
    {
        if (e <= s)
            return s;

        switch (type)
        {
            case Type::gainWithInfinity:
                if (s >= 1.0)
                    return fromLog (s, e, v);
                // Gain 1 sits exactly at the middle of the travel: a square curve leads up to it
                // and a straight line continues above. With s = 0 and e = 2, v = 0.25 gives 0.25,
                // v = 0.5 gives 1 and v = 0.75 gives 1.5.
                if (e > 1.0)
                    return v <= 0.5 ? square (s + 2.0 * v * (1.0 - s)) : 1.0 + (v - 0.5) * 2.0 * (e - 1.0);
                return square (s + v * (e - s));

            case Type::gainLog:
            case Type::frequencyLog:
                // A start of zero or less has no logarithm, so such a range is linear. For
                // 20..20000 the log curve puts the geometric mean, about 632, at v = 0.5.
                return s > 0.0 ? fromLog (s, e, v) : s + v * (e - s);

            case Type::frequencyQuartic:
                // Gives most of the travel to the low end: for 0..16000, v = 0.5 gives 16000 / 16
                // = 1000.
                return s + v * v * v * v * (e - s);

            case Type::squaredValue:
                return s + v * v * (e - s);

            case Type::signedValue:
            case Type::percent:
            case Type::bipolarPercent:
            case Type::panCenter:
            case Type::panDash:
            case Type::stereoWidth:
            case Type::signedInteger:
            case Type::negativeInteger:
            default:
                return s + v * (e - s);
        }
    }

    // The inverse of fromNormalised, case by case. A plain value outside s..e can give an answer
    // outside 0..1 in the linear, gain and log branches; makeTypedRange limits it afterwards.
    static double toNormalised (Type type, double s, double e, double x)
    {
        if (e <= s)
            return 0.0;

        switch (type)
        {
            case Type::gainWithInfinity:
                if (s >= 1.0)
                    return toLog (s, e, x);
                // Undoes the two halves of the gain curve: for 0..2, x = 0.25 has the root 0.5 and
                // gives 0.25, while x = 1.5 gives 0.5 * 0.5 + 0.5 = 0.75. A negative x counts as
                // 0, since its root would be not-a-number.
                if (e > 1.0)
                    return x <= 1.0 ? (std::sqrt (std::max (x, 0.0)) - s) * 0.5 / (1.0 - s)
                                    : (x - 1.0) * 0.5 / (e - 1.0) + 0.5;
                return (std::sqrt (std::max (x, 0.0)) - s) / (e - s);

            case Type::gainLog:
            case Type::frequencyLog:
                return s > 0.0 ? toLog (s, e, x) : (x - s) / (e - s);

            case Type::frequencyQuartic:
                // unitRatio limits the ratio before the root is taken; a value below the start
                // would otherwise give a negative base and not-a-number.
                return std::pow (unitRatio (s, e, x), 0.25);

            case Type::squaredValue:
                return std::sqrt (unitRatio (s, e, x));

            case Type::signedValue:
            case Type::percent:
            case Type::bipolarPercent:
            case Type::panCenter:
            case Type::panDash:
            case Type::stereoWidth:
            case Type::signedInteger:
            case Type::negativeInteger:
            default:
                return (x - s) / (e - s);
        }
    }

    static double square (double x) { return x * x; }

    static double unitRatio (double s, double e, double x)
    {
        return juce::jlimit (0.0, 1.0, (x - s) / (e - s));
    }

    // Only called with 0 < s < e.
    static double fromLog (double s, double e, double v)
    {
        return std::exp (std::log (s) + v * (std::log (e) - std::log (s)));
    }

    static double toLog (double s, double e, double x)
    {
        // Zero and negative values have no usable logarithm and count as the bottom of the range.
        if (x <= 0.0)
            return 0.0;

        return (std::log (x) - std::log (s)) / (std::log (e) - std::log (s));
    }
};

// Only the first group of types uses the given pair; for the others it is dropped and fixed limits
// apply. Display and parsing rely on those limits: percent types hold a fraction of 0..1 that is
// multiplied by 100 for the text, while the pan and integer types hold the shown number itself.
std::pair<float, float> fixedRangeOf (TivornParameterFloat::Type type, std::pair<float, float> given)
{
    using Type = TivornParameterFloat::Type;

    switch (type)
    {
        case Type::gainWithInfinity:
        case Type::gainLog:
        case Type::frequencyLog:
        case Type::frequencyQuartic:
        case Type::signedValue:
        case Type::squaredValue:
            // A start or end that is not a number would poison every conversion.
            return { std::isfinite (given.first) ? given.first : 0.0f,
                     std::isfinite (given.second) ? given.second : 1.0f };

        case Type::panCenter:
        case Type::panDash:
        case Type::signedInteger:
            return { -100.0f, 100.0f };

        case Type::negativeInteger:
            return { -200.0f, 0.0f };

        case Type::percent:
        case Type::bipolarPercent:
        case Type::stereoWidth:
        default:
            return { 0.0f, 1.0f };
    }
}

//==============================================================================
juce::String gainText (float x, bool showInfinity)
{
    if (showInfinity && x == 0.0f)
        return "-inf";

    // Zero has no logarithm and takes the floor of -100 dB, where very small gains stop as well. A
    // gain of 0.5 gives "-6.0 dB".
    const auto decibels = x > 0.0f ? std::max (-100.0, 20.0 * std::log10 ((double) x)) : -100.0;
    return fixedText (decibels, 1) + " dB";
}

juce::String frequencyText (float x)
{
    // Lower frequencies get more decimals: 1500 gives "1.5kHz", 440.7 gives "440Hz", 5 gives
    // "5.00Hz" and 0.05 gives "0.050Hz".
    if (x > 999.0f)
        return fixedText (x / 1000.0f, 1) + "kHz";
    if (x < 0.1f)
        return fixedText (x, 3) + "Hz";
    if (x < 20.0f)
        return fixedText (x, 2) + "Hz";
    return wholeText (x) + "Hz";
}

juce::String panText (float x, const char* centreText)
{
    // The letter carries the side, so the number is shown without a sign: -30 gives "30L". The
    // centre text appears only at exactly 0; 0.4 is cut to "0R".
    if (x > 0.0f)
        return wholeText (x) + "R";
    if (x < 0.0f)
        return wholeText (-x) + "L";
    return centreText;
}

juce::String integerText (float x)
{
    // Values within 0.001 of zero read "off", which absorbs small rounding errors from the trip
    // through 0..1. Fractions are cut, so 3.9 gives "+3".
    if (x > 0.001f)
        return "+" + wholeText (x);
    if (x < -0.001f)
        return wholeText (x);
    return "off";
}

juce::String typedText (TivornParameterFloat::Type type, float x)
{
    using Type = TivornParameterFloat::Type;

    switch (type)
    {
        case Type::percent:
            return wholeText (x * 100.0f) + "%";

        case Type::bipolarPercent:
            // The middle of 0..1 is the neutral point and each side spans 100 percent: 0.75 gives
            // "+50%" and 0.25 gives "-50%".
            if (x > 0.5f)
                return "+" + wholeText ((x - 0.5f) * 2.0f * 100.0f) + "%";
            if (x < 0.5f)
                return "-" + wholeText ((1.0f - 2.0f * x) * 100.0f) + "%";
            return "off";

        case Type::gainWithInfinity: return gainText (x, true);
        case Type::gainLog: return gainText (x, false);

        case Type::frequencyLog:
        case Type::frequencyQuartic:
            return frequencyText (x);

        case Type::signedValue: return (x > 0.0f ? "+" : "") + fixedText (x, 1);
        case Type::squaredValue: return fixedText (x, 1);
        case Type::panCenter: return panText (x, "Center");
        case Type::panDash: return panText (x, "-");

        case Type::stereoWidth:
            // The words need an exact match; every other width is shown as a percentage, so 0.25
            // gives "25%".
            if (x == 0.0f)
                return "mono";
            if (x == 0.5f)
                return "off";
            if (x == 1.0f)
                return "wide";
            return wholeText (x * 100.0f) + "%";

        case Type::signedInteger:
        case Type::negativeInteger:
        default:
            return integerText (x);
    }
}

// Parses what typedText shows, back into a plain value in the units of the type. The result is not
// limited: "200" for a percent type gives 2, and the callers bring it into the range.
float typedValue (TivornParameterFloat::Type type, const juce::String& text)
{
    using Type = TivornParameterFloat::Type;
    const auto number = readLeadingNumber (text);

    switch (type)
    {
        case Type::percent:
        case Type::stereoWidth:
            return number / 100.0f;

        case Type::bipolarPercent:
            // "-50%" gives -0.5 * 0.5 + 0.5 = 0.25, the value that typedText shows as that text.
            return number == 0.0f ? 0.5f : number / 100.0f * 0.5f + 0.5f;

        case Type::gainWithInfinity:
        case Type::gainLog:
            // -100 dB and below becomes a gain of exactly 0, matching the floor in gainText; -6
            // gives about 0.501.
            return number > -100.0f ? (float) std::pow (10.0, (double) number * 0.05) : 0.0f;

        case Type::frequencyLog:
        case Type::frequencyQuartic:
            // A "k" anywhere in the text means thousands, so "1.5k" and "1.5kHz" both give 1500.
            return text.containsIgnoreCase ("k") ? number * 1000.0f : number;

        case Type::signedValue:
        case Type::squaredValue:
            return number;

        case Type::panCenter:
            // Undoes panText, where the side is a letter: "30L" gives -30 and "30R" gives 30.
            return text.containsIgnoreCase ("L") ? -number : number;

        case Type::panDash:
            if (text.containsIgnoreCase ("L"))
                return -number;
            return text == "-" ? 0.0f : number;

        case Type::signedInteger:
        case Type::negativeInteger:
        default:
            // integerText cuts the fraction, so a typed 3 that came back from the 0..1 conversion
            // slightly below 3 would show as "+2". The small push away from zero keeps it at "+3",
            // and likewise for negative numbers.
            if (number > 0.0f)
                return number + 0.0001f;
            if (number < 0.0f)
                return number - 0.0001f;
            return 0.0f;
    }
}
} // namespace

//==============================================================================
TivornParameterFloat::TivornParameterFloat (const juce::ParameterID& id,
                                            float defaultNormalised,
                                            juce::NormalisableRange<float> rangeToUse,
                                            StringFromValue textFunction,
                                            ValueFromString valueFunction,
                                            ParameterChangeCallback callback,
                                            bool isMeta)
    : juce::RangedAudioParameter (withoutBlanks (id), id.getParamID()),
      range (std::move (rangeToUse)),
      stringFromValueFunction (std::move (textFunction)),
      valueFromStringFunction (std::move (valueFunction)),
      changeCallback (std::move (callback)),
      meta (isMeta)
{
    if (stringFromValueFunction == nullptr)
    {
        // The decimals are worked out once from the member range, because rangeToUse has already
        // been moved from. A maximum length of 0 or less means no cut, which getTextForPlainValue
        // uses.
        stringFromValueFunction = [decimals = getDecimalsForInterval (range.interval)] (float plain, float, int maximumLength)
        {
            const auto text = fixedText (plain, decimals);
            return maximumLength > 0 ? text.substring (0, maximumLength) : text;
        };
    }

    if (valueFromStringFunction == nullptr)
        valueFromStringFunction = [] (const juce::String& text) { return readLeadingNumber (text); };

    startAt (defaultNormalised);
}

TivornParameterFloat::TivornParameterFloat (const juce::ParameterID& id,
                                            ParameterChangeCallback callback,
                                            Type type,
                                            bool isMeta,
                                            float defaultNormalised,
                                            std::pair<float, float> startAndEnd)
    : juce::RangedAudioParameter (withoutBlanks (id), id.getParamID()),
      range (makeTypedRange (type, startAndEnd.first, startAndEnd.second)),
      changeCallback (std::move (callback)),
      meta (isMeta)
{
    stringFromValueFunction = makeTypedTextFunction (type);

    // The limits are copied into the lambda, so it does not depend on this object. range is ready
    // because the member initialisers ran before this body.
    valueFromStringFunction = [parse = makeTypedValueFunction (type), start = range.start, end = range.end] (const juce::String& text)
    {
        return limitToRange (parse (text), start, end);
    };

    startAt (defaultNormalised);
}

void TivornParameterFloat::startAt (float defaultNormalised)
{
    defaultNormalised = finiteOrZero (defaultNormalised);
    const auto defaults = valuesFor (defaultNormalised);
    valueDefault = defaults.plain;
    valueDefaultNormalised = defaults.normalised;
    value.store (pack (defaults));

    // The callback runs twice during construction, here and inside setValue, both times with the
    // same value. It must therefore cope with being called before the constructor has returned.
    reportChange();
    setValue (defaultNormalised);
}

//==============================================================================
float TivornParameterFloat::getValue() const
{
    // A single load yields both halves; loading once per half could combine two different updates.
    return unpack (value.load()).normalised;
}

void TivornParameterFloat::setValue (float newValue)
{
    if (! std::isfinite (newValue))
        return;

    // Values outside 0..1 are limited inside valuesFor, so 1.5 counts as 1. The exchange replaces
    // the plain and normalised values together, and the report follows it so that the callback
    // sees the new state.
    value.exchange (pack (valuesFor (newValue)));
    reportChange();
}

std::uint64_t TivornParameterFloat::pack (Values values) noexcept
{
    static_assert (sizeof (Values) == sizeof (std::uint64_t), "both floats must fit the atomic word");
    std::uint64_t packed = 0;
    // Copying the bytes is the well-defined way to view two floats as one integer. unpack reverses
    // it, which requires Values to stay trivially copyable.
    std::memcpy (&packed, &values, sizeof (packed));
    return packed;
}

TivornParameterFloat::Values TivornParameterFloat::unpack (std::uint64_t packed) noexcept
{
    Values values {};
    std::memcpy (&values, &packed, sizeof (values));
    return values;
}

TivornParameterFloat::Values TivornParameterFloat::valuesFor (float normalised) const noexcept
{
    const auto limited = normalisedInput (normalised);
    const auto mapped = range.convertFrom0to1 (limited);
    // These are the range's own conversions, where mapping and snapping are separate steps; mapped
    // is needed below to tell whether snapping moved the value. In a linear 0..10 range with
    // interval 1, 0.53 maps to 5.3, snaps to 5 and is stored with normalised 0.5.
    const auto plain = range.snapToLegalValue (mapped);

    // Besides an interval, a range may have a snap function of its own; the typed ranges have
    // one that only limits, which moves nothing. A range without room (end <= start) holds only
    // its start, at normalised 0.
    const bool snaps = range.interval > 0.0f
                    || plain != limitToRange (mapped, range.start, range.end)
                    || ! (range.end > range.start);

    if (snaps)
        return { plain, normalisedOfSnapped (plain) };

    // Nothing was moved, so the host's number is kept as it came. Recomputing it from the plain
    // value could return a neighbouring float, and the host would read back something it did not
    // send.
    return { plain, limited };
}

float TivornParameterFloat::normalisedOfSnapped (float plain) const noexcept
{
    const auto normalised = convertTo0to1 (plain);

    // The exact comparison is intended: the pair is stable only if the normalised value leads to
    // this very plain value.
    if (convertFrom0to1 (normalised) == plain)
        return normalised;

    // Converting back landed beside the plain value: take the nearest normalised value that
    // leads to it, so that setting the answer of getValue() again keeps both values.
    auto below = normalised;
    auto above = normalised;

    // Tries the neighbouring floats in order of distance, the lower one first, and stops after a
    // fixed number of steps so that the cost of a set stays bounded. nextafter does not go past 0
    // or 1.
    for (int step = 0; step < fixedPointSearchSteps; ++step)
    {
        below = std::nextafter (below, 0.0f);
        if (convertFrom0to1 (below) == plain)
            return below;

        above = std::nextafter (above, 1.0f);
        if (convertFrom0to1 (above) == plain)
            return above;
    }

    // No neighbour led back exactly, so the direct conversion is used; setting it again may then
    // give a slightly different plain value.
    return normalised;
}

void TivornParameterFloat::reportChange()
{
    // Runs on the thread that called setValue and passes the stored normalised value, which can
    // differ from the one that was set when the range snaps.
    if (changeCallback != nullptr)
        changeCallback (getName (50), getValue());
}

float TivornParameterFloat::getDefaultValue() const
{
    return valueDefaultNormalised;
}

int TivornParameterFloat::getNumSteps() const
{
    // Continuous for the host, whatever the interval.
    return juce::AudioProcessor::getDefaultNumParameterSteps();
}

bool TivornParameterFloat::isDiscrete() const { return false; }

bool TivornParameterFloat::isBoolean() const { return false; }

juce::String TivornParameterFloat::getText (float normalisedValue, int maximumLength) const
{
    const auto normalised = normalisedInput (normalisedValue);
    // The base class conversion snaps, so the text shows the value that a set would store. The
    // text functions of the typed ranges ignore maximumLength.
    return stringFromValueFunction (convertFrom0to1 (normalised), normalised, maximumLength);
}

float TivornParameterFloat::getValueForText (const juce::String& text) const
{
    return convertTo0to1 (getPlainValueForText (text));
}

juce::String TivornParameterFloat::getTextForPlainValue (float plain) const
{
    // The plain value goes to the text function unlimited, while its normalised partner is
    // limited: in a 0..10 range, 12 is passed on as 12 together with 1.
    return stringFromValueFunction (plain, convertTo0to1 (limitToRange (plain, range.start, range.end)), 0);
}

float TivornParameterFloat::getPlainValueForText (const juce::String& text) const
{
    // Limited here as well, because a value function supplied by the caller may answer anything.
    return limitToRange (valueFromStringFunction (text), range.start, range.end);
}

bool TivornParameterFloat::isAutomatable() const { return true; }

bool TivornParameterFloat::isMetaParameter() const { return meta; }

const juce::NormalisableRange<float>& TivornParameterFloat::getNormalisableRange() const
{
    return range;
}

void TivornParameterFloat::makeCurrentValueDefault()
{
    // One load supplies both defaults, so they belong to the same update even if a set happens in
    // between.
    const auto current = unpack (value.load());
    valueDefault = current.plain;
    valueDefaultNormalised = current.normalised;
}

//==============================================================================
int TivornParameterFloat::getDecimalsForInterval (float interval)
{
    if (! (interval > 0.0f) || ! std::isfinite (interval))
        return maximumDecimals;

    // Whole intervals leave here. Floats from 2^23 upwards are whole, so what remains is small
    // enough for the multiplication and rounding below.
    if (interval == std::floor (interval))
        return 0;

    // Rounding removes the float error: 0.1f becomes 1000000, whose six trailing zeros leave 7 - 6
    // = 1 decimal. An interval of 0.25 becomes 2500000 with five zeros, which leaves 2.
    auto scaled = std::llround ((double) interval * 1.0e7);

    // Below 1e-7 the interval has more decimals than can be shown: show them all.
    if (scaled == 0)
        return maximumDecimals;

    int trailingZeros = 0;

    while (scaled % 10 == 0 && trailingZeros < maximumDecimals)
    {
        scaled /= 10;
        ++trailingZeros;
    }

    return maximumDecimals - trailingZeros;
}

juce::NormalisableRange<float> TivornParameterFloat::makeTypedRange (Type type, float start, float end)
{
    // From here on only s and e count; for types with fixed limits the caller's start and end have
    // no effect.
    const auto [s, e] = fixedRangeOf (type, { start, end });

    auto from0to1 = [type] (float rangeStart, float rangeEnd, float normalised)
    {
        const auto plain = TypedMapping::fromNormalised (type, rangeStart, rangeEnd, normalisedInput (normalised));
        // The mapping is computed in double and may land slightly outside the range through log
        // and exp rounding, so it is limited while being narrowed.
        return limitedToFloat (plain, rangeStart, rangeEnd);
    };

    auto to0to1 = [type] (float rangeStart, float rangeEnd, float plain)
    {
        if (std::isnan (plain))
            return 0.0f;

        return limitedToFloat (TypedMapping::toNormalised (type, rangeStart, rangeEnd, plain), 0.0f, 1.0f);
    };

    // Snapping only limits to the range (the typed ranges are continuous).
    auto snap = [] (float rangeStart, float rangeEnd, float plain)
    {
        return limitToRange (plain, rangeStart, rangeEnd);
    };

    return makeRemappedRange (s, e, std::move (from0to1), std::move (to0to1), std::move (snap));
}

TivornParameterFloat::StringFromValue TivornParameterFloat::makeTypedTextFunction (Type type)
{
    // Only the plain value matters to these texts; the normalised value and the maximum length are
    // ignored.
    return [type] (float plain, float, int) { return typedText (type, plain); };
}

TivornParameterFloat::ValueFromString TivornParameterFloat::makeTypedValueFunction (Type type)
{
    return [type] (const juce::String& text) { return typedValue (type, text); };
}
} // namespace tivorn
