/*
 * Turns pointer positions into synthetic mouse events for a tap pattern and checks the geometry,
 * the hover state, the host gestures and the rendered pixels that come out. applySetup() puts the
 * processor into a known state, and makeGeometry() maps its modulated snapshot to pixels. The
 * editing tests describe input as lists of Op, whose positions are functions of the geometry;
 * perform() resolves and delivers them one at a time, and compactLog() shortens the recorded
 * events to one comparable string. The picture tests render the component and compare colours at
 * places worked out from the same geometry. Tap arguments count from 0, while log names and lock
 * names count from 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "framework/ui/TivornTypefaces.h"
#include "plugin/processor/LfoModulation.h"
#include "support/ComponentSnapshot.h"
#include "support/ControlHarness.h"
#include "support/EditorFixture.h"

// The tap pattern: its geometry, the end-handle hit test and hover, the strokes, clicks and drags
// that become host gestures, and the picture. The pattern is the one inside the opened editor
// (384 x 170), driven with synthetic mouse events.

namespace
{
const juce::ModifierKeys leftButton (juce::ModifierKeys::leftButtonModifier);
const juce::ModifierKeys rightButton (juce::ModifierKeys::rightButtonModifier);
// The left button stays in the flags, because a shift-click is still a left press with a key held.
const juce::ModifierKeys shiftLeft (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier);
const juce::ModifierKeys ctrlLeft (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier);

// Converts to the normalised 0 to 1 that setValueNotifyingHost() expects; a plain 16 passed
// directly would lie outside that range.
void setPlain (juce::RangedAudioParameter& parameter, float plain)
{
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (plain));
}

// The state a case starts from. The constructor with defaults lets tables write just what differs,
// such as { 16, 12, true } for 16 taps, length 12 and ping-pong.
struct PatternSetup
{
    PatternSetup (int taps = 16, int length = 16, bool withPingPong = false, float swingAmount = 0.0f)
        : tapCount (taps), steps (length), pingPong (withPingPong), swing (swingAmount)
    {
    }

    int tapCount = 16;
    int steps = 16;
    bool pingPong = false;
    float swing = 0.0f;
    // Start level of all 64 taps. It differs from the levels the strokes are expected to draw, so
    // a written tap can be told from an untouched one.
    float level = 0.1f;
    // Full parameter names, such as "Echo Tap 6"; the comparison is case-sensitive.
    juce::StringArray locks;
    /** Output of an LFO on the end point, 0 for none. */
    float endModulation = 0.0f;
};

// Writes all 64 taps, not just the active ones, so cases that share a processor do not see each
// other's levels or flips. An endModulation of 0 leaves the LFO as it is, so a test that moves the
// end needs a fixture of its own.
void applySetup (QuorleVorlProcessor& p, const PatternSetup& setup)
{
    setPlain (*p.echoTapCount, (float) setup.tapCount);
    setPlain (*p.echoSteps, (float) setup.steps);
    p.echoPingPong->setValueNotifyingHost (setup.pingPong ? 1.0f : 0.0f);
    p.echoSwing->setValueNotifyingHost (setup.swing);

    for (size_t tap = 0; tap < 64; ++tap)
    {
        p.tapLevels[tap]->setValueNotifyingHost (setup.level);
        p.tapPanFlips[tap]->setValueNotifyingHost (0.0f);
    }

    p.lockedParameters = setup.locks;
    p.lockedParametersText = setup.locks.joinIntoString ("|");

    // Routes the first LFO to the end point at full amount and stores its output directly, so the
    // shift is fixed and depends on no running audio. With 16 taps an output of 4/15 moves the end
    // by 4 steps, and with 64 taps 8/63 moves it by 8.
    if (setup.endModulation != 0.0f)
    {
        auto& lfo = p.lfos[0];
        lfo.enabled->setValueNotifyingHost (1.0f);
        lfo.amount->setValueNotifyingHost (1.0f);
        setPlain (*lfo.destination, (float) LfoDestination::endPoint);
        lfo.modulation.store (setup.endModulation);
    }
}

/** The host log in short: "<T3" begins the gesture of "Echo Tap 3", "T3" sets it, ">T3" ends it;
    "P3" is its pan flip and "S" the "Echo Steps". */
std::string compactLog (const qvtest::HostLog& log, QuorleVorlProcessor& p)
{
    // Maps a parameter's host index to its short name; the loop below adds the levels and flips,
    // numbered from 1 like the parameter names.
    std::map<int, std::string> names { { p.echoSteps->getParameterIndex(), "S" } };

    for (size_t tap = 0; tap < 64; ++tap)
    {
        names[p.tapLevels[tap]->getParameterIndex()] = "T" + std::to_string (tap + 1);
        names[p.tapPanFlips[tap]->getParameterIndex()] = "P" + std::to_string (tap + 1);
    }

    std::string result;

    for (const auto& event : log.events)
    {
        // Takes the first two words of an event, the kind and the parameter index, and ignores
        // whatever follows them.
        std::istringstream words (event);
        std::string kind;
        int index = -1;
        words >> kind >> index;
        // An index outside the map shows as "#" and its number, so a write to an unexpected
        // parameter breaks the comparison instead of vanishing.
        const auto name = names.count (index) != 0 ? names[index] : "#" + std::to_string (index);
        // Only "begin" and "end" get a sign in front; another kind, such as a set, leaves the bare
        // name. The events "begin", "set" and "end" for the third level therefore read "<T3 T3
        // >T3".
        result += (result.empty() ? "" : " ") + (kind == "begin" ? "<" + name : kind == "end" ? ">" + name : name);
    }

    return result;
}

using Geometry = TapPattern::Geometry;
using Where = std::function<juce::Point<float> (const Geometry&)>;

/** The middle of tap's bar at the height that draws the level. */
Where bar (int tap, float level)
{
    // Returns a function because the bar's place depends on a geometry that is not known until the
    // case runs. In the editor without ping-pong the plot reaches from 8 down to 146, so level 0.5
    // lies at 146 - 0.5 * 138 = 77.
    return [=] (const Geometry& g)
    {
        return juce::Point<float> (g.left (tap) + g.barWidth / 2.0f, g.bottom - level * (g.bottom - g.topInset));
    };
}

