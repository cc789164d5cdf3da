#pragma once

#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

class QuorleVorlProcessor;
class QuorleVorlPluginWindow;

/** The plug-in's editor: the window laid out once at 480 x 460 and shown at any scale from 0.5 to
    2 through a transform, with a corner grip. The chosen scale lives in the processor and is saved
    to the product settings 1.5 s after the first size change; a double-click on the grip returns
    to the base size. Message thread only. */
class QuorleVorlEditor final : public juce::AudioProcessorEditor,
                               private juce::Timer
{
public:
    explicit QuorleVorlEditor (QuorleVorlProcessor& processorToUse);
    ~QuorleVorlEditor() override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    static constexpr int baseWidth = 480;
    static constexpr int baseHeight = 460;
    static constexpr double minimumScale = 0.5;
    static constexpr double maximumScale = 2.0;
    static constexpr int saveDelayMs = 1500;
    static constexpr int resetDelayMs = 100;

    QuorleVorlPluginWindow& getPluginWindow() noexcept { return *pluginWindow; }
    juce::Component& getResizeGrip() noexcept { return *resizeGrip; }

    /** The pending timer's period in milliseconds, 0 when none runs. */
    int getPendingTimerPeriod() const { return isTimerRunning() ? getTimerInterval() : 0; }
    /** Runs the pending timer's action now (tests step time instead of waiting). */
    void runPendingTimer() { timerCallback(); }

private:
    void timerCallback() override;

    std::unique_ptr<QuorleVorlPluginWindow> pluginWindow;
    std::unique_ptr<juce::ResizableCornerComponent> resizeGrip;
    QuorleVorlProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuorleVorlEditor)
};
