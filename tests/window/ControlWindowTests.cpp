/*
 * Drives knobs, a button, their menus, the value editors and tooltips with real pointer and key
 * events, then checks control state, host gestures and pixels. Each test first makes the input
 * driver and skips without a display, then builds a window, adds its controls and opens it. Input
 * reaches the controls through the message loop, so after each action the tests pump messages
 * until a condition holds before they check results. Menus and tooltips are children of the
 * window, so one rendered picture contains them and their bounds serve as pixel positions.
 * Controls are declared after the window and so are destroyed before its parameters and owner.
 */
#include <gtest/gtest.h>

#include "BinaryData.h"
#include "framework/ui/TivornButton.h"
#include "framework/ui/TivornKnobPopups.h"
#include "framework/ui/TivornLookAndFeel.h"
#include "support/ComponentSnapshot.h"
#include "support/ControlHarness.h"
#include "support/KnobStyles.h"
#include "support/MessagePump.h"
#include "support/OpenMenus.h"
#include "support/XTestDriver.h"

// The controls in a real window, used with a real pointer and keyboard through the X server.
// Run under Xvfb: xvfb-run -a ctest --test-dir build -R '^UiWindow'

namespace
{
using qvtest::currentMenu;
using qvtest::menuItems;
using qvtest::numberOfOpenMenus;

using Key = qvtest::XTestDriver::Key;
const juce::Colour panel (0xff2c3742);
const juce::Colour accent (0xff49a8d8);

/** A top-level window with the look-and-feel, parameters on a host and an owner. */
class TestWindow : public juce::Component
{
public:
    // Echo Mix is added first, and the gesture logs below name it with 0. Its range is 0 to 100
    // with a default of 50, so the knob starts at the normalised value 0.5 and a typed 25 becomes
    // 0.25.
    TestWindow()
    {
        mix = host.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "EchoMix", 1 }, "Echo Mix",
                                                                     juce::NormalisableRange<float> (0.0f, 100.0f), 50.0f));
        pingPong = host.add (std::make_unique<juce::AudioParameterBool> (juce::ParameterID { "EchoPingPong", 1 }, "Echo Ping Pong", false));
        setLookAndFeel (&lookAndFeel);
        setOpaque (true);
        setBounds (40, 40, 480, 300);
    }

    // Open menus are children of this window, so they are dismissed and the pending messages
    // delivered while it still exists. The look-and-feel is a member and dies before the Component
    // base, so it has to be detached here.
    ~TestWindow() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        qvtest::pumpPendingMessages();
        removeFromDesktop();
        setLookAndFeel (nullptr);
    }

    void paint (juce::Graphics& g) override { g.fillAll (panel); }

    // Returns false if the window never shows. The comma expression pumps a little longer only
    // after the wait succeeded, then yields true.
    bool open()
    {
        addToDesktop (0);
        setVisible (true);
        toFront (true);
        return qvtest::pumpUntil ([this] { return isShowing() && getPeer() != nullptr; }) && (qvtest::pumpFor (150), true);
    }

    // The knob is 68 wide and high, which is why the tests aim at its centre with (34, 34). With
    // inlineText the value is edited in the knob's own label; the Shift-click test passes false
    // and gets the separate popup.
    void addProductKnob (tivorn::TivornKnob& knob, int x, int y, bool inlineText = true)
    {
        addAndMakeVisible (knob);
        knob.initWithStyle (mix, x, y, 68, juce::Slider::RotaryHorizontalVerticalDrag, qvtest::flatArcStyle (68, accent, false, inlineText));
        knob.setScale (2);
        knob.setValueDisplayMode (tivorn::TivornKnob::inlineValue);
        knob.setEditValuePopupWidth (76);
        knob.addListeners (&owner, &owner);
    }

    tivorn::TivornLookAndFeel lookAndFeel;
    qvtest::ParameterHost host;
    // Plain pointers to parameters handed over to the host, valid as long as it lives.
    juce::RangedAudioParameter* mix = nullptr;
    juce::RangedAudioParameter* pingPong = nullptr;
    qvtest::ControlOwner owner;
};

/** A picture of the window as it is on screen, menus and tooltips included (they are children). */
juce::Image picture (TestWindow& window, const juce::String& name)
{
    auto image = qvtest::renderComponent (window);
    qvtest::saveSnapshotIfRequested (image, name);
    return image;
}

