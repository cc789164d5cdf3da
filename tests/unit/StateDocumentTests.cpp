/*
 * Tests the reading and writing of plugin state as XML text, as raw bytes, in a binary frame and
 * in files. The parser reads the root's start tag and attributes and leaves its content alone,
 * which is why very deep or odd content cannot stall it. Damaged input gives a null element, while
 * text with another tag may still parse, so callers also need hasStateTag(). File tests work in a
 * scratch folder and count what is left in it, so a stray temporary file shows up. The last tests
 * fix how attribute numbers are converted, limited and printed.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <limits>

#include <juce_audio_processors/juce_audio_processors.h>

#include "plugin/processor/StateDocument.h"

namespace StateDocument = vorl::StateDocument;

namespace
{
// A complete document with a declaration, a blank line and a final newline; the file tests also
// compare saved contents with it exactly.
const juce::String sampleDocument = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n"
                                    "<QuorleVorl_SETTINGS EchoTime=\"0.25\" EchoMix=\"0.5\"/>\n";

/** A fresh folder in the sandboxed home (JUCE ignores TMPDIR and /tmp is shared between test processes). */
struct ScratchFolder
{
    // The member below is initialised before this body runs, so the unused name has already been
    // chosen when the folder is created.
    ScratchFolder() { folder.createDirectory(); }
    // Removes whatever a test left, also when a fatal assertion ends it early.
    ~ScratchFolder() { folder.deleteRecursively(); }

    /** Everything inside, hidden files included. */
    juce::Array<juce::File> allFiles() const
    {
        // Recursive, and folders count too. Links are listed but not entered, so a linked file is
        // not counted through its link.
        return folder.findChildFiles (juce::File::findFilesAndDirectories, true, "*", juce::File::FollowSymlinks::no);
    }

    // Takes a name not yet in use, so that remains of an earlier run do not affect the counts.
    juce::File folder = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getNonexistentChildFile ("state", "");
};

} // namespace

//==============================================================================
TEST (StateDocumentText, AJuceWrittenDocumentIsReadWithItsAttributesInOrder)
{
    // The text starts with a declaration and a blank line, which the parser must pass over to
    // reach the root.
    const auto element = StateDocument::parseText (sampleDocument);
    ASSERT_NE (element, nullptr);
    EXPECT_TRUE (StateDocument::hasStateTag (*element));
    ASSERT_EQ (element->getNumAttributes(), 2);
    EXPECT_EQ (element->getAttributeName (0), "EchoTime");
    EXPECT_EQ (element->getAttributeValue (1), "0.5");
}

TEST (StateDocumentText, CommentsInstructionsSingleQuotesAndChildrenAroundTheRootAreAccepted)
{
    // Puts a comment and an instruction before the root, mixes both quote styles, and breaks the
    // line between attributes.
    const auto element = StateDocument::parseText ("<!-- saved by hand --><?pi data?>\n<QuorleVorl_SETTINGS a='1'\n   b=\"2\" >"
                                                   "<child x=\"1\"/></QuorleVorl_SETTINGS>");
    ASSERT_NE (element, nullptr);
    EXPECT_EQ (element->getNumAttributes(), 2);
    EXPECT_EQ (element->getNumChildElements(), 0) << "children are never read";
    EXPECT_EQ (element->getStringAttribute ("b"), "2");
}

TEST (StateDocumentText, TheTagIsComparedWithoutRegardToCase)
{
    const auto element = StateDocument::parseText ("<quorlevorl_settings EchoMix=\"1\"/>");
    ASSERT_NE (element, nullptr);
    EXPECT_TRUE (StateDocument::hasStateTag (*element));
    // A longer tag with the same beginning is a different document and must not match.
    EXPECT_FALSE (StateDocument::hasStateTag (juce::XmlElement ("QuorleVorl_GLOBAL_SETTINGS")));
    EXPECT_EQ (StateDocument::getTagName(), "QuorleVorl_SETTINGS");
}