/** Inside the "L"/"R" box of the tap. */
Where mark (int tap)
{
    // The row at y = 15 holds the boxes only with ping-pong on; without it the same point lies
    // inside the plot and stands for a high level.
    return [=] (const Geometry& g) { return juce::Point<float> (g.left (tap) + g.barWidth / 2.0f, 15.0f); };
}

/** On the end handle of the length (its box row unless y is given), dx to the side. */
Where handle (int length, float dx = 0.0f, float y = 12.0f)
{
    return [=] (const Geometry& g) { return juce::Point<float> (g.handleX (length) + dx, y); };
}

// A fixed point that ignores the geometry, used for places outside the plot or for exact pointer
// positions.
Where pixel (float x, float y)
{
    return [=] (const Geometry&) { return juce::Point<float> (x, y); };
}

enum class Act
{
    press,
    drag,
    release,
    doubleClick
};

// One mouse event to deliver: what happens, where, with which buttons and keys, and as which click
// of a series.
struct Op
{
    Act act;
    Where where;
    juce::ModifierKeys mods = leftButton;
    int clicks = 1;
};

Op press (Where where, juce::ModifierKeys mods = leftButton) { return { Act::press, std::move (where), mods, 1 }; }
Op drag (Where where) { return { Act::drag, std::move (where) }; }
// A release carries no modifiers, since the button is already up by then.
Op release (Where where) { return { Act::release, std::move (where), {}, 1 }; }

/** A double-click as JUCE delivers it: down, up, down (second click), up, then the double-click. */
std::vector<Op> doubleClickOn (const Where& where)
{
    return { press (where), release (where), { Act::press, where, leftButton, 2 }, { Act::release, where, {}, 2 },
             { Act::doubleClick, where, {}, 2 } };
}

std::vector<Op> clickOn (const Where& where, juce::ModifierKeys mods = leftButton)
{
    return { press (where, mods), release (where) };
}

// Runs several op lists one after another as a single case, so one log covers them together.
std::vector<Op> join (std::initializer_list<std::vector<Op>> parts)
{
    std::vector<Op> all;

    for (const auto& part : parts)
        all.insert (all.end(), part.begin(), part.end());

    return all;
}

void perform (TapPattern& pattern, QuorleVorlProcessor& p, const Op& op)
{
    // Worked out anew for each op from the modulated snapshot, so a position fits the state the
    // earlier ops have left behind.
    const auto geometry = pattern.makeGeometry (p.getModulatedEchoSnapshot());
    const auto position = op.where (geometry);
    const auto event = qvtest::mouseEventFor (pattern, position, op.mods, op.clicks, op.act == Act::drag);
    // Holds the real-time modifiers to those of the event while the handler runs; they end with
    // this call, so the next op sets its own.
    const qvtest::ScopedRealtimeModifiers realtime (op.mods);

    switch (op.act)
    {
        case Act::press: pattern.mouseDown (event); break;
        case Act::drag: pattern.mouseDrag (event); break;
        case Act::release: pattern.mouseUp (event); break;
        case Act::doubleClick: pattern.mouseDoubleClick (event); break;
    }
}

// Rounds to the nearest whole step, because the value went through a normalised float.
int stepsOf (QuorleVorlProcessor& p)
{
    return (int) std::nearbyint (p.echoSteps->convertFrom0to1 (p.echoSteps->getValue()));
}

// The level a straight stroke should leave on a tap between its two ends. From 0.25 on tap index 2
// to 1.0 on index 9, index 3 gets 0.25 + 0.75 * 1/7, about 0.357. The two ends must differ, or
// this divides by zero.
float lineLevel (int tap, int from, float fromLevel, int to, float toLevel)
{
    return fromLevel + (toLevel - fromLevel) * (float) (tap - from) / (float) (to - from);
}

/** The summed channels of one pixel: 0 black, 765 white. */
int inkOf (juce::Colour c)
{
    return c.getRed() + c.getGreen() + c.getBlue();
}

// Counts pixels strictly above the threshold. The area may reach over the image's edge, as the
// number box of the last of 64 taps does, because JUCE returns transparent black there.
int countBrightPixels (const juce::Image& image, juce::Rectangle<int> area, int threshold)
{
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (inkOf (image.getPixelAt (x, y)) > threshold)
                ++count;

    return count;
}
} // namespace

