/*
 * Puts its own malloc family, operator new and delete, mmap, munmap and pthread_mutex_lock in
 * front of the C library's, so that each call can be counted before it is passed on. A
 * thread-local pointer leads to the counts of the innermost guard on the thread, and while it is
 * null nothing is counted. A guard's constructor installs its own counts and its destructor puts
 * the outer guard's back. The mmap hook can also refuse mappings of a chosen size, steered by two
 * atomics that all threads share. With QV_SANITIZED defined, sanitizer callbacks count allocations
 * and frees instead.
 */
#include "RealtimeGuard.h"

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
// A plain pointer in the executable's initial-exec TLS: reading it never allocates, not from
// inside malloc and not on a thread that has just started.
__attribute__ ((tls_model ("initial-exec"))) thread_local qvtest::RealtimeCounts* activeCounts = nullptr;

std::atomic<int> mappingFailures { 0 };
std::atomic<uint64_t> failingMappingSize { 0 };

// RUSAGE_THREAD limits the figure to the calling thread. It is a running total since the thread
// began, so only the difference between two readings means anything.
int64_t minorFaultsOfThisThread() noexcept
{
    rusage usage {};
    ::getrusage (RUSAGE_THREAD, &usage);
    return (int64_t) usage.ru_minflt;
}

// Runs inside malloc itself, so it must not allocate or lock: it does no more than read a
// thread-local pointer and bump a plain integer.
inline void countAllocation() noexcept
{
    if (auto* counts = activeCounts)
        ++counts->allocations;
}

inline void countFree (const volatile void* pointer) noexcept
{
    // Freeing null does nothing, so it is not counted as a free.
    if (pointer != nullptr)
        if (auto* counts = activeCounts)
            ++counts->frees;
}
} // namespace

namespace qvtest
{
// The initialiser saves the outer guard's pointer before the body overwrites it; the other way
// round, the guard would restore itself.
RealtimeGuard::RealtimeGuard() noexcept
    : previous (activeCounts),
      faultsAtStart (minorFaultsOfThisThread())
{
    activeCounts = &own;
}

// Guards on one thread must end in the reverse order of their making, and on the thread that made
// them. Otherwise activeCounts could be left pointing at a guard that is gone.
RealtimeGuard::~RealtimeGuard() noexcept
{
    activeCounts = previous;
}

RealtimeCounts RealtimeGuard::counts() const noexcept
{
    return own;
}

// Unlike the counts, this includes the faults taken while an inner guard was active, because it
// comes from the thread's running total.
int64_t RealtimeGuard::minorFaults() const noexcept
{
    return minorFaultsOfThisThread() - faultsAtStart;
}

// Replaces whatever was still pending instead of adding to it; a count of 0 switches the failures
// off. The size is stored first, so the new count is not armed while the old size still stands.
void failNextMappings (int count, uint64_t bytes)
{
    failingMappingSize.store (bytes);
    mappingFailures.store (count);
}

int pendingMappingFailures()
{
    return mappingFailures.load();
}
} // namespace qvtest

#if defined(QV_SANITIZED)

// The sanitizer runtimes export this; GCC ships no header for it.
extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*mallocHook) (const volatile void*, size_t),
                                                          void (*freeHook) (const volatile void*));

namespace
{
void onSanitizerMalloc (const volatile void*, size_t) { countAllocation(); }
void onSanitizerFree (const volatile void* pointer) { countFree (pointer); }

// A static object registers the callbacks during static initialisation, so no test has to install
// them.
struct InstallSanitizerHooks
{
    InstallSanitizerHooks() { __sanitizer_install_malloc_and_free_hooks (onSanitizerMalloc, onSanitizerFree); }
} installSanitizerHooks;
} // namespace

bool qvtest::RealtimeGuard::countsMappingsAndLocks() noexcept { return false; }

#else

