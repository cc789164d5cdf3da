/*
 * Opens an editor over a processor, drives its controls and checks the parameter values and the
 * order of host events that result. Setup writes the parameters first and the lock list next, then
 * calls refresh() where the controls must show the new state. A HostLog is built after the setup,
 * so it holds what the tested action caused. Button clicks arrive as posted messages, so the queue
 * is pumped before results are read. Names and lock entries count taps from 1, while the parameter
 * arrays count from 0.
 */
#include <gtest/gtest.h>

#include "framework/ui/TivornControlVocabulary.h"
#include "support/ControlHarness.h"
#include "support/EditorFixture.h"

// The tap-count control's one writer and its steps-follow rule, and the window's parameter locks:
// the lock messages, Lock All, the pattern lock of 130 names and the pattern randomiser.

namespace
{
const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);

// setValueNotifyingHost() takes a normalised value from 0 to 1, so a plain 16 has to be converted
// first. The call also notifies listeners, so one made while a HostLog exists would show up in it.
void setPlain (juce::RangedAudioParameter& parameter, float plain)
{
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (plain));
}

// Rounds because a count that went through the normalised float can come back slightly off, such
// as 15.99999 for 16.
int plainOf (const juce::RangedAudioParameter& parameter)
{
    return juce::roundToInt (parameter.convertFrom0to1 (parameter.getValue()));
}

// Replaces the whole list instead of adding to it, and keeps the text form in step: the same names
// joined by "|". Nothing here tells the window, so a test that needs the controls to show the new
// locks calls refresh() afterwards.
void lock (QuorleVorlProcessor& processor, const juce::StringArray& names)
{
    processor.lockedParameters = names;
    processor.lockedParametersText = names.joinIntoString ("|");
}

// The ASSERT inside leaves this helper alone, not the calling test, and it needs a void return
// type to compile.
void typeInto (TapCountControl& control, const juce::String& text)
{
    auto& slider = control.getValueSlider();
    slider.showInlineEditor();
    auto* editor = slider.getInlineEditor().getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    // With the old text selected the insertion replaces it; otherwise "12" would be added to the
    // "16" already there.
    editor->selectAll();
    editor->insertTextAtCaret (text);
    // False means the contents are not discarded, so closing the editor is what commits the typed
    // text.
    slider.getInlineEditor().hideEditor (false);
}

struct Fixture : qvtest::EditorFixture
{
    /** 16 taps with the length covering them. */
    void startAtSixteen()
    {
        // Count and length are equal here, so the length covers the pattern and a later change of
        // the count carries it along.
        setPlain (*processor->echoTapCount, 16.0f);
        setPlain (*processor->echoSteps, 16.0f);
        window().refresh();
    }

    TapCountControl& control() { return window().getTapCountControl(); }
    // Host events name a parameter by its index, so the expected strings are built as "begin "
    // plus this number.
    std::string count() { return std::to_string (processor->echoTapCount->getParameterIndex()); }
    std::string steps() { return std::to_string (processor->echoSteps->getParameterIndex()); }
};
} // namespace

TEST (TapCount, TheButtonsStepTheCountAndTheLengthFollowsOnlyWhileItCoversThePattern)
{
    struct Case
    {
        int count, steps;
        bool stepsLocked;
        int button; // 0 "-", 1 "+"
        int newCount, newSteps;
    };

    // With 16 taps and 8 steps the length is shorter than the pattern and stays at 8 when the
    // count becomes 17. With 20 steps it covers the pattern and drops to 17 with it. A lock on the
    // length holds it at 16 while the count still moves.
    const Case cases[] {
        { 16, 16, false, 1, 17, 17 },
        { 16, 8, false, 1, 17, 8 },
        { 16, 16, true, 1, 17, 16 },
        { 16, 20, false, 1, 17, 17 }, // steps above the count cover it too
        { 2, 2, false, 0, 1, 1 },
        { 3, 3, false, 0, 2, 2 },
        { 63, 63, false, 1, 64, 64 },
    };

    for (const auto& c : cases)
    {
        // A new editor and processor for each case, so no value or lock carries over from the case
        // before.
        Fixture f;
        setPlain (*f.processor->echoTapCount, (float) c.count);
        setPlain (*f.processor->echoSteps, (float) c.steps);
        lock (*f.processor, c.stepsLocked ? juce::StringArray { "Echo Steps" } : juce::StringArray());
        f.window().refresh();

        qvtest::HostLog log (*f.processor);
        auto& button = c.button == 0 ? f.control().getDecreaseButton() : f.control().getIncreaseButton();
        button.triggerClick();
        // triggerClick() only posts a message; without the pump the parameters would be read
        // before the click took effect.
        qvtest::pumpPendingMessages();

        EXPECT_EQ (plainOf (*f.processor->echoTapCount), c.newCount) << c.count << "/" << c.steps;
        EXPECT_EQ (plainOf (*f.processor->echoSteps), c.newSteps) << c.count << "/" << c.steps;

        // When the length follows, its gesture lies inside the count's: the count begins first and
        // ends last. When it stays, the length must not appear in the log, not even as an empty
        // gesture.
        const bool follows = c.newSteps != c.steps;
        const auto expected = follows ? std::vector<std::string> { "begin " + f.count(), "begin " + f.steps(), "set " + f.count(),
                                                                   "set " + f.steps(), "end " + f.steps(), "end " + f.count() }
                                      : std::vector<std::string> { "begin " + f.count(), "set " + f.count(), "end " + f.count() };
        EXPECT_EQ (log.shapes(), expected) << c.count << "/" << c.steps;
    }
}

