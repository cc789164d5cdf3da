/*
 * Runs the LFOs over each audio block and feeds the echo engine with the settings they have moved.
 * renderLfoBlock refreshes its copies of the drawn shapes, gathers the block's settings and takes
 * one of three routes: a single plain engine call, the output-stage route for tone, mix and
 * ducking, or the general route that compares whole snapshots. The two modulated routes merge
 * neighbouring control steps into fewer engine calls and share the outputPoints buffer.
 * publishLfoReadOuts then puts the block-end values into atomics, and the getters at the end work
 * from those and the parameters.
 */
#include "plugin/processor/QuorleVorlProcessor.h"

#include <cmath>
#include <cstring>

namespace
{
/** The waveform kind of a random shape; the audio side tells only this one apart. */
constexpr int32_t randomWaveform = 6;

// Compares bytes, not numbers: 0.0f and -0.0f count as different, which only costs the caller some
// extra work. The elements must lie inside the object, as in std::array, or sizeof would measure
// the wrong thing.
template <typename Array>
bool isSameBits (const Array& a, const Array& b)
{
    return std::memcmp (a.data(), b.data(), sizeof (a)) == 0;
}

// A parameter that does not exist yet counts as off; a value of exactly 0.5 counts as on.
bool isSwitchOn (const juce::RangedAudioParameter* parameter)
{
    return parameter != nullptr && parameter->getValue() >= 0.5f;
}
} // namespace

void QuorleVorlProcessor::resetLfos()
{
    lfoLastValues.fill (0.0f);

    for (int n = 0; n < numLfos; ++n)
    {
        lfoPlayback[(size_t) n].reset (getLfoRandomSeed (n));
        // With the seen stamp back at 0, an LFO whose change stamp is anything else has its shape
        // copied afresh in the next block.
        lfoSeenStamps[(size_t) n] = 0;
        lfoSeenGenerations[(size_t) n] = 0;

        auto& lfo = lfos[(size_t) n];
        lfo.position.store (-1.0f);
        lfo.modulation.store (0.0f);
        lfo.value.store (0.0f);
    }
}

void QuorleVorlProcessor::setLfoSampleRate (double rate)
{
    for (auto& playback : lfoPlayback)
        playback.sampleRate = rate;
}

float QuorleVorlProcessor::getLfoDepth (int lfoIndex) const
{
    const auto& lfo = lfos[(size_t) lfoIndex];
    if (lfo.amount == nullptr || ! isSwitchOn (lfo.enabled))
        return 0.0f;

    // The middle of the travel is no modulation: an amount of 0.5 gives 0, 0.25 gives -0.5 and 1
    // gives 1. A negative depth turns the shape's movement round.
    return 2.0f * lfo.amount->getValue() - 1.0f;
}

int QuorleVorlProcessor::getLfoDestination (int lfoIndex) const
{
    const auto* destination = lfos[(size_t) lfoIndex].destination;
    if (destination == nullptr)
        return -1;

    const auto index = destination->getIndex();
    return index >= 0 && index < LfoDestination::count ? index : -1;
}

// renderLfoBlock asks once per LFO and block, so a knob moved meanwhile takes effect with the next
// block and the settings hold still for a whole pass of the control loop.
LfoBlockSettings QuorleVorlProcessor::getLfoBlockSettings (int lfoIndex) const
{
    const auto& lfo = lfos[(size_t) lfoIndex];

    LfoBlockSettings settings;
    settings.loopStart = lfo.loopStart.load (std::memory_order_relaxed);
    settings.loopEnd = lfo.loopEnd.load (std::memory_order_relaxed);
    settings.random = lfo.waveform.load (std::memory_order_relaxed) == randomWaveform;
    settings.depth = getLfoDepth (lfoIndex);
    settings.destination = getLfoDestination (lfoIndex);

    if (lfo.rate != nullptr)
        settings.rate = getLfoRateHz (lfo.rate->getPlainValue(), lfo.rate->getValue(), isSwitchOn (lfo.sync), hostBpm.load());

    return settings;
}

