/*
 * Exercises the float, switch and choice parameter classes one object at a time, with no processor
 * around them. A typical check builds a parameter, passes normalised values or texts in, and
 * compares the stored value, the plain value, the displayed text and the reported changes.
 * ChangeLog supplies the callback and keeps the reports in order of arrival. Float parameters
 * report during construction, so tests that count later reports clear the log first, while the
 * switch and choice tests expect an empty log at that point. Exact comparison is used where a
 * value must survive untouched, and a tolerance where single-precision arithmetic lies in between.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "framework/core/TivornParameterBool.h"
#include "framework/core/TivornParameterChoice.h"
#include "framework/core/TivornParameterFloat.h"

using tivorn::TivornParameterBool;
using tivorn::TivornParameterChoice;
using tivorn::TivornParameterFloat;

namespace
{
// Comparing anything with a NaN for equality or order gives false, so the tests look at what a
// parameter holds after receiving this value instead of comparing with the value itself.
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

/** Records every change report. */
struct ChangeLog
{
    struct Entry
    {
        juce::String name;
        float value;
    };

    // Kept in order of arrival. Tests that want the reports of a single call clear this first,
    // because reports from earlier calls stay here.
    std::vector<Entry> entries;

    // The returned function holds a pointer to this log, so the log must stay where it is and
    // outlive the parameter that calls it. Tests declare the log before the parameter, which makes
    // it the later of the two to be destroyed. Nothing here locks, so it suits parameters written
    // from one thread.
    tivorn::ParameterChangeCallback callback()
    {
        return [this] (const juce::String& name, float value) { entries.push_back ({ name, value }); };
    }
};

// Leaves both text functions empty, so the parameter falls back on its built-in number formatting
// and parsing. The last argument is the meta flag, as the identity test shows by passing true and
// reading it back.
TivornParameterFloat makePlainFloat (juce::ParameterID id, float defaultNormalised, juce::NormalisableRange<float> range,
                                     tivorn::ParameterChangeCallback callback = {})
{
    // The braces build the result directly in the caller's object. A parameter can't be copied, so
    // returning a named local would not compile.
    return { id, defaultNormalised, range, {}, {}, std::move (callback), false };
}

/** The skewed range of the LFO rates (0.02 to 20 Hz, 1 Hz in the middle). */
juce::NormalisableRange<float> skewedRateRange()
{
    // With a skew s, a position p covers p^(1/s) of the span. At p = 0.5 that is about 0.049 of
    // 19.98 Hz, or 0.98 Hz, and adding the start of 0.02 Hz gives 1 Hz. The zero interval means
    // that no snapping takes place.
    return { 0.02f, 20.0f, 0.0f, 0.22990455f };
}

/** Snaps to quarters through a snap function of its own, with no interval. */
juce::NormalisableRange<float> quarterStepsBySnapFunction()
{
    // The functions come in the order normalised to plain, plain to normalised, snap. A position
    // of 0.3 becomes 1.2, then round(4.8) / 4 = 1.25. The interval field of such a range stays 0,
    // so code that looks at the interval alone would take it for a continuous range.
    return { 0.0f, 4.0f,
             [] (float start, float end, float normalised) { return start + normalised * (end - start); },
             [] (float start, float end, float plain) { return (plain - start) / (end - start); },
             [] (float start, float end, float plain) { return juce::jlimit (start, end, std::round (plain * 4.0f) / 4.0f); } };
}

/** Seeded values across 0..1, the edges and values beyond them. */
std::vector<float> normalisedSamples (juce::int64 seed, int count)
{
    // A fixed seed gives the same sequence on each run, so a failing value can be reproduced from
    // the seed in the trace.
    juce::Random random (seed);
    // The fixed values come first: both ends, one value beyond each end, the smallest positive
    // float, and the midpoint. The result therefore holds six values more than count.
    std::vector<float> values { 0.0f, 1.0f, -0.5f, 1.5f, std::numeric_limits<float>::denorm_min(), 0.5f };
    for (int i = 0; i < count; ++i)
        values.push_back (random.nextFloat());
    return values;
}

// Texts that strain number parsing: words for non-finite values, lone signs, blanks, and exponents
// beyond the range of float (1e39) or double (1e400). The 39-digit number is the largest finite
// float, which sits right at the edge of overflow.
const std::vector<juce::String> hostileTexts {
    "nan", "NaN", "-nan", "inf", "-inf", "INF", "", "-", "+", ".", "e5", "abc", "1e39", "-1e39", "1e400",
    "-1e400", "340282346638528859811704183484516925440", "99999999999999999999999", "-99999999999999999999",
    "   ", "1/0", "0x7fffffff",
};
} // namespace

