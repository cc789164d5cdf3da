#pragma once

#include "framework/ui/TivornButton.h"

/** A top-bar button drawn from a pair of double-resolution icons of the resource table. */
class VorlIconButton final : public tivorn::TivornButton
{
public:
    enum IconType : int
    {
        previousIcon = 0,
        nextIcon,
        saveIcon,
        deleteIcon,
        randomIcon,
        bellIcon,
        moreIcon,
        lockIcon
    };

    VorlIconButton() = default;

    /** Loads the icon pair of the type and places the button at (x, y) with the listener. */
    void setIconType (int iconType, int x, int y, juce::Button::Listener* listener);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VorlIconButton)
};
