/*
 * Exercises a TivornKnob without a window: its binding, geometry, dragging, wheel, menu, typed
 * values and drawing. In the KnobStage fixture, input goes straight to the knob's mouse methods,
 * the owner turns the knob's changes into begin, set and end calls on the bound parameter, and a
 * HostLog records them. The way back is a poll: a test changes the parameter and then calls
 * syncFromParameter. Editors, popups and the label's return to the name work through the message
 * loop, which has to be pumped. The drawing tests render the knob into an image and look for
 * colours at points worked out from the style's angles and proportions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/ui/TivornKnobPopups.h"
#include "framework/ui/TivornLookAndFeel.h"
#include "support/ComponentSnapshot.h"
#include "support/ControlHarness.h"
#include "support/KnobStyles.h"
#include "support/MessagePump.h"

using tivorn::TivornKnob;

namespace
{
// The style is given this colour and the arc test searches the picture for it, so both must use
// the same constant.
const juce::Colour accent (0xff49a8d8);
const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
const juce::ModifierKeys right (juce::ModifierKeys::rightButtonModifier);

/** A window-less editor stand-in: look-and-feel, parameters on a host, a knob set up the way
    the plug-in window sets up its knobs, and the owner that turns its changes into gestures. */
struct KnobStage
{
    // parameterIndex picks the bound parameter by its place on the host: 0 is the continuous mix,
    // 1 the three-way mode, 2 the sync switch. The same number appears in the log, as in "begin
    // 1". With inlineValueText off the style shows no value in the knob, and editing then uses the
    // popup.
    explicit KnobStage (bool inlineValueText = true, int parameterIndex = 0)
    {
        // The order of the three add calls fixes the indexes that parameter() and the log lines
        // rely on.
        mixFloat = host.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "EchoMix", 1 }, "Echo Mix",
                                                                     juce::NormalisableRange<float> (0.0f, 100.0f), 50.0f));
        modeChoice = host.add (std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { "EchoMode", 1 }, "Echo Mode",
                                                                       juce::StringArray { "Straight", "Dotted", "Triplet" }, 0));
        sync = host.add (std::make_unique<juce::AudioParameterBool> (juce::ParameterID { "EchoSync", 1 }, "Echo Sync", false));
        mix = mixFloat;
        mode = modeChoice;

        stage.setLookAndFeel (&lookAndFeel);
        stage.setSize (300, 200);
        // The knob gets its parent before it is initialised, so the padlock lands on the stage
        // beside it.
        stage.addAndMakeVisible (knob);
        knob.initWithStyle (parameter (parameterIndex), 20, 30, 68, juce::Slider::RotaryHorizontalVerticalDrag,
                            qvtest::flatArcStyle (68, accent, false, inlineValueText));
        knob.setScale (2);
        knob.setValueDisplayMode (TivornKnob::inlineValue);
        knob.setPopupPlacement (2);
        knob.setPopupAlpha (0.95f);
        // The popup test works out its expected position from this width.
        knob.setEditValuePopupWidth (76);
        knob.addListeners (&owner, &owner);
    }

    // Closes menus and delivers pending messages while the knob and owner can still receive them,
    // then takes the look-and-feel off the stage.
    ~KnobStage()
    {
        juce::PopupMenu::dismissAllActiveMenus();
        qvtest::pumpPendingMessages();
        stage.setLookAndFeel (nullptr);
    }

    // An index other than 0 or 1 gives the sync switch; none is refused.
    juce::RangedAudioParameter* parameter (int index) const
    {
        return index == 0 ? mix : (index == 1 ? mode : (juce::RangedAudioParameter*) sync);
    }

    // Keeps the press position in downAt, because later drag and release events carry it along
    // with their own position. The default point is the middle of the 68 pixel knob.
    void press (juce::ModifierKeys buttons, juce::Point<float> at = { 34.0f, 34.0f })
    {
        const qvtest::ScopedRealtimeModifiers realtime (buttons);
        downAt = at;
        knob.mouseDown (qvtest::mouseEventFor (knob, at, buttons, 1, false, at));
    }

    // Reports the left button as held whichever button began the gesture, also in the left-handed
    // test, where the press is made with the right one. Call it after press(), which sets downAt.
    void drag (juce::Point<float> to)
    {
        const qvtest::ScopedRealtimeModifiers realtime (left);
        knob.mouseDrag (qvtest::mouseEventFor (knob, to, left, 1, true, downAt));
    }

    void release (juce::Point<float> at = { 34.0f, 34.0f })
    {
        const qvtest::ScopedRealtimeModifiers realtime ({});
        knob.mouseUp (qvtest::mouseEventFor (knob, at, {}, 1, true, downAt));
    }

    // The smooth flag chooses between the two behaviours tested below: a step for each event, or
    // fractions of a step that add up. deltaX comes last with a default, since few cases move
    // sideways.
    void wheel (float deltaY, bool smooth, bool reversed = false, bool inertial = false, float deltaX = 0.0f)
    {
        juce::MouseWheelDetails details {};
        details.deltaX = deltaX;
        details.deltaY = deltaY;
        details.isSmooth = smooth;
        details.isReversed = reversed;
        details.isInertial = inertial;
        knob.mouseWheelMove (qvtest::mouseEventFor (knob, { 34.0f, 34.0f }, {}), details);
    }

    /** Types into the open inline editor or edit-value popup and presses Return. */
    static void typeAndReturn (juce::TextEditor& editor, const juce::String& text)
    {
        // Selecting the old text first makes the typed text replace it instead of joining it.
        editor.selectAll();
        editor.insertTextAtCaret (text);
        editor.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        qvtest::pumpPendingMessages(); // the editor reports Return through a posted message
    }

    // Destruction runs from the bottom up, so the knob goes before its stage, the host with the
    // parameters and the look-and-feel.
    tivorn::TivornLookAndFeel lookAndFeel;
    qvtest::ParameterHost host;
    juce::AudioParameterFloat* mixFloat = nullptr;
    juce::AudioParameterChoice* modeChoice = nullptr;
    juce::RangedAudioParameter* mix = nullptr;  // the same parameters seen as the knob sees them
    juce::RangedAudioParameter* mode = nullptr;
    juce::AudioParameterBool* sync = nullptr;
    juce::Component stage;
    TivornKnob knob;
    qvtest::ControlOwner owner;
    juce::Point<float> downAt;
};

