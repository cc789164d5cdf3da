// Host-level conformance of the product: what plug-in validators check, run against the built
// module through the real ABI. Random runs are seeded; QV_TEST_SEED replaces the seed, and every
// failure names the seed it ran with.

#include <atomic>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

#include "HostAudioThread.h"
#include "HostTestSupport.h"
#include "tests/support/RealtimeGuard.h"
#include "tools/host/AudioData.h"
#include "tools/host/Renderer.h"

using namespace hosttest;

namespace
{
/** No sound a healthy echo makes on inputs of at most 1 comes near this. */
constexpr float saneOutputBound = 256.0f;

// Falls back to the caller's own number while QV_TEST_SEED is unset. Text that starts with no
// digits reads as seed 0, because strtoul returns 0 then.
uint32_t testSeed (uint32_t fallback)
{
    if (const char* text = std::getenv ("QV_TEST_SEED"))
        return (uint32_t) std::strtoul (text, nullptr, 10);
    return fallback;
}

/** Output health over many blocks. */
struct HealthCheck
{
    // Gathers over ports, channels and blocks alike, so the final verdict covers the whole run and
    // does not tell which block was at fault.
    qvhost::AudioHealth health;
    size_t blocks = 0;

    // Call this after a block has been processed, with that block's own length: a buffer may be
    // longer than the block, and samples past `frames` are not output of this call.
    void addOutputs (qvhost::ProcessBuffers& buffers, uint32_t frames)
    {
        for (size_t port = 0; port < buffers.outputPortCount(); ++port)
            for (size_t channel = 0; channel < buffers.outputChannelCount (port); ++channel)
                health.add (buffers.output (port, channel), frames);
        ++blocks;
    }

    // Uses EXPECT, so one call can report several faults at once and the test goes on. Subnormal
    // samples count as a fault even though they are finite and far below the peak bound.
    void expectHealthy (const std::string& where) const
    {
        EXPECT_TRUE (health.isFinite()) << where << ": " << health.describe();
        EXPECT_EQ (health.subnormalCount, 0u) << where << ": " << health.describe();
        EXPECT_LE (health.peak, saneOutputBound) << where << ": " << health.describe();
    }
};

/** Random parameter events for one block, over the whole parameter list. */
class RandomAutomation
{
public:
    RandomAutomation (std::vector<qvhost::ParamInfo> paramsToUse, uint32_t seed)
        : params (std::move (paramsToUse)), rng (seed)
    {
    }

    // Draws a count from 0 to maximumEvents inclusive, so some blocks carry no event, and the same
    // parameter may be drawn more than once in a block.
    void addEvents (qvhost::InputEventList& events, uint32_t frames, int maximumEvents)
    {
        // With an empty list, size() - 1 below would wrap round to the largest size_t and the
        // index would run far out of range.
        if (params.empty())
            return;

        std::uniform_int_distribution<size_t> which (0, params.size() - 1);
        std::uniform_int_distribution<int> howMany (0, maximumEvents);
        // Times must lie inside the block, so the last one is frames - 1. The test for zero keeps
        // that unsigned subtraction from wrapping.
        std::uniform_int_distribution<uint32_t> when (0, frames > 0 ? frames - 1 : 0);
        std::uniform_real_distribution<double> value (0.0, 1.0);

        for (int n = howMany (rng); n > 0; --n)
        {
            const auto& param = params[which (rng)];
            events.addParamValue (when (rng), param.id, value (rng), param.cookie);
        }
    }

    // Lets a test draw its noise from the same stream as the events, so that one seed fixes both.
    // Drawing from it also shifts the events that follow.
    std::mt19937& generator() { return rng; }

private:
    std::vector<qvhost::ParamInfo> params;
    std::mt19937 rng;
};

// For 4096 this gives 1 to 256, then 323, 390 and so on up to 4075, then 4095 and 4096: 315
// lengths. For 512 it gives 1 to 512, and for 1 just the single length 1.
std::vector<uint32_t> blockLengthsFor (uint32_t maximum)
{
    // Every length up to 512; above that every length to 256 and then a stride through the rest,
    // which keeps the run short while still crossing every power of two.
    std::vector<uint32_t> lengths;
    const auto everyUpTo = maximum <= 512 ? maximum : 256u;
    for (uint32_t length = 1; length <= everyUpTo; ++length)
        lengths.push_back (length);
    for (uint32_t length = everyUpTo + 67; length < maximum; length += 67)
        lengths.push_back (length);
    // The stride seldom lands on the end, so the last two lengths are added by hand. At 512 or
    // below the first loop has already reached the maximum.
    if (maximum > everyUpTo)
    {
        lengths.push_back (maximum - 1);
        lengths.push_back (maximum);
    }
    return lengths;
}
} // namespace