TEST (StateDocumentText, EveryTruncationOfADocumentIsRefused)
{
    // The final newline is removed first, since a document that lacks just that is still complete
    // and would be accepted.
    const auto complete = sampleDocument.trimEnd();
    ASSERT_NE (StateDocument::parseText (complete), nullptr);

    // Runs from the empty text to the document without its last ">", so each proper prefix is
    // tried.
    for (int length = 0; length < complete.length(); ++length)
        EXPECT_EQ (StateDocument::parseText (complete.substring (0, length)), nullptr) << "cut after " << length;
}

TEST (StateDocumentText, TextThatIsNotAStateDocumentIsRefused)
{
    const char* cases[] = {
        "",
        "   ",
        "hello",
        "<?xml version=\"1.0\"?>",
        "<>",
        "< />",
        "<QuorleVorl_SETTINGS EchoMix=\"1/>",
        "<QuorleVorl_SETTINGS EchoMix=1/>garbage>",
        "<!-- only a comment -->",
        "<?xml version=\"1.0\" <QuorleVorl_SETTINGS/>",
        "<QuorleVorl_SETTINGS EchoMix=\"1\"EchoTime=\"1\"/>",
        "<QuorleVorl_SETTINGS EchoMix=\"1\" ?/>",
        "<QuorleVorl_SETTINGS EchoMix/>",
        "<!-- unterminated <QuorleVorl_SETTINGS/>",
    };

    for (auto* text : cases)
    {
        const auto element = StateDocument::parseText (text);
        // Either outcome is a refusal: no element at all, or one whose tag is not the state tag. A
        // caller that tests only for null would accept some foreign text.
        EXPECT_TRUE (element == nullptr || ! StateDocument::hasStateTag (*element)) << text;
    }
}

TEST (StateDocumentText, ADocumentTypeDeclarationIsRefusedWithoutFollowingIt)
{
    // If the parser followed the SYSTEM reference it would read /dev/zero for ever.
    const char* cases[] = {
        "<?xml version=\"1.0\"?><!DOCTYPE QuorleVorl_SETTINGS SYSTEM \"/dev/zero\"><QuorleVorl_SETTINGS EchoMix=\"&x;\"/>",
        "<!DOCTYPE QuorleVorl_SETTINGS [<!ENTITY % p SYSTEM \"/dev/zero\"> %p;]><QuorleVorl_SETTINGS EchoMix=\"&x;\"/>",
        "<!doctype QuorleVorl_SETTINGS [<!ENTITY x \"&x;&x;\">]><QuorleVorl_SETTINGS EchoMix=\"&x;\"/>",
        "<!DOCTYPE a [<!ENTITY a \"1\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]><QuorleVorl_SETTINGS EchoMix=\"&b;\"/>",
    };

    // Stricter than the test above: the declaration itself must give null, whatever the root after
    // it looks like.
    for (auto* text : cases)
        EXPECT_EQ (StateDocument::parseText (text), nullptr) << text;
}

TEST (StateDocumentText, ContentInsideTheRootIsNeverParsed)
{
    // JUCE's content reader recurses once per level, and loops for ever on an instruction followed by text.
    const auto depth = 100000;
    // The first entry nests 100000 elements, enough to exhaust the stack of a reader that calls
    // itself per level.
    const juce::String hostileContent[] = {
        juce::String::repeatedString ("<a>", depth) + juce::String::repeatedString ("</a>", depth),
        "x<?p?>y",
        "\n<?p?>\n-->",
    };

    for (const auto& content : hostileContent)
    {
        const auto element = StateDocument::parseText ("<QuorleVorl_SETTINGS EchoMix=\"0.5\">" + content + "</QuorleVorl_SETTINGS>");
        // The start tag is complete, so the element is returned with its attributes whatever
        // follows it.
        ASSERT_NE (element, nullptr);
        EXPECT_EQ (element->getNumChildElements(), 0);
        EXPECT_EQ (element->getStringAttribute ("EchoMix"), "0.5");
    }
}

