// The wrapper's lifecycle checks and block road, through the wrapper test module: refusals, port
// layouts, buffers a host may hand over, transport, render mode, tail and reset.

#include "WrapperFixture.h"

using namespace hosttest;
using namespace wrappertest;

class WrapperProcess : public WrapperModule
{
protected:
    /** Runs one probe block and returns the probe values. */
    std::vector<float> probeBlock (Rig& rig, const clap_event_transport_t* transport = nullptr, uint32_t frames = 64)
    {
        rig.run (frames, transport);
        const auto* out = rig.buffers.output (0, 0);
        // The test processor writes its probe values over the first samples of the first output
        // channel. Probe has to be switched on beforehand and the block must have room for
        // probeLength samples.
        return std::vector<float> (out, out + probeLength);
    }

    static clap_event_transport_t transportWith (uint32_t flags)
    {
        clap_event_transport_t transport {};
        transport.header = { (uint32_t) sizeof (transport), 0, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_TRANSPORT, 0 };
        // The fields below are filled in whatever the flags say, so a test can pass 0 and check
        // that the wrapper goes by the flags and not by the contents.
        transport.flags = flags;
        transport.tempo = 133.0;
        // CLAP carries beats and seconds as fixed-point integers, so the readable numbers are
        // scaled by the matching factor.
        transport.song_pos_beats = (int64_t) (8.5 * (double) CLAP_BEATTIME_FACTOR);
        transport.song_pos_seconds = (int64_t) (4.0 * (double) CLAP_SECTIME_FACTOR);
        // Consistent with the rest: two full bars of 3/4 make 6 beats, so bar number 2 starts at
        // beat 6 and the position 8.5 lies within it.
        transport.bar_start = (int64_t) (6.0 * (double) CLAP_BEATTIME_FACTOR);
        transport.bar_number = 2;
        transport.tsig_num = 3;
        transport.tsig_denom = 4;
        return transport;
    }
};

TEST_F (WrapperProcess, RefusesActivationWithUnusableSettings)
{
    struct Case
    {
        const char* what;
        double rate;
        uint32_t minFrames, maxFrames;
    };
    // Each row has a single fault. 768001 is just above the 768000 accepted below, and 0x80000000
    // is one more than the largest signed 32-bit number, CLAP's upper limit for frames.
    const Case refused[] = {
        { "zero rate", 0.0, 1, 512 },
        { "negative rate", -48000.0, 1, 512 },
        { "NaN rate", std::nan (""), 1, 512 },
        { "infinite rate", HUGE_VAL, 1, 512 },
        { "absurd rate", 768001.0, 1, 512 },
        { "min above max", 48000.0, 600, 512 },
        { "no frames", 48000.0, 0, 0 },
        { "more frames than hosts may announce", 48000.0, 1, 0x80000000u },
    };
    for (const auto& c : refused)
    {
        EXPECT_FALSE (instance->activate (c.rate, c.minFrames, c.maxFrames)) << c.what;
        EXPECT_FALSE (instance->isActive()) << c.what;
    }

    EXPECT_TRUE (instance->activate (768000.0, 1, 512)) << "the highest sane rate";
    instance->deactivate();
    // Equal minimum and maximum is a valid way to announce a fixed block size. The instance stays
    // active for the refusal on the next line.
    EXPECT_TRUE (instance->activate (8000.0, 512, 512));
    EXPECT_FALSE (instance->plugin()->activate (instance->plugin(), 48000.0, 1, 512)) << "already active";
}