//==============================================================================
TEST (TapPatternGeometry, PlotStepsBarsAndHandlesFollowTheSizeCountAndSwing)
{
    struct Case
    {
        int width, height, tapCount;
        float swing;
        bool pingPong;
        // left1 is an odd tap and left2 an even one, so the pair shows that swing moves the former
        // and leaves the latter in place.
        float step, barWidth, left1, left2, topInset, bottom, right;
    };

    // The plot runs from x = 8 to 376, 368 px. The step divides 369, one more, because the last
    // bar needs no gap after it: 16 taps give 23.0625 per step and bars of 22.0625. The 10 x 20
    // case keeps a 1 px plot, so its step is (1 + 1) / 4 = 0.5.
    const Case cases[] {
        // The base layout with every tap: a step of 369/64, bars about 4.77 px wide.
        { 384, 170, 64, 0.0f, false, 369.0f / 64.0f, 369.0f / 64.0f - 1.0f, 8.0f + 369.0f / 64.0f,
          8.0f + 2.0f * 369.0f / 64.0f, 8.0f, 146.0f, 376.0f },
        // Swing pushes odd taps right by half its share of a step and narrows every bar.
        { 384, 170, 16, 0.5f, true, 23.0625f, 23.0625f * 0.75f - 1.0f, 8.0f + 23.0625f * 1.25f, 8.0f + 2.0f * 23.0625f,
          26.0f, 146.0f, 376.0f },
        { 384, 170, 64, 1.0f, false, 369.0f / 64.0f, 369.0f / 128.0f - 1.0f, 8.0f + 1.5f * 369.0f / 64.0f,
          8.0f + 2.0f * 369.0f / 64.0f, 8.0f, 146.0f, 376.0f },
        // One tap fills the plot; a tiny component keeps a plot of 1 x 1 and bars of 1 px.
        { 384, 170, 1, 0.0f, false, 369.0f, 368.0f, 8.0f + 369.0f, 8.0f + 738.0f, 8.0f, 146.0f, 376.0f },
        { 10, 20, 4, 0.0f, false, 0.5f, 1.0f, 8.5f, 9.0f, 8.0f, 9.0f, 9.0f },
    };

    qvtest::EditorFixture f;
    auto& p = *f.processor;
    // A pattern built straight on the processor, outside the window, so that the cases can resize
    // it freely.
    TapPattern pattern (p);

    for (const auto& c : cases)
    {
        pattern.setSize (c.width, c.height);
        // The length equals the tap count, which the last check in the loop relies on: the handle
        // of the full length must lie exactly on the right edge.
        applySetup (p, { c.tapCount, c.tapCount, c.pingPong, c.swing });
        const auto g = pattern.makeGeometry (p.getModulatedEchoSnapshot());
        const auto what = std::to_string (c.width) + " px, " + std::to_string (c.tapCount) + " taps";

        EXPECT_EQ (g.tapCount, c.tapCount) << what;
        EXPECT_FLOAT_EQ (g.step, c.step) << what;
        EXPECT_FLOAT_EQ (g.barWidth, c.barWidth) << what;
        EXPECT_FLOAT_EQ (g.left (0), 8.0f) << what;
        EXPECT_FLOAT_EQ (g.left (1), c.left1) << what;
        EXPECT_FLOAT_EQ (g.left (2), c.left2) << what;
        EXPECT_FLOAT_EQ (g.topInset, c.topInset) << what;
        EXPECT_FLOAT_EQ (g.bottom, c.bottom) << what;
        EXPECT_FLOAT_EQ (g.right, c.right) << what;
        EXPECT_FLOAT_EQ (g.handleX (c.tapCount), c.right) << "the full length sits on the right edge; " << what;
    }

    // Shorter lengths sit half a pixel left of their tap's slot.
    applySetup (p, { 64, 64 });
    pattern.setSize (384, 170);
    const auto g = pattern.makeGeometry (p.getModulatedEchoSnapshot());
    EXPECT_FLOAT_EQ (g.handleX (1), 8.0f + 369.0f / 64.0f - 0.5f);
    EXPECT_FLOAT_EQ (g.handleX (48), 8.0f + 48.0f * 369.0f / 64.0f - 0.5f);
}

// Positions outside the plot still give a tap: -40 gives the first and 900 the last, which lets a
// stroke go on after the pointer has left. A position exactly on a border belongs to the tap on
// its right.
TEST (TapPatternGeometry, ThePositionPicksTheTapWhoseSlotHoldsIt)
{
    qvtest::EditorFixture f;
    auto& p = *f.processor;
    auto& pattern = f.window().getTapPattern();

    struct Case
    {
        int tapCount;
        float swing;
        float x;
        int tap;
    };

    // 16 taps without swing: the border between taps 0 and 1 lies half way through the gap,
    // (8 + 22.0625 + 31.0625) / 2 = 30.5625.
    const Case cases[] {
        { 16, 0.0f, -40.0f, 0 },  { 16, 0.0f, 30.5f, 0 },    { 16, 0.0f, 30.5625f, 1 }, { 16, 0.0f, 375.0f, 15 },
        { 16, 0.0f, 900.0f, 15 }, { 1, 0.0f, 300.0f, 0 },
        // Swing 0.5 pushes tap 1 to 36.83 and narrows the bars to 16.30: the border moves to 30.56.
        { 16, 0.5f, 30.5f, 0 },   { 16, 0.5f, 30.6f, 1 },
    };

    for (const auto& c : cases)
    {
        applySetup (p, { c.tapCount, c.tapCount, false, c.swing });
        EXPECT_EQ (pattern.makeGeometry (p.getModulatedEchoSnapshot()).tapAt (c.x), c.tap)
            << c.tapCount << " taps, swing " << c.swing << ", x " << c.x;
    }
}

// The width of a bar decides how many taps are numbered: 18 px numbers each tap, 10 px the
// multiples of four and 9.99 px the multiples of eight. Tap 1 has its number in all of these
// cases.
TEST (TapPatternGeometry, NarrowBarsNumberEveryFourthOrEighthTap)
{
    const auto numbered = [] (int tapCount, float barWidth)
    {
        std::vector<int> numbers;

        for (int tap = 0; tap < tapCount; ++tap)
            if (TapPattern::isTapNumbered (tap, barWidth))
                numbers.push_back (tap + 1);

        return numbers;
    };

    EXPECT_EQ (numbered (64, 369.0f / 64.0f - 1.0f), (std::vector<int> { 1, 8, 16, 24, 32, 40, 48, 56, 64 }));
    EXPECT_EQ (numbered (24, 10.0f), (std::vector<int> { 1, 4, 8, 12, 16, 20, 24 }));
    EXPECT_EQ (numbered (8, 9.99f), (std::vector<int> { 1, 8 }));
    EXPECT_EQ (numbered (5, 18.0f), (std::vector<int> { 1, 2, 3, 4, 5 }));
}