class ProductConformance : public ProductInstanceTest
{
protected:
    // A fatal assertion in the base SetUp returns from that function alone and this one carries
    // on, hence the null test before the parameters are read.
    void SetUp() override
    {
        ProductInstanceTest::SetUp();
        if (instance != nullptr)
            params = instance->parameters();
    }

    /** Sets values through flush while the instance is inactive. */
    static void setValues (qvhost::PluginInstance& target, const std::vector<std::pair<clap_id, double>>& values)
    {
        qvhost::InputEventList in;
        for (const auto& [id, value] : values)
            in.addParamValue (0, id, value);
        qvhost::OutputEventList out;
        target.flush (in, out);
    }

    // Takes one draw per parameter in list order, so the set depends on the generator's state on
    // entry, and a second call with the same generator gives a different set.
    std::vector<std::pair<clap_id, double>> randomValues (std::mt19937& rng) const
    {
        std::uniform_real_distribution<double> value (0.0, 1.0);
        std::vector<std::pair<clap_id, double>> values;
        for (const auto& param : params)
            values.emplace_back (param.id, value (rng));
        return values;
    }

    // Results follow the order of `params`, so two lists can be compared index by index even when
    // they come from different instances. A value that cannot be read becomes -1, outside the 0 to
    // 1 range, and so differs from a real one.
    std::vector<double> currentValues (const qvhost::PluginInstance& target) const
    {
        std::vector<double> values;
        for (const auto& param : params)
            values.push_back (target.value (param.id).value_or (-1.0));
        return values;
    }

    /** Renders noise through an inactive instance and returns the output. */
    static qvhost::AudioData renderNoise (qvhost::PluginInstance& target, uint32_t seed, double seconds)
    {
        // Passing the same seed and length for two instances gives them the same input, which is
        // what makes their outputs comparable.
        const auto input = qvhost::makeNoise (48000.0, (size_t) (48000.0 * seconds), 2, 0.25f, seed);
        qvhost::RenderOptions options;
        options.blockSize = 256;
        qvhost::AudioData output;
        std::string error;
        EXPECT_TRUE (qvhost::renderOffline (target, input, options, output, error)) << error;
        return output;
    }

    // Read once from the fixture's own instance and then used for the ids of other instances too,
    // since those come from the same module.
    std::vector<qvhost::ParamInfo> params;
};

//==============================================================================
TEST_F (ProductConformance, RunsAtEveryRateAndBlockSizeWithBlocksOfEveryLength)
{
    const auto seed = testSeed (2201);
    SCOPED_TRACE ("seed " + std::to_string (seed));
    std::mt19937 rng (seed);

    for (const double rate : { 22050.0, 44100.0, 48000.0, 96000.0, 192000.0 })
    {
        for (const uint32_t maximum : { 1u, 32u, 512u, 4096u })
        {
            const auto where = std::to_string ((int) rate) + " Hz, blocks up to " + std::to_string (maximum);
            // The Rig lives for one pass of the loop, so the previous one is destroyed before the
            // same instance is started at another rate or block size.
            Rig rig (*instance, rate, maximum);
            ASSERT_TRUE (rig.isRunning()) << where;

            HealthCheck check;
            uint64_t position = 0;
            for (const auto frames : blockLengthsFor (maximum))
            {
                fillNoise (rig.buffers, frames, rng, 0.25f);
                const auto transport = qvhost::makeTransport ({}, rate, position);
                ASSERT_EQ (rig.run (frames, &transport), CLAP_PROCESS_CONTINUE) << where << ", " << frames << " frames";
                check.addOutputs (rig.buffers, frames);
                // Advances by the length just processed, so the transport stays continuous
                // although the length changes with each block.
                position += frames;
            }
            check.expectHealthy (where);
        }
    }
}