LfoModulationContext QuorleVorlProcessor::getLfoModulationContext() const
{
    LfoModulationContext context;
    context.echoTime = echoTime;
    context.echoTail = echoTail;
    context.echoTimeValue = echoTime != nullptr ? echoTime->getValue() : 0.0f;
    context.echoTailValue = echoTail != nullptr ? echoTail->getValue() : 0.0f;
    context.echoSync = isSwitchOn (echoSync);
    context.hostBpm = (float) hostBpm.load();
    return context;
}

EchoSnapshot QuorleVorlProcessor::applyModulation (const EchoSnapshot& snapshot, int tapCount, const float outputs[numLfos],
                                                   const float values[numLfos], const float depths[numLfos],
                                                   const int destinations[numLfos]) const
{
    LfoModulationInputs inputs;
    for (size_t n = 0; n < (size_t) numLfos; ++n)
    {
        inputs.outputs[n] = outputs[n];
        inputs.values[n] = values[n];
        inputs.depths[n] = depths[n];
        inputs.destinations[n] = destinations[n];
    }

    return applyLfoModulation (snapshot, tapCount, getLfoModulationContext(), inputs);
}

void QuorleVorlProcessor::renderLfoBlock (juce::AudioBuffer<float>& buffer, int numSamples, const EchoSnapshot& snapshot, int tapCount)
{
    std::array<LfoBlockSettings, numLfos> settings;
    std::array<const float*, numLfos> drawnPoints {};
    LfoModulationInputs inputs;
    bool modulating = false;

    for (size_t n = 0; n < (size_t) numLfos; ++n)
    {
        auto& lfo = lfos[n];

        // The stamp is read before the copy, so an edit landing during the copy is copied again next block.
        const auto stamp = (uint64_t) lfo.changeStamp.load (std::memory_order_acquire);
        if (stamp != lfoSeenStamps[n])
        {
            for (size_t point = 0; point < (size_t) LfoState::numPoints; ++point)
                lfoPointCopies[n][point] = lfo.points[point].load (std::memory_order_relaxed);
            lfoSeenStamps[n] = stamp;
        }

        settings[n] = getLfoBlockSettings ((int) n);
        drawnPoints[n] = lfoPointCopies[n].data();
        inputs.depths[n] = settings[n].depth;
        inputs.destinations[n] = settings[n].destination;
        modulating = modulating || std::abs (settings[n].depth) > lfoDepthThreshold;
    }

    if (! modulating)
    {
        engine.process (buffer, 0, numSamples, snapshot);
        // The LFOs run on although they move nothing, so an Amount turned up later joins the shape
        // in mid-run instead of at its start.
        advanceLfosWithoutModulation (lfoPlayback, settings, drawnPoints, lfoLastValues, numSamples,
                                      lfoReadOutViewers.load (std::memory_order_relaxed) > 0);
        publishLfoReadOuts (settings);
        return;
    }

    const auto context = getLfoModulationContext();

    std::array<bool, numLfos> idle {};
    // Idle asks for exactly 0, not for the threshold: a very small depth beside a stronger LFO
    // still takes part.
    for (size_t n = 0; n < (size_t) numLfos; ++n)
        idle[n] = settings[n].depth == 0.0f;

    if (modulatesOnlyOutputStage (inputs))
    {
        renderOutputStageLfoBlock (buffer, numSamples, snapshot, tapCount, settings, drawnPoints, idle, inputs);
        publishLfoReadOuts (settings);
        return;
    }

    // Consecutive pieces whose modulated snapshots are identical go to the engine as one call: the
    // engine renders a stretch alike however it is cut, and a flat stretch of a shape, a time on the
    // same millisecond or an unchanged end point then costs one call instead of one per 8 samples.
    // Pieces that differ only in tone, mix, ducking, tap levels, step count and a gliding time go
    // as one call too, with a point for each change, so that the taps are read over the whole
    // stretch and the engine's per-call set-up runs once.
    EchoSnapshot pending, latest;
    // pending is the snapshot the open call starts with, and latest is the one in force at its
    // end, after its points. They are equal until the first point is added.
    int pendingStart = 0, pendingLength = 0, numPoints = 0;
    // Flat stretches of a shape repeat the same inputs, and the same inputs make the same snapshot.
    LfoModulationInputs pendingInputs;

    const auto flush = [&]
    {
        if (pendingLength > 0)
            engine.process (buffer, pendingStart, pendingLength, pending, outputPoints.data(), numPoints);
    };

    runLfoControlLoop (lfoPlayback, settings, drawnPoints, lfoLastValues, numSamples, idle,
                       [&] (int start, int length, const std::array<float, numLfos>& outputs)
                       {
                           inputs.outputs = outputs;
                           inputs.values = lfoLastValues;

                           // Depths and destinations do not change within the block, so comparing
                           // outputs and values is enough to tell that the snapshot would come out
                           // the same.
                           if (pendingLength > 0 && isSameBits (inputs.outputs, pendingInputs.outputs)
                               && isSameBits (inputs.values, pendingInputs.values))
                           {
                               pendingLength += length;
                               return;
                           }

                           pendingInputs = inputs;
                           const auto modulated = applyLfoModulation (snapshot, tapCount, context, inputs);

                           // latest and not pending is the yardstick: once a point has moved the
                           // tone, going back to the opening tone is a change and needs a point of
                           // its own.
                           if (pendingLength > 0 && isSameEchoSnapshot (modulated, latest))
                           {
                               pendingLength += length;
                               return;
                           }

                           if (pendingLength > 0 && numPoints < (int) outputPoints.size()
                               && isSameEchoSnapshotBesidesPoints (modulated, pending))
                           {
                               // Levels and steps go along only when they change: the engine then
                               // keeps its tap set-up as it is.
                               auto& point = outputPoints[(size_t) numPoints];
                               // Points count from the start of their call: with pendingStart 64,
                               // a piece at 80 gets offset 16. Assigning the whole point also
                               // wipes the steps, time and levels an earlier call left in this
                               // slot.
                               point = { start - pendingStart, modulated.tone, modulated.mix, modulated.ducking };

                               if (modulated.steps != latest.steps)
                                   point.steps = modulated.steps;

                               if (modulated.time != latest.time)
                                   point.time = modulated.time;

                               if (std::memcmp (modulated.levels, latest.levels, sizeof (modulated.levels)) != 0)
                               {
                                   // modulated is gone when this callback returns, but the engine
                                   // is given the levels only at the flush. They are therefore
                                   // kept in this point's own row, which is not reused until the
                                   // call has been sent.
                                   auto& levels = pointLevels[(size_t) numPoints];
                                   std::memcpy (levels.data(), modulated.levels, sizeof (modulated.levels));
                                   point.levels = levels.data();
                               }

                               ++numPoints;
                               latest = modulated;
                               pendingLength += length;
                               return;
                           }

                           // The open call must go out before pending, the start and the point
                           // count are overwritten, because flush reads them by reference.
                           flush();
                           pending = latest = modulated;
                           pendingStart = start;
                           pendingLength = length;
                           numPoints = 0;
                       });

    // The last call is still open when the loop ends; without this the end of the block would stay
    // unprocessed.
    flush();

    publishLfoReadOuts (settings);
}

