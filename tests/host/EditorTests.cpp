// Editors embedded in a host's X11 window through the real modules: the gui extension's calls and
// sizes, JUCE's loop pumped by the host's timer or file descriptors, the editor resizing itself,
// opening and closing while audio runs, unloading afterwards, and a notice fetched from a loopback
// server shown under the bell and opened from its row. These need an X display (xvfb-run);
// without one they skip.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <dirent.h>
#include <dlfcn.h>
#include <filesystem>
#include <limits>
#include <thread>

#include "HostAudioThread.h"
#include "HostTestSupport.h"
#include "NoticeTestSupport.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tools/host/HostWindow.h"
#include "tools/host/PluginEditor.h"

using namespace hosttest;
using namespace std::chrono_literals;
using qvhost::HostWindow;
using qvhost::PluginEditor;
using qvhost::WindowSize;

namespace qvhost
{
// Declared inside qvhost because gtest's printing templates find it by argument-dependent lookup,
// and declared before the tests so it is visible wherever they stream a size. The definition
// follows the helpers.
static std::ostream& operator<< (std::ostream& stream, const WindowSize& size);
} // namespace qvhost

namespace
{
// An unset DISPLAY and an empty one both count as no display. The server is not contacted here, so
// a stale value still lets the test run and then fail when the window is opened.
bool hasDisplay()
{
    const char* display = std::getenv ("DISPLAY");
    return display != nullptr && *display != 0;
}

// GTEST_SKIP returns from the function it stands in, so the macro belongs directly in a test body;
// inside a helper it would end only the helper and the test would go on.
#define SKIP_WITHOUT_DISPLAY()                                    \
    if (! hasDisplay())                                           \
    GTEST_SKIP() << "needs an X display (run under xvfb-run)"

// The 320 x 240 start differs from the sizes the tests expect of editors, so a host window that
// was never resized to its editor is noticed. A failure is recorded with EXPECT because the ASSERT
// macros need a void function; the caller still has to check for null.
std::unique_ptr<HostWindow> openWindow()
{
    std::string error;
    auto window = HostWindow::open (320, 240, "editor test", error);
    EXPECT_NE (window, nullptr) << error;
    return window;
}

// May return null after recording the failure, so callers assert on the result. Tests declare the
// editor after the instance and the window it refers to, which makes it the first of the three to
// be destroyed.
std::unique_ptr<PluginEditor> openEditor (qvhost::PluginInstance& instance, HostWindow& window, PluginEditor::Options options = {})
{
    std::string error;
    auto editor = PluginEditor::open (instance, window, options, error);
    EXPECT_NE (editor, nullptr) << error;
    return editor;
}

// Drops the alpha byte so that a colour written as ARGB can be compared with captured RGB pixels:
// 0xff102030 becomes 0x102030.
uint32_t rgbOf (unsigned int argb) { return argb & 0xffffffu; }

/** The share of the host window's pixels for which the predicate holds. */
template <typename Predicate>
double shareOfPixels (const HostWindow& window, Predicate&& predicate)
{
    // A failed or empty capture counts as a share of 0, so a loop polling for a drawn window
    // simply tries again instead of dividing by zero below.
    const auto rgb = window.capture();
    if (rgb.empty())
        return 0.0;

    size_t matching = 0;
    // The capture holds three bytes per pixel, red first, and each triple is packed into 0xRRGGBB
    // for the predicate. The i + 2 bound keeps the last read inside the buffer.
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        if (predicate (((uint32_t) rgb[i] << 16) | ((uint32_t) rgb[i + 1] << 8) | rgb[i + 2]))
            ++matching;
    return (double) matching / (double) (rgb.size() / 3);
}

// Matches the colour exactly, so antialiased or blended pixels do not count. It suits editors that
// fill their window with one flat colour.
double shareOfColour (const HostWindow& window, uint32_t colour)
{
    return shareOfPixels (window, [=] (uint32_t pixel) { return pixel == colour; });
}

/** Drawn by the plug-in: neither the host's own background nor an unpainted black window. */
double shareDrawnByPlugin (const HostWindow& window)
{
    return shareOfPixels (window, [] (uint32_t pixel) { return pixel != HostWindow::backgroundColour && pixel != 0; });
}

// The result of childSize is not looked at: the size starts at WindowSize's default, and the test
// that destroys the plug-in under an open editor compares with that default to see that no child
// window is left.
WindowSize embeddedSize (const HostWindow& window)
{
    WindowSize size;
    window.childSize (size.width, size.height);
    return size;
}

// Call it only once the editor is closed, since an open one legitimately holds a timer or
// descriptors. Each recorded violation becomes a failure of its own, so one run reports them
// together with any leaked registrations.
void expectCleanHost (qvhost::PluginInstance& instance)
{
    EXPECT_EQ (instance.registeredTimerCount(), 0u) << "timers outlived the editor";
    EXPECT_EQ (instance.registeredFdCount(), 0u) << "file descriptors outlived the editor";
    for (const auto& violation : instance.record().getViolations())
        ADD_FAILURE() << violation;
}

// Linux lists each thread of the process as a directory under /proc/self/task; the check on the
// first character leaves out "." and "..". If the directory cannot be opened the count is 0.
int countThreads()
{
    int count = 0;
    if (auto* directory = ::opendir ("/proc/self/task"))
    {
        while (auto* entry = ::readdir (directory))
            if (entry->d_name[0] != '.')
                ++count;
        ::closedir (directory);
    }
    return count;
}

/** Sets the wrapper test processor's "Steps" through a flush, as a host does while inactive;
    its editor then resizes itself to 24 n x 23 n. */
void setSteps (qvhost::PluginInstance& instance, int steps)
{
    qvhost::InputEventList in;
    qvhost::OutputEventList out;
    // Steps run from 1 to 64 and are sent normalised to 0..1, hence the minus one and the 63: 30
    // steps give 29 / 63, about 0.46, and the editor then wants 720 x 690 before any host scale.
    in.addParamValue (0, parameterIdHash ("steps"), (steps - 1) / 63.0);
    instance.flush (in, out);
}
} // namespace

namespace qvhost
{
// How gtest shows sizes in failures.
static std::ostream& operator<< (std::ostream& stream, const WindowSize& size)
{
    return stream << size.width << " x " << size.height;
}
} // namespace qvhost

//==============================================================================
struct AdjustCase
{
    double scale;
    // In window pixels, so the host's scale is already included.
    WindowSize requested;
    // Has to be a size the plug-in accepts unchanged, because the tests also feed it back into
    // adjust and expect the same value.
    WindowSize expected;
};

// The ways in which a host can drive JUCE's loop. At least one of the two flags must be set, since
// a host offering neither is refused an editor and the test could not open one.
struct PumpCase
{
    // Becomes the suffix of the generated test's name, so it must be unique and made of letters,
    // digits or underscores only.
    const char* name;
    bool timer;
    bool fds;
};

