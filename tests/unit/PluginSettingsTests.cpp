/*
 * Checks the settings store and the file helpers against real files, links, pipes and devices
 * rather than mocks. The usual path is to write raw bytes below a temporary data home, let a
 * PluginSettings record load them on first use, change values in memory, save, and compare either
 * the exact file bytes or what a fresh record reads. The data home must be declared before any
 * record that depends on it, because it decides where that record looks. Records share nothing but
 * the files, so a second record proves that a value reached the disk. Several tests have hanging
 * as their failure sign, since a wrong read of a pipe or an endless device never returns.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "framework/core/PluginSettings.h"
#include "framework/core/SafeFiles.h"
#include "support/ScopedDataHome.h"

namespace
{
using tivorn::PluginSettings;

// Saved files are compared byte for byte, so this holds the exact start of one: the declaration, a
// CRLF and an empty line. The expected root element follows it and ends with its own CRLF.
const juce::String xmlHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n";

// Builds the path from the test's home instead of asking PluginSettings, so a wrong path in the
// store shows up as a mismatch. It only names the file and creates nothing.
juce::File productFile (const qvtest::ScopedDataHome& home)
{
    return home.makerFolder().getChildFile ("Settings/QuorleVorl.qws");
}

juce::File globalFile (const qvtest::ScopedDataHome& home)
{
    return home.makerFolder().getChildFile ("Settings/Veltrasund.qws");
}

// Creates the parent folder first, because tests plant files before any record has made the
// layout. A failed ASSERT leaves only this helper, not the calling test. The length comes from the
// string, so NUL bytes inside it reach the file.
void writeFile (const juce::File& file, const std::string& bytes)
{
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
}

void writeFile (const juce::File& file, const juce::String& text)
{
    writeFile (file, text.toStdString());
}

// A literal converts equally well to juce::String and std::string, so without this overload such
// calls would be ambiguous. It stops at the first NUL; content holding one must be passed as a
// std::string built with a length.
void writeFile (const juce::File& file, const char* text)
{
    writeFile (file, std::string (text));
}

// Keeps the order the element holds, without sorting, so that comparing the result also tests the
// order of the attributes.
juce::StringArray attributeNames (const juce::XmlElement& element)
{
    juce::StringArray names;
    for (int index = 0; index < element.getNumAttributes(); ++index)
        names.add (element.getAttributeName (index));
    return names;
}

/** Lowers the largest file this process may write, the way a full disk would stop a write. */
class ScopedFileSizeLimit
{
public:
    // Affects the whole process, so an instance should live only around the write that has to
    // fail.
    explicit ScopedFileSizeLimit (rlim_t bytes)
    {
        ::getrlimit (RLIMIT_FSIZE, &previous);
        // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignoring it first
        // turns the oversized write into an ordinary error that the code under test can report.
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        rlimit limited = previous;
        // Only the soft limit goes down. The hard limit stays, because a process without
        // privileges could not raise it again in the destructor.
        limited.rlim_cur = bytes;
        ::setrlimit (RLIMIT_FSIZE, &limited);
    }

    ~ScopedFileSizeLimit()
    {
        ::setrlimit (RLIMIT_FSIZE, &previous);
        // Undone after the limit is lifted, so there is no moment when the low limit applies and
        // the signal can still kill the process.
        std::signal (SIGXFSZ, previousHandler);
    }

private:
    rlimit previous {};
    void (*previousHandler) (int) = nullptr;
};
} // namespace

TEST (PluginSettings, NamesAreTheCompactProductAndMakerNames)
{
    PluginSettings settings;
    EXPECT_EQ (settings.productKey, "QuorleVorl");
    EXPECT_EQ (settings.makerName, "Veltrasund");
    // The root tag is the product key with a fixed suffix, which is why the literals in the other
    // tests begin with the same name.
    EXPECT_EQ (settings.getProductRootTag(), "QuorleVorl_GLOBAL_SETTINGS");
}

TEST (PluginSettings, FoldersAndFilesFollowTheMakerLayoutBelowTheUserDataFolder)
{
    // Declared before the record so that it is in force when the record resolves its paths, and so
    // that it outlives the record when the scope ends.
    qvtest::ScopedDataHome home;
    PluginSettings settings;
    const auto maker = home.makerFolder().getFullPathName();

    EXPECT_EQ (settings.getMakerFolder(), maker);
    EXPECT_EQ (settings.getProductDataFolder(), maker + "/Presets/QuorleVorl");
    EXPECT_EQ (settings.getSettingsFolder(), maker + "/Settings");
    EXPECT_EQ (settings.getTempFolder(), maker + "/Temp");
    EXPECT_EQ (settings.getNewsFolder(), maker + "/Temp/News");
    EXPECT_EQ (settings.getProductSettingsFile(), maker + "/Settings/QuorleVorl.qws");
    EXPECT_EQ (settings.getGlobalSettingsFile(), maker + "/Settings/Veltrasund.qws");
    EXPECT_EQ (settings.getNewsCacheFile(), maker + "/Temp/News/QuorleVorl.qwn");
    EXPECT_EQ (settings.getPatternsFolder(), maker + "/Presets/QuorleVorl/Patterns");
    EXPECT_EQ (settings.getLanguagesFolder (false), maker + "/Languages");
    EXPECT_EQ (settings.getLanguagesFolder (true), maker + "/Languages/QuorleVorl");

    // Nothing in the test creates these folders; they appear as a side effect of the getters
    // above. Checking the deepest folder of a branch covers its parents too.
    for (const auto* folder : { "Presets/QuorleVorl/Patterns", "Settings", "Temp/News", "Languages/QuorleVorl" })
        EXPECT_TRUE (home.makerFolder().getChildFile (folder).isDirectory()) << folder;

    // Asking for a file's path makes the folder around it but not the file.
    EXPECT_FALSE (home.makerFolder().getChildFile ("Temp/News/QuorleVorl.qwn").exists());
}

