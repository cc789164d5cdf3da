#pragma once

#include "framework/ui/TivornKnob.h"

/** The font of every small control text (toggle buttons, tap count, LFO widgets): bold 11.5 in
    the look-and-feel's typeface for it, so it never falls back to a system font. */
juce::Font makeControlFont (juce::LookAndFeel& lookAndFeel);

/** A colour through the picture adjustment: brightness and contrast in -0.5..0.5 (0 leaves it as it is). */
juce::Colour adjustColour (juce::Colour colour, float brightness, float contrast);

/** The product's knob look: a flat dark disc with a coloured value arc and, with inline editing,
    the value drawn inside; no ticks, end dots, rim, cap, pointer or centre dot. */
tivorn::TivornKnob::KnobStyle makeKnobStyle (int size, juce::Colour colour, bool bipolar, bool inlineEditing,
                                             float brightness, float contrast);
