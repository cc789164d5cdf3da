#include "plugin/processor/QuorleVorlProcessor.h"

void QuorleVorlProcessor::getStateInformation (juce::MemoryBlock&) {}

void QuorleVorlProcessor::setStateInformation (const void*, int) {}

void QuorleVorlProcessor::loadInitPreset()
{
    presetName = "(Init)";
}