TEST_F (ProductConformance, CanBeDestroyedWhileActiveAndProcessing)
{
    Rig rig (*instance, 48000.0, 512);
    ASSERT_TRUE (rig.isRunning());
    std::mt19937 rng (1);
    for (int block = 0; block < 8; ++block)
    {
        fillNoise (rig.buffers, 512, rng, 0.25f);
        rig.run (512);
    }
    // The Rig is still in scope and nothing has been stopped or deactivated: the instance has to
    // cope with being destroyed in the middle of its work.
    instance->destroyNow();

    // A fresh instance that can be created and activated shows that the abrupt end left the module
    // usable.
    auto next = createInstance (*module);
    ASSERT_NE (next, nullptr);
    EXPECT_TRUE (next->activate (48000.0, 1, 512));
}

TEST_F (ProductConformance, TakesEveryParameterAtZeroOneRandomAndBackThroughProcessAndThroughFlush)
{
    const auto seed = testSeed (77);
    SCOPED_TRACE ("seed " + std::to_string (seed));
    std::mt19937 rng (seed);
    std::uniform_real_distribution<double> random (0.0, 1.0);

    // A second instance that is never activated takes the same values through flush; what each
    // parameter makes of a value (steps, choices) must agree between the two roads.
    auto neverActivated = createInstance (*module);
    ASSERT_NE (neverActivated, nullptr);

    Rig rig (*instance, 48000.0, 64);
    ASSERT_TRUE (rig.isRunning());

    for (const auto& param : params)
    {
        // The default comes last, so a parameter is back at its default before the next one is
        // moved. The two random targets come from one seeded stream.
        for (const double target : { 0.0, 1.0, random (rng), random (rng), param.defaultValue })
        {
            SCOPED_TRACE (param.name + " := " + std::to_string (target));
            qvhost::InputEventList in;
            in.addParamValue (0, param.id, target, param.cookie);
            ASSERT_EQ (rig.run (64, nullptr, &in), CLAP_PROCESS_CONTINUE);
            // The same target goes to the idle instance, so both have received the same sequence
            // of values when they are compared.
            setValues (*neverActivated, { { param.id, target } });

            const auto viaProcess = instance->value (param.id);
            const auto viaFlush = neverActivated->value (param.id);
            ASSERT_TRUE (viaProcess.has_value() && viaFlush.has_value());
            EXPECT_EQ (*viaProcess, *viaFlush);
            EXPECT_GE (*viaProcess, 0.0);
            EXPECT_LE (*viaProcess, 1.0);
            // A stepped parameter may move a random target to its nearest choice, so random
            // targets are checked just for range and for agreement between the two instances.
            if (target == 0.0 || target == 1.0 || target == param.defaultValue)
            {
                EXPECT_EQ (*viaProcess, target) << "range ends and defaults are kept exactly";
            }
        }
    }
}

TEST_F (ProductConformance, IgnoresEventsInAForeignSpaceAndForUnknownIds)
{
    Rig rig (*instance, 48000.0, 64);
    ASSERT_TRUE (rig.isRunning());
    const auto before = currentValues (*instance);

    qvhost::InputEventList in;
    // The last argument puts the event in space 1 instead of the core space 0. Values are chosen
    // far from the default, so an event taken by mistake would show: a default of 0.7 is sent 0, a
    // default of 0.5 is sent 1.
    for (const auto& param : params)
        in.addParamValue (0, param.id, param.defaultValue > 0.5 ? 0.0 : 1.0, param.cookie, 1);
    for (const clap_id unknown : { 0u, 1u, 12345u, 0xfffffffeu, CLAP_INVALID_ID })
        in.addParamValue (0, unknown, 0.5);
    ASSERT_EQ (rig.run (64, nullptr, &in), CLAP_PROCESS_CONTINUE);

    EXPECT_EQ (currentValues (*instance), before);
}

