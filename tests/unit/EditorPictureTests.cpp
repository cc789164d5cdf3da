/*
 * Renders the complete editor into images and checks either the picture's size or a single pixel.
 * Each test builds its own fixture, changes the editor through it and then takes the picture, so a
 * change has to be made before the render that should show it. The saved PNGs are only for looking
 * at; no expectation reads them.
 */
#include <gtest/gtest.h>

#include "support/ComponentSnapshot.h"
#include "support/EditorFixture.h"

// The whole editor drawn without a display. Run with QV_SNAPSHOT_DIR set to an absolute folder
// to get the PNGs.

TEST (EditorPicture, TheControlPageDrawsAtEveryScale)
{
    for (const auto scale : { 0.5, 1.0, 2.0 })
    {
        qvtest::EditorFixture f;
        // All three scales give whole pixels, from 240 x 230 at 0.5 to 960 x 920 at 2, so the
        // casts drop nothing.
        f.editor->setSize ((int) (480 * scale), (int) (460 * scale));
        const auto picture = qvtest::renderComponent (*f.editor);
        qvtest::saveSnapshotIfRequested (picture, "editor-ctrl-x" + juce::String (scale, 1));

        EXPECT_EQ (picture.getWidth(), (int) (480 * scale));
        EXPECT_EQ (picture.getHeight(), (int) (460 * scale));
    }
}

TEST (EditorPicture, TheTopBarShowsThePresetNameAndTheBadge)
{
    qvtest::EditorFixture f;
    auto& w = f.window();
    const juce::File userPreset (tivorn::PluginSettings().getProductDataFolder() + "/User/Warm Room.qwp");
    userPreset.getParentDirectory().createDirectory();
    ASSERT_TRUE (f.processor->savePreset (userPreset).wasOk());
    w.getPresetBox().setCurrentPreset (userPreset.getFullPathName(), false, true);

    const auto before = qvtest::renderComponent (*f.editor, 2.0f);
    // The amount is a plain field, so the repaint is requested by hand.
    w.getBadge().amount = 1;
    w.getBadge().repaint();
    const auto withBadge = qvtest::renderComponent (*f.editor, 2.0f);
    qvtest::saveSnapshotIfRequested (withBadge.getClippedImage ({ 0, 0, 960, 92 }), "top-bar-badge-x2");

    // The badge's red square sits beside the bell, at (396, 10, 11, 16) in base pixels.
    const auto badgePixel = withBadge.getPixelAt (2 * 398, 2 * 14);
    EXPECT_GT (badgePixel.getRed(), 180);
    EXPECT_LT (badgePixel.getGreen(), 120);
    EXPECT_NE (before.getPixelAt (2 * 398, 2 * 14), badgePixel);
    EXPECT_EQ (w.getPresetBox().getLabelText(), "Warm Room");
}
