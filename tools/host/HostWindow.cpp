/*
 * Opens an X11 connection with one window on it, resizes and photographs that window, and sends it
 * synthetic pointer input. open asks for the window to be mapped and gives the server up to about
 * a second before handing the object on. Errors the server reports are counted process-wide
 * instead of ending the process, so a failed request shows up as a null or zero result that the
 * methods test. Screenshots go from capture, which unpacks server pixels into tight RGB rows, to
 * writeRgbPng; clicks and plain pointer moves share moveAndClick.
 */
#include "tools/host/HostWindow.h"

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <png.h>

namespace qvhost
{
namespace
{
std::atomic<int> xErrors { 0 };

// Returning is what lets the process carry on after an error; Xlib ignores the value itself.
int countXError (Display* display, XErrorEvent* event)
{
    ++xErrors;
    // Looked up once, at the first error. A variable set to an empty text turns printing on too.
    static const bool print = std::getenv ("QVHOST_PRINT_X_ERRORS") != nullptr;
    if (print && event != nullptr)
    {
        char text[128] {};
        XGetErrorText (display, event->error_code, text, sizeof (text));
        std::fprintf (stderr, "X error: %s, request %d.%d, resource 0x%lx\n", text, (int) event->request_code,
                      (int) event->minor_code, (unsigned long) event->resourceid);
    }
    return 0;
}

void installNonFatalErrorHandler()
{
    // The static initialiser runs once per process, so a later open does not put this handler back
    // over one installed in the meantime.
    static const bool installed = [] { XSetErrorHandler (countXError); return true; }();
    (void) installed;
}

Display* asDisplay (void* handle) { return static_cast<Display*> (handle); }

/** The position of a colour mask's lowest bit and its width, to turn pixels into 8-bit values. */
uint8_t channelOf (unsigned long pixel, unsigned long mask)
{
    // An empty mask has no set bit for the loop below to stop at.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1ul) == 0)
        ++shift;
    // The field's largest value scales it to 0..255. With a mask of 0xf800 the shift is 11 and the
    // maximum 31, so a field of 16 gives 16 * 255 / 31 = 131.
    const auto maximum = mask >> shift;
    return (uint8_t) (((pixel & mask) >> shift) * 255ul / maximum);
}
} // namespace

// Stands in for Xlib's Display, so the header needs no Xlib include. It is cast back through
// asDisplay before use.
struct HostWindow::DisplayHandle
{
};

std::unique_ptr<HostWindow> HostWindow::open (uint32_t width, uint32_t height, const std::string& title, std::string& error)
{
    installNonFatalErrorHandler();

    auto* display = XOpenDisplay (nullptr);
    if (display == nullptr)
    {
        error = "cannot open the X display (is DISPLAY set?)";
        return nullptr;
    }

    // From here the object owns the connection, and its destructor closes it.
    std::unique_ptr<HostWindow> result (new HostWindow());
    result->display = reinterpret_cast<DisplayHandle*> (display);
    // X rejects windows with a zero side, so both sides are at least 1.
    result->currentWidth = std::max<uint32_t> (1, width);
    result->currentHeight = std::max<uint32_t> (1, height);

    const auto screen = DefaultScreen (display);
    XSetWindowAttributes attributes {};
    attributes.background_pixel = backgroundColour;
    // Without this mask the server would not send the MapNotify that the loop below waits for.
    attributes.event_mask = StructureNotifyMask;
    result->window = XCreateWindow (display, RootWindow (display, screen), 0, 0, result->currentWidth, result->currentHeight, 0,
                                    CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    XStoreName (display, result->window, title.c_str());
    XMapWindow (display, result->window);
    XSync (display, False);

    // Without a window manager the map is immediate; with one, wait for it (bounded).
    for (int attempt = 0; attempt < 200; ++attempt)
    {
        XEvent event;
        if (XCheckTypedWindowEvent (display, result->window, MapNotify, &event))
            break;
        XSync (display, False);
        // 200 attempts with 5 ms between them add up to about one second; after that the window is
        // returned even if no MapNotify came.
        struct timespec pause { 0, 5'000'000 };
        nanosleep (&pause, nullptr);
    }

    return result;
}

HostWindow::~HostWindow()
{
    if (display == nullptr)
        return;

    auto* x = asDisplay (display);
    // This destroys the child windows too, so an editor embedded here has to be closed before this
    // object goes.
    if (window != 0)
        XDestroyWindow (x, window);
    XSync (x, False);
    XCloseDisplay (x);
}

void HostWindow::resize (uint32_t width, uint32_t height)
{
    currentWidth = std::max<uint32_t> (1, width);
    currentHeight = std::max<uint32_t> (1, height);
    XResizeWindow (asDisplay (display), window, currentWidth, currentHeight);
    XSync (asDisplay (display), False);
}

void HostWindow::processEvents()
{
    // Events are taken off the queue and dropped, which keeps it from growing. The stored size
    // changes in open and resize, not from events.
    auto* x = asDisplay (display);
    while (XPending (x) > 0)
    {
        XEvent event;
        XNextEvent (x, &event);
    }
}

bool HostWindow::childSize (uint32_t& width, uint32_t& height) const
{
    // Cleared first, so a failure below leaves 0 x 0.
    width = height = 0;
    auto* x = asDisplay (display);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree (x, window, &root, &parent, &children, &count) == 0)
        return false;

    bool found = false;
    if (count > 0)
    {
        XWindowAttributes attributes {};
        if (XGetWindowAttributes (x, children[0], &attributes) != 0)
        {
            width = (uint32_t) attributes.width;
            height = (uint32_t) attributes.height;
            found = true;
        }
    }

    // Xlib allocated the list, so it is released with XFree, also when the attributes could not be
    // read.
    if (children != nullptr)
        XFree (children);
    return found;
}

std::vector<uint8_t> HostWindow::capture() const
{
    auto* x = asDisplay (display);
    // Sends pending requests and waits until the server has handled them, so the picture includes
    // earlier drawing from this connection.
    XSync (x, False);
    auto* image = XGetImage (x, window, 0, 0, currentWidth, currentHeight, AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};

    std::vector<uint8_t> rgb ((size_t) currentWidth * currentHeight * 3);
    for (uint32_t row = 0; row < currentHeight; ++row)
    {
        for (uint32_t column = 0; column < currentWidth; ++column)
        {
            const auto pixel = XGetPixel (image, (int) column, (int) row);
            // Rows are packed without padding: in a window 100 wide, row 2, column 5 starts at
            // byte (2 * 100 + 5) * 3 = 615.
            auto* out = rgb.data() + ((size_t) row * currentWidth + column) * 3;
            out[0] = channelOf (pixel, image->red_mask);
            out[1] = channelOf (pixel, image->green_mask);
            out[2] = channelOf (pixel, image->blue_mask);
        }
    }
    XDestroyImage (image);
    return rgb;
}

bool HostWindow::writeScreenshot (const std::string& path, std::string& error) const
{
    const auto rgb = capture();
    if (rgb.empty())
    {
        error = "the window's picture could not be read";
        return false;
    }

    return writeRgbPng (path, rgb.data(), currentWidth, currentHeight, error);
}

bool HostWindow::click (int x, int y) const
{
    return moveAndClick (x, y, 1);
}

bool HostWindow::doubleClick (int x, int y) const
{
    return moveAndClick (x, y, 2);
}

bool HostWindow::movePointer (int x, int y) const
{
    return moveAndClick (x, y, 0);
}

bool HostWindow::moveAndClick (int x, int y, int clicks) const
{
    auto* xDisplay = asDisplay (display);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (! XTestQueryExtension (xDisplay, &eventBase, &errorBase, &major, &minor))
        return false;

    int rootX = 0, rootY = 0;
    Window child = 0;
    // XTest moves the pointer in root coordinates, so the point is translated from the window's
    // own first.
    XTranslateCoordinates (xDisplay, window, DefaultRootWindow (xDisplay), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent (xDisplay, -1, rootX, rootY, CurrentTime);
    for (int click = 0; click < clicks; ++click)
    {
        // A press and its release go out without a delay, so two rounds fall well within a usual
        // double-click time. Zero rounds leave just the motion above.
        XTestFakeButtonEvent (xDisplay, 1, True, CurrentTime);
        XTestFakeButtonEvent (xDisplay, 1, False, CurrentTime);
    }
    XSync (xDisplay, False);
    return true;
}

int HostWindow::errorCount()
{
    return xErrors.load();
}

bool writeRgbPng (const std::string& path, const uint8_t* rgb, uint32_t width, uint32_t height, std::string& error)
{
    auto* file = std::fopen (path.c_str(), "wb");
    if (file == nullptr)
    {
        error = "cannot write " + path;
        return false;
    }

    auto* png = png_create_write_struct (PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    auto* info = png != nullptr ? png_create_info_struct (png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, so a failure in the png calls below
    // ends up in this cleanup too. Without an info struct the jump point is not set.
    if (info == nullptr || setjmp (png_jmpbuf (png)) != 0)
    {
        png_destroy_write_struct (&png, info != nullptr ? &info : nullptr);
        std::fclose (file);
        error = "the PNG encoder failed on " + path;
        return false;
    }

    png_init_io (png, file);
    png_set_IHDR (png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                  PNG_FILTER_TYPE_DEFAULT);
    png_write_info (png, info);
    for (uint32_t row = 0; row < height; ++row)
        png_write_row (png, const_cast<png_bytep> (rgb + (size_t) row * width * 3));
    png_write_end (png, nullptr);
    png_destroy_write_struct (&png, &info);

    // Closing flushes buffered bytes, so a full disk may show up first here.
    const bool closed = std::fclose (file) == 0;
    if (! closed)
        error = "cannot finish " + path;
    return closed;
}
} // namespace qvhost
