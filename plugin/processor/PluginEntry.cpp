#include "plugin/processor/PluginEntry.h"
#include "plugin/processor/QuorleVorlProcessor.h"

// The wrapper's create function calls this once the requested identifier has matched.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new QuorleVorlProcessor();
}
