/*
 * Plays a CLAP host for one plug-in: it answers the plug-in's calls, records those that break the
 * threading or state rules, and wraps the plug-in's own functions. create fills in the host tables
 * before the plug-in exists, since init may already ask for them. One thread can play both roles,
 * because audio-thread calls mark it as the audio thread while they run. Timers, file descriptors
 * and requested callbacks are stored when the plug-in asks and served by the main loop. Parameter,
 * port and state queries look up their extension anew and report its absence as an empty or false
 * result.
 */
#include "tools/host/PluginInstance.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <poll.h>

#include "tools/host/MemoryStreams.h"

namespace qvhost
{
void HostRecord::addLog (int severity, const std::string& message)
{
    // The lock lets the plug-in log from one thread while another reads the list.
    const std::lock_guard<std::mutex> guard (lock);
    log.emplace_back (severity, message);
}

void HostRecord::addViolation (const std::string& what)
{
    const std::lock_guard<std::mutex> guard (lock);
    violations.push_back (what);
}

std::vector<std::pair<int, std::string>> HostRecord::getLog() const
{
    // Returns a copy made under the lock, so the caller can walk it while new lines arrive.
    const std::lock_guard<std::mutex> guard (lock);
    return log;
}

std::vector<std::string> HostRecord::getViolations() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return violations;
}

/** The calling thread is the audio thread for the duration of an audio-thread call. */
class PluginInstance::AudioThreadScope
{
public:
    // Scopes must not nest: the end of an inner one would clear the mark while the outer call is
    // still running.
    explicit AudioThreadScope (PluginInstance& i) : instance (i) { instance.audioThread.store (std::this_thread::get_id()); }
    // A default id stands for no thread, so the mark matches no running thread between calls.
    ~AudioThreadScope() { instance.audioThread.store (std::thread::id()); }

private:
    PluginInstance& instance;
};

namespace
{
// Restart and process requests are counted and nothing more; whoever drives the instance decides
// whether to act on the counts.
void hostRequestRestart (const clap_host_t* host) { ++static_cast<PluginInstance*> (host->host_data)->record().restartRequests; }
void hostRequestProcess (const clap_host_t* host) { ++static_cast<PluginInstance*> (host->host_data)->record().processRequests; }
} // namespace

