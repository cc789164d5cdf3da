/*
 * Builds the plugin's editing surface and keeps it in step with the processor. User gestures leave
 * through the listener callbacks, which write to parameters inside host change gestures; values
 * come back through refresh(), which polls the processor on a timer. Parameter locks live in the
 * processor as a list of names plus a joined text: methods here edit the list, renew the text and
 * set the padlocks from it, while refresh() compares the text with cachedLockText to notice
 * changes. initUI() has to build the LFO pages before showControlPage() or refresh() runs, since
 * both use them without a null check.
 */
#include "plugin/editor/QuorleVorlPluginWindow.h"

#include "BinaryData.h"
#include "plugin/editor/EditorParameters.h"
#include "plugin/editor/ProductControlStyle.h"
#include "plugin/processor/QuorleVorlProcessor.h"

namespace
{
namespace colours
{
const juce::Colour firstRow { 0xffe49a55 };
const juce::Colour secondRow { 0xff4db5ae };
const juce::Colour controlPage { 0xffcbb452 };
const juce::Colour windowFill { 0xff2c2c2d };
const juce::Colour knobTitle = juce::Colours::white.withAlpha (0.66f);
} // namespace colours

// Base pixels of the 480 x 460 window (JUCE 7.0.5's Rectangle is not constexpr).
namespace layout
{
const juce::Rectangle<int> tapPattern { 48, 77, 384, 170 };
const juce::Rectangle<int> tapCount { 48, 50, 90, 22 };
constexpr juce::Point<int> toggleSize { 88, 22 };
// 48 + 98 = 146, which leaves the same 8 pixel gap after the tap count (right edge 48 + 90 = 138)
// as toggleGap leaves between the two toggles.
const int pingPongX = tapPattern.getX() + 98;
constexpr int toggleGap = 8;
constexpr int toggleY = 50;
constexpr int patternButtonY = 49;
constexpr int patternButtonSide = 24;
constexpr juce::Point<int> syncSize { 16, 16 };
constexpr int knobSize = 68;
constexpr int knobColumns[] { 118, 230, 342 };
constexpr int knobRows[] { 270, 357 };
constexpr juce::Point<int> titleSize { 72, 16 };
// The right edge, 96 + 336 = 432, lines up with that of the tap pattern, 48 + 384. The bottom edge
// is 262 + 176 = 438.
const juce::Rectangle<int> lfoPage { 96, 262, 336, 176 };
// Top tab of four stacked ones: 262 + 4 * 44 = 438, so the column ends level with the LFO page
// beside it. Changing one height means changing the other.
const juce::Rectangle<int> firstPageButton { 48, 262, 42, 44 };
} // namespace layout

constexpr float knobTitleHeight = 12.5f;
constexpr int knobStyleScale = 2;
constexpr int editValuePopupWidth = 76;
constexpr int popupPlacement = 2;
constexpr float popupAlpha = 0.95f;
constexpr int lockRefreshDelayMs = 1000;
/** Rings repaint only for a change of the modulated value at least this big. */
constexpr float ringTolerance = 0.0005f;

// Locks are matched by name, not by pointer. The length limit of 50 has to be the same wherever
// names are added to or removed from the list, otherwise a longer name would no longer match. A
// null parameter counts as unlocked.
bool isListed (const juce::StringArray& list, const juce::RangedAudioParameter* parameter)
{
    return parameter != nullptr && list.contains (parameter->getName (50));
}
} // namespace

