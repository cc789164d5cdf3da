/*
 * Draws the framework's knobs, buttons and labels on a small stage and checks pixels at places
 * worked out from the controls' geometry, or asks which typefaces a component draws with. Each
 * test creates the parameters first, then the stage, then the controls, so that destruction in
 * reverse order removes the controls before the things they point at. States are set directly or
 * through synthetic mouse events. Whatever fades in or hides later is awaited by pumping messages
 * until the condition holds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BinaryData.h"
#include "framework/ui/TivornButton.h"
#include "framework/ui/TivornKnobPopups.h"
#include "framework/ui/TivornLookAndFeel.h"
#include "framework/ui/TivornTypefaces.h"
#include "support/ComponentSnapshot.h"
#include "support/ControlHarness.h"
#include "support/DrawnTypefaces.h"
#include "support/KnobStyles.h"
#include "support/MessagePump.h"

// Pictures of the controls in their states, drawn without a display. Run with QV_SNAPSHOT_DIR set
// to an absolute folder to get the PNGs; the assertions check chosen pixels only.

namespace
{
const juce::Colour panel (0xff2c3742);
const juce::Colour accent (0xff49a8d8);

// Decodes picture data held in memory; JUCE returns an invalid image when it cannot read the
// format.
juce::Image icon (const char* data, int size)
{
    return juce::ImageFileFormat::loadFrom (data, (size_t) size);
}

// The angle is in radians from the positive x axis. As y grows downwards in an image, angles run
// clockwise: 4.712389 (three quarters of a turn) has cosine 0 and sine -1 and gives the point
// straight above the centre.
juce::Point<float> polar (juce::Point<float> centre, float angle, float radius)
{
    return centre + juce::Point<float> (std::cos (angle), std::sin (angle)) * radius;
}

// Compares each colour channel by itself and ignores alpha. At the tolerance of 40 used for the
// arcs, panel and accent cannot be confused: their blue values are 66 and 216, their greens 55 and
// 168.
bool isNear (juce::Colour a, juce::Colour b, int tolerance)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
           && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}

/** A panel-coloured stage with the look-and-feel, like a patch of the editor. */
struct Stage : public juce::Component
{
    Stage (int width, int height)
    {
        setLookAndFeel (&lookAndFeel);
        setSize (width, height);
        // An opaque component promises JUCE that its paint covers the whole area, which the
        // fillAll below keeps.
        setOpaque (true);
    }

    // The look-and-feel member is destroyed before the Component base, so the link to it has to be
    // cut here. JUCE asserts when a look-and-feel goes away while a component still uses it.
    ~Stage() override { setLookAndFeel (nullptr); }

    void paint (juce::Graphics& g) override { g.fillAll (panel); }

    tivorn::TivornLookAndFeel lookAndFeel;
};
} // namespace

TEST (ControlGallery, ProductKnobsAtZeroHalfAndFullShowTheArcGrowingAndTheirValue)
{
    qvtest::ParameterHost host;
    auto* mix = host.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "EchoMix", 1 }, "Echo Mix",
                                                                       juce::NormalisableRange<float> (0.0f, 100.0f), 50.0f));
    // One slot of 84 pixels per knob: 8 of margin, 68 of knob and 8 of margin again.
    Stage stage (3 * 84, 84);
    juce::OwnedArray<tivorn::TivornKnob> knobs;
    const float values[] = { 0.0f, 0.5f, 1.0f };

    for (int i = 0; i < 3; ++i)
    {
        auto* knob = knobs.add (new tivorn::TivornKnob());
        stage.addAndMakeVisible (knob);
        knob->initWithStyle (mix, 8 + i * 84, 8, 68, juce::Slider::RotaryHorizontalVerticalDrag, qvtest::flatArcStyle (68, accent, false, true));
        knob->setScale (2);
        knob->setValueDisplayMode (tivorn::TivornKnob::inlineValue);
        // The knob works on the normalised value, so 1.0 is full travel although the parameter
        // runs to 100. Without notification only the picture changes, and no listener is told.
        knob->setValue (values[i], juce::dontSendNotification);
    }

    const auto picture = qvtest::renderComponent (stage);
    qvtest::saveSnapshotIfRequested (picture, "knobs_product_0_half_full");

    const auto style = knobs[0]->getStyle();
    // Body diameter and arc inset are fractions of the drawn diameter D, so half the body less the
    // inset, times D, puts the probes on the arc.
    const auto radius = (style.bodyDiameter / 2.0f - style.arcInset) * 66.0f; // D = 68 - 2

    // The three probes near the start, at the top and near the end must read: none lit at 0, the
    // first two lit at 0.5, all lit at 1.
    for (int i = 0; i < 3; ++i)
    {
        // The centres come out at x = 42, 126 and 210, all at y = 42.
        const juce::Point<float> centre (8.0f + (float) i * 84.0f + 34.0f, 42.0f);
        // The outer probes stay 0.15 radians inside the ends of the travel, so that the
        // antialiased tips of the arc do not decide the result.
        const auto nearStart = polar (centre, style.startAngle + 0.15f, radius).roundToInt();
        const auto nearEnd = polar (centre, style.endAngle - 0.15f, radius).roundToInt();
        const auto top = polar (centre, 4.712389f, radius).roundToInt();

        // The value arc covers the travel from the start up to the value; the rest is track.
        EXPECT_EQ (isNear (picture.getPixelAt (nearStart.x, nearStart.y), accent, 40), values[i] > 0.0f) << i;
        EXPECT_EQ (isNear (picture.getPixelAt (top.x, top.y), accent, 40), values[i] >= 0.5f) << i;
        EXPECT_EQ (isNear (picture.getPixelAt (nearEnd.x, nearEnd.y), accent, 40), values[i] >= 1.0f) << i;
    }

    // The value text is drawn in the middle: light pixels there.
    EXPECT_GT (qvtest::meanBrightness (picture, { 84 + 8 + 20, 8 + 28, 28, 12 }), qvtest::meanBrightness (picture, { 84 + 8 + 20, 8 + 12, 28, 8 }));
}

