/*
 * Presents the processor's buses to the host as CLAP audio ports. The two extension callbacks go
 * through callWrapper to the wrapper's methods, which build the port list anew from the processor
 * on each call, so count and details follow its current bus layout.
 */
#include "clap/ClapPluginWrapper.h"
#include "clap/ClapStrings.h"

namespace qvclap
{
namespace
{
// Fixed ids keep a host's routing stable; inputs and outputs use separate ranges.
constexpr clap_id firstOutputPortId = 1;
constexpr clap_id firstInputPortId = 32768;

const char* portTypeFor (const juce::AudioChannelSet& set)
{
    if (set == juce::AudioChannelSet::mono())
        return CLAP_PORT_MONO;
    if (set == juce::AudioChannelSet::stereo())
        return CLAP_PORT_STEREO;
    // Layouts other than mono and stereo get an empty type; the host still has their channel
    // count.
    return "";
}

uint32_t audioPortsCount (const clap_plugin_t* plugin, bool isInput)
{
    return callWrapper (plugin, 0u, [=] (ClapPluginWrapper& w) { return w.audioPortCount (isInput); });
}

bool audioPortsGet (const clap_plugin_t* plugin, uint32_t index, bool isInput, clap_audio_port_info_t* info)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.audioPortInfo (index, isInput, info); });
}

/** The buses that have channels, in bus order: each is one CLAP port. */
std::vector<int> portBuses (const juce::AudioProcessor& processor, bool isInput)
{
    // A port index is a position in this list, not a bus number: with channel counts 2, 0, 2 the
    // list is 0, 2, and port 1 is bus 2.
    std::vector<int> buses;
    for (int bus = 0; bus < processor.getBusCount (isInput); ++bus)
        if (processor.getChannelCountOfBus (isInput, bus) > 0)
            buses.push_back (bus);
    return buses;
}
} // namespace

const clap_plugin_audio_ports_t audioPortsExtension = { audioPortsCount, audioPortsGet };

uint32_t ClapPluginWrapper::audioPortCount (bool isInput) const
{
    if (! isInitialised())
        return 0;

    return (uint32_t) portBuses (*processor, isInput).size();
}

bool ClapPluginWrapper::audioPortInfo (uint32_t index, bool isInput, clap_audio_port_info_t* info) const
{
    if (! isInitialised() || info == nullptr)
        return false;

    const auto buses = portBuses (*processor, isInput);
    if (index >= buses.size())
        return false;

    const auto* bus = processor->getBus (isInput, buses[index]);
    const auto otherSide = portBuses (*processor, ! isInput);

    *info = {};
    // The id follows the port index, so the second input is 32769 and the second output 2.
    info->id = (isInput ? firstInputPortId : firstOutputPortId) + index;
    copyUtf8 (info->name, sizeof (info->name), bus->getName().toRawUTF8());
    info->flags = index == 0 ? (uint32_t) CLAP_AUDIO_PORT_IS_MAIN : 0u;
    info->channel_count = (uint32_t) bus->getNumberOfChannels();
    info->port_type = portTypeFor (bus->getCurrentLayout());
    // Ports pair by equal index across the two sides. With two inputs and one output, input 0
    // names output id 1 and input 1 has no partner.
    info->in_place_pair = index < otherSide.size() ? (isInput ? firstOutputPortId : firstInputPortId) + index : CLAP_INVALID_ID;
    return true;
}
} // namespace qvclap
