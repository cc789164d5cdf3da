// State through the CLAP state extension: streams that move a few bytes per call, streams that
// fail, and a state load that holds off a processing audio thread.

#include <atomic>
#include <cctype>
#include <thread>

#include "WrapperFixture.h"
#include "tools/host/MemoryStreams.h"

using namespace hosttest;

// Every test in this file builds on this fixture, including the parameterised one below. It works
// on the `instance` that the base fixture provides and adds a way to snapshot values and the byte
// layout the tests count on.
class WrapperState : public WrapperModule
{
protected:
    const clap_plugin_state_t* state() const
    {
        return static_cast<const clap_plugin_state_t*> (instance->extension (CLAP_EXT_STATE));
    }

    // Values come back in the order of `parameters()`. A parameter without a value yields -1.0,
    // which lies below the range of each parameter here, so losing a value between two snapshots
    // makes them differ.
    std::vector<double> allValues() const
    {
        std::vector<double> values;
        for (const auto& param : instance->parameters())
            values.push_back (instance->value (param.id).value_or (-1.0));
        return values;
    }

    // Has to match the parameters the processor registers in its ordinary variant: seven added
    // directly plus "Feedback" inside the groups.
    static constexpr size_t parameterCount = 8;
    // Four magic bytes, one flag byte and a 4-byte float per parameter: 5 + 4 * 8 = 37.
    static constexpr size_t stateSize = 5 + 4 * parameterCount;
};

TEST_F (WrapperState, SavesTheWholeStateThroughAStreamThatTakesOneBytePerCall)
{
    // Gain starts at 1.0, so 0.5 makes the saved bytes differ from those of an untouched instance.
    setByFlush ("Gain", 0.5);

    qvhost::OutputMemoryStream stream (1);
    ASSERT_TRUE (state()->save (instance->plugin(), stream.clap()));
    EXPECT_EQ (stream.getData().size(), stateSize);
    // At one byte per call, 37 bytes need exactly 37 calls. A save that took the first short write
    // for the end would leave one byte.
    EXPECT_EQ (stream.getCallCount(), stateSize);

    std::vector<uint8_t> whole;
    ASSERT_TRUE (instance->saveState (whole));
    EXPECT_EQ (stream.getData(), whole);
}

TEST_F (WrapperState, LoadsAStateReadInSmallPiecesAndReportsTheLoadedValues)
{
    // Normalised values in the order the processor registers its parameters. Stepped parameters
    // need values that survive snapping: 0.4 is index 2 of the six tail modes (2 / 5), and 1.0 is
    // 64 steps.
    const std::vector<float> values { 0.5f, 0.75f, 1.0f, 0.0f, 0.4f, 0.0f, 1.0f, 0.0f };
    const auto data = stateWith (values);

    // With 17 bytes per read the 37 bytes arrive as 17, 17 and 3, and the cut at byte 34 falls
    // inside the last float, which starts at byte 33.
    for (const size_t chunk : { (size_t) 1, (size_t) 17, data.size() })
    {
        // A new instance for each chunk size, because values left from the previous pass would
        // hide a load that changed nothing.
        auto fresh = createInstance (*module);
        ASSERT_NE (fresh, nullptr);
        qvhost::InputMemoryStream stream (data, chunk);
        const auto* ext = static_cast<const clap_plugin_state_t*> (fresh->extension (CLAP_EXT_STATE));
        ASSERT_TRUE (ext->load (fresh->plugin(), stream.clap())) << "chunk " << chunk;
        EXPECT_EQ (stream.getPosition(), data.size());

        const auto params = fresh->parameters();
        for (size_t i = 0; i < params.size(); ++i)
            EXPECT_EQ (fresh->value (params[i].id), (double) values[i]) << params[i].name << ", chunk " << chunk;
    }
}

TEST_F (WrapperState, RefusesEmptyFailingAndOversizedStreamsAndKeepsTheValues)
{
    setByFlush ("Gain", 0.5);
    const auto before = allValues();
    // A valid state that would move Gain from 0.5 to 0, so applying even its first value shows up
    // in the final comparison.
    const auto good = stateWith (std::vector<float> (parameterCount, 0.0f));

    qvhost::InputMemoryStream empty ({}, 64);
    EXPECT_FALSE (state()->load (instance->plugin(), empty.clap()));

    // The error comes after 20 of 37 bytes. By then the header and three whole floats (5 + 12 = 17
    // bytes) have been delivered, and none of them may be applied.
    qvhost::InputMemoryStream failing (good, 4);
    failing.failAfter (20);
    EXPECT_FALSE (state()->load (instance->plugin(), failing.clap()));

    EXPECT_FALSE (state()->load (instance->plugin(), nullptr));
    clap_istream_t noFunction { nullptr, nullptr };
    EXPECT_FALSE (state()->load (instance->plugin(), &noFunction));

    // A stream that claims more bytes than it was asked for.
    clap_istream_t lying { nullptr, [] (const clap_istream_t*, void*, uint64_t size) -> int64_t { return (int64_t) size + 1; } };
    EXPECT_FALSE (state()->load (instance->plugin(), &lying));

    // A stream that never ends is cut off at the size limit instead of eating all memory.
    clap_istream_t endless { nullptr, [] (const clap_istream_t*, void* buffer, uint64_t size) -> int64_t
                             {
                                 std::memset (buffer, 0, (size_t) size);
                                 return (int64_t) size;
                             } };
    EXPECT_FALSE (state()->load (instance->plugin(), &endless));

    // One comparison covers all the refused loads, since nothing in between sets a parameter.
    EXPECT_EQ (allValues(), before);
}

