#include "plugin/processor/QuorleVorlProcessor.h"

EchoSnapshot QuorleVorlProcessor::getEchoSnapshot (int) const { return {}; }

void QuorleVorlProcessor::renderBlock (juce::AudioBuffer<float>& buffer, int numSamples)
{
    const auto tapCount = getTapCount();
    renderLfoBlock (buffer, numSamples, getEchoSnapshot (tapCount), tapCount);
}

double QuorleVorlProcessor::getTailLengthSeconds() const { return 0.0; }