namespace
{
inline void countMapping() noexcept
{
    if (auto* counts = activeCounts)
        ++counts->mappings;
}

// Uses up one pending failure if this mapping qualifies. File mappings and other sizes pass
// through and leave the count alone.
bool takeMappingFailure (size_t bytes, int flags) noexcept
{
    if ((flags & MAP_ANONYMOUS) == 0 || bytes != failingMappingSize.load())
        return false;

    int left = mappingFailures.load();
    // A failed exchange reloads left, so the test against zero is repeated with the current value.
    // With one failure pending and two threads that both read 1, one swaps in 0 and is refused;
    // the other then sees 0 and maps normally.
    while (left > 0)
        if (mappingFailures.compare_exchange_weak (left, left - 1))
            return true;

    return false;
}
} // namespace

extern "C"
{
    // The C library's own entry points. Calling malloc or free from the hooks would lead straight
    // back into them.
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void __libc_free (void*);
    void* __libc_memalign (size_t, size_t);
    void* __libc_pvalloc (size_t);

    // The real lock under its exported (non-default) version name: no lookup at run time.
    int qvRealMutexLock (pthread_mutex_t*);
    __asm__ (".symver qvRealMutexLock, __pthread_mutex_lock@GLIBC_2.2.5");
}

namespace
{
void* alignedAllocation (size_t alignment, size_t size) noexcept
{
    countAllocation();
    return __libc_memalign (alignment, size);
}

// Goes to __libc_malloc and not to the malloc hook, so one new counts as one allocation. Zero
// bytes become one because operator new must return a non-null pointer even then.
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

void* allocateForNewNothrow (size_t size) noexcept
{
    countAllocation();
    return __libc_malloc (size == 0 ? 1 : size);
}

void* allocateAlignedForNewNothrow (size_t size, std::align_val_t alignment) noexcept
{
    countAllocation();
    return __libc_memalign ((size_t) alignment, size == 0 ? 1 : size);
}

// Serves the aligned forms of delete too, since glibc releases memalign blocks with the ordinary
// free.
void releaseForDelete (void* pointer) noexcept
{
    countFree (pointer);
    __libc_free (pointer);
}
} // namespace

// Default visibility: the whole build hides symbols, and a hidden hook is invisible to plug-ins.
#define QV_HOOK __attribute__ ((visibility ("default")))

extern "C"
{
    QV_HOOK void* malloc (size_t size) noexcept
    {
        countAllocation();
        return __libc_malloc (size);
    }

    QV_HOOK void* calloc (size_t count, size_t size) noexcept
    {
        countAllocation();
        return __libc_calloc (count, size);
    }

    // Counts as one allocation and no free, even when the block moves or shrinks.
    QV_HOOK void* realloc (void* pointer, size_t size) noexcept
    {
        countAllocation();
        return __libc_realloc (pointer, size);
    }

    QV_HOOK void free (void* pointer) noexcept
    {
        countFree (pointer);
        __libc_free (pointer);
    }

    QV_HOOK void* memalign (size_t alignment, size_t size) noexcept { return alignedAllocation (alignment, size); }
    QV_HOOK void* aligned_alloc (size_t alignment, size_t size) noexcept { return alignedAllocation (alignment, size); }
    QV_HOOK void* valloc (size_t size) noexcept { return alignedAllocation ((size_t) ::sysconf (_SC_PAGESIZE), size); }

    QV_HOOK void* pvalloc (size_t size) noexcept
    {
        countAllocation();
        return __libc_pvalloc (size);
    }

    QV_HOOK int posix_memalign (void** result, size_t alignment, size_t size) noexcept
    {
        countAllocation();

        // A power of two shares no bit with the number below it: 16 & 15 is 0, while 24 & 23 is
        // 16, so 24 is refused although it is a multiple of 8.
        if (alignment % sizeof (void*) != 0 || (alignment & (alignment - 1)) != 0)
            return EINVAL;

        // Failure is reported through the return value, and *result is written only on success.
        void* pointer = __libc_memalign (alignment, size);
        if (pointer == nullptr)
            return ENOMEM;

        *result = pointer;
        return 0;
    }

    QV_HOOK void* mmap (void* address, size_t length, int protection, int flags, int descriptor, off_t offset) noexcept
    {
        countMapping();

        // The refused call has already been counted as a mapping. After failNextMappings (1, 8192)
        // the first anonymous mapping of 8192 bytes fails here and the next one reaches the
        // kernel.
        if (takeMappingFailure (length, flags))
        {
            errno = ENOMEM;
            return MAP_FAILED;
        }

        // A direct system call, because mmap by name is this very function. On failure syscall
        // sets errno and returns -1, which is the value of MAP_FAILED.
        return (void*) ::syscall (SYS_mmap, address, length, protection, flags, descriptor, offset);
    }

    QV_HOOK void* mmap64 (void* address, size_t length, int protection, int flags, int descriptor, off_t offset) noexcept
    {
        // Leaves the counting to mmap, so the call is not counted twice.
        return mmap (address, length, protection, flags, descriptor, offset);
    }

    QV_HOOK int munmap (void* address, size_t length) noexcept
    {
        countMapping();
        return (int) ::syscall (SYS_munmap, address, length);
    }

    QV_HOOK int pthread_mutex_lock (pthread_mutex_t* mutex) noexcept
    {
        // Counted before the lock is taken, whether or not the thread then has to wait.
        if (auto* counts = activeCounts)
            ++counts->locks;

        return qvRealMutexLock (mutex);
    }
}