TEST (StateDocumentText, OversizedTextAndAttributeFloodsAreRefused)
{
    // The padding alone is as long as the limit, so the tag around it goes over. Spaces are legal
    // there, which leaves the length as the reason for refusal.
    const auto padding = juce::String::repeatedString (" ", (int) StateDocument::maximumDocumentBytes);
    EXPECT_EQ (StateDocument::parseText ("<QuorleVorl_SETTINGS" + padding + "/>"), nullptr);

    juce::String flood ("<QuorleVorl_SETTINGS");
    // The "<=" gives one attribute more than the maximum. Each name carries its index, so
    // duplicates cannot be what gets the text refused.
    for (int index = 0; index <= StateDocument::maximumAttributeCount; ++index)
        flood << " a" << index << "=\"0\"";
    EXPECT_EQ (StateDocument::parseText (flood + "/>"), nullptr);
}

//==============================================================================
TEST (StateDocumentBytes, AByteOrderMarkIsSkippedAndTheTextEndsAtAZeroByte)
{
    // The length is given explicitly, so the block holds the three mark bytes without a
    // terminator.
    juce::MemoryBlock withMark ("\xef\xbb\xbf", 3);
    withMark.append (sampleDocument.toRawUTF8(), sampleDocument.getNumBytesAsUTF8());
    EXPECT_NE (StateDocument::parseBytes (withMark.getData(), withMark.getSize()), nullptr);

    // sizeof counts the embedded zero and the bytes after it. The document is complete before the
    // zero, so the unfinished tag behind it must not matter.
    const char trailing[] = "<QuorleVorl_SETTINGS EchoMix=\"1\"/>\0<garbage";
    EXPECT_NE (StateDocument::parseBytes (trailing, sizeof (trailing)), nullptr);

    // Here the zero falls inside the attribute value, so the text ends before the closing quote
    // and the tag is incomplete.
    const char cut[] = "<QuorleVorl_SETTINGS EchoMix=\"1\0\"/>";
    EXPECT_EQ (StateDocument::parseBytes (cut, sizeof (cut)), nullptr);
}

TEST (StateDocumentBytes, BytesThatAreNotUtf8ReadAsReplacementCharactersAndCostNothingElse)
{
    // The replacement character that stands in for each byte that cannot be decoded.
    const auto fffd = juce::String::charToString ((juce::juce_wchar) 0xfffd);
    const struct
    {
        std::string bytes;
        juce::String a;
    } cases[] = {
        { "<QuorleVorl_SETTINGS a=\"\xff\" b=\"2\"/>", fffd },
        { "<QuorleVorl_SETTINGS a=\"\xc3\" b=\"2\"/>", fffd },                      // cut-off two-byte form
        { "<QuorleVorl_SETTINGS a=\"caf\xe9\" b=\"2\"/>", "caf" + fffd },           // Latin-1
        { "<QuorleVorl_SETTINGS a=\"\xed\xa0\x80\" b=\"2\"/>", fffd + fffd + fffd }, // a surrogate, byte by byte
        { "<QuorleVorl_SETTINGS a=\"1\" b=\"2\"/>\xf0", "1" },
        { "<QuorleVorl_SETTINGS a=\"1\" b=\"2\"/>\xe2\x82", "1" },
        { "<QuorleVorl_SETTINGS a=\"\xe2\x82\xac\" b=\"2\"/>", juce::String::charToString ((juce::juce_wchar) 0x20ac) },
    };

    for (const auto& c : cases)
    {
        const auto element = StateDocument::parseBytes (c.bytes.data(), c.bytes.size());
        // Fatal, because the element is used next; a bad byte may spoil a value but not the
        // document.
        ASSERT_NE (element, nullptr) << c.bytes;
        EXPECT_EQ (element->getStringAttribute ("a"), c.a) << c.bytes;
        // Shows that a cut-off sequence takes no following bytes with it. The byte 0xc3 announces
        // a second byte, and if the closing quote were consumed as that byte, b would be lost.
        EXPECT_EQ (element->getStringAttribute ("b"), "2") << c.bytes;
    }

    // A name made unreadable by such a byte still makes a damaged start tag.
    const std::string brokenName ("<QuorleVorl_SETTINGS Echo\xe9Mix=\"1\"/>");
    // The replacement character is not valid in an attribute name, so here the whole document is
    // refused.
    EXPECT_EQ (StateDocument::parseBytes (brokenName.data(), brokenName.size()), nullptr);
}

