#pragma once

#include <cmath>
#include <memory>

#include <juce_events/juce_events.h>

#include "plugin/processor/QuorleVorlProcessor.h"
#include "support/TestEnvironment.h"

namespace qvfuzz
{
/** A sandboxed home and JUCE, set up once per fuzzing process, torn down never: libFuzzer exits. */
inline void initialiseOnce()
{
    static qvtest::SandboxedHome sandbox;
    static juce::ScopedJuceInitialiser_GUI juce;
}

inline void require (bool condition)
{
    if (! condition)
        __builtin_trap();
}

/** What no document, however damaged, may ever leave behind. */
inline void checkInvariants (QuorleVorlProcessor& processor)
{
    for (auto* parameter : processor.getParameters())
    {
        const auto value = parameter->getValue();
        require (std::isfinite (value) && value >= 0.0f && value <= 1.0f);
    }

    for (auto& lfo : processor.lfos)
    {
        for (auto& point : lfo.points)
        {
            const auto value = point.load();
            require (std::isfinite (value) && value >= -1.0f && value <= 1.0f);
        }

        const auto loopStart = lfo.loopStart.load();
        const auto loopEnd = lfo.loopEnd.load();
        require (loopStart >= 0 && loopStart < loopEnd && loopEnd <= LfoState::numPoints - 1);
        require (lfo.waveform.load() >= -1 && lfo.waveform.load() <= 6);
    }

    require (processor.controlPage.load() >= 0 && processor.controlPage.load() <= 3);
}

/** Everything a preset must leave alone: the values of the guarded parameters and LFO tables. */
struct GuardedValues
{
    explicit GuardedValues (QuorleVorlProcessor& processor, const juce::StringArray& locked)
    {
        for (auto* parameter : processor.getParameters())
        {
            const auto name = parameter->getName (50);
            if (locked.contains (name) || name == "DSPBypass")
                values.add (parameter->getValue());
        }

        for (auto& lfo : processor.lfos)
            if (lfo.amount != nullptr && locked.contains (lfo.amount->getName (50)))
                for (auto& point : lfo.points)
                    values.add (point.load());
    }

    juce::Array<float> values;
};
} // namespace qvfuzz