//==============================================================================
TEST (ParameterClasses, IdentityDropsBlanksFromTheIdAndKeepsThemInTheName)
{
    // This constructor takes no separate name, so the name comes from the ID as it was before its
    // blanks were dropped. The bypass switch below passes a name of its own, which leaves ID and
    // name independent.
    TivornParameterFloat echoTime (juce::ParameterID ("Echo Time", 3), 0.5f, { 0.0f, 1.0f }, {}, {}, {}, true);
    TivornParameterBool bypass (juce::ParameterID ("Bypass", 1), "DSPBypass", true, {}, { "off", "on" });
    TivornParameterBool panFlip (juce::ParameterID ("Echo Tap 12 Pan Flip", 2), false, {}, { "NORMAL", "SWAPPED" });
    TivornParameterChoice destination (juce::ParameterID ("LFO 1 Destination", 4), 0.0f, {}, { "a", "b" }, false);

    struct Case
    {
        // A reference, since the table mixes three classes and must see the objects themselves.
        // The parameters therefore have to be declared before the table.
        juce::AudioProcessorParameterWithID& parameter;
        const char* id;
        const char* name;
        int versionHint;
        bool automatable;
        bool meta;
    };

    const Case cases[] = {
        { echoTime, "EchoTime", "Echo Time", 3, true, true },
        { bypass, "Bypass", "DSPBypass", 1, true, false },
        { panFlip, "EchoTap12PanFlip", "Echo Tap 12 Pan Flip", 2, true, false },
        { destination, "LFO1Destination", "LFO 1 Destination", 4, false, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        EXPECT_EQ (c.parameter.getParameterID(), c.id);
        EXPECT_EQ (c.parameter.getName (100), c.name);
        EXPECT_EQ (c.parameter.getVersionHint(), c.versionHint);
        EXPECT_EQ (c.parameter.isAutomatable(), c.automatable);
        EXPECT_EQ (c.parameter.isMetaParameter(), c.meta);
        EXPECT_EQ (c.parameter.getLabel(), "");
        EXPECT_EQ (c.parameter.getCategory(), juce::AudioProcessorParameter::genericParameter);
        EXPECT_FALSE (c.parameter.isOrientationInverted());
    }

    // The argument is a length limit in characters, so 4 leaves the first word. The loop above
    // passes 100 to get the names uncut.
    EXPECT_EQ (echoTime.getName (4), "Echo");
}

TEST (ParameterClasses, KindsAnswerStepsDiscretenessAndBooleanness)
{
    auto wholeNumbers = makePlainFloat ("Steps", 1.0f, { 1.0f, 64.0f, 1.0f, 1.0f });
    TivornParameterBool onOff ("Switch", false, {}, { "off", "on" });
    TivornParameterChoice choice ("Choice", 0.0f, {}, { "a", "b", "c" }, true);

    // The step count does not follow from the range: an interval of 1 from 1 to 64 allows 64
    // values, yet the parameter answers with the framework's default. The next check pins that
    // default as a number, so a change in the framework would show up too.
    EXPECT_EQ (wholeNumbers.getNumSteps(), juce::AudioProcessor::getDefaultNumParameterSteps());
    EXPECT_EQ (wholeNumbers.getNumSteps(), 0x7fffffff);
    EXPECT_FALSE (wholeNumbers.isDiscrete());
    EXPECT_FALSE (wholeNumbers.isBoolean());

    EXPECT_EQ (onOff.getNumSteps(), 2);
    EXPECT_TRUE (onOff.isDiscrete());
    EXPECT_TRUE (onOff.isBoolean());

    EXPECT_EQ (choice.getNumSteps(), 3);
    EXPECT_TRUE (choice.isDiscrete());
    // Having a fixed number of steps makes a parameter discrete, while being boolean is particular
    // to the switch class.
    EXPECT_FALSE (choice.isBoolean());
}

//==============================================================================
TEST (FloatParameter, DefaultTextShowsTheDecimalsOfTheInterval)
{
    struct Case
    {
        float interval;
        float start, end;
        float plain;
        const char* text;
    };

    // The interval sets the number of decimals: 0.25 needs two to be written in full, 0.5 needs
    // one, and 1 needs none. An interval of 0 has no step to go by and shows seven decimals.
    const Case cases[] = {
        { 0.01f, 0.0f, 1.0f, 0.5f, "0.50" },
        { 0.0f, 0.0f, 1.0f, 0.5f, "0.5000000" },
        { 1.0f, 1.0f, 64.0f, 3.0f, "3" },
        { 0.001f, 0.0f, 4.0f, 0.362f, "0.362" },
        { 0.25f, 0.0f, 4.0f, 1.75f, "1.75" },
        { 0.5f, 0.0f, 4.0f, 1.5f, "1.5" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.interval);
        auto parameter = makePlainFloat ("Value", 0.0f, { c.start, c.end, c.interval, 1.0f });
        // The plain value is first turned into a position, because getText takes normalised
        // values. A maximum length of 0 means that the text isn't cut.
        EXPECT_EQ (parameter.getText (parameter.convertTo0to1 (c.plain), 0), c.text);
    }

    auto cut = makePlainFloat ("Value", 0.5f, { 0.0f, 1.0f, 0.0f, 1.0f });
    // A positive length cuts the finished text, here "0.5000000" to three characters, without
    // rounding. A negative length, like 0, leaves it whole.
    EXPECT_EQ (cut.getText (0.5f, 3), "0.5");
    EXPECT_EQ (cut.getText (0.5f, -1), "0.5000000");
}

TEST (FloatParameter, WholeNumberIntervalsShowEveryDigitAndReadBackExactly)
{
    struct Case
    {
        float interval;
        float start, end;
        float plain;
        const char* text;
    };

    // Six significant digits would show 1234567 as "1.23457e+06", which reads back as 1234570.
    const Case cases[] = {
        { 1.0f, 0.0f, 2000000.0f, 1234567.0f, "1234567" },
        { 1.0f, 0.0f, 2000000.0f, 2000000.0f, "2000000" },
        { 1.0f, -2000000.0f, 0.0f, -1999999.0f, "-1999999" },
        { 1.0f, 0.0f, 2000000.0f, 999999.0f, "999999" },
        { 5.0f, 0.0f, 10000000.0f, 9999995.0f, "9999995" },
        { 1.0f, -10.0f, 10.0f, 0.0f, "0" },
    };

    // Single precision holds whole numbers exactly up to 16777216, but the position in between is
    // rounded. For 1234567 of 2000000 the position 0.6172835 may be off by about 3e-8, or 0.06 in
    // plain terms. That is under half a step, so snapping restores the exact number.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        auto parameter = makePlainFloat ("Value", 0.0f, { c.start, c.end, c.interval, 1.0f });
        const auto text = parameter.getText (parameter.convertTo0to1 (c.plain), 0);
        EXPECT_EQ (text, c.text);
        EXPECT_EQ (parameter.convertFrom0to1 (parameter.getValueForText (text)), c.plain);
    }
}

