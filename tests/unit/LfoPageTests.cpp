/*
 * Opens a real editor on a processor and drives the LFO pages through their callbacks and
 * synthetic mouse events, then checks the LFO record that the page and the audio side share. The
 * record holds the points, the loop ends, the waveform kind and a change stamp. An edit on the
 * page writes the record and bumps the stamp, the audio side notes the stamp it has taken up in
 * lfoSeenStamps, and updateFromProcessor brings the record and the play position back to the
 * screen. The last tests render blocks of sound and pictures to follow an edit all the way
 * through.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

#include "framework/ui/TivornTypefaces.h"
#include "support/ComponentSnapshot.h"
#include "support/ControlHarness.h"
#include "support/EditorFixture.h"

// The LFO pages: strokes, loop markers and the strip of the waveform editor writing the LFO
// record, the destination box, the refresh, and the shapes reaching the sound.

namespace
{
const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// Loads the points one at a time, so the copy is consistent as a whole only while nobody else
// writes the record.
std::array<float, 128> recordPoints (const LfoState& lfo)
{
    std::array<float, 128> points {};
    for (size_t k = 0; k < points.size(); ++k)
        points[k] = lfo.points[k].load();
    return points;
}

/** Fills the record with one level, the way a loaded state would, and publishes it. */
void fillRecord (LfoState& lfo, float level)
{
    for (auto& point : lfo.points)
        point.store (level);
    lfo.waveform.store (vorl::drawn);
    // The stamp goes up last, so that a reader who sees the new stamp finds the points and the
    // kind already stored.
    lfo.changeStamp.fetch_add (1);
}

/** An open editor showing LFO page n (0-based) with LFO n on. */
struct PageFixture
{
    explicit PageFixture (int lfo = 0) : index (lfo)
    {
        // The page dims its controls for an LFO that is off, so the fixture switches it on before
        // showing the page.
        f.processor->lfos[(size_t) index].enabled->setValueNotifyingHost (1.0f);
        // showControlPage counts the LFO pages from 1 while getLfoPage and the lfos array count
        // from 0.
        f.window().showControlPage (index + 1);
    }

    VorlLfoPage& page() { return f.window().getLfoPage (index); }
    LfoWaveformEditor& editor() { return page().waveformEditor; }
    LfoState& lfo() { return f.processor->lfos[(size_t) index]; }
    int64_t stamp() { return lfo().changeStamp.load(); }

    /** The editor position of point i at value v. */
    juce::Point<float> at (float point, float value)
    {
        // The geometry is asked for on each call, so positions follow the editor's current size
        // rather than fixed pixels.
        const auto g = editor().geometry();
        return { g.xOfPoint (point), g.yOfValue (value) };
    }

    void press (juce::Point<float> position)
    {
        editor().mouseDown (qvtest::mouseEventFor (editor(), position, left));
    }

    void drag (juce::Point<float> position)
    {
        editor().mouseDrag (qvtest::mouseEventFor (editor(), position, left, 1, true));
    }

    void release (juce::Point<float> position)
    {
        // The release carries no modifiers because the button is already up at that moment.
        editor().mouseUp (qvtest::mouseEventFor (editor(), position, {}));
    }

    // Declared before index, so the editor and its processor exist before the constructor body
    // uses them.
    qvtest::EditorFixture f;
    int index;
};
} // namespace

// Calls the page's callback directly, without the mouse, so that reversed, out-of-range and
// non-finite segments can be passed in exactly. A rejected segment must leave both the points and
// the stamp alone.
TEST (LfoPage, ASegmentOfAStrokeSetsAStraightLineAndBumpsTheStampOnce)
{
    PageFixture p;
    fillRecord (p.lfo(), 0.0f);

    struct Case
    {
        int first;
        float firstValue;
        int last;
        float lastValue;
        // When written is true, the fields after it give the segment in rising order with its
        // values already limited to -1..1.
        bool written;
        int low, high;
        float lowValue, highValue;
    };

    const Case cases[] {
        { 90, 2.0f, 10, -0.5f, true, 10, 90, -0.5f, 1.0f },     // reversed, clamped to 1
        { 5, 0.25f, 5, 0.25f, true, 5, 5, 0.25f, 0.25f },       // a click: one point
        { 0, -3.0f, 127, 3.0f, true, 0, 127, -1.0f, 1.0f },     // the whole table
        { -1, 0.5f, 10, 0.5f, false, 0, 0, 0, 0 },              // outside the table
        { 0, 0.5f, 128, 0.5f, false, 0, 0, 0, 0 },
        { 3, notANumber, 8, 0.5f, false, 0, 0, 0, 0 },                 // no number
        { 3, 0.5f, 8, infinity, false, 0, 0, 0, 0 },
        { 3, -infinity, 8, 0.5f, false, 0, 0, 0, 0 },
    };

    for (const auto& c : cases)
    {
        // Refilling wipes the previous case but also bumps the stamp, which is why the stamp is
        // read after it.
        fillRecord (p.lfo(), 0.0f);
        const auto before = p.stamp();
        p.page().onPointsDrawn (c.first, c.firstValue, c.last, c.lastValue);
        const auto points = recordPoints (p.lfo());
        const auto what = juce::String (c.first) + " " + juce::String (c.firstValue) + " " + juce::String (c.last);

        if (! c.written)
        {
            EXPECT_EQ (p.stamp(), before) << what;
            // Checking the whole table makes sure that a bad end value did not leave a partly
            // drawn line behind.
            for (const auto point : points)
                ASSERT_EQ (point, 0.0f) << what;
            continue;
        }

        EXPECT_EQ (p.stamp(), before + 1) << what;
        EXPECT_EQ (p.lfo().waveform.load(), vorl::drawn) << what;

        for (int k = 0; k < 128; ++k)
        {
            // Outside the segment the old level stays, and a single point skips the division,
            // which would be 0 / 0. Otherwise the value runs evenly from the low end to the high
            // end.
            const auto expected = (k < c.low || k > c.high) ? 0.0f
                                  : c.high == c.low       ? c.lowValue
                                                          : c.lowValue + (c.highValue - c.lowValue) * (float) (k - c.low) / (float) (c.high - c.low);
            ASSERT_FLOAT_EQ (points[(size_t) k], expected) << what << " point " << k;
        }

        EXPECT_EQ (p.editor().points, points) << "the editor shows the record at once";
    }

    p.page().onPointsDrawn (90, 2.0f, 10, -0.5f);
    // Point 50 is halfway between 10 and 90: -0.5 + 1.5 x 40 / 80 = 0.25. It would be 0.75 if the
    // line ran towards the raw 2.0, so the ends are limited before the line is drawn.
    EXPECT_FLOAT_EQ (p.lfo().points[50].load(), 0.25f);
}

