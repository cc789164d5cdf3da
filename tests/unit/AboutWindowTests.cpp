/*
 * Drives the about overlay with left-button presses handed straight to its mouse handler, then
 * reads back its counters, visibility, texts and bounds. Presses on the logo bring up a bubble and
 * change its text, presses elsewhere count toward closing, and a press on the bubble hides it and
 * counts as neither. The About fixture shows the overlay and runs the message loop until it is
 * opaque. The last test uses the overlay inside a real editor and judges rendered pictures by
 * their brightness.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/ui/TivornLookAndFeel.h"
#include "framework/ui/TivornTypefaces.h"
#include "plugin/editor/AboutWindow.h"
#include "support/ComponentSnapshot.h"
#include "support/ControlHarness.h"
#include "support/EditorFixture.h"
#include "support/MessagePump.h"

// The about overlay. Run with QV_SNAPSHOT_DIR set to an absolute folder to get the picture.

namespace
{
struct About
{
    explicit About (int width = 480, int height = 460)
    {
        about.setLookAndFeel (&lookAndFeel);
        about.setSize (width, height);
    }

    // Detaches the look-and-feel while both objects are still alive.
    ~About() { about.setLookAndFeel (nullptr); }

    // The opacity only rises while messages are delivered, so the loop is pumped here. A timeout
    // fails the test but does not stop it.
    void show (int clicksToClose = 1)
    {
        about.show (clicksToClose);
        EXPECT_TRUE (qvtest::pumpUntil ([this] { return about.getAlpha() >= 1.0f; }));
    }

    void press (juce::Point<float> position)
    {
        about.mouseDown (qvtest::mouseEventFor (about, position, juce::ModifierKeys::leftButtonModifier));
    }

    void pressLogo (int times = 1)
    {
        // The loop variable hides the member function press, hence the explicit this.
        for (int press = 0; press < times; ++press)
            this->press (about.getLogoArea().getCentre().toFloat());
    }

    /** As JUCE delivers a press on the bubble: to the bubble, then to the overlay that listens to
        it, both in the bubble's own coordinates. */
    void pressBubble (juce::Point<float> positionInBubble)
    {
        auto& bubble = about.getBubble();
        const auto event = qvtest::mouseEventFor (bubble, positionInBubble, juce::ModifierKeys::leftButtonModifier);
        bubble.mouseDown (event);
        about.mouseDown (event);
    }

    bool waitForBubble()
    {
        return qvtest::pumpUntil ([this] { return about.getBubble().getAlpha() >= 1.0f; });
    }

    // Declared before about, so it is built first and destroyed last.
    tivorn::TivornLookAndFeel lookAndFeel;
    AboutWindow about;
};
} // namespace

TEST (AboutWindow, TheCardSitsInTheMiddleWithTheProductsNameAndVersion)
{
    About f;
    f.show();

    // The card is centred across the 480 wide overlay: (480 - 240) / 2 = 120. The bubble is
    // centred likewise, (480 - 210) / 2 = 135, and its rows 148 to 188 lie over the title and
    // version lines.
    EXPECT_EQ (f.about.getCardBounds(), juce::Rectangle<int> (120, 71, 240, 322));
    EXPECT_EQ (f.about.getTitleLabel().getText(), "Quorle Vorl");
    EXPECT_EQ (f.about.getTitleLabel().getBounds(), juce::Rectangle<int> (120, 144, 240, 20));
    EXPECT_EQ (f.about.getVersionLabel().getText(), "Version 1.0.0 (Linux CLAP)");
    EXPECT_EQ (f.about.getVersionLabel().getBounds(), juce::Rectangle<int> (120, 164, 240, 20));
    EXPECT_EQ (f.about.getBubble().getBounds(), juce::Rectangle<int> (135, 148, 210, 40));
    EXPECT_FALSE (f.about.getBubble().isVisible());
    EXPECT_EQ (f.about.getBubble().font.getTypefacePtr(), tivorn::TivornTypefaces::getRegular());
}

TEST (AboutWindow, LogoPressesBringTheBubbleAndChangeItsTextAtFixedCounts)
{
    About f;
    f.show();

    // Keyed by the logo press at which the text changes. Between keys the last text stays: presses
    // 38 to 41 all expect "The answer is...".
    const std::map<int, juce::String> changes {
        { 4, "You are uncommonly curious!" },
        { 6, "Look behind you,\na Three-Headed Monkey!" },
        { 8, "Banana Hammock." },
        { 10, "What happens if you\nclick it 42 times?" },
        { 38, "The answer is..." },
        { 42, "42" },
    };

    juce::String expectedText = AboutWindow::firstBubbleText;

    // Goes on past 42 to show that the last text stays while the count keeps rising.
    for (int press = 1; press <= 45; ++press)
    {
        SCOPED_TRACE ("logo press " + std::to_string (press));
        f.pressLogo();

        if (const auto change = changes.find (press); change != changes.end())
            expectedText = change->second;

        EXPECT_EQ (f.about.getLogoClicks(), press);
        EXPECT_EQ (f.about.getBubble().isVisible(), press >= 4);
        EXPECT_EQ (f.about.getBubble().text, expectedText);
        // Logo presses never count toward closing.
        EXPECT_TRUE (f.about.isVisible());
        EXPECT_EQ (f.about.getCloseClicks(), 0);
    }
}

