/*
 * Checks the complete parameter list of a QuorleVorlProcessor as a host meets it: order, IDs,
 * defaults, ranges, value round trips and texts. The fixture gives each test a fresh processor,
 * whose parameters are reached by list index or through the processor's named pointers. Some texts
 * depend on the current state of a sync switch, so those tests set the switch before asking for a
 * text. Two smaller groups check the tempo divisions and the LFO destination names without a
 * processor. The list index, the ID and the tables at the top of the file have to stay in step
 * with each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "plugin/processor/ParameterTexts.h"
#include "plugin/processor/QuorleVorlProcessor.h"

namespace
{
using tivorn::TivornParameterBool;
using tivorn::TivornParameterChoice;
using tivorn::TivornParameterFloat;

class ParameterSet : public ::testing::Test
{
protected:
    // GoogleTest makes a new fixture object for each test, so values and switches set in one test
    // don't carry over into the next.
    std::unique_ptr<QuorleVorlProcessor> processor = std::make_unique<QuorleVorlProcessor>();

    juce::AudioProcessorParameter& parameter (int index) { return *processor->getParameters()[index]; }

    // Gives access to the range and the plain conversions, which the base class doesn't offer. The
    // index must name a ranged parameter, because a failed cast would leave nothing to refer to.
    juce::RangedAudioParameter& ranged (int index)
    {
        return *dynamic_cast<juce::RangedAudioParameter*> (processor->getParameters()[index]);
    }

    // Goes straight to setValue, so no host or listener is notified. That is enough here, since
    // the tests read the parameters directly.
    static void setSwitch (TivornParameterBool* sw, bool on) { sw->setValue (on ? 1.0f : 0.0f); }

    /** The text the host sees for a plain value. */
    static juce::String textOfPlain (juce::RangedAudioParameter& p, float plain)
    {
        // Converting to a position first also snaps the plain value to a legal one, so the text
        // belongs to the snapped value.
        return p.getText (p.convertTo0to1 (plain), 0);
    }

    /** The plain value the host gets for a text. */
    static float plainOfText (juce::RangedAudioParameter& p, const juce::String& text)
    {
        // Takes the detour over the normalised value that a host has to take. The result can
        // differ in the last bits from getPlainValueForText, which some tests therefore check
        // separately.
        return p.convertFrom0to1 (p.getValueForText (text));
    }
};

/** The 32-bit hash that hosts see as a parameter's id: h = 31 h + character, wrapping. */
int javaStyleHash (const char* text)
{
    // Unsigned, so that overflow wraps in a defined way. As an example, "Ab" gives 65 * 31 + 98 =
    // 2113.
    uint32_t hash = 0;
    for (auto* c = text; *c != 0; ++c)
        hash = hash * 31u + (uint32_t) (unsigned char) *c;
    // Values from 2^31 upwards come out negative, which is why some of the expected hashes carry a
    // minus sign.
    return (int) hash;
}

const char* const divisionNames[] = { "8/1",  "4/1",   "2/1",  "1/1",  "1/2D",  "1/2",  "1/4D",
                                      "1/2T", "1/4",   "1/8D", "1/4T", "1/8",   "1/16D", "1/8T",
                                      "1/16", "1/32D", "1/16T", "1/32", "1/64D", "1/32T", "1/64" };

// Seconds of each division at 120 BPM (half a second per beat), worked out by hand.
const double secondsAt120[] = { 16.0,  8.0,   4.0,     2.0,        1.5,      1.0,      0.75,
                                2.0 / 3.0, 0.5, 0.375, 1.0 / 3.0, 0.25,     0.1875,   1.0 / 6.0,
                                0.125, 0.09375, 1.0 / 12.0, 0.0625, 0.046875, 1.0 / 24.0, 0.03125 };
} // namespace