TEST (LfoPage, MouseStrokesOnTheCurveDrawAndStrokesOutsideItDoNothing)
{
    PageFixture p;
    fillRecord (p.lfo(), 0.0f);
    auto before = p.stamp();

    // A press draws one point, each drag move one segment from the last position.
    p.press (p.at (20.0f, 0.5f));
    EXPECT_EQ (p.stamp(), before + 1);
    EXPECT_FLOAT_EQ (p.lfo().points[20].load(), 0.5f);
    // -1 means that no cell of the strip is highlighted, as the drawn table matches no standard
    // shape.
    EXPECT_EQ (p.editor().selectedWaveform, -1);

    p.drag (p.at (30.0f, -0.5f));
    EXPECT_EQ (p.stamp(), before + 2);
    // The drag continues from point 20 at 0.5 to point 30 at -0.5, so point 25 in the middle
    // passes through 0.
    EXPECT_FLOAT_EQ (p.lfo().points[25].load(), 0.0f);
    EXPECT_FLOAT_EQ (p.lfo().points[30].load(), -0.5f);

    // Leaving the curve keeps drawing, limited to the last point and to -1..1.
    p.drag ({ 5000.0f, 5000.0f });
    EXPECT_EQ (p.stamp(), before + 3);
    // The far position is limited in both directions, which puts the end of the segment on the
    // last point at the lowest value.
    EXPECT_FLOAT_EQ (p.lfo().points[127].load(), -1.0f);

    // A pointer position that is no number changes nothing.
    p.drag ({ notANumber, 40.0f });
    p.drag ({ 40.0f, infinity });
    EXPECT_EQ (p.stamp(), before + 3);
    p.release (p.at (30.0f, 0.0f));

    // After the release, moves draw nothing; presses outside the curve and the strip neither.
    fillRecord (p.lfo(), 0.0f);
    before = p.stamp();
    // A drag without a press must do nothing, since the release ended the stroke.
    p.drag (p.at (60.0f, 0.5f));

    // Three positions off the curve and the strip, then one that is no number. The drag that
    // follows goes over the curve, so a press that wrongly began a stroke would be caught there.
    for (const auto outside : { juce::Point<float> { 3.0f, 60.0f }, juce::Point<float> { 100.0f, 20.0f },
                                juce::Point<float> { 300.0f, 60.0f }, juce::Point<float> { notANumber, notANumber } })
    {
        p.press (outside);
        p.drag (p.at (60.0f, 0.5f));
        p.release (p.at (60.0f, 0.5f));
    }

    EXPECT_EQ (p.stamp(), before);
    EXPECT_EQ (recordPoints (p.lfo()), (std::array<float, 128> {}));
}

// The start is limited to 0..126 first, then the end to start + 1..127, so the start wins when the
// two conflict: 50 and 20 become 50 and 51.
TEST (LfoPage, LoopPointsAreClampedAndKeptAtLeastOnePointApart)
{
    PageFixture p;
    struct Case
    {
        int start, end, storedStart, storedEnd;
    };

    // The extreme integers are there because adding or subtracting one before limiting would
    // overflow.
    const auto lowest = std::numeric_limits<int>::min();
    const auto highest = std::numeric_limits<int>::max();

    for (const auto& c : { Case { 0, 0, 0, 1 }, Case { 200, 300, 126, 127 }, Case { 40, 90, 40, 90 }, Case { 50, 20, 50, 51 },
                           Case { lowest, highest, 0, 127 }, Case { highest, lowest, 126, 127 }, Case { -5, -9, 0, 1 } })
    {
        const auto before = p.stamp();
        p.page().onLoopPointsChanged (c.start, c.end);
        EXPECT_EQ (p.lfo().loopStart.load(), c.storedStart) << c.start << ".." << c.end;
        EXPECT_EQ (p.lfo().loopEnd.load(), c.storedEnd) << c.start << ".." << c.end;
        EXPECT_EQ (p.stamp(), before + 1);
        // The editor has to show the stored values, not the ones it was asked for.
        EXPECT_EQ (p.editor().loopStart, c.storedStart);
        EXPECT_EQ (p.editor().loopEnd, c.storedEnd);
    }
}

