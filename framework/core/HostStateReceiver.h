#pragma once

namespace tivorn
{
/** A processor that can say whether it took a state from the host.

    juce::AudioProcessor::setStateInformation cannot answer, yet a host that hears "loaded" for a
    state that changed nothing believes the project was restored. The plug-in wrapper asks for
    this interface and trusts setStateInformation only for processors without it. */
class HostStateReceiver
{
public:
    virtual ~HostStateReceiver() = default;

    /** Applies a state saved by getStateInformation. True when it was applied; false, with
        nothing changed, when it was refused (damaged, cut short, or not this product's). */
    virtual bool receiveHostState (const void* data, int sizeInBytes) = 0;
};
} // namespace tivorn
