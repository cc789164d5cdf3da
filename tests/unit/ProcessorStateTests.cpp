/*
 * Checks how a QuorleVorlProcessor turns its parameters, LFO tables, editor page, preset name and
 * lock list into an XML document and back, by way of framed host state, preset files and pasted
 * text. Helpers at the top fill a processor, save it and read single values back; the tests then
 * compare instances after a round trip or hand a small hand-made document to applyStateXml. The
 * second argument of applyStateXml is true for a preset, which respects locks, and false for host
 * state or a paste. Several tests first move a value away from the expected result, so that one
 * left alone cannot pass for one that was applied. The last tests cover the initial preset and the
 * clearing of the delay memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "plugin/processor/QuorleVorlProcessor.h"
#include "plugin/processor/StateDocument.h"
#include "support/ParameterLookup.h"
#include "support/ScopedDataHome.h"

namespace
{
// Loops index getParameters() with 0 to 154, so this has to follow the processor's real count; the
// first round-trip test asserts that the two agree before it uses the number.
constexpr int numParameters = 155;

using qvtest::parameterNamed;

// Values are normalised, 0 to 1, not in the parameter's own unit.
float valueOf (QuorleVorlProcessor& processor, const juce::String& name)
{
    return parameterNamed (processor, name).getValue();
}

void setValue (QuorleVorlProcessor& processor, const juce::String& name, float value)
{
    parameterNamed (processor, name).setValueNotifyingHost (value);
}

/** The value a parameter ends up with when handed v (a snapped float parameter settles on the
    value of its step), found on a processor kept for the purpose. */
float settledValue (QuorleVorlProcessor& scratch, const juce::String& name, float value)
{
    auto& parameter = parameterNamed (scratch, name);
    // Plain setValue leaves the listeners out of it; only the snapping matters here. A value such
    // as 0.25 may come back slightly moved, and that moved value is what a test has to expect.
    parameter.setValue (value);
    return parameter.getValue();
}

/** A state element holding only the given attributes. */
juce::XmlElement documentWith (std::initializer_list<std::pair<const char*, juce::String>> attributes)
{
    // The tag decides whether applyStateXml accepts the element at all, so a document made here is
    // taken even when it has no attributes.
    juce::XmlElement element ("QuorleVorl_SETTINGS");
    for (const auto& [name, value] : attributes)
        element.setAttribute (name, value);
    return element;
}

juce::String pointsText (const std::vector<float>& points)
{
    // Nine decimals and bare commas are the format the processor itself writes, so tests can feed
    // this text back as an LFO points attribute.
    juce::StringArray texts;
    for (auto point : points)
        texts.add (juce::String (point, 9));
    return texts.joinIntoString (",");
}

// The one-cycle sine an LFO table falls back to. Dividing by 127 puts index 0 at phase 0 and index
// 127 at the full turn. Tests compare it with == against the processor's own table, so even a
// harmless-looking change to this float arithmetic can make them fail in the last bit.
std::vector<float> startupSine()
{
    std::vector<float> points;
    for (int index = 0; index < 128; ++index)
        points.push_back (std::sin ((float) index / 127.0f * 6.2831855f));
    return points;
}

std::vector<float> pointsOf (const LfoState& lfo)
{
    std::vector<float> points;
    for (auto& point : lfo.points)
        points.push_back (point.load());
    return points;
}

/** Points that went through the document's text: within its 9 decimal places, plus the half step
    between floats that reading the text back can add. */
void expectPointsNear (const std::vector<float>& actual, const std::vector<float>& expected)
{
    // A fatal assertion only leaves this helper, not the calling test, but that is enough to keep
    // the loop from indexing past the shorter vector.
    ASSERT_EQ (actual.size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index)
    {
        const auto magnitude = std::abs (expected[index]);
        // Points lie within -1 to 1, so stepping the magnitude towards 2 gives the next larger
        // float. Near 0.1 floats are about 7.5e-9 apart, so the tolerance is 0.5e-9 + 3.7e-9,
        // about 4.2e-9; near 0.75 the half step of about 3e-8 outweighs the rounding of the text.
        const auto halfStep = 0.5 * (double) (std::nextafter (magnitude, 2.0f) - magnitude);
        EXPECT_NEAR (actual[index], expected[index], 0.5e-9 + halfStep) << "point " << index;
    }
}

// Writes straight into the atomics without any checks: the caller keeps points within the table's
// 128 entries and passes a loop that is in order.
void setPoints (LfoState& lfo, const std::vector<float>& points, int loopStart, int loopEnd, int waveform)
{
    for (size_t index = 0; index < points.size(); ++index)
        lfo.points[index].store (points[index]);
    lfo.loopStart.store (loopStart);
    lfo.loopEnd.store (loopEnd);
    lfo.waveform.store (waveform);
    // The stamp goes up last, once the whole table is in place, because a change of stamp is the
    // signal to copy the table.
    lfo.changeStamp.fetch_add (1);
}

/** Every parameter at a seeded random value, every LFO table random, a page, a name and a lock list. */
void randomise (QuorleVorlProcessor& processor, juce::Random& random)
{
    // Goes through setValueNotifyingHost, so what a parameter then holds is its own settled value
    // and not necessarily the raw random number.
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (random.nextFloat());

    for (auto& lfo : processor.lfos)
    {
        std::vector<float> points;
        for (int index = 0; index < 128; ++index)
            points.push_back (random.nextFloat() * 2.0f - 1.0f);
        // Start is 0 to 126, which leaves at least one later index for the end: with start 126,
        // nextInt (1) gives 0 and the end is 127. The end therefore always lies in start + 1 to
        // 127, a loop that loading has no reason to repair. The waveform runs from -1 to 6.
        const auto loopStart = random.nextInt (127);
        setPoints (lfo, points, loopStart, loopStart + 1 + random.nextInt (127 - loopStart), random.nextInt (8) - 1);
    }

    processor.controlPage.store (random.nextInt (4));
    // The characters <, &, " and > have to be escaped in an XML attribute, so a round trip of this
    // name also tests the escaping.
    processor.presetName = "/presets/Random " + juce::String (random.nextInt (1000)) + " <&\">.qwp";
    processor.lockedParameters = juce::StringArray ("Echo Mix", "LFO 2 Amount", "Echo Tap 7 Pan Flip");
    // The list and its text are separate fields that nothing here keeps in step, so both are set;
    // the tests compare both after loading.
    processor.lockedParametersText = processor.lockedParameters.joinIntoString ("|");
}