TEST (PluginSettings, MakerFolderFallsBackToTheHomeDataFolderWhenXdgDataHomeIsUnsetOrRelative)
{
    // Computed from the user's real home, since the two cases below deliberately take away the
    // redirected data folder.
    const auto expected = juce::File::getSpecialLocation (juce::File::userHomeDirectory)
                              .getChildFile (".local/share/Veltrasund")
                              .getFullPathName();
    {
        qvtest::ScopedEnvironmentVariable unset ("XDG_DATA_HOME", std::nullopt);
        EXPECT_EQ (PluginSettings().getMakerFolder(), expected);
    }
    {
        // The XDG rules accept only absolute paths in this variable. A relative one counts as
        // unset; otherwise the settings would move with the working directory.
        qvtest::ScopedEnvironmentVariable relative ("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ (PluginSettings().getMakerFolder(), expected);
    }
}

TEST (PluginSettings, AskingForTheSettingsFileCreatesTheFoldersAndTheFirstLoadCreatesAnEmptyFile)
{
    qvtest::ScopedDataHome home;
    // Guards the checks below: the maker folder is absent now, so its later existence must come
    // from the record.
    ASSERT_FALSE (home.makerFolder().exists());

    PluginSettings settings;
    const juce::File file (settings.getProductSettingsFile());

    EXPECT_TRUE (home.makerFolder().isDirectory());
    EXPECT_TRUE (home.makerFolder().getChildFile ("Settings").isDirectory());
    // The work is split: the path getter prepares folders, and the first load creates the file.
    EXPECT_FALSE (file.exists());

    auto* document = settings.loadProductSettings (true);
    ASSERT_NE (document, nullptr);
    EXPECT_EQ (document->getTagName(), "QuorleVorl_GLOBAL_SETTINGS");
    EXPECT_EQ (document->getNumAttributes(), 0);
    EXPECT_EQ (document->getNumChildElements(), 0);
    EXPECT_TRUE (file.existsAsFile());
    // The default root element exists only in memory. The file stays at zero bytes until a save,
    // so an empty file has to be accepted as a normal starting state.
    EXPECT_EQ (file.getSize(), 0);

    auto* global = settings.loadGlobalSettings (true);
    ASSERT_NE (global, nullptr);
    // The global root tag spells the maker name in capitals, unlike the product tag, which keeps
    // the case of its key.
    EXPECT_EQ (global->getTagName(), "VELTRASUND_GLOBAL_SETTINGS");
    EXPECT_TRUE (globalFile (home).existsAsFile());
}

TEST (PluginSettings, AttributesLoadInCaseInsensitiveOrderAndChildElementsAreDroppedAtTheNextSave)
{
    qvtest::ScopedDataHome home;
    writeFile (productFile (home),
               "<QuorleVorl_GLOBAL_SETTINGS zeta=\"1\" Alpha=\"2\" beta=\"3\"><Child x=\"4\"/></QuorleVorl_GLOBAL_SETTINGS>");

    PluginSettings settings;
    auto* document = settings.loadProductSettings (true);
    // The file order zeta, Alpha, beta becomes Alpha, beta, zeta while loading, and the save below
    // writes that order back.
    EXPECT_EQ (attributeNames (*document), juce::StringArray ({ "Alpha", "beta", "zeta" }));
    // The child is already gone from the loaded document, so the next save writes a root element
    // without content. Settings can therefore live only in root attributes.
    EXPECT_EQ (document->getNumChildElements(), 0);

    ASSERT_TRUE (settings.saveProductSettings());
    EXPECT_EQ (productFile (home).loadFileAsString(),
               xmlHeader + "<QuorleVorl_GLOBAL_SETTINGS Alpha=\"2\" beta=\"3\" zeta=\"1\"/>\r\n");
}

TEST (PluginSettings, AForeignRootTagIsReadAndWrittenBackUnderThatTag)
{
    qvtest::ScopedDataHome home;
    writeFile (productFile (home), "<OtherProduct_SETTINGS WindowSize=\"1.5\"/>");

    PluginSettings settings;
    EXPECT_EQ (settings.loadProductSettings (true)->getTagName(), "OtherProduct_SETTINGS");
    EXPECT_EQ (settings.getProductDouble ("WindowSize", 1.0), 1.5);

    // The last argument decides whether the setter saves at once. With false the change stays in
    // memory until an explicit save.
    settings.setProductInt ("ClearStart", 0, false);
    ASSERT_TRUE (settings.saveProductSettings());
    // The tag found in the file wins over the product's own tag, and the new key is added behind
    // the existing one.
    EXPECT_EQ (productFile (home).loadFileAsString(),
               xmlHeader + "<OtherProduct_SETTINGS WindowSize=\"1.5\" ClearStart=\"0\"/>\r\n");
}

TEST (PluginSettings, TypedGettersAnswerStoredValuesAndDefaultsForMissingKeys)
{
    qvtest::ScopedDataHome home;
    writeFile (productFile (home), "<QuorleVorl_GLOBAL_SETTINGS Name=\"Echo &amp; more\" On=\"1\" Off=\"0\" Count=\"-7\" Ratio=\"0.25\"/>");
    writeFile (globalFile (home), "<VELTRASUND_GLOBAL_SETTINGS QW-LHMouse=\"1\" QW-pn1=\"0\" Scale=\"1.75\"/>");

    PluginSettings settings;
    // No load call comes first: the first getter reads the file by itself. The stored &amp; comes
    // back decoded as a plain ampersand.
    EXPECT_EQ (settings.getProductString ("Name", "x"), "Echo & more");
    EXPECT_TRUE (settings.getProductBool ("On", false));
    // Each default here differs from the stored value, so a getter that ignored the file and
    // returned its default would fail.
    EXPECT_FALSE (settings.getProductBool ("Off", true));
    EXPECT_EQ (settings.getProductInt ("Count", 3), -7);
    EXPECT_EQ (settings.getProductDouble ("Ratio", 1.0), 0.25);
    EXPECT_EQ (settings.getProductString ("Missing", "fallback"), "fallback");
    EXPECT_TRUE (settings.getProductBool ("Missing", true));
    EXPECT_EQ (settings.getProductInt ("Missing", 42), 42);
    EXPECT_EQ (settings.getProductDouble ("Missing", 0.5), 0.5);

    EXPECT_TRUE (settings.getGlobalBool ("QW-LHMouse", false));
    EXPECT_FALSE (settings.getGlobalBool ("QW-pn1", true));
    EXPECT_EQ (settings.getGlobalDouble ("Scale", 1.0), 1.75);
    EXPECT_EQ (settings.getGlobalInt ("Missing", 9), 9);
    EXPECT_EQ (settings.getGlobalString ("Missing", "y"), "y");
}

TEST (PluginSettings, AValueThatIsNotAFiniteNumberReadsAsTheDefault)
{
    // The list mixes spellings of not-a-number and infinity with numbers such as 1e999, which look
    // ordinary but exceed the range of a double.
    const char* values[] = { "nan", "NaN", "-nan", "inf", "-inf", "Infinity", "1e999", "-1e999" };

    for (const auto* value : values)
    {
        qvtest::ScopedDataHome home;
        writeFile (productFile (home), juce::String ("<QuorleVorl_GLOBAL_SETTINGS Brightness=\"") + value + "\"/>");
        writeFile (globalFile (home), juce::String ("<VELTRASUND_GLOBAL_SETTINGS Scale=\"") + value + "\"/>");

        PluginSettings settings;
        // The defaults are exact binary fractions, so comparing doubles with EXPECT_EQ is sound.
        // They are also not zero, so a value that merely failed to parse to 0 would be noticed.
        EXPECT_EQ (settings.getProductDouble ("Brightness", 0.125), 0.125) << value;
        EXPECT_EQ (settings.getGlobalDouble ("Scale", 0.75), 0.75) << value;
    }
}

TEST (PluginSettings, SettersKeepValuesInMemoryUntilSavedAndTheSavedFileHoldsThemAsText)
{
    qvtest::ScopedDataHome home;
    PluginSettings settings;

    EXPECT_TRUE (settings.setProductDouble ("WindowSize", 1.25, false));
    EXPECT_TRUE (settings.setProductInt ("ClearStart", 0, false));
    EXPECT_TRUE (settings.setProductString ("Label", "a\"b", false));
    // JUCE reports size 0 for an empty file and for a missing one, so this holds whether or not
    // the file has been created; what matters is that no value was written.
    EXPECT_EQ (productFile (home).getSize(), 0);
    EXPECT_EQ (settings.getProductDouble ("WindowSize", 1.0), 1.25);

    ASSERT_TRUE (settings.saveProductSettings());
    // The keys stand in the order they were set, because sorting happens on load and not on save.
    // The quote inside the label is escaped so that it cannot end the attribute.
    EXPECT_EQ (productFile (home).loadFileAsString(),
               xmlHeader + "<QuorleVorl_GLOBAL_SETTINGS WindowSize=\"1.25\" ClearStart=\"0\" Label=\"a&quot;b\"/>\r\n");

    // Passing true saves within the setter, so the file can be compared without a separate save
    // call.
    EXPECT_TRUE (settings.setGlobalInt ("QW-pn1", 0, true));
    EXPECT_EQ (globalFile (home).loadFileAsString(), xmlHeader + "<VELTRASUND_GLOBAL_SETTINGS QW-pn1=\"0\"/>\r\n");

    // The same keys reach a record that reads the files afresh.
    PluginSettings other;
    EXPECT_EQ (other.getProductDouble ("WindowSize", 1.0), 1.25);
    // Values are stored as text without a type, so the 0 written as an integer reads back as
    // false.
    EXPECT_FALSE (other.getProductBool ("ClearStart", true));
    EXPECT_EQ (other.getProductString ("Label"), "a\"b");
    EXPECT_FALSE (other.getGlobalBool ("QW-pn1", true));
}

TEST (PluginSettings, TwoRecordsThatReloadBeforeSavingKeepEachOthersKeys)
{
    qvtest::ScopedDataHome home;
    PluginSettings first, second;
    // Both records start from the same empty document. Without the later reloads each would know
    // only its own key.
    first.loadProductSettings (true);
    second.loadProductSettings (true);

    first.loadProductSettings (true);
    first.setProductInt ("SoftClip", 1, false);
    ASSERT_TRUE (first.saveProductSettings());

    // Passing true reads the file again, which brings in SoftClip from the first record. HardClip
    // is then added to that copy, so the save holds both keys instead of overwriting the first.
    second.loadProductSettings (true);
    second.setProductInt ("HardClip", 1, false);
    ASSERT_TRUE (second.saveProductSettings());

    first.loadProductSettings (true);
    EXPECT_TRUE (first.getProductBool ("SoftClip", false));
    EXPECT_TRUE (first.getProductBool ("HardClip", false));
    // New keys join the end; the next load puts them in order.
    EXPECT_EQ (productFile (home).loadFileAsString(),
               xmlHeader + "<QuorleVorl_GLOBAL_SETTINGS SoftClip=\"1\" HardClip=\"1\"/>\r\n");
    EXPECT_EQ (attributeNames (*first.loadProductSettings (true)), juce::StringArray ({ "HardClip", "SoftClip" }));
}

TEST (PluginSettings, ARecordThatDoesNotReloadWritesItsWholeDocumentAndTheLastSaveWins)
{
    qvtest::ScopedDataHome home;
    PluginSettings first, second;
    first.loadProductSettings (true);
    second.loadProductSettings (true);

    first.setProductInt ("SoftClip", 1, true);
    // This document was loaded while the file was still empty and knows nothing of SoftClip.
    // Saving writes the whole document, not just the changed key, so HardClip replaces everything
    // the first record stored.
    second.setProductInt ("HardClip", 1, true);

    PluginSettings reader;
    EXPECT_FALSE (reader.getProductBool ("SoftClip", false));
    EXPECT_TRUE (reader.getProductBool ("HardClip", false));
}

TEST (PluginSettings, ASymbolicallyLinkedMakerFolderSendsTheFoldersAndFilesToItsTarget)
{
    qvtest::ScopedDataHome home;
    const auto target = home.folder.getChildFile ("elsewhere/VeltrasundData");
    ASSERT_TRUE (target.createDirectory().wasOk());
    // The link is made at the maker folder's path and points to the target. The false means that
    // something already there would not be overwritten.
    ASSERT_TRUE (target.createSymbolicLink (home.makerFolder(), false));

    PluginSettings settings;
    // The store returns the resolved target and not the link's path, and the paths of folders and
    // files are built on that.
    EXPECT_EQ (settings.getMakerFolder(), target.getFullPathName());
    EXPECT_EQ (settings.getNewsCacheFile(), target.getFullPathName() + "/Temp/News/QuorleVorl.qwn");
    settings.setProductInt ("ClearReset", 1, false);
    ASSERT_TRUE (settings.saveProductSettings());

    EXPECT_TRUE (target.getChildFile ("Temp/News").isDirectory());
    EXPECT_TRUE (target.getChildFile ("Settings/QuorleVorl.qws").existsAsFile());
    // Creating folders and saving must go through the link; replacing it with a real folder would
    // cut the user off from the chosen location.
    EXPECT_TRUE (home.makerFolder().isSymbolicLink());
    EXPECT_TRUE (PluginSettings().getProductBool ("ClearReset", false));
}

TEST (PluginSettings, ARootThatCannotBeCreatedGivesDefaultsAndASaveThatAnswersFalse)
{
    qvtest::ScopedDataHome home;
    // A plain file in the place of a parent folder makes folder creation fail for every user, root
    // included, which removed permissions would not do.
    const auto blocker = home.folder.getChildFile ("plain-file");
    ASSERT_TRUE (blocker.replaceWithText ("not a folder"));
    // Declared after the data home, so it overrides that setting for this test and is undone
    // first.
    qvtest::ScopedEnvironmentVariable variable ("XDG_DATA_HOME", blocker.getChildFile ("data").getFullPathName().toStdString());

    PluginSettings settings;
    EXPECT_FALSE (juce::File (settings.getMakerFolder()).exists());
    EXPECT_EQ (settings.loadProductSettings (true)->getTagName(), "QuorleVorl_GLOBAL_SETTINGS");
    EXPECT_EQ (settings.getProductDouble ("WindowSize", 1.0), 1.0);
    EXPECT_TRUE (settings.getGlobalBool ("QW-pn1", true));

    // With saving requested, the setter answers with the result of the save and not with whether
    // the value was taken into memory.
    EXPECT_FALSE (settings.setProductInt ("HardClip", 1, true));
    EXPECT_FALSE (settings.saveProductSettings());
    EXPECT_FALSE (settings.saveGlobalSettings());
    // The value lives on in memory for this record.
    EXPECT_TRUE (settings.getProductBool ("HardClip", false));
}

TEST (PluginSettings, DamagedOrHugeSettingsFilesReadAsEmptyDocumentsWithoutBeingChangedByTheLoad)
{
    // The padding alone is as long as the limit, so the tag around it pushes the file over.
    const std::string padding (PluginSettings::maxSettingsFileBytes, 'x');
    std::string deep;
    // The elements are never closed. A parser that calls itself for each level would need 200000
    // nested calls and could run out of stack.
    for (int level = 0; level < 200000; ++level)
        deep += "<a>";

    // Several cases hold a readable WindowSize of 1.5 before the damage, yet 1.0 is expected
    // below: such a file is dropped as a whole, not salvaged in part. The binary case passes its
    // length of 8 so that the NUL does not cut it short.
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        { "empty", "" },
        { "not XML", "WindowSize = 2" },
        { "truncated", "<QuorleVorl_GLOBAL_SETTINGS WindowSize=\"1.5\" Bright" },
        { "binary", std::string ("\x01\xff\xfe\0<a/>", 8) },
        { "over the size limit", "<QuorleVorl_GLOBAL_SETTINGS WindowSize=\"1.5\" Pad=\"" + padding + "\"/>" },
        { "nested beyond the depth limit", "<QuorleVorl_GLOBAL_SETTINGS WindowSize=\"1.5\">" + deep },
        { "internal entity", "<!DOCTYPE r [<!ENTITY e \"1.5\">]><QuorleVorl_GLOBAL_SETTINGS WindowSize=\"&e;\"/>" },
    };

    for (const auto& c : cases)
    {
        qvtest::ScopedDataHome home;
        writeFile (productFile (home), c.text);
        // Taken before the load to show that a rejected file is neither truncated nor replaced by
        // the empty document used in its place.
        const auto sizeBefore = productFile (home).getSize();

        PluginSettings settings;
        auto* document = settings.loadProductSettings (true);
        EXPECT_EQ (document->getTagName(), "QuorleVorl_GLOBAL_SETTINGS") << c.name;
        EXPECT_EQ (document->getNumAttributes(), 0) << c.name;
        EXPECT_EQ (settings.getProductDouble ("WindowSize", 1.0), 1.0) << c.name;
        EXPECT_EQ (productFile (home).getSize(), sizeBefore) << c.name;
    }
}

