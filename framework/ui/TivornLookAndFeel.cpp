/*
 * Supplies the colours, fonts and drawing routines that JUCE calls for buttons, menus, labels,
 * tooltips and the resize corner. Fonts mostly come from two embedded typefaces, either taken
 * directly or through getTypefaceForFont, which maps generic names to them; labels with Chinese,
 * Japanese or Korean text switch to a fallback face. The constructor fills the colour table, and
 * the drawing methods read it back, some from the component so that its own colours win, some from
 * this object. Tooltip measuring and painting share one layout function and must keep doing so for
 * the text to fit its window.
 */
#include "framework/ui/TivornLookAndFeel.h"

#include <cmath>
#include <cstring>

#include "framework/ui/CjkFallbackFonts.h"
#include "framework/ui/TivornTypefaces.h"

namespace
{
const juce::Colour nearBlack { 0xff202020 };
const juce::Colour lightGrey { 0xffd2d2d2 };
const juce::String knobFaceName = "TivornKnob";

// The resize corner: a thick L along the right and bottom edges, round ends, rounded outer corner.
const char* const cornerResizerSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">)"
    R"(<path fill="#000000" d="M386.55 38.4a87.05 87.05 0 0 1 87.05 87.05v261.1a87.05 87.05 0 0 1-87.05 87.05)"
    R"(h-261.1a87.05 87.05 0 0 1 0-174.1h174.05V125.45a87.05 87.05 0 0 1 87.05-87.05z"/></svg>)";

// A font built from a typeface starts at a default height, so the wanted height is applied
// afterwards.
juce::Font onTypeface (const juce::Typeface::Ptr& typeface, float height)
{
    return juce::Font (typeface).withHeight (height);
}

bool inRange (juce::juce_wchar c, juce::juce_wchar low, juce::juce_wchar high) { return c >= low && c <= high; }
} // namespace

namespace tivorn
{
TivornLookAndFeel::TivornLookAndFeel()
{
    const auto transparent = juce::Colours::transparentBlack;

    // Changing this does not recolour the menu box: drawPopupMenuBackground takes its fill from
    // highlightedBackgroundColourId.
    setColour (juce::PopupMenu::backgroundColourId, transparent);
    setColour (juce::PopupMenu::textColourId, nearBlack);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, lightGrey);
    setColour (juce::PopupMenu::highlightedTextColourId, nearBlack.darker (0.5f));
    setColour (juce::PopupMenu::headerTextColourId, nearBlack);
    setColour (juce::Label::textColourId, nearBlack);
    setColour (juce::Label::textWhenEditingColourId, nearBlack);
    setColour (juce::ComboBox::textColourId, juce::Colour (0xffd2d2d2));
    setColour (juce::ComboBox::arrowColourId, juce::Colour (0xffd2d2d2));
    // These two bubble colours also paint the rounded boxes of the knob popups, unless the knob
    // has its own.
    setColour (juce::BubbleComponent::backgroundColourId, lightGrey.withAlpha (0.95f));
    setColour (juce::BubbleComponent::outlineColourId, lightGrey.darker (0.4f).withAlpha (0.45f));
    setColour (juce::TooltipWindow::backgroundColourId, lightGrey);
    setColour (juce::TooltipWindow::textColourId, nearBlack);
    setColour (juce::TextButton::buttonColourId, lightGrey.withAlpha (0.5f));
    setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff202020).brighter (0.14f));
    // Serves as the button outline in drawButtonBackground. The button text uses textColourOnId in
    // both toggle states.
    setColour (juce::TextButton::textColourOffId, juce::Colour (0xff000000));
    setColour (juce::TextButton::textColourOnId, nearBlack);
    setColour (juce::ToggleButton::textColourId, nearBlack);
    setColour (juce::ToggleButton::tickColourId, nearBlack);
    setColour (juce::TextEditor::backgroundColourId, transparent);
    setColour (juce::TextEditor::textColourId, nearBlack);
    // Drawn by drawToggleButton as well: the focused outline below is the colour of its keyboard
    // focus frame, which is therefore invisible by default.
    setColour (juce::TextEditor::outlineColourId, transparent);
    setColour (juce::TextEditor::focusedOutlineColourId, transparent);
    setColour (juce::TextEditor::highlightColourId, lightGrey.darker (0.3f));
    setColour (juce::TextEditor::highlightedTextColourId, nearBlack.darker (0.3f));
    setColour (juce::CaretComponent::caretColourId, nearBlack.brighter (0.3f));
    setColour (juce::ScrollBar::thumbColourId, lightGrey.darker (0.3f));
    setColour (juce::ListBox::backgroundColourId, transparent);
    setColour (juce::ListBox::textColourId, nearBlack);
    setColour (juce::Slider::thumbColourId, juce::Colour (0xff35495e).brighter (0.5f));
    setColour (juce::Slider::trackColourId, juce::Colour (0xff35495e));
    setColour (juce::Slider::backgroundColourId, juce::Colour (0xff18191a));

    setUsingNativeAlertWindows (true);
}