//==============================================================================
TEST_F (ParameterSet, HostSeesAllParametersInCreationOrderWithTheirIdsAndNames)
{
    std::vector<std::pair<juce::String, juce::String>> expected; // (ID, name)
    // Derives the ID by removing the blanks, the rule that the parameters follow. The bypass
    // switch has an ID and a name that don't match in this way and is entered by hand.
    auto add = [&] (juce::String name) { expected.emplace_back (name.removeCharacters (" "), name); };

    add ("Echo Time");
    add ("Echo Sync");
    add ("Echo Tone");
    add ("Echo Mix");
    add ("Echo Ping Pong");
    // The 64 levels come as one block and the 64 flips as another, not in pairs. Tap t therefore
    // has its level at index 4 + t and its flip at 68 + t.
    for (int tap = 1; tap <= 64; ++tap)
        add ("Echo Tap " + juce::String (tap));
    for (int tap = 1; tap <= 64; ++tap)
        add ("Echo Tap " + juce::String (tap) + " Pan Flip");
    add ("Echo Tail");
    add ("Echo Steps");
    add ("Echo Pendulum");
    expected.emplace_back ("Bypass", "DSPBypass");
    add ("Echo Tap Count");
    add ("Echo Swing");
    add ("Echo Ducking");
    // Five parameters per LFO, grouped by LFO, so number n starts at index 140 + 5 * (n - 1).
    for (int lfo = 1; lfo <= 3; ++lfo)
        for (auto* word : { "Rate", "Sync", "Amount", "Destination", "Enabled" })
            add ("LFO " + juce::String (lfo) + " " + word);

    const auto& parameters = processor->getParameters();
    // Both sizes must be right before the loop, which uses one index for both lists. The sum is 5
    // + 64 + 64 + 7 + 15 = 155.
    ASSERT_EQ (parameters.size(), 155);
    ASSERT_EQ (expected.size(), 155u);

    for (int i = 0; i < parameters.size(); ++i)
    {
        auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameters[i]);
        ASSERT_NE (withId, nullptr);
        EXPECT_EQ (withId->getParameterID(), expected[(size_t) i].first) << "index " << i;
        EXPECT_EQ (withId->getName (100), expected[(size_t) i].second) << "index " << i;
        // The index a parameter gives for itself has to agree with its place in the list, since
        // hosts address parameters by it.
        EXPECT_EQ (parameters[i]->getParameterIndex(), i);
        EXPECT_TRUE (parameters[i]->isAutomatable()) << "index " << i;
        EXPECT_FALSE (parameters[i]->isMetaParameter()) << "index " << i;
    }

    // Pins the bypass switch to a fixed index, independently of the list built above. A mistake
    // made in both the list and the processor would otherwise cancel out here.
    EXPECT_EQ (dynamic_cast<juce::AudioProcessorParameterWithID*> (parameters[136])->getParameterID(), "Bypass");
    EXPECT_EQ (parameters[136]->getName (100), "DSPBypass");
}