// In the strip from about y = 6 to 16 a handle is caught up to 7 px to the side: 199 is 7 px from
// 192 and hits, 199.5 misses. Below the strip only the modulated end's line can be caught, within
// 3 px, until y reaches 148. When both handles are equally far away the modulated one wins.
TEST (TapPatternGeometry, EndHandleHitsTheNearerHandleAndTheSetOneOnlyInTheTopStrip)
{
    qvtest::EditorFixture f;
    auto& p = *f.processor;
    auto& pattern = f.window().getTapPattern();

    struct Case
    {
        // modulated is the length after the LFO, set is the length the parameter holds. They are
        // passed in directly, so no LFO has to run here.
        int tapCount, modulated, set;
        // Touch widens the reach in the strip: 13.5 px from the handle still hits and 14.5 px
        // misses.
        bool touch;
        float x, y;
        // The length whose handle was hit, or 0 for neither.
        int hit;
    };

    // 16 taps: handleX (12) = 284.25, handleX (8) = 192, handleX (16) = 376 (the right edge);
    // below the top strip the tolerance is min (22.06 / 4, 368 / 64, 3) = 3.
    // 64 taps: handleX (9) = 59.390625, handleX (8) = 53.625, equally far from 56.5078125.
    const Case cases[] {
        { 16, 12, 8, false, 284.25f, 12.0f, 12 },     { 16, 12, 8, false, 192.0f, 12.0f, 8 },
        { 16, 12, 8, false, 199.0f, 16.0f, 8 },       { 16, 12, 8, false, 199.5f, 12.0f, 0 },
        { 16, 12, 8, true, 205.5f, 12.0f, 8 },        { 16, 12, 8, true, 206.5f, 12.0f, 0 },
        { 16, 12, 8, false, 291.25f, 16.0f, 12 },     { 16, 12, 8, false, 289.25f, 16.5f, 0 },
        { 16, 12, 8, false, 287.25f, 100.0f, 12 },    { 16, 12, 8, false, 192.0f, 100.0f, 0 },
        { 16, 12, 8, false, 284.25f, 5.9f, 0 },       { 16, 12, 8, false, 284.25f, 147.9f, 12 },
        { 16, 12, 8, false, 284.25f, 148.0f, 0 },     { 16, 16, 16, false, 382.9f, 12.0f, 16 },
        { 16, 16, 16, false, 383.0f, 12.0f, 0 },      { 64, 9, 8, false, 56.5078125f, 12.0f, 9 },
        { 64, 9, 8, false, 56.4f, 12.0f, 8 },         { 64, 9, 8, false, 56.6f, 14.0f, 9 },
        { 64, 9, 9, false, 53.625f, 12.0f, 9 },
    };

    for (const auto& c : cases)
    {
        applySetup (p, { c.tapCount, c.tapCount });
        const auto g = pattern.makeGeometry (p.getModulatedEchoSnapshot());
        EXPECT_EQ (pattern.hitTestEndHandle (g, c.modulated, c.set, c.touch, { c.x, c.y }), c.hit)
            << c.tapCount << " taps, handles " << c.modulated << "/" << c.set << (c.touch ? " touch" : "") << " at ("
            << c.x << ", " << c.y << ")";
    }
}

// Exactly one kind of target is active at a point: the handle leaves both tap fields at -1, and a
// side mark reports its tap as well.
TEST (TapPatternHover, HoverFindsTheTapTheSideMarkOrTheHandleAndSetsTheCursor)
{
    qvtest::EditorFixture f;
    auto& p = *f.processor;
    auto& pattern = f.window().getTapPattern();

    struct Case
    {
        const char* what;
        PatternSetup setup;
        Where where;
        int tap, side;
        bool handle;
        juce::MouseCursor::StandardCursorType cursor;
    };

    // The length is 12 of 16 taps, so bar (13) lies on a tap that exists but is past the end.
    const PatternSetup pingPong { 16, 12, true };
    // A level of 0.02 already counts as silent. Such a tap shows no side mark, so the same point
    // is hovered as an ordinary bar.
    auto silentTap3 = pingPong;
    silentTap3.level = 0.02f;

    const Case cases[] {
        { "a bar", pingPong, bar (3, 0.5f), 3, -1, false, juce::MouseCursor::UpDownResizeCursor },
        { "a side mark", pingPong, mark (3), 3, 3, false, juce::MouseCursor::PointingHandCursor },
        { "the mark of a silent tap", silentTap3, mark (3), 3, -1, false, juce::MouseCursor::UpDownResizeCursor },
        { "no mark without ping-pong", { 16, 12 }, mark (3), 3, -1, false, juce::MouseCursor::UpDownResizeCursor },
        { "the handle", pingPong, handle (12, 2.0f), -1, -1, true, juce::MouseCursor::LeftRightResizeCursor },
        { "past the end", pingPong, bar (13, 0.5f), -1, -1, false, juce::MouseCursor::NormalCursor },
        { "below the plot", pingPong, pixel (40.0f, 150.0f), -1, -1, false, juce::MouseCursor::NormalCursor },
    };

    for (const auto& c : cases)
    {
        applySetup (p, c.setup);
        const auto snapshot = p.getModulatedEchoSnapshot();
        const auto g = pattern.makeGeometry (snapshot);
        // Called directly with the snapshot the geometry was made from, so both describe the same
        // tap count and length.
        pattern.updateHover (g, snapshot, c.where (g));

        EXPECT_EQ (pattern.hoverTap, c.tap) << c.what;
        EXPECT_EQ (pattern.hoverSide, c.side) << c.what;
        EXPECT_EQ (pattern.handleHovered, c.handle) << c.what;
        EXPECT_TRUE (pattern.getMouseCursor() == c.cursor) << c.what;
    }

    pattern.mouseExit (qvtest::mouseEventFor (pattern, { 400.0f, 80.0f }, {}));
    EXPECT_EQ (pattern.hoverTap, -1);
    EXPECT_EQ (pattern.hoverSide, -1);
    EXPECT_FALSE (pattern.handleHovered);
    EXPECT_TRUE (pattern.getMouseCursor() == juce::MouseCursor::NormalCursor);
}

