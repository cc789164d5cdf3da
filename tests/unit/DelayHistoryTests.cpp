/*
 * Drives EchoHistory through its block counts and pointers to pin down how delay memory is sized,
 * mapped, published and recycled. Three counts carry the story: wanted is the target, mapped is
 * what memory exists for, and available is what the ring may draw on. Prepare maps a first batch;
 * later demands are met either by slices of a shared thread followed by a publish, or at once by
 * an offline request. Tests that need exact counts first park the shared thread in a ThreadBlocker
 * and call the slices themselves, while the others poll until the thread has caught up.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <sys/mman.h>
#include <unistd.h>

#include "plugin/processor/DelayHistory.h"
#include "support/RealtimeGuard.h"

namespace
{
using obrenta::EchoHistory;
constexpr int blockFrames = 16384;

/** Frames an echo reaches with this many steps at this time (the history's demand). */
double demandFor (int steps, double seconds, double rate)
{
    // For 64 steps the factor is 127.5 x 0.25 + 1 = 32.875. At 4 s and 44100 Hz that is 5,799,150
    // frames, or 353.95 blocks of 16384: 354 rounded up, plus one spare, gives the 355 blocks
    // expected throughout these tests.
    return ((2.0 * steps - 0.5) * 0.25 + 1.0) * seconds * rate;
}

/** Waits (without asserting any duration) until the condition holds or a generous limit passes. */
template <typename Condition>
bool eventually (Condition condition)
{
    // 2000 sleeps of 5 ms wait at least 10 s before giving up. A condition that holds earlier
    // returns at its next check, so only a failing test takes the full time.
    for (int attempt = 0; attempt < 2000; ++attempt)
    {
        if (condition())
            return true;
        std::this_thread::sleep_for (std::chrono::milliseconds (5));
    }
    // One last look, because the condition may have come true during the final sleep.
    return condition();
}

/** Occupies the shared allocation thread until released, so slices can be driven by hand. */
class ThreadBlocker final : public juce::TimeSliceClient
{
public:
    explicit ThreadBlocker (std::shared_ptr<EchoHistory::Pool> poolToBlock)
        : pool (std::move (poolToBlock))
    {
        pool->thread.addTimeSliceClient (this);
        // Returns only once the thread is inside useTimeSlice. Without this wait a test could
        // start while the thread is still free to map blocks, and its counts would vary from run
        // to run.
        entered.wait (-1);
    }

    ~ThreadBlocker() override
    {
        // The release has to come before the removal: removing a client whose callback is running
        // waits for that callback to end, and this one ends only when released.
        release.signal();
        pool->thread.removeTimeSliceClient (this);
    }

    int useTimeSlice() override
    {
        entered.signal();
        release.wait (-1);
        return 1000;
    }

private:
    // Holding the pool keeps its thread alive for as long as the blocker is registered with it.
    std::shared_ptr<EchoHistory::Pool> pool;
    juce::WaitableEvent entered;
    // Stays signalled once released: a late slice that starts before the blocker is removed must
    // not wait again, holding the thread's callback lock that the removal needs.
    juce::WaitableEvent release { true };
};

bool everyPageResident (const float* block)
{
    const auto pageSize = (size_t) ::sysconf (_SC_PAGESIZE);
    // Rounded up, since mincore writes one byte for each page the range touches, including a
    // partly covered last one.
    const size_t pages = (EchoHistory::blockBytes + pageSize - 1) / pageSize;
    std::vector<unsigned char> residency (pages);
    // mincore needs a page-aligned start and fails on a range with unmapped pages; both count as
    // not resident here.
    if (::mincore (const_cast<float*> (block), EchoHistory::blockBytes, residency.data()) != 0)
        return false;
    // Only the lowest bit of each byte tells residency; the other bits are not defined for use.
    for (auto page : residency)
        if ((page & 1) == 0)
            return false;
    return true;
}
} // namespace

// The table holds the maximum frames in whole blocks plus one, and the ring has one slot more. At
// 1000 Hz, 1,052,000 / 16384 = 64.2, so 65 + 1 = 66 blocks and 67 slots. Prepare maps 256 blocks
// for a zero demand, or the whole table if that is smaller.
TEST (DelayHistory, TableRingAndFirstBatchFollowTheSampleRate)
{
    struct Case
    {
        double rate;
        int tableBlocks, ringSlots, mappedByPrepare;
    };
    const Case cases[] = {
        { 1000.0, 66, 67, 66 },
        { 44100.0, 2833, 2834, 256 },
        { 48000.0, 3084, 3085, 256 },
    };

    for (const auto& c : cases)
    {
        EchoHistory history;
        history.prepare (0.0, c.rate * 1052.0);

        EXPECT_EQ (history.getNumBlocks(), c.tableBlocks) << c.rate;
        EXPECT_EQ (history.getNumSlots(), c.ringSlots) << c.rate;
        EXPECT_EQ (history.getRingFrames(), c.ringSlots * blockFrames) << c.rate;
        EXPECT_EQ (history.getMappedBlocks(), c.mappedByPrepare) << c.rate;
        EXPECT_EQ (history.getAvailableBlocks(), c.mappedByPrepare) << c.rate;
        EXPECT_EQ (history.getWantedBlocks(), c.mappedByPrepare) << c.rate;
        EXPECT_NE (history.getTableBlock (c.mappedByPrepare - 1), nullptr);

        // At 1000 Hz the table is fully mapped, so there is no entry after the last mapped one to
        // look at.
        if (c.mappedByPrepare < c.tableBlocks)
        {
            EXPECT_EQ (history.getTableBlock (c.mappedByPrepare), nullptr);
        }
    }
}

