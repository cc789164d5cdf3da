// The product's parameters and state as a host sees them. Written against what any parameter
// set must satisfy, so the checks grow with the processor instead of pinning its size.

#include <set>

#include "HostTestSupport.h"
#include "tools/host/MemoryStreams.h"

using namespace hosttest;

// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class ProductInstance : public ProductInstanceTest
{
};

TEST_F (ProductInstance, ListsEveryParameterWithAUniqueIdAndANormalisedRange)
{
    std::set<clap_id> seen;
    for (const auto& param : instance->parameters())
    {
        SCOPED_TRACE (param.name);
        EXPECT_NE (param.id, CLAP_INVALID_ID);
        // The set refuses an id it already holds, so the second parameter of a clashing pair is
        // the one reported, under its name from the trace.
        EXPECT_TRUE (seen.insert (param.id).second) << "duplicate id " << param.id;
        EXPECT_FALSE (param.name.empty());
        EXPECT_EQ (param.minValue, 0.0);
        EXPECT_EQ (param.maxValue, 1.0);
        EXPECT_GE (param.defaultValue, 0.0);
        EXPECT_LE (param.defaultValue, 1.0);
        EXPECT_EQ (param.flags & CLAP_PARAM_IS_BYPASS, 0u) << "no parameter is the host's bypass";
        EXPECT_EQ (instance->value (param.id), param.defaultValue) << "a fresh instance stands at its defaults";
    }
}

TEST_F (ProductInstance, ListsTheProcessingSwitchUnderItsIdAndNotAsTheHostBypass)
{
    const auto dspBypass = instance->findParameter ("DSPBypass");
    if (! dspBypass)
        GTEST_SKIP() << "the processor has no processing switch yet";

    // The id is hashed from "Bypass" although the parameter is looked up as "DSPBypass". The two
    // strings are separate, and the id must stay as it is even if the other one changes.
    EXPECT_EQ (dspBypass->id, parameterIdHash ("Bypass"));
    EXPECT_EQ (dspBypass->flags & CLAP_PARAM_IS_BYPASS, 0u);
}

TEST_F (ProductInstance, TurnsEveryValueIntoATextThatReadsBackToTheSameText)
{
    for (const auto& param : instance->parameters())
    {
        // The default, both ends of the range and one value in between, which the text may well
        // have to round.
        for (const double value : { param.defaultValue, 0.0, 0.37, 1.0 })
        {
            SCOPED_TRACE (param.name + " at " + std::to_string (value));
            const auto text = instance->valueToText (param.id, value);
            ASSERT_TRUE (text.has_value());
            const auto parsed = instance->textToValue (param.id, *text);
            ASSERT_TRUE (parsed.has_value());
            EXPECT_GE (*parsed, 0.0);
            EXPECT_LE (*parsed, 1.0);
            // Texts are compared, not values: a text may show fewer digits than the value has, so
            // 0.37 need not come back as exactly 0.37, but the value read back must show the same
            // text.
            EXPECT_EQ (instance->valueToText (param.id, *parsed), text);
        }
    }
}

TEST_F (ProductInstance, SavesAndLoadsItsStateThroughStreamsThatMoveFewBytesPerCall)
{
    std::vector<uint8_t> whole;
    ASSERT_TRUE (instance->saveState (whole));
    if (whole.empty())
        GTEST_SKIP() << "the processor saves no state yet";

    std::vector<uint8_t> trickled;
    // At 17 bytes per call the plug-in has to go on from a partial write, as a CLAP stream may
    // take less than it was offered. The bytes must equal those of the unlimited save.
    ASSERT_TRUE (instance->saveState (trickled, 17));
    EXPECT_EQ (trickled, whole);

    auto other = createInstance (*module);
    ASSERT_NE (other, nullptr);
    ASSERT_TRUE (other->loadState (whole, 17));
    std::vector<uint8_t> again;
    ASSERT_TRUE (other->saveState (again, 1));
    EXPECT_EQ (again, whole) << "save, load, save gives the same bytes";
}

