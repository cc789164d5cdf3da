/*
 * Paints a framed box and a count badge, both of which let mouse clicks through to whatever lies
 * beneath. Each paint reads the public fields afresh and nothing here repaints when a field
 * changes, so code that sets one must also call repaint.
 */
#include "framework/ui/TivornTopBox.h"

namespace tivorn
{
TivornTopBox::TivornTopBox()
{
    setInterceptsMouseClicks (false, false);
}

void TivornTopBox::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto corner = (float) cornerSize;

    g.setColour (fillColour);
    g.fillRoundedRectangle (1.0f, 1.0f, w - 2.0f, h - 3.0f, corner);
    // One pixel taller than the outline drawn next: at height 30 this bottom edge lies at y 29 and
    // the outline's at 28, so the last line stays visible.
    g.setColour (lowerEdgeColour);
    g.drawRoundedRectangle (1.0f, 1.0f, w - 2.0f, h - 2.0f, corner, 1.0f);
    g.setColour (outlineColour);
    g.drawRoundedRectangle (1.0f, 1.0f, w - 2.0f, h - 3.0f, corner, 1.0f);
}

TivornTopNotificationAmount::TivornTopNotificationAmount()
{
    setInterceptsMouseClicks (false, false);
}

void TivornTopNotificationAmount::paint (juce::Graphics& g)
{
    if (amount <= 0)
        return;

    const auto w = getWidth();
    const auto h = getHeight();
    g.setColour (backgroundColour);
    // The limits keep the sizes from going negative while the badge is still unsized.
    g.fillRoundedRectangle (1.0f, 1.0f, (float) juce::jmax (w - 2, 0), (float) juce::jmax (h - 2, 0), (float) cornerSize);

    // The look-and-feel maps the default face to the embedded typeface.
    g.setFont (juce::Font (getLookAndFeel().getTypefaceForFont (juce::Font (12.0f))).withHeight (12.0f));
    g.setColour (textColour);
    g.drawFittedText (juce::String (amount), 2, 2, juce::jmax (w - 4, 0), juce::jmax (h - 4, 0),
                      juce::Justification::centred, 1);
}
} // namespace tivorn
