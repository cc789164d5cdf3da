/*
 * Checks how PluginNotifications turns a small XML document, cached on disk or fetched over HTTP,
 * into a list holding at most one new-version notice. A typical test sets up a data home, then a
 * server, then the settings and cache files, and only then calls checkForNotifications, which must
 * find them in place. The cache is expected to be handled before that call returns, while the
 * fetch runs on the service's own thread, so tests wait for a request or for the thread's exit
 * before judging it. Queue sizes trace the steps: 1 for a new service, 2 after the cache step,
 * then 3 or 4 once a fetch is refused or accepted. The last tests bound how long destruction may
 * take during a fetch.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/PluginNotifications.h"
#include "plugin/processor/QuorleVorlProcessor.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScopedDataHome.h"

namespace
{
using tivorn::PluginNotifications;
using Server = qvtest::LoopbackHttpServer;

// Message and link are expected to be the same for every notice, whatever the document says: one
// case below carries its own link attribute and must still yield accountPage. Changing either text
// in the service means changing it here too.
const juce::String notice = "Log in to your account to download the new version.";
const juce::String accountPage = "https://veltrasund.example/account/?source=pni";

/** Destroying the service or the processor must not wait on the server; generous on purpose. */
constexpr double destructionBoundMs = 3000.0;
/** Long enough for any fetch from the loopback server to end on its own. */
constexpr int fetchEndTimeoutMs = 20000;

// The text holds exactly two line feeds, one after the XML declaration and one at the end. Both
// arguments go in unescaped, so a quote or an ampersand in them would change the markup.
std::string newsDocument (const std::string& version, const std::string& kind)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VELTRASUND_NEWS version=\"" + version + "\" kind=\"" + kind + "\"/>\n";
}

/** The cache keeps the document with every line ending as CR LF. */
std::string withCrLf (const std::string& text)
{
    std::string result;
    for (const auto character : text)
    {
        // The CR goes in before each LF, so "a\nb" becomes "a\r\nb". Input that already has CR LF
        // would end up with two CRs.
        if (character == '\n')
            result += '\r';
        result += character;
    }
    return result;
}

// The file name carries the product key, so it only matches services constructed with
// "QuorleVorl".
juce::File cacheFile (const qvtest::ScopedDataHome& home)
{
    return home.makerFolder().getChildFile ("Temp/News/QuorleVorl.qwn");
}

// ASSERT_TRUE returns from this helper only: a failed write is recorded as a failure, yet the
// calling test carries on. Given no bytes, JUCE's replaceWithData deletes the file rather than
// writing an empty one.
void writeBytes (const juce::File& file, const std::string& bytes)
{
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
}

/** Writes the notifications switch and, when given, the base address of the endpoint. */
void writeSettings (const qvtest::ScopedDataHome& home, bool notificationsOn, const std::string& baseAddress = {})
{
    const auto folder = home.makerFolder().getChildFile ("Settings");
    writeBytes (folder.getChildFile ("Veltrasund.qws"),
                std::string ("<VELTRASUND_GLOBAL_SETTINGS QW-pn1=\"") + (notificationsOn ? "1" : "0") + "\"/>");
    // Without an address the second file is not written at all, which differs from writing an
    // empty address. The address enters the XML unescaped.
    if (! baseAddress.empty())
        writeBytes (folder.getChildFile ("QuorleVorl.qws"),
                    "<QuorleVorl_GLOBAL_SETTINGS NotificationAddress=\"" + baseAddress + "\"/>");
}

void writeCache (const qvtest::ScopedDataHome& home, const std::string& text, double ageHours)
{
    writeBytes (cacheFile (home), text);
    // The time is set after the write because writing the file would itself refresh the
    // modification time and undo the chosen age.
    const auto modified = juce::Time::getCurrentTime() - juce::RelativeTime::hours (ageHours);
    ASSERT_TRUE (cacheFile (home).setLastModificationTime (modified));
}

