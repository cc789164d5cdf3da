/*
 * Counts the heap calls, memory maps and mutex locks a thread makes while a Scope is alive on it.
 * The executable defines malloc, operator new, mmap, pthread_mutex_lock and their relatives
 * itself, so calls from a loaded plug-in arrive here too; each hook adds to the thread's counters
 * if the thread is armed, then passes the call on to glibc or the kernel. Scope clears the
 * counters and arms the thread, and its destructor disarms it. Sanitized builds leave those
 * functions to the sanitizer and count only allocations and frees, through its callbacks.
 */
#include "RealtimeGuard.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <dlfcn.h>
#include <new>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
// Initial-exec TLS of the executable: reading it never allocates, even on a new thread.
__attribute__ ((tls_model ("initial-exec"))) thread_local bool armed = false;
// One set per thread, so the hooks need no lock or atomic and the work of other threads is not
// charged to the one under test.
__attribute__ ((tls_model ("initial-exec"))) thread_local rtguard::Counts threadCounts;

inline void countAllocation() noexcept
{
    if (armed)
        ++threadCounts.allocations;
}

inline void countDeallocation() noexcept
{
    if (armed)
        ++threadCounts.deallocations;
}
} // namespace

namespace rtguard
{
// Clears first, then arms, so counting starts from zero. Scopes on one thread must not nest: an
// inner one would wipe the outer one's counts and disarm it when it ends.
Scope::Scope() noexcept
{
    threadCounts = {};
    armed = true;
}

Scope::~Scope() noexcept
{
    armed = false;
}

// Reads the calling thread's counters, as the object holds none itself, so it must be called on
// the thread that made the scope.
Counts Scope::counts() const noexcept
{
    return threadCounts;
}
} // namespace rtguard

#if defined(QV_SANITIZED)

// The sanitizer runtimes export this; GCC ships no header for it.
extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*mallocHook) (const volatile void*, size_t),
                                                          void (*freeHook) (const volatile void*));

namespace
{
void onSanitizerMalloc (const volatile void*, size_t) { countAllocation(); }
void onSanitizerFree (const volatile void*) { countDeallocation(); }

// A global object, so its constructor installs the callbacks during start-up, before any test
// opens a scope.
struct InstallSanitizerHooks
{
    InstallSanitizerHooks() { __sanitizer_install_malloc_and_free_hooks (onSanitizerMalloc, onSanitizerFree); }
} installSanitizerHooks;
} // namespace

namespace rtguard
{
// Nothing counts maps or locks in this build. A test should ask first, because a count of zero
// would prove nothing here.
bool countsMemoryMaps() noexcept { return false; }
bool countsLocks() noexcept { return false; }
} // namespace rtguard

#else

extern "C"
{
    // The hooks must reach the allocator under these names: calling plain malloc or free from here
    // would enter the hook again without end.
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);
    void __libc_free (void*);
}

