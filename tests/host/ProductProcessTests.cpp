// The product's block road through the real CLAP interface: layouts, buffers, transport, tail.

#include "HostTestSupport.h"
#include "tools/host/Renderer.h"

using namespace hosttest;

class ProductProcess : public ProductInstanceTest
{
};

TEST_F (ProductProcess, CopiesAMonoInputToBothOutputChannels)
{
    // Chosen before the rig starts the plug-in, because CLAP lets the port layout change only
    // while the plug-in is deactivated.
    ASSERT_TRUE (instance->selectLayout (1, 2));
    Rig rig (*instance, 48000.0, 256, { 1 }, { 2 });
    ASSERT_TRUE (rig.isRunning());

    const auto noise = qvhost::makeNoise (48000.0, 256, 1, 0.5f, 11);
    std::copy (noise.channels[0].begin(), noise.channels[0].end(), rig.buffers.input (0, 0));
    const auto transport = qvhost::makeTransport ({}, 48000.0, 0);
    ASSERT_EQ (rig.run (256, &transport), CLAP_PROCESS_CONTINUE);

    // The first echo is an echo time late, so this block is the dry signal on both sides.
    const auto* left = rig.buffers.output (0, 0);
    const auto* right = rig.buffers.output (0, 1);
    // Rules out a pass on silence, where the comparisons below would hold for an all-zero input as
    // well.
    EXPECT_GT (peakOf (right, 256), 0.4f);
    for (size_t i = 0; i < 256; ++i)
    {
        ASSERT_EQ (left[i], right[i]) << i;
        ASSERT_NEAR (left[i], noise.channels[0][i], 1.0e-6f) << i;
    }
}

TEST_F (ProductProcess, SilencesOutputChannelsBeyondItsStereoPort)
{
    Rig rig (*instance, 44100.0, 128, { 2 }, { 3 });
    ASSERT_TRUE (rig.isRunning());
    rig.buffers.fillInputs (0.25f);
    // Fills the outputs with a value the plug-in would not produce, so a third channel it leaves
    // untouched peaks at 9 instead of 0.
    rig.buffers.fillOutputs (9.0f);

    const auto transport = qvhost::makeTransport ({}, 44100.0, 0);
    ASSERT_EQ (rig.run (128, &transport), CLAP_PROCESS_CONTINUE);
    EXPECT_EQ (peakOf (rig.buffers.output (0, 2), 128), 0.0f);
    EXPECT_GT (peakOf (rig.buffers.output (0, 0), 128), 0.0f);
}

TEST_F (ProductProcess, ProcessesWithAndWithoutTransportInBothRenderModes)
{
    Rig rig (*instance, 48000.0, 64);
    ASSERT_TRUE (rig.isRunning());
    rig.buffers.fillInputs (0.1f);

    // Three transports that give a tempo-synced echo trouble: not playing, a tempo that 60 / tempo
    // cannot divide by, and no tempo at all.
    qvhost::TransportSettings stopped;
    stopped.playing = false;
    qvhost::TransportSettings zeroTempo;
    zeroTempo.tempo = 0.0;
    qvhost::TransportSettings noTempo;
    noTempo.tempo.reset();

    for (const auto mode : { CLAP_RENDER_REALTIME, CLAP_RENDER_OFFLINE })
    {
        ASSERT_TRUE (instance->setRenderMode (mode));
        for (const auto* settings : { &stopped, &zeroTempo, &noTempo })
        {
            const auto transport = qvhost::makeTransport (*settings, 48000.0, 0);
            ASSERT_EQ (rig.run (64, &transport), CLAP_PROCESS_CONTINUE);
            // CLAP allows a null transport for a free-running host, so each block with a transport
            // is followed by one without.
            ASSERT_EQ (rig.run (64, nullptr), CLAP_PROCESS_CONTINUE);
        }
    }
    EXPECT_TRUE (instance->record().getViolations().empty());
}

TEST_F (ProductProcess, ReportsATailThatScalesWithTheSampleRate)
{
    EXPECT_EQ (instance->tail(), 0u) << "no rate, no samples";

    ASSERT_TRUE (instance->activate (48000.0, 1, 512));
    const auto at48k = instance->tail();
    // CLAP requires a deactivate before the plug-in may be activated again at another rate.
    instance->deactivate();
    ASSERT_TRUE (instance->activate (96000.0, 1, 512));
    const auto at96k = instance->tail();
    instance->deactivate();

    ASSERT_TRUE (at48k.has_value() && at96k.has_value());
    // Twice the rate means twice the samples, give or take one for rounding: 402000 at 48 kHz
    // allows 803999 to 804001 at 96 kHz. The 1 is added on the left below because subtracting from
    // an unsigned zero would wrap.
    EXPECT_LE (*at96k, 2u * *at48k + 1u);
    EXPECT_GE (*at96k + 1u, 2u * *at48k);
}