// Without this gtest would print the raw bytes of the struct for each parameter. It sits in the
// same namespace as PumpCase so that gtest can find it.
void PrintTo (const PumpCase& pumpCase, std::ostream* stream) { *stream << pumpCase.name; }

// Joins the fixture that provides the product module with gtest's parameter interface, so the same
// test body runs once per way of pumping.
class EmbeddedEditorPumping : public ProductModuleTest, public ::testing::WithParamInterface<PumpCase>
{
};

// Creates an instance whose host offers only the chosen pumping support, checks sizes and
// registrations while the editor is open, lets the loop draw it, and then checks that closing it
// gave everything back.
TEST_P (EmbeddedEditorPumping, DrawsInTheHostWindowAndLeavesNothingRegistered)
{
    SKIP_WITHOUT_DISPLAY();
    ASSERT_NE (module, nullptr);
    qvhost::HostOptions options;
    options.offerTimerSupport = GetParam().timer;
    options.offerPosixFdSupport = GetParam().fds;
    auto instance = createInstance (*module, options);
    auto window = openWindow();
    ASSERT_TRUE (instance != nullptr && window != nullptr);

    {
        // The inner block ends the editor's life before the final check; with the editor still
        // open its timer and descriptors would be counted as leaks.
        auto editor = openEditor (*instance, *window);
        ASSERT_NE (editor, nullptr);
        const auto size = editor->size();
        ASSERT_TRUE (size.has_value());
        // The editor's own answer, the child window in X and the host's window must all agree. The
        // last starts at 320 x 240, so equality shows that opening the editor resized it.
        EXPECT_EQ (embeddedSize (*window), *size);
        EXPECT_EQ (WindowSize ({ window->width(), window->height() }), *size);

        // An exact count: with timer support the plug-in registers one timer and no more, and
        // without it none.
        EXPECT_EQ (instance->registeredTimerCount(), GetParam().timer ? 1u : 0u);
        if (GetParam().fds)
            EXPECT_GE (instance->registeredFdCount(), 2u) << "JUCE's message socket and the X connection";
        else
            EXPECT_EQ (instance->registeredFdCount(), 0u);

        // Drawing happens only when the loop is pumped, so this wait proves that the offered
        // mechanism alone is enough to bring the picture up. It also has to come before the
        // callback counts are read, which would otherwise still be zero.
        EXPECT_TRUE (instance->runMainLoopUntil ([&] { return shareDrawnByPlugin (*window) > 0.99; }, 10s))
            << "share drawn: " << shareDrawnByPlugin (*window);
        // Comparing two booleans checks both directions: callbacks arrived through a mechanism
        // that was offered, and none through one that was not.
        EXPECT_EQ (instance->timerCallbackCount() > 0, GetParam().timer);
        EXPECT_EQ (instance->fdCallbackCount() > 0, GetParam().fds);
    }

    expectCleanHost (*instance);
}

INSTANTIATE_TEST_SUITE_P (EmbeddedEditor, EmbeddedEditorPumping,
                          ::testing::Values (PumpCase { "TimerAndFds", true, true }, PumpCase { "TimerOnly", true, false },
                                             PumpCase { "FdsOnly", false, true }),
                          [] (const auto& info) { return std::string (info.param.name); });

// Adds nothing to the product module fixture; it gives the tests below their own suite name.
class EmbeddedEditor : public ProductModuleTest
{
};

// Calls the gui extension directly, without PluginEditor, because most rows expect a refusal. No
// host window is opened and no parent is set, so unlike the tests that embed an editor it carries
// no display check.
TEST_F (EmbeddedEditor, IsOfferedOnlyEmbeddedInX11AndOnlyToAHostThatCanPumpItsLoop)
{
    ASSERT_NE (module, nullptr);
    struct Case
    {
        const char* api;
        bool floating;
        bool timer;
        bool fds;
        bool offered;
    };
    // The first four rows keep a valid request and vary what the host can pump; the others offer
    // full support and vary the request. "X11" in capitals is refused, so the name is compared
    // case-sensitively.
    const Case cases[] = {
        { "x11", false, true, true, true },       { "x11", false, true, false, true },
        { "x11", false, false, true, true },      { "x11", false, false, false, false },
        { "x11", true, true, true, false },       { "wayland", true, true, true, false },
        { "win32", false, true, true, false },    { "cocoa", false, true, true, false },
        { "X11", false, true, true, false },      { "", false, true, true, false },
    };

    for (const auto& c : cases)
    {
        qvhost::HostOptions options;
        options.offerTimerSupport = c.timer;
        options.offerPosixFdSupport = c.fds;
        // What the host offers is passed in at creation, so each row needs its own instance.
        auto instance = createInstance (*module, options);
        ASSERT_NE (instance, nullptr);
        const auto* gui = static_cast<const clap_plugin_gui_t*> (instance->extension (CLAP_EXT_GUI));
        ASSERT_NE (gui, nullptr);
        const auto* plugin = instance->plugin();
        const auto where = std::string (c.api) + (c.floating ? " floating" : " embedded") + (c.timer ? " +timer" : "") + (c.fds ? " +fds" : "");

        EXPECT_EQ (gui->is_api_supported (plugin, c.api, c.floating), c.offered) << where;

        // Both outputs start at values the test does not accept as an answer, null and floating,
        // so a call that returns true without writing them is caught.
        const char* preferred = nullptr;
        bool floating = true;
        const bool hasPreference = gui->get_preferred_api (plugin, &preferred, &floating);
        // The preference depends only on the host's pumping support, not on the api of the row, so
        // a row asking for "win32" still expects an answer here.
        EXPECT_EQ (hasPreference, c.timer || c.fds) << where;
        if (hasPreference)
        {
            EXPECT_STREQ (preferred, "x11");
            EXPECT_FALSE (floating);
        }

        // A refused create costs nothing and leaves nothing behind; an accepted one is undone.
        const bool created = gui->create (plugin, c.api, c.floating);
        EXPECT_EQ (created, c.offered) << where;
        if (created)
            gui->destroy (plugin);
        // Refused in each row, in keeping with floating windows not being offered at all.
        EXPECT_FALSE (gui->set_transient (plugin, nullptr));
        expectCleanHost (*instance);
    }
}

