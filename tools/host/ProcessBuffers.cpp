/*
 * Owns the sample memory for the ports of a process call and wraps it in the CLAP structures a
 * plug-in reads. The constructor allocates everything and records a pointer per channel; the
 * accessors, fills and describe go through those pointers, so redirecting one in makeInPlace
 * changes what all of them see. describe rebuilds a single stored block, so its result is
 * overwritten by the next call.
 */
#include "tools/host/ProcessBuffers.h"

#include <algorithm>

namespace qvhost
{
ProcessBuffers::ProcessBuffers (std::vector<uint32_t> inputChannels, std::vector<uint32_t> outputChannels, uint32_t maximumFrames)
    : capacity (maximumFrames)
{
    const auto build = [maximumFrames] (const std::vector<uint32_t>& counts, std::vector<Port>& ports)
    {
        ports.resize (counts.size());
        for (size_t port = 0; port < counts.size(); ++port)
        {
            // At least one sample is allocated per channel, so a maximum of 0 frames still gives
            // usable pointers. The channel vectors are not resized afterwards, which keeps the
            // recorded pointers valid.
            ports[port].channels.assign (counts[port], std::vector<float> (std::max<uint32_t> (1, maximumFrames), 0.0f));
            for (auto& channel : ports[port].channels)
                ports[port].pointers.push_back (channel.data());
        }
    };

    build (inputChannels, inputs);
    build (outputChannels, outputs);
    inputBuffers.resize (inputs.size());
    outputBuffers.resize (outputs.size());
}

float* ProcessBuffers::input (size_t port, size_t channel) noexcept
{
    return inputs[port].pointers[channel];
}

float* ProcessBuffers::output (size_t port, size_t channel) noexcept
{
    return outputs[port].pointers[channel];
}

void ProcessBuffers::makeInPlace()
{
    // Only ports and channels present on both sides are shared. With 1 input and 2 output
    // channels, output 0 aliases input 0 and output 1 keeps its own memory.
    for (size_t port = 0; port < std::min (inputs.size(), outputs.size()); ++port)
        for (size_t channel = 0; channel < std::min (inputs[port].pointers.size(), outputs[port].pointers.size()); ++channel)
            outputs[port].pointers[channel] = inputs[port].pointers[channel];
}

void ProcessBuffers::fillOutputs (float value) noexcept
{
    // Fills the full capacity, not just one block's frames. After makeInPlace this overwrites the
    // shared inputs too, so fill the inputs afterwards.
    for (auto& port : outputs)
        for (auto* channel : port.pointers)
            std::fill (channel, channel + capacity, value);
}

void ProcessBuffers::fillInputs (float value) noexcept
{
    for (auto& port : inputs)
        for (auto* channel : port.pointers)
            std::fill (channel, channel + capacity, value);
}

const clap_process_t& ProcessBuffers::describe (uint32_t frames, const clap_event_transport_t* transport,
                                                const InputEventList* in, OutputEventList* out, int64_t steadyTime)
{
    // Only 32-bit data is offered: the 64-bit pointer is null, and latency and constant mask are
    // 0. The frame count is not checked against the capacity, so callers must keep within it.
    for (size_t port = 0; port < inputs.size(); ++port)
        inputBuffers[port] = { inputs[port].pointers.data(), nullptr, (uint32_t) inputs[port].pointers.size(), 0, 0 };
    for (size_t port = 0; port < outputs.size(); ++port)
        outputBuffers[port] = { outputs[port].pointers.data(), nullptr, (uint32_t) outputs[port].pointers.size(), 0, 0 };

    spareOutput.clear();
    block = {};
    block.steady_time = steadyTime;
    block.frames_count = frames;
    block.transport = transport;
    block.audio_inputs = inputBuffers.data();
    block.audio_outputs = outputBuffers.data();
    block.audio_inputs_count = (uint32_t) inputBuffers.size();
    block.audio_outputs_count = (uint32_t) outputBuffers.size();
    block.in_events = (in != nullptr ? in : &emptyInput)->clap();
    block.out_events = (out != nullptr ? out : &spareOutput)->clap();
    return block;
}
} // namespace qvhost
