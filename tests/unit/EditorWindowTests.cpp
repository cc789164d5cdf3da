/*
 * Drives the editor with synthetic mouse events, direct resizes and parameter writes, then reads
 * back bounds, opacity, processor state, logged host calls and saved settings. Input on the window
 * is checked on its way to the processor and the host. Changes made on the processor are checked
 * on their way back, and these show only after the test calls refresh() or updateMeters(). The
 * pending timer is likewise run by the test, so a delayed save happens exactly where a test asks
 * for it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/ControlHarness.h"
#include "support/EditorFixture.h"

// The editor shell and the plug-in window: layout, scaling, the size save, gestures and the
// refresh timer's steps, driven by hand (no sleeping: the refresh is called, the clock injected).

namespace
{
const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
/** JUCE keeps a component's opacity in eight bits. */
constexpr float alphaStep = 1.0f / 255.0f;

/** The component whose name or accessibility title is the text. */
juce::Component* findNamed (juce::Component& root, const juce::String& name)
{
    // The search is depth first and starts with the root itself, so when two components share a
    // name the first in child order wins.
    if (root.getName() == name || root.getTitle() == name)
        return &root;

    for (auto* child : root.getChildren())
        if (auto* found = findNamed (*child, name))
            return found;

    // Callers check for null before they use the result, so a renamed component fails its test
    // instead of crashing it.
    return nullptr;
}

void setPlain (juce::RangedAudioParameter& parameter, float plain)
{
    // The host-facing setter takes 0 to 1, so the plain value goes through the parameter's own
    // range first.
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (plain));
}

// Presses and releases at the component's centre. The press has its own scope, so the left button
// no longer counts as held when the release is delivered.
void click (juce::Component& component)
{
    const auto centre = component.getLocalBounds().getCentre().toFloat();
    {
        const qvtest::ScopedRealtimeModifiers realtime (left);
        component.mouseDown (qvtest::mouseEventFor (component, centre, left));
    }
    const qvtest::ScopedRealtimeModifiers realtime ({});
    component.mouseUp (qvtest::mouseEventFor (component, centre, {}));
}

// Reads the stored size through a new settings object, so the answer is what was saved and not
// what the processor holds in memory. A result of -1 means nothing was stored; it can't be
// confused with a scale, which lies between 0.5 and 2.
double savedWindowSize (QuorleVorlProcessor& processor)
{
    tivorn::PluginSettings fresh;
    fresh.loadProductSettings (true);
    return fresh.getProductDouble (tivorn::settingsKeys::windowSize, -1.0);
}
} // namespace

