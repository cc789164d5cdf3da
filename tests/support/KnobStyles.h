#pragma once

#include "framework/ui/TivornKnob.h"
#include "plugin/editor/ProductControlStyle.h"

namespace qvtest
{
/** The flat dark disc with a coloured value arc that the product's knobs use (no ticks, end
    dots, rim, cap, pointer or centre dot), for tests and pictures. */
inline tivorn::TivornKnob::KnobStyle flatArcStyle (int size, juce::Colour accent, bool bipolar, bool inlineEditing)
{
    return makeKnobStyle (size, accent, bipolar, inlineEditing, 0.0f, 0.0f);
}
} // namespace qvtest