std::unique_ptr<PluginInstance> PluginInstance::create (ClapModule& module, std::string& error,
                                                        const HostOptions& options, const std::string& pluginId)
{
    // The host table and the callbacks keep the address of this object, so it lives on the heap
    // and stays there when the pointer is handed on.
    std::unique_ptr<PluginInstance> instance (new PluginInstance());
    auto& self = *instance;
    self.options = options;
    self.mainThread = std::this_thread::get_id();

    self.clapHost.clap_version = CLAP_VERSION_INIT;
    self.clapHost.host_data = &self;
    self.clapHost.name = "qvhost";
    self.clapHost.vendor = "Veltrasund";
    self.clapHost.url = "";
    self.clapHost.version = "1.0.0";
    self.clapHost.get_extension = hostGetExtension;
    self.clapHost.request_restart = hostRequestRestart;
    self.clapHost.request_process = hostRequestProcess;
    // Sets a flag instead of calling back at once, because the request may come from another
    // thread or from deep inside a plug-in call. runMainThreadCallbacks answers it.
    self.clapHost.request_callback = [] (const clap_host_t* host)
    {
        auto& instance = from (host);
        ++instance.hostRecord.callbackRequests;
        instance.callbackPending.store (true);
    };

    self.hostParams.rescan = [] (const clap_host_t* host, uint32_t flags)
    {
        auto& instance = from (host);
        if (! instance.onMainThread())
            instance.hostRecord.addViolation ("params rescan off the main thread");
        // CLAP allows a full rescan while the plug-in is inactive. The breach is recorded and the
        // call still counted, so one run can gather several findings.
        if ((flags & CLAP_PARAM_RESCAN_ALL) != 0 && instance.active)
            instance.hostRecord.addViolation ("params rescan ALL while active");
        ++instance.hostRecord.paramRescans;
        // Flags from several rescans are merged, so a later call does not hide what an earlier one
        // asked for.
        instance.hostRecord.paramRescanFlags.fetch_or (flags);
    };
    self.hostParams.clear = [] (const clap_host_t* host, clap_id, uint32_t)
    {
        if (! from (host).onMainThread())
            from (host).hostRecord.addViolation ("params clear off the main thread");
    };
    // With partialParams the table is offered without request_flush being filled in, so a plug-in
    // has to test the function before calling it.
    if (! options.partialParams)
    {
        self.hostParams.request_flush = [] (const clap_host_t* host)
        {
            auto& instance = from (host);
            if (instance.onAudioThread())
                instance.hostRecord.addViolation ("request_flush from the audio thread");
            ++instance.hostRecord.flushRequests;
        };
    }

    self.hostLog.log = [] (const clap_host_t* host, clap_log_severity severity, const char* message)
    {
        auto& instance = from (host);
        // A null message becomes an empty text, since a string cannot be built from null.
        const std::string text = message != nullptr ? message : "";
        instance.hostRecord.addLog (severity, text);
        if (instance.options.printLog)
            std::fprintf (stderr, "plug-in log (%d): %s\n", (int) severity, text.c_str());
    };
    self.hostThreadCheck.is_main_thread = [] (const clap_host_t* host) { return from (host).onMainThread(); };
    self.hostThreadCheck.is_audio_thread = [] (const clap_host_t* host) { return from (host).onAudioThread(); };
    self.hostState.mark_dirty = [] (const clap_host_t* host)
    {
        auto& instance = from (host);
        if (! instance.onMainThread())
            instance.hostRecord.addViolation ("mark_dirty off the main thread");
        ++instance.hostRecord.markDirtyCalls;
    };
    // The latency may change during activate, which sets insideActivate around the plug-in's call.
    // A change reported at another time is recorded as a violation.
    self.hostLatency.changed = [] (const clap_host_t* host)
    {
        auto& instance = from (host);
        if (! instance.insideActivate.load())
            instance.hostRecord.addViolation ("latency changed outside activate");
        ++instance.hostRecord.latencyChangedCalls;
    };
    self.hostTail.changed = [] (const clap_host_t* host)
    {
        auto& instance = from (host);
        if (! instance.onAudioThread())
            instance.hostRecord.addViolation ("tail changed off the audio thread");
        ++instance.hostRecord.tailChangedCalls;
    };
    self.hostAudioPorts.is_rescan_flag_supported = [] (const clap_host_t*, uint32_t) { return true; };
    self.hostAudioPorts.rescan = [] (const clap_host_t* host, uint32_t)
    {
        if (! from (host).onMainThread())
            from (host).hostRecord.addViolation ("audio ports rescan off the main thread");
    };

    self.hostTimerSupport.register_timer = [] (const clap_host_t* host, uint32_t periodMs, clap_id* timerId)
    {
        auto& instance = from (host);
        if (! instance.onMainThread())
            instance.hostRecord.addViolation ("register_timer off the main thread");
        if (timerId == nullptr)
            return false;

        // A period of 0 is raised to 1 ms; otherwise the timer would be due again at once and the
        // loop would not rest.
        const auto period = std::chrono::milliseconds (std::max<uint32_t> (1, periodMs));
        *timerId = instance.nextTimerId++;
        // The first call comes one full period after registration. Ids count upwards and are not
        // handed out again after a timer is removed.
        instance.timers.push_back ({ *timerId, period, std::chrono::steady_clock::now() + period });
        ++instance.hostRecord.timersRegistered;
        return true;
    };
    self.hostTimerSupport.unregister_timer = [] (const clap_host_t* host, clap_id timerId)
    {
        auto& instance = from (host);
        if (! instance.onMainThread())
            instance.hostRecord.addViolation ("unregister_timer off the main thread");
        const auto it = std::find_if (instance.timers.begin(), instance.timers.end(), [=] (const Timer& t) { return t.id == timerId; });
        if (it == instance.timers.end())
            return false;
        instance.timers.erase (it);
        return true;
    };

    self.hostPosixFdSupport.register_fd = [] (const clap_host_t* host, int fd, clap_posix_fd_flags_t flags)
    {
        auto& instance = from (host);
        if (! instance.onMainThread())
            instance.hostRecord.addViolation ("register_fd off the main thread");
        // Level-triggered: a writable descriptor would wake the loop on every pass.
        if ((flags & CLAP_POSIX_FD_WRITE) != 0)
            instance.hostRecord.addViolation ("a file descriptor registered for writing");
        // Negative and already known descriptors are refused. Keeping them unique matters: a
        // duplicate would get two on_fd calls for one event, and unregister_fd removes a single
        // entry.
        const auto known = std::any_of (instance.fds.begin(), instance.fds.end(), [=] (const WatchedFd& w) { return w.fd == fd; });
        if (fd < 0 || known)
            return false;
        instance.fds.push_back ({ fd, flags });
        ++instance.hostRecord.fdsRegistered;
        return true;
    };
    self.hostPosixFdSupport.modify_fd = [] (const clap_host_t* host, int fd, clap_posix_fd_flags_t flags)
    {
        auto& instance = from (host);
        for (auto& watched : instance.fds)
            if (watched.fd == fd)
            {
                // The new flags replace the old ones and take effect when the next loop pass
                // builds its poll list.
                watched.flags = flags;
                return true;
            }
        return false;
    };
    self.hostPosixFdSupport.unregister_fd = [] (const clap_host_t* host, int fd)
    {
        auto& instance = from (host);
        if (! instance.onMainThread())
            instance.hostRecord.addViolation ("unregister_fd off the main thread");
        const auto it = std::find_if (instance.fds.begin(), instance.fds.end(), [=] (const WatchedFd& w) { return w.fd == fd; });
        if (it == instance.fds.end())
            return false;
        instance.fds.erase (it);
        return true;
    };

    self.hostGui.resize_hints_changed = [] (const clap_host_t*) {};
    // The wanted size is recorded even if the request is then refused. Without an onResizeRequest
    // callback, as when no editor is open, the answer is false.
    self.hostGui.request_resize = [] (const clap_host_t* host, uint32_t width, uint32_t height)
    {
        auto& instance = from (host);
        ++instance.hostRecord.resizeRequests;
        instance.hostRecord.lastRequestedWidth.store (width);
        instance.hostRecord.lastRequestedHeight.store (height);
        return instance.onResizeRequest != nullptr && instance.onResizeRequest (width, height);
    };
    self.hostGui.request_show = [] (const clap_host_t*) { return false; };
    self.hostGui.request_hide = [] (const clap_host_t*) { return false; };
    self.hostGui.closed = [] (const clap_host_t*, bool) {};

    const auto* factory = module.getFactory();
    // An empty id picks the factory's first plug-in. An id that was given but not found stays null
    // and ends in the error below, so a misspelt id does not load a different plug-in.
    const clap_plugin_descriptor_t* descriptor = pluginId.empty() ? nullptr : module.findDescriptor (pluginId);
    if (descriptor == nullptr && pluginId.empty() && factory->get_plugin_count (factory) > 0)
        descriptor = factory->get_plugin_descriptor (factory, 0);
    if (descriptor == nullptr || descriptor->id == nullptr)
    {
        error = "no such plug-in in " + module.getPath();
        return nullptr;
    }

    self.clapPlugin = factory->create_plugin (factory, &self.clapHost, descriptor->id);
    if (self.clapPlugin == nullptr)
    {
        error = "create_plugin refused " + std::string (descriptor->id);
        return nullptr;
    }

    if (! self.clapPlugin->init (self.clapPlugin))
    {
        // CLAP wants destroy even after a failed init. Clearing the pointer makes the destructor
        // return early, so the plug-in is not destroyed a second time.
        self.clapPlugin->destroy (self.clapPlugin);
        self.clapPlugin = nullptr;
        error = "plug-in init failed";
        // The plug-in's log lines often hold the reason. Lines "a" and "b" give "plug-in init
        // failed; a; b".
        for (const auto& line : self.hostRecord.getLog())
            error += "; " + line.second;
        return nullptr;
    }

    return instance;
}