TEST (FloatParameter, DecimalCountHasAnAnswerForEveryInterval)
{
    struct Case
    {
        float interval;
        int decimals;
    };

    // Seven is both the upper limit and the answer for intervals that describe no usable step:
    // zero, negative, NaN and infinite ones, and those too fine for seven decimals. 1.0e20f is
    // beyond the 64-bit integers and must still count as whole.
    const Case cases[] = {
        { 0.0f, 7 }, { 1.0f, 0 }, { 5.0f, 0 }, { 0.1f, 1 }, { 0.01f, 2 }, { 0.001f, 3 }, { 0.25f, 2 },
        { 1.5f, 1 }, { 0.0000001f, 7 }, { 0.00000004f, 7 }, { 1.0e-30f, 7 }, { -0.5f, 7 },
        { notANumber, 7 }, { infinity, 7 }, { 1.0e20f, 0 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (TivornParameterFloat::getDecimalsForInterval (c.interval), c.decimals) << c.interval;
}

TEST (FloatParameter, ConstructionReportsTwiceAndStartsAtTheDefault)
{
    // The position 0.25 of the span from 2 to 10 is the plain value 2 + 0.25 * 8 = 4. Both the
    // current and the default value must start there, in normalised and in plain form.
    ChangeLog log;
    auto parameter = makePlainFloat ("Echo Time", 0.25f, { 2.0f, 10.0f, 0.0f, 1.0f }, log.callback());

    EXPECT_FLOAT_EQ (parameter.getPlainValue(), 4.0f);
    EXPECT_FLOAT_EQ (parameter.getPlainDefaultValue(), 4.0f);
    EXPECT_FLOAT_EQ (parameter.getValue(), 0.25f);
    EXPECT_FLOAT_EQ (parameter.getDefaultValue(), 0.25f);

    // ASSERT stops the test when the count is wrong. Both reports carry the normalised 0.25 and
    // not the plain 4, so a receiver has to convert the value itself.
    ASSERT_EQ (log.entries.size(), 2u);
    for (const auto& entry : log.entries)
    {
        EXPECT_EQ (entry.name, "Echo Time");
        EXPECT_FLOAT_EQ (entry.value, 0.25f);
    }
}

TEST (FloatParameter, SetValueSnapsToTheIntervalAndReportsTheCutName)
{
    ChangeLog log;
    const juce::String longName ("A parameter whose name is clearly longer than fifty characters");
    auto parameter = makePlainFloat (juce::ParameterID (longName), 0.0f, { 1.0f, 64.0f, 1.0f, 1.0f }, log.callback());
    // Drops the construction reports, so that the count below covers the single setValue call.
    log.entries.clear();

    parameter.setValue (0.5f); // 32.5 snaps to 33 (the range rounds halves up)
    EXPECT_FLOAT_EQ (parameter.getPlainValue(), 33.0f);
    ASSERT_EQ (log.entries.size(), 1u);
    // Reports carry at most the first 50 characters of the name, so a receiver that looks
    // parameters up by name must expect a cut one.
    EXPECT_EQ (log.entries[0].name, longName.substring (0, 50));
    // The report gives the position of the snapped value, (33 - 1) / 63 or about 0.508, and not
    // the 0.5 that was passed in.
    EXPECT_FLOAT_EQ (log.entries[0].value, 32.0f / 63.0f);

    // Values outside 0..1 are limited to the nearest end before conversion, so 7 gives 64 and -7
    // gives 1.
    parameter.setValue (7.0f);
    EXPECT_FLOAT_EQ (parameter.getPlainValue(), 64.0f);
    parameter.setValue (-7.0f);
    EXPECT_FLOAT_EQ (parameter.getPlainValue(), 1.0f);
}

TEST (FloatParameter, NonFiniteValuesAreIgnored)
{
    ChangeLog log;
    auto parameter = makePlainFloat ("Value", 0.3f, { 0.0f, 1.0f, 0.0f, 1.0f }, log.callback());
    log.entries.clear();

    // Both entry points are tried, since a host or an editor may use either. A bad value must
    // leave the stored value alone and must not reach the callback, where it could spread further.
    for (auto bad : { notANumber, infinity, -infinity })
    {
        parameter.setValue (bad);
        parameter.setValueNotifyingHost (bad);
    }

    EXPECT_FLOAT_EQ (parameter.getValue(), 0.3f);
    EXPECT_TRUE (log.entries.empty());
}

TEST (FloatParameter, AnyTextGivesAFiniteValueInsideTheRange)
{
    auto parameter = makePlainFloat ("Value", 0.0f, { -5.0f, 5.0f, 0.001f, 0.5f });

    for (const auto& text : hostileTexts)
    {
        const auto normalised = parameter.getValueForText (text);
        const auto plain = parameter.getPlainValueForText (text);
        // Both bounds are stated as comparisons that must hold, so a NaN fails them. A test for
        // being below 0 or above 1 would let a NaN pass.
        EXPECT_TRUE (normalised >= 0.0f && normalised <= 1.0f) << text << " gives " << normalised;
        EXPECT_TRUE (plain >= -5.0f && plain <= 5.0f) << text << " gives " << plain;
    }

    // Reading stops at the first character that isn't part of the number, so units are ignored.
    // Infinite texts go to the nearest end, while "nan" reads as 0, which lies inside this range
    // but is not its start.
    EXPECT_FLOAT_EQ (parameter.getPlainValueForText ("2.5 units"), 2.5f);
    EXPECT_FLOAT_EQ (parameter.getPlainValueForText ("inf"), 5.0f);
    EXPECT_FLOAT_EQ (parameter.getPlainValueForText ("-inf"), -5.0f);
    EXPECT_FLOAT_EQ (parameter.getPlainValueForText ("nan"), 0.0f);

    // A caller's parser that answers not-a-number still gives a value inside the range.
    TivornParameterFloat custom ("Custom", 0.0f, { 1.0f, 2.0f }, {}, [] (const juce::String&) { return notANumber; }, {}, false);
    // The normalised 0 stands for the start of the range, here the plain value 1. The result of a
    // caller's own parser is therefore checked as well, not just that of the built-in one.
    EXPECT_FLOAT_EQ (custom.getValueForText ("x"), 0.0f);

    // Formatting has to cope with positions it can't convert as given. Which text appears is left
    // open; it merely must not be empty.
    for (auto normalised : { notANumber, infinity, -infinity, -1.0f, 2.0f })
        EXPECT_FALSE (parameter.getText (normalised, 0).isEmpty()) << normalised;
}

TEST (FloatParameter, CurrentValueCanBecomeTheDefault)
{
    auto parameter = makePlainFloat ("Value", 0.5f, { 0.0f, 10.0f, 0.0f, 1.0f });
    parameter.setValue (0.8f);
    // Moves the normalised and the plain default together: 0.8 of the span from 0 to 10 is 8.
    parameter.makeCurrentValueDefault();

    EXPECT_FLOAT_EQ (parameter.getPlainDefaultValue(), 8.0f);
    EXPECT_FLOAT_EQ (parameter.getDefaultValue(), 0.8f);
}

TEST (FloatParameter, ReadsBackExactlyWhatWasSetOrASnappedValueThatSettingAgainKeeps)
{
    using Make = std::function<std::unique_ptr<TivornParameterFloat> (tivorn::ParameterChangeCallback)>;

    // Returns a function that builds the parameter later, because the callback must belong to the
    // log made for the case at hand. The range is captured by value, since the returned function
    // outlives this call.
    auto plainRange = [] (juce::NormalisableRange<float> range) -> Make
    {
        return [range] (tivorn::ParameterChangeCallback callback)
        { return std::make_unique<TivornParameterFloat> ("Value", 0.5f, range, nullptr, nullptr, std::move (callback), false); };
    };

    // Reaches the second constructor, which takes a type and a pair of limits instead of a
    // finished range. The arguments are copied into the returned function for the same reason as
    // above.
    auto typed = [] (TivornParameterFloat::Type type, float start, float end) -> Make
    {
        return [=] (tivorn::ParameterChangeCallback callback)
        { return std::make_unique<TivornParameterFloat> ("Value", std::move (callback), type, false, 0.5f, std::make_pair (start, end)); };
    };

    struct Case
    {
        const char* name;
        Make make;
        // False demands that the normalised value is returned bit for bit. True allows it to move
        // to the position of the step that was chosen.
        bool snapped;
    };

    using Type = TivornParameterFloat::Type;
    // The continuous cases include skewed curves, where going to the plain value and back through
    // powers or logarithms can change the last bits. In the last case start and end are equal, so
    // every position means the same plain value.
    const Case cases[] = {
        { "skewed rate 0.02 to 20", plainRange (skewedRateRange()), false },
        { "linear -5 to 5", plainRange ({ -5.0f, 5.0f }), false },
        { "symmetric skew -1 to 1", plainRange ({ -1.0f, 1.0f, 0.0f, 0.3f, true }), false },
        { "typed frequency 20 to 20000", typed (Type::frequencyLog, 20.0f, 20000.0f), false },
        { "typed quartic frequency 20 to 20000", typed (Type::frequencyQuartic, 20.0f, 20000.0f), false },
        { "typed gain to 2", typed (Type::gainWithInfinity, 0.0f, 2.0f), false },
        { "typed percent", typed (Type::percent, 0.0f, 1.0f), false },
        { "skewed milliseconds 0.001 to 4", plainRange ({ 0.001f, 4.0f, 0.001f, 0.3811921f }), true },
        { "whole numbers 1 to 64", plainRange ({ 1.0f, 64.0f, 1.0f, 1.0f }), true },
        { "thousandths 0 to 0.85", plainRange ({ 0.0f, 0.85f, 0.001f, 1.0f }), true },
        // Finer than single precision can tell apart near 1: the plain value's own normalised value
        // often leads to the neighbouring step.
        { "steps of 1e-7", plainRange ({ 0.0f, 1.0f, 1.0e-7f, 1.0f }), true },
        { "skewed hundredths 20 to 20000", plainRange ({ 20.0f, 20000.0f, 0.01f, 0.2f }), true },
        { "quarters by a snap function", plainRange (quarterStepsBySnapFunction()), true },
        { "a range without room", typed (Type::gainLog, 3.0f, 3.0f), true },
    };

    constexpr juce::int64 seed = 0x51a7e;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.name << ", seed " << seed);
        ChangeLog log;
        auto parameter = c.make (log.callback());

        for (auto value : normalisedSamples (seed, 2000))
        {
            // Cleared for each value, so that exactly one report per setValue can be demanded
            // below.
            log.entries.clear();
            parameter->setValue (value);
            const auto normalised = parameter->getValue();
            const auto plain = parameter->getPlainValue();
            const auto limited = juce::jlimit (0.0f, 1.0f, value);

            // Whatever the host reads, the engine and the texts keep the range's plain value.
            EXPECT_EQ (plain, parameter->convertFrom0to1 (value)) << value;
            // Must hold before entries[0] is read, which would be out of bounds in an empty log.
            ASSERT_EQ (log.entries.size(), 1u);
            EXPECT_EQ (log.entries[0].value, normalised) << value;

            if (! c.snapped)
            {
                // Compared exactly: recomputing the position from the plain value would fail here
                // for skewed ranges. The input is limited first, so -0.5 must read back as 0 and
                // 1.5 as 1.
                EXPECT_EQ (normalised, limited) << value;
                continue;
            }

            // The normalised value belongs to the snapped plain value ...
            EXPECT_NEAR (normalised, parameter->convertTo0to1 (plain), 1.0e-6f) << value;
            // ... and setting it again changes neither.
            parameter->setValue (normalised);
            // Hosts save the value they read and set it again later. If that moved the parameter
            // to a neighbouring step, each save and reload could shift the sound a little further.
            EXPECT_EQ (parameter->getValue(), normalised) << value;
            EXPECT_EQ (parameter->getPlainValue(), plain) << value;
        }
    }
}

