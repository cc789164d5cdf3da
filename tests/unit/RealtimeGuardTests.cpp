/*
 * Exercises a per-thread counter of heap calls, mappings, locks and page faults by doing a known
 * amount of work and comparing totals. A guard counts from its construction, so setup that must
 * stay out of the totals comes before it. Two tests depend on mmap being counted and skip when
 * countsMappingsAndLocks() says it is not.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/mman.h>

#include "support/RealtimeGuard.h"

namespace
{
// Volatile sinks keep the compiler from removing an allocation and its release as a pair.
void* volatile sink = nullptr;
// Calling through a volatile pointer forces a load at run time, so the compiler cannot recognise
// malloc and drop the call.
void* (*volatile mallocFunction) (size_t) = std::malloc;
} // namespace

TEST (RealtimeGuard, CountsMallocFreeAndOperatorNewOnTheGuardedThread)
{
    qvtest::RealtimeGuard guard;

    sink = mallocFunction (100);
    std::free (sink);
    sink = ::operator new (64);
    ::operator delete (sink);
    {
        // One buffer for 1000 ints, released at the closing brace; with the malloc and operator
        // new pairs this makes 3 and 3.
        std::vector<int> values (1000, 7);
        sink = values.data();
    }

    // Copied before the expectations, so anything they allocate stays out of the numbers.
    const auto counts = guard.counts();
    EXPECT_EQ (counts.allocations, 3);
    EXPECT_EQ (counts.frees, 3);
    EXPECT_FALSE (counts.isClean());
}

TEST (RealtimeGuard, CountsMappingsAndLocks)
{
    if (! qvtest::RealtimeGuard::countsMappingsAndLocks())
        GTEST_SKIP() << "the sanitizers own mmap in this build";

    qvtest::RealtimeGuard guard;

    void* block = ::mmap (nullptr, 65536, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE (block, MAP_FAILED);
    ::munmap (block, 65536);

    std::mutex mutex;
    {
        const std::lock_guard<std::mutex> lock (mutex);
    }

    const auto counts = guard.counts();
    // mmap and munmap count one each.
    EXPECT_EQ (counts.mappings, 2);
    EXPECT_EQ (counts.locks, 1);
    EXPECT_EQ (counts.allocations, 0);
}

TEST (RealtimeGuard, IgnoresOtherThreadsAndCountsFreshPages)
{
    void* block = ::mmap (nullptr, 16 * 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE (block, MAP_FAILED);

    std::atomic<bool> go { false };
    // Started before the guard exists, because creating a thread may allocate on this one; the
    // flag holds back its malloc until the guard is counting.
    std::thread other ([&go]
                       {
                           while (! go.load())
                               std::this_thread::yield();
                           sink = mallocFunction (10);
                           std::free (sink);
                       });

    qvtest::RealtimeGuard guard;
    go.store (true);
    other.join();
    const auto afterThread = guard.counts().allocations;

    // Volatile writes cannot be dropped; each first touch of an anonymous page faults once.
    auto* bytes = static_cast<volatile char*> (block);
    for (int page = 0; page < 16; ++page)
        bytes[page * 4096] = 1;

    EXPECT_EQ (afterThread, 0);
    EXPECT_GE (guard.minorFaults(), 16);
    ::munmap (block, 16 * 4096);
}

TEST (RealtimeGuard, InjectedMappingFailuresReturnMapFailed)
{
    if (! qvtest::RealtimeGuard::countsMappingsAndLocks())
        GTEST_SKIP() << "the sanitizers own mmap in this build";

    // The first request uses up the single armed failure, so the second succeeds and none stays
    // pending.
    qvtest::failNextMappings (1, 12288);
    void* refused = ::mmap (nullptr, 12288, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    void* granted = ::mmap (nullptr, 12288, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);

    EXPECT_EQ (refused, MAP_FAILED);
    EXPECT_NE (granted, MAP_FAILED);
    EXPECT_EQ (qvtest::pendingMappingFailures(), 0);

    if (granted != MAP_FAILED)
        ::munmap (granted, 12288);
}

TEST (RealtimeGuard, AGuardInsideAnotherCountsOnItsOwnUntilItEnds)
{
    qvtest::RealtimeGuard outer;
    std::free (mallocFunction (16));
    {
        qvtest::RealtimeGuard inner;
        std::free (mallocFunction (16));
        std::free (mallocFunction (16));
        EXPECT_EQ (inner.counts().allocations, 2);
        EXPECT_EQ (inner.counts().frees, 2);
    }
    std::free (mallocFunction (16));

    // The pairs before and after the inner scope; the inner guard's two are not added.
    EXPECT_EQ (outer.counts().allocations, 2);
    EXPECT_EQ (outer.counts().frees, 2);
}
