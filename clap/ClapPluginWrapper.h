#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <vector>

#include <juce_audio_processors/juce_audio_processors.h>

#include "clap/ClapAbi.h"
#include "clap/ClapEditorWindow.h"
#include "clap/ClapGuard.h"
#include "clap/ClapHostMessageLoop.h"
#include "clap/ClapOutputEventQueue.h"
#include "clap/ClapParameterTable.h"
#include "clap/ClapPlayHead.h"

namespace qvclap
{
/** One plug-in instance: maps the CLAP calls of a host onto a juce::AudioProcessor.

    Every C entry point is a trampoline into this class, which checks the lifecycle (initialised,
    active, processing) and refuses calls that come in the wrong state instead of crashing.
    Threads: the host's main thread for init, activation, parameters' info, state; one audio thread
    at a time for process, reset, start/stop and flush while active. The audio-thread paths never
    allocate, wait on a lock or do I/O: the processor's callback lock is only tried. */
class ClapPluginWrapper final : private juce::AudioProcessorListener
{
public:
    /** create_plugin: no host calls and no JUCE work happen here. */
    explicit ClapPluginWrapper (const clap_host_t* host);
    ~ClapPluginWrapper() override;

    const clap_plugin_t* getClapPlugin() const noexcept { return &clapPlugin; }
    static ClapPluginWrapper* fromPlugin (const clap_plugin_t* plugin) noexcept;

    /** Larger host blocks are rendered in pieces of at most this many frames. */
    static constexpr uint32_t maximumPieceFrames = 8192;
    /** Above this a sample rate is a host error, not a studio setting. */
    static constexpr double maximumSampleRate = 768000.0;
    /** A state larger than this is refused rather than read into memory. */
    static constexpr size_t maximumStateBytes = 16u * 1024u * 1024u;

    // ---- clap_plugin ----
    bool init();
    void destroy();
    bool activate (double newSampleRate, uint32_t minFrames, uint32_t maxFrames);
    void deactivate();
    bool startProcessing();
    void stopProcessing();
    void reset();
    clap_process_status process (const clap_process_t* block);
    const void* getExtension (const char* id) const;
    void onMainThread();

    // ---- audio ports and their configurations ----
    uint32_t audioPortCount (bool isInput) const;
    bool audioPortInfo (uint32_t index, bool isInput, clap_audio_port_info_t* info) const;
    uint32_t audioPortsConfigCount() const;
    bool audioPortsConfigInfo (uint32_t index, clap_audio_ports_config_t* config) const;
    bool selectAudioPortsConfig (clap_id configId);

    // ---- params ----
    uint32_t paramsCount() const;
    bool paramsInfo (uint32_t index, clap_param_info_t* info) const;
    bool paramsValue (clap_id id, double* value) const;
    bool paramsValueToText (clap_id id, double value, char* text, uint32_t capacity) const;
    bool paramsTextToValue (clap_id id, const char* text, double* value) const;
    void paramsFlush (const clap_input_events_t* in, const clap_output_events_t* out);

    // ---- state, latency, tail, render ----
    bool saveState (const clap_ostream_t* stream);
    bool loadState (const clap_istream_t* stream);
    uint32_t latencySamples() const;
    uint32_t tailSamples() const;
    bool setRenderMode (clap_plugin_render_mode mode);

    // ---- gui: the editor embedded in the host's X11 window; main thread ----
    bool guiIsApiSupported (const char* api, bool isFloating) const;
    bool guiGetPreferredApi (const char** api, bool* isFloating) const;
    bool guiCreate (const char* api, bool isFloating);
    void guiDestroy();
    bool guiSetScale (double scale);
    bool guiGetSize (uint32_t* width, uint32_t* height) const;
    bool guiCanResize() const;
    bool guiGetResizeHints (clap_gui_resize_hints_t* hints) const;
    bool guiAdjustSize (uint32_t* width, uint32_t* height) const;
    bool guiSetSize (uint32_t width, uint32_t height);
    bool guiSetParent (const clap_window_t* window);
    bool guiShow();
    bool guiHide();

    // ---- the host's main loop pumping JUCE's; main thread ----
    void onTimer (clap_id timerId);
    void onFd (int fd, clap_posix_fd_flags_t flags);

    /** Tail length in samples for a rate: saturates at INT32_MAX (the host's "infinite");
        negative or non-finite lengths give 0. */
    static uint32_t tailSecondsToSamples (double seconds, double rate) noexcept;

private:
    enum class Stage
    {
        created,
        initialised,
        failed
    };

    /** Main-thread work requested from other threads, collected in onMainThread. */
    enum PendingWork : uint32_t
    {
        pendingFlush = 1u << 0,
        pendingRescanValues = 1u << 1,
        pendingRescanInfo = 1u << 2,
        pendingMarkDirty = 1u << 3,
        pendingRestart = 1u << 4
    };

    /** Marks the calling thread as the audio thread for the duration of an audio-thread call. */
    class AudioCallScope
    {
    public:
        explicit AudioCallScope (ClapPluginWrapper& w) noexcept;
        ~AudioCallScope() noexcept;

    private:
        ClapPluginWrapper& wrapper;
    };

