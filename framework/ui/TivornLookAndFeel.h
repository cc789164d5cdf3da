#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tivorn
{
/** The framework's look-and-feel: light popup menus and tooltips on a dark editor, the embedded
    Open Sans for every text in the default sans-serif face, CJK fallback fonts for label text,
    and a few button, toggle, combo-box and resize-corner drawings. Message thread only. */
class TivornLookAndFeel : public juce::LookAndFeel_V4
{
public:
    TivornLookAndFeel();
    ~TivornLookAndFeel() override;

    /** Amount by which the highlighted menu item's fill is darkened. */
    float highlightDarken = 0.06f;
    /** Alpha of the menu fill and of the highlighted item; also the shortcut text's horizontal scale. */
    float popupAlpha = 1.0f;
    /** Added to the vertical position of a ticked menu item's dot. */
    float tickYOffset = 0.0f;

    /** The first CJK script met in the text: 1 Japanese kana, 2 Korean, 3 Chinese ideographs,
        0 when the text has none. */
    static int detectCjkScript (const juce::String& text);

    /** A font for text of the given script (1 Japanese, 2 Korean, else Chinese) with the given
        font's height, horizontal scale and extra kerning. */
    static juce::Font getCjkFallbackFont (const juce::Font& font, int script);

    /** The font on the typeface the look-and-feel chooses for it, with its height, horizontal
        scale and kerning. Components that draw text themselves need this: JUCE resolves a font
        that has no typeface yet through the default look-and-feel, not the component's. */
    static juce::Font withTypefaceOf (juce::LookAndFeel& lookAndFeel, const juce::Font& font);

    /** The tooltip's text laid out centred in the popup-menu font, at most 400 wide. */
    juce::TextLayout layoutTooltipText (const juce::String& text, juce::Colour colour);

    //==============================================================================
    int getMinimumScrollbarThumbSize (juce::ScrollBar&) override;
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool shouldDrawButtonAsHighlighted,
                           bool shouldDrawButtonAsDown) override;
    void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float w, float h, bool ticked,
                      bool isEnabled, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    void drawPopupMenuSectionHeader (juce::Graphics&, const juce::Rectangle<int>& area,
                                     const juce::String& sectionName) override;
    juce::Font getPopupMenuFont() override;
    void drawPopupMenuUpDownArrow (juce::Graphics&, int width, int height, bool isScrollUpArrow) override;
    int getDefaultMenuBarHeight() override;
    juce::Component* getParentComponentForMenuOptions (const juce::PopupMenu::Options&) override;
    int getPopupMenuBorderSize() override;
    /** A menu shown inside a parent component is drawn over that parent, never as an opaque box:
        JUCE makes menus opaque on X servers without a compositing manager, which would leave the
        rounded corners undefined. */
    void preparePopupMenuWindow (juce::Component& newWindow) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox&, juce::Label&) override;

    juce::Font getLabelFont (juce::Label&) override;
    juce::Font getSliderPopupFont (juce::Slider&) override;

    juce::Rectangle<int> getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

    void drawCornerResizer (juce::Graphics&, int w, int h, bool isMouseOver, bool isMouseDragging) override;
    void drawResizableFrame (juce::Graphics&, int w, int h, const juce::BorderSize<int>&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TivornLookAndFeel)
};
} // namespace tivorn