// A macro and not a function, because GTEST_SKIP returns from the function it stands in; it has to
// be used in the test body itself.
#define SKIP_WITHOUT_DISPLAY(driver) \
    if (! (driver).isAvailable())    \
    GTEST_SKIP() << "needs a display with XTest (run under xvfb-run)"
} // namespace

TEST (UiWindow, HoverBrightensTheKnobAndTheLabelShowsTheValueOnlyWhileHovered)
{
    qvtest::XTestDriver input;
    SKIP_WITHOUT_DISPLAY (input);

    TestWindow window;
    tivorn::TivornKnob knob;
    window.addAndMakeVisible (knob);
    knob.setValueDisplayMode (tivorn::TivornKnob::labelBelow);
    knob.initWithStyle (window.mix, 40, 40, 60, juce::Slider::RotaryHorizontalVerticalDrag, {});
    knob.setLabelShowsName (true);
    ASSERT_TRUE (window.open());

    // Parks the pointer away from the knob, which covers 40 to 100 both ways, so the idle picture
    // is certain to be without hover.
    input.moveTo (window, { 400, 250 });
    const auto idle = qvtest::renderComponent (knob);
    EXPECT_EQ (knob.getValueLabel().getText(), "Echo Mix");

    input.moveTo (knob, { 30, 30 });
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return knob.isMouseOver(); }));
    EXPECT_TRUE (qvtest::pumpUntil ([&] { return knob.getValueLabel().getText() == knob.getTextFromValue (knob.getValue()); }));
    const auto hovered = qvtest::renderComponent (knob);
    picture (window, "window_knob_hover");

    // The ring in the value colour brightens by 0.05 under the mouse.
    const auto ringPoint = juce::Point<int> (30, 30 - 11); // radius 0.39 D - 0.19 D of D = 58
    // 0.39 * 58 - 0.19 * 58 is 11.6, taken as 11, so the sample is at (30, 19), straight above the
    // knob's centre. Both pictures show the knob alone, so the same coordinates hit the same spot.
    EXPECT_GT (hovered.getPixelAt (ringPoint.x, ringPoint.y).getBrightness(), idle.getPixelAt (ringPoint.x, ringPoint.y).getBrightness());

    input.moveTo (window, { 400, 250 });
    EXPECT_TRUE (qvtest::pumpUntil ([&] { return knob.getValueLabel().getText() == "Echo Mix"; }));
}