TEST (DelayHistory, PrepareMapsAtOnceWhatTheSettingsNeed)
{
    // 64 steps at 4 s and 44100 Hz need more than the first 255 x 16384 frames.
    const double need = demandFor (64, 4.0, 44100.0);
    ASSERT_GT (need, 255.0 * blockFrames);

    EchoHistory history;
    history.prepare (need, 44100.0 * 1052.0);

    EXPECT_EQ (history.getWantedBlocks(), 355);
    EXPECT_EQ (history.getMappedBlocks(), 355);
    EXPECT_EQ (history.getAvailableBlocks(), 355);
}

// A fresh anonymous mapping has no physical pages until it is touched, so the first write would
// fault on the audio thread. Residency right after prepare shows that the pages were already
// touched. At 1000 Hz prepare maps the full table, so the loop covers all 66 blocks.
TEST (DelayHistory, EveryPageOfAMappedBlockExistsBeforeTheAudioThreadWrites)
{
    EchoHistory history;
    history.prepare (0.0, 1000.0 * 1052.0);

    for (int block = 0; block < history.getMappedBlocks(); ++block)
        ASSERT_TRUE (everyPageResident (history.getTableBlock (block))) << block;
}

TEST (DelayHistory, InRealTimeTheThreadMapsTheMissingBlocksThirtyTwoPerSlice)
{
    auto pool = EchoHistory::getSharedPool();
    ThreadBlocker blocker (pool);

    EchoHistory history;
    history.prepare (0.0, 44100.0 * 1052.0);
    ASSERT_EQ (history.getMappedBlocks(), 256);

    {
        qvtest::RealtimeGuard guard;
        // The real-time request only raises the target: wanted moves to 355 while mapped and
        // available stay at 256.
        history.requestFrames (demandFor (64, 4.0, 44100.0) + 4.0, false);

        if (qvtest::RealtimeGuard::countsMappingsAndLocks())
        {
            EXPECT_TRUE (guard.counts().isClean());
        }
    }

    EXPECT_EQ (history.getWantedBlocks(), 355);
    EXPECT_EQ (history.getMappedBlocks(), 256);
    EXPECT_EQ (history.getAvailableBlocks(), 256);

    // The slices the thread would run, driven by hand while it is held up.
    const struct
    {
        // The 99 missing blocks take three slices of 32 and one of 3. A pause of 0 asks to be
        // called again at once; 50 means nothing is left to do for now, and a further slice
        // changes nothing.
        int pause, mapped;
    } slices[] = { { 0, 288 }, { 0, 320 }, { 0, 352 }, { 50, 355 }, { 50, 355 } };

    for (const auto& slice : slices)
    {
        EXPECT_EQ (history.useTimeSlice(), slice.pause);
        EXPECT_EQ (history.getMappedBlocks(), slice.mapped);
    }

    // Mapping alone does not let the ring use the blocks. Available stays at 256 until the
    // publish, which in a running engine belongs to the audio side.
    EXPECT_EQ (history.getAvailableBlocks(), 256);
    history.publishMappedBlocks();
    EXPECT_EQ (history.getAvailableBlocks(), 355);
}

TEST (DelayHistory, TheSharedThreadMapsAheadOfNeedOnItsOwn)
{
    EchoHistory history;
    history.prepare (0.0, 44100.0 * 1052.0);
    history.requestFrames (demandFor (64, 4.0, 44100.0) + 4.0, false);

    EXPECT_TRUE (eventually ([&] { return history.getMappedBlocks() == 355; }));
    history.publishMappedBlocks();
    EXPECT_EQ (history.getAvailableBlocks(), 355);

    // The blocks the thread mapped reach the ring, zeroed, and take the audio thread's writes.
    for (int slot = 0; slot < 355; ++slot)
    {
        history.assignSlotBlock (slot);
        auto* block = history.getSlotBlock (slot);
        ASSERT_NE (block, nullptr) << "slot " << slot;
        ASSERT_EQ (block, history.getTableBlock (slot)) << "slot " << slot;
        // Blocks hold two floats per frame, so this index is the last float; writing it and the
        // first one touches both ends of the block.
        EXPECT_EQ (block[2 * EchoHistory::blockFrames - 1], 0.0f) << "slot " << slot;
        block[0] = block[2 * EchoHistory::blockFrames - 1] = 0.5f;
    }
}

