#include "plugin/processor/QuorleVorlProcessor.h"

void QuorleVorlProcessor::loadGlobalSettings() {}
