#pragma once

#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

#include "framework/core/NotificationData.h"

namespace tivorn
{
/** The overlay that lists the maker's notices over the whole editor; hidden until the bell opens it. */
class NotificationWindow final : public juce::Component
{
public:
    explicit NotificationWindow (int cardWidthToUse);

    /** Where the list hangs from (the bell), in the overlay's coordinates. */
    void setAnchor (int x, int y);
    void clearEntries();
    void addEntry (const juce::String& title, const juce::String& message, const juce::String& link, const juce::String& kind);
    /** Shows the entries; the given number of clicks outside them closes the overlay. */
    void showNotifications (int clicksToClose);

    int getNumEntries() const noexcept { return (int) entries.size(); }

    const int cardWidth;

private:
    std::vector<NotificationData> entries;
    juce::Point<int> anchor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NotificationWindow)
};
} // namespace tivorn
