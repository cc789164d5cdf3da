/*
 * Turns the processor's settings into one flat XML element and back, for host state, preset files,
 * the clipboard and the initial preset. Writers start from createStateXml; host state then adds
 * the preset name and the parameter lock. Readers parse their source and pass the element, which
 * may be null, to applyStateXml, which refuses foreign documents, holds audio processing off and
 * fills gaps with fallbacks. Its honourLock flag is true for preset files, which must leave locked
 * parameters alone, and false for host state and pasted text, which replace everything.
 */
#include "plugin/processor/QuorleVorlProcessor.h"

#include <cmath>

#include "plugin/processor/ClipboardAccess.h"
#include "plugin/processor/StateDocument.h"

namespace StateDocument = vorl::StateDocument;

namespace
{
// Parameter names are at most 25 characters; the state keys are taken from names of up to this length.
constexpr int maximumNameLength = 50;
// Indices run from 0 to 71, and a destination parameter stores index / 71. Changing this count
// therefore changes the meaning of stored values, which is why it is written into each document.
constexpr int numLfoDestinations = 72;
// Documents written before "End Point" existed had one destination fewer.
constexpr int oldLfoDestinationCount = 71;
// Loading tests only whether this attribute is present, not its value; its presence says that
// "Echo Time" is in the present range.
constexpr int echoTimeMinimumMs = 1;
constexpr int lastControlPage = 3;
// One short of the last point, so that a loop end after the start always exists.
constexpr int lastLoopStart = LfoState::numPoints - 2;
constexpr int lastLoopEnd = LfoState::numPoints - 1;
constexpr int lowestWaveform = -1; // a drawn shape
constexpr int highestWaveform = 6; // random

// Every preset this program writes starts with JUCE's XML declaration followed by our root tag.
// Loading asks only for the declaration; saving checks that the root tag really reached the disk.
const juce::String& getLoadMarker()
{
    // showsMarker searches a hex rendering of the file, so the marker has to be hex too: "<?xml"
    // becomes 3c3f786d6c. It is built once, on the first call.
    static const auto marker = StateDocument::renderHex ("<?xml");
    return marker;
}

const juce::String& getSaveMarker()
{
    static const auto marker = StateDocument::renderHex (("<" + StateDocument::getTagName()).toRawUTF8());
    return marker;
}

juce::String getStateKey (const juce::AudioProcessorParameter& parameter)
{
    // "Echo Time" is stored as "EchoTime". The key comes from the display name, so renaming a
    // parameter makes documents saved earlier fall back for it.
    return parameter.getName (maximumNameLength).removeCharacters (" ");
}

// Counts without allocating, so readLfoPoints can judge a text before splitting it. Empty text
// gives 0.
int countCommas (const juce::String& text)
{
    int count = 0;
    for (auto position = text.getCharPointer(); ! position.isEmpty(); ++position)
        count += *position == ',' ? 1 : 0;
    return count;
}

// Keys count from one: index 0 gives "Lfo1", as in "Lfo1Points".
juce::String getLfoPrefix (int lfoIndex)
{
    return "Lfo" + juce::String (lfoIndex + 1);
}
} // namespace

//==============================================================================
std::unique_ptr<juce::XmlElement> QuorleVorlProcessor::createStateXml() const
{
    // No callback lock here: every value read is an atomic, so a save never stalls or silences audio.
    auto element = std::make_unique<juce::XmlElement> (StateDocument::getTagName());

    // Values are stored normalised, 0 to 1, so a change to a parameter's range shifts what old
    // documents mean unless applyStateXml converts them.
    for (auto* parameter : getParameters())
        if (parameter != nullptr)
            element->setAttribute (juce::Identifier (getStateKey (*parameter)), (double) parameter->getValue());

    for (int index = 0; index < (int) lfos.size(); ++index)
        writeLfoPoints (index, *element);

    element->setAttribute ("ControlPage", controlPage.load());
    element->setAttribute ("LfoDestinationCount", numLfoDestinations);
    element->setAttribute ("EchoTimeMinimumMs", echoTimeMinimumMs);
    element->setAttribute ("Version", QV_VERSION_STRING);
    return element;
}

