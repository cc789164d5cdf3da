#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "plugin/processor/EchoKernels.h"

namespace
{
constexpr int numTaps = 64;
constexpr int rowStride = 2 * 128 + 16;
constexpr int numSums = 2 * 128;

/** What one sample does: its sum, then every tap's square in tap order (a silent tap's +0 too). */
float squaredLevelSum (float start, const std::vector<float>& rows, int firstTap, int rowTaps, const float* levels, int j)
{
    float sum = start;
    for (int tap = firstTap; tap < numTaps; ++tap)
    {
        const float level = tap < rowTaps ? rows[(size_t) tap * rowStride + (size_t) j] : levels[tap];
        sum += level * level;
    }
    return sum;
}
} // namespace

TEST (SquaredLevels, EverySumGetsItsSquaresInTapOrderAndNoOtherSumChanges)
{
    std::mt19937 random (20261217);
    std::uniform_real_distribution<float> level (0.0f, 1.0f);
    std::vector<float> rows ((size_t) numTaps * rowStride);
    for (auto& value : rows)
        value = level (random);

    float levels[numTaps];
    for (int tap = 0; tap < numTaps; ++tap)
        levels[tap] = tap % 3 == 0 ? 0.0f : level (random); // silent taps may be skipped: +0 changes no sum

    // Whole runs of pairs, runs after a first sample already taken, and the short and odd lengths
    // whose last sums do not fill a vector.
    const struct
    {
        int from, to, firstTap, rowTaps;
    } cases[] = {
        { 0, 256, 0, 64 }, { 2, 256, 0, 64 }, { 2, 256, 17, 40 }, { 0, 6, 0, 64 }, { 2, 8, 5, 64 }, { 2, 14, 0, 30 },
        { 0, 72, 63, 64 }, { 2, 130, 10, 10 }, { 6, 7, 0, 64 }, { 40, 41, 3, 50 }, { 0, 0, 0, 64 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "sums " << c.from << ".." << c.to << ", taps " << c.firstTap << " on, rows below "
                                         << c.rowTaps);
        float sums[numSums];
        for (auto& sum : sums)
            sum = level (random);
        float expected[numSums];
        std::memcpy (expected, sums, sizeof (sums));
        for (int j = c.from; j < c.to; ++j)
            expected[j] = squaredLevelSum (sums[j], rows, c.firstTap, c.rowTaps, levels, j);

        echokernels::addSquaredLevels (rows.data(), rowStride, c.firstTap, c.rowTaps, levels, c.from, c.to, sums);

        EXPECT_EQ (std::memcmp (sums, expected, sizeof (sums)), 0);
    }
}
