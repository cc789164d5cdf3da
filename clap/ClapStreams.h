#pragma once

#include <cstddef>
#include <vector>

#include "clap/ClapAbi.h"

namespace qvclap
{
/** Writes all bytes, however few the host takes per call. False on an error, on a stream that
    stops taking bytes, or on a stream that claims more than it was offered. */
bool writeWholeStream (const clap_ostream_t* stream, const void* data, size_t size);

/** Reads until the host reports the end. False on an error, on a stream that claims more than it
    was asked for, or when the data would exceed `maximumBytes`. */
bool readWholeStream (const clap_istream_t* stream, std::vector<char>& destination, size_t maximumBytes);
} // namespace qvclap
