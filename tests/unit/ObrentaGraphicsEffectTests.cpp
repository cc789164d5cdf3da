/*
 * Tests a picture effect first through its lookup table and then through the pixels it changes.
 * The table cases set a brightness and contrast pair, then read sampled entries back. The pixel
 * cases fill a small software image, run the effect through a Graphics on a second image, and read
 * the source image again, because the effect rewrites the source in place before drawing it.
 * Stored premultiplied values are compared directly, so that no colour conversion shifts the
 * expected numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plugin/editor/ObrentaGraphicsEffect.h"

// The brightness and contrast effect: its 256-entry table and how it maps the pixels JUCE hands it.

namespace
{
struct TableCase
{
    const char* label;
    float brightness, contrast;
    bool enabled;
    std::vector<std::pair<int, int>> entries; // value in, value out
};

// Fills the whole image with one pixel value, stored exactly as given: for ARGB the channels must
// already be premultiplied. RGB drops the alpha and the single-channel format keeps nothing else.
// The software image type gives plain memory in the requested format, which the casts below depend
// on.
juce::Image imageWithPixel (juce::Image::PixelFormat format, juce::PixelARGB pixel)
{
    juce::Image image (format, 4, 4, true, juce::SoftwareImageType());
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
        {
            if (format == juce::Image::ARGB)
                reinterpret_cast<juce::PixelARGB*> (data.getPixelPointer (x, y))->set (pixel);
            else if (format == juce::Image::RGB)
                reinterpret_cast<juce::PixelRGB*> (data.getPixelPointer (x, y))->set (pixel);
            else
                reinterpret_cast<juce::PixelAlpha*> (data.getPixelPointer (x, y))->set (pixel);
        }

    return image;
}

// Reads the stored bytes without unpremultiplying, which getPixelAt() would do and so lose the
// colour kept under alpha 0. Any format other than ARGB is read as RGB, so a single-channel image
// must not be passed here.
juce::PixelARGB rawPixel (const juce::Image& image, int x, int y)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    juce::PixelARGB result;

    if (image.getFormat() == juce::Image::ARGB)
        result.set (*reinterpret_cast<const juce::PixelARGB*> (data.getPixelPointer (x, y)));
    else
        result.set (*reinterpret_cast<const juce::PixelRGB*> (data.getPixelPointer (x, y)));

    return result;
}

/** Runs the effect the way a component paint does: into a fresh destination of the same size. */
juce::Image applyTo (ObrentaGraphicsEffect& effect, juce::Image& source, float alpha = 1.0f)
{
    // Cleared to transparent, so whatever shows up here was drawn by the effect.
    juce::Image destination (juce::Image::ARGB, source.getWidth(), source.getHeight(), true, juce::SoftwareImageType());
    juce::Graphics g (destination);
    effect.applyEffect (source, g, 1.0f, alpha);
    return destination;
}
} // namespace

TEST (ObrentaGraphicsEffect, TheTableFollowsBrightnessAndContrastAndPivotsOn128)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    // Brightness adds 128 times its value: 216 + 38.4 = 254.4 is cut to 254, and 217 gives 255.4,
    // capped at 255. The row with both at -0.3 also fixes the order: contrast leaves 128 in place,
    // then brightness takes it to 89.6, cut to 89; the other way round, contrast would pull 89.6
    // back towards 128. Huge finite values are clamped, while infinities and NaN count as 0.
    const TableCase cases[] = {
        { "both zero: identity, disabled", 0.0f, 0.0f, false, { { 0, 0 }, { 1, 1 }, { 128, 128 }, { 254, 254 }, { 255, 255 } } },
        { "brightness +0.3 adds 38.4, truncated and capped", 0.3f, 0.0f, true,
          { { 0, 38 }, { 1, 39 }, { 216, 254 }, { 217, 255 }, { 255, 255 } } },
        { "contrast +0.3 pivots on 128", 0.0f, 0.3f, true,
          { { 0, 0 }, { 27, 0 }, { 28, 1 }, { 100, 92 }, { 127, 126 }, { 128, 128 }, { 129, 129 }, { 200, 219 }, { 227, 253 }, { 228, 254 }, { 255, 255 } } },
        { "both -0.3 darken and flatten", -0.3f, -0.3f, true, { { 0, 0 }, { 28, 10 }, { 128, 89 }, { 255, 190 } } },
        { "a value that is no number counts as 0", nan, 0.0f, false, { { 0, 0 }, { 200, 200 } } },
        { "an infinite contrast with a NaN brightness counts as 0 and 0", nan, -inf, false, { { 0, 0 }, { 200, 200 } } },
        { "a huge brightness is clamped to +0.5", 1.0e30f, 0.0f, true, { { 0, 64 }, { 190, 254 }, { 191, 255 } } },
        { "a huge darkening is clamped to -0.5", -1.0e30f, 0.0f, true, { { 0, 0 }, { 64, 0 }, { 65, 1 }, { 255, 191 } } },
        { "an infinite darkening counts as 0", -inf, 0.0f, false, { { 0, 0 }, { 255, 255 } } },
    };

    for (const auto& c : cases)
    {
        ObrentaGraphicsEffect effect;
        effect.setBrightnessContrast (c.brightness, c.contrast);
        EXPECT_EQ (effect.isEnabled(), c.enabled) << c.label;

        for (const auto& [in, out] : c.entries)
            EXPECT_EQ ((int) effect.getTable()[(size_t) in], out) << c.label << ", value " << in;

        // Starts at 1 because each entry is compared with the one before it. A value that wrapped
        // past 255 instead of being capped would show up here as a fall.
        for (size_t v = 1; v < 256; ++v)
            EXPECT_GE (effect.getTable()[v], effect.getTable()[v - 1]) << c.label << ": the table never falls";
    }

    ObrentaGraphicsEffect fresh;
    EXPECT_FALSE (fresh.isEnabled());
}

