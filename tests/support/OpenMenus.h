#pragma once

#include <algorithm>
#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

namespace qvtest
{
/** The menu window open on top (menus are modal while they show), or null. */
inline juce::Component* currentMenu()
{
    return juce::Component::getCurrentlyModalComponent();
}

/** How many menu windows are open: a sub-menu adds one to its parent's. */
inline int numberOfOpenMenus()
{
    return juce::ModalComponentManager::getInstance()->getNumModalComponents();
}

/** The rows of an open menu window, top to bottom (separators included). */
inline std::vector<juce::Component*> menuItems (juce::Component& menu)
{
    std::vector<juce::Component*> items;

    for (auto* child : menu.getChildren())
        if (child->isVisible())
            items.push_back (child);

    std::sort (items.begin(), items.end(), [] (auto* a, auto* b) { return a->getY() < b->getY(); });
    return items;
}
} // namespace qvtest
