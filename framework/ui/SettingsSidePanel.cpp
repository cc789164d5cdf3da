/*
 * Shows a juce::PopupMenu as a card at the right of the component it covers, one row per item,
 * with submenus opening inside the card. The levels opened so far are kept as item texts in path;
 * rebuild asks menuProvider for a menu, walks that path and replaces the rows, then resized lays
 * them out. Closing, going back and choosing an item are posted to the message loop, because they
 * can destroy the row or the panel whose handler is still running. The posted calls hold a
 * SafePointer and do nothing once the panel is gone.
 */
#include "framework/ui/SettingsSidePanel.h"

#include "framework/ui/TivornPalette.h"

namespace tivorn
{
namespace
{
constexpr int cardMargin = 10;
constexpr int maximumCardWidth = 325;
constexpr int headerButtonMargin = 14;
constexpr int titleLeft = 18;
constexpr int scrollBarThickness = 5;
constexpr int scrollBarRoom = 8;
constexpr float cardCorner = 16.0f;
constexpr float rowCorner = 10.0f;
constexpr float markThickness = 1.8f;
// Room kept free at the right of a row's text. In a row 300 wide the text ends at 13 + 216 = 229
// before a switch that starts at 239, or at 13 + 250 = 263 before a tick whose line starts at 272.
constexpr int toggleReserve = 58;
constexpr int markReserve = 24;
constexpr int textInset = 13;
constexpr int maximumSummaryWidth = 70;
constexpr int summaryGap = 6;
constexpr float disabledAlpha = 0.4f;

/** The look-and-feel's typeface (the embedded one in the product) at an exact height. */
juce::Font panelFont (juce::Component& component, float height, bool bold)
{
    const juce::Font request (height, bold ? juce::Font::bold : juce::Font::plain);
    return juce::Font (component.getLookAndFeel().getTypefaceForFont (request)).withHeight (height);
}

juce::Colour hoverFill (bool down)
{
    return Palette::hoverOverlay.withMultipliedAlpha (down ? 1.0f : 0.65f);
}

void strokeMark (juce::Graphics& g, juce::Point<float> a, juce::Point<float> b, juce::Point<float> c, juce::Colour colour)
{
    juce::Path mark;
    mark.startNewSubPath (a);
    mark.lineTo (b);
    mark.lineTo (c);
    g.setColour (colour);
    g.strokePath (mark, juce::PathStrokeType (markThickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

/** The text of the first ticked item among the menu's own items, empty when none is ticked. */
juce::String firstTickedText (const juce::PopupMenu& menu)
{
    for (juce::PopupMenu::MenuItemIterator it (menu, false); it.next();)
        if (it.getItem().isTicked)
            return it.getItem().text;

    return {};
}
} // namespace

//==============================================================================
SettingsSidePanel::PanelButton::PanelButton (const juce::String& name) : juce::Button (name)
{
}

void SettingsSidePanel::PanelButton::mouseDown (const juce::MouseEvent& event)
{
    // A pointer press ends keyboard use: no ring stays on the row the keys had reached.
    if (auto* focused = dynamic_cast<PanelButton*> (juce::Component::getCurrentlyFocusedComponent()))
    {
        focused->showFocusRing = false;
        focused->repaint();
    }

    showFocusRing = false;
    draggedSinceDown = false;
    juce::Button::mouseDown (event);
    repaint();
}

void SettingsSidePanel::PanelButton::mouseDrag (const juce::MouseEvent& event)
{
    if (event.mouseWasDraggedSinceMouseDown())
        draggedSinceDown = true;

    juce::Button::mouseDrag (event);
    repaint();
}

void SettingsSidePanel::PanelButton::mouseUp (const juce::MouseEvent& event)
{
    // A finger that dragged was scrolling the list, not pressing this row.
    if (event.source.isTouch() && (draggedSinceDown || event.mouseWasDraggedSinceMouseDown()))
    {
        // Button::mouseUp is left out so that no click is sent, which means the pressed look has
        // to be reset here.
        setState (juce::Button::buttonNormal);
        repaint();
        return;
    }

    juce::Button::mouseUp (event);
}

// Sets the flag before the button sees the key, so a key that the button does not take also
// switches it to the keyboard look before going on to the parents.
bool SettingsSidePanel::PanelButton::keyPressed (const juce::KeyPress& key)
{
    showFocusRing = true;
    return juce::Button::keyPressed (key);
}

void SettingsSidePanel::PanelButton::focusGained (FocusChangeType cause)
{
    // A direct grabKeyboardFocus call arrives with another cause, so moveFocus and rebuild set
    // showFocusRing themselves.
    if (cause == focusChangedByTabKey)
        showFocusRing = true;

    juce::Button::focusGained (cause);
}

//==============================================================================
SettingsSidePanel::HeaderButton::HeaderButton (const juce::String& name, bool isBackButton)
    : PanelButton (name), isBack (isBackButton)
{
    setTitle (name);
}

void SettingsSidePanel::HeaderButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto bounds = getLocalBounds().toFloat();

    if (isBack)
    {
        g.setColour (Palette::rowBackground);
        g.fillRoundedRectangle (bounds, rowCorner);

        if (highlighted || down)
        {
            g.setColour (hoverFill (down));
            g.fillRoundedRectangle (bounds, rowCorner);
        }

        juce::Path chevron;
        chevron.startNewSubPath (18.0f, 10.0f);
        chevron.lineTo (12.0f, 16.0f);
        chevron.lineTo (18.0f, 22.0f);
        chevron.applyTransform (juce::AffineTransform::translation (bounds.getWidth() * 0.5f - 16.0f,
                                                                    bounds.getHeight() * 0.5f - 16.0f));

        g.setColour (isShowingFocus() ? Palette::accent : (down ? Palette::rowText : Palette::secondaryText));
        g.strokePath (chevron, juce::PathStrokeType (markThickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        return;
    }

    const juce::Rectangle<float> square ((bounds.getWidth() - 24.0f) * 0.5f + 1.0f, (bounds.getHeight() - 24.0f) * 0.5f + 1.0f,
                                         22.0f, 22.0f);

    if (highlighted || down || isShowingFocus())
    {
        g.setColour (Palette::hoverOverlay.withAlpha (down ? 0.95f : 0.75f));
        g.fillRoundedRectangle (square, 5.0f);
    }

    const auto corner = square.getTopLeft() + juce::Point<float> (5.0f, 5.0f);
    juce::Path cross;
    cross.addLineSegment ({ corner, corner + juce::Point<float> (12.0f, 12.0f) }, 1.6f);
    cross.addLineSegment ({ corner + juce::Point<float> (12.0f, 0.0f), corner + juce::Point<float> (0.0f, 12.0f) }, 1.6f);
    cross.setUsingNonZeroWinding (true);

    g.setColour (down ? Palette::rowText : Palette::secondaryText);
    g.fillPath (cross);
}

//==============================================================================
SettingsSidePanel::Row::Row (const juce::PopupMenu::Item& item, Behaviour behaviourToUse, bool isFirstInGroup,
                             bool isLastInGroup)
    : PanelButton (item.text),
      behaviour (behaviourToUse),
      hasSubMenu (item.subMenu != nullptr),
      ticked (item.isTicked),
      firstInGroup (isFirstInGroup),
      lastInGroup (isLastInGroup)
{
    // The row is a snapshot of the menu item. paintButton draws the mark from ticked, not from the
    // button's toggle state, so a changed tick shows once rebuild has made a new row.
    setButtonText (item.text);
    setEnabled (item.isEnabled && ! item.isSectionHeader);
    setToggleable (behaviour == Behaviour::toggle || behaviour == Behaviour::choice);
    setToggleState (ticked, juce::dontSendNotification);

    if (hasSubMenu)
    {
        // The text at the right of a submenu row is the item's shortcut description if it has one,
        // otherwise the ticked choice inside the submenu.
        summary = item.shortcutKeyDescription.isNotEmpty() ? item.shortcutKeyDescription : firstTickedText (*item.subMenu);
        setDescription (summary);
    }
}

void SettingsSidePanel::Row::focusGained (FocusChangeType cause)
{
    PanelButton::focusGained (cause);

    if (onFocusGained)
        onFocusGained();
}

void SettingsSidePanel::Row::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto bounds = getLocalBounds();
    // The outline is inset by half a pixel at the sides, and at the top and bottom just on the
    // ends of a group. Between two rows it lies on the shared edge, so each row paints one half of
    // the line and the halves meet as one.
    auto shape = juce::Rectangle<float> ((float) bounds.getX() + 0.5f, (float) bounds.getY(),
                                         (float) juce::jmax (bounds.getWidth() - 1, 0), (float) juce::jmax (bounds.getHeight(), 0));

    if (firstInGroup)
        shape.removeFromTop (juce::jmin (shape.getHeight(), 0.5f));

    if (lastInGroup)
        shape.removeFromBottom (juce::jmin (shape.getHeight(), 0.5f));

    juce::Path outline;
    outline.addRoundedRectangle (shape.getX(), shape.getY(), shape.getWidth(), shape.getHeight(), rowCorner, rowCorner,
                                 firstInGroup, firstInGroup, lastInGroup, lastInGroup);

    g.setColour (Palette::rowBackground);
    g.fillPath (outline);

    if (highlighted || down || isShowingFocus())
    {
        g.setColour (hoverFill (down));
        g.fillPath (outline);
    }

    g.setColour (Palette::border);
    g.strokePath (outline, juce::PathStrokeType (1.0f));

    const auto alpha = isEnabled() ? 1.0f : disabledAlpha;
    const auto reserve = behaviour == Behaviour::toggle ? toggleReserve : markReserve;
    juce::Rectangle<int> textArea (bounds.getX() + textInset, bounds.getY(),
                                   juce::jmax (juce::jmax (bounds.getWidth() - 2 * textInset, 0) - reserve, 0), bounds.getHeight());

    if (summary.isNotEmpty())
    {
        // The summary takes a third of the text area, up to 70. An area of 250 gives min (83, 70)
        // = 70 for the summary, then a gap of 6, and leaves 174 for the item text.
        const auto summaryWidth = juce::jmin (textArea.getWidth() / 3, maximumSummaryWidth);
        g.setColour (Palette::secondaryText.withMultipliedAlpha (alpha));
        g.setFont (panelFont (*this, 13.0f, false));
        g.drawFittedText (summary, textArea.withTrimmedLeft (textArea.getWidth() - summaryWidth), juce::Justification::centredRight, 1);
        textArea.setWidth (textArea.getWidth() - summaryWidth);
        textArea.setWidth (textArea.getWidth() - juce::jmin (textArea.getWidth(), summaryGap));
    }

    g.setColour (Palette::rowText.withMultipliedAlpha (alpha));
    g.setFont (panelFont (*this, getHeight() < 38 ? 14.0f : 15.0f, false));
    g.drawFittedText (getButtonText(), textArea, juce::Justification::centredLeft, 1);

    const auto cx = (float) getWidth();
    const auto cy = (float) getHeight() * 0.5f;

    if (behaviour == Behaviour::toggle)
    {
        const juce::Rectangle<float> track (cx - 61.0f, cy - 11.0f, 46.0f, 22.0f);
        g.setColour ((ticked ? Palette::accent : Palette::switchOffTrack).withMultipliedAlpha (alpha));
        g.fillRoundedRectangle (track, 11.0f);

        // The 27-wide thumb keeps 2 pixels from the nearer end of the 46-wide track: off it starts
        // at 2, on it ends at 17 + 27 = 44.
        const auto thumbX = track.getX() + (ticked ? 17.0f : 2.0f);
        g.setColour (Palette::white.withMultipliedAlpha (alpha));
        g.fillRoundedRectangle ({ thumbX, track.getY() + 2.0f, 27.0f, 18.0f }, 9.0f);
        return;
    }

    const auto ax = cx - 23.0f;

    if (hasSubMenu)
        strokeMark (g, { ax - 2.0f, cy - 4.0f }, { ax + 2.0f, cy }, { ax - 2.0f, cy + 4.0f },
                    Palette::secondaryText.withMultipliedAlpha (alpha));
    else if (ticked)
        strokeMark (g, { ax - 5.0f, cy }, { ax - 1.0f, cy + 4.0f }, { ax + 6.0f, cy - 5.0f }, Palette::accent.withMultipliedAlpha (alpha));
}

//==============================================================================
SettingsSidePanel::SettingsSidePanel (MenuProvider menuProviderToUse, BehaviourClassifier behaviourClassifierToUse,
                                      std::function<void (int)> onItemChosenToUse, std::function<void()> onDismissToUse)
    : menuProvider (std::move (menuProviderToUse)),
      behaviourClassifier (std::move (behaviourClassifierToUse)),
      onItemChosen (std::move (onItemChosenToUse)),
      onDismiss (std::move (onDismissToUse))
{
    setName ("settingsSidePanel");
    setTitle ("Settings");
    setWantsKeyboardFocus (true);
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    setAlwaysOnTop (true);

    addAndMakeVisible (viewport);
    viewport.setViewedComponent (&content, false);
    viewport.setScrollBarsShown (true, false, false, false);
    // Lets a touch drag scroll the list but not a mouse drag; PanelButton::mouseUp drops the click
    // that such a touch drag would end in.
    viewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::nonHover);
    viewport.setScrollBarThickness (scrollBarThickness);
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, Palette::secondaryText);

    addAndMakeVisible (closeButton);
    addAndMakeVisible (backButton);
    closeButton.onClick = [this] { dismissAsync(); };
    backButton.onClick = [this] { goBackAsync(); };

    // Runs menuProvider before the constructor returns, and behaviourClassifier for the rows it
    // yields, so both must be usable by then. The callbacks have to be stored before this call.
    rebuild ({});
}

SettingsSidePanel::~SettingsSidePanel()
{
    // attachedTo gives null once the target is gone; a target that lives on must not keep a
    // pointer to a dead listener.
    if (auto* target = attachedTo.get())
        target->removeComponentListener (this);
}

//==============================================================================
void SettingsSidePanel::attachTo (juce::Component& target)
{
    // The destructor takes the listener off the current target only, so a former one has to be
    // released here.
    if (auto* previous = attachedTo.get())
        previous->removeComponentListener (this);

    attachedTo = &target;
    target.addAndMakeVisible (this);
    target.addComponentListener (this);
    followAttachedComponent();
    toFront (true);
}

void SettingsSidePanel::followAttachedComponent()
{
    if (auto* target = attachedTo.get())
    {
        setBounds (target->getLocalBounds());
        // setBounds calls resized only when the size changes; the direct call gives a layout in
        // the other cases too.
        resized();
        toFront (false);
    }
}

void SettingsSidePanel::componentMovedOrResized (juce::Component& component, bool, bool)
{
    if (&component == attachedTo.get())
        followAttachedComponent();
}

void SettingsSidePanel::componentBeingDeleted (juce::Component& component)
{
    if (&component == attachedTo.get())
        attachedTo = nullptr;
}

//==============================================================================
juce::PopupMenu SettingsSidePanel::menuAtPath()
{
    // Starts from the provider's menu on each call and follows path by item text, so ticks and
    // enabled states are as current as menuProvider makes them. Where two submenus share a text,
    // the first is entered.
    auto menu = menuProvider ? menuProvider() : juce::PopupMenu();

    for (const auto& text : path)
    {
        const juce::PopupMenu* subMenu = nullptr;

        for (juce::PopupMenu::MenuItemIterator it (menu, false); it.next();)
            if (it.getItem().text == text && it.getItem().subMenu != nullptr)
            {
                subMenu = it.getItem().subMenu.get();
                break;
            }

        if (subMenu == nullptr)
        {
            // The level we were on is gone from the menu: show the root instead.
            path.clear();
            return menuProvider ? menuProvider() : juce::PopupMenu();
        }

        // subMenu is owned by menu, so it is copied out before menu is overwritten; assigning from
        // it directly would read an object that the assignment may destroy.
        auto copy = *subMenu;
        menu = std::move (copy);
    }

    return menu;
}

void SettingsSidePanel::rebuild (const juce::String& itemToFocus)
{
    const auto menu = menuAtPath();

    // Must be read before the rows are deleted; the new focused row gets the ring only if the old
    // one was showing it.
    bool ringWasShown = false;

    for (auto* row : rows)
        ringWasShown = ringWasShown || (row->showFocusRing && row->hasKeyboardFocus (false));

    // Park the focus on the panel while the rows go, so it does not wander from row to row.
    if (content.hasKeyboardFocus (true) && isShowing())
        grabKeyboardFocus();

    rows.clear();
    contentHeight = 0;

    // These pointers lead into menu, which lives until the method returns. The list allows a look
    // at the next item to tell where a group ends.
    std::vector<const juce::PopupMenu::Item*> items;

    for (juce::PopupMenu::MenuItemIterator it (menu, false); it.next();)
        items.push_back (&it.getItem());

    bool startsGroup = true;

    // A separator makes no row; it only starts a new group. The items A, B, separator, C give A as
    // first, B as last, and C as both.
    for (size_t index = 0; index < items.size(); ++index)
    {
        const auto& item = *items[index];

        if (item.isSeparator)
        {
            startsGroup = true;
            continue;
        }

        const auto last = index + 1 == items.size() || items[index + 1]->isSeparator;
        addRow (item, startsGroup, last);
        startsGroup = false;
    }

    backButton.setVisible (! path.isEmpty());
    // The rows need their positions before one is focused, because focusing calls scrollIntoView.
    resized();

    if (isShowing() && itemToFocus.isNotEmpty())
    {
        if (auto* row = findRow (itemToFocus))
        {
            if (ringWasShown)
                row->showFocusRing = true;

            row->grabKeyboardFocus();

            if (ringWasShown)
                row->repaint();
        }
    }
}

void SettingsSidePanel::addRow (const juce::PopupMenu::Item& item, bool firstInGroup, bool lastInGroup)
{
    const auto behaviour = behaviourClassifier ? behaviourClassifier (path, item) : Behaviour::closeOnActivate;
    auto* row = rows.add (std::make_unique<Row> (item, behaviour, firstInGroup, lastInGroup));

    // The new row is already in rows, so a size of 1 means the topmost row, which gets no gap.
    row->gapAbove = firstInGroup && rows.size() > 1 ? groupGap : 0;
    contentHeight += row->gapAbove + rowHeight;
    // The handler keeps its own copy of the item, as the menu it came from is gone when rebuild
    // returns.
    row->onClick = [this, item, behaviour] { activateAsync (item, behaviour); };
    row->onFocusGained = [this, row] { scrollIntoView (*row); };
    content.addAndMakeVisible (row);
}

SettingsSidePanel::Row* SettingsSidePanel::findRow (const juce::String& text) const
{
    for (auto* row : rows)
        if (row->getButtonText() == text)
            return row;

    return nullptr;
}

void SettingsSidePanel::scrollIntoView (const Row& row)
{
    // Moves the view by the least amount. With top 100 and height 200, a row ending at 330 moves
    // the top to 130, and a row starting at 80 moves it to 80.
    const auto top = viewport.getViewPositionY();
    const auto height = viewport.getViewHeight();

    if (row.getY() < top)
        viewport.setViewPosition (0, row.getY());
    else if (row.getBottom() > top + height)
        viewport.setViewPosition (0, row.getBottom() - height);
}

//==============================================================================
void SettingsSidePanel::dismissAsync()
{
    juce::MessageManager::callAsync ([safe = SafePointer<SettingsSidePanel> (this)]
    {
        if (auto* panel = safe.getComponent())
        {
            // The owner deletes the panel inside this call: run a copy, not the member.
            auto dismiss = panel->onDismiss;

            if (dismiss)
                dismiss();
        }
    });
}

void SettingsSidePanel::goBackAsync()
{
    juce::MessageManager::callAsync ([safe = SafePointer<SettingsSidePanel> (this)]
    {
        if (auto* panel = safe.getComponent())
            panel->runGoBack();
    });
}

void SettingsSidePanel::runGoBack()
{
    // Two quick presses can queue two calls; the second may find the root level and has nothing to
    // leave.
    if (path.isEmpty())
        return;

    // A copy, since the entry is removed on the next line; rebuild uses it to focus the row that
    // led into the level.
    const auto leftLevel = path[path.size() - 1];
    path.remove (path.size() - 1);

    const auto scrollPosition = savedScrollPositions.isEmpty() ? 0 : savedScrollPositions.getLast();

    if (! savedScrollPositions.isEmpty())
        savedScrollPositions.removeLast();

    rebuild (leftLevel);
    // Set after rebuild, because focusing the row may have scrolled the list.
    viewport.setViewPosition (0, scrollPosition);
}

// The item comes by value and moves into the message, because the row that holds the click handler
// can be deleted before or while the message runs.
void SettingsSidePanel::activateAsync (juce::PopupMenu::Item item, Behaviour behaviour)
{
    // The flag stays set until runActivation starts, so a second click before then is ignored.
    if (activationPending || ! item.isEnabled)
        return;

    activationPending = true;
    juce::MessageManager::callAsync ([safe = SafePointer<SettingsSidePanel> (this), item = std::move (item), behaviour]
    {
        if (auto* panel = safe.getComponent())
            panel->runActivation (item, behaviour);
    });
}

void SettingsSidePanel::runActivation (const juce::PopupMenu::Item& item, Behaviour behaviour)
{
    activationPending = false;

    // A submenu opens in place whatever its behaviour says, and the item's own action, if it has
    // one, is not run.
    if (item.subMenu != nullptr)
    {
        savedScrollPositions.add (viewport.getViewPositionY());
        path.add (item.text);
        rebuild ({});
        viewport.setViewPosition (0, 0);

        if (isShowing())
            backButton.grabKeyboardFocus();

        return;
    }

    // Dismissing and the item's own action may each delete this panel: keep copies and a weak
    // reference, and touch no member once either has run unless the panel is still there.
    const SafePointer<SettingsSidePanel> safe (this);
    const auto chosen = onItemChosen;
    const auto keepsOpen = behaviour != Behaviour::closeOnActivate;

    // Closing comes before the action; if the panel is deleted here, the rest of the method works
    // on item and local copies alone.
    if (! keepsOpen)
    {
        const auto dismiss = onDismiss;

        if (dismiss)
            dismiss();
    }

    // An item's own action wins over onItemChosen; an item with neither an action nor a non-zero
    // ID does nothing.
    if (item.action)
        item.action();
    else if (item.itemID != 0 && chosen)
        chosen (item.itemID);

    if (keepsOpen && safe != nullptr)
    {
        const auto scrollPosition = viewport.getViewPositionY();
        // Rebuilding fetches the menu again, so a changed tick shows; the scroll position is put
        // back afterwards because focusing the row may move the view.
        rebuild (item.text);
        viewport.setViewPosition (0, scrollPosition);
    }
}

//==============================================================================
void SettingsSidePanel::mouseDown (const juce::MouseEvent& event)
{
    if (! cardBounds.contains (event.getPosition()))
        dismissAsync();
}

bool SettingsSidePanel::keyPressed (const juce::KeyPress& key)
{
    if (key.isKeyCode (juce::KeyPress::escapeKey))
    {
        dismissAsync();
        return true;
    }

    if (key.isKeyCode (juce::KeyPress::leftKey))
    {
        if (path.isEmpty())
            return false;

        goBackAsync();
        return true;
    }

    if (key.isKeyCode (juce::KeyPress::tabKey) || key.isKeyCode (juce::KeyPress::upKey) || key.isKeyCode (juce::KeyPress::downKey))
    {
        moveFocus (key);
        // Returning true keeps JUCE from moving the focus by Tab itself.
        return true;
    }

    return false;
}

void SettingsSidePanel::moveFocus (const juce::KeyPress& key)
{
    std::vector<PanelButton*> order;

    if (backButton.isVisible())
        order.push_back (&backButton);

    order.push_back (&closeButton);

    // Disabled rows are left out, so the keys step over them.
    for (auto* row : rows)
        if (row->isEnabled())
            order.push_back (row);

    const auto count = (int) order.size();
    int focused = -1;

    for (int index = 0; index < count; ++index)
        if (order[(size_t) index]->hasKeyboardFocus (true))
            focused = index;

    // Both directions wrap. With 5 buttons, forward from 4 gives 5 % 5 = 0 and backwards from 0
    // gives 4. With no focus, -1 goes forward to 0 and, raised to 0 by jmax, backwards to 4.
    // closeButton is in the list, so count is at least 1.
    const auto backwards = key.isKeyCode (juce::KeyPress::upKey) || key.getModifiers().isShiftDown();
    const auto target = backwards ? (juce::jmax (focused, 0) + count - 1) % count : (focused + 1) % count;

    auto* button = order[(size_t) target];
    button->showFocusRing = true;
    button->grabKeyboardFocus();
    button->repaint();
}

//==============================================================================
void SettingsSidePanel::resized()
{
    contentHeight = 0;

    for (auto* row : rows)
    {
        if (row->gapAbove != 0)
            row->gapAbove = groupGap;

        contentHeight += rowHeight + row->gapAbove;
    }

    const auto availableWidth = juce::jmax (getWidth() - 2 * cardMargin, 0);
    const auto cardWidth = juce::jmin (availableWidth, maximumCardWidth);
    // The card stays at the right, 10 from the edge. A panel 1000 wide gives an available width of
    // 980, a card of 325 and x 980 - 325 + 10 = 665, so the card ends at 990.
    cardBounds = { availableWidth - cardWidth + cardMargin, cardMargin, cardWidth,
                   juce::jmin (contentHeight + headerHeight + 3 * inset, juce::jmax (getHeight() - 2 * cardMargin, 0)) };

    closeButton.setBounds (cardBounds.getRight() - headerHeight - headerButtonMargin, cardBounds.getY() + inset, headerHeight, headerHeight);
    backButton.setBounds (cardBounds.getX() + headerButtonMargin, cardBounds.getY() + inset, headerHeight, headerHeight);
    // An uncut card is contentHeight + headerHeight + 3 * inset tall, and taking off the header
    // and the three insets leaves exactly contentHeight; the list scrolls only when the panel's
    // height cuts the card.
    viewport.setBounds (cardBounds.getX() + inset, cardBounds.getY() + 2 * inset + headerHeight,
                        juce::jmax (cardBounds.getWidth() - 2 * inset, 0),
                        juce::jmax (juce::jmax (cardBounds.getHeight() - 2 * inset, 0) - headerHeight - inset, 0));

    const auto needsScrollBar = contentHeight > viewport.getHeight();
    // The 8 pixels are the 5 of the bar and 3 of space; a viewport 300 wide gives rows 292 wide.
    const auto contentWidth = needsScrollBar ? juce::jmax (viewport.getWidth() - scrollBarRoom, 0) : viewport.getWidth();
    content.setSize (contentWidth, contentHeight);

    // A list that fits again must not stay shifted by an earlier scroll.
    if (! needsScrollBar)
        viewport.setViewPosition (0, 0);

    int y = 0;

    for (auto* row : rows)
    {
        y += row->gapAbove;
        row->setBounds (0, y, contentWidth, rowHeight);
        y += rowHeight;
    }

    repaint();
}

void SettingsSidePanel::paint (juce::Graphics& g)
{
    g.fillAll (Palette::dimOverlay);

    juce::DropShadow (juce::Colours::black.withAlpha (0.35f), 18, { -3, 3 }).drawForRectangle (g, cardBounds);

    const auto card = cardBounds.toFloat();
    g.setColour (Palette::cardBackground);
    g.fillRoundedRectangle (card, cardCorner);
    g.setColour (Palette::border);
    g.drawRoundedRectangle (card.getX() + 0.5f, card.getY() + 0.5f, juce::jmax (card.getWidth() - 1.0f, 0.0f),
                            juce::jmax (card.getHeight() - 1.0f, 0.0f), cardCorner, 1.0f);

    auto titleWidth = juce::jmax (cardBounds.getWidth() - 36, 0);
    // The title is centred in the strip above the viewport, which starts headerHeight + 2 * inset
    // below the card's top.
    const auto titleHeight = juce::jmin (juce::jmax (cardBounds.getHeight(), 0), headerHeight + 2 * inset);
    auto titleX = cardBounds.getX() + titleLeft;

    if (! path.isEmpty())
    {
        // Each reserve is capped at the width still left, so titleWidth cannot fall below 0 in a
        // narrow card.
        const auto backRoom = juce::jmin (titleWidth, headerHeight + 6);
        titleX += backRoom;
        titleWidth -= backRoom;
    }

    titleWidth -= juce::jmin (titleWidth, headerHeight + 2);

    g.setColour (Palette::titleText);
    g.setFont (panelFont (*this, 17.0f, true));
    g.drawFittedText (path.isEmpty() ? juce::String ("Settings") : path[path.size() - 1],
                      { titleX, cardBounds.getY(), titleWidth, titleHeight }, juce::Justification::centredLeft, 1);
}
} // namespace tivorn