void QuorleVorlProcessor::writeLfoPoints (int lfoIndex, juce::XmlElement& element) const
{
    const auto& lfo = lfos[(size_t) lfoIndex];
    const auto prefix = getLfoPrefix (lfoIndex);

    // The points are atomics, while formatPoints needs a plain float array.
    float points[LfoState::numPoints];
    for (int index = 0; index < LfoState::numPoints; ++index)
        points[index] = lfo.points[(size_t) index].load();

    element.setAttribute (prefix + "Points", StateDocument::formatPoints (points, LfoState::numPoints));
    element.setAttribute (prefix + "LoopStart", (int) lfo.loopStart.load());
    element.setAttribute (prefix + "LoopEnd", (int) lfo.loopEnd.load());
    element.setAttribute (prefix + "Waveform", (int) lfo.waveform.load());
}

//==============================================================================
bool QuorleVorlProcessor::applyStateXml (const juce::XmlElement* element, bool honourLock)
{
    // Callers rely on this check for failed parses. It comes before anything is touched, so a
    // refused document leaves sound and settings as they were.
    if (element == nullptr || ! StateDocument::hasStateTag (*element))
        return false;

    // Remembered so that a processor already suspended by someone else stays suspended after the
    // load.
    const bool wasSuspended = isSuspended();
    suspendProcessing (true);

    {
        // The audio callback runs under this lock, so no block can see the engine, parameters and
        // LFO tables half replaced.
        const juce::ScopedLock lock (getCallbackLock());

        engine.clear();
        lastPlaying = false;
        resetLfos();

        // Documents without this marker hold "Echo Time" in the earlier range that began at 40 ms.
        const auto syncFallback = echoSync != nullptr ? (double) echoSync->getDefaultValue() : 1.0;
        // With sync on, the value selects a tempo division instead of a time, so it must not be
        // converted.
        const bool convertOldEchoTime = ! element->hasAttribute ("EchoTimeMinimumMs")
                                     && StateDocument::readDoubleAttribute (*element, "EchoSync", syncFallback) < 0.5;

        const auto destinationCount = StateDocument::readIntAttribute (*element, "LfoDestinationCount", oldLfoDestinationCount);
        // A count of 71 gives 70, the highest old index. The lower limit of 2 keeps the divisor at
        // 1 or more for a damaged count.
        const auto destinationDivisor = juce::jlimit (2, numLfoDestinations, destinationCount) - 1;

        for (auto* parameter : getParameters())
        {
            if (parameter == nullptr)
                continue;

            const auto name = parameter->getName (maximumNameLength);
            const auto key = name.removeCharacters (" ");

            // The lock list holds display names with their spaces, while the bypass is compared by
            // its key. The bypass is kept even when it is not in the list.
            if (honourLock && (key == "DSPBypass" || lockedParameters.contains (name)))
                continue;

            const auto fallback = getStateFallback (*parameter);
            auto value = (float) StateDocument::readDoubleAttribute (*element, key, fallback);

            // Must come before the limiting below, which does not remove NaN. A text such as
            // "1e9999" reads as infinity and ends here as well.
            if (! std::isfinite (value))
                value = fallback;

            // Only a value really read from the document is converted; a fallback is already in
            // the present range. An old 0 means 0.04 s and an old 1 means 4 s.
            if (parameter == echoTime && convertOldEchoTime && element->hasAttribute (key))
                value = echoTime->convertTo0to1 ((float) StateDocument::oldEchoTimeSeconds (value));

            value = juce::jlimit (0.0f, 1.0f, value);

            if (destinationCount < numLfoDestinations && isLfoDestinationParameter (*parameter))
            {
                // The index is kept, not the fraction: with 71 old destinations, 0.5 * 70 is index
                // 35, stored as 35 / 71, about 0.493. Left at 0.5 it would fall between indices 35
                // and 36.
                const auto index = std::nearbyint ((double) value * destinationDivisor); // halves to even
                value = (float) index / (float) (numLfoDestinations - 1);
            }

            // The gesture pair brackets the change for the host, which is told of each value
            // separately.
            parameter->beginChangeGesture();
            parameter->setValueNotifyingHost (value);
            parameter->endChangeGesture();
        }

        for (int index = 0; index < (int) lfos.size(); ++index)
        {
            // A locked Amount keeps the whole table of its LFO.
            const auto* amount = lfos[(size_t) index].amount;
            if (honourLock && amount != nullptr && lockedParameters.contains (amount->getName (maximumNameLength)))
                continue;

            readLfoPoints (index, *element);
        }

        // The page is part of a session, not of a preset, so loads that honour the lock leave it
        // alone.
        if (! honourLock)
            controlPage.store (juce::jlimit (0, lastControlPage, StateDocument::readIntAttribute (*element, "ControlPage", 0)));
    }

    suspendProcessing (wasSuspended);
    return true;
}

