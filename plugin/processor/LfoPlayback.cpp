#include "plugin/processor/LfoPlayback.h"

#include <cmath>
#include <utility>

namespace
{
constexpr double minimumRate = 0.001; // Hz
constexpr double maximumRate = 100.0; // Hz
constexpr int randomSteps = 8;
constexpr int pointsPerRandomStep = LfoPlayback::numPoints / randomSteps;

/** Limits to -1..1; a point that is not a number (a damaged table) plays as 0. */
float clampUnit (float x) noexcept
{
    if (x >= -1.0f)
        return x <= 1.0f ? x : 1.0f;
    return x < -1.0f ? -1.0f : 0.0f;
}

/** floor for the non-negative places on the table; a plain conversion, which baseline x86-64 has
    as one instruction where std::floor is a library call. */
double wholePart (double x) noexcept
{
    return x >= 0.0 ? (double) (int64_t) x : std::floor (x);
}

double fractionalPart (double x) noexcept
{
    return x - wholePart (x);
}
} // namespace

uint32_t nextLfoRandom (uint32_t state) noexcept
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

uint32_t getLfoRandomSeed (int lfoIndex) noexcept
{
    static constexpr uint32_t seeds[numLfos] = { 0x6d2b79f5u, 0x4f1bbcdcu, 0x9e3779b9u };
    return seeds[std::min (std::max (lfoIndex, 0), numLfos - 1)];
}

void generateRandomLfoTable (LfoPlayback& playback, uint32_t& state) noexcept
{
    float steps[randomSteps];
    for (auto& step : steps)
    {
        state = nextLfoRandom (state);
        step = (float) ((state >> 8) & 0xffffu) / 32767.5f - 1.0f;
    }

    // Two steps pinned to each extreme, chosen by a shuffle, so every shape spans the full range.
    int order[randomSteps] = { 0, 1, 2, 3, 4, 5, 6, 7 };
    for (int i = randomSteps - 1; i >= 1; --i)
    {
        state = nextLfoRandom (state);
        std::swap (order[i], order[state % (uint32_t) (i + 1)]);
    }

    steps[order[0]] = 1.0f;
    steps[order[1]] = 1.0f;
    steps[order[2]] = -1.0f;
    steps[order[3]] = -1.0f;

    for (int point = 0; point < LfoPlayback::numPoints; ++point)
        playback.randomPoints[(size_t) point] = steps[point / pointsPerRandomStep];
}

float evaluateLfoShape (const float* points, int32_t loopStart, int32_t loopEnd, double phase) noexcept
{
    const auto x = (double) loopStart + phase * (double) (loopEnd - loopStart);
    const auto whole = wholePart (x);
    const auto i = (int32_t) std::min (std::max (whole, (double) loopStart), (double) loopEnd);
    // x only reaches loopEnd through rounding; the wrap to loopStart keeps the read inside the loop.
    const auto j = i >= loopEnd ? loopStart : i + 1;
    return points[i] + (points[j] - points[i]) * (float) (x - whole);
}

void LfoPlayback::reset (uint32_t randomSeed) noexcept
{
    loopStart = 0;
    loopEnd = lastPoint;
    phase = 0.0;
    increment = 0.0;
    value = 0.0f;
    valueStep = 0.0f;
    output = 0.0f;
    outputStep = 0.0f;
    countdown = 0;
    randomActive = false;
    randomState = randomSeed;
    randomPoints.fill (0.0f);
    randomGeneration = 0;
}

void LfoPlayback::drawRandomShape() noexcept
{
    generateRandomLfoTable (*this, randomState);
    ++randomGeneration;
}

void LfoPlayback::controlStep (const float* drawnPoints, const LfoBlockSettings& settings) noexcept
{
    const float* table = drawnPoints;
    if (settings.random)
    {
        if (! randomActive)
            drawRandomShape();
        table = randomPoints.data();
    }
    randomActive = settings.random;

    const auto start = std::min (std::max (settings.loopStart, (int32_t) 0), (int32_t) lastPoint - 1);
    loopStart = start;
    loopEnd = settings.loopEnd <= start ? start + 1 : std::min (settings.loopEnd, (int32_t) lastPoint);

    // Written so that a rate that is not a number plays at the slowest rate.
    const auto rate = settings.rate >= minimumRate ? std::min (settings.rate, maximumRate) : minimumRate;
    increment = rate / sampleRate;

    const auto current = clampUnit (evaluateLfoShape (table, loopStart, loopEnd, phase));
    const auto next = clampUnit (evaluateLfoShape (table, loopStart, loopEnd,
                                                   fractionalPart (phase + controlInterval * increment)));
    const auto depth = clampUnit (settings.depth);

    constexpr float perSample = 1.0f / (float) controlInterval;
    value = current;
    valueStep = (next - current) * perSample;
    output = clampUnit (current * depth);
    outputStep = (clampUnit (next * depth) - output) * perSample;
    countdown = controlInterval;
}

void LfoPlayback::advance (int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
        advanceOneSample();
}

void LfoPlayback::wrapPhase() noexcept
{
    phase -= 1.0;
    if (randomActive)
        drawRandomShape();
}

float LfoPlayback::getDisplayPosition() const noexcept
{
    return (float) (((double) loopStart + (double) (loopEnd - loopStart) * phase) / (double) lastPoint);
}