//==============================================================================
TEST (TapPatternEditing, StrokesClicksAndHandleDragsBecomeTheseGesturesAndValues)
{
    struct Case
    {
        const char* what;
        PatternSetup setup;
        std::vector<Op> ops;
        // Gestures end in tap order, whatever order they were opened in. A press on the handle
        // opens the gesture for the length at once, so a click without movement reads "<S >S" with
        // no set between.
        std::string log;
        /** Taps whose level changed, with the new level; all others keep the setup's. */
        std::map<int, float> levels;
        // The flips that are on at the end, by tap index. A double-click on a side mark swaps
        // twice, so its set is empty although the log shows two gestures.
        std::set<int> flipped;
        // The set length, not the one moved by the LFO.
        int steps;
    };

    const PatternSetup plain { 16, 16 };
    // Only indices 0 to 7 are active. A press beyond them does nothing, but a stroke that began
    // inside and runs past the end keeps writing index 7.
    const PatternSetup short8 { 16, 8 };
    // The handle for length 4 sits at 8 + 4 * 23.0625 - 0.5 = 99.75. Dragging it to x = 146 moves
    // it 46.25 px, two steps, and gives 6; x = 238 is six steps away and gives 10.
    const PatternSetup short4 { 16, 4 };
    const PatternSetup pingPong { 16, 16, true };
    // Takes the setup by value, so the shared setups above stay without locks.
    const auto locking = [] (PatternSetup setup, juce::StringArray locks)
    {
        setup.locks = locks;
        return setup;
    };
    auto modulatedEnd = short8;
    // The stroke cases may now draw up to index 11, while the parameter stays at 8. Dragging
    // either handle two steps to the right gives 10, since the drag adds its distance to the set
    // length and does not take over the end's position.
    modulatedEnd.endModulation = 4.0f / 15.0f; // the end moves from 8 to 12

    // In the first case the press writes T3, then the drag writes the line from T3 to T10 with its
    // starting tap again, hence the second T3. Each tap's gesture opens at its first write, and
    // the locked T6 gets neither. Within one drag the writes go from the lower tap to the higher
    // one even when the pointer moves left, as in the second case: "<T8 T8 <T9 T9 T10". The keys
    // of the levels count from 0, so key 2 belongs to T3.
    const std::vector<Case> cases {
        { "a fast stroke fills the line between its points and skips a locked tap",
          locking (plain, { "Echo Tap 6" }),
          { press (bar (2, 0.25f)), drag (bar (9, 1.0f)), release (bar (9, 1.0f)) },
          "<T3 T3 T3 <T4 T4 <T5 T5 <T7 T7 <T8 T8 <T9 T9 <T10 T10 >T3 >T4 >T5 >T7 >T8 >T9 >T10",
          { { 2, 0.25f },
            { 3, lineLevel (3, 2, 0.25f, 9, 1.0f) },
            { 4, lineLevel (4, 2, 0.25f, 9, 1.0f) },
            { 6, lineLevel (6, 2, 0.25f, 9, 1.0f) },
            { 7, lineLevel (7, 2, 0.25f, 9, 1.0f) },
            { 8, lineLevel (8, 2, 0.25f, 9, 1.0f) },
            { 9, 1.0f } },
          {},
          16 },
        { "a stroke back over its own taps opens one gesture per tap",
          plain,
          { press (bar (9, 1.0f)), drag (bar (7, 0.5f)), drag (bar (8, 0.75f)), release (bar (8, 0.75f)) },
          "<T10 T10 <T8 T8 <T9 T9 T10 T8 T9 >T8 >T9 >T10",
          { { 7, 0.5f }, { 8, 0.75f }, { 9, 1.0f } },
          {},
          16 },
        { "left of the plot the stroke reaches tap 1",
          plain,
          { press (bar (3, 0.5f)), drag (pixel (-40.0f, 77.0f)), release (pixel (-40.0f, 77.0f)) },
          "<T4 T4 <T1 T1 <T2 T2 <T3 T3 T4 >T1 >T2 >T3 >T4",
          { { 0, 0.5f }, { 1, 0.5f }, { 2, 0.5f }, { 3, 0.5f } },
          {},
          16 },
        { "past the end the stroke sets the last active tap and nothing beyond",
          short8,
          { press (bar (6, 0.5f)), drag (bar (12, 1.0f)), drag (bar (14, 0.25f)), release (bar (14, 0.25f)) },
          "<T7 T7 T7 <T8 T8 T8 >T7 >T8",
          { { 6, 0.5f }, { 7, 0.25f } },
          {},
          8 },
        { "presses past the end, beside or below the plot do nothing",
          short8,
          join ({ clickOn (bar (10, 0.5f)), clickOn (pixel (4.0f, 80.0f)), clickOn (pixel (40.0f, 150.0f)),
                  { press (bar (12, 0.5f), rightButton), drag (bar (3, 0.5f)), release (bar (3, 0.5f)) } }),
          "",
          {},
          {},
          8 },
        { "a double-click clears the bar after the two clicks drew it",
          plain,
          doubleClickOn (bar (4, 0.75f)),
          "<T5 T5 >T5 <T5 T5 >T5 <T5 T5 >T5",
          { { 4, 0.0f } },
          {},
          16 },
        { "a double-click on a locked bar changes nothing", locking (plain, { "Echo Tap 5" }),
          doubleClickOn (bar (4, 0.75f)), "", {}, {}, 16 },
        { "a double-click that lands in an open stroke closes it before clearing",
          plain,
          { press (bar (4, 0.75f)), drag (bar (5, 0.75f)), { Act::doubleClick, bar (5, 0.75f), {}, 2 } },
          "<T5 T5 T5 <T6 T6 >T5 >T6 <T6 T6 >T6",
          { { 4, 0.75f }, { 5, 0.0f } },
          {},
          16 },
        { "a right-click swaps the side", plain, clickOn (bar (3, 0.5f), rightButton), "<P4 P4 >P4", {}, { 3 }, 16 },
        { "a shift-click swaps the side", plain, clickOn (bar (3, 0.5f), shiftLeft), "<P4 P4 >P4", {}, { 3 }, 16 },
        { "a ctrl-click swaps the side", plain, clickOn (bar (3, 0.5f), ctrlLeft), "<P4 P4 >P4", {}, { 3 }, 16 },
        { "a locked pan flip does not swap", locking (plain, { "Echo Tap 4 Pan Flip" }),
          clickOn (bar (3, 0.5f), rightButton), "", {}, {}, 16 },
        { "the lock names are case-sensitive", locking (plain, { "echo tap 4 pan flip" }),
          clickOn (bar (3, 0.5f), rightButton), "<P4 P4 >P4", {}, { 3 }, 16 },
        { "a click on a side mark swaps the side", pingPong, clickOn (mark (3)), "<P4 P4 >P4", {}, { 3 }, 16 },
        { "without ping-pong the side mark row draws", plain, clickOn (mark (3)), "<T4 T4 >T4",
          { { 3, (146.0f - 15.0f) / 138.0f } }, {}, 16 },
        { "a double-click on a side mark swaps twice and leaves the level", pingPong, doubleClickOn (mark (3)),
          "<P4 P4 >P4 <P4 P4 >P4", {}, {}, 16 },
        { "the handle dragged far left gives one step",
          plain,
          { press (handle (16)), drag (pixel (-100.0f, 12.0f)), release (pixel (-100.0f, 12.0f)) },
          "<S S >S",
          {},
          {},
          1 },
        { "the handle dragged far right gives the tap count",
          short4,
          { press (handle (4)), drag (pixel (900.0f, 12.0f)), release (pixel (900.0f, 12.0f)) },
          "<S S >S",
          {},
          {},
          16 },
        { "the handle follows the pointer step by step in one gesture",
          short4,
          { press (handle (4)), drag (pixel (146.0f, 12.0f)), drag (pixel (238.0f, 12.0f)),
            release (pixel (238.0f, 12.0f)) },
          "<S S S >S",
          {},
          {},
          10 },
        { "the handle line is caught within 3 px below the top strip",
          short4,
          { press (handle (4, 2.0f, 100.0f)), drag (pixel (146.0f, 100.0f)), release (pixel (146.0f, 100.0f)) },
          "<S S >S",
          {},
          {},
          6 },
        { "4 px left of the handle line the bar beside it draws", short4, clickOn (handle (4, -4.0f, 100.0f)),
          "<T4 T4 >T4", { { 3, 46.0f / 138.0f } }, {}, 4 },
        { "with Echo Steps locked the press on the handle is ignored entirely",
          locking (short4, { "Echo Steps" }),
          { press (handle (4, -3.0f)), drag (pixel (-100.0f, 12.0f)), drag (bar (1, 0.5f)),
            release (bar (1, 0.5f)) },
          "",
          {},
          {},
          4 },
        { "a shift-press on the handle swaps the tap beneath instead", short4, clickOn (handle (4, -3.0f), shiftLeft),
          "<P4 P4 >P4", {}, { 3 }, 4 },
        { "a double-click on the handle changes nothing", short4, doubleClickOn (handle (4)), "<S >S <S >S", {}, {}, 4 },
        { "a double-click during a handle drag closes the drag",
          short4,
          { press (handle (4)), drag (pixel (146.0f, 12.0f)), { Act::doubleClick, pixel (146.0f, 12.0f), {}, 2 } },
          "<S S >S",
          {},
          {},
          6 },
        { "the moving end's handle drags the set length by as much as the pointer moves",
          modulatedEnd,
          { press (handle (12)), drag (handle (12, 2.0f * 23.0625f)), release (handle (12, 2.0f * 23.0625f)) },
          "<S S >S",
          {},
          {},
          10 },
        { "the outlined handle drags the set length", modulatedEnd,
          { press (handle (8)), drag (handle (8, 2.0f * 23.0625f)), release (handle (8, 2.0f * 23.0625f)) },
          "<S S >S", {}, {}, 10 },
        { "strokes reach up to the moving end", modulatedEnd, clickOn (bar (11, 0.5f)), "<T12 T12 >T12",
          { { 11, 0.5f } }, {}, 8 },
    };

    for (const auto& c : cases)
    {
        // A new editor per case, because locks, the LFO and the edited values would otherwise
        // reach the next one.
        qvtest::EditorFixture f;
        auto& p = *f.processor;
        auto& pattern = f.window().getTapPattern();
        applySetup (p, c.setup);
        // Built after applySetup(), whose many writes would otherwise fill the log.
        qvtest::HostLog log (p);

        for (const auto& op : c.ops)
            perform (pattern, p, op);

        EXPECT_EQ (compactLog (log, p), c.log) << c.what;
        EXPECT_EQ (stepsOf (p), c.steps) << c.what;

        for (int tap = 0; tap < 64; ++tap)
        {
            // A tap that is not listed must still have the level the setup gave it; this includes
            // the taps above the count.
            const auto expected = c.levels.count (tap) != 0 ? c.levels.at (tap) : c.setup.level;
            // A small tolerance, since interpolated levels pass through float arithmetic on pixel
            // positions.
            EXPECT_NEAR (p.tapLevels[(size_t) tap]->getValue(), expected, 1.0e-5f) << c.what << ", tap " << tap + 1;
            EXPECT_EQ (p.tapPanFlips[(size_t) tap]->getValue() >= 0.5f, c.flipped.count (tap) != 0)
                << c.what << ", pan flip " << tap + 1;
        }

        // Holds as well for the cases that finish with a double-click and no release, where the
        // double-click itself has to close what was open.
        EXPECT_FALSE (pattern.drawing) << c.what;
        EXPECT_FALSE (pattern.stepsGestureActive) << c.what;
    }
}

