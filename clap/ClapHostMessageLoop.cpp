#include "clap/ClapHostMessageLoop.h"

#include <algorithm>

// JUCE's own plug-in wrappers drive its Linux loop through these internals. Their header is not
// public and moved (and the dispatcher went into juce::detail) in JUCE 7.0.6; this file is the
// only place that knows.
#if __has_include(<juce_events/native/juce_EventLoopInternal_linux.h>)
    #include <juce_events/native/juce_EventLoopInternal_linux.h>
#else
    #include <juce_events/native/juce_linux_EventLoopInternal.h>
#endif

#if JUCE_VERSION >= 0x070006
namespace juce::detail
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce::detail
namespace qvclap::juceinternal
{
using juce::detail::dispatchNextMessageOnSystemQueue;
} // namespace qvclap::juceinternal
#else
namespace juce
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce
namespace qvclap::juceinternal
{
using juce::dispatchNextMessageOnSystemQueue;
} // namespace qvclap::juceinternal
#endif

namespace qvclap
{
class ClapHostMessageLoop::FdListener final : public juce::LinuxEventLoopInternal::Listener
{
public:
    explicit FdListener (ClapHostMessageLoop& loopToUse) : loop (loopToUse) {}

    // JUCE calls this from whichever thread added or removed a descriptor; the host's fd calls
    // belong to the main thread, so other threads leave the work to the next pump.
    void fdCallbacksChanged() override
    {
        if (isMessageThread())
            loop.synchroniseFds();
        else
            loop.fdsChangedElsewhere.store (true);
    }

private:
    ClapHostMessageLoop& loop;
};

ClapHostMessageLoop::ClapHostMessageLoop (const clap_host_t* hostToUse,
                                          const clap_host_timer_support_t* timers,
                                          const clap_host_posix_fd_support_t* fds)
    : juceInitialiser (std::make_unique<juce::ScopedJuceInitialiser_GUI>()),
      host (hostToUse),
      timerSupport (timers),
      fdSupport (fds)
{
}

ClapHostMessageLoop::~ClapHostMessageLoop()
{
    detach();
    juceInitialiser.reset();
}

bool ClapHostMessageLoop::isMessageThread()
{
    return juce::MessageManager::existsAndIsCurrentThread();
}

bool ClapHostMessageLoop::attach()
{
    if (attached)
        return true;

    if (timerSupport != nullptr && ! timerSupport->register_timer (host, timerPeriodMilliseconds, &timerId))
        timerId = CLAP_INVALID_ID;

    if (fdSupport != nullptr)
    {
        fdListener = std::make_unique<FdListener> (*this);
        juce::LinuxEventLoopInternal::registerLinuxEventLoopListener (*fdListener);
        synchroniseFds();
    }

    attached = timerId != CLAP_INVALID_ID || ! hostFds.empty();
    if (! attached)
        detach();

    return attached;
}

void ClapHostMessageLoop::detach()
{
    if (timerId != CLAP_INVALID_ID)
    {
        timerSupport->unregister_timer (host, timerId);
        timerId = CLAP_INVALID_ID;
    }

    if (fdListener != nullptr)
    {
        juce::LinuxEventLoopInternal::deregisterLinuxEventLoopListener (*fdListener);
        fdListener.reset();
    }

    unregisterAllFds();
    fdsChangedElsewhere.store (false);
    attached = false;
}

void ClapHostMessageLoop::onTimer (clap_id id)
{
    if (! attached || id != timerId || ! isMessageThread())
        return;

    if (fdsChangedElsewhere.exchange (false))
        synchroniseFds();

    dispatchPendingMessages();
}

void ClapHostMessageLoop::onFd (int fd, clap_posix_fd_flags_t)
{
    if (! attached || ! isMessageThread())
        return;

    if (fdsChangedElsewhere.exchange (false))
        synchroniseFds();

    // A descriptor JUCE has let go of may still be reported once by a host that polled earlier.
    if (std::find (hostFds.begin(), hostFds.end(), fd) != hostFds.end())
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (fd);
}

void ClapHostMessageLoop::dispatchPendingMessages()
{
    // Bounded: a component that keeps posting to itself must not keep the host's main thread.
    for (int message = 0; message < 1000 && juceinternal::dispatchNextMessageOnSystemQueue (true); ++message)
    {
    }
}

void ClapHostMessageLoop::synchroniseFds()
{
    if (fdSupport == nullptr || fdListener == nullptr)
        return;

    const auto wanted = juce::LinuxEventLoopInternal::getRegisteredFds();

    for (auto it = hostFds.begin(); it != hostFds.end();)
    {
        if (std::find (wanted.begin(), wanted.end(), *it) == wanted.end())
        {
            fdSupport->unregister_fd (host, *it);
            it = hostFds.erase (it);
        }
        else
        {
            ++it;
        }
    }

    // Read only: a descriptor registered for writing would fire on every pass of a
    // level-triggered host loop.
    for (const auto fd : wanted)
        if (std::find (hostFds.begin(), hostFds.end(), fd) == hostFds.end() && fdSupport->register_fd (host, fd, CLAP_POSIX_FD_READ))
            hostFds.push_back (fd);
}

void ClapHostMessageLoop::unregisterAllFds()
{
    if (fdSupport != nullptr)
        for (const auto fd : hostFds)
            fdSupport->unregister_fd (host, fd);

    hostFds.clear();
}
} // namespace qvclap
