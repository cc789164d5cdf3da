#include "plugin/editor/TapPattern.h"

#include <cmath>

#include "plugin/editor/EditorParameters.h"
#include "plugin/processor/QuorleVorlProcessor.h"

namespace
{
const juce::Colour panelColour (0xff181a1f);
const juce::Colour panelOutlineColour (0x33ffffff);
const juce::Colour accentColour (0xffe49a55);
const juce::Colour flashColour (0xffffce92);
const juce::Colour pastEndColour (0xff090a0d);

constexpr float panelCorner = 9.0f;
constexpr float sideMarkTop = 10.0f;
constexpr float sideMarkHeight = 11.0f;
constexpr float handleCentreY = 12.0f;
constexpr float tapNumberHeight = 11.0f;
/** A tap with a level above this counts as sounding when the ping-pong sides are handed out. */
constexpr float soundingLevel = 0.00001f;

/** Every rounding of the picture goes to the nearest whole number, halves to even. */
int roundEven (double value)
{
    return (int) std::nearbyint (value);
}

bool isModifiedPress (const juce::MouseEvent& event)
{
    return event.mods.isShiftDown() || event.mods.isCtrlDown() || event.mods.isRightButtonDown();
}
} // namespace

bool TapPattern::isTapNumbered (int tap, float barWidth)
{
    // Narrow bars would crowd the numbers: then only every fourth or eighth is shown.
    if (tap == 0 || barWidth >= 18.0f)
        return true;

    return (tap + 1) % (barWidth >= 10.0f ? 4 : 8) == 0;
}

//==============================================================================
float TapPattern::Geometry::left (int tap) const
{
    return (tap % 2 != 0) ? plotMargin + step * ((float) tap + swing * 0.5f) : plotMargin + step * (float) tap;
}

float TapPattern::Geometry::handleX (int length) const
{
    return length < tapCount ? plotMargin + (float) length * step - 0.5f : right;
}

int TapPattern::Geometry::tapAt (float x) const
{
    for (int tap = 0; tap < tapCount - 1; ++tap)
        if (x < (left (tap) + barWidth + left (tap + 1)) * 0.5f)
            return tap;

    return juce::jmax (tapCount - 1, 0);
}

bool TapPattern::Geometry::isInPlot (juce::Point<float> position) const
{
    return position.x >= plotMargin && position.x < right && position.y >= plotMargin && position.y < bottom;
}

bool TapPattern::Geometry::isInSideMark (int tap, juce::Point<float> position) const
{
    const auto markLeft = left (tap) - 1.0f;
    return position.x >= markLeft && position.x < markLeft + juce::jmax (barWidth + 2.0f, 0.0f)
           && position.y >= sideMarkTop && position.y < sideMarkTop + sideMarkHeight;
}

//==============================================================================
TapPattern::TapPattern (QuorleVorlProcessor& processorToUse) : processor (processorToUse)
{
    lastMeterTime = clock();
    setTitle ("Echo tap pattern");
    setDescription ("Drag to draw levels. Drag the end handle to trim the pattern. Double-click to clear a tap. "
                    "Right-click or shift-click to swap its ping-pong side.");
}

TapPattern::~TapPattern()
{
    closeGestures();
}

TapPattern::Geometry TapPattern::makeGeometry (const EchoSnapshot& snapshot) const
{
    Geometry geometry;
    geometry.width = (float) getWidth();
    geometry.height = (float) getHeight();
    geometry.plotWidth = juce::jmax (geometry.width - 16.0f, 1.0f);
    geometry.plotHeight = juce::jmax (geometry.height - 32.0f, 1.0f);
    geometry.bottom = plotMargin + geometry.plotHeight;
    geometry.right = plotMargin + geometry.plotWidth;
    geometry.tapCount = juce::jlimit (1, numTaps, processor.getTapCount());
    geometry.activeSteps = juce::jlimit (1, geometry.tapCount, (int) snapshot.steps);
    geometry.setLength = juce::jlimit (1, geometry.tapCount, editorParameters::roundedPlainValue (*processor.echoSteps));
    geometry.swing = snapshot.swing;
    geometry.step = (geometry.plotWidth + 1.0f) / (float) geometry.tapCount;
    geometry.barWidth = geometry.tapCount > 1 ? juce::jmax (geometry.step * (1.0f - geometry.swing * 0.5f) - 1.0f, 1.0f)
                                              : juce::jmax (geometry.step - 1.0f, 1.0f);
    geometry.pingPong = snapshot.pingPong;
    geometry.topInset = snapshot.pingPong ? pingPongTopInset : plotMargin;
    return geometry;
}