// Returns a normalised value, used when the attribute is absent or not finite.
float QuorleVorlProcessor::getStateFallback (const juce::AudioProcessorParameter& parameter) const
{
    // Parameters that older documents lack take fixed values, not the initial preset's, so that an
    // old document sounds as it did when it was saved.
    if (&parameter == echoTapCount)
        return 1.0f;
    if (&parameter == echoSwing || &parameter == echoDucking)
        return 0.0f;

    for (const auto& lfo : lfos)
    {
        if (&parameter == lfo.rate)
            return lfo.rate->convertTo0to1 (1.0f);
        // The middle is zero depth, as 2 * 0.5 - 1 = 0 in getTailLengthSeconds, so an LFO that is
        // enabled by fallback still modulates nothing.
        if (&parameter == lfo.amount)
            return 0.5f;
        if (&parameter == lfo.sync || &parameter == lfo.destination)
            return 0.0f;
        if (&parameter == lfo.enabled)
            return 1.0f;
    }

    return parameter.getDefaultValue();
}

// Compares addresses, so a destination pointer that is null simply never matches.
bool QuorleVorlProcessor::isLfoDestinationParameter (const juce::AudioProcessorParameter& parameter) const
{
    for (const auto& lfo : lfos)
        if (&parameter == lfo.destination)
            return true;

    return false;
}

// Replaces the whole table of one LFO. Missing or malformed points leave the startup shape, and
// the stored waveform is then ignored too, but the loop is read in either case.
void QuorleVorlProcessor::readLfoPoints (int lfoIndex, const juce::XmlElement& element)
{
    auto& lfo = lfos[(size_t) lfoIndex];
    const auto prefix = getLfoPrefix (lfoIndex);
    const auto pointsText = element.getStringAttribute (prefix + "Points");

    lfo.setStartupShape();

    // 128 tokens means exactly 127 commas; counting first keeps a hostile text from becoming a huge array.
    juce::StringArray tokens;
    if (countCommas (pointsText) == LfoState::numPoints - 1)
        tokens.addTokens (pointsText, ",", "");

    if (tokens.size() == LfoState::numPoints)
    {
        for (int index = 0; index < LfoState::numPoints; ++index)
        {
            const auto value = (float) StateDocument::readLeadingNumber (tokens[index]);
            // An empty or unreadable token gives 0, and 2.5 is limited to 1.
            lfo.points[(size_t) index].exchange (std::isfinite (value) ? juce::jlimit (-1.0f, 1.0f, value) : 0.0f);
        }

        lfo.waveform.exchange (juce::jlimit (lowestWaveform, highestWaveform,
                                             StateDocument::readIntAttribute (element, prefix + "Waveform", lowestWaveform)));
    }

    const auto loopStart = juce::jlimit (0, lastLoopStart, StateDocument::readIntAttribute (element, prefix + "LoopStart", 0));
    auto loopEnd = StateDocument::readIntAttribute (element, prefix + "LoopEnd", lastLoopEnd);
    // Keeps loopStart < loopEnd <= 127: start 50 with end 50 gives 51, and end 300 gives 127. The
    // start is at most 126, so adding one cannot pass the last point.
    loopEnd = loopEnd <= loopStart ? loopStart + 1 : juce::jmin (loopEnd, lastLoopEnd);

    lfo.loopStart.store (loopStart);
    lfo.loopEnd.store (loopEnd);
    // Raised last, so a thread that sees the new count also finds the points and loop already
    // stored.
    lfo.changeStamp.fetch_add (1);
}