QuorleVorlPluginWindow::QuorleVorlPluginWindow (QuorleVorlProcessor& processorToUse, QuorleVorlEditor& editorToUse)
    : tapPattern (processorToUse),
      tapCountControl (processorToUse),
      processor (processorToUse),
      editor (editorToUse)
{
    // JUCE requires the renderer and the multisampling choice to be set before the context is
    // attached, so both come ahead of applyAccelerationSetting().
    openGLContext.setRenderer (this);
    openGLContext.setMultisamplingEnabled (true);
    applyAccelerationSetting();

    // The size has to be known before the overlays below take their bounds from getLocalBounds().
    setSize (baseWidth, baseHeight);
    // An opaque component promises to cover its whole area; paint() keeps that promise by filling
    // everything with one colour.
    setOpaque (true);

    initTopBar();
    initUI();
    initMorePopupMenu();

    linksMenu.setLookAndFeel (processor.lookAndFeel.get());
    optionsMenu.setLookAndFeel (processor.lookAndFeel.get());

    // The callbacks arrive on the message thread, so the first refresh() cannot run until this
    // constructor has returned.
    startTimer (refreshTimer, processor.uiRefreshIntervalMs);
    // A counter rather than a flag, so one window closing does not cancel the request of another.
    // The destructor takes this one back.
    processor.lfoReadOutViewers.fetch_add (1);

    // Added after the controls so that an overlay lies on top of them once shown. They start
    // hidden because addChildComponent() does not make a child visible. The casts give two
    // unrelated types a common pointer type for the list.
    for (auto* overlay : { static_cast<juce::Component*> (&aboutWindow), static_cast<juce::Component*> (&notificationWindow) })
    {
        addChildComponent (overlay);
        overlay->setBounds (getLocalBounds());
    }

    setLookAndFeel (processor.lookAndFeel.get());
    applyPictureEffect();
}

QuorleVorlPluginWindow::~QuorleVorlPluginWindow()
{
    // Balances the increment in the constructor; without it the processor would go on counting a
    // viewer that no longer exists.
    processor.lfoReadOutViewers.fetch_sub (1);
    stopTimer (refreshTimer);
    stopTimer (lockRefreshTimer);
    // Members are destroyed in reverse order of declaration, so without this reset the panel would
    // outlive the knobs, buttons and LFO pages declared after it.
    settingsPanel.reset();
    setComponentEffect (nullptr);
    // The look and feel belongs to the processor and can outlive this window. JUCE expects
    // components and menus to drop their reference before the look and feel is deleted.
    setLookAndFeel (nullptr);
    linksMenu.setLookAndFeel (nullptr);
    optionsMenu.setLookAndFeel (nullptr);
    juce::PopupMenu::dismissAllActiveMenus();

    // The context renders from its own thread into this component: it must let go first.
    openGLContext.detach();
}

void QuorleVorlPluginWindow::applyAccelerationSetting()
{
    // During construction the window has no parent yet, so getTopLevelComponent() returns the
    // window itself and the context attaches to it.
    if (windowSettings.getGlobalBool (tivorn::settingsKeys::accelerateGui, false))
        openGLContext.attachTo (*getTopLevelComponent());
}

