#pragma once

#include <cstdint>

namespace qvtest
{
/** Counts, on the calling thread only, heap allocations (malloc, calloc, realloc, the aligned
    forms and every operator new), frees, memory mappings (mmap, munmap), mutex locks and minor
    page faults for as long as it lives. Other threads are not counted, so a background thread
    may map or allocate while the guarded thread must not.

    The hooks live in this test binary. Under the sanitizers, which own malloc themselves, they
    are left out and isAvailable() answers false. */
class AllocationGuard
{
public:
    AllocationGuard();
    ~AllocationGuard();

    int64_t getAllocations() const;
    int64_t getFrees() const;
    int64_t getMappings() const;
    int64_t getLocks() const;
    /** Pages the thread touched for the first time (minor faults) since the guard began. */
    int64_t getMinorFaults() const;

    /** Zero allocations, mappings and locks. */
    bool isClean() const { return getAllocations() == 0 && getMappings() == 0 && getLocks() == 0; }

    /** True when the hooks are compiled in. */
    static bool isAvailable();

    struct Counters
    {
        int64_t allocations = 0;
        int64_t frees = 0;
        int64_t mappings = 0;
        int64_t locks = 0;
    };

private:
    Counters counters;
    Counters* previous = nullptr;
    int64_t faultsAtStart = 0;

    AllocationGuard (const AllocationGuard&) = delete;
    AllocationGuard& operator= (const AllocationGuard&) = delete;
};

/** Makes the next `count` anonymous mappings of exactly `bytes` bytes fail with ENOMEM, on any
    thread. Used to show that a refused mapping is survived and retried. */
void failNextMappings (int count, uint64_t bytes);
/** Mappings still waiting to fail. */
int pendingMappingFailures();
} // namespace qvtest