juce::MemoryBlock hostStateOf (QuorleVorlProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

// Gives null when the block does not carry the expected frame or its text does not parse, so
// callers check the result before using it.
std::unique_ptr<juce::XmlElement> xmlOfHostState (const juce::MemoryBlock& block)
{
    return juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
}

juce::StringArray attributeNames (const juce::XmlElement& element)
{
    juce::StringArray names;
    for (int index = 0; index < element.getNumAttributes(); ++index)
        names.add (element.getAttributeName (index));
    return names;
}

// Builds the attribute names in the order the document must have: the parameters in processor
// order, four entries for each of the three LFOs, then four general ones. An attribute name is the
// parameter's name without spaces, so "Echo Tap 1 Pan Flip" becomes "EchoTap1PanFlip". The order
// matters because the result is compared as a list.
juce::StringArray expectedDocumentNames (QuorleVorlProcessor& processor)
{
    juce::StringArray names;
    for (auto* parameter : processor.getParameters())
        names.add (parameter->getName (50).removeCharacters (" "));
    for (int lfo = 1; lfo <= 3; ++lfo)
        for (auto* suffix : { "Points", "LoopStart", "LoopEnd", "Waveform" })
            names.add ("Lfo" + juce::String (lfo) + suffix);
    names.addArray (juce::StringArray ("ControlPage", "LfoDestinationCount", "EchoTimeMinimumMs", "Version"));
    return names;
}

/** Records the value each parameter of a processor was last handed through setValueNotifyingHost. */
struct AppliedValues final : private juce::AudioProcessorParameter::Listener
{
    explicit AppliedValues (QuorleVorlProcessor& processorToWatch) : processor (processorToWatch)
    {
        // -1 lies outside the normalised range, so a parameter that was never notified cannot
        // match any saved value. The array is filled before listeners are added, so every index
        // exists when the first call arrives.
        values.insertMultiple (0, -1.0f, processor.getParameters().size());
        for (auto* parameter : processor.getParameters())
            parameter->addListener (this);
    }

    // Removing the listeners needs a living processor, so an AppliedValues has to be declared
    // after the processor it watches and thus be destroyed first.
    ~AppliedValues() override
    {
        for (auto* parameter : processor.getParameters())
            parameter->removeListener (this);
    }

    // The index is the parameter's place in getParameters(), the same index the tests use to look
    // a value up.
    void parameterValueChanged (int index, float newValue) override { values.set (index, newValue); }
    void parameterGestureChanged (int, bool) override {}

    QuorleVorlProcessor& processor;
    juce::Array<float> values;
};

/** A fresh folder in the sandboxed home (JUCE ignores TMPDIR and /tmp is shared between test processes). */
struct ScratchFolder
{
    ScratchFolder() { folder.createDirectory(); }
    ~ScratchFolder() { folder.deleteRecursively(); }

    // The path is chosen by this initialiser before the constructor's body creates the folder.
    // getNonexistentChildFile picks a name not yet in use, so the recursive delete at the end hits
    // only what the test made.
    juce::File folder = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getNonexistentChildFile ("presets", "");
};
} // namespace

//==============================================================================
TEST (ProcessorHostState, ARandomStateComesBackExactlyInAnotherInstance)
{
    for (int round = 0; round < 5; ++round)
    {
        // A fresh seed each round widens the cover from run to run; the trace prints it, so a
        // failure can be repeated by putting that number in here.
        const auto seed = juce::Random::getSystemRandom().nextInt64();
        SCOPED_TRACE ("seed " + std::to_string (seed));
        juce::Random random (seed);

        QuorleVorlProcessor source, target;
        ASSERT_EQ (source.getParameters().size(), numParameters);
        randomise (source, random);

        // Has to be listening before the state is applied, or the values handed over would be
        // missed.
        AppliedValues applied (target);
        const auto saved = hostStateOf (source);
        target.setStateInformation (saved.getData(), (int) saved.getSize());

        for (int index = 0; index < numParameters; ++index)
        {
            auto* parameter = target.getParameters()[index];
            const auto sourceValue = source.getParameters()[index]->getValue();
            const auto name = parameter->getName (50);

            // The state hands every parameter exactly the value it saved, and the parameter keeps it.
            EXPECT_EQ (applied.values[index], sourceValue) << name;
            EXPECT_EQ (parameter->getValue(), sourceValue) << name;
        }

        for (size_t lfo = 0; lfo < 3; ++lfo)
        {
            SCOPED_TRACE ("LFO " + std::to_string (lfo + 1));
            // Parameters must match exactly, but points go through nine-decimal text and are only
            // compared within its rounding.
            expectPointsNear (pointsOf (target.lfos[lfo]), pointsOf (source.lfos[lfo]));

            EXPECT_EQ (target.lfos[lfo].loopStart.load(), source.lfos[lfo].loopStart.load());
            EXPECT_EQ (target.lfos[lfo].loopEnd.load(), source.lfos[lfo].loopEnd.load());
            EXPECT_EQ (target.lfos[lfo].waveform.load(), source.lfos[lfo].waveform.load());
        }

        EXPECT_EQ (target.controlPage.load(), source.controlPage.load());
        EXPECT_EQ (target.presetName, source.presetName);
        EXPECT_EQ (target.lockedParameters, source.lockedParameters);
        EXPECT_EQ (target.lockedParametersText, source.lockedParametersText);

        // Saving again gives the same document.
        const auto first = xmlOfHostState (saved), second = xmlOfHostState (hostStateOf (target));
        ASSERT_TRUE (first != nullptr && second != nullptr);
        // Fatal, because the loop below compares values by index and relies on both documents
        // having the same names in the same places.
        ASSERT_EQ (attributeNames (*second), attributeNames (*first));
        for (int index = 0; index < first->getNumAttributes(); ++index)
            EXPECT_EQ (second->getAttributeValue (index), first->getAttributeValue (index)) << first->getAttributeName (index);
    }
}

TEST (ProcessorHostState, SaveLoadSaveGivesTheSameBytesForRandomValues)
{
    // The fixed seeds give the same cases in every run; four fresh ones are added to them.
    std::vector<juce::int64> seeds { 4321, 1, 2, 3, 5, 8, 13, 21 };
    for (int fresh = 0; fresh < 4; ++fresh)
        seeds.push_back (juce::Random::getSystemRandom().nextInt64());

    for (const auto seed : seeds)
    {
        SCOPED_TRACE ("seed " + std::to_string (seed));
        juce::Random random (seed);

        QuorleVorlProcessor source, target, third;
        randomise (source, random);

        const auto saved = hostStateOf (source);
        target.setStateInformation (saved.getData(), (int) saved.getSize());
        const auto savedAgain = hostStateOf (target);
        // The bytes can match even where a loaded point is a different float. Around 0.001 floats
        // lie about 1.2e-10 apart, closer than the ninth decimal, so the text may pick a
        // neighbour, but that neighbour prints as the same nine decimals.
        EXPECT_TRUE (savedAgain == saved);

        // A second hop, compared with the very first save, shows that errors do not build up from
        // one save to the next.
        third.setStateInformation (savedAgain.getData(), (int) savedAgain.getSize());
        EXPECT_TRUE (hostStateOf (third) == saved);

        for (int index = 0; index < numParameters; ++index)
            EXPECT_EQ (target.getParameters()[index]->getValue(), source.getParameters()[index]->getValue())
                << source.getParameters()[index]->getName (50);
    }
}

