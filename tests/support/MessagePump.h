#pragma once

#include <functional>

#include <juce_events/juce_events.h>

namespace juce
{
// JUCE's own loop step (juce_linux_Messaging.cpp); modal loops are off in this build.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace qvtest
{
/** Delivers every message already waiting (async updates, action messages, menu results). */
inline void pumpPendingMessages()
{
    for (int guard = 0; guard < 10000 && juce::dispatchNextMessageOnSystemQueue (true); ++guard)
    {
    }
}

/** Runs the message loop until the condition holds. The time limit only stops a broken test from
    hanging; no test depends on how long anything takes. */
inline bool pumpUntil (const std::function<bool()>& condition, int limitMilliseconds = 10000)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) limitMilliseconds;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;

        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }

    return true;
}

/** Runs the message loop for a while (lets timers and animations run their course). */
inline void pumpFor (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

    while (juce::Time::getMillisecondCounter() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
}
} // namespace qvtest
