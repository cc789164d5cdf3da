#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace qvtest
{
/** Paints a component and its children into an ARGB image without any window or display
    (JUCE's software renderer), at the given scale. */
inline juce::Image renderComponent (juce::Component& component, float scale = 1.0f)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, scale);
}

/** The same picture laid over an opaque backdrop, as it looks on a dark editor. */
inline juce::Image renderOnBackdrop (juce::Component& component, juce::Colour backdrop, float scale = 1.0f)
{
    const auto picture = renderComponent (component, scale);
    juce::Image result (juce::Image::ARGB, picture.getWidth(), picture.getHeight(), true);
    juce::Graphics g (result);
    g.fillAll (backdrop);
    g.drawImageAt (picture, 0, 0);
    return result;
}

inline bool writePng (const juce::Image& image, const juce::File& file)
{
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    juce::FileOutputStream out (file);

    if (! out.openedOk())
        return false;

    juce::PNGImageFormat png;
    return png.writeImageToStream (image, out);
}

/** Pictures are written only when QV_SNAPSHOT_DIR names a folder, so that ordinary test runs
    leave nothing behind; the assertions never depend on them. */
inline juce::File snapshotFolder()
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("QV_SNAPSHOT_DIR", {});
    return folder.isNotEmpty() && juce::File::isAbsolutePath (folder) ? juce::File (folder) : juce::File();
}

inline void saveSnapshotIfRequested (const juce::Image& image, const juce::String& name)
{
    const auto folder = snapshotFolder();

    if (folder != juce::File())
        writePng (image, folder.getChildFile (name + ".png"));
}

/** Mean brightness (0..255) of a region, for assertions that should not hang on one pixel. */
inline float meanBrightness (const juce::Image& image, juce::Rectangle<int> area)
{
    area = area.getIntersection (image.getBounds());
    double sum = 0.0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto c = image.getPixelAt (x, y);
            sum += (c.getRed() + c.getGreen() + c.getBlue()) / 3.0;
        }

    return area.isEmpty() ? 0.0f : (float) (sum / (double) (area.getWidth() * area.getHeight()));
}

/** Number of pixels in a region whose alpha exceeds the threshold. */
inline int countInkedPixels (const juce::Image& image, juce::Rectangle<int> area, int alphaThreshold = 0)
{
    area = area.getIntersection (image.getBounds());
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y).getAlpha() > alphaThreshold)
                ++count;

    return count;
}
} // namespace qvtest