//==============================================================================
TEST (StateDocumentFraming, TheHostStateIsJucesBinaryXmlFraming)
{
    juce::XmlElement element (StateDocument::getTagName());
    element.setAttribute ("EchoMix", 0.5);

    juce::MemoryBlock block;
    StateDocument::writeFramed (element, block);

    // In the frame a single space follows the declaration, where the file form has line breaks.
    const auto expectedText = juce::String ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <QuorleVorl_SETTINGS EchoMix=\"0.5\"/>");
    const auto textBytes = expectedText.getNumBytesAsUTF8();
    // Four marker bytes, a four-byte count, the text and a closing zero: 8 + 75 + 1 = 84 bytes
    // here.
    ASSERT_EQ (block.getSize(), 8 + textBytes + 1);

    auto* bytes = static_cast<const juce::uint8*> (block.getData());
    const juce::uint8 magic[] = { 0x56, 0x43, 0x32, 0x21 };
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ (bytes[index], magic[index]);

    // Assembled from single bytes, lowest first, so the check holds on any host byte order. The
    // count covers the text alone, without the header or the closing zero.
    const auto count = (juce::uint32) bytes[4] | ((juce::uint32) bytes[5] << 8) | ((juce::uint32) bytes[6] << 16) | ((juce::uint32) bytes[7] << 24);
    EXPECT_EQ (count, textBytes);
    EXPECT_EQ (juce::String::fromUTF8 (reinterpret_cast<const char*> (bytes + 8), (int) textBytes), expectedText);
    EXPECT_EQ (bytes[block.getSize() - 1], 0);

    const auto readBack = StateDocument::readFramed (block.getData(), (int) block.getSize());
    ASSERT_NE (readBack, nullptr);
    // Passing false makes the order of attributes part of the comparison.
    EXPECT_TRUE (readBack->isEquivalentTo (&element, false));
}

TEST (StateDocumentFraming, DamagedFramingGivesNothing)
{
    juce::XmlElement element (StateDocument::getTagName());
    element.setAttribute ("EchoMix", 0.5);
    juce::MemoryBlock good;
    StateDocument::writeFramed (element, good);

    // Works on a copy, so each case has one altered byte and the good block stays intact.
    auto withByte = [&] (size_t offset, juce::uint8 value)
    {
        juce::MemoryBlock copy (good);
        static_cast<juce::uint8*> (copy.getData())[offset] = value;
        return copy;
    };

    // A null pointer must be caught even though the size claims 100 bytes.
    EXPECT_EQ (StateDocument::readFramed (nullptr, 100), nullptr);
    // Eight bytes are a full header with no text behind it.
    EXPECT_EQ (StateDocument::readFramed (good.getData(), 8), nullptr);
    // Leaves 72 bytes, so 64 of the 75 text bytes remain and the text ends inside the attribute
    // name.
    EXPECT_EQ (StateDocument::readFramed (good.getData(), (int) good.getSize() - 12), nullptr) << "truncated text";

    const auto wrongMagic = withByte (0, 0x57);
    EXPECT_EQ (StateDocument::readFramed (wrongMagic.getData(), (int) wrongMagic.getSize()), nullptr);

    juce::MemoryBlock zeroCount (good);
    // Clears all four count bytes; the text is still there but the frame declares none.
    for (size_t offset = 4; offset < 8; ++offset)
        static_cast<juce::uint8*> (zeroCount.getData())[offset] = 0;
    EXPECT_EQ (StateDocument::readFramed (zeroCount.getData(), (int) zeroCount.getSize()), nullptr);

    // Byte 7 is the highest count byte, so 0x80 sets the sign bit and the count is negative when
    // read as a signed int.
    const auto negativeCount = withByte (7, 0x80);
    EXPECT_EQ (StateDocument::readFramed (negativeCount.getData(), (int) negativeCount.getSize()), nullptr);

    // A count larger than the data reads what is there, as JUCE's reader does.
    const auto hugeCount = withByte (6, 0x7f);
    // The count becomes 0x007f004b, or 8323147: positive, but far beyond the 84 bytes present. It
    // must be cut down to the data instead of reading past its end.
    EXPECT_NE (StateDocument::readFramed (hugeCount.getData(), (int) hugeCount.getSize()), nullptr);
}

