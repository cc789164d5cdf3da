/*
 * Turns a size, a base colour and a picture adjustment into fonts, colours and knob styles, and
 * keeps no state of its own. makeKnobStyle sends its base colours through adjustColour, which
 * works out one offset and one factor and applies them to red, green and blue through
 * adjustChannel. The style holds finished colours, so a new brightness or contrast reaches a knob
 * only when its style is built again.
 */
#include "plugin/editor/ProductControlStyle.h"

namespace
{
constexpr float controlFontHeight = 11.5f;

// Contrast spreads values around the mid-point 128 and brightness then shifts them. The clamp must
// come before the cast, because a result outside 0..255 does not fit the byte. At contrast 0.3 the
// factor is about 1.264, so 200 becomes 72 * 1.264 + 128, cut to 219.
juce::uint8 adjustChannel (juce::uint8 value, float brightnessOffset, float contrastFactor)
{
    const auto adjusted = ((float) value - 128.0f) * contrastFactor + 128.0f + brightnessOffset;
    return (juce::uint8) (int) juce::jlimit (0.0f, 255.0f, adjusted);
}
} // namespace

juce::Font makeControlFont (juce::LookAndFeel& lookAndFeel)
{
    const juce::Font requested (controlFontHeight, juce::Font::bold);
    return juce::Font (lookAndFeel.getTypefaceForFont (requested)).withHeight (controlFontHeight);
}

juce::Colour adjustColour (juce::Colour colour, float brightness, float contrast)
{
    const auto brightnessOffset = brightness * 128.0f;
    const auto c = contrast * 100.0f;
    // Contrast 0 gives exactly 1, 0.5 gives about 1.48 and -0.5 about 0.67. The denominator
    // reaches zero at a contrast of 2.59, far outside the accepted range.
    const auto contrastFactor = (c + 255.0f) * 259.0f / ((259.0f - c) * 255.0f);

    return juce::Colour (adjustChannel (colour.getRed(), brightnessOffset, contrastFactor),
                         adjustChannel (colour.getGreen(), brightnessOffset, contrastFactor),
                         adjustChannel (colour.getBlue(), brightnessOffset, contrastFactor),
                         colour.getAlpha());
}

tivorn::TivornKnob::KnobStyle makeKnobStyle (int size, juce::Colour colour, bool bipolar, bool inlineEditing,
                                             float brightness, float contrast)
{
    const auto adjust = [brightness, contrast] (juce::Colour c) { return adjustColour (c, brightness, contrast); };
    const auto clear = juce::Colours::transparentBlack;
    const auto accent = adjust (colour);
    const bool large = size >= 51;

    tivorn::TivornKnob::KnobStyle style;
    style.size = size;
    // These angles must match travelStart and travelSpan of FxModulatedTivornKnob (7.037168 -
    // 2.3876104 = 4.649557), or the modulation ring would no longer line up with the value arc.
    style.startAngle = 2.3876104f;
    style.endAngle = 7.037168f;
    style.ticksVisible = false;
    style.endDotsVisible = false;
    style.endDotRadius = 0.028f;
    style.endDotDistance = 0.53f;
    style.endDotColour = adjust (juce::Colour (0xfff2f2f2));
    style.endDotShadowColour = clear;
    style.bodyDiameter = 0.88f;
    style.rimInset = 0.0f;
    style.rimWidth = 0.0f;
    style.bodyShadowColour = clear;
    style.bodyTopColour = style.bodyMiddleColour = style.bodyBottomColour = adjust (juce::Colour (0xff212329));
    style.rimColour = style.rimHighlightColour = style.bodyOutlineColour = style.bodyHighlightColour = clear;
    style.valueArcVisible = true;
    style.arcMode = true;
    style.bipolar = bipolar;
    style.roundArcEnds = true;
    style.arcInset = 0.05f;
    style.arcWidth = 0.06f;
    // Derived from the accent, which is already adjusted, so it must not go through adjust a
    // second time.
    style.arcTrackColour = accent.darker (0.8f).withAlpha (0.4242f);
    style.valueColour = accent;
    style.valueShadowColour = style.valueGlowColour = clear;
    style.capInset = 0.9f;
    style.capTopColour = style.capMiddleColour = style.capBottomColour = adjust (juce::Colour (0xff2f3030));
    style.capShadowColour = style.capRingColour = style.capOutlineColour = style.capHighlightColour = clear;
    style.valueTextVisible = inlineEditing;
    style.valueTextInset = large ? 0.22f : 0.12f;
    style.valueTextHeight = large ? 0.5f : 0.46f;
    style.valueTextColour = accent.interpolatedWith (juce::Colours::white, 0.68f).withAlpha (0.96f);
    style.pointerInnerRadius = 0.12f;
    style.pointerLength = style.pointerWidth = style.pointerTickGap = 0.0f;
    style.pointerColour = style.pointerShadowColour = style.pointerCoreColour = clear;
    style.centreDotVisible = false;
    return style;
}