// Counts pixels whose red, green and blue each differ from the colour by less than the tolerance.
// Pixels with an alpha of 128 or less are left out, so faint edges do not count. The area is cut
// to the image first, so a box may reach over the edge; one wholly outside counts 0.
int countColourNear (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour, int tolerance = 40)
{
    int count = 0;
    area = area.getIntersection (image.getBounds());

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto c = image.getPixelAt (x, y);
            if (c.getAlpha() > 128 && std::abs (c.getRed() - colour.getRed()) < tolerance
                && std::abs (c.getGreen() - colour.getGreen()) < tolerance && std::abs (c.getBlue() - colour.getBlue()) < tolerance)
                ++count;
        }

    return count;
}

// The side is odd so that the centre pixel sits in the middle: a halfSide of 1 gives 3 x 3 pixels,
// 3 gives 7 x 7.
juce::Rectangle<int> boxAround (juce::Point<float> centre, int halfSide)
{
    return juce::Rectangle<int> (2 * halfSide + 1, 2 * halfSide + 1).withCentre (centre.roundToInt());
}

// Angle 0 points right and angles grow clockwise, because y runs downwards: 4.712 (three quarters
// of a turn) is straight up. JUCE's own arc functions count from the top instead, so their angles
// cannot be passed in unchanged.
juce::Point<float> polar (juce::Point<float> centre, float angle, float radius)
{
    return centre + juce::Point<float> (std::cos (angle), std::sin (angle)) * radius;
}
} // namespace

//==============================================================================
TEST (TivornKnobBinding, ContinuousParameterGivesAFreeRangeItsValueDefaultAndTheLockAndEditOptions)
{
    // The mix runs from 0 to 100, but the knob works on the normalised range: its 50 shows up as
    // 0.5, both as value and as default. An interval of 0 means no snapping.
    KnobStage s;
    EXPECT_DOUBLE_EQ (s.knob.getMinimum(), 0.0);
    EXPECT_DOUBLE_EQ (s.knob.getMaximum(), 1.0);
    EXPECT_DOUBLE_EQ (s.knob.getInterval(), 0.0);
    EXPECT_DOUBLE_EQ (s.knob.getValue(), 0.5);
    EXPECT_DOUBLE_EQ (s.knob.getDoubleClickReturnValue(), 0.5);
    EXPECT_TRUE (s.knob.isDoubleClickReturnEnabled());
    EXPECT_TRUE (s.knob.isLockable());
    EXPECT_TRUE (s.knob.isValueEditingEnabled());
    EXPECT_FALSE (s.knob.isLocked());
    EXPECT_EQ (s.knob.getTitle(), "Echo Mix");
    EXPECT_EQ (s.knob.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
    EXPECT_EQ (s.knob.getTextBoxPosition(), juce::Slider::NoTextBox);
    // The text comes from the parameter, which is asked for at most 4 characters.
    EXPECT_EQ (s.knob.getTextFromValue (0.25), s.mix->getText (0.25f, 4));
}

TEST (TivornKnobBinding, DiscreteParametersStepByOneOverStepsLessOne)
{
    struct Case
    {
        int parameterIndex;
        double interval;
    };

    // Three choices give 1 / (3 - 1) = 0.5, and a switch with two states gives 1 / (2 - 1) = 1.
    for (const auto& c : { Case { 1, 0.5 }, Case { 2, 1.0 } })
    {
        KnobStage s (true, c.parameterIndex);
        EXPECT_DOUBLE_EQ (s.knob.getInterval(), c.interval) << c.parameterIndex;
        EXPECT_DOUBLE_EQ (s.knob.stepInterval(), c.interval) << c.parameterIndex;
    }
}

TEST (TivornKnobBinding, WithoutAParameterTheKnobWorksOnItsOwnRangeAndSaysNa)
{
    TivornKnob knob;
    knob.initWithStyle (nullptr, 0, 0, 40, juce::Slider::RotaryHorizontalVerticalDrag, {});
    EXPECT_DOUBLE_EQ (knob.getInterval(), 0.001);
    EXPECT_DOUBLE_EQ (knob.getValue(), 0.5);
    EXPECT_DOUBLE_EQ (knob.getDoubleClickReturnValue(), 0.5);
    EXPECT_EQ (knob.getTextFromValue (0.3), "na");
    EXPECT_FALSE (knob.isLockable());
    EXPECT_FALSE (knob.isValueEditingEnabled());
    // Without a parameter the slider's text conversion answers 0.0, which looks like a real value.
    // parseTypedValue returns an empty optional instead, so a caller can tell a refusal from a
    // typed zero.
    EXPECT_EQ (knob.getValueForText ("12"), 0.0);
    EXPECT_FALSE (knob.parseTypedValue ("0.3").has_value());
}

TEST (TivornKnobBinding, AKnobWithoutDisplayIsNeitherLockableNorEditableAndDisabled)
{
    auto parameter = std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "P", 1 }, "P", 0.0f, 1.0f, 0.2f);
    TivornKnob knob;
    // The display mode is set before initWithStyle, so the knob already knows during
    // initialisation that it has no display.
    knob.setValueDisplayMode (TivornKnob::noDisplay);
    knob.initWithStyle (parameter.get(), 0, 0, 40, juce::Slider::RotaryHorizontalVerticalDrag, {});
    EXPECT_FALSE (knob.isLockable());
    EXPECT_FALSE (knob.isValueEditingEnabled());
    EXPECT_FALSE (knob.isEnabled());
    // The knob is disabled but still bound, and takes its value from the parameter. The tolerance
    // is there because 0.2 passes through a float.
    EXPECT_NEAR (knob.getValue(), 0.2, 1.0e-6);
}