//==============================================================================
TEST (StateDocumentMarkers, BytesRenderAsLowerCaseHexadecimalWithoutLeadingZeros)
{
    const juce::uint8 bytes[] = { 0x00, 0x0a, 0x3c, 0xff, 0x10 };
    // The leading 0x00 byte disappears while 0x0a keeps both digits.
    EXPECT_EQ (StateDocument::renderHex (bytes, sizeof (bytes)), "0a3cff10");
    // The text form gives the same digits as its bytes would, so a marker can be looked for in
    // rendered data.
    EXPECT_EQ (StateDocument::renderHex ("<?xml"), "3c3f786d6c");
}

TEST (StateDocumentMarkers, OnlyTheFirst4096BytesAreSearched)
{
    const auto marker = StateDocument::renderHex ("<?xml");

    // 4091 zero bytes and the five of the marker make exactly 4096, so its last byte is the last
    // one searched.
    juce::MemoryBlock early (4091, true);
    early.append ("<?xml", 5);
    EXPECT_TRUE (StateDocument::showsMarker (early, marker));

    // One more byte of padding pushes the marker's final character out of the searched range, and
    // a partial match must not count.
    juce::MemoryBlock late (4092, true);
    late.append ("<?xml", 5);
    EXPECT_FALSE (StateDocument::showsMarker (late, marker));

    // An empty block has nothing to search and gives false.
    EXPECT_FALSE (StateDocument::showsMarker (juce::MemoryBlock(), marker));
}

//==============================================================================
TEST (StateDocumentFiles, ReadingRefusesMissingEmptyOversizedAndSpecialFiles)
{
    ScratchFolder scratch;
    juce::MemoryBlock bytes;

    EXPECT_FALSE (StateDocument::readFileLimited (scratch.folder.getChildFile ("missing.qwp"), bytes, 100));
    // A folder exists but is not a readable file, so it is refused like a missing one.
    EXPECT_FALSE (StateDocument::readFileLimited (scratch.folder, bytes, 100));

    const auto empty = scratch.folder.getChildFile ("empty.qwp");
    ASSERT_TRUE (empty.create().wasOk());
    // Within the limit, yet still refused: success implies at least one byte.
    EXPECT_FALSE (StateDocument::readFileLimited (empty, bytes, 100));

    const auto big = scratch.folder.getChildFile ("big.qwp");
    ASSERT_TRUE (big.replaceWithText (juce::String::repeatedString ("x", 101)));
    EXPECT_FALSE (StateDocument::readFileLimited (big, bytes, 100));
    // The limit is inclusive: 101 bytes pass with a limit of 101 and fail with 100.
    EXPECT_TRUE (StateDocument::readFileLimited (big, bytes, 101));
    EXPECT_EQ (bytes.getSize(), 101u);

    // Neither may block or read for ever: both report a size of 0.
    EXPECT_FALSE (StateDocument::readFileLimited (juce::File ("/dev/zero"), bytes, 100));
    const auto pipe = scratch.folder.getChildFile ("pipe.qwp");
    // Nothing writes to this pipe, so an ordinary open for reading would wait for a writer and
    // hang the test.
    ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    EXPECT_FALSE (StateDocument::readFileLimited (pipe, bytes, 100));
}

TEST (StateDocumentFiles, ASafeWriteCreatesMissingFoldersAndLeavesNoTemporaryFile)
{
    ScratchFolder scratch;
    const auto marker = StateDocument::renderHex ("<?xml");
    const auto file = scratch.folder.getChildFile ("new/deeper/Preset.qwp");

    // Neither "new" nor "deeper" exists yet, so the write has to create both before it can place
    // the file.
    EXPECT_TRUE (StateDocument::writeFileSafely (file, sampleDocument, marker, "failed", scratch.folder).wasOk());
    EXPECT_EQ (file.loadFileAsString(), sampleDocument);
    EXPECT_EQ (scratch.allFiles().size(), 3) << "two folders and the preset";

    const auto replacement = sampleDocument.replace ("0.25", "0.75");
    // The second write takes the path where the file already exists, and must replace its whole
    // content.
    EXPECT_TRUE (StateDocument::writeFileSafely (file, replacement, marker, "failed", scratch.folder).wasOk());
    EXPECT_EQ (file.loadFileAsString(), replacement);
    // Still three entries, so replacing the preset left no temporary or backup file.
    EXPECT_EQ (scratch.allFiles().size(), 3);
}

