/*
 * Runs a small HTTP responder on a worker thread, bound to a loopback port that the kernel picks.
 * The constructor opens the listener and starts the worker, which accepts a connection, reads one
 * full request, replies as the fixed Reply says and closes the connection. Waits for socket
 * readiness go through waitFor, which polls in short slices so that the stop flag and the lifetime
 * limit are noticed. The test thread learns of progress through an atomic request count and a
 * request line kept under a mutex.
 */
#pragma once

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace qvtest
{
/** A tiny HTTP server on 127.0.0.1 for tests: it answers every request the same way, one
    connection at a time, and stops by itself when destroyed or after a minute at most. */
class LoopbackHttpServer
{
public:
    enum class Behaviour
    {
        answer,  // status line, headers and the whole body
        trickle, // status 200, then a few bytes of the body every 100 ms
        silent   // reads the request and never answers
    };

    struct Reply
    {
        Behaviour behaviour = Behaviour::answer;
        int status = 200;
        std::string body;
        /** Without a Content-Length the body simply runs until the connection closes. */
        bool announceLength = true;
    };

    explicit LoopbackHttpServer (Reply replyToGive)
        : reply (std::move (replyToGive))
    {
        listener = ::socket (AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
        // Port 0 asks the kernel for a free port, so parallel test runs do not collide;
        // getsockname then tells which one it chose.
        address.sin_port = 0;
        socklen_t length = sizeof (address);

        if (listener >= 0
            && ::bind (listener, reinterpret_cast<sockaddr*> (&address), sizeof (address)) == 0
            && ::listen (listener, 8) == 0
            && ::getsockname (listener, reinterpret_cast<sockaddr*> (&address), &length) == 0)
        {
            // Written before the worker starts and not changed afterwards, so port() needs no
            // lock. If any step above fails, it stays 0 and no worker runs.
            boundPort = ntohs (address.sin_port);
            worker = std::thread ([this] { serve(); });
        }
    }

    ~LoopbackHttpServer()
    {
        // The order matters: the flag lets the worker leave its loops, the join waits for that,
        // and only then is the listener closed, since the worker may still be polling it.
        stopping = true;
        if (worker.joinable())
            worker.join();
        if (listener >= 0)
            ::close (listener);
    }

    int port() const { return boundPort; }

    /** The notification base address on this server. */
    std::string baseAddress() const { return "http://127.0.0.1:" + std::to_string (boundPort) + "/news/"; }

    // Counts requests that were read completely, whether or not a reply has gone out yet.
    int requestCount() const { return requests.load(); }

    std::string lastRequestLine() const
    {
        const std::lock_guard<std::mutex> guard (mutex);
        return requestLine;
    }

    /** Waits until the server has seen the given number of requests; false when that took too long. */
    bool waitForRequests (int count, int timeoutMs = 10000) const
    {
        // The steady clock keeps the timeout right when the system time is changed.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds (timeoutMs);
        while (requests.load() < count)
        {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for (std::chrono::milliseconds (5));
        }
        return true;
    }

private:
    static constexpr int pollMs = 20;
    static constexpr auto lifetime = std::chrono::seconds (60);

    Reply reply;
    int listener = -1;
    int boundPort = 0;
    std::atomic<bool> stopping { false };
    std::atomic<int> requests { 0 };
    // Guards requestLine, which the worker writes while a test may be copying it.
    mutable std::mutex mutex;
    std::string requestLine;
    std::thread worker;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

    // The lifetime limit ends the worker even if the owner never gets to destroy the server.
    bool shouldStop() const { return stopping.load() || std::chrono::steady_clock::now() - started > lifetime; }

    // True when the socket is ready, and also on hang-up or error, so that the following recv or
    // send reports the end of the connection. False means stop, time up or a failed poll.
    bool waitFor (int socket, short events) const
    {
        pollfd entry { socket, events, 0 };
        while (! shouldStop())
        {
            const auto ready = ::poll (&entry, 1, pollMs);
            if (ready > 0)
                return (entry.revents & (events | POLLHUP | POLLERR)) != 0;
            if (ready < 0)
                return false;
        }
        return false;
    }

    // send may take only part of the data: of 100 bytes it may accept 60, after which data moves
    // on by 60 and 40 remain for the next round.
    bool sendAll (int socket, const char* data, size_t size) const
    {
        while (size > 0)
        {
            if (! waitFor (socket, POLLOUT))
                return false;
            // MSG_NOSIGNAL turns a write to a client that has gone into an error return; otherwise
            // SIGPIPE could end the test process.
            const auto sent = ::send (socket, data, size, MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            data += sent;
            size -= (size_t) sent;
        }
        return true;
    }

    void serve()
    {
        while (! shouldStop())
        {
            // Going round again on a false result lets the loop condition decide between stopping
            // and waiting on.
            if (! waitFor (listener, POLLIN))
                continue;
            const auto connection = ::accept4 (listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            handle (connection);
            ::close (connection);
        }
    }

    // Returns true only for a complete request; a client that leaves halfway is neither counted
    // nor answered.
    bool readRequest (int connection)
    {
        std::string received;
        char buffer[4096];
        size_t headerEnd = std::string::npos;

        const auto receiveMore = [&]
        {
            if (! waitFor (connection, POLLIN))
                return false;
            const auto got = ::recv (connection, buffer, sizeof (buffer), 0);
            if (got <= 0)
                return false;
            received.append (buffer, (size_t) got);
            return true;
        };

        // The header may arrive in several pieces, so the search runs over all that was received
        // so far, which also finds a blank line split between two reads.
        while (headerEnd == std::string::npos)
        {
            if (! receiveMore())
                return false;
            headerEnd = received.find ("\r\n\r\n");
        }

        // Consume a body announced with Content-Length, so the client's upload completes.
        size_t bodyLength = 0;
        const auto lengthAt = received.find ("Content-Length:");
        // A match beyond headerEnd belongs to the body and is ignored. The 15 is the length of
        // "Content-Length:"; stoul skips the blank after it.
        if (lengthAt != std::string::npos && lengthAt < headerEnd)
            bodyLength = (size_t) std::stoul (received.substr (lengthAt + 15));
        // The 4 covers the blank line's own bytes: with headerEnd at 100 and a body of 20, reading
        // goes on until 124 bytes are in.
        while (received.size() < headerEnd + 4 + bodyLength)
            if (! receiveMore())
                return false;

        {
            const std::lock_guard<std::mutex> guard (mutex);
            requestLine = received.substr (0, received.find ("\r\n"));
        }
        // Raised after the line is stored, so a test that returns from waitForRequests finds that
        // request in lastRequestLine().
        ++requests;
        return true;
    }

    void handle (int connection)
    {
        if (! readRequest (connection))
            return;

        if (reply.behaviour == Behaviour::silent)
        {
            // Hold the connection open until the client gives up or the server stops.
            char buffer[256];
            // Whatever arrives is thrown away. The single worker stays here meanwhile, so further
            // clients wait in the listen queue.
            while (waitFor (connection, POLLIN) && ::recv (connection, buffer, sizeof (buffer), 0) > 0)
            {
            }
            return;
        }

        // Both answer and trickle send this head, so the configured status and announceLength
        // apply to either. The length is that of the whole body, even if trickling stops early.
        const std::string length = reply.announceLength ? "Content-Length: " + std::to_string (reply.body.size()) + "\r\n" : "";
        const std::string head = "HTTP/1.1 " + std::to_string (reply.status) + (reply.status == 200 ? " OK" : " Not Found")
                                 + "\r\nContent-Type: application/xml\r\n" + length + "Connection: close\r\n\r\n";
        if (! sendAll (connection, head.data(), head.size()))
            return;

        if (reply.behaviour == Behaviour::answer)
        {
            sendAll (connection, reply.body.data(), reply.body.size());
            return;
        }

        // Trickle: fast enough for the client's low-speed guard, far too slow to ever finish.
        constexpr size_t piece = 64;
        // Sends about 640 bytes a second: a body of 6400 bytes takes 100 pieces and some 10
        // seconds, so the body must be large enough to outlast the client's timeout. The last
        // piece may be shorter, as with 150 bytes sent as 64, 64 and 22.
        for (size_t offset = 0; offset < reply.body.size() && ! shouldStop(); offset += piece)
        {
            if (! sendAll (connection, reply.body.data() + offset, std::min (piece, reply.body.size() - offset)))
                return;
            std::this_thread::sleep_for (std::chrono::milliseconds (100));
        }
    }
};
} // namespace qvtest
