#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tivorn
{
/** The overlay that lists the maker's notices over the whole editor; hidden until the bell opens it. */
class NotificationWindow final : public juce::Component
{
public:
    explicit NotificationWindow (int cardWidthToUse);

    const int cardWidth;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NotificationWindow)
};
} // namespace tivorn
