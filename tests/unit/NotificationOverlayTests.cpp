#include <gtest/gtest.h>

#include <vector>

#include "framework/core/WebLink.h"
#include "framework/ui/NotificationWindow.h"
#include "framework/ui/TivornBubble.h"
#include "framework/ui/TivornLookAndFeel.h"
#include "framework/ui/TivornTypefaces.h"
#include "support/ComponentSnapshot.h"
#include "support/ControlHarness.h"
#include "support/EditorFixture.h"
#include "support/MessagePump.h"

// The notification overlay and the speech bubble. Run with QV_SNAPSHOT_DIR set to an absolute
// folder to get the pictures.

namespace
{
// Where the editor hangs the box: the bell at (384, 13) plus (19, 3).
constexpr int anchorX = 403;
constexpr int anchorY = 16;

// The fields stand in the order in which addEntry takes them.
struct Notice
{
    const char* title;
    const char* message;
    const char* link;
    const char* kind;
};

// The order matters to the tests: only the first and last entries have a web link, and the link
// test expects exactly rows 0 and 4 to open. The three between them cover a bare "#", another
// scheme and an empty link.
const Notice notices[] = {
    { "New Version Available: v.1.2.0", "Log in to your account to download the new version.",
      "https://veltrasund.example/account/?source=pni", "update new" },
    { "Winter Sale", "All plug-ins at half price until the end of the month.", "#", "promo" },
    { "Tutorial", "Three ways to build a rhythmic echo with the tap pattern.", "javascript:alert(1)", "news" },
    { "Tips", "Lock the echo time before you try presets.", "", "news" },
    { "Community", "Share your presets with other users.", "https://veltrasund.example/forum", "news" },
};

// Holds an overlay that is already filled and shown. The fade is still running after construction,
// so tests that click call waitUntilFadedIn() first.
struct Overlay
{
    explicit Overlay (int rows, int clicksToClose = 1)
    {
        overlay.setLookAndFeel (&lookAndFeel);
        overlay.setBounds (0, 0, 480, 460);
        overlay.setAnchor (anchorX, anchorY);

        for (int index = 0; index < rows; ++index)
        {
            // The index wraps round, so asking for more rows than there are notices repeats them
            // from the start.
            const auto& notice = notices[index % (int) std::size (notices)];
            overlay.addEntry (notice.title, notice.message, notice.link, notice.kind);
        }

        overlay.showNotifications (clicksToClose);
    }

    ~Overlay() { overlay.setLookAndFeel (nullptr); }

    bool waitUntilFadedIn()
    {
        return qvtest::pumpUntil ([this] { return overlay.getAlpha() >= 1.0f; });
    }

    // Calls the handler directly and skips hit testing, so the overlay receives the click at any
    // position given.
    void click (juce::Point<float> position)
    {
        overlay.mouseDown (qvtest::mouseEventFor (overlay, position, juce::ModifierKeys::leftButtonModifier));
    }

    // The entry is dereferenced without a check, so the index has to be below the number of rows.
    tivorn::NotificationList::NotificationEntry& row (int index) { return *overlay.getList().getEntry (index); }

    // Declared before the overlay and therefore destroyed after it.
    tivorn::TivornLookAndFeel lookAndFeel;
    tivorn::NotificationWindow overlay { 300 };
};

// Matches the exact dynamic type among the direct children, so neither a derived class nor a
// grandchild is found. Returns null when there is no match.
juce::Component* findChildOfType (juce::Component& parent, const std::type_info& type)
{
    for (auto* child : parent.getChildren())
        if (typeid (*child) == type)
            return child;

    return nullptr;
}
} // namespace

