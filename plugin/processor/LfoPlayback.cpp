#include "plugin/processor/LfoPlayback.h"

#include <cmath>
#include <cstring>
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

uint64_t doubleBits (double x) noexcept
{
    uint64_t bits;
    std::memcpy (&bits, &x, sizeof (bits));
    return bits;
}

double doubleFromBits (uint64_t bits) noexcept
{
    double x;
    std::memcpy (&x, &bits, sizeof (x));
    return x;
}

double fractionalPart (double x) noexcept
{
    // The phase plus a step of 8 samples mostly lies below 2: no conversion is needed there.
    if (x >= 0.0 && x < 2.0)
        return x < 1.0 ? x : x - 1.0;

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

namespace
{
inline float shapeAt (const float* points, int32_t loopStart, int32_t loopEnd, double phase) noexcept
{
    const auto x = (double) loopStart + phase * (double) (loopEnd - loopStart);
    double whole;
    int32_t i;

    if (x >= 0.0 && x < 2147483648.0)
    {
        // The usual place on the table: one truncation gives both the whole part and the index.
        const auto truncated = (int32_t) x;
        whole = (double) truncated;
        i = std::min (std::max (truncated, loopStart), loopEnd);
    }
    else
    {
        whole = wholePart (x);
        i = (int32_t) std::min (std::max (whole, (double) loopStart), (double) loopEnd);
    }

    // x only reaches loopEnd through rounding; the wrap to loopStart keeps the read inside the loop.
    const auto j = i >= loopEnd ? loopStart : i + 1;
    return points[i] + (points[j] - points[i]) * (float) (x - whole);
}
} // namespace

float evaluateLfoShape (const float* points, int32_t loopStart, int32_t loopEnd, double phase) noexcept
{
    return shapeAt (points, loopStart, loopEnd, phase);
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

const float* LfoPlayback::takeStepSettings (const float* drawnPoints, const LfoBlockSettings& settings) noexcept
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

    // The same rate at the same sample rate gives the same increment: the division is kept.
    if (! (settings.rate == incrementRate && sampleRate == incrementSampleRate))
    {
        // Written so that a rate that is not a number plays at the slowest rate.
        const auto rate = settings.rate >= minimumRate ? std::min (settings.rate, maximumRate) : minimumRate;
        incrementFor = rate / sampleRate;
        incrementRate = settings.rate;
        incrementSampleRate = sampleRate;
    }

    increment = incrementFor;
    return table;
}

void LfoPlayback::evaluateStep (const float* table, float rawDepth) noexcept
{
    const auto current = clampUnit (shapeAt (table, loopStart, loopEnd, phase));
    const auto next = clampUnit (shapeAt (table, loopStart, loopEnd, fractionalPart (phase + controlInterval * increment)));
    const auto depth = clampUnit (rawDepth);

    constexpr float perSample = 1.0f / (float) controlInterval;
    value = current;
    valueStep = (next - current) * perSample;
    output = clampUnit (current * depth);
    outputStep = (clampUnit (next * depth) - output) * perSample;
    countdown = controlInterval;
}

void LfoPlayback::controlStep (const float* drawnPoints, const LfoBlockSettings& settings) noexcept
{
    evaluateStep (takeStepSettings (drawnPoints, settings), settings.depth);
}

void LfoPlayback::advance (int numSamples) noexcept
{
    // The same additions as advanceOneSample, on copies the compiler can keep in registers.
    float ramped = value, scaled = output;
    double at = phase;

    for (int i = 0; i < numSamples; ++i)
    {
        ramped += valueStep;
        scaled += outputStep;
        at += increment;

        if (at >= 1.0)
        {
            phase = at;
            wrapPhase();
            at = phase;
        }
    }

    value = ramped;
    output = scaled;
    phase = at;
    countdown -= numSamples;
}

void LfoPlayback::workOutStride (int biased) noexcept
{
    // Inside the binade [top / 2, top) below 1 the phase is a whole multiple of its unit in the
    // last place, so phase + increment rounds to phase plus the increment rounded to that unit,
    // the same for every addition whose exact sum stays below top (ties excepted, which round
    // by the parity of the phase). The binade comes from the exponent bits: top = 2^(e + 1) and
    // unit = 2^(e - 52) for a phase of 2^e x 1.f.
    strideBinade = biased;
    strideIncrement = increment;
    strideUsable = false;

    binadeTop = doubleFromBits ((uint64_t) (biased + 1) << 52);
    const double unit = doubleFromBits ((uint64_t) (biased - 52) << 52);
    const double perUnit = doubleFromBits ((uint64_t) (1023 + 1075 - biased) << 52); // 1 / unit
    const double units = increment * perUnit; // exact: a power of two apart

    if (units >= 4503599627370496.0) // 2^52
        return;

    const double whole = (double) (int64_t) units;
    const double rest = units - whole;

    if (rest == 0.5)
        return;

    binadeStride = (rest < 0.5 ? whole : whole + 1.0) * unit;
    strideUsable = true;
}

int64_t LfoPlayback::stepsAddingTheSame (int64_t limit, double& stride) noexcept
{
    if (! (phase > 0.0 && phase < 1.0 && increment >= 0.0 && increment < 0.25))
        return 0;

    // A phase below the normal range takes the single steps.
    const auto biased = (int) ((doubleBits (phase) >> 52) & 0x7ff);
    if (biased <= 53)
        return 0;

    if (biased != strideBinade || increment != strideIncrement)
        workOutStride (biased);

    if (! strideUsable)
        return 0;

    stride = binadeStride;
    const double top = binadeTop;

    if (stride == 0.0)
        return limit; // each addition rounds back to the phase itself

    // Mostly the whole stretch fits, which a multiplication shows without the division below.
    if (phase + increment + ((double) limit + 3.0) * stride < top * 0.9999)
        return limit;

    // Every addition j (from 0) needs phase + j x stride + increment < top; top - phase is exact.
    // Two whole steps of margin keep the rounding of this estimate on the safe side.
    const double room = (top - phase - increment) / stride - 2.0;
    if (! (room >= 1.0))
        return 0;

    return room >= (double) limit ? limit : (int64_t) room;
}

void LfoPlayback::advancePhase (int numSamples) noexcept
{
    for (int64_t left = numSamples; left > 0;)
    {
        double stride = 0.0;

        if (const auto steps = stepsAddingTheSame (left, stride); steps > 1)
        {
            phase += (double) steps * stride; // exact: a whole number of units inside the binade
            left -= steps;
            continue;
        }

        phase += increment;

        if (phase >= 1.0)
            wrapPhase();

        --left;
    }
}

void advanceLfoWithoutModulation (LfoPlayback& lfo, const LfoBlockSettings& settings, const float* drawnPoints, float& lastValue,
                                  int numSamples, bool readOuts) noexcept
{
    int position = 0;

    if (lfo.countdown > 0)
    {
        // The rest of the step begun in an earlier block.
        position = std::min (numSamples, (int) lfo.countdown);
        lfo.advance (position);
    }

    if (position >= numSamples)
        return;

    // Steps at position, position + 8, ...; between them only the phase matters, since the last
    // step sets value and output afresh. The first step takes the random shape, the loop and the
    // increment; the later ones would take the same again. A wrap on the way may draw a new
    // random shape, into the same table.
    const int interval = LfoPlayback::controlInterval;
    const int lastStep = position + (numSamples - position - 1) / interval * interval;
    const float* table = lfo.takeStepSettings (drawnPoints, settings);

    if (! readOuts && numSamples - lastStep == interval)
    {
        // The block ends where the next step is due: that step evaluates the shape afresh.
        lfo.advancePhase (numSamples - position);
        lfo.countdown = 0;
        return;
    }

    if (lastStep > position)
        lfo.advancePhase (lastStep - position);

    lfo.evaluateStep (table, settings.depth);
    lastValue = lfo.value;
    lfo.advance (numSamples - lastStep);
}

void advanceLfosWithoutModulation (std::array<LfoPlayback, numLfos>& playback,
                                   const std::array<LfoBlockSettings, numLfos>& settings,
                                   const std::array<const float*, numLfos>& drawnPoints,
                                   std::array<float, numLfos>& lastValues,
                                   int numSamples,
                                   bool readOuts) noexcept
{
    // Each LFO steps whenever its own countdown has run out, whatever the others do, so they can
    // be moved on one after the other.
    for (size_t n = 0; n < (size_t) numLfos; ++n)
        advanceLfoWithoutModulation (playback[n], settings[n], drawnPoints[n], lastValues[n], numSamples, readOuts);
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