namespace
{
/** Index of the first output sample after the input impulse that is clearly not silent. */
size_t firstEchoAfter (const qvhost::AudioData& output, size_t from)
{
    // Frames are the outer loop, so the earliest sound in any channel wins. With no echo the
    // result is the frame count, 36000 in the test below, far from every expected position.
    for (size_t i = from; i < output.frameCount(); ++i)
        for (const auto& channel : output.channels)
            if (std::abs (channel[i]) > 1.0e-3f)
                return i;
    return output.frameCount();
}
} // namespace

TEST_F (ProductProcess, TimesItsSyncedEchoesByTheHostTempoAndKeepsTheLastTempoForZero)
{
    // With the initial settings the echo is synced to a quarter note and the first tap sounds one
    // echo time after the input: 60 / tempo seconds.
    struct Case
    {
        const char* what;
        bool transport;
        double tempo;
        double expectedBpm;
    };
    // At 48 kHz, 120 BPM puts the echo at 60 / 120 x 48000 = 24000 samples and 150 BPM at 19200.
    // The last row sets 150 but sends no transport, so an echo at 19200 there would mean the start
    // tempo was not kept.
    const Case cases[] = {
        { "120 BPM", true, 120.0, 120.0 },
        { "150 BPM", true, 150.0, 150.0 },
        { "tempo 0 keeps the last tempo (120 at start)", true, 0.0, 120.0 },
        { "no transport keeps it too", false, 150.0, 120.0 },
    };

    for (const auto& c : cases)
    {
        // A new instance per case, otherwise the tempo-0 case would keep the 150 BPM of the case
        // before it.
        auto fresh = createInstance (*module);
        ASSERT_NE (fresh, nullptr);
        const auto input = qvhost::makeImpulse (48000.0, 36000, 2, 0.5f);
        qvhost::RenderOptions options;
        options.blockSize = 480;
        options.transport.present = c.transport;
        options.transport.tempo = c.tempo;
        qvhost::AudioData output;
        std::string error;
        ASSERT_TRUE (qvhost::renderOffline (*fresh, input, options, output, error)) << error;

        const auto expected = 60.0 / c.expectedBpm * 48000.0;
        // Starts at sample 16 to step over the dry impulse, which would otherwise be found as the
        // first echo.
        const auto echo = (double) firstEchoAfter (output, 16);
        EXPECT_NEAR (echo, expected, 2.0) << c.what;
    }
}

TEST_F (ProductProcess, AnnouncesEachTailChangeFromTheAudioThreadAtMostOncePerBlock)
{
    const auto echoTail = instance->findParameter ("Echo Tail");
    const auto effectOn = instance->findParameter ("DSPBypass");
    ASSERT_TRUE (echoTail && effectOn);

    Rig rig (*instance, 48000.0, 256);
    ASSERT_TRUE (rig.isRunning());
    auto& record = instance->record();

    // The factory pattern at 120 BPM: 64 steps of a half-second echo time without tail, so the
    // last tap comes (63 x 0.25 + 1) x 0.5 = 8.375 s late; each tail pass adds 64 x 0.5 / 4 = 8 s.
    EXPECT_EQ (instance->tail(), 402000u);

    struct Step
    {
        const char* what;
        std::vector<std::pair<clap_id, double>> changes;
        int expectedCalls;
        uint32_t expectedTail;
    };
    // The steps build on each other, and expectedCalls is a running total. The tail is seconds x
    // 48000: 8.375 + 3 x 8 = 32.375 s gives 1554000. The last step also shows that the 0.3 set
    // while the effect was off was kept.
    const Step steps[] = {
        { "an unchanged block says nothing", {}, 0, 402000u },
        { "tail 0.85: 32 passes, 8.375 + 256 s", { { echoTail->id, 1.0 } }, 1, 12690000u },
        { "still unchanged", {}, 1, 12690000u },
        { "two changes in one block are one announcement", { { echoTail->id, 0.5 }, { echoTail->id, 0.0 } }, 2, 402000u },
        { "the effect off has no tail", { { effectOn->id, 0.0 } }, 3, 0u },
        { "a change that leaves the tail as it is says nothing", { { echoTail->id, 0.3 } }, 3, 0u },
        { "the effect on again with tail 0.255: 3 passes, 8.375 + 24 s", { { effectOn->id, 1.0 } }, 4, 1554000u },
    };

    for (const auto& step : steps)
    {
        qvhost::InputEventList events;
        uint32_t time = 0;
        for (const auto& [id, value] : step.changes)
            events.addParamValue (time += 64, id, value);

        // Without a transport the tempo stays at the initial 120 BPM, on which all the expected
        // tails rest.
        ASSERT_EQ (rig.run (256, nullptr, &events), CLAP_PROCESS_CONTINUE) << step.what;
        EXPECT_EQ (record.tailChangedCalls.load(), step.expectedCalls) << step.what;
        EXPECT_EQ (instance->tail(), step.expectedTail) << step.what;
    }

    EXPECT_EQ (record.tailExtensionQueries.load(), 1) << "the host's tail extension is looked up once, at init";
    // The message is only built when the check fails, which means the list has an entry, so
    // front() is valid there.
    EXPECT_TRUE (record.getViolations().empty()) << record.getViolations().front();
}