TEST (StateDocumentFiles, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind)
{
    ScratchFolder scratch;
    const auto marker = StateDocument::renderHex ("<?xml");
    const auto existing = scratch.folder.getChildFile ("Existing.qwp");
    ASSERT_TRUE (existing.replaceWithText ("old content"));

    // Text that does not read back with the marker is never renamed into place.
    auto result = StateDocument::writeFileSafely (existing, "no marker here", marker, "Could not save.", scratch.folder);
    EXPECT_TRUE (result.failed());
    // The caller's message comes back unchanged in the failed result.
    EXPECT_EQ (result.getErrorMessage(), "Could not save.");
    EXPECT_EQ (existing.loadFileAsString(), "old content");

    const auto fresh = scratch.folder.getChildFile ("Fresh.qwp");
    // The same failure without an old file to keep: the target must not come into existence.
    EXPECT_TRUE (StateDocument::writeFileSafely (fresh, "no marker here", marker, "failed", scratch.folder).failed());
    EXPECT_FALSE (fresh.exists()) << "no empty file is left behind";

    // A folder in the way of the file, and a file in the way of the folder.
    const auto folderInTheWay = scratch.folder.getChildFile ("Folder.qwp");
    ASSERT_TRUE (folderInTheWay.createDirectory().wasOk());
    // A folder already has the target's name; it must be neither replaced nor removed.
    EXPECT_TRUE (StateDocument::writeFileSafely (folderInTheWay, sampleDocument, marker, "failed", scratch.folder).failed());
    EXPECT_TRUE (folderInTheWay.isDirectory());

    // The parent here is a regular file, so the folder cannot be created, and that file must keep
    // its content.
    EXPECT_TRUE (StateDocument::writeFileSafely (existing.getChildFile ("Inside.qwp"), sampleDocument, marker, "failed", scratch.folder).failed());
    EXPECT_EQ (existing.loadFileAsString(), "old content");

    // Existing.qwp and Folder.qwp; a leftover from any of the four failed writes would raise the
    // count.
    EXPECT_EQ (scratch.allFiles().size(), 2) << "only the old file and the folder";
}

TEST (StateDocumentFiles, SavingThroughALinkUpdatesTheLinkedFile)
{
    ScratchFolder scratch;
    const auto marker = StateDocument::renderHex ("<?xml");
    const auto real = scratch.folder.getChildFile ("Real.qwp");
    const auto link = scratch.folder.getChildFile ("Link.qwp");
    ASSERT_TRUE (real.replaceWithText ("old"));
    // Creates Link.qwp pointing at Real.qwp; fatal because the rest of the test needs the link.
    ASSERT_TRUE (real.createSymbolicLink (link, true));

    EXPECT_TRUE (StateDocument::writeFileSafely (link, sampleDocument, marker, "failed", scratch.folder).wasOk());
    // Renaming a new file onto the link's own path would replace the link with a regular file, so
    // the write has to resolve the link first.
    EXPECT_TRUE (link.isSymbolicLink());
    EXPECT_EQ (real.loadFileAsString(), sampleDocument);
}

