/*
 * Sets up the processor, follows the host's transport and readies each audio block for rendering.
 * processBlock works in a fixed order: host tempo and transport first, then the bypass switch,
 * then a pending clear, and the rendering last. Bypassing only marks the clear in pendingClear,
 * and the next block carries it out. prepareToPlay and releaseResources both leave lastPlaying
 * false, so the first playing block after them counts as a start.
 */
#include "plugin/processor/QuorleVorlProcessor.h"

#include <cmath>

#include "BinaryData.h"
#include "plugin/editor/QuorleVorlEditor.h"

namespace
{
constexpr double fallbackSampleRate = 44100.0;
constexpr int fallbackBlockSize = 256;
// Below this the engine's time constants make no sense; such a rate leaves the engine unprepared.
constexpr double minimumEngineSampleRate = 100.0;
} // namespace

QuorleVorlProcessor::QuorleVorlProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    sharedData = getSharedData();
    setBypassed (false);
    loadGlobalSettings();
    lookAndFeel = std::make_unique<tivorn::TivornLookAndFeel>();
    // The parameters must exist before the preset is loaded into them, and the defaults are taken
    // after that so that they are the preset's values.
    createParameters();
    loadInitPreset();
    makeCurrentValuesDefaults();
    notifications.checkForNotifications();
}

QuorleVorlProcessor::~QuorleVorlProcessor()
{
    sharedData.reset();
    lookAndFeel.reset();
}

const juce::String QuorleVorlProcessor::getProgramName (int) { return "Default"; }

bool QuorleVorlProcessor::hasEditor() const { return true; }

juce::AudioProcessorEditor* QuorleVorlProcessor::createEditor()
{
    return new QuorleVorlEditor (*this);
}

void QuorleVorlProcessor::setBypassed (bool shouldBypass)
{
    TivornProcessor::setBypassed (shouldBypass);

    if (shouldBypass)
        pendingClear = true;
}

void QuorleVorlProcessor::prepareToPlay (double newSampleRate, int maximumExpectedSamplesPerBlock)
{
    // A NaN fails the comparison and infinity fails isfinite, so both end up as 44100.
    const auto rate = (newSampleRate > 0.0 && std::isfinite (newSampleRate)) ? newSampleRate : fallbackSampleRate;
    const auto block = maximumExpectedSamplesPerBlock > 0 ? maximumExpectedSamplesPerBlock : fallbackBlockSize;
    sampleRate = rate;
    blockSize = block;

    if (rate > minimumEngineSampleRate)
        prepareEngine (rate);

    lastPlaying = false;
    reset();
}

void QuorleVorlProcessor::prepareEngine (double rate)
{
    engine.prepare (getEchoSnapshot (getTapCount()), rate);
    setLfoSampleRate (rate);
    resetLfos();
}

void QuorleVorlProcessor::releaseResources()
{
    engine.releaseMemory();
    engine.clear();
    lastPlaying = false;
    resetLfos();
}

void QuorleVorlProcessor::reset()
{
    if (clearOnReset.load())
        engine.clear();

    resetLfos();
}

void QuorleVorlProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    const auto numSamples = buffer.getNumSamples();
    const auto inputChannels = getTotalNumInputChannels();

    for (auto channel = inputChannels; channel < getTotalNumOutputChannels(); ++channel)
        buffer.clear (channel, 0, numSamples);

    applyHostPosition();

    // Spreads a mono input to the second channel, after the loop above has cleared it. A buffer
    // marked as cleared is silent in both channels and needs no copy.
    if (inputChannels == 1 && buffer.getNumChannels() >= 2 && numSamples > 0 && ! buffer.hasBeenCleared())
        buffer.copyFrom (1, 0, buffer, 0, 0, numSamples);

    const bool effectOn = dspBypass->getValue() >= 0.5f;
    // The two flags have opposite senses, so being equal means that bypassed is out of date.
    if (effectOn == bypassed)
        setBypassed (! effectOn);

    if (pendingClear)
    {
        // The mark is dropped below even when the option is off, so that switching the option on
        // later does not clear for an old bypass.
        if (clearOnBypass.load())
            engine.clear();
        pendingClear = false;
    }

    engine.beginBlock (isNonRealtime());
    renderBlock (buffer, numSamples);
}

void QuorleVorlProcessor::applyHostPosition()
{
    auto* head = getPlayHead();
    if (head == nullptr)
        return;

    const auto position = head->getPosition();
    if (! position.hasValue())
        return;

    if (const auto bpm = position->getBpm(); bpm.hasValue() && isUsableTempo (*bpm))
        hostBpm.exchange (*bpm);

    const bool playing = position->getIsPlaying();
    if (playing != lastPlaying && clearOnStart.load())
    {
        if (playing)
        {
            engine.clear();
        }
        else
        {
            engine.resetOnTransportStop();
            for (auto& peak : tapPeaks)
                peak.store (0.0f);
        }
    }
    // Kept up to date even while clearOnStart is off; otherwise turning it on in mid-play would
    // look like a start.
    lastPlaying = playing;
}

bool QuorleVorlProcessor::isUsableTempo (double bpm)
{
    // A tempo that is not finite or absurdly high is ignored like a tempo of 0.
    return std::isfinite (bpm) && bpm > 0.0 && bpm <= maximumHostBpm;
}

void QuorleVorlProcessor::makeCurrentValuesDefaults()
{
    for (auto* parameter : getParameters())
    {
        if (auto* floatParameter = dynamic_cast<tivorn::TivornParameterFloat*> (parameter))
            floatParameter->makeCurrentValueDefault();
        else if (auto* boolParameter = dynamic_cast<tivorn::TivornParameterBool*> (parameter))
            boolParameter->makeCurrentValueDefault();
        else if (auto* choiceParameter = dynamic_cast<tivorn::TivornParameterChoice*> (parameter))
            choiceParameter->makeCurrentValueDefault();
    }
}

int QuorleVorlProcessor::getTapCount() const
{
    // The conversion does not snap to whole numbers, so the rounding happens here: a value of 0.5
    // gives 1 + 63 * 0.5 = 32.5 and thus 32.
    const auto plain = echoTapCount->getNormalisableRange().convertFrom0to1 (echoTapCount->getValue());
    return (int) std::nearbyint (plain); // default rounding mode: halves to even
}

juce::Image QuorleVorlProcessor::decodeBackgroundImage()
{
    return juce::ImageFileFormat::loadFrom (BinaryData::background_png, (size_t) BinaryData::background_pngSize);
}

std::shared_ptr<SharedData> QuorleVorlProcessor::getSharedData()
{
    static juce::SpinLock lock;
    static std::weak_ptr<SharedData> current;

    const juce::SpinLock::ScopedLockType scopedLock (lock);

    // The weak pointer keeps nothing alive itself, so the image goes with its last user and is
    // decoded again for the next one. The lock is held during decoding, which makes a second
    // caller wait instead of decoding its own copy.
    if (auto existing = current.lock())
        return existing;

    auto created = std::make_shared<SharedData>();
    created->backgroundImage = decodeBackgroundImage();
    current = created;
    return created;
}
