#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "plugin/processor/EchoKernels.h"

namespace
{
float floatFromBits (uint32_t bits)
{
    float value;
    std::memcpy (&value, &bits, sizeof (value));
    return value;
}

uint32_t bitsOf (float value)
{
    uint32_t bits;
    std::memcpy (&bits, &value, sizeof (bits));
    return bits;
}
} // namespace

TEST (ToneCoefficients, TheDefinitionRunsFrom700HzTo24kHzAtMostNearlyHalfTheRate)
{
    // The one-pole coefficient 1 - e^(-2 pi f / rate) for the cutoff f.
    const auto coefficientFor = [] (double cutoff, double rate) { return 1.0 - std::exp (-2.0 * M_PI * cutoff / rate); };

    EXPECT_NEAR (echokernels::toneCoefficient (0.0f, 48000.0f), coefficientFor (700.0, 48000.0), 1.0e-6);
    EXPECT_NEAR (echokernels::toneCoefficient (1.0f, 96000.0f), coefficientFor (24000.0, 96000.0), 1.0e-6);
    EXPECT_NEAR (echokernels::toneCoefficient (0.5f, 48000.0f), coefficientFor (700.0 * std::sqrt (24000.0 / 700.0), 48000.0), 1.0e-5);
    // Tone 1 at 48 kHz would be 24 kHz: the cutoff stops at 0.45 of the rate.
    EXPECT_NEAR (echokernels::toneCoefficient (1.0f, 48000.0f), coefficientFor (21600.0, 48000.0), 1.0e-6);
}

TEST (ToneCoefficients, SeveralAtATimeTheyMatchTheOneByOneFormulaBitForBit)
{
    // A spread of every tone from 0 to 1, the ends, and tones whose powers the C library rounds
    // the other way from the nearest float (only the careful path gets those right); the count
    // is not a multiple of the lanes, so the last group is a partial one.
    std::vector<float> tones { 0.0f, floatFromBits (1u), 1.0e-30f, 1.0e-7f, std::nextafter (1.0f, 0.0f), 1.0f,
                               0x1.000078p-2f, 0x1.666a3ep-2f, 0x1.cd37b4p-2f, 0x1.19cf72p-1f };
    for (uint32_t bits = 0; bits <= bitsOf (1.0f); bits += 4099u)
        tones.push_back (floatFromBits (bits));
    tones.push_back (0.75f);

    for (const float rate : { 22050.0f, 44100.0f, 48000.0f, 96000.0f, 192000.0f })
    {
        std::vector<float> coefficients (tones.size());
        echokernels::toneCoefficients (tones.data(), (int) tones.size(), rate, coefficients.data());

        int differences = 0;
        for (size_t i = 0; i < tones.size(); ++i)
        {
            const float expected = echokernels::toneCoefficient (tones[i], rate);
            if (bitsOf (coefficients[i]) != bitsOf (expected) && ++differences <= 3)
                ADD_FAILURE() << "tone " << tones[i] << " at " << rate << " Hz: " << coefficients[i] << ", expected " << expected;
        }
        EXPECT_EQ (differences, 0) << rate << " Hz";
    }

    // In place, as the engine calls it.
    std::vector<float> inPlace (tones.begin(), tones.begin() + 37);
    echokernels::toneCoefficients (inPlace.data(), (int) inPlace.size(), 48000.0f, inPlace.data());
    for (size_t i = 0; i < inPlace.size(); ++i)
        EXPECT_EQ (bitsOf (inPlace[i]), bitsOf (echokernels::toneCoefficient (tones[i], 48000.0f))) << tones[i];
}
