// The options menu and the settings side panel of the plug-in window. The menu is never shown as a
// popup: the panel shows it, asking for a fresh copy after every action, so the menu has no state
// of its own beyond the processor's fields and the two settings files.

#include "plugin/editor/QuorleVorlPluginWindow.h"

#include "framework/core/WebLink.h"
#include "plugin/editor/QuorleVorlEditor.h"
#include "plugin/processor/ClipboardAccess.h"
#include "plugin/processor/PluginDescriptor.h"
#include "plugin/processor/QuorleVorlProcessor.h"
#include "plugin/processor/StateDocument.h"

namespace
{
using Behaviour = tivorn::SettingsSidePanel::Behaviour;
namespace keys = tivorn::settingsKeys;

/** The texts the row classifier and the summaries rely on. */
namespace menuText
{
const juce::String globalSettings = "Global Settings";
const juce::String clearBuffer = "Clear Buffer";
// This text stands in both the clear and the clip sub-menu, so a row is told apart by its parent
// and not by its text alone.
const juce::String off = "Off";
const juce::String hostPlayback = "Host Playback";
const juce::String hostReset = "Host Reset";
const juce::String bypassButton = "Bypass Button";
const juce::String clip = "Clip";
const juce::String softClip = "Soft Clip";
const juce::String hardClip = "Hard Clip";
const juce::String stateMenu = "Plug-in State";
const juce::String copyState = "Copy State to Clipboard";
const juce::String pasteState = "Paste State from Clipboard";
const juce::String notifications = "Notifications";
const juce::String swapMouseButtons = "Swap Mouse Buttons";
const juce::String guiAcceleration = "GUI Acceleration";
const juce::String graphicsControls = "Graphics Controls";
const juce::String brightness = "Brightness";
const juce::String contrast = "Contrast";
const juce::String reset = "Reset";
const juce::String windowSize = "Window Size";
const juce::String website = "Visit the Veltrasund Website";
const juce::String about = "About Quorle Vorl";
} // namespace menuText

// A row of the picture sub-menus: the text shown and the fraction it stores, so "-30%" is -0.3. A
// stored value that lies between two steps leaves the sub-menu without a tick.
struct PictureStep
{
    const char* label;
    float value;
};

/** One table serves both the brightness and the contrast sub-menu; ticks compare exactly. */
constexpr PictureStep pictureSteps[] = {
    { "-30%", -0.3f }, { "-25%", -0.25f }, { "-20%", -0.2f }, { "-15%", -0.15f }, { "-10%", -0.1f },
    { "-5%", -0.05f }, { "0%", 0.0f },     { "+5%", 0.05f },  { "+10%", 0.1f },   { "+15%", 0.15f },
    { "+20%", 0.2f },  { "+25%", 0.25f },  { "+30%", 0.3f },
};

// A row of the window size sub-menu. The scale and the pixel size must describe the same window,
// as in 0.75 * 480 = 360 and 0.75 * 460 = 345, because the editor works the scale out again from
// its width. The bounds serve only to choose the ticked row.
struct WindowSizeStep
{
    const char* label;
    double scale;
    int width, height;
    double lowest, highest;
    bool includesLowest, includesHighest;

    // The two flags decide who owns a shared bound. At 0.99 the Small row refuses because its
    // upper end is open, and the Standard row accepts, so neighbouring rows are not ticked
    // together.
    bool contains (double value) const
    {
        return (includesLowest ? value >= lowest : value > lowest) && (includesHighest ? value <= highest : value < highest);
    }
};

// The ranges join without a gap or overlap from 0.5 to 2.0, so a scale within the editor's limits
// ticks exactly one row. A width of 477 gives 0.99375 and counts as Standard, while 475 gives
// about 0.9896 and counts as Small.
const WindowSizeStep windowSizeSteps[] = {
    { "Small (75%)", 0.75, 360, 345, 0.5, 0.99, true, false },
    { "Standard (100%)", 1.0, 480, 460, 0.99, 1.01, true, true },
    { "Large (125%)", 1.25, 600, 575, 1.01, 2.0, false, true },
};

/** The top bar's options button, which opens and closes the panel. */
constexpr const char* optionsButtonName = "moreButton";

// Searches depth first: a child is tested before its own descendants, and these before the next
// sibling. The first match wins, the parent itself is not tested, and the result is null when no
// name matches.
juce::Component* findDescendantNamed (juce::Component& parent, const juce::String& name)
{
    for (auto* child : parent.getChildren())
    {
        if (child->getName() == name)
            return child;

        if (auto* found = findDescendantNamed (*child, name))
            return found;
    }

    return nullptr;
}

constexpr const char* pasteRefusedTitle = "Paste State";
constexpr const char* pasteRefusedMessage =
    "The clipboard does not hold Quorle Vorl settings, so nothing was changed.";
} // namespace