TEST (TivornKnobGeometry, ProductKnobIs68SquareWithItsPadlockTwoPixelsIn)
{
    KnobStage s;
    EXPECT_EQ (s.knob.getBounds(), juce::Rectangle<int> (20, 30, 68, 68));
    EXPECT_EQ (s.knob.getScale(), 2);
    EXPECT_EQ (s.knob.getLockIcon().getParentComponent(), &s.stage);
    // Stage coordinates again: the knob's corner (20, 30) plus two pixels each way.
    EXPECT_EQ (s.knob.getLockIcon().getBounds(), juce::Rectangle<int> (22, 32, 13, 13));
    EXPECT_FALSE (s.knob.getLockIcon().isVisible());

    s.knob.setLocked (true);
    EXPECT_TRUE (s.knob.getLockIcon().isVisible());
    // Hiding the knob hides the padlock but keeps the lock, so showing the knob brings the padlock
    // back.
    s.knob.setVisible (false);
    EXPECT_FALSE (s.knob.getLockIcon().isVisible());
    s.knob.setVisible (true);
    EXPECT_TRUE (s.knob.getLockIcon().isVisible());
    EXPECT_TRUE (s.knob.isRandomLocked());
}

TEST (TivornKnobGeometry, ScaleIsClampedAndSmallStylesGrowTo16)
{
    KnobStage s;

    // The picture is made at the scale; the component keeps the style's size.
    for (const auto& [scale, kept] : { std::pair { 5, 3 }, { 0, 1 }, { 3, 3 }, { 1, 1 }, { -4, 1 }, { 2, 2 } })
    {
        // Values outside the range go to the nearest end, so 5 becomes 3 while 0 and -4 become 1.
        // Large values are treated differently by the button's image scale, where 4 counts as 1.
        s.knob.setScale (scale);
        EXPECT_EQ (s.knob.getScale(), kept) << scale;
        EXPECT_EQ (s.knob.getBounds(), juce::Rectangle<int> (20, 30, 68, 68)) << scale;
    }

    // The lower limit is written into the style itself, so a later getStyle() reports 16 and not
    // the size that was asked for.
    s.knob.setStyleSize (9, true);
    EXPECT_EQ (s.knob.getStyle().size, 16);
    EXPECT_EQ (s.knob.getWidth(), 16);
    s.knob.setStyleSize (0, true);
    EXPECT_EQ (s.knob.getStyle().size, 16);
}

TEST (TivornKnobGeometry, InlineEditorSitsOnTheValueTextBox)
{
    KnobStage s;
    // Area 68 x 68, inset 0.22: the text box is 38.08 square at 14.96; 38 >= 32 gives 50 wide.
    EXPECT_EQ (s.knob.getInlineEditorBounds(), juce::Rectangle<int> (9, 15, 50, 38));
}

//==============================================================================
TEST (TivornKnobGestures, DraggingDrivesTheParameterThroughOneBeginManySetsAndOneEnd)
{
    KnobStage s;
    qvtest::HostLog log (s.host);

    s.press (left);
    // y falls from 34 to 24 and then to 9, which is an upward drag.
    s.drag ({ 34.0f, 24.0f });
    s.drag ({ 34.0f, 9.0f });
    s.release ({ 34.0f, 9.0f });

    // At least one begin, one set and one end; the number of sets is left open. The assert also
    // guards front() and back() below, which must not be called on an empty list.
    ASSERT_GE (log.events.size(), 3u);
    EXPECT_EQ (log.events.front(), "begin 0");
    EXPECT_EQ (log.events.back(), "end 0");

    // Walks over the events between the first and the last. A reverse search limited to position 0
    // can match at the start alone, so a result of 0 means the line begins with "set 0 ".
    for (size_t i = 1; i + 1 < log.events.size(); ++i)
        EXPECT_EQ (log.events[i].rfind ("set 0 ", 0), 0u) << log.events[i];

    EXPECT_GT (s.mixFloat->get(), 50.0f); // dragged upwards
    // Both are normalised values, so they can be compared directly; the tolerance covers the step
    // from double to float.
    EXPECT_NEAR (s.mix->getValue(), s.knob.getValue(), 1.0e-6);
}

TEST (TivornKnobGestures, ARefreshDuringADragDoesNotPullTheKnobBack)
{
    KnobStage s;
    s.press (left);
    s.drag ({ 34.0f, 4.0f });
    const auto dragged = s.knob.getValue();
    // If the drag had moved nothing, the comparison after the refresh would prove little.
    ASSERT_GT (dragged, 0.5);

    // The host automates meanwhile; the window's refresh must not fight the drag.
    s.mix->setValueNotifyingHost (0.1f);
    s.knob.syncFromParameter();
    EXPECT_DOUBLE_EQ (s.knob.getValue(), dragged);

    s.release ({ 34.0f, 4.0f });
    // Written a second time, so that the check does not depend on what the release left in the
    // parameter.
    s.mix->setValueNotifyingHost (0.1f);
    s.knob.syncFromParameter();
    EXPECT_NEAR (s.knob.getValue(), 0.1, 1.0e-6);
}

TEST (TivornKnobGestures, DoubleClickAndAltPressReturnToTheDefaultAsOneGesture)
{
    for (const bool useAlt : { false, true })
    {
        KnobStage s;
        // Starts away from the default, so that the return to 0.5 is a real change and produces a
        // gesture.
        s.mix->setValueNotifyingHost (0.8f);
        s.knob.syncFromParameter();
        qvtest::HostLog log (s.host);

        if (useAlt)
        {
            const juce::ModifierKeys altLeft (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier);
            s.press (altLeft);
            s.release();
        }
        else
        {
            s.knob.mouseDoubleClick (qvtest::mouseEventFor (s.knob, { 34.0f, 34.0f }, left, 2));
        }

        EXPECT_NEAR (s.knob.getValue(), 0.5, 1.0e-9) << useAlt;
        // shapes() lists the events without their values. This line checks their order and number,
        // and the value is compared on its own with a tolerance.
        EXPECT_EQ (log.shapes(), (std::vector<std::string> { "begin 0", "set 0", "end 0" })) << useAlt;
        EXPECT_NEAR (s.mixFloat->get(), 50.0f, 1.0e-4f) << useAlt;
    }
}