TEST (UiWindow, RightClickOpensTheKnobMenuAndItsParameterLockSubMenuLocksTheKnob)
{
    qvtest::XTestDriver input;
    SKIP_WITHOUT_DISPLAY (input);

    TestWindow window;
    tivorn::TivornKnob knob;
    window.addProductKnob (knob, 60, 60);
    ASSERT_TRUE (window.open());

    input.moveTo (knob, { 34, 34 });
    input.click (qvtest::XTestDriver::rightButton);
    ASSERT_TRUE (qvtest::pumpUntil ([] { return currentMenu() != nullptr; }));

    // The menu opens inside the knob's parent, at the mouse, as a light rounded panel.
    auto* menu = currentMenu();
    EXPECT_EQ (menu->getParentComponent(), &window);
    // The menu's left edge should be at the pointer, x = 60 + 34 = 94 in the window, give or take
    // 4 pixels.
    EXPECT_LE (std::abs (menu->getX() - (60 + 34)), 4);
    const auto withMenu = picture (window, "window_knob_menu");
    // Samples the middle of the fourth pixel row from the bottom, since getBottom() is one past
    // the last row.
    const auto menuFill = withMenu.getPixelAt (menu->getX() + menu->getWidth() / 2, menu->getBottom() - 4);
    EXPECT_GT (menuFill.getBrightness(), 0.75f);
    EXPECT_FALSE (knob.isMouseDown()); // the press went to the menu; refreshes still reach the knob

    // The menu's rounded corners show the panel behind them.
    EXPECT_EQ (withMenu.getPixelAt (menu->getX(), menu->getBottom() - 1), panel);

    // With the mouse: onto "Parameter Lock" (item 2, after the separator), which opens the
    // sub-menu, then a click on its first item, "Lock".
    const auto items = menuItems (*menu);
    // The separator counts as an item, so "Parameter Lock" has index 2. ASSERT stops the test here
    // before a wrong count could lead to an index out of range.
    ASSERT_EQ (items.size(), 3u);
    input.moveTo (*items[2], items[2]->getLocalBounds().getCentre());
    ASSERT_TRUE (qvtest::pumpUntil ([] { return numberOfOpenMenus() >= 2; }));
    // Index 0 is the front modal component, so with both menus open this is the sub-menu.
    auto* subMenu = juce::ModalComponentManager::getInstance()->getModalComponent (0);
    ASSERT_NE (subMenu, menu);
    EXPECT_EQ (subMenu->getParentComponent(), &window);
    qvtest::pumpFor (100);
    picture (window, "window_knob_lock_submenu");

    const auto subItems = menuItems (*subMenu);
    ASSERT_EQ (subItems.size(), 4u); // Lock, separator, Lock All, Unlock All
    input.moveTo (*subItems[0], subItems[0]->getLocalBounds().getCentre());
    qvtest::pumpFor (300); // a menu follows the pointer on its own timer before a click counts
    input.click (qvtest::XTestDriver::leftButton);

    // Waits for the lock and the owner's message together, since the message may arrive later than
    // the state change.
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return knob.isLocked() && window.owner.messages.size() == 1; }));
    EXPECT_EQ (window.owner.messages[0], "LockParameterUpdate");
    EXPECT_TRUE (knob.getLockIcon().isVisible());
    EXPECT_EQ (currentMenu(), nullptr);
    picture (window, "window_knob_locked");

    // The host moves the parameter: the knob follows at the next refresh.
    window.mix->setValueNotifyingHost (0.9f);
    // The refresh is called by hand. The knob is still locked here, so this also shows that a lock
    // does not keep it from following the host.
    knob.syncFromParameter();
    EXPECT_NEAR (knob.getValue(), 0.9, 1.0e-6);

    // Unlock again, with the keyboard this time: up wraps round to "Parameter Lock" whether or not
    // the item under the mouse is highlighted, right opens the sub-menu on its first item.
    input.moveTo (knob, { 34, 34 });
    input.click (qvtest::XTestDriver::rightButton);
    ASSERT_TRUE (qvtest::pumpUntil ([] { return currentMenu() != nullptr; }));
    input.tap (Key::up);
    input.tap (Key::right);
    ASSERT_TRUE (qvtest::pumpUntil ([] { return numberOfOpenMenus() >= 2; }));
    // The sub-menu's first item, which locked the knob before, now unlocks it.
    input.tap (Key::returnKey);
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return ! knob.isLocked(); }));
    EXPECT_FALSE (knob.getLockIcon().isVisible());
    // Unlocking sends the owner a message of its own, the second in all.
    EXPECT_TRUE (qvtest::pumpUntil ([&] { return window.owner.messages.size() == 2; }));
}

TEST (UiWindow, EditValueFromTheMenuTakesTheKeyboardAndCommitsOneGesture)
{
    qvtest::XTestDriver input;
    SKIP_WITHOUT_DISPLAY (input);

    TestWindow window;
    tivorn::TivornKnob knob;
    window.addProductKnob (knob, 60, 60);
    ASSERT_TRUE (window.open());
    // Created once the window is open, so it records only what the edit below causes.
    qvtest::HostLog log (window.host);

    input.moveTo (knob, { 34, 34 });
    input.click (qvtest::XTestDriver::rightButton);
    ASSERT_TRUE (qvtest::pumpUntil ([] { return currentMenu() != nullptr; }));
    input.tap (Key::up); // "Parameter Lock" (wrapping round)
    input.tap (Key::up); // "Edit Value"
    input.tap (Key::returnKey);

    // The label's editor must exist before it is used below. It belongs to the label and goes away
    // when editing ends, so the pointer is not touched after Return.
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return knob.isInlineEditing() && knob.getValueLabel().getCurrentTextEditor() != nullptr; }));
    auto* editor = knob.getValueLabel().getCurrentTextEditor();
    ASSERT_TRUE (qvtest::pumpUntil ([editor] { return editor->hasKeyboardFocus (true); }));
    // The whole text has to be selected, so that typing replaces the old value and does not add to
    // it.
    EXPECT_EQ (editor->getHighlightedText(), editor->getText());
    picture (window, "window_knob_inline_editor");

    input.type ("25");
    input.tap (Key::returnKey);

    ASSERT_TRUE (qvtest::pumpUntil ([&] { return ! knob.isInlineEditing(); }));
    // One typed value must reach the host as a single gesture: one begin, one set, one end.
    EXPECT_EQ (log.shapes(), (std::vector<std::string> { "begin 0", "set 0", "end 0" }));
    EXPECT_NEAR (window.mix->getValue(), 0.25f, 1.0e-6f);
    EXPECT_NEAR (knob.getValue(), 0.25, 1.0e-6);
}

