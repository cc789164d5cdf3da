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
        f.editor->setSize ((int) (480 * scale), (int) (460 * scale));
        const auto picture = qvtest::renderComponent (*f.editor);
        qvtest::saveSnapshotIfRequested (picture, "editor-ctrl-x" + juce::String (scale, 1));

        EXPECT_EQ (picture.getWidth(), (int) (480 * scale));
        EXPECT_EQ (picture.getHeight(), (int) (460 * scale));
    }
}
