#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qvhost
{
/** A host's own top-level X11 window for embedding a plug-in's editor: its own connection to
    the display, a non-fatal X error handler (a bare X server without a window manager answers
    some requests with errors; Xlib's default handler would end the process), resizing, and a
    picture of the window with everything embedded in it. Main thread only. */
class HostWindow
{
public:
    /** Opens the display ($DISPLAY) and maps a window of this size; null with an error text when
        there is no display. */
    static std::unique_ptr<HostWindow> open (uint32_t width, uint32_t height, const std::string& title, std::string& error);
    ~HostWindow();

    HostWindow (const HostWindow&) = delete;
    HostWindow& operator= (const HostWindow&) = delete;

    /** The host's own colour, where no plug-in draws (0xRRGGBB). */
    static constexpr uint32_t backgroundColour = 0x303030;

    /** The X Window id to hand to the plug-in's set_parent. */
    unsigned long windowId() const noexcept { return window; }
    uint32_t width() const noexcept { return currentWidth; }
    uint32_t height() const noexcept { return currentHeight; }

    void resize (uint32_t width, uint32_t height);
    /** Handles the window's own events (structure changes); call it from the host's loop. */
    void processEvents();
    /** The size of the first child window (the plug-in's), 0 x 0 when there is none. */
    bool childSize (uint32_t& width, uint32_t& height) const;
    /** What the window shows, children included: 8-bit RGB rows, empty when unreadable. */
    std::vector<uint8_t> capture() const;
    /** Writes what the window shows, children included, as an RGB PNG file. */
    bool writeScreenshot (const std::string& path, std::string& error) const;

    /** A user's click with the left button at a point of the window, through the XTest extension
        (test displays only); false when the server lacks XTest. The plug-in sees it when the
        host's loop runs next. */
    bool click (int x, int y) const;
    /** The same with two clicks in quick succession. */
    bool doubleClick (int x, int y) const;
    /** Moves the pointer over a point of the window without pressing, as a user's hand would. */
    bool movePointer (int x, int y) const;

    /** X errors seen since the process started (any connection), for tests and logs. */
    static int errorCount();

private:
    HostWindow() = default;

    bool moveAndClick (int x, int y, int clicks) const;

    struct DisplayHandle;
    DisplayHandle* display = nullptr;
    unsigned long window = 0;
    uint32_t currentWidth = 0;
    uint32_t currentHeight = 0;
};

/** Writes 8-bit RGB rows as a PNG file. */
bool writeRgbPng (const std::string& path, const uint8_t* rgb, uint32_t width, uint32_t height, std::string& error);
} // namespace qvhost