TEST (FloatParameter, SnappedValuesOnTheGridReadBackAsTheirPlainValuesPosition)
{
    // Quarters from 0 to 4: every step is an exact binary fraction.
    for (const auto& range : { juce::NormalisableRange<float> (0.0f, 4.0f, 0.25f, 1.0f), quarterStepsBySnapFunction() })
    {
        // Both ranges have the same steps and must act alike, although the second one has an
        // interval of 0 and reveals its steps through the snap function alone.
        auto parameter = makePlainFloat ("Quarters", 0.0f, range);

        parameter.setValue (0.3f); // 1.2 snaps to 1.25
        EXPECT_EQ (parameter.getPlainValue(), 1.25f);
        // 1.25 / 4 = 0.3125, the position of the snapped value in place of the 0.3 that was set.
        EXPECT_EQ (parameter.getValue(), 0.3125f);

        parameter.setValue (0.97f); // 3.88 snaps to 4
        EXPECT_EQ (parameter.getPlainValue(), 4.0f);
        EXPECT_EQ (parameter.getValue(), 1.0f);
    }
}

TEST (FloatParameter, TheDefaultIsKeptAsGivenAndCanBecomeTheCurrentValue)
{
    const auto range = skewedRateRange();

    // Values whose trip through the plain value and back does not come out exact.
    const float values[] = { 0.3f, 0.2f, 0.4f };
    // Guards the test itself. If these values came back exact from the round trip, the checks
    // below could not tell a stored value from a recomputed one.
    for (auto value : values)
        ASSERT_NE (range.convertTo0to1 (range.convertFrom0to1 (value)), value) << value;

    ChangeLog log;
    auto parameter = makePlainFloat ("LFO 1 Rate", values[0], range, log.callback());

    EXPECT_EQ (parameter.getDefaultValue(), values[0]);
    EXPECT_EQ (parameter.getValue(), values[0]);
    EXPECT_EQ (parameter.getPlainDefaultValue(), range.convertFrom0to1 (values[0]));
    EXPECT_EQ (parameter.getPlainValue(), parameter.getPlainDefaultValue());
    ASSERT_EQ (log.entries.size(), 2u);
    EXPECT_EQ (log.entries[0].value, values[0]);
    EXPECT_EQ (log.entries[1].value, values[0]);

    parameter.setValue (values[1]);
    EXPECT_EQ (parameter.getDefaultValue(), values[0]) << "setting a value leaves the default";
    // Copies the current value as it was given, so the default becomes exactly 0.2. Deriving it
    // from the plain value would give a slightly different number, as the check at the top shows.
    parameter.makeCurrentValueDefault();
    EXPECT_EQ (parameter.getDefaultValue(), values[1]);
    EXPECT_EQ (parameter.getPlainDefaultValue(), range.convertFrom0to1 (values[1]));

    parameter.setValue (values[2]);
    EXPECT_EQ (parameter.getDefaultValue(), values[1]);

    // A snapped default is the value that the snapped plain default reads back as.
    auto snapped = makePlainFloat ("Echo Time", 0.4f, { 0.001f, 4.0f, 0.001f, 0.3811921f });
    EXPECT_EQ (snapped.getDefaultValue(), snapped.getValue());
    EXPECT_EQ (snapped.getPlainDefaultValue(), snapped.getPlainValue());
    // The position 0.4 covers about 0.0904 of the 3.999 span, which gives 0.3624 with the start
    // added. The nearest thousandth is 0.362.
    EXPECT_NEAR (snapped.getPlainDefaultValue(), 0.362f, 1.0e-6f);
    snapped.setValue (snapped.getDefaultValue());
    EXPECT_EQ (snapped.getValue(), snapped.getDefaultValue());
}