TEST (ControlGallery, DefaultKnobsDisabledLockedAndBipolar)
{
    qvtest::ParameterHost host;
    auto* tone = host.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "EchoTone", 1 }, "Echo Tone", 0.0f, 1.0f, 0.5f));
    Stage stage (6 * 84, 84);
    juce::OwnedArray<tivorn::TivornKnob> knobs;

    // Adds a 70-pixel knob with 7 pixels of margin in the given slot. All the knobs share one
    // parameter, so the value is set without notification to let each show its own. The array owns
    // the knob; the returned pointer is for further changes of state.
    auto addKnob = [&] (int slot, tivorn::TivornKnob::KnobStyle style, float value)
    {
        auto* knob = knobs.add (new tivorn::TivornKnob());
        stage.addAndMakeVisible (knob);
        knob->initWithStyle (tone, 7 + slot * 84, 7, 70, juce::Slider::RotaryHorizontalVerticalDrag, style);
        knob->setValueDisplayMode (tivorn::TivornKnob::inlineValue);
        knob->setValue (value, juce::dontSendNotification);
        return knob;
    };

    addKnob (0, {}, 0.0f);
    addKnob (1, {}, 0.5f);
    addKnob (2, {}, 1.0f);
    addKnob (3, {}, 0.5f)->setEnabled (false);
    addKnob (4, qvtest::flatArcStyle (70, accent, true, false), 0.25f);
    auto* locked = addKnob (5, qvtest::flatArcStyle (70, accent, true, false), 0.75f);
    locked->setLocked (true);

    const auto picture = qvtest::renderComponent (stage);
    qvtest::saveSnapshotIfRequested (picture, "knobs_default_disabled_bipolar_locked");

    // The disabled knob's body is duller than the enabled one at the same value.
    const juce::Rectangle<int> bodyPatch (30, 52, 6, 6);
    // The same patch is read in slots 3 and 1. Both knobs have the default style and the value
    // 0.5, so the enabled state alone makes the difference, and the margin of 20 keeps small
    // drawing noise from passing.
    EXPECT_LT (qvtest::meanBrightness (picture, bodyPatch.translated (3 * 84, 0)),
               qvtest::meanBrightness (picture, bodyPatch.translated (1 * 84, 0)) - 20.0f);

    // The locked knob shows the padlock two pixels in from its corner: white-ish on the panel.
    const auto padlockBody = picture.getPixelAt (7 + 5 * 84 + 2 + 6, 7 + 2 + 9);
    // The probe is at (435, 18): slot 5 starts at 420, the knob 7 further, the padlock 2 more, and
    // the point lies 6 right and 9 down inside it. The next check reads the same spot in slot 4,
    // at x = 351.
    EXPECT_GT (padlockBody.getBrightness(), panel.getBrightness() + 0.3f);
    EXPECT_TRUE (isNear (picture.getPixelAt (7 + 4 * 84 + 2 + 6, 7 + 2 + 9), panel, 4)); // the other one has none
}