TEST_F (WrapperProcess, RefusesCallsThatComeInTheWrongState)
{
    // The calls go to the raw plug-in table, so that they arrive in the wrong order just as
    // written.
    const auto* plugin = instance->plugin();
    qvhost::ProcessBuffers buffers ({ 2 }, { 2 }, 64);
    const auto& block = buffers.describe (64, nullptr, nullptr, nullptr);

    EXPECT_FALSE (plugin->start_processing (plugin)) << "not active";
    EXPECT_EQ (plugin->process (plugin, &block), CLAP_PROCESS_ERROR) << "not active";
    // These three return nothing. The check is that they do no harm in the wrong state, and the
    // regular activation further down must still succeed.
    plugin->reset (plugin);
    plugin->stop_processing (plugin);
    plugin->deactivate (plugin);
    EXPECT_FALSE (plugin->init (plugin)) << "initialised twice";

    ASSERT_TRUE (instance->activate (48000.0, 1, 64));
    // Active but not yet processing is a state of its own, and process has to refuse it as well.
    EXPECT_EQ (plugin->process (plugin, &block), CLAP_PROCESS_ERROR) << "not processing";
    ASSERT_TRUE (instance->startProcessing());
    EXPECT_EQ (plugin->process (plugin, nullptr), CLAP_PROCESS_ERROR);
    EXPECT_EQ (plugin->process (plugin, &block), CLAP_PROCESS_CONTINUE);

    // A plug-in pointer that is not ours is refused rather than followed.
    clap_plugin_t impostor = *plugin;
    // The copy keeps valid function pointers and loses only the instance data, so the calls reach
    // the wrapper with nothing behind them.
    impostor.plugin_data = nullptr;
    EXPECT_EQ (plugin->process (&impostor, &block), CLAP_PROCESS_ERROR);
    EXPECT_EQ (plugin->get_extension (&impostor, CLAP_EXT_PARAMS), nullptr);
}

TEST_F (WrapperProcess, RefusesAnInstanceThatWasNeverInitialised)
{
    const auto* factory = module->getFactory();
    // Comes straight from the factory without init, which leaves the plug-in in the state under
    // test; the fixture's instance only lends its host.
    const auto* plugin = factory->create_plugin (factory, instance->host(), factory->get_plugin_descriptor (factory, 0)->id);
    ASSERT_NE (plugin, nullptr);

    EXPECT_FALSE (plugin->activate (plugin, 48000.0, 1, 64));
    const auto* params = static_cast<const clap_plugin_params_t*> (plugin->get_extension (plugin, CLAP_EXT_PARAMS));
    ASSERT_NE (params, nullptr);
    // The extension is handed out before init but lists nothing, so a host that asks too early
    // sees 0 parameters.
    EXPECT_EQ (params->count (plugin), 0u);
    // Destroying must work without init too; the raw pointer has no other owner.
    plugin->destroy (plugin);
}

TEST_F (WrapperProcess, TurnsAMonoInputIntoBothOutputChannelsWithTheMonoToStereoLayout)
{
    // Must come before the rig, which activates the plug-in; once active, the layout can no longer
    // change, as the last check shows.
    ASSERT_TRUE (instance->selectLayout (1, 2));
    Rig rig (*instance, 48000.0, 64, { 1 }, { 2 });
    ASSERT_TRUE (rig.isRunning());

    // A ramp from -0.5 to 63 / 64 - 0.5, different in every frame, so a shifted or repeated sample
    // would be noticed.
    for (size_t i = 0; i < 64; ++i)
        rig.buffers.input (0, 0)[i] = (float) i / 64.0f - 0.5f;
    ASSERT_EQ (rig.run (64), CLAP_PROCESS_CONTINUE);
    for (size_t i = 0; i < 64; ++i)
    {
        ASSERT_EQ (rig.buffers.output (0, 0)[i], rig.buffers.input (0, 0)[i]) << i;
        ASSERT_EQ (rig.buffers.output (0, 1)[i], rig.buffers.input (0, 0)[i]) << i;
    }

    EXPECT_FALSE (instance->selectLayout (2, 2)) << "ports are frozen while active";
}

TEST_F (WrapperProcess, SilencesOutputsThePluginDoesNotHave)
{
    // Three channels on the main output and a second output port the plug-in never declared.
    Rig rig (*instance, 48000.0, 32, { 2 }, { 3, 2 });
    ASSERT_TRUE (rig.isRunning());
    rig.buffers.fillInputs (0.25f);
    // Preset to a level the plug-in would not produce, so an output it forgets to write shows up
    // as 7.0 and not as accidental silence.
    rig.buffers.fillOutputs (7.0f);

    ASSERT_EQ (rig.run (32), CLAP_PROCESS_CONTINUE);
    // Gain is at its default of 1.0, so the two real channels carry the input level unchanged.
    EXPECT_EQ (peakOf (rig.buffers.output (0, 0), 32), 0.25f);
    EXPECT_EQ (peakOf (rig.buffers.output (0, 1), 32), 0.25f);
    EXPECT_EQ (peakOf (rig.buffers.output (0, 2), 32), 0.0f);
    EXPECT_EQ (peakOf (rig.buffers.output (1, 0), 32), 0.0f);
    EXPECT_EQ (peakOf (rig.buffers.output (1, 1), 32), 0.0f);
}