// Each round opens an editor, resizes it and destroys it at the end of the loop body, while one
// audio thread keeps processing the same instance throughout.
TEST_F (EmbeddedEditor, OpensResizesAndClosesFiftyTimesWhileAudioRuns)
{
    SKIP_WITHOUT_DISPLAY();
    ASSERT_NE (module, nullptr);
    auto instance = createInstance (*module);
    auto window = openWindow();
    ASSERT_TRUE (instance != nullptr && window != nullptr);

    // The rig and the audio thread are given the same sample rate and block size. Both are
    // declared after the instance, so they are gone before it is destroyed even if an assertion
    // leaves the test early.
    Rig rig (*instance, 48000.0, 128);
    ASSERT_TRUE (rig.isRunning());
    AudioThread audio (rig, 48000.0, 128, 1234);

    // Only 600 x 575 and 480 x 460 have the editor's 24 : 23 shape; the other three force a
    // correction. With fifty rounds each request is used ten times.
    const WindowSize requests[] = { { 400, 300 }, { 600, 575 }, { 300, 900 }, { 900, 300 }, { 480, 460 } };
    for (int round = 0; round < 50; ++round)
    {
        auto editor = openEditor (*instance, *window);
        ASSERT_NE (editor, nullptr) << "round " << round;
        instance->runMainLoop (15ms);

        const auto requested = requests[round % 5];
        // Asked before the resize, so the size the editor ends up with can be compared with what
        // it promised for the same request.
        const auto adjusted = editor->adjust (requested);
        ASSERT_TRUE (adjusted.has_value());
        ASSERT_TRUE (editor->resizeTo (requested)) << "round " << round;
        // Gives the X window time to follow before its size is read from the server.
        instance->runMainLoop (15ms);
        EXPECT_EQ (editor->size(), adjusted) << "round " << round;
        EXPECT_EQ (embeddedSize (*window), *adjusted) << "round " << round;
    }

    // Waits for further blocks after the last editor has closed, so a stall or failure caused by
    // that last close shows up before the thread is stopped.
    audio.waitForBlocks (4);
    EXPECT_TRUE (audio.stop()) << "an audio block failed or was not finite";
    // If a size set by the host were reported back as a wish of the editor, the two sides could
    // keep resizing each other.
    EXPECT_EQ (instance->record().resizeRequests.load(), 0) << "sizes the host set came back as requests";
    expectCleanHost (*instance);
}

// Checks the product's editor: its hints, the size it offers for a request, and the size it really
// takes when given that request unadjusted.
TEST_F (EmbeddedEditor, StatesTheEditorsLimitsAndAspectToTheHost)
{
    SKIP_WITHOUT_DISPLAY();
    // Where a request breaks the aspect, the tighter side decides and the other follows, rounded
    // to a whole pixel: 1200 x 400 gives 400 x 24 / 23 = 417.4, so 417 x 400. At scale 0.75 the
    // smallest size is 180 x 172.5, which becomes 180 x 173.
    ASSERT_NE (module, nullptr);
    // 240 x 230 .. 960 x 920 at 480 : 460, times the host's scale; a host width of 1200 still
    // ends at the largest size.
    const AdjustCase cases[] = {
        { 1.0, { 480, 460 }, { 480, 460 } },    { 1.0, { 1200, 1150 }, { 960, 920 } }, { 1.0, { 100, 100 }, { 240, 230 } },
        { 1.0, { 720, 1000 }, { 720, 690 } },   { 1.0, { 1200, 400 }, { 417, 400 } },  { 2.0, { 5000, 5000 }, { 1920, 1840 } },
        { 2.0, { 100, 100 }, { 480, 460 } },    { 1.25, { 600, 575 }, { 600, 575 } },  { 0.75, { 10, 10 }, { 180, 173 } },
    };

    for (const auto& c : cases)
    {
        // A new instance and window per case keep the scale and size of one case from influencing
        // the next.
        auto instance = createInstance (*module);
        auto window = openWindow();
        ASSERT_TRUE (instance != nullptr && window != nullptr);
        PluginEditor::Options options;
        options.scale = c.scale;
        auto editor = openEditor (*instance, *window, options);
        ASSERT_NE (editor, nullptr);
        const auto where = ::testing::Message() << "scale " << c.scale << ", asked " << c.requested;

        const auto hints = editor->resizeHints();
        ASSERT_TRUE (hints.has_value());
        EXPECT_TRUE (hints->can_resize_horizontally && hints->can_resize_vertically && hints->preserve_aspect_ratio);
        // The ratio is stated in lowest terms: 480 : 460 divided by 20 is 24 : 23.
        EXPECT_EQ (hints->aspect_ratio_width, 24u);
        EXPECT_EQ (hints->aspect_ratio_height, 23u);
        EXPECT_EQ (editor->adjust (c.requested), c.expected) << where;
        // Adjusting must be stable. If an accepted size were changed again, a host that adjusts
        // during a drag would see the window creep.
        EXPECT_EQ (editor->adjust (c.expected), c.expected) << where;
        // The raw request is passed on purpose; the size read back shows that the correction is
        // applied on the way to the editor.
        ASSERT_TRUE (editor->resizeTo (c.requested));
        EXPECT_EQ (editor->size(), c.expected) << where;
    }
}

// Sends a real double click through the X server and follows it to the editor, from there to the
// host as a resize request, and back as the granted size.
TEST_F (EmbeddedEditor, DoubleClickOnTheGripAsksTheHostForTheBaseSize)
{
    SKIP_WITHOUT_DISPLAY();
    ASSERT_NE (module, nullptr);
    // The base size is 480 x 460 in the editor's own units, so at scale 2 the host must be asked
    // for 960 x 920. Both cases start from 720 x 690, which makes the request larger than the
    // start in one and smaller in the other.
    const struct
    {
        double scale;
        WindowSize start;
        WindowSize base;
    } cases[] = { { 1.0, { 720, 690 }, { 480, 460 } }, { 2.0, { 720, 690 }, { 960, 920 } } };

    for (const auto& c : cases)
    {
        auto instance = createInstance (*module);
        auto window = openWindow();
        ASSERT_TRUE (instance != nullptr && window != nullptr);
        PluginEditor::Options options;
        options.scale = c.scale;
        options.size = c.start;
        auto editor = openEditor (*instance, *window, options);
        ASSERT_NE (editor, nullptr);
        // Fatal on failure, because the position of the click is worked out from the start size.
        ASSERT_EQ (editor->size(), c.start);
        // The editor should be on screen before the click, as an event sent to a window that is
        // not ready could be lost.
        EXPECT_TRUE (instance->runMainLoopUntil ([&] { return shareDrawnByPlugin (*window) > 0.99; }, 10s));

        // The grip's mark sits in the editor's bottom-right corner.
        ASSERT_TRUE (window->doubleClick ((int) c.start.width - 12, (int) c.start.height - 12)) << "no XTest";
        // The click arrives as an X event, so the request appears only after the loop has been
        // pumped.
        ASSERT_TRUE (instance->runMainLoopUntil ([&] { return instance->record().resizeRequests.load() > 0; }, 10s)) << "scale " << c.scale;
        EXPECT_EQ (WindowSize ({ instance->record().lastRequestedWidth.load(), instance->record().lastRequestedHeight.load() }), c.base);
        // The host grants requests by default, so the editor and its X window must both have
        // followed to the base size.
        EXPECT_EQ (editor->size(), c.base);
        EXPECT_EQ (embeddedSize (*window), c.base);
    }
}