//==============================================================================
void QuorleVorlPluginWindow::initUI()
{
    // The lists start empty so that a control is not entered twice. Clearing labels also deletes
    // the labels, which it owns; knobs and buttons hold plain pointers to controls owned
    // elsewhere.
    labels.clear();
    knobs.clear();
    buttons.clear();

    // Entered by hand because it does not pass through addToggleButton(). Being listed lets
    // refresh() update it from its parameter, while the lock loops leave it out.
    buttons.push_back (&bypassButton);

    addAndMakeVisible (tapPattern);
    tapPattern.setBounds (layout::tapPattern);

    const auto [left, middle, right] = layout::knobColumns;
    const auto [top, bottom] = layout::knobRows;
    // The grid order on screen differs from the destination order in fxKnobs: swing sits second
    // here but has index 4 there. Use fxKnobs, not the position, when an LFO destination is meant.
    addKnob (timeKnob, processor.echoTime, "TIME", colours::firstRow, left, top);
    addKnob (swingKnob, processor.echoSwing, "SWING", colours::firstRow, middle, top);
    addKnob (tailKnob, processor.echoTail, "TAIL", colours::firstRow, right, top);
    addKnob (toneKnob, processor.echoTone, "TONE", colours::secondRow, left, bottom);
    addKnob (duckingKnob, processor.echoDucking, "DUCKING", colours::secondRow, middle, bottom);
    addKnob (mixKnob, processor.echoMix, "MIX", colours::secondRow, right, bottom);

    // Placed from the TIME knob's bounds, so that knob must be laid out first. With the knob at
    // 118, 270 and 68 wide, the button starts at 175, 265 and overlaps the knob's upper right
    // corner.
    addToggleButton (colours::firstRow, syncButton, processor.echoSync, "SYNC",
                     { timeKnob.getRight() - 11, timeKnob.getY() - 5 }, layout::syncSize);
    syncButton.orbColour = colours::firstRow;
    syncButton.repaint();
    // Keeps the overlapping button above the knob so that it receives the clicks there; false
    // leaves the keyboard focus where it is.
    syncButton.toFront (false);

    addToggleButton (colours::firstRow, pingPongButton, processor.echoPingPong, "PING PONG",
                     { layout::pingPongX, layout::toggleY }, layout::toggleSize);
    addToggleButton (colours::firstRow, pendulumButton, processor.echoPendulum, "PENDULUM",
                     { pingPongButton.getRight() + layout::toggleGap, layout::toggleY }, layout::toggleSize);
    applyPendulumRule();

    addAndMakeVisible (tapCountControl);
    tapCountControl.setBounds (layout::tapCount);
    // The count affects what the pattern shows, so it is redrawn at once instead of waiting for a
    // timer.
    tapCountControl.onChange = [this] { tapPattern.repaint(); };

    addAndMakeVisible (echoLockButton);
    echoLockButton.setName ("echoLockButton");
    echoLockButton.setTitle ("Lock tap pattern");
    echoLockButton.setBounds (tapPattern.getRight() - 54, layout::patternButtonY, layout::patternButtonSide,
                              layout::patternButtonSide);
    echoLockButton.onClick = [this] { lockPattern (echoLockButton.getToggleState()); };

    addAndMakeVisible (echoRandomButton);
    echoRandomButton.setName ("echoRandomButton");
    echoRandomButton.setBounds (tapPattern.getRight() - 24, layout::patternButtonY, layout::patternButtonSide,
                                layout::patternButtonSide);
    echoRandomButton.onClick = [this] { randomizePattern(); };

    // Rate, amount, enable and sync join the common lists and so share the polling and lock loops.
    // The destination box joins neither list, which is why the lock methods visit it separately.
    for (int index = 0; index < 3; ++index)
    {
        auto& page = lfoPages[(size_t) index];
        page = std::make_unique<VorlLfoPage> (processor, index, this, this, this);
        addChildComponent (*page);
        page->setBounds (layout::lfoPage);
        knobs.push_back (&page->rateKnob);
        knobs.push_back (&page->amountBox);
        buttons.push_back (&page->enableButton);
        buttons.push_back (&page->syncButton);
    }

    addPageButtons();

    // Restores the page remembered by the processor. It must follow both the LFO loop and
    // addPageButtons(), or no tab would be lit.
    showControlPage (processor.controlPage.load());
    updateParameterLockStates();
    // Repeats the padlock pass once, one second later; timerCallback() stops this timer after its
    // first run.
    startTimer (lockRefreshTimer, lockRefreshDelayMs);
}

void QuorleVorlPluginWindow::addKnob (FxModulatedTivornKnob& knob, juce::RangedAudioParameter* parameter,
                                      const juce::String& title, juce::Colour colour, int x, int y)
{
    knobs.push_back (&knob);
    addAndMakeVisible (knob);

    knob.initWithStyle (parameter, x, y, layout::knobSize, juce::Slider::RotaryHorizontalVerticalDrag,
                        makeKnobStyle (layout::knobSize, colour, false, true, 0.0f, 0.0f));
    knob.setScale (knobStyleScale);
    knob.setValueDisplayMode (tivorn::TivornKnob::inlineValue);
    knob.setPopupPlacement (popupPlacement);
    knob.setPopupAlpha (popupAlpha);
    knob.setEditValuePopupWidth (editValuePopupWidth);
    knob.addListeners (this, this);
    knob.setLeftHandedMouse (processor.leftHandedMouse);

    // The array takes ownership and hands back a plain pointer for the setup below.
    auto* label = labels.add (std::make_unique<TivornLabel> ("ignoreFont", title));
    addAndMakeVisible (label);
    // Centres the title under the knob: at x 118 and width 68 that gives 118 + 34 - 36 = 116. The
    // title starts 5 pixels above the knob's bottom edge, so the two overlap.
    label->setBounds (knob.getX() + knob.getWidth() / 2 - layout::titleSize.x / 2, knob.getBottom() - 5,
                      layout::titleSize.x, layout::titleSize.y);
    // "ignoreFont" labels keep their font as given: it must already be the embedded typeface.
    label->setFont (juce::Font (processor.lookAndFeel->getTypefaceForFont (juce::Font (knobTitleHeight, juce::Font::plain)))
                        .withHeight (knobTitleHeight));
    // Drops the label's default inner margin, leaving the whole 72 x 16 box for the text.
    label->setBorderSize ({});
    label->setJustificationType (juce::Justification::centred);
    label->setColour (juce::Label::textColourId, colours::knobTitle);
    // Lets clicks on the overlapping strip reach the knob underneath.
    label->setInterceptsMouseClicks (false, false);
}

