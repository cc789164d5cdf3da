#include "plugin/processor/StateDocument.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <juce_audio_processors/juce_audio_processors.h>

#include "framework/core/SafeFiles.h"

namespace vorl::StateDocument
{
namespace
{
constexpr const char* productKey = "QuorleVorl";
constexpr const char* tagSuffix = "_SETTINGS";

// JUCE's number reader accumulates exponent digits in an int; an exponent this long already means
// infinity or zero, so longer ones are shortened to it before JUCE sees them.
constexpr int maximumExponentDigits = 4;

bool isDigit (juce::juce_wchar character) { return character >= '0' && character <= '9'; }

bool isNameCharacter (juce::juce_wchar character)
{
    // The characters JUCE's parser takes into tag and attribute names.
    return juce::CharacterFunctions::isLetterOrDigit (character)
        || character == '_' || character == '-' || character == ':' || character == '.';
}

bool skipPast (juce::CharPointer_UTF8& position, const char* terminator)
{
    const auto offset = position.indexOf (juce::CharPointer_UTF8 (terminator));
    if (offset < 0)
        return false;

    position += offset + (int) std::strlen (terminator);
    return true;
}

/** JUCE's parser quietly stops at the first thing it does not understand in a start tag and hands
    back what it read so far, so a damaged or cut-off root tag would look like a document with
    attributes missing. This checks that the root start tag is complete: declaration, comments and
    processing instructions before it, then the name, quoted attributes, and ">" or "/>". */
bool hasCompleteRootStartTag (const juce::String& text)
{
    auto position = text.getCharPointer();

    for (;;)
    {
        position = position.findEndOfWhitespace();

        if (position.compareUpTo (juce::CharPointer_ASCII ("<?"), 2) == 0)
        {
            if (! skipPast (position, "?>"))
                return false;
        }
        else if (position.compareUpTo (juce::CharPointer_ASCII ("<!--"), 4) == 0)
        {
            if (! skipPast (position, "-->"))
                return false;
        }
        else
        {
            break;
        }
    }

    if (*position != '<')
        return false;
    ++position;

    if (! isNameCharacter (*position))
        return false;
    while (isNameCharacter (*position))
        ++position;

    for (;;)
    {
        const auto beforeWhitespace = position;
        position = position.findEndOfWhitespace();

        if (*position == '>' || (*position == '/' && position[1] == '>'))
            return true;

        // Attributes are separated from the name and from each other by white space.
        if (position == beforeWhitespace || ! isNameCharacter (*position))
            return false;
        while (isNameCharacter (*position))
            ++position;

        position = position.findEndOfWhitespace();
        if (*position != '=')
            return false;
        ++position;
        position = position.findEndOfWhitespace();

        const auto quote = *position;
        if (quote != '"' && quote != '\'')
            return false;
        ++position;

        const auto closing = position.indexOf (quote);
        if (closing < 0)
            return false;
        position += closing + 1;
    }
}

} // namespace

juce::String getTagName()
{
    return juce::String (productKey) + tagSuffix;
}

bool hasStateTag (const juce::XmlElement& element)
{
    // JUCE's hasTagName asserts on a case-only difference, which readers must accept quietly.
    return element.getTagName().equalsIgnoreCase (getTagName());
}

//==============================================================================
std::unique_ptr<juce::XmlElement> parseText (const juce::String& heldText)
{
    // Pasted text arrives as JUCE made it, which keeps bytes that are not UTF-8 as they came.
    const auto text = tivorn::withValidUtf8 (heldText);

    if (text.getNumBytesAsUTF8() > maximumDocumentBytes)
        return {};

    // A DOCTYPE could make the parser open files named in it and expand entities without limit.
    if (text.containsIgnoreCase ("<!DOCTYPE") || ! hasCompleteRootStartTag (text))
        return {};

    // Built from a string, the parser has no input source and cannot open anything. Only the root
    // element is read: our documents have no content, and JUCE 7.0.5's reader of element content
    // loops for ever on a processing instruction followed by text ("<a>x<?p?>y").
    juce::XmlDocument document (text);
    auto element = document.getDocumentElement (true);

    if (element == nullptr || element->getNumAttributes() > maximumAttributeCount)
        return {};

    return element;
}

std::unique_ptr<juce::XmlElement> parseBytes (const void* data, size_t numBytes)
{
    if (data == nullptr || numBytes == 0 || numBytes > maximumDocumentBytes)
        return {};

    auto* bytes = static_cast<const char*> (data);
    auto* end = bytes + numBytes;

    if (numBytes >= 3 && (juce::uint8) bytes[0] == 0xef && (juce::uint8) bytes[1] == 0xbb && (juce::uint8) bytes[2] == 0xbf)
        bytes += 3;

    // The text ends at the first zero byte, as it would for the parser.
    end = std::find (bytes, end, '\0');
    const auto length = (int) (end - bytes);

    if (length == 0)
        return {};

    // One byte of another encoding (a Latin-1 name written by some other tool) must not cost the
    // whole document: it reads as U+FFFD and only its own value can suffer.
    return parseText (tivorn::decodeUtf8Leniently (bytes, (size_t) length));
}

void writeFramed (const juce::XmlElement& element, juce::MemoryBlock& destination)
{
    juce::AudioProcessor::copyXmlToBinary (element, destination);
}

std::unique_ptr<juce::XmlElement> readFramed (const void* data, int numBytes)
{
    if (data == nullptr || numBytes <= 8)
        return {};

    auto* bytes = static_cast<const char*> (data);

    if (juce::ByteOrder::littleEndianInt (bytes) != binaryXmlMagic)
        return {};

    const auto length = (int) juce::ByteOrder::littleEndianInt (bytes + 4);
    if (length <= 0)
        return {};

    return parseBytes (bytes + 8, (size_t) std::min (numBytes - 8, length));
}

//==============================================================================
bool readFileLimited (const juce::File& file, juce::MemoryBlock& destination, size_t limit)
{
    return tivorn::readFileWithLimit (file, limit, destination) && destination.getSize() > 0;
}

juce::String renderHex (const void* data, size_t numBytes)
{
    static constexpr char digits[] = "0123456789abcdef";

    juce::MemoryOutputStream text (numBytes * 2 + 1);
    auto* bytes = static_cast<const juce::uint8*> (data);

    for (size_t index = 0; index < numBytes; ++index)
    {
        const auto value = bytes[index];
        if (value >= 16)
            text.writeByte (digits[value >> 4]);
        text.writeByte (digits[value & 15]);
    }

    return text.toString();
}

juce::String renderHex (const char* text)
{
    return renderHex (text, std::strlen (text));
}

bool showsMarker (const juce::MemoryBlock& bytes, const juce::String& markerHex)
{
    const auto window = std::min (bytes.getSize(), markerWindowBytes);
    return window > 0 && renderHex (bytes.getData(), window).contains (markerHex);
}

juce::Result writeFileSafely (const juce::File& file, const juce::String& text,
                              const juce::String& markerHex, const juce::String& errorText,
                              const juce::File& homeFolder)
{
    const auto failure = juce::Result::fail (errorText);

    if (file == juce::File())
        return failure;

    // Text that would fail the read-back never replaces anything.
    const juce::MemoryBlock textBytes (text.toRawUTF8(), text.getNumBytesAsUTF8());
    if (! showsMarker (textBytes, markerHex))
        return failure;

    // Through a link only to a regular file, or to a new one inside the home folder; never over a
    // folder, pipe or device, and never a folder made somewhere a dangling link points.
    const auto destination = tivorn::findSaveDestination (file, homeFolder);
    if (destination == juce::File())
        return failure;

    const auto folder = destination.getParentDirectory();
    if (! folder.isDirectory() && (folder.createDirectory().failed() || ! folder.isDirectory()))
        return failure;

    // A temporary sibling renamed over the file: a failed save leaves the old file as it was.
    if (! tivorn::replaceFileAtomically (destination, text, homeFolder))
        return failure;

    juce::MemoryBlock readBack;
    if (readFileLimited (file, readBack, std::max (maximumDocumentBytes, textBytes.getSize())) && showsMarker (readBack, markerHex))
        return juce::Result::ok();

    return failure;
}

//==============================================================================
double readLeadingNumber (const juce::String& text)
{
    auto start = text.getCharPointer().findEndOfWhitespace();
    auto position = start;

    if (*position == '-' || *position == '+')
        ++position;

    while (isDigit (*position) || *position == '.')
        ++position;

    if (*position == 'e' || *position == 'E')
    {
        auto exponent = position + 1;

        if (*exponent == '-' || *exponent == '+')
            ++exponent;

        while (*exponent == '0')
            ++exponent;

        auto digitsEnd = exponent;
        int numDigits = 0;
        while (isDigit (*digitsEnd))
        {
            ++digitsEnd;
            ++numDigits;
        }

        if (numDigits > maximumExponentDigits)
            return (juce::String (start, exponent) + juce::String::repeatedString ("9", maximumExponentDigits)).getDoubleValue();
    }

    return text.getDoubleValue();
}

double readDoubleAttribute (const juce::XmlElement& element, juce::StringRef name, double fallback)
{
    if (! element.hasAttribute (name))
        return fallback;

    return readLeadingNumber (element.getStringAttribute (name));
}

int readIntAttribute (const juce::XmlElement& element, juce::StringRef name, int fallback)
{
    if (! element.hasAttribute (name))
        return fallback;

    const auto text = element.getStringAttribute (name);
    auto position = text.getCharPointer().findEndOfWhitespace();

    const bool negative = *position == '-';
    if (negative)
        ++position;

    constexpr juce::int64 saturation = (juce::int64) std::numeric_limits<int>::max() + 1;
    juce::int64 magnitude = 0;

    while (isDigit (*position))
    {
        magnitude = std::min (saturation, magnitude * 10 + (juce::int64) (*position - '0'));
        ++position;
    }

    const auto value = negative ? -magnitude : magnitude;
    return (int) juce::jlimit ((juce::int64) std::numeric_limits<int>::min(),
                               (juce::int64) std::numeric_limits<int>::max(),
                               value);
}

double oldEchoTimeSeconds (double normalised)
{
    constexpr double start = 0.04, end = 4.0, interval = 0.001, skew = 0.37055987;

    const auto position = juce::jlimit (0.0, 1.0, normalised);
    const auto seconds = position > 0.0 ? start + (end - start) * std::pow (position, 1.0 / skew) : start;
    const auto snapped = start + interval * std::floor ((seconds - start) / interval + 0.5);
    return juce::jlimit (start, end, snapped);
}

juce::String formatPoints (const float* points, int numPoints)
{
    juce::String text;
    text.preallocateBytes ((size_t) numPoints * 13);

    for (int index = 0; index < numPoints; ++index)
    {
        if (index > 0)
            text << ',';
        text << juce::String (points[index], 9);
    }

    return text;
}
} // namespace vorl::StateDocument
