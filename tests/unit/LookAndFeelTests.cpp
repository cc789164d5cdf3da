/*
 * Exercises the look and feel in three ways: it asks for fonts, sizes and colours and compares
 * them with fixed values, it computes bounds by hand, and it draws into images and reads pixels
 * back. Label text goes first through the script detection; a CJK result leads to a fallback
 * typeface and any other text to an embedded face, so the font tests build on the detection table.
 * Typefaces are mostly compared by pointer, which works because the embedded ones are shared.
 * Tests that need the fallback fonts skip themselves when these are not installed. A look and feel
 * set on a component is taken off again before the test ends.
 */
#include <gtest/gtest.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include "framework/ui/CjkFallbackFonts.h"
#include "framework/ui/TivornLookAndFeel.h"
#include "framework/ui/TivornPalette.h"
#include "framework/ui/TivornTypefaces.h"
#include "support/ComponentSnapshot.h"

using tivorn::TivornLookAndFeel;

namespace
{
// Takes code points instead of literals, so the result does not depend on the encoding the
// compiler assumes for the source. juce_wchar holds a whole code point, which lets values above
// 0xffff such as 0x20000 pass as one character. An empty list gives an empty string.
juce::String fromCodePoints (std::initializer_list<juce::juce_wchar> codePoints)
{
    juce::String text;

    for (auto c : codePoints)
        text += juce::String::charToString (c);

    return text;
}

// Lets two glyphs be compared by shape: the outline is returned as its path text, so equal shapes
// give equal strings. Characters that the font lacks still map to a glyph in many fonts, which is
// why drawsRealGlyphs compares shapes and does not just ask whether a glyph came back.
juce::String outlineOf (juce::Typeface& typeface, juce::juce_wchar character)
{
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    typeface.getGlyphPositions (juce::String::charToString (character), glyphs, offsets);

    juce::Path outline;
    // getFirst() on an empty array returns 0, which is itself a valid glyph index. Without this
    // check a character with no glyph would return the outline of glyph 0 and not an empty string.
    if (! glyphs.isEmpty())
        typeface.getOutlineForGlyph (glyphs.getFirst(), outline);

    return outline.toString();
}

/** True when every character of the text has a real outline of its own, not the font's
    "missing glyph" box (the outline of an unassigned code point) and not nothing. */
bool drawsRealGlyphs (const juce::Font& font, const juce::String& text)
{
    auto typeface = font.getTypefacePtr();
    // Taken from the same typeface as the text, because each font has its own box shape and a
    // reference from another font would match nothing.
    const auto missing = outlineOf (*typeface, 0x0378);

    // getAndAdvance() decodes one full code point per step, so a character of several bytes is
    // looked up once and whole. Text with no characters passes.
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        // A space has an advance but no outline, so without this step any text of two words would
        // fail the empty-outline check below.
        if (c == ' ')
            continue;

        const auto outline = outlineOf (*typeface, c);

        if (outline.isEmpty() || outline == missing)
            return false;
    }

    return true;
}

// One lookup stands for the whole set: only script 1 is asked for, while the tests that skip on
// the answer also use scripts 2 and 3 and a bold face.
bool cjkFontsInstalled()
{
    return tivorn::CjkFallbackFonts::getTypeface (1, false) != nullptr;
}
} // namespace