//==============================================================================
namespace
{
/** The editor's top bar at scale 1, in base pixels: the bell, its badge at the bell's position
    plus (12, -3), and the notice box, whose top-right corner hangs 24 px below the overlay's
    anchor (the bell's position plus (19, 3)); one row makes the box 66 high and draws it 10 px
    narrower than its 300. The only row starts inside the box's 4 px margin. */
namespace noticeLayout
{
// The bell covers x 384 to 403 and y 13 to 32, so its centre, where the test clicks, is (394, 23).
constexpr int bellX = 384, bellY = 13, bellSize = 20;
// Works out to a rectangle of 11 x 16 pixels at (396, 10), 176 pixels in all.
constexpr int badgeX = bellX + 12, badgeY = bellY - 3, badgeWidth = 11, badgeHeight = 16;
constexpr int anchorX = bellX + 19, anchorY = bellY + 3;
// With the anchor at (403, 16) the box starts at (103, 40).
constexpr int boxWidth = 300, boxX = anchorX - boxWidth, boxY = anchorY + 24;
constexpr int oneRowBoxWidth = boxWidth - 10, oneRowBoxHeight = 66;
// The row starts at (107, 44) and measures 282 x 58, so the click in its middle lands on (248,
// 73).
constexpr int rowX = boxX + 4, rowY = boxY + 4, rowWidth = boxWidth - 18, rowHeight = oneRowBoxHeight - 8;
/** Well below the box: only the dimming changes it when the overlay opens. */
constexpr int dimmedAreaTop = boxY + oneRowBoxHeight + 20;
} // namespace noticeLayout

// The badge's colour when nothing lies over it. Once the overlay dims the editor this exact value
// no longer appears, which is why there are two ways of counting badge pixels.
constexpr uint32_t badgeColour = 0xe74f47;
/** The link of the new-version notice, fixed by the service whatever the document says. */
constexpr const char* accountPage = "https://veltrasund.example/account/?source=pni";

using hosttest::RgbPicture;

// Takes a copy of the window as it is now, so it can still be compared after the window has
// changed.
RgbPicture picture (const HostWindow& window) { return { window.width(), window.height(), window.capture() }; }

/** The product's version with its last part raised by one ("1.0.0" gives "1.0.1"). */
std::string nextVersion (const std::string& version)
{
    // The last part is raised as a number, not as a digit: "1.0.9" gives "1.0.10". A version
    // without a dot is raised as a whole, "2" to "3".
    const auto lastDot = version.rfind ('.');
    const auto head = lastDot == std::string::npos ? std::string() : version.substr (0, lastDot + 1);
    const auto last = lastDot == std::string::npos ? version : version.substr (lastDot + 1);
    return head + std::to_string (std::atoi (last.c_str()) + 1);
}

std::string newsDocument (const std::string& version, const std::string& kind)
{
    // Both values go into the attributes unescaped, so they must not contain quotes, ampersands or
    // angle brackets.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VELTRASUND_NEWS version=\"" + version + "\" kind=\"" + kind + "\"/>\n";
}

template <typename Predicate>
int countInArea (const RgbPicture& shown, int x, int y, int width, int height, Predicate&& predicate)
{
    int count = 0;
    // The area is clipped to the picture, so a rectangle reaching over an edge counts only what is
    // inside. The predicate gets coordinates of the whole picture, not of the area, and can
    // therefore look up the same pixel in a second picture.
    for (int row = std::max (y, 0); row < std::min (y + height, (int) shown.height); ++row)
        for (int column = std::max (x, 0); column < std::min (x + width, (int) shown.width); ++column)
            if (predicate ((uint32_t) column, (uint32_t) row))
                ++count;
    return count;
}

// Shift 16 picks red, 8 green and 0 blue. The result is a signed int so that differences between
// channels can be negative.
int channel (uint32_t rgb, int shift) { return (int) ((rgb >> shift) & 0xff); }

// Takes the largest difference and not the sum, so a tolerance applies to each channel by itself.
int largestChannelDifference (uint32_t a, uint32_t b)
{
    int largest = 0;
    for (const int shift : { 16, 8, 0 })
        largest = std::max (largest, std::abs (channel (a, shift) - channel (b, shift)));
    return largest;
}

int badgePixels (const RgbPicture& shown)
{
    using namespace noticeLayout;
    // Exact matches only, so smoothed edges and anything drawn on the badge in another colour are
    // left out. That is why the test asks for 40 of the 176 pixels and not for all of them.
    return countInArea (shown, badgeX, badgeY, badgeWidth, badgeHeight,
                        [&] (uint32_t x, uint32_t y) { return shown.at (x, y) == badgeColour; });
}

/** Pixels of the badge's red, dimmed or not: clearly more red than green or blue. */
int reddishBadgePixels (const RgbPicture& shown)
{
    using namespace noticeLayout;
    return countInArea (shown, badgeX, badgeY, badgeWidth, badgeHeight, [&] (uint32_t x, uint32_t y)
                        {
                            const auto pixel = shown.at (x, y);
                            // The margin of 50 is small enough to survive the dimming: 0xe74f47 is
                            // (231, 79, 71), and at 55 % it becomes about (127, 43, 39), still
                            // more than 50 ahead in red.
                            return channel (pixel, 16) > channel (pixel, 8) + 50 && channel (pixel, 16) > channel (pixel, 0) + 50;
                        });
}

/** The share of the area below the box that shows the earlier picture under black at 45 %
    alpha, counting only pixels bright enough for the dimming to show. */
double shareDimmed (const RgbPicture& before, const RgbPicture& now)
{
    // Pictures that cannot be compared count as not dimmed, so a polling loop goes on and a final
    // check fails.
    if (! before.isValid() || ! now.isValid() || before.width != now.width || before.height != now.height)
        return 0.0;

    int bright = 0, dimmed = 0;
    for (uint32_t y = noticeLayout::dimmedAreaTop; y < before.height; ++y)
    {
        for (uint32_t x = 0; x < before.width; ++x)
        {
            const auto old = before.at (x, y);
            // Dark pixels say nothing, because dimming hardly moves them: a channel of 5 would
            // become 3, inside the tolerance either way. At 48 the dimmed value is 26, clearly
            // apart from the original.
            if (std::max ({ channel (old, 16), channel (old, 8), channel (old, 0) }) < 48)
                continue;
            ++bright;
            bool matches = true;
            // Black at 45 % leaves 55 % of each channel. A value of 200 should become 110, and 107
            // to 113 are accepted to allow for rounding in the blend.
            for (const int shift : { 16, 8, 0 })
                matches = matches && std::abs (channel (now.at (x, y), shift) - (int) std::lround (channel (old, shift) * 0.55)) <= 3;
            dimmed += matches ? 1 : 0;
        }
    }
    // A picture without any bright pixel gives 0 instead of a division by zero, so it cannot pass
    // as dimmed.
    return bright > 0 ? (double) dimmed / bright : 0.0;
}

/** Pixels of the notice box that differ between the two pictures by more than a rounding step. */
int boxPixelsDiffering (const RgbPicture& shown, const RgbPicture& expected)
{
    using namespace noticeLayout;
    // Minus one marks a comparison that could not be made. It fails the check for no differences
    // as well as the check for more than 20, so neither can pass by accident.
    if (! expected.isValid() || expected.width != shown.width || expected.height != shown.height)
        return -1;
    // The counted area is one pixel wider and higher than the box, so a box drawn slightly too
    // large is noticed along its right and lower edges.
    return countInArea (shown, boxX, boxY, oneRowBoxWidth + 1, oneRowBoxHeight + 1, [&] (uint32_t x, uint32_t y)
                        { return largestChannelDifference (shown.at (x, y), expected.at (x, y)) > 2; });
}

/** The overlay with one notice, drawn by our own code over the given picture of the editor. */
RgbPicture referenceOverlay (const RgbPicture& backdrop, const std::filesystem::path& folder, const std::string& title)
{
    const auto in = folder / "backdrop.rgb";
    const auto out = folder / "expected.rgb";
    // The test calls this twice with the same folder. Without the removal, a second run that wrote
    // nothing could be answered with the first run's picture.
    std::filesystem::remove (out);
    if (! hosttest::writeRgbFile (in, backdrop))
        return {};

    // The drawing runs in a separate program that takes its arguments by position, so their order
    // must match what that program reads. It gets the backdrop, its size, the anchor, the output
    // file and then the notice's texts, link and kind.
    const bool drawn = hosttest::runProgram ({ QV_NOTICE_OVERLAY_REFERENCE, in.string(), std::to_string (backdrop.width),
                                               std::to_string (backdrop.height), std::to_string (noticeLayout::anchorX),
                                               std::to_string (noticeLayout::anchorY), out.string(), title,
                                               "Log in to your account to download the new version.", accountPage, "update new" },
                                             10s);
    // A failed run gives an empty picture, which the caller recognises through isValid or through
    // the -1 of the comparison.
    return drawn ? hosttest::readRgbFile (out, backdrop.width, backdrop.height) : RgbPicture {};
}

/** Pictures go to QV_SNAPSHOT_DIR when it names a folder; ordinary runs leave nothing behind. */
void saveSnapshotIfRequested (const HostWindow& window, const std::string& name)
{
    // Only an absolute path is accepted; a relative one is ignored like an unset variable, so
    // pictures never land in whatever folder the test was started from.
    const char* folder = std::getenv ("QV_SNAPSHOT_DIR");
    if (folder == nullptr || *folder != '/')
        return;
    std::string error;
    EXPECT_TRUE (window.writeScreenshot (std::string (folder) + "/" + name + ".png", error)) << error;
}
} // namespace