TEST (LfoPage, DraggingAMarkerOverTheOtherStopsOnePointBeforeIt)
{
    PageFixture p;
    p.page().onLoopPointsChanged (30, 90);
    const auto markerY = 60.0f;

    // The start marker, dragged past the end marker and far beyond.
    p.press ({ p.editor().geometry().xOfPoint (30.0f) + 3.0f, markerY });
    EXPECT_EQ (p.editor().draggedMarker, LfoWaveformEditor::startMarker);
    p.drag ({ p.editor().geometry().xOfPoint (120.0f), markerY });
    // The end marker stays at 90, so the start stops at 89.
    EXPECT_EQ (p.lfo().loopStart.load(), 89);
    // A position this large does not fit into an int, and converting it unlimited would be
    // undefined. It has to be limited first and gives the same 89.
    p.drag ({ 1.0e30f, markerY });
    EXPECT_EQ (p.lfo().loopStart.load(), 89);
    p.drag ({ -1.0e30f, markerY });
    EXPECT_EQ (p.lfo().loopStart.load(), 0);

    const auto stamp = p.stamp();
    p.drag ({ notANumber, markerY });
    EXPECT_EQ (p.stamp(), stamp) << "a position that is no number moves nothing";
    EXPECT_EQ (p.lfo().loopStart.load(), 0);
    p.release ({ 0.0f, markerY });

    // The end marker, dragged below the start marker.
    p.page().onLoopPointsChanged (30, 90);
    p.press ({ p.editor().geometry().xOfPoint (90.0f) - 2.0f, markerY });
    EXPECT_EQ (p.editor().draggedMarker, LfoWaveformEditor::endMarker);
    p.drag ({ p.editor().geometry().xOfPoint (3.0f), markerY });
    // The start marker is at 30, so the end stops at 31, the mirror image of the start marker's
    // limit.
    EXPECT_EQ (p.lfo().loopEnd.load(), 31);
    p.drag ({ 1.0e30f, markerY });
    EXPECT_EQ (p.lfo().loopEnd.load(), 127);
    p.release ({ 0.0f, markerY });
    // The release must let go of the marker, or later moves would go on dragging it.
    EXPECT_EQ (p.editor().draggedMarker, LfoWaveformEditor::noMarker);
}

TEST (LfoPage, TheStripsSevenCellsGenerateTheSevenShapes)
{
    PageFixture p;
    auto& editor = p.editor();
    const auto g = editor.geometry();

    for (int kind = 0; kind < 7; ++kind)
    {
        // A short loop is set first so that the check for 0 and 127 below shows that choosing a
        // shape resets the loop.
        p.page().onLoopPointsChanged (10, 20);
        const auto before = p.stamp();
        // Aims at the middle of the cell across, counted from the strip's left edge at x = 10, and
        // nine pixels below its top.
        p.press ({ 10.0f + ((float) kind + 0.5f) * g.cellWidth(), g.stripTop() + 9.0f });

        EXPECT_EQ (p.lfo().waveform.load(), kind);
        // Points, kind and loop all change, yet the stamp rises by one, so a shape choice is
        // published as a single change.
        EXPECT_EQ (p.stamp(), before + 1);
        EXPECT_EQ (p.lfo().loopStart.load(), 0);
        EXPECT_EQ (p.lfo().loopEnd.load(), 127);
        EXPECT_EQ (editor.selectedWaveform, kind);

        // The kinds up to steps are fixed shapes that can be recognised from their points alone.
        // Random is left out because its table differs for each LFO.
        if (kind <= vorl::steps)
        {
            EXPECT_EQ (VorlLfoPage::detectStandardWaveform (recordPoints (p.lfo())), kind);
        }
    }

    struct Case
    {
        int kind, point;
        float value;
    };

    // The sine divides by 127, so a full cycle ends on the last point. The square flips between
    // points 63 and 64, the steps are flat over 16 points, so 47 closes the third step and 95 the
    // sixth, and the unknown kind 9 gives a flat zero.
    for (const auto& c : { Case { vorl::sine, 0, 0.0f }, Case { vorl::sine, 32, std::sin (6.2831855f * 32.0f / 127.0f) },
                           Case { vorl::triangle, 0, -1.0f }, Case { vorl::triangle, 127, -1.0f },
                           Case { vorl::rampUp, 0, -1.0f }, Case { vorl::rampUp, 127, 1.0f },
                           Case { vorl::rampDown, 0, 1.0f }, Case { vorl::rampDown, 127, -1.0f },
                           Case { vorl::square, 63, 1.0f }, Case { vorl::square, 64, -1.0f },
                           Case { vorl::steps, 0, 1.0f }, Case { vorl::steps, 16, -1.0f }, Case { vorl::steps, 47, 0.45f },
                           Case { vorl::steps, 95, 0.2f }, Case { 9, 40, 0.0f } })
    {
        VorlLfoPage::generateWaveform (p.lfo(), c.kind, 0);
        EXPECT_FLOAT_EQ (p.lfo().points[(size_t) c.point].load(), c.value) << c.kind << " point " << c.point;
    }

    // A drawn line is no standard shape; the strip then highlights nothing.
    p.page().onPointsDrawn (0, -0.3f, 127, 0.6f);
    EXPECT_EQ (editor.selectedWaveform, -1);
    EXPECT_EQ (VorlLfoPage::detectStandardWaveform (recordPoints (p.lfo())), -1);
}

