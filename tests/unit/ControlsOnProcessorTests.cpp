/*
 * Operates a knob and a button bound to parameters of a real processor and compares what the host
 * is told with what the parameter and the control end up holding. Mouse events or typed text go to
 * the control, an owner object registered as its listener reacts, and a host log records the
 * begin, set and end calls. The log is created after the control is set up, so that it holds the
 * gesture alone.
 */
#include <gtest/gtest.h>

#include "framework/ui/TivornButton.h"
#include "framework/ui/TivornKnob.h"
#include "plugin/processor/QuorleVorlProcessor.h"
#include "support/ComponentSnapshot.h"
#include "support/ControlHarness.h"
#include "support/KnobStyles.h"
#include "support/MessagePump.h"

// The framework's controls on the product's own parameters and look-and-feel, with the owner
// doing what the plug-in window does with their changes.

namespace
{
const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);

// Members are destroyed in reverse order, so the knob goes before the stage it sits on. The
// processor goes last, because it owns the parameter and the look-and-feel that the other two use.
struct ProcessorStage
{
    ProcessorStage()
    {
        stage.setLookAndFeel (processor.lookAndFeel.get());
        stage.setSize (480, 460);
        stage.addAndMakeVisible (knob);
        knob.initWithStyle (processor.echoMix, 40, 80, 68, juce::Slider::RotaryHorizontalVerticalDrag,
                            qvtest::flatArcStyle (68, juce::Colour (0xff49a8d8), false, true));
        knob.setScale (2);
        knob.setValueDisplayMode (tivorn::TivornKnob::inlineValue);
        knob.addListeners (&owner, &owner);
    }

    ~ProcessorStage()
    {
        // Runs messages still queued while the members they may refer to exist; only then is the
        // look-and-feel detached.
        qvtest::pumpPendingMessages();
        stage.setLookAndFeel (nullptr);
    }

    QuorleVorlProcessor processor;
    juce::Component stage;
    tivorn::TivornKnob knob;
    qvtest::ControlOwner owner;
};
} // namespace

TEST (ControlsOnProcessor, ProcessorOwnsTheLookAndFeelAndDecodesTheEmbeddedBackground)
{
    QuorleVorlProcessor processor;
    ASSERT_NE (processor.lookAndFeel, nullptr);
    EXPECT_EQ (processor.lookAndFeel->findColour (juce::PopupMenu::highlightedBackgroundColourId), juce::Colour (0xffd2d2d2));

    const auto& background = processor.sharedData->backgroundImage;
    ASSERT_TRUE (background.isValid());
    // The background has twice the size of the 480 x 460 stage above, matching the scale of 2 set
    // on its knob.
    EXPECT_EQ (background.getWidth(), 960);
    EXPECT_EQ (background.getHeight(), 920);
}

TEST (ControlsOnProcessor, AKnobDrivesARealParameterThroughBeginSetAndEndGestures)
{
    ProcessorStage s;
    const auto index = s.processor.echoMix->getParameterIndex();
    const auto before = s.processor.echoMix->getValue();
    EXPECT_NEAR (s.knob.getValue(), before, 1.0e-6);

    qvtest::HostLog log (s.processor);
    {
        const qvtest::ScopedRealtimeModifiers realtime (left);
        s.knob.mouseDown (qvtest::mouseEventFor (s.knob, { 34.0f, 34.0f }, left, 1, false, { 34.0f, 34.0f }));
        // The press is at the knob's centre and the two drags end 14 and then 30 pixels above it,
        // which must raise the value.
        s.knob.mouseDrag (qvtest::mouseEventFor (s.knob, { 34.0f, 20.0f }, left, 1, true, { 34.0f, 34.0f }));
        s.knob.mouseDrag (qvtest::mouseEventFor (s.knob, { 34.0f, 4.0f }, left, 1, true, { 34.0f, 34.0f }));
    }
    {
        const qvtest::ScopedRealtimeModifiers realtime ({});
        s.knob.mouseUp (qvtest::mouseEventFor (s.knob, { 34.0f, 4.0f }, {}, 1, true, { 34.0f, 34.0f }));
    }

    const auto shapes = log.shapes();
    // How many set calls a drag causes is left open, so only a minimum of begin, one set and end
    // is required. The count of begins below shows that both drags belong to a single gesture.
    ASSERT_GE (shapes.size(), 3u);
    EXPECT_EQ (shapes.front(), "begin " + std::to_string (index));
    EXPECT_EQ (shapes.back(), "end " + std::to_string (index));
    EXPECT_EQ (std::count (shapes.begin(), shapes.end(), "begin " + std::to_string (index)), 1);
    EXPECT_GT (s.processor.echoMix->getValue(), before);
    EXPECT_NEAR (s.processor.echoMix->getValue(), s.knob.getValue(), 1.0e-6);
}

