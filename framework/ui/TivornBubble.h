#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tivorn
{
/** A small fading label, used as a speech bubble. It starts hidden at alpha 0; its owner sets
    the text and font and fades it in with the bubble's own animator; a click on it fades it out
    over 300 ms and tells the owner with a change message. Message thread only. */
class TivornBubble final : public juce::Component,
                           public juce::ChangeBroadcaster
{
public:
    explicit TivornBubble (float maxAlphaToUse);
    ~TivornBubble() override;

    /** Visible and not faded to nothing. */
    bool isShowingBubble() const noexcept { return isVisible() && getAlpha() > 0.0f; }
    /** Fades the bubble out over 300 ms and sends a change message, when it is showing. */
    void dismiss();

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    juce::Font font;
    juce::String text;
    /** Kept for owners that cap the bubble's opacity; the bubble itself does not read it. */
    const float maxAlpha;
    /** Draws a bubble with an arrow; off by default. */
    bool arrowMode = false;
    /** 1: the arrow above the body, 2: below it. */
    int arrowSide = 2;
    float bodyWidth = 100.0f, bodyHeight = 20.0f;
    float arrowHeight = 10.0f;
    float arrowX = 12.5f;
    juce::Rectangle<float> bodyArea;
    juce::Point<float> arrowTip;
    juce::ComponentAnimator animator;

private:
    void updateArrowGeometry();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TivornBubble)
};
} // namespace tivorn