TEST_F (WrapperProcess, TreatsChannelsAHostLeavesOutAsSilence)
{
    // The mono input here describes only the host's buffer. No layout was selected, so the
    // plug-in's port stays stereo and its second channel has no data.
    Rig rig (*instance, 48000.0, 32, { 1 }, { 2 });
    ASSERT_TRUE (rig.isRunning());
    rig.buffers.fillInputs (0.25f);
    rig.buffers.fillOutputs (7.0f);

    // The port is stereo but the host passes one channel.
    ASSERT_EQ (rig.run (32), CLAP_PROCESS_CONTINUE);
    EXPECT_EQ (peakOf (rig.buffers.output (0, 0), 32), 0.25f);
    EXPECT_EQ (peakOf (rig.buffers.output (0, 1), 32), 0.0f);

    // No input buffers at all.
    qvhost::ProcessBuffers noInputs ({}, { 2 }, 32);
    noInputs.fillOutputs (7.0f);
    // Processes directly on the instance, because the rig would pass its own buffers; the rig
    // still has to exist to keep the plug-in processing.
    ASSERT_EQ (instance->process (noInputs.describe (32, nullptr, nullptr, nullptr)), CLAP_PROCESS_CONTINUE);
    EXPECT_EQ (peakOf (noInputs.output (0, 0), 32), 0.0f);
}

TEST_F (WrapperProcess, ProcessesInPlaceBuffers)
{
    setByFlush ("Gain", 0.5);
    Rig rig (*instance, 48000.0, 32);
    ASSERT_TRUE (rig.isRunning());
    rig.buffers.makeInPlace();
    for (size_t i = 0; i < 32; ++i)
    {
        // Written after the buffers were joined, so the samples sit in the memory the output will
        // overwrite. The expected numbers are therefore computed from i and not read back from the
        // input.
        rig.buffers.input (0, 0)[i] = (float) i;
        rig.buffers.input (0, 1)[i] = -(float) i;
    }

    ASSERT_EQ (rig.run (32), CLAP_PROCESS_CONTINUE);
    for (size_t i = 0; i < 32; ++i)
    {
        ASSERT_EQ (rig.buffers.output (0, 0)[i], 0.5f * (float) i);
        ASSERT_EQ (rig.buffers.output (0, 1)[i], -0.5f * (float) i);
    }
}

TEST_F (WrapperProcess, PassesTheHostTransportToThePlayHead)
{
    setByFlush ("Probe", 1.0);
    Rig rig (*instance, 48000.0, 64);
    ASSERT_TRUE (rig.isRunning());

    const uint32_t everything = CLAP_TRANSPORT_HAS_TEMPO | CLAP_TRANSPORT_HAS_BEATS_TIMELINE | CLAP_TRANSPORT_HAS_SECONDS_TIMELINE
                                | CLAP_TRANSPORT_HAS_TIME_SIGNATURE | CLAP_TRANSPORT_IS_PLAYING | CLAP_TRANSPORT_IS_RECORDING
                                | CLAP_TRANSPORT_IS_LOOP_ACTIVE;
    auto transport = transportWith (everything);
    // Probe values are floats, so the transport numbers were chosen to be exact in that type.
    auto probe = probeBlock (rig, &transport);
    EXPECT_EQ (probe[probeBpm], 133.0f);
    EXPECT_EQ (probe[probeFlags], (float) (probeHasPosition | probePlaying | probeRecording | probeLooping));
    EXPECT_EQ (probe[probePpq], 8.5f);
    EXPECT_EQ (probe[probeSeconds], 4.0f);
    EXPECT_EQ (probe[probeSignatureNumerator], 3.0f);
    EXPECT_EQ (probe[probeSignatureDenominator], 4.0f);
    EXPECT_EQ (probe[probeBarCount], 2.0f);

    // Only what the flags promise: no tempo, no timelines, stopped.
    transport = transportWith (0);
    probe = probeBlock (rig, &transport);
    EXPECT_EQ (probe[probeBpm], -1.0f);
    EXPECT_EQ (probe[probeFlags], (float) probeHasPosition);
    EXPECT_EQ (probe[probePpq], -1.0f);
    EXPECT_EQ (probe[probeSeconds], -1.0f);
    EXPECT_EQ (probe[probeSignatureNumerator], 0.0f);

    // A free-running host without transport: no position at all.
    probe = probeBlock (rig, nullptr);
    EXPECT_EQ (probe[probeFlags], 0.0f);
    // Here the tempo reads 0 and not -1, which tells "no position at all" from "a position without
    // tempo".
    EXPECT_EQ (probe[probeBpm], 0.0f);
}