TEST (NotificationOverlay, TheBoxAndRowsFollowTheNumberOfRecords)
{
    struct Expected
    {
        int rows, boxHeight, drawnWidth;
        bool scrollBar;
    };

    for (const auto& expected : { Expected { 1, 66, 290, false }, Expected { 2, 130, 290, false },
                                  Expected { 3, 130, 300, true }, Expected { 5, 130, 300, true } })
    {
        SCOPED_TRACE ("rows: " + std::to_string (expected.rows));
        Overlay f (expected.rows);

        EXPECT_TRUE (f.overlay.isVisible());
        EXPECT_EQ (f.overlay.getNumEntries(), expected.rows);
        // The height is 64 per row plus 2, and stops growing at two rows: 66, then 130. The top is
        // the anchor's 16 + 24 = 40 and the left edge is 403 - 300 = 103. Without a scroll bar the
        // box is drawn 10 px narrower, but the left edge stays.
        EXPECT_EQ (f.overlay.getBoxBounds(), juce::Rectangle<int> (103, 40, expected.drawnWidth, expected.boxHeight));
        // The box hangs with its top-right corner 24 px below the anchor.
        EXPECT_EQ (f.overlay.getBoxBounds().getX() + f.overlay.getBoxWidth(), anchorX);

        const auto& viewport = f.overlay.getViewport();
        EXPECT_EQ (viewport.getBounds(), juce::Rectangle<int> (107, 44, 294, expected.boxHeight - 8));
        // The bar depends on the number of rows and not on overflow: two rows are 128 px high in a
        // viewport of 122 and still show none.
        EXPECT_EQ (viewport.isVerticalScrollBarShown(), expected.scrollBar);
        EXPECT_FALSE (viewport.isHorizontalScrollBarShown());
        EXPECT_EQ (viewport.getScrollBarThickness(), 12);

        const auto& list = f.overlay.getList();
        // 294 - 12 = 282: the list leaves room for the scroll bar even when it is hidden, so rows
        // keep their width as records are added.
        EXPECT_EQ (list.getWidth(), 282);
        EXPECT_EQ (list.getHeight(), expected.rows * 64);

        for (int index = 0; index < expected.rows; ++index)
        {
            EXPECT_EQ (f.row (index).getBounds(), juce::Rectangle<int> (0, index * 64, 282, 64));
            // Every row but the last has its separator.
            EXPECT_EQ (f.row (index).isLast, index == expected.rows - 1);
        }
    }
}

TEST (NotificationOverlay, ARowHoldsTheBoldTitleOverTheMessageAndItsKindIcon)
{
    Overlay f (3);

    const auto& text = f.row (0).getText();
    EXPECT_EQ (text.getText(), juce::String (notices[0].title) + "\n" + notices[0].message + "\n");
    // The attributes are read by index below, so a different number has to stop the test here.
    ASSERT_EQ (text.getNumAttributes(), 2);
    EXPECT_TRUE (text.getAttribute (0).font.isBold());
    EXPECT_FALSE (text.getAttribute (1).font.isBold());
    EXPECT_FLOAT_EQ (text.getAttribute (0).font.getHeight(), 14.0f);
    // The embedded faces, never a system font.
    EXPECT_EQ (text.getAttribute (0).font.getTypefacePtr(), tivorn::TivornTypefaces::getBold());
    EXPECT_EQ (text.getAttribute (1).font.getTypefacePtr(), tivorn::TivornTypefaces::getRegular());
    EXPECT_EQ (text.getAttribute (1).colour, juce::Colour (0xff202020));

    for (int index = 0; index < 3; ++index)
    {
        ASSERT_NE (f.row (index).getIcon(), nullptr);
        // An intersection equal to the icon's own bounds means that the icon lies completely
        // within the 15 by 15 square at (5, 5).
        EXPECT_TRUE (f.row (index).getIcon()->getBoundsInParent().toNearestInt().getIntersection ({ 5, 5, 15, 15 })
                         == f.row (index).getIcon()->getBoundsInParent().toNearestInt());
    }

    f.overlay.clearEntries();
    EXPECT_EQ (f.overlay.getNumEntries(), 0);
    EXPECT_EQ (f.overlay.getList().getHeight(), 0);
}

TEST (NotificationOverlay, TheKindChoosesTheIcon)
{
    using Icon = tivorn::NotificationList::Icon;
    // The word may stand anywhere and in any case, as "minor-update" and "UPDATED" show. "update
    // new" gives the download icon although it also contains "new". A partial "upda", an empty
    // kind and unknown kinds fall back to the newspaper.
    const std::pair<const char*, Icon> cases[] = {
        { "update new", Icon::download }, { "UPDATED", Icon::download }, { "minor-update", Icon::download },
        { "promo", Icon::disc },          { "Promotion", Icon::disc },   { "news", Icon::newspaper },
        { "new", Icon::newspaper },       { "", Icon::newspaper },       { "upda", Icon::newspaper },
    };

    for (const auto& [kind, icon] : cases)
    {
        SCOPED_TRACE (std::string ("kind: ") + kind);
        EXPECT_EQ (tivorn::NotificationList::iconForKind (kind), icon);
    }
}

TEST (NotificationOverlay, MoreThanTwoRowsScrollInsideTheBox)
{
    Overlay f (5);
    auto& viewport = f.overlay.getViewport();

    // The box of 130 less 4 px above and below leaves 122.
    EXPECT_EQ (viewport.getViewHeight(), 122);
    EXPECT_EQ (viewport.getViewWidth(), 282);
    EXPECT_EQ (viewport.getViewPositionY(), 0);

    viewport.mouseWheelMove (qvtest::mouseEventFor (viewport, { 50.0f, 50.0f }, {}),
                             juce::MouseWheelDetails { 0.0f, -1.0f, false, false, false });
    EXPECT_GT (viewport.getViewPositionY(), 0);

    viewport.setViewPosition (0, 10000);
    // The request far past the end is limited to the last full view: 5 * 64 - 122 = 198.
    EXPECT_EQ (viewport.getViewPositionY(), 5 * 64 - 122);
}