// Follows a notice from end to end: the server announces a newer version, the instance fetches it,
// the editor shows a badge, a click on the bell opens the overlay, and a click on its row hands
// the link to the opener. The picture taken with the overlay closed is the baseline for the later
// comparisons.
TEST_F (EmbeddedEditor, ShowsANewerVersionFromTheNoticeServerUnderTheBellAndItsRowOpensTheAccountPage)
{
    SKIP_WITHOUT_DISPLAY();
    ASSERT_NE (module, nullptr);
    using namespace noticeLayout;

    // Derived from the version being built, so the served version stays newer when the product's
    // version is raised.
    const auto newer = nextVersion (QV_PRODUCT_VERSION);
    const auto title = "New Version Available: v." + newer;
    // The server, the data folder and the link opener are set up before the instance is created,
    // because its fetch begins without the editor. Declared first, they also outlive the instance.
    qvtest::LoopbackHttpServer server ({ qvtest::LoopbackHttpServer::Behaviour::answer, 200, newsDocument (newer, "update new") });
    ASSERT_GT (server.port(), 0);
    const hosttest::NotificationDataHome dataHome (server.baseAddress());
    ASSERT_TRUE (dataHome.isReady());
    const hosttest::RecordingLinkOpener opener;
    ASSERT_TRUE (opener.isReady());
    const hosttest::ScopedFolder scratch ("notice-pictures");

    auto window = openWindow();
    ASSERT_NE (window, nullptr);
    // Centre of the bell, (394, 23), used for the resting pointer and for the click.
    const int bellCentreX = bellX + bellSize / 2, bellCentreY = bellY + bellSize / 2;
    // The pointer rests on the bell from the start, so nothing under the box is ever hovered.
    ASSERT_TRUE (window->movePointer (bellCentreX, bellCentreY)) << "no XTest";

    auto instance = createInstance (*module);
    ASSERT_NE (instance, nullptr);
    // The badge shows what the service knew when the editor was built, so the fetch ends first.
    ASSERT_TRUE (instance->runMainLoopUntil ([&] { return server.requestCount() > 0 && ! hosttest::hasThreadNamed ("VeltrasundPN"); }, 5s))
        << "requests seen: " << server.requestCount();
    // Checks that the request was for this product's news document; the server is set up with a
    // single answer, so a notice on screen alone would not prove the right path was asked for.
    EXPECT_NE (server.lastRequestLine().find ("/news/QuorleVorl.qwn"), std::string::npos) << server.lastRequestLine();

    auto editor = openEditor (*instance, *window);
    ASSERT_NE (editor, nullptr);
    // The coordinates in noticeLayout hold only at this size and at scale 1, so a different size
    // ends the test here.
    ASSERT_EQ (editor->size(), WindowSize ({ 480, 460 }));
    // Waits for the drawing and the badge together, since a window can be fully painted a moment
    // before the badge appears.
    EXPECT_TRUE (instance->runMainLoopUntil ([&] { return shareDrawnByPlugin (*window) > 0.99 && badgePixels (picture (*window)) >= 40; }, 5s))
        << "badge pixels: " << badgePixels (picture (*window)) << " (served " << newer << ")";
    // Taken before the click, because it serves both as the reference for the dimming and as the
    // backdrop for the expected overlay.
    const auto closed = picture (*window);
    ASSERT_GE (badgePixels (closed), 40) << "no badge on the bell";

    ASSERT_TRUE (window->click (bellCentreX, bellCentreY));
    // The window changes over several turns of the loop. Waiting for nearly the whole lower area
    // to reach the final shade keeps the next picture from showing a half-drawn overlay.
    EXPECT_TRUE (instance->runMainLoopUntil ([&] { return shareDimmed (closed, picture (*window)) > 0.98; }, 5s))
        << "share dimmed: " << shareDimmed (closed, picture (*window));
    const auto open = picture (*window);
    // Uses the tolerant count on purpose: a badge still present under the dimming would no longer
    // have its exact colour, and the exact count would wrongly report none.
    EXPECT_EQ (reddishBadgePixels (open), 0) << "the badge is still there";

    // The box with its one row, pixel for pixel as our overlay draws the new-version notice.
    const auto expected = referenceOverlay (closed, scratch.path, title);
    ASSERT_TRUE (expected.isValid()) << "the reference overlay could not be drawn";
    // The expected picture is drawn over the closed editor captured above, so what shows through
    // the box's edges matches as well and no differing pixel has to be excused.
    EXPECT_EQ (boxPixelsDiffering (open, expected), 0) << "the row is not \"" << title << "\"";
    // The comparison tells titles apart: the product's own version draws a different row.
    EXPECT_GT (boxPixelsDiffering (open, referenceOverlay (closed, scratch.path, "New Version Available: v." QV_PRODUCT_VERSION)), 20);
    saveSnapshotIfRequested (*window, "e2e-notice-overlay");

    // The middle of the row, (248, 73), well inside the box's margin.
    ASSERT_TRUE (window->click (rowX + rowWidth / 2, rowY + rowHeight / 2));
    EXPECT_TRUE (instance->runMainLoopUntil ([&] { return opener.wasStarted(); }, 5s)) << "no link was opened";
    // The whole list is compared, so additional recorded lines fail the test as well as a wrong
    // address.
    EXPECT_EQ (opener.recordedLines(), std::vector<std::string> ({ "1", accountPage }));
    // A click on a row with a link leaves the overlay open.
    instance->runMainLoop (100ms);
    EXPECT_GT (shareDimmed (closed, picture (*window)), 0.98);

    // Closes the editor ahead of the check; left to the end of the test it would still hold its
    // registrations.
    editor.reset();
    expectCleanHost (*instance);
}

