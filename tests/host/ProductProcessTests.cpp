// The product's block road through the real CLAP interface: layouts, buffers, transport, tail.

#include "HostTestSupport.h"
#include "tools/host/Renderer.h"

using namespace hosttest;

class ProductProcess : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { module = loadModule (productModulePath).release(); }
    static void TearDownTestSuite()
    {
        delete module;
        module = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE (module, nullptr);
        instance = createInstance (*module);
        ASSERT_NE (instance, nullptr);
    }

    static inline qvhost::ClapModule* module = nullptr;
    std::unique_ptr<qvhost::PluginInstance> instance;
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
