// Our host library's own pieces: WAV reading and writing, test signals, health counts, the
// transport it reports and the parameter settings it parses.

#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "tools/host/AudioData.h"
#include "tools/host/Renderer.h"

using namespace qvhost;

namespace
{
// Produces the 44 bytes in front of the samples; callers append the sample bytes themselves, and
// nothing here checks that dataBytes of them follow. The field order fixes the offsets the damage
// test patches: the format tag sits at byte 20 and the block alignment at byte 32.
std::vector<uint8_t> wavHeader (uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, uint32_t dataBytes)
{
    std::vector<uint8_t> out;
    // Writes the low byte first, as RIFF wants: put (48000, 4) gives 80 bb 00 00.
    const auto put = [&] (uint32_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            out.push_back ((uint8_t) (value >> (8 * i)));
    };
    const auto tag = [&] (const char* text)
    {
        for (int i = 0; i < 4; ++i)
            out.push_back ((uint8_t) text[i]);
    };
    tag ("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36, plus the
    // samples.
    put (36 + dataBytes, 4);
    tag ("WAVE");
    tag ("fmt ");
    put (16, 4);
    put (format, 2);
    put (channels, 2);
    put (rate, 4);
    // Bytes per second, then bytes per frame: 48000 Hz, 2 channels and 16 bits give 192000 and 4.
    put (rate * channels * bits / 8, 4);
    put (channels * bits / 8, 2);
    put (bits, 2);
    tag ("data");
    put (dataBytes, 4);
    return out;
}
} // namespace

TEST (WavFiles, RoundTripThirtyTwoBitFloatExactly)
{
    AudioData audio = makeNoise (44100.0, 1000, 2, 0.9f, 7);
    audio.channels[1][3] = -1.5f; // floats are not clipped

    AudioData back;
    std::string error;
    ASSERT_TRUE (parseWav (encodeWav (audio), back, error)) << error;
    EXPECT_EQ (back.sampleRate, 44100.0);
    // Vector equality compares every sample exactly, so clipping or a detour through integers
    // would fail here.
    EXPECT_EQ (back.channels, audio.channels);
}

TEST (WavFiles, ReadSixteenAndTwentyFourBitIntegerSamples)
{
    // 8 bytes are two stereo frames. Samples are interleaved, so 16384 and -32768 form frame 0,
    // and 1 and 32767 form frame 1.
    auto sixteen = wavHeader (1, 2, 48000, 16, 8);
    for (const int16_t sample : { (int16_t) 16384, (int16_t) -32768, (int16_t) 1, (int16_t) 32767 })
    {
        sixteen.push_back ((uint8_t) sample);
        sixteen.push_back ((uint8_t) ((uint16_t) sample >> 8));
    }

    AudioData audio;
    std::string error;
    ASSERT_TRUE (parseWav (sixteen, audio, error)) << error;
    ASSERT_EQ (audio.channelCount(), 2u);
    ASSERT_EQ (audio.frameCount(), 2u);
    // Both signs are divided by 32768, so -32768 reaches -1 exactly while 32767 stays just below
    // 1.
    EXPECT_EQ (audio.channels[0][0], 0.5f);
    EXPECT_EQ (audio.channels[1][0], -1.0f);
    EXPECT_EQ (audio.channels[0][1], 1.0f / 32768.0f);
    EXPECT_EQ (audio.channels[1][1], 32767.0f / 32768.0f);

    auto twentyFour = wavHeader (1, 1, 96000, 24, 6);
    // Low byte first, 00 00 c0 is 0xc00000, which is -4194304 in signed 24 bits; divided by
    // 8388608 that is -0.5. The other three bytes are the smallest positive step.
    for (const uint8_t byte : { 0x00, 0x00, 0xc0, 0x01, 0x00, 0x00 })
        twentyFour.push_back (byte);
    // Reuses the audio of the first parse, so success has to replace the old rate and samples.
    ASSERT_TRUE (parseWav (twentyFour, audio, error)) << error;
    EXPECT_EQ (audio.sampleRate, 96000.0);
    EXPECT_EQ (audio.channels[0][0], -0.5f);
    EXPECT_EQ (audio.channels[0][1], 1.0f / 8388608.0f);
}

TEST (WavFiles, RefuseDamagedFilesAndKeepWhatTheCallerHad)
{
    const auto good = encodeWav (makeImpulse (48000.0, 16, 1));
    auto badFormat = good;
    badFormat[20] = 9; // format tag
    auto noData = wavHeader (1, 1, 48000, 16, 0);
    // Cuts off the data tag and its size, leaving the format chunk as the last one.
    noData.resize (noData.size() - 8);
    auto badAlign = wavHeader (1, 2, 48000, 16, 4);
    // Two 16-bit channels need 4 bytes per frame, so 3 contradicts the other fields.
    badAlign[32] = 3;

    // The "header only" case keeps just the RIFF tag, the size and the WAVE tag, with no chunk
    // behind them.
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> damaged {
        { "empty", {} },
        { "garbage", std::vector<uint8_t> (64, 0x5a) },
        { "header only", std::vector<uint8_t> (good.begin(), good.begin() + 12) },
        { "unknown format", badFormat },
        { "no data chunk", noData },
        { "block alignment that disagrees", badAlign },
    };

    for (const auto& [what, bytes] : damaged)
    {
        // Three silent frames play the caller's earlier audio. Audio and error are new for each
        // case, so a message left by one case cannot satisfy the next.
        AudioData audio = makeSilence (22050.0, 3, 1);
        std::string error;
        EXPECT_FALSE (parseWav (bytes, audio, error)) << what;
        EXPECT_FALSE (error.empty()) << what;
        EXPECT_EQ (audio.frameCount(), 3u) << what;
    }
}

TEST (WavFiles, KeepTheWholeFramesOfATruncatedDataChunk)
{
    auto bytes = encodeWav (makeNoise (48000.0, 10, 2, 0.5f, 3));
    bytes.resize (bytes.size() - 5); // cuts into the last frame
    AudioData audio;
    std::string error;
    ASSERT_TRUE (parseWav (bytes, audio, error)) << error;
    // Ten stereo float frames take 80 bytes; 75 remain, which hold nine whole frames of 8 bytes,
    // although the header still announces 80.
    EXPECT_EQ (audio.frameCount(), 9u);
}

TEST (AudioHealthCounts, CountNanInfinitySubnormalsAndThePeak)
{
    // 1.0e-40 lies below the smallest normal float, about 1.2e-38, and counts as subnormal; plain
    // zero does not.
    const float samples[] = { 0.25f, -0.75f, std::nanf (""), INFINITY, -INFINITY, 1.0e-40f, 0.0f };
    AudioHealth health;
    health.add (samples, std::size (samples));
    EXPECT_EQ (health.nanCount, 1u);
    EXPECT_EQ (health.infinityCount, 2u);
    EXPECT_EQ (health.subnormalCount, 1u);
    // The peak is a magnitude, so -0.75 wins over 0.25, and the infinities stay out of it.
    EXPECT_EQ (health.peak, 0.75f);
    EXPECT_FALSE (health.isFinite());
}

TEST (HostTransport, ReportsPositionsInCLAPFixedPoint)
{
    TransportSettings settings;
    settings.tempo = 120.0;
    settings.beatsPerBar = 3;
    settings.beatUnit = 4;

    // 3.5 s at 120 BPM: beat 7, bar 2 (bars of 3 beats start at beat 6).
    const auto transport = makeTransport (settings, 48000.0, 168000);
    EXPECT_EQ (transport.header.type, CLAP_EVENT_TRANSPORT);
    EXPECT_EQ (transport.header.size, sizeof (clap_event_transport_t));
    EXPECT_EQ (transport.flags, (uint32_t) (CLAP_TRANSPORT_HAS_TEMPO | CLAP_TRANSPORT_HAS_BEATS_TIMELINE | CLAP_TRANSPORT_HAS_SECONDS_TIMELINE
                                            | CLAP_TRANSPORT_HAS_TIME_SIGNATURE | CLAP_TRANSPORT_IS_PLAYING));
    // CLAP keeps 31 fractional bits, so 3.5 s is 3.5 * 2^31, written without a fraction as 7 *
    // 2^30.
    EXPECT_EQ (transport.song_pos_seconds, 7LL << 30);
    EXPECT_EQ (transport.song_pos_beats, 7LL << 31);
    // Bars count from 0: beat 7 divided by 3 beats per bar gives bar 2, starting at beat 6.
    EXPECT_EQ (transport.bar_number, 2);
    EXPECT_EQ (transport.bar_start, 6LL << 31);
    EXPECT_EQ (transport.tempo, 120.0);

    settings.playing = false;
    settings.tempo.reset();
    const auto stopped = makeTransport (settings, 48000.0, 168000);
    // Without a tempo there is no beats timeline either, so both flags go, along with the playing
    // flag.
    EXPECT_EQ (stopped.flags, (uint32_t) (CLAP_TRANSPORT_HAS_SECONDS_TIMELINE | CLAP_TRANSPORT_HAS_TIME_SIGNATURE));
    EXPECT_EQ (stopped.song_pos_seconds, 0);
}

TEST (ParameterSettings, ParseNormalisedValuesAndTexts)
{
    const auto value = parseParameterSetting ("Echo Mix=0.25", false);
    ASSERT_TRUE (value.has_value());
    EXPECT_EQ (value->name, "Echo Mix");
    EXPECT_EQ (value->normalised, 0.25);

    // The name ends at the first equals sign, so later ones belong to the text.
    const auto text = parseParameterSetting ("Echo Time=a=b", true);
    ASSERT_TRUE (text.has_value());
    EXPECT_EQ (text->name, "Echo Time");
    EXPECT_EQ (text->text, std::string ("a=b"));

    // In order: no equals sign, no name, no value, above 1, below 0, not a number, and characters
    // left over after the number.
    for (const char* bad : { "Echo Mix", "=0.5", "Echo Mix=", "Echo Mix=1.5", "Echo Mix=-0.1", "Echo Mix=nan", "Echo Mix=0.5x" })
        EXPECT_FALSE (parseParameterSetting (bad, false).has_value()) << bad;
}