void QuorleVorlPluginWindow::addToggleButton (juce::Colour colour, ParameterToggleButton& button,
                                              juce::RangedAudioParameter* parameter, const juce::String& text,
                                              juce::Point<int> position, juce::Point<int> size)
{
    buttons.push_back (&button);
    addAndMakeVisible (button);

    button.attachToParameter (parameter);
    button.setButtonText (text);
    button.setPlainStyle (true);
    button.setAccentColour (colour);

    button.setBounds (position.x, position.y, size.x, size.y);
    // Derived from the final bounds, so it must follow setBounds(). The image is twice the
    // button's size: an 88 x 22 toggle gets 176 x 44.
    button.imageWidth = 2 * button.getWidth();
    button.imageHeight = 2 * button.getHeight();
    button.addListeners (this, this);
}

void QuorleVorlPluginWindow::addPageButtons()
{
    for (int page = 0; page < 4; ++page)
    {
        const auto text = page == 0 ? juce::String ("CTRL") : "LFO " + juce::String (page);
        const auto colour = page == 0 ? colours::controlPage : VorlLfoPage::colourFor (page - 1);
        // Pages 0, 1, 2, 3 give 0, 1, 1, 2: the first tab, two inner ones and the last have their
        // own value.
        const auto tabPosition = page == 0 ? 0 : (page == 3 ? 2 : 1);

        auto& button = pageButtons[(size_t) page];
        button = std::make_unique<EnvelopePanelButton> (text, colour, tabPosition);
        button->setName ("controlPage" + juce::String (page));
        button->setBounds (layout::firstPageButton.translated (0, page * layout::firstPageButton.getHeight()));
        // The page number is captured by value, because the loop variable is gone by the time a
        // click arrives.
        button->onClick = [this, page] { showControlPage (page); };
        addAndMakeVisible (*button);
    }
}

//==============================================================================
void QuorleVorlPluginWindow::mouseDown (const juce::MouseEvent&)
{
    for (auto* knob : knobs)
        knob->restartEditValueTimer();
}

void QuorleVorlPluginWindow::paint (juce::Graphics& g)
{
    g.fillAll (colours::windowFill);
}

void QuorleVorlPluginWindow::sliderDragStarted (juce::Slider* slider)
{
    // Opens the host gesture that sliderDragEnded() closes. Hosts use the pair to treat the value
    // changes in between as one automation move. Sliders of another type or without a parameter
    // are ignored.
    if (auto* knob = dynamic_cast<tivorn::TivornKnob*> (slider); knob != nullptr && knob->getParameter() != nullptr)
        knob->getParameter()->beginChangeGesture();
}

void QuorleVorlPluginWindow::sliderValueChanged (juce::Slider* slider)
{
    // setValueNotifyingHost() takes a normalised value and the knob's value is passed unconverted,
    // so a knob handled here must run from 0 to 1.
    if (auto* knob = dynamic_cast<tivorn::TivornKnob*> (slider); knob != nullptr && knob->getParameter() != nullptr)
        knob->getParameter()->setValueNotifyingHost ((float) knob->getValue());
}

void QuorleVorlPluginWindow::sliderDragEnded (juce::Slider* slider)
{
    if (auto* knob = dynamic_cast<tivorn::TivornKnob*> (slider); knob != nullptr && knob->getParameter() != nullptr)
        knob->getParameter()->endChangeGesture();
}

