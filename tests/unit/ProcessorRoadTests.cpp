/*
 * Runs QuorleVorlProcessor block by block as a host would and reads its public state afterwards.
 * ProcessorRoad attaches a play head under the test's control and prepares the processor; a new
 * transport state, tempo or switch position is followed by a block in which the processor picks it
 * up. EchoClearing builds on it with a delay short enough to find within a few blocks, to learn
 * whether stored echoes survive a start, a reset or a bypass. Two tests without the fixture cover
 * program names and the data that instances share.
 */
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "plugin/processor/QuorleVorlProcessor.h"

namespace
{
/** A play head whose position the test sets between blocks. */
class FakePlayHead final : public juce::AudioPlayHead
{
public:
    // An empty optional tells the processor that the host has no position at all; report with an
    // empty tempo gives a position that merely lacks one.
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    void report (juce::Optional<double> bpm, bool playing)
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setIsPlaying (playing);
        position = info;
    }

    juce::Optional<PositionInfo> position;
};

struct ProcessorRoad : ::testing::Test
{
    ProcessorRoad()
    {
        processor.setPlayHead (&playHead);
        processor.prepareToPlay (48000.0, 512);
    }

    // Feeds silence and drops the output, so only the processor's fields matter afterwards.
    void runBlock (int numSamples = 64)
    {
        juce::AudioBuffer<float> buffer (2, numSamples);
        buffer.clear();
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
    }

    static void setSwitch (tivorn::TivornParameterBool* parameter, bool on)
    {
        parameter->setValueNotifyingHost (on ? 1.0f : 0.0f);
    }

    void fillPeaks (float value)
    {
        for (auto& peak : processor.tapPeaks)
            peak.store (value);
    }

    bool allPeaksAre (float value) const
    {
        for (auto& peak : processor.tapPeaks)
            if (peak.load() != value)
                return false;
        return true;
    }

    QuorleVorlProcessor processor;
    FakePlayHead playHead;
};
} // namespace

TEST_F (ProcessorRoad, InvalidRatesAndBlockSizesFallBackTo44100And256)
{
    const double rates[] = { 0.0, -48000.0, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity() };
    for (auto rate : rates)
    {
        processor.prepareToPlay (rate, 0);
        EXPECT_EQ (processor.sampleRate, 44100.0) << rate;
        EXPECT_EQ (processor.blockSize, 256) << rate;
        runBlock();
    }

    processor.prepareToPlay (96000.0, -5);
    EXPECT_EQ (processor.sampleRate, 96000.0);
    EXPECT_EQ (processor.blockSize, 256);
}

TEST_F (ProcessorRoad, HostTempoIsTakenOnlyWhenItIsUsable)
{
    EXPECT_EQ (processor.hostBpm.load(), 120.0);

    struct Step
    {
        juce::Optional<double> reported;
        double expected;
    };
    // The unusable tempos come in a row after 90, so each must leave 90 in place; 1.0e9 is finite
    // and positive, so there is an upper limit as well. The last step shows that good values are
    // still taken afterwards.
    const Step steps[] = {
        { 90.0, 90.0 },
        { 0.0, 90.0 },
        { -30.0, 90.0 },
        { std::numeric_limits<double>::quiet_NaN(), 90.0 },
        { std::numeric_limits<double>::infinity(), 90.0 },
        { 1.0e9, 90.0 },
        { juce::nullopt, 90.0 },
        { 174.5, 174.5 },
    };

    for (const auto& step : steps)
    {
        playHead.report (step.reported, false);
        runBlock();
        EXPECT_EQ (processor.hostBpm.load(), step.expected);
    }

    playHead.position = juce::nullopt;
    runBlock();
    EXPECT_EQ (processor.hostBpm.load(), 174.5) << "a host without a position changes nothing";
}

TEST_F (ProcessorRoad, TransportStopZeroesTheTapMetersOnlyWithClearOnStart)
{
    for (const bool clearOnStart : { true, false })
    {
        processor.clearOnStart = clearOnStart;
        playHead.report (120.0, true);
        runBlock();
        EXPECT_TRUE (processor.lastPlaying);

        // Filled between the two blocks: the block with the transport stopped is the one that has
        // to zero them, or leave them with the option off.
        fillPeaks (0.5f);
        playHead.report (120.0, false);
        runBlock();
        EXPECT_FALSE (processor.lastPlaying) << "the transport is followed in every case";
        EXPECT_EQ (allPeaksAre (0.0f), clearOnStart);
    }
}

TEST_F (ProcessorRoad, ActivationForgetsTheTransport)
{
    playHead.report (120.0, true);
    runBlock();
    ASSERT_TRUE (processor.lastPlaying);

    // Preparing and releasing both reset the flag, so a transport that is still running is seen as
    // newly started by the next block.
    processor.prepareToPlay (48000.0, 512);
    EXPECT_FALSE (processor.lastPlaying);

    runBlock();
    processor.releaseResources();
    EXPECT_FALSE (processor.lastPlaying);
}

TEST_F (ProcessorRoad, SwitchingTheEffectOffRaisesAndConsumesTheClearRequestInOneBlock)
{
    runBlock();
    EXPECT_FALSE (processor.bypassed);

    // The parameter works the other way round from its name: off makes the processor bypassed, on
    // lets it process.
    setSwitch (processor.dspBypass, false);
    runBlock();
    EXPECT_TRUE (processor.bypassed);
    EXPECT_TRUE (processor.bypassState);
    // Already false after the same block that saw the switch, so the request is not left over for
    // a later block.
    EXPECT_FALSE (processor.pendingClear);

    setSwitch (processor.dspBypass, true);
    runBlock();
    EXPECT_FALSE (processor.bypassed);
    EXPECT_FALSE (processor.bypassState);
    EXPECT_FALSE (processor.pendingClear);
}