//==============================================================================
int TapPattern::hitTestEndHandle (const Geometry& geometry, int modulatedLength, int setLength, bool touch,
                                  juce::Point<float> position) const
{
    const auto x = position.x;
    const auto y = position.y;

    if (y < plotMargin - 2.0f || y >= plotMargin - 2.0f + juce::jmax (geometry.plotHeight + 4.0f, 0.0f)
        || x < plotMargin - 7.0f || x >= plotMargin - 7.0f + juce::jmax (geometry.plotWidth + 14.0f, 0.0f))
        return 0;

    // The top strip is where the boxes sit: there the handles are easy to catch; lower down the
    // line must not steal strokes from the bars beside it.
    const bool nearBoxes = y <= plotMargin + 8.0f;
    const auto boxTolerance = touch ? 14.0f : 7.0f;
    const auto tolerance = nearBoxes ? boxTolerance
                                     : juce::jmin (geometry.barWidth / 4.0f,
                                                   geometry.plotWidth / (4.0f * (float) geometry.tapCount), 3.0f);

    const auto modulatedDistance = std::abs (x - geometry.handleX (modulatedLength));
    const bool modulatedHit = modulatedDistance <= tolerance;

    const bool setCandidate = nearBoxes && setLength != modulatedLength;
    const auto setDistance = std::abs (x - geometry.handleX (setLength));
    const bool setHit = setCandidate && setDistance <= boxTolerance;

    if (modulatedHit && setHit)
        return setDistance < modulatedDistance ? setLength : modulatedLength;

    return modulatedHit ? modulatedLength : (setHit ? setLength : 0);
}

bool TapPattern::isOnSideMark (const Geometry& geometry, const EchoSnapshot& snapshot, int tap,
                               juce::Point<float> position) const
{
    return geometry.pingPong && tap >= 0 && tap < numTaps && snapshot.levels[tap] > silentLevel
           && geometry.isInSideMark (tap, position);
}

int TapPattern::tapUnderPress (const Geometry& geometry, juce::Point<float> position) const
{
    if (! geometry.isInPlot (position) || position.x >= geometry.handleX (geometry.activeSteps))
        return -1;

    const auto tap = geometry.tapAt (position.x);
    return tap < geometry.activeSteps ? tap : -1;
}

void TapPattern::updateHover (const Geometry& geometry, const EchoSnapshot& snapshot, juce::Point<float> position)
{
    const bool overHandle = hitTestEndHandle (geometry, geometry.activeSteps, geometry.setLength, false, position) != 0;
    const auto tap = overHandle ? -1 : tapUnderPress (geometry, position);
    const auto side = isOnSideMark (geometry, snapshot, tap, position) ? tap : -1;

    if (tap != hoverTap || side != hoverSide || overHandle != handleHovered)
    {
        hoverTap = tap;
        hoverSide = side;
        handleHovered = overHandle;
        repaint();
    }

    if (overHandle)
        setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
    else if (side >= 0)
        setMouseCursor (juce::MouseCursor::PointingHandCursor);
    else if (tap >= 0)
        setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    else
        setMouseCursor (juce::MouseCursor::NormalCursor);
}

//==============================================================================
bool TapPattern::isLocked (const juce::AudioProcessorParameter& parameter) const
{
    return processor.lockedParameters.contains (parameter.getName (1024));
}

void TapPattern::setTapLevel (int tap, float level)
{
    auto& parameter = *processor.tapLevels[(size_t) tap];

    if (isLocked (parameter))
        return;

    if (! tapGestureBegun[(size_t) tap])
    {
        tapGestureBegun[(size_t) tap] = true;
        parameter.beginChangeGesture();
    }

    parameter.setValueNotifyingHost (level);
}