// The random table depends on the LFO number alone, so choosing the shape again gives back the
// same table while the three LFOs still differ from one another.
TEST (LfoPage, RandomShapesAreTheSameOnEveryCallAndDifferentForEachLfo)
{
    qvtest::EditorFixture f;
    std::array<std::array<float, 128>, 3> shapes {};

    for (int lfo = 0; lfo < 3; ++lfo)
    {
        auto& record = f.processor->lfos[(size_t) lfo];
        VorlLfoPage::generateWaveform (record, vorl::random, lfo);
        shapes[(size_t) lfo] = recordPoints (record);
        // The table is overwritten between the two calls, so the match afterwards cannot come from
        // leftover points.
        fillRecord (record, 0.3f);
        VorlLfoPage::generateWaveform (record, vorl::random, lfo);
        EXPECT_EQ (recordPoints (record), shapes[(size_t) lfo]) << lfo;
        EXPECT_EQ (record.waveform.load(), vorl::random);

        for (int k = 0; k < 128; ++k)
        {
            // Integer division finds the first point of the step: point 37 gives 37 / 16 * 16 =
            // 32, and both must hold the same level.
            EXPECT_EQ (shapes[(size_t) lfo][(size_t) k], shapes[(size_t) lfo][(size_t) (k / 16 * 16)]) << "eight flat steps";
            EXPECT_GE (shapes[(size_t) lfo][(size_t) k], -1.0f);
            EXPECT_LE (shapes[(size_t) lfo][(size_t) k], 1.0f);
        }
    }

    EXPECT_NE (shapes[0], shapes[1]);
    EXPECT_NE (shapes[1], shapes[2]);
    EXPECT_NE (shapes[0], shapes[2]);

    // The forced segments, and the first free segment of LFO 1 from its seed.
    EXPECT_EQ (shapes[0][16], 1.0f);
    EXPECT_EQ (shapes[0][48], -1.0f);
    EXPECT_EQ (shapes[1][0], -1.0f);
    EXPECT_EQ (shapes[2][0], 1.0f);
    // One multiply-and-add step from the seed. The arithmetic is unsigned 32-bit and wraps around,
    // which is well defined and part of the result, so a wider or signed type would give other
    // numbers.
    const uint32_t first = 0x6d2b79f5u * 1664525u + 1013904223u;
    // Drops the lowest 8 bits and takes the next 16, a number from 0 to 65535, which maps to
    // -1..1: 0 gives -1 and 65535 gives 1.
    EXPECT_FLOAT_EQ (shapes[0][0], (float) ((double) ((first >> 8) & 0xffffu) / 32767.5 - 1.0));
}

TEST (LfoPage, TheEditorShowsThePlayedRandomTableWhileTheLfoRuns)
{
    PageFixture p;
    VorlLfoPage::generateWaveform (p.lfo(), vorl::random, 0);
    // A flat level that the record itself does not hold, so the check below can tell displayPoints
    // from points.
    for (auto& point : p.lfo().displayPoints)
        point.store (0.125f);

    p.lfo().position.store (0.5f);
    p.page().updateFromProcessor();
    EXPECT_EQ (p.editor().points[70], 0.125f);
    // The highlight stays on the random cell although the table on show is flat, so it does not
    // follow from the displayed points.
    EXPECT_EQ (p.editor().selectedWaveform, vorl::random);
    EXPECT_FLOAT_EQ (p.editor().playhead, 0.5f);

    // A negative position means that the LFO is not running. The editor then returns to the
    // record's own points and shows no playhead.
    p.lfo().position.store (-1.0f);
    p.page().updateFromProcessor();
    EXPECT_EQ (p.editor().points, recordPoints (p.lfo()));
    EXPECT_LT (p.editor().playhead, 0.0f);

    // A position beyond the end is held at 1, and one that is no number is treated like a stopped
    // LFO.
    for (const auto& [position, shown] : { std::pair { 1.2f, 1.0f }, std::pair { notANumber, -1.0f }, std::pair { 0.25f, 0.25f } })
    {
        p.editor().updatePlayhead (position);
        EXPECT_EQ (p.editor().playhead, shown) << position;
    }
}

