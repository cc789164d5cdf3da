/*
 * Sends an empty POST request with libcurl and collects the answer in memory, blocking the calling
 * thread until it ends, fails or is stopped. fetchWebDocument sets up an easy handle through
 * configure and drives it with a multi handle, so that it can ask shouldStop between steps.
 * Meanwhile libcurl hands the arriving data to receive, which shares the Transfer record with the
 * loop. The caller gets either a complete 200 answer or false and an empty body.
 */
#include "framework/core/WebFetch.h"

#include <curl/curl.h>

namespace tivorn
{
namespace
{
constexpr int pollIntervalMs = 20;
// The same guard JUCE's own streams use: below 100 bytes a second for the connection time-out.
constexpr long lowSpeedBytesPerSecond = 100;

// Lives on fetchWebDocument's stack and is reached by libcurl through a raw pointer, so the easy
// handle must be cleaned up before that function returns.
struct Transfer
{
    CURL* easy = nullptr;
    juce::MemoryBlock* body = nullptr;
    size_t maxBytes = 0;
    bool refused = false;
};

size_t receive (char* data, size_t size, size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*> (user);
    const auto bytes = size * count;

    // Only the body of a 200 answer is kept; anything else ends the transfer at its first byte.
    long status = 0;
    curl_easy_getinfo (transfer.easy, CURLINFO_RESPONSE_CODE, &status);

    // Counts the bytes that really arrive, since an answer need not announce its length. A body of
    // exactly maxBytes is still accepted.
    if (status != 200 || transfer.body->getSize() + bytes > transfer.maxBytes)
    {
        transfer.refused = true;
        return 0; // any count other than bytes aborts the transfer
    }

    transfer.body->append (data, bytes);
    return bytes;
}

bool configure (CURL* easy, const juce::String& address, const WebFetchOptions& options, Transfer& transfer)
{
    // Rounds up to whole seconds: 1500 ms gives 2. At least 1, because libcurl takes 0 as no
    // low-speed check.
    const auto connectionSeconds = (long) juce::jmax (1, (options.connectionTimeoutMs + 999) / 1000);

    // The first option that fails ends the chain, and no request is sent. Redirects are not
    // followed, so a 3xx answer counts as a failure like every status but 200.
    return curl_easy_setopt (easy, CURLOPT_URL, address.toRawUTF8()) == CURLE_OK
#if LIBCURL_VERSION_NUM >= 0x075500
           && curl_easy_setopt (easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK
#else
           && curl_easy_setopt (easy, CURLOPT_PROTOCOLS, (long) (CURLPROTO_HTTP | CURLPROTO_HTTPS)) == CURLE_OK
#endif
#if LIBCURL_VERSION_NUM >= 0x075700
           // Dropping the handle must not wait for a name lookup that hangs.
           && curl_easy_setopt (easy, CURLOPT_QUICK_EXIT, 1L) == CURLE_OK
#endif
           && curl_easy_setopt (easy, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK
           && curl_easy_setopt (easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK
           && curl_easy_setopt (easy, CURLOPT_CONNECTTIMEOUT_MS, (long) options.connectionTimeoutMs) == CURLE_OK
           && curl_easy_setopt (easy, CURLOPT_TIMEOUT_MS, (long) options.timeLimitMs) == CURLE_OK
           && curl_easy_setopt (easy, CURLOPT_LOW_SPEED_LIMIT, lowSpeedBytesPerSecond) == CURLE_OK
           && curl_easy_setopt (easy, CURLOPT_LOW_SPEED_TIME, connectionSeconds) == CURLE_OK
           && curl_easy_setopt (easy, CURLOPT_MAXFILESIZE_LARGE, (curl_off_t) options.maxBytes) == CURLE_OK
           && curl_easy_setopt (easy, CURLOPT_POST, 1L) == CURLE_OK
           && curl_easy_setopt (easy, CURLOPT_POSTFIELDS, "") == CURLE_OK
           && curl_easy_setopt (easy, CURLOPT_POSTFIELDSIZE, 0L) == CURLE_OK
           && curl_easy_setopt (easy, CURLOPT_USERAGENT, options.userAgent.toRawUTF8()) == CURLE_OK
           && curl_easy_setopt (easy, CURLOPT_WRITEFUNCTION, receive) == CURLE_OK
           && curl_easy_setopt (easy, CURLOPT_WRITEDATA, &transfer) == CURLE_OK;
}
} // namespace

bool fetchWebDocument (const juce::String& address,
                       const WebFetchOptions& options,
                       const std::function<bool()>& shouldStop,
                       juce::MemoryBlock& body)
{
    body.reset();

    Transfer transfer;
    transfer.body = &body;
    transfer.maxBytes = options.maxBytes;
    transfer.easy = curl_easy_init();
    auto* multi = curl_multi_init();

    bool stopped = false;
    // Stays a failure unless libcurl reports the transfer as done, which covers failed setup and
    // each early exit from the loop.
    CURLcode result = CURLE_FAILED_INIT;

    if (transfer.easy != nullptr && multi != nullptr
        && configure (transfer.easy, address, options, transfer)
        && curl_multi_add_handle (multi, transfer.easy) == CURLM_OK)
    {
        int running = 1;
        while (running > 0)
        {
            if (shouldStop())
            {
                stopped = true;
                break;
            }

            if (curl_multi_perform (multi, &running) != CURLM_OK)
                break;

            // Waits for network activity for at most 20 ms, which bounds how long a stop request
            // goes unnoticed here.
            if (running > 0 && curl_multi_poll (multi, nullptr, 0, pollIntervalMs, nullptr) != CURLM_OK)
                break;
        }

        int remaining = 0;
        // Read before the handle is removed, because removal invalidates its messages.
        while (auto* message = curl_multi_info_read (multi, &remaining))
            if (message->msg == CURLMSG_DONE && message->easy_handle == transfer.easy)
                result = message->data.result;

        curl_multi_remove_handle (multi, transfer.easy);
    }

    long status = 0;
    if (transfer.easy != nullptr)
    {
        // The status belongs to the easy handle, so it is fetched before cleanup.
        curl_easy_getinfo (transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup (transfer.easy);
    }
    if (multi != nullptr)
        curl_multi_cleanup (multi);

    // The status is checked again because receive never runs for an answer without a body: an
    // empty 404 is caught only here, while an empty 200 succeeds.
    const bool ok = ! stopped && ! transfer.refused && result == CURLE_OK && status == 200;
    if (! ok)
        body.reset();
    return ok;
}
} // namespace tivorn