PluginInstance::~PluginInstance()
{
    if (clapPlugin == nullptr)
        return;

    // Undoes the states in reverse order: processing stops first, then the plug-in is deactivated,
    // then destroyed. States that were not reached are skipped.
    if (processing)
        stopProcessing();
    if (active)
        deactivate();
    clapPlugin->destroy (clapPlugin);
}

void PluginInstance::destroyNow()
{
    // Destroys the plug-in without stopping or deactivating it first. Afterwards extension returns
    // null and the destructor has nothing left to do, but calls such as activate or process must
    // not follow, since they use the pointer untested.
    if (clapPlugin != nullptr)
        clapPlugin->destroy (clapPlugin);
    clapPlugin = nullptr;
    active = processing = false;
}

const void* PluginInstance::hostGetExtension (const clap_host_t* host, const char* id)
{
    if (host == nullptr || id == nullptr)
        return nullptr;

    auto& self = from (host);
    const auto& options = self.options;
    const auto is = [id] (const char* name) { return std::strcmp (id, name) == 0; };

    // An extension switched off in the options looks to the plug-in like one this host does not
    // know. The returned tables are members of this object and are valid as long as it is.
    if (is (CLAP_EXT_PARAMS) && options.offerParams)
        return &self.hostParams;
    if (is (CLAP_EXT_LOG) && options.offerLog)
        return &self.hostLog;
    if (is (CLAP_EXT_THREAD_CHECK) && options.offerThreadCheck)
        return &self.hostThreadCheck;
    if (is (CLAP_EXT_STATE) && options.offerState)
        return &self.hostState;
    if (is (CLAP_EXT_LATENCY) && options.offerLatency)
        return &self.hostLatency;
    // Counted before the option is looked at, so the record shows that the plug-in asked even when
    // the answer is null.
    if (is (CLAP_EXT_TAIL))
        ++self.hostRecord.tailExtensionQueries;
    if (is (CLAP_EXT_TAIL) && options.offerTail)
        return &self.hostTail;
    if (is (CLAP_EXT_AUDIO_PORTS) && options.offerAudioPorts)
        return &self.hostAudioPorts;
    if (is (CLAP_EXT_TIMER_SUPPORT) && options.offerTimerSupport)
        return &self.hostTimerSupport;
    if (is (CLAP_EXT_POSIX_FD_SUPPORT) && options.offerPosixFdSupport)
        return &self.hostPosixFdSupport;
    if (is (CLAP_EXT_GUI) && options.offerGui)
        return &self.hostGui;
    return nullptr;
}

