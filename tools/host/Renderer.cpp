/*
 * Renders audio through a plug-in block by block, and turns "name=value" arguments into parameter
 * changes. Settings are parsed first, then applied with a single flush and read back. A render
 * picks the port layout, sizes its buffers from the resulting ports, activates and starts the
 * plug-in, feeds it blocks with a transport computed from the frame position, and then stops and
 * deactivates it. Failures come back as false with a message, or as an empty optional from the
 * parser.
 */
#include "tools/host/Renderer.h"

#include <algorithm>
#include <cmath>

#include "tools/host/ProcessBuffers.h"

namespace qvhost
{
namespace
{
int64_t toFixedPoint (double value)
{
    return (int64_t) std::llround (value * (double) CLAP_BEATTIME_FACTOR);
}
} // namespace

clap_event_transport_t makeTransport (const TransportSettings& settings, double sampleRate, uint64_t frame)
{
    // Zero-initialised, so without a tempo the beat, bar and tempo fields stay 0 and the missing
    // flags tell the plug-in not to use them.
    clap_event_transport_t transport {};
    transport.header = { (uint32_t) sizeof (transport), 0, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_TRANSPORT, 0 };
    transport.flags = CLAP_TRANSPORT_HAS_SECONDS_TIMELINE | CLAP_TRANSPORT_HAS_TIME_SIGNATURE;
    if (settings.playing)
        transport.flags |= CLAP_TRANSPORT_IS_PLAYING;
    if (settings.recording)
        transport.flags |= CLAP_TRANSPORT_IS_RECORDING;

    // A stopped transport stays where it is.
    const double seconds = settings.playing ? (double) frame / sampleRate : 0.0;
    transport.song_pos_seconds = toFixedPoint (seconds);
    transport.tsig_num = settings.beatsPerBar;
    transport.tsig_denom = settings.beatUnit;

    if (settings.tempo.has_value())
    {
        transport.flags |= CLAP_TRANSPORT_HAS_TEMPO | CLAP_TRANSPORT_HAS_BEATS_TIMELINE;
        transport.tempo = *settings.tempo;

        // A tempo that is not finite still reaches the plug-in as given, but the position stays at
        // beat 0 because NaN or infinity cannot be converted to fixed point.
        const double beats = std::isfinite (*settings.tempo) ? seconds * *settings.tempo / 60.0 : 0.0;
        // Beats are quarter notes, so 6/8 gives 6 * 4 / 8 = 3 per bar. At 120 BPM and 2.5 seconds
        // the position is beat 5, in bar 1 (counted from 0), which starts at beat 3.
        const double beatsPerBar = settings.beatUnit > 0 ? settings.beatsPerBar * 4.0 / settings.beatUnit : 4.0;
        const double bar = beatsPerBar > 0.0 ? std::floor (beats / beatsPerBar) : 0.0;
        transport.song_pos_beats = toFixedPoint (beats);
        transport.bar_number = (int32_t) bar;
        transport.bar_start = toFixedPoint (bar * beatsPerBar);
    }

    return transport;
}

std::optional<ParameterSetting> parseParameterSetting (const std::string& argument, bool asText)
{
    const auto equals = argument.find ('='); // names never hold '=', texts might
    if (equals == std::string::npos || equals == 0)
        return std::nullopt;

    ParameterSetting setting;
    setting.name = argument.substr (0, equals);
    const auto value = argument.substr (equals + 1);

    if (asText)
    {
        setting.text = value;
        return setting;
    }

    char* end = nullptr;
    const double number = std::strtod (value.c_str(), &end);
    // The empty check is needed because strtod returns 0 for an empty string with end on the
    // terminator, which would pass as a valid 0. Text left after the number, as in "0.5x", is
    // refused, and so are NaN and values outside 0 to 1.
    if (value.empty() || end == nullptr || *end != 0 || ! std::isfinite (number) || number < 0.0 || number > 1.0)
        return std::nullopt;

    setting.normalised = number;
    return setting;
}

bool applyParameterSettings (PluginInstance& instance, const std::vector<ParameterSetting>& settings, std::string& error)
{
    // Events are collected first and flushed only once every setting has resolved, so an unknown
    // name or a refused text leaves the plug-in unchanged.
    InputEventList events;
    for (const auto& setting : settings)
    {
        const auto param = instance.findParameter (setting.name);
        if (! param)
        {
            error = "no parameter named \"" + setting.name + "\"";
            return false;
        }

        auto value = setting.normalised;
        if (setting.text)
        {
            value = instance.textToValue (param->id, *setting.text);
            if (! value)
            {
                error = "\"" + setting.name + "\" does not accept \"" + *setting.text + "\"";
                return false;
            }
        }

        events.addParamValue (0, param->id, *value, param->cookie);
    }

    OutputEventList out;
    instance.flush (events, out);

    for (const auto& setting : settings)
    {
        const auto param = instance.findParameter (setting.name);
        // Only numeric settings are read back, and the comparison is exact. A value the plug-in
        // cannot report is an empty optional, which also counts as a mismatch. Text settings have
        // no number to compare with.
        if (setting.normalised && instance.value (param->id) != setting.normalised)
        {
            error = "\"" + setting.name + "\" did not take the value";
            return false;
        }
    }
    return true;
}

bool renderOffline (PluginInstance& instance, const AudioData& input, const RenderOptions& options,
                    AudioData& output, std::string& error)
{
    const auto inputChannels = (uint32_t) input.channelCount();
    if (inputChannels == 0 || options.blockSize == 0)
    {
        error = "nothing to render";
        return false;
    }

    // Plug-ins with a choice of layouts get the one matching the input; others keep theirs.
    if (! instance.portsConfigs().empty() && ! instance.selectLayout (inputChannels, options.outputChannels))
    {
        error = "the plug-in offers no layout with " + std::to_string (inputChannels) + " input and "
                + std::to_string (options.outputChannels) + " output channels";
        return false;
    }

    // Ports are queried after the layout choice, because selecting a configuration can change
    // their channel counts.
    std::vector<uint32_t> inputCounts, outputCounts;
    for (const auto& port : instance.audioPorts (true))
        inputCounts.push_back (port.channelCount);
    for (const auto& port : instance.audioPorts (false))
        outputCounts.push_back (port.channelCount);
    if (outputCounts.empty())
    {
        error = "the plug-in has no audio output";
        return false;
    }

    ProcessBuffers buffers (inputCounts, outputCounts, options.blockSize);
    instance.setRenderMode (options.offline ? CLAP_RENDER_OFFLINE : CLAP_RENDER_REALTIME);
    // The minimum is 1 frame because the last block may be shorter than the others.
    if (! instance.activate (input.sampleRate, 1, options.blockSize))
    {
        error = "the plug-in refused to activate at " + std::to_string (input.sampleRate) + " Hz";
        return false;
    }
    if (! instance.startProcessing())
    {
        instance.deactivate();
        error = "the plug-in refused to start processing";
        return false;
    }

    // The extra frames follow the end of the input and are fed silence, so a tail can ring out.
    // 1000 input frames plus 100 extra in blocks of 512 give blocks of 512, 512 and 76.
    const auto totalFrames = input.frameCount() + options.extraFrames;
    // Only the first output port is kept; the others are processed but not copied.
    output = makeSilence (input.sampleRate, totalFrames, outputCounts[0]);
    OutputEventList outEvents;
    bool failed = false;

    for (size_t start = 0; start < totalFrames && ! failed; start += options.blockSize)
    {
        const auto frames = (uint32_t) std::min<size_t> (options.blockSize, totalFrames - start);

        for (size_t port = 0; port < buffers.inputPortCount(); ++port)
        {
            for (size_t channel = 0; channel < buffers.inputChannelCount (port); ++channel)
            {
                auto* destination = buffers.input (port, channel);
                // Clearing first gives silence to ports after the first and to whatever part of
                // the block lies past the end of the source, since the copy below stops there.
                std::fill (destination, destination + frames, 0.0f);
                if (port != 0)
                    continue;

                // A mono file feeds every channel of a port that could not be made mono.
                const auto& source = input.channels[std::min<size_t> (channel, inputChannels - 1)];
                for (size_t i = 0; i < frames && start + i < source.size(); ++i)
                    destination[i] = source[start + i];
            }
        }

        const auto transport = makeTransport (options.transport, input.sampleRate, start);
        outEvents.clear();
        // A null transport tells the plug-in that the host has no timeline. The start frame
        // doubles as the steady time, so it advances by one block per call.
        const auto& block = buffers.describe (frames, options.transport.present ? &transport : nullptr, nullptr, &outEvents, (int64_t) start);
        if (instance.process (block) == CLAP_PROCESS_ERROR)
        {
            error = "the plug-in reported a processing error";
            failed = true;
        }

        // Copied even when the block failed, so the output then holds everything up to and
        // including that block and silence after it.
        for (size_t channel = 0; channel < outputCounts[0]; ++channel)
            std::copy (buffers.output (0, channel), buffers.output (0, channel) + frames, output.channels[channel].begin() + (long) start);
    }

    // Reached after a processing error too, so the plug-in is stopped and deactivated either way,
    // in the reverse order of starting.
    instance.stopProcessing();
    instance.deactivate();
    return ! failed;
}
} // namespace qvhost
