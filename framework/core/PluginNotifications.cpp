#include "framework/core/PluginNotifications.h"

#include <cstring>
#include <limits>

#include "framework/core/SafeFiles.h"
#include "framework/core/WebFetch.h"

namespace tivorn
{
namespace
{
/** The leading integer of a version part, like String::getIntValue but saturating instead of
    wrapping, so an absurdly long number in a downloaded document still compares sensibly. */
int leadingInteger (const juce::String& part)
{
    auto text = part.getCharPointer().findEndOfWhitespace();
    const bool negative = *text == '-';
    if (negative)
        ++text;

    juce::int64 value = 0;
    for (auto character = *text; character >= '0' && character <= '9'; character = *++text)
        value = juce::jmin ((juce::int64) std::numeric_limits<int>::max(), value * 10 + (character - '0'));

    return (int) (negative ? -value : value);
}

/** Keeps at most maxLength printable characters of a text taken from the document. */
juce::String boundedText (const juce::String& text, int maxLength)
{
    juce::String result;
    for (auto pointer = text.getCharPointer(); ! pointer.isEmpty() && result.length() < maxLength; ++pointer)
    {
        const auto character = *pointer;
        if (character >= 0x20 && character != 0x7f)
            result += juce::String::charToString (character);
    }
    return result;
}

bool isWebAddress (const juce::String& address)
{
    return (address.startsWithIgnoreCase ("http://") || address.startsWithIgnoreCase ("https://"))
           && juce::URL (address).getDomain().isNotEmpty()
           && ! address.containsAnyOf (" \t\r\n");
}
} // namespace

PluginNotifications::PluginNotifications (const juce::String& productKeyToUse)
    : juce::Thread ("VeltrasundPN"),
      productKey (productKeyToUse)
{
    pushNotificationList ({});
}

PluginNotifications::~PluginNotifications()
{
    // The fetch drops its connection within a few tens of milliseconds of this signal, in
    // every phase, so the wait below stays short even on a slow or silent server.
    signalThreadShouldExit();
    waitForThreadToExit (-1);
}

void PluginNotifications::checkForNotifications()
{
    if (isThreadRunning())
        return;

    pushNotificationList ({});

    settings.loadGlobalSettings (true);
    settings.loadProductSettings (true);

    if (! settings.getGlobalBool (settingsKeys::notificationsOn, true))
        return;

    requestAddress = makeRequestAddress();

    const juce::File cache (settings.getNewsCacheFile());
    if (cache.existsAsFile())
    {
        const auto age = juce::Time::getCurrentTime() - cache.getLastModificationTime();
        if (age.inHours() <= maxCacheAgeHours)
            readCachedNotifications();
    }
    else
    {
        createEmptyFileIfMissing (cache, juce::File (settings.getMakerFolder()));
    }

    if (requestAddress.isNotEmpty())
        startThread (juce::Thread::Priority::normal);
}

juce::String PluginNotifications::makeRequestAddress()
{
    const auto base = settings.getProductString (settingsKeys::notificationAddress, defaultBaseAddress).trim();
    return isWebAddress (base) ? base + productKey + ".qwn" : juce::String();
}

void PluginNotifications::run()
{
    juce::MemoryBlock body;
    if (! download (body) || threadShouldExit() || body.isEmpty())
        return;

    // The text stops at the first zero byte, like InputStream::readString; a byte that is not
    // UTF-8 costs only its own character, as in the cache that the text is written to.
    const auto* bytes = static_cast<const char*> (body.getData());
    const auto length = strnlen (bytes, body.getSize());
    const auto text = tivorn::decodeUtf8Leniently (bytes, length);
    if (text.containsIgnoreCase ("error"))
        return;

    // Anything but our document (a proxy's login page, say) leaves the cache and the notices alone.
    const auto document = parseXmlFromMemory (text);
    if (document == nullptr || ! document->hasTagName (documentTag))
        return;

    // A cache that cannot be written costs the next start its early notice, not this one.
    const auto cacheText = text.replace ("\r\n", "\n").replace ("\r", "\n").replace ("\n", "\r\n");
    replaceFileAtomically (juce::File (settings.getNewsCacheFile()), cacheText, juce::File (settings.getMakerFolder()));

    queueDocument (document.get());
}

bool PluginNotifications::download (juce::MemoryBlock& body)
{
    WebFetchOptions options;
    options.connectionTimeoutMs = connectionTimeoutMs;
    options.timeLimitMs = fetchTimeLimitMs;
    options.maxBytes = (size_t) maxDocumentBytes;
    options.userAgent = productKey + "/" + productVersion;

    return fetchWebDocument (requestAddress, options, [this] { return threadShouldExit(); }, body);
}

void PluginNotifications::readCachedNotifications()
{
    juce::MemoryBlock bytes;
    std::unique_ptr<juce::XmlElement> document;

    // Twice the download limit: the cache stores every line ending as two bytes.
    if (readFileWithLimit (juce::File (settings.getNewsCacheFile()), 2 * (size_t) maxDocumentBytes, bytes))
        document = parseXmlFromMemory (decodeText (bytes));

    queueDocument (document.get());
}

void PluginNotifications::queueDocument (const juce::XmlElement* document)
{
    NotificationList list;
    bool isNew = false;

    if (document != nullptr && document->hasTagName (documentTag))
    {
        const auto version = boundedText (document->getStringAttribute (versionAttribute), maxVersionLength);
        const auto kind = boundedText (document->getStringAttribute (kindAttribute), maxKindLength);

        if (isNewerVersion (version, productVersion))
        {
            list.add ({ "New Version Available: v." + version,
                        "Log in to your account to download the new version.",
                        accountPage,
                        kind });
            isNew = kind.contains (newKindKeyword);
        }
    }

    if (threadShouldExit())
        return;

    hasNew.store (isNew ? 1 : 0);
    pushNotificationList (std::move (list));
}

bool PluginNotifications::isNewerVersion (const juce::String& a, const juce::String& b)
{
    juce::StringArray partsA, partsB;
    partsA.addTokens (a, ".", "");
    partsB.addTokens (b, ".", "");

    while (partsA.size() < partsB.size())
        partsA.add ("0");
    while (partsB.size() < partsA.size())
        partsB.add ("0");

    for (int index = 0; index < partsA.size(); ++index)
    {
        const auto valueA = leadingInteger (partsA[index]);
        const auto valueB = leadingInteger (partsB[index]);
        if (valueA != valueB)
            return valueA > valueB;
    }
    return false;
}

void PluginNotifications::pushNotificationList (NotificationList list)
{
    const juce::ScopedLock scopedLock (lock);
    latestList = queue.add (new NotificationList (std::move (list)));
}

int PluginNotifications::getNumLatestNotifications() const
{
    const juce::ScopedLock scopedLock (lock);
    return latestList != nullptr ? latestList->size() : 0;
}

PluginNotifications::NotificationList PluginNotifications::getLatestNotifications() const
{
    const juce::ScopedLock scopedLock (lock);
    return latestList != nullptr ? *latestList : NotificationList();
}

bool PluginNotifications::hasNewNotification() const
{
    return hasNew.load() != 0;
}

void PluginNotifications::clearNewNotification()
{
    hasNew.store (0);
}
} // namespace tivorn