const void* PluginInstance::extension (const char* id) const
{
    // Covers a destroyed plug-in too, so the queries built on this give their empty result after
    // destroyNow. Callers cast the pointer themselves, and the id and the type have to match.
    if (clapPlugin == nullptr || clapPlugin->get_extension == nullptr)
        return nullptr;
    return clapPlugin->get_extension (clapPlugin, id);
}

//==============================================================================
bool PluginInstance::activate (double sampleRate, uint32_t minFrames, uint32_t maxFrames)
{
    insideActivate.store (true);
    const bool result = clapPlugin->activate (clapPlugin, sampleRate, minFrames, maxFrames);
    insideActivate.store (false);
    // A failed call does not clear an earlier success: a plug-in that refuses a second activate is
    // still active and still needs its deactivate.
    active = active || result;
    return result;
}

void PluginInstance::deactivate()
{
    clapPlugin->deactivate (clapPlugin);
    active = false;
    // Cleared as well, so the destructor does not call stop_processing on an inactive plug-in.
    processing = false;
}

bool PluginInstance::startProcessing()
{
    const AudioThreadScope scope (*this);
    // Takes the plug-in's answer: after a refusal there is nothing to stop, and the destructor
    // will not try.
    processing = clapPlugin->start_processing (clapPlugin);
    return processing;
}