TEST (ProcessorHostState, TheHostStateIsFramedAndCarriesPresetAndLockLast)
{
    QuorleVorlProcessor processor;
    processor.presetName = "/somewhere/My Preset.qwp";
    processor.lockedParameters = juce::StringArray ("Echo Mix", "LFO 1 Rate");
    processor.lockedParametersText = "Echo Mix|LFO 1 Rate";

    const auto block = hostStateOf (processor);
    auto* bytes = static_cast<const juce::uint8*> (block.getData());
    // The smallest frame is 9 bytes: four of magic, four of length and the closing zero. Anything
    // that carries text is longer, and the indexing below depends on that.
    ASSERT_GT (block.getSize(), 9u);
    EXPECT_EQ (bytes[0], 0x56);
    EXPECT_EQ (bytes[1], 0x43);
    EXPECT_EQ (bytes[2], 0x32);
    EXPECT_EQ (bytes[3], 0x21);
    // The length is little-endian and counts only the text, so it is the block's size less 4 + 4 +
    // 1 bytes.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (juce::uint32) block.getSize() - 9);
    EXPECT_EQ (bytes[block.getSize() - 1], 0);

    const auto element = xmlOfHostState (block);
    ASSERT_NE (element, nullptr);
    EXPECT_EQ (element->getTagName(), "QuorleVorl_SETTINGS");

    auto expected = expectedDocumentNames (processor);
    // The host state ends with these two attributes; a preset file stops before them, which the
    // preset tests check with the same name list.
    expected.addArray (juce::StringArray ("Preset", "ParameterLock"));
    EXPECT_EQ (attributeNames (*element), expected);
    // 155 parameters, 3 LFOs with 4 entries each, 4 general entries and these last 2 make 173.
    EXPECT_EQ (element->getNumAttributes(), numParameters + 12 + 4 + 2);

    // Fixed names at fixed places catch a reordered or inserted parameter, which the list above
    // would miss because it is built from the processor's own order. EchoTap1 at 5 and
    // EchoTap1PanFlip at 69 leave exactly 64 places for the taps.
    EXPECT_EQ (element->getAttributeName (0), "EchoTime");
    EXPECT_EQ (element->getAttributeName (5), "EchoTap1");
    EXPECT_EQ (element->getAttributeName (69), "EchoTap1PanFlip");
    EXPECT_EQ (element->getAttributeName (136), "DSPBypass");
    EXPECT_EQ (element->getAttributeName (154), "LFO3Enabled");
    EXPECT_EQ (element->getStringAttribute ("LfoDestinationCount"), "72");
    EXPECT_EQ (element->getStringAttribute ("EchoTimeMinimumMs"), "1");
    EXPECT_EQ (element->getStringAttribute ("Version"), "1.0.0");
    EXPECT_EQ (element->getStringAttribute ("Preset"), "/somewhere/My Preset.qwp");
    EXPECT_EQ (element->getStringAttribute ("ParameterLock"), "Echo Mix|LFO 1 Rate");
}

TEST (ProcessorHostState, PointsAreWrittenWithNineDecimals)
{
    QuorleVorlProcessor processor;
    auto points = startupSine();
    // 0.1 has no exact float; the nearest is about 0.1000000015, hence the final 1 in
    // "0.100000001". The two whole numbers show that trailing zeros are kept.
    points[0] = 0.1f;
    points[1] = -1.0f;
    points[2] = 0.0f;
    setPoints (processor.lfos[1], points, 0, 127, -1);

    const auto element = processor.createStateXml();
    juce::StringArray tokens;
    tokens.addTokens (element->getStringAttribute ("Lfo2Points"), ",", "");
    ASSERT_EQ (tokens.size(), 128);
    EXPECT_EQ (tokens[0], "0.100000001");
    EXPECT_EQ (tokens[1], "-1.000000000");
    EXPECT_EQ (tokens[2], "0.000000000");
    EXPECT_EQ (element->getStringAttribute ("Lfo2Waveform"), "-1");
}

TEST (ProcessorHostState, StateThatIsNotOursChangesNothing)
{
    QuorleVorlProcessor processor;
    processor.presetName = "kept";
    processor.lockedParameters = juce::StringArray ("Echo Mix");
    processor.lockedParametersText = "Echo Mix";
    // An unusual value together with a name and a lock makes the saved block sensitive to a change
    // in any of them.
    setValue (processor, "Echo Mix", 0.125f);
    const auto before = hostStateOf (processor);

    // Correctly framed but with a foreign tag, so the refusal has to come from the tag and not
    // from the frame. Both attributes would show in the comparison if they were taken.
    juce::XmlElement foreign ("OTHER_SETTINGS");
    foreign.setAttribute ("EchoMix", 0.9);
    foreign.setAttribute ("Preset", "changed");
    juce::MemoryBlock foreignBlock;
    juce::AudioProcessor::copyXmlToBinary (foreign, foreignBlock);

    // The magic is still intact here, so the half document has to be turned down for its missing
    // rest.
    juce::MemoryBlock truncated (before.getData(), before.getSize() / 2);
    juce::MemoryBlock garbage ("not a state at all", 18);
    juce::MemoryBlock withoutMagic (before);
    static_cast<char*> (withoutMagic.getData())[0] = 'X';

    // All four go to the same processor in turn, so a change made by any of them shows up at that
    // block's own check.
    for (const juce::MemoryBlock* block : { &foreignBlock, &truncated, &garbage, &withoutMagic })
    {
        processor.setStateInformation (block->getData(), (int) block->getSize());
        EXPECT_TRUE (hostStateOf (processor) == before);
    }

    // No data at all must be survived as well as bad data.
    processor.setStateInformation (nullptr, 0);
    EXPECT_TRUE (hostStateOf (processor) == before);
}

TEST (ProcessorHostState, AbsentPresetAndLockTextsClearBoth)
{
    QuorleVorlProcessor processor;
    processor.presetName = "old";
    processor.lockedParameters = juce::StringArray ("Echo Mix");
    processor.lockedParametersText = "Echo Mix";

    juce::MemoryBlock block;
    // An empty element with the right tag is a valid state. Preset and lock are replaced and not
    // merged, so a state without them leaves none of the old ones behind.
    juce::AudioProcessor::copyXmlToBinary (documentWith ({}), block);
    processor.setStateInformation (block.getData(), (int) block.getSize());

    EXPECT_EQ (processor.presetName, "");
    EXPECT_TRUE (processor.lockedParameters.isEmpty());
    EXPECT_EQ (processor.lockedParametersText, "");
}

//==============================================================================
TEST (ProcessorStateDocument, AppliesOnlyElementsWithOurTagInAnyCase)
{
    QuorleVorlProcessor processor;
    EXPECT_FALSE (processor.applyStateXml (nullptr, false));

    // Begins and ends like the real tag, so a test on only part of the name would wrongly accept
    // it.
    juce::XmlElement other ("QuorleVorl_GLOBAL_SETTINGS");
    other.setAttribute ("EchoMix", 0.9);
    EXPECT_FALSE (processor.applyStateXml (&other, false));
    EXPECT_NE (valueOf (processor, "Echo Mix"), 0.9f);

    juce::XmlElement lowerCase ("quorlevorl_settings");
    lowerCase.setAttribute ("EchoMix", 0.9);
    EXPECT_TRUE (processor.applyStateXml (&lowerCase, false));
    EXPECT_FLOAT_EQ (valueOf (processor, "Echo Mix"), 0.9f);
}

TEST (ProcessorStateDocument, OldEchoTimesAreConvertedOnlyWhenFreeAndWithoutTheMinimumMarker)
{
    // Free echo times saved without the minimum marker are converted: with sync "0", a stored 0.25
    // becomes 0.27325 and 0 becomes 0.17119, while 0.5 and 1 stay as they are. With sync on, or
    // with the marker present, 0.25 is taken as stored.
    struct Case
    {
        const char* echoTime;
        const char* echoSync; // nullptr: absent
        bool withMinimumMarker;
        float expected; // negative: taken unchanged
    };
    const Case cases[] = {
        { "0.5", "0", false, 0.5f },      { "0.25", "0", false, 0.27325f },
        { "0", "0", false, 0.17119f },    { "1", "0", false, 1.0f },
        { "0.25", "1", false, -1.0f },    { "0.25", "0", true, -1.0f },
        { "0.25", nullptr, false, -1.0f }, // "Echo Sync" falls back to its default, on
    };

    for (const auto& c : cases)
    {
        QuorleVorlProcessor processor;
        auto element = documentWith ({ { "EchoTime", c.echoTime } });
        if (c.echoSync != nullptr)
            element.setAttribute ("EchoSync", c.echoSync);
        if (c.withMinimumMarker)
            element.setAttribute ("EchoTimeMinimumMs", 1);

        ASSERT_TRUE (processor.applyStateXml (&element, false));
        QuorleVorlProcessor scratch;
        // An unchanged value still settles on the parameter's step, so the expected number comes
        // from a second processor instead of being the raw text value.
        const auto expected = c.expected >= 0.0f ? c.expected : settledValue (scratch, "Echo Time", juce::String (c.echoTime).getFloatValue());
        // The table gives five decimals, so up to 5e-6 of the difference is its own rounding; 6e-6
        // leaves a little room for float arithmetic.
        EXPECT_NEAR (valueOf (processor, "Echo Time"), expected, 6.0e-6)
            << c.echoTime << " sync " << (c.echoSync ? c.echoSync : "absent") << " marker " << c.withMinimumMarker;
    }
}