TEST (EditorWindow, ControlsSitAtTheirBasePixelBounds)
{
    qvtest::EditorFixture f;
    auto& w = f.window();

    struct Case
    {
        const char* what;
        juce::Component* component;
        juce::Rectangle<int> bounds;
    };

    // Bounds are relative to each component's direct parent. The LFO pages share one rectangle, x
    // 96 to 432 and y 262 to 438, which encloses all six knobs; they can share the space because
    // only one page shows at a time. The four tabs are stacked 44 pixels apart and end at the same
    // 438.
    const Case cases[] {
        { "tap pattern", &w.getTapPattern(), { 48, 77, 384, 170 } },
        { "tap count", findNamed (w, "tapCountControl"), { 48, 50, 90, 22 } },
        { "pattern lock", findNamed (w, "echoLockButton"), { 378, 49, 24, 24 } },
        { "pattern dice", findNamed (w, "echoRandomButton"), { 408, 49, 24, 24 } },
        { "PING PONG", findNamed (w, "Echo Ping Pong"), { 146, 50, 88, 22 } },
        { "PENDULUM", &w.getPendulumButton(), { 242, 50, 88, 22 } },
        { "SYNC orb", findNamed (w, "Echo Sync"), { 175, 265, 16, 16 } },
        { "TIME", &w.getFxKnob (0), { 118, 270, 68, 68 } },
        { "SWING", &w.getFxKnob (4), { 230, 270, 68, 68 } },
        { "TAIL", &w.getFxKnob (3), { 342, 270, 68, 68 } },
        { "TONE", &w.getFxKnob (1), { 118, 357, 68, 68 } },
        { "DUCKING", &w.getFxKnob (5), { 230, 357, 68, 68 } },
        { "MIX", &w.getFxKnob (2), { 342, 357, 68, 68 } },
        { "CTRL tab", findNamed (w, "controlPage0"), { 48, 262, 42, 44 } },
        { "LFO 1 tab", findNamed (w, "controlPage1"), { 48, 306, 42, 44 } },
        { "LFO 2 tab", findNamed (w, "controlPage2"), { 48, 350, 42, 44 } },
        { "LFO 3 tab", findNamed (w, "controlPage3"), { 48, 394, 42, 44 } },
        { "LFO 1 page", findNamed (w, "lfo1Page"), { 96, 262, 336, 176 } },
        { "LFO 3 page", findNamed (w, "lfo3Page"), { 96, 262, 336, 176 } },
        { "name", findNamed (w, "pluginName"), { 39, -1, 150, 46 } },
        { "bypass", findNamed (w, "Bypass"), { 444, 13, 20, 20 } },
        { "window", &w, { 0, 0, 480, 460 } },
    };

    for (const auto& c : cases)
    {
        // A failed lookup stops the test here, before the pointer is used, and names the missing
        // control.
        ASSERT_NE (c.component, nullptr) << c.what;
        EXPECT_EQ (c.component->getBounds(), c.bounds) << c.what;
    }

    // One title under each knob: TIME's at (116, 333).
    auto* timeTitle = [&]() -> juce::Component*
    {
        // The title is found by its label text, because findNamed() compares only names and
        // accessibility titles.
        for (auto* child : w.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->getText() == "TIME")
                return label;
        return nullptr;
    }();
    ASSERT_NE (timeTitle, nullptr);
    // The title is 72 wide and the knob 68, and both are centred on x = 152. It starts 5 pixels
    // above the knob's lower edge at 338.
    EXPECT_EQ (timeTitle->getBounds(), juce::Rectangle<int> (116, 333, 72, 16));
    // The grip belongs to the editor and not to the scaled window. At base size it fills the
    // bottom right corner: 440 + 40 = 480 and 430 + 30 = 460.
    EXPECT_EQ (f.editor->getResizeGrip().getBounds(), juce::Rectangle<int> (440, 430, 40, 30));
}

TEST (EditorWindow, TheEditorOpensAtTheRememberedScaleAndFollowsTheHostsWidth)
{
    struct Case
    {
        double storedScale;
        int hostWidth; // 0: leave the size the editor chose
        int width, height;
        double scale;
    };

    const Case cases[] {
        { 0.75, 0, 360, 345, 0.75 },
        { 1.0, 0, 480, 460, 1.0 },
        { 1.25, 0, 600, 575, 1.25 },
        { 1.0, 1200, 1200, 460, 2.0 }, // the constrainer is the host's matter: the clamp still says 2
        { 1.0, 100, 100, 460, 0.5 },
    };

    for (const auto& c : cases)
    {
        // Declared before the processor, so it is in place when the processor is constructed and
        // is destroyed after it.
        qvtest::ScopedDataHome home;
        QuorleVorlProcessor processor;
        // The scale has to be set before the editor is created, since the editor picks its opening
        // size from it.
        processor.windowScale = c.storedScale;
        std::unique_ptr<QuorleVorlEditor> editor (dynamic_cast<QuorleVorlEditor*> (processor.createEditorIfNeeded()));
        ASSERT_NE (editor, nullptr);

        // Only the width changes, which shows that the scale follows the width alone: 1200 / 480 =
        // 2.5 is clamped to 2, and 100 / 480 = 0.21 is raised to 0.5.
        if (c.hostWidth > 0)
            editor->setSize (c.hostWidth, editor->getHeight());

        EXPECT_EQ (editor->getWidth(), c.width) << c.storedScale;
        EXPECT_EQ (editor->getHeight(), c.height) << c.storedScale;
        EXPECT_DOUBLE_EQ (processor.windowScale, c.scale);
        // The window keeps its base size; only its transform scales it.
        EXPECT_EQ (editor->getPluginWindow().getBounds(), juce::Rectangle<int> (0, 0, 480, 460));
        EXPECT_TRUE (editor->getPluginWindow().getTransform() == juce::AffineTransform::scale ((float) c.scale));
        // The processor keeps a pointer to its active editor, so it must be told before the
        // unique_ptr deletes that editor at the end of the pass.
        processor.editorBeingDeleted (editor.get());
    }
}

