#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "plugin/processor/QuorleVorlProcessor.h"

namespace
{
constexpr double testRate = 44100.0;

void setDestination (LfoState& lfo, int destination)
{
    lfo.destination->setValue ((float) destination / 71.0f);
    ASSERT_EQ (lfo.destination->getIndex(), destination);
}

/** The editor's way of changing a shape: points, loop and waveform first, then the stamp. */
void writeShape (LfoState& lfo, float level, int waveform = -1, int loopStart = 0, int loopEnd = 127, bool bumpStamp = true)
{
    for (auto& point : lfo.points)
        point.store (level);
    lfo.loopStart.store (loopStart);
    lfo.loopEnd.store (loopEnd);
    lfo.waveform.store (waveform);
    if (bumpStamp)
        lfo.changeStamp.fetch_add (1);
}

void disableAllLfos (QuorleVorlProcessor& processor)
{
    for (auto& lfo : processor.lfos)
        lfo.enabled->setValue (0.0f);
}

/** A processor prepared at 44.1 kHz with every LFO off. */
struct PreparedProcessor
{
    PreparedProcessor()
    {
        disableAllLfos (processor);
        processor.prepareToPlay (testRate, 512);
    }

    void render (int numSamples)
    {
        juce::AudioBuffer<float> buffer (2, numSamples);
        buffer.clear();
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
    }

    QuorleVorlProcessor processor;
};
} // namespace

TEST (LfoProcessor, TheReadOutsShowNothingPlayingAfterAResetAndThePlayedValueAfterABlock)
{
    PreparedProcessor prepared;
    auto& processor = prepared.processor;
    auto& lfo = processor.lfos[0];
    lfo.enabled->setValue (1.0f);
    lfo.amount->setValue (0.75f); // depth +0.5
    setDestination (lfo, LfoDestination::echoTone);
    writeShape (lfo, 0.5f);

    for (auto& other : processor.lfos)
    {
        EXPECT_EQ (other.position.load(), -1.0f);
        EXPECT_EQ (other.modulation.load(), 0.0f);
        EXPECT_EQ (other.value.load(), 0.0f);
    }

    prepared.render (64);
    EXPECT_FLOAT_EQ (lfo.value.load(), 0.5f);
    EXPECT_FLOAT_EQ (lfo.modulation.load(), 0.25f);
    EXPECT_GT (lfo.position.load(), 0.0f);
    EXPECT_EQ (processor.lfoLastValues[0], 0.5f);

    processor.reset();
    EXPECT_EQ (lfo.position.load(), -1.0f);
    EXPECT_EQ (lfo.modulation.load(), 0.0f);
    EXPECT_EQ (lfo.value.load(), 0.0f);
    EXPECT_EQ (processor.lfoLastValues[0], 0.0f);
    EXPECT_EQ (processor.lfoPlayback[0].countdown, 0);
    EXPECT_EQ (processor.lfoPlayback[0].phase, 0.0);
}

TEST (LfoProcessor, AShapeEditIsPlayedOnlyOnceItsStampHasChanged)
{
    PreparedProcessor prepared;
    auto& processor = prepared.processor;
    auto& lfo = processor.lfos[1];
    lfo.enabled->setValue (1.0f);
    lfo.amount->setValue (1.0f);
    setDestination (lfo, LfoDestination::echoMix);

    writeShape (lfo, 0.5f);
    prepared.render (32);
    EXPECT_FLOAT_EQ (lfo.value.load(), 0.5f);

    writeShape (lfo, -0.25f, -1, 0, 127, false);
    prepared.render (32);
    EXPECT_FLOAT_EQ (lfo.value.load(), 0.5f) << "points changed without a new stamp";

    lfo.changeStamp.fetch_add (1);
    prepared.render (32);
    EXPECT_FLOAT_EQ (lfo.value.load(), -0.25f);
    EXPECT_FLOAT_EQ (lfo.modulation.load(), -0.25f);
    EXPECT_EQ (processor.lfoSeenStamps[1], (uint64_t) lfo.changeStamp.load());
}

