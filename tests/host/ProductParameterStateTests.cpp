// The product's parameters and state as a host sees them. Written against what any parameter
// set must satisfy, so the checks grow with the processor instead of pinning its size.

#include <set>

#include "HostTestSupport.h"
#include "tools/host/MemoryStreams.h"

using namespace hosttest;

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

    EXPECT_EQ (dspBypass->id, parameterIdHash ("Bypass"));
    EXPECT_EQ (dspBypass->flags & CLAP_PARAM_IS_BYPASS, 0u);
}

TEST_F (ProductInstance, TurnsEveryValueIntoATextThatReadsBackToTheSameText)
{
    for (const auto& param : instance->parameters())
    {
        for (const double value : { param.defaultValue, 0.0, 0.37, 1.0 })
        {
            SCOPED_TRACE (param.name + " at " + std::to_string (value));
            const auto text = instance->valueToText (param.id, value);
            ASSERT_TRUE (text.has_value());
            const auto parsed = instance->textToValue (param.id, *text);
            ASSERT_TRUE (parsed.has_value());
            EXPECT_GE (*parsed, 0.0);
            EXPECT_LE (*parsed, 1.0);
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

    qvhost::InputMemoryStream empty ({});
    EXPECT_FALSE (state->load (instance->plugin(), empty.clap()));

    qvhost::InputMemoryStream failing (std::vector<uint8_t> (100, 1), 10);
    failing.failAfter (50);
    EXPECT_FALSE (state->load (instance->plugin(), failing.clap()));
}