// The result is a small code: 0 for no CJK, 1 for kana, 2 for hangul and 3 for ideographs. The
// scan skips characters outside the known ranges and stops at the first one inside, so later
// characters cannot change the answer.
TEST (LookAndFeelFonts, CjkScriptDetectionFollowsTheFirstCjkCodePoint)
{
    struct Case
    {
        juce::String text;
        int script;
    };

    // Ranges are probed at their ends, with a neighbour just outside where an off-by-one would
    // show: 0x303f gives 0 and 0x3040 gives 1, 0x9fff gives 3 and 0xa000 gives 0. The last three
    // rows mix scripts; 0xd55c before 0x4e2d gives 2, and the reverse order gives 3.
    const Case cases[] = {
        { "", 0 },
        { "Echo Time 120 ms", 0 },
        { fromCodePoints ({ 0x3040 }), 1 },  // first of hiragana
        { fromCodePoints ({ 0x3042 }), 1 },  // a
        { fromCodePoints ({ 0x30ff }), 1 },  // last of katakana
        { fromCodePoints ({ 0x31f0 }), 1 },  // katakana phonetic extension
        { fromCodePoints ({ 0x31ff }), 1 },
        { fromCodePoints ({ 0x303f }), 0 },  // just before kana
        { fromCodePoints ({ 0xac00 }), 2 },  // first hangul syllable
        { fromCodePoints ({ 0xd7af }), 2 },
        { fromCodePoints ({ 0x1100 }), 2 },  // hangul jamo
        { fromCodePoints ({ 0x11ff }), 2 },
        { fromCodePoints ({ 0x3130 }), 2 },  // compatibility jamo
        { fromCodePoints ({ 0x318f }), 2 },
        { fromCodePoints ({ 0xd7b0 }), 0 },
        { fromCodePoints ({ 0x3100 }), 0 },  // bopomofo is none of the three
        { fromCodePoints ({ 0x3400 }), 3 },  // extension A
        { fromCodePoints ({ 0x4dbf }), 3 },
        { fromCodePoints ({ 0x4e00 }), 3 },  // unified ideographs
        { fromCodePoints ({ 0x9fff }), 3 },
        { fromCodePoints ({ 0xa000 }), 0 },
        { fromCodePoints ({ 0xf900 }), 3 },  // compatibility ideographs
        { fromCodePoints ({ 0xfaff }), 3 },
        { fromCodePoints ({ 0x20000 }), 3 }, // supplementary planes, four UTF-8 bytes
        { fromCodePoints ({ 0x323af }), 3 },
        { fromCodePoints ({ 0x323b0 }), 0 },
        { "Preset " + fromCodePoints ({ 0xd55c, 0x4e2d }), 2 }, // Korean before Chinese
        { fromCodePoints ({ 0x4e2d, 0xd55c, 0x3042 }), 3 },    // Chinese first
        { "x" + fromCodePoints ({ 0x00e9, 0x3042 }), 1 },      // accented Latin does not count
    };

    // The text is added to the failure message because the line number is the same for all rows of
    // the table.
    for (const auto& c : cases)
        EXPECT_EQ (TivornLookAndFeel::detectCjkScript (c.text), c.script) << c.text.toStdString();
}

TEST (LookAndFeelFonts, EmbeddedTypefacesAreOpenSansBoldAndRegularSharedByEveryInstance)
{
    const auto bold = tivorn::TivornTypefaces::getBold();
    const auto regular = tivorn::TivornTypefaces::getRegular();
    ASSERT_NE (bold, nullptr);
    ASSERT_NE (regular, nullptr);
    EXPECT_EQ (bold->getName(), "Open Sans");
    EXPECT_EQ (bold->getStyle(), "Bold");
    EXPECT_EQ (regular->getName(), "Open Sans");
    EXPECT_EQ (regular->getStyle(), "Regular");

    // Two instances and two heights are used at once: an equal pointer shows that neither a new
    // look and feel nor another size creates a second typeface.
    TivornLookAndFeel first, second;
    EXPECT_EQ (first.getTypefaceForFont (juce::Font (12.0f)).get(), second.getTypefaceForFont (juce::Font (20.0f)).get());
}

// The style has to equal bold exactly. Bold with underlined still has the bold bit set but is
// expected to give the regular face, so replacing the comparison by a bit test would break the
// combined rows.
TEST (LookAndFeelFonts, DefaultFaceAndKnobFaceMapToOpenSansBoldOnlyForBoldAlone)
{
    TivornLookAndFeel lnf;
    // These raw pointers serve as identities only; the test compares them and does not read
    // through them.
    const auto* bold = tivorn::TivornTypefaces::getBold().get();
    const auto* regular = tivorn::TivornTypefaces::getRegular().get();
    const auto sans = juce::Font::getDefaultSansSerifFontName();

    struct Case
    {
        juce::String face;
        int style;
        const juce::Typeface* expected;
    };

    const Case cases[] = {
        { sans, juce::Font::plain, regular },
        { sans, juce::Font::bold, bold },
        { sans, juce::Font::italic, regular },
        { sans, juce::Font::bold | juce::Font::italic, regular },
        { sans, juce::Font::bold | juce::Font::underlined, regular },
        { "TivornKnob", juce::Font::plain, regular },
        { "TivornKnob", juce::Font::bold, bold },
    };

    for (const auto& c : cases)
        EXPECT_EQ (lnf.getTypefaceForFont (juce::Font (c.face, 14.0f, c.style)).get(), c.expected)
            << c.face << " style " << c.style;

    // Any other face goes to the ordinary lookup.
    const auto other = lnf.getTypefaceForFont (juce::Font (juce::Font::getDefaultSerifFontName(), 14.0f, juce::Font::bold));
    // Bold is requested on the serif face so that a lookup which only looked at the style, and
    // ignored the face name, would return the embedded bold face and fail here.
    EXPECT_NE (other.get(), bold);
    EXPECT_NE (other.get(), regular);
}

