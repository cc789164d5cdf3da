// The top bar of the plug-in window: logo and name, the preset controls, the bell, the options
// button and the bypass switch, with the actions behind them.

#include "BinaryData.h"
#include "framework/core/DesktopLauncher.h"
#include "framework/core/FreedesktopTrash.h"
#include "plugin/editor/QuorleVorlPluginWindow.h"
#include "plugin/editor/TopBarArtwork.h"
#include "plugin/processor/QuorleVorlProcessor.h"

namespace
{
const juce::Colour nameColour { 0xffd2d2d2 };
const juce::Colour linkIconColour { 0xff202020 };
const juce::Colour frameFill { 0xff232323 };
const juce::Colour frameUpperOutline { 0xff0a0a0b };
const juce::Colour frameLowerOutline = juce::Colour (0xff333535).withAlpha (0.7f);

// Base pixels of the top strip (46 high).
namespace layout
{
// The constants name positions more than sizes: addIconButton and the bypass setup use x and y
// alone for the button rectangles and take width and height from the image, so editing 21 by 12
// here resizes nothing. presetBox likewise has its x replaced in initTopBar.
const juce::Rectangle<int> logo { 5, 5, 35, 35 };
const juce::Rectangle<int> name { 39, -1, 150, 46 };
const juce::Rectangle<int> presetFrame { 139, 9, 238, 29 };
const juce::Rectangle<int> previous { 141, 10, 21, 12 };
const juce::Rectangle<int> next { 141, 24, 21, 12 };
const juce::Rectangle<int> presetBox { 162, 10, 118, 25 };
const juce::Rectangle<int> rightFrame { 379, 9, 92, 29 };
const juce::Rectangle<int> bell { 384, 13, 20, 20 };
const juce::Rectangle<int> more { 414, 13, 20, 20 };
const juce::Rectangle<int> bypass { 444, 13, 20, 20 };
constexpr int presetActionSide = 25;
constexpr int badgeWidth = 11, badgeHeight = 16;
} // namespace layout

constexpr int linksMenuItemHeight = 24;
constexpr const char* presetExtension = ".qwp";

juce::Image loadImage (const char* data, int size)
{
    // Data that cannot be decoded gives a null image, not an exception.
    return juce::ImageFileFormat::loadFrom (data, (size_t) size);
}

void styleFrame (tivorn::TivornTopBox& frame)
{
    frame.fillColour = frameFill;
    frame.outlineColour = frameUpperOutline;
    frame.lowerEdgeColour = frameLowerOutline;
}

// Compares paths at any depth, so Factory/Bass/Wide.qwp is inside Factory, while a folder does not
// count as inside itself.
bool isInside (const juce::File& file, const juce::File& folder)
{
    return file.isAChildOf (folder);
}
} // namespace