TEST (EmbeddedEditorLifetime, ModuleStillUnloadsAndLeavesNoThreadAfterItsEditorRan)
{
    SKIP_WITHOUT_DISPLAY();
    // The thread sanitizer's runtime starts a helper thread with the first thread a process makes.
    std::thread ([] {}).join();
    // Counted only after the throwaway thread above has run and been joined, so that a helper
    // thread started along with it is part of the baseline and not mistaken for a leak.
    const auto threadsBefore = countThreads();

    // Repeating the cycle also covers loading the module again after an unload, and shows threads
    // that pile up from one cycle to the next.
    for (int cycle = 0; cycle < 4; ++cycle)
    {
        {
            // Owned by the inner block, like the window, instance and editor declared after it.
            // They are destroyed in reverse order, so the module is released last, when nothing
            // uses its code any more.
            auto module = loadModule (productModulePath);
            ASSERT_NE (module, nullptr);
            auto window = openWindow();
            auto instance = createInstance (*module);
            ASSERT_TRUE (window != nullptr && instance != nullptr);
            auto editor = openEditor (*instance, *window);
            ASSERT_NE (editor, nullptr);
            // Long enough for JUCE's timer thread and repaints to have started.
            EXPECT_TRUE (instance->runMainLoopUntil ([&] { return shareDrawnByPlugin (*window) > 0.99; }, 10s));
            // Keeps the editor running a little beyond its first full picture, so that the unload
            // is tried after real activity and not right after opening.
            instance->runMainLoop (100ms);
        }

        // With RTLD_NOLOAD dlopen loads nothing and returns a handle only if the library is still
        // in the process, so null means that the unload really happened.
        auto* stillLoaded = ::dlopen (productModulePath.c_str(), RTLD_NOW | RTLD_NOLOAD);
        EXPECT_EQ (stillLoaded, nullptr) << "cycle " << cycle;
        // A handle obtained this way adds a reference of its own, which must be given back or it
        // would keep the module loaded during the following cycles.
        if (stillLoaded != nullptr)
            ::dlclose (stillLoaded);
        EXPECT_EQ (countThreads(), threadsBefore) << "cycle " << cycle;
    }
}

//==============================================================================
class EmbeddedEditorSizes : public LoadedModule<wrapperTestModulePath>
{
};

// Covers the arithmetic at its edges with the wrapper's test module: rounding, both limits, an
// empty request, the largest possible one and fractional scales.
TEST_F (EmbeddedEditorSizes, AdjustSizeGivesTheLargestSizeInsideTheRequestWithinLimitsAndAspect)
{
    SKIP_WITHOUT_DISPLAY();
    ASSERT_NE (module, nullptr);
    // The largest value a host can pass. Multiplying it by a ratio in 32 bits would overflow, and
    // the result must still be the upper limit.
    constexpr auto huge = std::numeric_limits<uint32_t>::max();
    // The fitting side is rounded to the nearest pixel. For 500 wide the height is 479.17, so 500
    // x 479 is kept; one pixel less in height makes it the tighter side, 478 x 24 / 23 = 498.8,
    // giving 499 x 478. At scale 1.25 the minimum is 300 x 287.5, which becomes 300 x 288.
    const AdjustCase cases[] = {
        { 1.0, { 480, 460 }, { 480, 460 } },   { 1.0, { 1000, 1000 }, { 960, 920 } }, { 1.0, { 100, 100 }, { 240, 230 } },
        { 1.0, { 0, 0 }, { 240, 230 } },       { 1.0, { huge, huge }, { 960, 920 } }, { 1.0, { 600, 460 }, { 480, 460 } },
        { 1.0, { 480, 1000 }, { 480, 460 } },  { 1.0, { 500, 479 }, { 500, 479 } },   { 1.0, { 500, 478 }, { 499, 478 } },
        { 1.0, { 241, 900 }, { 241, 231 } },   { 1.0, { 960, 919 }, { 959, 919 } },   { 1.0, { 2000, 300 }, { 313, 300 } },
        { 2.0, { 960, 920 }, { 960, 920 } },   { 2.0, { 100, 100 }, { 480, 460 } },   { 2.0, { 5000, 5000 }, { 1920, 1840 } },
        { 1.25, { 600, 575 }, { 600, 575 } },  { 1.25, { 10, 10 }, { 300, 288 } },    { 1.25, { 2000, 2000 }, { 1200, 1150 } },
        { 0.5, { 240, 230 }, { 240, 230 } },   { 0.5, { 10, 10 }, { 120, 115 } },     { 0.5, { 1000, 1000 }, { 480, 460 } },
        { 1.5, { 721, 700 }, { 721, 691 } },
    };

    for (const auto& c : cases)
    {
        auto instance = createInstance (*module);
        auto window = openWindow();
        ASSERT_TRUE (instance != nullptr && window != nullptr);
        PluginEditor::Options options;
        options.scale = c.scale;
        auto editor = openEditor (*instance, *window, options);
        ASSERT_NE (editor, nullptr);
        const auto where = ::testing::Message() << "scale " << c.scale << ", asked " << c.requested;

        EXPECT_EQ (editor->adjust (c.requested), c.expected) << where;
        EXPECT_EQ (editor->adjust (c.expected), c.expected) << where << " (adjusting again changes it)";
        ASSERT_TRUE (editor->resizeTo (c.requested)) << where;
        EXPECT_EQ (editor->size(), c.expected) << where;
        // The editor's answer is available at once, while the X window may need a turn of the
        // loop, so the window is measured after a short run.
        instance->runMainLoop (5ms);
        EXPECT_EQ (embeddedSize (*window), c.expected) << where;
        // Even a corrected size must not come back as a request, although the editor ended up with
        // something other than what the host asked for.
        EXPECT_EQ (instance->record().resizeRequests.load(), 0) << where;
    }
}

