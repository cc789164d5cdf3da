// The module's only exported symbol. Hosts (and wrappers around hosts) may call init and deinit
// more than once; only the count matters, since every instance initialises JUCE for itself.

#include <atomic>
#include <cstring>
#include <mutex>

#include "clap/ClapFactory.h"

namespace
{
std::mutex entryMutex;
std::atomic<int> entryInitCount { 0 };

bool entryInit (const char*)
{
    const std::lock_guard<std::mutex> lock (entryMutex);
    entryInitCount.store (entryInitCount.load() + 1);
    return true;
}

void entryDeinit()
{
    const std::lock_guard<std::mutex> lock (entryMutex);
    if (entryInitCount.load() > 0)
        entryInitCount.store (entryInitCount.load() - 1);
}

const void* entryGetFactory (const char* factoryId)
{
    if (factoryId == nullptr || ! qvclap::isEntryInitialised())
        return nullptr;

    if (std::strcmp (factoryId, CLAP_PLUGIN_FACTORY_ID) == 0)
        return &qvclap::pluginFactory;

    return nullptr;
}
} // namespace

bool qvclap::isEntryInitialised() noexcept { return entryInitCount.load() > 0; }

// A namespace-scope const object has internal linkage in C++: the single declaration with extern
// "C" and default visibility is what makes this symbol visible to hosts.
extern "C" __attribute__ ((visibility ("default"))) const clap_plugin_entry_t clap_entry = {
    CLAP_VERSION_INIT,
    entryInit,
    entryDeinit,
    entryGetFactory,
};