TEST (LfoPage, TheDestinationBoxListsTheDestinationsInItsOrderWithTheTapsInASubMenu)
{
    PageFixture p;
    auto& box = p.page().destinationBox;
    ASSERT_EQ (box.getNumItems(), 72);

    std::vector<int> ids;
    for (int index = 0; index < box.getNumItems(); ++index)
        ids.push_back (box.getItemId (index));

    // An item id is the destination's index plus one, as 0 means no selection in a combo box. The
    // end point has the highest id but stands eighth, ahead of the taps.
    std::vector<int> expected { 1, 2, 3, 4, 5, 6, 7, 72 };
    for (int id = 8; id <= 71; ++id)
        expected.push_back (id);
    EXPECT_EQ (ids, expected);
    EXPECT_EQ (box.getItemText (7), "End Point");
    EXPECT_EQ (box.getName(), "lfo1DestinationBox");

    auto& tapCount = *p.f.processor->echoTapCount;

    // The tap count goes up and then down again, so a menu built once and kept would fail.
    for (const auto taps : { 8, 64, 12 })
    {
        tapCount.setValueNotifyingHost (tapCount.convertTo0to1 ((float) taps));
        const auto lines = qvtest::describeMenu (box.buildMenu());
        juce::StringArray wanted { "1:Echo Time", "2:Echo Tone", "3:Echo Mix", "4:Echo Tail", "5:Echo Swing", "6:Echo Ducking",
                                   "7:Taps", "72:End Point", "[Individual Taps]" };
        for (int tap = 1; tap <= taps; ++tap)
            wanted.add ("  " + juce::String (tap + 7) + ":Echo Tap " + juce::String (tap));

        EXPECT_EQ (lines, wanted) << taps;
        EXPECT_EQ (box.getCachedTapCount(), taps);
        // Tap n has id n + 7, so taps + 7 is the last tap on offer. At 64 taps the next id would
        // be 72, the end point, hence the condition before the opposite check.
        EXPECT_TRUE (box.isAvailable (taps + 7));
        if (taps < 64)
        {
            EXPECT_FALSE (box.isAvailable (taps + 8));
        }
    }

    // The selected destination is ticked, in the sub-menu too.
    p.lfo().destination->setValueNotifyingHost (p.lfo().destination->convertTo0to1 (9.0f)); // Echo Tap 3
    p.page().updateFromProcessor();
    // Parameter index 9 is the third tap, which has id 10 in the box.
    EXPECT_EQ (box.getSelectedId(), 10);
    bool ticked = false;
    const auto menu = box.buildMenu();
    // The second argument makes the iterator walk into sub-menus; without it the ticked tap would
    // not be reached.
    for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
        if (it.getItem().isTicked)
            ticked = it.getItem().itemID == 10;
    EXPECT_TRUE (ticked);
}

TEST (LfoPage, ChoosingADestinationIsOneGestureAndTheLockMenuUsesTheBoxIds)
{
    PageFixture p;
    auto& box = p.page().destinationBox;
    qvtest::HostLog log (*p.f.processor);
    const auto index = p.lfo().destination->getParameterIndex();

    // Item id 72 is index 71. The host must see one begin, one set and one end, so that the choice
    // counts as a single gesture.
    box.setSelectedId (72, juce::sendNotificationSync);
    EXPECT_EQ (p.lfo().destination->getIndex(), 71);
    EXPECT_EQ (log.shapes(), (std::vector<std::string> { "begin " + std::to_string (index), "set " + std::to_string (index),
                                                          "end " + std::to_string (index) }));

    // The refresh follows the parameter, without a gesture.
    p.lfo().destination->setValueNotifyingHost (p.lfo().destination->convertTo0to1 (2.0f));
    // Clears the entries caused by the host's own change, so that what remains after the refresh
    // comes from the refresh alone.
    log.events.clear();
    p.f.window().refresh();
    EXPECT_EQ (box.getSelectedId(), 3);
    EXPECT_TRUE (log.events.empty()) << "the refresh writes nothing back";

    box.buildContextMenu();
    EXPECT_EQ (qvtest::describeMenu (box.getContextMenu()), (juce::StringArray { "5:Lock *", "---", "7:Lock All", "8:Unlock All" }));

    // The box reports lock changes as action messages, which JUCE delivers later through the
    // message queue. That is why the queue is pumped before the messages are checked.
    qvtest::ControlOwner owner;
    box.addActionListener (&owner);
    box.handleMenuResult (5);
    qvtest::pumpPendingMessages();
    EXPECT_TRUE (box.isLocked());
    EXPECT_TRUE (box.isRandomLocked());
    EXPECT_TRUE (box.getLockIcon().isVisible());
    box.buildContextMenu();
    EXPECT_EQ (qvtest::describeMenu (box.getContextMenu())[0], "6:Unlock *");

    // 6 unlocks this box, while 7 and 8 ask the owner to lock or unlock everything. Locking and
    // unlocking one box send the same text, so the owner has to ask the box for its state.
    for (const auto id : { 6, 7, 8 })
        box.handleMenuResult (id);
    qvtest::pumpPendingMessages();
    EXPECT_FALSE (box.isLocked());
    EXPECT_FALSE (box.isRandomLocked());
    EXPECT_EQ (owner.messages, (juce::StringArray { "LockParameterUpdate", "LockParameterUpdate", "LockParameterAll", "unLockParameterAll" }));
    // The owner is a local that is destroyed before the editor, so it must leave the listener list
    // first.
    box.removeActionListener (&owner);

    // The window's lock refresh sets each page's box from the list.
    p.f.processor->lockedParameters.add (p.f.processor->lfos[1].destination->getName (50));
    // Only the second LFO's destination name is in the list, so the first page's box must come out
    // unlocked and the second one locked.
    p.f.window().updateParameterLockStates();
    EXPECT_FALSE (p.f.window().getLfoPage (0).destinationBox.isLocked());
    EXPECT_TRUE (p.f.window().getLfoPage (1).destinationBox.isLocked());
}

