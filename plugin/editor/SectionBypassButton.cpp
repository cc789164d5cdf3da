/*
 * Draws an open ring with an upright line through the gap, in a colour worked out from toggle,
 * hover, press and enabled state.
 */
#include "plugin/editor/SectionBypassButton.h"

namespace
{
constexpr float gapStart = 0.6911504f; // clockwise from 12 o'clock: the gap sits at the top
constexpr float gapEnd = 5.592035f;
constexpr float strokeWidth = 1.75f;
} // namespace

juce::Colour SectionBypassButton::symbolColour (bool on, bool highlighted, bool down, bool enabled) const
{
    // The later steps multiply this alpha: an off symbol at 0.34 falls to about 0.14 when
    // disabled.
    auto colour = on ? powerColour : (colourWhenOff ? powerColour : juce::Colours::white).withAlpha (0.34f);

    if (highlighted)
        colour = colour.brighter (0.18f).withMultipliedAlpha (1.18f);

    if (down)
        colour = colour.darker (0.18f);

    if (! enabled)
        colour = colour.withMultipliedAlpha (0.42f);

    return colour;
}

void SectionBypassButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    g.setColour (symbolColour (getToggleState(), highlighted, down, isEnabled()));

    // Grows with the height up to 12: a height of 15 gives 9, and 18 or more gives 12.
    const auto side = (float) juce::jmin (getHeight() - 6, 12);
    const auto square = juce::Rectangle<float> (side, side).withCentre (getLocalBounds().toFloat().getCentre());
    const juce::PathStrokeType stroke (strokeWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    juce::Path arc;
    // The two angles add up to a full turn, which keeps the gap centred on the line.
    arc.addCentredArc (square.getCentreX(), square.getCentreY(), side / 2.0f, side / 2.0f, 0.0f, gapStart, gapEnd, true);
    g.strokePath (arc, stroke);

    juce::Path line;
    line.startNewSubPath (square.getCentreX(), square.getY() - 0.5f);
    line.lineTo (square.getCentreX(), square.getY() + side / 2.0f + 1.4f);
    g.strokePath (line, stroke);
}
