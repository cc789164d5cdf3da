/*
 * Presses real pointer buttons on two overlays that share one host window, and checks which
 * component reacts and which stays as it was. OverlayHostWindow owns both overlays and the
 * look-and-feel; a test opens it, shows one overlay and waits for full opacity before pressing.
 * Expected reactions are awaited with pumpUntil, while the absence of a reaction is checked after
 * pumping for a fixed time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/WebLink.h"
#include "framework/ui/NotificationWindow.h"
#include "framework/ui/TivornLookAndFeel.h"
#include "plugin/editor/AboutWindow.h"
#include "support/ComponentSnapshot.h"
#include "support/MessagePump.h"
#include "support/XTestDriver.h"

// The notice overlay and the about card in a real window, pressed with the real pointer, so
// that JUCE's own event dispatch decides which component hears each press.
// Run under Xvfb: xvfb-run -a ctest --test-dir build -R '^UiWindow'

namespace
{
/** A window of the editor's base size holding both overlays, as the plug-in window does. */
class OverlayHostWindow final : public juce::Component
{
public:
    OverlayHostWindow()
    {
        setLookAndFeel (&lookAndFeel);
        setOpaque (true);
        setBounds (40, 40, 480, 460);

        // The casts give the list a single element type. Both overlays fill the window and start
        // hidden; notices is added last and so lies in front of about.
        for (auto* overlay : { static_cast<juce::Component*> (&about), static_cast<juce::Component*> (&notices) })
        {
            addChildComponent (overlay);
            overlay->setBounds (getLocalBounds());
        }

        notices.setAnchor (403, 16);
    }

    ~OverlayHostWindow() override
    {
        qvtest::pumpPendingMessages();
        removeFromDesktop();
        // The component must let go of lookAndFeel here, because that member is destroyed before
        // the Component base class is.
        setLookAndFeel (nullptr);
    }

    // setOpaque (true) promises that every pixel is painted, so this has to fill the whole area.
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff2c3742)); }

    bool open()
    {
        addToDesktop (0);
        setVisible (true);
        toFront (true);
        return qvtest::pumpUntil ([this] { return isShowing() && getPeer() != nullptr; }) && (qvtest::pumpFor (150), true);
    }

    tivorn::TivornLookAndFeel lookAndFeel;
    AboutWindow about;
    tivorn::NotificationWindow notices { 300 };
};

// GTEST_SKIP returns from the enclosing function, so the macro has to stand directly in a test
// body; in a helper it would leave only the helper.
#define SKIP_WITHOUT_DISPLAY(driver) \
    if (! (driver).isAvailable())    \
    GTEST_SKIP() << "needs a display with XTest (run under xvfb-run)"
} // namespace

TEST (UiWindow, ANoticeRowOpensItsLinkAndOnlyAPressOnTheDimmedAreaClosesTheOverlay)
{
    qvtest::XTestDriver input;
    SKIP_WITHOUT_DISPLAY (input);

    // Declared before the launcher, whose lambda holds it by reference, so that it outlives the
    // launcher.
    std::vector<juce::StringArray> launches;
    tivorn::ScopedWebLinkLauncher launcher ([&] (const juce::StringArray& arguments)
                                            {
                                                launches.push_back (arguments);
                                                return true;
                                            });

    OverlayHostWindow window;
    ASSERT_TRUE (window.open());
    auto& overlay = window.notices;
    overlay.addEntry ("New Version Available: v.1.2.0", "Log in to your account to download the new version.",
                      "https://veltrasund.example/account/?source=pni", "update new");
    overlay.addEntry ("Tips", "A link that is no web address.", "file:///etc/passwd", "news");
    overlay.showNotifications (1);
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return overlay.getAlpha() >= 1.0f; }));

    auto& linkRow = *overlay.getList().getEntry (0);
    auto& deadRow = *overlay.getList().getEntry (1);

    // The point is relative to the row, not to the window. Waiting for hovered proves that the
    // move arrived before the button goes down.
    input.moveTo (linkRow, { 120, 20 });
    EXPECT_TRUE (qvtest::pumpUntil ([&] { return linkRow.hovered; }));
    input.click (qvtest::XTestDriver::leftButton);
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return ! launches.empty(); }));
    EXPECT_EQ (launches[0], (juce::StringArray { "xdg-open", "https://veltrasund.example/account/?source=pni" }));

    input.moveTo (deadRow, { 120, 20 });
    input.click (qvtest::XTestDriver::leftButton);
    // A row that does nothing gives no condition to wait for, so the loop runs for a while to let
    // an unwanted launch or close show itself.
    qvtest::pumpFor (100);
    EXPECT_EQ (launches.size(), 1u);
    EXPECT_TRUE (overlay.isVisible());

    // In a window 460 high, y = 400 is near the bottom left, away from the rows pressed above.
    input.moveTo (overlay, { 40, 400 });
    input.click (qvtest::XTestDriver::leftButton);
    EXPECT_TRUE (qvtest::pumpUntil ([&] { return ! overlay.isVisible(); }));
    EXPECT_EQ (launches.size(), 1u);
}

TEST (UiWindow, AboutCardCountsLogoPressesAndAPressOnTheBubbleOnlyHidesIt)
{
    qvtest::XTestDriver input;
    SKIP_WITHOUT_DISPLAY (input);

    OverlayHostWindow window;
    ASSERT_TRUE (window.open());
    auto& about = window.about;
    auto& bubble = about.getBubble();
    about.show (1);
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return about.getAlpha() >= 1.0f; }));

    for (int press = 1; press <= 4; ++press)
    {
        input.moveTo (about, about.getLogoArea().getCentre());
        input.click (qvtest::XTestDriver::leftButton);
        // Waiting for the exact count after each press keeps presses from running together, and a
        // lost one fails at its own number.
        ASSERT_TRUE (qvtest::pumpUntil ([&] { return about.getLogoClicks() == press; }));
    }

    ASSERT_TRUE (qvtest::pumpUntil ([&] { return bubble.isVisible() && bubble.getAlpha() >= 1.0f; }));
    qvtest::saveSnapshotIfRequested (qvtest::renderComponent (window), "window_about_bubble");

    input.moveTo (bubble, { 20, 20 });
    input.click (qvtest::XTestDriver::leftButton);
    EXPECT_TRUE (qvtest::pumpUntil ([&] { return ! bubble.isVisible(); }));
    // If the press also reached the card behind the bubble, this gives it time to close the card
    // or raise a count before the checks.
    qvtest::pumpFor (100);
    EXPECT_TRUE (about.isVisible());
    EXPECT_EQ (about.getCloseClicks(), 0);
    EXPECT_EQ (about.getLogoClicks(), 4);

    // The same offset as before, but now measured from the card's own corner: with the bubble
    // gone, this press closes the card.
    input.moveTo (about, { 20, 20 });
    input.click (qvtest::XTestDriver::leftButton);
    EXPECT_TRUE (qvtest::pumpUntil ([&] { return ! about.isVisible(); }));
}