void TapPattern::swapSide (int tap)
{
    auto& flip = *processor.tapPanFlips[(size_t) tap];

    if (isLocked (flip))
        return;

    flip.beginChangeGesture();
    flip.setValueNotifyingHost (flip.getValue() >= 0.5f ? 0.0f : 1.0f);
    flip.endChangeGesture();
}

void TapPattern::closeGestures()
{
    if (stepsGestureActive)
        processor.echoSteps->endChangeGesture();

    for (size_t tap = 0; tap < (size_t) numTaps; ++tap)
        if (tapGestureBegun[tap])
            processor.tapLevels[tap]->endChangeGesture();

    tapGestureBegun.fill (false);
    stepsGestureActive = false;
    drawing = false;
}

void TapPattern::drawStep (juce::Point<float> position)
{
    const auto snapshot = processor.getModulatedEchoSnapshot();
    const auto geometry = makeGeometry (snapshot);
    const auto steps = juce::jmin (geometry.activeSteps, geometry.tapCount);

    // The end may have moved under the stroke (a modulated end point): never write past it.
    if (lastDrawTap >= steps)
        lastDrawTap = -1;

    const auto tap = juce::jmin (geometry.tapAt (position.x), steps - 1);
    const auto level = juce::jlimit (0.0f, 1.0f, (geometry.bottom - position.y)
                                                     / juce::jmax (geometry.bottom - geometry.topInset, 1.0f));

    if (lastDrawTap >= 0 && lastDrawTap != tap)
    {
        // A straight line from the previous point, so that a fast stroke leaves no gaps.
        const auto fromX = geometry.left (lastDrawTap);
        const auto span = geometry.left (tap) - fromX;

        for (int i = juce::jmin (lastDrawTap, tap); i <= juce::jmax (lastDrawTap, tap); ++i)
            setTapLevel (i, lastDrawLevel + (level - lastDrawLevel) * (geometry.left (i) - fromX) / span);
    }
    else
    {
        setTapLevel (tap, level);
    }

    lastDrawTap = tap;
    lastDrawLevel = level;
    hoverTap = tap;
    hoverSide = -1;
    handleHovered = false;
    repaint();
}

void TapPattern::dragHandle (juce::Point<float> position)
{
    const auto tapCount = juce::jlimit (1, numTaps, processor.getTapCount());
    const auto plotWidth = juce::jmax ((float) getWidth() - 16.0f, 1.0f);
    const auto length = juce::jlimit (1, tapCount,
                                      roundEven ((double) tapCount * (position.x + grabOffset - plotMargin) / plotWidth));

    processor.echoSteps->setValueNotifyingHost (processor.echoSteps->convertTo0to1 ((float) length));

    const auto snapshot = processor.getModulatedEchoSnapshot();
    updateHover (makeGeometry (snapshot), snapshot, position);
    repaint();
}

//==============================================================================
void TapPattern::mouseMove (const juce::MouseEvent& event)
{
    const auto snapshot = processor.getModulatedEchoSnapshot();
    updateHover (makeGeometry (snapshot), snapshot, event.position);
}

void TapPattern::mouseEnter (const juce::MouseEvent& event)
{
    mouseMove (event);
}

void TapPattern::mouseExit (const juce::MouseEvent&)
{
    hoverTap = -1;
    hoverSide = -1;
    handleHovered = false;
    setMouseCursor (juce::MouseCursor::NormalCursor);
    repaint();
}