void PluginInstance::stopProcessing()
{
    const AudioThreadScope scope (*this);
    clapPlugin->stop_processing (clapPlugin);
    processing = false;
}

void PluginInstance::reset()
{
    const AudioThreadScope scope (*this);
    clapPlugin->reset (clapPlugin);
}

clap_process_status PluginInstance::process (const clap_process_t& block)
{
    // The mark covers just this call. The caller has to activate and start processing beforehand,
    // as neither is tested here.
    const AudioThreadScope scope (*this);
    return clapPlugin->process (clapPlugin, &block);
}

void PluginInstance::runMainThreadCallbacks()
{
    // The flag is cleared before the call, so a request made inside on_main_thread stays pending
    // for the next pass. Several requests before one pass lead to a single call.
    if (callbackPending.exchange (false) && clapPlugin != nullptr)
        clapPlugin->on_main_thread (clapPlugin);
}

//==============================================================================
void PluginInstance::runMainLoop (std::chrono::milliseconds duration)
{
    // The remaining time is worked out afresh for each pass and caps its wait. A duration of zero
    // runs no pass.
    const auto end = std::chrono::steady_clock::now() + duration;
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now())
        runLoopPass (std::chrono::duration_cast<std::chrono::milliseconds> (end - now));
}

bool PluginInstance::runMainLoopUntil (const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the limit, so one that already holds succeeds even with a
    // limit of 0, and one that comes true in the last pass still counts.
    while (! condition())
    {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        // A short wait makes the condition get tested often, even when no timer or descriptor
        // wakes the loop.
        runLoopPass (std::chrono::milliseconds (5));
    }
    return true;
}

void PluginInstance::runLoopPass (std::chrono::milliseconds longestWait)
{
    // One pass waits for descriptors, then serves them, due timers, a pending main-thread callback
    // and the host's own hook, in that order. A callback requested by another thread during the
    // wait is answered after poll returns.
    auto wait = longestWait;
    const auto now = std::chrono::steady_clock::now();
    // The nearest timer shortens the wait. With 20 ms allowed and a timer due in 7.6 ms, poll
    // waits 7 ms, since the cast cuts off the fraction; later passes cover the rest. An overdue
    // timer gives 0, not a negative time, which poll would take as no limit.
    for (const auto& timer : timers)
        wait = std::min (wait, std::chrono::duration_cast<std::chrono::milliseconds> (std::max (timer.due - now, std::chrono::steady_clock::duration::zero())));

    // A separate list, because on_fd may add or remove entries in fds while the results are being
    // walked.
    std::vector<pollfd> polled;
    for (const auto& watched : fds)
    {
        short events = 0;
        if ((watched.flags & CLAP_POSIX_FD_READ) != 0)
            events |= POLLIN;
        if ((watched.flags & CLAP_POSIX_FD_WRITE) != 0)
            events |= POLLOUT;
        polled.push_back ({ watched.fd, events, 0 });
    }

    // Without descriptors this is a plain sleep. A timeout gives 0 and an error -1; both skip the
    // descriptor loop, and timers and callbacks still run.
    const auto ready = ::poll (polled.data(), (nfds_t) polled.size(), (int) std::max<long long> (0, (long long) wait.count()));
    const auto* fdSupport = static_cast<const clap_plugin_posix_fd_support_t*> (extension (CLAP_EXT_POSIX_FD_SUPPORT));

    for (size_t i = 0; ready > 0 && i < polled.size(); ++i)
    {
        const auto& result = polled[i];
        // A callback may have unregistered this one, or others.
        const auto stillWatched = std::any_of (fds.begin(), fds.end(), [&] (const WatchedFd& w) { return w.fd == result.fd; });
        if (result.revents == 0 || ! stillWatched)
            continue;

        if ((result.revents & POLLNVAL) != 0)
        {
            hostRecord.addViolation ("a registered file descriptor was closed");
            // Dropped after the first report. Left in the list, a closed descriptor would make
            // poll return at once on later passes and repeat the violation.
            fds.erase (std::remove_if (fds.begin(), fds.end(), [&] (const WatchedFd& w) { return w.fd == result.fd; }), fds.end());
            continue;
        }

        uint32_t flags = 0;
        if ((result.revents & POLLIN) != 0)
            flags |= CLAP_POSIX_FD_READ;
        if ((result.revents & POLLOUT) != 0)
            flags |= CLAP_POSIX_FD_WRITE;
        // poll reports errors and hang-ups even if they were not asked for, so a descriptor
        // watched for reading alone can get the error flag.
        if ((result.revents & (POLLERR | POLLHUP)) != 0)
            flags |= CLAP_POSIX_FD_ERROR;

        if (fdSupport != nullptr && fdSupport->on_fd != nullptr)
        {
            ++fdCallbacks;
            fdSupport->on_fd (clapPlugin, result.fd, flags);
        }
    }

    fireDueTimers();
    runMainThreadCallbacks();

    if (onLoopPass != nullptr)
        onLoopPass();
}