TEST_F (ProductConformance, StaysHealthyUnderRandomAutomationOfEveryParameterIn32SampleBlocks)
{
    const auto seed = testSeed (4242);
    SCOPED_TRACE ("seed " + std::to_string (seed));
    RandomAutomation automation (params, seed);

    constexpr double rate = 48000.0;
    constexpr uint32_t frames = 32;
    Rig rig (*instance, rate, frames);
    ASSERT_TRUE (rig.isRunning());

    HealthCheck check;
    // Three seconds at 48 kHz are 144000 samples, which makes 4500 blocks of 32.
    const auto blocks = (uint64_t) (3.0 * rate) / frames;
    for (uint64_t block = 0; block < blocks; ++block)
    {
        qvhost::InputEventList in;
        automation.addEvents (in, frames, 4);
        fillNoise (rig.buffers, frames, automation.generator(), 0.25f);
        const auto transport = qvhost::makeTransport ({}, rate, block * frames);
        ASSERT_EQ (rig.run (frames, &transport, &in), CLAP_PROCESS_CONTINUE);
        check.addOutputs (rig.buffers, frames);
    }
    check.expectHealthy ("random automation");
}

TEST_F (ProductConformance, GivesSilenceForSilenceOnceTheTailHasPassed)
{
    constexpr double rate = 48000.0;
    constexpr uint32_t frames = 512;
    // The tail is asked for while a temporary Rig holds the instance active. The number is copied
    // out before that Rig is destroyed, and the real run then begins with a new one. An instance
    // that reports no tail counts as 0.
    const auto tail = [&]
    {
        Rig probe (*instance, rate, frames);
        return instance->tail().value_or (0);
    }();
    // Also bounds the run time, since the silence loop below lasts as long as the tail. The limit
    // is 1920000 samples.
    ASSERT_LT (tail, (uint32_t) (40.0 * rate)) << "the default settings have a finite tail";

    Rig rig (*instance, rate, frames);
    ASSERT_TRUE (rig.isRunning());
    std::mt19937 rng (5);

    float loudest = 0.0f;
    uint64_t position = 0;
    // Whole blocks are run until one second is reached or passed: 94 blocks of 512, so position
    // ends at 48128 and not at 48000.
    for (; position < (uint64_t) rate; position += frames)
    {
        fillNoise (rig.buffers, frames, rng, 0.5f);
        const auto transport = qvhost::makeTransport ({}, rate, position);
        rig.run (frames, &transport);
        loudest = std::max ({ loudest, peakOf (rig.buffers.output (0, 0), frames), peakOf (rig.buffers.output (0, 1), frames) });
    }

    // Filled once, because the loop below does not write to the inputs again. Leaving this out
    // would repeat the last noise block for ever.
    rig.buffers.fillInputs (0.0f);
    const auto silenceStart = position;
    float afterTail = 0.0f;
    HealthCheck check;
    for (; position < silenceStart + tail + (uint64_t) (0.5 * rate); position += frames)
    {
        const auto transport = qvhost::makeTransport ({}, rate, position);
        rig.run (frames, &transport);
        check.addOutputs (rig.buffers, frames);
        // One further block is allowed after the tail before measuring begins. With a tail of 1000
        // samples the first block measured starts 1536 samples into the silence, the first
        // multiple of 512 that is at least 1512.
        if (position >= silenceStart + tail + frames)
            afterTail = std::max ({ afterTail, peakOf (rig.buffers.output (0, 0), frames), peakOf (rig.buffers.output (0, 1), frames) });
    }

    check.expectHealthy ("silence after noise");
    EXPECT_GT (loudest, 0.0f);
    // Half a percent of the loudest noise output is about 46 dB below it, so the echo need not
    // reach exact zero.
    EXPECT_LE (afterTail, 0.005f * loudest) << "tail " << tail << " samples";
}