TivornLookAndFeel::~TivornLookAndFeel() = default;

//==============================================================================
int TivornLookAndFeel::detectCjkScript (const juce::String& text)
{
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        if (inRange (c, 0x3040, 0x30ff) || inRange (c, 0x31f0, 0x31ff))
            return 1;

        if (inRange (c, 0xac00, 0xd7af) || inRange (c, 0x1100, 0x11ff) || inRange (c, 0x3130, 0x318f))
            return 2;

        // Besides the main ideograph block this covers an extension block, the compatibility
        // ideographs and code points above 0xffff, which getAndAdvance delivers as one character.
        if (inRange (c, 0x3400, 0x4dbf) || inRange (c, 0x4e00, 0x9fff) || inRange (c, 0xf900, 0xfaff)
            || inRange (c, 0x20000, 0x323af))
            return 3;
    }

    return 0;
}

// Takes the typeface offered by CjkFallbackFonts first and asks the system for the script's face
// name only if there is none. The script must be one of the non-zero results of detectCjkScript.
juce::Font TivornLookAndFeel::getCjkFallbackFont (const juce::Font& font, int script)
{
    auto typeface = CjkFallbackFonts::getTypeface (script, font.isBold());

    if (typeface == nullptr)
        typeface = juce::Typeface::createSystemTypefaceFor (
            juce::Font (CjkFallbackFonts::getFaceName (script), font.getHeight(), font.getStyleFlags()));

    // Without any such font on the machine the label keeps its own font.
    if (typeface == nullptr || typeface->getName().isEmpty())
        return font;

    // A font made from a typeface has default metrics, so height, horizontal scale and kerning are
    // copied over. The weight is already part of the chosen typeface.
    return juce::Font (typeface)
        .withHeight (font.getHeight())
        .withHorizontalScale (font.getHorizontalScale())
        .withExtraKerningFactor (font.getExtraKerningFactor());
}

// Wraps at 400 pixels with lines of similar length. getTooltipBounds measures this layout and
// drawTooltip paints it, so a change of font or width here reaches both.
juce::TextLayout TivornLookAndFeel::layoutTooltipText (const juce::String& text, juce::Colour colour)
{
    constexpr float maximumWidth = 400.0f;

    juce::AttributedString attributed;
    attributed.setJustification (juce::Justification::centred);
    attributed.append (text, getPopupMenuFont(), colour);

    juce::TextLayout layout;
    layout.createLayoutWithBalancedLineLengths (attributed, maximumWidth);
    return layout;
}

//==============================================================================
int TivornLookAndFeel::getMinimumScrollbarThumbSize (juce::ScrollBar& scrollBar)
{
    // The shorter side is the bar's thickness, so the thumb stays at least twice as long as it is
    // thick: 20 pixels for a bar of 10 by 200.
    return 2 * juce::jmin (scrollBar.getWidth(), scrollBar.getHeight());
}