TEST (ProcessorStateDocument, AMissingEchoTimeTakesItsDefaultUnconverted)
{
    QuorleVorlProcessor processor;
    const auto defaultValue = parameterNamed (processor, "Echo Time").getDefaultValue();
    // Moved away from the default first, so the check fails if a missing attribute merely leaves
    // the old value. Sync is off and the marker absent below, which would trigger the conversion
    // if the default were treated like a stored value.
    setValue (processor, "Echo Time", 0.9f);

    auto element = documentWith ({ { "EchoSync", "0" } });
    ASSERT_TRUE (processor.applyStateXml (&element, false));
    EXPECT_EQ (valueOf (processor, "Echo Time"), defaultValue);
}

TEST (ProcessorStateDocument, DestinationsFromSeventyOneEntryListsAreMapped)
{
    // A destination is stored as a fraction of its list, so its meaning depends on the list's
    // length. The index is the fraction times count - 1, with 71 assumed when no count is given:
    // 1.0 gives 70 and 0.5 gives 35. With a count of 10, 0.5 * 9 = 4.5 gives 4. The present list
    // has 72 entries, so no index goes above 71.
    struct Case
    {
        const char* stored;
        const char* count; // nullptr: absent
        int expectedIndex;
    };
    const Case cases[] = {
        { "1.0", nullptr, 70 }, // "Echo Tap 64", not "End Point"
        { "1.0", "72", 71 },    { "1.0", "100", 71 }, { "0.5", nullptr, 35 },
        { "0.5", "10", 4 },     // 4.5 rounds to even
        { "0.5", "1", 0 },      // fewer than two entries count as two: 0.5 rounds to even
    };

    for (const auto& c : cases)
    {
        QuorleVorlProcessor processor;
        auto element = documentWith ({ { "LFO1Destination", c.stored }, { "LFO3Destination", c.stored } });
        if (c.count != nullptr)
            element.setAttribute ("LfoDestinationCount", c.count);

        ASSERT_TRUE (processor.applyStateXml (&element, false));
        // The parameter holds index / 71, so old index 70 must now read 70/71, about 0.986;
        // keeping the stored 1.0 would have moved it on to entry 71.
        EXPECT_EQ (valueOf (processor, "LFO 1 Destination"), (float) c.expectedIndex / 71.0f)
            << c.stored << " count " << (c.count ? c.count : "absent");
        EXPECT_EQ (valueOf (processor, "LFO 3 Destination"), (float) c.expectedIndex / 71.0f);
    }
}

TEST (ProcessorStateDocument, MissingAttributesTakeTheirFallbacks)
{
    QuorleVorlProcessor processor;
    juce::Random random (1234);
    // Random contents first, so that every fallback really has to be written. Leaving absent
    // values alone would fail here.
    randomise (processor, random);

    const auto element = documentWith ({});
    ASSERT_TRUE (processor.applyStateXml (&element, false));

    // These and the LFO values below are fixed fallbacks of the document, written as normalised
    // numbers: 1.0 is the top of the tap count's range.
    EXPECT_EQ (valueOf (processor, "Echo Tap Count"), 1.0f);
    EXPECT_EQ (valueOf (processor, "Echo Swing"), 0.0f);
    EXPECT_EQ (valueOf (processor, "Echo Ducking"), 0.0f);

    for (int lfo = 1; lfo <= 3; ++lfo)
    {
        const auto prefix = "LFO " + juce::String (lfo) + " ";
        // The fallback rate is defined in the parameter's own unit, so the normalised value is
        // converted back before comparing.
        auto& rate = dynamic_cast<juce::RangedAudioParameter&> (parameterNamed (processor, prefix + "Rate"));
        EXPECT_FLOAT_EQ (rate.convertFrom0to1 (rate.getValue()), 1.0f) << "1 Hz";
        EXPECT_EQ (valueOf (processor, prefix + "Amount"), 0.5f);
        EXPECT_EQ (valueOf (processor, prefix + "Sync"), 0.0f);
        EXPECT_EQ (valueOf (processor, prefix + "Destination"), 0.0f);
        EXPECT_EQ (valueOf (processor, prefix + "Enabled"), 1.0f);

        auto& table = processor.lfos[(size_t) lfo - 1];
        // Exact equality is right here because the fallback table never passes through text.
        EXPECT_EQ (pointsOf (table), startupSine());
        EXPECT_EQ (table.loopStart.load(), 0);
        EXPECT_EQ (table.loopEnd.load(), 127);
        EXPECT_EQ (table.waveform.load(), 0);
    }

    // A sample of the parameters that have no fixed fallback and take their own default.
    for (auto* name : { "Echo Mix", "Echo Tone", "Echo Time", "Echo Tap 1", "Echo Tap 5 Pan Flip", "DSPBypass" })
        EXPECT_EQ (valueOf (processor, name), parameterNamed (processor, name).getDefaultValue()) << name;

    EXPECT_EQ (processor.controlPage.load(), 0);
}

TEST (ProcessorStateDocument, ValuesAreReadLikeJuceNumbersAndKeptInRange)
{
    QuorleVorlProcessor processor;
    const auto mixDefault = parameterNamed (processor, "Echo Mix").getDefaultValue();

    struct Case
    {
        const char* text;
        float expected; // negative: the default
    };
    // Text without a number reads as 0, trailing letters are ignored, and finite numbers are
    // limited to 0 to 1. Whatever is not finite takes the default: 1e400 is beyond the range of a
    // double, so it belongs with "inf" and not with "1.5", which is limited to 1.
    const Case cases[] = {
        { "0.75", 0.75f }, { "abc", 0.0f }, { "nan", -1.0f }, { "inf", -1.0f }, { "-inf", -1.0f },
        { "1e400", -1.0f }, { "1.5", 1.0f }, { "-2", 0.0f }, { "0.25xyz", 0.25f },
    };

    for (const auto& c : cases)
    {
        // 0.5 is no case's expected result, so every pass has to come from the text just applied
        // and not from the case before.
        setValue (processor, "Echo Mix", 0.5f);
        const auto element = documentWith ({ { "EchoMix", c.text } });
        ASSERT_TRUE (processor.applyStateXml (&element, false));
        EXPECT_EQ (valueOf (processor, "Echo Mix"), c.expected < 0.0f ? mixDefault : c.expected) << c.text;
    }
}

