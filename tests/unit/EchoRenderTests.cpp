#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plugin/processor/QuorleVorlProcessor.h"
#include "support/RealtimeGuard.h"

namespace
{
void setPlain (juce::RangedAudioParameter* parameter, float plain)
{
    parameter->setValue (parameter->convertTo0to1 (plain));
}

void setSwitch (juce::RangedAudioParameter* parameter, bool on)
{
    parameter->setValue (on ? 1.0f : 0.0f);
}

struct EchoRender : ::testing::Test
{
    EchoRender()
    {
        processor.prepareToPlay (48000.0, 512);
    }

    /** Runs one block in place and returns it. */
    juce::AudioBuffer<float>& run (juce::AudioBuffer<float>& buffer)
    {
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        return buffer;
    }

    QuorleVorlProcessor processor;
};
} // namespace

TEST_F (EchoRender, TheSnapshotReadsEveryEchoParameter)
{
    setSwitch (processor.echoSync, false);
    setPlain (processor.echoTime, 1.5f);
    processor.echoTone->setValue (0.25f);
    processor.echoMix->setValue (0.75f);
    processor.echoSwing->setValue (0.5f);
    processor.echoDucking->setValue (0.125f);
    setPlain (processor.echoTail, 0.425f);
    setPlain (processor.echoSteps, 40.0f);
    setSwitch (processor.echoPingPong, true);
    setSwitch (processor.echoPendulum, true);
    processor.tapLevels[5]->setValue (0.5f);
    setSwitch (processor.tapPanFlips[7], true);

    const auto snapshot = processor.getEchoSnapshot (32);

    EXPECT_TRUE (snapshot.active);
    EXPECT_FLOAT_EQ (snapshot.time, 1.5f);
    EXPECT_EQ (snapshot.glideBaseTime, 0.0f);
    EXPECT_FLOAT_EQ (snapshot.tone, 0.25f);
    EXPECT_FLOAT_EQ (snapshot.mix, 0.75f);
    EXPECT_FLOAT_EQ (snapshot.swing, 0.5f);
    EXPECT_FLOAT_EQ (snapshot.ducking, 0.125f);
    EXPECT_FLOAT_EQ (snapshot.tail, 0.425f);
    EXPECT_EQ (snapshot.steps, 32); // the tap count limits the steps
    EXPECT_TRUE (snapshot.pingPong);
    EXPECT_TRUE (snapshot.pendulum);
    EXPECT_FLOAT_EQ (snapshot.levels[0], 0.77272725f);
    EXPECT_FLOAT_EQ (snapshot.levels[5], 0.5f);
    EXPECT_TRUE (snapshot.panFlips[7]);
    EXPECT_FALSE (snapshot.panFlips[6]);

    EXPECT_EQ (processor.getEchoSnapshot (64).steps, 40);

    setSwitch (processor.dspBypass, false);
    EXPECT_FALSE (processor.getEchoSnapshot (64).active);
}

TEST_F (EchoRender, ASyncedEchoTimeIsTheDivisionAtTheHostTempo)
{
    // Defaults: synced, normalised 0.4 = "1/4"; at 120 BPM half a second, at 90 BPM two thirds.
    EXPECT_FLOAT_EQ (processor.getEchoSnapshot (64).time, 0.5f);
    processor.hostBpm.store (90.0);
    EXPECT_FLOAT_EQ (processor.getEchoSnapshot (64).time, 60.0f / 90.0f);

    processor.echoTime->setValue (0.0f); // "8/1": 32 beats
    EXPECT_FLOAT_EQ (processor.getEchoSnapshot (64).time, 32.0f * 60.0f / 90.0f);
    processor.echoTime->setValue (1.0f); // "1/64"
    EXPECT_FLOAT_EQ (processor.getEchoSnapshot (64).time, 0.0625f * 60.0f / 90.0f);
}