TEST (PluginSettings, AFileJustUnderTheSizeLimitIsStillRead)
{
    qvtest::ScopedDataHome home;
    const juce::String head = "<QuorleVorl_GLOBAL_SETTINGS WindowSize=\"1.5\" Pad=\"";
    const juce::String tail = "\"/>";
    // Fills the file to exactly maxSettingsFileBytes, so the limit itself is still accepted.
    // Counting characters works as counting bytes because the whole text is ASCII.
    const auto padLength = (int) PluginSettings::maxSettingsFileBytes - head.length() - tail.length();
    writeFile (productFile (home), head + juce::String::repeatedString ("x", padLength) + tail);
    ASSERT_EQ (productFile (home).getSize(), (juce::int64) PluginSettings::maxSettingsFileBytes);

    PluginSettings settings;
    EXPECT_EQ (settings.getProductDouble ("WindowSize", 1.0), 1.5);
}

TEST (PluginSettings, ADocumentTypeCanNeitherPullInAnotherFileNorHangOnADevice)
{
    qvtest::ScopedDataHome home;
    const auto secret = home.folder.getChildFile ("secret.dtd");
    // The entity is defined only in this second file, so its text can appear in a setting only if
    // the parser opened that file.
    ASSERT_TRUE (secret.replaceWithText ("<!ENTITY leak \"SECRET\">"));

    const auto withSecret = "<!DOCTYPE QuorleVorl_GLOBAL_SETTINGS SYSTEM \"" + secret.getFullPathName()
                            + "\"><QuorleVorl_GLOBAL_SETTINGS Leak=\"&leak;\"/>";
    // This device never reaches an end, so a parser that tried to read it as a document type would
    // not return.
    const juce::String withDevice = "<!DOCTYPE QuorleVorl_GLOBAL_SETTINGS SYSTEM \"/dev/zero\">"
                                    "<QuorleVorl_GLOBAL_SETTINGS Leak=\"&leak;\"/>";

    // The attack is real: JUCE's own file parser follows the document type to the other file.
    writeFile (productFile (home), withSecret);
    auto stock = juce::XmlDocument::parse (productFile (home));
    ASSERT_NE (stock, nullptr);
    ASSERT_EQ (stock->getStringAttribute ("Leak"), "SECRET");

    for (const auto& text : { withSecret, withDevice })
    {
        writeFile (productFile (home), text);
        PluginSettings settings;
        EXPECT_EQ (settings.getProductString ("Leak", "none"), "none") << text;
        // The whole document is refused, not just the entity: even the Leak attribute is absent.
        EXPECT_EQ (settings.loadProductSettings (true)->getNumAttributes(), 0) << text;

        EXPECT_EQ (tivorn::parseXmlFromMemory (text), nullptr) << text;
    }
}