TEST (EditorWindow, TheResizeLimitsKeepTheAspectBetweenHalfAndDoubleSize)
{
    qvtest::EditorFixture f;
    auto* constrainer = f.editor->getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    // The limits are the base size of 480 x 460 times 0.5 and times 2. Both ends have the same
    // 24:23 ratio, so the fixed aspect never conflicts with a limit.
    EXPECT_EQ (constrainer->getMinimumWidth(), 240);
    EXPECT_EQ (constrainer->getMinimumHeight(), 230);
    EXPECT_EQ (constrainer->getMaximumWidth(), 960);
    EXPECT_EQ (constrainer->getMaximumHeight(), 920);
    EXPECT_DOUBLE_EQ (constrainer->getFixedAspectRatio(), 480.0 / 460.0);
    EXPECT_TRUE (f.editor->isResizable());
}

TEST (EditorWindow, ADoubleClickOnTheGripReturnsToBaseSizeAndSavesScaleOne)
{
    qvtest::EditorFixture f;
    // A resize updates the processor's scale at once, 720 / 480 = 1.5, while the write to the
    // settings waits for the 1500 ms timer.
    f.editor->setSize (720, 690);
    EXPECT_EQ (f.editor->getPendingTimerPeriod(), 1500);
    EXPECT_DOUBLE_EQ (f.processor->windowScale, 1.5);

    auto& grip = f.editor->getResizeGrip();
    const juce::Point<float> inside (30.0f, 20.0f);
    // The event names the grip as its component but is handed to the editor, which handles the
    // grip's clicks. The last argument is the click count.
    f.editor->mouseDown (qvtest::mouseEventFor (grip, inside, left, 1));
    EXPECT_EQ (f.editor->getPendingTimerPeriod(), 1500) << "a single click does nothing";

    f.editor->mouseDown (qvtest::mouseEventFor (grip, inside, left, 2));
    // The double click replaces the waiting 1500 ms save with a shorter step; the size itself has
    // not changed yet.
    EXPECT_EQ (f.editor->getPendingTimerPeriod(), 100);

    // This one step restores the size, the scale and the stored value.
    f.editor->runPendingTimer();
    // The step resizes the editor, and a resize normally schedules a save. Zero here shows that no
    // second save is left waiting.
    EXPECT_EQ (f.editor->getPendingTimerPeriod(), 0);
    EXPECT_EQ (f.editor->getWidth(), 480);
    EXPECT_EQ (f.editor->getHeight(), 460);
    EXPECT_DOUBLE_EQ (f.processor->windowScale, 1.0);
    EXPECT_DOUBLE_EQ (savedWindowSize (*f.processor), 1.0);
}

TEST (EditorWindow, OneSaveFollowsADragSeriesAndClosingEarlyCancelsIt)
{
    {
        qvtest::EditorFixture f;
        f.editor->setSize (600, 575);
        // The second resize takes over the pending save instead of adding one, so a single run of
        // the timer stores the last size, 720 / 480 = 1.5.
        f.editor->setSize (720, 690);
        EXPECT_EQ (f.editor->getPendingTimerPeriod(), 1500);
        f.editor->runPendingTimer();
        EXPECT_DOUBLE_EQ (savedWindowSize (*f.processor), 1.5);
        EXPECT_EQ (f.editor->getPendingTimerPeriod(), 0);
    }
    {
        qvtest::EditorFixture f;
        f.editor->setSize (600, 575);
        // Closing drops the pending save. The scale of 600 / 480 = 1.25 then lives only in the
        // processor, where an editor opened later can find it.
        f.close();
        EXPECT_DOUBLE_EQ (savedWindowSize (*f.processor), -1.0) << "closed before the save was due";
        EXPECT_DOUBLE_EQ (f.processor->windowScale, 1.25) << "the processor still remembers it";
    }
}