TEST (ObrentaGraphicsEffect, PixelsAreMappedOnlyWhereDrawnAndKeepTheirAlpha)
{
    ObrentaGraphicsEffect effect;
    effect.setBrightnessContrast (0.3f, 0.0f); // every channel + 38.4

    // Both pixels are premultiplied. In the half-alpha row, green 0 maps to 38 and returns as (38
    // x 128 + 127) >> 8 = 19, while blue 128 is a full 255 once unpremultiplied, stays 255 and
    // returns as 127, one less than it started.
    const struct
    {
        const char* label;
        juce::Image::PixelFormat format;
        juce::PixelARGB in, expected;
    } cases[] = {
        { "opaque ARGB maps each channel", juce::Image::ARGB, { 255, 10, 100, 220 }, { 255, 48, 138, 255 } },
        { "alpha 0 is left exactly as it was", juce::Image::ARGB, { 0, 7, 9, 11 }, { 0, 7, 9, 11 } },
        // 50 under alpha 128: 99 unpremultiplied, 137 mapped, (137 x 128 + 127) >> 8 = 68 again.
        { "half alpha is unpremultiplied, mapped and premultiplied again", juce::Image::ARGB, { 128, 50, 0, 128 }, { 128, 68, 19, 127 } },
        { "RGB maps each channel", juce::Image::RGB, { 255, 0, 128, 217 }, { 255, 38, 166, 255 } },
    };

    for (const auto& c : cases)
    {
        auto image = imageWithPixel (c.format, c.in);
        const auto drawn = applyTo (effect, image);
        // Taken from the source image, not from the drawn one, since the mapping happens in place.
        const auto mapped = rawPixel (image, 2, 2);

        EXPECT_EQ (mapped.getAlpha(), c.expected.getAlpha()) << c.label;
        EXPECT_EQ (mapped.getRed(), c.expected.getRed()) << c.label;
        EXPECT_EQ (mapped.getGreen(), c.expected.getGreen()) << c.label;
        EXPECT_EQ (mapped.getBlue(), c.expected.getBlue()) << c.label;

        // The mapped image is what reaches the destination.
        const auto shown = drawn.getPixelAt (2, 2);
        // For a translucent pixel getPixelAt() returns unpremultiplied colour, which cannot be
        // compared with the premultiplied expectation.
        if (c.in.getAlpha() == 255)
        {
            EXPECT_EQ (shown.getRed(), c.expected.getRed()) << c.label;
        }
    }

    // Other formats are drawn unchanged.
    auto mask = imageWithPixel (juce::Image::SingleChannel, { 100, 0, 0, 0 });
    // The returned picture is ignored: the check is that the mask itself keeps 100, where mapping
    // would have made it 138.
    applyTo (effect, mask);
    EXPECT_EQ (mask.getPixelAt (1, 1).getAlpha(), 100);
}

TEST (ObrentaGraphicsEffect, OnlyTheClippedAreaIsMappedAndTheImageIsDrawnAtTheGivenOpacity)
{
    ObrentaGraphicsEffect effect;
    effect.setBrightnessContrast (0.3f, 0.0f);

    auto image = imageWithPixel (juce::Image::ARGB, { 255, 100, 100, 100 });
    juce::Image destination (juce::Image::ARGB, 4, 4, true, juce::SoftwareImageType());
    {
        // The inner block ends the Graphics before the destination is read.
        juce::Graphics g (destination);
        // Keeps columns 0 and 1, so x = 1 below is inside the clip and x = 3 outside.
        g.reduceClipRegion (0, 0, 2, 4);
        effect.applyEffect (image, g, 2.0f, 0.5f);
    }

    EXPECT_EQ (rawPixel (image, 1, 1).getRed(), 138) << "inside the clip";
    EXPECT_EQ (rawPixel (image, 3, 1).getRed(), 100) << "outside the clip";
    // Half of 255 is 127.5, so either rounding is accepted.
    EXPECT_NEAR (destination.getPixelAt (1, 1).getAlpha(), 128, 1) << "drawn at half opacity";
    EXPECT_EQ (destination.getPixelAt (3, 1).getAlpha(), 0) << "nothing drawn outside the clip";

    // A disabled effect still draws the picture, untouched.
    ObrentaGraphicsEffect off;
    auto plain = imageWithPixel (juce::Image::ARGB, { 255, 100, 100, 100 });
    const auto drawn = applyTo (off, plain);
    EXPECT_EQ (drawn.getPixelAt (0, 0).getRed(), 100);
    EXPECT_EQ (drawn.getPixelAt (0, 0).getAlpha(), 255);
}