TEST_F (ParameterSet, SampleAcrossTheListHasItsKindVersionAndDefault)
{
    enum class Kind { floating, switching, choosing };

    struct Case
    {
        int index;
        const char* id;
        Kind kind;
        int versionHint;
        float defaultPlain; // float: plain value; switch: value; choice: index
    };

    // Covers both ends of the tap blocks (5 and 68, 69 and 132) as well as taps with and without a
    // level of their own. The version hints rise along the list: 2 at index 137, 3 at 138 and 139,
    // and 4 for the LFO entries.
    const Case cases[] = {
        { 0, "EchoTime", Kind::floating, 1, 0.362f },
        { 1, "EchoSync", Kind::switching, 1, 1.0f },
        { 2, "EchoTone", Kind::floating, 1, 0.68f },
        { 3, "EchoMix", Kind::floating, 1, 0.36f },
        { 4, "EchoPingPong", Kind::switching, 1, 0.0f },
        { 5, "EchoTap1", Kind::floating, 1, 0.77272725f },
        { 6, "EchoTap2", Kind::floating, 1, 0.0f },
        { 9, "EchoTap5", Kind::floating, 1, 0.56060606f },
        { 13, "EchoTap9", Kind::floating, 1, 0.34848487f },
        { 17, "EchoTap13", Kind::floating, 1, 0.22727275f },
        { 18, "EchoTap14", Kind::floating, 1, 0.0f },
        { 68, "EchoTap64", Kind::floating, 1, 0.0f },
        { 69, "EchoTap1PanFlip", Kind::switching, 1, 0.0f },
        { 132, "EchoTap64PanFlip", Kind::switching, 1, 0.0f },
        { 133, "EchoTail", Kind::floating, 1, 0.0f },
        { 134, "EchoSteps", Kind::floating, 1, 64.0f },
        { 135, "EchoPendulum", Kind::switching, 1, 0.0f },
        { 136, "Bypass", Kind::switching, 1, 1.0f },
        { 137, "EchoTapCount", Kind::floating, 2, 64.0f },
        { 138, "EchoSwing", Kind::floating, 3, 0.0f },
        { 139, "EchoDucking", Kind::floating, 3, 0.0f },
        { 140, "LFO1Rate", Kind::floating, 4, 1.0f },
        { 141, "LFO1Sync", Kind::switching, 4, 0.0f },
        { 142, "LFO1Amount", Kind::floating, 4, 0.5f },
        { 143, "LFO1Destination", Kind::choosing, 4, 0.0f },
        { 144, "LFO1Enabled", Kind::switching, 4, 1.0f },
        { 147, "LFO2Amount", Kind::floating, 4, 0.5f },
        { 150, "LFO3Rate", Kind::floating, 4, 1.0f },
        { 154, "LFO3Enabled", Kind::switching, 4, 1.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        auto& p = ranged (c.index);
        EXPECT_EQ (p.getParameterID(), c.id);
        EXPECT_EQ (p.getVersionHint(), c.versionHint);
        // Holds for snapped parameters too, because both numbers are derived from the snapped
        // plain value.
        EXPECT_EQ (p.getValue(), p.getDefaultValue()) << "value and default agree after start-up";

        switch (c.kind)
        {
            case Kind::floating:
            {
                auto* f = dynamic_cast<TivornParameterFloat*> (&p);
                ASSERT_NE (f, nullptr);
                // The tolerance absorbs single-precision steps: an Echo Time of 0.362 is the
                // result of a conversion and a snap, not a stored constant. The line after it
                // checks the same default along the host's path through the normalised value.
                EXPECT_NEAR (f->getPlainDefaultValue(), c.defaultPlain, 2.0e-6f);
                EXPECT_NEAR (p.convertFrom0to1 (p.getDefaultValue()), c.defaultPlain, 2.0e-6f);
                EXPECT_FALSE (p.isDiscrete());
                break;
            }
            case Kind::switching:
                ASSERT_NE (dynamic_cast<TivornParameterBool*> (&p), nullptr);
                EXPECT_EQ (p.getDefaultValue(), c.defaultPlain);
                EXPECT_TRUE (p.isBoolean());
                break;
            case Kind::choosing:
                ASSERT_NE (dynamic_cast<TivornParameterChoice*> (&p), nullptr);
                // The range of a destination runs over its indices, 0 to 71, so the plain value is
                // the index itself.
                EXPECT_EQ (p.convertFrom0to1 (p.getDefaultValue()), c.defaultPlain);
                EXPECT_EQ (p.getNumSteps(), 72);
                break;
        }
    }
}

TEST_F (ParameterSet, RangesMatchTheirUnits)
{
    struct Case
    {
        int index;
        float start, end, interval, skew;
    };

    // The destination has an interval of 0 although it is discrete: its range doesn't snap, and
    // the choice class does the rounding. For Echo Time, half the travel covers about 0.1623 of
    // the 3.999 s span, which with the start of 0.001 s gives 0.65 s.
    const Case cases[] = {
        { 0, 0.001f, 4.0f, 0.001f, 0.3811921f }, // Echo Time
        { 2, 0.0f, 1.0f, 0.0f, 1.0f },           // Echo Tone
        { 133, 0.0f, 0.85f, 0.001f, 1.0f },      // Echo Tail
        { 134, 1.0f, 64.0f, 1.0f, 1.0f },        // Echo Steps
        { 137, 1.0f, 64.0f, 1.0f, 1.0f },        // Echo Tap Count
        { 140, 0.02f, 20.0f, 0.0f, 0.22990455f }, // LFO 1 Rate
        { 142, 0.0f, 1.0f, 0.0f, 1.0f },         // LFO 1 Amount
        { 143, 0.0f, 71.0f, 0.0f, 1.0f },        // LFO 1 Destination
        { 1, 0.0f, 1.0f, 1.0f, 1.0f },           // Echo Sync
    };

    for (const auto& c : cases)
    {
        // Exact comparison is fine here, as these numbers are stored and not calculated.
        const auto& range = ranged (c.index).getNormalisableRange();
        EXPECT_EQ (range.start, c.start) << c.index;
        EXPECT_EQ (range.end, c.end) << c.index;
        EXPECT_EQ (range.interval, c.interval) << c.index;
        EXPECT_EQ (range.skew, c.skew) << c.index;
    }

    // The skews put 0.65 s and 1 Hz at the middle of their travel.
    EXPECT_FLOAT_EQ (processor->echoTime->convertFrom0to1 (0.5f), 0.65f);
    // Needs a tolerance because the power function leaves the result a hair below 1 in single
    // precision.
    EXPECT_NEAR (processor->lfos[0].rate->convertFrom0to1 (0.5f), 1.0f, 1.0e-5f);
}

TEST_F (ParameterSet, EveryParameterReadsBackTheValueItWasSetOrItsSnappedFixedPoint)
{
    // Parameters whose plain values snap to steps; every other one answers exactly what it was set to.
    struct Snapped
    {
        const char* id;
        float start, end, step;
    };

    const Snapped snappedParameters[] = {
        { "EchoTime", 0.001f, 4.0f, 0.001f },
        { "EchoTail", 0.0f, 0.85f, 0.001f },
        { "EchoSteps", 1.0f, 64.0f, 1.0f },
        { "EchoTapCount", 1.0f, 64.0f, 1.0f },
    };

    constexpr int numDestinations = 72;

    // Finds the step data by ID and answers null for parameters outside the table, which the loop
    // takes as the sign that exact values or choice indices are expected.
    auto snappedNamed = [&] (const juce::String& id) -> const Snapped*
    {
        for (const auto& candidate : snappedParameters)
            if (id == candidate.id)
                return &candidate;
        return nullptr;
    };

    // Counted during the first seed alone, so each parameter counts once. The totals at the end
    // prove that no parameter slipped into the wrong group, for example through a misspelt ID in
    // the table.
    int exactCount = 0, snappedCount = 0, choiceCount = 0;

    for (const juce::int64 seed : { 1, 77, 20240611 })
    {
        juce::Random random (seed);
        std::vector<float> values { 0.0f, 1.0f };
        for (int i = 0; i < 300; ++i)
            values.push_back (random.nextFloat());

        // The same processor serves all seeds, so a parameter starts each round with what the
        // round before left in it. The result of setValue must not depend on that.
        for (auto* base : processor->getParameters())
        {
            auto& p = *dynamic_cast<juce::RangedAudioParameter*> (base);
            const auto id = p.getParameterID();
            SCOPED_TRACE (testing::Message() << id << ", seed " << seed);

            const auto* snapped = snappedNamed (id);
            // Relies on the ID ending, which fits the three LFO destinations and nothing else in
            // the list.
            const bool isChoice = id.endsWith ("Destination");
            (snapped != nullptr ? snappedCount : (isChoice ? choiceCount : exactCount)) += seed == 1 ? 1 : 0;

            for (auto value : values)
            {
                p.setValue (value);
                const auto normalised = p.getValue();

                if (isChoice)
                {
                    // Repeats the rounding of the choice class independently: 0.5 * 71 = 35.5 goes
                    // to the even 36, so the value reads back as 36 / 71. Plain std::round would
                    // agree here but differ at 34.5.
                    const auto index = std::nearbyint (value * (float) (numDestinations - 1)); // halves to even
                    ASSERT_EQ (normalised, (float) index / (float) (numDestinations - 1)) << value;
                }
                else if (snapped != nullptr)
                {
                    auto* f = dynamic_cast<TivornParameterFloat*> (&p);
                    ASSERT_NE (f, nullptr);
                    const auto plain = f->getPlainValue();
                    const auto steps = (plain - snapped->start) / snapped->step;
                    // Asks for a whole number of steps from the start. Near 4, neighbouring floats
                    // lie 2.4e-7 apart, which is already about 0.00024 of a 0.001 step, so an
                    // exact test would fail.
                    EXPECT_NEAR (steps, std::round (steps), 1.0e-3f) << value << " gives " << plain;
                    EXPECT_NEAR (normalised, p.convertTo0to1 (plain), 1.0e-6f) << value;
                }
                else
                {
                    // Also true for switches, which store the position and don't round it to on or
                    // off.
                    ASSERT_EQ (normalised, value);
                }

                // Setting what was read back changes nothing.
                p.setValue (normalised);
                ASSERT_EQ (p.getValue(), normalised) << value;
                if (auto* f = dynamic_cast<TivornParameterFloat*> (&p))
                {
                    // Compares with the conversion of the first value and not of the one read
                    // back. The plain value must survive the second setValue unchanged, or a saved
                    // session would drift when loaded.
                    ASSERT_EQ (f->getPlainValue(), p.convertFrom0to1 (value)) << value;
                }
            }
        }
    }

    // 4 snapped, 3 choices and 148 exact ones add up to the 155 parameters.
    EXPECT_EQ (snappedCount, 4);
    EXPECT_EQ (choiceCount, 3);
    EXPECT_EQ (exactCount, 148);
}

TEST_F (ParameterSet, PointersNameTheirParameters)
{
    const auto& parameters = processor->getParameters();
    // Compares addresses, so a pointer assigned to the wrong parameter is caught even if both have
    // the same type and default.
    auto at = [&] (int index) { return parameters[index]; };

    EXPECT_EQ (at (0), processor->echoTime);
    EXPECT_EQ (at (1), processor->echoSync);
    EXPECT_EQ (at (2), processor->echoTone);
    EXPECT_EQ (at (3), processor->echoMix);
    EXPECT_EQ (at (4), processor->echoPingPong);
    for (int k = 0; k < 64; ++k)
    {
        EXPECT_EQ (at (5 + k), processor->tapLevels[(size_t) k]) << k;
        EXPECT_EQ (at (69 + k), processor->tapPanFlips[(size_t) k]) << k;
    }
    EXPECT_EQ (at (133), processor->echoTail);
    EXPECT_EQ (at (134), processor->echoSteps);
    EXPECT_EQ (at (135), processor->echoPendulum);
    EXPECT_EQ (at (136), processor->dspBypass);
    EXPECT_EQ (at (137), processor->echoTapCount);
    EXPECT_EQ (at (138), processor->echoSwing);
    EXPECT_EQ (at (139), processor->echoDucking);

    for (int m = 0; m < 3; ++m)
    {
        const auto& lfo = processor->lfos[(size_t) m];
        // The five pointers of an LFO follow the creation order rate, sync, amount, destination,
        // enabled, and the offsets below depend on that order.
        const auto first = 140 + 5 * m;
        EXPECT_EQ (at (first), lfo.rate) << m;
        EXPECT_EQ (at (first + 1), lfo.sync) << m;
        EXPECT_EQ (at (first + 2), lfo.amount) << m;
        EXPECT_EQ (at (first + 3), lfo.destination) << m;
        EXPECT_EQ (at (first + 4), lfo.enabled) << m;
    }
}

TEST_F (ParameterSet, EachLfoStartsWithOneSinePeriod)
{
    for (const auto& lfo : processor->lfos)
    {
        // The divisor 127 brings the last point, k = 127, back to the end of the period, so the
        // shape starts and ends at zero. A divisor of 128 would stop one step short of it.
        for (int k = 0; k < LfoState::numPoints; ++k)
            EXPECT_NEAR (lfo.points[(size_t) k].load(), std::sin (2.0 * juce::MathConstants<double>::pi * k / 127.0), 1.0e-6) << k;

        // The first point must be exactly 0, which the tolerance in the loop would not insist on.
        // The loop spans the whole shape, from point 0 to point 127.
        EXPECT_EQ (lfo.points[0].load(), 0.0f);
        EXPECT_EQ (lfo.loopStart.load(), 0);
        EXPECT_EQ (lfo.loopEnd.load(), 127);
        EXPECT_EQ (lfo.waveform.load(), 0);
        EXPECT_EQ (lfo.changeStamp.load(), 1);
    }
}

TEST_F (ParameterSet, HostIdsAreTheHashCodesOfTheIds)
{
    struct Case
    {
        const char* id;
        int hash; // worked out separately, as a host would
    };

    const Case cases[] = {
        { "EchoTime", 745929394 },          { "Bypass", 2004703496 },
        { "EchoTap64PanFlip", 503105710 },  { "LFO3Enabled", 1983665315 },
        { "LFO1Destination", -1855438414 }, { "EchoDucking", -1158772092 },
        { "EchoTap13PanFlip", -792366902 }, { "LFO1Rate", -680157252 },
    };

    for (const auto& c : cases)
    {
        // Checks the helper above against the fixed numbers, then the library's own hash. If the
        // library ever changed its hash, the second check would fail and the first would still
        // hold.
        EXPECT_EQ (javaStyleHash (c.id), c.hash) << c.id;
        EXPECT_EQ (juce::String (c.id).hashCode(), c.hash) << c.id;
    }

    // Uses the IDs of real parameters, so a blank left in an ID or a changed letter shows up as a
    // different number.
    EXPECT_EQ (ranged (0).getParameterID().hashCode(), 745929394);
    EXPECT_EQ (ranged (136).getParameterID().hashCode(), 2004703496);

    // Hosts tell parameters apart by these numbers alone.
    std::set<int> hashes;
    // A set drops duplicates, so two parameters with the same hash would bring the size below 155.
    // Renaming or adding an ID can cause this even if all the IDs differ.
    for (auto* p : processor->getParameters())
        hashes.insert (dynamic_cast<juce::AudioProcessorParameterWithID*> (p)->getParameterID().hashCode());
    EXPECT_EQ (hashes.size(), 155u);
}

//==============================================================================
TEST (TempoDivisions, NamesBeatsAndSecondsAt120Bpm)
{
    // Lengths in quarter-note beats. A dotted value is 1.5 times the plain one (1/4D is 1.5) and a
    // triplet two thirds of it (1/4T is 0.6666667). Seconds follow as beats * 60 / tempo, so 1.5
    // beats last 0.75 s at 120 BPM.
    const float beats[] = { 32.0f, 16.0f, 8.0f, 4.0f, 3.0f, 2.0f, 1.5f, 1.3333334f, 1.0f, 0.75f, 0.6666667f,
                            0.5f, 0.375f, 0.33333334f, 0.25f, 0.1875f, 0.16666667f, 0.125f, 0.09375f, 0.083333336f,
                            0.0625f };

    ASSERT_EQ (tempoDivisions.size(), 21u);
    for (int i = 0; i < 21; ++i)
    {
        SCOPED_TRACE (divisionNames[i]);
        EXPECT_STREQ (tempoDivisions[(size_t) i].name, divisionNames[i]);
        EXPECT_EQ (tempoDivisions[(size_t) i].beats, beats[i]);
        // The 21 divisions are spread evenly over 0..1, so division i sits at i / 20. The round
        // trip must hit the same index even where i / 20 isn't exact in single precision.
        EXPECT_EQ (getTempoDivisionIndex ((float) i / 20.0f), i);
        EXPECT_NEAR (getTempoDivisionSeconds (i, 120.0), secondsAt120[i], 1.0e-7);
    }

    // Halves go to the even division; the ends hold.
    EXPECT_EQ (getTempoDivisionIndex (0.125f), 2);
    // 0.375 * 20 = 7.5 goes up to 8, while 0.125 * 20 = 2.5 above goes down to 2.
    EXPECT_EQ (getTempoDivisionIndex (0.375f), 8);
    EXPECT_EQ (getTempoDivisionIndex (0.625f), 12);
    EXPECT_EQ (getTempoDivisionIndex (0.875f), 18);
    EXPECT_EQ (getTempoDivisionIndex (-1.0f), 0);
    EXPECT_EQ (getTempoDivisionIndex (7.0f), 20);
    // NaN gives the first division. The result is used as an array index, so it has to be a valid
    // number for any input.
    EXPECT_EQ (getTempoDivisionIndex (std::numeric_limits<float>::quiet_NaN()), 0);
    // A tempo of 0 would mean dividing by zero. The answer for one beat is 0.5 s, the same as at
    // 120 BPM.
    EXPECT_EQ (getTempoDivisionSeconds (8, 0.0), 0.5);
}

TEST (LfoDestinations, SeventyTwoNamesInOrder)
{
    const auto names = getLfoDestinationNames();
    ASSERT_EQ (names.size(), 72);

    const char* const firstSeven[] = { "Echo Time", "Echo Tone", "Echo Mix", "Echo Tail", "Echo Swing", "Echo Ducking", "Taps" };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ (names[i], firstSeven[i]);

    // Six echo parameters and "Taps" come first, so tap t stands at 6 + t, which puts tap 64 at 70
    // and leaves 71 for the last entry. A destination's value is its index / 71, so inserting a
    // name would change what stored values mean.
    for (int tap = 1; tap <= 64; ++tap)
        EXPECT_EQ (names[6 + tap], "Echo Tap " + juce::String (tap));

    EXPECT_EQ (names[71], "End Point");
}

//==============================================================================
TEST_F (ParameterSet, SyncedEchoTimeShowsAndReadsTheDivisionNames)
{
    auto& echoTime = *processor->echoTime;
    // The names are shown while the sync switch is on, which is its default. If that default
    // changed, the checks below would fail for the wrong reason, so the test stops here.
    ASSERT_TRUE (processor->echoSync->isOn());

    // The default of 0.362 s lies at about 0.3998 of the travel. Times 20 that is 7.996, which
    // rounds to 8, the 1/4 division.
    EXPECT_EQ (echoTime.getText (echoTime.getValue(), 0), "1/4");
    EXPECT_EQ (echoTime.getText (0.4f, 0), "1/4");
    EXPECT_EQ (echoTime.getText (0.0f, 0), "8/1");
    EXPECT_EQ (echoTime.getText (1.0f, 0), "1/64");

    for (int i = 0; i < 21; ++i)
    {
        SCOPED_TRACE (divisionNames[i]);
        EXPECT_EQ (echoTime.getText ((float) i / 20.0f, 0), divisionNames[i]);

        // The text is converted back to a name instead of being compared with i / 20, because
        // going through a time in whole milliseconds may shift the position slightly.
        const auto normalised = echoTime.getValueForText (divisionNames[i]);
        EXPECT_EQ (echoTime.getText (normalised, 0), divisionNames[i]);
        // Letter case and surrounding blanks must make no difference to the result, down to the
        // last bit.
        EXPECT_EQ (echoTime.getValueForText (juce::String (divisionNames[i]).toLowerCase()), normalised);
        EXPECT_EQ (echoTime.getValueForText ("  " + juce::String (divisionNames[i]) + " "), normalised);
        EXPECT_FLOAT_EQ (echoTime.getPlainValueForText (divisionNames[i]), echoTime.convertFrom0to1 ((float) i / 20.0f));
    }

    EXPECT_EQ (echoTime.getText (echoTime.getValueForText ("1/8d"), 0), "1/8D");
    // A time is still understood while the switch is on: 120 ms is read as 0.12 s and not as a
    // division.
    EXPECT_FLOAT_EQ (echoTime.getPlainValueForText ("120 ms"), 0.12f);
    EXPECT_FLOAT_EQ (plainOfText (echoTime, "120 ms"), 0.12f);
}

TEST_F (ParameterSet, FreeEchoTimeShowsMillisecondsOrSecondsAndReadsBoth)
{
    auto& echoTime = *processor->echoTime;
    // Must come before the texts are asked for, since the same position shows a division name or a
    // time depending on this switch.
    setSwitch (processor->echoSync, false);

    struct Shown
    {
        float seconds;
        const char* text;
    };

    // Times below one second appear in whole milliseconds, and from 1 s on in seconds with two
    // decimals.
    const Shown shown[] = {
        { 0.001f, "1 ms" }, { 0.362f, "362 ms" }, { 0.65f, "650 ms" }, { 0.999f, "999 ms" },
        { 1.0f, "1.00 s" }, { 1.5f, "1.50 s" }, { 1.88f, "1.88 s" }, { 4.0f, "4.00 s" },
    };

    for (const auto& s : shown)
        EXPECT_EQ (textOfPlain (echoTime, s.seconds), s.text) << s.seconds;

    EXPECT_EQ (echoTime.getText (echoTime.getValue(), 0), "362 ms");
    EXPECT_EQ (echoTime.getText (0.5f, 0), "650 ms");

    struct Read
    {
        const char* text;
        float seconds;
    };

    // A number without a unit means seconds. With the switch off, "1/8D" is no longer a division:
    // reading stops at the slash and gives 1 s. Results are limited to the range, so "0" and "-3"
    // give 0.001 s and "5000 ms" gives 4 s.
    const Read reads[] = {
        { "250 ms", 0.25f }, { "250MS", 0.25f }, { "0.25", 0.25f }, { "2", 2.0f },    { "1/8D", 1.0f },
        { "0", 0.001f },     { "9", 4.0f },      { "-3", 0.001f },  { "5000 ms", 4.0f }, { "1.5 s", 1.5f },
    };

    for (const auto& r : reads)
    {
        EXPECT_FLOAT_EQ (echoTime.getPlainValueForText (r.text), r.seconds) << r.text;
        // The second reading passes through the normalised value and back, so it gets a tolerance
        // in place of the few units of rounding allowed above.
        EXPECT_NEAR (plainOfText (echoTime, r.text), r.seconds, 1.0e-6f) << r.text;
    }
}

TEST_F (ParameterSet, TheTailTextCutsBetweenWholePercentsInsteadOfRounding)
{
    auto& tail = *processor->echoTail;

    // Normalised value -> text: always the whole percent below, never the nearest one.
    const struct
    {
        float normalised;
        const char* text;
    } cases[] = {
        { 0.0099f, "0%" }, { 0.0150f, "1%" }, { 0.2575f, "25%" }, { 0.456f, "45%" },
        { 0.5059f, "50%" }, { 0.7495f, "74%" }, { 0.999f, "99%" }, { 1.0f, "100%" },
    };

    // The value is snapped to thousandths before the percentage is taken. For 0.5059 the plain
    // value is 0.430, or 50.59 % of 0.85, shown as 50% where rounding would give 51%.
    for (const auto& c : cases)
        EXPECT_EQ (tail.getText (c.normalised, 0), c.text) << c.normalised;

    // Through the parameter: 0.456 snaps to the plain 0.388 (45.65 % of 0.85), shown as 45%.
    tail.setValue (0.456f);
    // Asks with the value read back after snapping. Cutting is sensitive to tiny errors just below
    // a whole percent, so both ways of getting the current text are compared.
    EXPECT_EQ (tail.getText (tail.getValue(), 0), "45%");
    EXPECT_EQ (tail.getCurrentValueAsText(), "45%");
}

TEST_F (ParameterSet, TailStepsAndAmountTextsGoBothWays)
{
    auto& tail = *processor->echoTail;
    EXPECT_EQ (textOfPlain (tail, 0.85f), "100%");
    EXPECT_EQ (textOfPlain (tail, 0.0f), "0%");
    EXPECT_EQ (textOfPlain (tail, 0.425f), "50%");
    // Percentages refer to the top of the range: 50 means half of 0.85, which is 0.425. The
    // percent sign is optional, and results beyond the range go to its ends.
    EXPECT_FLOAT_EQ (plainOfText (tail, "50"), 0.425f);
    EXPECT_FLOAT_EQ (plainOfText (tail, "50%"), 0.425f);
    EXPECT_FLOAT_EQ (plainOfText (tail, "200"), 0.85f);
    EXPECT_FLOAT_EQ (plainOfText (tail, "-5"), 0.0f);

    for (auto* steps : { processor->echoSteps, processor->echoTapCount })
    {
        struct Read
        {
            const char* text;
            float plain;
        };

        // Fractions are cut, so "17.9" gives 17. Numbers too large for an integer must end at the
        // limit on their own side instead of wrapping, and a text without a number counts as 0,
        // which is raised to 1.
        const Read reads[] = { { "0", 1.0f }, { "-3", 1.0f }, { "100", 64.0f }, { "32", 32.0f }, { "17.9", 17.0f },
                               { "99999999999999", 64.0f }, { "-99999999999999", 1.0f }, { "abc", 1.0f } };
        for (const auto& r : reads)
            EXPECT_EQ (plainOfText (*steps, r.text), r.plain) << r.text;

        EXPECT_EQ (textOfPlain (*steps, 33.0f), "33");
        EXPECT_EQ (textOfPlain (*steps, 64.0f), "64");
        EXPECT_EQ (textOfPlain (*steps, 1.0f), "1");
    }

    // Showing a number rounds halves to the even neighbour, whereas reading one cuts the fraction.
    // The parameters snap to whole numbers, so halves are tried on the function directly.
    EXPECT_EQ (parameterTexts::wholeNumberText (32.5f), "32");
    EXPECT_EQ (parameterTexts::wholeNumberText (33.5f), "34");

    // The stored 0..1 is shown as -100..100 %, with no modulation at the middle. A plain 0.25
    // gives (2 * 0.25 - 1) * 100 = -50, and reading "-50" turns that round to (-0.5 + 1) / 2 =
    // 0.25.
    auto& amount = *processor->lfos[0].amount;
    const std::pair<float, const char*> amountTexts[] = { { 0.0f, "-100%" }, { 0.25f, "-50%" }, { 0.5f, "0%" },
                                                          { 1.0f, "100%" }, { 0.75f, "50%" } };
    for (const auto& [plain, text] : amountTexts)
        EXPECT_EQ (textOfPlain (amount, plain), text) << plain;

    EXPECT_FLOAT_EQ (plainOfText (amount, "-50"), 0.25f);
    EXPECT_FLOAT_EQ (plainOfText (amount, "0%"), 0.5f);
    EXPECT_FLOAT_EQ (plainOfText (amount, "300"), 1.0f);
    EXPECT_FLOAT_EQ (plainOfText (amount, "-300"), 0.0f);
}

TEST_F (ParameterSet, LfoRateShowsHertzOrTheDivisionOfItsOwnSync)
{
    auto& rate = *processor->lfos[0].rate;

    EXPECT_EQ (textOfPlain (rate, 0.5f), "0.50 Hz");
    EXPECT_EQ (textOfPlain (rate, 4.0f), "4.0 Hz");
    EXPECT_EQ (textOfPlain (rate, 0.02f), "0.02 Hz");
    EXPECT_EQ (textOfPlain (rate, 20.0f), "20.0 Hz");
    // The middle of the travel lies a hair below 1 Hz in single precision (0.99999988).
    EXPECT_EQ (rate.getText (rate.getValue(), 0), "1.00 Hz");
    // The stored position is exactly the midpoint, so the hair below 1 Hz comes from the
    // conversion alone. The text must hide it and show "1.00 Hz".
    EXPECT_EQ (rate.getValue(), 0.5f);
    EXPECT_FLOAT_EQ (plainOfText (rate, "50"), 20.0f);
    EXPECT_FLOAT_EQ (plainOfText (rate, "0"), 0.02f);
    EXPECT_NEAR (plainOfText (rate, "2.5 Hz"), 2.5f, 1.0e-5f);
    EXPECT_NEAR (plainOfText (rate, "1/4"), 1.0f, 1.0e-5f) << "free: the name is read as a number";

    // Changes the meaning of the same positions from hertz to divisions, so the order of the
    // checks around this line matters.
    setSwitch (processor->lfos[0].sync, true);
    for (int i = 0; i < 21; ++i)
    {
        EXPECT_EQ (rate.getText ((float) i / 20.0f, 0), divisionNames[i]);
        EXPECT_EQ (rate.getText (rate.getValueForText (divisionNames[i]), 0), divisionNames[i]);
    }
    // A rate in hertz is still accepted while the switch is on, just as a time is for the echo.
    EXPECT_NEAR (plainOfText (rate, "3 Hz"), 3.0f, 1.0e-5f);

    // The other LFOs and the echo time follow their own switches.
    EXPECT_EQ (rate.getText (0.4f, 0), "1/4");
    // LFO 2 stays free while LFO 1 is synced. The lines after it reverse the situation for the
    // echo time and LFO 3, which would expose a text function tied to the wrong switch.
    EXPECT_TRUE (processor->lfos[1].rate->getText (0.4f, 0).endsWith (" Hz"));
    setSwitch (processor->echoSync, false);
    setSwitch (processor->lfos[2].sync, true);
    EXPECT_EQ (processor->lfos[2].rate->getText (0.4f, 0), "1/4");
    EXPECT_TRUE (processor->echoTime->getText (0.4f, 0).endsWith (" ms"));
}

TEST_F (ParameterSet, SwitchLabelsAndDestinationTexts)
{
    struct Case
    {
        int index;
        const char* off;
        const char* on;
    };

    // Picks one switch of each kind and both ends of the flip block. The bypass labels are the
    // lower-case ones, and the comparison notices the difference.
    const Case cases[] = {
        { 1, "FREE", "SYNC" },   { 4, "OFF", "PING PONG" }, { 69, "NORMAL", "SWAPPED" }, { 132, "NORMAL", "SWAPPED" },
        { 135, "OFF", "ON" },    { 136, "off", "on" },      { 141, "FREE", "SYNC" },     { 144, "OFF", "ON" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (parameter (c.index).getText (0.0f, 0), c.off) << c.index;
        EXPECT_EQ (parameter (c.index).getText (1.0f, 0), c.on) << c.index;
        // The labels must work in both directions, so that a host can send back the text it was
        // shown.
        EXPECT_EQ (parameter (c.index).getValueForText (c.on), 1.0f) << c.index;
        EXPECT_EQ (parameter (c.index).getValueForText (c.off), 0.0f) << c.index;
    }

    auto& destination = *processor->lfos[2].destination;
    EXPECT_EQ (destination.getText (0.0f, 0), "Echo Time");
    EXPECT_EQ (destination.getText (6.0f / 71.0f, 0), "Taps");
    EXPECT_EQ (destination.getText (1.0f, 0), "End Point");
    EXPECT_FLOAT_EQ (destination.getValueForText ("Echo Tap 64"), 70.0f / 71.0f);
    // An unknown name gives 0, which is also the value of "Echo Time". There is no separate answer
    // for a text that wasn't found.
    EXPECT_EQ (destination.getValueForText ("Echo Tap 65"), 0.0f);
}

TEST_F (ParameterSet, EveryParameterReadsAnyTextAsAValueInsideItsRange)
{
    const juce::String texts[] = { "nan", "inf", "-inf", "", "-", "1e39", "-1e39", "1e400", "abc", "ms",
                                   "nan ms", "inf ms", "1/8d", "99999999999999999999", "-2147483648" };

    // Echo time and rates read texts in different ways depending on their switches, so both states
    // are run through.
    for (bool synced : { false, true })
    {
        setSwitch (processor->echoSync, synced);
        for (auto& lfo : processor->lfos)
            setSwitch (lfo.sync, synced);

        for (auto* p : processor->getParameters())
        {
            for (const auto& text : texts)
            {
                const auto normalised = p->getValueForText (text);
                // The finite test comes first, and the texts are given in the message because many
                // parameters share this line.
                EXPECT_TRUE (std::isfinite (normalised) && normalised >= 0.0f && normalised <= 1.0f)
                    << p->getName (100) << " reads \"" << text << "\" as " << normalised;
            }

            // The stored value must be the same after both non-finite writes, for all three
            // parameter kinds. The switches pass through here as well, so the state chosen at the
            // top of the loop still holds for the parameters that follow.
            const auto before = p->getValue();
            p->setValue (std::numeric_limits<float>::quiet_NaN());
            p->setValue (std::numeric_limits<float>::infinity());
            EXPECT_EQ (p->getValue(), before) << p->getName (100);
        }
    }
}