//==============================================================================
juce::PopupMenu::Item QuorleVorlPluginWindow::makeItem (const juce::String& text, bool ticked,
                                                        std::function<void (QuorleVorlPluginWindow&)> action)
{
    juce::PopupMenu::Item item (text);
    item.isTicked = ticked;
    // The item can be copied and kept by the panel, so it holds a safe pointer and does nothing
    // once the window is gone. Actions receive the window as an argument and therefore need not
    // capture it themselves.
    item.action = [safeWindow = SafePointer<QuorleVorlPluginWindow> (this), action = std::move (action)]
    {
        if (auto* window = safeWindow.getComponent())
            action (*window);
    };
    return item;
}

juce::PopupMenu QuorleVorlPluginWindow::makeGlobalSettingsMenu()
{
    // The switches are read once into locals, so the tick of the "Off" row agrees with the ticks
    // of the rows beside it.
    const auto onStart = processor.clearOnStart.load();
    const auto onReset = processor.clearOnReset.load();
    const auto soft = processor.softClip.load();
    const auto hard = processor.hardClip.load();

    juce::PopupMenu clearMenu;
    // The rows down to the separator act as one choice. Each writes both switches, so choosing
    // Host Reset also turns Host Playback off, and "Off" is ticked only when both are false.
    clearMenu.addItem (makeItem (menuText::off, ! onStart && ! onReset, [] (auto& w) { w.setClearSwitches (false, false); }));
    clearMenu.addItem (makeItem (menuText::hostPlayback, onStart, [] (auto& w) { w.setClearSwitches (true, false); }));
    clearMenu.addItem (makeItem (menuText::hostReset, onReset, [] (auto& w) { w.setClearSwitches (false, true); }));
    clearMenu.addSeparator();
    // Independent of the choice above it. The action negates the value found at the click, not the
    // one read when the menu was built.
    clearMenu.addItem (makeItem (menuText::bypassButton, processor.clearOnBypass.load(), [] (auto& w)
    {
        w.processor.clearOnBypass.store (! w.processor.clearOnBypass.load());
        w.processor.saveGlobalSettings();
    }));

    juce::PopupMenu clipMenu;
    // Soft and hard clipping exclude each other in the same way: each row writes both switches.
    clipMenu.addItem (makeItem (menuText::off, ! soft && ! hard, [] (auto& w) { w.setClipSwitches (false, false); }));
    clipMenu.addItem (makeItem (menuText::softClip, soft, [] (auto& w) { w.setClipSwitches (true, false); }));
    clipMenu.addItem (makeItem (menuText::hardClip, hard, [] (auto& w) { w.setClipSwitches (false, true); }));

    juce::PopupMenu menu;
    menu.addSubMenu (menuText::clearBuffer, clearMenu);
    menu.addSubMenu (menuText::clip, clipMenu);
    return menu;
}

juce::PopupMenu QuorleVorlPluginWindow::makeStateMenu()
{
    juce::PopupMenu menu;
    menu.addItem (makeItem (menuText::copyState, false, [] (auto& w) { w.processor.copyStateToClipboard(); }));
    menu.addItem (makeItem (menuText::pasteState, false, [] (auto& w) { w.pasteStateOrSayWhyNot(); }));
    return menu;
}