TEST (UiWindow, ShiftClickOpensTheEditPopupWithFocusAndEscapeHidesIt)
{
    qvtest::XTestDriver input;
    SKIP_WITHOUT_DISPLAY (input);

    TestWindow window;
    tivorn::TivornKnob knob;
    window.addProductKnob (knob, 60, 40, false);
    ASSERT_TRUE (window.open());
    qvtest::HostLog log (window.host);

    input.moveTo (knob, { 34, 34 });
    input.keyDown (Key::shift);
    input.click (qvtest::XTestDriver::leftButton);
    // Shift is released before typing, so it cannot change the digits that follow.
    input.keyUp (Key::shift);

    ASSERT_TRUE (qvtest::pumpUntil ([&] { return knob.getEditValuePopup() != nullptr && knob.getEditValuePopup()->isVisible(); }));
    auto* popup = knob.getEditValuePopup();
    // Waits for the opacity as well as the focus, so the picture does not catch the popup while it
    // is still fainter.
    ASSERT_TRUE (qvtest::pumpUntil ([popup] { return popup->getEditor().hasKeyboardFocus (true) && popup->getAlpha() >= 0.94f; }));
    // The 76 wide popup is centred under the 68 wide knob: (68 - 76) / 2 = -4, so x is 56. Its top
    // is 5 below the knob, at 40 + 68 + 5 = 113.
    EXPECT_EQ (popup->getBounds(), juce::Rectangle<int> (60 - 4, 40 + 68 + 5, 76, 28));
    picture (window, "window_edit_value_popup");

    input.type ("75");
    input.tap (Key::returnKey);
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return log.events.size() >= 3; }));
    EXPECT_EQ (log.shapes(), (std::vector<std::string> { "begin 0", "set 0", "end 0" }));
    EXPECT_NEAR (window.mix->getValue(), 0.75f, 1.0e-6f);
    EXPECT_TRUE (popup->isVisible()); // stays open for another value

    input.tap (Key::escape);
    EXPECT_TRUE (qvtest::pumpUntil ([popup] { return ! popup->isVisible(); }));
}

TEST (UiWindow, DraggingWithTheRealMouseIsOneGestureAndTheKnobIgnoresRefreshesMeanwhile)
{
    qvtest::XTestDriver input;
    SKIP_WITHOUT_DISPLAY (input);

    TestWindow window;
    tivorn::TivornKnob knob;
    window.addProductKnob (knob, 60, 100);
    ASSERT_TRUE (window.open());
    qvtest::HostLog log (window.host);

    input.moveTo (knob, { 34, 34 });
    input.press (qvtest::XTestDriver::leftButton);
    // Goes 30 pixels up in two moves, staying within the knob's bounds. The value starts at 0.5,
    // so passing 0.55 proves that the drag took effect.
    input.moveTo (knob, { 34, 24 });
    input.moveTo (knob, { 34, 4 });
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return knob.getValue() > 0.55; }));
    const auto dragged = knob.getValue();

    window.mix->setValueNotifyingHost (0.1f); // the host meanwhile
    // The button is still held, so this refresh must leave the dragged value alone and not jump to
    // the host's 0.1.
    knob.syncFromParameter();
    EXPECT_DOUBLE_EQ (knob.getValue(), dragged);

    input.release (qvtest::XTestDriver::leftButton);
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return ! knob.isMouseDown(); }));

    // The number of sets depends on how the moves are delivered, so only the first and last
    // entries and the single begin are checked.
    const auto shapes = log.shapes();
    ASSERT_GE (shapes.size(), 3u);
    EXPECT_EQ (shapes.front(), "begin 0");
    EXPECT_EQ (shapes.back(), "end 0");
    EXPECT_EQ (std::count (shapes.begin(), shapes.end(), "begin 0"), 1);
}

