#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The framework's plug-in entry: a new processor, owned by the caller. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();
