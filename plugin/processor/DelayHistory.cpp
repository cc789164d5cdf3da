/*
 * Maps echo memory in fixed blocks and hands them to the audio thread through a ring of slots.
 * setTarget publishes how many blocks are wanted, allocateBlocks maps them and publishes how many
 * are ready, and the audio side works with its own copy of that count. Blocks enter the ring in
 * table order, and once they are used up the oldest is reused. A mapped count of -1 means released
 * and stops further mapping until prepare has rebuilt the table.
 */
#include "plugin/processor/DelayHistory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace obrenta
{
float* DelayPlatformMemory<DelayPlatform::pageMapping>::mapBlock (size_t bytes) noexcept
{
    void* block = ::mmap (nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // A refused mapping is MAP_FAILED, not null.
    return block == MAP_FAILED ? nullptr : static_cast<float*> (block);
}

void DelayPlatformMemory<DelayPlatform::pageMapping>::unmapBlock (float* block, size_t bytes) noexcept
{
    // Table entries that were never mapped are null and are skipped here.
    if (block != nullptr)
        ::munmap (block, bytes);
}

size_t DelayPlatformMemory<DelayPlatform::pageMapping>::getPageSize() noexcept
{
    static const size_t pageSize = []
    {
        const long size = ::sysconf (_SC_PAGESIZE);
        return size > 0 ? (size_t) size : (size_t) 4096;
    }();
    return pageSize;
}

namespace
{
// The weak pointer lets the pool end with its last user; the lock makes two instances starting
// together share one pool.
template <typename Pool>
struct PoolHolder
{
    juce::SpinLock lock;
    std::weak_ptr<Pool> pool;
};

template <typename Pool>
PoolHolder<Pool>& getPoolHolder()
{
    static PoolHolder<Pool> holder;
    return holder;
}
} // namespace

template <DelayPlatform platform>
DelayHistory<platform>::Pool::Pool()
    : thread ("Vorl delay allocation")
{
}

template <DelayPlatform platform>
DelayHistory<platform>::~DelayHistory()
{
    // The allocation thread must let go of this object before any member is destroyed.
    releaseBlocks();

    for (auto* block : blocks)
        Memory::unmapBlock (block, blockBytes);

    blocks.clear();
    ring.clear();
    pool.reset();
}

template <DelayPlatform platform>
std::shared_ptr<typename DelayHistory<platform>::Pool> DelayHistory<platform>::getSharedPool()
{
    auto& holder = getPoolHolder<Pool>();
    const juce::SpinLock::ScopedLockType scopedLock (holder.lock);

    if (auto existing = holder.pool.lock())
        return existing;

    auto* created = new Pool();
    created->thread.startThread (juce::Thread::Priority::low);

    std::shared_ptr<Pool> shared (created, [] (Pool* dying)
                                  {
                                      // The thread is stopped without a time limit before the pool
                                      // is deleted, so it cannot run on freed memory.
                                      dying->thread.stopThread (-1);
                                      delete dying;
                                  });
    holder.pool = shared;
    return shared;
}

// Adds one block to the rounded-up need, because the block being written holds only part of its
// history. With a base of 1, 40000 frames need ceil(2.44) + 1 = 4 blocks; a base of 256 already
// covers 255 x 16384 frames and is returned as it is.
template <DelayPlatform platform>
int DelayHistory<platform>::targetFor (double needFrames, int base) const noexcept
{
    const double capacity = (double) (std::max (numBlocks, 1) - 1) * blockFrames;
    // Written so that NaN lands on 0: a broken demand maps nothing extra.
    const double need = std::min (capacity, needFrames > 0.0 ? needFrames : 0.0);

    if (need <= (double) (std::max (base, 1) - 1) * blockFrames)
        return base;

    return (int) std::ceil (need / blockFrames) + 1;
}

template <DelayPlatform platform>
void DelayHistory<platform>::setTarget (int target) noexcept
{
    if (target != lastTarget)
    {
        lastTarget = target;
        wantedBlocks.store (target, std::memory_order_relaxed);
    }
}

template <DelayPlatform platform>
void DelayHistory<platform>::prepare (double immediateFrames, double maxFrames)
{
    releaseBlocks();

    // At 48 kHz and 1052 seconds this gives 3083 blocks, so the table has 3084 entries and the
    // ring 3085 slots.
    const double wanted = std::ceil ((maxFrames + 4.0) / blockFrames);
    const double clamped = wanted >= 1.0 ? std::min (wanted, (double) maxTableBlocks) : 1.0; // NaN gives 1
    numBlocks = (int) clamped + 1;

    for (size_t i = (size_t) numBlocks; i < blocks.size(); ++i)
        Memory::unmapBlock (blocks[i], blockBytes);

    blocks.resize ((size_t) numBlocks, nullptr);
    ring.assign ((size_t) numBlocks + 1, nullptr);

    pool.reset();
    pool = getSharedPool();

    // Opens the table for mapping, so it comes after the table and ring have their new sizes.
    mappedBlocks.store (0, std::memory_order_release);
    availableBlocks = 0;

    const double immediate = immediateFrames + 4.0;
    const int target = targetFor (immediate, std::min (std::max (numBlocks, 0), preparedBlocks));
    // allocateBlocks maps no further than the wanted count, so the target has to be set before it
    // is called.
    setTarget (target);

    if (target > 0)
    {
        allocateBlocks (numBlocks);
        availableBlocks = mappedBlocks.load (std::memory_order_acquire);
    }

    (*pool)->thread.addTimeSliceClient (this, idleSliceMs);
}

template <DelayPlatform platform>
void DelayHistory<platform>::requestFrames (double needFrames, bool offline)
{
    if (availableBlocks < 0)
        return;

    const int base = std::max (std::min (numBlocks, preparedBlocks), availableBlocks);
    const int target = targetFor (needFrames, base);
    setTarget (target);

    // In real time the allocation thread maps the rest and beginBlock picks it up later.
    if (target > availableBlocks && offline)
    {
        allocateBlocks (numBlocks);
        availableBlocks = mappedBlocks.load (std::memory_order_acquire);
    }
}

// With 3 blocks and 5 slots, slots 0 to 2 take blocks 0 to 2, slot 3 takes block 0 over from slot
// 0, and slot 4 takes block 1. The reused block's old audio is about to be overwritten, which is
// why callers count one block less as usable history.
template <DelayPlatform platform>
void DelayHistory<platform>::assignSlotBlock (int slot) noexcept
{
    const auto numSlots = (int) ring.size();

    if (slot < 0 || slot >= numSlots)
        return;

    if (ringUsed < availableBlocks && ringUsed < numBlocks)
    {
        ring[(size_t) slot] = blocks[(size_t) ringUsed];
        ++ringUsed;
        return;
    }

    ring[(size_t) slot] = ring[(size_t) recycleSlot];

    if (++recycleSlot >= numSlots)
        recycleSlot = 0;
}

template <DelayPlatform platform>
bool DelayHistory<platform>::allocateBlocks (int count)
{
    // Keeps the allocation thread and an immediate mapping from filling the same table entries.
    const juce::ScopedLock scopedLock (lock);

    const int first = mappedBlocks.load (std::memory_order_relaxed);

    if (first < 0 || wantedBlocks.load (std::memory_order_relaxed) <= first)
        return false;

    // Every page of a block is written once before the audio thread sees it, so the first real
    // write never faults.
    const int stride = std::max ((int) (Memory::getPageSize() / (2 * sizeof (float))), 1);
    const int end = first + std::max (count, 0);

    int i = first;

    for (; i < end && i < wantedBlocks.load (std::memory_order_relaxed) && i < numBlocks; ++i)
    {
        float* block = Memory::mapBlock (blockBytes);

        // What was mapped so far is still published, and a later slice tries again.
        if (block == nullptr)
            break;

        // With 4096-byte pages the stride is 512 frames, so a block takes 32 writes.
        for (int frame = 0; frame < blockFrames; frame += stride)
            block[2 * frame] = 0.0f;

        block[2 * blockFrames - 1] = 0.0f;

        Memory::unmapBlock (blocks[(size_t) i], blockBytes);
        blocks[(size_t) i] = block;
    }

    // The release pairs with the acquire in publishMappedBlocks: a thread that sees the count also
    // sees the table entries behind it.
    mappedBlocks.store (i, std::memory_order_release);
    return i == end && i < wantedBlocks.load (std::memory_order_relaxed);
}

template <DelayPlatform platform>
int DelayHistory<platform>::useTimeSlice()
{
    // Returning 0 asks for another slice at once; otherwise the thread waits 50 ms.
    return allocateBlocks (blocksPerSlice) ? 0 : idleSliceMs;
}

template <DelayPlatform platform>
void DelayHistory<platform>::releaseBlocks()
{
    if (! pool.has_value())
        return;

    // Must precede the unmapping, so that no slice is still filling the table.
    if (*pool != nullptr)
        (*pool)->thread.removeTimeSliceClient (this);

    mappedBlocks.exchange (-1);

    for (auto i = blocks.size(); i > 0; --i)
        Memory::unmapBlock (blocks[i - 1], blockBytes);

    blocks.clear();
    ring.clear();
    pool.reset();

    wantedBlocks.store (0, std::memory_order_relaxed);
    lastTarget = 0;
    availableBlocks = -1;
    ringUsed = 0;
    recycleSlot = 0;
}

template class DelayHistory<DelayPlatform::pageMapping>;
} // namespace obrenta