TEST (EditorWindow, AStoredWindowSizeThatIsNoNumberOpensAtBaseSize)
{
    struct Case
    {
        const char* stored;
        double scale;
    };

    // Text that gives no finite number falls back to 1, and this includes 1e999, which overflows a
    // double. 1e308 is still finite, so it is clamped to 2 like any other large value, and 0.1 is
    // raised to 0.5.
    for (const auto& c : { Case { "nan", 1.0 }, Case { "inf", 1.0 }, Case { "-inf", 1.0 }, Case { "1e999", 1.0 },
                           Case { "1e308", 2.0 }, Case { "0.1", 0.5 }, Case { "1.25", 1.25 } })
    {
        qvtest::ScopedDataHome home;
        {
            // The writer's scope closes before the processor is built, because the processor reads
            // the stored size in its constructor.
            tivorn::PluginSettings writer;
            writer.setProductString (tivorn::settingsKeys::windowSize, c.stored, true);
        }

        QuorleVorlProcessor processor;
        EXPECT_DOUBLE_EQ (processor.windowScale, c.scale) << c.stored;

        // Setting the field directly skips the check made on loading, so this covers the saving
        // side on its own: the NaN is stored as 1.
        processor.windowScale = std::numeric_limits<double>::quiet_NaN();
        processor.saveGlobalSettings();
        EXPECT_DOUBLE_EQ (savedWindowSize (processor), 1.0) << "a non-number is never written";
    }
}

TEST (EditorWindow, AKnobDragAndAToggleClickReachTheHostAsWholeGestures)
{
    qvtest::EditorFixture f;
    auto& knob = f.window().getFxKnob (2); // MIX
    // The log identifies parameters by index, so the expected entries are built from the same
    // number.
    const auto mix = std::to_string (f.processor->echoMix->getParameterIndex());
    const auto pingPong = std::to_string (f.processor->echoPingPong->getParameterIndex());

    qvtest::HostLog log (*f.processor);
    {
        const qvtest::ScopedRealtimeModifiers realtime (left);
        // The drag starts at the centre of the 68 x 68 knob and moves up 30 pixels in two steps.
        // The final point stays at the press position throughout, as it does in a real drag.
        knob.mouseDown (qvtest::mouseEventFor (knob, { 34.0f, 34.0f }, left, 1, false, { 34.0f, 34.0f }));
        knob.mouseDrag (qvtest::mouseEventFor (knob, { 34.0f, 20.0f }, left, 1, true, { 34.0f, 34.0f }));
        knob.mouseDrag (qvtest::mouseEventFor (knob, { 34.0f, 4.0f }, left, 1, true, { 34.0f, 34.0f }));
    }
    {
        // The button is already up when the release arrives, so the modifiers are empty.
        const qvtest::ScopedRealtimeModifiers realtime ({});
        knob.mouseUp (qvtest::mouseEventFor (knob, { 34.0f, 4.0f }, {}, 1, true, { 34.0f, 34.0f }));
    }

    // A shape is a log entry without its value, since the exact values along the drag don't matter
    // here.
    auto shapes = log.shapes();
    // The smallest whole gesture is a begin, one set and an end.
    ASSERT_GE (shapes.size(), 3u);
    EXPECT_EQ (shapes.front(), "begin " + mix);
    EXPECT_EQ (shapes.back(), "end " + mix);
    EXPECT_EQ (std::count (shapes.begin(), shapes.end(), "begin " + mix), 1);
    // With one begin in front and one end at the back, all remaining entries must be sets of the
    // same parameter. A nested gesture or a write to another parameter would break the count.
    EXPECT_EQ (std::count (shapes.begin(), shapes.end(), "set " + mix), (long) shapes.size() - 2);
    EXPECT_NEAR (f.processor->echoMix->getValue(), knob.getValue(), 1.0e-6);

    // Clearing the log lets the toggle's events be compared as a complete list, values included.
    log.events.clear();
    auto* pingPongButton = findNamed (f.window(), "Echo Ping Pong");
    ASSERT_NE (pingPongButton, nullptr);
    click (*pingPongButton);
    EXPECT_EQ (log.events, (std::vector<std::string> { "begin " + pingPong, "set " + pingPong + " 1.0000", "end " + pingPong }));
    click (*pingPongButton);
    EXPECT_EQ (log.events.back(), "end " + pingPong);
    // The second click sends the opposite value, again followed by its own end.
    EXPECT_EQ (log.events[log.events.size() - 2], "set " + pingPong + " 0.0000");
}