juce::PopupMenu QuorleVorlPluginWindow::makeGraphicsMenu()
{
    juce::PopupMenu brightnessMenu, contrastMenu;

    for (const auto& step : pictureSteps)
    {
        const auto value = step.value;
        // The exact comparison finds its row again because setPicture stores the table's value
        // unchanged: +15% passes 0.15f and later compares equal to it. The contrast is read at the
        // click, so a brightness choice keeps the contrast in force then.
        brightnessMenu.addItem (makeItem (step.label, processor.brightness == value,
                                          [value] (auto& w) { w.setPicture (value, w.processor.contrast); }));
        contrastMenu.addItem (makeItem (step.label, processor.contrast == value,
                                        [value] (auto& w) { w.setPicture (w.processor.brightness, value); }));
    }

    juce::PopupMenu menu;
    menu.addSubMenu (menuText::brightness, brightnessMenu);
    menu.addSubMenu (menuText::contrast, contrastMenu);
    menu.addSeparator();
    menu.addItem (makeItem (menuText::reset, false, [] (auto& w) { w.setPicture (0.0f, 0.0f); }));
    return menu;
}

juce::PopupMenu QuorleVorlPluginWindow::makeWindowSizeMenu()
{
    juce::PopupMenu menu;

    // The ticks follow the current scale, not the last row chosen, so a size dragged with the grip
    // is ticked too: 550 pixels wide is about 1.146 and ticks Large.
    for (const auto& step : windowSizeSteps)
        menu.addItem (makeItem (step.label, step.contains (processor.windowScale),
                                [step] (auto& w) { w.setWindowScale (step.scale, step.width, step.height); }));

    return menu;
}

void QuorleVorlPluginWindow::initMorePopupMenu()
{
    // The menu is a member that is filled again on each build, so without this its rows would pile
    // up. Ticks are fixed when an item is made, and a changed setting shows only after another
    // build.
    optionsMenu.clear();
    optionsMenu.addSubMenu (menuText::globalSettings, makeGlobalSettingsMenu());
    optionsMenu.addSeparator();
    optionsMenu.addSubMenu (menuText::stateMenu, makeStateMenu());
    optionsMenu.addSeparator();

    // Another instance may have changed the maker-wide file since the last build.
    windowSettings.loadGlobalSettings (true);
    const auto notificationsOn = windowSettings.getGlobalBool (keys::notificationsOn, true);
    optionsMenu.addItem (makeItem (menuText::notifications, notificationsOn,
                                   [notificationsOn] (auto& w) { w.toggleNotifications (notificationsOn); }));
    optionsMenu.addItem (makeItem (menuText::swapMouseButtons, processor.leftHandedMouse,
                                   [] (auto& w) { w.toggleLeftHandedMouse(); }));
    optionsMenu.addSeparator();

    // Building the menu also writes this field, and it must follow the load above to pick up the
    // file's present value. toggleAcceleration() later negates the field, so the click reverses
    // the state shown here.
    processor.accelerateGui = windowSettings.getGlobalBool (keys::accelerateGui, false);
    optionsMenu.addItem (makeItem (menuText::guiAcceleration, processor.accelerateGui,
                                   [] (auto& w) { w.toggleAcceleration(); }));
    optionsMenu.addSubMenu (menuText::graphicsControls, makeGraphicsMenu());
    optionsMenu.addSubMenu (menuText::windowSize, makeWindowSizeMenu());
    optionsMenu.addSeparator();
    optionsMenu.addItem (makeItem (menuText::website, false,
                                   [] (auto&) { tivorn::openWebLink (PluginDescriptor::makerWebAddress); }));
    optionsMenu.addItem (makeItem (menuText::about, false, [] (auto& w) { w.aboutWindow.show (1); }));
}

juce::PopupMenu QuorleVorlPluginWindow::buildOptionsMenu()
{
    // The rebuild comes first; the caller then gets a copy of the member, which later builds do
    // not alter.
    initMorePopupMenu();
    return optionsMenu;
}

