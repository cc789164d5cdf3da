/*
 * Shows and edits a 128-point curve with two loop markers, a playhead and a row of waveform cells.
 * Mouse positions are turned into point numbers and values by one Geometry, computed afresh from
 * the component's size, which painting uses too, so hits and drawing agree. A press selects a
 * waveform, grabs a marker or starts drawing; drags continue the last two until release. Loop
 * points are changed here and then reported, whereas drawn segments and waveform choices are only
 * reported, leaving the receiver to supply the new points.
 */
#include "plugin/editor/LfoWaveformEditor.h"

#include <cfloat>
#include <cmath>

namespace
{
constexpr float markerReach = 7.0f;
constexpr float touchMarkerReach = 14.0f;
// Leaves one pixel on either side of the playhead's largest disc, which is 15 wide.
constexpr float playheadRepaintSide = 17.0f;
const juce::Colour curveFill { 0xff111318 };
const juce::Colour outsideLoopShade = juce::Colour (0xff090a0d).withAlpha (0.72f);

bool isFinite (juce::Point<float> position) { return std::isfinite (position.x) && std::isfinite (position.y); }

/** True when the two positions are the same within float rounding. */
bool samePosition (float a, float b)
{
    const auto difference = std::abs (a - b);
    // The relative test scales with the values, and the FLT_MIN test covers values at or next to
    // zero, where a relative tolerance shrinks to nothing.
    return difference <= FLT_MIN || difference <= FLT_EPSILON * juce::jmax (std::abs (a), std::abs (b));
}

// Adds five level treads of equal width, joined by vertical risers. Levels are in units of 5
// pixels around the middle: 0.8 lies 4 pixels above it, and a width of 50 gives treads of 10.
void addStaircase (juce::Path& path, const float (&levels)[5], float x, float width, float middle)
{
    for (int j = 0; j < 5; ++j)
    {
        const auto y = middle - 5.0f * levels[j];
        const auto from = x + (float) j * width / 5.0f;
        const auto to = x + (float) (j + 1) * width / 5.0f;

        if (j == 0)
            path.startNewSubPath (from, y);
        else
            path.lineTo (from, y); // the riser from the previous level

        path.lineTo (to, y);
    }
}
} // namespace

int LfoWaveformEditor::Geometry::pointAt (float x) const
{
    // On a curve 254 wide, a point spans 2 pixels, so 100 pixels from the left edge is point 50.
    // The limit is applied while the index is still a float, so a position far outside cannot
    // overflow the conversion to int.
    const auto index = std::round ((x - left) / curveWidth * 127.0f);
    return (int) juce::jlimit (0.0f, 127.0f, index);
}

float LfoWaveformEditor::Geometry::valueAt (float y) const
{
    // Full scale takes 45 percent of the height on each side of the centre, leaving a margin above
    // and below. At height 100, 18 pixels above the centre is 0.4, and anything past 45 is held at
    // 1.
    return juce::jlimit (-1.0f, 1.0f, (centreY - y) / (0.45f * curveHeight));
}

LfoWaveformEditor::LfoWaveformEditor (const juce::String& titleText, juce::Colour colour)
    : curveColour (colour)
{
    title = titleText;
    titleColour = colour;
    titleIndented = true;
    setMouseCursor (juce::MouseCursor::CrosshairCursor);
}

LfoWaveformEditor::Geometry LfoWaveformEditor::geometry() const
{
    // The lower limits keep width and height positive in a tiny or unsized component, since
    // pointAt and valueAt divide by them. A component of 300 by 200 gets a curve of 213 by 134.
    const auto width = (float) juce::jmax (getWidth() - 87, 40);
    const auto height = (float) juce::jmax (getHeight() - 66, 29);
    return { width, height, Geometry::top + height / 2.0f };
}

juce::Point<float> LfoWaveformEditor::playheadCentre (float position) const
{
    const auto g = geometry();
    const auto f = 127.0f * position;
    // Interpolates between neighbouring points: position 0.5 gives 63.5, halfway between points 63
    // and 64. At position 1 both indices are 127, so nothing is read past the table. Expects a
    // position from 0 to 1, which updatePlayhead ensures.
    const auto i0 = juce::jlimit (0, 127, (int) std::floor (f));
    const auto i1 = juce::jmin (i0, 126) + 1;
    const auto value = points[(size_t) i0] + (points[(size_t) i1] - points[(size_t) i0]) * (f - (float) i0);
    return { Geometry::left + g.curveWidth * position, g.yOfValue (value) };
}