// inputs must arrive with its depths and destinations set; its outputs and values are overwritten
// here.
void QuorleVorlProcessor::renderOutputStageLfoBlock (juce::AudioBuffer<float>& buffer, int numSamples, const EchoSnapshot& snapshot,
                                                     int tapCount, const std::array<LfoBlockSettings, numLfos>& settings,
                                                     const std::array<const float*, numLfos>& drawnPoints,
                                                     const std::array<bool, numLfos>& idle, LfoModulationInputs& inputs)
{
    // Every piece's snapshot is this one with its own tone, mix and ducking: the whole block goes
    // to the engine in calls of up to one output point per piece.
    inputs.outputs = {};
    inputs.values = lfoLastValues;
    // Tone, mix and ducking of this base never reach the engine: the first piece finds no open
    // call and puts its own values in. The rest of it stays as it is for the whole block.
    auto base = applyLfoModulation (snapshot, tapCount, getLfoModulationContext(), inputs);
    int callStart = 0, callLength = 0, numPoints = 0;
    OutputStageValues latest;

    const auto flush = [&]
    {
        if (callLength > 0)
            engine.process (buffer, callStart, callLength, base, outputPoints.data(), numPoints);
    };

    runLfoControlLoop (lfoPlayback, settings, drawnPoints, lfoLastValues, numSamples, idle,
                       [&] (int start, int length, const std::array<float, numLfos>& outputs)
                       {
                           inputs.outputs = outputs;
                           const auto values = getModulatedOutputStage (snapshot, inputs);

                           if (callLength > 0 && isSameBits (std::array<float, 3> { values.tone, values.mix, values.ducking },
                                                             std::array<float, 3> { latest.tone, latest.mix, latest.ducking }))
                           {
                               callLength += length;
                               return;
                           }

                           latest = values;

                           // One call covers its opening piece and as many changes as outputPoints
                           // holds, 128. A block of 2048 samples in pieces of 8, all different,
                           // makes 256 pieces: the first call takes 129 and the second the other
                           // 127.
                           if (callLength > 0 && numPoints < (int) outputPoints.size())
                           {
                               outputPoints[(size_t) numPoints++] = { start - callStart, values.tone, values.mix, values.ducking };
                               callLength += length;
                               return;
                           }

                           flush();
                           base.tone = values.tone;
                           base.mix = values.mix;
                           base.ducking = values.ducking;
                           callStart = start;
                           callLength = length;
                           numPoints = 0;
                       });

    flush();
}

