/*
 * Turns an editor's logical size limits into physical pixel sizes that a window can have.
 * EditorSizeLimits::from reads the limits once and cleans them, so adjustToLimits can rely on
 * ordered ranges and on a ratio that is either positive or 0. The functions keep no state, and
 * equal inputs give equal results.
 */
#include "clap/ClapEditorSizing.h"

#include <algorithm>
#include <cmath>

#include <juce_gui_basics/juce_gui_basics.h>

namespace qvclap
{
EditorSizeLimits EditorSizeLimits::from (const juce::ComponentBoundsConstrainer* constrainer) noexcept
{
    EditorSizeLimits limits;
    if (constrainer == nullptr)
        return limits;

    // Each maximum is raised to at least its minimum, since the clamps in adjustToLimits need
    // ordered bounds.
    limits.minimumWidth = std::max (1, constrainer->getMinimumWidth());
    limits.minimumHeight = std::max (1, constrainer->getMinimumHeight());
    limits.maximumWidth = std::max (limits.minimumWidth, constrainer->getMaximumWidth());
    limits.maximumHeight = std::max (limits.minimumHeight, constrainer->getMaximumHeight());

    const auto aspect = constrainer->getFixedAspectRatio();
    limits.aspectRatio = std::isfinite (aspect) && aspect > 0.0 ? aspect : 0.0;
    return limits;
}

namespace
{
int64_t windowSide (double pixels) noexcept
{
    // The clamp comes before the cast because converting a double that int64_t can't hold is
    // undefined; NaN and infinity give 1.
    return std::isfinite (pixels) ? (int64_t) std::clamp (pixels, 1.0, (double) largestWindowSide) : 1;
}
} // namespace

PixelSize adjustToLimits (const EditorSizeLimits& limits, double scale, PixelSize requested) noexcept
{
    // The limits in physical pixels; the tolerance keeps 240 x 1.25 from becoming 301.
    const auto lowestWidth = windowSide (std::ceil (limits.minimumWidth * scale - 1.0e-9));
    // Rounding inwards can cross the bounds: a side fixed at 101 and scaled by 1.25 is 126.25, so
    // the lowest is 127 and the highest 126. The max makes both 127.
    const auto highestWidth = std::max (lowestWidth, windowSide (std::floor (limits.maximumWidth * scale + 1.0e-9)));
    const auto lowestHeight = windowSide (std::ceil (limits.minimumHeight * scale - 1.0e-9));
    const auto highestHeight = std::max (lowestHeight, windowSide (std::floor (limits.maximumHeight * scale + 1.0e-9)));

    const auto width = (int64_t) requested.width;
    const auto height = (int64_t) requested.height;
    const auto aspect = limits.aspectRatio;

    if (! (aspect > 0.0))
        return { (uint32_t) std::clamp (width, lowestWidth, highestWidth), (uint32_t) std::clamp (height, lowestHeight, highestHeight) };

    // Rounding half up never decreases with the width, so "the widest width whose height fits"
    // is well defined and a result fed back finds itself again.
    const auto heightFor = [aspect] (int64_t w) { return std::max<int64_t> (1, (int64_t) std::floor ((double) w / aspect + 0.5)); };
    const auto widthCap = std::min (width, highestWidth);
    const auto heightCap = std::min (height, highestHeight);

    // This is only a first guess, which the two loops correct. With aspect 2 and a request of 100
    // x 30 it gives 61, whose height rounds to 31, so one step back yields 60 x 30.
    auto result = std::min (widthCap, (int64_t) std::floor (((double) heightCap + 0.5) * aspect));
    while (result > 1 && heightFor (result) > heightCap)
        --result;
    while (result < widthCap && heightFor (result + 1) <= heightCap)
        ++result;

    // The minimums win over the request here, so the result may be larger than what was asked for.
    result = std::max (result, lowestWidth);
    while (result < highestWidth && heightFor (result) < lowestHeight)
        ++result;

    return { (uint32_t) result, (uint32_t) std::min<int64_t> (heightFor (result), largestWindowSide) };
}

PixelSize aspectRatioAsWholeNumbers (double aspectRatio) noexcept
{
    constexpr uint32_t largest = 10000;
    if (! std::isfinite (aspectRatio) || aspectRatio <= 0.0)
        return {};

    // Heights rise from 1, so the first match is the smallest pair: 1.5 fails at height 1 and
    // gives 3 : 2 at height 2.
    for (uint32_t height = 1; height <= largest; ++height)
    {
        const auto width = std::llround (aspectRatio * height);
        if (width >= 1 && width <= largest && std::abs ((double) width / height - aspectRatio) <= 1.0e-12 * aspectRatio)
            return { (uint32_t) width, height };
    }

    return { (uint32_t) std::clamp<long long> (std::llround (aspectRatio * largest), 1, UINT32_MAX), largest };
}
} // namespace qvclap
