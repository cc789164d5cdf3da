#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "framework/ui/NotificationList.h"

namespace tivorn
{
/** The overlay that lists the maker's notices in a box hanging below the bell and dims
    everything else. Hidden until the bell opens it; a given number of clicks on the dimmed area
    (not on the rows) fades it out. Its owner sets its bounds (the whole window). Message thread
    only. */
class NotificationWindow final : public juce::Component
{
public:
    explicit NotificationWindow (int boxWidthToUse);
    ~NotificationWindow() override;

    /** The point the box hangs from (the bell), in the overlay's coordinates: the box's top-right
        corner sits 24 px below it. */
    void setAnchor (int x, int y);
    void clearEntries();
    void addEntry (const juce::String& title, const juce::String& message, const juce::String& link,
                   const juce::String& kind);
    /** Sizes the box for the rows and fades the overlay in; the given number of clicks on the
        dimmed area closes it again. */
    void showNotifications (int clicksToClose);
    /** Fades the overlay out over 35 ms when it is showing. */
    void fadeOut();

    int getNumEntries() const noexcept { return list.getNumEntries(); }
    int getBoxWidth() const noexcept { return boxWidth; }
    /** The box as drawn (narrower by 10 px while there are fewer than three rows). */
    juce::Rectangle<int> getBoxBounds() const noexcept { return { boxX, boxY, boxWidth + widthAdjust, boxHeight }; }
    const juce::Viewport& getViewport() const noexcept { return viewport; }
    juce::Viewport& getViewport() noexcept { return viewport; }
    const NotificationList& getList() const noexcept { return list; }
    NotificationList& getList() noexcept { return list; }

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::ComponentAnimator animator;
    juce::Viewport viewport;
    NotificationList list;
    const int boxWidth;
    int boxHeight = 72;
    int widthAdjust = 0;
    int boxX = 1, boxY = 1;
    int clickCount = 0;
    int clicksToClose = 1;
    int anchorX = 0, anchorY = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NotificationWindow)
};
} // namespace tivorn