TEST (TapPatternEditing, ThePatternClosesOpenGesturesWhenItGoes)
{
    qvtest::EditorFixture f;
    auto& p = *f.processor;
    // A length of 4 puts the handle at x = 99.75 and leaves the taps of the stroke, indices 0 to
    // 2, inside the active part.
    applySetup (p, { 16, 4 });

    struct Case
    {
        const char* what;
        std::vector<Op> ops;
        std::string log;
    };

    const Case cases[] {
        { "a stroke", { press (bar (0, 0.5f)), drag (bar (2, 0.5f)) }, "<T1 T1 T1 <T2 T2 <T3 T3 >T1 >T2 >T3" },
        { "a handle drag", { press (handle (4)), drag (pixel (146.0f, 12.0f)) }, "<S S >S" },
    };

    for (const auto& c : cases)
    {
        // Owned by the loop so that it can be destroyed in the middle of an edit while the
        // processor and the log live on.
        auto pattern = std::make_unique<TapPattern> (p);
        // The size of the pattern in the editor, on which the fixed x of 146 in the second case
        // depends.
        pattern->setSize (384, 170);
        qvtest::HostLog log (p);

        for (const auto& op : c.ops)
            perform (*pattern, p, op);

        // No release was sent, so the closing events in the expected log have to come from the
        // pattern's destruction.
        pattern.reset();
        EXPECT_EQ (compactLog (log, p), c.log) << c.what;
    }
}