TEST (FloatParameter, ConcurrentWritersLeaveOnlyValuesThatWereSet)
{
    // Built without a callback: both writers would call it at once, and ChangeLog appends without
    // a lock.
    auto parameter = makePlainFloat ("LFO 1 Rate", 0.5f, skewedRateRange());
    const float written[] = { 0.3f, 0.7f };
    // Worked out before the writers start, through the same conversion as setValue, so the reader
    // can compare exactly.
    const float plains[] = { parameter.convertFrom0to1 (written[0]), parameter.convertFrom0to1 (written[1]) };
    const auto startPlain = parameter.getPlainValue();

    std::atomic<bool> go { false };
    auto writer = [&] (float value)
    {
        // Holds both writers back until they exist, so that their loops overlap as much as
        // possible.
        while (! go.load())
            std::this_thread::yield();
        for (int i = 0; i < 20000; ++i)
            parameter.setValue (value);
    };

    std::thread first (writer, written[0]), second (writer, written[1]);
    go.store (true);

    int strange = 0;
    for (int i = 0; i < 40000; ++i)
    {
        // Two separate reads, between which a writer may step in. Each is therefore checked
        // against its own list of allowed values, and the two are not expected to match each
        // other. The starting value is allowed as well, since the writers may not have begun.
        const auto value = parameter.getValue();
        const auto plain = parameter.getPlainValue();
        strange += (value != 0.5f && value != written[0] && value != written[1]) ? 1 : 0;
        strange += (plain != startPlain && plain != plains[0] && plain != plains[1]) ? 1 : 0;
    }

    // The writers use the parameter and the flag by reference, so they must end before those go
    // out of scope. After both joins the result is whichever write came last, and the starting
    // value is no longer possible.
    first.join();
    second.join();
    EXPECT_EQ (strange, 0);
    EXPECT_TRUE (parameter.getValue() == written[0] || parameter.getValue() == written[1]);
}

