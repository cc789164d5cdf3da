/*
 * Painting starts from a knob area and a 0..1 proportion, which go through the virtual drawKnob to
 * one of two renderers chosen by vectorLook. The filmstrip renderer finds its own frame index and
 * copies it from the strip. The vector renderer takes its geometry from the style as fractions of
 * one length, d, and paints back to front, so each layer may cover the ones before it. The value
 * text keeps its last font height in resolvedFontHeight, which the inline editor's bounds read
 * later to size themselves.
 */
#include <cmath>

#include "framework/ui/TivornKnob.h"

// How a knob paints itself: a filmstrip frame, or the vector knob of its KnobStyle, then the
// value text inside it.

namespace tivorn
{
namespace
{
constexpr float disabledAlpha = 0.5f;
constexpr float disabledTextAlpha = 0.55f;
constexpr float hoverBrightening = 0.05f;
constexpr float maximumValueTextHeight = 14.0f;
constexpr float minimumValueTextHeight = 6.0f;

// With y pointing down, growing angles turn clockwise: the default start angle 2.356 lies at the
// lower left, and the default end angle 7.069, one turn past 0.785, at the lower right.
juce::Point<float> pointAt (juce::Point<float> centre, float angle, float radius)
{
    return centre + juce::Point<float> (std::cos (angle), std::sin (angle)) * radius;
}

juce::Rectangle<float> circleAt (juce::Point<float> centre, float diameter)
{
    return juce::Rectangle<float> (diameter, diameter).withCentre (centre);
}

/** The rectangle shrunk by the amounts on each side, its size never below 0, centred as before. */
juce::Rectangle<float> inset (juce::Rectangle<float> area, float dx, float dy)
{
    // A side of 10 inset by 6 would come out as -2; it becomes 0 instead, so an oversized style
    // inset collapses the shape onto its centre.
    const auto width = juce::jmax (area.getWidth() - 2.0f * dx, 0.0f);
    const auto height = juce::jmax (area.getHeight() - 2.0f * dy, 0.0f);
    return juce::Rectangle<float> (width, height).withCentre (area.getCentre());
}

juce::ColourGradient linearGradient (juce::Colour from, juce::Point<float> start, juce::Colour to, juce::Point<float> end)
{
    // The final false asks for a linear gradient, not a radial one.
    return juce::ColourGradient (from, start, to, end, false);
}
} // namespace

juce::Rectangle<float> TivornKnob::getKnobArea() const
{
    if (vectorLook)
    {
        // Only the label mode gives up height. The gap is divided by the display scale but the
        // label height is not: height 100, gap 10 and scale 2 leave 100 - 16 - 5 = 79.
        const auto height = displayMode != labelBelow
                                ? (float) getHeight()
                                : juce::jmax ((float) getHeight() - (float) labelHeight - labelGap / (float) scale, 0.0f);
        return { sideMargin, 0.0f, juce::jmax ((float) getWidth() - 2.0f * sideMargin, 0.0f), height };
    }

    // The filmstrip area comes from the picture, not from the component's size: a frame 120 pixels
    // wide at scale 2 covers 60 units.
    return { sideMargin, 0.0f, (float) frameWidth / (float) scale, (float) frameHeight / (float) scale };
}

float TivornKnob::paintProportion()
{
    // The external source holds a step index, not a proportion, so it is divided by the last
    // index: value 3 of 5 steps gives 0.75.
    if (externalFrameEnabled && externalFrameSource != nullptr)
    {
        int frames = lastFrame + 1;

        if (parameter != nullptr)
            frames = parameter->getNumSteps();

        // With one step or none the division has no valid divisor, so the knob falls back to its
        // own value.
        if (frames > 1)
            return juce::jlimit (0.0f, 1.0f, externalFrameSource->load() / (float) (frames - 1));
    }

    // An empty range has no proportion to convert to, so it counts as 0.
    if (getMaximum() > getMinimum())
        return (float) juce::jlimit (0.0, 1.0, valueToProportionOfLength (getValue()));

    return 0.0f;
}

void TivornKnob::paint (juce::Graphics& g)
{
    drawKnob (g, getKnobArea(), paintProportion());
}

bool TivornKnob::drawKnob (juce::Graphics& g, juce::Rectangle<float> area, float proportion)
{
    return vectorLook ? drawVectorKnob (g, area, proportion) : drawFilmstrip (g, area);
}

bool TivornKnob::drawFilmstrip (juce::Graphics& g, juce::Rectangle<float> area)
{
    // Returning false tells an overriding drawKnob that there is no picture to draw on top of.
    if (! filmstrip.isValid() || frameCount <= 0)
        return false;

    auto frame = currentFrame();

    // Here the source's value is used directly as a frame number, rounded to the nearest, and
    // replaces the frame found from the knob's value.
    if (externalFrameEnabled && externalFrameSource != nullptr)
        frame = juce::roundToInt (externalFrameSource->load());

    // The external value is not bounded by its source, so the limit has to come after it has been
    // read.
    frame = juce::jlimit (0, lastFrame, frame);

    // Source offsets are in picture pixels, unscaled: frame 3 of a vertical strip with 60-pixel
    // frames starts at y = 180.
    const auto sourceX = horizontalStrip ? frame * frameWidth : 0;
    const auto sourceY = horizontalStrip ? 0 : frame * frameHeight;
    // The destination is truncated to whole units, and the frame is stretched or shrunk to fit it.
    g.drawImage (filmstrip, (int) area.getX(), (int) area.getY(), (int) area.getWidth(), (int) area.getHeight(),
                 sourceX, sourceY, frameWidth, frameHeight);
    return true;
}

bool TivornKnob::drawVectorKnob (juce::Graphics& g, juce::Rectangle<float> area, float proportion)
{
    if (area.getWidth() <= 0.0f || area.getHeight() <= 0.0f)
    {
        // With no width or height the text box is too small as well, so nothing appears, yet the
        // result is still true, unlike a missing filmstrip.
        drawValueText (g, area, style);
        return true;
    }

    const auto& s = style;
    // One pixel is kept free on each edge, so a 70 by 70 area gives d = 68. In an oblong area the
    // knob stays round and centred.
    const auto inner = area.reduced (1.0f);
    const auto centre = inner.getCentre();
    const auto d = juce::jmin (inner.getWidth(), inner.getHeight());
    const auto alpha = isEnabled() ? 1.0f : disabledAlpha;
    const auto hovered = isMouseOverOrDragging();
    const auto valueColour = hovered ? s.valueColour.brighter (hoverBrightening) : s.valueColour;
    const auto pointerColour = hovered ? s.pointerColour.brighter (hoverBrightening) : s.pointerColour;
    const auto travel = s.endAngle - s.startAngle;
    // With the default angles the travel is 4.712, three quarters of a turn, so proportion 0.5
    // gives 2.356 + 2.356 = 4.712, which points straight up.
    const auto valueAngle = s.startAngle + proportion * travel;

    // Fades plain colours for a disabled knob. Gradients do not go through setColour, so their
    // stops must be multiplied by alpha one by one further down.
    auto fill = [&g, alpha] (juce::Colour colour) { g.setColour (colour.withMultipliedAlpha (alpha)); };

    // End dots.
    if (s.endDotsVisible)
    {
        for (const auto angle : { s.startAngle, s.endAngle })
        {
            const auto dot = circleAt (pointAt (centre, angle, s.endDotDistance * d), 2.0f * s.endDotRadius * d);
            fill (s.endDotShadowColour);
            g.fillEllipse (dot.translated (0.0f, 0.8f));
            fill (s.endDotColour);
            g.fillEllipse (dot);
        }
    }

    // Ticks.
    if (s.ticksVisible && s.tickCount > 0)
    {
        auto from = 0.0f, to = 1.0f;

        if (s.endDotsVisible && s.ticksClearEndDots)
        {
            // With 25 ticks the clearance is 1/26, and the ticks spread over the remaining 24/26
            // are also 1/26 apart, so the gap to each end dot equals the gap between ticks. A
            // positive tickEndInset widens the end gaps; a negative one counts as 0.
            const auto clearance = 1.0f / (float) (s.tickCount + 1) + juce::jmax (s.tickEndInset, 0.0f);
            from = clearance;
            to = 1.0f - clearance;
        }

        const auto width = juce::jmax (s.tickWidth * d, 1.0f);

        for (int i = 0; i < s.tickCount; ++i)
        {
            // A single tick goes in the middle of the span, which also avoids dividing by
            // tickCount - 1 = 0.
            const auto u = s.tickCount == 1 ? from + (to - from) / 2.0f
                                            : from + (to - from) * (float) i / (float) (s.tickCount - 1);
            const auto angle = s.startAngle + u * travel;
            const auto start = pointAt (centre, angle, (s.tickOuterRadius - s.tickLength) * d);
            const auto end = pointAt (centre, angle, s.tickOuterRadius * d);

            fill (s.tickShadowColour);
            g.drawLine ({ start.translated (0.0f, 0.7f), end.translated (0.0f, 0.7f) }, width);

            auto colour = s.tickColour;

            // The tint covers ticks from the start angle up to and including the value, in bipolar
            // styles too.
            if (u <= proportion && s.tickTintAmount > 0.0f)
                colour = colour.interpolatedWith (valueColour, s.tickTintAmount);

            fill (colour);
            g.drawLine ({ start, end }, width);
        }
    }

    // Body.
    const auto body = circleAt (centre, s.bodyDiameter * d);
    // Gradient points and highlights are placed as fractions of the body's own width, so they
    // follow bodyDiameter.
    const auto b = body.getWidth();
    fill (s.bodyShadowColour);
    g.fillEllipse (body.translated (0.0f, 0.022f * d));

    {
        auto gradient = linearGradient (s.bodyTopColour.withMultipliedAlpha (alpha), { body.getX() + 0.24f * b, body.getY() + 0.14f * b },
                                        s.bodyBottomColour.withMultipliedAlpha (alpha), { body.getX() + b, body.getY() + b });
        gradient.addColour (0.5, s.bodyMiddleColour.withMultipliedAlpha (alpha));
        g.setGradientFill (gradient);
        g.fillEllipse (body);
    }

    const auto rim = inset (body, s.rimInset * d, s.rimInset * d);

    if (s.rimWidth > 0.0f)
    {
        fill (s.rimColour);
        g.drawEllipse (rim, s.rimWidth * d);
        fill (s.rimHighlightColour);
        g.drawEllipse (rim.translated (0.0f, -0.4f), 0.38f * s.rimWidth * d);
    }

    fill (s.bodyHighlightColour);
    g.fillEllipse (body.getX() + 0.18f * b, body.getY() + 0.09f * b, juce::jmax (b - 0.36f * b, 0.0f), 0.14f * b);
    fill (s.bodyOutlineColour);
    g.drawEllipse (body, 1.0f);

    // Value ring or arcs.
    if (s.valueArcVisible)
    {
        const auto ring = inset (body, s.arcInset * d, s.arcInset * d);
        const auto width = juce::jmax (s.arcWidth * d, 1.0f);

        // Without arc mode the ring is a full circle whatever the value is. The track lies exactly
        // under the value colour and shows only where that colour is translucent, as on a disabled
        // knob.
        if (! s.arcMode)
        {
            fill (s.arcTrackColour);
            g.drawEllipse (ring, width);
            fill (valueColour);
            g.drawEllipse (ring, width);
        }
        else
        {
            drawValueArc (g, ring, s.startAngle, s.endAngle, s.arcTrackColour, width, alpha);

            if (! s.bipolar)
            {
                if (proportion > 0.0f)
                    drawValueArc (g, ring, s.startAngle, valueAngle, valueColour, width, alpha);
            }
            else
            {
                // Bipolar arcs grow from the middle of the travel: with default angles, proportion
                // 0.75 runs from 4.712 to 5.890. Below the middle the two ends swap, so the arc
                // still goes from the earlier angle to the later. Between 0.499 and 0.501 a sliver
                // of 0.004 of the travel marks the centre.
                const auto middle = s.startAngle + travel / 2.0f;

                if (proportion > 0.501f)
                    drawValueArc (g, ring, middle, valueAngle, valueColour, width, alpha);
                else if (proportion < 0.499f)
                    drawValueArc (g, ring, valueAngle, middle, valueColour, width, alpha);
                else
                    drawValueArc (g, ring, middle - 0.002f * std::abs (travel), middle + 0.002f * std::abs (travel),
                                  valueColour, width, alpha);
            }
        }
    }

    // Cap.
    const auto cap = inset (body, s.capInset * d, s.capInset * d);
    // By default the cap is 0.78 - 2 * 0.245 = 0.29 d wide and the value ring 0.40 d, so the cap,
    // though painted later, leaves the ring visible. A smaller capInset can cover it.
    const auto k = cap.getWidth();
    fill (s.capShadowColour);
    g.fillEllipse (cap.translated (0.0f, 0.012f * d));
    fill (s.capRingColour);
    // The stroke is centred on an ellipse 0.01 d outside the cap and is 0.02 d wide, so its inner
    // edge meets the cap's edge.
    g.drawEllipse (cap.expanded (0.01f * d), 0.02f * d);

    {
        auto gradient = linearGradient (s.capTopColour.withMultipliedAlpha (alpha), { cap.getX() + 0.32f * k, cap.getY() + 0.18f * k },
                                        s.capBottomColour.withMultipliedAlpha (alpha), { cap.getX() + 0.88f * k, cap.getY() + k });
        gradient.addColour (0.55, s.capMiddleColour.withMultipliedAlpha (alpha));
        g.setGradientFill (gradient);
        g.fillEllipse (cap);
    }

    fill (s.capHighlightColour);
    g.fillEllipse (cap.getX() + 0.18f * k, cap.getY() + 0.13f * k, juce::jmax (k - 0.36f * k, 0.0f), 0.18f * k);
    fill (s.capOutlineColour);
    g.drawEllipse (cap, 1.0f);

    // Pointer.
    {
        const auto width = juce::jmax (s.pointerWidth * d, 2.0f);
        const auto innerRadius = s.pointerInnerRadius * d;
        auto outerRadius = (s.pointerInnerRadius + s.pointerLength) * d;

        // Visible ticks limit the pointer's reach. The defaults give 0.12 + 0.28 = 0.40 d against
        // a limit of 0.49 - 0.048 - 0.022 = 0.42 d, so nothing is cut.
        if (s.ticksVisible)
            outerRadius = juce::jmin (outerRadius, (s.tickOuterRadius - s.tickLength - s.pointerTickGap) * d);

        // Applied after the tick limit and therefore stronger: the pointer keeps at least its own
        // width in length, even if it then reaches the ticks.
        outerRadius = juce::jmax (outerRadius, innerRadius + width);

        const auto from = pointAt (centre, valueAngle, innerRadius);
        const auto to = pointAt (centre, valueAngle, outerRadius);
        const juce::Point<float> shadowOffset (0.8f, 1.0f);
        // The shadow is one pixel wider than the pointer, and the core takes about a third of the
        // width, leaving the pointer colour as a border around it.
        drawPointerLine (g, s.pointerShadowColour.withMultipliedAlpha (alpha), from + shadowOffset, to + shadowOffset, width + 1.0f);
        drawPointerLine (g, pointerColour.withMultipliedAlpha (alpha), from, to, width);
        drawPointerLine (g, s.pointerCoreColour.withMultipliedAlpha (alpha), from, to, 0.32f * width);
    }

    // Centre dot.
    if (s.centreDotVisible)
    {
        const auto radius = s.centreDotRadius * d;
        const auto dot = circleAt (centre, 2.0f * radius);
        fill (s.centreDotShadowColour);
        g.fillEllipse (dot.translated (0.0f, 0.8f));
        fill (s.centreDotColour);
        g.fillEllipse (dot);

        // The core is 1.36 radii wide inside a dot of 2, so a ring of centreDotColour stays
        // visible around it.
        const auto core = inset (dot, 0.32f * radius, 0.32f * radius);
        const auto i = core.getWidth();
        g.setGradientFill (linearGradient (s.centreDotTopColour.withMultipliedAlpha (alpha), { core.getX() + 0.3f * i, core.getY() + 0.2f * i },
                                           s.centreDotBottomColour.withMultipliedAlpha (alpha), { core.getX() + i, core.getY() + i }));
        g.fillEllipse (core);
        fill (s.centreDotOutlineColour);
        g.drawEllipse (dot, 1.0f);
    }

    drawValueText (g, area, style);
    return true;
}

void TivornKnob::drawValueArc (juce::Graphics& g, juce::Rectangle<float> ring, float fromAngle, float toAngle,
                               juce::Colour colour, float width, float alpha) const
{
    // Path arcs count from twelve o'clock; the style's angles from three o'clock.
    juce::Path arc;
    // The quarter turn added converts between the two conventions: straight up is 4.712 in the
    // style and 6.283, a full turn from twelve o'clock, in the path.
    arc.addCentredArc (ring.getCentreX(), ring.getCentreY(), ring.getWidth() / 2.0f, ring.getHeight() / 2.0f, 0.0f,
                       fromAngle + juce::MathConstants<float>::halfPi, toAngle + juce::MathConstants<float>::halfPi, true);
    g.setColour (colour.withMultipliedAlpha (alpha));
    g.strokePath (arc, juce::PathStrokeType (width, juce::PathStrokeType::curved,
                                             style.roundArcEnds ? juce::PathStrokeType::rounded : juce::PathStrokeType::butt));
}

void TivornKnob::drawPointerLine (juce::Graphics& g, juce::Colour colour, juce::Point<float> from, juce::Point<float> to, float width)
{
    juce::Path line;
    line.startNewSubPath (from);
    line.lineTo (to);
    g.setColour (colour);
    g.strokePath (line, juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

juce::Rectangle<float> TivornKnob::valueTextBox (juce::Rectangle<float> area) const
{
    // The inset is a fraction of each side: 0.2 of a 70 by 70 area leaves 42 by 42. From 0.5
    // upwards the box is empty.
    const auto dx = style.valueTextInset * area.getWidth();
    const auto dy = style.valueTextInset * area.getHeight();
    return { area.getX() + dx, area.getY() + dy, juce::jmax (area.getWidth() - 2.0f * dx, 0.0f),
             juce::jmax (area.getHeight() - 2.0f * dy, 0.0f) };
}

void TivornKnob::drawValueText (juce::Graphics& g, juce::Rectangle<float> area, const KnobStyle& knobStyle)
{
    // While the value is being typed inside the knob, the painted text would show behind the
    // editor.
    if (! knobStyle.valueTextVisible || inlineEditing)
        return;

    // The parameter is given the normalised value and a maximum text length of 4; trimming comes
    // before the tests for empty and "na" below.
    const auto text = (parameter != nullptr ? parameter->getText ((float) getValue(), 4) : getTextFromValue (getValue())).trim();

    if (text.isEmpty() || text == "na")
        return;

    const auto box = valueTextBox (area);

    if (box.getWidth() <= 6.0f || box.getHeight() <= 6.0f)
        return;

    // For a 70 by 70 area, 0.24 * 70 = 16.8 is cut to 14, and a box 42 wide would allow 24.4, so
    // the font is 14 high. The minimum of 6 is applied last and wins over the box limits.
    auto height = knobStyle.valueTextHeight > 0.0f ? knobStyle.valueTextHeight * area.getHeight() : maximumValueTextHeight;
    height = juce::jmin (height, maximumValueTextHeight, box.getHeight());
    const auto fontHeight = juce::jmax (juce::jmin (0.58f * box.getWidth(), height), minimumValueTextHeight);

    // The font is remade only when its height really changes; the initial height of -1 lies
    // outside the tolerance of any usable height.
    if (std::abs (fontHeight - resolvedFontHeight) > 0.05f)
    {
        resolvedValueFont = resolvedValueFont.withHeight (fontHeight);
        resolvedFontHeight = fontHeight;
    }

    const auto textAlpha = isEnabled() ? 1.0f : disabledTextAlpha;
    g.setFont (resolvedValueFont);
    g.setColour (knobStyle.valueTextShadowColour.withMultipliedAlpha (textAlpha));
    g.drawFittedText (text, box.translated (0.0f, area.getHeight() > 40.0f ? 1.0f : 0.6f).toNearestInt(),
                      juce::Justification::centred, 1);
    g.setColour (knobStyle.valueTextColour.withMultipliedAlpha (textAlpha));
    g.drawFittedText (text, box.toNearestInt(), juce::Justification::centred, 1);
}

juce::Rectangle<int> TivornKnob::getInlineEditorBounds()
{
    const auto box = valueTextBox (getKnobArea());
    const auto boxWidth = juce::roundToInt (box.getWidth());
    // Both branches give 44 at the threshold, so the width does not jump: a box of 31 or 32 gives
    // 44, and a box of 42 gives 54.
    const auto width = boxWidth < 32 ? 44 : boxWidth + 12;
    // A resolved font height of 14 gives 18, the same as the fallback used before any height has
    // been resolved.
    const auto fontBased = resolvedFontHeight > 0.0f ? (int) std::ceil (resolvedFontHeight + 4.0f) : 18;
    const auto height = juce::jmax (fontBased, juce::roundToInt (box.getHeight()));
    const juce::Rectangle<int> bounds (juce::roundToInt (box.getCentreX()) - width / 2,
                                       juce::roundToInt (box.getCentreY()) - height / 2, width, height);
    // The editor may be larger than the text box but not than the component: on a knob 20 wide,
    // the 44 is cut to 20.
    return bounds.getIntersection (getLocalBounds());
}
} // namespace tivorn
