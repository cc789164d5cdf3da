#include "clap/ClapStreams.h"

namespace qvclap
{
bool writeWholeStream (const clap_ostream_t* stream, const void* data, size_t size)
{
    if (stream == nullptr || stream->write == nullptr)
        return false;

    const auto* bytes = static_cast<const char*> (data);
    size_t written = 0;

    while (written < size)
    {
        const auto remaining = (uint64_t) (size - written);
        const auto result = stream->write (stream, bytes + written, remaining);

        // 0 would loop forever: a stream that takes nothing more is as broken as one reporting -1.
        if (result <= 0 || (uint64_t) result > remaining)
            return false;

        written += (size_t) result;
    }

    return true;
}

bool readWholeStream (const clap_istream_t* stream, std::vector<char>& destination, size_t maximumBytes)
{
    if (stream == nullptr || stream->read == nullptr)
        return false;

    constexpr size_t chunkSize = 4096;
    char chunk[chunkSize];
    destination.clear();

    for (;;)
    {
        const auto result = stream->read (stream, chunk, chunkSize);

        if (result == 0)
            return true;

        if (result < 0 || (uint64_t) result > chunkSize || destination.size() + (size_t) result > maximumBytes)
            return false;

        // The vector grows geometrically: a long stream costs linear time, not quadratic.
        destination.insert (destination.end(), chunk, chunk + result);
    }
}
} // namespace qvclap