//==============================================================================
TEST (StateDocumentNumbers, AttributesReadAsJuceReadsThemWithoutOverflow)
{
    // Values are set as strings, so the readers get exactly this text and not a number that was
    // already formatted.
    juce::XmlElement element ("X");
    element.setAttribute ("quarter", "0.25");
    element.setAttribute ("spaced", "  -3");
    element.setAttribute ("word", "abc");
    // The exponents here and in the next line do not fit in an int, so reading them digit by digit
    // has to be limited.
    element.setAttribute ("hugeExponent", "1e999999999999");
    element.setAttribute ("tinyExponent", "1e-999999999999");
    element.setAttribute ("notANumber", "nan");
    element.setAttribute ("int", "130");
    element.setAttribute ("lowest", "-2147483648");
    element.setAttribute ("tooLarge", "99999999999999999999");
    element.setAttribute ("tooSmall", "-99999999999999999999");
    element.setAttribute ("fraction", "12.7");
    element.setAttribute ("plus", "+5");

    EXPECT_EQ (StateDocument::readDoubleAttribute (element, "quarter", 9.0), 0.25);
    EXPECT_EQ (StateDocument::readDoubleAttribute (element, "spaced", 9.0), -3.0);
    // The fallback of 9 is for absent attributes; one that is present but not numeric reads as 0.
    EXPECT_EQ (StateDocument::readDoubleAttribute (element, "word", 9.0), 0.0);
    EXPECT_EQ (StateDocument::readDoubleAttribute (element, "absent", 9.0), 9.0);
    EXPECT_EQ (StateDocument::readDoubleAttribute (element, "hugeExponent", 9.0), std::numeric_limits<double>::infinity());
    EXPECT_EQ (StateDocument::readDoubleAttribute (element, "tinyExponent", 9.0), 0.0);
    EXPECT_TRUE (std::isnan (StateDocument::readDoubleAttribute (element, "notANumber", 9.0)));
    // Reading ends at the first character that cannot continue the number, here the comma, so the
    // rest of a list is ignored.
    EXPECT_EQ (StateDocument::readLeadingNumber ("0.5,0.25"), 0.5);

    EXPECT_EQ (StateDocument::readIntAttribute (element, "int", 9), 130);
    // The magnitude 2147483648 is one more than the largest int, so it cannot be read as a
    // positive int and then negated.
    EXPECT_EQ (StateDocument::readIntAttribute (element, "lowest", 9), std::numeric_limits<int>::min());
    // Too many digits give the nearest limit instead of a wrapped value; the next line checks the
    // negative side.
    EXPECT_EQ (StateDocument::readIntAttribute (element, "tooLarge", 9), std::numeric_limits<int>::max());
    EXPECT_EQ (StateDocument::readIntAttribute (element, "tooSmall", 9), std::numeric_limits<int>::min());
    // Stops at the point, so the fraction is cut off and not rounded to 13.
    EXPECT_EQ (StateDocument::readIntAttribute (element, "fraction", 9), 12);
    // The integer reader does not take a leading plus, so no digits are read and the result is 0,
    // not the fallback.
    EXPECT_EQ (StateDocument::readIntAttribute (element, "plus", 9), 0);
    EXPECT_EQ (StateDocument::readIntAttribute (element, "word", 9), 0);
    EXPECT_EQ (StateDocument::readIntAttribute (element, "absent", 9), 9);
}

TEST (StateDocumentNumbers, OldEchoTimesMapOntoTheFortyMillisecondRange)
{
    struct Case
    {
        // Inputs outside 0 to 1 are limited first, which is why -1 gives the same time as 0 and 2
        // the same as 1.
        double normalised, seconds;
    };
    // seconds = 0.04 + 3.96 * n^(1 / 0.37055987), on the 1 ms grid from 0.04.
    const Case cases[] = { { 0.0, 0.04 }, { 0.25, 0.134 }, { 0.5, 0.65 }, { 1.0, 4.0 }, { -1.0, 0.04 }, { 2.0, 4.0 } };

    // For 0.5 the power is about 0.15403, giving 0.04 + 0.60996 = 0.64996, which the 1 ms grid
    // turns into 0.65. The tolerance is far below one grid step, so a result without the rounding
    // would fail.
    for (const auto& c : cases)
        EXPECT_NEAR (StateDocument::oldEchoTimeSeconds (c.normalised), c.seconds, 1.0e-12) << c.normalised;
}

TEST (StateDocumentNumbers, PointsAreWrittenWithNineDecimalsJoinedByCommas)
{
    // 1.0e-10 is too small for nine decimals and prints as zero. 0.1f is stored as about
    // 0.1000000015, which shows in the ninth decimal.
    const float points[] = { 0.0f, 0.5f, -1.0f, 1.0e-10f, 0.1f };
    // Each point has a fixed number of decimals, and no comma follows the last one.
    EXPECT_EQ (StateDocument::formatPoints (points, 5), "0.000000000,0.500000000,-1.000000000,0.000000000,0.100000001");
}
