#pragma once

#include <cstdint>

namespace rtguard
{
/** What the armed thread did while armed. */
struct Counts
{
    uint64_t allocations = 0;   // malloc, calloc, realloc, aligned forms, operator new
    uint64_t deallocations = 0; // free, operator delete
    uint64_t memoryMaps = 0;    // mmap, munmap
    uint64_t lockCalls = 0;     // pthread_mutex_lock (a lock that may wait; trylock is fine)

    bool isClean() const noexcept { return allocations == 0 && deallocations == 0 && memoryMaps == 0 && lockCalls == 0; }
};

/** Counts the real-time hazards of the calling thread for the scope's lifetime. The hooks are
    the executable's own malloc family, operator new/delete, mmap and pthread_mutex_lock, which
    a dlopen'ed plug-in binds to as well. Under the sanitizers only allocations are seen (through
    the sanitizer's allocation hooks). */
class Scope
{
public:
    Scope() noexcept;
    ~Scope() noexcept;

    Scope (const Scope&) = delete;
    Scope& operator= (const Scope&) = delete;

    Counts counts() const noexcept;
};

bool countsMemoryMaps() noexcept;
bool countsLocks() noexcept;
} // namespace rtguard
