#pragma once

#include <juce_core/juce_core.h>

/** One notice for the notification overlay. */
struct NotificationData
{
    juce::String title;
    /** Text under the title. */
    juce::String message;
    /** Opened when the notice is clicked; empty or "#" means none. */
    juce::String link;
    /** Chooses the notice's icon. */
    juce::String kind;
};
