/*
 * Runs a complete processor block by block and checks what its three LFOs do to the read-outs, the
 * editor's snapshot and the echo itself. Tests write parameters, shape points and loop bounds the
 * way an editor would, call processBlock, then read the atomics and the playback state that the
 * block left behind. A parameter or shape change therefore shows in the read-outs after the next
 * rendered block, and reset() takes playback back to its start. The later tests compare rendered
 * audio sample by sample, run an editor thread beside the rendering, and count allocations and
 * locks.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "plugin/processor/QuorleVorlProcessor.h"
#include "support/RealtimeGuard.h"

namespace
{
// Several expectations spell out 44100 or lengths derived from it, such as 2205 samples for one
// cycle at 20 Hz, so a new rate here means changing those as well.
constexpr double testRate = 44100.0;

// Takes a destination index and sets it through the parameter's normalised value, then reads the
// index back, so a scale that no longer fits the list of destinations shows up here and not as a
// puzzling modulation result.
void setDestination (LfoState& lfo, int destination)
{
    lfo.destination->setValue ((float) destination / 71.0f);
    // A fatal assertion in a helper returns from the helper alone; the calling test is marked as
    // failed but carries on.
    ASSERT_EQ (lfo.destination->getIndex(), destination);
}

/** The editor's way of changing a shape: points, loop and waveform first, then the stamp. */
void writeShape (LfoState& lfo, float level, int waveform = -1, int loopStart = 0, int loopEnd = 127, bool bumpStamp = true)
{
    // With all points equal, the LFO has the same value at every phase, so a test can render any
    // number of samples and still know the exact value to expect.
    for (auto& point : lfo.points)
        point.store (level);
    lfo.loopStart.store (loopStart);
    lfo.loopEnd.store (loopEnd);
    // In these tests -1 plays the stored points and 6 plays generated random shapes.
    lfo.waveform.store (waveform);
    // The stamp tells the processor to take up the points. Raised before the stores above, it
    // could make the audio thread pick up a half-written shape and then see no reason to load it
    // again.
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
        // Comes before prepareToPlay, so a test starts with no LFO contributing and switches on
        // just the ones it examines.
        disableAllLfos (processor);
        processor.prepareToPlay (testRate, 512);
    }

    // Feeds silence and drops the output, because the tests using it look at state and read-outs.
    // The length may exceed the 512 samples given to prepareToPlay: one test asks for 2205 in a
    // single call.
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

    // No block has been rendered yet. The position for "nothing playing" is -1 because 0 is a real
    // place on the table.
    for (auto& other : processor.lfos)
    {
        EXPECT_EQ (other.position.load(), -1.0f);
        EXPECT_EQ (other.modulation.load(), 0.0f);
        EXPECT_EQ (other.value.load(), 0.0f);
    }

    prepared.render (64);
    EXPECT_FLOAT_EQ (lfo.value.load(), 0.5f);
    // An amount of 0.75 gives a depth of 2 * 0.75 - 1 = 0.5, and the modulation is value times
    // depth: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ (lfo.modulation.load(), 0.25f);
    EXPECT_GT (lfo.position.load(), 0.0f);
    EXPECT_EQ (processor.lfoLastValues[0], 0.5f);

    // Has to clear the atomics the editor reads as well as the audio thread's own playback state,
    // or an editor would go on showing a value that is no longer played.
    processor.reset();
    EXPECT_EQ (lfo.position.load(), -1.0f);
    EXPECT_EQ (lfo.modulation.load(), 0.0f);
    EXPECT_EQ (lfo.value.load(), 0.0f);
    EXPECT_EQ (processor.lfoLastValues[0], 0.0f);
    EXPECT_EQ (processor.lfoPlayback[0].countdown, 0);
    EXPECT_EQ (processor.lfoPlayback[0].phase, 0.0);
}