//==============================================================================
TEST (ProcessorStateLocks, PresetsKeepLockedParametersAndTheSwitchWhileHostStateAndPasteSetThem)
{
    for (const bool honourLock : { true, false })
    {
        SCOPED_TRACE (honourLock ? "preset" : "host state or paste");
        QuorleVorlProcessor processor;
        // DSPBypass is deliberately not in this list: a preset must leave it alone even without a
        // lock. Echo Tone is the control, unlocked and therefore set in both runs.
        processor.lockedParameters = juce::StringArray ("Echo Mix", "Echo Tap 3 Pan Flip");
        setValue (processor, "Echo Mix", 0.125f);
        setValue (processor, "Echo Tap 3 Pan Flip", 1.0f);
        // Despite its name, 1 is the state in which the effect runs: a fresh processor has it at 1
        // and still produces echoes.
        setValue (processor, "DSPBypass", 1.0f);
        setValue (processor, "Echo Tone", 0.125f);
        processor.controlPage.store (2);

        const auto element = documentWith ({ { "EchoMix", "0.75" }, { "EchoTap3PanFlip", "0" }, { "DSPBypass", "0" },
                                             { "EchoTone", "0.75" }, { "ControlPage", "1" } });
        ASSERT_TRUE (processor.applyStateXml (&element, honourLock));

        EXPECT_EQ (valueOf (processor, "Echo Mix"), honourLock ? 0.125f : 0.75f);
        EXPECT_EQ (valueOf (processor, "Echo Tap 3 Pan Flip"), honourLock ? 1.0f : 0.0f);
        EXPECT_EQ (valueOf (processor, "DSPBypass"), honourLock ? 1.0f : 0.0f);
        EXPECT_EQ (valueOf (processor, "Echo Tone"), 0.75f);
        EXPECT_EQ (processor.controlPage.load(), honourLock ? 2 : 1) << "a preset leaves the editor page";
    }
}

TEST (ProcessorStateLocks, TheLockListIsMatchedExactly)
{
    QuorleVorlProcessor processor;
    // The list holds display names. The first entry differs only in case and the second is the
    // attribute spelling without the space, so neither locks anything.
    processor.lockedParameters = juce::StringArray ("echo mix", "EchoTone");
    setValue (processor, "Echo Mix", 0.125f);
    setValue (processor, "Echo Tone", 0.125f);

    const auto element = documentWith ({ { "EchoMix", "0.75" }, { "EchoTone", "0.75" } });
    ASSERT_TRUE (processor.applyStateXml (&element, true));
    EXPECT_EQ (valueOf (processor, "Echo Mix"), 0.75f);
    EXPECT_EQ (valueOf (processor, "Echo Tone"), 0.75f);
}

TEST (ProcessorStateLocks, ALockedAmountKeepsItsLfoTableInPresetsOnly)
{
    auto drawn = startupSine();
    for (auto& point : drawn)
        point *= 0.5f;
    // The two spellings are both needed: parameters are stored as "LFO2Amount", table entries as
    // "Lfo2Points". Locking the amount protects the table, its loop and its waveform, but not the
    // rate.
    const auto element = documentWith ({ { "LFO2Amount", "0.25" }, { "LFO2Rate", "0.75" },
                                         { "Lfo2Points", pointsText (drawn) }, { "Lfo2LoopStart", "10" },
                                         { "Lfo2LoopEnd", "20" }, { "Lfo2Waveform", "-1" } });

    for (const bool honourLock : { true, false })
    {
        SCOPED_TRACE (honourLock ? "preset" : "host state or paste");
        QuorleVorlProcessor processor;
        processor.lockedParameters = juce::StringArray ("LFO 2 Amount");

        std::vector<float> ramp;
        for (int index = 0; index < 128; ++index)
            ramp.push_back ((float) index / 127.0f);
        // The ramp, loop and waveform all differ from those in the document, so each check below
        // can tell kept from replaced.
        setPoints (processor.lfos[1], ramp, 3, 90, 2);
        setValue (processor, "LFO 2 Amount", 1.0f);

        ASSERT_TRUE (processor.applyStateXml (&element, honourLock));

        auto& lfo = processor.lfos[1];
        // A kept table was never turned into text and must be identical; a loaded one is compared
        // within the rounding of its nine decimals.
        if (honourLock)
            EXPECT_EQ (pointsOf (lfo), ramp);
        else
            expectPointsNear (pointsOf (lfo), drawn);
        EXPECT_EQ (lfo.loopStart.load(), honourLock ? 3 : 10);
        EXPECT_EQ (lfo.loopEnd.load(), honourLock ? 90 : 20);
        EXPECT_EQ (lfo.waveform.load(), honourLock ? 2 : -1);
        EXPECT_EQ (valueOf (processor, "LFO 2 Amount"), honourLock ? 1.0f : 0.25f);
        EXPECT_EQ (valueOf (processor, "LFO 2 Rate"), 0.75f) << "the other LFO parameters are still set";
        // The document says nothing about LFO 1, so it gets the startup sine in both runs.
        EXPECT_EQ (pointsOf (processor.lfos[0]), startupSine()) << "LFO 1 is not locked";
    }
}

//==============================================================================
TEST (ProcessorLfoTables, MalformedPointsLoopsAndWaveformsAreRepairedOrRefused)
{
    std::vector<float> ramp;
    for (int index = 0; index < 128; ++index)
        ramp.push_back ((float) index / 127.0f);
    const auto fullText = pointsText (ramp);
    // One value short of the 128 a table needs.
    const auto shortText = pointsText (std::vector<float> (ramp.begin(), ramp.end() - 1));

    struct Case
    {
        const char* label;
        juce::String points;
        const char *loopStart, *loopEnd, *waveform; // nullptr: absent
        bool expectRamp;
        int start, end, wave;
    };
    // Points are taken whole or not at all: with 127 or 129 values the sine returns and the
    // waveform is 0 whatever was stored, though a valid loop is still used. With good points a
    // missing waveform becomes -1 and others are limited to -1 to 6. The loop start is limited to
    // 0 to 126, then the end to start + 1 to 127: "130" and "20" give 126 and 127, "10" and "10"
    // give 10 and 11.
    const Case cases[] = {
        { "127 values", shortText, "5", "50", "3", false, 5, 50, 0 },
        { "129 values", fullText + ",0.5", nullptr, nullptr, "3", false, 0, 127, 0 },
        { "no points", "", "5", "50", "3", false, 5, 50, 0 },
        { "no waveform", fullText, nullptr, nullptr, nullptr, true, 0, 127, -1 },
        { "waveform above", fullText, nullptr, nullptr, "9", true, 0, 127, 6 },
        { "waveform below", fullText, nullptr, nullptr, "-5", true, 0, 127, -1 },
        { "loop crossed", fullText, "130", "20", "1", true, 126, 127, 1 },
        { "loop negative", fullText, "-5", "200", "1", true, 0, 127, 1 },
        { "loop empty", fullText, "10", "10", "1", true, 10, 11, 1 },
        { "loop words", fullText, "abc", "xyz", "1", true, 0, 1, 1 },
    };

    for (const auto& c : cases)
    {
        QuorleVorlProcessor processor;
        auto element = documentWith ({ { "Lfo1Points", c.points } });
        if (c.loopStart != nullptr)
            element.setAttribute ("Lfo1LoopStart", c.loopStart);
        if (c.loopEnd != nullptr)
            element.setAttribute ("Lfo1LoopEnd", c.loopEnd);
        if (c.waveform != nullptr)
            element.setAttribute ("Lfo1Waveform", c.waveform);

        ASSERT_TRUE (processor.applyStateXml (&element, false));
        // LFOs are numbered from 1 in the document and from 0 in the array, so Lfo1 is lfos[0].
        auto& lfo = processor.lfos[0];
        if (c.expectRamp)
            expectPointsNear (pointsOf (lfo), ramp);
        else
            EXPECT_EQ (pointsOf (lfo), startupSine()) << c.label;

        EXPECT_EQ (lfo.loopStart.load(), c.start) << c.label;
        EXPECT_EQ (lfo.loopEnd.load(), c.end) << c.label;
        EXPECT_EQ (lfo.waveform.load(), c.wave) << c.label;
    }
}

