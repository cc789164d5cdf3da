#pragma once

#include <cstddef>
#include <functional>

#include <juce_core/juce_core.h>

namespace tivorn
{
/** Limits of one fetch of a small web document. */
struct WebFetchOptions
{
    int connectionTimeoutMs = 5000;
    /** The whole fetch is given up after this long. */
    int timeLimitMs = 30000;
    /** A longer answer is refused as soon as it grows past this. */
    size_t maxBytes = 64 * 1024;
    juce::String userAgent;
};

/** Fetches a small document over http or https with a POST request whose form body is empty.

    Answers true only for a complete answer with status 200 of at most maxBytes bytes; redirects
    and every other protocol are refused. shouldStop is asked every few tens of milliseconds in
    every phase (name lookup, connection, transfer); once it answers true the connection is
    dropped at once, without waiting for a pending name lookup, and the answer is false.

    The fetch drives libcurl itself rather than through juce::URL: JUCE 7.0.5's stream can only
    be cancelled from another thread, and that cancellation still waits for a pending name lookup
    and for a socket wait as long as the connection time-out. */
bool fetchWebDocument (const juce::String& address,
                       const WebFetchOptions& options,
                       const std::function<bool()>& shouldStop,
                       juce::MemoryBlock& body);
} // namespace tivorn