namespace
{
void* alignedAllocation (size_t alignment, size_t size) noexcept
{
    countAllocation();
    return __libc_memalign (alignment, size);
}

using MutexLockFunction = int (*) (pthread_mutex_t*);

// RTLD_NEXT finds the next definition after this executable's, the real function and not the hook
// below. The static starts from a constant, so it needs no initialisation guard that might itself
// lock.
MutexLockFunction realMutexLock() noexcept
{
    static MutexLockFunction function = nullptr;
    if (function == nullptr)
        function = reinterpret_cast<MutexLockFunction> (::dlsym (RTLD_NEXT, "pthread_mutex_lock"));
    return function;
}

// Resolved before main, so the first lock a plug-in takes never runs the dynamic linker.
const MutexLockFunction resolvedAtStartup = realMutexLock();

void* newAllocation (size_t size)
{
    countAllocation();
    // A request for 0 bytes becomes 1, because operator new must return a non-null pointer while
    // malloc (0) may return null, which would be taken for a failure. Going straight to glibc also
    // keeps one new from being counted twice.
    if (auto* memory = __libc_malloc (size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* newAlignedAllocation (size_t size, size_t alignment)
{
    countAllocation();
    if (auto* memory = __libc_memalign (alignment, size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void deleteAllocation (void* memory) noexcept
{
    countDeallocation();
    __libc_free (memory);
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

    QV_HOOK void* realloc (void* memory, size_t size) noexcept
    {
        // Counted as one allocation, even where the block moves and the old one is released.
        countAllocation();
        return __libc_realloc (memory, size);
    }

    QV_HOOK void free (void* memory) noexcept
    {
        // Freeing null does nothing, so it is not counted.
        if (memory != nullptr)
            countDeallocation();
        __libc_free (memory);
    }

    QV_HOOK void* memalign (size_t alignment, size_t size) noexcept { return alignedAllocation (alignment, size); }
    QV_HOOK void* aligned_alloc (size_t alignment, size_t size) noexcept { return alignedAllocation (alignment, size); }
    QV_HOOK void* valloc (size_t size) noexcept { return alignedAllocation ((size_t) sysconf (_SC_PAGESIZE), size); }

    QV_HOOK int posix_memalign (void** result, size_t alignment, size_t size) noexcept
    {
        // The alignment must be a power of two and at least the size of a pointer: 16 & 15 is 0
        // and passes, 24 & 23 is 16 and is refused. The error is the return value, and *result
        // stays untouched.
        if (alignment < sizeof (void*) || (alignment & (alignment - 1)) != 0)
            return EINVAL;
        *result = alignedAllocation (alignment, size);
        return *result != nullptr ? 0 : ENOMEM;
    }

    QV_HOOK void* mmap (void* address, size_t length, int protection, int flags, int fd, off_t offset) noexcept
    {
        if (armed)
            ++threadCounts.memoryMaps;
        // Goes to the kernel directly, since calling mmap by name would come back here. On failure
        // syscall returns -1, which is the value of MAP_FAILED, and sets errno.
        return reinterpret_cast<void*> (::syscall (SYS_mmap, address, length, protection, flags, fd, offset));
    }

    QV_HOOK void* mmap64 (void* address, size_t length, int protection, int flags, int fd, off_t offset) noexcept
    {
        // Leaves the counting to mmap, so a call is counted once.
        return mmap (address, length, protection, flags, fd, offset);
    }

    QV_HOOK int munmap (void* address, size_t length) noexcept
    {
        if (armed)
            ++threadCounts.memoryMaps;
        return (int) ::syscall (SYS_munmap, address, length);
    }

    QV_HOOK int pthread_mutex_lock (pthread_mutex_t* mutex) noexcept
    {
        // Counts the call itself, whether or not the mutex is free: even an uncontended lock is
        // recorded.
        if (armed)
            ++threadCounts.lockCalls;
        return realMutexLock() (mutex);
    }
}

QV_HOOK void* operator new (size_t size) { return newAllocation (size); }
QV_HOOK void* operator new[] (size_t size) { return newAllocation (size); }
// The nothrow forms hand a null from glibc back to the caller, where the plain forms throw
// bad_alloc.
QV_HOOK void* operator new (size_t size, const std::nothrow_t&) noexcept
{
    countAllocation();
    return __libc_malloc (size == 0 ? 1 : size);
}
QV_HOOK void* operator new[] (size_t size, const std::nothrow_t&) noexcept
{
    countAllocation();
    return __libc_malloc (size == 0 ? 1 : size);
}
QV_HOOK void* operator new (size_t size, std::align_val_t alignment) { return newAlignedAllocation (size, (size_t) alignment); }
QV_HOOK void* operator new[] (size_t size, std::align_val_t alignment) { return newAlignedAllocation (size, (size_t) alignment); }
QV_HOOK void* operator new (size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    countAllocation();
    return __libc_memalign ((size_t) alignment, size == 0 ? 1 : size);
}
QV_HOOK void* operator new[] (size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    countAllocation();
    return __libc_memalign ((size_t) alignment, size == 0 ? 1 : size);
}

// Every form of delete ends in __libc_free, the match for the __libc_malloc and __libc_memalign
// blocks given out above. It needs neither size nor alignment, so those arguments are dropped.
QV_HOOK void operator delete (void* memory) noexcept { deleteAllocation (memory); }
QV_HOOK void operator delete[] (void* memory) noexcept { deleteAllocation (memory); }
QV_HOOK void operator delete (void* memory, size_t) noexcept { deleteAllocation (memory); }
QV_HOOK void operator delete[] (void* memory, size_t) noexcept { deleteAllocation (memory); }
QV_HOOK void operator delete (void* memory, const std::nothrow_t&) noexcept { deleteAllocation (memory); }
QV_HOOK void operator delete[] (void* memory, const std::nothrow_t&) noexcept { deleteAllocation (memory); }
QV_HOOK void operator delete (void* memory, std::align_val_t) noexcept { deleteAllocation (memory); }
QV_HOOK void operator delete[] (void* memory, std::align_val_t) noexcept { deleteAllocation (memory); }
QV_HOOK void operator delete (void* memory, size_t, std::align_val_t) noexcept { deleteAllocation (memory); }
QV_HOOK void operator delete[] (void* memory, size_t, std::align_val_t) noexcept { deleteAllocation (memory); }
QV_HOOK void operator delete (void* memory, std::align_val_t, const std::nothrow_t&) noexcept { deleteAllocation (memory); }
QV_HOOK void operator delete[] (void* memory, std::align_val_t, const std::nothrow_t&) noexcept { deleteAllocation (memory); }

namespace rtguard
{
bool countsMemoryMaps() noexcept { return true; }
// False if the real function was not found at start-up or now.
bool countsLocks() noexcept { return realMutexLock() != nullptr; }
} // namespace rtguard

#endif