TEST (LookAndFeelFonts, MenuComboButtonAndSliderPopupFontsHaveTheirSizesAndKerning)
{
    TivornLookAndFeel lnf;
    juce::ComboBox box;
    juce::TextButton button;
    juce::Slider slider;
    const auto* regular = tivorn::TivornTypefaces::getRegular().get();

    const auto menu = lnf.getPopupMenuFont();
    EXPECT_EQ (menu.getTypefacePtr().get(), regular);
    EXPECT_FLOAT_EQ (menu.getHeight(), 16.0f);
    EXPECT_FLOAT_EQ (menu.getExtraKerningFactor(), 0.01f);

    const auto combo = lnf.getComboBoxFont (box);
    EXPECT_EQ (combo.getTypefacePtr().get(), regular);
    EXPECT_FLOAT_EQ (combo.getHeight(), 14.0f);
    EXPECT_FLOAT_EQ (combo.getExtraKerningFactor(), 0.01f);

    // The three heights show that the font does not scale with the button: 10, 24 and 80 all give
    // 16, even though 16 is taller than the smallest button.
    for (const auto buttonHeight : { 10, 24, 80 })
    {
        const auto text = lnf.getTextButtonFont (button, buttonHeight);
        EXPECT_EQ (text.getTypefacePtr().get(), regular);
        EXPECT_FLOAT_EQ (text.getHeight(), 16.0f);
        EXPECT_FLOAT_EQ (text.getExtraKerningFactor(), 0.0f);
    }

    // Unlike the three fonts above, this one carries only the default sans-serif name and a plain
    // style, not a typeface of its own.
    const auto popup = lnf.getSliderPopupFont (slider);
    EXPECT_EQ (popup.getTypefaceName(), juce::Font::getDefaultSansSerifFontName());
    EXPECT_EQ (popup.getStyleFlags(), juce::Font::plain);
    EXPECT_FLOAT_EQ (popup.getHeight(), 14.0f);
    EXPECT_FLOAT_EQ (popup.getExtraKerningFactor(), 0.01f);
    // The typeface is asked from lnf and not from the font, since a font with only a name is
    // resolved through the default look and feel, which this test does not set.
    EXPECT_EQ (lnf.getTypefaceForFont (popup).get(), regular);
}

// Covers the three outcomes for text without CJK characters: one name gets a fixed title font, one
// name opts out, and other labels keep their size but change typeface.
TEST (LookAndFeelFonts, LabelFontsFollowNameAndScriptRules)
{
    TivornLookAndFeel lnf;

    juce::Label pluginName ("pluginName", "Quorle Vorl");
    // No font is set on this label, so the bold face and the height of 27 come from its name
    // alone.
    const auto title = lnf.getLabelFont (pluginName);
    EXPECT_EQ (title.getTypefacePtr().get(), tivorn::TivornTypefaces::getBold().get());
    EXPECT_FLOAT_EQ (title.getHeight(), 27.0f);
    EXPECT_FLOAT_EQ (title.getExtraKerningFactor(), 0.01f);

    // "ignoreFont" keeps its own font exactly, also on another face.
    juce::Label ignored ("ignoreFont", "Keep me");
    // Serif, italic and 13 all differ from what the other two rules would return, so the
    // comparison below fails if either of them is applied.
    const juce::Font own (juce::Font::getDefaultSerifFontName(), 13.0f, juce::Font::italic);
    ignored.setFont (own);
    EXPECT_TRUE (lnf.getLabelFont (ignored) == own);

    // Any other label: re-typefaced, the size kept in points.
    juce::Label plain ("caption", "Echo Time");
    plain.setFont (juce::Font (15.0f, juce::Font::bold));
    const auto caption = lnf.getLabelFont (plain);
    EXPECT_EQ (caption.getTypefacePtr().get(), tivorn::TivornTypefaces::getBold().get());
    // Compared in points because a JUCE font height covers ascent plus descent, and that ratio
    // differs between typefaces. The height may therefore change when the typeface does, while the
    // visible size of the letters stays. The tolerance covers the conversion there and back in
    // floats.
    EXPECT_NEAR (caption.getHeightInPoints(), plain.getFont().getHeightInPoints(), 0.001f);
}