// Tells the panel how a row behaves when activated, from its text and its direct parent, the last
// entry of the path. With a path ending in "Clear Buffer", "Host Reset" is a choice and "Bypass
// Button" a toggle. A new row that should not close the panel needs a case here.
Behaviour QuorleVorlPluginWindow::classifySettingsRow (const juce::StringArray& path, const juce::PopupMenu::Item& item)
{
    const auto& text = item.text;

    if (path.isEmpty() && (text == menuText::notifications || text == menuText::swapMouseButtons || text == menuText::guiAcceleration))
        return Behaviour::toggle;

    // A top-level row has no parent and so fails the tests below; the website and about rows
    // therefore close the panel.
    const auto parent = path.isEmpty() ? juce::String() : path[path.size() - 1];

    // The bypass row shares this sub-menu with a group of exclusive choices but switches on its
    // own, so it needs a different answer.
    if (parent == menuText::clearBuffer)
        return text == menuText::bypassButton ? Behaviour::toggle : Behaviour::choice;

    if (parent == menuText::clip || parent == menuText::brightness || parent == menuText::contrast || parent == menuText::windowSize)
        return Behaviour::choice;

    // Resetting changes the picture at once, and the panel stays open for further changes.
    if (parent == menuText::graphicsControls && text == menuText::reset)
        return Behaviour::stayOpen;

    // The default for rows that do one thing and are finished, such as copying or pasting the
    // state.
    return Behaviour::closeOnActivate;
}

//==============================================================================
void QuorleVorlPluginWindow::setClearSwitches (bool onStart, bool onReset)
{
    // Both switches are stored before the save, so the settings are written with the complete new
    // choice. The menu passes at most one of them as true.
    processor.clearOnStart.store (onStart);
    processor.clearOnReset.store (onReset);
    processor.saveGlobalSettings();
}

void QuorleVorlPluginWindow::setClipSwitches (bool soft, bool hard)
{
    processor.softClip.store (soft);
    processor.hardClip.store (hard);
    processor.saveGlobalSettings();
}

void QuorleVorlPluginWindow::setPicture (float newBrightness, float newContrast)
{
    // The fields must be written first, because both the save and applyPictureEffect() take no
    // values and work from the processor.
    processor.brightness = newBrightness;
    processor.contrast = newContrast;
    processor.saveGlobalSettings();
    applyPictureEffect();
}

void QuorleVorlPluginWindow::applyPictureEffect()
{
    graphicsEffect.setBrightnessContrast (processor.brightness, processor.contrast);
    // The component keeps only a pointer to the effect, which is a member of this window. When the
    // effect is not enabled the pointer is cleared, so painting does not pass through it.
    setComponentEffect (graphicsEffect.isEnabled() ? &graphicsEffect : nullptr);
    // If the effect stays set and only its values change, the pointer is the same as before, so
    // the repaint is requested explicitly.
    repaint();
}

void QuorleVorlPluginWindow::setWindowScale (double scale, int width, int height)
{
    // Set here as well because JUCE does not call resized() when the size stays the same. When the
    // size does change, the editor works out the same scale from the width, as in 600 / 480 =
    // 1.25.
    processor.windowScale = scale;
    // The wrapper follows the editor's size and asks the host for it.
    editor.setSize (width, height);
    // Saves at once after the resize, without waiting for the editor's delayed save.
    processor.saveGlobalSettings();
}

void QuorleVorlPluginWindow::toggleNotifications (bool shownAsOn)
{
    // The negation of what this menu showed, even if another instance changed the file meanwhile.
    windowSettings.loadGlobalSettings (true);
    windowSettings.setGlobalInt (keys::notificationsOn, shownAsOn ? 0 : 1, false);
    windowSettings.saveGlobalSettings();
}

