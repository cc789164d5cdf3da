#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Keeps a control's padlock a child of the control itself. The framework places padlocks in the
    control's parent (so they could outlive or hide behind it); this listener takes each placement
    as given in the parent's coordinates and moves the padlock into the control at the same spot. */
class OwnedParameterLockIndicator final : public juce::ComponentListener
{
public:
    OwnedParameterLockIndicator (juce::Component& ownerToUse, juce::Component& indicatorToUse);
    ~OwnedParameterLockIndicator() override;

    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    void componentParentHierarchyChanged (juce::Component&) override;

private:
    void adoptIndicator (bool evenWithoutParent);

    juce::Component& owner;
    juce::Component& indicator;
    bool busy = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OwnedParameterLockIndicator)
};