TEST_F (EchoRender, HardClipClampsSoftClipSaturatesAndNeitherActsWithTheEffectOff)
{
    // The first block after prepare holds no echo yet and the default mix keeps the dry signal
    // at full level, so the output is the input through the clip stage.
    const float input[] = { -3.0f, -1.0f, -0.5f, 0.0f, 0.25f, 0.99f, 1.5f, 20.0f };
    constexpr int length = (int) std::size (input);

    const struct
    {
        bool hard, soft, effectOn;
    } cases[] = {
        { false, false, true }, { true, false, true }, { false, true, true }, { true, true, true }, { true, true, false }, { false, true, false },
    };

    for (const auto& c : cases)
    {
        QuorleVorlProcessor fresh;
        fresh.prepareToPlay (48000.0, 512);
        fresh.hardClip.store (c.hard);
        fresh.softClip.store (c.soft);
        setSwitch (fresh.dspBypass, c.effectOn);

        juce::AudioBuffer<float> buffer (2, length);
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < length; ++i)
                buffer.setSample (channel, i, input[i]);

        juce::MidiBuffer midi;
        fresh.processBlock (buffer, midi);

        for (int channel = 0; channel < 2; ++channel)
        {
            for (int i = 0; i < length; ++i)
            {
                float expected = input[i];
                if (c.effectOn && c.hard)
                    expected = std::max (-1.0f, std::min (1.0f, input[i]));
                else if (c.effectOn && c.soft)
                    expected = (float) std::tanh ((double) input[i]);

                EXPECT_NEAR (buffer.getSample (channel, i), expected, 1.0e-6)
                    << "hard " << c.hard << " soft " << c.soft << " on " << c.effectOn << " sample " << i;
            }
        }
    }
}

TEST_F (EchoRender, TapMetersRiseByMaximumAndAResetMeterIsRaisedAgain)
{
    // Factory pattern, synced 1/4 at 120 BPM: tap 1 sounds 24000 samples after the input, tap 5
    // at 48000. A steady input keeps tap 1's meter lit from then on.
    juce::AudioBuffer<float> buffer (2, 512);
    auto steadyBlock = [&]
    {
        for (int channel = 0; channel < 2; ++channel)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), 0.5f, 512);
        run (buffer);
    };

    for (int block = 0; block < 46; ++block)
        steadyBlock();

    EXPECT_EQ (processor.tapPeaks[0].load(), 0.0f); // 46 x 512 < 24000 < 47 x 512

    steadyBlock();
    const double gain = 1.0 / std::sqrt ((51.0 * 51 + 37.0 * 37 + 23.0 * 23 + 15.0 * 15) / (66.0 * 66));
    const float tap1 = (float) (51.0 / 66.0 * gain);
    EXPECT_NEAR (processor.tapPeaks[0].load(), tap1, 1.0e-6);
    EXPECT_EQ (processor.tapPeaks[1].load(), 0.0f);
    EXPECT_EQ (processor.tapPeaks[4].load(), 0.0f);

    // A larger value is never lowered; a meter the editor took is raised again while it sounds.
    processor.tapPeaks[0].store (5.0f);
    steadyBlock();
    EXPECT_EQ (processor.tapPeaks[0].load(), 5.0f);

    processor.tapPeaks[0].exchange (0.0f);
    steadyBlock();
    EXPECT_NEAR (processor.tapPeaks[0].load(), tap1, 1.0e-6);
}

TEST_F (EchoRender, TheProcessingSwitchFadesTheEchoesOutWithinTwentyMilliseconds)
{
    processor.echoMix->setValue (0.75f); // dry 0.5 while active
    juce::AudioBuffer<float> buffer (2, 480);

    auto fill = [&buffer] (int block)
    {
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (channel, i, 0.3f * std::sin (0.01f * (float) (block * 480 + i) + (float) channel));
    };

    fill (0);
    run (buffer);
    EXPECT_NEAR (buffer.getSample (0, 100), 0.5f * 0.3f * std::sin (1.0f), 1.0e-6);

    setSwitch (processor.dspBypass, false);

    for (int block = 1; block <= 3; ++block)
    {
        fill (block);
        juce::AudioBuffer<float> input (buffer);
        run (buffer);

        // 20 ms at 48 kHz is 960 samples: two blocks of 480.
        if (block == 3)
        {
            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < 480; ++i)
                    ASSERT_EQ (buffer.getSample (channel, i), input.getSample (channel, i)) << block << " " << i;
        }
    }
}

