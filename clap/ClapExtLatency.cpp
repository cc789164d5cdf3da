#include "clap/ClapPluginWrapper.h"

namespace qvclap
{
namespace
{
uint32_t latencyGet (const clap_plugin_t* plugin)
{
    return callWrapper (plugin, 0u, [] (ClapPluginWrapper& w) { return w.latencySamples(); });
}
} // namespace

const clap_plugin_latency_t latencyExtension = { latencyGet };

uint32_t ClapPluginWrapper::latencySamples() const
{
    if (! isInitialised())
        return 0;

    // Frozen between activations: a change waits for the restart the host was asked for.
    if (active.load())
        return reportedLatency;

    return (uint32_t) std::max (0, processor->getLatencySamples());
}
} // namespace qvclap