TEST (AboutWindow, PressingTheBubbleHidesItWithoutCountingAndTheLogoCountGoesOn)
{
    About f;
    f.show();
    f.pressLogo (4);
    ASSERT_TRUE (f.waitForBubble());

    f.pressBubble ({ 100.0f, 20.0f });

    // Checked with no message pumping in between, so the bubble has to vanish within the press
    // itself.
    EXPECT_FALSE (f.about.getBubble().isVisible());
    EXPECT_TRUE (f.about.isVisible());
    EXPECT_EQ (f.about.getCloseClicks(), 0);
    EXPECT_EQ (f.about.getLogoClicks(), 4);

    // The bubble stays hidden while its text moves on.
    f.pressLogo (2);
    EXPECT_FALSE (f.about.getBubble().isVisible());
    EXPECT_EQ (f.about.getBubble().text, "Look behind you,\na Three-Headed Monkey!");
}

TEST (AboutWindow, ABubblePressIsJudgedInTheOverlaysCoordinates)
{
    // In an overlay just the card's size the bubble's own coordinates of this press fall inside
    // the logo area; in the overlay's coordinates the press is on the bubble, below the logo.
    About f (240, 330);
    f.show();
    f.pressLogo (4);
    ASSERT_TRUE (f.waitForBubble());

    const juce::Point<float> positionInBubble { 100.0f, 30.0f };
    // Guards the point of the test: outside the logo area, a press read in the wrong coordinates
    // would go unnoticed.
    ASSERT_TRUE (f.about.getLogoArea().toFloat().contains (positionInBubble));

    f.pressBubble (positionInBubble);

    // Read in the bubble's own coordinates, the press would have hit the logo and made this 5.
    EXPECT_EQ (f.about.getLogoClicks(), 4);
    EXPECT_EQ (f.about.getCloseClicks(), 0);
    EXPECT_FALSE (f.about.getBubble().isVisible());
    EXPECT_TRUE (f.about.isVisible());
}

TEST (AboutWindow, ShowingAgainHidesTheBubbleAndStartsTheLogoCountAfresh)
{
    About f;
    f.show();
    f.pressLogo (6);
    ASSERT_TRUE (f.waitForBubble());

    f.show();
    EXPECT_EQ (f.about.getLogoClicks(), 0);
    EXPECT_FALSE (f.about.getBubble().isVisible());
    EXPECT_EQ (f.about.getBubble().text, AboutWindow::firstBubbleText);

    // Three presses are one short of the bubble. Had the earlier six been kept, these would make
    // nine and the bubble would already be showing.
    f.pressLogo (3);
    EXPECT_FALSE (f.about.getBubble().isVisible());
    f.pressLogo();
    EXPECT_TRUE (f.about.getBubble().isVisible());
    EXPECT_EQ (f.about.getBubble().text, AboutWindow::firstBubbleText);
}

TEST (AboutWindow, TheGivenNumberOfOtherPressesClosesIt)
{
    for (const auto clicksToClose : { 1, 2 })
    {
        SCOPED_TRACE ("clicks to close: " + std::to_string (clicksToClose));
        About f;
        f.show (clicksToClose);

        // On the card below the logo, then on the dimmed area.
        if (clicksToClose == 2)
        {
            // Inside the card, which spans 120 to 360 across and 71 to 393 down. The later press
            // at (10, 10) is outside it.
            f.press ({ 240.0f, 300.0f });
            EXPECT_TRUE (f.about.isVisible());
            EXPECT_EQ (f.about.getCloseClicks(), 1);
        }

        f.press ({ 10.0f, 10.0f });
        EXPECT_FALSE (f.about.isVisible());
    }
}

TEST (AboutWindow, PictureOfTheCardWithItsBubbleOverTheEditor)
{
    qvtest::EditorFixture editor;
    AboutWindow* about = nullptr;

    // The cast gives null for every other kind of child, so about is still null after the loop if
    // the editor has no overlay.
    for (auto* child : editor.window().getChildren())
        if ((about = dynamic_cast<AboutWindow*> (child)) != nullptr)
            break;

    ASSERT_NE (about, nullptr);
    about->show (1);
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return about->getAlpha() >= 1.0f; }));

    // Taken before any logo press, as the picture without the bubble that the last check compares
    // against.
    const auto plain = qvtest::renderComponent (*editor.editor);
    qvtest::saveSnapshotIfRequested (plain, "about");

    for (int press = 0; press < 6; ++press)
        about->mouseDown (qvtest::mouseEventFor (*about, about->getLogoArea().getCentre().toFloat(),
                                                 juce::ModifierKeys::leftButtonModifier));
    // Waits for full opacity, so the second picture does not catch the bubble half faded in.
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return about->getBubble().getAlpha() >= 1.0f; }));

    const auto withBubble = qvtest::renderComponent (*editor.editor);
    qvtest::saveSnapshotIfRequested (withBubble, "about-bubble");

    const auto card = about->getCardBounds();
    // For a card 240 by 322 this is a strip 200 wide and 6 high, starting 250 below the card's
    // top, where the bare card should be bright. The card's bounds are used directly on the
    // editor's picture, so overlay and editor must share their origin and scale.
    EXPECT_GT (qvtest::meanBrightness (plain, card.withTrimmedTop (250).reduced (20, 0).withHeight (6)), 180.0f);
    // A strip along the editor's left edge, beside the card, where the overlay has dimmed the
    // editor.
    EXPECT_LT (qvtest::meanBrightness (plain, { 0, 200, 80, 200 }), 60.0f);
    // The logo is drawn dark on the card.
    EXPECT_LT (qvtest::meanBrightness (plain, about->getLogoArea().reduced (90, 4)), 170.0f);
    // The bubble covers the title and version lines.
    EXPECT_NE (qvtest::meanBrightness (plain, about->getBubble().getBounds()),
               qvtest::meanBrightness (withBubble, about->getBubble().getBounds()));
}