void LfoWaveformEditor::updatePlayhead (float position)
{
    // Minus 1 stands for hidden and covers negative and non-finite positions; anything above 1
    // stops at the right end.
    const auto shown = (! std::isfinite (position) || position < 0.0f) ? -1.0f : juce::jmin (position, 1.0f);

    if (samePosition (shown, playhead))
        return;

    const auto dotArea = [this] (float at)
    {
        return juce::Rectangle<float> (playheadRepaintSide, playheadRepaintSide).withCentre (playheadCentre (at)).getSmallestIntegerContainer();
    };

    // The old dot's area must be marked before the position is overwritten. Only these two small
    // squares are repainted, not the whole editor.
    if (playhead >= 0.0f)
        repaint (dotArea (playhead));

    playhead = shown;

    if (playhead >= 0.0f)
        repaint (dotArea (playhead));
}

//==============================================================================
int LfoWaveformEditor::markerNear (juce::Point<float> position, juce::Rectangle<float> area, float reach) const
{
    if (! area.contains (position))
        return noMarker;

    const auto g = geometry();
    const auto startDistance = std::abs (position.x - g.xOfPoint ((float) loopStart));
    const auto endDistance = std::abs (position.x - g.xOfPoint ((float) loopEnd));
    // When both markers are equally far away the start marker wins.
    const auto nearer = startDistance <= endDistance ? startMarker : endMarker;
    return juce::jmin (startDistance, endDistance) <= reach ? nearer : noMarker;
}

void LfoWaveformEditor::mouseMove (const juce::MouseEvent& event)
{
    if (! isFinite (event.position))
        return;

    const auto g = geometry();
    // The curve grown by 6 px sideways and 2 px up and down, with its edges included.
    const juce::Rectangle<float> reachArea (4.0f, 32.0f, g.curveWidth + 12.0f + FLT_EPSILON, g.curveHeight + 4.0f + FLT_EPSILON);
    const auto marker = markerNear (event.position, reachArea, markerReach);

    // Repaints only when the highlight moves from one marker to another or to none, not on each
    // mouse move.
    if (marker != hoveredMarker)
    {
        hoveredMarker = marker;
        repaint();
    }

    // Set even when the hovered marker is unchanged, so a resize cursor left over from a marker
    // drag is replaced on the next move elsewhere.
    setMouseCursor (marker != noMarker ? juce::MouseCursor::LeftRightResizeCursor : juce::MouseCursor::CrosshairCursor);
}

void LfoWaveformEditor::mouseExit (const juce::MouseEvent&)
{
    hoveredMarker = noMarker;
    repaint();
}

void LfoWaveformEditor::mouseDown (const juce::MouseEvent& event)
{
    // A pointer position that is no number places nothing.
    if (! isFinite (event.position))
        return;

    const auto g = geometry();
    const auto position = event.position;
    const auto stripTop = g.stripTop();

    // The waveform row is tested first, and a press there returns without starting a drawing or a
    // marker drag.
    if (position.x >= Geometry::left && position.x <= Geometry::left + g.curveWidth && position.y >= stripTop
        && position.y <= stripTop + Geometry::stripHeight)
    {
        // The test above includes the right edge, where the division yields one cell too many; the
        // limit maps that to the last cell.
        const auto cell = juce::jlimit (0, vorl::numStandardWaveforms - 1, (int) std::floor ((position.x - Geometry::left) / g.cellWidth()));
        selectedWaveform = cell;

        if (onWaveformChosen)
            onWaveformChosen ((vorl::LfoWaveform) cell);

        repaint();
        return;
    }

    const bool touch = event.source.isTouch();
    const bool inCurve = g.curveArea().contains (position);

    // A mouse press must lie inside the curve to grab a marker, while a touch may also land a
    // little outside it and has twice the reach. With the loop start at point 0, a touch 10 pixels
    // left of the curve grabs the marker, but a mouse press there does nothing.
    if (touch || inCurve)
    {
        const auto reach = touch ? touchMarkerReach : markerReach;
        const auto area = touch ? g.curveArea().expanded (14.0f, 6.0f) : g.curveArea().expanded (6.0f, 2.0f);
        const auto marker = markerNear (position, area, reach);

        // Markers take precedence over drawing, so a press within reach of one never alters the
        // curve.
        if (marker != noMarker)
        {
            draggedMarker = marker;
            setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
            return;
        }
    }

    draggedMarker = noMarker;

    if (! inCurve)
        return;

    drawing = true;
    lastDrawPoint = g.pointAt (position.x);
    lastDrawValue = g.valueAt (position.y);
    // A hand-drawn curve matches no cell, and minus 1 leaves them all unselected.
    selectedWaveform = -1;

    // The first press reports a segment whose two ends are the same point, so a click without a
    // drag still sets one value.
    if (onPointsDrawn)
        onPointsDrawn (lastDrawPoint, lastDrawValue, lastDrawPoint, lastDrawValue);
}

