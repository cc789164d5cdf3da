#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qvhost
{
/** Planar 32-bit audio with its sample rate. */
struct AudioData
{
    double sampleRate = 48000.0;
    std::vector<std::vector<float>> channels;

    size_t frameCount() const noexcept { return channels.empty() ? 0 : channels.front().size(); }
    size_t channelCount() const noexcept { return channels.size(); }
};

/** Reads a RIFF/WAVE file: PCM 8/16/24/32-bit or IEEE float 32/64-bit, plain or extensible.
    Damaged or unsupported files give false and an error text; `audio` is then left unchanged. */
bool readWavFile (const std::string& path, AudioData& audio, std::string& error);
bool parseWav (const std::vector<uint8_t>& bytes, AudioData& audio, std::string& error);

/** Writes 32-bit IEEE float WAVE. */
bool writeWavFile (const std::string& path, const AudioData& audio, std::string& error);
std::vector<uint8_t> encodeWav (const AudioData& audio);

/** Test signals. `seed` makes noise repeatable. */
AudioData makeImpulse (double sampleRate, size_t frames, size_t channels, float amplitude = 1.0f);
AudioData makeNoise (double sampleRate, size_t frames, size_t channels, float amplitude, uint32_t seed);
AudioData makeSine (double sampleRate, size_t frames, size_t channels, double frequency, float amplitude);
AudioData makeSilence (double sampleRate, size_t frames, size_t channels);

/** Sample health of a block of audio. */
struct AudioHealth
{
    size_t nanCount = 0;
    size_t infinityCount = 0;
    size_t subnormalCount = 0;
    float peak = 0.0f; // largest finite magnitude

    void add (const float* samples, size_t count) noexcept;
    bool isFinite() const noexcept { return nanCount == 0 && infinityCount == 0; }
    std::string describe() const;
};

AudioHealth measureHealth (const AudioData& audio);
} // namespace qvhost