TEST_F (ProductConformance, GivesFiniteOutputForBrokenInputAndRecovers)
{
    constexpr double rate = 48000.0;
    constexpr uint32_t frames = 256;
    Rig rig (*instance, rate, frames);
    ASSERT_TRUE (rig.isRunning());
    std::mt19937 rng (9);
    uint64_t position = 0;

    // The phases share one Rig and one position, so each starts with whatever the one before left
    // in the delay lines. The peak is returned instead of checked here, because the huge input may
    // rightly exceed the bound meant for inputs of at most 1.
    const auto run = [&] (const std::string& what, int blocks, const std::function<void (float*, uint32_t)>& fill)
    {
        HealthCheck check;
        for (int block = 0; block < blocks; ++block)
        {
            for (size_t channel = 0; channel < 2; ++channel)
                fill (rig.buffers.input (0, channel), frames);
            const auto transport = qvhost::makeTransport ({}, rate, position);
            rig.run (frames, &transport);
            check.addOutputs (rig.buffers, frames);
            position += frames;
        }
        EXPECT_TRUE (check.health.isFinite()) << what << ": " << check.health.describe();
        EXPECT_EQ (check.health.subnormalCount, 0u) << what;
        return check.health.peak;
    };

    std::uniform_real_distribution<float> noise (-0.25f, 0.25f);
    const auto fillNoiseBlock = [&] (float* samples, uint32_t count)
    {
        for (uint32_t i = 0; i < count; ++i)
            samples[i] = noise (rng);
    };

    run ("noise before", 40, fillNoiseBlock);
    // The bad samples are laid over ordinary noise, in both channels. The fixed indices need
    // blocks longer than 200 samples; here they have 256.
    run ("NaN and infinite samples", 4, [&] (float* samples, uint32_t count)
         {
             fillNoiseBlock (samples, count);
             samples[3] = std::nanf ("");
             samples[100] = INFINITY;
             samples[200] = -INFINITY;
         });
    run ("huge values", 2, [] (float* samples, uint32_t count) { std::fill (samples, samples + count, 1.0e30f); });
    // 400 blocks of 256 are about 2.1 seconds in which the huge values can leave the instance
    // before the next phase.
    run ("silence after huge values", 400, [] (float* samples, uint32_t count) { std::fill (samples, samples + count, 0.0f); });
    run ("DC offset", 200, [] (float* samples, uint32_t count) { std::fill (samples, samples + count, 1.0f); });
    const auto recovered = run ("noise after", 40, fillNoiseBlock);
    // A peak above zero rules out an instance that stays finite merely by falling silent for good
    // after bad input.
    EXPECT_GT (recovered, 0.0f);
    EXPECT_LE (recovered, saneOutputBound);
}

TEST_F (ProductConformance, RestoresTheSameValuesAndTheSameSoundFromASavedState)
{
    const auto seed = testSeed (31337);
    SCOPED_TRACE ("seed " + std::to_string (seed));
    std::mt19937 rng (seed);
    setValues (*instance, randomValues (rng));

    std::vector<uint8_t> saved;
    ASSERT_TRUE (instance->saveState (saved, 7));
    if (saved.empty())
        GTEST_SKIP() << "the processor saves no state yet";

    auto restored = createInstance (*module);
    ASSERT_NE (restored, nullptr);
    ASSERT_TRUE (restored->loadState (saved, 5));
    // The reference is what the instance reports, not the random numbers it was sent, because a
    // stepped parameter may have changed them.
    const auto original = currentValues (*instance);
    const auto loaded = currentValues (*restored);
    for (size_t p = 0; p < params.size(); ++p)
        EXPECT_EQ (loaded[p], original[p]) << params[p].name;

    const auto originalSound = renderNoise (*instance, seed, 1.0);
    const auto restoredSound = renderNoise (*restored, seed, 1.0);
    // Compared exactly, with no tolerance. Both renders use the same seed, so a difference must
    // come from the instances.
    EXPECT_EQ (restoredSound.channels, originalSound.channels) << "the same state makes the same sound";
}

