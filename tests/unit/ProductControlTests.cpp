/*
 * Builds real knobs, buttons and tabs, drives them directly, and checks the resulting values, host
 * events, bounds, opacities and pixels. Where a test needs parameters, a processor is created
 * first, then a Stage that borrows its look-and-feel, then the controls. Destruction runs the
 * other way, so controls go before their parent and the parent before the processor. Drawing tests
 * render a control over the panel colour before and after a state change, then compare the two
 * pictures at chosen points. Style and opacity rules are checked as plain functions, without a
 * component.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plugin/editor/EnvelopePanelButton.h"
#include "plugin/editor/ProductButtons.h"
#include "plugin/editor/ProductControlStyle.h"
#include "plugin/editor/ProductKnobs.h"
#include "plugin/processor/QuorleVorlProcessor.h"
#include "support/ComponentSnapshot.h"
#include "support/ControlHarness.h"
#include "support/KnobStyles.h"
#include "support/MessagePump.h"

// The product's knobs and buttons on the product's parameters and look-and-feel: typed values,
// opacity caps, padlocks that stay with their control, and what each one draws.

namespace
{
// JUCE keeps a component's opacity in eight bits, so a value read back can differ slightly from
// the one set. For example 0.45 is stored as 115/255, about 0.451, which is within one step.
constexpr float alphaStep = 1.0f / 255.0f;
const juce::Colour panel (0xff2c2c2d);

/** A patch of the editor with the product's look-and-feel. */
struct Stage : public juce::Component
{
    // Children without a look-and-feel of their own inherit the one set here. The processor has to
    // outlive the stage, because only a raw pointer to its look-and-feel is handed over.
    explicit Stage (QuorleVorlProcessor& processor, int width = 200, int height = 120)
    {
        setLookAndFeel (processor.lookAndFeel.get());
        setSize (width, height);
        setOpaque (true);
    }

    ~Stage() override
    {
        // Queued messages are handled first, while the look-and-feel is still in place. It is then
        // detached so that the component base class never holds a pointer to it during its own
        // destruction.
        qvtest::pumpPendingMessages();
        setLookAndFeel (nullptr);
    }

    void paint (juce::Graphics& g) override { g.fillAll (panel); }
};

// Imitates a user's edit by changing the label silently and then calling the knob's label handler
// by hand. The handler therefore runs synchronously, and the caller can check its effects on the
// next line.
void typeIntoKnob (tivorn::TivornKnob& knob, const juce::String& text)
{
    knob.getValueLabel().setText (text, juce::dontSendNotification);
    knob.labelTextChanged (&knob.getValueLabel());
}

// Angles are in radians from the positive x axis and grow clockwise, because y points down on
// screen. Zero is to the right of the centre and pi/2 is below it.
juce::Point<float> onCircle (juce::Point<float> centre, float angle, float radius)
{
    return centre + juce::Point<float> (std::cos (angle), std::sin (angle)) * radius;
}

// Each colour channel may differ by up to the tolerance, inclusive. Alpha is ignored, so a
// translucent colour is compared by its red, green and blue alone.
bool isNear (juce::Colour a, juce::Colour b, int tolerance)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
           && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}
} // namespace

TEST (ProductControls, ATypedValueIsOneGestureAndANonNumberIsRefused)
{
    QuorleVorlProcessor processor;
    Stage stage (processor);
    BypassAwareTivornKnob knob;
    stage.addAndMakeVisible (knob);
    knob.initWithStyle (processor.echoMix, 10, 10, 68, juce::Slider::RotaryHorizontalVerticalDrag,
                        makeKnobStyle (68, juce::Colour (0xff4db5ae), false, true, 0.0f, 0.0f));
    knob.setValueDisplayMode (tivorn::TivornKnob::inlineValue);

    const auto index = std::to_string (processor.echoMix->getParameterIndex());
    // The log is created after the knob is bound, so it holds only what the typed text causes.
    qvtest::HostLog log (processor);

    typeIntoKnob (knob, "25");
    EXPECT_EQ (log.shapes(), (std::vector<std::string> { "begin " + index, "set " + index, "end " + index }));
    const auto accepted = processor.echoMix->getValue();
    // The expected value comes from the parameter's own text conversion, so the test doesn't
    // assume how "25" maps to the 0 to 1 range. The knob itself must then hold that same
    // normalised value.
    EXPECT_NEAR (accepted, processor.echoMix->getValueForText ("25"), 1.0e-6);
    EXPECT_NEAR (knob.getValue(), accepted, 1.0e-6);

    // These texts can pass a number parser yet give no finite value: "1e999" is too large for a
    // double. Each must leave the parameter alone and send the host nothing, not even an empty
    // begin and end pair.
    for (const auto* garbage : { "nan", "inf", "-inf", "1e999" })
    {
        log.events.clear();
        typeIntoKnob (knob, garbage);
        EXPECT_TRUE (log.events.empty()) << garbage;
        EXPECT_FLOAT_EQ (processor.echoMix->getValue(), accepted) << garbage;
        EXPECT_EQ (knob.getValueLabel().getText(), processor.echoMix->getText (accepted, 50)) << "the label shows the value again";
    }

    // A knob with no parameter must accept typed text without touching the processor that is being
    // logged.
    BypassAwareTivornKnob unbound;
    log.events.clear();
    typeIntoKnob (unbound, "25");
    EXPECT_TRUE (log.events.empty());
}