void PluginInstance::fireDueTimers()
{
    const auto* timerSupport = static_cast<const clap_plugin_timer_support_t*> (extension (CLAP_EXT_TIMER_SUPPORT));
    const auto now = std::chrono::steady_clock::now();
    // Due ids are collected first and called afterwards, because on_timer may register or
    // unregister timers and so invalidate a running walk over the list.
    std::vector<clap_id> due;

    for (auto& timer : timers)
    {
        if (timer.due > now)
            continue;
        // The next time is set before the call. With a 16 ms period, a timer due at 100 and served
        // at 105 is next due at 116 and keeps its rhythm. Served at 150, it is next due at 151, so
        // the missed ticks are dropped instead of fired in a burst.
        timer.due = std::max (timer.due + timer.period, now + std::chrono::milliseconds (1));
        due.push_back (timer.id);
    }

    for (const auto id : due)
    {
        // A callback may have unregistered a later timer of this pass.
        const auto stillRegistered = std::any_of (timers.begin(), timers.end(), [=] (const Timer& t) { return t.id == id; });
        if (stillRegistered && timerSupport != nullptr && timerSupport->on_timer != nullptr)
        {
            ++timerCallbacks;
            timerSupport->on_timer (clapPlugin, id);
        }
    }
}

//==============================================================================
std::vector<ParamInfo> PluginInstance::parameters() const
{
    std::vector<ParamInfo> result;
    const auto* params = static_cast<const clap_plugin_params_t*> (extension (CLAP_EXT_PARAMS));
    if (params == nullptr)
        return result;

    const auto count = params->count (clapPlugin);
    for (uint32_t i = 0; i < count; ++i)
    {
        clap_param_info_t info {};
        // An entry the plug-in will not describe is left out, so a position in the result can
        // differ from the plug-in's own index. Use the id to refer to a parameter.
        if (! params->get_info (clapPlugin, i, &info))
            continue;

        ParamInfo param;
        param.id = info.id;
        param.flags = info.flags;
        param.cookie = info.cookie;
        // The text sits in a fixed array; strnlen stops at its end even if the plug-in left out
        // the terminating zero.
        param.name.assign (info.name, strnlen (info.name, sizeof (info.name)));
        param.module.assign (info.module, strnlen (info.module, sizeof (info.module)));
        param.minValue = info.min_value;
        param.maxValue = info.max_value;
        param.defaultValue = info.default_value;
        result.push_back (std::move (param));
    }
    return result;
}

