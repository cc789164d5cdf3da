#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "clap/ClapAbi.h"
#include "tools/host/ClapModule.h"
#include "tools/host/EventLists.h"

namespace qvhost
{
/** Which host extensions the host offers, so that tests can play a poorer host. */
struct HostOptions
{
    bool offerParams = true;
    bool offerLog = true;
    bool offerThreadCheck = true;
    bool offerState = true;
    bool offerLatency = true;
    bool offerTail = true;
    bool offerAudioPorts = true;
    /** The main-loop services a plug-in's editor needs; a host without both gets no editor. */
    bool offerTimerSupport = true;
    bool offerPosixFdSupport = true;
    bool offerGui = true;
    /** Offers a params table without request_flush: a plug-in must treat it as missing. */
    bool partialParams = false;
    /** Echo the plug-in's log lines on stderr. */
    bool printLog = false;
};

struct ParamInfo
{
    clap_id id = CLAP_INVALID_ID;
    uint32_t flags = 0;
    void* cookie = nullptr;
    std::string name;
    std::string module;
    double minValue = 0.0;
    double maxValue = 0.0;
    double defaultValue = 0.0;
};

struct PortInfo
{
    clap_id id = CLAP_INVALID_ID;
    std::string name;
    uint32_t flags = 0;
    uint32_t channelCount = 0;
    std::string portType;
    clap_id inPlacePair = CLAP_INVALID_ID;
};

struct PortsConfig
{
    clap_id id = CLAP_INVALID_ID;
    std::string name;
    uint32_t inputChannels = 0;
    uint32_t outputChannels = 0;
};

/** What the plug-in asked of its host, and the rules it broke doing so. Thread-safe. */
class HostRecord
{
public:
    std::atomic<int> restartRequests { 0 };
    std::atomic<int> processRequests { 0 };
    std::atomic<int> callbackRequests { 0 };
    std::atomic<int> flushRequests { 0 };
    std::atomic<int> paramRescans { 0 };
    std::atomic<uint32_t> paramRescanFlags { 0 };
    std::atomic<int> markDirtyCalls { 0 };
    std::atomic<int> latencyChangedCalls { 0 };
    std::atomic<int> tailChangedCalls { 0 };
    std::atomic<int> timersRegistered { 0 };
    std::atomic<int> fdsRegistered { 0 };
    std::atomic<int> resizeRequests { 0 };
    std::atomic<uint32_t> lastRequestedWidth { 0 };
    std::atomic<uint32_t> lastRequestedHeight { 0 };
    /** How often the plug-in asked for the host's tail extension. */
    std::atomic<int> tailExtensionQueries { 0 };

    void addLog (int severity, const std::string& message);
    void addViolation (const std::string& what);
    std::vector<std::pair<int, std::string>> getLog() const;
    std::vector<std::string> getViolations() const;

private:
    mutable std::mutex lock;
    std::vector<std::pair<int, std::string>> log;
    std::vector<std::string> violations;
};

/** One plug-in instance with the host around it, driven from the calling (main) thread. The
    destructor tears it down the way a careful host does: stop, deactivate, destroy. */
class PluginInstance
{
public:
    static std::unique_ptr<PluginInstance> create (ClapModule& module, std::string& error,
                                                   const HostOptions& options = {}, const std::string& pluginId = {});
    ~PluginInstance();

    PluginInstance (const PluginInstance&) = delete;
    PluginInstance& operator= (const PluginInstance&) = delete;

    const clap_plugin_t* plugin() const noexcept { return clapPlugin; }
    const clap_host_t* host() const noexcept { return &clapHost; }
    HostRecord& record() noexcept { return hostRecord; }
    const void* extension (const char* id) const;

    // ---- lifecycle; process/start/stop/reset mark the calling thread as the audio thread ----
    bool activate (double sampleRate, uint32_t minFrames, uint32_t maxFrames);
    void deactivate();
    bool startProcessing();
    void stopProcessing();
    void reset();
    clap_process_status process (const clap_process_t& block);
    /** Calls destroy now, whatever the state (to test plug-ins against careless hosts). */
    void destroyNow();
    bool isActive() const noexcept { return active; }
    bool isProcessing() const noexcept { return processing; }
    /** Runs on_main_thread when the plug-in asked for a callback. */
    void runMainThreadCallbacks();

