// Editors embedded in a host's X11 window through the real modules: the gui extension's calls and
// sizes, JUCE's loop pumped by the host's timer or file descriptors, the editor resizing itself,
// opening and closing while audio runs, and unloading afterwards. These need an X display
// (xvfb-run); without one they skip.

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <dirent.h>
#include <dlfcn.h>
#include <limits>
#include <thread>

#include "HostAudioThread.h"
#include "HostTestSupport.h"
#include "tools/host/HostWindow.h"
#include "tools/host/PluginEditor.h"

using namespace hosttest;
using namespace std::chrono_literals;
using qvhost::HostWindow;
using qvhost::PluginEditor;
using qvhost::WindowSize;

namespace qvhost
{
static std::ostream& operator<< (std::ostream& stream, const WindowSize& size);
} // namespace qvhost

namespace
{
bool hasDisplay()
{
    const char* display = std::getenv ("DISPLAY");
    return display != nullptr && *display != 0;
}

#define SKIP_WITHOUT_DISPLAY()                                    \
    if (! hasDisplay())                                           \
    GTEST_SKIP() << "needs an X display (run under xvfb-run)"

std::unique_ptr<HostWindow> openWindow()
{
    std::string error;
    auto window = HostWindow::open (320, 240, "editor test", error);
    EXPECT_NE (window, nullptr) << error;
    return window;
}

std::unique_ptr<PluginEditor> openEditor (qvhost::PluginInstance& instance, HostWindow& window, PluginEditor::Options options = {})
{
    std::string error;
    auto editor = PluginEditor::open (instance, window, options, error);
    EXPECT_NE (editor, nullptr) << error;
    return editor;
}

uint32_t rgbOf (unsigned int argb) { return argb & 0xffffffu; }

/** The share of the host window's pixels for which the predicate holds. */
template <typename Predicate>
double shareOfPixels (const HostWindow& window, Predicate&& predicate)
{
    const auto rgb = window.capture();
    if (rgb.empty())
        return 0.0;

    size_t matching = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        if (predicate (((uint32_t) rgb[i] << 16) | ((uint32_t) rgb[i + 1] << 8) | rgb[i + 2]))
            ++matching;
    return (double) matching / (double) (rgb.size() / 3);
}

double shareOfColour (const HostWindow& window, uint32_t colour)
{
    return shareOfPixels (window, [=] (uint32_t pixel) { return pixel == colour; });
}

/** Drawn by the plug-in: neither the host's own background nor an unpainted black window. */
double shareDrawnByPlugin (const HostWindow& window)
{
    return shareOfPixels (window, [] (uint32_t pixel) { return pixel != HostWindow::backgroundColour && pixel != 0; });
}

WindowSize embeddedSize (const HostWindow& window)
{
    WindowSize size;
    window.childSize (size.width, size.height);
    return size;
}

void expectCleanHost (qvhost::PluginInstance& instance)
{
    EXPECT_EQ (instance.registeredTimerCount(), 0u) << "timers outlived the editor";
    EXPECT_EQ (instance.registeredFdCount(), 0u) << "file descriptors outlived the editor";
    for (const auto& violation : instance.record().getViolations())
        ADD_FAILURE() << violation;
}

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
    WindowSize requested;
    WindowSize expected;
};

struct PumpCase
{
    const char* name;
    bool timer;
    bool fds;
};

void PrintTo (const PumpCase& pumpCase, std::ostream* stream) { *stream << pumpCase.name; }

class EmbeddedEditorPumping : public ProductModuleTest, public ::testing::WithParamInterface<PumpCase>
{
};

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
        auto editor = openEditor (*instance, *window);
        ASSERT_NE (editor, nullptr);
        const auto size = editor->size();
        ASSERT_TRUE (size.has_value());
        EXPECT_EQ (embeddedSize (*window), *size);
        EXPECT_EQ (WindowSize ({ window->width(), window->height() }), *size);

        EXPECT_EQ (instance->registeredTimerCount(), GetParam().timer ? 1u : 0u);
        if (GetParam().fds)
            EXPECT_GE (instance->registeredFdCount(), 2u) << "JUCE's message socket and the X connection";
        else
            EXPECT_EQ (instance->registeredFdCount(), 0u);

        EXPECT_TRUE (instance->runMainLoopUntil ([&] { return shareDrawnByPlugin (*window) > 0.99; }, 10s))
            << "share drawn: " << shareDrawnByPlugin (*window);
        EXPECT_EQ (instance->timerCallbackCount() > 0, GetParam().timer);
        EXPECT_EQ (instance->fdCallbackCount() > 0, GetParam().fds);
    }

    expectCleanHost (*instance);
}

INSTANTIATE_TEST_SUITE_P (EmbeddedEditor, EmbeddedEditorPumping,
                          ::testing::Values (PumpCase { "TimerAndFds", true, true }, PumpCase { "TimerOnly", true, false },
                                             PumpCase { "FdsOnly", false, true }),
                          [] (const auto& info) { return std::string (info.param.name); });