// Decides by family name: the default sans-serif name, the knob's face name and the embedded
// families all end on the embedded pair, and other names go to the base class.
juce::Typeface::Ptr TivornLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    const auto& name = font.getTypefaceName();

    // A font already on an embedded typeface carries that typeface's family name; the base would
    // look the name up among the installed fonts, which need not include it.
    const bool embeddedFamily = name == TivornTypefaces::getRegular()->getName() || name == TivornTypefaces::getBold()->getName();

    // The flags are compared as a whole, so bold on its own picks the bold face and any other
    // combination the regular one.
    if (name == juce::Font::getDefaultSansSerifFontName() || name == knobFaceName || embeddedFamily)
        return font.getStyleFlags() == juce::Font::bold ? TivornTypefaces::getBold() : TivornTypefaces::getRegular();

    return juce::LookAndFeel::getTypefaceForFont (font);
}

// Fixes the typeface inside the font. JUCE resolves a font known only by name through the default
// look-and-feel, which need not be the one a component uses. When that look-and-feel yields no
// named typeface, the font comes back unchanged.
juce::Font TivornLookAndFeel::withTypefaceOf (juce::LookAndFeel& lookAndFeel, const juce::Font& font)
{
    const auto typeface = lookAndFeel.getTypefaceForFont (font);

    if (typeface == nullptr || typeface->getName().isEmpty())
        return font;

    return juce::Font (typeface)
        .withHeight (font.getHeight())
        .withHorizontalScale (font.getHorizontalScale())
        .withExtraKerningFactor (font.getExtraKerningFactor());
}

//==============================================================================
void TivornLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                              const juce::Colour& backgroundColour,
                                              bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    auto baseColour = backgroundColour.withMultipliedAlpha (button.isEnabled() ? 0.9f : 0.5f);

    if (shouldDrawButtonAsHighlighted)
        baseColour = baseColour.darker (0.15f);

    // Read from this object and not from the button, so a colour set on a single button leaves its
    // outline as it is.
    auto outlineColour = findColour (juce::TextButton::textColourOffId);

    if (shouldDrawButtonAsDown)
        outlineColour = outlineColour.darker (0.2f);

    // One pixel less than the button, drawn from 0.5, keeps the whole 1 pixel stroke inside: an 80
    // by 24 button is outlined from 0.5 to 79.5 and from 0.5 to 23.5.
    const auto width = (float) button.getWidth() - 1.0f;
    const auto height = (float) button.getHeight() - 1.0f;

    // A button one pixel wide or high leaves no area for a path.
    if (width <= 0.0f || height <= 0.0f)
        return;

    constexpr float cornerSize = 6.0f;
    const bool left = button.isConnectedOnLeft();
    const bool right = button.isConnectedOnRight();
    const bool top = button.isConnectedOnTop();
    const bool bottom = button.isConnectedOnBottom();

    juce::Path outline;
    // A corner is rounded only if neither of its two sides touches a neighbour. A button joined on
    // the left gets square left corners and round right ones, so a row of joined buttons looks
    // like one piece.
    outline.addRoundedRectangle (0.5f, 0.5f, width, height, cornerSize, cornerSize,
                                 ! (left || top), ! (right || top), ! (left || bottom), ! (right || bottom));

    g.setColour (baseColour);
    g.fillPath (outline);
    g.setColour (outlineColour);
    g.strokePath (outline, juce::PathStrokeType (1.0f));
}

juce::Font TivornLookAndFeel::getTextButtonFont (juce::TextButton&, int)
{
    return onTypeface (TivornTypefaces::getRegular(), 16.0f);
}

void TivornLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // The height argument has no effect; the font is 16 high for each button.
    const auto font = getTextButtonFont (button, button.getHeight());
    g.setFont (font);
    g.setColour (button.findColour (juce::TextButton::textColourOnId)
                     .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));

    // Both indents shrink with the button so that small ones keep some room for text. An 80 by 24
    // button gets 4 above and below and min(24 / 8 + 2, 16) = 5 at the sides, which leaves 70 by
    // 16.
    const int topIndent = juce::jmin (4, button.proportionOfHeight (0.5f));
    const int sideIndent = juce::jmin (juce::jmin (button.getWidth(), button.getHeight()) / 8 + 2,
                                       juce::roundToInt (font.getHeight()));

    g.drawText (button.getButtonText(), sideIndent, topIndent, button.getWidth() - 2 * sideIndent,
                button.getHeight() - 2 * topIndent, juce::Justification::centred, true);
}

void TivornLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button,
                                          bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    if (button.hasKeyboardFocus (true))
    {
        g.setColour (button.findColour (juce::TextEditor::focusedOutlineColourId));
        g.drawRect (0, 0, button.getWidth(), button.getHeight(), 1);
    }

    // Sizes the tick box only; the text has a fixed height of 16. A button 24 high gives min(18,
    // 14) = 14 and a tick width of 15.4, so the text starts at 15 + 5 = 20.
    const auto fontSize = juce::jmin (0.75f * (float) button.getHeight(), 14.0f);
    const auto tickWidth = fontSize * 1.1f;

    drawTickBox (g, button, 4.0f, ((float) button.getHeight() - tickWidth) / 2.0f, tickWidth, tickWidth,
                 button.getToggleState(), button.isEnabled(), shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);

    g.setColour (button.findColour (juce::ToggleButton::textColourId));
    g.setFont (onTypeface (TivornTypefaces::getRegular(), 16.0f));

    // setOpacity acts on the current colour, so it has to follow setColour.
    if (! button.isEnabled())
        g.setOpacity (0.5f);

    const auto tick = (int) tickWidth;
    g.drawFittedText (button.getButtonText(), tick + 5, 0, button.getWidth() - tick - 7, button.getHeight(),
                      juce::Justification::centredLeft, 10);
}

// Draws a circle with a dot when ticked. The enabled, highlighted and pressed states make no
// difference here; drawToggleButton dims only the text.
void TivornLookAndFeel::drawTickBox (juce::Graphics& g, juce::Component& component, float x, float y, float w,
                                     float h, bool ticked, bool, bool, bool)
{
    // A tick width of 15.4 gives a circle of 10.78, centred in the given height and moved half a
    // pixel down.
    const auto boxSize = 0.7f * w;
    const juce::Rectangle<float> box (x - 2.0f, y + (h - boxSize) / 2.0f + 0.5f, boxSize, boxSize);

    g.setColour (component.findColour (juce::ToggleButton::textColourId));
    g.drawEllipse (box, 1.0f);

    if (ticked)
    {
        // Leaves 3 pixels to the circle on each side: 10.78 gives a dot of 4.78. The lower bound
        // keeps the size from going negative in a circle under 6 pixels.
        const auto dot = juce::jmax (boxSize - 6.0f, 0.0f);
        g.setColour (component.findColour (juce::ToggleButton::tickColourId));
        g.fillEllipse (box.getX() + 3.0f, box.getY() + 3.0f, dot, dot);
    }
}

//==============================================================================
void TivornLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (juce::Colours::transparentBlack);

    const juce::Rectangle<float> area (0.0f, 0.0f, (float) width, (float) height);
    // The menu is filled with the highlight colour, which is why drawPopupMenuItem has to darken
    // that colour for the highlighted row.
    g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId).withAlpha (popupAlpha));
    g.fillRoundedRectangle (area, 7.0f);
    g.setColour (juce::Colour (0xffd2d2d2).darker (0.4f).withAlpha (0.45f));
    g.drawRoundedRectangle (area, 7.0f, 1.0f);
}

void TivornLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                           bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                           const juce::String& text, const juce::String& shortcutKeyText,
                                           const juce::Drawable* icon, const juce::Colour* textColourToUse)
{
    auto font = getPopupMenuFont();
    g.setFont (font);

    if (isSeparator)
    {
        auto line = area.reduced (5, 0);
        // Moves down to the middle row and paints one pixel there: with a height of 11, 5 rows are
        // removed, one is drawn and 5 remain. The limit keeps the removal within the row's height.
        line.removeFromTop (juce::jmin (juce::roundToInt ((float) line.getHeight() / 2.0f - 0.5f), line.getHeight()));
        g.setColour (findColour (juce::PopupMenu::textColourId).withAlpha (0.3f));
        g.fillRect (line.removeFromTop (1));
        return;
    }

    const auto x = area.getX() + 1;
    const auto y = area.getY() + 1;
    // Clamped so that a very small row gives empty shapes instead of negative sizes. A row of 200
    // by 24 at the origin gives x and y 1, w 198 and h 22.
    const auto w = juce::jmax (area.getWidth() - 2, 0);
    const auto h = juce::jmax (area.getHeight() - 2, 0);

    auto colour = textColourToUse != nullptr ? *textColourToUse : findColour (juce::PopupMenu::textColourId);

    if (isHighlighted)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId).darker (highlightDarken).withAlpha (popupAlpha));
        g.fillRoundedRectangle ((float) (area.getX() + 5), (float) (area.getY() + 3), (float) (w - 8), (float) (h - 4), 3.0f);
        // Replaces a colour passed in by the caller too, so a custom item colour shows only while
        // the item is not highlighted.
        colour = findColour (juce::PopupMenu::highlightedTextColourId);
    }

    // Comes after the choice of colour, so that disabled items are dimmed whichever colour was
    // picked.
    if (! isActive)
        colour = colour.withMultipliedAlpha (0.3f);

    g.setColour (colour);

    const auto iconSide = (float) juce::jmax (juce::jmin (w, h) - 2, 0);
    const auto iconColumn = (float) juce::jmax (h - 2, 0);

    // An icon takes the place of the tick mark: a ticked item that has an icon shows only the
    // icon. In the 200 by 24 row the icon gets 14 by 14 pixels at (9, 5).
    if (icon != nullptr)
    {
        icon->drawWithin (g, { (float) (x + 8), (float) (y + 4), juce::jmax (iconSide - 6.0f, 0.0f), juce::jmax (iconColumn - 6.0f, 0.0f) },
                          juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize, 1.0f);
    }
    else if (isTicked)
    {
        // A small dot rather than a tick shape.
        g.fillEllipse ((float) area.getX() + iconSide / 2.0f + 4.0f,
                       (float) area.getY() + iconColumn / 2.0f - 2.0f + tickYOffset, 6.0f, 6.0f);
    }

    // Keeps a square column at the left for icon or dot, whether used or not, so that the texts
    // line up. In the example row textX is 23, and the text area starts at 30 and is 176 - 9 = 167
    // wide.
    auto textX = (float) (x + juce::jmin (w, h));
    auto textWidth = (float) (w - juce::jmin (w, h));

    if (hasSubMenu)
    {
        const auto arrowHeight = 0.65f * font.getAscent();
        // Limited to the space left for text, so the subtraction below cannot make the text width
        // negative.
        const auto arrowWidth = juce::jmin (textWidth, (float) (int) arrowHeight);
        const auto arrowX = textX + textWidth - arrowWidth - 5.0f;
        const auto centreY = (float) y + (float) h / 2.0f;

        juce::Path arrow;
        arrow.addTriangle (arrowX, centreY - arrowHeight / 2.0f, arrowX, centreY + arrowHeight / 2.0f,
                           arrowX + 0.6f * arrowHeight, centreY);
        g.fillPath (arrow);
        textWidth -= arrowWidth;
    }

    const juce::Rectangle<int> textArea (juce::roundToInt (textX + 7.0f), y - 1,
                                         juce::roundToInt (textWidth - juce::jmin (textWidth, 9.0f)), h);
    g.drawFittedText (text, textArea, juce::Justification::centredLeft, 1);

    if (shortcutKeyText.isNotEmpty())
    {
        // Three quarters of the item font's height: 12 for the 16 of getPopupMenuFont.
        g.setFont (font.withHeight (font.getHeight() * 0.75f).withHorizontalScale (popupAlpha));
        g.drawText (shortcutKeyText, textArea, juce::Justification::centredRight, true);
    }
}