TEST (LfoPage, ControlsSitAtTheirPlacesAndAnOffLfoDimsAllButItsSwitch)
{
    PageFixture p;
    auto& page = p.page();

    struct Case
    {
        juce::Component* component;
        juce::Rectangle<int> bounds;
    };

    for (const auto& c : { Case { &page.waveformEditor, { 0, 0, 336, 176 } }, Case { &page.enableButton, { 8, 6, 20, 20 } },
                           Case { &page.amountBox, { 154, 6, 48, 20 } }, Case { &page.getAmountLabel(), { 80, 6, 70, 20 } },
                           Case { &page.getToLabel(), { 204, 6, 25, 20 } }, Case { &page.destinationBox, { 228, 6, 101, 20 } },
                           Case { &page.rateKnob, { 264, 59, 60, 60 } }, Case { &page.syncButton, { 313, 54, 16, 16 } },
                           Case { &page.getRateLabel(), { 264, 114, 60, 16 } } })
        EXPECT_EQ (c.component->getBounds(), c.bounds) << c.component->getName();

    // Child 0 is the rearmost component. The waveform editor covers the area of the other
    // controls, so in any other place it would hide them and take their clicks.
    EXPECT_EQ (page.getChildComponent (0), &page.waveformEditor) << "beneath the controls";
    EXPECT_EQ (page.waveformEditor.title, "LFO 1");

    p.lfo().enabled->setValueNotifyingHost (0.0f);
    page.updateFromProcessor();
    // Alpha is kept in 8 bits and 0.45 has no exact match there, so one step of 1/255 is allowed.
    constexpr float step = 1.0f / 255.0f;

    // The casts give the list a common pointer type, which the loop needs to deduce its element
    // type.
    for (auto* dimmed : { static_cast<juce::Component*> (&page.waveformEditor), static_cast<juce::Component*> (&page.destinationBox),
                          static_cast<juce::Component*> (&page.getAmountLabel()), static_cast<juce::Component*> (&page.getRateLabel()),
                          static_cast<juce::Component*> (&page.syncButton), static_cast<juce::Component*> (&page.rateKnob) })
        EXPECT_NEAR (dimmed->getAlpha(), 0.45f, step) << dimmed->getName();

    // The switch keeps full alpha, since it is the way to turn the LFO on again.
    EXPECT_NEAR (page.enableButton.getAlpha(), 1.0f, step);
}

TEST (LfoPage, TheControlTextsUseTheEmbeddedTypeface)
{
    PageFixture p;
    auto& box = p.page().destinationBox;
    // Comparing typeface pointers shows that the very same typeface object is in use, which a
    // matching font name would not.
    const auto bold = tivorn::TivornTypefaces::getBold();

    for (auto* child : box.getChildren())
    {
        if (auto* label = dynamic_cast<juce::Label*> (child))
        {
            EXPECT_EQ (label->getFont().getTypefacePtr(), bold);
        }
    }

    // A cast to a reference throws when the type does not match, so another look and feel ends the
    // test here.
    auto& lookAndFeel = dynamic_cast<obrenta::ObrentaLookAndFeel&> (box.getLookAndFeel());
    EXPECT_EQ (lookAndFeel.getComboBoxFont (box).getTypefacePtr(), bold);
    EXPECT_EQ (lookAndFeel.getControlFont().getHeight(), 11.5f);
    EXPECT_EQ (p.page().getRateLabel().getLookAndFeel().getLabelFont (p.page().getRateLabel()).getTypefacePtr(),
               tivorn::TivornTypefaces::getRegular());
}

//==============================================================================
namespace
{
// Leaves one LFO running at full amount on the echo mix, so a change of its shape becomes audible
// in the output. The parameters are set before prepareToPlay, so playback starts from them.
void setUpForSound (QuorleVorlProcessor& processor)
{
    for (auto& lfo : processor.lfos)
        lfo.enabled->setValue (0.0f);

    auto& lfo = processor.lfos[0];
    lfo.enabled->setValue (1.0f);
    lfo.amount->setValue (1.0f);
    lfo.destination->setValue (lfo.destination->convertTo0to1 ((float) LfoDestination::echoMix));
    processor.echoMix->setValue (0.5f);
    processor.echoTime->setValue (0.1f);
    processor.prepareToPlay (44100.0, 256);
}

// The same seed gives the same noise, which lets two processors be compared on identical input.
// The block is processed in place, so the returned buffer holds the output.
juce::AudioBuffer<float> renderNoiseBlock (QuorleVorlProcessor& processor, int seed)
{
    juce::AudioBuffer<float> buffer (2, 256);
    juce::Random random (seed);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            buffer.setSample (channel, i, random.nextFloat() - 0.5f);

    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    return buffer;
}

// Compares exactly, without a tolerance, and expects two channels and equal lengths in both
// buffers.
bool sameSound (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < a.getNumSamples(); ++i)
            if (a.getSample (channel, i) != b.getSample (channel, i))
                return false;
    return true;
}
} // namespace

