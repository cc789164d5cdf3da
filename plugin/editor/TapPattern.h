#pragma once

#include <array>
#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

#include "plugin/processor/EchoEngine.h"

class QuorleVorlProcessor;

/** The drawable picture of the echo pattern: one bar per tap with its level, ping-pong side,
    meter flash and the end handle. The window's refresh feeds it through updateMeters. */
class TapPattern final : public juce::Component
{
public:
    explicit TapPattern (QuorleVorlProcessor& processorToUse);

    /** Decays and refreshes the tap meters and the cached pattern; true when it repainted. */
    bool updateMeters();

    void paint (juce::Graphics&) override;

    static constexpr int numTaps = EchoEngine::maxTaps;
    /** A meter counts as lit above this level; only crossings repaint. */
    static constexpr float meterThreshold = 0.03f;
    /** Time constant of the meters' fall, in milliseconds. */
    static constexpr double meterDecayMs = 120.0;

    std::array<float, numTaps> meters {};
    EchoSnapshot cachedSnapshot;
    int cachedTapCount = 0;
    int cachedLength = 0;
    double lastMeterTime = 0.0;

    /** The clock the meters decay by; tests replace it to step time without sleeping. */
    std::function<double()> clock = [] { return juce::Time::getMillisecondCounterHiRes(); };

private:
    bool decayAndReadMeters (double now);
    bool patternChanged (const EchoSnapshot& snapshot, int tapCount, int length) const;

    QuorleVorlProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TapPattern)
};
