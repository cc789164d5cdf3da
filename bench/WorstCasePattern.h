#pragma once

#include "plugin/processor/QuorleVorlProcessor.h"

namespace qvbench
{
inline void setPlain (juce::RangedAudioParameter* parameter, float plain)
{
    parameter->setValue (parameter->convertTo0to1 (plain));
}

/** The heaviest echo there is: 64 taps at half level over 64 steps of 4 s, tail 0.85, pendulum,
    ping-pong and swing, the LFOs off. */
inline void setWorstCasePattern (QuorleVorlProcessor& processor)
{
    processor.echoSync->setValue (0.0f);
    setPlain (processor.echoTime, 4.0f);
    setPlain (processor.echoSteps, 64.0f);
    setPlain (processor.echoTapCount, 64.0f);
    setPlain (processor.echoTail, 0.85f);
    processor.echoPendulum->setValue (1.0f);
    processor.echoPingPong->setValue (1.0f);
    processor.echoSwing->setValue (0.5f);
    for (auto* level : processor.tapLevels)
        level->setValue (0.5f);
    for (auto& lfo : processor.lfos)
        lfo.enabled->setValue (0.0f);
}
} // namespace qvbench