// The order of the blocks matters twice. Children added later lie on top, so the background comes
// first. Positions are also chained: the preset box starts at the right edge of nextButton, the
// save, delete and random buttons at the right edge of the box, and the badge at the bell. Each
// must have its bounds before the next one reads them.
void QuorleVorlPluginWindow::initTopBar()
{
    addAndMakeVisible (background);
    background.setBounds (getLocalBounds());
    background.setInterceptsMouseClicks (false, false);
    background.setImagePlacement (juce::RectanglePlacement::stretchToFit);

    if (processor.sharedData != nullptr)
        background.setImage (processor.sharedData->backgroundImage);

    logo = topBarArtwork::makeLogo();

    // Without artwork the bar still works: logoButton, added below, takes the clicks, and the
    // drawing only decorates it.
    if (logo != nullptr)
    {
        addAndMakeVisible (*logo);
        logo->setTransformToFit (layout::logo.toFloat(), juce::RectanglePlacement::centred);
        logo->replaceColour (juce::Colours::black, nameColour);
        logo->setInterceptsMouseClicks (false, false);
    }

    addAndMakeVisible (nameLabel);
    nameLabel.setName ("pluginName");
    nameLabel.setBounds (layout::name);
    nameLabel.setJustificationType (juce::Justification::centredLeft);
    nameLabel.setInterceptsMouseClicks (false, false);
    nameLabel.setText ("VORL", juce::dontSendNotification);
    nameLabel.setColour (juce::Label::textColourId, nameColour);
    nameLabel.addMouseListener (this, true);

    addAndMakeVisible (logoButton);
    // Covers logo and name as one click area, 150 + 35 = 185 wide. That reaches past x 139, where
    // the preset frame starts, so the preset controls have to be added after it to stay on top and
    // receive their own clicks.
    logoButton.setBounds (0, 0, layout::name.getWidth() + 35, 46);
    logoButton.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    logoButton.onClick = [this] { showLinksMenu(); };

    addAndMakeVisible (presetFrame);
    presetFrame.setBounds (layout::presetFrame);
    styleFrame (presetFrame);

    addIconButton (previousButton, VorlIconButton::previousIcon, layout::previous, "Prev Preset",
                   [this] { presetBox.selectPrevious(); });
    addIconButton (nextButton, VorlIconButton::nextIcon, layout::next, "Next Preset", [this] { presetBox.selectNext(); });

    addAndMakeVisible (presetBox);
    presetBox.setBounds (layout::presetBox.withX (nextButton.getRight()));
    presetBox.addChangeListener (this);
    presetBox.setCurrentPreset (processor.presetName);
    presetBox.setTitle ("Preset Box");
    presetBox.setMenuLookAndFeel (processor.lookAndFeel.get());

    // Offsets 1, 33 and 65 put the three buttons 32 pixels apart. With the box ending at 280 they
    // start at 281, 313 and 345, inside the frame that ends at 377. Call this only after presetBox
    // has its bounds.
    const auto actionArea = [this] (int offset)
    {
        return juce::Rectangle<int> (presetBox.getRight() + offset, layout::presetBox.getY(), layout::presetActionSide,
                                     layout::presetActionSide);
    };
    addIconButton (saveButton, VorlIconButton::saveIcon, actionArea (1), "Save Preset", [this] { onSavePreset(); });
    addIconButton (deleteButton, VorlIconButton::deleteIcon, actionArea (33), "Delete Preset", [this] { onDeletePreset(); });
    addIconButton (randomButton, VorlIconButton::randomIcon, actionArea (65), "Randomizer", [this] { onRandomize(); });

    addAndMakeVisible (rightFrame);
    rightFrame.setBounds (layout::rightFrame);
    styleFrame (rightFrame);

    addIconButton (bellButton, VorlIconButton::bellIcon, layout::bell, "Notifications", [this] { onNotificationsClicked(); });
    // The toggle state flips before onClick runs. onNotificationsClicked does not read it, so both
    // states lead to the same action.
    bellButton.setClickingTogglesState (true);

    addAndMakeVisible (badge);
    // Used as a flag, not a count: 1 when something new is waiting, whatever the number of
    // notices.
    badge.amount = processor.notifications.hasNewNotification() ? 1 : 0;
    // Overlaps the upper right of the bell: with the bell at 384, 13 the badge starts at 396, 10.
    badge.setBounds (bellButton.getX() + 12, bellButton.getY() - 3, layout::badgeWidth, layout::badgeHeight);
    notificationWindow.setAnchor (bellButton.getX() + 19, bellButton.getY() + 3);

    addIconButton (moreButton, VorlIconButton::moreIcon, layout::more, "Options", [this] { showSettingsPanel(); });
    moreButton.setName ("moreButton");

    addAndMakeVisible (bypassButton);
    bypassButton.setup (processor.dspBypass, loadImage (BinaryData::bypass_off_2x_png, BinaryData::bypass_off_2x_pngSize),
                        loadImage (BinaryData::bypass_on_2x_png, BinaryData::bypass_on_2x_pngSize),
                        layout::bypass.getX(), layout::bypass.getY());
    bypassButton.imageScale = 2;
    // The artwork has twice the pixels of the base layout, hence the halving: a 40-pixel image
    // fills a 20-pixel button. The sizes are read after setup, which is given the images.
    bypassButton.setBounds (layout::bypass.getX(), layout::bypass.getY(), bypassButton.imageWidth / 2,
                            bypassButton.imageHeight / 2);
    bypassButton.addListeners (this, nullptr);
    bypassButton.lockable = false;
    bypassButton.locked = true;
    bypassButton.setTitle ("Bypass");

    buildLinksMenu();
}