TEST_F (ProcessorRoad, MonoInputIsCopiedToTheRightChannelBeforeRendering)
{
    processor.releaseResources();
    auto layout = processor.getBusesLayout();
    layout.inputBuses.getReference (0) = juce::AudioChannelSet::mono();
    ASSERT_TRUE (processor.setBusesLayout (layout));
    processor.prepareToPlay (48000.0, 32);

    juce::AudioBuffer<float> buffer (2, 32);
    for (int i = 0; i < 32; ++i)
    {
        buffer.setSample (0, i, 0.25f * std::sin (0.3f * (float) i));
        buffer.setSample (1, i, 99.0f); // whatever the host left in the unused channel
    }
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    // Exact equality needs the 99 replaced before rendering and both channels treated alike from
    // then on.
    for (int i = 0; i < 32; ++i)
        ASSERT_EQ (buffer.getSample (1, i), buffer.getSample (0, i)) << "sample " << i;
}

TEST (ProcessorEntry, EveryProgramIsCalledDefault)
{
    QuorleVorlProcessor processor;
    EXPECT_EQ (processor.getProgramName (0), "Default");
    EXPECT_EQ (processor.getProgramName (5), "Default");
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_TRUE (processor.hasEditor());
}

TEST (ProcessorEntry, InstancesShareOneImageRecordWhileAnyLives)
{
    // A weak pointer watches the record without keeping it alive, so it expires once the inner
    // scope has destroyed both processors.
    std::weak_ptr<SharedData> observed;
    {
        QuorleVorlProcessor first;
        QuorleVorlProcessor second;
        EXPECT_EQ (first.sharedData.get(), second.sharedData.get());
        observed = first.sharedData;
    }
    EXPECT_TRUE (observed.expired()) << "the last instance releases the shared image";

    QuorleVorlProcessor third;
    EXPECT_NE (third.sharedData, nullptr);
}

namespace
{
/** An impulse goes in, something may happen, then the echo 10 ms later is listened for. */
struct EchoClearing : ProcessorRoad
{
    EchoClearing()
    {
        setSwitch (processor.echoSync, false);
        auto* time = processor.echoTime;
        // The text is turned into the normalised 0 to 1 value the parameter expects. At 48000 Hz,
        // 10 ms are 480 samples.
        time->setValueNotifyingHost (time->getValueForText ("10 ms"));
        playHead.report (120.0, false);
        processor.prepareToPlay (48000.0, 256);
    }

    // The impulse's own block covers samples 0 to 255, so the echo at 480 is still to come when
    // the callback runs. The result is the sum of four peak magnitudes, two blocks by two
    // channels, not an energy in the strict sense.
    float echoEnergyAfter (const std::function<void()>& between)
    {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;

        buffer.clear();
        buffer.setSample (0, 0, 1.0f);
        buffer.setSample (1, 0, 1.0f);
        processor.processBlock (buffer, midi);

        between();

        float energy = 0.0f;
        for (int block = 0; block < 2; ++block) // samples 256..767 hold the echo at 480
        {
            buffer.clear();
            processor.processBlock (buffer, midi);
            for (int channel = 0; channel < 2; ++channel)
                energy += buffer.getMagnitude (channel, 0, 256);
        }
        return energy;
    }
};
} // namespace

TEST_F (EchoClearing, EchoesArriveWhenNothingClearsThem)
{
    // The reference for the tests below: their silence means something only because the echo
    // exceeds 0.01 when left alone.
    EXPECT_GT (echoEnergyAfter ([] {}), 0.01f);
}

TEST_F (EchoClearing, TransportStartForgetsTheEchoesOnlyWithClearOnStart)
{
    for (const bool clearOnStart : { true, false })
    {
        processor.clearOnStart = clearOnStart;
        // A stopped block first makes the later report a real start; on the second pass the
        // transport is still playing from the first.
        playHead.report (120.0, false);
        runBlock();
        const auto energy = echoEnergyAfter ([this] { playHead.report (120.0, true); });
        if (clearOnStart)
            EXPECT_EQ (energy, 0.0f);
        else
            EXPECT_GT (energy, 0.01f);
    }
}

TEST_F (EchoClearing, HostResetForgetsTheEchoesOnlyWithClearOnReset)
{
    for (const bool clearOnReset : { true, false })
    {
        processor.clearOnReset = clearOnReset;
        const auto energy = echoEnergyAfter ([this] { processor.reset(); });
        if (clearOnReset)
            EXPECT_EQ (energy, 0.0f);
        else
            EXPECT_GT (energy, 0.01f);
    }
}

TEST_F (EchoClearing, ABriefSwitchOffForgetsTheEchoesOnlyWithClearOnBypass)
{
    for (const bool clearOnBypass : { true, false })
    {
        processor.clearOnBypass = clearOnBypass;
        const auto energy = echoEnergyAfter ([this]
                                             {
                                                 setSwitch (processor.dspBypass, false);
                                                 // Without a block in between, the processor would
                                                 // not see the off state at all. Even if this one
                                                 // moves the delay on by 32 samples, the two blocks
                                                 // after it cover 288 to 799 and still hold the echo
                                                 // at 480.
                                                 runBlock (32);
                                                 setSwitch (processor.dspBypass, true);
                                             });
        if (clearOnBypass)
            EXPECT_EQ (energy, 0.0f);
        else
            EXPECT_GT (energy, 0.01f);
    }
}
