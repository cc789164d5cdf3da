#include "framework/core/SafeFiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tivorn
{
namespace
{
constexpr size_t readChunkBytes = 16384;
/** Links followed before a chain counts as a loop (the kernel gives up after 40). */
constexpr int maximumLinkHops = 40;

/** The path with every link resolved, also for a path whose last parts do not exist yet (they are
    appended to the resolved part that does); empty when nothing of it can be resolved. */
juce::String canonicalPathOf (const juce::File& file)
{
    juce::StringArray missing;
    auto existing = file;

    for (;;)
    {
        if (char* resolved = ::realpath (existing.getFullPathName().toRawUTF8(), nullptr))
        {
            auto path = juce::File (juce::String::fromUTF8 (resolved));
            ::free (resolved);

            for (int index = missing.size(); --index >= 0;)
                path = path.getChildFile (missing[index]);
            return path.getFullPathName();
        }

        const auto parent = existing.getParentDirectory();
        if (parent == existing)
            return {};

        missing.add (existing.getFileName());
        existing = parent;
    }
}

bool writeAll (int descriptor, const char* data, size_t numBytes)
{
    while (numBytes > 0)
    {
        const auto written = ::write (descriptor, data, numBytes);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        numBytes -= (size_t) written;
    }
    return true;
}

// Makes the rename itself survive a power cut; a failure here does not undo the replacement.
void syncFolder (const juce::File& folder)
{
    const auto descriptor = ::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0)
    {
        ::fsync (descriptor);
        ::close (descriptor);
    }
}

bool startsWith (const char* text, const char* prefix)
{
    return std::strncmp (text, prefix, std::strlen (prefix)) == 0;
}

/** Walks the markup once: answers false for a DTD or entity declaration and for nesting deeper
    than the limit. Text, comments, CDATA and processing instructions are skipped. */
bool hasSafeStructure (const char* text)
{
    int depth = 0;
    auto* cursor = text;

    const auto skipPast = [&cursor] (const char* terminator)
    {
        const auto* found = std::strstr (cursor, terminator);
        cursor = found != nullptr ? found + std::strlen (terminator) : cursor + std::strlen (cursor);
    };

    while (*cursor != 0)
    {
        if (*cursor != '<')
        {
            ++cursor;
            continue;
        }

        if (startsWith (cursor, "<!--"))
        {
            cursor += 4;
            skipPast ("-->");
        }
        else if (startsWith (cursor, "<![CDATA["))
        {
            cursor += 9;
            skipPast ("]]>");
        }
        else if (startsWith (cursor, "<?"))
        {
            cursor += 2;
            skipPast ("?>");
        }
        else if (startsWith (cursor, "<!"))
        {
            return false; // DOCTYPE, ENTITY and any other declaration
        }
        else if (startsWith (cursor, "</"))
        {
            --depth;
            cursor += 2;
            skipPast (">");
        }
        else
        {
            if (++depth > maxXmlDepth)
                return false;

            ++cursor;
            char quote = 0;
            char previous = 0;
            for (; *cursor != 0; ++cursor)
            {
                if (quote != 0)
                {
                    if (*cursor == quote)
                        quote = 0;
                }
                else if (*cursor == '"' || *cursor == '\'')
                {
                    quote = *cursor;
                }
                else if (*cursor == '>')
                {
                    if (previous == '/')
                        --depth;
                    ++cursor;
                    break;
                }
                previous = *cursor;
            }
        }
    }
    return true;
}
} // namespace

bool readFileWithLimit (const juce::File& file, size_t maxBytes, juce::MemoryBlock& content)
{
    content.reset();

    // Non-blocking, so that a pipe put in place of the file cannot hang the open.
    const auto descriptor = ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return false;

    struct stat info {};
    bool ok = ::fstat (descriptor, &info) == 0 && S_ISREG (info.st_mode) && (uint64_t) info.st_size <= maxBytes;

    char chunk[readChunkBytes];
    size_t total = 0;

    // Read until the end, not to st_size: the file may grow while it is read.
    while (ok)
    {
        const auto got = ::read (descriptor, chunk, sizeof (chunk));
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        if (got == 0)
            break;

        total += (size_t) got;
        if (total > maxBytes)
        {
            ok = false;
            break;
        }
        content.append (chunk, (size_t) got);
    }

    ::close (descriptor);

    if (! ok)
        content.reset();
    return ok;
}

juce::File findSaveDestination (const juce::File& target, const juce::File& homeFolder)
{
    auto destination = target;
    bool throughLink = false;

    for (int hops = 0; destination.isSymbolicLink(); ++hops)
    {
        if (hops == maximumLinkHops)
            return {}; // a loop, or a chain no user makes

        destination = destination.getLinkedTarget();
        throughLink = true;
    }

    struct stat info {};
    if (::lstat (destination.getFullPathName().toRawUTF8(), &info) == 0)
        return S_ISREG (info.st_mode) ? destination : juce::File();

    if (errno != ENOENT && errno != ENOTDIR)
        return {};

    if (! throughLink)
        return destination;

    const auto home = canonicalPathOf (homeFolder);
    const auto folder = canonicalPathOf (destination.getParentDirectory());
    const bool inside = home.isNotEmpty() && folder.isNotEmpty()
                        && (folder == home || folder.startsWith (home + juce::File::getSeparatorString()));

    return inside ? destination : juce::File();
}