TEST_F (WrapperState, SaveFailsWhenTheStreamFailsOrStopsTakingBytes)
{
    qvhost::OutputMemoryStream failing (3);
    failing.failAfter (9);
    EXPECT_FALSE (state()->save (instance->plugin(), failing.clap()));

    qvhost::OutputMemoryStream stalling (3);
    stalling.stallAfter (9);
    EXPECT_FALSE (state()->save (instance->plugin(), stalling.clap()));
    // Three calls of 3 bytes reach the stall at 9 bytes, so the limit leaves room for at most six
    // calls that take nothing.
    EXPECT_LT (stalling.getCallCount(), 10u) << "a stream that takes nothing is not retried forever";

    // Claims one byte more than it was offered; subtracting that from an unsigned count of
    // remaining bytes would wrap around.
    clap_ostream_t lying { nullptr, [] (const clap_ostream_t*, const void*, uint64_t size) -> int64_t { return (int64_t) size + 1; } };
    EXPECT_FALSE (state()->save (instance->plugin(), &lying));
    EXPECT_FALSE (state()->save (instance->plugin(), nullptr));
}

// `hold` becomes byte 4 of the state and selects how the processor blocks processing; `what`
// supplies the test name.
struct HoldCase
{
    const char* what;
    uint8_t hold;
};

// Keeps the test names that ctest shows readable and stable.
void PrintTo (const HoldCase& c, std::ostream* out) { *out << c.what; }

class WrapperStateWhileProcessing : public WrapperState, public ::testing::WithParamInterface<HoldCase>
{
};

TEST_P (WrapperStateWhileProcessing, SilencesTheBlocksItHoldsOffAndResumesAfterwards)
{
    constexpr uint32_t frames = 64;
    Rig rig (*instance, 48000.0, frames);
    ASSERT_TRUE (rig.isRunning());
    // With Probe off and Gain at 1.0, this input leaves the processor as exactly 0.5, which is the
    // peak that the audio thread looks for.
    rig.buffers.fillInputs (0.5f);

    std::atomic<bool> loading { true };
    std::atomic<int> silentBlocks { 0 };
    std::atomic<bool> resumed { false };

    // The audio thread keeps processing; it sees silence while the main thread holds the
    // processor, releases it through an ordinary parameter event, and hears audio again.
    std::thread audio ([&]
                       {
                           const auto release = id ("Release");
                           // The block limit ends the thread even if audio does not come back, so
                           // the join below cannot wait forever.
                           for (int block = 0; block < 2000000 && ! resumed.load(); ++block)
                           {
                               qvhost::InputEventList in;
                               // Release is sent once three silent blocks have been counted, and
                               // with every block after that. The event must take effect while the
                               // block itself is silenced, because the loading thread is polling
                               // that parameter.
                               if (silentBlocks.load() >= 3)
                                   in.addParamValue (0, release, 1.0);
                               if (rig.run (frames, nullptr, &in) != CLAP_PROCESS_CONTINUE)
                                   return;
                               const auto peak = peakOf (rig.buffers.output (0, 0), frames);
                               // Audio before the load also peaks at 0.5, so a block counts as
                               // resumed only once `loading` is false.
                               if (peak == 0.0f)
                                   ++silentBlocks;
                               else if (! loading.load() && peak == 0.5f)
                                   resumed.store (true);
                           }
                       });

    std::vector<float> values (parameterCount, 0.0f);
    values[0] = 1.0f; // gain
    // Blocks this thread until the audio thread has switched Release on, which is why that thread
    // is started first. The state's own Release value of 0 is written after the wait.
    const bool loaded = instance->loadState (stateWith (values, GetParam().hold));
    loading.store (false);
    audio.join();

    EXPECT_TRUE (loaded);
    EXPECT_GE (silentBlocks.load(), 3);
    EXPECT_TRUE (resumed.load());
}

// The flag bytes are 3, 2 and 1. A hold of 0 is left out because the processor does not wait for
// Release then.
INSTANTIATE_TEST_SUITE_P (Holds, WrapperStateWhileProcessing,
                          ::testing::Values (HoldCase { "suspended and locked", wrappertest::holdSuspends | wrappertest::holdLocks },
                                             HoldCase { "locked only", wrappertest::holdLocks },
                                             HoldCase { "suspended only", wrappertest::holdSuspends }),
                          [] (const auto& info) { return testNameOf (info.param.what); });