TEST (ControlGallery, ButtonStatesUseTheNormalAndDownPicturesAndTheLockedOneItsPadlock)
{
    qvtest::ParameterHost host;
    auto* bypass = host.add (std::make_unique<juce::AudioParameterBool> (juce::ParameterID { "Bypass", 1 }, "DSPBypass", true));
    Stage stage (3 * 40, 40);
    const auto off = icon (BinaryData::bypass_off_2x_png, BinaryData::bypass_off_2x_pngSize);
    const auto on = icon (BinaryData::bypass_on_2x_png, BinaryData::bypass_on_2x_pngSize);
    juce::OwnedArray<tivorn::TivornButton> buttons;

    for (int i = 0; i < 3; ++i)
    {
        auto* button = buttons.add (new tivorn::TivornButton());
        button->imageScale = 2;
        stage.addAndMakeVisible (button);
        // The picture for the off state comes first, then the one for the on state.
        button->setup (bypass, off, on, 10 + i * 40, 10);
    }

    // The parameter starts as true and setup takes that over, so only the first button has to be
    // changed; the other two stay on.
    buttons[0]->setToggleState (false, juce::dontSendNotification);
    buttons[2]->setLocked (true);

    const auto picture = qvtest::renderComponent (stage);
    qvtest::saveSnapshotIfRequested (picture, "buttons_off_on_locked");

    for (auto* button : buttons)
        EXPECT_EQ (button->getBounds().getWidth(), 20); // 40-pixel icon at scale 2

    // The power symbol's stem: grey when off, accent blue when on.
    const auto stemOff = picture.getPixelAt (10 + 10, 10 + 4);
    // The second button starts at x = 50 and is 20 wide, so its middle column is 60.
    const auto stemOn = picture.getPixelAt (50 + 10, 10 + 4);
    // Judged by hue, not by exact colour: in the accent colour blue exceeds red by 143 (216 - 73),
    // while in a grey the two are nearly equal.
    EXPECT_GT (stemOn.getBlue(), stemOn.getRed() + 60);
    EXPECT_LT (std::abs (stemOff.getBlue() - stemOff.getRed()), 30);
    EXPECT_TRUE (buttons[2]->lockIcon.isVisible());
    EXPECT_FALSE (buttons[1]->lockIcon.isVisible());
}

TEST (ControlGallery, BubbleAndEditPopupSitUnderTheKnobAndThePopupDisplayPointsAtIt)
{
    qvtest::ParameterHost host;
    auto* tail = host.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "EchoTail", 1 }, "Echo Tail", 0.0f, 1.0f, 0.3f));
    Stage stage (300, 150);

    tivorn::TivornKnob bubbleKnob, popupKnob;
    stage.addAndMakeVisible (bubbleKnob);
    stage.addAndMakeVisible (popupKnob);
    bubbleKnob.initWithStyle (tail, 20, 20, 50, juce::Slider::RotaryHorizontalVerticalDrag, qvtest::flatArcStyle (50, accent, false, false));
    // The stage is passed as the parent, so the bubble becomes its child and appears in the
    // rendered picture.
    bubbleKnob.setValueDisplayMode (tivorn::TivornKnob::bubbleBelow, &stage);
    popupKnob.initWithStyle (tail, 180, 60, 50, juce::Slider::RotaryHorizontalVerticalDrag, qvtest::flatArcStyle (50, accent, false, false));
    popupKnob.setValueDisplayMode (tivorn::TivornKnob::popupWhileDragging, &stage);

    // A press shows the bubble (mode 2) and the popup display (mode 1).
    {
        // The left button is down both in the event and in the live modifier state, so code that
        // asks either one sees a press still being held.
        const qvtest::ScopedRealtimeModifiers realtime (juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
        const juce::ModifierKeys leftButton (juce::ModifierKeys::leftButtonModifier);
        bubbleKnob.mouseDown (qvtest::mouseEventFor (bubbleKnob, { 25.0f, 25.0f }, leftButton, 1, false, { 25.0f, 25.0f }));
        popupKnob.mouseDown (qvtest::mouseEventFor (popupKnob, { 25.0f, 25.0f }, leftButton, 1, false, { 25.0f, 25.0f }));
    }

    auto* bubble = bubbleKnob.getBubble();
    auto* display = popupKnob.getPopupDisplay();
    ASSERT_NE (bubble, nullptr);
    ASSERT_NE (display, nullptr);
    // The bubble fades in while messages are handled, so its alpha is awaited. The limit is just
    // below the final 0.95, which leaves room for rounding.
    EXPECT_TRUE (qvtest::pumpUntil ([bubble] { return bubble->getAlpha() >= 0.94f; }));
    EXPECT_EQ (bubble->getParentComponent(), &stage);
    // The knob's top at 20, its height of 50 and a gap of 5 put the bubble at y = 75.
    EXPECT_EQ (bubble->getY(), 20 + 50 + 5);
    EXPECT_EQ (bubble->getText(), bubbleKnob.getTextFromValue (bubbleKnob.getValue()));
    EXPECT_TRUE (display->isVisible());
    EXPECT_EQ (display->getText(), popupKnob.getTextFromValue (popupKnob.getValue()));

    // Edit-value popup of the bubble knob: 28 high, 5 px below the knob.
    bubbleKnob.showEditValuePopup();
    auto* editPopup = bubbleKnob.getEditValuePopup();
    ASSERT_NE (editPopup, nullptr);
    EXPECT_TRUE (qvtest::pumpUntil ([editPopup] { return editPopup->getAlpha() >= 0.94f; }));
    editPopup->setTopLeftPosition (100, 110); // apart from the others, for the picture

    const auto picture = qvtest::renderComponent (stage);
    qvtest::saveSnapshotIfRequested (picture, "knob_bubble_popup_editor");

    // The bubble's fill is the light bubble colour at 0.95 over the panel.
    const auto fill = picture.getPixelAt (bubble->getX() + 4, bubble->getBounds().getCentreY());
    // The probe is 4 pixels inside the bubble's left edge. The panel's brightness is only about
    // 0.26 (66 / 255), so a value above 0.7 must come from the bubble's fill.
    EXPECT_GT (fill.getBrightness(), 0.7f);
    EXPECT_EQ (editPopup->getHeight(), 28);

    {
        const qvtest::ScopedRealtimeModifiers realtime ({});
        bubbleKnob.mouseUp (qvtest::mouseEventFor (bubbleKnob, { 25.0f, 25.0f }, {}, 1, false, { 25.0f, 25.0f }));
        // After this release the display pointer must not be used again, because the popup gets
        // deleted; the wait below asks the knob for it instead. The bubble is merely hidden, so
        // its pointer still serves.
        popupKnob.mouseUp (qvtest::mouseEventFor (popupKnob, { 25.0f, 25.0f }, {}, 1, false, { 25.0f, 25.0f }));
    }

    // Both hide by themselves after the release; the popup display is deleted.
    EXPECT_TRUE (qvtest::pumpUntil ([&] { return popupKnob.getPopupDisplay() == nullptr && ! bubble->isVisible(); }));
}