std::optional<ParamInfo> PluginInstance::findParameter (const std::string& name) const
{
    // The name has to match exactly, and the first match wins. The module is not compared, so of
    // two parameters with one name in different modules the earlier is returned.
    for (auto& param : parameters())
        if (param.name == name)
            return param;
    return std::nullopt;
}

std::optional<double> PluginInstance::value (clap_id id) const
{
    const auto* params = static_cast<const clap_plugin_params_t*> (extension (CLAP_EXT_PARAMS));
    double result = 0.0;
    // Empty both without the extension and when the plug-in refuses the id, so a real 0.0 can be
    // told from a failure.
    if (params == nullptr || ! params->get_value (clapPlugin, id, &result))
        return std::nullopt;
    return result;
}

std::optional<std::string> PluginInstance::valueToText (clap_id id, double value) const
{
    const auto* params = static_cast<const clap_plugin_params_t*> (extension (CLAP_EXT_PARAMS));
    char text[CLAP_NAME_SIZE] {};
    if (params == nullptr || ! params->value_to_text (clapPlugin, id, value, text, sizeof (text)))
        return std::nullopt;
    return std::string (text, strnlen (text, sizeof (text)));
}

std::optional<double> PluginInstance::textToValue (clap_id id, const std::string& text) const
{
    const auto* params = static_cast<const clap_plugin_params_t*> (extension (CLAP_EXT_PARAMS));
    double result = 0.0;
    if (params == nullptr || ! params->text_to_value (clapPlugin, id, text.c_str(), &result))
        return std::nullopt;
    return result;
}

void PluginInstance::flush (const InputEventList& in, OutputEventList& out)
{
    // Without the extension nothing is called and out keeps what it held.
    const auto* params = static_cast<const clap_plugin_params_t*> (extension (CLAP_EXT_PARAMS));
    if (params == nullptr)
        return;

    // While active a flush belongs to the audio thread.
    if (active)
    {
        // Marks this thread as the audio thread, so the plug-in's thread check gives the answer it
        // expects from a flush while active.
        const AudioThreadScope scope (*this);
        params->flush (clapPlugin, in.clap(), out.clap());
    }
    else
    {
        params->flush (clapPlugin, in.clap(), out.clap());
    }
}

//==============================================================================
std::vector<PortInfo> PluginInstance::audioPorts (bool isInput) const
{
    std::vector<PortInfo> result;
    const auto* ports = static_cast<const clap_plugin_audio_ports_t*> (extension (CLAP_EXT_AUDIO_PORTS));
    if (ports == nullptr)
        return result;

    const auto count = ports->count (clapPlugin, isInput);
    for (uint32_t i = 0; i < count; ++i)
    {
        clap_audio_port_info_t info {};
        if (! ports->get (clapPlugin, i, isInput, &info))
            continue;

        PortInfo port;
        port.id = info.id;
        port.name.assign (info.name, strnlen (info.name, sizeof (info.name)));
        port.flags = info.flags;
        port.channelCount = info.channel_count;
        // The port type may be null in CLAP, which becomes an empty text here.
        port.portType = info.port_type != nullptr ? info.port_type : "";
        port.inPlacePair = info.in_place_pair;
        result.push_back (std::move (port));
    }
    return result;
}