TEST (LfoProcessor, LoopBoundsAreTakenEveryBlockAndLimitedAtTheControlStep)
{
    PreparedProcessor prepared;
    auto& processor = prepared.processor;
    auto& lfo = processor.lfos[2];
    lfo.enabled->setValue (1.0f);
    lfo.amount->setValue (1.0f);
    setDestination (lfo, LfoDestination::echoSwing);

    // Points rise by 1/127 each, so the value tells the place on the table.
    for (size_t k = 0; k < 128; ++k)
        lfo.points[k].store ((float) k / 127.0f);
    lfo.changeStamp.fetch_add (1);

    struct Case
    {
        int start, end, expectedStart, expectedEnd;
    };
    for (const auto& c : { Case { 10, 10, 10, 11 }, Case { 200, 127, 126, 127 }, Case { 40, 20, 40, 41 } })
    {
        lfo.loopStart.store (c.start); // no new stamp: loop bounds need none
        lfo.loopEnd.store (c.end);
        processor.reset();
        prepared.render (8);
        const auto& playback = processor.lfoPlayback[2];
        EXPECT_EQ (playback.loopStart, c.expectedStart) << c.start << ".." << c.end;
        EXPECT_EQ (playback.loopEnd, c.expectedEnd) << c.start << ".." << c.end;
        EXPECT_FLOAT_EQ (processor.lfoLastValues[2], (float) c.expectedStart / 127.0f);
        const auto expectedPosition = ((double) c.expectedStart + (double) (c.expectedEnd - c.expectedStart) * playback.phase) / 127.0;
        EXPECT_FLOAT_EQ (lfo.position.load(), (float) expectedPosition) << c.start << ".." << c.end;
    }
}

TEST (LfoProcessor, FreeAndSyncedRatesSetThePhaseIncrement)
{
    PreparedProcessor prepared;
    auto& processor = prepared.processor;
    auto& lfo = processor.lfos[0];
    lfo.enabled->setValue (1.0f);
    lfo.amount->setValue (1.0f);

    lfo.rate->setValue (1.0f); // 20 Hz
    prepared.render (8);
    EXPECT_DOUBLE_EQ (processor.lfoPlayback[0].increment, 20.0 / 44100.0);

    lfo.rate->setValue (lfo.rate->convertTo0to1 (1.0f));
    prepared.render (8);
    EXPECT_NEAR (processor.lfoPlayback[0].increment, 1.0 / 44100.0, 1.0e-10);

    lfo.sync->setValue (1.0f);
    lfo.rate->setValue (0.4f); // 1/4 at 120 BPM: 2 Hz
    prepared.render (8);
    EXPECT_DOUBLE_EQ (processor.lfoPlayback[0].increment, 2.0 / 44100.0);

    processor.hostBpm.store (90.0);
    lfo.rate->setValue (0.7f); // 1/16 at 90 BPM: 6 Hz
    prepared.render (8);
    EXPECT_DOUBLE_EQ (processor.lfoPlayback[0].increment, 6.0 / 44100.0);

    // A disabled LFO still runs at its rate, only without depth.
    lfo.enabled->setValue (0.0f);
    lfo.sync->setValue (0.0f);
    lfo.rate->setValue (1.0f);
    prepared.render (8);
    EXPECT_DOUBLE_EQ (processor.lfoPlayback[0].increment, 20.0 / 44100.0);
    EXPECT_EQ (lfo.modulation.load(), 0.0f);
}

TEST (LfoProcessor, RandomShapesArePublishedPerLfoAndStartOverAfterAReset)
{
    PreparedProcessor prepared;
    auto& processor = prepared.processor;
    for (auto& lfo : processor.lfos)
    {
        lfo.enabled->setValue (1.0f);
        lfo.amount->setValue (1.0f);
        lfo.rate->setValue (1.0f); // 20 Hz: a new shape every 2205 samples
        setDestination (lfo, LfoDestination::echoTone);
        writeShape (lfo, 0.0f, 6);
    }

    const auto firstShapes = [] ()
    {
        std::array<std::array<float, 128>, 3> shapes {};
        for (int n = 0; n < 3; ++n)
        {
            LfoPlayback reference;
            reference.reset (getLfoRandomSeed (n));
            generateRandomLfoTable (reference, reference.randomState);
            shapes[(size_t) n] = reference.randomPoints;
        }
        return shapes;
    }();

    const auto displayed = [&processor] (int n)
    {
        std::array<float, 128> points {};
        for (size_t k = 0; k < 128; ++k)
            points[k] = processor.lfos[(size_t) n].displayPoints[k].load();
        return points;
    };

    for (int round = 0; round < 2; ++round)
    {
        prepared.render (256);
        for (int n = 0; n < 3; ++n)
        {
            EXPECT_EQ (displayed (n), firstShapes[(size_t) n]) << "LFO " << n + 1 << ", round " << round;
            EXPECT_EQ (processor.lfoSeenGenerations[(size_t) n], 1u);
        }

        // A cycle later each LFO shows its second shape.
        prepared.render (2205);
        for (int n = 0; n < 3; ++n)
        {
            EXPECT_NE (displayed (n), firstShapes[(size_t) n]) << "LFO " << n + 1 << ", round " << round;
            EXPECT_EQ (processor.lfoSeenGenerations[(size_t) n], 2u);
        }

        processor.reset();
    }
}

