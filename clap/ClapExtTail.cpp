#include <cmath>

#include "clap/ClapPluginWrapper.h"

namespace qvclap
{
namespace
{
uint32_t tailGet (const clap_plugin_t* plugin)
{
    return callWrapper (plugin, 0u, [] (ClapPluginWrapper& w) { return w.tailSamples(); });
}
} // namespace

const clap_plugin_tail_t tailExtension = { tailGet };

uint32_t ClapPluginWrapper::tailSecondsToSamples (double seconds, double rate) noexcept
{
    constexpr auto infinite = (uint32_t) std::numeric_limits<int32_t>::max();
    const auto samples = seconds * rate;

    if (! std::isfinite (seconds) || ! std::isfinite (rate) || std::isnan (samples) || samples <= 0.0)
        return 0;

    if (samples >= (double) infinite)
        return infinite;

    return (uint32_t) std::llround (samples);
}

uint32_t ClapPluginWrapper::tailSamples() const
{
    // Samples only mean something at a known rate, that is while active.
    if (! isInitialised() || ! active.load())
        return 0;

    return tailSecondsToSamples (processor->getTailLengthSeconds(), sampleRate);
}
} // namespace qvclap