std::vector<PortsConfig> PluginInstance::portsConfigs() const
{
    std::vector<PortsConfig> result;
    const auto* configs = static_cast<const clap_plugin_audio_ports_config_t*> (extension (CLAP_EXT_AUDIO_PORTS_CONFIG));
    if (configs == nullptr)
        return result;

    const auto count = configs->count (clapPlugin);
    for (uint32_t i = 0; i < count; ++i)
    {
        clap_audio_ports_config_t info {};
        if (! configs->get (clapPlugin, i, &info))
            continue;

        PortsConfig config;
        config.id = info.id;
        config.name.assign (info.name, strnlen (info.name, sizeof (info.name)));
        // A missing main port counts as 0 channels, so selectLayout (0, 2) can find a
        // configuration with no main input and a stereo output.
        config.inputChannels = info.has_main_input ? info.main_input_channel_count : 0;
        config.outputChannels = info.has_main_output ? info.main_output_channel_count : 0;
        result.push_back (std::move (config));
    }
    return result;
}

bool PluginInstance::selectPortsConfig (clap_id id)
{
    // CLAP allows a change of configuration just while the plug-in is inactive; the caller has to
    // see to that.
    const auto* configs = static_cast<const clap_plugin_audio_ports_config_t*> (extension (CLAP_EXT_AUDIO_PORTS_CONFIG));
    return configs != nullptr && configs->select (clapPlugin, id);
}

bool PluginInstance::selectLayout (uint32_t inputChannels, uint32_t outputChannels)
{
    // The first configuration with both channel counts decides: if the plug-in refuses it, the
    // result is false and later matches are not tried.
    for (const auto& config : portsConfigs())
        if (config.inputChannels == inputChannels && config.outputChannels == outputChannels)
            return selectPortsConfig (config.id);
    return false;
}

uint32_t PluginInstance::notePortCount (bool isInput) const
{
    const auto* ports = static_cast<const clap_plugin_note_ports_t*> (extension (CLAP_EXT_NOTE_PORTS));
    // A plug-in without the extension has no note ports, so 0 covers both cases.
    return ports != nullptr ? ports->count (clapPlugin, isInput) : 0u;
}

//==============================================================================
bool PluginInstance::saveState (std::vector<uint8_t>& data, size_t maximumChunk) const
{
    const auto* state = static_cast<const clap_plugin_state_t*> (extension (CLAP_EXT_STATE));
    if (state == nullptr)
        return false;

    // A small maximumChunk makes the plug-in handle partial writes: with 3, a state of 10 bytes
    // needs at least four calls.
    OutputMemoryStream stream (maximumChunk);
    if (! state->save (clapPlugin, stream.clap()))
        return false;

    // Assigned after save has succeeded, so a failed save leaves the caller's earlier bytes alone.
    data = stream.getData();
    return true;
}

bool PluginInstance::loadState (const std::vector<uint8_t>& data, size_t maximumChunk) const
{
    const auto* state = static_cast<const clap_plugin_state_t*> (extension (CLAP_EXT_STATE));
    if (state == nullptr)
        return false;

    // The stream works on its own copy of the bytes and ends with this call, so the plug-in must
    // not keep the stream pointer.
    InputMemoryStream stream (data, maximumChunk);
    return state->load (clapPlugin, stream.clap());
}

std::optional<uint32_t> PluginInstance::latency() const
{
    // Empty means the plug-in has no latency extension, which differs from a reported latency of
    // 0.
    const auto* latency = static_cast<const clap_plugin_latency_t*> (extension (CLAP_EXT_LATENCY));
    if (latency == nullptr)
        return std::nullopt;
    return latency->get (clapPlugin);
}

std::optional<uint32_t> PluginInstance::tail() const
{
    const auto* tail = static_cast<const clap_plugin_tail_t*> (extension (CLAP_EXT_TAIL));
    if (tail == nullptr)
        return std::nullopt;
    // The value is passed on in the plug-in's own terms, without a limit or conversion.
    return tail->get (clapPlugin);
}

bool PluginInstance::setRenderMode (clap_plugin_render_mode mode) const
{
    const auto* render = static_cast<const clap_plugin_render_t*> (extension (CLAP_EXT_RENDER));
    // False stands for a missing extension as well as for a mode the plug-in refused.
    return render != nullptr && render->set (clapPlugin, mode);
}
} // namespace qvhost