//==============================================================================
TEST (TivornKnobWheel, PlainWheelStepsAndWrapsAroundTheEnds)
{
    struct Case
    {
        float startValue, deltaY;
        bool reversed;
        float expected;
    };

    // The mode parameter has the positions 0, 0.5 and 1. A delta of 0.2 moves one whole position
    // here, so for a plain wheel it is the direction that matters.
    const Case cases[] = {
        { 0.0f, 0.2f, false, 0.5f },
        { 0.5f, 0.2f, false, 1.0f },
        { 1.0f, 0.2f, false, 0.0f },  // up at the maximum: the minimum
        { 0.0f, -0.2f, false, 1.0f }, // down at the minimum: the maximum
        { 0.5f, -0.2f, false, 0.0f },
        { 0.5f, 0.2f, true, 0.0f },   // reversed wheel: up means down
        { 0.5f, 0.0f, false, 0.5f },  // no movement: nothing at all
    };

    for (const auto& c : cases)
    {
        KnobStage s (true, 1);
        // The starting value goes through the parameter and a refresh before the log exists, so
        // setting it up leaves no events behind.
        s.mode->setValueNotifyingHost (c.startValue);
        s.knob.syncFromParameter();
        qvtest::HostLog log (s.host);

        s.wheel (c.deltaY, false, c.reversed);

        EXPECT_NEAR (s.knob.getValue(), c.expected, 1.0e-9) << c.startValue << " " << c.deltaY;
        EXPECT_NEAR (s.mode->getValue(), c.expected, 1.0e-6) << c.startValue << " " << c.deltaY;
        // A wrap from one end to the other is a single set like any other step. Where nothing
        // moves the log must stay empty, without even a begin and end pair.
        const auto expectedShapes = c.expected == c.startValue ? std::vector<std::string>()
                                                               : std::vector<std::string> { "begin 1", "set 1", "end 1" };
        EXPECT_EQ (log.shapes(), expectedShapes) << c.startValue << " " << c.deltaY;
    }
}

TEST (TivornKnobWheel, HorizontalMovementCountsWhenItIsLargerAndInertialEventsAreIgnored)
{
    KnobStage s (true, 1);
    // 0.4 sideways beats 0.1 upwards, so the horizontal part decides, and its sign is turned
    // round: a negative deltaX steps up.
    s.wheel (0.1f, false, false, false, -0.4f); // left is up
    EXPECT_NEAR (s.knob.getValue(), 0.5, 1.0e-9);
    s.wheel (0.1f, false, false, false, 0.4f); // right is down
    EXPECT_NEAR (s.knob.getValue(), 0.0, 1.0e-9);
    // The knob stands at 0, where a normal upward event would step to 0.5, so staying put shows
    // that the event was dropped.
    s.wheel (0.5f, false, false, true);
    EXPECT_NEAR (s.knob.getValue(), 0.0, 1.0e-9);
}

TEST (TivornKnobWheel, TrackpadSwipesAccumulateFractionsOfAStep)
{
    // Each delta is multiplied by 0.6 and divided by the interval of 0.5, so it counts 1.2 times
    // in steps. The calls below depend on their order, as each one starts from the fraction the
    // one before it left.
    KnobStage s (true, 1);
    ASSERT_NEAR (s.knob.getValue(), 0.0, 1.0e-9);

    // 0.5 x 0.6 / 0.5 = 0.6 of a step: no move, the fraction kept.
    s.wheel (0.5f, true);
    EXPECT_NEAR (s.knob.getValue(), 0.0, 1.0e-9);
    // Another 0.6: 1.2 steps, one taken, 0.2 kept.
    s.wheel (0.5f, true);
    EXPECT_NEAR (s.knob.getValue(), 0.5, 1.0e-9);
    // 0.2 + 0.84 = 1.04: one more step.
    s.wheel (0.7f, true);
    EXPECT_NEAR (s.knob.getValue(), 1.0, 1.0e-9);
    // Past the maximum the steps come round: 0.04 + 2.4 = 2.44, two steps from 1.0 -> 0.5.
    s.wheel (2.0f, true);
    // The first of the two steps wraps from 1.0 to 0.0 and the second reaches 0.5, with 0.44 of a
    // step left over.
    EXPECT_NEAR (s.knob.getValue(), 0.5, 1.0e-9);
    // A reversed swipe goes the other way: 0.44 - 0.6 = -0.16, no whole step.
    s.wheel (0.5f, true, true);
    EXPECT_NEAR (s.knob.getValue(), 0.5, 1.0e-9);
    // A huge swipe wraps many turns at once: -0.16 - 1200 = -1200.16, 1200 steps down, a whole
    // number of three-position turns.
    s.wheel (1000.0f, true, true);
    // 1200 steps over three positions make 400 full turns, so the knob ends where it began and the
    // fraction of -0.16 is kept.
    EXPECT_NEAR (s.knob.getValue(), 0.5, 1.0e-9);
    // The parameter must agree after the many wraps as well, not just the knob.
    EXPECT_NEAR (s.mode->getValue(), 0.5, 1.0e-6);
    // One step down from there.
    s.wheel (-0.8f, true); // -0.16 - 0.96 = -1.12
    // The whole step takes the knob from 0.5 to 0.0.
    EXPECT_NEAR (s.knob.getValue(), 0.0, 1.0e-9);
}

TEST (TivornKnobWheel, ContinuousParametersUseTheSliderWheelAsOneGesture)
{
    KnobStage s;
    qvtest::HostLog log (s.host);
    // A continuous parameter has an interval of 0 and so no steps to count; the event goes to the
    // slider's own wheel handling. The owner still has to see a complete gesture, although no
    // mouse button is held to open and close one.
    s.wheel (0.25f, false);
    EXPECT_GT (s.knob.getValue(), 0.5);
    EXPECT_EQ (log.shapes(), (std::vector<std::string> { "begin 0", "set 0", "end 0" }));
}