TEST (LfoPage, ADrawnShapeChangesTheSoundAtTheNextBlock)
{
    qvtest::EditorFixture drawn, untouched;
    setUpForSound (*drawn.processor);
    setUpForSound (*untouched.processor);

    // Both start from the same shape, so the comparison before the stroke shows that the two
    // processors run alike and any later difference comes from the stroke.
    for (auto* f : { &drawn, &untouched })
        f->window().getLfoPage (0).onWaveformChosen (vorl::square);

    EXPECT_TRUE (sameSound (renderNoiseBlock (*drawn.processor, 1), renderNoiseBlock (*untouched.processor, 1)));

    drawn.window().getLfoPage (0).onPointsDrawn (0, -1.0f, 127, -1.0f);
    const auto changed = renderNoiseBlock (*drawn.processor, 2);
    // Both processors render the same number of blocks with the same seeds, because the echo
    // carries earlier sound into later blocks.
    const auto unchanged = renderNoiseBlock (*untouched.processor, 2);

    EXPECT_FALSE (sameSound (changed, unchanged));
    EXPECT_EQ (drawn.processor->lfoSeenStamps[0], (uint64_t) drawn.processor->lfos[0].changeStamp.load());
    // The drawn table is -1 throughout, so the LFO's value is -1 wherever its position happens to
    // be.
    EXPECT_FLOAT_EQ (drawn.processor->lfos[0].value.load(), -1.0f);
}

TEST (LfoPage, StrokesWhileAudioRunsOnAnotherThreadAreSeenByIt)
{
    qvtest::EditorFixture f;
    setUpForSound (*f.processor);
    auto& page = f.window().getLfoPage (0);
    auto& lfo = f.processor->lfos[0];

    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 };
    // This thread stands in for the host's audio callback and runs blocks without a pause while
    // the test thread edits the record.
    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, 64);
        juce::MidiBuffer midi;
        while (running.load())
        {
            buffer.clear();
            f.processor->processBlock (buffer, midi);
            // Counted after the block, so the counter tells how many blocks are finished.
            blocks.fetch_add (1);
        }
    });

    for (int stroke = 0; stroke < 300; ++stroke)
    {
        // Runs through nine levels from -1 to 1 in steps of 0.25.
        const auto level = (float) (stroke % 9) / 4.0f - 1.0f;
        // Many of these segments run backwards: stroke 20 goes from point 20 to 140 % 128 = 12.
        page.onPointsDrawn (stroke % 128, level, (stroke * 7) % 128, -level);
        // The start stays within 0..39 and the end within 78..127, so the pair is in order before
        // any limiting.
        page.onLoopPointsChanged (stroke % 40, 127 - stroke % 50);
        if (stroke % 50 == 0)
            page.onWaveformChosen (stroke / 50 % 7);
        page.updateFromProcessor();
    }

    // A last shape, then the audio thread must take it up within its next blocks.
    page.onPointsDrawn (0, 0.75f, 127, 0.75f);
    // The full loop and the flat table make the expected value 0.75 at every position.
    page.onLoopPointsChanged (0, 127);
    // Read after the last edit. This thread is the one making the edits, so the stamp does not
    // move any more.
    const auto stamp = (uint64_t) lfo.changeStamp.load();
    const auto seenBlocks = blocks.load();
    // One block may already be under way when the counter is read and may have looked at the stamp
    // before the edit. Three more finished blocks guarantee some that began afterwards.
    while (blocks.load() < seenBlocks + 3)
        std::this_thread::yield();

    // The thread is joined before the results are read, so no block is still writing them, and
    // before the editor and processor go away.
    running.store (false);
    audio.join();
    EXPECT_EQ (f.processor->lfoSeenStamps[0], stamp);
    EXPECT_FLOAT_EQ (lfo.value.load(), 0.75f);
}