TEST (ProcessorLfoTables, UnreadablePointsBecomeZeroAndOutOfRangePointsAreClamped)
{
    // Only single tokens are replaced, so the count stays at 128 and the table is accepted. That
    // holds for the empty token too: it still has to count as a place, or the table would be one
    // short and be refused.
    auto tokens = juce::StringArray::fromTokens (pointsText (startupSine()), ",", "");
    tokens.set (0, "abc");
    tokens.set (1, "nan");
    tokens.set (2, "5");
    tokens.set (3, "-7");
    tokens.set (4, "inf");
    tokens.set (5, " 0.25");
    tokens.set (6, "");

    QuorleVorlProcessor processor;
    const auto element = documentWith ({ { "Lfo3Points", tokens.joinIntoString (",") } });
    const auto stampBefore = processor.lfos[2].changeStamp.load();
    ASSERT_TRUE (processor.applyStateXml (&element, false));

    const auto points = pointsOf (processor.lfos[2]);
    // Finite values are limited to -1 to 1, so 5 becomes 1 and -7 becomes -1. "inf" is not limited
    // to 1 but becomes 0, like "nan" and text without a number. A leading space does no harm.
    const float expected[] = { 0.0f, 0.0f, 1.0f, -1.0f, 0.0f, 0.25f, 0.0f };
    for (size_t index = 0; index < 7; ++index)
        EXPECT_EQ (points[index], expected[index]) << index;
    EXPECT_GT (processor.lfos[2].changeStamp.load(), stampBefore) << "the audio thread must copy the new table";
}

TEST (ProcessorLfoTables, TheControlPageIsClampedAndOnlyReadOutsidePresets)
{
    struct Case
    {
        const char* stored;
        int expected;
    };
    // Pages run from 0 to 3, and text without a number reads as 0.
    const Case cases[] = { { "7", 3 }, { "-2", 0 }, { "2", 2 }, { "abc", 0 } };

    for (const auto& c : cases)
    {
        QuorleVorlProcessor processor;
        // Page 1 is nobody's expected result, so the first check shows that the preset left it
        // alone and the second that the other call really set it.
        processor.controlPage.store (1);
        const auto element = documentWith ({ { "ControlPage", c.stored } });

        ASSERT_TRUE (processor.applyStateXml (&element, true));
        EXPECT_EQ (processor.controlPage.load(), 1);
        ASSERT_TRUE (processor.applyStateXml (&element, false));
        EXPECT_EQ (processor.controlPage.load(), c.expected) << c.stored;
    }
}

//==============================================================================
TEST (ProcessorStateConcurrency, ApplyingRestoresTheSuspensionItFound)
{
    QuorleVorlProcessor processor;
    const auto element = documentWith ({ { "EchoMix", "0.75" } });

    // Both starting states are needed: code that always resumed afterwards would fail this half,
    // and code that left the processor suspended would fail the next.
    processor.suspendProcessing (true);
    ASSERT_TRUE (processor.applyStateXml (&element, false));
    EXPECT_TRUE (processor.isSuspended());

    processor.suspendProcessing (false);
    ASSERT_TRUE (processor.applyStateXml (&element, false));
    EXPECT_FALSE (processor.isSuspended());
}

TEST (ProcessorStateConcurrency, SavingDoesNotWaitForTheCallbackLock)
{
    QuorleVorlProcessor processor;
    const juce::ScopedLock held (processor.getCallbackLock()); // as the audio callback would hold it

    // The save runs on a thread of its own because the callback lock is re-entrant: the thread
    // that already holds it would get through and prove nothing.
    auto saving = std::async (std::launch::async, [&processor] {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return block.getSize();
    });

    // The limit is generous so that a slow machine does not fail the test; a save that needs the
    // lock cannot finish while this thread holds it.
    ASSERT_EQ (saving.wait_for (std::chrono::seconds (30)), std::future_status::ready)
        << "building the document waited for the lock the audio thread holds";
    EXPECT_GT (saving.get(), 0u);
}

//==============================================================================
TEST (ProcessorPresets, APresetFileIsTheDocumentAsTextWithoutPresetOrLock)
{
    ScratchFolder scratch;
    QuorleVorlProcessor processor;
    // Name and lock text are both filled in, so their absence from the file shows that they are
    // left out and not merely empty.
    processor.presetName = "/somewhere/else.qwp";
    processor.lockedParametersText = "Echo Mix";
    // None of the three folders exists yet, so saving has to create them along the way.
    const auto file = scratch.folder.getChildFile ("Not/Yet/There/My Preset.qwp");

    const auto result = processor.savePreset (file);
    ASSERT_TRUE (result.wasOk()) << result.getErrorMessage();
    EXPECT_EQ (result.getErrorMessage(), "");

    const auto text = file.loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<QuorleVorl_SETTINGS "));
    // The file is exactly the text of createStateXml, which is why later tests can use that text
    // to stand for everything a preset may change.
    EXPECT_EQ (text, processor.createStateXml()->toString());

    const auto element = juce::parseXML (text);
    ASSERT_NE (element, nullptr);
    EXPECT_EQ (attributeNames (*element), expectedDocumentNames (processor));
    EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1) << "no temporary file left";
}

TEST (ProcessorPresets, ASavedPresetLoadsBackIntoAnotherInstance)
{
    ScratchFolder scratch;
    juce::Random random (99);
    QuorleVorlProcessor source, target;
    randomise (source, random);
    source.lockedParameters.clear();
    const auto file = scratch.folder.getChildFile ("Round Trip.qwp");
    ASSERT_TRUE (source.savePreset (file).wasOk());

    // loadPreset returns nothing, so success shows only in the values that follow.
    target.loadPreset (file.getFullPathName());
    EXPECT_EQ (target.presetName, file.getFullPathName());
    for (int index = 0; index < numParameters; ++index)
    {
        auto* parameter = target.getParameters()[index];
        if (parameter->getName (50) == "DSPBypass")
            continue; // a preset never touches the processing switch

        EXPECT_EQ (parameter->getValue(), source.getParameters()[index]->getValue()) << parameter->getName (50);
    }
    EXPECT_EQ (target.lfos[2].loopEnd.load(), source.lfos[2].loopEnd.load());
}

TEST (ProcessorPresets, ASaveThatCannotBeWrittenReportsTheErrorAndKeepsTheOldFile)
{
    ScratchFolder scratch;
    QuorleVorlProcessor processor;

    // Serves twice: as the old file that must survive, and as an obstacle in the path of the first
    // unwritable target.
    const auto existing = scratch.folder.getChildFile ("Existing.qwp");
    ASSERT_TRUE (existing.replaceWithText ("old preset"));

    const juce::File unwritable[] = {
        existing.getChildFile ("Inside A File.qwp"),       // a file where the folder should be
        scratch.folder.getChildFile ("A Folder.qwp"),      // a folder where the file should be
    };
    // The target name is now taken by a folder, so the document cannot be put in its place.
    ASSERT_TRUE (unwritable[1].createDirectory().wasOk());

    for (const auto& file : unwritable)
    {
        const auto result = processor.savePreset (file);
        EXPECT_TRUE (result.failed()) << file.getFullPathName();
        EXPECT_EQ (result.getErrorMessage(), QuorleVorlProcessor::presetSaveErrorText);
    }

    EXPECT_EQ (existing.loadFileAsString(), "old preset");
    // Just the old file and the folder made above; a temporary file left by a failed save would
    // make it three.
    EXPECT_EQ (scratch.folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 2);
}