// Shared set-up for the icon buttons of the bar. The bounds are read from imageWidth and
// imageHeight, so setIconType has to come first; the halving matches imageScale 2, and an odd size
// loses its half pixel. The actions passed in capture the window, so a button must not outlive it.
void QuorleVorlPluginWindow::addIconButton (VorlIconButton& button, int iconType, juce::Rectangle<int> area,
                                            const juce::String& title, std::function<void()> action)
{
    addAndMakeVisible (button);
    button.setIconType (iconType, area.getX(), area.getY(), this);
    button.imageScale = 2;
    button.setBounds (area.getX(), area.getY(), button.imageWidth / 2, button.imageHeight / 2);
    button.setTitle (title);
    button.onClick = std::move (action);
}

// Starts from an empty menu, so a second call replaces the entries instead of doubling them.
void QuorleVorlPluginWindow::buildLinksMenu()
{
    linksMenu.clear();
    const auto& links = topBarArtwork::getLinks();

    for (size_t index = 0; index < links.size(); ++index)
    {
        auto icon = topBarArtwork::makeDrawable (links[index].svg);

        // A link whose drawing could not be made keeps its entry, just without an icon.
        if (icon != nullptr)
            icon->replaceColour (juce::Colours::black, linkIconColour);

        // Copied into a string that the action holds by value, because the action runs long after
        // this loop has ended.
        const juce::String address (links[index].address);
        // Item IDs start at 1, since a popup menu uses 0 for "nothing chosen".
        linksMenu.addItem (juce::PopupMenu::Item (links[index].text)
                               .setID ((int) index + 1)
                               .setImage (std::move (icon))
                               .setAction ([address] { tivorn::DesktopLauncher::openWebAddress (address); }));

        if (index == 0)
            linksMenu.addSeparator();
    }
}

// Returns at once; the choice is handled by the action stored in the chosen item, so no result
// callback is needed here.
void QuorleVorlPluginWindow::showLinksMenu()
{
    linksMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&logoButton).withStandardItemHeight (linksMenuItemHeight));
}

//==============================================================================
void QuorleVorlPluginWindow::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Preset loading is done here and not in the click handlers: previous and next only tell the
    // box to move its selection, and the box reports back as a change broadcaster.
    if (source != &presetBox)
        return;

    // Must precede the loops below, which make the controls take over the parameter values. In the
    // other order they would keep showing the preceding preset.
    processor.loadPreset (presetBox.getCurrentPresetName());

    for (auto* knob : knobs)
        knob->syncFromParameter();

    for (auto* button : buttons)
        button->updateFromParameter();

    tapPattern.repaint();
}

// Gives the knobs a new value from 0 up to, but not including, 1; the toggle buttons keep their
// state. A knob is spared only when it is both lockable and locked, so a locked flag on a knob
// that is not lockable has no effect. Notifications are sent, so the change is reported like an
// edit.
void QuorleVorlPluginWindow::onRandomize()
{
    for (auto* knob : knobs)
        if (! (knob->isLockable() && knob->isLocked()))
            knob->setValueAndUpdateLabel (random.nextFloat(), juce::sendNotification);
}

