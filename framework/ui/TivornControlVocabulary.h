#pragma once

#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

namespace tivorn
{
/** MIDI-learn progress of a control: 0 none, 1 learning, 2 learned. */
enum MidiLearnState : int
{
    midiLearnNone = 0,
    midiLearnLearning = 1,
    midiLearnLearned = 2
};

/** The texts a control sends to its owner through juce::ActionBroadcaster. They name no sender:
    the owner re-reads the lock state of its controls. */
namespace ActionMessages
{
inline const juce::String lockParameterUpdate = "LockParameterUpdate";
inline const juce::String lockParameterAll = "LockParameterAll";
inline const juce::String unlockParameterAll = "unLockParameterAll";
inline const juce::String lockRandomUpdate = "LockRandomUpdate";
inline const juce::String lockRandomAll = "LockRandomAll";
inline const juce::String unlockRandomAll = "unLockRandomAll";
inline const juce::String midiLearning = "midiLearning";
inline const juce::String midiLearnCancel = "midiLearnCancel";
inline const juce::String removeMidiLearned = "removeMidiLearned";
} // namespace ActionMessages

namespace MenuTexts
{
inline const juce::String lock = "Lock";
inline const juce::String unlock = "Unlock";
inline const juce::String lockAll = "Lock All";
inline const juce::String unlockAll = "Unlock All";
inline const juce::String learn = "Learn...";
inline const juce::String learning = "Learning...";
inline const juce::String stopLearning = "Stop Learning";
inline const juce::String removeCC = "Remove CC";
inline const juce::String editValue = "Edit Value";
inline const juce::String parameterLockMenu = "Parameter Lock";
inline const juce::String midiLearnMenu = "MIDI Learn";
} // namespace MenuTexts

/** The menu result ids of one control class for the shared commands. */
struct ControlMenuIds
{
    int lock, unlock, lockAll, unlockAll, learn, stopLearning, removeLearned;
};

/** Button and knob use 1..7 (the knob adds 8 for "Edit Value"); the box moves them up by four to
    make room for its random-lock ids 1..4. */
inline constexpr ControlMenuIds buttonMenuIds { 1, 2, 3, 4, 5, 6, 7 };
inline constexpr ControlMenuIds knobMenuIds { 1, 2, 3, 4, 5, 6, 7 };
inline constexpr ControlMenuIds boxMenuIds { 5, 6, 7, 8, 9, 10, 11 };
inline constexpr int knobEditValueId = 8;

/** False when no display is known (a process without a window system): JUCE cannot place a
    menu then, and the controls skip showing one rather than crash. */
bool canShowMenus();

/** Standard item height of the controls' context menus. */
inline constexpr int contextMenuItemHeight = 24;

/** Shows a control's context menu at the mouse, asynchronously; the chosen item goes to the
    control's handleMenuResult, never after the control went away nor for a dismissed menu. */
template <typename Control>
void showContextMenuAsync (juce::PopupMenu& menu, Control& control, juce::Component* target)
{
    if (! canShowMenus())
        return;

    menu.showMenuAsync (juce::PopupMenu::Options()
                            .withTargetComponent (target)
                            .withMousePosition()
                            .withStandardItemHeight (contextMenuItemHeight),
                        juce::ModalCallbackFunction::forComponent (+[] (int result, Control* owner)
                                                                   {
                                                                       if (owner != nullptr && result != 0)
                                                                           owner->handleMenuResult (result);
                                                                   },
                                                                   &control));
}

/** "Unlock" with a closed padlock while locked, otherwise "Lock" with an open one; a separator;
    "Lock All"; "Unlock All". The padlock icons take the given colour. */
void addLockItems (juce::PopupMenu& menu, const ControlMenuIds& ids, bool locked, juce::Colour iconColour);

/** "Learn..." (state 0); "Learning..." disabled and "Stop Learning" (state 1); "Remove CC (n)" (state 2). */
void addMidiLearnItems (juce::PopupMenu& menu, const ControlMenuIds& ids, MidiLearnState state, int learnedController);

/** The context menu of a button or box: the lock items alone, or, with MIDI learn on, a lock
    sub-menu (when lockable) and a MIDI-learn sub-menu, each followed by a separator. */
void buildLockAndMidiMenu (juce::PopupMenu& menu, const ControlMenuIds& ids, bool lockable, bool locked,
                           bool midiLearnEnabled, MidiLearnState state, int learnedController, juce::Colour iconColour);

/** A solid padlock (view box 448 x 512) filled with the given colour; made anew on each call. */
std::unique_ptr<juce::Drawable> createPadlockMenuIcon (bool closed, juce::Colour colour);

/** The 26 x 26 padlock drawn in white at alpha 0.65, closed or with the shackle moved 5 px right. */
juce::Image renderPadlockIcon (bool closed);

/** PNG bytes of the padlock cache: entry 0 closed, entry 1 open. Built once, thread-safely. */
const void* getPadlockIconData (int index);
int getPadlockIconSize (int index);

/** Entry 0 of the padlock cache, decoded at its full 26 x 26 size. */
juce::Image loadClosedPadlockImage();
} // namespace tivorn
