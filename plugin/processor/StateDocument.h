#pragma once

#include <cstddef>
#include <memory>

#include <juce_core/juce_core.h>

namespace vorl::StateDocument
{
/** Our state documents are about 10 kB; anything far beyond that is not one of ours. */
constexpr size_t maximumDocumentBytes = 1024 * 1024;
/** A document of this version carries about 175 attributes; many more means it is not ours. */
constexpr int maximumAttributeCount = 4096;
/** How much of a preset file the save and load markers are looked for in. */
constexpr size_t markerWindowBytes = 4096;

/** The magic that starts JUCE's binary XML framing (AudioProcessor::copyXmlToBinary). */
constexpr juce::uint32 binaryXmlMagic = 0x21324356;

/** "QuorleVorl_SETTINGS": the compact product name followed by "_SETTINGS". */
juce::String getTagName();
bool hasStateTag (const juce::XmlElement& element);

//==============================================================================
/** Parses document text that came from outside (preset file, clipboard, host), from memory only.
    Refuses (returns null) text above the size cap, any DOCTYPE (the parser would otherwise follow
    external entities and expand declared ones), and a root start tag that is damaged or never
    closes, which is what a truncated file looks like: JUCE's parser would hand back the attributes
    it read before the damage as if they were all. Only the root element and its attributes are
    read; child elements, which our documents never have, are not parsed at all. */
std::unique_ptr<juce::XmlElement> parseText (const juce::String& text);

/** The same for raw bytes, read as UTF-8 up to the first zero byte (a leading byte-order mark is
    skipped); a byte that is not UTF-8 reads as U+FFFD. */
std::unique_ptr<juce::XmlElement> parseBytes (const void* data, size_t numBytes);

/** JUCE's binary XML framing: magic, 32-bit byte count, the single-line UTF-8 text and a zero byte. */
void writeFramed (const juce::XmlElement& element, juce::MemoryBlock& destination);

/** Reads what writeFramed wrote (and what JUCE's own getXmlFromBinary accepts), through parseBytes. */
std::unique_ptr<juce::XmlElement> readFramed (const void* data, int numBytes);

//==============================================================================
/** Reads a whole regular, non-empty file of at most `limit` bytes into memory; devices, pipes,
    folders and larger files are refused without blocking. */
bool readFileLimited (const juce::File& file, juce::MemoryBlock& destination, size_t limit);

/** Each byte's unsigned value in lower-case hexadecimal, no leading zeros, no separators. */
juce::String renderHex (const void* data, size_t numBytes);
/** The hexadecimal rendering of a text's UTF-8 bytes: how the preset markers are written. */
juce::String renderHex (const char* text);

/** True when the rendering of the first markerWindowBytes of `bytes` contains `markerHex`. */
bool showsMarker (const juce::MemoryBlock& bytes, const juce::String& markerHex);

/** Writes a preset: refuses text whose first 4096 bytes lack `markerHex`, creates missing parent
    folders, replaces the file in one step through a temporary sibling, then reads it back and
    checks the marker. On failure an existing file keeps its content and no new file is left.
    Symbolic links are followed as tivorn::findSaveDestination allows, new files through a link
    only inside homeFolder. */
juce::Result writeFileSafely (const juce::File& file, const juce::String& text,
                              const juce::String& markerHex, const juce::String& errorText,
                              const juce::File& homeFolder);

//==============================================================================
/** An attribute read as a number the way JUCE's getDoubleAttribute reads it, without the undefined
    behaviour JUCE's reader has on absurdly long exponents. */
double readDoubleAttribute (const juce::XmlElement& element, juce::StringRef name, double fallback);
/** An attribute read as JUCE's getIntAttribute reads it, but saturating instead of wrapping. */
int readIntAttribute (const juce::XmlElement& element, juce::StringRef name, int fallback);
/** A text's leading number, as juce::String::getDoubleValue reads it (with the same guard). */
double readLeadingNumber (const juce::String& text);

/** Seconds that a normalised "Echo Time" meant in the earlier range starting at 40 ms
    (start 0.04, end 4, interval 0.001, skew 0.37055987). */
double oldEchoTimeSeconds (double normalised);

/** The 128 points as text: each with 9 decimal places, joined with ",". */
juce::String formatPoints (const float* points, int numPoints);
} // namespace vorl::StateDocument
