/*
 * Splits font data into its faces and reads the name of each or rebuilds one as a font of its own.
 * Both public methods take the same path: findFaceDirectories lists where each table directory
 * starts, then readTableDirectory checks a directory and loads its records, and the tables are
 * used only after it has returned true. Integer reads go through Reader, which gives 0 outside the
 * buffer, while pointers from at() are used only after a range check. The data is borrowed for the
 * length of the call; the results own their bytes.
 */
#include "framework/ui/OpenTypeCollection.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
// Big-endian reads that refuse to leave the buffer.
class Reader
{
public:
    // A null pointer counts as an empty buffer whatever size was passed, so has() refuses a read
    // of one byte or more.
    Reader (const void* dataToRead, size_t sizeInBytes)
        : data (static_cast<const std::uint8_t*> (dataToRead)), size (dataToRead != nullptr ? sizeInBytes : 0)
    {
    }

    // Subtracting after the first test avoids the wrap-around that offset + count could have. With
    // size 10, has (8, 2) holds and has (8, 3) fails; has (10, 0) holds, as an empty range may sit
    // at the end.
    bool has (size_t offset, size_t count) const { return offset <= size && count <= size - offset; }

    std::uint16_t u16 (size_t offset) const
    {
        return has (offset, 2) ? (std::uint16_t) ((data[offset] << 8) | data[offset + 1]) : 0;
    }

    std::uint32_t u32 (size_t offset) const
    {
        if (! has (offset, 4))
            return 0;

        return ((std::uint32_t) data[offset] << 24) | ((std::uint32_t) data[offset + 1] << 16)
               | ((std::uint32_t) data[offset + 2] << 8) | (std::uint32_t) data[offset + 3];
    }

    const std::uint8_t* at (size_t offset) const { return data + offset; }

private:
    const std::uint8_t* data;
    size_t size;
};

constexpr std::uint32_t tag (char a, char b, char c, char d)
{
    return ((std::uint32_t) (std::uint8_t) a << 24) | ((std::uint32_t) (std::uint8_t) b << 16)
           | ((std::uint32_t) (std::uint8_t) c << 8) | (std::uint32_t) (std::uint8_t) d;
}

constexpr size_t sfntHeaderSize = 12;
constexpr size_t tableRecordSize = 16;
constexpr std::uint16_t maximumTables = 256; // real fonts have a few dozen

bool isSfntVersion (std::uint32_t version)
{
    return version == 0x00010000u || version == tag ('O', 'T', 'T', 'O') || version == tag ('t', 'r', 'u', 'e');
}

/** Offsets of each face's table directory; empty when the data is not a font. */
std::vector<size_t> findFaceDirectories (const Reader& reader)
{
    std::vector<size_t> directories;
    const auto first = reader.u32 (0);

    if (first == tag ('t', 't', 'c', 'f'))
    {
        const auto numFonts = reader.u32 (8);

        // The offset array starts at byte 12 with four bytes per face, so 3 faces need bytes 12 to
        // 23. Testing the whole array first also keeps a huge count from driving the loop.
        if (numFonts == 0 || ! reader.has (12, (size_t) numFonts * 4))
            return {};

        for (std::uint32_t i = 0; i < numFonts; ++i)
            directories.push_back (reader.u32 (12 + (size_t) i * 4));
    }
    else if (isSfntVersion (first))
    {
        directories.push_back (0);
    }

    return directories;
}

struct TableRecord
{
    std::uint32_t tag = 0, checksum = 0, offset = 0, length = 0;
};

// On success each record's data lies inside the buffer, which lets extractFace copy it without
// another check. On failure the vector may hold an earlier face's records or a partial list, so
// callers must not use it.
bool readTableDirectory (const Reader& reader, size_t directory, std::vector<TableRecord>& tables)
{
    if (! reader.has (directory, sfntHeaderSize) || ! isSfntVersion (reader.u32 (directory)))
        return false;

    const auto numTables = reader.u16 (directory + 4);

    if (numTables == 0 || numTables > maximumTables
        || ! reader.has (directory + sfntHeaderSize, (size_t) numTables * tableRecordSize))
        return false;

    tables.clear();

    for (std::uint16_t i = 0; i < numTables; ++i)
    {
        const auto record = directory + sfntHeaderSize + (size_t) i * tableRecordSize;
        TableRecord table { reader.u32 (record), reader.u32 (record + 4), reader.u32 (record + 8), reader.u32 (record + 12) };

        // Table offsets count from the start of the whole data, not from this face's directory, so
        // the faces of a collection can share a table.
        if (! reader.has (table.offset, table.length))
            return false;

        tables.push_back (table);
    }

    return true;
}

juce::String readUtf16BigEndian (const Reader& reader, size_t offset, size_t length)
{
    juce::String text;

    for (size_t i = 0; i + 1 < length; i += 2)
    {
        const auto unit = reader.u16 (offset + i);

        // Names only need the basic plane; surrogate pairs are dropped.
        if (unit >= 0xd800 && unit <= 0xdfff)
            continue;

        text += juce::String::charToString ((juce::juce_wchar) unit);
    }

    return text;
}