juce::String latestTitle (const PluginNotifications& service)
{
    const auto list = service.getLatestNotifications();
    // The placeholder makes a failed comparison readable when there is no notice, and getFirst is
    // never asked for an element of an empty list.
    return list.isEmpty() ? juce::String ("<none>") : list.getFirst().title;
}

int queueSize (PluginNotifications& service)
{
    // The fetch thread may add to the queue while a test looks at it, so the size is read under
    // the service's own lock.
    const juce::ScopedLock scopedLock (service.lock);
    return service.queue.size();
}

// Takes the pointer by reference, so the caller's pointer is null afterwards and the service must
// not be used again. The time covers the whole destructor, including any wait for the thread.
double millisecondsToDestroy (std::unique_ptr<PluginNotifications>& service)
{
    const auto start = juce::Time::getMillisecondCounterHiRes();
    service.reset();
    return juce::Time::getMillisecondCounterHiRes() - start;
}
} // namespace

TEST (PluginNotifications, VersionsCompareByTheirDottedNumbers)
{
    // Parts compare as numbers, so 1.10 beats 1.9, and missing parts count as zero, so 1.0 is not
    // newer than 1.0.0. Text after the digits is dropped: 1.2beta acts as 1.2, and 1.x as 1.0. The
    // two huge values require an oversized part to count as at least 2147483647: it must beat
    // 2147483646, and 2147483647 must not beat it.
    const struct
    {
        const char* a;
        const char* b;
        bool newer;
    } cases[] = {
        { "1.0.1", "1.0.0", true },
        { "1.0", "1.0.0", false },
        { "2", "1.9.9", true },
        { "1.0.0", "1.0.0", false },
        { "", "1.0.0", false },
        { "", "", false },
        { "1.10", "1.9", true },
        { "1.9", "1.10", false },
        { "1.0.0.1", "1.0.0", true },
        { "1.0.0", "1.0.0.1", false },
        { "0.9.9", "1.0.0", false },
        { "1.2.0", "1.0.0", true },
        { "1.2beta", "1.1", true },
        { "1.x", "1.0", false },
        { "-1", "0", false },
        { "99999999999999999999999", "2147483646", true },
        { "2147483647", "99999999999999999999999", false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (PluginNotifications::isNewerVersion (c.a, c.b), c.newer) << c.a << " against " << c.b;
}

TEST (PluginNotifications, ANewServiceHoldsOneEmptyListAndNoRunningThread)
{
    qvtest::ScopedDataHome home;
    PluginNotifications service ("QuorleVorl");

    EXPECT_EQ (service.productKey, "QuorleVorl");
    EXPECT_EQ (service.getThreadName(), "VeltrasundPN");
    // The queue starts with one empty list, so the latest list exists before any check has run.
    // The other expected queue sizes build on this 1.
    EXPECT_EQ (queueSize (service), 1);
    EXPECT_NE (service.latestList, nullptr);
    EXPECT_EQ (service.getNumLatestNotifications(), 0);
    EXPECT_FALSE (service.hasNewNotification());
    EXPECT_FALSE (service.isThreadRunning());
}

TEST (PluginNotifications, CachedDocumentsTurnIntoAtMostOneNewVersionNotice)
{
    // 202 characters in all. Cut to 32, it leaves "1." and thirty nines, which is what substr (0,
    // 32) gives in the expected title.
    const std::string longVersion = "1." + std::string (200, '9');
    // The padding alone is twice the limit, so the markup around it pushes the cache file over
    // that size.
    const std::string padding (2 * PluginNotifications::maxDocumentBytes, ' ');

    qvtest::ScopedDataHome secretHome;
    // Created before the table because the last case embeds its full path. If the parser followed
    // that reference, &v; would become 7.0.0 and a notice would appear, so an empty list shows the
    // file was not used.
    const auto secret = secretHome.folder.getChildFile ("news.dtd");
    ASSERT_TRUE (secret.replaceWithText ("<!ENTITY v \"7.0.0\">"));

    const struct
    {
        const char* label;
        std::string cache;
        juce::String title; // empty: no notice
        juce::String kind;
        bool hasNew;
    } cases[] = {
        { "newer with the keyword", newsDocument ("1.2.0", "update new"), "New Version Available: v.1.2.0", "update new", true },
        { "newer without the keyword", newsDocument ("1.2.0", "update"), "New Version Available: v.1.2.0", "update", false },
        { "the keyword is case-sensitive", newsDocument ("1.2.0", "NEW update"), "New Version Available: v.1.2.0", "NEW update", false },
        { "a fourth part counts", newsDocument ("1.0.0.1", "new"), "New Version Available: v.1.0.0.1", "new", true },
        { "the same version", newsDocument ("1.0.0", "update new"), {}, {}, false },
        { "an older version", newsDocument ("0.9.9", "new"), {}, {}, false },
        { "no version", "<VELTRASUND_NEWS kind=\"new\"/>", {}, {}, false },
        { "the wrong root tag", "<OTHER_NEWS version=\"2.0.0\" kind=\"new\"/>", {}, {}, false },
        { "not XML", "version 2.0.0 is out", {}, {}, false },
        { "empty", "", {}, {}, false },
        { "a link and children in the document are ignored",
          "<VELTRASUND_NEWS version=\"2.0\" kind=\"new\" link=\"https://elsewhere.example/\"><item link=\"x\"/></VELTRASUND_NEWS>",
          "New Version Available: v.2.0", "new", true },
        { "a long version is cut to 32 characters", newsDocument (longVersion, "new"),
          "New Version Available: v." + juce::String (longVersion.substr (0, 32)), "new", true },
        { "a Latin-1 byte costs only its own character", newsDocument ("1.2.0", "new f\xfcr dich"),
          "New Version Available: v.1.2.0", "new f" + juce::String::charToString ((juce::juce_wchar) 0xfffd) + "r dich", true },
        { "control characters are dropped", "<VELTRASUND_NEWS version=\"2.0&#10;&#9;1\" kind=\"new\"/>",
          "New Version Available: v.2.01", "new", true },
        { "a cache over twice the download limit", "<VELTRASUND_NEWS version=\"2.0.0\" kind=\"new\" pad=\"" + padding + "\"/>", {}, {}, false },
        { "a document type pointing at a device",
          "<!DOCTYPE VELTRASUND_NEWS SYSTEM \"/dev/zero\"><VELTRASUND_NEWS version=\"&v;\" kind=\"new\"/>", {}, {}, false },
        { "a document type pointing at another file",
          "<!DOCTYPE VELTRASUND_NEWS SYSTEM \"" + secret.getFullPathName().toStdString()
              + "\"><VELTRASUND_NEWS version=\"&v;\" kind=\"new\"/>",
          {}, {}, false },
    };

    for (const auto& c : cases)
    {
        qvtest::ScopedDataHome home;
        writeBytes (cacheFile (home), c.cache);

        PluginNotifications service ("QuorleVorl");
        // Starting from 1 gives the false expectations meaning: they hold only if the parse
        // cleared the flag.
        service.hasNew.store (1); // every parse overwrites the flag
        service.readCachedNotifications();

        // A list is queued even when the document yields no notice, so that an empty list becomes
        // the latest one.
        EXPECT_EQ (queueSize (service), 2) << c.label;
        EXPECT_EQ (service.hasNewNotification(), c.hasNew) << c.label;

        const auto list = service.getLatestNotifications();
        if (c.title.isEmpty())
        {
            EXPECT_EQ (list.size(), 0) << c.label;
            continue;
        }

        ASSERT_EQ (list.size(), 1) << c.label;
        EXPECT_EQ (list[0].title, c.title) << c.label;
        EXPECT_EQ (list[0].message, notice) << c.label;
        EXPECT_EQ (list[0].link, accountPage) << c.label;
        EXPECT_EQ (list[0].kind, c.kind) << c.label;
    }
}

TEST (PluginNotifications, WithTheSwitchOffNothingIsReadFetchedOrQueued)
{
    qvtest::ScopedDataHome home;
    Server server ({ Server::Behaviour::answer, 200, newsDocument ("1.3.0", "new") });
    writeSettings (home, false, server.baseAddress());
    // Cache and server both offer a newer version, so reading either would show up as a notice.
    writeCache (home, newsDocument ("1.2.0", "new"), 1.0);

    {
        PluginNotifications service ("QuorleVorl");
        service.checkForNotifications();

        EXPECT_FALSE (service.isThreadRunning());
        EXPECT_EQ (service.getNumLatestNotifications(), 0);
        EXPECT_FALSE (service.hasNewNotification());
        // The second entry is an empty list: the check still queues one with the switch off.
        EXPECT_EQ (queueSize (service), 2);
    }
    // Counted after the inner block has destroyed the service, so no fetch of its own can still be
    // under way.
    EXPECT_EQ (server.requestCount(), 0);
}

TEST (PluginNotifications, ACacheUpTo36HoursOldIsReadAtOnceAndTheFetchRunsWhateverItsAge)
{
    const struct
    {
        double ageHours;
        int noticesAtOnce;
    } cases[] = { { 30.0, 1 }, { 40.0, 0 } };

    for (const auto& c : cases)
    {
        qvtest::ScopedDataHome home;
        // A silent server never delivers a document, so any notice seen here must come from the
        // cache.
        Server server ({ Server::Behaviour::silent, 200, {} });
        writeSettings (home, true, server.baseAddress());
        writeCache (home, newsDocument ("1.2.0", "update new"), c.ageHours);

        // Declared after the home and the server, so it is destroyed first and its thread ends
        // while both still exist.
        auto service = std::make_unique<PluginNotifications> ("QuorleVorl");
        service->checkForNotifications();

        EXPECT_EQ (service->getNumLatestNotifications(), c.noticesAtOnce) << c.ageHours;
        EXPECT_EQ (service->hasNewNotification(), c.noticesAtOnce == 1) << c.ageHours;
        // The request arrives from another thread; reading the request line before this wait could
        // find none.
        EXPECT_TRUE (server.waitForRequests (1)) << c.ageHours;
        EXPECT_EQ (server.lastRequestLine(), "POST /news/QuorleVorl.qwn HTTP/1.1") << c.ageHours;
    }
}

TEST (PluginNotifications, AMissingCacheIsCreatedEmptyAndTheFetchStarts)
{
    qvtest::ScopedDataHome home;
    Server server ({ Server::Behaviour::silent, 200, {} });
    writeSettings (home, true, server.baseAddress());

    PluginNotifications service ("QuorleVorl");
    service.checkForNotifications();

    EXPECT_TRUE (cacheFile (home).existsAsFile());
    EXPECT_EQ (cacheFile (home).getSize(), 0);
    EXPECT_EQ (queueSize (service), 2);
    EXPECT_TRUE (server.waitForRequests (1));
}

TEST (PluginNotifications, ASecondCheckWhileTheFetchRunsDoesNothing)
{
    qvtest::ScopedDataHome home;
    Server server ({ Server::Behaviour::silent, 200, {} });
    writeSettings (home, true, server.baseAddress());
    writeCache (home, newsDocument ("1.2.0", "new"), 1.0);

    PluginNotifications service ("QuorleVorl");
    service.checkForNotifications();
    ASSERT_TRUE (server.waitForRequests (1));
    ASSERT_TRUE (service.isThreadRunning());
    const auto queuedBefore = queueSize (service);

    // A newer cache acts as a marker: had the second check read it, the title would change to
    // 5.0.0 and the queue would grow.
    writeCache (home, newsDocument ("5.0.0", "new"), 1.0);
    service.checkForNotifications();

    EXPECT_EQ (queueSize (service), queuedBefore);
    EXPECT_EQ (latestTitle (service), "New Version Available: v.1.2.0");
    EXPECT_EQ (server.requestCount(), 1);
}

TEST (PluginNotifications, OnlyAGoodAnswerReplacesTheCacheAndTheNotices)
{
    const std::string good = newsDocument ("1.3.0", "update new");
    // Old and good documents differ in version and in the "new" keyword, so title and flag both
    // show which one is in effect.
    const std::string oldCache = newsDocument ("1.1.0", "update");
    std::string nearLimit = good;
    // Spaces go inside the root tag, before its closing "/>", and bring the body to exactly
    // maxDocumentBytes. The cached form is two bytes longer because both line feeds gain a CR.
    nearLimit.insert (nearLimit.find ("/>"), std::string ((size_t) PluginNotifications::maxDocumentBytes - good.size(), ' '));
    const std::string hugeBody = "<VELTRASUND_NEWS version=\"9.0.0\" kind=\"new\" pad=\"" + std::string (10 * 1024 * 1024, 'x') + "\"/>";

    // Refused bodies mostly carry content that would otherwise give a notice; the 404 case sends
    // the good document, so only the status can rule it out. With the length unannounced, the size
    // limit has to hold while the body is being read.
    const struct
    {
        const char* label;
        Server::Reply reply;
        bool accepted;
    } cases[] = {
        { "a good document", { Server::Behaviour::answer, 200, good }, true },
        { "an answer containing error", { Server::Behaviour::answer, 200, newsDocument ("9.0.0", "ERROR new") }, false },
        { "a 404 page", { Server::Behaviour::answer, 404, good }, false },
        { "a 10 MB body", { Server::Behaviour::answer, 200, hugeBody }, false },
        { "a 10 MB body of unannounced length", { Server::Behaviour::answer, 200, hugeBody, false }, false },
        { "a document just under 64 KiB", { Server::Behaviour::answer, 200, nearLimit }, true },
        { "a page that is not the document", { Server::Behaviour::answer, 200, "<html><body>Sign in</body></html>" }, false },
        { "an empty answer", { Server::Behaviour::answer, 200, "" }, false },
        { "a document type", { Server::Behaviour::answer, 200, "<!DOCTYPE VELTRASUND_NEWS SYSTEM \"/dev/zero\"><VELTRASUND_NEWS version=\"1.3.0\" kind=\"&x;\"/>" }, false },
    };

    for (const auto& c : cases)
    {
        qvtest::ScopedDataHome home;
        Server server (c.reply);
        writeSettings (home, true, server.baseAddress());
        writeCache (home, oldCache, 1.0);

        PluginNotifications service ("QuorleVorl");
        service.checkForNotifications();
        // Once the thread has ended, the queue, the flag and the cache file no longer change, so
        // the checks below cannot race with the fetch.
        ASSERT_TRUE (service.waitForThreadToExit (fetchEndTimeoutMs)) << c.label;
        EXPECT_EQ (server.requestCount(), 1) << c.label;

        if (c.accepted)
        {
            // The cache step brought the queue to 2; an accepted fetch adds two more entries.
            EXPECT_EQ (queueSize (service), 4) << c.label;
            EXPECT_EQ (latestTitle (service), "New Version Available: v.1.3.0") << c.label;
            EXPECT_TRUE (service.hasNewNotification()) << c.label;
            EXPECT_EQ (cacheFile (home).loadFileAsString(), juce::String (withCrLf (c.reply.body))) << c.label;
        }
        else
        {
            // A refused fetch adds one entry, yet the latest notice must still be the one from the
            // cache.
            EXPECT_EQ (queueSize (service), 3) << c.label;
            EXPECT_EQ (latestTitle (service), "New Version Available: v.1.1.0") << c.label;
            EXPECT_FALSE (service.hasNewNotification()) << c.label;
            // The old cache was written with bare line feeds, so a match also shows that it was
            // not rewritten with CR LF.
            EXPECT_EQ (cacheFile (home).loadFileAsString(), juce::String (oldCache)) << c.label;
        }
    }
}

TEST (PluginNotifications, ANoticeFromAGoodFetchIsQueuedEvenWhenTheCacheCannotBeWritten)
{
    qvtest::ScopedDataHome home;
    Server server ({ Server::Behaviour::answer, 200, newsDocument ("1.4.0", "new") });
    writeSettings (home, true, server.baseAddress());
    ASSERT_TRUE (cacheFile (home).createDirectory().wasOk()); // a folder where the cache file belongs

    PluginNotifications service ("QuorleVorl");
    service.checkForNotifications();
    ASSERT_TRUE (service.waitForThreadToExit (fetchEndTimeoutMs));

    EXPECT_EQ (latestTitle (service), "New Version Available: v.1.4.0");
    EXPECT_TRUE (service.hasNewNotification());
    // The folder must survive the failed write; the notice has to come from the downloaded text,
    // not from a file read back.
    EXPECT_TRUE (cacheFile (home).isDirectory());
}

TEST (PluginNotifications, OnlyWebAddressesAreFetched)
{
    // In order: two schemes other than http, no scheme, no host, and a space inside the address.
    const char* addresses[] = { "file:///etc/", "ftp://127.0.0.1/news/", "127.0.0.1/news/", "http://", "http://127.0.0.1/ news/" };

    for (const auto* address : addresses)
    {
        qvtest::ScopedDataHome home;
        writeSettings (home, true, address);
        writeCache (home, newsDocument ("1.2.0", "new"), 1.0);

        PluginNotifications service ("QuorleVorl");
        service.checkForNotifications();
        EXPECT_FALSE (service.isThreadRunning()) << address;
        // The cache is still read: only the fetch needs the address.
        EXPECT_EQ (latestTitle (service), "New Version Available: v.1.2.0") << address;
    }
}

TEST (PluginNotifications, DestroyingTheServiceCutsASlowOrSilentServerShort)
{
    // The trickled body begins with a complete newer document followed by 61440 spaces. If a
    // cut-off download were taken as finished, its document could reach the cache, which the last
    // check of the loop rules out.
    const Server::Reply replies[] = {
        { Server::Behaviour::trickle, 200, newsDocument ("1.5.0", "new") + std::string (60 * 1024, ' ') },
        { Server::Behaviour::silent, 200, {} },
    };

    for (const auto& reply : replies)
    {
        qvtest::ScopedDataHome home;
        Server server (reply);
        writeSettings (home, true, server.baseAddress());

        auto service = std::make_unique<PluginNotifications> ("QuorleVorl");
        service->checkForNotifications();
        ASSERT_TRUE (server.waitForRequests (1));
        // Let the connection settle into waiting (silent) or reading (trickle).
        juce::Thread::sleep (300);
        // Without a live thread the timing below would measure an idle service and prove nothing.
        ASSERT_TRUE (service->isThreadRunning());

        EXPECT_LT (millisecondsToDestroy (service), destructionBoundMs) << (int) reply.behaviour;
        // An empty file is allowed because the check itself creates one when no cache exists; only
        // stored content counts as a failure.
        EXPECT_FALSE (cacheFile (home).existsAsFile() && cacheFile (home).getSize() > 0);
    }
}

TEST (PluginNotifications, DestroyingTheProcessorWhileTheServerTricklesReturnsPromptly)
{
    qvtest::ScopedDataHome home;
    Server server ({ Server::Behaviour::trickle, 200, newsDocument ("1.5.0", "new") + std::string (60 * 1024, ' ') });
    writeSettings (home, true, server.baseAddress());

    // No check is called here: constructing the processor is enough to start the fetch, so the
    // settings must be written beforehand.
    auto processor = std::make_unique<QuorleVorlProcessor>();
    ASSERT_TRUE (server.waitForRequests (1));
    EXPECT_TRUE (processor->notifications.isThreadRunning());
    juce::Thread::sleep (300);

    // Timed in place because millisecondsToDestroy accepts only a pointer to the service, while
    // this measures the teardown of the whole processor.
    const auto start = juce::Time::getMillisecondCounterHiRes();
    processor.reset();
    EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, destructionBoundMs);
}