// The script rule comes before the name rules. "pluginName" would otherwise force a height of 27
// in an embedded face, and "ignoreFont" would keep a font that may have no glyphs for the text.
TEST (LookAndFeelFonts, CjkLabelTextGetsTheFallbackFontWhateverTheLabelIsCalled)
{
    if (! cjkFontsInstalled())
        GTEST_SKIP() << "Noto Sans CJK (fonts-noto-cjk) is not installed";

    TivornLookAndFeel lnf;
    const auto hiragana = "Preset " + fromCodePoints ({ 0x3042 });
    // Each value differs from its default (a scale of 1 and a kerning of 0), so a property dropped
    // while switching to the fallback typeface shows up.
    const auto labelFont = juce::Font (17.0f, juce::Font::plain).withHorizontalScale (0.9f).withExtraKerningFactor (0.05f);

    for (const auto* name : { "pluginName", "ignoreFont", "presetLabel" })
    {
        juce::Label label (name, hiragana);
        label.setFont (labelFont);
        const auto font = lnf.getLabelFont (label);
        // Face 1 is expected because the only CJK character is 0x3042, which the detection reports
        // as script 1; the Latin word before it does not count.
        EXPECT_EQ (font.getTypefacePtr()->getName(), tivorn::CjkFallbackFonts::getFaceName (1)) << name;
        EXPECT_FLOAT_EQ (font.getHeight(), 17.0f) << name;
        EXPECT_FLOAT_EQ (font.getHorizontalScale(), 0.9f) << name;
        EXPECT_FLOAT_EQ (font.getExtraKerningFactor(), 0.05f) << name;
    }

    // Latin is skipped, then the hangul 0xc11c settles the script as 2, so the ideograph at the
    // end of the text is drawn with the Korean face too.
    juce::Label mixed ("caption", "Seoul " + fromCodePoints ({ 0xc11c, 0xc6b8, 0x4e2d }));
    EXPECT_EQ (lnf.getLabelFont (mixed).getTypefacePtr()->getName(), "Noto Sans CJK KR");

    juce::Label chinese ("caption", fromCodePoints ({ 0x4e2d, 0x6587 }));
    EXPECT_EQ (lnf.getLabelFont (chinese).getTypefacePtr()->getName(), "Noto Sans CJK SC");

    // A bold label gets the bold collection's face.
    juce::Label boldLabel ("caption", hiragana);
    boldLabel.setFont (juce::Font (14.0f, juce::Font::bold));
    EXPECT_EQ (lnf.getLabelFont (boldLabel).getTypefacePtr()->getStyle(), "Bold");
}

// Goes beyond the font names checked above: the chosen typeface must hold a real outline for each
// character, and the labels must leave visible ink when painted. The Latin row guards against the
// fallback being used for text that does not need it.
TEST (LookAndFeelFonts, JapaneseKoreanAndChineseLabelsDrawGlyphsNotBoxesAndLatinKeepsOpenSans)
{
    if (! cjkFontsInstalled())
        GTEST_SKIP() << "Noto Sans CJK (fonts-noto-cjk) is not installed";

    TivornLookAndFeel lnf;
    const juce::String texts[] = {
        fromCodePoints ({ 0x3053, 0x3093, 0x306b, 0x3061, 0x306f }), // Japanese
        fromCodePoints ({ 0xc548, 0xb155, 0xd558, 0xc138, 0xc694 }), // Korean
        fromCodePoints ({ 0x4e2d, 0x6587, 0x9884, 0x8bbe }),         // Chinese
    };

    juce::Component stage;
    stage.setSize (240, 40 * 4);
    // Set on the parent only; the labels have none of their own and take it from the stage when
    // they paint.
    stage.setLookAndFeel (&lnf);
    // Declared after the stage, so the labels are destroyed first and remove themselves from a
    // parent that still exists. addAndMakeVisible does not take ownership.
    juce::OwnedArray<juce::Label> labels;

    for (int i = 0; i < 4; ++i)
    {
        // Rows 0 to 2 hold the CJK texts and row 3 the Latin one; the checks below rely on these
        // positions.
        auto* label = labels.add (new juce::Label ("caption", i < 3 ? texts[i] : juce::String ("Echo Time")));
        label->setFont (juce::Font (22.0f));
        label->setColour (juce::Label::textColourId, juce::Colours::white);
        label->setBounds (0, i * 40, 240, 40);
        stage.addAndMakeVisible (label);
    }

    for (int i = 0; i < 3; ++i)
    {
        const auto font = lnf.getLabelFont (*labels[i]);
        EXPECT_TRUE (drawsRealGlyphs (font, texts[i])) << texts[i].toStdString();
        // The same text in Open Sans would be boxes: the check above can fail.
        EXPECT_FALSE (drawsRealGlyphs (juce::Font (tivorn::TivornTypefaces::getRegular()), texts[i]));
    }

    const auto latin = lnf.getLabelFont (*labels[3]);
    EXPECT_EQ (latin.getTypefacePtr()->getName(), "Open Sans");
    EXPECT_TRUE (drawsRealGlyphs (latin, "Echo Time"));

    const auto picture = qvtest::renderOnBackdrop (stage, juce::Colour (0xff202329));
    qvtest::saveSnapshotIfRequested (picture, "label_cjk");

    // The 4 by 4 corner at the top left gives the backdrop level. White text has to raise the mean
    // of its whole 240 by 40 row by more than 2 over that, which a row without text would not do.
    for (int i = 0; i < 4; ++i)
        EXPECT_GT (qvtest::meanBrightness (picture, { 0, i * 40, 240, 40 }), qvtest::meanBrightness (picture, { 0, 0, 4, 4 }) + 2.0f) << i;

    // Detached while lnf is still alive, since JUCE expects no component to refer to a look and
    // feel that is being destroyed.
    stage.setLookAndFeel (nullptr);
}