TEST (TapCount, ALockedCountIsNeverWrittenAndTheLimitsDisableTheButtons)
{
    Fixture f;
    setPlain (*f.processor->echoTapCount, 16.0f);
    lock (*f.processor, { "Echo Tap Count" });
    f.window().refresh();
    EXPECT_FALSE (f.control().isEnabled());

    qvtest::HostLog log (*f.processor);
    // Calls the writer directly instead of clicking, so the lock is tested there and not just
    // through the disabled control.
    f.control().setTapCount (20);
    EXPECT_TRUE (log.events.empty());
    EXPECT_EQ (plainOf (*f.processor->echoTapCount), 16);

    // "+" at 64 can never pass it.
    lock (*f.processor, {});
    setPlain (*f.processor->echoTapCount, 64.0f);
    f.window().refresh();
    EXPECT_FALSE (f.control().getIncreaseButton().isEnabled());
    f.control().getIncreaseButton().triggerClick();
    qvtest::pumpPendingMessages();
    EXPECT_EQ (plainOf (*f.processor->echoTapCount), 64);
}

// "75" is held to the maximum of 64, "" and "ab" keep the old 16, and "1x2" becomes 12 because the
// letter is dropped and the digits stay.
TEST (TapCount, ATypedCountIsOneChangeTakenWhenTheEditEnds)
{
    struct Case
    {
        const char* typed;
        int count, steps;
    };

    // Over 16 taps with the length covering them.
    for (const auto& c : { Case { "12", 12, 12 }, Case { "75", 64, 64 }, Case { "7", 7, 7 }, Case { "", 16, 16 },
                           Case { "ab", 16, 16 }, Case { "1x2", 12, 12 } })
    {
        Fixture f;
        f.startAtSixteen();

        qvtest::HostLog log (*f.processor);
        typeInto (f.control(), c.typed);

        EXPECT_EQ (plainOf (*f.processor->echoTapCount), c.count) << c.typed;
        EXPECT_EQ (plainOf (*f.processor->echoSteps), c.steps) << c.typed;
        // A changed count opens exactly one gesture; text that leaves it at 16 opens none.
        EXPECT_EQ (std::count (log.events.begin(), log.events.end(), "begin " + f.count()), c.count != 16 ? 1 : 0) << c.typed;
        EXPECT_FALSE (f.control().getValueSlider().getInlineEditor().isVisible());
    }
}

TEST (TapCount, ADragIsOneGesturePerParameterThroughEveryStep)
{
    Fixture f;
    f.startAtSixteen();
    auto& slider = f.control().getValueSlider();
    qvtest::HostLog log (*f.processor);
    const juce::Point<float> start (23.0f, 11.0f);
    {
        // The real-time modifiers report the left button as held for the press and the drags,
        // matching the synthetic events; the block below clears them for the release.
        const qvtest::ScopedRealtimeModifiers realtime (left);
        slider.mouseDown (qvtest::mouseEventFor (slider, start, left, 1, false, start));

        // A full range takes 252 px, so each step of the count is 4 px.
        for (int pixels = 4; pixels <= 16; pixels += 4)
            slider.mouseDrag (qvtest::mouseEventFor (slider, start.translated (0.0f, (float) -pixels), left, 1, true, start));

        // "-" and "+" do nothing while the value is dragged.
        f.control().getDecreaseButton().triggerClick();
        // Pumped while the button is still down, so the click on "-" is delivered in the middle of
        // the drag and not after it.
        qvtest::pumpPendingMessages();
    }
    {
        const qvtest::ScopedRealtimeModifiers realtime ({});
        // Released where the last drag ended, so letting go adds no further step.
        slider.mouseUp (qvtest::mouseEventFor (slider, start.translated (0.0f, -16.0f), {}, 1, true, start));
    }

    // The pointer went up 16 px, which is four steps of 4 px: 16 + 4 = 20. A click on "-" that got
    // through would spoil this value or the number of sets below.
    EXPECT_EQ (plainOf (*f.processor->echoTapCount), 20);
    EXPECT_EQ (plainOf (*f.processor->echoSteps), 20);

    const auto shapes = log.shapes();
    EXPECT_EQ (std::count (shapes.begin(), shapes.end(), "set " + f.count()), 4) << "17, 18, 19 and 20";
    EXPECT_EQ (std::count (shapes.begin(), shapes.end(), "set " + f.steps()), 4);
    EXPECT_EQ (std::count (shapes.begin(), shapes.end(), "begin " + f.count()), 1);
    EXPECT_EQ (std::count (shapes.begin(), shapes.end(), "begin " + f.steps()), 1);
    EXPECT_EQ (shapes[shapes.size() - 2], "end " + f.steps());
    EXPECT_EQ (shapes.back(), "end " + f.count());
}