void LfoWaveformEditor::mouseDrag (const juce::MouseEvent& event)
{
    if (! isFinite (event.position))
        return;

    const auto g = geometry();

    if (draggedMarker != noMarker)
    {
        // The pointer may leave the curve during a drag; pointAt then holds it at the nearest end.
        const auto point = g.pointAt (event.position.x);

        // Limited to the table as well, so that even a display copy that was never valid keeps
        // the two markers at least one point apart.
        if (draggedMarker == startMarker)
            loopStart = juce::jlimit (0, 126, juce::jmin (point, loopEnd - 1));
        else
            loopEnd = juce::jlimit (1, 127, juce::jmax (point, loopStart + 1));

        if (onLoopPointsChanged)
            onLoopPointsChanged (loopStart, loopEnd);

        repaint();
        return;
    }

    // True only for a drag that began inside the curve away from the markers, so dragging out of
    // the waveform row draws nothing.
    if (! drawing)
        return;

    const auto point = g.pointAt (event.position.x);
    const auto value = g.valueAt (event.position.y);
    selectedWaveform = -1;

    // Reports the whole segment since the last event, because a fast drag skips points: moving
    // from 20 to 35 lets the receiver fill those between. Point numbers may also run downwards.
    if (onPointsDrawn)
        onPointsDrawn (lastDrawPoint, lastDrawValue, point, value);

    lastDrawPoint = point;
    lastDrawValue = value;
}

void LfoWaveformEditor::mouseUp (const juce::MouseEvent&)
{
    drawing = false;
    draggedMarker = noMarker;
}

//==============================================================================
void LfoWaveformEditor::paint (juce::Graphics& g)
{
    // Must come first, as it fills the whole component and would cover anything drawn earlier.
    EmptyEnvelopePanel::paint (g);
    const auto geo = geometry();

    const juce::Rectangle<float> strip (Geometry::left, geo.stripTop(), geo.curveWidth, Geometry::stripHeight);

    // Playhead moves repaint only a small square inside the curve, so this test and the next skip
    // the parts that such an update cannot touch.
    if (g.clipRegionIntersects (strip.getSmallestIntegerContainer()))
        paintWaveformSelector (g);

    if (! g.clipRegionIntersects (geo.curveArea().expanded (1.0f).getSmallestIntegerContainer()))
        return;

    {
        // The rounded clip lasts for this block only. The curve's outline follows after it, on top
        // of shading, markers and playhead.
        juce::Graphics::ScopedSaveState saved (g);
        juce::Path clip;
        clip.addRoundedRectangle (geo.curveArea(), 4.0f);
        g.reduceClipRegion (clip);

        g.setColour (curveFill);
        g.fillRect (geo.curveArea());

        const auto right = Geometry::left + geo.curveWidth;
        const auto bottom = Geometry::top + geo.curveHeight;
        g.setColour (juce::Colours::white.withAlpha (0.08f));

        for (const auto fraction : { 0.25f, 0.5f, 0.75f })
            g.drawVerticalLine (juce::roundToInt (Geometry::left + geo.curveWidth * fraction), Geometry::top, bottom);

        g.setColour (juce::Colours::white.withAlpha (0.16f));
        g.drawHorizontalLine (juce::roundToInt (geo.centreY), Geometry::left, right);

        paintCurve (g, geo);

        // The shade goes over the curve but under the markers and playhead, which therefore keep
        // their full brightness outside the loop.
        const auto startX = geo.xOfPoint ((float) loopStart);
        const auto endX = geo.xOfPoint ((float) loopEnd);
        g.setColour (outsideLoopShade);
        g.fillRect (Geometry::left, Geometry::top, startX - Geometry::left, geo.curveHeight);
        g.fillRect (endX, Geometry::top, right - endX, geo.curveHeight);

        paintMarkers (g, geo);
        paintPlayhead (g, geo);
    }

    g.setColour (juce::Colours::white.withAlpha (0.14f));
    g.drawRoundedRectangle (Geometry::left + 0.5f, Geometry::top + 0.5f, geo.curveWidth - 1.0f, geo.curveHeight - 1.0f, 4.0f, 1.0f);
}