class EmbeddedEditor : public ProductModuleTest
{
};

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
        auto instance = createInstance (*module, options);
        ASSERT_NE (instance, nullptr);
        const auto* gui = static_cast<const clap_plugin_gui_t*> (instance->extension (CLAP_EXT_GUI));
        ASSERT_NE (gui, nullptr);
        const auto* plugin = instance->plugin();
        const auto where = std::string (c.api) + (c.floating ? " floating" : " embedded") + (c.timer ? " +timer" : "") + (c.fds ? " +fds" : "");

        EXPECT_EQ (gui->is_api_supported (plugin, c.api, c.floating), c.offered) << where;

        const char* preferred = nullptr;
        bool floating = true;
        const bool hasPreference = gui->get_preferred_api (plugin, &preferred, &floating);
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
        EXPECT_FALSE (gui->set_transient (plugin, nullptr));
        expectCleanHost (*instance);
    }
}

TEST_F (EmbeddedEditor, OpensResizesAndClosesFiftyTimesWhileAudioRuns)
{
    SKIP_WITHOUT_DISPLAY();
    ASSERT_NE (module, nullptr);
    auto instance = createInstance (*module);
    auto window = openWindow();
    ASSERT_TRUE (instance != nullptr && window != nullptr);

    Rig rig (*instance, 48000.0, 128);
    ASSERT_TRUE (rig.isRunning());
    AudioThread audio (rig, 48000.0, 128, 1234);

    const WindowSize requests[] = { { 400, 300 }, { 600, 575 }, { 300, 900 }, { 900, 300 }, { 480, 460 } };
    for (int round = 0; round < 50; ++round)
    {
        auto editor = openEditor (*instance, *window);
        ASSERT_NE (editor, nullptr) << "round " << round;
        instance->runMainLoop (15ms);

        const auto requested = requests[round % 5];
        const auto adjusted = editor->adjust (requested);
        ASSERT_TRUE (adjusted.has_value());
        ASSERT_TRUE (editor->resizeTo (requested)) << "round " << round;
        instance->runMainLoop (15ms);
        EXPECT_EQ (editor->size(), adjusted) << "round " << round;
        EXPECT_EQ (embeddedSize (*window), *adjusted) << "round " << round;
    }

    audio.waitForBlocks (4);
    EXPECT_TRUE (audio.stop()) << "an audio block failed or was not finite";
    EXPECT_EQ (instance->record().resizeRequests.load(), 0) << "sizes the host set came back as requests";
    expectCleanHost (*instance);
}

TEST_F (EmbeddedEditor, StatesTheEditorsLimitsAndAspectToTheHost)
{
    SKIP_WITHOUT_DISPLAY();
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
        EXPECT_EQ (hints->aspect_ratio_width, 24u);
        EXPECT_EQ (hints->aspect_ratio_height, 23u);
        EXPECT_EQ (editor->adjust (c.requested), c.expected) << where;
        EXPECT_EQ (editor->adjust (c.expected), c.expected) << where;
        ASSERT_TRUE (editor->resizeTo (c.requested));
        EXPECT_EQ (editor->size(), c.expected) << where;
    }
}

TEST_F (EmbeddedEditor, DoubleClickOnTheGripAsksTheHostForTheBaseSize)
{
    SKIP_WITHOUT_DISPLAY();
    ASSERT_NE (module, nullptr);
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
        ASSERT_EQ (editor->size(), c.start);
        EXPECT_TRUE (instance->runMainLoopUntil ([&] { return shareDrawnByPlugin (*window) > 0.99; }, 10s));

        // The grip's mark sits in the editor's bottom-right corner.
        ASSERT_TRUE (window->doubleClick ((int) c.start.width - 12, (int) c.start.height - 12)) << "no XTest";
        ASSERT_TRUE (instance->runMainLoopUntil ([&] { return instance->record().resizeRequests.load() > 0; }, 10s)) << "scale " << c.scale;
        EXPECT_EQ (WindowSize ({ instance->record().lastRequestedWidth.load(), instance->record().lastRequestedHeight.load() }), c.base);
        EXPECT_EQ (editor->size(), c.base);
        EXPECT_EQ (embeddedSize (*window), c.base);
    }
}

TEST (EmbeddedEditorLifetime, ModuleStillUnloadsAndLeavesNoThreadAfterItsEditorRan)
{
    SKIP_WITHOUT_DISPLAY();
    // The thread sanitizer's runtime starts a helper thread with the first thread a process makes.
    std::thread ([] {}).join();
    const auto threadsBefore = countThreads();

    for (int cycle = 0; cycle < 4; ++cycle)
    {
        {
            auto module = loadModule (productModulePath);
            ASSERT_NE (module, nullptr);
            auto window = openWindow();
            auto instance = createInstance (*module);
            ASSERT_TRUE (window != nullptr && instance != nullptr);
            auto editor = openEditor (*instance, *window);
            ASSERT_NE (editor, nullptr);
            // Long enough for JUCE's timer thread and repaints to have started.
            EXPECT_TRUE (instance->runMainLoopUntil ([&] { return shareDrawnByPlugin (*window) > 0.99; }, 10s));
            instance->runMainLoop (100ms);
        }

        auto* stillLoaded = ::dlopen (productModulePath.c_str(), RTLD_NOW | RTLD_NOLOAD);
        EXPECT_EQ (stillLoaded, nullptr) << "cycle " << cycle;
        if (stillLoaded != nullptr)
            ::dlclose (stillLoaded);
        EXPECT_EQ (countThreads(), threadsBefore) << "cycle " << cycle;
    }
}

