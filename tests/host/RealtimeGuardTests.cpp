// The real-time guard itself: it must see what it is meant to catch, in this process and inside
// a dlopen'ed plug-in, or a clean result from it means nothing.

#include <cstdlib>
#include <mutex>
#include <sys/mman.h>
#include <thread>

#include "tests/support/RealtimeGuard.h"
#include "WrapperFixture.h"

using namespace hosttest;

TEST (RealtimeGuard, SeesMallocFreeAndNewInThisThread)
{
    // Declared outside the inner scope so the numbers outlive the guard: they are copied out while
    // it is still armed, and the assertions, which may allocate themselves, run after it is gone.
    qvtest::RealtimeCounts counts;
    {
        const qvtest::RealtimeGuard guard;
        // The volatile pointers force the addresses to be stored, which keeps the optimiser from
        // removing the malloc/free and new/delete pairs as unused work and leaving nothing to
        // count.
        void* volatile memory = std::malloc (24);
        std::free (memory);
        auto* volatile object = new int (3);
        delete object;
        counts = guard.counts();
    }
    // One malloc plus one new makes 2 allocations, and one free plus one delete makes 2 frees.
    // They are lower bounds because operator new and delete may be counted again through the
    // malloc and free beneath them.
    EXPECT_GE (counts.allocations, 2);
    EXPECT_GE (counts.frees, 2);
}

TEST (RealtimeGuard, CountsOnlyTheArmedThreadAndOnlyInsideItsScope)
{
    qvtest::RealtimeCounts counts;
    {
        const qvtest::RealtimeGuard guard;
        std::thread other ([]
                           {
                               for (int i = 0; i < 100; ++i)
                                   std::free (std::malloc (24));
                           });
        other.join();
        counts = guard.counts();
    }
    // Starting a std::thread can allocate on the armed thread, so the count need not be zero. It
    // only has to stay below the 100 allocations of the loop, which would all show up if threads
    // were mixed.
    EXPECT_LT (counts.allocations, 100) << "the other thread's allocations are its own";

    std::free (std::malloc (24));
    // This pair ran with no guard alive, so a new guard must start from zero and carry over
    // neither it nor the counts of the earlier scope.
    const qvtest::RealtimeGuard fresh;
    EXPECT_TRUE (fresh.counts().isClean());
}

TEST (RealtimeGuard, SeesMemoryMapsAndLockWaitsWhereItCan)
{
    if (! qvtest::RealtimeGuard::countsMappingsAndLocks())
        GTEST_SKIP() << "only allocations are visible under the sanitizers";

    std::mutex mutex;
    qvtest::RealtimeCounts counts;
    {
        const qvtest::RealtimeGuard guard;
        void* map = ::mmap (nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ::munmap (map, 4096);
        // Nobody else holds the mutex, so this lock does not wait and still has to count: the call
        // is the hazard, not the delay. The unlock adds nothing, hence exactly 1 below.
        mutex.lock();
        mutex.unlock();
        counts = guard.counts();
    }
    // One mmap and one munmap share this counter, which makes 2.
    EXPECT_EQ (counts.mappings, 2);
    EXPECT_EQ (counts.locks, 1);
}

TEST (RealtimeGuard, SeesAllocationsMadeInsideAPlugin)
{
    auto module = loadModule (wrapperTestModulePath);
    ASSERT_NE (module, nullptr);
    auto instance = createInstance (*module);
    ASSERT_NE (instance, nullptr);
    const auto* factory = module->getFactory();

    // Creating an instance allocates inside the module.
    qvtest::RealtimeCounts counts;
    const clap_plugin_t* plugin = nullptr;
    {
        const qvtest::RealtimeGuard guard;
        // Goes through the factory directly so that only create_plugin runs while armed; the
        // instance made earlier just lends its host.
        plugin = factory->create_plugin (factory, instance->host(), factory->get_plugin_descriptor (factory, 0)->id);
        counts = guard.counts();
    }
    ASSERT_NE (plugin, nullptr);
    plugin->destroy (plugin);
    EXPECT_GE (counts.allocations, 1);
}

struct Hazard
{
    const char* variant;
    // A pointer to member lets one test body read a different counter for each hazard, through
    // counts.*(GetParam().counter).
    int64_t qvtest::RealtimeCounts::*counter;
    // True for the counters that stay blind under the sanitizers; those cases are skipped there
    // instead of failing.
    bool needsFullHooks;
};

class RealtimeGuardInPlugin : public ::testing::TestWithParam<Hazard>
{
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Hazard.
void PrintTo (const Hazard& hazard, std::ostream* out) { *out << hazard.variant; }

TEST_P (RealtimeGuardInPlugin, FiresForAProcessorThatBreaksTheRuleAndStaysQuietOtherwise)
{
    if (GetParam().needsFullHooks && ! qvtest::RealtimeGuard::countsMappingsAndLocks())
        GTEST_SKIP() << "only allocations are visible under the sanitizers";

    auto module = loadModule (wrapperTestModulePath);
    ASSERT_NE (module, nullptr);

    for (const char* variant : { GetParam().variant, "" })
    {
        const ScopedVariant scoped (variant);
        auto instance = createInstance (*module);
        ASSERT_NE (instance, nullptr);
        Rig rig (*instance, 48000.0, 64);
        ASSERT_TRUE (rig.isRunning());

        qvtest::RealtimeCounts counts;
        {
            // Armed only around the blocks: creating the instance and setting up the rig may
            // allocate and must stay out of the count.
            const qvtest::RealtimeGuard guard;
            for (int block = 0; block < 4; ++block)
                rig.run (64);
            counts = guard.counts();
        }

        // Four blocks ran, so a count of at least 4 fits a hazard that occurs once in each block.
        if (*variant != 0)
            EXPECT_GE (counts.*(GetParam().counter), 4) << "the guard must fire for a processor that breaks the rule";
        else
            EXPECT_TRUE (counts.isClean()) << "the wrapper itself allocates, maps or locks nothing: " << counts.allocations << " "
                                           << counts.mappings << " " << counts.locks;
    }
}

INSTANTIATE_TEST_SUITE_P (Hazards, RealtimeGuardInPlugin,
                          ::testing::Values (Hazard { "allocating", &qvtest::RealtimeCounts::allocations, false },
                                             Hazard { "locking", &qvtest::RealtimeCounts::locks, true },
                                             Hazard { "mapping", &qvtest::RealtimeCounts::mappings, true }),
                          [] (const auto& info) { return std::string (info.param.variant); });
