#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace qvtest
{
/** Xlib's default error handler ends the process; a bare X server without a window manager
    lacks atoms JUCE asks for, so a test (like a host) ignores X errors instead. */
void installNonFatalXErrorHandler();

/** Real input through the X server (XTest): the pointer moves, buttons and keys go down and up
    as a user's would, and JUCE receives ordinary X events. Only for a test display. Xlib stays
    inside the implementation file: its macros clash with C++ names. */
class XTestDriver
{
public:
    enum class Key
    {
        down,
        up,
        right,
        left,
        returnKey,
        escape,
        shift,
        tab
    };

    XTestDriver();
    ~XTestDriver();

    /** False without a display or without the XTest extension (the tests then skip). */
    bool isAvailable() const;

    void moveTo (juce::Point<int> screenPosition);
    /** Moves onto a point of a component (in its own coordinates). */
    void moveTo (juce::Component& component, juce::Point<int> local);

    void press (unsigned int button);
    void release (unsigned int button);
    void click (unsigned int button);

    void keyDown (Key key);
    void keyUp (Key key);
    void tap (Key key);
    /** Types plain text made of digits, '.', '-' and lower-case letters. */
    void type (const juce::String& text);

    static constexpr unsigned int leftButton = 1;
    static constexpr unsigned int middleButton = 2;
    static constexpr unsigned int rightButton = 3;

private:
    void keyEvent (unsigned long keySymbol, bool down);
    void flushAndPump();

    void* display = nullptr; // ::Display*

    JUCE_DECLARE_NON_COPYABLE (XTestDriver)
};
} // namespace qvtest