//==============================================================================
TEST (TivornKnobMenu, MenuOffersEditValueThenTheParameterLockSubMenu)
{
    KnobStage s;
    s.knob.buildContextMenu();
    // describeMenu writes an item as its id and text, a sub-menu's title in square brackets and
    // its items indented below it, and a separator as dashes.
    EXPECT_EQ (qvtest::describeMenu (s.knob.getContextMenu()),
               juce::StringArray ({ "8:Edit Value", "---", "[Parameter Lock]", "  1:Lock *", "  ---", "  3:Lock All", "  4:Unlock All" }));

    s.knob.setLocked (true);
    s.knob.buildContextMenu();
    EXPECT_EQ (qvtest::describeMenu (s.knob.getContextMenu()),
               juce::StringArray ({ "8:Edit Value", "---", "[Parameter Lock]", "  2:Unlock *", "  ---", "  3:Lock All", "  4:Unlock All" }));

    // The MIDI-learn sub-menu exists but only a caller that switches it on sees it.
    s.knob.setMidiLearnEnabled (true);
    // After these two setters the test does not call buildContextMenu again, yet the new sub-menu
    // is there and "Unlock" is kept, so the menu has already been brought up to date.
    s.knob.setMidiLearnedCC (74);
    EXPECT_EQ (qvtest::describeMenu (s.knob.getContextMenu()),
               juce::StringArray ({ "8:Edit Value", "---", "[MIDI Learn]", "  7:Remove CC (74)", "---", "[Parameter Lock]",
                                    "  2:Unlock *", "  ---", "  3:Lock All", "  4:Unlock All" }));
}

TEST (TivornKnobMenu, MenuResultsLockUnlockAndSendTheLockMessages)
{
    struct Case
    {
        int result;
        bool lockedAfter;
        const char* message;
    };

    // "Lock All" and "Unlock All" announce themselves by message and do not touch this knob's own
    // lock. Ids without a meaning here, such as 0 and 9, change and send nothing.
    const Case cases[] = {
        { 1, true, "LockParameterUpdate" },
        { 2, false, "LockParameterUpdate" },
        { 3, false, "LockParameterAll" },
        { 4, false, "unLockParameterAll" },
        { 0, false, nullptr },
        { 9, false, nullptr },
    };

    for (const auto& c : cases)
    {
        KnobStage s;
        s.knob.handleMenuResult (c.result);
        // Action messages are posted, so the owner has received none before the loop runs.
        qvtest::pumpPendingMessages();
        EXPECT_EQ (s.knob.isLocked(), c.lockedAfter) << c.result;
        EXPECT_EQ (s.knob.getLockIcon().isVisible(), c.lockedAfter) << c.result;
        EXPECT_EQ (s.owner.messages, c.message != nullptr ? juce::StringArray (c.message) : juce::StringArray()) << c.result;
    }

    // "Edit Value" is kept out of the table because it opens the editor and has no lock state or
    // message to compare.
    KnobStage s;
    s.knob.handleMenuResult (tivorn::knobEditValueId);
    EXPECT_TRUE (s.knob.isInlineEditing());
}

TEST (TivornKnobMenu, RightPressGoesToTheMenuAndLeftHandedSwapsTheButtons)
{
    for (const bool leftHanded : { false, true })
    {
        KnobStage s;
        // The swap exchanges the roles of the two buttons; the rest of the case is the same for
        // both settings.
        s.knob.setLeftHandedMouse (leftHanded);
        qvtest::HostLog log (s.host);

        s.press (leftHanded ? left : right);
        EXPECT_FALSE (s.knob.isMouseDown()) << leftHanded; // a menu press does not hold the knob
        s.release();
        // Neither the press nor the release of a menu click may open a gesture, or the host would
        // see a touch without a change.
        EXPECT_TRUE (log.events.empty()) << leftHanded;

        // The other button drags.
        s.press (leftHanded ? right : left);
        EXPECT_TRUE (s.knob.isMouseDown()) << leftHanded;
        s.drag ({ 34.0f, 14.0f });
        s.release ({ 34.0f, 14.0f });
        EXPECT_FALSE (log.events.empty()) << leftHanded;
        EXPECT_EQ (log.events.front(), "begin 0") << leftHanded;
    }
}

//==============================================================================
TEST (TivornKnobEditing, InlineEditingCommitsOneGestureAndClosesTheEditor)
{
    KnobStage s;
    qvtest::HostLog log (s.host);

    s.knob.showEditValuePopup();
    ASSERT_TRUE (s.knob.isInlineEditing());
    // A juce::Label has a text editor only while it is being edited, so the pointer is fetched
    // after opening and must not be used once editing ends.
    auto* editor = s.knob.getValueLabel().getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (s.knob.getValueLabel().getParentComponent(), &s.knob);
    EXPECT_EQ (editor->getText(), s.mix->getText (0.5f, 12).trim());
    // The whole text is selected on opening, so that the first key typed replaces the old value.
    EXPECT_EQ (editor->getHighlightedText(), editor->getText());

    // The text is read in the parameter's units: 25 on the range from 0 to 100 becomes 0.25 on the
    // knob.
    KnobStage::typeAndReturn (*editor, "25");

    EXPECT_FALSE (s.knob.isInlineEditing());
    EXPECT_FALSE (s.knob.getValueLabel().isVisible());
    EXPECT_EQ (s.knob.getValueLabel().getCurrentTextEditor(), nullptr);
    EXPECT_EQ (log.shapes(), (std::vector<std::string> { "begin 0", "set 0", "end 0" }));
    EXPECT_NEAR (s.mixFloat->get(), 25.0f, 1.0e-4f);
    EXPECT_NEAR (s.knob.getValue(), 0.25, 1.0e-6);
}

TEST (TivornKnobEditing, TypedTextThatIsNotAFiniteNumberIsRefused)
{
    // "1e999" is written as an ordinary number but is too large for a double and turns into
    // infinity, so looking for the words alone would let it through.
    for (const auto* text : { "nan", "inf", "-inf", "1e999", "Infinity" })
    {
        KnobStage s;
        qvtest::HostLog log (s.host);
        s.knob.showEditValuePopup();
        auto* editor = s.knob.getValueLabel().getCurrentTextEditor();
        ASSERT_NE (editor, nullptr);

        KnobStage::typeAndReturn (*editor, text);

        // A refused text must not open a gesture at all, not even one that writes the old value
        // back.
        EXPECT_TRUE (log.events.empty()) << text;
        EXPECT_NEAR (s.mixFloat->get(), 50.0f, 1.0e-4f) << text;
        EXPECT_DOUBLE_EQ (s.knob.getValue(), 0.5) << text;
    }

    // A choice parameter's words are no numbers but still fine.
    KnobStage choice (true, 1);
    qvtest::HostLog log (choice.host);
    choice.knob.showEditValuePopup();
    // The text names the third choice, index 2. Refusing all text that is not a number would break
    // typing into choice parameters.
    KnobStage::typeAndReturn (*choice.knob.getValueLabel().getCurrentTextEditor(), "Triplet");
    EXPECT_EQ (choice.modeChoice->getIndex(), 2);
    EXPECT_EQ (log.shapes(), (std::vector<std::string> { "begin 1", "set 1", "end 1" }));
}

