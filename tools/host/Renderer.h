#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/host/AudioData.h"
#include "tools/host/PluginInstance.h"

namespace qvhost
{
/** The transport a host reports during a render. */
struct TransportSettings
{
    bool present = true; // false: a free-running host without transport
    bool playing = true;
    bool recording = false;
    std::optional<double> tempo = 120.0;
    uint16_t beatsPerBar = 4;
    uint16_t beatUnit = 4;
};

/** The transport of the block starting `frame` frames into a render. */
clap_event_transport_t makeTransport (const TransportSettings& settings, double sampleRate, uint64_t frame);

struct RenderOptions
{
    uint32_t blockSize = 512;
    TransportSettings transport;
    bool offline = true;          // render mode
    size_t extraFrames = 0;       // rendered after the input ends, for the tail
    uint32_t outputChannels = 2;  // of the main output
};

/** A parameter set by name before rendering: a normalised value, or a text for the plug-in to parse. */
struct ParameterSetting
{
    std::string name;
    std::optional<double> normalised;
    std::optional<std::string> text;
};

/** Applies settings through params.flush on the inactive instance. */
bool applyParameterSettings (PluginInstance& instance, const std::vector<ParameterSetting>& settings, std::string& error);

/** Parses "Name=0.25" (normalised) or, with `asText`, "Name=250 ms". */
std::optional<ParameterSetting> parseParameterSetting (const std::string& argument, bool asText);

/** Renders the input through an inactive instance at the input's rate: picks the port layout for
    the input's channel count, activates, processes block by block, deactivates. */
bool renderOffline (PluginInstance& instance, const AudioData& input, const RenderOptions& options,
                    AudioData& output, std::string& error);
} // namespace qvhost
