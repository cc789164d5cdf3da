// The framework's buffer helpers: what each writes, how far, and what it leaves alone.

#include <functional>

#include <gtest/gtest.h>

#include "framework/core/AudioBufferHelpers.h"

namespace Helpers = tivorn::AudioBufferHelpers;
using Buffer = juce::AudioBuffer<float>;

namespace
{
/** Channel c, sample i holds base + 10 c + i. */
Buffer ramp (int channels, int samples, float base)
{
    // JUCE leaves the samples of a new buffer undefined, so the loops set each one. ramp (2, 8,
    // 100) holds 100 .. 107 on the left and 110 .. 117 on the right, so a mixed-up channel or
    // index shows in the value.
    Buffer buffer (channels, samples);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < samples; ++i)
            buffer.setSample (c, i, base + 10.0f * (float) c + (float) i);
    return buffer;
}

// Copies the channel into a vector, so that one assertion compares length and contents and prints
// both on failure.
std::vector<float> channelOf (const Buffer& buffer, int channel)
{
    const auto* samples = buffer.getReadPointer (channel);
    return { samples, samples + buffer.getNumSamples() };
}
} // namespace

TEST (AudioBufferHelpers, EachOperationWritesItsFirstSamplesAndMarksTheDestinationNotClear)
{
    // destination d: 100 + 10 c + i; source s: 1000 + 10 c + i; second source t: 5000 + 10 c + i.
    struct Case
    {
        const char* what;
        std::function<void (Buffer& d, const Buffer& s, const Buffer& t, int n)> operation;
        std::function<float (float d, float s, float t)> left; // expected channel 0 for i < n
        std::function<float (float d, float s, float t)> right; // expected channel 1 for i < n, unchanged when empty
    };

    // Expectation for a channel the operation must not touch: the old destination sample.
    const auto keep = [] (float d, float, float) { return d; };
    // The expectations get the samples of their own channel, so the two cases that cross channels
    // correct by the 10 between left and right. For the mix into the left at i = 0, d is 100 and s
    // is 1000, the right source sample is 1010, and 100 * 0.25 + 1010 * 3 gives 3055. The copy
    // into the right sees s = 1010 and expects 1000.
    const Case cases[] = {
        { "stereo mix", [] (Buffer& d, const Buffer& s, const Buffer&, int n) { Helpers::mixStereo (d, s, 0.5f, 2.0f, n); },
          [] (float d, float s, float) { return d * 0.5f + s * 2.0f; }, [] (float d, float s, float) { return d * 0.5f + s * 2.0f; } },
        { "mix of the right channel into the left", [] (Buffer& d, const Buffer& s, const Buffer&, int n) { Helpers::mixChannel (d, 0, s, 1, 0.25f, 3.0f, n); },
          [] (float d, float s, float) { return d * 0.25f + (s + 10.0f) * 3.0f; }, keep },
        { "stereo add", [] (Buffer& d, const Buffer& s, const Buffer&, int n) { Helpers::addStereo (d, s, n); },
          [] (float d, float s, float) { return d + s; }, [] (float d, float s, float) { return d + s; } },
        { "stereo sum", [] (Buffer& d, const Buffer& s, const Buffer& t, int n) { Helpers::sumStereo (d, s, t, n); },
          [] (float, float s, float t) { return s + t; }, [] (float, float s, float t) { return s + t; } },
        { "copy of the left channel into the right", [] (Buffer& d, const Buffer& s, const Buffer&, int n) { Helpers::copyChannel (d, 1, s, 0, n); },
          keep, [] (float, float s, float) { return s - 10.0f; } },
        { "stereo copy", [] (Buffer& d, const Buffer& s, const Buffer&, int n) { Helpers::copyStereo (d, s, n); },
          [] (float, float s, float) { return s; }, [] (float, float s, float) { return s; } },
    };

    constexpr int length = 8;
    for (const auto& c : cases)
    {
        // Covers a negative count, none, a part, the whole buffer and a count 100 beyond its end.
        for (const int n : { -3, 0, 1, 5, length, length + 100 })
        {
            SCOPED_TRACE (std::string (c.what) + ", n = " + std::to_string (n));
            auto destination = ramp (2, length, 100.0f);
            const auto source = ramp (2, length, 1000.0f);
            const auto second = ramp (2, length, 5000.0f);
            // The operation writes in place, so the old samples are copied first; both the
            // expected mix and the check of the untouched tail need them.
            const auto before = destination;

            c.operation (destination, source, second, n);

            // The count is limited at both ends: -3 gives 0, 5 stays 5, and 108 gives 8.
            const auto written = std::min (std::max (n, 0), length);
            for (int i = 0; i < length; ++i)
            {
                const auto d0 = before.getSample (0, i), d1 = before.getSample (1, i);
                const auto s0 = source.getSample (0, i), s1 = source.getSample (1, i);
                const auto t0 = second.getSample (0, i), t1 = second.getSample (1, i);
                // Exact comparison works because whole numbers of this size times 0.25, 0.5, 2 or
                // 3 have no rounding error in a float.
                EXPECT_EQ (destination.getSample (0, i), i < written ? c.left (d0, s0, t0) : d0) << "left " << i;
                EXPECT_EQ (destination.getSample (1, i), i < written ? c.right (d1, s1, t1) : d1) << "right " << i;
            }
            EXPECT_EQ (channelOf (source, 0), channelOf (ramp (2, length, 1000.0f), 0)) << "sources stay as they are";
        }

        // A destination JUCE believes silent is written all the same and no longer counts as clear.
        Buffer cleared (2, length);
        cleared.clear();
        ASSERT_TRUE (cleared.hasBeenCleared());
        c.operation (cleared, ramp (2, length, 1000.0f), ramp (2, length, 5000.0f), length);
        // JUCE's own buffer methods skip work on a buffer flagged as clear, so a stale flag would
        // make a later call ignore the samples just written.
        EXPECT_FALSE (cleared.hasBeenCleared()) << c.what;
    }
}