TEST (ProcessorPresets, FilesThatAreNotOurPresetsOnlyChangeThePresetName)
{
    ScratchFolder scratch;
    QuorleVorlProcessor processor;
    setValue (processor, "Echo Mix", 0.125f);
    processor.controlPage.store (2);
    // This text leaves out the preset name, so it stays comparable although each load below
    // changes that name. It does contain the mix and the page, so an applied document would show.
    const auto before = processor.createStateXml()->toString();

    const auto document = documentWith ({ { "EchoMix", "0.75" } });
    struct Case
    {
        const char* name;
        juce::String content;
    };
    // The first case is a sound element without the "<?xml" declaration, which is the marker a
    // preset file must carry. The doctype case names a device that never ends, so trying to load
    // the external part would not come to a close.
    const Case cases[] = {
        { "No Marker.qwp", document.toString (juce::XmlElement::TextFormat().withoutHeader()) },
        { "Other Tag.qwp", documentWith ({ { "EchoMix", "0.75" } }).toString().replace ("QuorleVorl_SETTINGS", "Other") },
        { "Not Xml.qwp", "<?xml this is not a document" },
        { "Truncated.qwp", document.toString().dropLastCharacters (8) },
        { "Doctype.qwp", "<?xml version=\"1.0\"?><!DOCTYPE QuorleVorl_SETTINGS SYSTEM \"/dev/zero\">"
                         "<QuorleVorl_SETTINGS EchoMix=\"&zero;\"/>" },
        { "Empty.qwp", "" },
    };

    for (const auto& c : cases)
    {
        const auto file = scratch.folder.getChildFile (c.name);
        ASSERT_TRUE (file.replaceWithText (c.content));
        processor.loadPreset (file.getFullPathName());
        EXPECT_EQ (processor.presetName, file.getFullPathName());
        EXPECT_EQ (processor.createStateXml()->toString(), before) << c.name;
    }

    // A device without an end, a relative path, no path and a missing file: each load has to
    // return and still take over the name.
    for (const juce::String path : { "/dev/zero", "relative/path.qwp", "", "/no/such/preset.qwp" })
    {
        processor.loadPreset (path);
        EXPECT_EQ (processor.presetName, path);
        EXPECT_EQ (processor.createStateXml()->toString(), before) << path;
    }
}

TEST (ProcessorPresets, AHandWrittenPresetWithTheMarkerIsApplied)
{
    ScratchFolder scratch;
    QuorleVorlProcessor processor;
    const auto file = scratch.folder.getChildFile ("Hand.qwp");
    // The declaration at the start is enough for the file to be recognised; line breaks and
    // attributes need not match what savePreset writes.
    ASSERT_TRUE (file.replaceWithText ("<?xml version=\"1.0\"?>\n<QuorleVorl_SETTINGS EchoMix=\"0.75\" EchoTimeMinimumMs=\"1\"/>\n"));

    processor.loadPreset (file.getFullPathName());
    EXPECT_EQ (valueOf (processor, "Echo Mix"), 0.75f);
}

TEST (ProcessorPresets, PresetsPastedTextAndHostStatesWithBytesThatAreNotUtf8KeepEveryReadableValue)
{
    // A Latin-1 author name written by another tool, and one value that is nothing but such a byte
    // (no number: it reads as 0, as every present text without a number does).
    const std::string text = "<?xml version=\"1.0\"?>\n<QuorleVorl_SETTINGS Author=\"J\xe9r\xf4me\" EchoMix=\"0.75\" "
                             "EchoTone=\"\xe9\" EchoSwing=\"0.5\" EchoTimeMinimumMs=\"1\"/>\n";

    ScratchFolder scratch;
    const auto presetFile = scratch.folder.getChildFile ("Latin.qwp");
    // Written as raw bytes, because going through a text function could turn the lone Latin-1
    // bytes into valid UTF-8.
    ASSERT_TRUE (presetFile.replaceWithData (text.data(), text.size()));

    juce::MemoryBlock framed;
    {
        // Here the length counts the closing zero byte, which the processor's own frames leave
        // out; reading has to cope with both.
        const auto length = (juce::uint32) text.size() + 1;
        framed.append ("VC2!", 4);
        framed.append (&length, 4);
        framed.append (text.data(), text.size());
        framed.append ("", 1);
    }

    const struct
    {
        const char* road;
        // Each entry wraps one way in behind the same signature, so the checks below apply to all
        // of them alike. The preset road can only return true, and its real proof lies in the
        // values.
        std::function<bool (QuorleVorlProcessor&)> apply;
    } roads[] = {
        { "preset file", [&] (QuorleVorlProcessor& p) { p.loadPreset (presetFile.getFullPathName()); return true; } },
        // The clipboard hands over what JUCE made of the bytes: a String holding them unchanged.
        { "pasted text", [&] (QuorleVorlProcessor& p)
          {
              // The parsed element is owned by this local and outlives the call that reads it. It
              // may be null, which applyStateXml answers with false.
              const auto pasted = vorl::StateDocument::parseText (juce::String::fromUTF8 (text.data(), (int) text.size()));
              return p.applyStateXml (pasted.get(), false);
          } },
        { "host state", [&] (QuorleVorlProcessor& p) { return p.receiveHostState (framed.getData(), (int) framed.getSize()); } },
    };

    for (const auto& road : roads)
    {
        QuorleVorlProcessor processor;
        // Starts away from 0, so the 0 expected below has to come from the unreadable text and not
        // from a skipped attribute.
        setValue (processor, "Echo Tone", 0.9f);
        ASSERT_TRUE (road.apply (processor)) << road.road;
        EXPECT_EQ (valueOf (processor, "Echo Mix"), 0.75f) << road.road;
        EXPECT_EQ (valueOf (processor, "Echo Swing"), 0.5f) << road.road;
        EXPECT_EQ (valueOf (processor, "Echo Tone"), 0.0f) << road.road;
    }
}

