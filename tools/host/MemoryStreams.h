#pragma once

#include <cstdint>
#include <vector>

#include "clap/ClapAbi.h"

namespace qvhost
{
/** A state stream the plug-in writes into. Takes at most `maximumChunk` bytes per call (hosts
    and validators hand out small pieces) and can be told to fail after a number of bytes. */
class OutputMemoryStream
{
public:
    explicit OutputMemoryStream (size_t maximumChunk = SIZE_MAX);

    const clap_ostream_t* clap() const noexcept { return &stream; }
    const std::vector<uint8_t>& getData() const noexcept { return data; }
    /** From this many bytes on, write reports -1. */
    void failAfter (size_t bytes) noexcept { failAt = bytes; }
    /** From this many bytes on, write reports 0 (takes nothing). */
    void stallAfter (size_t bytes) noexcept { stallAt = bytes; }
    size_t getCallCount() const noexcept { return calls; }

private:
    static int64_t write (const clap_ostream_t* stream, const void* buffer, uint64_t size);

    clap_ostream_t stream {};
    std::vector<uint8_t> data;
    size_t maximumChunk;
    size_t failAt = SIZE_MAX;
    size_t stallAt = SIZE_MAX;
    size_t calls = 0;
};

/** A state stream the plug-in reads from, in pieces of at most `maximumChunk` bytes. */
class InputMemoryStream
{
public:
    InputMemoryStream (std::vector<uint8_t> bytes, size_t maximumChunk = SIZE_MAX);

    const clap_istream_t* clap() const noexcept { return &stream; }
    /** From this many bytes on, read reports -1. */
    void failAfter (size_t bytes) noexcept { failAt = bytes; }
    size_t getCallCount() const noexcept { return calls; }
    size_t getPosition() const noexcept { return position; }

private:
    static int64_t read (const clap_istream_t* stream, void* buffer, uint64_t size);

    clap_istream_t stream {};
    std::vector<uint8_t> data;
    size_t maximumChunk;
    size_t position = 0;
    size_t failAt = SIZE_MAX;
    size_t calls = 0;
};
} // namespace qvhost
