#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include <juce_events/juce_events.h>

#include "clap/ClapAbi.h"

namespace qvclap
{
/** JUCE's message thread inside a host, for one plug-in instance.

    Creating it initialises JUCE's GUI side on the calling thread, which becomes JUCE's message
    thread (the host's main thread, from plugin init); destroying it releases JUCE again, so the
    last instance to go takes JUCE's timer thread and singletons with it before the module can be
    unloaded.

    Inside a host nobody runs JUCE's event loop: nothing paints and no juce::Timer fires until it
    is pumped. While attached, the host pumps it through whichever it offers of
    - timer-support: a short host timer drains JUCE's queue;
    - posix-fd-support: every file descriptor JUCE's loop waits on (its message socket, the X
      connection opened with the first window) is registered with the host, read-only, and
      handed back to JUCE when the host sees it readable.
    Either alone is enough. The JUCE internals this needs are used in the .cpp only. */
class ClapHostMessageLoop final
{
public:
    ClapHostMessageLoop (const clap_host_t* host,
                         const clap_host_timer_support_t* timerSupport,
                         const clap_host_posix_fd_support_t* fdSupport);
    ~ClapHostMessageLoop();

    /** The host's timer period: fast enough for smooth meters, slow enough to cost nothing idle. */
    static constexpr uint32_t timerPeriodMilliseconds = 16;

    /** True when the host offers a way to pump the loop. */
    bool canBeDriven() const noexcept { return timerSupport != nullptr || fdSupport != nullptr; }
    /** Registers the timer and the file descriptors with the host; false when it took neither. */
    bool attach();
    /** Unregisters everything attach registered. */
    void detach();
    bool isAttached() const noexcept { return attached; }

    void onTimer (clap_id timerId);
    void onFd (int fd, clap_posix_fd_flags_t flags);

    /** Delivers every message waiting in JUCE's queue, on the message thread. */
    static void dispatchPendingMessages();
    static bool isMessageThread();

private:
    class FdListener;

    void synchroniseFds();
    void unregisterAllFds();

    // Declared first: JUCE goes last.
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juceInitialiser;

    const clap_host_t* host = nullptr;
    const clap_host_timer_support_t* timerSupport = nullptr;
    const clap_host_posix_fd_support_t* fdSupport = nullptr;

    bool attached = false;
    clap_id timerId = CLAP_INVALID_ID;
    std::vector<int> hostFds; // registered with the host, main thread only
    std::unique_ptr<FdListener> fdListener;
    std::atomic<bool> fdsChangedElsewhere { false };

    JUCE_DECLARE_NON_COPYABLE (ClapHostMessageLoop)
};
} // namespace qvclap