//==============================================================================
TEST (SwitchParameter, StoresTheValueAsGivenAndShowsTheLabelOfItsSide)
{
    ChangeLog log;
    TivornParameterBool parameter ("Echo Ping Pong", false, log.callback(), { "OFF", "PING PONG" });
    // Unlike the float class, the switch class doesn't report its starting value.
    EXPECT_TRUE (log.entries.empty());
    EXPECT_EQ (parameter.getValue(), 0.0f);
    EXPECT_EQ (parameter.getDefaultValue(), 0.0f);

    parameter.setValue (0.7f);
    // The value isn't rounded to 0 or 1, so a host reads back what it wrote. Rounding happens when
    // the state or the text is asked for.
    EXPECT_EQ (parameter.getValue(), 0.7f);
    EXPECT_TRUE (parameter.isOn());
    // The text follows the argument and not the stored value. The border belongs to the on side:
    // 0.5 is on and 0.49 is off. The length limit of 1 below doesn't shorten the label.
    EXPECT_EQ (parameter.getText (0.7f, 0), "PING PONG");
    EXPECT_EQ (parameter.getText (0.49f, 0), "OFF");
    EXPECT_EQ (parameter.getText (0.5f, 1), "PING PONG");

    ASSERT_EQ (log.entries.size(), 1u);
    EXPECT_EQ (log.entries[0].name, "Echo Ping Pong");
    EXPECT_EQ (log.entries[0].value, 0.7f);

    for (auto bad : { notANumber, infinity, -infinity })
        parameter.setValue (bad);
    EXPECT_EQ (parameter.getValue(), 0.7f);
    EXPECT_EQ (log.entries.size(), 1u);

    parameter.setValue (1.5f);
    EXPECT_EQ (parameter.getValue(), 1.0f);

    TivornParameterBool onByDefault ("Echo Sync", true, {}, { "FREE", "SYNC" });
    EXPECT_EQ (onByDefault.getValue(), 1.0f);
    EXPECT_EQ (onByDefault.getDefaultValue(), 1.0f);
    onByDefault.setValue (0.2f);
    onByDefault.makeCurrentValueDefault();
    // The default takes over the raw 0.2 and isn't rounded to the off value.
    EXPECT_EQ (onByDefault.getDefaultValue(), 0.2f);
}