TEST_F (WrapperProcess, PassesTheRenderModeToTheProcessor)
{
    setByFlush ("Probe", 1.0);
    Rig rig (*instance, 48000.0, 64);
    ASSERT_TRUE (rig.isRunning());

    // Without a transport no position flag is set, so the render mode is the only thing that can
    // change this value.
    EXPECT_EQ (probeBlock (rig)[probeFlags], 0.0f);
    ASSERT_TRUE (instance->setRenderMode (CLAP_RENDER_OFFLINE));
    EXPECT_EQ (probeBlock (rig)[probeFlags], (float) probeNonRealtime);
    ASSERT_TRUE (instance->setRenderMode (CLAP_RENDER_REALTIME));
    EXPECT_EQ (probeBlock (rig)[probeFlags], 0.0f);
    EXPECT_FALSE (instance->setRenderMode (7));
}

TEST_F (WrapperProcess, ReportsTheTailInSamplesSaturatingAndZeroForNonsense)
{
    struct Case
    {
        const char* mode;
        uint32_t samples;
    };
    // Expected lengths are in samples: 1.5 * 48000 = 72000. The "huge" tail is capped at
    // 2147483647, the largest signed 32-bit number.
    const Case cases[] = {
        { "1.5 s", 72000u }, // 1.5 s at 48 kHz
        { "infinite", 0u },
        { "NaN", 0u },
        { "huge", 2147483647u },
        { "negative", 0u },
        { "none", 0u },
    };

    for (const auto& c : cases)
    {
        // The mode is looked up by its text, so the test does not depend on where the choice
        // stands in the list.
        const auto index = instance->textToValue (id ("Tail Mode"), c.mode);
        ASSERT_TRUE (index.has_value()) << c.mode;
        setByFlush ("Tail Mode", *index);
        // Even the 1.5 s mode reports 0 here, because seconds become samples only with the sample
        // rate given at activation.
        EXPECT_EQ (instance->tail(), 0u) << "inactive: " << c.mode;

        ASSERT_TRUE (instance->activate (48000.0, 1, 64));
        EXPECT_EQ (instance->tail(), c.samples) << c.mode;
        instance->deactivate();
    }
}

TEST_F (WrapperProcess, DeliversAResetBeforeTheNextBlock)
{
    setByFlush ("Probe", 1.0);
    Rig rig (*instance, 48000.0, 64);
    ASSERT_TRUE (rig.isRunning());

    EXPECT_EQ (probeBlock (rig)[probeResetCount], 0.0f);
    instance->reset();
    // The second call has nothing to add: a reset is only noted and carried out before the next
    // block, so both merge into one.
    instance->reset();
    EXPECT_EQ (probeBlock (rig)[probeResetCount], 1.0f) << "resets between two blocks count once";
    // No reset came in between, so the count stays at 1; a request that was not cleared would make
    // it 2.
    EXPECT_EQ (probeBlock (rig)[probeResetCount], 1.0f);
}

TEST_F (WrapperProcess, RendersBlocksLongerThanAnnouncedInPiecesAndShorterOnesAsTheyAre)
{
    setByFlush ("Probe", 1.0);
    Rig rig (*instance, 48000.0, 256);
    ASSERT_TRUE (rig.isRunning());

    auto probe = probeBlock (rig, nullptr, 17);
    EXPECT_EQ (probe[probeBlockLength], 17.0f);
    EXPECT_EQ (probe[probePreparedBlockSize], 256.0f) << "prepared with the announced maximum";

    // The host breaks its promise: 138 frames after announcing 64.
    instance->deactivate();
    ASSERT_TRUE (instance->activate (48000.0, 1, 64));
    ASSERT_TRUE (instance->startProcessing());
    ASSERT_EQ (rig.run (138), CLAP_PROCESS_CONTINUE);
    const auto* out = rig.buffers.output (0, 0);
    // 138 frames are split into 64 + 64 + 10. Each piece is a processBlock of its own and writes
    // its probe at its own start, so the second probe begins at sample 64 and the third piece at
    // 128.
    EXPECT_EQ (out[probeBlockLength], 64.0f);
    EXPECT_EQ (out[64 + probeBlockLength], 64.0f);
    EXPECT_EQ (out[128], 0.0f) << "the 10-frame piece is too short for a probe";
    // The block counter rises by one from the first piece to the second, so they were rendered in
    // order and exactly once.
    EXPECT_EQ (out[64 + probeBlockCount], out[probeBlockCount] + 1.0f);
}