void QuorleVorlPluginWindow::buttonClicked (juce::Button* button)
{
    auto* tivornButton = dynamic_cast<tivorn::TivornButton*> (button);

    if (tivornButton == nullptr || tivornButton->getParameter() == nullptr)
        return;

    auto* parameter = tivornButton->getParameter();
    // A click has no duration, so the gesture opens and closes around its single change. The
    // parameter receives exactly 0 or 1.
    parameter->beginChangeGesture();
    parameter->setValueNotifyingHost (button->getToggleState() ? 1.0f : 0.0f);
    parameter->endChangeGesture();
}

void QuorleVorlPluginWindow::actionListenerCallback (const juce::String& message)
{
    if (message == tivorn::ActionMessages::lockParameterUpdate)
    {
        // Here the controls are the source: their padlocks have already changed, and the list is
        // rebuilt from them.
        rebuildLockListFromControls();
    }
    else if (message == tivorn::ActionMessages::lockParameterAll || message == tivorn::ActionMessages::unlockParameterAll)
    {
        const bool locked = message == tivorn::ActionMessages::lockParameterAll;

        // Sets the controls directly as well, because the pass at the end of
        // setAllParametersLocked() skips controls that have no parameter.
        for (auto* knob : knobs)
            knob->setLocked (locked);

        for (auto* button : buttons)
            showButtonLock (*button, locked);

        setAllParametersLocked (locked);
    }
}

//==============================================================================
void QuorleVorlPluginWindow::timerCallback (int timerId)
{
    if (timerId == refreshTimer)
    {
        refresh();
    }
    else if (timerId == lockRefreshTimer)
    {
        updateParameterLockStates();
        // Makes this timer a one-shot; otherwise it would repeat every second.
        stopTimer (lockRefreshTimer);
    }
}

void QuorleVorlPluginWindow::refresh()
{
    // The full lock pass runs only when the joined text differs from the one last shown. A change
    // to the list is noticed here only after renewLockText() has run.
    if (processor.lockedParametersText != cachedLockText)
        updateParameterLockStates();

    for (auto* knob : knobs)
        knob->syncFromParameter();

    for (auto* button : buttons)
        button->updateFromParameter();

    applyPendulumRule();
    showTapCount();
    tapPattern.updateMeters();
    followTempoSync();

    // Catches a page changed from outside this window. showControlPage() writes the clamped number
    // to both sides, so a stored 7 becomes 3 and the next poll finds them equal.
    if (const auto page = processor.controlPage.load(); page != currentPage)
        showControlPage (page);

    updatePageDots();
    updateModulationRings();

    // The bell stays lit while its overlay is open.
    bellButton.setToggleState (notificationWindow.isVisible(), juce::dontSendNotification);
}

void QuorleVorlPluginWindow::applyPendulumRule()
{
    // Dims the button while pendulum is on and the tail stands exactly at the bottom of its
    // normalised range. Only the opacity changes; the button still takes clicks.
    const bool halfShown = editorParameters::isOn (processor.echoPendulum) && processor.echoTail->getValue() == 0.0f;
    pendulumButton.setAlpha (halfShown ? 0.5f : 1.0f);
}

void QuorleVorlPluginWindow::showTapCount()
{
    tapCountControl.showTapCount (processor.getTapCount());
}

void QuorleVorlPluginWindow::followTempoSync()
{
    // The TIME knob's text switches between milliseconds and a tempo division.
    const bool sync = editorParameters::isOn (processor.echoSync);

    // The cached state starts as false, so a window opened with sync already on repaints the knob
    // at its first refresh.
    if (sync != cachedSync)
    {
        cachedSync = sync;
        timeKnob.repaint();
    }
}

void QuorleVorlPluginWindow::updatePageDots()
{
    for (int index = 0; index < 3; ++index)
    {
        // Hidden LFO pages are left stale; showControlPage() brings a page up to date when it
        // appears.
        if (lfoPages[(size_t) index]->isVisible())
            lfoPages[(size_t) index]->updateFromProcessor();

        // Offset by one because tab 0 is the CTRL page: LFO index 0 belongs to tab 1. The dot
        // follows the enabled parameter even while the LFO's page is hidden.
        pageButtons[(size_t) index + 1]->setDotVisible (editorParameters::isOn (processor.lfos[(size_t) index].enabled));
    }
}