// Checks the hints field by field and confirms that the stated aspect is the one of the size the
// editor opens with.
TEST_F (EmbeddedEditorSizes, ResizeHintsStateBothDirectionsAndTheAspectOfTheLimits)
{
    SKIP_WITHOUT_DISPLAY();
    ASSERT_NE (module, nullptr);
    auto instance = createInstance (*module);
    auto window = openWindow();
    ASSERT_TRUE (instance != nullptr && window != nullptr);
    auto editor = openEditor (*instance, *window);
    ASSERT_NE (editor, nullptr);

    EXPECT_TRUE (editor->gui().can_resize (instance->plugin()));
    const auto hints = editor->resizeHints();
    ASSERT_TRUE (hints.has_value());
    EXPECT_TRUE (hints->can_resize_horizontally);
    EXPECT_TRUE (hints->can_resize_vertically);
    EXPECT_TRUE (hints->preserve_aspect_ratio);
    EXPECT_EQ (hints->aspect_ratio_width, 24u);
    EXPECT_EQ (hints->aspect_ratio_height, 23u);
    // Cross-multiplying compares the two ratios without division: 24 x 460 and 23 x 480 are both
    // 11040.
    EXPECT_EQ (hints->aspect_ratio_width * 460u, hints->aspect_ratio_height * 480u);
    EXPECT_EQ (editor->size(), WindowSize ({ 480, 460 }));
}

// A larger scale must give a proportionally larger window, completely filled by the editor, and
// values out of range must be refused without any effect.
TEST_F (EmbeddedEditorSizes, TheHostScaleGrowsTheWindowWhileTheEditorKeepsItsLogicalSize)
{
    SKIP_WITHOUT_DISPLAY();
    ASSERT_NE (module, nullptr);
    // Each size is 480 x 460 times the scale, for example 600 x 575 at 1.25.
    const std::pair<double, WindowSize> cases[] = {
        { 0.5, { 240, 230 } }, { 1.0, { 480, 460 } }, { 1.25, { 600, 575 } }, { 2.0, { 960, 920 } },
    };

    for (const auto& [scale, expected] : cases)
    {
        auto instance = createInstance (*module);
        auto window = openWindow();
        ASSERT_TRUE (instance != nullptr && window != nullptr);
        PluginEditor::Options options;
        options.scale = scale;
        auto editor = openEditor (*instance, *window, options);
        ASSERT_NE (editor, nullptr);

        EXPECT_EQ (editor->size(), expected) << "scale " << scale;
        EXPECT_EQ (embeddedSize (*window), expected) << "scale " << scale;
        // The whole window is the editor, drawn after its first timer tick.
        EXPECT_TRUE (instance->runMainLoopUntil ([&] { return shareOfColour (*window, rgbOf (wrappertest::editorColourAfterTimer)) > 0.99; }, 10s))
            << "scale " << scale << ": share drawn " << shareOfColour (*window, rgbOf (wrappertest::editorColourAfterTimer));

        const auto* plugin = instance->plugin();
        // Covers zero, a negative value, values just too small and too large, and the special
        // ones. NaN needs its own case because each ordered comparison with it is false, so a
        // check written as "below the minimum or above the maximum" would let it through.
        for (const double refused : { 0.0, -1.0, 0.2, 8.5, 100.0, std::nan (""), std::numeric_limits<double>::infinity() })
            EXPECT_FALSE (editor->gui().set_scale (plugin, refused)) << refused;
        EXPECT_EQ (editor->size(), expected) << "a refused scale changed the size";
    }
}

// Walks through the life of an editor with the raw gui calls, trying the wrong ones at each stage:
// before create, after create with bad arguments, from another thread, and after destroy.
TEST_F (EmbeddedEditorSizes, CallsOutOfOrderOffThreadOrWithBadArgumentsAreRefused)
{
    SKIP_WITHOUT_DISPLAY();
    ASSERT_NE (module, nullptr);
    auto instance = createInstance (*module);
    auto window = openWindow();
    ASSERT_TRUE (instance != nullptr && window != nullptr);
    const auto* gui = static_cast<const clap_plugin_gui_t*> (instance->extension (CLAP_EXT_GUI));
    ASSERT_NE (gui, nullptr);
    const auto* plugin = instance->plugin();

    uint32_t width = 100, height = 100;
    clap_gui_resize_hints_t hints {};
    clap_window_t parent {};
    // A complete and valid parent from the start, so the refusal before create can only be due to
    // the missing editor.
    parent.api = CLAP_WINDOW_API_X11;
    parent.x11 = window->windowId();

    // Before create.
    EXPECT_FALSE (gui->get_size (plugin, &width, &height));
    EXPECT_FALSE (gui->set_scale (plugin, 1.0));
    EXPECT_FALSE (gui->can_resize (plugin));
    EXPECT_FALSE (gui->get_resize_hints (plugin, &hints));
    EXPECT_FALSE (gui->adjust_size (plugin, &width, &height));
    EXPECT_FALSE (gui->set_size (plugin, 480, 460));
    EXPECT_FALSE (gui->set_parent (plugin, &parent));
    EXPECT_FALSE (gui->show (plugin));
    EXPECT_FALSE (gui->hide (plugin));
    // Destroying with no editor open must do nothing; the create that follows shows that the
    // plug-in is still usable.
    gui->destroy (plugin);

    ASSERT_TRUE (gui->create (plugin, CLAP_WINDOW_API_X11, false));
    EXPECT_FALSE (gui->create (plugin, CLAP_WINDOW_API_X11, false)) << "a second editor";
    EXPECT_FALSE (gui->get_size (plugin, nullptr, &height));
    EXPECT_FALSE (gui->adjust_size (plugin, &width, nullptr));
    EXPECT_FALSE (gui->get_resize_hints (plugin, nullptr));
    EXPECT_FALSE (gui->set_parent (plugin, nullptr));
    // Each bad parent is a copy of the valid one with a single field changed, so the refusal can
    // be traced to that field.
    clap_window_t wrongApi = parent;
    wrongApi.api = "win32";
    EXPECT_FALSE (gui->set_parent (plugin, &wrongApi));
    clap_window_t noWindow = parent;
    noWindow.x11 = 0;
    EXPECT_FALSE (gui->set_parent (plugin, &noWindow));
    EXPECT_FALSE (gui->show (plugin)) << "nothing to show without a parent";

    // Off the main thread, which is JUCE's message thread.
    std::thread other ([&]
                       {
                           // The arguments are valid and an editor exists, so the calling thread
                           // is the only reason left to refuse. The join comes before the next gui
                           // call, which keeps the two threads from calling at the same time.
                           uint32_t w = 0, h = 0;
                           EXPECT_FALSE (gui->get_size (plugin, &w, &h));
                           EXPECT_FALSE (gui->set_size (plugin, 480, 460));
                           EXPECT_FALSE (gui->set_parent (plugin, &parent));
                       });
    other.join();

    // The very parent refused from the other thread is accepted here, which also shows that the
    // refused attempts left the editor usable.
    EXPECT_TRUE (gui->set_parent (plugin, &parent));
    EXPECT_TRUE (gui->hide (plugin));
    EXPECT_TRUE (gui->show (plugin));
    gui->destroy (plugin);
    EXPECT_FALSE (gui->get_size (plugin, &width, &height)) << "after destroy";
    expectCleanHost (*instance);
}

