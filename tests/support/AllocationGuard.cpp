/*
 * Replaces the process's heap, mapping and mutex-lock entry points with hooks that count a call
 * and then pass it to glibc or the kernel. The count goes to the Counters named by a thread-local
 * pointer, so calls from a thread without a guard are not counted. Constructing an AllocationGuard
 * points it at the guard's own counters, and destroying the guard puts the former pointer back.
 * Mapping failures are armed separately, through process-wide atomics that the mmap hook consults.
 * With QV_SANITIZED defined the hooks drop out and only the page-fault figure still moves.
 */
#include "support/AllocationGuard.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
// Plain pointer in static TLS: reading it never allocates, also from inside malloc.
thread_local qvtest::AllocationGuard::Counters* activeCounters = nullptr;

// Shared by all threads, unlike the counters: a test may arm a failure on one thread and have a
// mapping on another use it up.
std::atomic<int> mappingFailures { 0 };
std::atomic<uint64_t> failingMappingSize { 0 };

// The kernel's running total for the calling thread since it started, so only the difference of
// two readings on the same thread means anything.
int64_t minorFaultsOfThisThread()
{
    rusage usage {};
    ::getrusage (RUSAGE_THREAD, &usage);
    return (int64_t) usage.ru_minflt;
}

#if ! defined (QV_SANITIZED)
inline void countAllocation()
{
    if (auto* counters = activeCounters)
        ++counters->allocations;
}

inline void countFree (void* pointer)
{
    if (pointer != nullptr)
        if (auto* counters = activeCounters)
            ++counters->frees;
}

inline void countMapping()
{
    if (auto* counters = activeCounters)
        ++counters->mappings;
}

// Only an anonymous mapping of exactly the armed size qualifies, and each refusal takes one
// failure. With 1 left and two threads asking, one exchanges it for 0 and returns true; the other
// gets left reloaded as 0 and returns false.
bool takeMappingFailure (size_t bytes, int flags)
{
    if ((flags & MAP_ANONYMOUS) == 0 || bytes != failingMappingSize.load())
        return false;

    int left = mappingFailures.load();
    while (left > 0)
        if (mappingFailures.compare_exchange_weak (left, left - 1))
            return true;

    return false;
}
#endif
} // namespace

#if ! defined (QV_SANITIZED)
extern "C"
{
    // The hooks must forward to these names: calling plain malloc or free from inside a hook would
    // enter the hook again without end.
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void __libc_free (void*);
    void* __libc_memalign (size_t, size_t);
    void* __libc_pvalloc (size_t);

    // The real lock under its exported (non-default) version name.
    int qvRealMutexLock (pthread_mutex_t*);
    // Binds the local name to glibc's own lock, so that the hook below does not call itself.
    // GLIBC_2.2.5 is the x86-64 baseline version; another architecture needs another string.
    __asm__ (".symver qvRealMutexLock, __pthread_mutex_lock@GLIBC_2.2.5");

    void* malloc (size_t size)
    {
        countAllocation();
        return __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size)
    {
        countAllocation();
        return __libc_calloc (count, size);
    }

    void* realloc (void* pointer, size_t size)
    {
        // Counts as one allocation whether the block grows in place, moves or starts from null; no
        // free is recorded for the old block.
        countAllocation();
        return __libc_realloc (pointer, size);
    }

    void free (void* pointer)
    {
        countFree (pointer);
        __libc_free (pointer);
    }

    void* memalign (size_t alignment, size_t size)
    {
        countAllocation();
        return __libc_memalign (alignment, size);
    }

    void* aligned_alloc (size_t alignment, size_t size)
    {
        countAllocation();
        return __libc_memalign (alignment, size);
    }

    void* valloc (size_t size)
    {
        countAllocation();
        return __libc_memalign ((size_t) ::sysconf (_SC_PAGESIZE), size);
    }

    void* pvalloc (size_t size)
    {
        countAllocation();
        return __libc_pvalloc (size);
    }

    int posix_memalign (void** result, size_t alignment, size_t size)
    {
        countAllocation();

        // The alignment must be a multiple of the pointer size and a power of two. With 8-byte
        // pointers, 24 passes the first test but 24 & 23 is 16, so it is rejected. Errors are
        // returned, and *result is left untouched.
        if (alignment % sizeof (void*) != 0 || (alignment & (alignment - 1)) != 0)
            return EINVAL;

        void* pointer = __libc_memalign (alignment, size);
        if (pointer == nullptr)
            return ENOMEM;

        *result = pointer;
        return 0;
    }

    void* mmap (void* address, size_t length, int protection, int flags, int descriptor, off_t offset)
    {
        // Counted before the failure check, so a mapping that is made to fail still shows up in
        // the guard.
        countMapping();

        if (takeMappingFailure (length, flags))
        {
            errno = ENOMEM;
            return MAP_FAILED;
        }

        // Goes straight to the kernel. On failure syscall sets errno and returns -1, which as a
        // pointer is MAP_FAILED.
        return (void*) ::syscall (SYS_mmap, address, length, protection, flags, descriptor, offset);
    }

    void* mmap64 (void* address, size_t length, int protection, int flags, int descriptor, off_t offset)
    {
        // No count here, because mmap counts the call; counting in both would make one mapping
        // two.
        return mmap (address, length, protection, flags, descriptor, offset);
    }

    int munmap (void* address, size_t length)
    {
        countMapping();
        return (int) ::syscall (SYS_munmap, address, length);
    }

    int pthread_mutex_lock (pthread_mutex_t* mutex)
    {
        if (auto* counters = activeCounters)
            ++counters->locks;

        return qvRealMutexLock (mutex);
    }
}

