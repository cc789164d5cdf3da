#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

/** What one LFO plays during one audio block, taken from its parameters and record at the block start. */
struct LfoBlockSettings
{
    int32_t loopStart = 0;
    int32_t loopEnd = 127;
    bool random = false;
    /** Hz, before the control step's limits. */
    double rate = 1.0;
    /** 2 x amount - 1 while enabled, else 0. */
    float depth = 0.0f;
    /** 0..71; anything else modulates nothing. */
    int destination = 0;
};

/** The audio thread's playback state of one LFO. */
struct LfoPlayback
{
    static constexpr int numPoints = 128;
    static constexpr int lastPoint = numPoints - 1;
    /** Samples between two control steps. */
    static constexpr int controlInterval = 8;
    static constexpr uint32_t constructionRandomState = 0x6d2b79f5u;

    std::array<float, numPoints> randomPoints {};
    double sampleRate = 44100.0;
    /** 0..1 through the loop. */
    double phase = 0.0;
    /** Phase step per sample. */
    double increment = 0.0;
    /** Shape value, ramped between control steps for the read-outs. */
    float value = 0.0f;
    float valueStep = 0.0f;
    /** value x depth, ramped like value. */
    float output = 0.0f;
    float outputStep = 0.0f;
    uint32_t randomState = constructionRandomState;
    uint64_t randomGeneration = 0;
    /** The loop used at the last control step. */
    int32_t loopStart = 0;
    int32_t loopEnd = lastPoint;
    /** Samples left to the next control step. */
    int32_t countdown = 0;
    bool randomActive = false;

    /** Back to the start with the given generator seed; the sample rate stays. */
    void reset (uint32_t randomSeed) noexcept;

    /** Evaluates the shape at the current phase and sets up the ramps to the next step, 8 samples on.
        drawnPoints are the 128 points of the drawn shape, used unless the settings ask for random. */
    void controlStep (const float* drawnPoints, const LfoBlockSettings& settings) noexcept;

    /** The first half of a control step: the random shape, the loop and the increment; answers the
        table the step plays. */
    const float* takeStepSettings (const float* drawnPoints, const LfoBlockSettings& settings) noexcept;
    /** The second half: the shape at the phase and the ramps to the next step. */
    void evaluateStep (const float* table, float depth) noexcept;

    /** Moves on by numSamples samples; every wrap of the phase draws a new random shape while random. */
    void advance (int numSamples) noexcept;

    /** Moves only the phase on by numSamples samples, with the same additions, wraps and random
        shapes as advance; value, output and countdown stay. Long stretches inside one binade of
        the phase are added in one go, since every addition there rounds by the same amount. */
    void advancePhase (int numSamples) noexcept;

    /** One sample of advance. */
    void advanceOneSample() noexcept
    {
        value += valueStep;
        output += outputStep;
        phase += increment;

        if (phase >= 1.0)
            wrapPhase();

        --countdown;
    }

    /** Loop position as a fraction of the last point, for the editor's read-out. */
    float getDisplayPosition() const noexcept;

private:
    /** The increment last worked out, and the rate and sample rate it was worked out for. */
    double incrementFor = 0.0;
    double incrementRate = -1.0;
    double incrementSampleRate = 0.0;

    void drawRandomShape() noexcept;
    void wrapPhase() noexcept;
    /** What every phase addition inside one binade adds for one increment, worked out when the
        binade or the increment changes: mostly the phase stays in its binade for many blocks. */
    int strideBinade = -1;
    double strideIncrement = 0.0;
    double binadeStride = 0.0;
    double binadeTop = 0.0;
    bool strideUsable = false;

    void workOutStride (int biased) noexcept;
    /** How many of the next (at most limit) phase additions can be made at once; sets stride to
        what each of them adds. 0 when the next one must be made on its own. */
    int64_t stepsAddingTheSame (int64_t limit, double& stride) noexcept;
};

/** One xorshift step on 32 bits. */
uint32_t nextLfoRandom (uint32_t state) noexcept;

/** Draws eight flat random steps, two of them at +1 and two at -1, into the record's random points;
    state advances by 15 generator steps. */
void generateRandomLfoTable (LfoPlayback& playback, uint32_t& state) noexcept;

/** The generator seed each LFO (0..2) starts from after a reset, so that the three differ. */
uint32_t getLfoRandomSeed (int lfoIndex) noexcept;

/** The shape's value at phase (0..1) on the loop loopStart..loopEnd (already limited), linearly
    interpolated between neighbouring points. */
