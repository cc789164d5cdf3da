/*
 * Turns two adjustments into a lookup table once, then runs the pixels of the visible image area
 * through it at each paint and draws the result. While both adjustments are 0 the pixel pass is
 * skipped and the image is drawn as it came.
 */
#include "plugin/editor/ObrentaGraphicsEffect.h"

#include <cmath>

namespace
{
float saneAdjustment (float value)
{
    // The finite test must come first, since clamping lets a NaN through. Infinity also becomes 0,
    // not the limit.
    return std::isfinite (value) ? juce::jlimit (-ObrentaGraphicsEffect::adjustmentLimit, ObrentaGraphicsEffect::adjustmentLimit, value)
                                 : 0.0f;
}
} // namespace

ObrentaGraphicsEffect::~ObrentaGraphicsEffect() = default;

void ObrentaGraphicsEffect::setBrightnessContrast (float brightness, float contrast)
{
    brightness = saneAdjustment (brightness);
    contrast = saneAdjustment (contrast);
    enabled = brightness != 0.0f || contrast != 0.0f;

    if (! enabled)
    {
        // An identity table keeps getTable meaningful while the effect is off.
        for (int value = 0; value < 256; ++value)
            table[(size_t) value] = (std::uint8_t) value;

        return;
    }

    // The usual contrast factor: it pivots on 128; brightness then shifts by up to half of 128.
    const float scaledContrast = contrast * 100.0f;
    // The clamp keeps scaledContrast within -50..50, so the divisor cannot reach zero. Contrast
    // 0.5 gives a factor of about 1.48: level 178 lies 50 above the pivot and maps to 202.
    const float factor = ((scaledContrast + 255.0f) * 259.0f) / ((259.0f - scaledContrast) * 255.0f);
    const float shift = brightness * 128.0f;

    for (int value = 0; value < 256; ++value)
    {
        const float mapped = ((float) (value - 128)) * factor + 128.0f + shift;
        // Clamping comes before the narrowing cast, which would otherwise wrap: level 200 with
        // brightness 0.5 and no contrast gives 264 and is stored as 255.
        table[(size_t) value] = (std::uint8_t) (int) juce::jlimit (0.0f, 255.0f, mapped);
    }
}

void ObrentaGraphicsEffect::applyEffect (juce::Image& image, juce::Graphics& g, float, float alpha)
{
    if (enabled)
    {
        // The image is drawn at 0, 0 below, so the clip bounds can be used directly as image
        // coordinates.
        const auto area = image.getBounds().getIntersection (g.getClipBounds());

        if (area.getWidth() > 0 && area.getHeight() > 0)
            mapPixels (image, area);
    }

    g.setOpacity (alpha);
    g.drawImageAt (image, 0, 0, false);
}

void ObrentaGraphicsEffect::mapPixels (juce::Image& image, juce::Rectangle<int> area) const
{
    const auto format = image.getFormat();

    if (format != juce::Image::ARGB && format != juce::Image::RGB)
        return;

    const juce::Image::BitmapData pixels (image, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                          juce::Image::BitmapData::readWrite);

    for (int y = 0; y < pixels.height; ++y)
    {
        for (int x = 0; x < pixels.width; ++x)
        {
            auto* data = pixels.getPixelPointer (x, y);

            if (format == juce::Image::RGB)
            {
                auto* pixel = reinterpret_cast<juce::PixelRGB*> (data);
                pixel->setARGB (255, table[pixel->getRed()], table[pixel->getGreen()], table[pixel->getBlue()]);
                continue;
            }

            auto* pixel = reinterpret_cast<juce::PixelARGB*> (data);
            const auto pixelAlpha = pixel->getAlpha();

            // Nothing is drawn here: leave it, so transparent areas stay exactly transparent.
            if (pixelAlpha == 0)
                continue;

            const auto partial = pixelAlpha < 255;

            // Colours are stored multiplied by alpha, but the table expects full-range levels. At
            // alpha 128 a stored 64 stands for about 127, so it is divided out before the lookup
            // and multiplied back after.
            if (partial)
                pixel->unpremultiply();

            pixel->setARGB (pixelAlpha, table[pixel->getRed()], table[pixel->getGreen()], table[pixel->getBlue()]);

            if (partial)
                pixel->premultiply();
        }
    }
}
