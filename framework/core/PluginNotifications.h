#pragma once

#include <atomic>

#include <juce_core/juce_core.h>

#include "framework/core/NotificationData.h"
#include "framework/core/PluginSettings.h"

namespace tivorn
{
/** Tells the user about a newer version of the product.

    Once per processor it reads a recent cached copy of the maker's notification document at once
    and fetches a fresh copy on its own thread ("VeltrasundPN"), caches it and turns it into a list
    of notices. Lists are queued under `lock`; the editor reads `latestList` under the same lock.

    The document (see README, "Notification document"):
        <VELTRASUND_NEWS version="1.2.0" kind="update new"/>
    A version newer than this product's makes one notice; a kind containing "new" raises the
    has-new flag behind the bell's badge. */
class PluginNotifications : public juce::Thread
{
public:
    using NotificationList = juce::Array<NotificationData>;

    explicit PluginNotifications (const juce::String& productKeyToUse);
    /** Cuts a running fetch short and waits for the thread, which then ends within moments. */
    ~PluginNotifications() override;

    /** Message thread: reads a cache at most 36 hours old now and starts the fetch, when the
        maker-wide notifications switch is on. Does nothing while a fetch is running. */
    void checkForNotifications();
    void run() override;
    /** Parses the news cache file and queues its notices (either thread). */
    void readCachedNotifications();
    /** Dotted version comparison: whether a is newer than b ("1.10" is newer than "1.9"). */
    static bool isNewerVersion (const juce::String& a, const juce::String& b);

    void pushNotificationList (NotificationList list);
    int getNumLatestNotifications() const;
    /** A copy of the newest list, taken under the lock. */
    NotificationList getLatestNotifications() const;
    bool hasNewNotification() const;
    void clearNewNotification();

    // ---- the notification document ----
    static constexpr const char* documentTag = "VELTRASUND_NEWS";
    static constexpr const char* versionAttribute = "version";
    static constexpr const char* kindAttribute = "kind";
    /** Marks a notice as new when the kind contains it (case-sensitive). */
    static constexpr const char* newKindKeyword = "new";

    /** Used when the product setting "NotificationAddress" is missing; the request appends the
        product key and ".qwn". Only http and https addresses are fetched. */
    static constexpr const char* defaultBaseAddress = "https://veltrasund.example/news/";
    /** The link of every notice; never taken from the downloaded document. */
    static constexpr const char* accountPage = "https://veltrasund.example/account/?source=pni";
    static constexpr const char* productVersion = QV_VERSION_STRING;

    static constexpr int maxDocumentBytes = 64 * 1024;
    static constexpr int maxVersionLength = 32;
    static constexpr int maxKindLength = 64;
    static constexpr int connectionTimeoutMs = 5000;
    /** A fetch still running after this long is given up. */
    static constexpr int fetchTimeLimitMs = 30000;
    static constexpr double maxCacheAgeHours = 36.0;

    const juce::String productKey;
    /** 0 or 1: written by every parse, read and cleared by the editor. */
    std::atomic<int> hasNew { 0 };
    /** The service's own record; only its path getters are used on the notification thread. */
    PluginSettings settings;
    /** Guards queue and latestList. */
    juce::CriticalSection lock;
    /** Every list produced so far, oldest first. */
    juce::OwnedArray<NotificationList> queue;
    /** The newest list in queue; never null after construction. */
    NotificationList* latestList = nullptr;

private:
    bool download (juce::MemoryBlock& body);
    void queueDocument (const juce::XmlElement* document);
    juce::String makeRequestAddress();

    /** Written by checkForNotifications before the thread starts; read by the thread. */
    juce::String requestAddress;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginNotifications)
};
} // namespace tivorn