void TapPattern::mouseDown (const juce::MouseEvent& event)
{
    const auto snapshot = processor.getModulatedEchoSnapshot();
    const auto geometry = makeGeometry (snapshot);
    const auto position = event.position;
    updateHover (geometry, snapshot, position);

    const auto handle = hitTestEndHandle (geometry, geometry.activeSteps, geometry.setLength, event.source.isTouch(),
                                          position);

    if (handle != 0 && ! isModifiedPress (event))
    {
        if (isLocked (*processor.echoSteps))
            return;

        stepsGestureActive = true;
        grabOffset = geometry.handleX (geometry.setLength) - geometry.handleX (handle);
        processor.echoSteps->beginChangeGesture();
        setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
        repaint();
        return;
    }

    const auto tap = tapUnderPress (geometry, position);

    if (tap < 0)
        return;

    if (isModifiedPress (event) || isOnSideMark (geometry, snapshot, tap, position))
    {
        swapSide (tap);
        repaint();
        return;
    }

    drawing = true;
    lastDrawTap = -1;
    drawStep (position);
}

void TapPattern::mouseDrag (const juce::MouseEvent& event)
{
    if (stepsGestureActive)
        dragHandle (event.position);
    else if (drawing)
        drawStep (event.position);
}

void TapPattern::mouseUp (const juce::MouseEvent& event)
{
    closeGestures();

    const auto snapshot = processor.getModulatedEchoSnapshot();
    updateHover (makeGeometry (snapshot), snapshot, event.position);
    repaint();
}

void TapPattern::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (stepsGestureActive)
    {
        mouseUp (event);
        return;
    }

    const auto snapshot = processor.getModulatedEchoSnapshot();
    const auto geometry = makeGeometry (snapshot);
    const auto position = event.position;
    const auto handle = hitTestEndHandle (geometry, geometry.activeSteps, geometry.setLength, event.source.isTouch(),
                                          position);
    closeGestures();

    if (handle != 0)
        return;

    const auto tap = tapUnderPress (geometry, position);

    if (tap < 0 || isOnSideMark (geometry, snapshot, tap, position))
        return;

    auto& parameter = *processor.tapLevels[(size_t) tap];

    if (isLocked (parameter))
        return;

    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (0.0f);
    parameter.endChangeGesture();
    repaint();
}

//==============================================================================
bool TapPattern::decayAndReadMeters (double now)
{
    const auto decay = (float) std::exp (juce::jmax (now - lastMeterTime, 0.0) / -meterDecayMs);
    lastMeterTime = now;
    bool crossed = false;

    for (size_t tap = 0; tap < (size_t) numTaps; ++tap)
    {
        const auto peak = processor.tapPeaks[tap].exchange (0.0f);
        const auto previous = meters[tap];
        meters[tap] = juce::jmax (peak, previous * decay);
        crossed = crossed || ((previous > meterThreshold) != (meters[tap] > meterThreshold));
    }

    return crossed;
}

bool TapPattern::patternChanged (const EchoSnapshot& snapshot, int tapCount, int length) const
{
    return tapCount != cachedTapCount || length != cachedLength || snapshot.steps != cachedSnapshot.steps
           || snapshot.pingPong != cachedSnapshot.pingPong || snapshot.swing != cachedSnapshot.swing
           || ! std::equal (std::begin (snapshot.levels), std::end (snapshot.levels), std::begin (cachedSnapshot.levels));
}

bool TapPattern::updateMeters()
{
    const bool metersCrossed = decayAndReadMeters (clock());
    const auto snapshot = processor.getModulatedEchoSnapshot();
    const auto tapCount = processor.getTapCount();
    const auto length = juce::jmin (editorParameters::roundedPlainValue (*processor.echoSteps), tapCount);

    bool repaintNeeded = metersCrossed || patternChanged (snapshot, tapCount, length);

    if (! repaintNeeded)
        repaintNeeded = ! std::equal (std::begin (snapshot.panFlips), std::end (snapshot.panFlips),
                                      std::begin (cachedSnapshot.panFlips));

    cachedSnapshot = snapshot;
    cachedTapCount = tapCount;
    cachedLength = length;

    if (repaintNeeded)
        repaint();

    return repaintNeeded;
}

juce::Font TapPattern::makeFont (float height, int styleFlags) const
{
    // Through the look-and-feel, so the product's embedded faces draw the text on every machine.
    const juce::Font requested (height, styleFlags);
    return juce::Font (getLookAndFeel().getTypefaceForFont (requested)).withHeight (height);
}