bool replaceFileAtomically (const juce::File& target, const void* data, size_t numBytes, const juce::File& homeFolder)
{
    const auto destination = findSaveDestination (target, homeFolder);
    if (destination == juce::File())
        return false;

    const auto folder = destination.getParentDirectory();

    auto pattern = folder.getChildFile ("." + destination.getFileName() + ".XXXXXX").getFullPathName().toStdString();
    const auto descriptor = ::mkstemp (pattern.data());
    if (descriptor < 0)
        return false;

    ::fcntl (descriptor, F_SETFD, FD_CLOEXEC);

    // Keep the permissions of the file being replaced; a new file gets the usual rw-r--r--.
    struct stat existing {};
    const mode_t mode = ::stat (destination.getFullPathName().toRawUTF8(), &existing) == 0
                            ? (existing.st_mode & 07777)
                            : 0644;

    bool ok = ::fchmod (descriptor, mode) == 0
              && writeAll (descriptor, static_cast<const char*> (data), numBytes)
              && ::fsync (descriptor) == 0;

    ok = (::close (descriptor) == 0) && ok;
    ok = ok && ::rename (pattern.c_str(), destination.getFullPathName().toRawUTF8()) == 0;

    if (! ok)
    {
        ::unlink (pattern.c_str());
        return false;
    }

    syncFolder (folder);
    return true;
}

bool replaceFileAtomically (const juce::File& target, const juce::String& text, const juce::File& homeFolder)
{
    const auto* utf8 = text.toRawUTF8();
    return replaceFileAtomically (target, utf8, std::strlen (utf8), homeFolder);
}

bool createEmptyFileIfMissing (const juce::File& file, const juce::File& homeFolder)
{
    if (file.existsAsFile())
        return true;

    return replaceFileAtomically (file, nullptr, 0, homeFolder);
}

namespace
{
/** The length of the well-formed UTF-8 character at the start of the bytes (NUL included), or 0
    when they start with a byte that belongs to none. */
size_t wellFormedCharacterLength (const unsigned char* data, size_t available)
{
    const auto lead = data[0];
    if (lead < 0x80)
        return 1;

    int trailing = 0;
    uint32_t codePoint = 0, smallest = 0;
    if ((lead & 0xe0) == 0xc0)      { trailing = 1; codePoint = lead & 0x1fu; smallest = 0x80; }
    else if ((lead & 0xf0) == 0xe0) { trailing = 2; codePoint = lead & 0x0fu; smallest = 0x800; }
    else if ((lead & 0xf8) == 0xf0) { trailing = 3; codePoint = lead & 0x07u; smallest = 0x10000; }
    else return 0;

    if (available <= (size_t) trailing)
        return 0;

    for (int byte = 1; byte <= trailing; ++byte)
    {
        const auto next = data[byte];
        if ((next & 0xc0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3fu);
    }

    const bool overlong = codePoint < smallest;
    const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    if (overlong || surrogate || codePoint > 0x10ffff)
        return 0;

    return (size_t) trailing + 1;
}
} // namespace

bool isStrictUtf8 (const void* bytes, size_t numBytes)
{
    const auto* data = static_cast<const unsigned char*> (bytes);

    for (size_t index = 0; index < numBytes;)
    {
        const auto length = wellFormedCharacterLength (data + index, numBytes - index);
        if (length == 0 || data[index] == 0)
            return false;
        index += length;
    }

    return true;
}

juce::String decodeUtf8Leniently (const void* bytes, size_t numBytes)
{
    static constexpr unsigned char replacement[] = { 0xef, 0xbf, 0xbd }; // U+FFFD

    const auto* data = static_cast<const unsigned char*> (bytes);
    juce::MemoryOutputStream valid (numBytes + 16);

    for (size_t index = 0; index < numBytes;)
    {
        const auto length = wellFormedCharacterLength (data + index, numBytes - index);

        if (length == 0)
        {
            valid.write (replacement, sizeof (replacement));
            ++index;
            continue;
        }

        valid.write (data + index, length);
        index += length;
    }

    return juce::String::fromUTF8 (static_cast<const char*> (valid.getData()), (int) valid.getDataSize());
}

juce::String withValidUtf8 (const juce::String& text)
{
    const auto* raw = text.toRawUTF8();
    const auto numBytes = std::strlen (raw);
    return isStrictUtf8 (raw, numBytes) ? text : decodeUtf8Leniently (raw, numBytes);
}

juce::String decodeText (const juce::MemoryBlock& bytes)
{
    const auto* data = static_cast<const unsigned char*> (bytes.getData());
    const auto size = bytes.getSize();
    const bool utf16 = size >= 2 && ((data[0] == 0xff && data[1] == 0xfe) || (data[0] == 0xfe && data[1] == 0xff));

    if (utf16)
    {
        juce::MemoryInputStream stream (bytes, false);
        return stream.readEntireStreamAsString();
    }

    if (size == 0 || std::memchr (data, 0, size) != nullptr)
        return {};

    const bool byteOrderMark = size >= 3 && data[0] == 0xef && data[1] == 0xbb && data[2] == 0xbf;
    const auto skipped = byteOrderMark ? (size_t) 3 : (size_t) 0;
    return decodeUtf8Leniently (data + skipped, size - skipped);
}

std::unique_ptr<juce::XmlElement> parseXmlFromMemory (const juce::String& text)
{
    if (! hasSafeStructure (text.toRawUTF8()))
        return nullptr;

    // Built from a string, the document has no input source, so it cannot open any file.
    // Only the root element is read: our documents keep everything in its attributes, and JUCE's
    // content reader never returns on text that follows a processing instruction.
    juce::XmlDocument document (text);
    return document.getDocumentElement (true);
}
} // namespace tivorn