TEST (TapCount, ClosingTheEditorInTheMiddleOfADragEndsBothGestures)
{
    Fixture f;
    f.startAtSixteen();
    auto& slider = f.control().getValueSlider();
    qvtest::HostLog log (*f.processor);
    const juce::Point<float> start (23.0f, 11.0f);
    const qvtest::ScopedRealtimeModifiers realtime (left);
    slider.mouseDown (qvtest::mouseEventFor (slider, start, left, 1, false, start));
    // Moves by 8 px, two steps, so both gestures are open. No mouseUp follows, which leaves the
    // closing as the one thing that can end them.
    slider.mouseDrag (qvtest::mouseEventFor (slider, start.translated (0.0f, -8.0f), left, 1, true, start));
    f.close();

    const auto shapes = log.shapes();
    // Guards the index below: size() is unsigned, so size() - 2 would wrap round on a shorter
    // list.
    ASSERT_GE (shapes.size(), 2u);
    EXPECT_EQ (shapes[shapes.size() - 2], "end " + std::to_string (f.processor->echoSteps->getParameterIndex()));
    EXPECT_EQ (shapes.back(), "end " + std::to_string (f.processor->echoTapCount->getParameterIndex()));
}

//==============================================================================
TEST (EditorLocks, ThePatternLockLocksExactlyTheHundredAndThirtyPatternNames)
{
    Fixture f;
    lock (*f.processor, { "Echo Mix" });
    f.window().refresh();

    f.window().getPatternLockButton().triggerClick(); // toggles on
    qvtest::pumpPendingMessages();

    // A copy, because the processor's list is replaced further down while this one is still
    // needed.
    const auto list = f.processor->lockedParameters;
    // The 130 names are the tap count, the steps, 64 levels and 64 pan flips. They are appended
    // after the name that was already locked, which gives 131 and puts the first level at index 3
    // and the first flip at 67.
    EXPECT_EQ (list.size(), 131);
    EXPECT_EQ (list[0], "Echo Mix");
    EXPECT_EQ (list[1], "Echo Tap Count");
    EXPECT_EQ (list[2], "Echo Steps");
    EXPECT_EQ (list[3], "Echo Tap 1");
    EXPECT_EQ (list[66], "Echo Tap 64");
    EXPECT_EQ (list[67], "Echo Tap 1 Pan Flip");
    EXPECT_EQ (list[130], "Echo Tap 64 Pan Flip");
    EXPECT_EQ (f.processor->lockedParametersText, list.joinIntoString ("|"));
    EXPECT_TRUE (f.window().getPatternLockButton().getToggleState());
    EXPECT_FALSE (f.control().isEnabled());

    // 129 of the 130 leave the button off.
    auto partial = list;
    partial.removeString ("Echo Tap 33 Pan Flip");
    lock (*f.processor, partial);
    f.window().refresh();
    EXPECT_FALSE (f.window().getPatternLockButton().getToggleState());

    // Off again removes those names and no others.
    lock (*f.processor, list);
    f.window().refresh();
    // The refresh has turned the button on again for the full list, so this click turns it off.
    f.window().getPatternLockButton().triggerClick();
    qvtest::pumpPendingMessages();
    EXPECT_EQ (f.processor->lockedParameters, juce::StringArray { "Echo Mix" });
}