    struct HostExtensions
    {
        const clap_host_params_t* params = nullptr;
        const clap_host_log_t* log = nullptr;
        const clap_host_state_t* state = nullptr;
        const clap_host_latency_t* latency = nullptr;
        const clap_host_gui_t* gui = nullptr;
        const clap_host_timer_support_t* timerSupport = nullptr;
        const clap_host_posix_fd_support_t* posixFdSupport = nullptr;
        const clap_host_tail_t* tail = nullptr;
    };

    struct PortLayout
    {
        int busIndex = 0;
        std::vector<int> channels; // index into the process buffer, per port channel
    };

    bool isInitialised() const noexcept { return stage == Stage::initialised && processor != nullptr; }
    /** Editor calls come on the main thread, which is JUCE's message thread, after create. */
    bool isEditorCallAllowed() const;
    bool askHostToResize (PixelSize size) const;
    bool isInsideAudioCall() const noexcept;
    void fetchHostExtensions();
    void logToHost (clap_log_severity severity, const juce::String& message) const;
    void requestMainThreadWork (uint32_t work);
    /** Audio thread, once per block: tells the host when the tail it would read has changed. */
    void announceTailChange();

    std::vector<PortLayout> describePorts (bool isInput) const;
    bool prepareProcessBuffers (uint32_t pieceFrames);
    void renderPiece (const clap_process_t& block, uint32_t start, uint32_t frames);
    void gatherInputs (const clap_process_t& block, uint32_t start, uint32_t frames);
    void scatterOutputs (const clap_process_t& block, uint32_t start, uint32_t frames, bool rendered);

    void applyInputEvents (const clap_input_events_t* in);
    void applyParameterValue (const clap_event_param_value_t& event);
    void deliverOutputEvents (const clap_output_events_t* out);
    bool pushToHost (const clap_output_events_t* out, const ParameterChangeMessage& message);
    bool resendOverflowedValues (const clap_output_events_t* out);
    void queueParameterChange (ParameterChangeMessage::Kind kind, int index, float value);
    void askHostToCollectEvents();

    // juce::AudioProcessorListener: any thread
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override;
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override;
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override;

    // JUCE is initialised per instance and torn down last: this member is destroyed after the processor.
    std::unique_ptr<ClapHostMessageLoop> messageLoop;

    clap_plugin_t clapPlugin {};
    const clap_host_t* host = nullptr;
    HostExtensions hostExtensions;
    Stage stage = Stage::created;

    std::unique_ptr<juce::AudioProcessor> processor;
    ClapParameterTable parameters;
    ClapPlayHead playHead;
    std::unique_ptr<ClapEditorWindow> editorWindow; // between gui create and destroy

    std::atomic<bool> active { false };
    std::atomic<bool> processing { false };
    std::atomic<bool> resetPending { false };
    std::atomic<pthread_t> audioCallThread { 0 };
    double sampleRate = 0.0;         // written by activate, read while active
    uint32_t reportedLatency = 0;    // frozen while active
    uint32_t announcedTail = 0;      // written by activate, then by the audio thread

    // Process buffers, sized by activate.
    std::vector<float> processStorage;
    std::vector<float*> processChannels;
    int processChannelCount = 0;
    uint32_t pieceCapacity = 0;
    std::vector<PortLayout> inputPorts, outputPorts;
    juce::AudioBuffer<float> processBuffer;
    juce::MidiBuffer midiBuffer;

    // Parameter changes made outside the host, on their way out.
    ClapOutputEventQueue outputQueue;
    std::unique_ptr<std::atomic<bool>[]> valueNeedsResend;
    std::atomic<bool> queueOverflowed { false };
    std::vector<char> gestureOpenOnHost; // consumer side only
    std::atomic<bool> flushRequested { false };
    std::atomic_flag consumerBusy = ATOMIC_FLAG_INIT;
    std::atomic<uint32_t> pendingWork { 0 };

    std::mutex stateMutex;

    JUCE_DECLARE_NON_COPYABLE (ClapPluginWrapper)
};

/** Runs a host call on the instance behind `plugin`, or answers `refusal` for a broken pointer or
    an exception. */
template <typename Result, typename Function>
Result callWrapper (const clap_plugin_t* plugin, Result refusal, Function&& function) noexcept
{
    auto* wrapper = ClapPluginWrapper::fromPlugin (plugin);
    if (wrapper == nullptr)
        return refusal;

    return guardedCall (refusal, [&] { return function (*wrapper); });
}

template <typename Function>
void callWrapper (const clap_plugin_t* plugin, Function&& function) noexcept
{
    if (auto* wrapper = ClapPluginWrapper::fromPlugin (plugin))
        guardedCall ([&] { function (*wrapper); });
}

// The extension tables, one file each.
extern const clap_plugin_audio_ports_t audioPortsExtension;
extern const clap_plugin_audio_ports_config_t audioPortsConfigExtension;
extern const clap_plugin_note_ports_t notePortsExtension;
extern const clap_plugin_params_t paramsExtension;
extern const clap_plugin_state_t stateExtension;
extern const clap_plugin_latency_t latencyExtension;
extern const clap_plugin_tail_t tailExtension;
extern const clap_plugin_render_t renderExtension;
extern const clap_plugin_gui_t guiExtension;
extern const clap_plugin_timer_support_t timerSupportExtension;
extern const clap_plugin_posix_fd_support_t posixFdSupportExtension;
} // namespace qvclap