// Thickness is the smaller side, whatever the orientation flag says. The bar stays vertical when
// resized to 300 by 7, and the result is 2 * 7 = 14; using the width would give 600.
TEST (LookAndFeelGeometry, ScrollBarThumbIsAtLeastTwiceItsThickness)
{
    TivornLookAndFeel lnf;
    juce::ScrollBar bar (true);
    bar.setSize (10, 300);
    EXPECT_EQ (lnf.getMinimumScrollbarThumbSize (bar), 20);
    bar.setSize (300, 7);
    EXPECT_EQ (lnf.getMinimumScrollbarThumbSize (bar), 14);
}

// The tooltip opens on the side of the pointer that faces the middle of the parent, here (400,
// 300). To the right it starts 24 px from the pointer, to the left it ends 12 px before it, and
// above or below it keeps 6 px. For (100, 100) that gives x = 124 and y = 106.
TEST (LookAndFeelGeometry, TooltipOpensAwayFromTheCentreAndStaysInsideTheParentArea)
{
    TivornLookAndFeel lnf;
    const juce::Rectangle<int> parent (0, 0, 800, 600);
    const juce::String tip = "Echo Time";
    // Measured through the same look and feel, so the expected size follows the font metrics and
    // only the padding of 18 across and 9 down is fixed. The casts cut off the fraction.
    const auto layout = lnf.layoutTooltipText (tip, juce::Colours::black);
    const auto w = (int) (layout.getWidth() + 18.0f);
    const auto h = (int) (layout.getHeight() + 9.0f);

    EXPECT_EQ (lnf.getTooltipBounds (tip, { 100, 100 }, parent), juce::Rectangle<int> (124, 106, w, h));
    EXPECT_EQ (lnf.getTooltipBounds (tip, { 600, 100 }, parent), juce::Rectangle<int> (600 - 12 - w, 106, w, h));
    EXPECT_EQ (lnf.getTooltipBounds (tip, { 100, 500 }, parent), juce::Rectangle<int> (124, 500 - 6 - h, w, h));
    EXPECT_EQ (lnf.getTooltipBounds (tip, { 600, 500 }, parent), juce::Rectangle<int> (600 - 12 - w, 500 - 6 - h, w, h));

    // Near the right edge in the left half: pushed back inside.
    const juce::Rectangle<int> narrow (0, 0, 140, 600);
    const auto pushed = lnf.getTooltipBounds (tip, { 60, 100 }, narrow);
    EXPECT_EQ (pushed.getRight(), 140);
    EXPECT_EQ (pushed.getY(), 106);
    EXPECT_TRUE (narrow.contains (pushed));
}

