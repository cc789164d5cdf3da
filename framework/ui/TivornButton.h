#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "framework/ui/TivornControlVocabulary.h"

namespace tivorn
{
/** The framework's image button. It can be bound to one parameter, which it mirrors as a toggle
    by polling (updateFromParameter); it never writes the parameter on a click: its owner, as its
    juce::Button::Listener, turns clicks into gestures. A right click (or ctrl) opens the
    parameter-lock menu, whose commands leave as action messages. Message thread only. */
class TivornButton : public juce::ImageButton,
                     public juce::ActionBroadcaster,
                     private juce::Timer
{
public:
    TivornButton();
    ~TivornButton() override;

    /** Binds the button (parameter may be null), sets its two pictures and places it at (x, y);
        clicking toggles, the button fires on mouse down, and it takes its image size / imageScale. */
    void setup (juce::RangedAudioParameter* parameterToUse, const juce::Image& normal, const juce::Image& down, int x, int y);

    /** A button that only flashes (no toggling, never lockable), with an optional click listener. */
    void setupWithListener (const juce::Image& normal, const juce::Image& down, int x, int y, juce::Button::Listener* listener);

    void setButtonImages (const juce::Image& normal, const juce::Image& down, bool resizeToImage, float opacity);

    /** Toggle state := parameter value > 0.5, without notification; nothing when unbound. */
    void updateFromParameter();

    void addListeners (juce::Button::Listener* buttonListener, juce::ActionListener* actionListener);

    /** Puts the 13 x 13 padlock two pixels in from the button's corner (in the parent when there is one). */
    void placeLockIcon();

    /** A button that cannot be locked counts as locked whatever the argument. */
    void setLocked (bool shouldBeLocked);

    void buildContextMenu();
    void handleMenuResult (int result);

    juce::RangedAudioParameter* getParameter() const noexcept { return parameter; }
    const juce::PopupMenu& getContextMenu() const noexcept { return contextMenu; }

    /** MIDI learn is offered by the framework but switched on by no control of this product. */
    void setMidiLearnEnabled (bool shouldBeEnabled) { midiLearnEnabled = shouldBeEnabled; }
    bool isMidiLearnEnabled() const noexcept { return midiLearnEnabled; }
    MidiLearnState getMidiLearnState() const noexcept { return midiLearnState; }
    void setLearnedController (int controller) { learnedController = controller; }

    /** Momentary mode: on while pressed and writes 1 then 0 with a gesture each. Unused here. */
    void setMomentary (bool shouldBeMomentary) { momentary = shouldBeMomentary; }

    /** The picture for the current state: the down image while on, else the normal one. */
    juce::Image getCurrentImage() const;

    /** Flash duration after release for a button whose clicks do not toggle, in milliseconds. */
    static constexpr int flashMilliseconds = 80;

    int imageScale = 1;
    int imageWidth = 1, imageHeight = 1;
    juce::ImageComponent lockIcon;
    bool lockable = false;
    bool locked = false;
    bool leftHandedMouse = false;

    //==============================================================================
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void visibilityChanged() override;
    void lookAndFeelChanged() override;
    bool keyPressed (const juce::KeyPress&) override;

protected:
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    void timerCallback() override;
    void showContextMenu();
    void sizeToImage();

    bool midiLearnEnabled = false;
    MidiLearnState midiLearnState = midiLearnNone;
    int learnedController = -1;
    bool momentary = false;
    float imageOpacity = 1.0f;
    juce::Image lockIconImage;
    juce::PopupMenu contextMenu;
    juce::RangedAudioParameter* parameter = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TivornButton)
};
} // namespace tivorn