TEST (ProductControls, AKnobNeverTakesMoreOpacityThanItsCap)
{
    BypassAwareTivornKnob knob;
    knob.setAlpha (0.3f);
    // The cap limits later requests and doesn't replace them: asking for 1.0 gives 0.45, while 0.2
    // is under the cap and passes through unchanged.
    knob.maxAlpha = 0.45f;
    knob.setAlpha (1.0f);
    EXPECT_NEAR (knob.getAlpha(), 0.45f, alphaStep);
    knob.setAlpha (0.2f);
    EXPECT_NEAR (knob.getAlpha(), 0.2f, alphaStep);
    knob.maxAlpha = 1.0f;
    knob.setAlpha (1.0f);
    EXPECT_NEAR (knob.getAlpha(), 1.0f, alphaStep);
}

TEST (ProductControls, PadlocksStayChildrenOfTheirControlAndMoveWithIt)
{
    QuorleVorlProcessor processor;
    Stage stage (processor, 300, 200);

    ParameterToggleButton toggle;
    stage.addAndMakeVisible (toggle);
    toggle.setBounds (40, 30, 88, 22);
    toggle.attachToParameter (processor.echoPingPong);
    EXPECT_EQ (toggle.lockIcon.getParentComponent(), &toggle);
    EXPECT_EQ (toggle.lockIcon.getPosition(), juce::Point<int> (2, 2)) << "the framework's corner, inside the button";

    // The icon's position is relative to the button, so moving the button must leave it at (2, 2)
    // even after it is placed again.
    toggle.setBounds (100, 120, 88, 22);
    toggle.placeLockIcon();
    EXPECT_EQ (toggle.lockIcon.getParentComponent(), &toggle);
    EXPECT_EQ (toggle.lockIcon.getPosition(), juce::Point<int> (2, 2));

    BypassAwareTivornKnob knob;
    stage.addAndMakeVisible (knob);
    knob.initWithStyle (processor.echoTone, 150, 20, 68, juce::Slider::RotaryHorizontalVerticalDrag,
                        makeKnobStyle (68, juce::Colour (0xff4db5ae), false, true, 0.0f, 0.0f));
    knob.setLocked (true);
    EXPECT_EQ (knob.getLockIcon().getParentComponent(), &knob);
    // Both rectangles are in the knob's own coordinates, so containment means the padlock isn't
    // clipped by the knob's edges.
    EXPECT_TRUE (knob.getLocalBounds().contains (knob.getLockIcon().getBounds()));

    for (auto* child : stage.getChildren())
        EXPECT_FALSE (dynamic_cast<juce::ImageComponent*> (child) != nullptr) << "no padlock left in the parent";

    ParameterToggleButton unbound;
    stage.addAndMakeVisible (unbound);
    // With no parameter to lock, the icon must not be attached to any parent.
    unbound.attachToParameter (nullptr);
    EXPECT_EQ (unbound.lockIcon.getParentComponent(), nullptr);
}

TEST (ProductControls, IconButtonOpacityFollowsTheLaterRule)
{
    struct Case
    {
        bool enabled, highlighted, down;
        float opacity;
    };

    // The cases fix the precedence. Disabled wins over everything and gives 0.24 even when
    // highlighted and pressed; then pressed gives 0.95 with or without the highlight; then
    // highlighted gives 0.82; otherwise the result is 0.52.
    for (const auto& c : { Case { true, false, false, 0.52f }, Case { true, true, false, 0.82f },
                           Case { true, true, true, 0.95f }, Case { true, false, true, 0.95f },
                           Case { false, true, true, 0.24f }, Case { false, false, false, 0.24f } })
        EXPECT_FLOAT_EQ (iconButtonOpacity (c.enabled, c.highlighted, c.down), c.opacity)
            << c.enabled << c.highlighted << c.down;
}

