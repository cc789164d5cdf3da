/*
 * Draws a short text in a rounded box or, in arrow mode, in a speech bubble, and hides it again on
 * a click. The bubble starts invisible, paint reads the public fields directly, and dismiss fades
 * it out and tells the listeners. Body and arrow tip are computed only at construction and on a
 * resize, so a changed size or side field waits for the next resize.
 */
#include "framework/ui/TivornBubble.h"

namespace tivorn
{
namespace
{
constexpr int fadeMilliseconds = 300;
} // namespace

TivornBubble::TivornBubble (float maxAlphaToUse) : maxAlpha (maxAlphaToUse)
{
    setAlwaysOnTop (true);
    setAlpha (0.0f);
    setVisible (false);
    updateArrowGeometry();
}

TivornBubble::~TivornBubble()
{
    animator.cancelAllAnimations (false);
}

// The guard keeps a second call silent: fadeOut hides the component at once and fades a proxy in
// its place, so isShowingBubble is already false by then.
void TivornBubble::dismiss()
{
    if (! isShowingBubble())
        return;

    animator.fadeOut (this, fadeMilliseconds);
    sendChangeMessage();
}

void TivornBubble::mouseDown (const juce::MouseEvent&)
{
    dismiss();
}

void TivornBubble::resized()
{
    // The tip of a downward arrow sits on the bubble's bottom edge, so it follows the height.
    updateArrowGeometry();
}

void TivornBubble::updateArrowGeometry()
{
    if (arrowSide == 1)
    {
        // With arrowHeight 10 the body starts at y = 10.5, which leaves the strip above it for the
        // arrow; its tip touches the top edge.
        bodyArea = { 0.5f, arrowHeight + 0.5f, bodyWidth, bodyHeight };
        arrowTip = { arrowX, 0.0f };
    }
    else
    {
        bodyArea = { 0.5f, 0.5f, bodyWidth, bodyHeight };
        arrowTip = { arrowX, (float) getHeight() - arrowHeight };
    }
}

void TivornBubble::paint (juce::Graphics& g)
{
    const auto background = findColour (juce::BubbleComponent::backgroundColourId, true);
    const auto outline = findColour (juce::BubbleComponent::outlineColourId, true);
    const auto textColour = findColour (juce::TooltipWindow::textColourId, true);
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    if (! arrowMode)
    {
        // The half-pixel inset centres the 1-pixel outline on whole pixels, so it stays sharp and
        // is not cut off at the edges.
        const juce::Rectangle<float> body (0.5f, 0.5f, w - 1.0f, h - 1.0f);
        g.setColour (background);
        g.fillRoundedRectangle (body, 4.0f);
        g.setColour (outline);
        g.drawRoundedRectangle (body, 4.0f, 1.0f);

        g.setColour (textColour);
        g.setFont (font);
        g.drawFittedText (text, getLocalBounds(), juce::Justification::centred, 1);
        return;
    }

    juce::Path bubblePath;
    bubblePath.addBubble (bodyArea, getLocalBounds().toFloat(), arrowTip, 4.0f, 5.0f);
    g.setColour (background);
    g.fillPath (bubblePath);
    g.setColour (outline);
    g.strokePath (bubblePath, juce::PathStrokeType (1.2f));

    g.setColour (textColour);
    g.setFont (font);
    g.drawFittedText (text, bodyArea.toNearestInt(), juce::Justification::centred, 1);
}
} // namespace tivorn