TEST_F (ProductInstance, RefusesAnEmptyOrFailingStateStream)
{
    const auto* state = static_cast<const clap_plugin_state_t*> (instance->extension (CLAP_EXT_STATE));
    ASSERT_NE (state, nullptr);

    // A CLAP read that returns 0 means the end of the stream; here that comes at once, and it must
    // not count as a loaded state.
    qvhost::InputMemoryStream empty ({});
    EXPECT_FALSE (state->load (instance->plugin(), empty.clap()));

    qvhost::InputMemoryStream failing (std::vector<uint8_t> (100, 1), 10);
    // 100 bytes handed out 10 at a time with the failure set at 50, so the error comes midway,
    // after part of the data was already read.
    failing.failAfter (50);
    EXPECT_FALSE (state->load (instance->plugin(), failing.clap()));
}

namespace
{
/** The state with every occurrence of one text replaced by another of the same length. */
std::vector<uint8_t> withTextReplaced (std::vector<uint8_t> state, const std::string& from, const std::string& to)
{
    std::string text (state.begin(), state.end());
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text cannot loop forever. Equal lengths keep all other bytes at their offsets.
    for (auto at = text.find (from); at != std::string::npos; at = text.find (from, at + to.size()))
        text.replace (at, from.size(), to);
    return { text.begin(), text.end() };
}
} // namespace

TEST_F (ProductInstance, AnswersFalseForEveryStateItRefusesAndChangesNothing)
{
    const auto* state = static_cast<const clap_plugin_state_t*> (instance->extension (CLAP_EXT_STATE));
    ASSERT_NE (state, nullptr);
    const auto echoMix = instance->findParameter ("Echo Mix");
    ASSERT_TRUE (echoMix.has_value());

    // A state that differs from the instance: a fresh instance with another mix saves it.
    auto other = createInstance (*module);
    ASSERT_NE (other, nullptr);
    qvhost::InputEventList in;
    in.addParamValue (0, echoMix->id, 0.9);
    qvhost::OutputEventList out;
    other->flush (in, out);
    std::vector<uint8_t> good;
    ASSERT_TRUE (other->saveState (good));
    // Makes sure the cuts below, the half and the one that drops 8 bytes, work on a state of real
    // size.
    ASSERT_GT (good.size(), 100u);

    std::vector<uint8_t> before;
    ASSERT_TRUE (instance->saveState (before));
    const auto mixBefore = instance->value (echoMix->id);

    const std::vector<uint8_t> half (good.begin(), good.begin() + (std::ptrdiff_t) (good.size() / 2));
    const struct
    {
        const char* what;
        std::vector<uint8_t> data;
    } refused[] = {
        { "garbage", std::vector<uint8_t> (200, 0x5a) },
        { "the first half of a good state", half },
        { "a good state under another root tag", withTextReplaced (good, "QuorleVorl_SETTINGS", "OtherPlugs_SETTINGS") },
        { "a good state without its binary framing", std::vector<uint8_t> (good.begin() + 8, good.end()) },
    };

    // All cases hit the same instance and are compared with the one snapshot taken before the
    // loop, so a change left by any case shows up.
    for (const auto& c : refused)
    {
        qvhost::InputMemoryStream stream (c.data, 64);
        EXPECT_FALSE (state->load (instance->plugin(), stream.clap())) << c.what;

        std::vector<uint8_t> after;
        ASSERT_TRUE (instance->saveState (after));
        EXPECT_EQ (after, before) << c.what << ": a refused state changes nothing, not even the preset name";
        EXPECT_EQ (instance->value (echoMix->id), mixBefore) << c.what;
    }

    // The counter-check: the undamaged bytes are accepted by the same instance, so the refusals
    // above come from the damage and not from the way the test loads.
    qvhost::InputMemoryStream stream (good, 64);
    EXPECT_TRUE (state->load (instance->plugin(), stream.clap())) << "a good state is applied";
    EXPECT_NEAR (*instance->value (echoMix->id), 0.9, 1.0e-6);
}
