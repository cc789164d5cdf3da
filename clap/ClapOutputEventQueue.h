#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace qvclap
{
/** A parameter change made outside the host (editor, state load) on its way to the host. */
struct ParameterChangeMessage
{
    enum class Kind : uint8_t
    {
        gestureBegin,
        value,
        gestureEnd
    };

    Kind kind = Kind::value;
    uint32_t parameterIndex = 0;
    float value = 0.0f;
};

/** Bounded multi-producer, single-consumer queue of parameter changes.

    Producers are whichever threads touch parameters (message thread, background threads, rarely
    the audio thread); the consumer is the thread that hands events to the host (process or flush,
    which the host never runs concurrently). Storage is allocated once by `allocate`, on the main
    thread; push and pop never allocate, lock or wait (a cell sequence per slot, after D. Vyukov). */
class ClapOutputEventQueue
{
public:
    /** Main thread, before any producer or consumer runs. Capacity is rounded up to a power of 2. */
    void allocate (uint32_t minimumCapacity)
    {
        uint32_t capacity = 2;
        while (capacity < minimumCapacity)
            capacity <<= 1;

        cells = std::make_unique<Cell[]> (capacity);
        mask = capacity - 1;
        for (uint32_t i = 0; i < capacity; ++i)
            cells[i].sequence.store (i, std::memory_order_relaxed);
        enqueuePosition.store (0, std::memory_order_relaxed);
        dequeuePosition.store (0, std::memory_order_relaxed);
    }

    /** Any thread. False when the queue is full (or never allocated). */
    bool push (const ParameterChangeMessage& message) noexcept
    {
        if (cells == nullptr)
            return false;

        auto position = enqueuePosition.load (std::memory_order_relaxed);
        for (;;)
        {
            auto& cell = cells[position & mask];
            const auto sequence = cell.sequence.load (std::memory_order_acquire);
            const auto difference = (int64_t) sequence - (int64_t) position;

            if (difference == 0)
            {
                if (enqueuePosition.compare_exchange_weak (position, position + 1, std::memory_order_relaxed))
                {
                    cell.message = message;
                    cell.sequence.store (position + 1, std::memory_order_release);
                    return true;
                }
            }
            else if (difference < 0)
            {
                return false;
            }
            else
            {
                position = enqueuePosition.load (std::memory_order_relaxed);
            }
        }
    }

    /** Consumer only: copies the oldest message without removing it. */
    bool peek (ParameterChangeMessage& message) const noexcept
    {
        if (cells == nullptr)
            return false;

        const auto position = dequeuePosition.load (std::memory_order_relaxed);
        const auto& cell = cells[position & mask];
        if (cell.sequence.load (std::memory_order_acquire) != position + 1)
            return false;

        message = cell.message;
        return true;
    }

    /** Consumer only: removes the message that `peek` returned. */
    void pop() noexcept
    {
        const auto position = dequeuePosition.load (std::memory_order_relaxed);
        cells[position & mask].sequence.store (position + mask + 1, std::memory_order_release);
        dequeuePosition.store (position + 1, std::memory_order_relaxed);
    }

    /** Any thread; a hint only while producers are active. */
    bool isEmpty() const noexcept
    {
        if (cells == nullptr)
            return true;

        const auto position = dequeuePosition.load (std::memory_order_relaxed);
        return cells[position & mask].sequence.load (std::memory_order_acquire) != position + 1;
    }

private:
    struct Cell
    {
        std::atomic<uint64_t> sequence { 0 };
        ParameterChangeMessage message;
    };

    std::unique_ptr<Cell[]> cells;
    uint64_t mask = 0;
    alignas (64) std::atomic<uint64_t> enqueuePosition { 0 };
    alignas (64) std::atomic<uint64_t> dequeuePosition { 0 }; // written by the consumer only
};
} // namespace qvclap