TEST (EditorWindow, ControlsWithoutAParameterMakeNoHostCall)
{
    qvtest::EditorFixture f;
    qvtest::HostLog log (*f.processor);

    auto* tab = findNamed (f.window(), "controlPage2");
    ASSERT_NE (tab, nullptr);
    // The chosen page is stored in the processor, but it is not a parameter, so the host must not
    // hear of it.
    click (*tab);
    EXPECT_EQ (f.window().getCurrentPage(), 2);
    EXPECT_EQ (f.processor->controlPage.load(), 2);

    // A bare listener call for a control without a parameter is ignored as well.
    juce::Slider unbound;
    // These controls were never attached to the window, so the callbacks have to cope with a
    // sender they can't match to a parameter.
    f.window().sliderDragStarted (&unbound);
    f.window().sliderValueChanged (&unbound);
    f.window().sliderDragEnded (&unbound);
    juce::ToggleButton plain;
    f.window().buttonClicked (&plain);

    // One check at the end covers the tab click and all four listener calls.
    EXPECT_TRUE (log.events.empty());
}

TEST (EditorWindow, OnlyTheControlPageShowsTheKnobsTitlesAndSyncOrb)
{
    qvtest::EditorFixture f;
    auto& w = f.window();
    auto* sync = findNamed (w, "Echo Sync");
    ASSERT_NE (sync, nullptr);

    for (int page : { 0, 1, 2, 3 })
    {
        // Pages are switched on one window without reopening it, so each pass also checks that the
        // previous page was hidden.
        w.showControlPage (page);

        for (int destination = 0; destination < 6; ++destination)
            EXPECT_EQ (w.getFxKnob (destination).isVisible(), page == 0) << page;

        EXPECT_EQ (sync->isVisible(), page == 0);

        // Page 0 holds the knobs, so LFO pages are offset by one: LFO index 0 belongs to page 1.
        for (int lfo = 0; lfo < 3; ++lfo)
            EXPECT_EQ (w.getLfoPage (lfo).isVisible(), page == lfo + 1) << page;

        for (int tab = 0; tab < 4; ++tab)
            EXPECT_EQ (w.getPageButton (tab).getToggleState(), tab == page) << page;

        // The tap pattern and its buttons lie above the paged area and stay visible on every page.
        EXPECT_TRUE (w.getTapPattern().isVisible());
        EXPECT_TRUE (w.getPendulumButton().isVisible());
    }

    // Page numbers outside 0 to 3 are clamped to the nearest page, not ignored: the window goes
    // from 3 straight to 0 for -4.
    w.showControlPage (9);
    EXPECT_EQ (w.getCurrentPage(), 3);
    w.showControlPage (-4);
    EXPECT_EQ (w.getCurrentPage(), 0);
}