void TivornLookAndFeel::drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                    const juce::String& sectionName)
{
    g.setFont (onTypeface (TivornTypefaces::getBold(), 16.0f));
    g.setColour (findColour (juce::PopupMenu::headerTextColourId));
    // Sits at the bottom of the upper four fifths, which leaves a gap above the first item: a
    // header 30 high uses 24.
    g.drawFittedText (sectionName, area.getX() + 12, area.getY(), area.getWidth() - 16,
                      (int) ((float) area.getHeight() * 0.8f), juce::Justification::bottomLeft, 1);
}

// Tooltips are set in this font as well, so a new size here changes their bounds.
juce::Font TivornLookAndFeel::getPopupMenuFont()
{
    return onTypeface (TivornTypefaces::getRegular(), 16.0f).withExtraKerningFactor (0.01f);
}

// A menu too long for its space scrolls without arrows at its ends.
void TivornLookAndFeel::drawPopupMenuUpDownArrow (juce::Graphics&, int, int, bool) {}

int TivornLookAndFeel::getDefaultMenuBarHeight() { return 24; }

// Places the menu inside the parent of its target, ahead of a parent named in the options. Without
// a target, or with one that has no parent, the options decide; if they name none either, JUCE
// opens the menu as a desktop window.
juce::Component* TivornLookAndFeel::getParentComponentForMenuOptions (const juce::PopupMenu::Options& options)
{
    if (auto* target = options.getTargetComponent())
        if (auto* parent = target->getParentComponent())
            return parent;

    return options.getParentComponent();
}

int TivornLookAndFeel::getPopupMenuBorderSize() { return 2; }

void TivornLookAndFeel::preparePopupMenuWindow (juce::Component& newWindow)
{
    // As a child component the menu must let what lies behind it be painted, or the corners
    // outside the rounded background would not be filled. Desktop windows keep the setting they
    // come with.
    if (newWindow.getParentComponent() != nullptr)
        newWindow.setOpaque (false);
}

//==============================================================================
void TivornLookAndFeel::drawComboBox (juce::Graphics&, int, int, bool, int, int, int, int, juce::ComboBox&)
{
    // The combo-box classes draw themselves.
}

juce::Font TivornLookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return onTypeface (TivornTypefaces::getRegular(), 14.0f).withExtraKerningFactor (0.01f);
}

void TivornLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The label takes the full width, with no space kept for an arrow.
    label.setBounds (1, 1, box.getWidth(), box.getHeight() - 2);
    label.setFont (getComboBoxFont (box));
    label.repaint();
}

juce::PopupMenu::Options TivornLookAndFeel::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label)
{
    // The target also settles where the menu goes, since getParentComponentForMenuOptions puts it
    // into the box's parent. Rows take the label's height: a box 24 high has a label of 22 and so
    // rows of 22.
    return juce::PopupMenu::Options()
        .withTargetComponent (&box)
        .withMinimumWidth (box.getWidth())
        .withMaximumNumColumns (1)
        .withStandardItemHeight (label.getHeight());
}