TEST (TivornKnobEditing, EditValuePopupSetsTheTypedValueInsideAGestureAndStaysOpen)
{
    KnobStage s (false); // the style shows no value text: the popup is used
    qvtest::HostLog log (s.host);

    s.knob.showEditValuePopup();
    EXPECT_FALSE (s.knob.isInlineEditing());
    auto* popup = s.knob.getEditValuePopup();
    ASSERT_NE (popup, nullptr);
    // The popup is a child of the stage and not of the knob, so its bounds are in stage
    // coordinates: x = 20 - 4 = 16 and y = 30 + 68 + 5 = 103.
    EXPECT_EQ (popup->getParentComponent(), &s.stage);
    // 76 wide, centred under the knob (20 - (76 - 68) / 2), 5 px below it, 28 high.
    EXPECT_EQ (popup->getBounds(), juce::Rectangle<int> (16, 103, 76, 28));
    EXPECT_TRUE (popup->isVisible());
    EXPECT_EQ (popup->getEditor().getText(), s.mix->getText (0.5f, 12));

    KnobStage::typeAndReturn (popup->getEditor(), "80");
    EXPECT_EQ (log.shapes(), (std::vector<std::string> { "begin 0", "set 0", "end 0" }));
    EXPECT_NEAR (s.mixFloat->get(), 80.0f, 1.0e-4f);
    // After the commit the popup shows the parameter's own wording of the value, not the text as
    // typed.
    EXPECT_EQ (popup->getEditor().getText(), s.mix->getText (s.mix->getValue(), 12));
    EXPECT_TRUE (popup->isVisible());

    // Emptied so that the next check sees the events of the second entry alone.
    log.events.clear();
    KnobStage::typeAndReturn (popup->getEditor(), "nan");
    EXPECT_TRUE (log.events.empty());
    EXPECT_NEAR (s.mixFloat->get(), 80.0f, 1.0e-4f);
    // The refused text is replaced by the present value, so the popup does not go on showing
    // something the parameter does not hold.
    EXPECT_EQ (popup->getEditor().getText(), s.mix->getText (s.mix->getValue(), 12));

    // Escape hides it shortly after.
    popup->getEditor().keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    qvtest::pumpPendingMessages();
    // Hiding is delayed, so the test pumps until it happens.
    EXPECT_TRUE (qvtest::pumpUntil ([popup] { return ! popup->isVisible(); }));
}

TEST (TivornKnobEditing, ShiftPressOpensTheValueEditor)
{
    KnobStage s;
    // Shift with the left button opens the editor in place of a drag, so the knob must not count
    // as held afterwards.
    s.press (juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier));
    EXPECT_TRUE (s.knob.isInlineEditing());
    EXPECT_FALSE (s.knob.isMouseDown());
}

//==============================================================================
TEST (TivornKnobLabel, LabelModeShowsTheValueWhileDraggingAndTheNameAfterTheMouseLeaves)
{
    // Declared before the stage and the knob, so the look-and-feel and the parameter are destroyed
    // after both of them.
    tivorn::TivornLookAndFeel lookAndFeel;
    auto parameter = std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "EchoTone", 1 }, "Echo Tone", 0.0f, 1.0f, 0.5f);
    juce::Component stage;
    stage.setLookAndFeel (&lookAndFeel);
    stage.setSize (200, 200);
    TivornKnob knob;
    stage.addAndMakeVisible (knob);
    // Label mode is chosen before initialisation, because the height worked out there includes the
    // label.
    knob.setValueDisplayMode (TivornKnob::labelBelow);
    knob.initWithStyle (parameter.get(), 10, 10, 50, juce::Slider::RotaryHorizontalVerticalDrag, {});
    knob.setLabelShowsName (true);

    EXPECT_TRUE (knob.getValueLabel().isVisible());
    EXPECT_EQ (knob.getValueLabel().getParentComponent(), &knob);
    // While the knob is at rest the label shows the parameter's name, since the name option is on.
    EXPECT_EQ (knob.getValueLabel().getText(), "Echo Tone");
    // Label mode: 50 wide; (50 + 10) / 1 + 16 high; the label at (0, 56), 16 high.
    EXPECT_EQ (knob.getBounds(), juce::Rectangle<int> (10, 10, 50, 76));
    EXPECT_EQ (knob.getValueLabel().getBounds(), juce::Rectangle<int> (0, 56, 50, 16));

    {
        const qvtest::ScopedRealtimeModifiers realtime (left);
        // The realtime modifiers cover the press and the drag together, so the left button counts
        // as held all the way through.
        knob.mouseDown (qvtest::mouseEventFor (knob, { 25.0f, 25.0f }, left, 1, false, { 25.0f, 25.0f }));
        knob.mouseDrag (qvtest::mouseEventFor (knob, { 25.0f, 15.0f }, left, 1, true, { 25.0f, 25.0f }));
    }

    EXPECT_EQ (knob.getValueLabel().getText(), knob.getTextFromValue (knob.getValue()));

    {
        const qvtest::ScopedRealtimeModifiers realtime ({});
        knob.mouseUp (qvtest::mouseEventFor (knob, { 25.0f, 15.0f }, {}, 1, true, { 25.0f, 25.0f }));
        // The pointer leaves after the release, at a point outside the 50 x 76 component; the name
        // comes back some time later.
        knob.mouseExit (qvtest::mouseEventFor (knob, { 90.0f, 90.0f }, {}));
    }

    EXPECT_TRUE (qvtest::pumpUntil ([&] { return knob.getValueLabel().getText() == "Echo Tone"; }));
    // There is no KnobStage here to do this, so the test detaches the look-and-feel itself.
    stage.setLookAndFeel (nullptr);
}

