/*
 * Keeps the chooser's selectable items in step with the processor's tap count and shows them in a
 * popup built afresh at each opening. Opening refreshes the enabled flags, builds the menu from
 * the enabled items and shows it without blocking; the answer arrives later in a callback, which
 * checks it against the tap count of that moment before selecting it. Item ids carry the rule
 * throughout: tap n has id n + 7, and the end point's id stays available at any tap count.
 * Painting and label layout are separate from this and depend on the component's size and mouse
 * state.
 */
#include "plugin/editor/ModEnvelopeDestinationBox.h"

#include "framework/ui/TivornLookAndFeel.h"
#include "plugin/editor/ProductControlStyle.h"
#include "plugin/processor/QuorleVorlProcessor.h"

namespace
{
constexpr float cornerSize = 4.0f;
} // namespace

ModEnvelopeDestinationBox::ModEnvelopeDestinationBox (QuorleVorlProcessor& processorToUse)
    : processor (processorToUse)
{
}

bool ModEnvelopeDestinationBox::isAvailable (int itemId) const
{
    // With 8 taps, ids 1 to 15 and 72 pass; with 64 taps the upper bound is 71, the last tap id.
    // Id 0, which a dismissed menu returns, fails.
    return itemId == endPointId || (itemId >= 1 && itemId <= processor.getTapCount() + 7);
}

void ModEnvelopeDestinationBox::updateTapItems()
{
    const auto tapCount = processor.getTapCount();

    // The count is cached because the loop below visits all items. The cache starts at 0, so the
    // first non-zero tap count always gets through.
    if (tapCount == cachedTapCount)
        return;

    cachedTapCount = tapCount;

    for (int index = 0; index < getNumItems(); ++index)
    {
        const auto id = getItemId (index);
        // This is the same test as in isAvailable, made with the count read above; the two must
        // change together.
        setItemEnabled (id, id == endPointId || (id >= 1 && id <= tapCount + 7));
    }
}

juce::PopupMenu ModEnvelopeDestinationBox::buildMenu()
{
    updateTapItems();

    juce::PopupMenu menu, taps;
    const auto selectedId = getSelectedId();

    for (int index = 0; index < getNumItems(); ++index)
    {
        const auto id = getItemId (index);

        // Relies on the enabled flags set above: unavailable items are dropped from the menu
        // instead of being shown greyed out.
        if (! isItemEnabled (id))
            continue;

        auto& target = (id >= firstTapId && id <= lastTapId) ? taps : menu;
        target.addItem (id, getItemText (index), true, id == selectedId);
    }

    menu.addSubMenu (tapMenuText, taps);
    return menu;
}

void ModEnvelopeDestinationBox::showPopup()
{
    auto menu = buildMenu();
    auto* topLevel = getTopLevelComponent();

    if (! tivorn::canShowMenus() || topLevel == nullptr)
    {
        hidePopup(); // lets the refresh take the parameter's value again
        return;
    }

    menu.setLookAndFeel (&getLookAndFeel());
    const auto selectedId = getSelectedId();
    const auto options = juce::PopupMenu::Options()
                             .withTargetScreenArea (getScreenBounds())
                             .withParentComponent (topLevel)
                             .withItemThatMustBeVisible (selectedId >= firstTapId && selectedId <= lastTapId ? selectedId : 0)
                             .withInitiallySelectedItem (selectedId)
                             .withMinimumWidth (topLevel->getLocalArea (this, getLocalBounds()).getWidth())
                             .withMaximumNumColumns (1)
                             .withPreferredPopupDirection (juce::PopupMenu::Options::PopupDirection::upwards)
                             .withStandardItemHeight (menuItemHeight);

    // The menu outlives this call, and the box may be deleted while it is open, so the callback
    // must not hold a plain pointer.
    juce::Component::SafePointer<ModEnvelopeDestinationBox> safeThis (this);
    menu.showMenuAsync (options, [safeThis] (int result)
    {
        auto* box = safeThis.getComponent();

        if (box == nullptr)
            return;

        // Runs for a dismissal too, so the box leaves its popup state whatever the result.
        box->hidePopup();

        // A dismissal, or a tap that the tap count no longer reaches, changes nothing.
        if (result != 0 && box->isAvailable (result))
            box->setSelectedId (result, juce::sendNotificationSync);
    });
}

juce::MouseCursor ModEnvelopeDestinationBox::getMouseCursor()
{
    return juce::MouseCursor::PointingHandCursor;
}

void ModEnvelopeDestinationBox::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    g.setColour (juce::Colour (0xff111216).withAlpha (0.82f));
    g.fillRoundedRectangle (bounds, cornerSize);
    g.setColour (juce::Colours::white.withAlpha (isMouseButtonDown() ? 0.58f : 0.24f));
    g.drawRoundedRectangle (0.5f, 0.5f, bounds.getWidth() - 1.0f, bounds.getHeight() - 1.0f, cornerSize, 1.0f);

    const auto w = bounds.getWidth();
    const auto h = bounds.getHeight();
    juce::Path arrow;
    arrow.addTriangle (w - 9.5f, h / 2.0f - 1.5f, w - 4.5f, h / 2.0f - 1.5f, w - 7.0f, h / 2.0f + 2.0f);
    g.setColour (juce::Colours::white.withAlpha (0.48f));
    g.fillPath (arrow);
}

void ModEnvelopeDestinationBox::resized()
{
    // The base class lays out first; the loop then overrides the label's bounds, so the order
    // matters.
    tivorn::TivornBox::resized();

    // Only the framework look knows the embedded typeface; while the box has none of its own
    // (being built or taken down) the font waits, rather than sending JUCE to the system fonts.
    const bool embeddedFonts = dynamic_cast<tivorn::TivornLookAndFeel*> (&getLookAndFeel()) != nullptr;

    for (auto* child : getChildren())
    {
        if (auto* label = dynamic_cast<juce::Label*> (child))
        {
            // Leaves one pixel on each side for the outline; a box narrower than 3 pixels gets a
            // zero width, never a negative one.
            label->setBounds (1, 0, getWidth() < 3 ? 0 : getWidth() - 2, getHeight());
            label->setBorderSize (juce::BorderSize<int> (0));

            if (embeddedFonts)
                label->setFont (makeControlFont (getLookAndFeel()));

            label->setJustificationType (juce::Justification::centred);
        }
    }
}