TEST_F (ProductConformance, SavesLoadsAndSavesAgainToTheSameBytes)
{
    const auto seed = testSeed (31337);
    SCOPED_TRACE ("seed " + std::to_string (seed));
    std::mt19937 rng (seed);

    // The generator runs on through the rounds, so each has its own values, and new instances keep
    // one round from affecting the next.
    for (int round = 0; round < 16; ++round)
    {
        auto source = createInstance (*module);
        ASSERT_NE (source, nullptr);
        setValues (*source, randomValues (rng));
        std::vector<uint8_t> saved;
        ASSERT_TRUE (source->saveState (saved, 7));
        if (saved.empty())
            GTEST_SKIP() << "the processor saves no state yet";

        auto restored = createInstance (*module);
        ASSERT_NE (restored, nullptr);
        ASSERT_TRUE (restored->loadState (saved, 5));
        std::vector<uint8_t> again;
        ASSERT_TRUE (restored->saveState (again));
        // Building the strings from iterators keeps zero bytes inside the data, so the comparison
        // covers the full length.
        EXPECT_EQ (std::string (again.begin(), again.end()), std::string (saved.begin(), saved.end())) << "round " << round;
    }
}

TEST_F (ProductConformance, LoadsStatesWhileAnotherThreadProcesses)
{
    const auto seed = testSeed (606);
    SCOPED_TRACE ("seed " + std::to_string (seed));
    std::mt19937 rng (seed);

    // States to load, each from an instance set to random values, and what an idle instance
    // makes of each: loading while the audio thread runs must give exactly that.
    std::vector<std::vector<uint8_t>> states;
    std::vector<std::vector<double>> expected;
    for (int i = 0; i < 12; ++i)
    {
        auto source = createInstance (*module);
        ASSERT_NE (source, nullptr);
        setValues (*source, randomValues (rng));
        states.emplace_back();
        ASSERT_TRUE (source->saveState (states.back()));
        if (states.back().empty())
            GTEST_SKIP() << "the processor saves no state yet";

        auto idle = createInstance (*module);
        ASSERT_NE (idle, nullptr);
        ASSERT_TRUE (idle->loadState (states.back()));
        expected.push_back (currentValues (*idle));
    }

    Rig rig (*instance, 48000.0, 128);
    ASSERT_TRUE (rig.isRunning());
    // Declared after the Rig it uses, so it is destroyed first, also when an assertion below
    // leaves the test early.
    AudioThread audio (rig, 48000.0, 128, seed);

    for (size_t i = 0; i < states.size(); ++i)
    {
        ASSERT_TRUE (instance->loadState (states[i], 64)) << "state " << i;
        // Read straight after loadState returns, without waiting for an audio block: the new
        // values must already be visible to this thread.
        const auto values = currentValues (*instance);
        for (size_t p = 0; p < params.size(); ++p)
            EXPECT_EQ (values[p], expected[i][p]) << "state " << i << " is applied whole: " << params[p].name;
    }

    // The audio thread keeps going through all of it.
    audio.waitForBlocks (4);
    EXPECT_TRUE (audio.stop());
}

TEST_F (ProductConformance, SavesTheSameStateAndAnswersEveryQueryWhileAnotherThreadProcessesInRealTime)
{
    // Hosts save and ask about values, texts and the tail on the main thread during playback;
    // in real time the thread that maps delay memory runs meanwhile. Nothing the audio
    // thread does may show in what the main thread reads.
    const auto seed = testSeed (717);
    SCOPED_TRACE ("seed " + std::to_string (seed));
    std::mt19937 rng (seed);
    setValues (*instance, randomValues (rng));
    ASSERT_TRUE (instance->setRenderMode (CLAP_RENDER_REALTIME));

    std::vector<uint8_t> savedIdle;
    ASSERT_TRUE (instance->saveState (savedIdle));
    // State, values and texts are recorded before the audio thread exists, so they are a reference
    // that processing cannot have touched.
    const auto valuesIdle = currentValues (*instance);
    std::vector<std::string> textsIdle;
    for (size_t p = 0; p < params.size(); ++p)
        textsIdle.push_back (instance->valueToText (params[p].id, valuesIdle[p]).value_or ("?"));

    Rig rig (*instance, 48000.0, 128);
    ASSERT_TRUE (rig.isRunning());
    AudioThread audio (rig, 48000.0, 128, seed);

    // The first blocks bring the host tempo in; from then on the tail stays as it is.
    audio.waitForBlocks (4);

    std::vector<std::optional<uint32_t>> tails;
    for (int round = 0; round < 24; ++round)
    {
        std::vector<uint8_t> saved;
        ASSERT_TRUE (instance->saveState (saved, 97)) << "round " << round;
        EXPECT_EQ (saved, savedIdle) << "round " << round;
        EXPECT_EQ (currentValues (*instance), valuesIdle) << "round " << round;
        for (size_t p = 0; p < params.size(); ++p)
            EXPECT_EQ (instance->valueToText (params[p].id, valuesIdle[p]).value_or ("?"), textsIdle[p])
                << "round " << round << ": " << params[p].name;
        // Kept for later, because the tail to compare with is read once the audio thread has
        // stopped.
        tails.push_back (instance->tail());
    }

    EXPECT_TRUE (audio.stop());
    const auto tailAfter = instance->tail();
    ASSERT_TRUE (tailAfter.has_value());
    for (size_t round = 0; round < tails.size(); ++round)
        EXPECT_EQ (tails[round], tailAfter) << "round " << round;
}