QV_HOOK void* operator new (size_t size) { return allocateForNew (size); }
QV_HOOK void* operator new[] (size_t size) { return allocateForNew (size); }
QV_HOOK void* operator new (size_t size, const std::nothrow_t&) noexcept { return allocateForNewNothrow (size); }
QV_HOOK void* operator new[] (size_t size, const std::nothrow_t&) noexcept { return allocateForNewNothrow (size); }
QV_HOOK void* operator new (size_t size, std::align_val_t alignment) { return allocateAlignedForNew (size, alignment); }
QV_HOOK void* operator new[] (size_t size, std::align_val_t alignment) { return allocateAlignedForNew (size, alignment); }
QV_HOOK void* operator new (size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocateAlignedForNewNothrow (size, alignment);
}
QV_HOOK void* operator new[] (size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocateAlignedForNewNothrow (size, alignment);
}

QV_HOOK void operator delete (void* pointer) noexcept { releaseForDelete (pointer); }
QV_HOOK void operator delete[] (void* pointer) noexcept { releaseForDelete (pointer); }
QV_HOOK void operator delete (void* pointer, size_t) noexcept { releaseForDelete (pointer); }
QV_HOOK void operator delete[] (void* pointer, size_t) noexcept { releaseForDelete (pointer); }
QV_HOOK void operator delete (void* pointer, const std::nothrow_t&) noexcept { releaseForDelete (pointer); }
QV_HOOK void operator delete[] (void* pointer, const std::nothrow_t&) noexcept { releaseForDelete (pointer); }
QV_HOOK void operator delete (void* pointer, std::align_val_t) noexcept { releaseForDelete (pointer); }
QV_HOOK void operator delete[] (void* pointer, std::align_val_t) noexcept { releaseForDelete (pointer); }
QV_HOOK void operator delete (void* pointer, size_t, std::align_val_t) noexcept { releaseForDelete (pointer); }
QV_HOOK void operator delete[] (void* pointer, size_t, std::align_val_t) noexcept { releaseForDelete (pointer); }
QV_HOOK void operator delete (void* pointer, std::align_val_t, const std::nothrow_t&) noexcept { releaseForDelete (pointer); }
QV_HOOK void operator delete[] (void* pointer, std::align_val_t, const std::nothrow_t&) noexcept { releaseForDelete (pointer); }

bool qvtest::RealtimeGuard::countsMappingsAndLocks() noexcept { return true; }

#endif