float evaluateLfoShape (const float* points, int32_t loopStart, int32_t loopEnd, double phase) noexcept;

constexpr int numLfos = 3;

/** Leaves the LFOs, their last values and their random shapes exactly as runLfoControlLoop leaves
    them, for a block in which nothing is modulated: only the last control step of the block is
    evaluated, the phase moves on in long stretches, and no piece is rendered.

    Without readOuts (nobody looks at the LFOs' values after the block) a block that ends on the
    grid of control steps is not evaluated at all: only the phase, the loop, the increment and the
    random shapes move on. Value, output, their steps and the last value are then left as they
    were; the step the next block starts with sets every one of them afresh before it is used. */
void advanceLfosWithoutModulation (std::array<LfoPlayback, numLfos>& playback,
                                   const std::array<LfoBlockSettings, numLfos>& settings,
                                   const std::array<const float*, numLfos>& drawnPoints,
                                   std::array<float, numLfos>& lastValues,
                                   int numSamples,
                                   bool readOuts = true) noexcept;

/** The same for one LFO. */
void advanceLfoWithoutModulation (LfoPlayback& lfo, const LfoBlockSettings& settings, const float* drawnPoints, float& lastValue,
                                  int numSamples, bool readOuts = true) noexcept;

/** Runs the three LFOs through one audio block on their shared grid of control steps, which continues
    across blocks. renderPiece (start, length, outputs) is called for each piece between two steps, with
    the modulation outputs (depth x value at the LFO's last step) that hold during the piece.
    lastValues carries each LFO's value at its last control step from block to block. */
template <typename RenderPiece>
void runLfoControlLoop (std::array<LfoPlayback, numLfos>& playback,
                        const std::array<LfoBlockSettings, numLfos>& settings,
                        const std::array<const float*, numLfos>& drawnPoints,
                        std::array<float, numLfos>& lastValues,
                        int numSamples,
                        RenderPiece&& renderPiece)
{
    runLfoControlLoop (playback, settings, drawnPoints, lastValues, numSamples, std::array<bool, numLfos> {}, renderPiece);
}

/** runLfoControlLoop, with the LFOs marked idle (a depth of exactly 0: their output is 0 and moves
    nothing) moved through the whole block at once as advanceLfosWithoutModulation moves them.
    They end the block as the full loop leaves them; during it they hand 0 to every piece. */
template <typename RenderPiece>
void runLfoControlLoop (std::array<LfoPlayback, numLfos>& playback,
                        const std::array<LfoBlockSettings, numLfos>& settings,
                        const std::array<const float*, numLfos>& drawnPoints,
                        std::array<float, numLfos>& lastValues,
                        int numSamples,
                        const std::array<bool, numLfos>& idle,
                        RenderPiece&& renderPiece)
{
    std::array<float, numLfos> outputs {};
    for (size_t n = 0; n < (size_t) numLfos; ++n)
    {
        if (idle[n])
            advanceLfoWithoutModulation (playback[n], settings[n], drawnPoints[n], lastValues[n], numSamples);
        else
            outputs[n] = settings[n].depth * lastValues[n];
    }

    for (int pos = 0; pos < numSamples;)
    {
        auto length = numSamples - pos;

        for (size_t n = 0; n < (size_t) numLfos; ++n)
        {
            if (idle[n])
                continue;

            auto& lfo = playback[n];
            if (lfo.countdown <= 0)
            {
                lfo.controlStep (drawnPoints[n], settings[n]);
                outputs[n] = lfo.output;
                lastValues[n] = lfo.value;
            }
            length = std::min (length, (int) lfo.countdown);
        }

        renderPiece (pos, length, static_cast<const std::array<float, numLfos>&> (outputs));

        // The LFOs share one grid, so they normally advance together; interleaving them lets their
        // additions overlap instead of waiting on one another.
        std::array<int, numLfos> steps {};
        for (size_t n = 0; n < (size_t) numLfos; ++n)
            steps[n] = idle[n] ? 0 : std::max (1, std::min (length, (int) playback[n].countdown));

        if (! idle[0] && ! idle[1] && ! idle[2] && steps[0] == steps[1] && steps[1] == steps[2])
        {
            for (int i = 0; i < steps[0]; ++i)
                for (auto& lfo : playback)
                    lfo.advanceOneSample();
        }
        else
        {
            for (size_t n = 0; n < (size_t) numLfos; ++n)
                if (! idle[n])
                    playback[n].advance (steps[n]);
        }

        pos += length;
    }
}