//==============================================================================
TEST (LfoPicture, StandardShapesDrawnShapeAndDisabledPage)
{
    PageFixture p;
    auto& page = p.page();
    const auto colour = VorlLfoPage::colourFor (0);
    // Follows the numeric order of the kinds, because the loop uses the kind as an index for the
    // picture names.
    const char* names[] { "sine", "triangle", "ramp-up", "ramp-down", "square", "steps", "random" };

    for (int kind = 0; kind < 7; ++kind)
    {
        page.onWaveformChosen (kind);
        const auto picture = qvtest::renderComponent (page, 2.0f);
        qvtest::saveSnapshotIfRequested (picture, juce::String ("lfo-shape-") + names[kind]);
        // The page is 336 wide and drawn at scale 2.
        ASSERT_EQ (picture.getWidth(), 672);

        // The selected cell is filled with the LFO colour darkened; the others are near black.
        const auto g = p.editor().geometry();
        const auto cellCentre = [&] (int cell)
        {
            // Samples a spot three pixels inside the cell's left edge and nine below the strip's
            // top, doubled for the picture's scale.
            return juce::Point<int> ((int) (2.0f * (10.0f + (float) cell * g.cellWidth() + 3.0f)), (int) (2.0f * (g.stripTop() + 9.0f)));
        };
        const auto selectedPixel = picture.getPixelAt (cellCentre (kind).x, cellCentre (kind).y);
        EXPECT_EQ (selectedPixel.toString(), juce::Colour (colour.darker (0.55f)).toString()) << names[kind];
        // Three cells further with wrap-around is never the selected cell: kind 5 checks cell 1.
        const auto other = (kind + 3) % 7;
        EXPECT_EQ (picture.getPixelAt (cellCentre (other).x, cellCentre (other).y).toString(), juce::Colour (0xff111318).toString());
    }

    // The square's curve: ink along the top edge in the first half, along the bottom in the second.
    page.onWaveformChosen (vorl::square);
    {
        const auto picture = qvtest::renderComponent (page);
        // The editor sits at the page's origin, so its positions also hold for a picture of the
        // whole page.
        const auto top = p.at (30.0f, 1.0f).toInt();
        const auto bottom = p.at (100.0f, -1.0f).toInt();
        EXPECT_GT (picture.getPixelAt (top.x, top.y).getBrightness(), 0.6f);
        EXPECT_GT (picture.getPixelAt (bottom.x, bottom.y).getBrightness(), 0.6f);
        // Same column as the first check but at the bottom edge, so the ink there belongs to the
        // curve and not to a filled area.
        EXPECT_LT (picture.getPixelAt (top.x, bottom.y).getBrightness(), 0.2f);
    }

    // A drawn shape with a loop and the playhead.
    page.onWaveformChosen (vorl::sine);
    page.onPointsDrawn (20, -0.8f, 60, 0.9f);
    page.onLoopPointsChanged (16, 100);
    p.lfo().position.store (0.4f);
    // The position was stored directly in the LFO, so the page needs this call before the playhead
    // is drawn.
    page.updateFromProcessor();
    const auto drawnPicture = qvtest::renderComponent (page, 2.0f);
    qvtest::saveSnapshotIfRequested (drawnPicture, "lfo-drawn-loop-playhead");
    const auto dot = (p.editor().playheadCentre (0.4f) * 2.0f).toInt();
    EXPECT_EQ (drawnPicture.getPixelAt (dot.x, dot.y).toString(), juce::Colour (juce::Colours::white).toString());
    // Outside the loop the curve area is shaded darker than inside it.
    const auto outsideX = (int) (2.0f * p.editor().geometry().xOfPoint (8.0f));
    const auto insideX = (int) (2.0f * p.editor().geometry().xOfPoint (70.0f));
    // Point 8 lies before the loop start at 16 and point 70 within 16..100. Both are read at the
    // same height, so only the column differs.
    EXPECT_LT (drawnPicture.getPixelAt (outsideX, 2 * 40).getBrightness(), drawnPicture.getPixelAt (insideX, 2 * 40).getBrightness());

    // The page of a switched-off LFO.
    p.lfo().enabled->setValueNotifyingHost (0.0f);
    p.lfo().position.store (-1.0f);
    page.updateFromProcessor();
    const auto offPicture = qvtest::renderOnBackdrop (page, juce::Colour (0xff101114), 2.0f);
    qvtest::saveSnapshotIfRequested (offPicture, "lfo-page-off");
    // The lambda runs on the spot: it switches the LFO back on and renders the same page again.
    // Both pictures use the same backdrop, as the dimming is transparency and depends on what lies
    // behind.
    const auto onPicture = [&]
    {
        p.lfo().enabled->setValueNotifyingHost (1.0f);
        page.updateFromProcessor();
        return qvtest::renderOnBackdrop (page, juce::Colour (0xff101114), 2.0f);
    }();
    // The area is given in picture pixels, hence the doubled page coordinates.
    const juce::Rectangle<int> curve (2 * 40, 2 * 40, 2 * 150, 2 * 90);
    EXPECT_LT (qvtest::meanBrightness (offPicture, curve), qvtest::meanBrightness (onPicture, curve));
}

TEST (LfoPicture, TheWholeEditorOnAnLfoPage)
{
    qvtest::EditorFixture f;
    f.processor->lfos[1].enabled->setValueNotifyingHost (1.0f);
    // Page 2 belongs to the LFO with index 1, the one switched on above.
    f.window().showControlPage (2);
    f.window().getLfoPage (1).onWaveformChosen (vorl::triangle);
    f.editor->setSize (960, 920);
    const auto picture = qvtest::renderComponent (*f.editor);
    qvtest::saveSnapshotIfRequested (picture, "editor-lfo2");
    EXPECT_EQ (picture.getWidth(), 960);
}

TEST (LfoPage, ThePowerSymbolTakesItsColourFromStateAndLfo)
{
    SectionBypassButton button;
    button.powerColour = juce::Colour (0xff55c2a0);
    const auto power = button.powerColour;

    struct Case
    {
        // After colourWhenOff the flags stand in the order in which symbolColour takes them.
        bool colourWhenOff, on, highlighted, down, enabled;
        juce::Colour expected;
    };

    // On shows the plain colour; off shows white, or the LFO's colour if colourWhenOff is set, at
    // alpha 0.34. Highlighting brightens and raises that alpha to 0.34 x 1.18, about 0.40,
    // pressing darkens, and a disabled button keeps 0.42 of its alpha.
    for (const auto& c : { Case { false, true, false, false, true, power },
                           Case { false, false, false, false, true, juce::Colours::white.withAlpha (0.34f) },
                           Case { true, false, false, false, true, power.withAlpha (0.34f) },
                           Case { true, false, true, false, true, power.withAlpha (0.34f).brighter (0.18f).withMultipliedAlpha (1.18f) },
                           Case { false, true, false, true, true, power.darker (0.18f) },
                           Case { false, true, false, false, false, power.withMultipliedAlpha (0.42f) } })
    {
        button.colourWhenOff = c.colourWhenOff;
        EXPECT_EQ (button.symbolColour (c.on, c.highlighted, c.down, c.enabled).toString(), c.expected.toString())
            << c.colourWhenOff << c.on << c.highlighted << c.down << c.enabled;
    }
}