//==============================================================================
TEST (TivornKnobDrawing, DefaultStyleAtZeroPointsLowerLeftWithTheWholeRingInTheValueColour)
{
    KnobStage s;
    TivornKnob knob;
    s.stage.addAndMakeVisible (knob);
    // A second knob on the same stage, bound to the mix parameter and given an empty initialiser,
    // so it draws with the default style.
    knob.initWithStyle (s.mix, 100, 10, 70, juce::Slider::RotaryHorizontalVerticalDrag, {});
    knob.setValueDisplayMode (TivornKnob::inlineValue);
    // The expected angles and colours are read from a default style, so the test follows a change
    // of the defaults instead of repeating their numbers.
    const TivornKnob::KnobStyle defaults;

    // Area 70 x 70, less 1 px: D = 68, centre (35, 35).
    const juce::Point<float> centre (35.0f, 35.0f);
    const float d = 68.0f;

    // Sets the value silently, renders the knob and counts pointer-coloured pixels in a 7 x 7 box
    // 20 pixels from the centre, at the angle that belongs to the proportion. For 0.5 that is
    // halfway between the start and end angles.
    auto pointerAt = [&] (float proportion)
    {
        knob.setValue (proportion, juce::dontSendNotification);
        const auto picture = qvtest::renderComponent (knob);
        const auto angle = defaults.startAngle + proportion * (defaults.endAngle - defaults.startAngle);
        return countColourNear (picture, boxAround (polar (centre, angle, 20.0f), 3), defaults.pointerColour);
    };

    // More than three matching pixels are asked for, so that a stray pixel does not pass for the
    // pointer.
    EXPECT_GT (pointerAt (0.0f), 3);
    EXPECT_GT (pointerAt (0.5f), 3);
    EXPECT_GT (pointerAt (1.0f), 3);

    knob.setValue (0.0, juce::dontSendNotification);
    const auto atZero = qvtest::renderComponent (knob);
    // Nothing blue in the body zone where the pointer would be at 0.5 (straight up).
    EXPECT_EQ (countColourNear (atZero, boxAround (polar (centre, 4.712389f, 20.0f), 3), defaults.pointerColour), 0);
    // The ring (radius 0.39 D - 0.19 D = 13.6) is the value colour all round, also at 0.
    for (const auto angle : { 0.0f, 1.5707964f, 3.1415927f, 4.712389f })
        EXPECT_GT (countColourNear (atZero, boxAround (polar (centre, angle, 13.6f), 1), defaults.valueColour, 50), 0) << angle;

    // First tick 1/26 of the travel in from the start end dot, last tick as far in from the end.
    const auto travel = defaults.endAngle - defaults.startAngle;
    // Aims at the middle of the tick: its outer radius less half its length, both given as
    // fractions of D.
    const auto tickRadius = (defaults.tickOuterRadius - defaults.tickLength / 2.0f) * d;
    for (const auto u : { 1.0f / 26.0f, 25.0f / 26.0f })
        EXPECT_GT (countColourNear (atZero, boxAround (polar (centre, defaults.startAngle + u * travel, tickRadius), 1), defaults.tickColour, 30), 0) << u;

    for (const auto angle : { defaults.startAngle, defaults.endAngle })
        EXPECT_GT (countColourNear (atZero, boxAround (polar (centre, angle, defaults.endDotDistance * d), 1), defaults.endDotColour, 30), 0);

    // A picture file for looking at by eye, written on request; no check depends on it.
    qvtest::saveSnapshotIfRequested (qvtest::renderOnBackdrop (knob, juce::Colour (0xff2c3742)), "knob_default_style_0");
}

TEST (TivornKnobDrawing, ADisabledKnobDrawsAtHalfAlpha)
{
    KnobStage s;
    // The same knob is drawn twice, so the enabled picture has to be taken before it is switched
    // off.
    const auto enabled = qvtest::renderComponent (s.knob);
    s.knob.setEnabled (false);
    const auto disabled = qvtest::renderComponent (s.knob);

    // The flat body's centre: opaque enabled, half transparent disabled.
    EXPECT_EQ (enabled.getPixelAt (34, 20).getAlpha(), 255);
    // Half of 255 is 127.5; two levels of rounding are allowed.
    EXPECT_NEAR (disabled.getPixelAt (34, 20).getAlpha(), 128, 2);
}

TEST (TivornKnobDrawing, BipolarArcGrowsFromTheMiddleAndShowsAShortMarkAtHalf)
{
    KnobStage s;
    // The value text is switched off and the arc set to grow from the middle, so the accent colour
    // can be looked for on the arc.
    s.knob.setStyle (qvtest::flatArcStyle (68, accent, true, false), false);
    const auto style = s.knob.getStyle();
    // Repeats the knob's own geometry: the area loses one pixel on each side and the shorter side
    // becomes D, the unit for the style's proportions.
    const auto area = s.knob.getKnobArea().reduced (1.0f);
    const auto centre = area.getCentre();
    const auto d = juce::jmin (area.getWidth(), area.getHeight());
    // The arc lies inside the body's edge by the inset, so its radius is half the body's diameter
    // less that inset, times D.
    const auto radius = (style.bodyDiameter / 2.0f - style.arcInset) * d;
    const auto middle = style.startAngle + (style.endAngle - style.startAngle) / 2.0f;

    // Looks at 3 x 3 pixels on the arc. The tests probe the middle and half a radian to either
    // side, enough to tell the short mark at 0.5 from an arc that has grown.
    auto valuePixelsAt = [&] (const juce::Image& picture, float angle)
    { return countColourNear (picture, boxAround (polar (centre, angle, radius), 1), accent, 30); };

    s.knob.setValue (0.5, juce::dontSendNotification);
    const auto half = qvtest::renderComponent (s.knob);
    EXPECT_GT (valuePixelsAt (half, middle), 0);
    EXPECT_EQ (valuePixelsAt (half, middle + 0.5f), 0);
    EXPECT_EQ (valuePixelsAt (half, middle - 0.5f), 0);

    // Above the middle the arc must cover the far side alone; the value 0.2 below checks the
    // mirror image.
    s.knob.setValue (0.8, juce::dontSendNotification);
    const auto above = qvtest::renderComponent (s.knob);
    EXPECT_GT (valuePixelsAt (above, middle + 0.5f), 0);
    EXPECT_EQ (valuePixelsAt (above, middle - 0.5f), 0);

    s.knob.setValue (0.2, juce::dontSendNotification);
    const auto below = qvtest::renderComponent (s.knob);
    EXPECT_EQ (valuePixelsAt (below, middle + 0.5f), 0);
    EXPECT_GT (valuePixelsAt (below, middle - 0.5f), 0);
}

