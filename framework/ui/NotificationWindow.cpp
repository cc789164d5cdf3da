/*
 * Holds a list of notices, an anchor point and a card width, and makes itself visible when asked;
 * notices pile up in the order added until clearEntries empties the list.
 */
#include "framework/ui/NotificationWindow.h"

namespace tivorn
{
NotificationWindow::NotificationWindow (int cardWidthToUse) : cardWidth (cardWidthToUse)
{
    setInterceptsMouseClicks (true, true);
}

void NotificationWindow::setAnchor (int x, int y)
{
    anchor = { x, y };
}

void NotificationWindow::clearEntries()
{
    entries.clear();
}

void NotificationWindow::addEntry (const juce::String& title, const juce::String& message, const juce::String& link,
                                   const juce::String& kind)
{
    entries.push_back ({ title, message, link, kind });
}

void NotificationWindow::showNotifications (int)
{
    setVisible (true);
}
} // namespace tivorn