TEST_F (ProductConformance, NeitherAllocatesNorMapsMemoryNorWaitsOnLocksWhileProcessingInRealTime)
{
    const auto seed = testSeed (1234);
    SCOPED_TRACE ("seed " + std::to_string (seed));
    RandomAutomation automation (params, seed);
    ASSERT_TRUE (instance->setRenderMode (CLAP_RENDER_REALTIME));

    constexpr double rate = 48000.0;
    constexpr uint32_t frames = 256;
    // Buffers and activation are handled here without a Rig, because starting, stopping and
    // flushing have to happen inside the guarded thread.
    qvhost::ProcessBuffers buffers ({ 2 }, { 2 }, frames);
    qvhost::OutputEventList outEvents;
    ASSERT_TRUE (instance->activate (rate, 1, frames));

    // Everything the host does on its audio thread happens on this one, under the guard. The
    // events are prepared before each call; only the plug-in's side is measured.
    qvtest::RealtimeCounts counts;
    // Written by the audio thread and read after join(), which orders the two, so neither this nor
    // the counts need a lock.
    std::string failure;
    std::thread audio ([&]
                       {
                           std::vector<qvhost::InputEventList> events (400);
                           // Grows while it is being filled, so its elements may move. Pointers
                           // into it are taken in the later loop, when nothing more is added.
                           std::vector<clap_event_transport_t> transports;
                           for (size_t block = 0; block < events.size(); ++block)
                           {
                               automation.addEvents (events[block], frames, 6);
                               transports.push_back (qvhost::makeTransport ({}, rate, block * frames));
                           }
                           qvhost::InputEventList flushEvents;
                           automation.addEvents (flushEvents, 1, 6);
                           std::mt19937 noiseRng (seed);

                           // Created after the event lists and transports are built, so their
                           // allocations stay out of the counts.
                           qvtest::RealtimeGuard guard;
                           if (! instance->startProcessing())
                               failure = "start_processing refused";
                           for (size_t block = 0; block < events.size() && failure.empty(); ++block)
                           {
                               fillNoise (buffers, frames, noiseRng, 0.25f);
                               outEvents.clear();
                               const auto& process = buffers.describe (frames, &transports[block], &events[block], &outEvents, (int64_t) (block * frames));
                               if (instance->process (process) != CLAP_PROCESS_CONTINUE)
                                   failure = "process failed";
                               // Resets once in the middle of processing, with a quarter of the
                               // blocks done, so that reset() falls under the same rules as
                               // process().
                               if (block == 100)
                                   instance->reset();
                           }
                           instance->stopProcessing();
                           // The instance is still active here but no longer processing, which is
                           // the state in which CLAP has flush called on the audio thread.
                           instance->flush (flushEvents, outEvents);
                           // Copied before the thread function ends, so freeing the event lists on
                           // the way out is not counted.
                           counts = guard.counts();
                       });
    // Joining first makes sure that the audio thread has made its last call before this thread
    // deactivates the instance.
    audio.join();
    instance->deactivate();

    EXPECT_TRUE (failure.empty()) << failure;
    EXPECT_EQ (counts.allocations, 0);
    EXPECT_EQ (counts.frees, 0);
    EXPECT_EQ (counts.mappings, 0);
    EXPECT_EQ (counts.locks, 0);
}