TEST (PluginSettings, SettingsFilesThatAreNotRegularFilesAreNotRead)
{
    qvtest::ScopedDataHome home;
    const auto file = productFile (home);
    // Creating a pipe or a link does not create missing parent folders, and no record has run yet
    // to make them.
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());

    // A named pipe nobody writes to would block a plain open for ever.
    ASSERT_EQ (::mkfifo (file.getFullPathName().toRawUTF8(), 0644), 0);
    {
        PluginSettings settings;
        // Getting here at all is half of the check; the other half is that the pipe counts as a
        // file without settings.
        EXPECT_EQ (settings.getProductDouble ("WindowSize", 1.0), 1.0);
    }
    // The pipe has to go, because the link below takes the same path and does not overwrite.
    ASSERT_TRUE (file.deleteFile());

    // Reached through a link, so it is the kind of the target that has to be checked, not just the
    // entry in the folder.
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (file, false));
    PluginSettings settings;
    EXPECT_EQ (settings.getProductDouble ("WindowSize", 1.0), 1.0);
}

TEST (PluginSettings, AFailedSaveIsReportedAndLeavesTheOldFileAndNoTemporaryFileBehind)
{
    qvtest::ScopedDataHome home;
    const juce::String original = "<QuorleVorl_GLOBAL_SETTINGS WindowSize=\"1.5\"/>";
    writeFile (productFile (home), original);

    PluginSettings settings;
    // The value alone is far longer than the 256 bytes allowed below, so the save is certain to
    // hit the limit. The first access also loads the original, which is why WindowSize is part of
    // what would be saved.
    settings.setProductString ("Big", juce::String::repeatedString ("y", 4096), false);
    {
        // The inner scope lifts the limit again before the second save, which has to succeed.
        ScopedFileSizeLimit limit (256);
        EXPECT_FALSE (settings.saveProductSettings());
    }

    EXPECT_EQ (productFile (home).loadFileAsString(), original);
    // This count leaves hidden files out, so one entry means that only the settings file is
    // visible. The next check looks for names starting with a dot, where a leftover temporary file
    // could hide.
    EXPECT_EQ (productFile (home).getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories
                                                                                  | juce::File::ignoreHiddenFiles,
                                                                              "*"),
               1);
    EXPECT_EQ (productFile (home).getParentDirectory().findChildFiles (juce::File::findFiles, false, ".*").size(), 0);

    // Once the disk has room again the same record saves everything.
    ASSERT_TRUE (settings.saveProductSettings());
    EXPECT_EQ (PluginSettings().getProductString ("Big").length(), 4096);
}

