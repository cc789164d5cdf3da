/*
 * Draws a filled, outlined card with its title, as a base over which a derived editor can paint
 * its own content.
 */
#include "plugin/editor/EmptyEnvelopePanel.h"

#include "framework/ui/TivornPalette.h"

namespace
{
constexpr float cornerSize = 9.0f;
constexpr float titleHeight = 13.5f;
} // namespace

void EmptyEnvelopePanel::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    g.setColour (juce::Colour (cardFill));
    g.fillRoundedRectangle (bounds, cornerSize);
    g.setColour (tivorn::Palette::faintWhite);
    // Inset by half the line width, so the one-pixel stroke stays wholly inside the component.
    g.drawRoundedRectangle (0.5f, 0.5f, bounds.getWidth() - 1.0f, bounds.getHeight() - 1.0f, cornerSize, 1.0f);

    const auto titleX = titleIndented ? 31 : 12;
    const juce::Font requested (titleHeight, juce::Font::bold);
    g.setFont (juce::Font (getLookAndFeel().getTypefaceForFont (requested)).withHeight (titleHeight));
    g.setColour (titleColour);
    // The width leaves 12 pixels free on the right for either start: at 200 wide, an indented
    // title gets 157.
    g.drawText (title, titleX, 7, getWidth() - titleX - 12, 18, juce::Justification::centredLeft, false);
}
