/*
 * Converts between WAVE bytes and planar float audio, generates test signals and measures sample
 * health. Reading goes from file to bytes to parseWav(), which collects the format and data
 * chunks, checks them together and only then decodes interleaved samples into one vector per
 * channel. Writing runs the other way through encodeWav(), which emits 32-bit float whatever the
 * source format was. The signal makers all start from makeSilence() and fill in its channels.
 */
#include "tools/host/AudioData.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

namespace qvhost
{
namespace
{
constexpr uint16_t formatPcm = 1;
constexpr uint16_t formatFloat = 3;
constexpr uint16_t formatExtensible = 0xfffe;
constexpr double pi = 3.14159265358979323846;

uint16_t read16 (const uint8_t* p) { return (uint16_t) (p[0] | (p[1] << 8)); }
// Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more would be
// shifted into the sign bit.
uint32_t read32 (const uint8_t* p) { return (uint32_t) p[0] | ((uint32_t) p[1] << 8) | ((uint32_t) p[2] << 16) | ((uint32_t) p[3] << 24); }

void put16 (std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back ((uint8_t) v);
    out.push_back ((uint8_t) (v >> 8));
}

void put32 (std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back ((uint8_t) (v >> shift));
}

void putTag (std::vector<uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back ((uint8_t) tag[i]);
}

// Relies on parseWav() having checked the pair: float comes with 32 or 64 bits, PCM with 8, 16, 24
// or 32. The last branch of each case therefore needs no test of its own.
float decodeSample (const uint8_t* p, uint16_t format, uint16_t bits)
{
    if (format == formatFloat)
    {
        if (bits == 32)
        {
            float value;
            std::memcpy (&value, p, 4); // little-endian host
            return value;
        }
        double value;
        std::memcpy (&value, p, 8);
        return (float) value;
    }

    switch (bits)
    {
        // 8-bit WAVE samples are unsigned with silence at 128, so 0 gives -1.0 and 255 gives about
        // 0.992.
        case 8: return ((float) p[0] - 128.0f) / 128.0f;
        case 16: return (float) (int16_t) read16 (p) / 32768.0f;
        case 24:
        {
            // The three bytes go into the top of the word so that their sign bit lands in bit 31;
            // shifting back down then extends the sign. Bytes ff ff ff become 0xffffff00, then -1.
            auto value = (int32_t) ((uint32_t) p[0] << 8 | (uint32_t) p[1] << 16 | (uint32_t) p[2] << 24) >> 8;
            return (float) value / 8388608.0f;
        }
        // Dividing in double keeps all 32 bits until the single rounding to float.
        default: return (float) ((double) (int32_t) read32 (p) / 2147483648.0);
    }
}
} // namespace

// Walks the chunk list once, noting the format and where the data lies, and decodes after the
// walk, so the two chunks may come in either order. The result is built in a local and moved out
// last, which leaves audio untouched on failure.
bool parseWav (const std::vector<uint8_t>& bytes, AudioData& audio, std::string& error)
{
    if (bytes.size() < 12 || std::memcmp (bytes.data(), "RIFF", 4) != 0 || std::memcmp (bytes.data() + 8, "WAVE", 4) != 0)
    {
        error = "not a RIFF/WAVE file";
        return false;
    }

    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;

    // A chunk header takes 8 bytes; fewer left over at the end are ignored. The condition also
    // keeps the subtraction for available from wrapping.
    for (size_t position = 12; position + 8 <= bytes.size();)
    {
        const auto* chunk = bytes.data() + position;
        const auto size = (size_t) read32 (chunk + 4);
        const auto available = bytes.size() - position - 8;
        const auto body = chunk + 8;

        if (std::memcmp (chunk, "fmt ", 4) == 0)
        {
            if (size < 16 || size > available)
            {
                error = "damaged format chunk";
                return false;
            }
            format = read16 (body);
            channels = read16 (body + 2);
            rate = read32 (body + 4);
            blockAlign = read16 (body + 12);
            bits = read16 (body + 14);
            if (format == formatExtensible)
            {
                // The extensible layout is 40 bytes: 16 of basic format, 8 of extension fields,
                // then the 16-byte sub-format GUID at offset 24.
                if (size < 40)
                {
                    error = "damaged extensible format chunk";
                    return false;
                }
                format = read16 (body + 24); // first two bytes of the sub-format GUID
            }
            haveFormat = true;
        }
        else if (std::memcmp (chunk, "data", 4) == 0)
        {
            data = body;
            dataSize = std::min (size, available); // a truncated file keeps what is there
        }

        // The chunk claims more than the file holds, so no further chunk can follow it.
        if (size > available)
            break;
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        position += 8 + size + (size & 1);
    }

    const bool supported = (format == formatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32))
                           || (format == formatFloat && (bits == 32 || bits == 64));
    if (! haveFormat || data == nullptr)
    {
        error = "missing format or data chunk";
        return false;
    }
    // The blockAlign test ties the frame size to the sample layout, for example 2 channels of 16
    // bits need 4. With the other tests it also ensures that the division below is not by zero and
    // that each sample read stays inside its frame.
    if (! supported || channels == 0 || channels > 64 || rate == 0 || rate > 768000 || blockAlign != channels * (bits / 8))
    {
        error = "unsupported sample format";
        return false;
    }