namespace
{
// Takes memory from glibc directly, not through the malloc hook, so one new counts once. Size 0
// becomes 1 because new must return a distinct non-null pointer.
void* allocateForNew (size_t size)
{
    countAllocation();
    if (void* pointer = __libc_malloc (size == 0 ? 1 : size))
        return pointer;
    throw std::bad_alloc();
}

void* allocateAlignedForNew (size_t size, std::align_val_t alignment)
{
    countAllocation();
    if (void* pointer = __libc_memalign ((size_t) alignment, size == 0 ? 1 : size))
        return pointer;
    throw std::bad_alloc();
}

// Serves every form of delete: all the new forms draw from the glibc heap, whose free needs
// neither size nor alignment.
void releaseForDelete (void* pointer)
{
    countFree (pointer);
    __libc_free (pointer);
}
} // namespace

void* operator new (size_t size) { return allocateForNew (size); }
void* operator new[] (size_t size) { return allocateForNew (size); }
void* operator new (size_t size, const std::nothrow_t&) noexcept
{
    // The nothrow forms cannot share allocateForNew, which throws; they hand the null on to the
    // caller.
    countAllocation();
    return __libc_malloc (size == 0 ? 1 : size);
}
void* operator new[] (size_t size, const std::nothrow_t&) noexcept
{
    countAllocation();
    return __libc_malloc (size == 0 ? 1 : size);
}
void* operator new (size_t size, std::align_val_t alignment) { return allocateAlignedForNew (size, alignment); }
void* operator new[] (size_t size, std::align_val_t alignment) { return allocateAlignedForNew (size, alignment); }
void* operator new (size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    countAllocation();
    return __libc_memalign ((size_t) alignment, size == 0 ? 1 : size);
}
void* operator new[] (size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    countAllocation();
    return __libc_memalign ((size_t) alignment, size == 0 ? 1 : size);
}

void operator delete (void* pointer) noexcept { releaseForDelete (pointer); }
void operator delete[] (void* pointer) noexcept { releaseForDelete (pointer); }
void operator delete (void* pointer, size_t) noexcept { releaseForDelete (pointer); }
void operator delete[] (void* pointer, size_t) noexcept { releaseForDelete (pointer); }
void operator delete (void* pointer, const std::nothrow_t&) noexcept { releaseForDelete (pointer); }
void operator delete[] (void* pointer, const std::nothrow_t&) noexcept { releaseForDelete (pointer); }
void operator delete (void* pointer, std::align_val_t) noexcept { releaseForDelete (pointer); }
void operator delete[] (void* pointer, std::align_val_t) noexcept { releaseForDelete (pointer); }
void operator delete (void* pointer, size_t, std::align_val_t) noexcept { releaseForDelete (pointer); }
void operator delete[] (void* pointer, size_t, std::align_val_t) noexcept { releaseForDelete (pointer); }
void operator delete (void* pointer, std::align_val_t, const std::nothrow_t&) noexcept { releaseForDelete (pointer); }
void operator delete[] (void* pointer, std::align_val_t, const std::nothrow_t&) noexcept { releaseForDelete (pointer); }
#endif

namespace qvtest
{
// Guards nest: the former target is saved before the pointer moves. If an outer guard has 2
// allocations and an inner one sees 3, the outer still reads 2 afterwards.
AllocationGuard::AllocationGuard()
    : previous (activeCounters),
      faultsAtStart (minorFaultsOfThisThread())
{
    activeCounters = &counters;
}

// Guards on a thread must end in reverse order of creation, and on the thread that made them, or
// the pointer is restored to the wrong counters.
AllocationGuard::~AllocationGuard()
{
    activeCounters = previous;
}

int64_t AllocationGuard::getAllocations() const { return counters.allocations; }
int64_t AllocationGuard::getFrees() const { return counters.frees; }
int64_t AllocationGuard::getMappings() const { return counters.mappings; }
int64_t AllocationGuard::getLocks() const { return counters.locks; }
// Must be asked on the guarded thread, since it subtracts that thread's starting total. Unlike the
// other counts it includes faults taken under a nested guard.
int64_t AllocationGuard::getMinorFaults() const { return minorFaultsOfThisThread() - faultsAtStart; }

// Without the hooks the four counters stay at 0 and isClean() holds for any code, so a test has to
// ask this before relying on them.
bool AllocationGuard::isAvailable()
{
#if defined (QV_SANITIZED)
    return false;
#else
    return true;
#endif
}

void failNextMappings (int count, uint64_t bytes)
{
    // The size goes first: with nothing pending, it is the count that arms the hook, and by then
    // the size is in place.
    failingMappingSize.store (bytes);
    mappingFailures.store (count);
}

int pendingMappingFailures()
{
    return mappingFailures.load();
}
} // namespace qvtest