TEST (EditorLocks, LockAllLeavesTheBypassOutAndUnlockAllEmptiesTheWholeList)
{
    Fixture f;
    f.window().actionListenerCallback (tivorn::ActionMessages::lockParameterAll);

    const auto& list = f.processor->lockedParameters;
    // One fewer than the processor's parameters, because "DSPBypass" is left out.
    EXPECT_EQ (list.size(), f.processor->getParameters().size() - 1);
    EXPECT_FALSE (list.contains ("DSPBypass"));
    EXPECT_EQ (list[0], f.processor->getParameters()[0]->getName (50));
    EXPECT_FALSE (f.control().isEnabled());
    EXPECT_TRUE (f.window().getFxKnob (0).isLocked());
    EXPECT_TRUE (f.window().getPendulumButton().locked);
    EXPECT_TRUE (f.window().getPendulumButton().lockIcon.isVisible());

    // The second name belongs to no parameter, so this shows that unlocking clears the list itself
    // and does not merely take out the names it knows.
    lock (*f.processor, { "Echo Tap 7", "Not A Control" });
    f.window().actionListenerCallback (tivorn::ActionMessages::unlockParameterAll);
    EXPECT_TRUE (f.processor->lockedParameters.isEmpty());
    EXPECT_TRUE (f.processor->lockedParametersText.isEmpty());
    EXPECT_TRUE (f.control().isEnabled());
    EXPECT_FALSE (f.window().getFxKnob (0).isLocked());
    EXPECT_FALSE (f.window().getPendulumButton().lockIcon.isVisible());
}

TEST (EditorLocks, AControlsOwnLockChangeRebuildsTheListKeepingNamesNoControlCarries)
{
    Fixture f;
    lock (*f.processor, { "Echo Tap 5" });
    f.window().refresh();

    // The lock is set on the knob first; the message that follows makes the window rebuild the
    // processor's list from its controls.
    f.window().getFxKnob (3).setLocked (true); // TAIL, as its context menu does
    f.window().actionListenerCallback (tivorn::ActionMessages::lockParameterUpdate);
    EXPECT_EQ (f.processor->lockedParameters, (juce::StringArray { "Echo Tap 5", "Echo Tail" }));
    EXPECT_EQ (f.processor->lockedParametersText, "Echo Tap 5|Echo Tail");

    f.window().getFxKnob (3).setLocked (false);
    f.window().actionListenerCallback (tivorn::ActionMessages::lockParameterUpdate);
    EXPECT_EQ (f.processor->lockedParameters, juce::StringArray { "Echo Tap 5" });

    // An LFO page's destination box, locked from its own menu, joins the list the same way.
    auto& box = f.window().getLfoPage (1).destinationBox;
    box.setLocked (true);
    f.window().actionListenerCallback (tivorn::ActionMessages::lockParameterUpdate);
    EXPECT_EQ (f.processor->lockedParameters, (juce::StringArray { "Echo Tap 5", box.getParameter()->getName (50) }));
}

TEST (EditorLocks, TheRandomiserSkipsLockedLevelsAndTouchesSidesOnlyWithPingPong)
{
    for (const bool pingPong : { false, true })
    {
        Fixture f;
        f.processor->echoPingPong->setValueNotifyingHost (pingPong ? 1.0f : 0.0f);
        // Index 2 is "Echo Tap 3", locked below. The odd value 0.37 makes an unwanted write easy
        // to notice.
        f.processor->tapLevels[2]->setValueNotifyingHost (0.37f);
        for (auto* flip : f.processor->tapPanFlips)
            flip->setValueNotifyingHost (0.0f);
        setPlain (*f.processor->echoTapCount, 16.0f);
        setPlain (*f.processor->echoSteps, 12.0f);
        lock (*f.processor, { "Echo Tap 3", "Echo Tap 4 Pan Flip" });

        qvtest::HostLog log (*f.processor);
        f.window().getPatternRandomButton().triggerClick();
        qvtest::pumpPendingMessages();

        EXPECT_FLOAT_EQ (f.processor->tapLevels[2]->getValue(), 0.37f);
        EXPECT_EQ (plainOf (*f.processor->echoTapCount), 16);
        EXPECT_EQ (plainOf (*f.processor->echoSteps), 12);

        int flipsOn = 0, silent = 0;
        for (size_t tap = 0; tap < 64; ++tap)
        {
            flipsOn += f.processor->tapPanFlips[tap]->getValue() >= 0.5f ? 1 : 0;
            silent += f.processor->tapLevels[tap]->getValue() == 0.0f ? 1 : 0;
        }

        EXPECT_EQ (f.processor->tapPanFlips[3]->getValue(), 0.0f) << "locked";
        EXPECT_EQ (flipsOn > 0, pingPong);
        // The levels are random, so only a wide range is checked: from 11 to 53 silent taps out of
        // 64.
        EXPECT_GT (silent, 10);
        EXPECT_LT (silent, 54);

        // One whole gesture for every value written: 63 levels, and 63 sides with ping-pong.
        const auto shapes = log.shapes();
        // rfind() with position 0 tests for a prefix. One level and one flip are locked, which
        // leaves 63 of each. Taps beyond the count of 16 are written too.
        EXPECT_EQ (std::count_if (shapes.begin(), shapes.end(), [] (const std::string& e) { return e.rfind ("begin", 0) == 0; }),
                   pingPong ? 126 : 63);
    }
}