    // An incomplete last frame is dropped: 10 bytes at 4 per frame give 2 frames.
    const auto frames = dataSize / blockAlign;
    AudioData result;
    result.sampleRate = rate;
    result.channels.assign (channels, std::vector<float> (frames));
    for (size_t frame = 0; frame < frames; ++frame)
        for (size_t channel = 0; channel < channels; ++channel)
            result.channels[channel][frame] = decodeSample (data + frame * blockAlign + channel * (bits / 8), format, bits);

    audio = std::move (result);
    return true;
}

bool readWavFile (const std::string& path, AudioData& audio, std::string& error)
{
    std::ifstream file (path, std::ios::binary);
    if (! file)
    {
        error = "cannot open " + path;
        return false;
    }

    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> bytes ((std::istreambuf_iterator<char> (file)), std::istreambuf_iterator<char>());
    if (! parseWav (bytes, audio, error))
    {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// All channels must be at least as long as the first, since frameCount() looks only at that one.
// The header takes 58 bytes: 12 for RIFF/WAVE, 26 for the format chunk, 12 for the fact chunk and
// 8 for the data chunk's header.
std::vector<uint8_t> encodeWav (const AudioData& audio)
{
    const auto channels = (uint16_t) audio.channelCount();
    const auto frames = audio.frameCount();
    const auto dataBytes = (uint32_t) (frames * channels * 4);

    std::vector<uint8_t> out;
    out.reserve (58 + dataBytes);
    putTag (out, "RIFF");
    // The RIFF size leaves out its own tag and size field, hence 58 - 8 = 50 plus the samples.
    put32 (out, 50 + dataBytes);
    putTag (out, "WAVE");
    putTag (out, "fmt ");
    put32 (out, 18);
    put16 (out, formatFloat);
    put16 (out, channels);
    put32 (out, (uint32_t) audio.sampleRate);
    // Bytes per second: 48000 Hz in stereo gives 384000.
    put32 (out, (uint32_t) audio.sampleRate * channels * 4);
    put16 (out, (uint16_t) (channels * 4));
    put16 (out, 32);
    // Length of the format extension, which is empty; this field is why the chunk is 18 bytes and
    // not 16.
    put16 (out, 0);
    putTag (out, "fact");
    put32 (out, 4);
    put32 (out, (uint32_t) frames);
    putTag (out, "data");
    put32 (out, dataBytes);

    for (size_t frame = 0; frame < frames; ++frame)
    {
        for (size_t channel = 0; channel < channels; ++channel)
        {
            uint32_t bitsOfSample;
            // Copies the bit pattern, not the value, so NaN and infinity are written as they are.
            // 1.0f is 0x3f800000 and goes out as 00 00 80 3f.
            std::memcpy (&bitsOfSample, &audio.channels[channel][frame], 4);
            put32 (out, bitsOfSample);
        }
    }
    return out;
}

bool writeWavFile (const std::string& path, const AudioData& audio, std::string& error)
{
    // The upper limit matches the one in parseWav(), so what is written can be read back. Channels
    // without frames pass and give a file with a header only.
    if (audio.channelCount() == 0 || audio.channelCount() > 64)
    {
        error = "nothing to write";
        return false;
    }

    const auto bytes = encodeWav (audio);
    std::ofstream file (path, std::ios::binary | std::ios::trunc);
    file.write (reinterpret_cast<const char*> (bytes.data()), (std::streamsize) bytes.size());
    // A failed open leaves the stream in a failed state, so this test catches that too.
    if (! file)
    {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

AudioData makeSilence (double sampleRate, size_t frames, size_t channels)
{
    AudioData audio;
    audio.sampleRate = sampleRate;
    audio.channels.assign (channels, std::vector<float> (frames, 0.0f));
    return audio;
}

AudioData makeImpulse (double sampleRate, size_t frames, size_t channels, float amplitude)
{
    auto audio = makeSilence (sampleRate, frames, channels);
    for (auto& channel : audio.channels)
        if (! channel.empty())
            channel[0] = amplitude;
    return audio;
}

AudioData makeNoise (double sampleRate, size_t frames, size_t channels, float amplitude, uint32_t seed)
{
    auto audio = makeSilence (sampleRate, frames, channels);
    // One generator runs on through all channels, so they differ from each other, and a new frame
    // count changes the noise in every channel after the first.
    std::mt19937 generator (seed);
    std::uniform_real_distribution<float> distribution (-amplitude, amplitude);
    for (auto& channel : audio.channels)
        for (auto& sample : channel)
            sample = distribution (generator);
    return audio;
}

AudioData makeSine (double sampleRate, size_t frames, size_t channels, double frequency, float amplitude)
{
    auto audio = makeSilence (sampleRate, frames, channels);
    // The phase is computed from the sample index, so no error builds up over long signals. At
    // 48000 Hz a 12000 Hz sine runs through about 0, 1, 0, -1 times the amplitude.
    for (auto& channel : audio.channels)
        for (size_t i = 0; i < frames; ++i)
            channel[i] = amplitude * (float) std::sin (2.0 * pi * frequency * (double) i / sampleRate);
    return audio;
}

// Adds to the existing counts, so one object can gather several blocks or channels.
void AudioHealth::add (const float* samples, size_t count) noexcept
{
    for (size_t i = 0; i < count; ++i)
    {
        const auto sample = samples[i];
        switch (std::fpclassify (sample))
        {
            case FP_NAN: ++nanCount; break;
            case FP_INFINITE: ++infinityCount; break;
            case FP_SUBNORMAL: ++subnormalCount; break;
            // Only zero and normal values get here; a block of nothing but subnormals leaves the
            // peak at 0.
            default: peak = std::max (peak, std::abs (sample)); break;
        }
    }
}

std::string AudioHealth::describe() const
{
    // std::to_string prints six decimals, so a peak below 0.0000005 shows as 0.000000.
    return "NaN " + std::to_string (nanCount) + ", infinite " + std::to_string (infinityCount) + ", subnormal "
           + std::to_string (subnormalCount) + ", peak " + std::to_string (peak);
}

AudioHealth measureHealth (const AudioData& audio)
{
    AudioHealth health;
    for (const auto& channel : audio.channels)
        health.add (channel.data(), channel.size());
    return health;
}
} // namespace qvhost