// Scores each usable record and returns the best text; a tie keeps the earlier record. Windows
// English with name 16 gets 10 + 3 = 13, and Macintosh with name 16 gets 10 + 1 = 11, which still
// beats Windows English with name 1 at 3. Only the first name table of at least 6 bytes is read.
juce::String readFamilyName (const Reader& reader, const std::vector<TableRecord>& tables)
{
    for (const auto& table : tables)
    {
        if (table.tag != tag ('n', 'a', 'm', 'e') || table.length < 6)
            continue;

        const size_t base = table.offset;
        const auto count = reader.u16 (base + 2);
        const size_t strings = base + reader.u16 (base + 4);
        juce::String best;
        int bestScore = 0;

        for (std::uint16_t i = 0; i < count; ++i)
        {
            const auto record = base + 6 + (size_t) i * 12;

            // A count larger than the table can hold ends the loop here instead of taking records
            // from the data that follows.
            if (record + 12 > base + table.length)
                break;

            const auto platform = reader.u16 (record);
            const auto encoding = reader.u16 (record + 2);
            const auto language = reader.u16 (record + 4);
            const auto nameId = reader.u16 (record + 6);
            const auto length = reader.u16 (record + 8);
            const size_t offset = strings + reader.u16 (record + 10);

            if ((nameId != 1 && nameId != 16) || ! reader.has (offset, length))
                continue;

            // The typographic family (16) wins over the legacy one (1); Windows English wins over
            // other Unicode records, which win over Macintosh Roman.
            int score = nameId == 16 ? 10 : 0;
            juce::String text;

            if (platform == 3 && (encoding == 1 || encoding == 10))
            {
                score += language == 0x409 ? 3 : 2;
                text = readUtf16BigEndian (reader, offset, length);
            }
            else if (platform == 0)
            {
                score += 2;
                text = readUtf16BigEndian (reader, offset, length);
            }
            else if (platform == 1 && encoding == 0)
            {
                score += 1;
                text = juce::String (juce::CharPointer_ASCII (reinterpret_cast<const char*> (reader.at (offset))), length);
            }

            // A platform and encoding not handled above leave text empty, so the 10 points for
            // name 16 cannot win alone.
            if (text.isNotEmpty() && score > bestScore)
            {
                best = text;
                bestScore = score;
            }
        }

        return best;
    }

    return {};
}
} // namespace

namespace tivorn
{
juce::StringArray OpenTypeCollection::getFamilyNames (const void* data, size_t size)
{
    const Reader reader (data, size);
    juce::StringArray names;
    std::vector<TableRecord> tables;

    // An unreadable face still adds an entry, so an index in this list is also the faceIndex for
    // extractFace.
    for (auto directory : findFaceDirectories (reader))
        names.add (readTableDirectory (reader, directory, tables) ? readFamilyName (reader, tables) : juce::String());

    return names;
}

juce::MemoryBlock OpenTypeCollection::extractFace (const void* data, size_t size, int faceIndex)
{
    const Reader reader (data, size);
    const auto directories = findFaceDirectories (reader);
    std::vector<TableRecord> tables;

    if (faceIndex < 0 || (size_t) faceIndex >= directories.size()
        || ! readTableDirectory (reader, directories[(size_t) faceIndex], tables))
        return {};

    const auto directory = directories[(size_t) faceIndex];
    const auto numTables = tables.size();
    size_t total = sfntHeaderSize + numTables * tableRecordSize;

    // Tables are padded to multiples of four: a length of 5 takes (5 + 3) & ~3 = 8 bytes.
    for (const auto& table : tables)
        total += ((size_t) table.length + 3) & ~(size_t) 3;

    // A face's tables fit in the file that holds them; a directory naming the same big table over
    // and over would otherwise make the copy many times larger than the file.
    if (total > size + sfntHeaderSize + numTables * (tableRecordSize + 3))
        return {};

    // The block starts zeroed, which supplies the padding bytes after each table.
    juce::MemoryBlock font (total, true);
    auto* out = static_cast<std::uint8_t*> (font.getData());

    auto put16 = [out] (size_t offset, std::uint32_t value)
    {
        out[offset] = (std::uint8_t) (value >> 8);
        out[offset + 1] = (std::uint8_t) value;
    };
    auto put32 = [&put16] (size_t offset, std::uint32_t value)
    {
        put16 (offset, value >> 16);
        put16 (offset + 2, value & 0xffff);
    };

    // The face's own header (version and search fields) is kept; only the offsets move.
    std::memcpy (out, reader.at (directory), sfntHeaderSize);

    size_t dataOffset = sfntHeaderSize + numTables * tableRecordSize;

    for (size_t i = 0; i < numTables; ++i)
    {
        const auto& table = tables[i];
        const auto record = sfntHeaderSize + i * tableRecordSize;
        put32 (record, table.tag);
        // The checksum covers the table's own bytes, which are copied unchanged, so it carries
        // over.
        put32 (record + 4, table.checksum);
        put32 (record + 8, (std::uint32_t) dataOffset);
        put32 (record + 12, table.length);

        if (table.length > 0)
            std::memcpy (out + dataOffset, reader.at (table.offset), table.length);

        dataOffset += ((size_t) table.length + 3) & ~(size_t) 3;
    }

    return font;
}
} // namespace tivorn
