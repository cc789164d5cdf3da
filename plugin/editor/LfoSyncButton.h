#pragma once

#include "plugin/editor/ProductButtons.h"

/** The LFO's tempo-sync switch: the product's sync orb in the LFO's colour, nothing of its own. */
class LfoSyncButton final : public OrbStyleSyncButton
{
public:
    LfoSyncButton() = default;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoSyncButton)
};
