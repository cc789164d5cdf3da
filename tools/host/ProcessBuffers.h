#pragma once

#include <cstdint>
#include <vector>

#include "clap/ClapAbi.h"
#include "tools/host/EventLists.h"

namespace qvhost
{
/** Planar audio buffers for the ports of one process call, allocated up front. */
class ProcessBuffers
{
public:
    /** Channel counts per port, and the largest block. */
    ProcessBuffers (std::vector<uint32_t> inputChannels, std::vector<uint32_t> outputChannels, uint32_t maximumFrames);

    float* input (size_t port, size_t channel) noexcept;
    float* output (size_t port, size_t channel) noexcept;
    size_t inputPortCount() const noexcept { return inputs.size(); }
    size_t outputPortCount() const noexcept { return outputs.size(); }
    uint32_t inputChannelCount (size_t port) const noexcept { return (uint32_t) inputs[port].pointers.size(); }
    uint32_t outputChannelCount (size_t port) const noexcept { return (uint32_t) outputs[port].pointers.size(); }
    uint32_t maximumFrames() const noexcept { return capacity; }

    /** Output channel pointers become the input ones (same port, same channel), as hosts with
        in-place processing do. */
    void makeInPlace();
    /** Fills every output with a value, so a plug-in that leaves outputs untouched shows. */
    void fillOutputs (float value) noexcept;
    void fillInputs (float value) noexcept;

    /** The process description for one call; pointers stay valid until the next call. */
    const clap_process_t& describe (uint32_t frames, const clap_event_transport_t* transport,
                                    const InputEventList* in, OutputEventList* out, int64_t steadyTime = -1);

private:
    struct Port
    {
        std::vector<std::vector<float>> channels;
        std::vector<float*> pointers;
    };

    std::vector<Port> inputs, outputs;
    std::vector<clap_audio_buffer_t> inputBuffers, outputBuffers;
    uint32_t capacity;
    InputEventList emptyInput;
    OutputEventList spareOutput { 4096, 64 };
    clap_process_t block {};
};
} // namespace qvhost