// Uses the raw gui calls and never destroys the editor. PluginEditor is avoided because its object
// would still refer to the instance that is destroyed here.
TEST_F (EmbeddedEditorSizes, ThePluginClosesAnEditorTheHostLeftOpenWhenDestroyed)
{
    SKIP_WITHOUT_DISPLAY();
    ASSERT_NE (module, nullptr);
    auto instance = createInstance (*module);
    auto window = openWindow();
    ASSERT_TRUE (instance != nullptr && window != nullptr);
    const auto* gui = static_cast<const clap_plugin_gui_t*> (instance->extension (CLAP_EXT_GUI));
    ASSERT_NE (gui, nullptr);

    clap_window_t parent {};
    parent.api = CLAP_WINDOW_API_X11;
    parent.x11 = window->windowId();
    ASSERT_TRUE (gui->create (instance->plugin(), CLAP_WINDOW_API_X11, false));
    ASSERT_TRUE (gui->set_parent (instance->plugin(), &parent));
    // Lets the embedded editor run for a moment, so that it has live timers and a window to clean
    // up.
    instance->runMainLoop (50ms);

    // Destroys the plug-in now and not at the end of the scope, because the window, the log and
    // the registrations are examined afterwards.
    instance->destroyNow();
    EXPECT_EQ (embeddedSize (*window), WindowSize {}) << "the editor's window is still there";
    // The cleanup must also be reported: one log entry with the host-misbehaving severity that
    // mentions the editor is enough, whatever else was logged.
    bool logged = false;
    for (const auto& [severity, message] : instance->record().getLog())
        logged = logged || (severity == CLAP_LOG_HOST_MISBEHAVING && message.find ("editor") != std::string::npos);
    EXPECT_TRUE (logged);
    expectCleanHost (*instance);
}

//==============================================================================
class EmbeddedEditorResizingItself : public LoadedModule<wrapperTestModulePath>
{
};

// Changes the Steps parameter so that the editor wants another size, then follows the request to
// the host and the granted size back to the editor and both windows.
TEST_F (EmbeddedEditorResizingItself, AsksTheHostAndTakesTheSizeItGrants)
{
    SKIP_WITHOUT_DISPLAY();
    ASSERT_NE (module, nullptr);
    // The request is 24 n x 23 n times the scale. Fifteen steps at scale 2 therefore ask for the
    // same 720 x 690 as thirty at scale 1, and thirty steps at 1.25 give 900 x 862.5, rounded to
    // 863.
    const struct
    {
        double scale;
        int steps;
        WindowSize expected;
    } cases[] = { { 1.0, 30, { 720, 690 } }, { 1.0, 10, { 240, 230 } }, { 2.0, 15, { 720, 690 } }, { 1.25, 30, { 900, 863 } } };

    for (const auto& c : cases)
    {
        auto instance = createInstance (*module);
        auto window = openWindow();
        ASSERT_TRUE (instance != nullptr && window != nullptr);
        PluginEditor::Options options;
        options.scale = c.scale;
        auto editor = openEditor (*instance, *window, options);
        ASSERT_NE (editor, nullptr);
        const auto where = ::testing::Message() << "scale " << c.scale << ", steps " << c.steps;

        setSteps (*instance, c.steps);
        ASSERT_TRUE (instance->runMainLoopUntil ([&] { return instance->record().resizeRequests.load() > 0; }, 10s)) << where;
        // Exactly one: taking the granted size must not set off a second request.
        EXPECT_EQ (instance->record().resizeRequests.load(), 1) << where;
        EXPECT_EQ (WindowSize ({ instance->record().lastRequestedWidth.load(), instance->record().lastRequestedHeight.load() }), c.expected) << where;
        EXPECT_EQ (editor->size(), c.expected) << where;
        EXPECT_EQ (WindowSize ({ window->width(), window->height() }), c.expected) << where;
        EXPECT_EQ (embeddedSize (*window), c.expected) << where;
        EXPECT_TRUE (instance->runMainLoopUntil ([&] { return shareOfColour (*window, rgbOf (wrappertest::editorColourAfterTimer)) > 0.99; }, 10s)) << where;

        // A size the host sets is not asked for again.
        ASSERT_TRUE (editor->resizeTo ({ 480, 460 }));
        // Gives a wrongly triggered request time to arrive before the count is read again; it must
        // still be the one from the parameter change.
        instance->runMainLoop (50ms);
        EXPECT_EQ (instance->record().resizeRequests.load(), 1) << where;
    }
}

// The editor can be turned down in two ways, by a host that answers no and by one without the gui
// extension. In both it must return to the size of the window it has.
TEST_F (EmbeddedEditorResizingItself, KeepsTheHostWindowSizeWhenTheHostRefuses)
{
    SKIP_WITHOUT_DISPLAY();
    ASSERT_NE (module, nullptr);
    for (const bool hostOffersGui : { true, false })
    {
        qvhost::HostOptions options;
        options.offerGui = hostOffersGui;
        auto instance = createInstance (*module, options);
        auto window = openWindow();
        ASSERT_TRUE (instance != nullptr && window != nullptr);
        auto editor = openEditor (*instance, *window);
        ASSERT_NE (editor, nullptr);
        // Set after the editor is open, so only the request caused by the parameter change is
        // refused.
        instance->onResizeRequest = [] (uint32_t, uint32_t) { return false; };

        setSteps (*instance, 30);
        // A fixed wait, because in the second case no request will come and there is no event to
        // wait for.
        instance->runMainLoop (300ms);
        // A refused request is still counted by the host; without the gui extension there is
        // nothing the plug-in could call, so the count stays at zero.
        EXPECT_EQ (instance->record().resizeRequests.load(), hostOffersGui ? 1 : 0);
        EXPECT_EQ (editor->size(), WindowSize ({ 480, 460 }));
        EXPECT_EQ (embeddedSize (*window), WindowSize ({ 480, 460 }));
        // The editor went back to fill the window it has.
        EXPECT_TRUE (instance->runMainLoopUntil ([&] { return shareOfColour (*window, rgbOf (wrappertest::editorColourAfterTimer)) > 0.99; }, 10s));
    }
}
