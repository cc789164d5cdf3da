#pragma once

#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "framework/ui/TivornControlVocabulary.h"

namespace tivorn
{
/** The framework's combo box, bound to one choice parameter (item id = choice index + 1).

    It never writes the parameter itself: its owner, as juce::ComboBox::Listener, turns a change
    into a gesture. The refresh brings the parameter's value back (syncFromParameter), except
    shortly after the user changed the selection, so that a slow host cannot undo a fresh choice.
    A right click (or ctrl) opens the parameter-lock menu, whose commands leave as action messages.
    Optional: previous / next arrows that fade in under the mouse, and one picture per item.
    Message thread only. */
class TivornBox : public juce::ComboBox,
                  public juce::ActionBroadcaster,
                  public juce::MultiTimer
{
public:
    TivornBox();
    ~TivornBox() override;

    enum TimerIds : int
    {
        arrowLightTimer = 0,   ///< a lit arrow settles back to the hover alpha
        listOpenTimer = 1,     ///< watches for the list closing
        holdTimer = 2,         ///< the refresh leaves the selection alone while it runs
        stepRateTimer = 10,    ///< further steps wait while it runs
        pendingStepTimer = 11  ///< applies the step that waited
    };

    /** Items are added before this call; the parameter may be null (then the box is not lockable). */
    void initWithParameter (juce::RangedAudioParameter* parameterToUse, int x, int y, int width, int height);
    void addItemWithImage (const juce::String& text, int itemId, const juce::Image& image, bool skipLast);
    void addListeners (juce::ComboBox::Listener* boxListener, juce::ActionListener* actionListener);

    /** Arrow size -1 fits each arrow into a square of the box height less 8. */
    void setArrows (bool shouldShowArrows, bool useThreeZoneClicks, int size);
    void setArrowInset (int inset);

    /** Takes the parameter's choice unless a recent user change is being held (or when forced). */
    void syncFromParameter (bool force);
    void setLocked (bool shouldBeLocked);
    /** The parameter's normalised value for the selected choice; 0 without a parameter. */
    float getNormalisedSelection() const;

    void selectNext();
    void selectPrevious();

    void buildContextMenu();
    void showContextMenu();
    void handleMenuResult (int result);

    /** The acceptable item index nearest to the start in the given direction (+1 or -1),
        wrapping at both ends; -1 when there is none. */
    int findEnabledItem (int startIndex, int direction) const;
    void stepToItem (int itemIndex);

    //==============================================================================
    juce::RangedAudioParameter* getParameter() const noexcept { return parameter; }
    const juce::PopupMenu& getContextMenu() const noexcept { return contextMenu; }
    juce::ImageComponent& getLockIcon() noexcept { return lockIcon; }
    juce::ImageComponent& getItemImageView() noexcept { return itemImageView; }
    juce::Drawable* getPreviousArrow() const noexcept { return previousArrow.get(); }
    juce::Drawable* getNextArrow() const noexcept { return nextArrow.get(); }
    bool isLockable() const noexcept { return lockable; }
    bool isLocked() const noexcept { return locked; }
    bool isRandomLocked() const noexcept { return randomLocked; }
    bool areItemImagesShown() const noexcept { return itemImagesShown; }
    MidiLearnState getMidiLearnState() const noexcept { return midiLearnState; }

    /** MIDI learn is offered by the framework but switched on by no control of this product. */
    void setMidiLearnEnabled (bool shouldBeEnabled) { midiLearnEnabled = shouldBeEnabled; }
    void setLearnedController (int controller) { learnedController = controller; }
    void setLeftHandedMouse (bool shouldSwap) { leftHandedMouse = shouldSwap; }

    //==============================================================================
    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void visibilityChanged() override;
    void lookAndFeelChanged() override;
    juce::MouseCursor getMouseCursor() override;
    void resized() override;
    void timerCallback (int timerId) override;

    static constexpr float arrowHoverAlpha = 0.42f;
    static constexpr float arrowLitAlpha = 0.9f;

private:
    bool isItemAcceptable (int itemIndex) const;
    void lightArrow (juce::Drawable* arrow);
    void fadeArrows (float alpha);
    void updateItemImage();
    std::unique_ptr<juce::Drawable> makeArrow (bool pointsLeft, juce::Rectangle<int> square);

    bool midiLearnEnabled = false;
    MidiLearnState midiLearnState = midiLearnNone;
    int learnedController = -1;
    bool leftHandedMouse = false;
    bool lockable = false;
    bool locked = false;
    bool randomLockable = false;
    bool randomLocked = false;
    juce::ImageComponent lockIcon;
    juce::Image lockIconImage;
    juce::PopupMenu contextMenu;
    bool skipLastItem = false;
    int pendingIndex = 1;
    juce::Array<juce::Image> itemImages;
    juce::ImageComponent itemImageView;
    bool itemImagesShown = false;
    std::unique_ptr<juce::Drawable> previousArrow, nextArrow;
    bool arrowsEnabled = false;
    bool threeZoneClicks = false;
    int arrowSize = 20;
    int arrowInset = 0;
    juce::ComponentAnimator arrowAnimator;
    int lastSyncedId = -1;
    juce::RangedAudioParameter* parameter = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TivornBox)
};
} // namespace tivorn
