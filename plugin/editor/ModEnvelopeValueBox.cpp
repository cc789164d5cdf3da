/*
 * Paints a rounded frame over the component's whole bounds, ignoring the area and proportion
 * passed in, and writes the parameter's own text for the current value in the middle.
 */
#include "plugin/editor/ModEnvelopeValueBox.h"

#include "plugin/editor/ProductControlStyle.h"

bool ModEnvelopeValueBox::drawKnob (juce::Graphics& g, juce::Rectangle<float>, float)
{
    const auto bounds = getLocalBounds().toFloat();
    g.setColour (juce::Colour (0xff111216).withAlpha (0.82f));
    g.fillRoundedRectangle (bounds, 4.0f);
    g.setColour (juce::Colours::white.withAlpha (isMouseButtonDown() ? 0.58f : 0.24f));
    g.drawRoundedRectangle (0.5f, 0.5f, bounds.getWidth() - 1.0f, bounds.getHeight() - 1.0f, 4.0f, 1.0f);

    // With no parameter attached the empty frame remains. The text is requested with at most 12
    // characters and keeps 2 pixels clear on both sides.
    if (auto* parameter = getParameter())
    {
        g.setFont (makeControlFont (getLookAndFeel()));
        g.setColour (juce::Colours::white.withAlpha (isEnabled() ? 0.88f : 0.3f));
        g.drawText (parameter->getText ((float) getValue(), 12), juce::Rectangle<float> (2.0f, 0.0f, bounds.getWidth() - 4.0f, bounds.getHeight()),
                    juce::Justification::centred, false);
    }

    return true;
}
