#pragma once

#include <array>
#include <atomic>
#include <memory>

#include "framework/core/PluginNotifications.h"
#include "framework/core/TivornParameterBool.h"
#include "framework/core/TivornParameterChoice.h"
#include "framework/core/TivornParameterFloat.h"
#include "framework/core/TivornProcessor.h"
#include "framework/ui/TivornLookAndFeel.h"
#include "plugin/processor/EchoEngine.h"
#include "plugin/processor/LfoModulation.h"
#include "plugin/processor/LfoPlayback.h"
#include "plugin/processor/LfoState.h"

/** Image data shared by every processor instance while at least one exists. */
class SharedData
{
public:
    juce::Image backgroundImage;
};

/** The echo's audio processor: parameters, engine, LFOs, state and the editor's data. */
class QuorleVorlProcessor final : public TivornProcessor
{
public:
    static constexpr int maxTaps = 64;

    QuorleVorlProcessor();
    ~QuorleVorlProcessor() override;

    double getTailLengthSeconds() const override;
    const juce::String getProgramName (int index) override;
    bool hasEditor() const override;
    void setBypassed (bool shouldBypass) override;

    void prepareToPlay (double newSampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void reset() override;
    using juce::AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    juce::AudioProcessorEditor* createEditor() override;
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    /** The host state's road: false, with nothing changed (not even the preset name or the lock
        list), for data that is not a framed document of this product. */
    bool receiveHostState (const void* data, int sizeInBytes) override;

    /** Writes the eight product preferences (window size, buffer clearing, clipping, picture
        adjustment) to the product settings file in one save. Message thread. */
    void saveGlobalSettings();

    /** The image data of all instances; created on first use, released with the last user. */
    static std::shared_ptr<SharedData> getSharedData();

    // ---- state ----
    /** The state document: every parameter, the LFO tables, the editor page and the format markers.
        Reads atomics and message-thread data only, so saving never holds up the audio thread. */
    std::unique_ptr<juce::XmlElement> createStateXml() const;
    /** Applies a state document with processing suspended and under the callback lock; false, with
        nothing changed, for no element or a foreign tag. With honourLock (presets) "DSPBypass", the
        locked parameters, the tables of LFOs whose Amount is locked and the editor page stay as they are. */
    bool applyStateXml (const juce::XmlElement* element, bool honourLock);
    void writeLfoPoints (int lfoIndex, juce::XmlElement& element) const;
    void readLfoPoints (int lfoIndex, const juce::XmlElement& element);
    /** Writes the document as a preset file; the error message is the one to show the user. */
    juce::Result savePreset (const juce::File& file);
    /** Takes the path as the preset name and applies the file when it is one of our presets. */
    void loadPreset (const juce::String& path);
    void copyStateToClipboard();
    void pasteStateFromClipboard();

    static constexpr const char* presetSaveErrorText = "The preset could not be saved.";

    // ---- parameters (non-owning; the AudioProcessor base owns them) ----
    tivorn::TivornParameterFloat* echoTime = nullptr;
    tivorn::TivornParameterFloat* echoTone = nullptr;
    tivorn::TivornParameterFloat* echoMix = nullptr;
    tivorn::TivornParameterFloat* echoTail = nullptr;
    tivorn::TivornParameterFloat* echoSteps = nullptr;
    tivorn::TivornParameterFloat* echoTapCount = nullptr;
    tivorn::TivornParameterFloat* echoSwing = nullptr;
    tivorn::TivornParameterFloat* echoDucking = nullptr;
    tivorn::TivornParameterBool* echoSync = nullptr;
    tivorn::TivornParameterBool* echoPingPong = nullptr;
    tivorn::TivornParameterBool* echoPendulum = nullptr;
    std::array<tivorn::TivornParameterFloat*, maxTaps> tapLevels {};
    std::array<tivorn::TivornParameterBool*, maxTaps> tapPanFlips {};
    tivorn::TivornParameterBool* dspBypass = nullptr;

    /** Per-tap output peaks: raised on the audio thread, exchanged with 0 by the editor. */
    std::array<std::atomic<float>, maxTaps> tapPeaks {};
    /** Last valid host tempo in beats per minute. */
    std::atomic<double> hostBpm { 120.0 };

    // ---- LFO records ----
    std::array<LfoState, 3> lfos;

    /** Editor page shown: 0 the echo controls, 1..3 the LFO pages. */
    std::atomic<int> controlPage { 0 };

    // ---- echo engine ----
    EchoEngine engine;

    std::atomic<bool> softClip { false };
    std::atomic<bool> hardClip { false };
    bool pendingClear = false; // audio thread and activation only
    bool lastPlaying = false;  // audio thread and activation only
    std::atomic<bool> clearOnStart { true };
    std::atomic<bool> clearOnReset { false };
    std::atomic<bool> clearOnBypass { false };

    // ---- notifications ----
    /** Declared before the look-and-feel and the shared data and after the engine: destroyed after
        the first two and before the delay memory. */
    tivorn::PluginNotifications notifications { "QuorleVorl" };

    // ---- look-and-feel ----
    /** Made by the constructor, handed to the editor; the editor lets go of it before it closes. */
    std::unique_ptr<tivorn::TivornLookAndFeel> lookAndFeel;

    std::shared_ptr<SharedData> sharedData;

    // ---- LFO playback (audio thread) ----
    std::array<LfoPlayback, numLfos> lfoPlayback;
    /** The audio thread's copies of the drawn shapes, taken when a change stamp is new. */
    std::array<std::array<float, LfoState::numPoints>, numLfos> lfoPointCopies {};
    std::array<uint64_t, numLfos> lfoSeenStamps {};
    /** The random generations last published to the editor. */
    std::array<uint64_t, numLfos> lfoSeenGenerations {};
    /** Each LFO's shape value at its last control step. */
    std::array<float, numLfos> lfoLastValues {};
    /** Editors showing the LFOs' read-outs. While there are none, LFOs that change nothing skip
        what only the read-outs would show. */
    std::atomic<int> lfoReadOutViewers { 0 };
    /** The points of one engine call while LFOs move tone, mix, ducking, tap levels or steps. */
    std::array<EchoEngine::OutputPoint, 128> outputPoints {};
    /** The tap levels the points of one engine call refer to, one row per point. */
    std::array<std::array<float, 64>, 128> pointLevels {};

    /** The snapshot as the LFOs with these outputs, values, depths and destinations change it. */
    EchoSnapshot applyModulation (const EchoSnapshot& snapshot, int tapCount, const float outputs[numLfos],
                                  const float values[numLfos], const float depths[numLfos],
                                  const int destinations[numLfos]) const;
    /** The echo parameters as the LFOs modulate them now, from the read-outs (message thread). */
    EchoSnapshot getModulatedEchoSnapshot() const;
    /** Some enabled LFO with a non-zero amount modulates the destination (message thread). */
    bool isDestinationModulated (int destination) const;
    /** base (normalised) moved by the LFOs' present modulation of the destination (message thread). */
    float getModulatedValue (int destination, float base) const;

    /** The snapshot of the echo parameters for the given tap count (audio thread and editor). */
    EchoSnapshot getEchoSnapshot (int tapCount) const;
    /** "Echo Steps" rounded, at most tapCount: the snapshot's steps. */
    int32_t getEchoSteps (int tapCount) const;
    /** "Echo Tap Count" as a whole number, halves to even. */
    int getTapCount() const;
    /** Restarts the three LFOs from their loop starts. */
    void resetLfos();

    /** Tempos above this are treated as garbage from the host. */
    static constexpr double maximumHostBpm = 10000.0;
    static bool isUsableTempo (double bpm);

private:
    void createParameters();
    void prepareEngine (double rate);
    void setLfoSampleRate (double rate);
    void loadGlobalSettings();
    void loadInitPreset();
    // ---- state (private) ----
    bool loadInitialPresetFrom (const juce::File& folder);
    float getStateFallback (const juce::AudioProcessorParameter& parameter) const;
    bool isLfoDestinationParameter (const juce::AudioProcessorParameter& parameter) const;
    void makeCurrentValuesDefaults();
    void applyHostPosition();
    void renderBlock (juce::AudioBuffer<float>& buffer, int numSamples);
    /** The LFO side of the renderer: runs the LFOs over the block and the engine once per control
        step while any of them modulates, else once for the whole block. */
    void renderLfoBlock (juce::AudioBuffer<float>& buffer, int numSamples, const EchoSnapshot& snapshot, int tapCount);
    /** renderLfoBlock while the LFOs with depth move only tone, mix and ducking. */
    void renderOutputStageLfoBlock (juce::AudioBuffer<float>& buffer, int numSamples, const EchoSnapshot& snapshot, int tapCount,
                                    const std::array<LfoBlockSettings, numLfos>& settings,
                                    const std::array<const float*, numLfos>& drawnPoints, const std::array<bool, numLfos>& idle,
                                    LfoModulationInputs& inputs);
    /** The block-end read-outs for the editor, and the random shapes drawn in the block. */
    void publishLfoReadOuts (const std::array<LfoBlockSettings, numLfos>& settings);
    LfoModulationContext getLfoModulationContext() const;
    LfoBlockSettings getLfoBlockSettings (int lfoIndex) const;
    /** 2 x amount - 1 when enabled, else 0; 0 before the parameters exist. */
    float getLfoDepth (int lfoIndex) const;
    /** The destination index, or -1 when it names none. */
    int getLfoDestination (int lfoIndex) const;
    /** Enabled, with an amount away from the middle, on this destination: what the editor's rings show. */
    bool isLfoActiveFor (int lfoIndex, int destination) const;
    static juce::Image decodeBackgroundImage();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuorleVorlProcessor)
};