TEST (ProcessorPresets, SettingsPresetsAndTheNewsCacheNeverReplaceAPipeNorFollowADanglingLinkOutOfTheMakerFolder)
{
    qvtest::ScopedDataHome home;
    const auto maker = home.makerFolder();
    const auto settingsFile = maker.getChildFile ("Settings/QuorleVorl.qws");
    const auto cacheFile = maker.getChildFile ("Temp/News/QuorleVorl.qwn");
    const auto outside = home.folder.getChildFile ("elsewhere");
    ASSERT_TRUE (settingsFile.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (cacheFile.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (outside.createDirectory().wasOk());

    // lstat looks at the path itself without following a link, so this is true only if the pipe is
    // still there and has not been replaced by a file or a link.
    const auto isPipe = [] (const juce::File& file)
    {
        struct stat info {};
        return ::lstat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISFIFO (info.st_mode);
    };

    // Dangling links out of the maker folder: starting up creates nothing where they point.
    ASSERT_TRUE (outside.getChildFile ("settings.qws").createSymbolicLink (settingsFile, false));
    ASSERT_TRUE (outside.getChildFile ("news.qwn").createSymbolicLink (cacheFile, false));
    {
        // The scope ends both objects before the folder is counted, so anything written while they
        // are destroyed would be counted too.
        tivorn::PluginSettings settings;
        EXPECT_EQ (settings.getProductDouble ("WindowSize", 1.0), 1.0);
        settings.setProductDouble ("WindowSize", 1.5, false);
        EXPECT_FALSE (settings.saveProductSettings()) << "a save through it is refused and says so";

        tivorn::PluginNotifications service ("QuorleVorl");
        service.checkForNotifications();
        // The check works on its own thread; waiting up to ten seconds lets it finish before the
        // test looks for files it might have made.
        service.waitForThreadToExit (10000);
    }
    EXPECT_EQ (outside.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);

    // Links to a pipe: the saves are refused and the pipe stays a pipe.
    const auto pipe = outside.getChildFile ("pipe");
    // Opening a pipe for writing normally waits for a reader, so a save that simply followed the
    // link could hang as well as lose the pipe.
    ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0644), 0);
    const auto presetLink = maker.getChildFile ("Linked.qwp");
    for (const auto& link : { settingsFile, presetLink })
    {
        // The settings link from the first half is still there, dangling, and has to go before a
        // new one can take its name.
        link.deleteFile();
        ASSERT_TRUE (pipe.createSymbolicLink (link, true));
    }

    tivorn::PluginSettings settings;
    settings.setProductDouble ("WindowSize", 1.5, false);
    EXPECT_FALSE (settings.saveProductSettings());

    QuorleVorlProcessor processor;
    const auto result = processor.savePreset (presetLink);
    EXPECT_TRUE (result.failed());
    EXPECT_EQ (result.getErrorMessage(), QuorleVorlProcessor::presetSaveErrorText);
    EXPECT_TRUE (isPipe (pipe));
    // Only the pipe itself, so the refused saves left nothing beside it.
    EXPECT_EQ (outside.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

//==============================================================================
TEST (ProcessorInitialPreset, InitIsPreferredOverTheFactoryPresetAndBecomesTheDefaults)
{
    struct Case
    {
        const char* label;
        const char* init;    // nullptr: no file
        const char* factory; // nullptr: no file
        const char* expectedFile; // nullptr: nothing applied
        float expectedMix;
    };
    const auto preset = [] (const char* mix) {
        return "<?xml version=\"1.0\"?>\n<QuorleVorl_SETTINGS EchoMix=\"" + juce::String (mix)
             + "\" DSPBypass=\"0\" EchoTimeMinimumMs=\"1\"/>\n";
    };
    // The cases below hold raw pointers into these two strings, so both have to be declared first
    // and outlive the loop.
    const auto initText = preset ("0.25"), factoryText = preset ("0.75");
    // An Init.qwp that exists but cannot be read ends the search: the factory preset is not tried
    // in its place, and the processor keeps the values it was created with.
    const Case cases[] = {
        { "both", initText.toRawUTF8(), factoryText.toRawUTF8(), "Init.qwp", 0.25f },
        { "factory only", nullptr, factoryText.toRawUTF8(), "Factory/(Init).qwp", 0.75f },
        { "broken init", "<QuorleVorl_SETTINGS EchoMix=\"0.", factoryText.toRawUTF8(), nullptr, -1.0f },
        { "neither", nullptr, nullptr, nullptr, -1.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.label);
        qvtest::ScopedDataHome dataHome;
        const juce::File folder (tivorn::PluginSettings().getProductDataFolder());
        // Fatal on purpose: if the data folder were not inside the sandbox, the writes below would
        // land in the user's real presets.
        ASSERT_TRUE (folder.isAChildOf (dataHome.folder));

        if (c.init != nullptr)
        {
            ASSERT_TRUE (folder.getChildFile ("Init.qwp").replaceWithText (c.init));
        }
        if (c.factory != nullptr)
        {
            // create() also makes the Factory folder, which has to exist before the text can be
            // written.
            ASSERT_TRUE (folder.getChildFile ("Factory/(Init).qwp").create().wasOk());
            ASSERT_TRUE (folder.getChildFile ("Factory/(Init).qwp").replaceWithText (c.factory));
        }

        // Built only after the files are in place, because the initial preset is loaded during
        // construction.
        QuorleVorlProcessor processor;
        auto& mix = parameterNamed (processor, "Echo Mix");
        if (c.expectedFile != nullptr)
        {
            EXPECT_EQ (processor.presetName, folder.getChildFile (c.expectedFile).getFullPathName());
            EXPECT_EQ (mix.getValue(), c.expectedMix);
        }
        else
        {
            EXPECT_EQ (processor.presetName, "(Init)");
            EXPECT_FLOAT_EQ (mix.getValue(), 0.36f) << "the value it was created with";
        }

        EXPECT_EQ (mix.getDefaultValue(), mix.getValue()) << "the initial preset's value is the default";
        // Both preset texts carry DSPBypass="0", so the 1 shows that the stored value was passed
        // over.
        EXPECT_EQ (valueOf (processor, "DSPBypass"), 1.0f) << "the initial preset never switches the effect off";

        // A document without "EchoMix" now falls back to the initial preset's value.
        setValue (processor, "Echo Mix", 0.5f);
        const auto empty = documentWith ({});
        ASSERT_TRUE (processor.applyStateXml (&empty, false));
        EXPECT_EQ (mix.getValue(), mix.getDefaultValue());
    }
}

//==============================================================================
TEST (ProcessorStateAudio, ApplyingADocumentForgetsTheEchoesOnTheirWay)
{
    // An impulse, one block, then either nothing or a state applied, then a second of silence.
    const auto peakOfTail = [] (bool applyBetween)
    {
        QuorleVorlProcessor processor;
        // Allocates for the block size used below and has to come before the first processBlock.
        processor.prepareToPlay (48000.0, 512);
        // With sync off the free echo time counts, which makes the delay a known number of
        // samples.
        processor.echoSync->setValue (0.0f);
        processor.echoTime->setValue (processor.echoTime->convertTo0to1 (0.05f)); // 2400 samples
        processor.echoMix->setValue (1.0f);

        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer midi;
        buffer.clear();
        processor.processBlock (buffer, midi); // settle the ramps
        buffer.clear();
        buffer.setSample (0, 0, 1.0f);
        buffer.setSample (1, 0, 1.0f);
        processor.processBlock (buffer, midi);

        if (applyBetween)
        {
            // The document comes from this same processor, so its settings stay as they are and
            // only the cleared memory can make the two runs differ.
            const auto document = processor.createStateXml();
            EXPECT_TRUE (processor.applyStateXml (document.get(), false));
        }

        float peak = 0.0f;
        // 94 blocks of 512 are 48128 samples, just over a second. The echo is due 2400 samples
        // after the impulse, 512 of which have passed, so it falls 1888 samples into the tail, in
        // the fourth of these blocks.
        for (int block = 0; block < 94; ++block)
        {
            // The buffer is processed in place, so without clearing it the last block's output
            // would be fed back in as new input.
            buffer.clear();
            processor.processBlock (buffer, midi);
            peak = std::max (peak, buffer.getMagnitude (0, 512));
        }
        return peak;
    };

    // This run guards the next check: if the setup made no echo at all, the silence expected there
    // would prove nothing.
    EXPECT_GT (peakOfTail (false), 0.1f) << "without a state the echo arrives";
    EXPECT_EQ (peakOfTail (true), 0.0f) << "applying a state clears the delay memory";
}
