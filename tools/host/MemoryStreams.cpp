/*
 * Backs CLAP's state streams with byte vectors: the static callbacks find their object through
 * ctx, so a stream has to stay at its address while a plug-in uses it.
 */
#include "tools/host/MemoryStreams.h"

#include <algorithm>
#include <cstring>

namespace qvhost
{
OutputMemoryStream::OutputMemoryStream (size_t maximumChunkToUse)
    : maximumChunk (std::max<size_t> (1, maximumChunkToUse))
{
    stream.ctx = this;
    stream.write = write;
}

int64_t OutputMemoryStream::write (const clap_ostream_t* stream, const void* buffer, uint64_t size)
{
    auto& self = *static_cast<OutputMemoryStream*> (stream->ctx);
    ++self.calls;

    // Limits are tested before the append, so a write may pass them: with failAt 10 and chunks of
    // 8, the stream takes 16 bytes and then reports -1.
    if (self.data.size() >= self.failAt || buffer == nullptr)
        return -1;
    if (self.data.size() >= self.stallAt)
        return 0;

    const auto count = (size_t) std::min<uint64_t> (size, self.maximumChunk);
    const auto* bytes = static_cast<const uint8_t*> (buffer);
    self.data.insert (self.data.end(), bytes, bytes + count);
    return (int64_t) count;
}

InputMemoryStream::InputMemoryStream (std::vector<uint8_t> bytes, size_t maximumChunkToUse)
    : data (std::move (bytes)), maximumChunk (std::max<size_t> (1, maximumChunkToUse))
{
    stream.ctx = this;
    stream.read = read;
}

int64_t InputMemoryStream::read (const clap_istream_t* stream, void* buffer, uint64_t size)
{
    auto& self = *static_cast<InputMemoryStream*> (stream->ctx);
    ++self.calls;

    if (self.position >= self.failAt || buffer == nullptr)
        return -1;

    // Ten bytes in chunks of 4 arrive as 4, 4, 2 and then 0, which marks the end.
    const auto count = (size_t) std::min<uint64_t> ({ size, (uint64_t) self.maximumChunk, (uint64_t) (self.data.size() - self.position) });
    if (count > 0)
        std::memcpy (buffer, self.data.data() + self.position, count);
    self.position += count;
    return (int64_t) count;
}
} // namespace qvhost