TEST (DelayHistory, OfflineTheAudioThreadMapsAtOnce)
{
    auto pool = EchoHistory::getSharedPool();
    // With the thread held up, the 99 new blocks can only have been mapped by the calling thread.
    ThreadBlocker blocker (pool);

    EchoHistory history;
    history.prepare (0.0, 44100.0 * 1052.0);

    qvtest::RealtimeGuard guard;
    history.requestFrames (demandFor (64, 4.0, 44100.0) + 4.0, true);

    EXPECT_EQ (history.getMappedBlocks(), 355);
    EXPECT_EQ (history.getAvailableBlocks(), 355);

    if (qvtest::RealtimeGuard::countsMappingsAndLocks())
    {
        // The guard starts after prepare, so it counts just the 99 later blocks, one mapping each.
        EXPECT_EQ (guard.counts().mappings, 355 - 256);
    }
}

TEST (DelayHistory, ALowerTargetNeverUnmapsAnything)
{
    EchoHistory history;
    history.prepare (0.0, 44100.0 * 1052.0);
    history.requestFrames (demandFor (64, 4.0, 44100.0) + 4.0, true);
    ASSERT_EQ (history.getAvailableBlocks(), 355);

    // A demand of 4 frames would need far fewer blocks, but the target only grows, so blocks that
    // ring slots may point to stay mapped.
    history.requestFrames (4.0, true);

    EXPECT_EQ (history.getWantedBlocks(), 355);
    EXPECT_EQ (history.getMappedBlocks(), 355);
    EXPECT_NE (history.getTableBlock (354), nullptr);
}

TEST (DelayHistory, RingSlotsTakeTableBlocksInOrderThenRecycleTheOldest)
{
    EchoHistory history;
    history.prepare (0.0, 1000.0 * 1052.0); // 66 blocks, 67 slots, all mapped
    ASSERT_EQ (history.getAvailableBlocks(), 66);

    for (int slot = 0; slot < 66; ++slot)
    {
        history.assignSlotBlock (slot);
        ASSERT_EQ (history.getSlotBlock (slot), history.getTableBlock (slot));
    }

    EXPECT_EQ (history.getRingUsed(), 66);

    // Slot 66 reuses slot 0's block; the ring then wraps and slot 0 takes slot 1's.
    history.assignSlotBlock (66);
    EXPECT_EQ (history.getSlotBlock (66), history.getTableBlock (0));
    EXPECT_EQ (history.getRecycleSlot(), 1);
    history.assignSlotBlock (0);
    EXPECT_EQ (history.getSlotBlock (0), history.getTableBlock (1));
    EXPECT_EQ (history.getRecycleSlot(), 2);

    // Resetting empties the ring but keeps the blocks mapped: used restarts from 0, and slot 0
    // gets table block 0 again instead of recycling from slot 2.
    history.resetRing();
    history.assignSlotBlock (0);
    EXPECT_EQ (history.getSlotBlock (0), history.getTableBlock (0));
    EXPECT_EQ (history.getRingUsed(), 1);
}

TEST (DelayHistory, BlocksThatArriveLaterJoinTheRingWithoutDisturbingIt)
{
    auto pool = EchoHistory::getSharedPool();
    ThreadBlocker blocker (pool);

    EchoHistory history;
    history.prepare (0.0, 44100.0 * 1052.0);

    // 257 slots against 256 available blocks: the last one finds no unused block and takes slot
    // 0's, which moves the recycle slot to 1.
    for (int slot = 0; slot < 257; ++slot)
        history.assignSlotBlock (slot);

    EXPECT_EQ (history.getSlotBlock (256), history.getTableBlock (0));
    EXPECT_EQ (history.getRecycleSlot(), 1);

    history.requestFrames (demandFor (64, 4.0, 44100.0) + 4.0, false);
    // One slice brings mapped from 256 to 288. After the publish, slot 257 takes the unused block
    // 256 rather than recycling, so slot 1 keeps its block and the recycle slot stays at 1.
    history.useTimeSlice();
    history.publishMappedBlocks();

    history.assignSlotBlock (257);
    EXPECT_EQ (history.getSlotBlock (257), history.getTableBlock (256));
    EXPECT_EQ (history.getSlotBlock (1), history.getTableBlock (1));
    EXPECT_EQ (history.getRecycleSlot(), 1);
}

