#include "plugin/processor/QuorleVorlProcessor.h"

EchoSnapshot QuorleVorlProcessor::getEchoSnapshot (int) const { return {}; }

void QuorleVorlProcessor::renderBlock (juce::AudioBuffer<float>&, int) {}

double QuorleVorlProcessor::getTailLengthSeconds() const { return 0.0; }
