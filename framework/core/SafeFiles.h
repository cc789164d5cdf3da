#pragma once

#include <cstddef>
#include <memory>

#include <juce_core/juce_core.h>

namespace tivorn
{
/** Reads a whole regular file into content when it holds at most maxBytes.

    Anything else (missing, a folder, a device or pipe, larger than the limit, a read error) answers
    false and leaves content empty, so a damaged or hostile file can never make the caller block or
    allocate without bound. */
bool readFileWithLimit (const juce::File& file, size_t maxBytes, juce::MemoryBlock& content);

/** The file a save to `target` really writes, or juce::File() when the save must be refused.

    A symbolic link is followed to its final target (through chains of links). Whatever the path,
    an existing final target that is not a regular file (a folder, a pipe, a device) is refused,
    since a save would put a regular file in its place. A final target that does not exist is
    taken as it is for a path that is no link; reached through a link it is taken only inside
    `homeFolder`, so that a dangling link cannot make the program create files elsewhere. */
juce::File findSaveDestination (const juce::File& target, const juce::File& homeFolder);

/** Replaces the file's content in one step: the bytes go to a temporary sibling, reach the disk,
    and the sibling is then renamed over the file. Readers see either the old or the new file,
    never a half-written one; on failure the old file stays as it was and the answer is false.
    The file written is the one findSaveDestination names; a refused destination answers false. */
bool replaceFileAtomically (const juce::File& target, const void* data, size_t numBytes, const juce::File& homeFolder);

/** As above, for text written as UTF-8 without a byte-order mark. */
bool replaceFileAtomically (const juce::File& target, const juce::String& text, const juce::File& homeFolder);

/** Creates an empty file when nothing is at the path yet, by the rules of a save. */
bool createEmptyFileIfMissing (const juce::File& file, const juce::File& homeFolder);

/** True for well-formed UTF-8 without NUL characters, overlong forms, surrogates or code points
    beyond U+10FFFF: text that JUCE reads and writes back unchanged. */
bool isStrictUtf8 (const void* bytes, size_t numBytes);

/** UTF-8 bytes as text, leniently: every byte that does not belong to a well-formed character
    (a Latin-1 letter written by another tool, a cut-off sequence, an overlong form, a surrogate)
    becomes U+FFFD, and the rest of the text is kept as it is. */
juce::String decodeUtf8Leniently (const void* bytes, size_t numBytes);

/** The same for text already held by a juce::String that may carry such bytes (JUCE keeps the
    bytes of String::fromUTF8 as given, and its readers then misread them). */
juce::String withValidUtf8 (const juce::String& text);

/** Decodes file bytes as text (UTF-16 with a byte-order mark, else UTF-8 read leniently, a
    leading byte-order mark dropped). Bytes holding a NUL character are not text: empty answer. */
juce::String decodeText (const juce::MemoryBlock& bytes);

/** Parses an XML document held in memory.

    The parser is never given a file, so nothing in the text can make it open another file; on top
    of that, documents with a DTD are refused (the JUCE parser expands entity definitions without
    limits) and so are documents nested deeper than maxXmlDepth (the parser recurses once per
    level and would run out of stack). Answers null for every refusal or parse error. */
std::unique_ptr<juce::XmlElement> parseXmlFromMemory (const juce::String& text);

/** Deeper documents are refused by parseXmlFromMemory; our own documents use three levels at most. */
constexpr int maxXmlDepth = 64;
} // namespace tivorn