TEST (ControlGallery, EveryTextDrawsInTheEmbeddedOpenSansOnAMachineWithoutIt)
{
    // The test processes hide the machine's own Open Sans (tests/support/HiddenSystemFonts.h):
    // whatever JUCE would find by name instead is another face.
    ASSERT_FALSE (juce::Font::findAllTypefaceNames().contains ("Open Sans")) << "the system's Open Sans must be hidden here";

    const auto regular = tivorn::TivornTypefaces::getRegular();
    const auto bold = tivorn::TivornTypefaces::getBold();
    // Builds the text for a failure message: each face once, with a missing typeface shown as
    // "none".
    const auto faceNames = [] (const std::vector<juce::Typeface::Ptr>& typefaces)
    {
        juce::StringArray names;
        for (const auto& typeface : typefaces)
            names.addIfNotAlreadyThere (typeface == nullptr ? juce::String ("none") : typeface->getName() + " " + typeface->getStyle());
        return names.joinIntoString (", ");
    };
    // Typefaces are compared as objects, not by name, so another copy or style of the same family
    // fails too. The check for an empty list matters because the loop would otherwise pass without
    // comparing anything.
    const auto expectOnly = [&] (const char* what, const std::vector<juce::Typeface::Ptr>& drawn, const juce::Typeface::Ptr& expected)
    {
        EXPECT_FALSE (drawn.empty()) << what << " draws text";
        for (const auto& typeface : drawn)
            EXPECT_EQ (typeface, expected) << what << " draws in " << faceNames (drawn);
    };

    qvtest::ParameterHost host;
    auto* tail = host.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "EchoTail", 1 }, "Echo Tail", 0.0f, 1.0f, 0.3f));
    Stage stage (400, 200);

    // A label on the default face, and one whose font is already on the embedded Bold but was
    // then restyled (JUCE drops the typeface and keeps the family name "Open Sans").
    juce::Label caption ("caption", "Echo Time"), restyled ("caption", "Echo Mix");
    // A height alone names no family, so here the default has to resolve to the embedded Regular.
    caption.setFont (juce::Font (15.0f));
    restyled.setFont (juce::Font (bold).withHeight (15.0f).withStyle (juce::Font::bold));
    for (auto* label : { &caption, &restyled })
    {
        stage.addAndMakeVisible (label);
        // A label without a size would draw no text, and the check would then fail on an empty
        // list.
        label->setSize (150, 24);
    }
    expectOnly ("a label on the default face", qvtest::typefacesDrawnBy (caption), regular);
    expectOnly ("a restyled label on the embedded face", qvtest::typefacesDrawnBy (restyled), bold);

    restyled.setEditable (true);
    // The editor is a component of its own with its own font, so it is checked apart from the
    // label.
    restyled.showEditor();
    ASSERT_NE (restyled.getCurrentTextEditor(), nullptr);
    expectOnly ("its text editor", qvtest::typefacesDrawnBy (*restyled.getCurrentTextEditor()), bold);
    // Passing true discards the editor's contents. Hiding deletes the editor, which is why no
    // pointer to it was kept.
    restyled.hideEditor (true);

    // Knobs: the value text, its inline editor, the drag popup, the bubble and the edit popup.
    tivorn::TivornKnob inlineKnob, bubbleKnob, popupKnob;
    for (auto* knob : { &inlineKnob, &bubbleKnob, &popupKnob })
        stage.addAndMakeVisible (knob);
    inlineKnob.initWithStyle (tail, 20, 20, 68, juce::Slider::RotaryHorizontalVerticalDrag, qvtest::flatArcStyle (68, accent, false, true));
    inlineKnob.setValueDisplayMode (tivorn::TivornKnob::inlineValue);
    bubbleKnob.initWithStyle (tail, 120, 20, 50, juce::Slider::RotaryHorizontalVerticalDrag, qvtest::flatArcStyle (50, accent, false, false));
    bubbleKnob.setValueDisplayMode (tivorn::TivornKnob::bubbleBelow, &stage);
    popupKnob.initWithStyle (tail, 260, 60, 50, juce::Slider::RotaryHorizontalVerticalDrag, qvtest::flatArcStyle (50, accent, false, false));
    popupKnob.setValueDisplayMode (tivorn::TivornKnob::popupWhileDragging, &stage);

    expectOnly ("the knob's value text", qvtest::typefacesDrawnBy (inlineKnob), regular);

    // With the inline display the same call opens an editor inside the value label instead of a
    // separate popup.
    inlineKnob.showEditValuePopup();
    ASSERT_TRUE (inlineKnob.isInlineEditing());
    auto* inlineEditor = inlineKnob.getValueLabel().getCurrentTextEditor();
    ASSERT_NE (inlineEditor, nullptr);
    expectOnly ("the knob's inline editor", qvtest::typefacesDrawnBy (*inlineEditor), regular);

    {
        const juce::ModifierKeys leftButton (juce::ModifierKeys::leftButtonModifier);
        const qvtest::ScopedRealtimeModifiers realtime (leftButton);
        bubbleKnob.mouseDown (qvtest::mouseEventFor (bubbleKnob, { 25.0f, 25.0f }, leftButton, 1, false, { 25.0f, 25.0f }));
        popupKnob.mouseDown (qvtest::mouseEventFor (popupKnob, { 25.0f, 25.0f }, leftButton, 1, false, { 25.0f, 25.0f }));
    }
    // The bubble and the popup exist only once a press has asked for them, and both are
    // dereferenced below, so a missing one has to end the test here.
    ASSERT_NE (bubbleKnob.getBubble(), nullptr);
    ASSERT_NE (popupKnob.getPopupDisplay(), nullptr);
    expectOnly ("the value bubble", qvtest::typefacesDrawnBy (*bubbleKnob.getBubble()), regular);
    expectOnly ("the drag popup", qvtest::typefacesDrawnBy (*popupKnob.getPopupDisplay()), regular);

    bubbleKnob.showEditValuePopup();
    ASSERT_NE (bubbleKnob.getEditValuePopup(), nullptr);
    expectOnly ("the edit-value popup", qvtest::typefacesDrawnBy (*bubbleKnob.getEditValuePopup()), regular);

    {
        const qvtest::ScopedRealtimeModifiers realtime ({});
        bubbleKnob.mouseUp (qvtest::mouseEventFor (bubbleKnob, { 25.0f, 25.0f }, {}, 1, false, { 25.0f, 25.0f }));
        popupKnob.mouseUp (qvtest::mouseEventFor (popupKnob, { 25.0f, 25.0f }, {}, 1, false, { 25.0f, 25.0f }));
    }
    inlineKnob.hideEditValuePopup (0, true);
    // The popup goes away from the message loop after the release, so the test waits for that
    // before the stage and the knobs are destroyed.
    EXPECT_TRUE (qvtest::pumpUntil ([&] { return popupKnob.getPopupDisplay() == nullptr; }));
}