//==============================================================================
class EmbeddedEditorSizes : public LoadedModule<wrapperTestModulePath>
{
};

TEST_F (EmbeddedEditorSizes, AdjustSizeGivesTheLargestSizeInsideTheRequestWithinLimitsAndAspect)
{
    SKIP_WITHOUT_DISPLAY();
    ASSERT_NE (module, nullptr);
    constexpr auto huge = std::numeric_limits<uint32_t>::max();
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
        instance->runMainLoop (5ms);
        EXPECT_EQ (embeddedSize (*window), c.expected) << where;
        EXPECT_EQ (instance->record().resizeRequests.load(), 0) << where;
    }
}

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
    EXPECT_EQ (hints->aspect_ratio_width * 460u, hints->aspect_ratio_height * 480u);
    EXPECT_EQ (editor->size(), WindowSize ({ 480, 460 }));
}

TEST_F (EmbeddedEditorSizes, TheHostScaleGrowsTheWindowWhileTheEditorKeepsItsLogicalSize)
{
    SKIP_WITHOUT_DISPLAY();
    ASSERT_NE (module, nullptr);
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
        for (const double refused : { 0.0, -1.0, 0.2, 8.5, 100.0, std::nan (""), std::numeric_limits<double>::infinity() })
            EXPECT_FALSE (editor->gui().set_scale (plugin, refused)) << refused;
        EXPECT_EQ (editor->size(), expected) << "a refused scale changed the size";
    }
}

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
    gui->destroy (plugin);

    ASSERT_TRUE (gui->create (plugin, CLAP_WINDOW_API_X11, false));
    EXPECT_FALSE (gui->create (plugin, CLAP_WINDOW_API_X11, false)) << "a second editor";
    EXPECT_FALSE (gui->get_size (plugin, nullptr, &height));
    EXPECT_FALSE (gui->adjust_size (plugin, &width, nullptr));
    EXPECT_FALSE (gui->get_resize_hints (plugin, nullptr));
    EXPECT_FALSE (gui->set_parent (plugin, nullptr));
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
                           uint32_t w = 0, h = 0;
                           EXPECT_FALSE (gui->get_size (plugin, &w, &h));
                           EXPECT_FALSE (gui->set_size (plugin, 480, 460));
                           EXPECT_FALSE (gui->set_parent (plugin, &parent));
                       });
    other.join();

    EXPECT_TRUE (gui->set_parent (plugin, &parent));
    EXPECT_TRUE (gui->hide (plugin));
    EXPECT_TRUE (gui->show (plugin));
    gui->destroy (plugin);
    EXPECT_FALSE (gui->get_size (plugin, &width, &height)) << "after destroy";
    expectCleanHost (*instance);
}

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
    instance->runMainLoop (50ms);

    instance->destroyNow();
    EXPECT_EQ (embeddedSize (*window), WindowSize {}) << "the editor's window is still there";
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

TEST_F (EmbeddedEditorResizingItself, AsksTheHostAndTakesTheSizeItGrants)
{
    SKIP_WITHOUT_DISPLAY();
    ASSERT_NE (module, nullptr);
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
        EXPECT_EQ (instance->record().resizeRequests.load(), 1) << where;
        EXPECT_EQ (WindowSize ({ instance->record().lastRequestedWidth.load(), instance->record().lastRequestedHeight.load() }), c.expected) << where;
        EXPECT_EQ (editor->size(), c.expected) << where;
        EXPECT_EQ (WindowSize ({ window->width(), window->height() }), c.expected) << where;
        EXPECT_EQ (embeddedSize (*window), c.expected) << where;
        EXPECT_TRUE (instance->runMainLoopUntil ([&] { return shareOfColour (*window, rgbOf (wrappertest::editorColourAfterTimer)) > 0.99; }, 10s)) << where;

        // A size the host sets is not asked for again.
        ASSERT_TRUE (editor->resizeTo ({ 480, 460 }));
        instance->runMainLoop (50ms);
        EXPECT_EQ (instance->record().resizeRequests.load(), 1) << where;
    }
}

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
        instance->onResizeRequest = [] (uint32_t, uint32_t) { return false; };

        setSteps (*instance, 30);
        instance->runMainLoop (300ms);
        EXPECT_EQ (instance->record().resizeRequests.load(), hostOffersGui ? 1 : 0);
        EXPECT_EQ (editor->size(), WindowSize ({ 480, 460 }));
        EXPECT_EQ (embeddedSize (*window), WindowSize ({ 480, 460 }));
        // The editor went back to fill the window it has.
        EXPECT_TRUE (instance->runMainLoopUntil ([&] { return shareOfColour (*window, rgbOf (wrappertest::editorColourAfterTimer)) > 0.99; }, 10s));
    }
}