TEST (ControlsOnProcessor, TypingAValueIntoTheProductKnobSetsTheParameterAsOneGesture)
{
    ProcessorStage s;
    qvtest::HostLog log (s.processor);
    const auto index = std::to_string (s.processor.echoMix->getParameterIndex());

    s.knob.handleMenuResult (tivorn::knobEditValueId);
    auto* editor = s.knob.getValueLabel().getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    // Without the selection the typed text would be inserted into the current value instead of
    // replacing it.
    editor->selectAll();
    editor->insertTextAtCaret ("25");
    editor->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    // Lets anything the return key has queued run before the results are read.
    qvtest::pumpPendingMessages();

    EXPECT_EQ (log.shapes(), (std::vector<std::string> { "begin " + index, "set " + index, "end " + index }));
    // The parameter itself translates the text, so the test makes no assumption about what "25"
    // means in its range.
    EXPECT_NEAR (s.processor.echoMix->getValue(), s.processor.echoMix->getValueForText ("25"), 1.0e-6);
    EXPECT_NEAR (s.knob.getValue(), s.processor.echoMix->getValue(), 1.0e-6);
}

TEST (ControlsOnProcessor, AButtonOnASwitchParameterTogglesItWithOneGesture)
{
    QuorleVorlProcessor processor;
    juce::Component stage;
    stage.setLookAndFeel (processor.lookAndFeel.get());
    stage.setSize (200, 200);
    tivorn::TivornButton button;
    stage.addAndMakeVisible (button);
    qvtest::ControlOwner owner;

    // Only the size of the pictures matters here, so both states share one cleared image.
    juce::Image blank (juce::Image::ARGB, 52, 52, true);
    button.setup (processor.echoPingPong, blank, blank, 10, 10);
    button.addListeners (&owner, &owner);
    // The expected log entry of 1.0000 holds only if the switch starts off.
    ASSERT_FALSE (button.getToggleState());

    qvtest::HostLog log (processor);
    {
        const qvtest::ScopedRealtimeModifiers realtime (left);
        button.mouseDown (qvtest::mouseEventFor (button, { 5.0f, 5.0f }, left));
    }
    {
        const qvtest::ScopedRealtimeModifiers realtime ({});
        button.mouseUp (qvtest::mouseEventFor (button, { 5.0f, 5.0f }, {}));
    }

    const auto index = std::to_string (processor.echoPingPong->getParameterIndex());
    // The full events are compared here, values included, whereas shapes() above leaves the values
    // out.
    EXPECT_EQ (log.events, (std::vector<std::string> { "begin " + index, "set " + index + " 1.0000", "end " + index }));
    EXPECT_GE (processor.echoPingPong->getValue(), 0.5f);
    EXPECT_EQ (button.getTitle(), "Echo Ping Pong");
    // The processor owns the look-and-feel, so the stage lets go of it before the locals are
    // destroyed.
    stage.setLookAndFeel (nullptr);
}
