#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

class QuorleVorlProcessor;

/** "-", the tap count ("16 TAPS") and "+": sets "Echo Tap Count". */
class TapCountControl final : public juce::Component
{
public:
    explicit TapCountControl (QuorleVorlProcessor& processorToUse);

    class StepButton final : public juce::Button
    {
    public:
        /** 0 minus, 1 plus. */
        explicit StepButton (int kindToUse);

        const int kind;

    protected:
        void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    };

    class ValueSlider final : public juce::Slider
    {
    public:
        ValueSlider();

        juce::String getTextFromValue (double value) override;
        void paint (juce::Graphics&) override;
    };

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
    QuorleVorlProcessor& processor;
    StepButton decreaseButton { 0 };
    StepButton increaseButton { 1 };
    ValueSlider valueSlider;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TapCountControl)
};
