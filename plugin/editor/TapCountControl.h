#pragma once

#include <functional>

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

class QuorleVorlProcessor;

/** "-", the tap count ("16 TAPS") and "+": sets "Echo Tap Count". While the pattern length
    "Echo Steps" covers the whole pattern it follows the count, so every tap stays in play.
    A locked count is never written and a locked length never dragged along. Message thread. */
class TapCountControl final : public juce::Component
{
public:
    explicit TapCountControl (QuorleVorlProcessor& processorToUse);
    ~TapCountControl() override;

    class StepButton final : public juce::Button
    {
    public:
        /** 0 minus, 1 plus. */
        explicit StepButton (int kindToUse);

        const int kind;

    protected:
        void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    };

    /** The count as text; drag it, or double-click (or return) to type up to two digits. */
    class ValueSlider final : public juce::Slider
    {
    public:
        ValueSlider();

        juce::String getTextFromValue (double value) override;
        void paint (juce::Graphics&) override;
        void resized() override;

        void mouseEnter (const juce::MouseEvent&) override;
        void mouseExit (const juce::MouseEvent&) override;
        void mouseDown (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override;
        void mouseDoubleClick (const juce::MouseEvent&) override;
        bool keyPressed (const juce::KeyPress&) override;
        void focusGained (FocusChangeType) override;
        void focusLost (FocusChangeType) override;

        void showInlineEditor();
        juce::Label& getInlineEditor() noexcept { return inlineEditor; }

    private:
        void commitTypedText();
        static bool wantsMenuInstead (const juce::MouseEvent&);

        juce::Label inlineEditor;
        int dragSource = -1;
    };

    /** The single writer of the count: one complete gesture per press or typed value, kept open
        for the length of a drag. */
    void setTapCount (int count);

    /** Shows the count without notifying anyone and enables "-" above 1 and "+" below 64. */
    void showTapCount (int count);

    void paint (juce::Graphics&) override;
    void resized() override;

    std::function<void()> onChange;

    StepButton& getDecreaseButton() noexcept { return decreaseButton; }
    StepButton& getIncreaseButton() noexcept { return increaseButton; }
    ValueSlider& getValueSlider() noexcept { return valueSlider; }

    static constexpr int maximumTaps = 64;

private:
    int currentCount() const;
    int currentSteps() const;
    bool isLocked (const juce::RangedAudioParameter* parameter) const;
    bool lengthCoversPattern (int count) const;
    void closeGestures();
    void stepBy (int kind);

    QuorleVorlProcessor& processor;
    StepButton decreaseButton { 0 };
    StepButton increaseButton { 1 };
    ValueSlider valueSlider;
    bool dragging = false;
    bool countGestureOpen = false;
    bool stepsGestureOpen = false;
    bool stepsFollow = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TapCountControl)
};