TEST (UiWindow, ButtonMenuOpensOnRightClickOrWithTheSwapOnLeftAndEscapeSendsNothing)
{
    qvtest::XTestDriver input;
    SKIP_WITHOUT_DISPLAY (input);

    TestWindow window;
    tivorn::TivornButton button;
    window.addAndMakeVisible (button);
    const auto off = juce::ImageFileFormat::loadFrom (BinaryData::more_off_2x_png, (size_t) BinaryData::more_off_2x_pngSize);
    const auto on = juce::ImageFileFormat::loadFrom (BinaryData::more_on_2x_png, (size_t) BinaryData::more_on_2x_pngSize);
    button.setup (window.pingPong, off, on, 100, 100);
    button.addListeners (&window.owner, &window.owner);
    ASSERT_TRUE (window.open());

    input.moveTo (button, { 20, 20 });
    input.click (qvtest::XTestDriver::rightButton);
    ASSERT_TRUE (qvtest::pumpUntil ([] { return currentMenu() != nullptr; }));
    // The right click opened the menu and must not have toggled the button as well.
    EXPECT_FALSE (button.getToggleState());
    picture (window, "window_button_menu");
    input.tap (Key::escape);
    ASSERT_TRUE (qvtest::pumpUntil ([] { return currentMenu() == nullptr; }));
    // Pumps on for a moment, so that a late message would be seen by the check that none was sent.
    qvtest::pumpFor (50);
    EXPECT_TRUE (window.owner.messages.isEmpty());

    // Left-handed: the left button opens the menu, the right one clicks.
    button.leftHandedMouse = true;
    input.click (qvtest::XTestDriver::leftButton);
    ASSERT_TRUE (qvtest::pumpUntil ([] { return currentMenu() != nullptr; }));
    for (int i = 0; i < 3; ++i)
        input.tap (Key::up); // round to "Lock", past "Unlock All" and "Lock All"
    input.tap (Key::returnKey);
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return button.locked; }));
    EXPECT_TRUE (button.lockIcon.isVisible());

    input.moveTo (button, { 20, 20 });
    input.click (qvtest::XTestDriver::rightButton);
    // The button is locked by now and still toggles: the lock does not block a click.
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return button.getToggleState(); }));
    // Exactly one click: the two presses that opened menus must not have counted.
    EXPECT_EQ (window.owner.clicks, 1);
    EXPECT_NEAR (window.pingPong->getValue(), 1.0f, 1.0e-6f);
    EXPECT_TRUE (qvtest::pumpUntil ([&] { return window.owner.messages == juce::StringArray ("LockParameterUpdate"); }));
}

TEST (UiWindow, TooltipAppearsBesideTheMouseAsALightRoundedBox)
{
    qvtest::XTestDriver input;
    SKIP_WITHOUT_DISPLAY (input);

    TestWindow window;
    // With the window as parent, the tip's position is in window coordinates and the tip appears
    // in the picture. It waits 300 ms before showing.
    juce::TooltipWindow tooltips (&window, 300);
    tivorn::TivornButton button;
    window.addAndMakeVisible (button);
    const auto off = juce::ImageFileFormat::loadFrom (BinaryData::bell_off_2x_png, (size_t) BinaryData::bell_off_2x_pngSize);
    const auto on = juce::ImageFileFormat::loadFrom (BinaryData::bell_on_2x_png, (size_t) BinaryData::bell_on_2x_pngSize);
    button.imageScale = 2;
    button.setup (nullptr, off, on, 60, 40);
    button.setTooltip ("Notifications");
    ASSERT_TRUE (window.open());

    // Starts outside the button, so the next move really enters it.
    input.moveTo (window, { 300, 250 });
    input.moveTo (button, { 10, 10 });
    ASSERT_TRUE (qvtest::pumpUntil ([&] { return tooltips.isVisible(); }));
    qvtest::pumpFor (100);
    const auto image = picture (window, "window_tooltip");

    // Mouse in the upper-left quarter of the window: the tip opens 24 right and 6 below it.
    const auto mouse = button.getBounds().getPosition() + juce::Point<int> (10, 10);
    // With the button at (60, 40) the mouse is at (70, 50), so the tip belongs at (94, 56).
    EXPECT_EQ (tooltips.getPosition(), mouse + juce::Point<int> (24, 6));
    EXPECT_EQ (tooltips.getTipFor (button), "Notifications");
    // Sampled 4 pixels in from the left edge at half height, where the plain fill is expected.
    const auto fill = image.getPixelAt (tooltips.getX() + 4, tooltips.getBounds().getCentreY());
    EXPECT_EQ (fill, juce::Colour (0xffd2d2d2));
    // The corner pixel lies outside the rounding, so the darker window shows there.
    EXPECT_LT (image.getPixelAt (tooltips.getX(), tooltips.getY()).getBrightness(), fill.getBrightness()); // rounded corner
}
