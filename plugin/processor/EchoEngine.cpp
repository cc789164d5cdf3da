#include "plugin/processor/EchoEngine.h"

void EchoEngine::prepare (const EchoSnapshot&, double) {}
void EchoEngine::clear() {}
void EchoEngine::resetOnTransportStop() {}
void EchoEngine::beginBlock (bool) {}
void EchoEngine::releaseMemory() {}
void EchoEngine::process (juce::AudioBuffer<float>&, int, int, const EchoSnapshot&) {}