//==============================================================================
namespace
{
/** A pattern with every feature at once: taps with a falling shape, ping-pong with a swapped
    tap, swing, a meter flash on tap 3 and the end moved by an LFO from 40 to 48 of 64. */
void showRichPattern (QuorleVorlProcessor& p, TapPattern& pattern, int tapCount, int steps, float endModulation)
{
    // Built with ping-pong on and a swing of 0.3, which narrows the bars and moves the odd ones to
    // the right.
    PatternSetup setup { tapCount, steps, true, 0.3f };
    setup.endModulation = endModulation;
    applySetup (p, setup);

    // Indices 4, 9, 14 and so on are silent. The others repeat 0.35, 0.5 and 0.65, following the
    // remainder of the index by three.
    for (size_t tap = 0; tap < 64; ++tap)
        p.tapLevels[tap]->setValueNotifyingHost (tap % 5 == 4 ? 0.0f : 0.35f + 0.3f * (float) ((tap * 7) % 3) / 2.0f);

    p.tapPanFlips[5]->setValueNotifyingHost (1.0f);
    // Set directly, so the flash is at full strength without audio having played.
    pattern.meters[2] = 1.0f;
    pattern.repaint();
}

// A box of 24 x 18 px centred on the bar's middle, starting 20 px above the lower edge of the
// component. It can cover neighbouring slots where the bars are narrow.
juce::Rectangle<int> numberArea (const Geometry& g, int tap, int height)
{
    return { (int) std::nearbyint (g.left (tap) + g.barWidth / 2.0f) - 12, height - 20, 24, 18 };
}
} // namespace

TEST (TapPatternPicture, SixtyFourTapsShowNumbersSidesTheFlashAndTheMovedEnd)
{
    qvtest::EditorFixture f;
    auto& p = *f.processor;
    auto& pattern = f.window().getTapPattern();
    showRichPattern (p, pattern, 64, 40, 8.0f / 63.0f);

    const auto snapshot = p.getModulatedEchoSnapshot();
    // The checks below take 48 as the end and 40 as the set length, so the test stops here if the
    // modulation gives another value.
    ASSERT_EQ (snapshot.steps, 48);
    const auto g = pattern.makeGeometry (snapshot);
    const auto picture = qvtest::renderComponent (pattern);
    qvtest::saveSnapshotIfRequested (picture, "tap-pattern-64");
    // The enlarged rendering is just for looking at; the pixel checks use the one at normal size,
    // where geometry and image coordinates agree.
    qvtest::saveSnapshotIfRequested (qvtest::renderComponent (pattern, 3.0f), "tap-pattern-64-x3");

    // The flash fills tap 3's bar with one opaque colour; tap 4 with the same level does not flash.
    const auto barMiddleY = (int) g.bottom - 10;
    // With this swing a bar is about 3.9 px wide, so 2 px from its left edge is near the middle. A
    // height of 10 px above the base lies inside the bar, as both taps have a level of at least
    // 0.35.
    EXPECT_EQ (picture.getPixelAt ((int) g.left (2) + 2, barMiddleY), juce::Colour (0xffffce92));
    EXPECT_NE (picture.getPixelAt ((int) g.left (3) + 2, barMiddleY), juce::Colour (0xffffce92));

    // Numbers 1, 8, 16 ... 64 and nothing in between; those past the end are dim. (Summed
    // channels: the panel is 81, active numbers reach about 520, dim ones about 180.)
    const auto h = pattern.getHeight();
    EXPECT_GT (countBrightPixels (picture, numberArea (g, 0, h), 300), 0) << "1";
    EXPECT_GT (countBrightPixels (picture, numberArea (g, 39, h), 300), 0) << "40";
    // A threshold of 120 is just above the panel's 81, so even a dim number would be noticed. The
    // area is cut to 6 px around the bar's middle, where the digits would sit.
    EXPECT_EQ (countBrightPixels (picture, numberArea (g, 43, h).withSizeKeepingCentre (6, 18), 120), 0) << "no 44";
    EXPECT_GT (countBrightPixels (picture, numberArea (g, 47, h), 300), 0) << "48 is active";
    EXPECT_GT (countBrightPixels (picture, numberArea (g, 63, h), 120), 0) << "64 is there";
    // Together with the line above this places the number between the two thresholds: visible, yet
    // not as bright as an active one.
    EXPECT_EQ (countBrightPixels (picture, numberArea (g, 63, h), 300), 0) << "64 is dim";

    // Side marks over sounding active taps only.
    const auto markArea = [&g] (int tap)
    { return juce::Rectangle<int> ((int) std::nearbyint (g.left (tap)), 10, (int) std::nearbyint (g.barWidth), 11); };
    EXPECT_GT (countBrightPixels (picture, markArea (0), 200), 0);
    // Index 4 is one of the silent taps of the setup, and 50 below lies after the end at 48.
    EXPECT_EQ (countBrightPixels (picture, markArea (4), 200), 0) << "a silent tap has no side";
    EXPECT_EQ (countBrightPixels (picture, markArea (50), 200), 0) << "past the end";

    // Past the moving end the plot is darker than the active plot beside it (same band parity).
    const auto active = juce::Rectangle<int> ((int) g.left (32) + 1, 30, 4, 20);
    // Both samples lie at y = 30 to 49, above the tallest bars, which start near y = 70 at level
    // 0.65. They therefore compare the background and not the bars.
    const auto pastEnd = juce::Rectangle<int> ((int) g.left (56) + 1, 30, 4, 20);
    EXPECT_LT (qvtest::meanBrightness (picture, pastEnd), qvtest::meanBrightness (picture, active) - 2.0f);

    // The filled handle at the moving end, the outlined one at the set length: lit edge, hollow middle.
    const auto endX = (int) std::floor (g.handleX (48));
    const auto setX = (int) std::floor (g.handleX (40));
    // Taken at the same x as the outlined handle but below its box, as the reference for how the
    // background looks there.
    const auto panel = picture.getPixelAt (setX, 30);
    EXPECT_GT (picture.getPixelAt (endX, 12).getRed(), 150);
    // The box is centred on y = 12, so y = 9 falls on its upper edge and y = 12 in its middle.
    EXPECT_GT (picture.getPixelAt (setX, 9).getRed(), panel.getRed() + 30) << "outline";
    EXPECT_LT (std::abs (picture.getPixelAt (setX, 12).getRed() - panel.getRed()), 12) << "hollow";
}