TEST (SwitchParameter, WordParserReadsOnAndOffWordsLabelsAndNumbers)
{
    TivornParameterBool parameter ("Flip", false, {}, { "NORMAL", "SWAPPED" });

    struct Case
    {
        const char* text;
        bool on;
    };

    // Words and labels match in any letter case but not with a blank in front. Other texts are
    // read as a number cut to its whole part, where anything but 0 is on: "1.9" gives 1 and is on,
    // "0.9" gives 0 and is off. Huge numbers must stay on instead of wrapping round to 0.
    const Case cases[] = {
        { "ENABLED", true }, { "Yes", true }, { "on", true }, { "TRUE", true }, { "Enable", true },
        { "sWaPpEd", true }, { "SWAPPED", true }, { "2", true }, { "-1", true }, { "7 apples", true },
        { "99999999999999999999", true }, { "-99999999999999999999", true },
        { "0", false }, { "maybe", false }, { "off", false }, { "No", false }, { "FALSE", false },
        { "disabled", false }, { "Disable", false }, { "normal", false }, { "", false }, { "-", false },
        { "nan", false }, { "inf", false }, { " on", false }, { "1.9", true }, { "0.9", false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (parameter.getValueForText (c.text), c.on ? 1.0f : 0.0f) << '"' << c.text << '"';

    // An on label that is also an off word is found among the on words first.
    TivornParameterBool odd ("Odd", false, {}, { "on", "off" });
    EXPECT_EQ (odd.getValueForText ("off"), 1.0f);
    // "on" is the off label here, but it is also an on word, and those are looked at first.
    // Neither label of this switch can therefore be typed to turn it off.
    EXPECT_EQ (odd.getValueForText ("on"), 1.0f);
}

TEST (SwitchParameter, MissingLabelsGiveEmptyTextsAndMatchNothing)
{
    TivornParameterBool parameter ("Bare", true, {}, {});
    EXPECT_EQ (parameter.getText (1.0f, 0), "");
    EXPECT_EQ (parameter.getText (0.0f, 0), "");
    // A missing label must not be treated as an empty text that matches an empty input, or ""
    // would turn the switch on.
    EXPECT_EQ (parameter.getValueForText (""), 0.0f);
    EXPECT_EQ (parameter.getValueForText ("yes"), 1.0f);

    // A single label belongs to the off side, because the list starts with off.
    TivornParameterBool offOnly ("Half", true, {}, { "quiet" });
    EXPECT_EQ (offOnly.getText (1.0f, 0), "");
    EXPECT_EQ (offOnly.getText (0.0f, 0), "quiet");
    EXPECT_EQ (offOnly.getValueForText ("QUIET"), 0.0f);
}

//==============================================================================
TEST (ChoiceParameter, ThreeTextsMapToWholeIndices)
{
    ChangeLog log;
    TivornParameterChoice parameter ("Pick", 1.0f, log.callback(), { "one", "two", "three" }, true);
    EXPECT_TRUE (log.entries.empty());
    // The position times the last index gives the index: 1.0 * 2 = 2.
    EXPECT_EQ (parameter.getIndex(), 2);
    EXPECT_EQ (parameter.getDefaultValue(), 1.0f);

    // An unknown text gives 0, the same answer as the first choice, so a caller can't tell the two
    // apart. Matching is case-sensitive, unlike the words and labels of a switch.
    EXPECT_EQ (parameter.getValueForText ("four"), 0.0f);
    EXPECT_EQ (parameter.getValueForText ("Three"), 0.0f);
    EXPECT_EQ (parameter.getValueForText ("three"), 1.0f);
    EXPECT_EQ (parameter.getValueForText ("two"), 0.5f);

    parameter.setValue (0.74f);
    EXPECT_EQ (parameter.getIndex(), 1);
    // 0.74 * 2 = 1.48 rounds to index 1, and the value reads back as 1 / 2. The position that was
    // set isn't kept, in contrast to a switch.
    EXPECT_EQ (parameter.getValue(), 0.5f);
    ASSERT_EQ (log.entries.size(), 1u);
    EXPECT_EQ (log.entries[0].name, "Pick");
    EXPECT_EQ (log.entries[0].value, 0.5f);

    // Halves go to the even index.
    parameter.setValue (0.25f);
    EXPECT_EQ (parameter.getIndex(), 0);
    parameter.setValue (0.75f);
    EXPECT_EQ (parameter.getIndex(), 2);

    struct Case
    {
        float normalised;
        const char* text;
    };

    // getText limits its argument and maps NaN to the first choice, while setValue ignores
    // non-finite input altogether. The length limit of 1 does not cut these texts.
    const Case texts[] = { { 0.0f, "one" }, { 0.5f, "two" }, { 1.0f, "three" }, { 0.7f, "two" },
                           { notANumber, "one" }, { 5.0f, "three" }, { -infinity, "one" } };
    for (const auto& c : texts)
        EXPECT_EQ (parameter.getText (c.normalised, 1), c.text) << c.normalised;

    for (auto bad : { notANumber, infinity, -infinity })
        parameter.setValue (bad);
    EXPECT_EQ (parameter.getIndex(), 2);

    parameter.setValue (0.5f);
    parameter.makeCurrentValueDefault();
    EXPECT_EQ (parameter.getDefaultValue(), 0.5f);
}

TEST (ChoiceParameter, OneChoiceAndEmptyListsAnswerTheFirstIndex)
{
    // With one choice the last index is 0, so dividing an index by it would give NaN. The value
    // must be 0 whatever was set.
    TivornParameterChoice single ("Single", 1.0f, {}, { "only" }, true);
    EXPECT_EQ (single.getIndex(), 0);
    EXPECT_EQ (single.getValue(), 0.0f);
    single.setValue (1.0f);
    EXPECT_EQ (single.getIndex(), 0);
    EXPECT_EQ (single.getValueForText ("only"), 0.0f);
    EXPECT_EQ (single.getText (1.0f, 0), "only");
    EXPECT_EQ (single.getNumSteps(), 1);

    // An empty list has no last index at all. It still answers index 0 and value 0, and the text
    // is empty because there is no entry to show.
    TivornParameterChoice empty ("Empty", 0.5f, {}, {}, true);
    EXPECT_EQ (empty.getValue(), 0.0f);
    empty.setValue (0.9f);
    EXPECT_EQ (empty.getIndex(), 0);
    EXPECT_EQ (empty.getText (0.9f, 0), "");
    EXPECT_EQ (empty.getValueForText ("x"), 0.0f);
}