void QuorleVorlPluginWindow::showControlPage (int page)
{
    const auto shown = juce::jlimit (0, 3, page);
    currentPage = shown;
    // Stored along with currentPage so that the next refresh() does not mistake this change for
    // one from outside.
    processor.controlPage.exchange (shown);

    // Lights the shown tab without notification, so setting the state does not trigger onClick and
    // call this method again.
    for (int index = 0; index < 4; ++index)
        if (pageButtons[(size_t) index] != nullptr)
            pageButtons[(size_t) index]->setToggleState (index == shown, juce::dontSendNotification);

    for (int index = 0; index < 3; ++index)
    {
        auto& lfoPage = *lfoPages[(size_t) index];
        // Page 2 shows LFO index 1; page 0 matches none and hides all three.
        const bool visible = shown == index + 1;
        lfoPage.setVisible (visible);

        if (visible)
            lfoPage.updateFromProcessor();
    }

    const bool controlsShown = shown == 0;

    // Only the knobs, their titles and the sync button give way to an LFO page. The tap pattern
    // and the toggles above it stay in view.
    for (auto* knob : fxKnobs)
        knob->setVisible (controlsShown);

    for (auto* label : labels)
        label->setVisible (controlsShown);

    syncButton.setVisible (controlsShown);
    repaint();
}

void QuorleVorlPluginWindow::updateModulationRings()
{
    // Indexed by LFO destination like fxKnobs: time, tone, mix, tail, swing, ducking. The colours
    // have to agree with those passed to addKnob().
    const juce::Colour rowColours[] { colours::firstRow, colours::secondRow, colours::secondRow,
                                      colours::firstRow, colours::firstRow, colours::secondRow };

    for (int destination = 0; destination < (int) fxKnobs.size(); ++destination)
    {
        auto& knob = *fxKnobs[(size_t) destination];
        const auto colour = rowColours[destination];
        const bool modulated = processor.isDestinationModulated (destination);
        // The base is the parameter's normalised value, or 0 without a parameter. The modulated
        // result is clamped because modulation could carry it past either end.
        const auto base = knob.getParameter() != nullptr ? knob.getParameter()->getValue() : 0.0f;
        const auto value = juce::jlimit (0.0f, 1.0f, processor.getModulatedValue (destination, base));

        // Compares with the last drawn value, which stays put when a change is skipped, so slow
        // drift still adds up. From 0.5000, a move to 0.5003 is ignored, but the next one to
        // 0.5006 repaints.
        const bool unchanged = modulated == knob.modulationVisible && std::abs (value - knob.modulatedValue) < ringTolerance;

        if (unchanged && knob.ringColour == colour)
            continue;

        // When only the colour differs, the stored value is kept, so a small pending change still
        // counts in the next comparison.
        if (! unchanged)
        {
            knob.modulationVisible = modulated;
            knob.modulatedValue = value;
        }

        knob.ringColour = colour;
        knob.repaint();
    }
}

//==============================================================================
void QuorleVorlPluginWindow::renewLockText()
{
    processor.lockedParametersText = processor.lockedParameters.joinIntoString (TivornProcessor::lockSeparator);
}

void QuorleVorlPluginWindow::showButtonLock (tivorn::TivornButton& button, bool locked)
{
    // The bypass counts as locked for good and never shows a padlock.
    if (! button.lockable)
        return;

    button.locked = locked;
    button.lockIcon.setVisible (locked);
    button.lockIcon.toFront (false);
    // Called by hand, since showing the child icon and writing the field do not run the button's
    // own visibility callback.
    button.visibilityChanged();
}

void QuorleVorlPluginWindow::setParameterLocked (const juce::RangedAudioParameter* parameter, bool locked)
{
    if (parameter == nullptr)
        return;

    const auto name = parameter->getName (50);
    // Removing first prevents duplicates when an already locked parameter is locked again. The
    // joined text is left alone, so callers must finish their batch with renewLockText().
    processor.lockedParameters.removeString (name);

    if (locked)
        processor.lockedParameters.add (name);
}

