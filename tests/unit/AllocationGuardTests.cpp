/*
 * Checks that a guard object counts what its own thread does between its construction and the
 * moment a total is read: heap allocations and frees, mappings, mutex locks and page faults. A
 * last test arms a mapping failure and watches it being used up. Each test skips first when
 * counting is not available. The counting tests build the guard right before the activity they
 * measure, because whatever the thread does while the guard lives adds to the totals.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/mman.h>

#include "support/AllocationGuard.h"

namespace
{
// Volatile sinks keep the compiler from removing an allocation and its release as a pair.
void* volatile sink = nullptr;
// Reading the pointer afresh at each call stops the compiler from recognising malloc and folding
// the call away.
void* (*volatile mallocFunction) (size_t) = std::malloc;
} // namespace

TEST (AllocationGuard, CountsMallocFreeAndOperatorNewOnTheGuardedThread)
{
    if (! qvtest::AllocationGuard::isAvailable())
        GTEST_SKIP() << "the sanitizers own malloc in this build";

    qvtest::AllocationGuard guard;

    sink = mallocFunction (100);
    std::free (sink);
    sink = ::operator new (64);
    ::operator delete (sink);
    {
        // The vector's single buffer is the third allocation after malloc and operator new. It is
        // released at the end of the scope, so the third free has happened before the totals are
        // read.
        std::vector<int> values (1000, 7);
        sink = values.data();
    }

    EXPECT_EQ (guard.getAllocations(), 3);
    EXPECT_EQ (guard.getFrees(), 3);
    EXPECT_FALSE (guard.isClean());
}

TEST (AllocationGuard, CountsMappingsAndLocks)
{
    if (! qvtest::AllocationGuard::isAvailable())
        GTEST_SKIP() << "the sanitizers own malloc in this build";

    qvtest::AllocationGuard guard;

    void* block = ::mmap (nullptr, 65536, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE (block, MAP_FAILED);
    ::munmap (block, 65536);

    std::mutex mutex;
    {
        const std::lock_guard<std::mutex> lock (mutex);
    }

    // mmap and munmap count once each, which makes 2, and neither counts as a heap allocation.
    EXPECT_EQ (guard.getMappings(), 2);
    EXPECT_EQ (guard.getLocks(), 1);
    EXPECT_EQ (guard.getAllocations(), 0);
}

TEST (AllocationGuard, IgnoresOtherThreadsAndCountsFreshPages)
{
    if (! qvtest::AllocationGuard::isAvailable())
        GTEST_SKIP() << "the sanitizers own malloc in this build";

    void* block = ::mmap (nullptr, 16 * 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE (block, MAP_FAILED);

    std::atomic<bool> go { false };
    std::thread other ([&go]
                       {
                           while (! go.load())
                               std::this_thread::yield();
                           sink = mallocFunction (10);
                           std::free (sink);
                       });

    qvtest::AllocationGuard guard;
    // The worker spins until this store, so its malloc and free fall inside the guarded period.
    // Creating the thread can allocate on this thread, so that is done before the guard exists.
    go.store (true);
    other.join();
    // Taken before the page writes and the assertions, so that nothing they do on this thread can
    // enter the number.
    const auto afterThread = guard.getAllocations();

    // Anonymous memory gets its pages on first touch, so one write in each 4096-byte step brings
    // at least 16 faults. Others may come on top, hence a lower bound.
    auto* bytes = static_cast<volatile char*> (block);
    for (int page = 0; page < 16; ++page)
        bytes[page * 4096] = 1;

    EXPECT_EQ (afterThread, 0);
    EXPECT_GE (guard.getMinorFaults(), 16);
    ::munmap (block, 16 * 4096);
}

TEST (AllocationGuard, InjectedMappingFailuresReturnMapFailed)
{
    if (! qvtest::AllocationGuard::isAvailable())
        GTEST_SKIP() << "the sanitizers own mmap in this build";

    // Arms a single failure: the first mmap of 12288 bytes uses it up, the second one succeeds,
    // and the pending count is back at 0.
    qvtest::failNextMappings (1, 12288);
    void* refused = ::mmap (nullptr, 12288, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    void* granted = ::mmap (nullptr, 12288, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);

    EXPECT_EQ (refused, MAP_FAILED);
    EXPECT_NE (granted, MAP_FAILED);
    EXPECT_EQ (qvtest::pendingMappingFailures(), 0);

    if (granted != MAP_FAILED)
        ::munmap (granted, 12288);
}