TEST (LfoProcessor, AnAmountInTheMiddleModulatesNothing)
{
    PreparedProcessor prepared;
    auto& processor = prepared.processor;
    for (int n = 0; n < 3; ++n)
    {
        auto& lfo = processor.lfos[(size_t) n];
        lfo.enabled->setValue (1.0f);
        lfo.amount->setValue (0.5f);
        setDestination (lfo, n);
        writeShape (lfo, 1.0f);
    }

    prepared.render (64);
    for (int destination = 0; destination < LfoDestination::count; ++destination)
    {
        EXPECT_FALSE (processor.isDestinationModulated (destination)) << destination;
        EXPECT_EQ (processor.getModulatedValue (destination, 0.3f), 0.3f) << destination;
    }
    for (const auto& lfo : processor.lfos)
        EXPECT_EQ (lfo.modulation.load(), 0.0f);
}

TEST (LfoProcessor, TheEditorSeesWhichDestinationsAreModulatedAndByHowMuch)
{
    PreparedProcessor prepared;
    auto& processor = prepared.processor;
    auto& first = processor.lfos[0];
    auto& second = processor.lfos[1];
    auto& third = processor.lfos[2];

    for (auto* lfo : { &first, &second, &third })
    {
        lfo->enabled->setValue (1.0f);
        writeShape (*lfo, 0.8f);
    }
    first.amount->setValue (1.0f);   // +0.8
    second.amount->setValue (0.75f); // +0.4
    third.amount->setValue (0.0f);   // -0.8
    setDestination (first, LfoDestination::echoTone);
    setDestination (second, LfoDestination::echoTone);
    setDestination (third, LfoDestination::endPoint);
    third.enabled->setValue (0.0f);

    prepared.render (64);
    EXPECT_TRUE (processor.isDestinationModulated (LfoDestination::echoTone));
    EXPECT_FALSE (processor.isDestinationModulated (LfoDestination::endPoint)) << "disabled";
    EXPECT_FALSE (processor.isDestinationModulated (LfoDestination::echoMix));
    EXPECT_FLOAT_EQ (processor.getModulatedValue (LfoDestination::echoTone, 0.1f), 1.0f) << "1.2 limited to 1 first";
    EXPECT_FLOAT_EQ (processor.getModulatedValue (LfoDestination::echoTone, -0.5f), 0.5f);
    EXPECT_EQ (processor.getModulatedValue (LfoDestination::echoMix, 0.25f), 0.25f);

    third.enabled->setValue (1.0f);
    prepared.render (64);
    EXPECT_TRUE (processor.isDestinationModulated (LfoDestination::endPoint));
    EXPECT_FLOAT_EQ (processor.getModulatedValue (LfoDestination::endPoint, 0.5f), 0.0f);
}

TEST (LfoProcessor, AnEditorThreadWritingShapesWhileAudioRendersIsSafe)
{
    PreparedProcessor prepared;
    auto& processor = prepared.processor;
    for (int n = 0; n < 3; ++n)
    {
        auto& lfo = processor.lfos[(size_t) n];
        lfo.enabled->setValue (1.0f);
        lfo.amount->setValue (1.0f);
        lfo.rate->setValue (1.0f);
        setDestination (lfo, n == 0 ? LfoDestination::echoTone : n == 1 ? LfoDestination::taps : LfoDestination::endPoint);
    }

    std::atomic<bool> running { true };
    std::atomic<int> editorRounds { 0 };
    std::thread editor ([&]
    {
        int round = 0;
        while (running.load())
        {
            auto& lfo = processor.lfos[(size_t) (round % 3)];
            const auto level = (float) (round % 7) / 7.0f;
            writeShape (lfo, level, round % 8 == 0 ? 6 : -1, round % 20, 127 - round % 30);
            (void) processor.isDestinationModulated (LfoDestination::echoTone);
            (void) processor.getModulatedValue (LfoDestination::echoTone, 0.5f);
            (void) processor.getModulatedEchoSnapshot();
            for (const auto& shown : processor.lfos)
                (void) shown.displayPoints[(size_t) (round % 128)].load();
            editorRounds.store (++round);
        }
    });

    // Render until both sides have done plenty, so the two really overlap.
    for (int block = 0; block < 400 || editorRounds.load() < 400; ++block)
        prepared.render (37 + block % 50);

    running.store (false);
    editor.join();

    for (const auto& lfo : processor.lfos)
    {
        EXPECT_GE (lfo.value.load(), -1.0f);
        EXPECT_LE (lfo.value.load(), 1.0f);
    }
}
