// The product's block road through the real CLAP interface: layouts, buffers, transport, tail.

#include "HostTestSupport.h"
#include "tools/host/Renderer.h"

using namespace hosttest;

class ProductProcess : public ProductInstanceTest
{
};

TEST_F (ProductProcess, CopiesAMonoInputToBothOutputChannels)
{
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
    instance->deactivate();
    ASSERT_TRUE (instance->activate (96000.0, 1, 512));
    const auto at96k = instance->tail();
    instance->deactivate();

    ASSERT_TRUE (at48k.has_value() && at96k.has_value());
    EXPECT_LE (*at96k, 2u * *at48k + 1u);
    EXPECT_GE (*at96k + 1u, 2u * *at48k);
}

namespace
{
/** Index of the first output sample after the input impulse that is clearly not silent. */
size_t firstEchoAfter (const qvhost::AudioData& output, size_t from)
{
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
    const Case cases[] = {
        { "120 BPM", true, 120.0, 120.0 },
        { "150 BPM", true, 150.0, 150.0 },
        { "tempo 0 keeps the last tempo (120 at start)", true, 0.0, 120.0 },
        { "no transport keeps it too", false, 150.0, 120.0 },
    };

    for (const auto& c : cases)
    {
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
        const auto echo = (double) firstEchoAfter (output, 16);
        EXPECT_NEAR (echo, expected, 2.0) << c.what;
    }
}
