/*
 * Turns the processor's tap peaks into falling meter values and repaints only when the picture
 * could look different. updateMeters drives it: it decays the meters, takes a fresh snapshot,
 * compares that with the cached one and then stores it whatever the outcome, so the next call
 * compares with the latest state.
 */
#include "plugin/editor/TapPattern.h"

#include <cmath>

#include "plugin/editor/EditorParameters.h"
#include "plugin/processor/QuorleVorlProcessor.h"

TapPattern::TapPattern (QuorleVorlProcessor& processorToUse) : processor (processorToUse)
{
    lastMeterTime = clock();
    setTitle ("Echo tap pattern");
    setDescription ("Drag to draw levels. Drag the end handle to trim the pattern. Double-click to clear a tap. "
                    "Right-click or shift-click to swap its ping-pong side.");
}

bool TapPattern::decayAndReadMeters (double now)
{
    // After 120 ms the factor is exp(-1), about 0.37. A clock that steps back counts as 0 ms, so
    // the meters hold instead of growing.
    const auto decay = (float) std::exp (juce::jmax (now - lastMeterTime, 0.0) / -meterDecayMs);
    lastMeterTime = now;
    bool crossed = false;

    for (size_t tap = 0; tap < (size_t) numTaps; ++tap)
    {
        // The exchange reads and zeroes in one step, so a peak stored in between is not lost.
        const auto peak = processor.tapPeaks[tap].exchange (0.0f);
        const auto previous = meters[tap];
        meters[tap] = juce::jmax (peak, previous * decay);
        // A fall from 0.5 to 0.2 stays above 0.03 and repaints nothing.
        crossed = crossed || ((previous > meterThreshold) != (meters[tap] > meterThreshold));
    }

    return crossed;
}

bool TapPattern::patternChanged (const EchoSnapshot& snapshot, int tapCount, int length) const
{
    // Pan flips are not compared here; updateMeters checks them itself.
    return tapCount != cachedTapCount || length != cachedLength || snapshot.steps != cachedSnapshot.steps
           || snapshot.pingPong != cachedSnapshot.pingPong || snapshot.swing != cachedSnapshot.swing
           || ! std::equal (std::begin (snapshot.levels), std::end (snapshot.levels), std::begin (cachedSnapshot.levels));
}

bool TapPattern::updateMeters()
{
    const bool metersCrossed = decayAndReadMeters (clock());
    const auto snapshot = processor.getModulatedEchoSnapshot();
    const auto tapCount = processor.getTapCount();
    const auto length = juce::jmin (editorParameters::roundedPlainValue (*processor.echoSteps), tapCount);

    bool repaintNeeded = metersCrossed || patternChanged (snapshot, tapCount, length);

    if (! repaintNeeded)
        repaintNeeded = ! std::equal (std::begin (snapshot.panFlips), std::end (snapshot.panFlips),
                                      std::begin (cachedSnapshot.panFlips));

    cachedSnapshot = snapshot;
    cachedTapCount = tapCount;
    cachedLength = length;

    if (repaintNeeded)
        repaint();

    return repaintNeeded;
}

void TapPattern::paint (juce::Graphics&)
{
}
