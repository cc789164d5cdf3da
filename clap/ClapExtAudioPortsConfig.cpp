/*
 * Offers the host a short fixed table of channel layouts, filtered by what the processor supports.
 * Counting, describing and selecting all start from offeredConfigs, so they agree on what is on
 * offer as long as the processor's answers don't change. Selecting applies the layout to the
 * processor's buses.
 */
#include "clap/ClapPluginWrapper.h"
#include "clap/ClapStrings.h"

namespace qvclap
{
namespace
{
struct Candidate
{
    // The id identifies the layout to the host and is independent of the table position, so it
    // should stay the same if entries are added or reordered.
    clap_id id;
    const char* name;
    int inputChannels;
    int outputChannels;
};

// The layouts a host may pick; the processor's own bus-layout rule decides which are offered.
constexpr Candidate candidates[] = {
    { 1, "Stereo", 2, 2 },
    { 2, "Mono to Stereo", 1, 2 },
    { 3, "Mono", 1, 1 },
};

juce::AudioChannelSet channelSetFor (int channels)
{
    // Every count but 1 becomes stereo, here and in portTypeFor; a candidate with more channels
    // needs both extended.
    return channels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
}

const char* portTypeFor (int channels)
{
    return channels == 1 ? CLAP_PORT_MONO : CLAP_PORT_STEREO;
}

juce::AudioProcessor::BusesLayout layoutFor (const Candidate& candidate)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (channelSetFor (candidate.inputChannels));
    layout.outputBuses.add (channelSetFor (candidate.outputChannels));
    return layout;
}

/** Only processors with one input and one output bus get configurations. */
std::vector<const Candidate*> offeredConfigs (const juce::AudioProcessor& processor)
{
    // The pointers refer to the static table, so they outlive this vector.
    std::vector<const Candidate*> offered;
    if (processor.getBusCount (true) != 1 || processor.getBusCount (false) != 1)
        return offered;

    // Filtering shifts indices but not ids: if the processor refuses "Mono to Stereo", index 1 is
    // "Mono", still with id 3.
    for (const auto& candidate : candidates)
        if (processor.checkBusesLayoutSupported (layoutFor (candidate)))
            offered.push_back (&candidate);

    return offered;
}

uint32_t configCount (const clap_plugin_t* plugin)
{
    return callWrapper (plugin, 0u, [] (ClapPluginWrapper& w) { return w.audioPortsConfigCount(); });
}

bool configGet (const clap_plugin_t* plugin, uint32_t index, clap_audio_ports_config_t* config)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.audioPortsConfigInfo (index, config); });
}

bool configSelect (const clap_plugin_t* plugin, clap_id configId)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.selectAudioPortsConfig (configId); });
}
} // namespace

const clap_plugin_audio_ports_config_t audioPortsConfigExtension = { configCount, configGet, configSelect };

uint32_t ClapPluginWrapper::audioPortsConfigCount() const
{
    return isInitialised() ? (uint32_t) offeredConfigs (*processor).size() : 0u;
}

bool ClapPluginWrapper::audioPortsConfigInfo (uint32_t index, clap_audio_ports_config_t* config) const
{
    if (! isInitialised() || config == nullptr)
        return false;

    const auto offered = offeredConfigs (*processor);
    if (index >= offered.size())
        return false;

    const auto& candidate = *offered[index];
    *config = {};
    config->id = candidate.id;
    copyUtf8 (config->name, sizeof (config->name), candidate.name);
    // One port each way is certain, because offeredConfigs returns nothing for processors with
    // other bus counts.
    config->input_port_count = 1;
    config->output_port_count = 1;
    config->has_main_input = true;
    config->main_input_channel_count = (uint32_t) candidate.inputChannels;
    config->main_input_port_type = portTypeFor (candidate.inputChannels);
    config->has_main_output = true;
    config->main_output_channel_count = (uint32_t) candidate.outputChannels;
    config->main_output_port_type = portTypeFor (candidate.outputChannels);
    return true;
}

bool ClapPluginWrapper::selectAudioPortsConfig (clap_id configId)
{
    // Ports are frozen while active.
    if (! isInitialised() || active.load())
        return false;

    // The id is looked up among the offered layouts, not the whole table, so an unknown id and an
    // unsupported layout both end in false. For a match, the processor's own answer to
    // setBusesLayout is the result.
    for (const auto* candidate : offeredConfigs (*processor))
        if (candidate->id == configId)
            return processor->setBusesLayout (layoutFor (*candidate));

    return false;
}
} // namespace qvclap