TEST (LfoProcessor, LfosThatChangeNothingWorkOutTheirValuesOnlyForAnEditorShowingThem)
{
    PreparedProcessor prepared;
    auto& processor = prepared.processor;
    auto& lfo = processor.lfos[2];
    lfo.enabled->setValue (1.0f);
    lfo.amount->setValue (0.5f); // depth 0: the factory state
    writeShape (lfo, 0.5f);

    prepared.render (512);
    EXPECT_GT (lfo.position.load(), 0.0f); // the play position always moves on
    EXPECT_EQ (lfo.value.load(), 0.0f);

    // This is a count of viewers and not a flag, so each increment needs its matching decrement.
    // With a viewer present the value is worked out even though a depth of 0 keeps it from
    // changing the sound.
    processor.lfoReadOutViewers.fetch_add (1);
    prepared.render (512);
    EXPECT_EQ (lfo.value.load(), 0.5f);
    EXPECT_EQ (processor.lfoLastValues[2], 0.5f);
    processor.lfoReadOutViewers.fetch_sub (1);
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

    // The loop bounds and waveform are passed with their earlier values, so the points are the one
    // thing that differs, and the stamp stays as it was.
    writeShape (lfo, -0.25f, -1, 0, 127, false);
    prepared.render (32);
    EXPECT_FLOAT_EQ (lfo.value.load(), 0.5f) << "points changed without a new stamp";

    // Nothing but the stamp changes here, which shows that the points stored earlier were waiting
    // for it.
    lfo.changeStamp.fetch_add (1);
    prepared.render (32);
    EXPECT_FLOAT_EQ (lfo.value.load(), -0.25f);
    EXPECT_FLOAT_EQ (lfo.modulation.load(), -0.25f);
    // The processor remembers the stamp it has loaded; as long as the two agree, it has no shape
    // to fetch.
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

    // Start and end as an editor might store them, then the bounds that should really be played.
    struct Case
    {
        int start, end, expectedStart, expectedEnd;
    };
    // The start is limited to 126 to leave room for an end at least one point later. So 10..10
    // becomes 10..11, 200..127 becomes 126..127, and the reversed 40..20 becomes 40..41.
    for (const auto& c : { Case { 10, 10, 10, 11 }, Case { 200, 127, 126, 127 }, Case { 40, 20, 40, 41 } })
    {
        lfo.loopStart.store (c.start); // no new stamp: loop bounds need none
        lfo.loopEnd.store (c.end);
        // Puts the phase back to 0, so the first control step of each case reads the table exactly
        // at the loop start.
        processor.reset();
        prepared.render (8);
        const auto& playback = processor.lfoPlayback[2];
        EXPECT_EQ (playback.loopStart, c.expectedStart) << c.start << ".." << c.end;
        EXPECT_EQ (playback.loopEnd, c.expectedEnd) << c.start << ".." << c.end;
        // The last value was taken at the start of the 8 samples, at phase 0, so it is the point
        // at the loop start: 10 / 127 in the first case.
        EXPECT_FLOAT_EQ (processor.lfoLastValues[2], (float) c.expectedStart / 127.0f);
        // The position is published after the phase has moved on, so it lies a little beyond the
        // loop start. For a loop of 10..11 and phase p it is (10 + p) / 127.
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

    // The rate is converted to a normalised float and back, which may not return exactly 1 Hz,
    // hence the tolerance in the check below.
    lfo.rate->setValue (lfo.rate->convertTo0to1 (1.0f));
    prepared.render (8);
    EXPECT_NEAR (processor.lfoPlayback[0].increment, 1.0 / 44100.0, 1.0e-10);

    lfo.sync->setValue (1.0f);
    // At 120 BPM there are 120 / 60 = 2 quarter notes a second, so one cycle per quarter note is 2
    // Hz.
    lfo.rate->setValue (0.4f); // 1/4 at 120 BPM: 2 Hz
    prepared.render (8);
    EXPECT_DOUBLE_EQ (processor.lfoPlayback[0].increment, 2.0 / 44100.0);

    // The tempo is stored directly and has to survive the block. At 90 BPM there are 1.5 beats a
    // second with four sixteenths each, which gives 6 Hz.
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
        // The flat zero points are there to be ignored: with waveform 6 the displayed shape must
        // come from the generator.
        writeShape (lfo, 0.0f, 6);
    }

    // Works out the expected first shapes apart from the processor, from the same seed and
    // generator. Each LFO has its own seed number, so a mix-up between LFOs would show.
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

    // Copies the atomics into a plain array so that whole shapes can be compared exactly.
    const auto displayed = [&processor] (int n)
    {
        std::array<float, 128> points {};
        for (size_t k = 0; k < 128; ++k)
            points[k] = processor.lfos[(size_t) n].displayPoints[k].load();
        return points;
    };

    // The second round repeats the first after a reset, so it passes only if the seeds and the
    // generation counters start over too.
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
    // The shapes stand at their maximum of 1, so any depth other than 0 would show clearly.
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
        // Compared exactly: an unmodulated value must come back unchanged, without a rounding trip
        // through a sum.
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
    // This LFO is set up completely but switched off below, so the first half shows that a
    // disabled LFO does not count as modulating its destination.
    setDestination (third, LfoDestination::endPoint);
    third.enabled->setValue (0.0f);

    prepared.render (64);
    EXPECT_TRUE (processor.isDestinationModulated (LfoDestination::echoTone));
    EXPECT_FALSE (processor.isDestinationModulated (LfoDestination::endPoint)) << "disabled";
    EXPECT_FALSE (processor.isDestinationModulated (LfoDestination::echoMix));
    EXPECT_FLOAT_EQ (processor.getModulatedValue (LfoDestination::echoTone, 0.1f), 1.0f) << "1.2 limited to 1 first";
    // The base of -0.5 makes the order of limiting visible. The sum 0.8 + 0.4 is first limited to
    // 1, giving 0.5; adding the full 1.2 would give 0.7.
    EXPECT_FLOAT_EQ (processor.getModulatedValue (LfoDestination::echoTone, -0.5f), 0.5f);
    EXPECT_EQ (processor.getModulatedValue (LfoDestination::echoMix, 0.25f), 0.25f);

    third.enabled->setValue (1.0f);
    prepared.render (64);
    EXPECT_TRUE (processor.isDestinationModulated (LfoDestination::endPoint));
    // A depth of -1 turns 0.8 into -0.8, and 0.5 - 0.8 = -0.3 is limited to the lower end, 0.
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
    // The thread uses the processor and both atomics by reference, so it must be joined before
    // they go out of scope.
    std::thread editor ([&]
    {
        int round = 0;
        while (running.load())
        {
            auto& lfo = processor.lfos[(size_t) (round % 3)];
            const auto level = (float) (round % 7) / 7.0f;
            // Varies everything the audio thread may pick up: levels from 0 to 6/7, a random shape
            // every eighth round, loop starts from 0 to 19 and loop ends from 98 to 127.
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

    // The flag must fall before the join, or the editor loop would never end.
    running.store (false);
    editor.join();

    // Which shape was played last depends on timing, so the range is all that can be checked here.
    for (const auto& lfo : processor.lfos)
    {
        EXPECT_GE (lfo.value.load(), -1.0f);
        EXPECT_LE (lfo.value.load(), 1.0f);
    }
}

namespace
{
/** A processor with a short echo, a busy pattern and three LFOs on "Echo Time", "Taps" and "End Point". */
void setUpThreeLfos (QuorleVorlProcessor& processor, bool flatShapes = false, bool outputStage = false, bool tapsOnly = false)
{
    processor.echoSync->setValue (0.0f);
    processor.echoTime->setValue (processor.echoTime->convertTo0to1 (0.05f));
    processor.echoMix->setValue (0.5f);
    processor.echoTail->setValue (0.5f);
    processor.echoSteps->setValue (processor.echoSteps->convertTo0to1 (16.0f));
    processor.echoPingPong->setValue (1.0f);
    // Levels repeat as 0.25, 0.30, 0.35 and 0.40, so neighbouring taps differ and a modulated tap
    // at the wrong step changes the sound.
    for (size_t k = 0; k < 16; ++k)
        processor.tapLevels[k]->setValue (0.25f + 0.05f * (float) (k % 4));

    // The output stage: the tone and the mix move, the third LFO (on the time) has no depth.
    const int destinations[3] = { outputStage ? LfoDestination::echoTone : LfoDestination::echoTime,
                                  outputStage ? LfoDestination::echoMix : LfoDestination::taps,
                                  outputStage ? LfoDestination::echoTime : LfoDestination::endPoint };
    // Taps only: the time LFO has no depth, so the window and the end point move nothing else.
    const float amounts[3] = { tapsOnly ? 0.5f : 0.6f, 0.0f, outputStage ? 0.5f : 0.85f };
    const float rates[3] = { 0.9f, 0.95f, 0.7f };
    // Flat shapes (all random) repeat the same modulation for many control steps.
    const int waveforms[3] = { flatShapes ? 6 : -1, 6, flatShapes ? 6 : -1 };

    for (size_t n = 0; n < 3; ++n)
    {
        auto& lfo = processor.lfos[n];
        lfo.enabled->setValue (1.0f);
        // As depths, 0.6 is +0.2, 0.0 is the full -1, 0.85 is +0.7, and 0.5 is none.
        lfo.amount->setValue (amounts[n]);
        lfo.rate->setValue (rates[n]);
        setDestination (lfo, destinations[n]);
        // LFO n gets n + 1 whole sine periods across the table, so the three shapes differ and
        // change from one control step to the next.
        for (size_t k = 0; k < 128; ++k)
            lfo.points[k].store (std::sin ((float) k / 127.0f * 6.2831855f * (float) (n + 1)));
        lfo.waveform.store (waveforms[n]);
        lfo.loopStart.store (n == 2 ? 20 : 0);
        lfo.loopEnd.store (n == 2 ? 90 : 127);
        lfo.changeStamp.fetch_add (1);
    }
}

/** Renders a fixed noise burst followed by silence in blocks of the given size. */
juce::AudioBuffer<float> renderInBlocks (int blockSize, int total, bool flatShapes, bool outputStage = false, bool tapsOnly = false)
{
    // A new processor for each call means no echo tail or random state carries over, and two
    // renders differ in block size alone.
    QuorleVorlProcessor processor;
    setUpThreeLfos (processor, flatShapes, outputStage, tapsOnly);
    processor.prepareToPlay (testRate, 512);

    juce::AudioBuffer<float> output (2, total);
    // The seed is fixed and the whole input is drawn before rendering starts, so every block size
    // gets identical samples.
    juce::Random random (20240601);
    for (int i = 0; i < total; ++i)
    {
        const auto sample = i < 3000 ? random.nextFloat() * 2.0f - 1.0f : 0.0f;
        output.setSample (0, i, sample);
        output.setSample (1, i, i < 3000 ? random.nextFloat() * 2.0f - 1.0f : 0.0f);
    }

    juce::MidiBuffer midi;
    for (int start = 0; start < total; start += blockSize)
    {
        // The last block may be shorter: 12000 samples in blocks of 512 leave 224 at the end.
        const auto length = std::min (blockSize, total - start);
        // Refers to the samples of the output buffer without copying them, so processBlock
        // replaces the input there with the result.
        juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), 2, start, length);
        processor.processBlock (block, midi);
    }
    return output;
}
} // namespace

TEST (LfoProcessor, TheOutputIsTheSameWhateverTheHostBlockSize)
{
    constexpr int total = 12000;

    // Blocks of 8 samples render each control step in a call of its own: the reference.
    for (const int setUp : { 0, 1, 2, 3, 4, 5 })
    {
        // The bits of the set-up number choose the options: 1 for flat shapes, 2 for the output
        // stage, 4 for taps only. Stopping at 5 leaves out the output stage combined with taps
        // only.
        const bool flatShapes = (setUp & 1) != 0, outputStage = (setUp & 2) != 0, tapsOnly = (setUp & 4) != 0;
        const auto reference = renderInBlocks (8, total, flatShapes, outputStage, tapsOnly);

        // The LFOs really move the echo: the result differs from the dry input after the first echo.
        float wetEnergy = 0.0f;
        // The input is silent from sample 3000 on, so whatever sounds there comes from the echo.
        // Without this check, two silent renders would pass as equal.
        for (int i = 3000; i < total; ++i)
            wetEnergy += std::abs (reference.getSample (0, i));
        EXPECT_GT (wetEnergy, 1.0f);

        // A block of 1 splits a control step over eight calls, 13 and 100 end in the middle of a
        // step, and 512 holds 64 whole steps.
        for (const int blockSize : { 100, 1, 13, 512 })
        {
            const auto other = renderInBlocks (blockSize, total, flatShapes, outputStage, tapsOnly);
            int differences = 0, first = -1;
            // Channels are compared one after the other, so the reported sample is the first in
            // the left channel if that differs at all, even when the right one differs earlier.
            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < total; ++i)
                    if (other.getSample (channel, i) != reference.getSample (channel, i))
                    {
                        ++differences;
                        first = first < 0 ? i : first;
                    }
            EXPECT_EQ (differences, 0) << "block size " << blockSize << (flatShapes ? ", flat shapes" : ", moving shapes")
                                       << (outputStage ? ", on the output stage" : "") << (tapsOnly ? ", taps only" : "")
                                       << ", first difference at sample " << first;
        }
    }
}