TEST (LookAndFeelColours, ConstructorSetsTheLightMenuAndTooltipScheme)
{
    TivornLookAndFeel lnf;
    // The dark ink and the light surface from which many of the expected colours are derived, so a
    // change to either base in the constructor makes a whole group of checks fail together.
    const juce::Colour a (0xff202020), b (0xffd2d2d2);

    EXPECT_EQ (lnf.findColour (juce::PopupMenu::backgroundColourId), juce::Colours::transparentBlack);
    EXPECT_EQ (lnf.findColour (juce::PopupMenu::textColourId), a);
    EXPECT_EQ (lnf.findColour (juce::PopupMenu::highlightedBackgroundColourId), b);
    EXPECT_EQ (lnf.findColour (juce::PopupMenu::highlightedTextColourId), a.darker (0.5f));
    EXPECT_EQ (lnf.findColour (juce::BubbleComponent::backgroundColourId), b.withAlpha (0.95f));
    EXPECT_EQ (lnf.findColour (juce::BubbleComponent::outlineColourId), b.darker (0.4f).withAlpha (0.45f));
    EXPECT_EQ (lnf.findColour (juce::TooltipWindow::backgroundColourId), b);
    EXPECT_EQ (lnf.findColour (juce::TooltipWindow::textColourId), a);
    EXPECT_EQ (lnf.findColour (juce::TextButton::buttonColourId), b.withAlpha (0.5f));
    EXPECT_EQ (lnf.findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xff202020).brighter (0.14f));
    EXPECT_EQ (lnf.findColour (juce::TextButton::textColourOffId), juce::Colour (0xff000000));
    EXPECT_EQ (lnf.findColour (juce::CaretComponent::caretColourId), a.brighter (0.3f));
    EXPECT_EQ (lnf.findColour (juce::TextEditor::highlightColourId), b.darker (0.3f));
    EXPECT_EQ (lnf.findColour (juce::Slider::thumbColourId), juce::Colour (0xff35495e).brighter (0.5f));
    EXPECT_EQ (lnf.findColour (juce::Slider::backgroundColourId), juce::Colour (0xff18191a));
    EXPECT_EQ (lnf.findColour (juce::ComboBox::arrowColourId), juce::Colour (0xffd2d2d2));
    // Untouched ids keep the dark V4 scheme.
    EXPECT_EQ (lnf.findColour (juce::ResizableWindow::backgroundColourId),
               juce::LookAndFeel_V4().findColour (juce::ResizableWindow::backgroundColourId));

    // The menu drawing test repeats 0.06 as a literal when it works out the highlight colour, so a
    // new default has to be changed in both places.
    EXPECT_FLOAT_EQ (lnf.highlightDarken, 0.06f);
    EXPECT_FLOAT_EQ (lnf.popupAlpha, 1.0f);
    EXPECT_FLOAT_EQ (lnf.tickYOffset, 0.0f);
    EXPECT_EQ (lnf.getDefaultMenuBarHeight(), 24);
    EXPECT_EQ (lnf.getPopupMenuBorderSize(), 2);
}

TEST (LookAndFeelColours, PaletteHoldsTheThirteenPanelColours)
{
    using tivorn::Palette;
    // Both are opaque bases. The palette entries made from them differ in alpha only, and building
    // the expected value with withAlpha gives the same rounding to 8 bits as the palette.
    const juce::Colour white (0xffffffff), accent (0xff62bfdc);

    EXPECT_EQ (Palette::cardBackground.getARGB(), 0xff17191eu);
    EXPECT_EQ (Palette::rowBackground.getARGB(), 0xff202329u);
    EXPECT_EQ (Palette::switchOffTrack.getARGB(), 0xff59595du);
    EXPECT_EQ (Palette::white.getARGB(), 0xffffffffu);
    EXPECT_EQ (Palette::border, white.withAlpha (0.11f));
    EXPECT_EQ (Palette::rowText, white.withAlpha (0.86f));
    EXPECT_EQ (Palette::titleText.getARGB(), 0xffffffffu);
    EXPECT_EQ (Palette::secondaryText, white.withAlpha (0.48f));
    EXPECT_EQ (Palette::accent, accent.withAlpha (0.92f));
    EXPECT_EQ (Palette::hoverOverlay, accent.withAlpha (0.22f));
    EXPECT_EQ (Palette::dimOverlay, juce::Colour (0xff000000).withAlpha (0.72f));
    // 0x33 is 51 of 255, so this is white at an alpha of 0.2.
    EXPECT_EQ (Palette::faintWhite.getARGB(), 0x33ffffffu);
    EXPECT_EQ (Palette::lfoDefaultColour.getARGB(), 0xff73bce5u);
}