void TapPattern::paint (juce::Graphics& g)
{
    const auto snapshot = processor.getModulatedEchoSnapshot();
    const auto geometry = makeGeometry (snapshot);

    g.setColour (panelColour);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), panelCorner);
    g.setColour (panelOutlineColour);
    g.drawRoundedRectangle (0.5f, 0.5f, geometry.width - 1.0f, geometry.height - 1.0f, panelCorner, 1.0f);

    paintBands (g, geometry);

    if (geometry.pingPong)
    {
        g.setColour (juce::Colours::white.withAlpha (0.2f));
        g.drawHorizontalLine (roundEven (geometry.bottom), plotMargin, geometry.right);
    }

    g.setColour (juce::Colours::white.withAlpha (0.12f));
    g.drawHorizontalLine (getHeight() - 21, plotMargin, geometry.right);

    paintTaps (g, geometry, snapshot);

    if (geometry.activeSteps < geometry.tapCount)
    {
        const auto endX = plotMargin + (float) geometry.activeSteps * geometry.step - 0.5f;
        g.setColour (pastEndColour.withAlpha (0.7f));
        g.fillRect (juce::Rectangle<float>::leftTopRightBottom (endX, plotMargin, geometry.right, geometry.bottom));
    }

    paintEndHandle (g, geometry);
}

void TapPattern::paintBands (juce::Graphics& g, const Geometry& geometry) const
{
    // Alternate groups of three or four taps are shaded so that the beats can be counted.
    const auto steps = geometry.activeSteps;
    const auto groups = steps % 4 == 0 ? steps / 4 : (steps % 3 == 0 ? steps / 3 : juce::jmax ((steps + 3) / 4, 1));

    g.setColour (accentColour.withAlpha (0.06f));

    for (int group = 1; group < groups; group += 2)
    {
        const auto first = roundEven ((double) steps * group / groups);
        const auto end = roundEven ((double) steps * (group + 1) / groups);
        g.fillRect (plotMargin + (float) first * geometry.step, plotMargin, (float) (end - first) * geometry.step - 1.0f,
                    geometry.plotHeight);
    }
}

