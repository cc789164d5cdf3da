/*
 * Checks how the display types of TivornParameterFloat turn normalised values into plain ones,
 * plain values into text, and text back into values. Most tests walk a table of cases, build a
 * fresh parameter per row through makeTyped and compare it with numbers worked out by hand. A
 * later sweep crosses the types with ordinary, reversed, huge and non-finite ranges and asks just
 * for finite results inside the range. The tests share constants but no mutable state, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "framework/core/TivornParameterFloat.h"

using tivorn::TivornParameterFloat;
using Type = TivornParameterFloat::Type;

namespace
{
// Used as an input, not as an expected result: NaN compares unequal to itself, so EXPECT_EQ
// against it would fail.
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// The range comes before the default here, while the constructor takes the default first and the
// pair last. The value callback is null, so construction has to work without a listener; the last
// test supplies a real one.
std::unique_ptr<TivornParameterFloat> makeTyped (Type type, float start = 0.0f, float end = 1.0f, float defaultNormalised = 0.0f)
{
    return std::make_unique<TivornParameterFloat> (juce::ParameterID ("Typed Value"), nullptr, type, false, defaultNormalised,
                                                   std::pair<float, float> { start, end });
}

// The position in this array doubles as the enum's numeric value, which the first test pins. A new
// type belongs at the end, and the literal 13 in that test has to grow with it.
const Type allTypes[] = {
    Type::percent, Type::bipolarPercent, Type::gainWithInfinity, Type::gainLog, Type::frequencyLog,
    Type::frequencyQuartic, Type::signedValue, Type::squaredValue, Type::panCenter, Type::panDash,
    Type::stereoWidth, Type::signedInteger, Type::negativeInteger,
};
} // namespace

TEST (FloatDisplayTypes, TypesAreNumberedZeroToTwelve)
{
    // Failure messages elsewhere print a type as its integer, so this order is also the key for
    // reading them.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ ((int) allTypes[i], i);
}

TEST (FloatDisplayTypes, FixedTypesSpanTheirOwnRanges)
{
    struct Case
    {
        Type type;
        float start, end;
    };

    const Case cases[] = {
        { Type::percent, 0.0f, 1.0f }, { Type::bipolarPercent, 0.0f, 1.0f }, { Type::stereoWidth, 0.0f, 1.0f },
        { Type::panCenter, -100.0f, 100.0f }, { Type::panDash, -100.0f, 100.0f },
        { Type::signedInteger, -100.0f, 100.0f }, { Type::negativeInteger, -200.0f, 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ((int) c.type);
        // The constructor's pair is ignored by these types.
        auto parameter = makeTyped (c.type, 5.0f, 7.0f);
        const auto& range = parameter->getNormalisableRange();
        EXPECT_EQ (range.start, c.start);
        EXPECT_EQ (range.end, c.end);
        // Interval 0 means no snapping to steps and skew 1 means a straight line. The quarter and
        // three-quarter points below confirm the line: negativeInteger at 0.25 gives -200 + 0.25 *
        // 200 = -150.
        EXPECT_EQ (range.interval, 0.0f);
        EXPECT_EQ (range.skew, 1.0f);
        EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (0.0f), c.start);
        EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (1.0f), c.end);
        EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (0.25f), c.start + 0.25f * (c.end - c.start));
        EXPECT_FLOAT_EQ (parameter->convertTo0to1 (c.start + 0.75f * (c.end - c.start)), 0.75f);
    }
}

TEST (FloatDisplayTypes, ShapedRangesMapBothWays)
{
    struct Case
    {
        Type type;
        float start, end;
        float normalised;
        // Held as double so the forward check compares against the unrounded figure; it is
        // narrowed to float for the way back.
        double plain; // computed by hand from the curve
    };

    // With 0..2, gainWithInfinity reaches unity at the middle: 0.25 gives (2 * 0.25)^2 = 0.25, and
    // 0.75 gives 1 + 0.5 * (2 - 1) = 1.5. Log types multiply the start by a power of end/start:
    // 20..20000 has ratio 1000, so one third gives 20 * 10 = 200. The quartic adds span * v^4 to
    // the start, so 10..26 at 0.25 gives 10 + 16 / 256 = 10.0625, and squaredValue does the same
    // with v^2.
    const Case cases[] = {
        // squared part up to unity, straight line above it
        { Type::gainWithInfinity, 0.0f, 2.0f, 0.25f, 0.25 },
        { Type::gainWithInfinity, 0.0f, 2.0f, 0.5f, 1.0 },
        { Type::gainWithInfinity, 0.0f, 2.0f, 0.75f, 1.5 },
        { Type::gainWithInfinity, 0.0f, 4.0f, 1.0f, 4.0 },
        // log from 1 up
        { Type::gainWithInfinity, 1.0f, 100.0f, 0.5f, 10.0 },
        // squared all the way below unity
        { Type::gainWithInfinity, 0.0f, 1.0f, 0.5f, 0.25 },
        { Type::gainWithInfinity, 0.0f, 0.5f, 0.5f, 0.0625 },
        { Type::gainLog, 0.01f, 100.0f, 0.5f, 1.0 },
        { Type::gainLog, 0.01f, 100.0f, 0.75f, 10.0 },
        { Type::frequencyLog, 20.0f, 20000.0f, 0.5f, 632.45553203 },
        { Type::frequencyLog, 20.0f, 20000.0f, 1.0f / 3.0f, 200.0 },
        // a log range that starts at or below 0 has no logarithm: it runs straight instead
        { Type::frequencyLog, 0.0f, 10.0f, 0.5f, 5.0 },
        { Type::gainLog, -2.0f, 2.0f, 0.25f, -1.0 },
        { Type::frequencyQuartic, 0.0f, 16.0f, 0.5f, 1.0 },
        { Type::frequencyQuartic, 10.0f, 26.0f, 0.25f, 10.0625 },
        { Type::signedValue, -10.0f, 10.0f, 0.25f, -5.0 },
        { Type::squaredValue, 0.0f, 4.0f, 0.5f, 1.0 },
        { Type::squaredValue, 1.0f, 5.0f, 0.25f, 1.25 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << (int) c.type << " v=" << c.normalised);
        auto parameter = makeTyped (c.type, c.start, c.end);
        // The tolerance is relative above 1 and absolute below it: 632.455 allows about 0.0063.
        // The max with 1.0 also keeps it positive for negative plain values such as -5.
        EXPECT_NEAR (parameter->convertFrom0to1 (c.normalised), c.plain, 1.0e-5 * std::max (1.0, c.plain));
        // Feeding the same row backwards proves that the inverse matches the curve, so a change to
        // one direction has to be made in the other too.
        EXPECT_NEAR (parameter->convertTo0to1 ((float) c.plain), c.normalised, 1.0e-5);
    }
}

TEST (FloatDisplayTypes, TextsOfPlainValues)
{
    struct Case
    {
        Type type;
        float plain;
        // Whole-number texts drop the fraction instead of rounding: 0.366 shows 36%, 440.7 shows
        // 440Hz and 99.9 shows +99. For pan, zero is tested before the fraction goes, so 0.4 reads
        // 0R and not Center, whereas signedInteger treats 0.0005 on either side of zero as off.
        const char* text;
    };

    // Decibels are 20 * log10(gain), so 0.25 gives -12.04 and shows -12.0 dB. The floor is -100
    // dB: 1e-7 would be -140, and negative gains land there as well. A gain of exactly 0 reads
    // -inf for gainWithInfinity but -100.0 dB for gainLog. Frequencies gain decimals as they
    // shrink, from none at 20 to two at 2.5 and three at 0.05, and 999.5 already switches to kHz.
    // bipolarPercent is centred on 0.5: (0.75 - 0.5) * 200 = +50%.
    const Case cases[] = {
        { Type::percent, 0.366f, "36%" },
        { Type::percent, 1.0f, "100%" },
        { Type::percent, 0.0f, "0%" },
        { Type::bipolarPercent, 0.75f, "+50%" },
        { Type::bipolarPercent, 0.25f, "-50%" },
        { Type::bipolarPercent, 0.5f, "off" },
        { Type::bipolarPercent, 1.0f, "+100%" },
        { Type::bipolarPercent, 0.0f, "-100%" },
        { Type::gainWithInfinity, 0.25f, "-12.0 dB" },
        { Type::gainWithInfinity, 0.0f, "-inf" },
        { Type::gainWithInfinity, 1.0f, "0.0 dB" },
        { Type::gainWithInfinity, 2.0f, "6.0 dB" },
        { Type::gainWithInfinity, 1.0e-7f, "-100.0 dB" },
        { Type::gainWithInfinity, -1.0f, "-100.0 dB" },
        { Type::gainLog, 0.0f, "-100.0 dB" },
        { Type::gainLog, 0.5f, "-6.0 dB" },
        { Type::frequencyLog, 1500.0f, "1.5kHz" },
        { Type::frequencyLog, 999.5f, "1.0kHz" },
        { Type::frequencyLog, 440.7f, "440Hz" },
        { Type::frequencyLog, 2.5f, "2.50Hz" },
        { Type::frequencyLog, 0.05f, "0.050Hz" },
        { Type::frequencyLog, 20.0f, "20Hz" },
        { Type::frequencyQuartic, 1500.0f, "1.5kHz" },
        { Type::frequencyQuartic, 999.5f, "1.0kHz" },
        { Type::frequencyQuartic, 440.7f, "440Hz" },
        { Type::frequencyQuartic, 2.5f, "2.50Hz" },
        { Type::frequencyQuartic, 0.05f, "0.050Hz" },
        { Type::signedValue, 2.5f, "+2.5" },
        { Type::signedValue, -2.5f, "-2.5" },
        { Type::signedValue, 0.0f, "0.0" },
        { Type::squaredValue, 1.5f, "1.5" },
        { Type::squaredValue, 0.0f, "0.0" },
        { Type::panCenter, 0.0f, "Center" },
        { Type::panCenter, -30.0f, "30L" },
        { Type::panCenter, 0.4f, "0R" },
        { Type::panCenter, 100.0f, "100R" },
        { Type::panDash, 0.0f, "-" },
        { Type::panDash, -30.0f, "30L" },
        { Type::panDash, 45.9f, "45R" },
        { Type::stereoWidth, 0.0f, "mono" },
        { Type::stereoWidth, 0.5f, "off" },
        { Type::stereoWidth, 1.0f, "wide" },
        { Type::stereoWidth, 0.25f, "25%" },
        { Type::signedInteger, 5.0f, "+5" },
        { Type::signedInteger, -5.0f, "-5" },
        { Type::signedInteger, 0.0005f, "off" },
        { Type::signedInteger, -0.0005f, "off" },
        { Type::signedInteger, 99.9f, "+99" },
        { Type::negativeInteger, -150.0f, "-150" },
        { Type::negativeInteger, 0.0f, "off" },
    };

    for (const auto& c : cases)
    {
        auto parameter = makeTyped (c.type, 0.0f, 2.0f);
        // The text function is made from the type alone, so the wording cannot depend on a
        // parameter's range.
        const auto textFunction = TivornParameterFloat::makeTypedTextFunction (c.type);
        EXPECT_EQ (textFunction (c.plain, 0.0f, 0), c.text) << (int) c.type << " at " << c.plain;
        EXPECT_EQ (textFunction (c.plain, 0.0f, 2), c.text) << "the maximum length is ignored";
    }
}

TEST (FloatDisplayTypes, PlainValuesOfTexts)
{
    struct Case
    {
        Type type;
        // Types with a fixed range ignore these two numbers, which is why pan rows list 0 and 1
        // yet expect plain values such as -30.
        float start, end;
        const char* text;
        float plain;
    };

    // Parsed numbers are clamped to the range: "40" dB would be a gain of 100 and ends at 2, and
    // "5" in 20..20000 becomes 20. A k multiplies by 1000 whatever its case or spacing, and an L
    // makes a pan value negative. The integer types push a parsed number 0.0001 away from zero, so
    // 5 becomes 5.0001 and a small rounding loss in the normalised value does not make the
    // truncating display show 4. Clamping comes after the push, so "100" stays 100.
    const Case cases[] = {
        { Type::percent, 0, 1, "50", 0.5f },
        { Type::percent, 0, 1, "50%", 0.5f },
        { Type::percent, 0, 1, "250", 1.0f },
        { Type::percent, 0, 1, "-3", 0.0f },
        { Type::bipolarPercent, 0, 1, "off", 0.5f },
        { Type::bipolarPercent, 0, 1, "0", 0.5f },
        { Type::bipolarPercent, 0, 1, "-50", 0.25f },
        { Type::bipolarPercent, 0, 1, "+50%", 0.75f },
        { Type::gainWithInfinity, 0, 2, "-inf", 0.0f },
        { Type::gainWithInfinity, 0, 2, "0 dB", 1.0f },
        { Type::gainWithInfinity, 0, 2, "-100", 0.0f },
        { Type::gainWithInfinity, 0, 2, "-20", 0.1f },
        { Type::gainWithInfinity, 0, 2, "40", 2.0f },
        { Type::gainLog, 0.01f, 100, "20", 10.0f },
        { Type::gainLog, 0.01f, 100, "-inf", 0.01f },
        { Type::frequencyLog, 20, 20000, "2.5k", 2500.0f },
        { Type::frequencyLog, 20, 20000, "2.5 KHZ", 2500.0f },
        { Type::frequencyLog, 20, 20000, "440Hz", 440.0f },
        { Type::frequencyLog, 20, 20000, "5", 20.0f },
        { Type::frequencyQuartic, 0.01f, 20000, "2.5k", 2500.0f },
        { Type::frequencyQuartic, 0.01f, 20000, "0.05", 0.05f },
        { Type::signedValue, -10, 10, "-2.5", -2.5f },
        { Type::signedValue, -10, 10, "+12", 10.0f },
        { Type::squaredValue, 0, 4, "1.5", 1.5f },
        { Type::panCenter, 0, 1, "30L", -30.0f },
        { Type::panCenter, 0, 1, "30l", -30.0f },
        { Type::panCenter, 0, 1, "30R", 30.0f },
        { Type::panCenter, 0, 1, "Center", 0.0f },
        { Type::panCenter, 0, 1, "300", 100.0f },
        { Type::panDash, 0, 1, "-", 0.0f },
        { Type::panDash, 0, 1, "30L", -30.0f },
        { Type::panDash, 0, 1, "25", 25.0f },
        { Type::stereoWidth, 0, 1, "off", 0.0f },
        { Type::stereoWidth, 0, 1, "wide", 0.0f },
        { Type::stereoWidth, 0, 1, "75%", 0.75f },
        { Type::signedInteger, 0, 1, "5", 5.0001f },
        { Type::signedInteger, 0, 1, "-5", -5.0001f },
        { Type::signedInteger, 0, 1, "off", 0.0f },
        { Type::signedInteger, 0, 1, "100", 100.0f },
        { Type::negativeInteger, 0, 1, "-150", -150.0001f },
        { Type::negativeInteger, 0, 1, "5", 0.0f },
    };

    for (const auto& c : cases)
    {
        auto parameter = makeTyped (c.type, c.start, c.end);
        const auto& range = parameter->getNormalisableRange();
        // EXPECT_FLOAT_EQ allows 4 units in the last place, about 0.00006 near 150, so the 0.0001
        // push is still told apart there.
        EXPECT_FLOAT_EQ (parameter->getPlainValueForText (c.text), c.plain) << (int) c.type << " \"" << c.text << '"';
        // The expected value comes from the parameter's own range, so this proves that the two
        // parsers agree; the curve itself is checked by ShapedRangesMapBothWays.
        EXPECT_FLOAT_EQ (parameter->getValueForText (c.text), range.convertTo0to1 (c.plain)) << (int) c.type << " \"" << c.text << '"';
    }
}

TEST (FloatDisplayTypes, TextsRoundTripThroughTheHostInterface)
{
    struct Case
    {
        Type type;
        float start, end;
        float normalised;
        const char* text;
    };

    const Case cases[] = {
        { Type::percent, 0, 1, 0.5f, "50%" },
        { Type::bipolarPercent, 0, 1, 0.75f, "+50%" },
        { Type::gainWithInfinity, 0, 2, 0.75f, "3.5 dB" },
        { Type::gainWithInfinity, 0, 2, 0.0f, "-inf" },
        { Type::frequencyLog, 20, 20000, 1.0f, "20.0kHz" },
        { Type::panCenter, 0, 1, 0.35f, "30L" },
        { Type::panCenter, 0, 1, 0.5f, "Center" },
        { Type::stereoWidth, 0, 1, 0.25f, "25%" },
        { Type::signedInteger, 0, 1, 0.55f, "+10" },
        { Type::signedInteger, 0, 1, 0.45f, "-10" },
    };

    for (const auto& c : cases)
    {
        auto parameter = makeTyped (c.type, c.start, c.end);
        EXPECT_EQ (parameter->getText (c.normalised, 0), c.text) << (int) c.type;
        // The tolerance covers digits lost in the text. A gain at 0.75 is 1.5, or 3.52 dB; "3.5
        // dB" reads back as about 1.496, which normalises to about 0.748.
        EXPECT_NEAR (parameter->getValueForText (parameter->getText (c.normalised, 0)), c.normalised, 0.01f) << (int) c.type;
    }
}

TEST (FloatDisplayTypes, DegenerateRangesAnswerTheirStart)
{
    struct Case
    {
        Type type;
        float start, end;
        // A range whose end is not above its start collapses to the start, even when reversed:
        // 4..-4 settles on 4.
        float plainStart; // the start the range settles on
    };

    const Case cases[] = {
        { Type::gainWithInfinity, 1.0f, 1.0f, 1.0f }, { Type::gainWithInfinity, 0.0f, 0.0f, 0.0f },
        { Type::gainWithInfinity, 2.0f, 1.0f, 2.0f }, { Type::gainLog, 3.0f, 3.0f, 3.0f },
        { Type::frequencyLog, 20.0f, 20.0f, 20.0f }, { Type::frequencyQuartic, 5.0f, 5.0f, 5.0f },
        { Type::signedValue, 1.0f, 1.0f, 1.0f }, { Type::squaredValue, 4.0f, -4.0f, 4.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << (int) c.type << " " << c.start << ".." << c.end);
        // The default of 0.5 is deliberately not 0, so the getValue check below shows that the
        // collapsed range, not the default, decides the stored value.
        auto parameter = makeTyped (c.type, c.start, c.end, 0.5f);

        for (auto normalised : { 0.0f, 0.5f, 1.0f, notANumber })
            EXPECT_EQ (parameter->convertFrom0to1 (normalised), c.plainStart);

        for (auto plain : { -1.0f, 0.0f, 1.0f, 1.0e30f, infinity, -infinity, notANumber })
            EXPECT_EQ (parameter->convertTo0to1 (plain), 0.0f);

        EXPECT_EQ (parameter->getValue(), 0.0f);
        EXPECT_EQ (parameter->getPlainValueForText ("12"), c.plainStart);
    }
}

TEST (FloatDisplayTypes, EveryConversionAndParseStaysFiniteAndInRange)
{
    // Beyond ordinary ranges, these cover empty, reversed and non-finite pairs. The span of
    // -3e38..3e38 is 6e38, more than a float can hold, so a plain end - start would overflow to
    // infinity.
    const std::pair<float, float> pairs[] = {
        { 0.0f, 1.0f }, { 0.0f, 2.0f }, { 1.0f, 100.0f }, { 0.2f, 0.6f }, { -1.0f, 1.0f }, { -5.0f, 3.0f },
        { 0.0f, 0.0f }, { 1.0f, 1.0f }, { 2.0f, 1.0f }, { -3.0f, -1.0f }, { 1.0e-30f, 3.0e38f },
        { -3.0e38f, 3.0e38f }, { notANumber, 1.0f }, { 0.0f, infinity }, { -infinity, infinity },
    };

    // The numbers overflow at different stages: 1e39 exceeds float, 1e400 exceeds double as well,
    // and 1e38k fits until the k multiplies it by 1000.
    const juce::String texts[] = {
        "nan", "NaN", "-nan", "inf", "-inf", "", "-", "+", "e", "abc", "1e39", "-1e39", "1e400", "-1e400",
        "1e38k", "-1e38 k", "3e38L", "1e-45", "k", "L", "off", "mono", "-infinity dB", "  12  ", "0x10",
    };

    const float normalisedValues[] = { 0.0f, 0.25f, 0.5f, 0.75f, 1.0f, -1.0f, 2.0f, notANumber, infinity, -infinity };
    const float plainValues[] = { -3.0e38f, -100.0f, -1.0f, 0.0f, 0.5f, 1.0f, 100.0f, 3.0e38f, notANumber, infinity, -infinity };

    for (auto type : allTypes)
    {
        for (const auto& pair : pairs)
        {
            SCOPED_TRACE (testing::Message() << "type " << (int) type << " pair " << pair.first << ", " << pair.second);
            auto parameter = makeTyped (type, pair.first, pair.second, 0.5f);
            const auto& range = parameter->getNormalisableRange();
            const auto low = range.start;
            // A reversed pair may leave the end below the start; taking the larger one makes the
            // allowed interval shrink to the start instead of becoming impossible to satisfy.
            const auto high = std::max (range.start, range.end);
            // This is an ASSERT because the checks below compare against these bounds and would
            // mean nothing if they were NaN or infinite. It ends the whole test, not just this
            // pair.
            ASSERT_TRUE (std::isfinite (low) && std::isfinite (high));

            auto inside = [&] (float plain) { return std::isfinite (plain) && plain >= low && plain <= high; };
            auto unit = [] (float normalised) { return std::isfinite (normalised) && normalised >= 0.0f && normalised <= 1.0f; };

            EXPECT_TRUE (inside (parameter->getPlainValue()));
            EXPECT_TRUE (unit (parameter->getValue()));
            EXPECT_TRUE (unit (parameter->getDefaultValue()));

            for (auto normalised : normalisedValues)
            {
                EXPECT_TRUE (inside (parameter->convertFrom0to1 (normalised))) << normalised;
                // The range is tested apart from the parameter because getNormalisableRange hands
                // it out, and a caller can then convert without passing through the parameter's
                // own methods.
                EXPECT_TRUE (inside (range.convertFrom0to1 (normalised))) << normalised;
                EXPECT_FALSE (parameter->getText (normalised, 0).isEmpty()) << normalised;
            }

            for (auto plain : plainValues)
            {
                EXPECT_TRUE (unit (parameter->convertTo0to1 (plain))) << plain;
                EXPECT_TRUE (unit (range.convertTo0to1 (plain))) << plain;
                EXPECT_TRUE (inside (range.snapToLegalValue (plain))) << plain;
            }

            for (const auto& text : texts)
            {
                EXPECT_TRUE (unit (parameter->getValueForText (text))) << '"' << text << '"';
                EXPECT_TRUE (inside (parameter->getPlainValueForText (text))) << '"' << text << '"';
            }

            for (auto bad : { notANumber, infinity, -infinity })
            {
                // Non-finite input has to leave the stored value untouched. Had NaN been stored,
                // the comparison below would fail, because NaN does not equal itself.
                const auto before = parameter->getPlainValue();
                parameter->setValue (bad);
                EXPECT_EQ (parameter->getPlainValue(), before);
            }
        }
    }
}

TEST (FloatDisplayTypes, TypedConstructionReportsTwiceAndStartsAtTheDefault)
{
    int reports = 0;
    // Starts outside 0..1, so a callback that did not run could not be mistaken for one that
    // reported a value.
    float lastValue = -1.0f;
    // The callback captures the two locals by reference, so they must be declared before the
    // parameter and outlive it.
    TivornParameterFloat parameter ("Echo Mix", [&] (const juce::String& name, float value)
                                    {
                                        EXPECT_EQ (name, "Echo Mix");
                                        ++reports;
                                        lastValue = value;
                                    },
                                    Type::panCenter, true, 0.35f, { 0.0f, 1.0f });

    // Both reports happen during construction, since nothing has set a value yet. They carry the
    // normalised 0.35, while the plain value is -100 + 0.35 * 200 = -30.
    EXPECT_EQ (reports, 2);
    EXPECT_FLOAT_EQ (lastValue, 0.35f);
    EXPECT_FLOAT_EQ (parameter.getPlainValue(), -30.0f);
    EXPECT_FLOAT_EQ (parameter.getPlainDefaultValue(), -30.0f);
    EXPECT_TRUE (parameter.isMetaParameter());
    // The ID is the name with its space removed, while the callback still receives the full name.
    EXPECT_EQ (parameter.getParameterID(), "EchoMix");
    EXPECT_EQ (parameter.getNumSteps(), juce::AudioProcessor::getDefaultNumParameterSteps());
}