TEST_F (WrapperProcess, PreparesBlocksOfAtMostTheInternalPieceSizeForHugeAnnouncements)
{
    setByFlush ("Probe", 1.0);
    Rig rig (*instance, 48000.0, 256);
    // The rig has already activated with 256, so the plug-in is taken down first to announce 2^30
    // frames.
    instance->deactivate();
    ASSERT_TRUE (instance->activate (48000.0, 1, 1u << 30));
    ASSERT_TRUE (instance->startProcessing());
    const auto probe = probeBlock (rig, nullptr, 256);
    // Preparing for the announced size would make the processor reserve memory for 2^30 frames; it
    // is told 8192 instead, and longer blocks are cut to fit.
    EXPECT_EQ (probe[probePreparedBlockSize], 8192.0f);
    EXPECT_EQ (probe[probeBlockLength], 256.0f);
}

TEST_F (WrapperProcess, PreparesAgainOnEveryActivation)
{
    setByFlush ("Probe", 1.0);
    for (const auto& [rate, frames] : { std::pair { 22050.0, 32u }, std::pair { 96000.0, 128u } })
    {
        // Built inside the loop, so each round ends with the rig taken down and the next one
        // activates anew.
        Rig rig (*instance, rate, frames);
        ASSERT_TRUE (rig.isRunning());
        const auto probe = probeBlock (rig, nullptr, frames);
        EXPECT_EQ (probe[probePreparedBlockSize], (float) frames);
    }
    Rig rig (*instance, 48000.0, 64);
    // Two activations in the loop and this one make three, so none of them skipped the prepare
    // step.
    EXPECT_EQ (probeBlock (rig)[probePrepareCount], 3.0f);
}

TEST_F (WrapperProcess, AcceptsEmptyBlocks)
{
    Rig rig (*instance, 48000.0, 64);
    ASSERT_TRUE (rig.isRunning());
    qvhost::InputEventList in;
    in.addParamValue (0, id ("Gain"), 0.25);
    // A block of 0 frames has no audio to render, but its parameter events still have to be
    // applied.
    EXPECT_EQ (rig.run (0, nullptr, &in), CLAP_PROCESS_CONTINUE);
    EXPECT_EQ (instance->value (id ("Gain")), 0.25) << "events still count";
}

TEST_F (WrapperProcess, TearsDownAnInstanceDestroyedWhileActiveAndProcessing)
{
    ASSERT_TRUE (instance->activate (48000.0, 1, 64));
    ASSERT_TRUE (instance->startProcessing());
    // Destroys without stop_processing or deactivate, so the plug-in has to clean up from its
    // busiest state. The next line uses the dot and so empties the smart pointer; it is not the
    // plug-in's own reset. Getting to the end without a crash is the result.
    instance->destroyNow();
    instance.reset();
    SUCCEED();
}

TEST_F (WrapperProcess, HandsTheProcessorSilenceInPlaceOfNonFiniteInputSamples)
{
    Rig rig (*instance, 48000.0, 8);
    ASSERT_TRUE (rig.isRunning());
    // Only the NaN and the two infinities may be replaced. The very large 1.0e30 and the subnormal
    // 1.0e-40 are finite and must pass unchanged, which rules out a simple range limit.
    const float in[8] = { 0.5f, std::nanf (""), INFINITY, -INFINITY, 1.0e30f, -0.25f, 1.0e-40f, 0.0f };
    const float expected[8] = { 0.5f, 0.0f, 0.0f, 0.0f, 1.0e30f, -0.25f, 1.0e-40f, 0.0f };
    // Both channels get the same samples, so the check covers the second channel as well as the
    // first.
    std::copy (in, in + 8, rig.buffers.input (0, 0));
    std::copy (in, in + 8, rig.buffers.input (0, 1));

    ASSERT_EQ (rig.run (8), CLAP_PROCESS_CONTINUE);
    for (size_t channel = 0; channel < 2; ++channel)
        for (size_t i = 0; i < 8; ++i)
            EXPECT_EQ (rig.buffers.output (0, channel)[i], expected[i]) << channel << " " << i;
}