    // ---- the host's main loop: the plug-in's timers and file descriptors, main thread ----
    /** Runs the loop for this long: due timers, readable descriptors, requested callbacks. */
    void runMainLoop (std::chrono::milliseconds duration);
    /** Runs the loop until the condition holds; false when the time limit came first. */
    bool runMainLoopUntil (const std::function<bool()>& condition, std::chrono::milliseconds limit);
    /** Called on every pass of the loop (the host's own window events). */
    std::function<void()> onLoopPass;
    /** Answers the plug-in's request_resize; without one the host refuses. */
    std::function<bool (uint32_t width, uint32_t height)> onResizeRequest;
    size_t registeredTimerCount() const { return timers.size(); }
    size_t registeredFdCount() const { return fds.size(); }
    /** How often the plug-in's on_timer and on_fd were called. */
    int timerCallbackCount() const { return timerCallbacks; }
    int fdCallbackCount() const { return fdCallbacks; }

    // ---- params ----
    std::vector<ParamInfo> parameters() const;
    std::optional<ParamInfo> findParameter (const std::string& name) const;
    std::optional<double> value (clap_id id) const;
    std::optional<std::string> valueToText (clap_id id, double value) const;
    std::optional<double> textToValue (clap_id id, const std::string& text) const;
    void flush (const InputEventList& in, OutputEventList& out);

    // ---- ports ----
    std::vector<PortInfo> audioPorts (bool isInput) const;
    std::vector<PortsConfig> portsConfigs() const;
    bool selectPortsConfig (clap_id id);
    /** Selects the configuration with these main channel counts, when offered. */
    bool selectLayout (uint32_t inputChannels, uint32_t outputChannels);
    uint32_t notePortCount (bool isInput) const;

    // ---- state, latency, tail, render ----
    bool saveState (std::vector<uint8_t>& data, size_t maximumChunk = SIZE_MAX) const;
    bool loadState (const std::vector<uint8_t>& data, size_t maximumChunk = SIZE_MAX) const;
    std::optional<uint32_t> latency() const;
    std::optional<uint32_t> tail() const;
    bool setRenderMode (clap_plugin_render_mode mode) const;

private:
    PluginInstance() = default;

    class AudioThreadScope;
    static const void* hostGetExtension (const clap_host_t* host, const char* id);
    static PluginInstance& from (const clap_host_t* host) { return *static_cast<PluginInstance*> (host->host_data); }
    bool onMainThread() const { return std::this_thread::get_id() == mainThread; }
    bool onAudioThread() const { return std::this_thread::get_id() == audioThread.load(); }

    struct Timer
    {
        clap_id id = CLAP_INVALID_ID;
        std::chrono::milliseconds period {};
        std::chrono::steady_clock::time_point due {};
    };

    struct WatchedFd
    {
        int fd = -1;
        uint32_t flags = 0;
    };

    void runLoopPass (std::chrono::milliseconds longestWait);
    void fireDueTimers();

    HostOptions options;
    HostRecord hostRecord;
    clap_host_t clapHost {};
    clap_host_params_t hostParams {};
    clap_host_log_t hostLog {};
    clap_host_thread_check_t hostThreadCheck {};
    clap_host_state_t hostState {};
    clap_host_latency_t hostLatency {};
    clap_host_tail_t hostTail {};
    clap_host_audio_ports_t hostAudioPorts {};
    clap_host_timer_support_t hostTimerSupport {};
    clap_host_posix_fd_support_t hostPosixFdSupport {};
    clap_host_gui_t hostGui {};

    std::vector<Timer> timers;
    std::vector<WatchedFd> fds;
    clap_id nextTimerId = 1;
    int timerCallbacks = 0;
    int fdCallbacks = 0;

    const clap_plugin_t* clapPlugin = nullptr;
    std::thread::id mainThread;
    std::atomic<std::thread::id> audioThread {};
    std::atomic<bool> insideActivate { false };
    std::atomic<bool> callbackPending { false };
    bool active = false;
    bool processing = false;
};
} // namespace qvhost