TEST (EditorWindow, TheLfoPagesAreHiddenAtFirstAndAReopenedEditorShowsTheRememberedPage)
{
    qvtest::EditorFixture f;

    for (int lfo = 0; lfo < 3; ++lfo)
        EXPECT_FALSE (f.window().getLfoPage (lfo).isVisible());

    // The page outlives the editor because the processor holds it. The window is fetched again
    // after open(), as a reference taken earlier would belong to the closed editor.
    f.window().showControlPage (3);
    f.close();
    f.open();
    EXPECT_EQ (f.window().getCurrentPage(), 3);
    EXPECT_TRUE (f.window().getLfoPage (2).isVisible());
}

TEST (EditorWindow, TheRefreshFollowsAPageChosenElsewhere)
{
    qvtest::EditorFixture f;
    // Only the processor's value changes here; the window learns of it by comparing pages in
    // refresh().
    f.processor->controlPage.store (2); // a restored state or another editor
    f.window().refresh();
    EXPECT_EQ (f.window().getCurrentPage(), 2);
    EXPECT_TRUE (f.window().getLfoPage (1).isVisible());
}

TEST (EditorWindow, PendulumShowsAtHalfOpacityWhileTheTailIsZero)
{
    qvtest::EditorFixture f;
    auto& p = *f.processor;
    auto& pendulum = f.window().getPendulumButton();

    struct Case
    {
        bool on;
        float tail; // normalised
        float alpha;
    };

    // Dimming needs both conditions, pendulum on and tail at zero. A tail of 0.01 is enough for
    // full opacity, and a pendulum that is off is not dimmed.
    for (const auto& c : { Case { true, 0.0f, 0.5f }, Case { true, 0.01f, 1.0f }, Case { false, 0.0f, 1.0f } })
    {
        p.echoPendulum->setValueNotifyingHost (c.on ? 1.0f : 0.0f);
        p.echoTail->setValueNotifyingHost (c.tail);
        f.window().refresh();
        // One half has no exact eight-bit form, 127 / 255 and 128 / 255 being its neighbours, so
        // one step of tolerance is allowed.
        EXPECT_NEAR (pendulum.getAlpha(), c.alpha, alphaStep) << c.on << " " << c.tail;
    }
}

TEST (EditorWindow, TheTapCountDisplayAndItsButtonsFollowTheParameter)
{
    qvtest::EditorFixture f;
    auto& control = f.window().getTapCountControl();

    struct Case
    {
        float count;
        bool minusEnabled, plusEnabled;
        const char* text;
    };

    // Each button is disabled only at its own end of the range, 1 or 64. Going from 1 to 2 and
    // from 64 to 16 also shows that a disabled button comes back.
    for (const auto& c : { Case { 1.0f, false, true, "1 TAP" }, Case { 2.0f, true, true, "2 TAPS" },
                           Case { 64.0f, true, false, "64 TAPS" }, Case { 16.0f, true, true, "16 TAPS" } })
    {
        setPlain (*f.processor->echoTapCount, c.count);
        f.window().refresh();
        EXPECT_EQ (control.getDecreaseButton().isEnabled(), c.minusEnabled) << c.count;
        EXPECT_EQ (control.getIncreaseButton().isEnabled(), c.plusEnabled) << c.count;
        // The slider's own text conversion is asked, which uses the singular for 1 only.
        EXPECT_EQ (control.getValueSlider().getTextFromValue (control.getValueSlider().getValue()), c.text);
    }
}

