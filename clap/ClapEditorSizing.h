#pragma once

#include <cstdint>

namespace juce
{
class ComponentBoundsConstrainer;
}

namespace qvclap
{
/** A window size in the host's physical pixels. */
struct PixelSize
{
    uint32_t width = 0;
    uint32_t height = 0;

    bool operator== (const PixelSize& other) const noexcept { return width == other.width && height == other.height; }
    bool operator!= (const PixelSize& other) const noexcept { return ! operator== (other); }
};

/** The sizes an editor accepts, in its own logical pixels: what its constrainer states. */
struct EditorSizeLimits
{
    int minimumWidth = 1;
    int minimumHeight = 1;
    int maximumWidth = 0x3fffffff;
    int maximumHeight = 0x3fffffff;
    /** Width over height; 0 leaves the proportions free. */
    double aspectRatio = 0.0;

    static EditorSizeLimits from (const juce::ComponentBoundsConstrainer* constrainer) noexcept;
};

/** X11 window sides are 16-bit; servers refuse more than this. */
inline constexpr uint32_t largestWindowSide = 32767;

/** The nearest size to `requested` (physical pixels) that an editor with these limits can take
    at this scale: the largest one that fits inside the request, or the smallest allowed when the
    request is smaller. With a fixed aspect ratio the height follows the width. Feeding a result
    back gives the same result, so a host that adjusts on every step of a drag does not creep. */
PixelSize adjustToLimits (const EditorSizeLimits& limits, double scale, PixelSize requested) noexcept;

/** An aspect ratio as the smallest pair of whole numbers that gives it (480/460 gives 24 : 23);
    ratios that need numbers above 10000 come out as the nearest n : 10000, and no ratio as 0 : 0. */
PixelSize aspectRatioAsWholeNumbers (double aspectRatio) noexcept;
} // namespace qvclap
