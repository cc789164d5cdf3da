#include "clap/ClapPluginWrapper.h"
#include "clap/ClapStreams.h"
#include "framework/core/HostStateReceiver.h"

namespace qvclap
{
namespace
{
bool stateSave (const clap_plugin_t* plugin, const clap_ostream_t* stream)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.saveState (stream); });
}

bool stateLoad (const clap_plugin_t* plugin, const clap_istream_t* stream)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.loadState (stream); });
}
} // namespace

const clap_plugin_state_t stateExtension = { stateSave, stateLoad };

// Both may run while the audio thread processes; the processor's own state code takes its
// callback lock, and the audio thread only ever tries that lock.
bool ClapPluginWrapper::saveState (const clap_ostream_t* stream)
{
    if (! isInitialised() || stream == nullptr)
        return false;

    const std::lock_guard<std::mutex> lock (stateMutex);
    juce::MemoryBlock data;
    processor->getStateInformation (data);
    return writeWholeStream (stream, data.getData(), data.getSize());
}

bool ClapPluginWrapper::loadState (const clap_istream_t* stream)
{
    if (! isInitialised() || stream == nullptr)
        return false;

    const std::lock_guard<std::mutex> lock (stateMutex);
    std::vector<char> data;

    // A stream that fails halfway or is empty is refused before the processor sees any of it.
    if (! readWholeStream (stream, data, maximumStateBytes) || data.empty())
        return false;

    // setStateInformation cannot say whether it took the state; processors that can, do.
    if (auto* receiver = dynamic_cast<tivorn::HostStateReceiver*> (processor.get()))
        return receiver->receiveHostState (data.data(), (int) data.size());

    processor->setStateInformation (data.data(), (int) data.size());
    return true;
}
} // namespace qvclap