TEST (ProductControls, TheKnobStyleIsTheFlatDiscWithAColouredArc)
{
    const juce::Colour accent (0xffe49a55);
    const auto style = makeKnobStyle (68, accent, false, true, 0.0f, 0.0f);
    const auto reference = qvtest::flatArcStyle (68, accent, false, true);

    EXPECT_EQ (style.size, 68);
    // The end angle is left above two pi so that it stays larger than the start. The sweep is
    // 7.0372 - 2.3876 = 4.6496 radians, from lower left over the top to lower right.
    EXPECT_FLOAT_EQ (style.startAngle, 2.3876104f);
    EXPECT_FLOAT_EQ (style.endAngle, 7.037168f);
    EXPECT_FALSE (style.ticksVisible);
    EXPECT_FALSE (style.centreDotVisible);
    EXPECT_TRUE (style.arcMode);
    EXPECT_EQ (style.valueColour, accent);
    EXPECT_EQ (style.arcTrackColour, reference.arcTrackColour);
    EXPECT_EQ (style.valueTextColour, reference.valueTextColour);
    EXPECT_EQ (style.bodyTopColour, juce::Colour (0xff212329));
    EXPECT_EQ (style.capTopColour, juce::Colour (0xff2f3030));
    EXPECT_FLOAT_EQ (style.valueTextHeight, 0.5f);
    EXPECT_FLOAT_EQ (makeKnobStyle (48, accent, true, true, 0.0f, 0.0f).valueTextHeight, 0.46f);
    EXPECT_TRUE (makeKnobStyle (48, accent, true, true, 0.0f, 0.0f).bipolar);
    EXPECT_FALSE (makeKnobStyle (68, accent, false, false, 0.0f, 0.0f).valueTextVisible);

    // Brightness 0.5 adds 64 to every channel; contrast 0.5 stretches around 128.
    EXPECT_EQ (adjustColour (juce::Colour (0x80102030), 0.5f, 0.0f), juce::Colour (0x80506070));
    // Black lies 128 below the pivot, so stretching would take it under zero, and it is held at 0.
    // In the next check 160 lies 32 above the pivot and ends 47 above it, at 175.
    EXPECT_EQ (adjustColour (juce::Colour (0xff000000), 0.0f, 0.5f), juce::Colour (0xff000000));
    EXPECT_EQ (adjustColour (juce::Colour (0xffa0a0a0), 0.0f, 0.5f), juce::Colour (0xffafafaf));
    // Brightness reaches the style's own colours: 0x21, 0x23 and 0x29 each gain 64 and become
    // 0x61, 0x63 and 0x69.
    EXPECT_EQ (makeKnobStyle (68, accent, false, true, 0.5f, 0.0f).bodyTopColour, juce::Colour (0xff616369));
}

TEST (ProductControls, TheModulationRingRunsFromTheValueToTheDotAtTheModulatedValue)
{
    QuorleVorlProcessor processor;
    Stage stage (processor, 100, 100);
    FxModulatedTivornKnob knob;
    stage.addAndMakeVisible (knob);
    knob.initWithStyle (processor.echoMix, 16, 16, 68, juce::Slider::RotaryHorizontalVerticalDrag,
                        makeKnobStyle (68, juce::Colour (0xff4db5ae), false, false, 0.0f, 0.0f));
    knob.setScale (2);
    processor.echoMix->setValueNotifyingHost (0.25f);
    // Brings the knob to the parameter's 0.25 before the first picture, since that value is where
    // the ring must start.
    knob.syncFromParameter();

    const auto drawn = [&]
    {
        auto picture = qvtest::renderOnBackdrop (knob, panel);
        return picture;
    };

    const auto area = knob.getKnobArea();
    const auto centre = area.getCentre();
    // The sampling radius has to match the radius at which the knob draws its ring; if that
    // drawing changes, this factor must follow.
    const auto radius = 0.315f * juce::jmin (area.getWidth(), area.getHeight());
    // Maps 0 to 1 onto the same sweep as the knob style. For example 0.5 gives 4.7124 radians, the
    // top of the knob.
    const auto angleOf = [] (float proportion) { return 2.3876104f + 4.649557f * proportion; };
    const auto ringColour = juce::Colour (0xffe49a55);

    const auto plain = drawn();
    knob.modulationVisible = true;
    knob.modulatedValue = 0.75f;
    knob.ringColour = ringColour;
    const auto ringed = drawn();
    qvtest::saveSnapshotIfRequested (ringed, "knob-modulation-ring");

    // Half way along the arc, between the value (0.25) and the modulated value (0.75).
    const auto middle = onCircle (centre, angleOf (0.5f), radius).roundToInt();
    EXPECT_FALSE (isNear (ringed.getPixelAt (middle.x, middle.y), plain.getPixelAt (middle.x, middle.y), 8));
    EXPECT_GT (ringed.getPixelAt (middle.x, middle.y).getRed(), plain.getPixelAt (middle.x, middle.y).getRed());

    // The dot at 0.75 is the ring colour brightened; outside the arc nothing changed.
    const auto dot = onCircle (centre, angleOf (0.75f), radius).roundToInt();
    EXPECT_TRUE (isNear (ringed.getPixelAt (dot.x - 1, dot.y - 1), ringColour.brighter (0.28f), 40));
    // Proportion 0.1 lies before the knob's 0.25, so the ring doesn't reach it and the pixel must
    // match exactly.
    const auto outside = onCircle (centre, angleOf (0.1f), radius).roundToInt();
    EXPECT_EQ (ringed.getPixelAt (outside.x, outside.y), plain.getPixelAt (outside.x, outside.y));

    // The same value as the knob: the dot only, no arc.
    knob.modulatedValue = 0.25f;
    const auto dotOnly = drawn();
    EXPECT_EQ (dotOnly.getPixelAt (middle.x, middle.y), plain.getPixelAt (middle.x, middle.y));

    knob.modulationVisible = false;
    // The modulated value goes back to 0.75, so only the visibility flag can explain the missing
    // dot.
    knob.modulatedValue = 0.75f;
    const auto hidden = drawn();
    EXPECT_EQ (hidden.getPixelAt (dot.x, dot.y), plain.getPixelAt (dot.x, dot.y));
}