TEST (LfoProcessor, WithoutDepthTheEchoIsRenderedAsIfThereWereNoLfos)
{
    // Both renders set the amounts to the middle and differ only in whether the LFOs are enabled.
    const auto render = [] (bool lfosOn)
    {
        QuorleVorlProcessor processor;
        setUpThreeLfos (processor);
        for (auto& lfo : processor.lfos)
        {
            lfo.amount->setValue (0.5f);
            lfo.enabled->setValue (lfosOn ? 1.0f : 0.0f);
        }
        processor.prepareToPlay (testRate, 512);

        juce::AudioBuffer<float> buffer (2, 4096);
        buffer.clear();
        // Impulses at different places and with different signs keep the channels apart, so
        // swapped channels would show with ping-pong on.
        buffer.setSample (0, 0, 1.0f);
        buffer.setSample (1, 5, -0.5f);
        juce::MidiBuffer midi;
        juce::AudioBuffer<float> result (2, 4096 * 3);
        for (int block = 0; block < 3; ++block)
        {
            processor.processBlock (buffer, midi);
            for (int channel = 0; channel < 2; ++channel)
                result.copyFrom (channel, block * 4096, buffer, channel, 0, 4096);
            // The block comes back holding the output, which would otherwise go in again as new
            // input.
            buffer.clear();
        }
        return result;
    };

    const auto withLfos = render (true);
    const auto withoutLfos = render (false);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < withLfos.getNumSamples(); ++i)
            ASSERT_EQ (withLfos.getSample (channel, i), withoutLfos.getSample (channel, i)) << channel << ", " << i;
}

