#include "framework/ui/NotificationWindow.h"

namespace tivorn
{
namespace
{
constexpr int fadeMilliseconds = 35;
constexpr int scrollBarThickness = 12;
const juce::Colour boxColour { 0xffd2d2d2 };
} // namespace

NotificationWindow::NotificationWindow (int boxWidthToUse) : boxWidth (boxWidthToUse)
{
    setAlwaysOnTop (true);
    setVisible (false);

    viewport.setScrollBarThickness (scrollBarThickness);
    viewport.setScrollBarsShown (false, false, false, false);
    viewport.setViewedComponent (&list, false);
    addAndMakeVisible (viewport);

    list.setSize (boxWidth - 18, 0);
}

NotificationWindow::~NotificationWindow()
{
    animator.cancelAllAnimations (false);
    viewport.setViewedComponent (nullptr, false);
}

void NotificationWindow::setAnchor (int x, int y)
{
    anchorX = x;
    anchorY = y;
    resized();
}

void NotificationWindow::clearEntries()
{
    list.clearEntries();
}

void NotificationWindow::addEntry (const juce::String& title, const juce::String& message, const juce::String& link,
                                   const juce::String& kind)
{
    list.addEntry (title, message, link, kind);
}

void NotificationWindow::showNotifications (int clicksToCloseToUse)
{
    const auto count = list.getNumEntries();
    widthAdjust = count < 3 ? -10 : 0;
    boxHeight = count < 2 ? 66 : 130;

    viewport.setScrollBarsShown (count > 2, false, false, false);

    resized();
    repaint();

    animator.fadeIn (this, fadeMilliseconds);

    clickCount = 0;
    clicksToClose = clicksToCloseToUse;
}

void NotificationWindow::fadeOut()
{
    if (getAlpha() > 0.0f)
        animator.fadeOut (this, fadeMilliseconds);
}

void NotificationWindow::mouseDown (const juce::MouseEvent&)
{
    if (++clickCount >= clicksToClose)
        fadeOut();
}

void NotificationWindow::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black.withAlpha (0.45f));

    const juce::Rectangle<float> box ((float) boxX + 0.5f, (float) boxY + 0.5f,
                                      (float) (boxWidth + widthAdjust - 1), (float) (boxHeight - 1));

    g.setColour (boxColour.withAlpha (0.95f));
    g.fillRoundedRectangle (box, 9.0f);

    g.setColour (boxColour.darker (0.4f).withAlpha (0.45f));
    g.drawRoundedRectangle (box, 9.0f, 1.0f);
}

void NotificationWindow::resized()
{
    boxX = anchorX - boxWidth;
    boxY = anchorY + 24;

    viewport.setBounds (boxX + 4, boxY + 4, boxWidth - 6, boxHeight - 8);
    viewport.setScrollBarThickness (scrollBarThickness);
    list.setBounds (list.getX(), list.getY(), boxWidth - 18, list.getNumEntries() * NotificationList::rowHeight);
}
} // namespace tivorn