TEST (DelayHistory, ReleaseUnmapsEverythingAndDropsThePool)
{
    EchoHistory history;
    history.prepare (0.0, 1000.0 * 1052.0);
    history.releaseBlocks();

    // -1 marks a released history, as distinct from 0, a prepared one whose first mapping failed.
    EXPECT_EQ (history.getMappedBlocks(), -1);
    EXPECT_EQ (history.getAvailableBlocks(), -1);
    EXPECT_EQ (history.getWantedBlocks(), 0);
    EXPECT_EQ (history.getRingFrames(), 0);
    EXPECT_FALSE (history.holdsPool());

    // Released: demands and slot requests are ignored.
    history.requestFrames (1.0e6, true);
    history.assignSlotBlock (0);
    EXPECT_EQ (history.getMappedBlocks(), -1);
}

TEST (DelayHistory, TwoInstancesShareOneAllocationThreadThatEndsWithTheLast)
{
    std::weak_ptr<EchoHistory::Pool> shared;

    {
        EchoHistory first, second;
        first.prepare (0.0, 1000.0 * 1052.0);
        second.prepare (0.0, 1000.0 * 1052.0);

        auto pool = EchoHistory::getSharedPool();
        shared = pool;
        EXPECT_EQ (pool->thread.getThreadName(), "Vorl delay allocation");
        EXPECT_TRUE (pool->thread.isThreadRunning());
        EXPECT_EQ (pool->thread.getNumClients(), 2);
        // The test's own reference has to go, or the pool would outlive both instances and the
        // expiry check below would fail.
        pool.reset();

        first.releaseBlocks();
        // Asserted, because the next lines dereference the locked pointer.
        ASSERT_FALSE (shared.expired());
        EXPECT_TRUE (shared.lock()->thread.isThreadRunning());
        EXPECT_EQ (shared.lock()->thread.getNumClients(), 1);

        second.releaseBlocks();
        EXPECT_TRUE (shared.expired());

        // The next prepare starts a new thread.
        first.prepare (0.0, 1000.0 * 1052.0);
        auto renewed = EchoHistory::getSharedPool();
        EXPECT_TRUE (renewed->thread.isThreadRunning());
    }
}

TEST (DelayHistory, ARefusedMappingIsRetriedByTheThread)
{
    if (! qvtest::RealtimeGuard::countsMappingsAndLocks())
        GTEST_SKIP() << "mapping failures are injected through the test binary's mmap hook";

    // Declared outside the inner scope so that it outlives the blocker and the freed thread can
    // finish its mapping.
    EchoHistory history;
    {
        auto pool = EchoHistory::getSharedPool();
        ThreadBlocker blocker (pool);

        qvtest::failNextMappings (1, EchoHistory::blockBytes);
        history.prepare (0.0, 1000.0 * 1052.0);

        // Prepare stops at the first refusal instead of skipping the block, so the mapped blocks
        // stay one unbroken run from the start of the table.
        EXPECT_EQ (history.getMappedBlocks(), 0);
        EXPECT_EQ (history.getAvailableBlocks(), 0);

        // A failure in the middle of a slice ends it and asks for a retry later.
        EXPECT_EQ (history.useTimeSlice(), 0);
        EXPECT_EQ (history.getMappedBlocks(), 32);
        qvtest::failNextMappings (1, EchoHistory::blockBytes);
        EXPECT_EQ (history.useTimeSlice(), 50);
        EXPECT_EQ (history.getMappedBlocks(), 32);
    }

    // Left to the thread, the retries map the rest.
    EXPECT_TRUE (eventually ([&] { return history.getMappedBlocks() == 66; }));
    // Clears the injected failure count, which is shared by the test binary and would otherwise
    // carry over into later tests.
    qvtest::failNextMappings (0, 0);
}

// NaN, negative and zero sizes fall back to the smallest table of 2 blocks, and a NaN demand adds
// nothing to the first batch. Infinity is capped at 131070 blocks: its 131071 slots x 16384 frames
// = 2,147,467,264 still fit an int, while one more slot would reach 2^31 and overflow.
TEST (DelayHistory, BrokenSizesStillGiveAUsableTable)
{
    const struct
    {
        double maxFrames;
        int tableBlocks, mapped;
    } cases[] = {
        { std::nan (""), 2, 2 },
        { -5.0, 2, 2 },
        { 0.0, 2, 2 },
        { std::numeric_limits<double>::infinity(), 131070, 256 },
    };

    for (const auto& c : cases)
    {
        EchoHistory history;
        history.prepare (std::nan (""), c.maxFrames);
        EXPECT_EQ (history.getNumBlocks(), c.tableBlocks) << c.maxFrames;
        EXPECT_EQ (history.getMappedBlocks(), c.mapped) << c.maxFrames;
        EXPECT_EQ (history.getRingFrames(), (c.tableBlocks + 1) * blockFrames) << c.maxFrames;
    }
}