TEST (PluginSettings, SavingReplacesTheFileThroughARenameSoReadersNeverSeeAPartialFile)
{
    qvtest::ScopedDataHome home;
    writeFile (productFile (home), "<QuorleVorl_GLOBAL_SETTINGS WindowSize=\"1.5\"/>");

    // Keeps the inode number and the permission bits from before the save for the two comparisons
    // at the end.
    struct stat before {};
    ASSERT_EQ (::stat (productFile (home).getFullPathName().toRawUTF8(), &before), 0);

    PluginSettings settings;
    settings.setProductDouble ("WindowSize", 0.75, false);
    ASSERT_TRUE (settings.saveProductSettings());

    // A new inode means the old file was replaced whole rather than rewritten in place.
    struct stat after {};
    ASSERT_EQ (::stat (productFile (home).getFullPathName().toRawUTF8(), &after), 0);
    // With a rename the old and the new file exist side by side until the switch, so their inode
    // numbers cannot be the same.
    EXPECT_NE (before.st_ino, after.st_ino);
    // The replacement is a new file, so it has to be given the old permission bits; otherwise a
    // save could change who may read the settings.
    EXPECT_EQ (after.st_mode & 0777, before.st_mode & 0777);
    EXPECT_EQ (PluginSettings().getProductDouble ("WindowSize", 1.0), 0.75);
}

