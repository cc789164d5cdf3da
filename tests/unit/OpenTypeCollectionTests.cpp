/*
 * Tests a reader that lists the family name of each face in a font file or collection and copies a
 * single face out as a font of its own. Good input comes from an embedded font and, where
 * installed, a system collection; JUCE then loads the extracted bytes to show that they form a
 * usable font. Bad input is built by cutting the embedded font short or by writing hostile header
 * fields into zeroed blocks, and must give empty results.
 */
#include <gtest/gtest.h>

#include <juce_graphics/juce_graphics.h>

#include "BinaryData.h"
#include "framework/ui/OpenTypeCollection.h"

using tivorn::OpenTypeCollection;

namespace
{
const juce::File notoCollection ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");

juce::MemoryBlock openSansRegular()
{
    return { BinaryData::OpenSansRegular_ttf, (size_t) BinaryData::OpenSansRegular_ttfSize };
}

// Stores the most significant byte first, the order OpenType uses whatever the host's own order
// is. There is no bounds check: offset + 3 must lie inside the block.
void putBigEndian32 (juce::MemoryBlock& block, size_t offset, juce::uint32 value)
{
    auto* bytes = static_cast<juce::uint8*> (block.getData());
    bytes[offset] = (juce::uint8) (value >> 24);
    bytes[offset + 1] = (juce::uint8) (value >> 16);
    bytes[offset + 2] = (juce::uint8) (value >> 8);
    bytes[offset + 3] = (juce::uint8) value;
}
} // namespace

TEST (OpenTypeCollection, APlainFontIsOneFaceThatCopiesOutWhole)
{
    const auto font = openSansRegular();
    EXPECT_EQ (OpenTypeCollection::getFamilyNames (font.getData(), font.getSize()), juce::StringArray ("Open Sans"));

    const auto face = OpenTypeCollection::extractFace (font.getData(), font.getSize(), 0);
    ASSERT_FALSE (face.isEmpty());
    const auto typeface = juce::Typeface::createSystemTypefaceFor (face.getData(), face.getSize());
    EXPECT_EQ (typeface->getName(), "Open Sans");

    // A plain font has the single face index 0, so 1 and -1 are both out of range and give an
    // empty block.
    EXPECT_TRUE (OpenTypeCollection::extractFace (font.getData(), font.getSize(), 1).isEmpty());
    EXPECT_TRUE (OpenTypeCollection::extractFace (font.getData(), font.getSize(), -1).isEmpty());
}

TEST (OpenTypeCollection, EachFaceOfTheCjkCollectionLoadsUnderItsOwnFamilyName)
{
    if (! notoCollection.existsAsFile())
        GTEST_SKIP() << "fonts-noto-cjk is not installed";

    // The mapping must outlive the calls below, which read the collection straight from it.
    juce::MemoryMappedFile mapped (notoCollection, juce::MemoryMappedFile::readOnly);
    ASSERT_NE (mapped.getData(), nullptr);

    const auto families = OpenTypeCollection::getFamilyNames (mapped.getData(), mapped.getSize());
    // A lower bound, so a collection with further faces still passes; the order of the first three
    // is fixed below.
    ASSERT_GE (families.size(), 5);
    EXPECT_EQ (families[0], "Noto Sans CJK JP");
    EXPECT_EQ (families[1], "Noto Sans CJK KR");
    EXPECT_EQ (families[2], "Noto Sans CJK SC");

    // JUCE alone would load only the first face of the collection.
    const auto korean = OpenTypeCollection::extractFace (mapped.getData(), mapped.getSize(), 1);
    ASSERT_FALSE (korean.isEmpty());
    // The result holds one face rather than a copy of the whole collection.
    EXPECT_LT (korean.getSize(), mapped.getSize());
    EXPECT_EQ (juce::Typeface::createSystemTypefaceFor (korean.getData(), korean.getSize())->getName(), "Noto Sans CJK KR");
}

TEST (OpenTypeCollection, DamagedDataGivesEmptyResultsWithoutReadingOutside)
{
    const auto font = openSansRegular();

    // Not a font at all.
    const char garbage[] = "this is not a font file, only some text of moderate length";
    EXPECT_TRUE (OpenTypeCollection::getFamilyNames (garbage, sizeof (garbage)).isEmpty());
    EXPECT_TRUE (OpenTypeCollection::extractFace (garbage, sizeof (garbage), 0).isEmpty());
    EXPECT_TRUE (OpenTypeCollection::getFamilyNames (nullptr, 100).isEmpty());
    EXPECT_TRUE (OpenTypeCollection::extractFace (nullptr, 100, 0).isEmpty());
    EXPECT_TRUE (OpenTypeCollection::getFamilyNames (font.getData(), 0).isEmpty());

    // A truncated font: the directory points past the end.
    for (const size_t length : { (size_t) 4, (size_t) 12, (size_t) 60, (size_t) 300, font.getSize() / 2 })
    {
        // The cuts fall at different depths: 4 bytes hold just the version, 12 end right after the
        // font header, and 60 leave three directory entries (12 + 3 x 16).
        EXPECT_TRUE (OpenTypeCollection::extractFace (font.getData(), length, 0).isEmpty()) << length;
        const auto names = OpenTypeCollection::getFamilyNames (font.getData(), length);
        // Either no face is reported or the first one has an empty name; both are accepted for a
        // cut font.
        EXPECT_TRUE (names.isEmpty() || names[0].isEmpty()) << length;
    }

    // A collection header that claims far more faces than the data holds.
    juce::MemoryBlock header (16, true);
    putBigEndian32 (header, 0, 0x74746366); // "ttcf"
    putBigEndian32 (header, 4, 0x00010000);
    // The 16 bytes have room for one face offset after the 12-byte header. In 32 bits, 4 x
    // 0x7fffffff still looks like a valid size, so the count has to be checked against the data.
    putBigEndian32 (header, 8, 0x7fffffff);
    EXPECT_TRUE (OpenTypeCollection::getFamilyNames (header.getData(), header.getSize()).isEmpty());

    // A collection whose one face sits beyond the end.
    putBigEndian32 (header, 8, 1);
    // Adding 16 to this offset in 32-bit arithmetic wraps to 0, which would seem to lie inside the
    // data.
    putBigEndian32 (header, 12, 0xfffffff0);
    EXPECT_TRUE (OpenTypeCollection::extractFace (header.getData(), header.getSize(), 0).isEmpty());

    // A directory that names the same large table many times would copy far more than the file.
    const size_t numTables = 200;
    juce::MemoryBlock bomb (12 + numTables * 16 + 4096, true);
    putBigEndian32 (bomb, 0, 0x00010000);
    // Bytes 4 and 5 are the big-endian table count. The high byte is 0, so numTables must stay at
    // or below 255.
    static_cast<juce::uint8*> (bomb.getData())[4] = 0;
    static_cast<juce::uint8*> (bomb.getData())[5] = (juce::uint8) numTables;

    for (size_t i = 0; i < numTables; ++i)
    {
        // Each entry gets a different tag, offset 0 and the full block as its length, so taken
        // alone it lies within the data. Together they ask for 200 x 7308 = 1,461,600 bytes out of
        // a block of 7308.
        putBigEndian32 (bomb, 12 + i * 16, 0x41414141 + (juce::uint32) i);
        putBigEndian32 (bomb, 12 + i * 16 + 8, 0);
        putBigEndian32 (bomb, 12 + i * 16 + 12, (juce::uint32) bomb.getSize());
    }

    EXPECT_TRUE (OpenTypeCollection::extractFace (bomb.getData(), bomb.getSize(), 0).isEmpty());
}