//==============================================================================
void QuorleVorlProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    auto element = createStateXml();
    // Only host state carries these two; preset files and copied text do without them.
    element->setAttribute ("Preset", presetName);
    element->setAttribute ("ParameterLock", lockedParametersText);
    StateDocument::writeFramed (*element, destData);
}

void QuorleVorlProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    receiveHostState (data, sizeInBytes);
}

bool QuorleVorlProcessor::receiveHostState (const void* data, int sizeInBytes)
{
    const auto element = StateDocument::readFramed (data, sizeInBytes);

    // applyStateXml checks this again, but the name and lock list are overwritten before it runs
    // and must survive a refused document.
    if (element == nullptr || ! StateDocument::hasStateTag (*element))
        return false;

    presetName = element->getStringAttribute ("Preset");
    lockedParametersText = element->getStringAttribute ("ParameterLock");
    // addTokens appends, so the old list has to go first. A document without the attribute leaves
    // no locks.
    lockedParameters.clear();
    lockedParameters.addTokens (lockedParametersText, lockSeparator, "");

    // The locks just read protect against later preset loads, not against the state they came
    // with.
    return applyStateXml (element.get(), false);
}

//==============================================================================
juce::Result QuorleVorlProcessor::savePreset (const juce::File& file)
{
    const auto element = createStateXml();
    // Succeeds only if the root tag is found in the text beforehand and again in the file read
    // back afterwards.
    return StateDocument::writeFileSafely (file, element->toString(), getSaveMarker(), presetSaveErrorText,
                                           juce::File (settings.getMakerFolder()));
}

void QuorleVorlProcessor::loadPreset (const juce::String& path)
{
    presetName = path;

    // juce::File expects an absolute path, so anything else stops here with only the name changed.
    if (! juce::File::isAbsolutePath (path))
        return;

    juce::MemoryBlock bytes;
    if (! StateDocument::readFileLimited (juce::File (path), bytes, StateDocument::maximumDocumentBytes))
        return;

    if (! StateDocument::showsMarker (bytes, getLoadMarker()))
        return;

    const auto element = StateDocument::parseBytes (bytes.getData(), bytes.getSize());
    applyStateXml (element.get(), true);
}

void QuorleVorlProcessor::copyStateToClipboard()
{
    vorl::ClipboardAccess::copyText (createStateXml()->toString());
}

void QuorleVorlProcessor::pasteStateFromClipboard()
{
    // Unlike loadPreset, this does not ask for an XML declaration, so a bare root tag can be
    // pasted.
    const auto element = StateDocument::parseText (vorl::ClipboardAccess::readText());
    applyStateXml (element.get(), false);
}

//==============================================================================
bool QuorleVorlProcessor::loadInitialPresetFrom (const juce::File& folder)
{
    // A file directly in the folder takes precedence over the factory one.
    auto file = folder.getChildFile ("Init.qwp");
    if (! file.existsAsFile())
        file = folder.getChildFile ("Factory/(Init).qwp");

    // Stands as the name if reading or applying fails; the full path replaces it only after
    // success.
    presetName = "(Init)";

    juce::MemoryBlock bytes;
    if (! StateDocument::readFileLimited (file, bytes, StateDocument::maximumDocumentBytes))
        return false;

    const auto element = StateDocument::parseBytes (bytes.getData(), bytes.getSize());
    if (! applyStateXml (element.get(), true))
        return false;

    presetName = file.getFullPathName();
    return true;
}

void QuorleVorlProcessor::loadInitPreset()
{
    loadInitialPresetFrom (juce::File (settings.getProductDataFolder()));
}