TEST (EditorWindow, TabDotsShowWhichLfosAreOnAndAnOffLfoDimsItsPage)
{
    qvtest::EditorFixture f;
    auto& p = *f.processor;
    auto& w = f.window();

    // LFO indices start at 0 and their tabs at 1, so lfos[1] lights the dot on tab 2. Tab 0 is the
    // control page and has no LFO behind it.
    p.lfos[1].enabled->setValueNotifyingHost (1.0f);
    p.lfos[2].enabled->setValueNotifyingHost (0.0f);
    p.lfos[0].enabled->setValueNotifyingHost (0.0f);
    w.showControlPage (1);
    w.refresh();

    EXPECT_FALSE (w.getPageButton (0).dotVisible);
    EXPECT_FALSE (w.getPageButton (1).dotVisible);
    EXPECT_TRUE (w.getPageButton (2).dotVisible);
    EXPECT_FALSE (w.getPageButton (3).dotVisible);

    auto& page = w.getLfoPage (0);
    // The page is dimmed control by control and not as a whole, which is what lets the enable
    // button stay at full opacity.
    EXPECT_NEAR (page.rateKnob.getAlpha(), 0.45f, alphaStep);
    EXPECT_NEAR (page.amountBox.getAlpha(), 0.45f, alphaStep);
    EXPECT_NEAR (page.syncButton.getAlpha(), 0.45f, alphaStep);
    EXPECT_NEAR (page.enableButton.getAlpha(), 1.0f, alphaStep) << "the LFO can be switched back on";

    p.lfos[0].enabled->setValueNotifyingHost (1.0f);
    w.refresh();
    EXPECT_TRUE (w.getPageButton (1).dotVisible);
    EXPECT_NEAR (page.rateKnob.getAlpha(), 1.0f, alphaStep);
    EXPECT_NEAR (page.amountBox.getAlpha(), 1.0f, alphaStep);
}

TEST (EditorWindow, ModulationRingsFollowTheLfosReadOutsAboveTheThreshold)
{
    qvtest::EditorFixture f;
    auto& p = *f.processor;
    auto& tone = f.window().getFxKnob (1);
    auto& lfo = p.lfos[0];

    // The ring needs an LFO that is on and aimed at the knob. Destination numbers match the knob
    // indices, so 1 is the TONE knob.
    lfo.enabled->setValueNotifyingHost (1.0f);
    lfo.amount->setValueNotifyingHost (1.0f);
    lfo.destination->setValueNotifyingHost (lfo.destination->convertTo0to1 (1.0f)); // "Echo Tone"
    p.echoTone->setValueNotifyingHost (0.5f);
    // The read-out is stored by hand in place of a running LFO. It is added to the parameter's
    // normalised value: 0.5 + 0.25 = 0.75.
    lfo.modulation.store (0.25f);
    f.window().refresh();

    EXPECT_TRUE (tone.modulationVisible);
    EXPECT_NEAR (tone.modulatedValue, 0.75f, 1.0e-6);
    EXPECT_EQ (tone.ringColour, juce::Colour (0xff4db5ae));
    EXPECT_FALSE (f.window().getFxKnob (0).modulationVisible);
    EXPECT_EQ (f.window().getFxKnob (0).ringColour, juce::Colour (0xffe49a55));

    lfo.modulation.store (0.2504f); // below the threshold: the ring stays put
    f.window().refresh();
    EXPECT_NEAR (tone.modulatedValue, 0.75f, 1.0e-6);

    // The change is measured from the last value shown, 0.25, and not from the ignored 0.2504.
    // That makes it 0.0006, which is enough, so a slow drift can't stay hidden by moving in small
    // steps.
    lfo.modulation.store (0.2506f);
    f.window().refresh();
    EXPECT_NEAR (tone.modulatedValue, 0.7506f, 1.0e-6);

    // 0.5 + 0.9 = 1.4 would lie past the end of the knob, so the ring stops at 1.
    lfo.modulation.store (0.9f); // clamped to the knob's travel
    f.window().refresh();
    EXPECT_FLOAT_EQ (tone.modulatedValue, 1.0f);

    lfo.enabled->setValueNotifyingHost (0.0f);
    f.window().refresh();
    EXPECT_FALSE (tone.modulationVisible);
}

TEST (EditorWindow, AnOpenEditorAsksForTheLfosReadOuts)
{
    qvtest::EditorFixture f;
    // The processor counts its viewers, so opening adds one and closing must take it away again.
    EXPECT_EQ (f.processor->lfoReadOutViewers.load(), 1);

    f.close();
    EXPECT_EQ (f.processor->lfoReadOutViewers.load(), 0);
}