TEST (LookAndFeelDrawing, TickedMenuItemShowsADotAndAHighlightedInactiveItemKeepsItsHighlight)
{
    TivornLookAndFeel lnf;
    // The image starts fully transparent, so an alpha above 0 means that something was painted at
    // that pixel.
    juce::Image image (juce::Image::ARGB, 200, 26, true);

    {
        // The block ends the graphics context before the pixels are read, so that pending drawing
        // has reached the image.
        juce::Graphics g (image);
        // The five flags are separator, active, highlighted, ticked and submenu, in that order;
        // here the item is active and ticked but not highlighted.
        lnf.drawPopupMenuItem (g, { 0, 0, 200, 26 }, false, true, false, true, false, "Lock", {}, nullptr, nullptr);
    }

    // W = 198, H = 24, s = c = 22: the dot's square starts at (15, 9) and is 6 wide.
    EXPECT_GT (image.getPixelAt (18, 12).getAlpha(), 200);
    // The dot spans 15 to 21 across and 9 to 15 down, so (18, 12) is its centre. The points at
    // (12, 12) and (18, 6) lie 3 px beyond its left and top edges.
    EXPECT_LT (image.getPixelAt (18, 12).getBrightness(), 0.3f);
    EXPECT_EQ (image.getPixelAt (12, 12).getAlpha(), 0); // a tick shape would reach here
    EXPECT_EQ (image.getPixelAt (18, 6).getAlpha(), 0);

    // The two items differ in the active flag alone, so any difference between the pictures comes
    // from it.
    juce::Image active (juce::Image::ARGB, 200, 26, true);
    juce::Image inactive (juce::Image::ARGB, 200, 26, true);
    {
        juce::Graphics g (active);
        lnf.drawPopupMenuItem (g, { 0, 0, 200, 26 }, false, true, true, false, false, "Unlock All", {}, nullptr, nullptr);
    }
    {
        juce::Graphics g (inactive);
        lnf.drawPopupMenuItem (g, { 0, 0, 200, 26 }, false, false, true, false, false, "Unlock All", {}, nullptr, nullptr);
    }

    // 0xd2 is 210, and darkening by 0.06 divides it by 1.06, giving about 198. The point at x =
    // 150 lies right of the columns scanned for text.
    const auto highlight = juce::Colour (0xffd2d2d2).darker (0.06f);
    EXPECT_EQ (active.getPixelAt (150, 12), highlight);
    EXPECT_EQ (inactive.getPixelAt (150, 12), highlight);
    EXPECT_EQ (active.getPixelAt (150, 1).getAlpha(), 0); // the highlight starts 3 px down

    // Finds the darkest text pixel. The scan has to stay inside the highlight, because a
    // transparent pixel has a brightness of 0 and would pass for black ink.
    auto darkest = [] (const juce::Image& picture)
    {
        float least = 1.0f;
        for (int y = 5; y < 21; ++y)
            for (int x = 24; x < 120; ++x)
                least = juce::jmin (least, picture.getPixelAt (x, y).getBrightness());
        return least;
    };

    // Full ink stays below 0.2. At 0.3 opacity even pure black over the highlight of 198 would
    // leave 0.7 * 198 = 139, a brightness of about 0.54, so the limit of 0.45 separates the two
    // states.
    EXPECT_LT (darkest (active), 0.2f);
    EXPECT_GT (darkest (inactive), 0.45f); // the text at 0.3 opacity over the highlight
}

TEST (LookAndFeelDrawing, ButtonCornersAreSquareOnConnectedEdges)
{
    TivornLookAndFeel lnf;
    juce::TextButton button;
    button.setSize (60, 24);

    // Draws with the button's connection flags at the time of the call, so the same lambda serves
    // before and after they change. Image is a shared handle, and the returned copy refers to the
    // pixels painted here.
    auto draw = [&]
    {
        juce::Image image (juce::Image::ARGB, 60, 24, true);
        juce::Graphics g (image);
        lnf.drawButtonBackground (g, button, juce::Colours::white, false, false);
        return image;
    };

    // The corner pixels fall outside the curve and stay almost clear; the centre pixel shows that
    // the button was painted at all.
    const auto free = draw();
    EXPECT_LT (free.getPixelAt (1, 1).getAlpha(), 30);
    EXPECT_LT (free.getPixelAt (58, 22).getAlpha(), 30);
    EXPECT_GT (free.getPixelAt (30, 12).getAlpha(), 200);

    button.setConnectedEdges (juce::Button::ConnectedOnLeft);
    const auto connected = draw();
    EXPECT_GT (connected.getPixelAt (1, 1).getAlpha(), 200);  // top-left square
    EXPECT_GT (connected.getPixelAt (1, 22).getAlpha(), 200); // bottom-left square
    EXPECT_LT (connected.getPixelAt (58, 1).getAlpha(), 30);  // right side still rounded
}