TEST (PluginSettings, ResolvingAFolderFollowsALinkAndCreatesOnlyWhenAsked)
{
    qvtest::ScopedDataHome home;
    const auto absent = home.folder.getChildFile ("a/b/c");

    // Without the create flag a missing path comes back unchanged and nothing is made. With it,
    // every missing level of a/b/c is created.
    EXPECT_EQ (PluginSettings::resolveFolder (absent.getFullPathName(), false), absent.getFullPathName());
    EXPECT_FALSE (absent.exists());
    EXPECT_EQ (PluginSettings::resolveFolder (absent.getFullPathName(), true), absent.getFullPathName());
    EXPECT_TRUE (absent.isDirectory());

    const auto link = home.folder.getChildFile ("link");
    ASSERT_TRUE (absent.createSymbolicLink (link, false));
    // The answer is the folder behind the link, so paths built from it no longer depend on the
    // link.
    EXPECT_EQ (PluginSettings::resolveFolder (link.getFullPathName(), true), absent.getFullPathName());
}

TEST (PluginSettings, TheCustomSamplesFolderTakesTheStoredPathUpToTheSeparatorAndSavesItBack)
{
    qvtest::ScopedDataHome home;
    const auto samples = home.folder.getChildFile ("my samples");
    ASSERT_TRUE (samples.createDirectory().wasOk());
    // The stored text holds a path, the separator || and a remainder. Only the part before the
    // separator is used as the folder.
    writeFile (productFile (home), "<QuorleVorl_GLOBAL_SETTINGS CustomSamplesPath=\"" + samples.getFullPathName() + "||old\"/>");

    PluginSettings settings;
    EXPECT_EQ (settings.getCustomSamplesFolder(), samples.getFullPathName());
    // The getter also writes: it stores the shortened path and saves it, which a fresh record
    // confirms although the test never calls save.
    EXPECT_EQ (PluginSettings().getProductString ("CustomSamplesPath"), samples.getFullPathName());

    // Takes over as the data home from here on. It holds no stored path, so the default folder
    // below the maker folder is returned.
    qvtest::ScopedDataHome fresh;
    EXPECT_EQ (PluginSettings().getCustomSamplesFolder(), fresh.makerFolder().getFullPathName() + "/Samples/QuorleVorl");
}