TEST (EditorWindow, TapMetersRepaintOnlyWhenTheyCrossTheThreshold)
{
    qvtest::EditorFixture f;
    auto& pattern = f.window().getTapPattern();
    double now = 1000.0;
    // The lambda holds a reference to now, so adding to now moves the pattern's clock.
    pattern.clock = [&now] { return now; };
    // The first call takes in the starting state, so the next one has nothing to report.
    pattern.updateMeters();
    EXPECT_FALSE (pattern.updateMeters()) << "nothing changed";

    // The peak is handed over: updateMeters() moves it into the meter and leaves zero behind,
    // ready for the next maximum from the audio side.
    f.processor->tapPeaks[5].store (1.0f);
    EXPECT_TRUE (pattern.updateMeters()) << "lit";
    EXPECT_FLOAT_EQ (pattern.meters[5], 1.0f);
    EXPECT_FLOAT_EQ (f.processor->tapPeaks[5].load(), 0.0f) << "the peak is taken";

    // exp (-t / 120) falls below 0.03 after 120 ln (1 / 0.03) = 420.8 ms.
    now += 200.0;
    // The meter has fallen to about exp (-1.67) = 0.19, but it is still lit, so no repaint is
    // asked for.
    EXPECT_FALSE (pattern.updateMeters());
    now += 220.0; // 420 ms: just above
    EXPECT_FALSE (pattern.updateMeters());
    EXPECT_GT (pattern.meters[5], 0.03f);
    now += 2.0; // 422 ms: just below
    // Crossing the threshold is reported once. Decay in steps multiplies to the same value as one
    // long step, so the calls in between don't shift the crossing time.
    EXPECT_TRUE (pattern.updateMeters());
    EXPECT_LT (pattern.meters[5], 0.03f);
    now += 55.0;
    // Further decay below the threshold changes nothing visible.
    EXPECT_FALSE (pattern.updateMeters());
}

TEST (EditorWindow, ThePatternRepaintsWhenOnlyOnePanFlipChanged)
{
    qvtest::EditorFixture f;
    auto& pattern = f.window().getTapPattern();
    pattern.updateMeters();
    EXPECT_FALSE (pattern.updateMeters());

    // The flip is set to the opposite of its current state, so it is a real change whatever the
    // starting pattern holds.
    f.processor->tapPanFlips[3]->setValueNotifyingHost (f.processor->tapPanFlips[3]->getValue() >= 0.5f ? 0.0f : 1.0f);
    EXPECT_TRUE (pattern.updateMeters());
    // The change was noted by the call before, so it is reported only once.
    EXPECT_FALSE (pattern.updateMeters());

    f.processor->tapLevels[10]->setValueNotifyingHost (0.123f);
    EXPECT_TRUE (pattern.updateMeters());
}

TEST (EditorWindow, TheRefreshAppliesALockListThatChangedElsewhere)
{
    qvtest::EditorFixture f;
    auto& p = *f.processor;
    auto& mix = f.window().getFxKnob (2);
    // Starting unlocked proves that the later lock comes from the refresh.
    ASSERT_FALSE (mix.isLocked());

    p.lockedParameters = juce::StringArray { "Echo Mix", "Echo Tap Count" };
    // The list and its joined text are set together, here and again when the list is cleared, so
    // they describe the same locks when refresh() runs.
    p.lockedParametersText = p.lockedParameters.joinIntoString ("|");
    f.window().refresh();

    EXPECT_TRUE (mix.isLocked());
    // A lock shows in two ways: the knob reports itself as locked, while the tap count control is
    // disabled.
    EXPECT_FALSE (f.window().getTapCountControl().isEnabled());

    p.lockedParameters.clear();
    p.lockedParametersText = {};
    f.window().refresh();
    EXPECT_FALSE (mix.isLocked());
    EXPECT_TRUE (f.window().getTapCountControl().isEnabled());
}

TEST (EditorWindow, WithoutDrawingAccelerationNoOpenGLContextIsAttached)
{
    qvtest::EditorFixture f;
    // Nothing in this test turns acceleration on, so a newly opened window must come up without a
    // context.
    EXPECT_FALSE (f.window().isOpenGLAttached());
}