void QuorleVorlProcessor::publishLfoReadOuts (const std::array<LfoBlockSettings, numLfos>& settings)
{
    for (size_t n = 0; n < (size_t) numLfos; ++n)
    {
        const auto& playback = lfoPlayback[n];
        auto& lfo = lfos[n];
        // Each read-out stands on its own: plain stores are enough.
        lfo.position.store (playback.getDisplayPosition(), std::memory_order_relaxed);
        // The signed depth goes in, so depth -0.5 with a shape value of 0.8 is published as -0.4.
        // getModulatedValue adds these up as they are.
        lfo.modulation.store (settings[n].depth * playback.value, std::memory_order_relaxed);
        lfo.value.store (playback.value, std::memory_order_relaxed);

        // The points are stored only for a new generation, not in each block. A shape drawn while
        // the LFO was not set to random is published once it is.
        if (settings[n].random && playback.randomGeneration != lfoSeenGenerations[n])
        {
            for (size_t point = 0; point < (size_t) LfoState::numPoints; ++point)
                lfo.displayPoints[point].store (playback.randomPoints[point], std::memory_order_relaxed);
            lfoSeenGenerations[n] = playback.randomGeneration;
        }
    }
}

bool QuorleVorlProcessor::isLfoActiveFor (int lfoIndex, int destination) const
{
    const auto& lfo = lfos[(size_t) lfoIndex];
    return lfo.amount != nullptr && isSwitchOn (lfo.enabled)
           && std::abs (lfo.amount->getValue() - 0.5f) > lfoDepthThreshold
           && getLfoDestination (lfoIndex) == destination;
}

bool QuorleVorlProcessor::isDestinationModulated (int destination) const
{
    for (int n = 0; n < numLfos; ++n)
        if (isLfoActiveFor (n, destination))
            return true;

    return false;
}

float QuorleVorlProcessor::getModulatedValue (int destination, float base) const
{
    float sum = 0.0f;
    for (int n = 0; n < numLfos; ++n)
        if (isLfoActiveFor (n, destination))
            sum += lfos[(size_t) n].modulation.load();

    // The contributions are summed before limiting, so opposite LFOs cancel out: base 0.9 with 0.5
    // and -0.4 gives 1.0, whereas limiting after each one would give 0.6.
    return juce::jlimit (0.0f, 1.0f, base + juce::jlimit (-1.0f, 1.0f, sum));
}

EchoSnapshot QuorleVorlProcessor::getModulatedEchoSnapshot() const
{
    LfoModulationInputs inputs;
    for (int n = 0; n < numLfos; ++n)
    {
        const auto& lfo = lfos[(size_t) n];
        const auto destination = getLfoDestination (n);
        const bool active = isLfoActiveFor (n, destination);

        // An inactive LFO is given 0 because its published modulation may still be the one from
        // before it was switched off.
        inputs.outputs[(size_t) n] = active ? lfo.modulation.load() : 0.0f;
        inputs.depths[(size_t) n] = active ? getLfoDepth (n) : 0.0f;
        inputs.values[(size_t) n] = lfo.value.load();
        inputs.destinations[(size_t) n] = destination;
    }

    const auto tapCount = getTapCount();
    return applyLfoModulation (getEchoSnapshot (tapCount), tapCount, getLfoModulationContext(), inputs);
}