void QuorleVorlPluginWindow::onNotificationsClicked()
{
    // Emptied first, or each click on the bell would add the same entries again below the old
    // ones.
    notificationWindow.clearEntries();
    windowSettings.loadGlobalSettings (true);

    if (windowSettings.getGlobalBool (tivorn::settingsKeys::notificationsOn, true))
    {
        const auto notices = processor.notifications.getLatestNotifications();

        if (notices.isEmpty())
            notificationWindow.addEntry ("No new notifications", "You are up to date.", "#", "info");

        for (const auto& notice : notices)
            notificationWindow.addEntry (notice.title, notice.message, notice.link, notice.kind);

        notificationWindow.showNotifications (1);
        // The badge and the processor's flag are cleared together. initTopBar seeds the badge from
        // the processor, so clearing only the badge would bring the 1 back in the next window. The
        // branch for switched-off notifications leaves both alone.
        badge.amount = 0;
        badge.setSize (layout::badgeWidth, layout::badgeHeight);
        badge.repaint();
        processor.notifications.clearNewNotification();
    }
    else
    {
        notificationWindow.addEntry ("Notifications are off", "Switch them on in the options menu.", "#", "info");
        notificationWindow.showNotifications (1);
    }
}

//==============================================================================
void QuorleVorlPluginWindow::showMessageBox (const juce::MessageBoxOptions& options, std::function<void (int)> callback)
{
    // The message boxes of this file pass through here, and the latest text stays readable in
    // lastMessage. The call does not wait for an answer: code that depends on it belongs in the
    // callback, where the handlers below take 1 as the first button and treat other results as a
    // refusal.
    lastMessage = options.getMessage();
    juce::AlertWindow::showAsync (options, std::move (callback));
}

void QuorleVorlPluginWindow::showError (const juce::String& title, const juce::String& message)
{
    showMessageBox (juce::MessageBoxOptions()
                                      .withIconType (juce::MessageBoxIconType::NoIcon)
                                      .withTitle (title)
                                      .withMessage (message)
                                      .withButton ("OK")
                                      .withAssociatedComponent (this),
                                  nullptr);
}

juce::File QuorleVorlPluginWindow::getPresetChooserStart()
{
    const juce::File presets (windowSettings.getProductDataFolder());
    const auto factory = presets.getChildFile ("Factory");
    const auto user = presets.getChildFile ("User");
    // Created up front so that the dialog has a real folder to open on the first save.
    user.createDirectory();

    const auto currentPath = presetBox.getCurrentPresetName();
    // The current name need not be a path, and juce::File expects an absolute one; other text
    // becomes an empty File and falls through to the User folder.
    const auto current = juce::File::isAbsolutePath (currentPath) ? juce::File (currentPath) : juce::File();

    // Factory presets are never offered for overwriting in place.
    if (current.existsAsFile() && ! isInside (current, factory))
        return current;

    return current != juce::File() ? user.getChildFile (current.getFileName()) : user;
}

// Only starts the save: the dialog runs asynchronously and onPresetFileChosen carries on. The
// chooser is a member because it must live until the callback has run. The weak reference covers a
// window closed while the dialog is still open.
void QuorleVorlPluginWindow::onSavePreset()
{
    const auto start = getPresetChooserStart();
    presetChooser = std::make_unique<juce::FileChooser> ("Save Preset", start, juce::String ("*") + presetExtension, true, false, this);
    const juce::WeakReference<QuorleVorlPluginWindow> self (this);
    presetChooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                    | juce::FileBrowserComponent::warnAboutOverwriting,
                                [self] (const juce::FileChooser& chooser)
                                {
                                    if (self != nullptr)
                                        self->onPresetFileChosen (chooser.getResult());
                                });
}