TEST (LfoProcessor, TheModulatedSnapshotForTheEditorFollowsTheReadOuts)
{
    PreparedProcessor prepared;
    auto& processor = prepared.processor;
    processor.echoSteps->setValue (processor.echoSteps->convertTo0to1 (4.0f));
    for (size_t k = 0; k < 64; ++k)
        processor.tapLevels[k]->setValue (0.2f);

    auto& endPoint = processor.lfos[0];
    endPoint.enabled->setValue (1.0f);
    setDestination (endPoint, LfoDestination::endPoint);
    writeShape (endPoint, 1.0f);

    struct Case
    {
        float amount;
        int expectedSteps;
    };
    // The amounts give depths of +1, -1, 0 and +0.5. From 4 steps, the first two run into the
    // limits of 64 and 1, and the third changes nothing. The last adds half of the 63 steps
    // between 1 and 64: 4 + 31.5 = 35.5, expected as 36.
    for (const auto& c : { Case { 1.0f, 64 }, Case { 0.0f, 1 }, Case { 0.5f, 4 }, Case { 0.75f, 36 } })
    {
        endPoint.amount->setValue (c.amount);
        prepared.render (16);
        EXPECT_EQ (processor.getModulatedEchoSnapshot().steps, c.expectedSteps) << "amount " << c.amount;
    }

    // The "Taps" window at its centre over 9 steps, from a second LFO whose value is 0.
    endPoint.enabled->setValue (0.0f);
    processor.echoSteps->setValue (processor.echoSteps->convertTo0to1 (9.0f));
    auto& taps = processor.lfos[1];
    taps.enabled->setValue (1.0f);
    taps.amount->setValue (1.0f);
    setDestination (taps, LfoDestination::taps);
    writeShape (taps, 0.0f);
    prepared.render (16);

    const auto snapshot = processor.getModulatedEchoSnapshot();
    // Over 9 steps, neighbours lie 1/8 = 0.125 apart and the window reaches 0.14 to each side. The
    // raised cosine leaves the neighbours a share of about 0.028, lifting them from 0.2 to about
    // 0.222.
    const auto share = (1.0f + std::cos (3.14159265f * 0.125f / 0.14f)) / 2.0f;
    EXPECT_EQ (snapshot.steps, 9);
    EXPECT_FLOAT_EQ (snapshot.levels[4], 1.0f);
    EXPECT_NEAR (snapshot.levels[3], 0.2f + 0.8f * share, 1.0e-6f);
    EXPECT_NEAR (snapshot.levels[5], 0.2f + 0.8f * share, 1.0e-6f);
    // Step 2 lies 0.25 from the centre, outside the window, and step 10 is beyond the 9 steps;
    // both keep their own level.
    EXPECT_FLOAT_EQ (snapshot.levels[2], 0.2f);
    EXPECT_FLOAT_EQ (snapshot.levels[10], 0.2f);

    // Modulation elsewhere leaves the time exactly as the plain snapshot has it, synced or free.
    for (const bool synced : { true, false })
    {
        processor.echoSync->setValue (synced ? 1.0f : 0.0f);
        processor.echoTime->setValue (0.37f);
        // No block is rendered in this loop: the snapshot reads the time and sync parameters at
        // the moment of the call.
        EXPECT_EQ (processor.getModulatedEchoSnapshot().time, processor.getEchoSnapshot (64).time) << synced;
        EXPECT_EQ (processor.getModulatedEchoSnapshot().glideBaseTime, 0.0f);
    }

    // An LFO on the time leaves the unmodulated time for the glide.
    taps.amount->setValue (0.75f);
    setDestination (taps, LfoDestination::echoTime);
    writeShape (taps, 1.0f);
    prepared.render (16);
    const auto timed = processor.getModulatedEchoSnapshot();
    EXPECT_EQ (timed.glideBaseTime, processor.getEchoSnapshot (64).time);
    // The loop above ended with sync off and the time at 0.37. A depth of 0.5 times a value of 1
    // adds 0.5, and 0.87 stays below the limit of 1.
    EXPECT_EQ (timed.time, processor.echoTime->convertFrom0to1 (processor.echoTime->getValue() + 0.5f));
}