void TapPattern::paintTaps (juce::Graphics& g, const Geometry& geometry, const EchoSnapshot& snapshot) const
{
    const auto barWidth = geometry.barWidth;
    const auto maxBarHeight = juce::jmax (geometry.bottom - geometry.topInset, 1.0f) - 3.0f;
    const auto corner = juce::jmin (barWidth / 2.0f, 2.0f);
    const auto inset = juce::jmin (0.12f * barWidth, 0.6f);
    const auto sideFont = makeFont (juce::jmin (1.0f + barWidth, 9.0f), juce::Font::bold);
    const auto numberFont = makeFont (tapNumberHeight, juce::Font::plain);
    const bool handleBusy = handleHovered || stepsGestureActive;
    const auto leftColour = accentColour.darker (0.12f);
    const auto rightColour = accentColour.interpolatedWith (juce::Colours::white, 0.32f);
    int soundingBefore = 0;

    for (int tap = 0; tap < geometry.tapCount; ++tap)
    {
        const auto x = geometry.left (tap);
        const auto level = snapshot.levels[tap];
        const bool active = tap < geometry.activeSteps;
        // The sides alternate over the sounding taps; a pan flip swaps this tap's side.
        const bool isLeft = (soundingBefore % 2) == (snapshot.panFlips[tap] ? 1 : 0);
        const auto barColour = geometry.pingPong ? (isLeft ? leftColour : rightColour) : accentColour;
        const bool highlighted = active && tap == hoverTap && ! handleBusy;
        const bool flashing = active && meters[(size_t) tap] > meterThreshold;

        if (level > soundingLevel)
            ++soundingBefore;

        if (level <= silentLevel)
        {
            g.setColour (juce::Colours::white.withAlpha (0.24f));
            g.fillRoundedRectangle (x, geometry.bottom - 3.0f, barWidth, 3.0f, 1.0f);

            if (highlighted)
            {
                g.setColour (juce::Colours::white.withAlpha (0.95f));
                g.drawRoundedRectangle (x + 0.5f, geometry.bottom - 2.5f, juce::jmax (barWidth - 1.0f, 0.0f), 2.0f, 0.5f,
                                        1.0f);
            }
        }
        else
        {
            const auto barHeight = juce::jmax (level * maxBarHeight, 2.0f);
            const auto barTop = geometry.bottom - barHeight;

            if (flashing)
            {
                g.setColour (flashColour);
                g.fillRoundedRectangle (x, barTop, barWidth, barHeight - 1.0f, corner);
            }
            else
            {
                g.setColour (barColour.withAlpha (0.2f));
                g.fillRoundedRectangle (x, barTop, barWidth, barHeight - 1.0f, corner);
                g.setColour (barColour.withAlpha (0.92f));
                g.fillRoundedRectangle (x + inset, barTop, juce::jmax (barWidth - 2.0f * inset, 0.0f), barHeight - 1.0f,
                                        corner);
            }

            if (highlighted && barWidth - 1.5f > 0.0f && barHeight - 2.5f > 0.0f)
            {
                g.setColour (juce::Colours::white.withAlpha (0.95f));
                g.drawRoundedRectangle (x + 0.75f, barTop + 0.75f, barWidth - 1.5f, barHeight - 2.5f,
                                        juce::jmax (corner - 0.75f, 0.0f), 1.5f);
            }

            if (active && geometry.pingPong)
            {
                const bool markHovered = tap == hoverSide && ! handleBusy;

                if (markHovered)
                {
                    g.setColour (juce::Colours::white.withAlpha (0.12f));
                    g.fillRoundedRectangle (x, sideMarkTop, barWidth, sideMarkHeight, 2.0f);
                }

                g.setColour (markHovered ? juce::Colours::white : juce::Colours::white.withAlpha (0.72f));
                g.setFont (sideFont);
                g.drawText (isLeft ? "L" : "R",
                            juce::Rectangle<int> (roundEven (x), (int) sideMarkTop, roundEven (barWidth), (int) sideMarkHeight),
                            juce::Justification::centred, false);
            }
        }

        if (isTapNumbered (tap, barWidth))
        {
            g.setColour (juce::Colours::white.withAlpha (active ? 0.65f : 0.15f));
            g.setFont (numberFont);
            g.drawText (juce::String (tap + 1),
                        juce::Rectangle<int> (roundEven (x + barWidth / 2.0f) - 12, getHeight() - 20, 24, 18),
                        juce::Justification::centred, true);
        }
    }
}

void TapPattern::paintEndHandle (juce::Graphics& g, const Geometry& geometry) const
{
    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (juce::Rectangle<int> ((int) plotMargin, (int) plotMargin, roundEven (geometry.plotWidth),
                                              roundEven (geometry.plotHeight)));

    const bool highlighted = handleHovered || stepsGestureActive;
    const auto boxWidth = highlighted ? 9.0f : 7.0f;
    const auto boxHeight = highlighted ? 8.0f : 6.0f;
    const auto lineWidth = highlighted ? 2.0f : 1.0f;
    const auto handleColour = accentColour.brighter (0.18f);
    const auto endX = geometry.handleX (geometry.activeSteps);
    const auto lineTop = handleCentreY + boxHeight / 2.0f;

    g.setColour (handleColour.withAlpha (highlighted ? 1.0f : 0.72f));
    g.fillRect (juce::Rectangle<float> (endX - lineWidth / 2.0f, lineTop, lineWidth, geometry.bottom - lineTop));
    g.fillRoundedRectangle (endX - boxWidth / 2.0f, handleCentreY - boxHeight / 2.0f, boxWidth, boxHeight, 2.0f);

    // While an LFO moves the end, the outlined box keeps the length the user set.
    const auto setX = geometry.handleX (geometry.setLength);

    if (setX != endX)
    {
        g.setColour (handleColour.withAlpha (0.55f));
        g.drawRoundedRectangle (setX - boxWidth / 2.0f, handleCentreY - boxHeight / 2.0f, boxWidth, boxHeight, 2.0f,
                                1.0f);
    }
}