TEST (TivornKnobDrawing, ATenPixelKnobDrawsNoValueText)
{
    auto parameter = std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "P", 1 }, "P", 0.0f, 1.0f, 0.7f);
    tivorn::TivornLookAndFeel lookAndFeel;

    // Draws the same small knob with or without the value text, so the two pictures can be
    // compared.
    auto render = [&] (bool withText)
    {
        TivornKnob knob;
        knob.setLookAndFeel (&lookAndFeel);
        auto style = TivornKnob::KnobStyle();
        style.valueTextVisible = withText;
        knob.initWithStyle (parameter.get(), 0, 0, 16, juce::Slider::RotaryHorizontalVerticalDrag, style);
        knob.setValueDisplayMode (TivornKnob::inlineValue);
        // The style cannot be smaller than 16, so the component is shrunk to 10 by hand after
        // initialisation.
        knob.setSize (10, 10);
        auto picture = qvtest::renderComponent (knob);
        // Detached before the knob goes out of scope at the end of the lambda.
        knob.setLookAndFeel (nullptr);
        return picture;
    };

    const auto with = render (true);
    const auto without = render (false);

    // All 100 pixels must match, so even a trace of text in one picture would fail.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ (with.getPixelAt (x, y), without.getPixelAt (x, y)) << x << "," << y;
}

TEST (TivornKnobDrawing, ValueTextUsesTheLookAndFeelsOpenSansAfterJoiningTheEditor)
{
    KnobStage s;
    // The knob was made before it joined the stage with the look-and-feel; its value font must
    // still be the embedded Open Sans.
    EXPECT_EQ (s.knob.getResolvedValueFont().getTypefacePtr()->getName(), "Open Sans");
}

TEST (TivornKnobDrawing, FilmstripFramesFollowTheValueAndStepWrapsRound)
{
    // Three stacked 20 x 20 frames: red, green, blue.
    juce::Image strip (juce::Image::ARGB, 20, 60, true);
    {
        // The Graphics lives in a block of its own, so the drawing is finished before the strip is
        // passed on.
        juce::Graphics g (strip);
        g.setColour (juce::Colours::red);
        g.fillRect (0, 0, 20, 20);
        g.setColour (juce::Colours::lime);
        g.fillRect (0, 20, 20, 20);
        g.setColour (juce::Colours::blue);
        g.fillRect (0, 40, 20, 20);
    }

    auto parameter = std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "P", 1 }, "P", 0.0f, 1.0f, 0.0f);
    TivornKnob knob;
    knob.setValueDisplayMode (TivornKnob::inlineValue);
    // The strip is 60 high and holds 3 frames, so a frame, and with it the component, is 20 x 20.
    knob.initWithImage (parameter.get(), strip, 3, 5, 5, juce::Slider::RotaryHorizontalVerticalDrag);
    EXPECT_FALSE (knob.isVectorLook());
    EXPECT_EQ (knob.getBounds(), juce::Rectangle<int> (5, 5, 20, 20));

    auto centre = [&] { return qvtest::renderComponent (knob).getPixelAt (10, 10); };

    for (const auto& [value, frame, colour] : { std::tuple { 0.0, 0, juce::Colours::red }, { 0.49, 0, juce::Colours::red },
                                                { 0.5, 1, juce::Colours::lime }, { 0.99, 1, juce::Colours::lime },
                                                { 1.0, 2, juce::Colours::blue } })
    {
        // The frame is the value times 2 with the fraction dropped: 0.49 gives 0.98 and frame 0,
        // 0.99 gives 1.98 and frame 1, and the last frame needs the full 1.0.
        knob.setValue (value, juce::dontSendNotification);
        EXPECT_EQ (knob.currentFrame(), frame) << value;
        EXPECT_EQ (centre(), colour) << value;
    }

    // The value is 1.0 after the loop, so one step forward wraps to the first frame and one step
    // back returns to the last.
    knob.stepForward();
    EXPECT_EQ (knob.currentFrame(), 0); // from the last frame round to the first
    knob.stepBackward();
    EXPECT_EQ (knob.currentFrame(), 2);

    // An outside frame source decides the picture while it is switched on.
    std::atomic<float> source { 1.0f };
    // The source holds a frame number and not a proportion: 1.0 picks the middle, lime frame,
    // whereas a knob value of 1.0 would show the blue one.
    knob.setExternalFrameSource (true, &source);
    EXPECT_EQ (centre(), juce::Colours::lime);
    // Hands back the pointer while the source still exists. The source is declared after the knob
    // and is therefore destroyed first.
    knob.setExternalFrameSource (false, nullptr);
    EXPECT_EQ (centre(), juce::Colours::blue);
}

TEST (TivornKnobDrawing, UnderAnotherLookAndFeelTheValueTextFallsBackToItsDefaultFace)
{
    // LookAndFeel_V4 knows no "TivornKnob" face; the value text must still have a real font.
    juce::LookAndFeel_V4 plain;
    TivornKnob knob;
    knob.setLookAndFeel (&plain);
    // The face's name may differ between systems, so the test asks that there is one, and checks
    // the height of 14 exactly.
    const auto font = knob.getResolvedValueFont();
    EXPECT_TRUE (font.getTypefacePtr()->getName().isNotEmpty());
    EXPECT_FLOAT_EQ (font.getHeight(), 14.0f);
    knob.setLookAndFeel (nullptr);
}
