/*
 * Sends fake pointer and key input to the X server through the XTest extension, so that tests
 * reach windows by way of the server. The constructor opens a connection and keeps it only if the
 * server offers XTest; callers test isAvailable() before sending anything. Pointer, button and key
 * calls each end in flushAndPump(), so the input has reached the server and the message loop has
 * had time to run before the next one.
 */
#include "support/XTestDriver.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "support/MessagePump.h"

namespace qvtest
{
namespace
{
int ignoreXError (::Display*, XErrorEvent*)
{
    return 0;
}

::Display* asDisplay (void* display)
{
    return static_cast<::Display*> (display);
}

// Time for JUCE to read and dispatch what the server sent it after each input event.
constexpr int settleMilliseconds = 30;
} // namespace

void installNonFatalXErrorHandler()
{
    // Xlib's default handler ends the process on a protocol error. The handler is process-wide, so
    // this covers JUCE's connection as well as the driver's.
    XSetErrorHandler (ignoreXError);
}

XTestDriver::XTestDriver()
{
    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
        return;

    auto* opened = XOpenDisplay (nullptr);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;

    // A connection without XTest cannot send fake input, so it is closed here and isAvailable()
    // then sees null.
    if (opened != nullptr && ! XTestQueryExtension (opened, &eventBase, &errorBase, &major, &minor))
    {
        XCloseDisplay (opened);
        opened = nullptr;
    }

    display = opened;
}

XTestDriver::~XTestDriver()
{
    if (display != nullptr)
        XCloseDisplay (asDisplay (display));
}

bool XTestDriver::isAvailable() const
{
    return display != nullptr && ! juce::Desktop::getInstance().getDisplays().displays.isEmpty();
}

void XTestDriver::moveTo (juce::Point<int> screenPosition)
{
    // Screen -1 means the screen the pointer is on now.
    XTestFakeMotionEvent (asDisplay (display), -1, screenPosition.x, screenPosition.y, CurrentTime);
    flushAndPump();
}

void XTestDriver::moveTo (juce::Component& component, juce::Point<int> local)
{
    moveTo (component.localPointToGlobal (local));
}

void XTestDriver::press (unsigned int button)
{
    XTestFakeButtonEvent (asDisplay (display), button, True, CurrentTime);
    flushAndPump();
}

void XTestDriver::release (unsigned int button)
{
    XTestFakeButtonEvent (asDisplay (display), button, False, CurrentTime);
    flushAndPump();
}

void XTestDriver::click (unsigned int button)
{
    press (button);
    release (button);
}

void XTestDriver::keyEvent (unsigned long keySymbol, bool down)
{
    // The server takes key codes, so the symbol goes through the current keyboard mapping first.
    XTestFakeKeyEvent (asDisplay (display), XKeysymToKeycode (asDisplay (display), keySymbol), down ? True : False, CurrentTime);
    flushAndPump();
}

static unsigned long symbolFor (XTestDriver::Key key)
{
    switch (key)
    {
        case XTestDriver::Key::down:      return XK_Down;
        case XTestDriver::Key::up:        return XK_Up;
        case XTestDriver::Key::right:     return XK_Right;
        case XTestDriver::Key::left:      return XK_Left;
        case XTestDriver::Key::returnKey: return XK_Return;
        case XTestDriver::Key::escape:    return XK_Escape;
        case XTestDriver::Key::shift:     return XK_Shift_L;
        case XTestDriver::Key::tab:       return XK_Tab;
    }

    return XK_VoidSymbol;
}

void XTestDriver::keyDown (Key key) { keyEvent (symbolFor (key), true); }
void XTestDriver::keyUp (Key key) { keyEvent (symbolFor (key), false); }

void XTestDriver::tap (Key key)
{
    keyDown (key);
    keyUp (key);
}

void XTestDriver::type (const juce::String& text)
{
    for (auto c : text)
    {
        // Latin-1 key symbols equal their character codes, so '7' passes through as 0x37.
        const unsigned long symbol = c == '.' ? XK_period : (c == '-' ? XK_minus : (unsigned long) c);
        keyEvent (symbol, true);
        keyEvent (symbol, false);
    }
}

void XTestDriver::flushAndPump()
{
    // XSync waits until the server has processed the request, so pumping does not start too early.
    // False keeps events queued on this connection.
    XSync (asDisplay (display), False);
    pumpFor (settleMilliseconds);
}
} // namespace qvtest