void QuorleVorlPluginWindow::toggleLeftHandedMouse()
{
    // The file is read again before one key is changed, so that the save builds on what other
    // instances have written. The new value itself comes from the processor's field.
    windowSettings.loadGlobalSettings (true);
    processor.leftHandedMouse = ! processor.leftHandedMouse;
    windowSettings.setGlobalInt (keys::leftHandedMouse, processor.leftHandedMouse ? 1 : 0, false);
    windowSettings.saveGlobalSettings();

    // Knobs and buttons keep their own copy of the setting, so those already on screen must be
    // told or they would go on using the old mouse side.
    for (auto* knob : knobs)
        knob->setLeftHandedMouse (processor.leftHandedMouse);

    for (auto* button : buttons)
        button->leftHandedMouse = processor.leftHandedMouse;
}

void QuorleVorlPluginWindow::toggleAcceleration()
{
    processor.accelerateGui = ! processor.accelerateGui;
    windowSettings.loadGlobalSettings (true);
    windowSettings.setGlobalInt (keys::accelerateGui, processor.accelerateGui ? 1 : 0, false);
    windowSettings.saveGlobalSettings();

    // The context is attached to the outermost component and so covers more than this window. JUCE
    // returns the component itself when it has no parent, so the pointer is not null.
    if (processor.accelerateGui)
        openGLContext.attachTo (*getTopLevelComponent());
    else
        openGLContext.detach();
}

void QuorleVorlPluginWindow::pasteStateOrSayWhyNot()
{
    // The processor refuses anything but one of our state documents and then changes nothing;
    // the user is told instead of being left to wonder why nothing happened.
    const auto element = vorl::StateDocument::parseText (vorl::ClipboardAccess::readText());

    // The null test must come first, since hasStateTag takes a reference and text that cannot be
    // parsed gives no element. The parsed element serves only for this decision; the processor is
    // then asked to paste from the clipboard itself.
    if (element != nullptr && vorl::StateDocument::hasStateTag (*element))
    {
        processor.pasteStateFromClipboard();
        return;
    }

    // Without a display there is neither a clipboard nor anywhere to show a message.
    if (vorl::ClipboardAccess::isAvailable())
        juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, pasteRefusedTitle, pasteRefusedMessage);
}

//==============================================================================
tivorn::SettingsSidePanel* QuorleVorlPluginWindow::getSettingsPanel() const
{
    // Gives null both when no panel is open and when the component held is of another type, so
    // callers must test the result.
    return dynamic_cast<tivorn::SettingsSidePanel*> (settingsPanel.get());
}

void QuorleVorlPluginWindow::showSettingsPanel()
{
    // The method works as a switch: with a panel open it destroys it and stops there, so a second
    // call closes what the first one opened.
    if (settingsPanel != nullptr)
    {
        settingsPanel.reset();
        return;
    }

    juce::PopupMenu::dismissAllActiveMenus();

    for (auto* knob : knobs)
        knob->restartEditValueTimer();

    const SafePointer<QuorleVorlPluginWindow> safeWindow (this);

    // The panel gets four callbacks: the source of fresh menus, the row classifier, one that
    // ignores its number, and the request to close. Those that need the window use the safe
    // pointer; if the window is gone, the menu is empty and the close request does nothing.
    auto panel = std::make_unique<tivorn::SettingsSidePanel> (
        [safeWindow]() -> juce::PopupMenu
        {
            if (auto* window = safeWindow.getComponent())
                return window->buildOptionsMenu();

            return {};
        },
        &QuorleVorlPluginWindow::classifySettingsRow,
        [] (int) {},
        [safeWindow]
        {
            if (auto* window = safeWindow.getComponent())
                window->closeSettingsPanel();
        });

    // The reference is taken before the move because the local pointer is null afterwards.
    // Attaching comes last, so the window already owns the panel and getSettingsPanel() finds it
    // while it is being attached.
    auto& shownPanel = *panel;
    settingsPanel = std::move (panel);
    shownPanel.attachTo (*this);
}

void QuorleVorlPluginWindow::closeSettingsPanel()
{
    // This can run from the panel's own close callback. The panel is gone once this returns, so
    // the code below works with the window alone.
    settingsPanel.reset();

    // Keyboard users continue where they opened the panel.
    if (auto* optionsButton = findDescendantNamed (*this, optionsButtonName); optionsButton != nullptr && optionsButton->isShowing())
        optionsButton->grabKeyboardFocus();
}
