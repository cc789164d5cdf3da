#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <juce_core/juce_core.h>

namespace obrenta
{
/** Where the delay memory comes from. Only the anonymous page mapping of the operating system
    exists; the value selects the memory seam below. */
enum class DelayPlatform
{
    pageMapping = 1
};

/** The memory seam of a platform: whole blocks straight from the operating system. */
template <DelayPlatform platform>
struct DelayPlatformMemory;

template <>
struct DelayPlatformMemory<DelayPlatform::pageMapping>
{
    /** Maps an anonymous, private, readable and writable region; null when the system refuses. */
    static float* mapBlock (size_t bytes) noexcept;
    static void unmapBlock (float* block, size_t bytes) noexcept;
    static size_t getPageSize() noexcept;
};

/** The echo memory of one processor: a stereo history of 32-bit float frames in blocks of
    16384 frames, each block mapped from the operating system on its own.

    A first batch of blocks is mapped by prepare; the rest is mapped ahead of need by one
    background thread shared by every instance in the process. In real time the audio thread
    only reads counters and moves block addresses between the table and the ring; offline it
    maps what it needs at once.

    Threads: prepare, releaseBlocks and the destructor on the thread that activates the plug-in;
    requestFrames, assignSlotBlock, publishMappedBlocks, resetRing and the block contents on the
    audio thread; useTimeSlice on the shared allocation thread. */
template <DelayPlatform platform>
class DelayHistory final : public juce::TimeSliceClient
{
public:
    static constexpr int blockFrames = 16384;
    static constexpr int blockShift = 14;
    static constexpr int blockMask = blockFrames - 1;
    static constexpr size_t blockBytes = (size_t) blockFrames * 2 * sizeof (float);
    /** The table never grows beyond this many blocks plus one, which keeps ring frames below 2^31. */
    static constexpr int maxTableBlocks = 131069;
    /** Blocks mapped by prepare unless the table is smaller or the settings need more. */
    static constexpr int preparedBlocks = 256;
    /** Blocks the allocation thread maps per time slice. */
    static constexpr int blocksPerSlice = 32;
    /** Time before a slice with nothing to do is repeated, and before the first slice. */
    static constexpr int idleSliceMs = 50;

    /** The process-wide allocation thread, shared by every prepared history. */
    struct Pool
    {
        Pool();
        juce::TimeSliceThread thread;
    };

    DelayHistory() = default;
    ~DelayHistory() override;

    /** Releases everything, sizes the table for maxFrames, maps what immediateFrames needs (at
        least the first batch) and registers with the allocation thread. */
    void prepare (double immediateFrames, double maxFrames);

    /** Raises the target to cover needFrames; maps at once only when offline. Audio thread. */
    void requestFrames (double needFrames, bool offline);

    /** Puts a block into ring slot `slot`: the next unused table block, or the oldest one in
        the ring once every available block is in use. Audio thread. */
    void assignSlotBlock (int slot) noexcept;

    /** Maps up to count more wanted blocks; true when all count were mapped and more are wanted. */
    bool allocateBlocks (int count);

    int useTimeSlice() override;

    /** Unregisters from the allocation thread, unmaps every block and drops the pool. */
    void releaseBlocks();

    /** The process's pool, created when none is alive. */
    static std::shared_ptr<Pool> getSharedPool();

    /** Takes the count of mapped blocks for the coming audio block. Audio thread. */
    void publishMappedBlocks() noexcept { availableBlocks = mappedBlocks.load (std::memory_order_acquire); }

    /** Forgets the ring's block assignment; the next write rebuilds it from table block 0. */
    void resetRing() noexcept
    {
        ringUsed = 0;
        recycleSlot = 0;
    }

    int getNumBlocks() const noexcept { return numBlocks; }
    int getNumSlots() const noexcept { return (int) ring.size(); }
    /** Frames addressed by the ring; 0 while released. */
    int getRingFrames() const noexcept { return (int) ring.size() * blockFrames; }
    int getAvailableBlocks() const noexcept { return availableBlocks; }
    int getMappedBlocks() const noexcept { return mappedBlocks.load (std::memory_order_acquire); }
    int getWantedBlocks() const noexcept { return wantedBlocks.load (std::memory_order_relaxed); }
    int getRingUsed() const noexcept { return ringUsed; }
    int getRecycleSlot() const noexcept { return recycleSlot; }
    bool holdsPool() const noexcept { return pool.has_value(); }

    /** The block stored in a ring slot (interleaved left, right); null before it is assigned. */
    float* getSlotBlock (int slot) const noexcept { return ring[(size_t) slot]; }
    /** Every ring slot's block, indexed by slot. */
    float* const* getSlotTable() const noexcept { return ring.data(); }
    /** The table block with this index; null when not mapped. */
    const float* getTableBlock (int index) const noexcept { return blocks[(size_t) index]; }

private:
    using Memory = DelayPlatformMemory<platform>;

    int targetFor (double needFrames, int base) const noexcept;
    void setTarget (int target) noexcept;

    std::optional<std::shared_ptr<Pool>> pool;
    juce::CriticalSection lock;
    std::vector<float*> blocks;
    std::vector<float*> ring;
    int numBlocks = 0;
    std::atomic<int> wantedBlocks { 0 };
    std::atomic<int> mappedBlocks { -1 };
    int lastTarget = 0;
    int availableBlocks = -1;
    int ringUsed = 0;
    int recycleSlot = 0;

    JUCE_DECLARE_NON_COPYABLE (DelayHistory)
};

extern template class DelayHistory<DelayPlatform::pageMapping>;

/** The delay memory this product uses. */
using EchoHistory = DelayHistory<DelayPlatform::pageMapping>;
} // namespace obrenta
