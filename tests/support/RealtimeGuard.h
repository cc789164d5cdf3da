#pragma once

#include <cstdint>

namespace qvtest
{
/** What the guarded thread did while a guard was active. */
struct RealtimeCounts
{
    int64_t allocations = 0; // malloc, calloc, realloc, the aligned forms, every operator new
    int64_t frees = 0;       // free and operator delete of a real block
    int64_t mappings = 0;    // mmap, munmap
    int64_t locks = 0;       // pthread_mutex_lock (a lock that may wait; trylock is fine)

    bool isClean() const noexcept { return allocations == 0 && frees == 0 && mappings == 0 && locks == 0; }
};

/** Counts the real-time hazards of the calling thread for as long as it lives: heap allocations
    and frees, memory mappings, mutex locks, and the pages the thread touches for the first time.
    Other threads are not counted, so a background thread may map or allocate while the guarded
    thread must not. A guard made inside another counts on its own until it ends.

    The hooks are this test executable's own malloc family, operator new and delete, mmap and
    pthread_mutex_lock. Linked with realtime-hooks.list they are in its dynamic symbol table, so
    shared libraries and a dlopen'ed plug-in bind to them too. Under the sanitizers, which own
    malloc and mmap themselves, allocations and frees are seen through the sanitizer's allocation
    hooks and mappings and locks not at all: countsMappingsAndLocks() answers false. */
class RealtimeGuard
{
public:
    RealtimeGuard() noexcept;
    ~RealtimeGuard() noexcept;

    RealtimeGuard (const RealtimeGuard&) = delete;
    RealtimeGuard& operator= (const RealtimeGuard&) = delete;

    /** Calling thread only: the one that made the guard. */
    RealtimeCounts counts() const noexcept;
    /** Pages the thread touched for the first time (minor faults) since the guard began. */
    int64_t minorFaults() const noexcept;

    /** True when every hook is in: allocations, frees, mappings and locks are all counted. */
    static bool countsMappingsAndLocks() noexcept;

private:
    RealtimeCounts own;
    RealtimeCounts* previous = nullptr;
    int64_t faultsAtStart = 0;
};

/** Makes the next `count` anonymous mappings of exactly `bytes` bytes fail with ENOMEM, on any
    thread. Used to show that a refused mapping is survived and retried; needs the full hooks. */
void failNextMappings (int count, uint64_t bytes);
/** Mappings still waiting to fail. */
int pendingMappingFailures();
} // namespace qvtest