//==============================================================================
juce::Font TivornLookAndFeel::getLabelFont (juce::Label& label)
{
    const auto labelFont = label.getFont();

    // Tested before the names below, so a label called "pluginName" or "ignoreFont" also gets the
    // fallback face when its text needs one.
    if (const auto script = detectCjkScript (label.getText()); script != 0)
        return getCjkFallbackFont (labelFont, script);

    if (label.getName() == "pluginName")
        return onTypeface (TivornTypefaces::getBold(), 27.0f).withExtraKerningFactor (0.01f);

    if (label.getName() == "ignoreFont")
        return labelFont;

    // Carries the size over in points, so the height in pixels can change when the two typefaces
    // have different metrics.
    return juce::Font (getTypefaceForFont (labelFont)).withPointHeight (labelFont.getHeightInPoints());
}

// Names no typeface, only the default family, so the face depends on who resolves it. The knob
// popups pass this font through withTypefaceOf for that reason.
juce::Font TivornLookAndFeel::getSliderPopupFont (juce::Slider&)
{
    return juce::Font (14.0f, juce::Font::plain).withExtraKerningFactor (0.01f);
}

//==============================================================================
juce::Rectangle<int> TivornLookAndFeel::getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                                         juce::Rectangle<int> parentArea)
{
    // Needed for its size alone, so the colour does not matter. The window is 18 wider and 9
    // higher than the text.
    const auto layout = layoutTooltipText (tipText, juce::Colours::black);
    const auto w = (int) (layout.getWidth() + 18.0f);
    const auto h = (int) (layout.getHeight() + 9.0f);

    // Opens towards the middle of the parent area. In an area of 800 by 600 at the origin, a tip
    // of 100 by 30 for the point (700, 500) goes to x = 700 - 12 - 100 = 588 and y = 500 - 6 - 30
    // = 464; from the upper left quarter it opens 24 to the right and 6 below. The last step pulls
    // it back inside the area.
    return juce::Rectangle<int> (screenPos.x > parentArea.getCentreX() ? screenPos.x - 12 - w : screenPos.x + 24,
                                 screenPos.y > parentArea.getCentreY() ? screenPos.y - 6 - h : screenPos.y + 6, w, h)
        .constrainedWithin (parentArea);
}

void TivornLookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, 3.0f);

    // The constructor does not set this colour, so the base class's value applies unless another
    // is set later.
    g.setColour (findColour (juce::TooltipWindow::outlineColourId));
    g.drawRoundedRectangle (0.5f, 0.5f, (float) juce::jmax (width - 1, 0), (float) juce::jmax (height - 1, 0), 3.0f, 1.0f);

    // The layout centres its lines across the width, which spreads the extra 18 pixels evenly.
    layoutTooltipText (text, findColour (juce::TooltipWindow::textColourId))
        .draw (g, { 0.0f, 0.0f, (float) width, (float) height });
}

//==============================================================================
void TivornLookAndFeel::drawCornerResizer (juce::Graphics& g, int w, int h, bool isMouseOver, bool)
{
    // The SVG is parsed anew on each paint. The result is null if it cannot be read, and the
    // corner then stays empty.
    auto icon = juce::Drawable::createFromImageData (cornerResizerSvg, std::strlen (cornerResizerSvg));

    if (icon == nullptr)
        return;

    // Looks for exactly the black used as fill in the SVG; another fill there would no longer be
    // recoloured, and hovering would make no visible difference.
    icon->replaceColour (juce::Colours::black, isMouseOver ? juce::Colours::lightgrey
                                                           : juce::Colours::lightgrey.withAlpha (0.3f));
    icon->drawWithin (g, { 2.0f, 2.0f, (float) (w - 4), (float) (h - 4) }, juce::RectanglePlacement::stretchToFit, 1.0f);
}

// Resizable components get no border drawn around them.
void TivornLookAndFeel::drawResizableFrame (juce::Graphics&, int, int, const juce::BorderSize<int>&) {}
} // namespace tivorn