TEST_F (EchoRender, TailLengthFollowsTimeStepsTailSwingAndTheLfos)
{
    struct Case
    {
        const char* what;
        bool sync;
        float seconds; // free time, or ignored when synced
        float tail, swing;
        int steps;
        int lfoDestination; // -1 for none
        float lfoAmount;
        double expected;
    };

    const Case cases[] = {
        // 1 s, 4 steps, tail 0.5: last tap 1.75 s, floor (ln 0.005 / ln 0.5) = 7 passes of 1 s.
        { "time 1 s, 4 steps, tail 0.5", false, 1.0f, 0.5f, 0.0f, 4, -1, 0.5f, 1.75 + 7.0 },
        // Synced 1/4 at 120 BPM, 64 steps, no tail: tap 64 at 0.5 x 16.75.
        { "synced defaults", true, 0.0f, 0.0f, 0.0f, 64, -1, 0.5f, 0.5 * 16.75 },
        // Swing pushes the last tap when steps - 1 is odd.
        { "swing 1, 64 steps", true, 0.0f, 0.0f, 1.0f, 64, -1, 0.5f, 0.5 * 16.875 },
        { "swing 1, 5 steps", false, 1.0f, 0.0f, 1.0f, 5, -1, 0.5f, 2.0 },
        // Tail 0.85: floor (ln 0.005 / ln 0.85) = 32 passes.
        { "tail 0.85", false, 0.5f, 0.85f, 0.0f, 2, -1, 0.5f, 0.5 * 1.25 + 32 * 0.25 },
        { "tail below 0.005", false, 1.0f, 0.004f, 0.0f, 4, -1, 0.5f, 1.75 },
        // An LFO on the synced time at full depth reaches the longest division, 8/1 = 16 s.
        { "LFO on synced time", true, 0.0f, 0.0f, 0.0f, 4, 0, 1.0f, 16.0 * 1.75 },
        // An LFO on the tail at full depth (amount 0 is depth -1, also counted in full).
        { "LFO on tail", false, 1.0f, 0.0f, 0.0f, 4, 3, 0.0f, 1.75 + 32 * 1.0 },
        // An LFO on the end point can use every tap.
        { "LFO on end point", false, 1.0f, 0.0f, 0.0f, 4, 71, 1.0f, 16.75 },
        // An LFO on the swing at full depth.
        { "LFO on swing", false, 1.0f, 0.0f, 0.0f, 4, 4, 1.0f, 1.875 },
    };

    for (const auto& c : cases)
    {
        QuorleVorlProcessor fresh;
        fresh.prepareToPlay (48000.0, 512);
        setSwitch (fresh.echoSync, c.sync);
        if (! c.sync)
            setPlain (fresh.echoTime, c.seconds);
        setPlain (fresh.echoTail, c.tail);
        fresh.echoSwing->setValue (c.swing);
        setPlain (fresh.echoSteps, (float) c.steps);

        for (auto& lfo : fresh.lfos)
            lfo.amount->setValue (0.5f); // depth 0

        if (c.lfoDestination >= 0)
        {
            fresh.lfos[1].amount->setValue (c.lfoAmount);
            fresh.lfos[1].destination->setValue (fresh.lfos[1].destination->convertTo0to1 ((float) c.lfoDestination));
        }

        EXPECT_NEAR (fresh.getTailLengthSeconds(), c.expected, 1.0e-4) << c.what;
    }
}