void LfoWaveformEditor::paintCurve (juce::Graphics& g, const Geometry& geo)
{
    juce::Path curve;
    curve.startNewSubPath (geo.xOfPoint (0.0f), geo.yOfValue (points[0]));

    for (int index = 1; index < numPoints; ++index)
        curve.lineTo (geo.xOfPoint ((float) index), geo.yOfValue (points[(size_t) index]));

    juce::Path area (curve);
    // Closing along the centre line fills the space between the curve and zero, upwards for
    // positive values and downwards for negative ones.
    area.lineTo (geo.xOfPoint (127.0f), geo.centreY);
    area.lineTo (geo.xOfPoint (0.0f), geo.centreY);
    area.closeSubPath();

    juce::Graphics::ScopedSaveState saved (g);
    // One pixel smaller than the outer clip on each side, so a thick stroke at the extremes stays
    // off the border.
    juce::Path inner;
    inner.addRoundedRectangle (Geometry::left + 1.0f, Geometry::top + 1.0f, geo.curveWidth - 2.0f, geo.curveHeight - 2.0f, 3.0f);
    g.reduceClipRegion (inner);

    g.setColour (curveColour.withAlpha (0.16f));
    g.fillPath (area);
    g.setColour (curveColour.brighter (0.18f));
    g.strokePath (curve, juce::PathStrokeType (1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

void LfoWaveformEditor::paintMarkers (juce::Graphics& g, const Geometry& geo)
{
    // The end marker is drawn second and so lies on top when the two are close together.
    for (const auto marker : { startMarker, endMarker })
    {
        const bool highlighted = draggedMarker == marker || hoveredMarker == marker;
        const auto x = geo.xOfPoint ((float) (marker == startMarker ? loopStart : loopEnd));
        const auto boxWidth = highlighted ? 9.0f : 7.0f;
        const auto boxHeight = highlighted ? 8.0f : 6.0f;
        const auto lineWidth = highlighted ? 2.0f : 1.0f;

        g.setColour (curveColour.brighter (0.18f).withAlpha (highlighted ? 1.0f : 0.72f));
        g.fillRoundedRectangle (juce::Rectangle<float> (boxWidth, boxHeight).withCentre ({ x, 38.0f }), 2.0f);
        // The line starts at the handle's lower edge, y 41 normally and 42 when highlighted, so a
        // translucent handle and its line do not overlap.
        const auto lineTop = 38.0f + boxHeight / 2.0f;
        g.fillRect (x - lineWidth / 2.0f, lineTop, lineWidth, Geometry::top + geo.curveHeight - lineTop);
    }
}

void LfoWaveformEditor::paintPlayhead (juce::Graphics& g, const Geometry&)
{
    if (playhead < 0.0f)
        return;

    const auto centre = playheadCentre (playhead);

    // Drawn from largest to smallest: a faint halo, then a nearly opaque disc, then a solid core.
    // Any other order would bury the smaller ones.
    for (const auto& [diameter, colour] : { std::pair { 15.0f, juce::Colours::white.withAlpha (0.18f) },
                                            std::pair { 8.0f, juce::Colours::white.withAlpha (0.95f) },
                                            std::pair { 4.5f, juce::Colours::white } })
    {
        g.setColour (colour);
        g.fillEllipse (juce::Rectangle<float> (diameter, diameter).withCentre (centre));
    }
}

//==============================================================================
juce::Path LfoWaveformEditor::makeIcon (int kind, float x, float width, float top) const
{
    // Icons are 10 pixels tall, with levels from minus 1 to 1 reaching 5 pixels either side of the
    // middle. The path is only built here; the caller strokes it.
    const auto middle = top + 5.0f;
    const auto bottom = top + 10.0f;
    juce::Path icon;

    switch (kind)
    {
        case vorl::sine:
            icon.startNewSubPath (x, middle);
            for (int j = 1; j <= 20; ++j)
                icon.lineTo (x + width * (float) j / 20.0f,
                             middle - 5.0f * std::sin (juce::MathConstants<float>::twoPi * (float) j / 20.0f));
            break;

        case vorl::triangle:
            icon.startNewSubPath (x, middle + 5.0f);
            for (int j = 1; j <= 20; ++j)
                icon.lineTo (x + width * (float) j / 20.0f,
                             middle - 5.0f * (1.0f - 4.0f * std::abs ((float) j / 20.0f - 0.5f)));
            break;

        case vorl::rampUp:
            icon.startNewSubPath (x, bottom);
            icon.lineTo (x + width, top);
            icon.lineTo (x + width, bottom);
            break;

        case vorl::rampDown:
            icon.startNewSubPath (x, bottom);
            icon.lineTo (x, top);
            icon.lineTo (x + width, bottom);
            break;

        case vorl::square:
            icon.startNewSubPath (x, top);
            icon.lineTo (x + width / 2.0f, top);
            icon.lineTo (x + width / 2.0f, bottom);
            icon.lineTo (x + width, bottom);
            break;

        case vorl::steps:
        {
            const float levels[5] { 0.55f, -0.35f, 0.8f, -0.65f, 0.15f };
            addStaircase (icon, levels, x, width, middle);
            break;
        }

        case vorl::random:
        // An unknown kind gets this icon too, so the path is never left empty.
        default:
        {
            const float levels[5] { -0.75f, 0.4f, -0.15f, 0.85f, -0.45f };
            // Ends 12 pixels early to leave room for the die that paintWaveformSelector adds at
            // the right.
            addStaircase (icon, levels, x, juce::jmax (width - 12.0f, 0.0f), middle);
            break;
        }
    }

    return icon;
}

void LfoWaveformEditor::paintWaveformSelector (juce::Graphics& g)
{
    const auto geo = geometry();
    const auto cellWidth = geo.cellWidth();
    const auto cellTop = Geometry::top + geo.curveHeight + 6.0f;
    // The icon starts 3 pixels below the cell's top; being 10 tall in a cell of 16, it has 3 left
    // beneath it as well.
    const auto iconTop = Geometry::top + geo.curveHeight + 9.0f;

    for (int kind = 0; kind < vorl::numStandardWaveforms; ++kind)
    {
        const auto x = Geometry::left + (float) kind * cellWidth;
        const bool selected = kind == selectedWaveform;
        // Insetting each cell by a pixel on both sides leaves a gap of 2 between neighbours, while
        // mouse hits still use the full cell width.
        const juce::Rectangle<float> cell (x + 1.0f, cellTop, juce::jmax (cellWidth - 2.0f, 0.0f), 16.0f);

        g.setColour (selected ? curveColour.darker (0.55f) : curveFill);
        g.fillRoundedRectangle (cell, 3.0f);
        g.setColour (selected ? curveColour.brighter (0.18f) : juce::Colours::white.withAlpha (0.22f));
        g.drawRoundedRectangle (cell, 3.0f, selected ? 1.2f : 0.8f);

        const auto iconX = x + 7.0f;
        const auto iconWidth = juce::jmax (cellWidth - 14.0f, 0.0f);
        const auto iconColour = selected ? curveColour.brighter (0.32f) : curveColour.withAlpha (0.66f);
        g.setColour (iconColour);
        g.strokePath (makeIcon (kind, iconX, iconWidth, iconTop), juce::PathStrokeType (1.15f));

        if (kind == vorl::random)
        {
            // With an icon width of 40 the staircase ends at 28 and the die covers 31.5 to 39.5.
            const auto dieX = iconX + iconWidth - 8.5f;
            g.drawRoundedRectangle (dieX, iconTop + 1.0f, 8.0f, 8.0f, 1.5f, 1.0f);

            // Offsets are the pips' top-left corners: the middle one at 3.15 with a diameter of
            // 1.7 is centred at 4, half the die's width. They take the icon colour set above.
            for (const auto& [dx, dy] : { std::pair { 1.2f, 2.2f }, std::pair { 5.1f, 2.2f }, std::pair { 3.15f, 4.15f },
                                         std::pair { 1.2f, 6.1f }, std::pair { 5.1f, 6.1f } })
                g.fillEllipse (dieX + dx, iconTop + dy, 1.7f, 1.7f);
        }
    }
}