TEST (PluginSettings, ContentThatStallsTheStockParserLoadsTheRootAttributesAtOnce)
{
    qvtest::ScopedDataHome home;
    // Only the attributes of the root matter to the store, so the mixed text and processing
    // instruction after them must neither delay nor spoil the load.
    writeFile (productFile (home), "<QuorleVorl_GLOBAL_SETTINGS WindowSize=\"1.5\">x<?p?>y</QuorleVorl_GLOBAL_SETTINGS>");

    PluginSettings settings;
    EXPECT_EQ (settings.getProductDouble ("WindowSize", 1.0), 1.5);
}

TEST (PluginSettings, OnlyTextThatSurvivesAWriteAndReadBackCountsAsReadable)
{
    struct Case
    {
        // A std::string carries its length, which lets the NUL case keep all three of its bytes.
        std::string bytes;
        bool accepted;
    };
    // Overlong forms are refused because they spell a character with more bytes than it needs,
    // giving it a second spelling that a strict writer would never produce. Surrogates and values
    // beyond the Unicode range are refused as they are not characters at all.
    const Case cases[] = {
        { "plain", true },
        { "\xc3\xa9t\xc3\xa9", true },                        // two-byte forms
        { "\xe3\x82\xa8\xf0\x9f\x8e\xb5", true },             // three and four bytes
        { "\xef\xbb\xbf<a/>", true },                          // byte-order mark
        { std::string ("a\0b", 3), false },                    // a NUL inside
        { "\xc1\x91", false },                                 // overlong two-byte form
        { "\xe0\x80\xaf", false },                             // overlong three-byte form
        { "\xed\xa0\x80", false },                             // surrogate
        { "\xf4\x90\x80\x80", false },                         // beyond U+10FFFF
        { "\xe3\x82", false },                                 // cut short
        { "\x80", false },                                     // stray continuation byte
        { "\xff", false },
    };

    // A failure prints the bytes in hexadecimal, since many of these sequences cannot be shown as
    // text.
    for (const auto& c : cases)
        EXPECT_EQ (tivorn::isStrictUtf8 (c.bytes.data(), c.bytes.size()), c.accepted) << juce::String::toHexString (c.bytes.data(), (int) c.bytes.size());

}

TEST (PluginSettings, ABytePatternThatIsNotUtf8CostsOnlyItsOwnCharacterAndSurvivesTheNextSave)
{
    // A Latin-1 path written by another tool, a stray continuation byte and an overlong form.
    const std::string file = "<QuorleVorl_GLOBAL_SETTINGS WindowSize=\"1.5\" CustomSamplesPath=\"/home/j\xe9r\xf4me/S\x80mples\" "
                             "Brightness=\"\xc1\x91\" HardClip=\"1\"/>";
    // U+FFFD is the standard replacement character, which takes the place of bytes that do not
    // form valid UTF-8.
    const juce::String replacement = juce::String::charToString ((juce::juce_wchar) 0xfffd);

    qvtest::ScopedDataHome home;
    writeFile (productFile (home), file);
    {
        PluginSettings settings;
        EXPECT_EQ (settings.getProductDouble ("WindowSize", 1.0), 1.5);
        EXPECT_TRUE (settings.getProductBool ("HardClip", false));
        // Each of the three bad bytes turns into one replacement character, and the letters around
        // them stay as they were.
        EXPECT_EQ (settings.getProductString ("CustomSamplesPath"), "/home/j" + replacement + "r" + replacement + "me/S" + replacement + "mples");
        // An overlong pair is not treated as one character: both of its bytes are replaced
        // separately.
        EXPECT_EQ (settings.getProductString ("Brightness"), replacement + replacement);
        // The key exists, so the default of 0.25 does not apply. Text without digits parses to 0,
        // which is finite and is therefore returned as it stands.
        EXPECT_EQ (settings.getProductDouble ("Brightness", 0.25), 0.0) << "an unreadable number reads as JUCE reads it";

        settings.setProductDouble ("Contrast", 0.125, false);
        ASSERT_TRUE (settings.saveProductSettings());
    }

    // The save wrote valid UTF-8 and kept every key the user had.
    juce::MemoryBlock saved;
    ASSERT_TRUE (productFile (home).loadFileAsData (saved));
    // The replacements are written out as proper UTF-8, so the odd bytes are gone from the file
    // after one save.
    EXPECT_TRUE (tivorn::isStrictUtf8 (saved.getData(), saved.getSize()));
    PluginSettings again;
    EXPECT_EQ (again.getProductDouble ("WindowSize", 1.0), 1.5);
    EXPECT_EQ (again.getProductDouble ("Contrast", 0.0), 0.125);
    EXPECT_TRUE (again.getProductBool ("HardClip", false));
    // The four keys of the original file plus Contrast.
    EXPECT_EQ (again.loadProductSettings (true)->getNumAttributes(), 5);

    // A NUL is not text: the file stays unread, as before.
    writeFile (productFile (home), std::string ("<QuorleVorl_GLOBAL_SETTINGS WindowSize=\"1.5\"/>") + std::string (1, '\0'));
    // The document before the NUL is complete and valid, yet the default of 1.0 comes back, so one
    // trailing NUL is enough to reject the file.
    EXPECT_EQ (PluginSettings().getProductDouble ("WindowSize", 1.0), 1.0);
}