TEST_F (EchoRender, TailLengthIsZeroWhenOffAndSaturatesBelowWhatClapReadsAsEndless)
{
    setSwitch (processor.dspBypass, false);
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    setSwitch (processor.dspBypass, true);

    // The longest tail: 8/1 at 30 BPM is 64 s, limited to 32; 64 steps; tail 0.85:
    // 32 x 16.75 + 32 passes x 512 = 16920 s, at 192 kHz more samples than CLAP carries.
    processor.prepareToPlay (192000.0, 512);
    processor.hostBpm.store (30.0);
    processor.echoTime->setValue (0.0f);
    setPlain (processor.echoTail, 0.85f);

    const double seconds = processor.getTailLengthSeconds();
    EXPECT_LT (std::round (seconds * 192000.0), 2147483647.0);
    EXPECT_GT (std::round (seconds * 192000.0), 2147483600.0);

    processor.prepareToPlay (48000.0, 512);
    EXPECT_NEAR (processor.getTailLengthSeconds(), 32.0 * 16.75 + 32.0 * 512.0, 1.0e-6);

    // A broken tempo never gives a non-finite tail.
    processor.hostBpm.store (std::numeric_limits<double>::quiet_NaN());
    const double broken = processor.getTailLengthSeconds();
    EXPECT_TRUE (std::isfinite (broken));
    EXPECT_GE (broken, 0.0);
}

TEST_F (EchoRender, TwoProcessorsShareOneAllocationThread)
{
    QuorleVorlProcessor second;
    second.prepareToPlay (44100.0, 256);

    auto pool = EchoEngine::History::getSharedPool();
    EXPECT_EQ (pool->thread.getThreadName(), "Vorl delay allocation");
    EXPECT_GE (pool->thread.getNumClients(), 2);
    EXPECT_TRUE (processor.engine.getHistory().holdsPool());
    EXPECT_TRUE (second.engine.getHistory().holdsPool());

    const auto clients = pool->thread.getNumClients();
    second.releaseResources();
    EXPECT_EQ (pool->thread.getNumClients(), clients - 1);
    EXPECT_TRUE (pool->thread.isThreadRunning());
    EXPECT_EQ (second.engine.getHistory().getMappedBlocks(), -1);
}

TEST_F (EchoRender, InRealTimeABlockNeitherAllocatesNorMapsNorLocks)
{
    if (! qvtest::RealtimeGuard::countsMappingsAndLocks())
        GTEST_SKIP() << "the sanitizers own malloc in this build";

    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    processor.softClip.store (true);

    auto fill = [&buffer] (int block)
    {
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < 512; ++i)
                buffer.setSample (channel, i, 0.4f * std::sin (0.013f * (float) (block * 512 + i) + (float) channel));
    };

    for (int block = 0; block < 20; ++block)
    {
        fill (block);
        processor.processBlock (buffer, midi);
    }

    int64_t allocations = 0, mappings = 0, locks = 0;

    for (int block = 20; block < 400; ++block)
    {
        // The host moves parameters between blocks: longer time, more steps, tail, pendulum.
        if (block == 100)
        {
            setSwitch (processor.echoSync, false);
            setPlain (processor.echoTime, 3.5f);
            setPlain (processor.echoTail, 0.8f);
            setSwitch (processor.echoPendulum, true);
            setSwitch (processor.echoPingPong, true);
        }
        if (block == 200)
            setSwitch (processor.dspBypass, false);
        if (block == 250)
            setSwitch (processor.dspBypass, true);

        fill (block);
        qvtest::RealtimeGuard guard;
        processor.processBlock (buffer, midi);
        const auto counts = guard.counts();
        allocations += counts.allocations;
        mappings += counts.mappings;
        locks += counts.locks;
    }

    EXPECT_EQ (allocations, 0);
    EXPECT_EQ (mappings, 0);
    EXPECT_EQ (locks, 0);
}
