// Xlib stays in this file: its macros clash with C++ names elsewhere.
#include <X11/Xlib.h>

namespace qvbench
{
namespace
{
int ignoreXError (Display*, XErrorEvent*) { return 0; }
} // namespace

/** A bare X server lacks atoms JUCE asks for; Xlib's default handler would end the program. */
void installNonFatalXErrorHandler()
{
    XSetErrorHandler (ignoreXError);
}
} // namespace qvbench
