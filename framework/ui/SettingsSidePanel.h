#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

namespace tivorn
{
/** Shows a juce::PopupMenu as a card of large, keyboard-navigable rows over the component it is
    attached to, instead of as a popup. Sub-menus replace the list in place; after every action that
    keeps the panel open the menu is asked for afresh, so ticks and summaries show the current state.

    Every navigation and activation step is posted to the message loop and holds only a weak
    reference to the panel: the owner may delete the panel (inside onDismiss, or from an item's
    action) while a step is still queued, and that step then does nothing. Message thread only. */
class SettingsSidePanel final : public juce::Component,
                                public juce::ComponentListener
{
public:
    /** How activating a row acts. */
    enum class Behaviour : int
    {
        closeOnActivate = 0, /**< the panel is dismissed first, then the item runs */
        toggle = 1,          /**< drawn as a switch; the panel stays open */
        choice = 2,          /**< drawn with a tick when ticked; the panel stays open */
        stayOpen = 3         /**< drawn like closeOnActivate; the panel stays open */
    };

    using MenuProvider = std::function<juce::PopupMenu()>;
    using BehaviourClassifier = std::function<Behaviour (const juce::StringArray& path, const juce::PopupMenu::Item& item)>;

    /** onDismiss closes the panel: the owner deletes it from inside that function. */
    SettingsSidePanel (MenuProvider menuProvider, BehaviourClassifier behaviourClassifier,
                       std::function<void (int)> onItemChosen, std::function<void()> onDismiss);
    ~SettingsSidePanel() override;

    //==============================================================================
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void resized() override;

    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    void componentBeingDeleted (juce::Component&) override;

    //==============================================================================
    /** Covers the target as a child of it, follows its size and takes keyboard focus. */
    void attachTo (juce::Component& target);
    /** Asks the provider for the menu, walks the path to the shown level and makes the rows again;
        the row with the given text (when not empty) gets keyboard focus. */
    void rebuild (const juce::String& itemToFocus);

    void dismissAsync();
    void goBackAsync();
    /** Refused while another activation is queued or when the item is disabled. */
    void activateAsync (juce::PopupMenu::Item item, Behaviour behaviour);

    //==============================================================================
    /** A button of the panel: it shows a focus ring only after keyboard use, and a touch drag
        that started on it (scrolling the list) never clicks it. */
    class PanelButton : public juce::Button
    {
    public:
        explicit PanelButton (const juce::String& name);

        void mouseDown (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override;
        bool keyPressed (const juce::KeyPress&) override;
        void focusGained (FocusChangeType) override;

        bool showFocusRing = false;
        bool draggedSinceDown = false;

    protected:
        bool isShowingFocus() const { return showFocusRing && hasKeyboardFocus (false); }
    };

    /** The close button, or the back button (isBack) while a sub-menu is shown. */
    class HeaderButton final : public PanelButton
    {
    public:
        HeaderButton (const juce::String& name, bool isBackButton);

        void paintButton (juce::Graphics&, bool highlighted, bool down) override;

        bool isBack = false;
    };

    /** One item of the shown menu. */
    class Row final : public PanelButton
    {
    public:
        Row (const juce::PopupMenu::Item& item, Behaviour behaviourToUse, bool isFirstInGroup, bool isLastInGroup);

        void focusGained (FocusChangeType) override;
        void paintButton (juce::Graphics&, bool highlighted, bool down) override;

        int gapAbove = 0;
        std::function<void()> onFocusGained;
        Behaviour behaviour = Behaviour::closeOnActivate;
        bool hasSubMenu = false;
        bool ticked = false;
        bool firstInGroup = false;
        bool lastInGroup = false;
        juce::String summary;
    };

    //==============================================================================
    // Read by tests and by the owner.
    const juce::StringArray& getPath() const noexcept { return path; }
    const juce::Array<int>& getSavedScrollPositions() const noexcept { return savedScrollPositions; }
    int getNumRows() const noexcept { return rows.size(); }
    Row* getRow (int index) const noexcept { return rows[index]; }
    /** The first row with this text, or null. */
    Row* findRow (const juce::String& text) const;
    juce::Rectangle<int> getCardBounds() const noexcept { return cardBounds; }
    int getContentHeight() const noexcept { return contentHeight; }
    bool isActivationPending() const noexcept { return activationPending; }
    juce::Viewport& getViewport() noexcept { return viewport; }
    HeaderButton& getCloseButton() noexcept { return closeButton; }
    HeaderButton& getBackButton() noexcept { return backButton; }
    juce::Component* getAttachedComponent() const noexcept { return attachedTo.get(); }

private:
    /** Arrow keys navigate the rows instead of nudging the scroll bar. */
    class RowViewport final : public juce::Viewport
    {
    public:
        bool keyPressed (const juce::KeyPress&) override { return false; }
    };

    void runActivation (const juce::PopupMenu::Item& item, Behaviour behaviour);
    void runGoBack();
    juce::PopupMenu menuAtPath();
    void addRow (const juce::PopupMenu::Item& item, bool firstInGroup, bool lastInGroup);
    void scrollIntoView (const Row& row);
    void moveFocus (const juce::KeyPress& key);
    void followAttachedComponent();

    juce::WeakReference<juce::Component> attachedTo;
    MenuProvider menuProvider;
    BehaviourClassifier behaviourClassifier;
    std::function<void (int)> onItemChosen;
    std::function<void()> onDismiss;
    juce::StringArray path;
    juce::Array<int> savedScrollPositions;
    juce::Component content;
    RowViewport viewport;
    HeaderButton closeButton { "Close settings", false };
    HeaderButton backButton { "Back", true };
    juce::OwnedArray<Row> rows;
    juce::Rectangle<int> cardBounds;
    int inset = 12;
    int headerHeight = 32;
    int rowHeight = 38;
    int groupGap = 8;
    int contentHeight = 0;
    bool activationPending = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsSidePanel)
};
} // namespace tivorn