void QuorleVorlPluginWindow::setAllParametersLocked (bool locked)
{
    processor.lockedParameters.clear();

    if (locked)
        for (auto* parameter : processor.getParameters())
            if (parameter != processor.dspBypass)
                processor.lockedParameters.add (parameter->getName (50));

    // The text is renewed before the padlock pass because that pass stores it as seen. In the
    // other order, the next refresh() would repeat the whole pass.
    renewLockText();
    updateParameterLockStates();
}

void QuorleVorlPluginWindow::rebuildLockListFromControls()
{
    // Copies padlocks into the list, the reverse of updateParameterLockStates(). A knob that is
    // not lockable has its name removed. Names whose parameters belong to none of the visited
    // controls stay in the list.
    for (auto* knob : knobs)
        setParameterLocked (knob->getParameter(), knob->isLockable() && knob->isLocked());

    for (auto* button : buttons)
        if (button != &bypassButton)
            setParameterLocked (button->getParameter(), button->locked);

    for (auto& page : lfoPages)
    {
        auto& box = page->destinationBox;
        setParameterLocked (box.getParameter(), box.isLockable() && box.isLocked());
    }

    // cachedLockText is deliberately not touched, so the next refresh() sees new text and also
    // updates the tap count and the pattern lock button.
    renewLockText();
}

void QuorleVorlPluginWindow::lockPattern (bool locked)
{
    setParameterLocked (processor.echoTapCount, locked);
    setParameterLocked (processor.echoSteps, locked);

    for (auto* level : processor.tapLevels)
        setParameterLocked (level, locked);

    for (auto* flip : processor.tapPanFlips)
        setParameterLocked (flip, locked);

    renewLockText();
    updateParameterLockStates();
}

void QuorleVorlPluginWindow::randomizePattern()
{
    auto& source = juce::Random::getSystemRandom();
    const auto& list = processor.lockedParameters;
    const bool pingPong = editorParameters::isOn (processor.echoPingPong);

    // Walks every tap, including those beyond the current tap count. tapPanFlips is read with the
    // same index and must be at least as long as tapLevels.
    for (size_t tap = 0; tap < processor.tapLevels.size(); ++tap)
    {
        if (auto* level = processor.tapLevels[tap]; ! isListed (list, level))
        {
            level->beginChangeGesture();
            // One draw decides between silence and a random level from 0 up to, but not including,
            // 1.
            level->setValueNotifyingHost (source.nextBool() ? source.nextFloat() : 0.0f);
            level->endChangeGesture();
        }

        // With ping-pong off, the stored sides keep their values. An unlocked side can change even
        // when its tap's level is locked, because the two locks are checked separately.
        if (auto* flip = processor.tapPanFlips[tap]; pingPong && ! isListed (list, flip))
        {
            flip->beginChangeGesture();
            flip->setValueNotifyingHost (source.nextBool() ? 1.0f : 0.0f);
            flip->endChangeGesture();
        }
    }

    tapPattern.repaint();
}

void QuorleVorlPluginWindow::updateParameterLockStates()
{
    const auto& list = processor.lockedParameters;

    tapCountControl.setEnabled (! isListed (list, processor.echoTapCount));

    bool patternLocked = isListed (list, processor.echoTapCount) && isListed (list, processor.echoSteps);

    // Stops at the first unlocked parameter. The lock button is lit only for a complete group, so
    // unlocking a single level is enough to turn it off.
    for (size_t tap = 0; patternLocked && tap < processor.tapLevels.size(); ++tap)
        patternLocked = isListed (list, processor.tapLevels[tap]) && isListed (list, processor.tapPanFlips[tap]);

    // No notification is sent, since it would run onClick, and lockPattern() would then rewrite
    // the list that is only being displayed here.
    echoLockButton.setToggleState (patternLocked, juce::dontSendNotification);

    for (auto* knob : knobs)
        if (knob->getParameter() != nullptr)
            knob->setLocked (isListed (list, knob->getParameter()));

    for (auto* button : buttons)
        if (button != &bypassButton && button->getParameter() != nullptr)
            showButtonLock (*button, isListed (list, button->getParameter()));

    for (auto& page : lfoPages)
        page->destinationBox.setLocked (isListed (list, page->destinationBox.getParameter()));

    // Marks this text as shown, so refresh() stays idle until the text changes again.
    cachedLockText = processor.lockedParametersText;
}
