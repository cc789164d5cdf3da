// Checks the tone coefficients worked out sixteen at a time against the one-by-one formula, bit for
// bit, for every float tone from 0 to 1 at the common sample rates, and reports how much faster
// they are.
//
//   build/bench/qv_tone_check            every tone at 44.1, 48, 88.2, 96 and 192 kHz (all cores)
//   build/bench/qv_tone_check --quick    every 101st tone
//
// The unit tests check a sample of the tones; this program checks them all on this machine's
// C library.

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "plugin/processor/EchoKernels.h"

namespace
{
constexpr uint32_t bitsOfOne = 0x3f800000u;

float floatFromBits (uint32_t bits)
{
    float value;
    std::memcpy (&value, &bits, sizeof (value));
    return value;
}

/** Tones whose bit patterns run from first up to end in strides; answers the tones that differ. */
uint64_t countDifferences (uint32_t first, uint32_t end, uint32_t stride, float sampleRate)
{
    constexpr int chunk = 512;
    float tones[chunk], fast[chunk];
    uint64_t differences = 0;

    for (uint64_t bits = first; bits < end;)
    {
        int count = 0;
        for (; count < chunk && bits < end; ++count, bits += stride)
            tones[count] = floatFromBits ((uint32_t) bits);

        echokernels::toneCoefficients (tones, count, sampleRate, fast);

        for (int i = 0; i < count; ++i)
        {
            const float expected = echokernels::toneCoefficient (tones[i], sampleRate);
            if (std::memcmp (&expected, &fast[i], sizeof (float)) != 0)
            {
                if (++differences <= 5)
                    std::printf ("  differs at tone %a (%.9g Hz): %a, expected %a\n", (double) tones[i], (double) sampleRate,
                                 (double) fast[i], (double) expected);
            }
        }
    }

    return differences;
}

double nanosecondsPerCoefficient (bool sideBySide)
{
    constexpr int count = 4096;
    std::vector<float> tones (count), coefficients (count);
    for (int i = 0; i < count; ++i)
        tones[(size_t) i] = (float) i / (float) count;

    const auto start = std::chrono::steady_clock::now();
    constexpr int rounds = 500;
    for (int round = 0; round < rounds; ++round)
    {
        if (sideBySide)
            echokernels::toneCoefficients (tones.data(), count, 48000.0f, coefficients.data());
        else
            for (int i = 0; i < count; ++i)
                coefficients[(size_t) i] = echokernels::toneCoefficient (tones[(size_t) i], 48000.0f);
        tones[0] = coefficients[1] * 0.0f; // keeps the rounds from being folded together
    }

    return std::chrono::duration<double, std::nano> (std::chrono::steady_clock::now() - start).count() / (count * rounds);
}
} // namespace

int main (int argc, char** argv)
{
    const bool quick = argc > 1 && std::strcmp (argv[1], "--quick") == 0;
    const uint32_t stride = quick ? 101u : 1u;
    const unsigned threads = std::max (1u, std::thread::hardware_concurrency());
    uint64_t total = 0;

    for (const float rate : { 44100.0f, 48000.0f, 88200.0f, 96000.0f, 192000.0f })
    {
        std::atomic<uint64_t> differences { 0 };
        std::vector<std::thread> workers;
        const uint32_t share = (bitsOfOne + 1u) / threads / stride * stride + stride;

        for (unsigned n = 0; n < threads; ++n)
            workers.emplace_back ([&, n]
            {
                const uint64_t from = (uint64_t) n * share, to = std::min<uint64_t> (from + share, bitsOfOne + 1u);
                if (from < to)
                    differences += countDifferences ((uint32_t) from, (uint32_t) to, stride, rate);
            });

        for (auto& worker : workers)
            worker.join();

        std::printf ("%.0f Hz: %llu of the tones differ\n", (double) rate, (unsigned long long) differences.load());
        total += differences;
    }

    const double single = nanosecondsPerCoefficient (false), sideBySide = nanosecondsPerCoefficient (true);
    std::printf ("one by one %.2f ns per coefficient, sixteen at a time %.2f ns: %.2fx\n", single, sideBySide, single / sideBySide);
    std::printf (total == 0 ? "Bit for bit: passed.\n" : "Bit for bit: FAILED.\n");
    return total == 0 ? 0 : 1;
}
