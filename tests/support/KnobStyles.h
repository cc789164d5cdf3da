#pragma once

#include "framework/ui/TivornKnob.h"

namespace qvtest
{
/** The flat dark disc with a coloured value arc that the product's knobs use (no ticks, end
    dots, rim, cap, pointer or centre dot), for tests and pictures. */
inline tivorn::TivornKnob::KnobStyle flatArcStyle (int size, juce::Colour accent, bool bipolar, bool inlineEditing)
{
    tivorn::TivornKnob::KnobStyle style;
    const auto clear = juce::Colours::transparentBlack;
    style.size = size;
    style.startAngle = 2.3876104f;
    style.endAngle = 7.037168f;
    style.ticksVisible = false;
    style.endDotsVisible = false;
    style.endDotDistance = 0.53f;
    style.endDotColour = juce::Colour (0xfff2f2f2);
    style.endDotShadowColour = clear;
    style.bodyDiameter = 0.88f;
    style.rimInset = 0.0f;
    style.rimWidth = 0.0f;
    style.bodyShadowColour = clear;
    style.bodyTopColour = style.bodyMiddleColour = style.bodyBottomColour = juce::Colour (0xff212329);
    style.rimColour = style.rimHighlightColour = style.bodyOutlineColour = style.bodyHighlightColour = clear;
    style.arcMode = true;
    style.bipolar = bipolar;
    style.arcInset = 0.05f;
    style.arcWidth = 0.06f;
    style.arcTrackColour = accent.darker (0.8f).withAlpha (0.4242f);
    style.valueColour = accent;
    style.valueShadowColour = style.valueGlowColour = clear;
    style.capInset = 0.9f;
    style.capTopColour = style.capMiddleColour = style.capBottomColour = juce::Colour (0xff2f3030);
    style.capShadowColour = style.capRingColour = style.capOutlineColour = style.capHighlightColour = clear;
    style.valueTextVisible = inlineEditing;
    style.valueTextInset = size >= 51 ? 0.22f : 0.12f;
    style.valueTextHeight = size >= 51 ? 0.5f : 0.46f;
    style.valueTextColour = accent.interpolatedWith (juce::Colours::white, 0.68f).withAlpha (0.96f);
    style.pointerLength = style.pointerWidth = style.pointerTickGap = 0.0f;
    style.pointerColour = style.pointerShadowColour = style.pointerCoreColour = clear;
    style.centreDotVisible = false;
    return style;
}
} // namespace qvtest