TEST (AudioBufferHelpers, StereoOperationsSkipTheChannelAMonoBufferLacks)
{
    auto mono = ramp (1, 4, 100.0f);
    // Only the left channels are added: 100 + 1000 is 1100, and both ramps rise by 1, so the sum
    // rises by 2.
    Helpers::addStereo (mono, ramp (2, 4, 1000.0f), 4);
    EXPECT_EQ (channelOf (mono, 0), (std::vector<float> { 1100.0f, 1102.0f, 1104.0f, 1106.0f }));

    auto stereo = ramp (2, 4, 100.0f);
    // The mono source has nothing for the right channel, which therefore keeps its old 110 .. 113
    // instead of being silenced.
    Helpers::copyStereo (stereo, ramp (1, 4, 1000.0f), 4);
    EXPECT_EQ (channelOf (stereo, 0), (std::vector<float> { 1000.0f, 1001.0f, 1002.0f, 1003.0f }));
    EXPECT_EQ (channelOf (stereo, 1), (std::vector<float> { 110.0f, 111.0f, 112.0f, 113.0f }));

    // A two-channel buffer has no channel 2 to write and no channel -1 to read, so both calls must
    // return without writing.
    Helpers::mixChannel (stereo, 2, stereo, 0, 1.0f, 1.0f, 4);
    Helpers::copyChannel (stereo, 0, stereo, -1, 4);
    EXPECT_EQ (channelOf (stereo, 0), (std::vector<float> { 1000.0f, 1001.0f, 1002.0f, 1003.0f })) << "missing channels change nothing";
}

