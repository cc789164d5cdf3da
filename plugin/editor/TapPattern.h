#pragma once

#include <array>
#include <functional>

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "plugin/processor/EchoEngine.h"

class QuorleVorlProcessor;

/** The drawable picture of the echo pattern: one bar per tap with its level, ping-pong side,
    meter flash and the end handle. The window's refresh feeds it through updateMeters; the mouse
    draws levels, swaps sides and drags the end, always as host-visible gestures. Message thread. */
class TapPattern final : public juce::Component
{
public:
    explicit TapPattern (QuorleVorlProcessor& processorToUse);
    /** Closes every gesture a stroke or handle drag still holds open. */
    ~TapPattern() override;

    /** Where everything sits for one size, tap count and snapshot; computed afresh for every
        event and paint, so it never lags behind the parameters or the modulation. */
    struct Geometry
    {
        float width = 0.0f, height = 0.0f;
        float plotWidth = 1.0f, plotHeight = 1.0f;
        float bottom = 9.0f, right = 9.0f;
        int tapCount = 1;    // N
        int activeSteps = 1; // S: the snapshot's length, modulated
        int setLength = 1;   // K: "Echo Steps" as set, limited to N
        float swing = 0.0f;
        float step = 1.0f;
        float barWidth = 1.0f;
        float topInset = plotMargin;
        bool pingPong = false;

        float left (int tap) const;
        float handleX (int length) const;
        /** The tap whose slot holds x; positions left of the plot give tap 0, right of it the last. */
        int tapAt (float x) const;
        bool isInPlot (juce::Point<float> position) const;
        /** Within the "L"/"R" box above the tap. */
        bool isInSideMark (int tap, juce::Point<float> position) const;
    };

    Geometry makeGeometry (const EchoSnapshot& snapshot) const;

    /** The length of the handle under the position, 0 for none; the nearer one wins when the
        modulated and the set handle are both in reach. */
    int hitTestEndHandle (const Geometry& geometry, int modulatedLength, int setLength, bool touch,
                          juce::Point<float> position) const;
    /** Recomputes the hovered tap, side mark and handle and the cursor; repaints on a change. */
    void updateHover (const Geometry& geometry, const EchoSnapshot& snapshot, juce::Point<float> position);

    /** Whether the tap (from 0) carries its number under bars of this width. */
    static bool isTapNumbered (int tap, float barWidth);

    /** Decays and refreshes the tap meters and the cached pattern; true when it repainted. */
    bool updateMeters();

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    static constexpr int numTaps = EchoEngine::maxTaps;
    /** A meter counts as lit above this level; only crossings repaint. */
    static constexpr float meterThreshold = 0.03f;
    /** Time constant of the meters' fall, in milliseconds. */
    static constexpr double meterDecayMs = 120.0;
    /** Margin of the plot inside the panel; the strip below it holds the tap numbers. */
    static constexpr float plotMargin = 8.0f;
    /** Room above the bars for the side marks while ping-pong is on. */
    static constexpr float pingPongTopInset = 26.0f;
    /** Levels at or below this count as silent: drawn as a stub, with no side mark. */
    static constexpr float silentLevel = 0.02f;

    std::array<float, numTaps> meters {};
    EchoSnapshot cachedSnapshot;
    int cachedTapCount = 0;
    int cachedLength = 0;
    double lastMeterTime = 0.0;

    /** The clock the meters decay by; tests replace it to step time without sleeping. */
    std::function<double()> clock = [] { return juce::Time::getMillisecondCounterHiRes(); };

    // Interaction state, readable so that tests can follow a stroke.
    std::array<bool, numTaps> tapGestureBegun {};
    bool stepsGestureActive = false;
    bool handleHovered = false;
    bool drawing = false;
    int hoverTap = -1;
    int hoverSide = -1;
    int lastDrawTap = -1;
    float lastDrawLevel = 0.0f;
    float grabOffset = 0.0f;

private:
    bool decayAndReadMeters (double now);
    bool patternChanged (const EchoSnapshot& snapshot, int tapCount, int length) const;

    bool isLocked (const juce::AudioProcessorParameter& parameter) const;
    void drawStep (juce::Point<float> position);
    void dragHandle (juce::Point<float> position);
    void setTapLevel (int tap, float level);
    void swapSide (int tap);
    void closeGestures();
    bool isOnSideMark (const Geometry& geometry, const EchoSnapshot& snapshot, int tap, juce::Point<float> position) const;
    /** The tap a press at the position acts on, or -1 outside the plot, past the end or on no tap. */
    int tapUnderPress (const Geometry& geometry, juce::Point<float> position) const;

    void paintBands (juce::Graphics&, const Geometry&) const;
    void paintTaps (juce::Graphics&, const Geometry&, const EchoSnapshot&) const;
    void paintEndHandle (juce::Graphics&, const Geometry&) const;
    juce::Font makeFont (float height, int styleFlags) const;

    QuorleVorlProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TapPattern)
};