TEST (NotificationOverlay, TheGivenNumberOfClicksOnTheDimmedAreaClosesIt)
{
    for (const auto clicksToClose : { 1, 2, 3 })
    {
        SCOPED_TRACE ("clicks to close: " + std::to_string (clicksToClose));
        Overlay f (2, clicksToClose);
        ASSERT_TRUE (f.waitUntilFadedIn());

        // Makes all clicks but the last one, so with one click to close the loop does not run. The
        // point (20, 300) lies left of the box and below it.
        for (int click = 1; click < clicksToClose; ++click)
        {
            f.click ({ 20.0f, 300.0f });
            EXPECT_TRUE (f.overlay.isVisible());
        }

        f.click ({ 20.0f, 300.0f });
        EXPECT_FALSE (f.overlay.isVisible());

        // Shown again, the count starts afresh.
        f.overlay.showNotifications (clicksToClose);
        ASSERT_TRUE (f.waitUntilFadedIn());

        for (int click = 1; click < clicksToClose; ++click)
            f.click ({ 20.0f, 300.0f });

        EXPECT_TRUE (f.overlay.isVisible());
        f.click ({ 20.0f, 300.0f });
        EXPECT_FALSE (f.overlay.isVisible());
    }
}

TEST (NotificationOverlay, OnlyARowWithAWebLinkOpensItAndTheOverlayStaysOpen)
{
    std::vector<juce::StringArray> launches;
    // Lives longer than the overlay because it is declared first, so any link opened during the
    // test lands in the list. Returning true reports a successful launch.
    tivorn::ScopedWebLinkLauncher launcher ([&] (const juce::StringArray& arguments)
                                            {
                                                launches.push_back (arguments);
                                                return true;
                                            });
    Overlay f (5);
    ASSERT_TRUE (f.waitUntilFadedIn());

    for (int index = 0; index < 5; ++index)
    {
        auto& row = f.row (index);
        SCOPED_TRACE ("row " + std::to_string (index) + ", link \"" + row.getLink().toStdString() + "\"");
        const bool expectOpen = index == 0 || index == 4;
        launches.clear();

        row.mouseDown (qvtest::mouseEventFor (row, { 100.0f, 30.0f }, juce::ModifierKeys::leftButtonModifier));

        EXPECT_EQ (row.hasLink(), expectOpen);
        EXPECT_EQ (row.getMouseCursor(), expectOpen ? juce::MouseCursor (juce::MouseCursor::PointingHandCursor)
                                                    : juce::MouseCursor (juce::MouseCursor::NormalCursor));
        // Has to stop the test on a mismatch, since launches[0] is read next.
        ASSERT_EQ (launches.size(), expectOpen ? 1u : 0u);
        if (expectOpen)
        {
            // The link is an argument of its own and must arrive unchanged, including the query
            // part of the first one.
            EXPECT_EQ (launches[0], (juce::StringArray { "xdg-open", notices[index].link }));
        }

        EXPECT_TRUE (f.overlay.isVisible());
    }
}

TEST (NotificationOverlay, HoverTogglesTheRowHighlight)
{
    Overlay f (2);
    auto& row = f.row (0);
    const auto event = qvtest::mouseEventFor (row, { 10.0f, 10.0f }, {});

    row.mouseEnter (event);
    EXPECT_TRUE (row.hovered);
    const auto highlighted = qvtest::renderComponent (row);
    row.mouseExit (event);
    EXPECT_FALSE (row.hovered);
    const auto plain = qvtest::renderComponent (row);

    // The highlight fills the row's top part; without it the row leaves the box showing through.
    EXPECT_GT (qvtest::countInkedPixels (highlighted, { 0, 40, 282, 10 }), 2000);
    // The strip has 282 * 10 = 2820 pixels. A filled highlight covers more than 2000 of them,
    // while a plain row may leave a little ink from text.
    EXPECT_LT (qvtest::countInkedPixels (plain, { 0, 40, 282, 10 }), 200);
}