TEST (LookAndFeelDrawing, CornerResizerIsAnLBrightWhileHovered)
{
    TivornLookAndFeel lnf;

    // Only the hover flag varies; the last argument, for dragging, stays false.
    auto draw = [&] (bool over)
    {
        juce::Image image (juce::Image::ARGB, 40, 40, true);
        juce::Graphics g (image);
        lnf.drawCornerResizer (g, 40, 40, over, false);
        return image;
    };

    const auto idle = draw (false);
    const auto hovered = draw (true);

    // Icon stretched into (2, 2, 36, 36): the L covers the right and bottom bars, not the top-left.
    EXPECT_GT (hovered.getPixelAt (34, 20).getAlpha(), 200);
    EXPECT_GT (hovered.getPixelAt (20, 34).getAlpha(), 200);
    EXPECT_EQ (hovered.getPixelAt (12, 12).getAlpha(), 0);
    EXPECT_EQ (hovered.getPixelAt (34, 20).getRed(), juce::Colours::lightgrey.getRed());
    // Without hover the same shape is painted at 0.3 opacity: 0.3 * 255 = 76.5, with 3 either way
    // for rounding.
    EXPECT_NEAR (idle.getPixelAt (34, 20).getAlpha(), 0.3f * 255.0f, 3.0f);
}

TEST (LookAndFeelGeometry, ComboBoxTextAndMenuOptionsFollowTheBox)
{
    TivornLookAndFeel lnf;
    juce::ComboBox box;
    box.setSize (120, 22);
    juce::Label label;
    label.setSize (100, 20);

    lnf.positionComboBoxText (box, label);
    // The label starts 100 px wide and is stretched to the full width of the box, 120, from x = 1.
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (1, 1, 120, 20));
    EXPECT_EQ (label.getFont().getTypefacePtr().get(), tivorn::TivornTypefaces::getRegular().get());
    EXPECT_FLOAT_EQ (label.getFont().getHeight(), 14.0f);

    const auto options = lnf.getOptionsForComboBoxPopupMenu (box, label);
    EXPECT_EQ (options.getTargetComponent(), &box);
    // The menu is at least as wide as the box, and its items are 20 px high like the label, so the
    // options are requested after the label has been placed.
    EXPECT_EQ (options.getMinimumWidth(), 120);
    EXPECT_EQ (options.getMaximumNumColumns(), 1);
    EXPECT_EQ (options.getStandardItemHeight(), 20);
    // The box has no items and so no selection; id 0 means that no item is scrolled to or
    // preselected.
    EXPECT_EQ (options.getItemThatMustBeVisible(), 0);
    EXPECT_EQ (options.getInitiallySelectedItemId(), 0);

    // Menus open inside the target's parent, else inside the options' parent.
    juce::Component parent, other;
    // Being a child is enough here; the box is not made visible.
    parent.addChildComponent (box);
    EXPECT_EQ (lnf.getParentComponentForMenuOptions (juce::PopupMenu::Options().withTargetComponent (&box)), &parent);
    EXPECT_EQ (lnf.getParentComponentForMenuOptions (juce::PopupMenu::Options().withParentComponent (&other)), &other);
    // With neither a target nor a parent the result is null, and JUCE then opens the menu as a
    // window of its own.
    EXPECT_EQ (lnf.getParentComponentForMenuOptions (juce::PopupMenu::Options()), nullptr);
}

TEST (LookAndFeelDrawing, ToggleButtonDrawsARoundTickBoxWithADotWhenOn)
{
    TivornLookAndFeel lnf;
    juce::ToggleButton toggle ("Clear on start");
    toggle.setLookAndFeel (&lnf);
    toggle.setSize (160, 20);

    auto draw = [&] (bool on)
    {
        toggle.setToggleState (on, juce::dontSendNotification);
        return qvtest::renderComponent (toggle);
    };

    // Font 14, tick width 15.4, box 10.78 square at (2, 2.81): centre about (7.4, 8.2).
    const auto off = draw (false);
    const auto on = draw (true);
    // The centre follows from the box: 2 + 10.78 / 2 = 7.39 and 2.81 + 5.39 = 8.2, so pixel (7, 8)
    // is clear in the hollow circle and filled by the dot.
    EXPECT_EQ (off.getPixelAt (7, 8).getAlpha(), 0);
    EXPECT_GT (on.getPixelAt (7, 8).getAlpha(), 200);
    EXPECT_GT (off.getPixelAt (2, 8).getAlpha(), 60); // the circle's left edge
    // The box ends at 2 + 10.78 = 12.78, so a region starting at x = 20 counts ink from the text
    // only.
    EXPECT_GT (qvtest::countInkedPixels (off, { 20, 0, 140, 20 }), 30); // the text right of the box
    toggle.setLookAndFeel (nullptr);
}