TEST (LfoProcessor, RenderingWithThreeLfosNeitherAllocatesNorLocks)
{
    if (! qvtest::RealtimeGuard::countsMappingsAndLocks())
        GTEST_SKIP() << "the sanitizers own malloc in this build";

    QuorleVorlProcessor processor;
    setUpThreeLfos (processor);
    processor.prepareToPlay (testRate, 512);

    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    const auto run = [&] (int blocks)
    {
        for (int block = 0; block < blocks; ++block)
        {
            // The buffer is filled again for every block because processing replaces its contents;
            // the values run from -0.5 to about 0.49.
            for (int i = 0; i < 512; ++i)
                for (int channel = 0; channel < 2; ++channel)
                    buffer.setSample (channel, i, (float) ((i * 37 + block) % 101) / 101.0f - 0.5f);
            processor.processBlock (buffer, midi);
        }
    };
    // Runs before the guard exists, so one-time work in the first blocks is not counted.
    run (16); // warm up

    qvtest::RealtimeGuard guard;
    run (400); // several random cycles and shape publications
    // Makes the processor load a shape while the guard is counting, so that path is covered as
    // well.
    processor.lfos[0].changeStamp.fetch_add (1);
    run (4);
    // The counts are taken before the expectations, whose own failure messages may allocate.
    const auto counts = guard.counts();
    EXPECT_EQ (counts.allocations, 0);
    EXPECT_EQ (counts.mappings, 0);
    EXPECT_EQ (counts.locks, 0);
}
