#pragma once

#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

namespace tivorn
{
/** The rows of the notification overlay, stacked every 64 px in the order added. It draws
    nothing itself; the overlay shows it inside its viewport. Message thread only. */
class NotificationList final : public juce::Component
{
public:
    static constexpr int rowHeight = 64;

    /** One notice: its kind's icon, the title in bold over the message, and a click that opens its
        link when the link is an absolute web address. */
    class NotificationEntry final : public juce::Component
    {
    public:
        NotificationEntry();

        void setContent (const juce::String& title, const juce::String& message, const juce::String& link,
                         const juce::String& kind);

        /** True when a click opens the link (and the cursor is a pointing hand). */
        bool hasLink() const;
        const juce::String& getLink() const noexcept { return link; }
        const juce::AttributedString& getText() const noexcept { return text; }
        const juce::Drawable* getIcon() const noexcept { return icon.get(); }

        void mouseEnter (const juce::MouseEvent&) override;
        void mouseExit (const juce::MouseEvent&) override;
        void mouseDown (const juce::MouseEvent&) override;
        void paint (juce::Graphics&) override;
        void lookAndFeelChanged() override;

        /** The last row has no separator line under it. */
        bool isLast = true;
        bool hovered = false;

    private:
        void buildText();

        juce::AttributedString text;
        std::unique_ptr<juce::Drawable> icon;
        juce::String link;
        juce::String titleText, messageText;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NotificationEntry)
    };

    enum class Icon
    {
        download,
        disc,
        newspaper
    };

    /** Kinds containing this word (any case) get the download icon ("update", "updated"). */
    static constexpr const char* downloadKindKeyword = "updat";
    /** Kinds containing this word (any case) get the disc icon; any other kind the newspaper. */
    static constexpr const char* discKindKeyword = "promo";

    static Icon iconForKind (const juce::String& kind);

    NotificationList() = default;

    void addEntry (const juce::String& title, const juce::String& message, const juce::String& link,
                   const juce::String& kind);
    /** Deletes every row, the last first. */
    void clearEntries();

    int getNumEntries() const noexcept { return entries.size(); }
    NotificationEntry* getEntry (int index) const noexcept { return entries[index]; }

    void paint (juce::Graphics&) override {}
    void resized() override;

private:
    juce::OwnedArray<NotificationEntry> entries;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NotificationList)
};
} // namespace tivorn
