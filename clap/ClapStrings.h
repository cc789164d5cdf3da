#pragma once

#include <algorithm>
#include <cstring>

namespace qvclap
{
/** Copies a UTF-8 text into a fixed host buffer, NUL-terminated, cut at a character boundary
    when it does not fit. Nothing is written for a capacity of 0. */
inline void copyUtf8 (char* destination, size_t capacity, const char* text) noexcept
{
    if (destination == nullptr || capacity == 0)
        return;

    if (text == nullptr)
        text = "";

    size_t length = std::min (std::strlen (text), capacity - 1);
    while (length > 0 && (((unsigned char) text[length]) & 0xc0) == 0x80)
        --length;

    std::memcpy (destination, text, length);
    destination[length] = 0;
}
} // namespace qvclap