TEST (TapPatternPicture, SixteenTapsNumberEveryTapAndHighlightTheHoveredBar)
{
    qvtest::EditorFixture f;
    auto& p = *f.processor;
    auto& pattern = f.window().getTapPattern();
    showRichPattern (p, pattern, 16, 12, 0.0f);
    // Undoes the swing that showRichPattern() has set, so the bars are evenly spaced at 23.0625
    // px.
    p.echoSwing->setValueNotifyingHost (0.0f);

    const auto snapshot = p.getModulatedEchoSnapshot();
    const auto g = pattern.makeGeometry (snapshot);
    // mark (6) returns a function, which is called here with the geometry to get the point. Index
    // 6 sounds and lies before the end at 12, so its side mark can be hovered.
    pattern.updateHover (g, snapshot, mark (6) (g));
    ASSERT_EQ (pattern.hoverSide, 6);

    // Renders anew on each call, so a picture shows the hover state at that moment; earlier
    // pictures stay as they were.
    const auto plainPicture = [&]
    {
        return qvtest::renderComponent (pattern);
    };
    const auto picture = plainPicture();
    qvtest::saveSnapshotIfRequested (picture, "tap-pattern-16");
    qvtest::saveSnapshotIfRequested (qvtest::renderComponent (pattern, 3.0f), "tap-pattern-16-x3");

    // The threshold of 120 lets dim numbers count as well, which taps 13 to 16 past the end need.
    for (int tap = 0; tap < 16; ++tap)
        EXPECT_GT (countBrightPixels (picture, numberArea (g, tap, pattern.getHeight()), 120), 0) << tap + 1;

    // The hovered bar carries a near-white outline on its left edge (x + 0.75, 1.5 px wide).
    const auto level = p.tapLevels[6]->getValue();
    // A full bar stops 3 px below the top inset. Index 6 has level 0.35, so its top is 146 - 0.35
    // * (146 - 26 - 3), about 105, and the sample 20 px lower lies well inside it.
    const auto barTop = g.bottom - level * (g.bottom - g.topInset - 3.0f);
    const auto edgeX = (int) std::floor (g.left (6) + 1.0f);
    const auto edgeY = (int) (barTop + 20.0f);
    EXPECT_GT (inkOf (picture.getPixelAt (edgeX, edgeY)), 600);
    // The neighbour's bar is taller, with level 0.65, so the same height falls inside it and the
    // missing outline is the difference.
    EXPECT_LT (inkOf (picture.getPixelAt ((int) std::floor (g.left (5) + 1.0f), edgeY)), 600) << "not hovered";

    pattern.mouseExit (qvtest::mouseEventFor (pattern, { 0.0f, 0.0f }, {}));
    const auto afterExit = plainPicture();
    EXPECT_LT (inkOf (afterExit.getPixelAt (edgeX, edgeY)), 600) << "the highlight goes with the pointer";

    // Over the handle its box grows from 7 x 6 to 9 x 8 (right edge from 287.75 to 288.75) and goes opaque.
    ASSERT_FLOAT_EQ (g.handleX (12), 284.25f);
    pattern.updateHover (g, snapshot, handle (12) (g));
    ASSERT_TRUE (pattern.handleHovered);
    // afterExit was drawn before the handle was hovered and serves as the small box. Pixel column
    // 288 lies outside an edge at 287.75 but is three quarters covered by one at 288.75.
    EXPECT_LT (afterExit.getPixelAt (288, 12).getRed(), 60);
    EXPECT_GT (plainPicture().getPixelAt (288, 12).getRed(), 150);
}

// Draws the number "10" a second time with the embedded typeface and demands identical pixels, so
// another font, size, colour or position would fail.
TEST (TapPatternPicture, TapNumbersUseTheEmbeddedTypeface)
{
    qvtest::EditorFixture f;
    auto& p = *f.processor;
    auto& pattern = f.window().getTapPattern();
    applySetup (p, { 16, 16 });

    const auto g = pattern.makeGeometry (p.getModulatedEchoSnapshot());
    const auto area = numberArea (g, 9, pattern.getHeight()); // "10", clear of the panel's corners
    const auto picture = qvtest::renderComponent (pattern);

    juce::Image expected (juce::Image::ARGB, pattern.getWidth(), pattern.getHeight(), true);
    {
        juce::Graphics gr (expected);
        // The panel colour, whose channels add up to 81. The text is partly transparent and blends
        // with what is behind it, so the background has to match before the text can.
        gr.setColour (juce::Colour (0xff181a1f));
        gr.fillRect (area);
        gr.setColour (juce::Colours::white.withAlpha (0.65f));
        gr.setFont (juce::Font (tivorn::TivornTypefaces::getRegular()).withHeight (11.0f));
        gr.drawText ("10", area, juce::Justification::centred, true);
    }

    // Makes sure that a number was drawn at all before the two pictures are compared.
    EXPECT_GT (countBrightPixels (picture, area, 120), 4);
    EXPECT_EQ (countBrightPixels (picture, { 8, 10, 360, 11 }, 200), 0) << "no side marks without ping-pong";

    // The ASSERT stops at the first pixel that differs, which gives one message instead of up to
    // 24 * 18 = 432.
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            ASSERT_EQ (picture.getPixelAt (x, y), expected.getPixelAt (x, y)) << "at " << x << ", " << y;
}
