#include "plugin/processor/QuorleVorlProcessor.h"

void QuorleVorlProcessor::resetLfos() {}

void QuorleVorlProcessor::setLfoSampleRate (double) {}