TEST (NotificationOverlay, PicturesWithOneTwoAndThreeRowsOverTheEditor)
{
    for (const auto rows : { 1, 2, 3 })
    {
        qvtest::EditorFixture editor;
        auto& window = editor.window();
        // This overlay belongs to the editor's window, so it is looked up there and not built by
        // the Overlay helper.
        auto* overlay = dynamic_cast<tivorn::NotificationWindow*> (findChildOfType (window, typeid (tivorn::NotificationWindow)));
        ASSERT_NE (overlay, nullptr);

        overlay->setAnchor (anchorX, anchorY);
        // Starts from an empty list, so that the number of rows depends on this loop alone.
        overlay->clearEntries();
        for (int index = 0; index < rows; ++index)
            overlay->addEntry (notices[index].title, notices[index].message, notices[index].link, notices[index].kind);
        overlay->showNotifications (1);
        ASSERT_TRUE (qvtest::pumpUntil ([&] { return overlay->getAlpha() >= 1.0f; }));

        if (rows == 2)
            overlay->getList().getEntry (0)->mouseEnter (qvtest::mouseEventFor (*overlay, {}, {}));

        const auto picture = qvtest::renderComponent (*editor.editor);
        qvtest::saveSnapshotIfRequested (picture, "notifications-" + juce::String (rows) + "-rows");

        // The box is light, the editor around it dimmed.
        const auto box = overlay->getBoxBounds();
        // Takes the bottom 4 px of the box, which lie below the viewport, and trims them to a
        // strip 2 px high. No row text reaches it, so the mean shows the colour of the box itself.
        EXPECT_GT (qvtest::meanBrightness (picture, box.withTrimmedTop (box.getHeight() - 4).reduced (20, 1)), 180.0f);
        // The area lies left of the box, which starts at x = 103, and so shows only the dimmed
        // editor.
        EXPECT_LT (qvtest::meanBrightness (picture, { 0, 200, 80, 200 }), 60.0f);
        EXPECT_EQ (picture.getPixelAt (box.getRight() + 4, box.getCentreY()).getAlpha(), 255);

        if (rows == 3)
        {
            // Limited to the end of the list, at 3 * 64 - 122 = 70.
            overlay->getViewport().setViewPosition (0, 1000);
            qvtest::saveSnapshotIfRequested (qvtest::renderComponent (*editor.editor), "notifications-3-rows-scrolled");
        }
    }
}

TEST (TivornBubble, StartsHiddenFadesOutOnAClickAndTellsItsOwner)
{
    tivorn::TivornLookAndFeel lookAndFeel;
    tivorn::TivornBubble bubble (0.99f);
    bubble.setLookAndFeel (&lookAndFeel);
    bubble.setSize (210, 40);

    EXPECT_FALSE (bubble.isVisible());
    EXPECT_EQ (bubble.getAlpha(), 0.0f);
    EXPECT_FLOAT_EQ (bubble.maxAlpha, 0.99f);
    EXPECT_EQ (bubble.arrowTip, juce::Point<float> (12.5f, 30.0f));

    // Change messages are delivered later through the message loop, so the count is only
    // meaningful after pending messages have been pumped.
    struct Counter final : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++messages; }
        int messages = 0;
    } counter;
    bubble.addChangeListener (&counter);

    // A click on a hidden bubble does nothing.
    bubble.mouseDown (qvtest::mouseEventFor (bubble, { 10.0f, 10.0f }, juce::ModifierKeys::leftButtonModifier));
    // Needed even though 0 is expected: a message still waiting in the queue would otherwise go
    // unnoticed.
    qvtest::pumpPendingMessages();
    EXPECT_EQ (counter.messages, 0);

    bubble.text = "You are uncommonly curious!";
    // A font made from a typeface starts at a default height, so 14 has to be set again.
    bubble.font = juce::Font (lookAndFeel.getTypefaceForFont (juce::Font (14.0f))).withHeight (14.0f);
    // fadeIn() also makes the hidden bubble visible, and it ends at full opacity.
    bubble.animator.fadeIn (&bubble, 300);
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return bubble.getAlpha() >= 1.0f; }));

    // Drawn at twice the size, so the region measured below is in doubled pixels: (60, 30, 300,
    // 20) covers x from 30 to 180 and y from 15 to 25 of the bubble.
    const auto picture = qvtest::renderOnBackdrop (bubble, juce::Colour (0xffd2d2d2), 2.0f);
    qvtest::saveSnapshotIfRequested (picture, "bubble");
    // Text ink in the middle of the body, and none at the edges.
    EXPECT_LT (qvtest::meanBrightness (picture, { 60, 30, 300, 20 }), 230.0f);

    bubble.mouseDown (qvtest::mouseEventFor (bubble, { 10.0f, 10.0f }, juce::ModifierKeys::leftButtonModifier));
    qvtest::pumpPendingMessages();
    EXPECT_FALSE (bubble.isVisible());
    EXPECT_EQ (counter.messages, 1);

    // The counter is declared after the bubble and is destroyed first, so it has to be removed
    // here or the bubble would keep a pointer to a dead listener.
    bubble.removeChangeListener (&counter);
    bubble.setLookAndFeel (nullptr);
}