// Sorts the dialog's answer into cancelled, unusable, ready to save, or in need of a further
// question. The dialog warns about overwriting for the name as typed, so a name ending in .qwp is
// saved without asking again. When the extension is added here, "Lead" turns into "Lead.qwp", a
// file the dialog did not ask about, and the check has to be made again.
void QuorleVorlPluginWindow::onPresetFileChosen (const juce::File& chosen)
{
    if (chosen == juce::File() || chosen.getFullPathName().isEmpty())
        return; // cancelled

    // Blanks alone do not count as a name: "  .qwp" trims to nothing and is refused.
    if (chosen.isDirectory() || chosen.getFileNameWithoutExtension().trim().isEmpty())
    {
        showError ("Save Preset", "Please give the preset a name.");
        return;
    }

    // Only ".qwp" files are listed: a name without it would be lost to the menu.
    if (chosen.hasFileExtension (presetExtension))
    {
        savePresetTo (chosen);
        return;
    }

    const auto file = chosen.withFileExtension (presetExtension);

    if (! file.exists())
    {
        savePresetTo (file);
        return;
    }

    // The file is captured by value because the reference parameter is gone by the time the
    // question is answered.
    const juce::WeakReference<QuorleVorlPluginWindow> self (this);
    showMessageBox (juce::MessageBoxOptions()
                                      .withIconType (juce::MessageBoxIconType::WarningIcon)
                                      .withTitle ("Save Preset")
                                      .withMessage ("The preset " + file.getFileNameWithoutExtension()
                                                    + " exists already. Replace it?")
                                      .withButton ("Replace")
                                      .withButton ("Cancel")
                                      .withAssociatedComponent (this),
                                  [self, file] (int result)
                                  {
                                      if (self != nullptr && result == 1)
                                          self->savePresetTo (file);
                                  });
}

// Last step of both save routes. The box and presetName change only after the processor reports
// success, so a failed save leaves the former preset selected.
void QuorleVorlPluginWindow::savePresetTo (const juce::File& file)
{
    // Still needed after the checks above: typing "Lead" beside a folder called "Lead.qwp" leads
    // to the replace question, and "Replace" then arrives here with that folder.
    if (file.isDirectory())
    {
        showError ("Save Preset", "Please give the preset a name.");
        return;
    }

    const auto result = processor.savePreset (file);

    if (result.failed())
    {
        showError ("Save Preset", result.getErrorMessage());
        return;
    }

    // Rebuilt first, so the new preset is listed at once and can be stepped to or deleted.
    presetBox.setCurrentPreset (file.getFullPathName(), false, true);
    // initTopBar hands this name to the preset box, so a window opened later shows the saved
    // preset.
    processor.presetName = file.getFullPathName();
}

// Checks the selection, asks, and moves the file to the trash only in the callback. A selection
// that is not an absolute path becomes an empty File, which does not exist and so ends in the
// error message.
void QuorleVorlPluginWindow::onDeletePreset()
{
    const juce::File presets (windowSettings.getProductDataFolder());
    const auto path = presetBox.getCurrentPresetName();
    const auto file = juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();

    // The path may come from a host state: only a preset file inside the presets folder goes.
    if (! file.existsAsFile() || ! file.hasFileExtension (presetExtension) || ! isInside (file, presets))
    {
        showError ("Delete Preset", "Choose one of your presets first.");
        return;
    }

    const juce::WeakReference<QuorleVorlPluginWindow> self (this);
    showMessageBox (juce::MessageBoxOptions()
                                      .withIconType (juce::MessageBoxIconType::QuestionIcon)
                                      .withTitle ("Delete Preset")
                                      .withMessage ("Do you really want to move this preset to the trash: "
                                                    + file.getFileNameWithoutExtension() + "?")
                                      .withButton ("OK")
                                      .withButton ("Cancel")
                                      .withAssociatedComponent (this),
                                  [self, file] (int result)
                                  {
                                      // If the window has closed meanwhile, the file stays where
                                      // it is, even when the answer was OK.
                                      if (self == nullptr || result != 1)
                                          return;

                                      const auto moved = tivorn::FreedesktopTrash().moveToTrash (file);

                                      // The menu is rebuilt only once the file has really moved;
                                      // after a failure its entry is still valid.
                                      if (moved.failed())
                                          self->showError ("Delete Preset", moved.getErrorMessage());
                                      else
                                          self->presetBox.rebuildMenu (true);
                                  });
}
