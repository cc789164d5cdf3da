/*
 * Listens to the padlock and, whenever it is given another parent or new bounds, puts it back
 * inside the owner and converts its position. Both components are held by reference and must
 * outlive this object.
 */
#include "plugin/editor/OwnedParameterLockIndicator.h"

OwnedParameterLockIndicator::OwnedParameterLockIndicator (juce::Component& ownerToUse, juce::Component& indicatorToUse)
    : owner (ownerToUse), indicator (indicatorToUse)
{
    indicator.addComponentListener (this);
    adoptIndicator (true);
}

OwnedParameterLockIndicator::~OwnedParameterLockIndicator()
{
    indicator.removeComponentListener (this);
}

void OwnedParameterLockIndicator::adoptIndicator (bool evenWithoutParent)
{
    auto* parent = indicator.getParentComponent();

    // A padlock without a parent is adopted only at construction; later, losing its parent leaves
    // it alone.
    if (busy || parent == &owner || (parent == nullptr && ! evenWithoutParent))
        return;

    // Adding the child and setting its bounds call this listener again; the flag stops the
    // position from being converted twice.
    const juce::ScopedValueSetter<bool> guard (busy, true);
    const auto bounds = parent != nullptr ? owner.getLocalArea (parent, indicator.getBounds()) : indicator.getBounds();
    owner.addChildComponent (indicator);
    indicator.setBounds (bounds);
}

void OwnedParameterLockIndicator::componentParentHierarchyChanged (juce::Component&)
{
    adoptIndicator (false);
}

void OwnedParameterLockIndicator::componentMovedOrResized (juce::Component&, bool, bool)
{
    auto* ownerParent = owner.getParentComponent();

    if (busy || ownerParent == nullptr)
        return;

    // The framework placed the padlock in the coordinates of the control's parent.
    const juce::ScopedValueSetter<bool> guard (busy, true);
    // For an owner at 100, 40 a padlock placed at 110, 45 ends up at 10, 5.
    indicator.setBounds (owner.getLocalArea (ownerParent, indicator.getBounds()));
}
