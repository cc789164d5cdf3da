/*
 * Gives the host fixed answers (no MIDI, no tail, one program, an editor), decides which channel
 * layouts are accepted and keeps the two bypass flags. Program changes and renames are ignored.
 */
#include "framework/core/TivornProcessor.h"

TivornProcessor::TivornProcessor() = default;
TivornProcessor::~TivornProcessor() = default;

bool TivornProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    if (layouts.outputBuses.isEmpty())
        return false;

    const auto inputChannels = layouts.inputBuses.isEmpty() ? 0 : layouts.inputBuses.getReference (0).size();
    const auto outputChannels = layouts.outputBuses.getReference (0).size();

    // Mono input may go to mono or stereo, while stereo input needs stereo output. A layout
    // without an input bus counts as 0 channels and is refused.
    if (inputChannels == 1)
        return outputChannels == 1 || outputChannels == 2;

    return inputChannels == 2 && outputChannels == 2;
}

const juce::String TivornProcessor::getName() const { return "Quorle Vorl"; }
bool TivornProcessor::acceptsMidi() const { return false; }
bool TivornProcessor::producesMidi() const { return false; }
bool TivornProcessor::isMidiEffect() const { return false; }
double TivornProcessor::getTailLengthSeconds() const { return 0.0; }
int TivornProcessor::getNumPrograms() { return 1; }
int TivornProcessor::getCurrentProgram() { return 0; }
void TivornProcessor::setCurrentProgram (int) {}
const juce::String TivornProcessor::getProgramName (int) { return {}; }
void TivornProcessor::changeProgramName (int, const juce::String&) {}
bool TivornProcessor::hasEditor() const { return true; }

void TivornProcessor::setBypassed (bool shouldBypass)
{
    // Stored before the early return, so bypassed follows the request even when bypassState
    // already matches it.
    bypassed = shouldBypass;

    if (shouldBypass == bypassState)
        return;

    bypassState = shouldBypass;
}

bool TivornProcessor::receiveHostState (const void* data, int sizeInBytes)
{
    // setStateInformation returns nothing, so the answer is true whatever the data held.
    setStateInformation (data, sizeInBytes);
    return true;
}