TEST (AudioBufferHelpers, FadesAreStraightAtHalfCurveAndSpanAMillionAtTheEnds)
{
    struct Case
    {
        float curve, position, gain;
    };
    // The expected gains follow (r^p - 1) / (r - 1) at position p, with r = 10^6 at curve 1, 10^3
    // at 0.75 and 10^-6 at 0. At curve 0.5 r would be 1 and the formula 0 / 0, so the straight
    // line stands as a case of its own. Positions outside 0 .. 1 give the gain of the nearer end.
    const Case cases[] = {
        { 0.5f, 0.0f, 0.0f },
        { 0.5f, 0.25f, 0.25f },
        { 0.5f, 0.7f, 0.7f },
        { 0.5f, 1.0f, 1.0f },
        { 1.0f, 0.5f, 999.0f / 999999.0f },          // (10^3 - 1) / (10^6 - 1)
        { 0.0f, 0.5f, 1.0f - 999.0f / 999999.0f },
        { 0.75f, 0.5f, 1.0f / (1.0f + 31.6227766f) }, // r = 10^3: (r^0.5 - 1) / (r - 1) = 1 / (r^0.5 + 1)
        { 0.75f, 1.0f, 1.0f },
        { 0.25f, 0.0f, 0.0f },
        { 2.0f, 0.5f, 999.0f / 999999.0f },          // curves beyond the ends act as the ends
        { 0.5f, -1.0f, 0.0f },
        { 0.5f, 3.0f, 1.0f },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (Helpers::fadeGain (c.position, c.curve), c.gain, 1.0e-6f) << "curve " << c.curve << " at " << c.position;

    // The steepest curve's slope at the end is 10^6 times its slope at the start.
    const float step = 1.0e-4f;
    // Over a finite step the ratio of the two slopes comes to 10^6 * 10^-0.0006, about 0.9986 of a
    // million, which the tolerance of 0.01 allows for.
    const auto startSlope = Helpers::fadeGain (step, 1.0f) / step;
    const auto endSlope = (1.0f - Helpers::fadeGain (1.0f - step, 1.0f)) / step;
    EXPECT_NEAR (endSlope / startSlope / 1.0e6f, 1.0f, 0.01f);
}

TEST (AudioBufferHelpers, CutTakesTheRegionBetweenTwoProportionsAndFadesItsEnds)
{
    const auto source = ramp (2, 100, 0.0f);

    // 0.2 .. 0.6 of 100 samples: samples 20 .. 59; a quarter of them faded in, half faded out.
    const auto cut = Helpers::cutWithFades (source, 0.2, 0.6, 0.25, 0.5, 0.5f);
    ASSERT_EQ (cut.getNumChannels(), 2);
    ASSERT_EQ (cut.getNumSamples(), 40);

    for (int c = 0; c < 2; ++c)
    {
        for (int k = 0; k < 40; ++k)
        {
            // The source ramp starts at 0 and the cut at sample 20. Channel 1, k = 5 therefore
            // reads 35, and the fade-in gain of 5 / 10 makes it 17.5.
            const auto original = 10.0f * (float) c + 20.0f + (float) k;
            float gain = 1.0f;
            if (k < 10)
                gain *= (float) k / 10.0f;
            // The fade-out mirrors the fade-in: it starts at 19 / 20 for k = 20 and reaches
            // exactly 0 on the last sample, 39.
            if (k >= 20)
                gain *= (float) (39 - k) / 20.0f;
            EXPECT_FLOAT_EQ (cut.getSample (c, k), original * gain) << "channel " << c << ", sample " << k;
        }
    }

    const struct
    {
        double start, end;
    } empty[] = { { 0.5, 0.5 }, { 0.6, 0.2 }, { std::nan (""), 0.5 }, { 1.0, 2.0 } };
    // An empty, a reversed and a NaN region, and one starting at the very end, where 2.0 is
    // limited to 1.0. The NaN needs its own case because ordered comparisons with it are false.
    // The result has no samples but keeps its two channels.
    for (const auto& e : empty)
    {
        const auto nothing = Helpers::cutWithFades (source, e.start, e.end, 0.1, 0.1, 0.5f);
        EXPECT_EQ (nothing.getNumSamples(), 0) << e.start << " .. " << e.end;
        EXPECT_EQ (nothing.getNumChannels(), 2);
    }

    const auto whole = Helpers::cutWithFades (source, -1.0, 5.0, 0.0, 0.0, 0.9f);
    EXPECT_EQ (channelOf (whole, 1), channelOf (source, 1)) << "proportions are limited to the buffer, no fades leave it as it is";
}