namespace
{
/** What sits at a path, without following a link there. */
juce::String kindOf (const juce::File& file)
{
    struct stat info {};
    // Every lstat failure counts as nothing, including a parent folder that is missing.
    if (::lstat (file.getFullPathName().toRawUTF8(), &info) != 0)
        return "nothing";
    if (S_ISLNK (info.st_mode))
        return "link";
    // The content is read only once the entry is known to be a regular file, since opening a pipe
    // here would block. Adding it to the answer lets one comparison check both kind and text.
    if (S_ISREG (info.st_mode))
        return "file:" + file.loadFileAsString();
    if (S_ISFIFO (info.st_mode))
        return "pipe";
    if (S_ISCHR (info.st_mode))
        return "device";
    if (S_ISDIR (info.st_mode))
        return "folder";
    return "other";
}
} // namespace

TEST (SafeFiles, ASaveFollowsLinksOnlyToRegularFilesOrToNewFilesInsideTheHome)
{
    qvtest::ScopedDataHome scratch;
    // The home in this test is an ordinary subfolder passed to the helpers as an argument, with a
    // sibling beside it to play the part of everything outside.
    const auto home = scratch.folder.getChildFile ("home");
    const auto outside = scratch.folder.getChildFile ("outside");
    ASSERT_TRUE (home.createDirectory().wasOk() && outside.createDirectory().wasOk());

    const auto regular = outside.getChildFile ("regular.qws");
    ASSERT_TRUE (regular.replaceWithText ("old"));
    const auto pipe = home.getChildFile ("pipe");
    ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0644), 0);
    // The device node of the report (as /dev/null: 1, 3); only root may make one.
    const auto device = home.getChildFile ("device");
    const bool haveDevice = ::mknod (device.getFullPathName().toRawUTF8(), S_IFCHR | 0644, makedev (1, 3)) == 0;

    // Puts every link inside the home, wherever it points, and returns the link's own path. It
    // uses EXPECT because a fatal assertion cannot be used in a function that returns a value. The
    // target need not exist, which is how the dangling links are made.
    const auto link = [&home] (const juce::String& name, const juce::File& to)
    {
        const auto made = home.getChildFile (name);
        EXPECT_TRUE (to.createSymbolicLink (made, false)) << name;
        return made;
    };

    // One row gives a save target and the expected outcome. An empty juce::File in written or
    // untouched switches that check off for the row.
    struct Case
    {
        const char* what;
        juce::File target;
        bool saved;
        juce::File written;     // where the new text must be; juce::File() when refused
        juce::File untouched;   // what must stay as it was
        juce::String untouchedKind;
    };

    // Made before the table because the chain row links to it: chain leads to chain-end, which
    // leads to the regular file. The remaining links are made while the table is filled, before
    // the first save runs.
    const auto chainEnd = link ("chain-end", regular);
    const Case cases[] = {
        { "a link to a regular file outside", link ("to-regular", regular), true, regular, {}, {} },
        { "a chain of links to a regular file", link ("chain", chainEnd), true, regular, {}, {} },
        { "a link to a pipe", link ("to-pipe", pipe), false, {}, pipe, "pipe" },
        { "a pipe itself", pipe, false, {}, pipe, "pipe" },
        { "a link to a folder", link ("to-folder", outside), false, {}, outside, "folder" },
        { "a dangling link inside the home", link ("to-new-inside", home.getChildFile ("new.qws")), true, home.getChildFile ("new.qws"), {}, {} },
        { "a dangling link outside the home", link ("to-new-outside", outside.getChildFile ("new.qws")), false, {}, outside.getChildFile ("new.qws"), "nothing" },
        { "a dangling relative link that climbs out", link ("climbing", juce::File (home.getFullPathName() + "/../outside/climb.qws")), false, {}, outside.getChildFile ("climb.qws"), "nothing" },
        { "a link to itself", link ("loop", home.getChildFile ("loop")), false, {}, {}, {} },
        { "a new plain file", home.getChildFile ("plain.qws"), true, home.getChildFile ("plain.qws"), {}, {} },
        { "a device node", device, false, {}, haveDevice ? device : juce::File(), "device" },
        { "a link to a device node", link ("to-device", device), false, {}, haveDevice ? device : juce::File(), "device" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const juce::String text = "new text";
        // The home marks where a new file may be created through a dangling link. An existing
        // regular file may be replaced outside it as well, as the first two rows show.
        EXPECT_EQ (tivorn::replaceFileAtomically (c.target, text, home), c.saved);

        if (c.written != juce::File())
        {
            EXPECT_EQ (kindOf (c.written), "file:new text");
        }
        if (c.untouched != juce::File())
        {
            EXPECT_EQ (kindOf (c.untouched), c.untouchedKind);
        }
        // Picks rows by file name, so a new link row needs a name starting with to- to be covered.
        // A save that renamed its new file over the link would turn it into a plain file, and the
        // real target would keep the old text.
        if (c.target.getFileName().startsWith ("to-") || c.target.getFileName() == "chain")
        {
            EXPECT_EQ (kindOf (c.target), "link") << "the link itself stays a link";
        }

        // Creating an empty file at start-up follows the same rules.
        if (! c.saved && c.untouched != juce::File())
        {
            // Runs only for refused rows that name something to compare, so the link to itself is
            // left out. The kind must be the same after this second attempt.
            tivorn::createEmptyFileIfMissing (c.target, home);
            EXPECT_EQ (kindOf (c.untouched), c.untouchedKind);
        }
    }

    EXPECT_EQ (home.findChildFiles (juce::File::findFiles, false, ".*").size(), 0) << "no temporary file is left behind";
}
