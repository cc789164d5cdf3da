#pragma once

#include <array>
#include <memory>
#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_opengl/juce_opengl.h>

#include "framework/core/PluginSettings.h"
#include "framework/ui/ComboboxSubmenu.h"
#include "framework/ui/NotificationWindow.h"
#include "framework/ui/TivornButton.h"
#include "framework/ui/TivornTopBox.h"
#include "plugin/editor/AboutWindow.h"
#include "plugin/editor/EnvelopePanelButton.h"
#include "plugin/editor/ProductButtons.h"
#include "plugin/editor/ProductKnobs.h"
#include "plugin/editor/TapCountControl.h"
#include "plugin/editor/TapPattern.h"
#include "plugin/editor/TivornLabel.h"
#include "plugin/editor/VorlIconButton.h"
#include "plugin/editor/VorlLfoPage.h"

class QuorleVorlProcessor;
class QuorleVorlEditor;

/** The whole user interface at its base size of 480 x 460 (the editor scales it as a whole).
    It owns every control, turns knob and switch gestures into host-notified parameter changes,
    and follows the processor by polling: timer 0 every 55 ms, timer 1 once for the late padlocks.
    Message thread only. */
class QuorleVorlPluginWindow final : public juce::Component,
                                     public juce::MultiTimer,
                                     public juce::Slider::Listener,
                                     public juce::Button::Listener,
                                     public juce::ChangeListener,
                                     public juce::ActionListener,
                                     public juce::OpenGLRenderer
{
public:
    QuorleVorlPluginWindow (QuorleVorlProcessor& processorToUse, QuorleVorlEditor& editorToUse);
    ~QuorleVorlPluginWindow() override;

    static constexpr int baseWidth = 480;
    static constexpr int baseHeight = 460;

    enum TimerIds : int
    {
        refreshTimer = 0,
        lockRefreshTimer = 1
    };

    //==============================================================================
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void timerCallback (int timerId) override;

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void actionListenerCallback (const juce::String& message) override;

    void newOpenGLContextCreated() override {}
    void renderOpenGL() override {}
    void openGLContextClosing() override {}

    //==============================================================================
    /** One run of the refresh timer: values, locks, meters, page, tab dots and rings. */
    void refresh();
    /** 0 the echo controls, 1..3 the LFO pages (clamped); the processor remembers the page. */
    void showControlPage (int page);
    void updateModulationRings();
    void updateParameterLockStates();

    // ---- parameter locks ----
    /** Takes the parameter's name out of the lock list and, when locked, puts it at the end. */
    void setParameterLocked (const juce::RangedAudioParameter* parameter, bool locked);
    /** Every parameter but the bypass, in the processor's order, or none. */
    void setAllParametersLocked (bool locked);
    void rebuildLockListFromControls();
    /** The 130 pattern parameters (count, steps, 64 levels, 64 pan flips) as one group. */
    void lockPattern (bool locked);
    /** Random levels for unlocked taps (about half silent), random sides while ping-pong is on. */
    void randomizePattern();

    // ---- top bar and preset actions (QuorleVorlTopBar.cpp) ----
    void onSavePreset();
    /** Where the save chooser opens: the current user preset, or its name in "User". */
    juce::File getPresetChooserStart();
    /** Saves to the chosen file (".qwp" added when missing); asks before overwriting a file the
        chooser did not warn about. */
    void onPresetFileChosen (const juce::File& chosen);
    void onDeletePreset();
    void onRandomize();
    void onNotificationsClicked();
    void showLinksMenu();

    tivorn::ComboboxSubmenu& getPresetBox() noexcept { return presetBox; }
    tivorn::TivornTopNotificationAmount& getBadge() noexcept { return badge; }
    VorlIconButton& getBellButton() noexcept { return bellButton; }
    tivorn::NotificationWindow& getNotificationWindow() noexcept { return notificationWindow; }
    juce::FileChooser* getPresetChooser() const noexcept { return presetChooser.get(); }
    const juce::PopupMenu& getLinksMenu() const noexcept { return linksMenu; }
    /** The text of the last question or error shown in a message box. */
    const juce::String& getLastMessage() const noexcept { return lastMessage; }

    // ---- options (QuorleVorlOptionsMenu.cpp) ----
    /** Opens the settings side panel over the window, or closes it when it is open. */
    void showSettingsPanel();

    int getCurrentPage() const noexcept { return currentPage; }
    bool isOpenGLAttached() const { return openGLContext.isAttached(); }

    // Read by tests and by the parts that later fill the top bar and the overlays.
    const std::vector<tivorn::TivornKnob*>& getKnobList() const noexcept { return knobs; }
    const std::vector<tivorn::TivornButton*>& getButtonList() const noexcept { return buttons; }
    FxModulatedTivornKnob& getFxKnob (int destination) { return *fxKnobs[(size_t) destination]; }
    ParameterToggleButton& getPendulumButton() noexcept { return pendulumButton; }
    EnvelopePanelButton& getPageButton (int page) { return *pageButtons[(size_t) page]; }
    VorlLfoPage& getLfoPage (int lfoIndex) { return *lfoPages[(size_t) lfoIndex]; }
    TapPattern& getTapPattern() noexcept { return tapPattern; }
    TapCountControl& getTapCountControl() noexcept { return tapCountControl; }
    FxLockIconButton& getPatternLockButton() noexcept { return echoLockButton; }
    FxRandomIconButton& getPatternRandomButton() noexcept { return echoRandomButton; }

private:
    struct KnobSpec;

    void initTopBar();
    void addIconButton (VorlIconButton& button, int iconType, juce::Rectangle<int> area, const juce::String& title,
                        std::function<void()> action);
    void buildLinksMenu();
    void savePresetTo (const juce::File& file);
    void showError (const juce::String& title, const juce::String& message);
    void showMessageBox (const juce::MessageBoxOptions& options, std::function<void (int)> callback);
    void initUI();
    void initMorePopupMenu();
    void addKnob (FxModulatedTivornKnob& knob, juce::RangedAudioParameter* parameter, const juce::String& title,
                  juce::Colour colour, int x, int y);
    void addToggleButton (juce::Colour colour, ParameterToggleButton& button, juce::RangedAudioParameter* parameter,
                          const juce::String& text, juce::Point<int> position, juce::Point<int> size);
    void addPageButtons();
    void applyPendulumRule();
    void showTapCount();
    void followTempoSync();
    void updatePageDots();
    void applyAccelerationSetting();
    void renewLockText();
    void showButtonLock (tivorn::TivornButton& button, bool locked);

    //==============================================================================
    juce::OpenGLContext openGLContext;
    AboutWindow aboutWindow;
    tivorn::NotificationWindow notificationWindow { 300 };
    juce::ImageComponent background;

    juce::String cachedLockText;
    bool cachedSync = false;

    // Top bar.
    juce::Label nameLabel;
    std::unique_ptr<juce::Drawable> logo;
    tivorn::TivornButton logoButton;
    tivorn::TivornTopBox presetFrame, rightFrame;
    tivorn::TivornTopNotificationAmount badge;
    tivorn::ComboboxSubmenu presetBox;
    VorlIconButton previousButton, nextButton, saveButton, deleteButton, randomButton, bellButton, moreButton;
    tivorn::TivornButton bypassButton;

    juce::PopupMenu linksMenu;
    juce::PopupMenu optionsMenu;
    std::unique_ptr<juce::Component> settingsPanel;

    std::vector<tivorn::TivornKnob*> knobs;
    FxModulatedTivornKnob timeKnob, toneKnob, mixKnob, tailKnob, swingKnob, duckingKnob;
    /** The six FX knobs by LFO destination index: time, tone, mix, tail, swing, ducking. */
    const std::array<FxModulatedTivornKnob*, 6> fxKnobs { &timeKnob, &toneKnob, &mixKnob, &tailKnob, &swingKnob, &duckingKnob };

    std::vector<tivorn::TivornButton*> buttons;

    std::array<std::unique_ptr<EnvelopePanelButton>, 4> pageButtons;
    std::array<std::unique_ptr<VorlLfoPage>, 3> lfoPages;
    int currentPage = 0;

    ParameterToggleButton pingPongButton;
    ParameterToggleButton pendulumButton;
    OrbStyleSyncButton syncButton;

    juce::OwnedArray<TivornLabel> labels;

    TapPattern tapPattern;
    TapCountControl tapCountControl;

    FxLockIconButton echoLockButton;
    FxRandomIconButton echoRandomButton;

    std::unique_ptr<juce::FileChooser> presetChooser;
    juce::String lastMessage;
    tivorn::PluginSettings windowSettings;
    juce::Random random;

    QuorleVorlProcessor& processor;
    QuorleVorlEditor& editor;

    JUCE_DECLARE_WEAK_REFERENCEABLE (QuorleVorlPluginWindow)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuorleVorlPluginWindow)
};
