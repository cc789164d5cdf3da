#pragma once

#include <juce_core/juce_core.h>

namespace tivorn
{
/** Reads OpenType/TrueType font data that may be a collection ("ttcf") of several faces.

    JUCE makes a typeface from memory using the first face only, and its Linux font scan skips
    collection files; these functions turn one face of a collection into a standalone font file
    in memory that JUCE can load. Damaged data gives empty results, never a read out of bounds.
*/
struct OpenTypeCollection final
{
    /** The family name of each face, in face order (one entry for a plain font file); empty when
        the data is not a font. A face whose name cannot be read gives an empty string. */
    static juce::StringArray getFamilyNames (const void* data, size_t size);

    /** A standalone font holding the tables of one face; empty when the index is out of range
        or the data is damaged. */
    static juce::MemoryBlock extractFace (const void* data, size_t size, int faceIndex);
};
} // namespace tivorn
