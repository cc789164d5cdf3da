#pragma once

#include "framework/ui/TivornKnob.h"

namespace tivorn
{
/** Speech-bubble value display while dragging (display mode 1). Deleted by its knob when its
    timer fires, and made anew on the next need. */
class TivornKnob::PopupDisplayComponent final : public juce::BubbleComponent,
                                                private juce::Timer
{
public:
    PopupDisplayComponent (TivornKnob& owner, float finalOpacity);
    ~PopupDisplayComponent() override;

    /** Shows the text and points at the knob. */
    void updatePosition (const juce::String& newText);
    void startHideTimer (int milliseconds) { startTimer (milliseconds); }
    void stopHideTimer() { stopTimer(); }
    const juce::String& getText() const noexcept { return text; }

    void getContentSize (int& width, int& height) override;
    void paintContent (juce::Graphics& g, int width, int height) override;

private:
    void timerCallback() override;

    TivornKnob& knob;
    juce::Font font;
    juce::String text;
    float finalAlpha;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PopupDisplayComponent)
};

/** Rounded value bubble under the knob (display mode 2); fades in and out. */
class TivornKnob::TivornBubbleKnob final : public juce::Component,
                                           public juce::Timer
{
public:
    TivornBubbleKnob (TivornKnob& owner, float finalOpacity);
    ~TivornBubbleKnob() override;

    /** Places the bubble under the knob with the knob's value text and fades it in when hidden. */
    void show (bool fast);
    /** Fades out over the given time and hides. */
    void fadeOut (int milliseconds);
    const juce::String& getText() const noexcept { return text; }

    void paint (juce::Graphics& g) override;
    void timerCallback() override;

private:
    TivornKnob& knob;
    juce::ComponentAnimator animator;
    juce::Font font;
    juce::String text;
    float finalAlpha;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TivornBubbleKnob)
};

/** Rounded box with a text editor for typing a value, for knobs that do not edit inline. */
class TivornKnob::TivornBubbleEditValueKnob final : public juce::Component,
                                                    public juce::Timer,
                                                    private juce::TextEditor::Listener
{
public:
    TivornBubbleEditValueKnob (TivornKnob& owner, float finalOpacity);
    ~TivornBubbleEditValueKnob() override;

    /** Makes the popup visible with a 300 ms fade when it is fully transparent. */
    void fadeIn();
    void fadeOut (int milliseconds);
    juce::TextEditor& getEditor() noexcept { return editor; }
    float getFinalAlpha() const noexcept { return finalAlpha; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;

private:
    void textEditorTextChanged (juce::TextEditor&) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    TivornKnob& knob;
    juce::TextEditor editor;
    float finalAlpha;
    juce::ComponentAnimator animator;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TivornBubbleEditValueKnob)
};
} // namespace tivorn
