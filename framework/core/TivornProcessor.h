#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "framework/core/HostStateReceiver.h"
#include "framework/core/PluginSettings.h"

/** The framework's processor base: answers the host questions every product answers the same way
    and keeps the editor-facing preferences, the preset name, the lock list and the settings record.
    juce::AudioProcessor is a virtual base: the most derived class constructs it with its buses. */
class TivornProcessor : public virtual juce::AudioProcessor,
                        public tivorn::HostStateReceiver
{
public:
    TivornProcessor();
    ~TivornProcessor() override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    const juce::String getName() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    double getTailLengthSeconds() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;
    bool hasEditor() const override;

    /** Called on the audio thread when the processing switch disagrees with `bypassed`. */
    virtual void setBypassed (bool shouldBypass);

    /** Products that can refuse a state override this; the default takes every state as applied. */
    bool receiveHostState (const void* data, int sizeInBytes) override;

    static constexpr const char* lockSeparator = "|";

    // Audio thread only (and the constructor before processing starts).
    bool bypassed = false;
    bool bypassState = false;

    // Message thread only.
    juce::String presetName;
    double windowScale = 1.0;
    float brightness = 0.0f;
    float contrast = 0.0f;
    juce::StringArray lockedParameters;
    juce::String lockedParametersText;

    // Written by prepareToPlay while processing is stopped.
    double sampleRate = 44100.0;
    int blockSize = 256;

    int uiRefreshIntervalMs = 55;
    bool leftHandedMouse = false;
    bool accelerateGui = false;

    tivorn::PluginSettings settings;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TivornProcessor)
};