TEST (ProductControls, TogglesOrbsAndTabsDrawTheirStates)
{
    QuorleVorlProcessor processor;
    Stage stage (processor, 120, 60);
    const juce::Colour accent (0xffe49a55);

    ParameterToggleButton toggle;
    stage.addAndMakeVisible (toggle);
    toggle.setBounds (10, 10, 88, 22);
    toggle.attachToParameter (processor.echoPingPong);
    // The pixel positions below rely on an 88 by 22 button, so its bounds are set again after
    // binding.
    toggle.setBounds (10, 10, 88, 22);
    toggle.setButtonText ("PING PONG");
    toggle.setPlainStyle (true);
    toggle.setAccentColour (accent);

    const auto off = qvtest::renderOnBackdrop (toggle, panel);
    toggle.setToggleState (true, juce::dontSendNotification);
    const auto on = qvtest::renderOnBackdrop (toggle, panel);
    qvtest::saveSnapshotIfRequested (on, "toggle-on");

    // The frame's outline takes the accent colour when on; the text is drawn in both states.
    EXPECT_GT (on.getPixelAt (44, 0).getRed(), off.getPixelAt (44, 0).getRed());
    // Compares the central band holding the text with the empty left margin of the same picture.
    EXPECT_GT (qvtest::meanBrightness (off, { 20, 6, 48, 10 }), qvtest::meanBrightness (off, { 2, 3, 8, 16 }) + 10.0f);

    OrbStyleSyncButton orb;
    stage.addAndMakeVisible (orb);
    orb.setBounds (0, 0, 16, 16);
    orb.orbColour = accent;
    const auto orbOff = qvtest::renderOnBackdrop (orb, panel);
    orb.setToggleState (true, juce::dontSendNotification);
    const auto orbOn = qvtest::renderOnBackdrop (orb, panel);
    qvtest::saveSnapshotIfRequested (orbOn, "sync-orb-on");
    EXPECT_TRUE (isNear (orbOff.getPixelAt (3, 8), juce::Colour (0xff151a20), 6));
    // The tolerance is wide because the drawn orb is blended with what lies beneath it, while the
    // expected colour is compared without its alpha.
    EXPECT_TRUE (isNear (orbOn.getPixelAt (3, 8), accent.withAlpha (0.88f), 40));

    EnvelopePanelButton tab ("LFO 1", juce::Colour (0xff9a70d1), 1);
    stage.addAndMakeVisible (tab);
    tab.setBounds (0, 0, 42, 44);
    tab.setToggleState (true, juce::dontSendNotification);
    tab.setDotVisible (true);
    const auto tabPicture = qvtest::renderOnBackdrop (tab, panel);
    qvtest::saveSnapshotIfRequested (tabPicture, "page-tab-on");
    EXPECT_TRUE (isNear (tabPicture.getPixelAt (2, 22), juce::Colour (0xff9a70d1), 12)) << "the page strip";
    EXPECT_TRUE (isNear (tabPicture.getPixelAt (36, 6), juce::Colour (0xff9a70d1), 30)) << "the dot";
    EXPECT_FALSE (tab.setDotVisible (true)) << "no change, no repaint";
}
