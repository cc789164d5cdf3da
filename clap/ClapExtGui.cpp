#include <cstring>

#include "clap/ClapPluginWrapper.h"

namespace qvclap
{
namespace
{
bool guiIsApiSupported (const clap_plugin_t* plugin, const char* api, bool isFloating)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.guiIsApiSupported (api, isFloating); });
}

bool guiGetPreferredApi (const clap_plugin_t* plugin, const char** api, bool* isFloating)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.guiGetPreferredApi (api, isFloating); });
}

bool guiCreate (const clap_plugin_t* plugin, const char* api, bool isFloating)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.guiCreate (api, isFloating); });
}

void guiDestroy (const clap_plugin_t* plugin)
{
    callWrapper (plugin, [] (ClapPluginWrapper& w) { w.guiDestroy(); });
}

bool guiSetScale (const clap_plugin_t* plugin, double scale)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.guiSetScale (scale); });
}

bool guiGetSize (const clap_plugin_t* plugin, uint32_t* width, uint32_t* height)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.guiGetSize (width, height); });
}

bool guiCanResize (const clap_plugin_t* plugin)
{
    return callWrapper (plugin, false, [] (ClapPluginWrapper& w) { return w.guiCanResize(); });
}

bool guiGetResizeHints (const clap_plugin_t* plugin, clap_gui_resize_hints_t* hints)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.guiGetResizeHints (hints); });
}

bool guiAdjustSize (const clap_plugin_t* plugin, uint32_t* width, uint32_t* height)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.guiAdjustSize (width, height); });
}

bool guiSetSize (const clap_plugin_t* plugin, uint32_t width, uint32_t height)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.guiSetSize (width, height); });
}

bool guiSetParent (const clap_plugin_t* plugin, const clap_window_t* window)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.guiSetParent (window); });
}

// Floating windows are not offered, so these belong to no valid call sequence.
bool guiSetTransient (const clap_plugin_t*, const clap_window_t*) { return false; }
void guiSuggestTitle (const clap_plugin_t*, const char*) {}

bool guiShow (const clap_plugin_t* plugin)
{
    return callWrapper (plugin, false, [] (ClapPluginWrapper& w) { return w.guiShow(); });
}

bool guiHide (const clap_plugin_t* plugin)
{
    return callWrapper (plugin, false, [] (ClapPluginWrapper& w) { return w.guiHide(); });
}

bool isX11 (const char* api) { return api != nullptr && std::strcmp (api, CLAP_WINDOW_API_X11) == 0; }
} // namespace

const clap_plugin_gui_t guiExtension = {
    guiIsApiSupported, guiGetPreferredApi, guiCreate,   guiDestroy,     guiSetScale,
    guiGetSize,        guiCanResize,       guiGetResizeHints, guiAdjustSize, guiSetSize,
    guiSetParent,      guiSetTransient,    guiSuggestTitle, guiShow,      guiHide,
};

bool ClapPluginWrapper::isEditorCallAllowed() const
{
    return editorWindow != nullptr && ClapHostMessageLoop::isMessageThread();
}

// Only an embedded X11 window, and only for a host that can pump JUCE's loop: without a timer or
// file descriptors from the host the editor would never paint.
bool ClapPluginWrapper::guiIsApiSupported (const char* api, bool isFloating) const
{
    return isInitialised() && ! isFloating && isX11 (api) && processor->hasEditor() && messageLoop->canBeDriven();
}

bool ClapPluginWrapper::guiGetPreferredApi (const char** api, bool* isFloating) const
{
    if (api == nullptr || isFloating == nullptr || ! guiIsApiSupported (CLAP_WINDOW_API_X11, false))
        return false;

    *api = CLAP_WINDOW_API_X11;
    *isFloating = false;
    return true;
}

bool ClapPluginWrapper::guiCreate (const char* api, bool isFloating)
{
    if (editorWindow != nullptr || ! guiIsApiSupported (api, isFloating) || ! ClapHostMessageLoop::isMessageThread())
        return false;

    // The editor first: should it throw, nothing is registered with the host. Attaching then
    // registers every descriptor JUCE has open by now, the X connection included.
    auto window = std::make_unique<ClapEditorWindow> (*processor, [this] (PixelSize size) { return askHostToResize (size); });
    if (! window->hasEditor())
        return false;

    if (! messageLoop->attach())
    {
        logToHost (CLAP_LOG_ERROR, "the host took neither a timer nor a file descriptor: no editor");
        return false;
    }

    editorWindow = std::move (window);
    return true;
}

void ClapPluginWrapper::guiDestroy()
{
    if (editorWindow == nullptr || ! ClapHostMessageLoop::isMessageThread())
        return;

    editorWindow.reset();
    messageLoop->detach();
}

bool ClapPluginWrapper::guiSetScale (double scale)
{
    return isEditorCallAllowed() && editorWindow->setScale (scale);
}

bool ClapPluginWrapper::guiGetSize (uint32_t* width, uint32_t* height) const
{
    if (width == nullptr || height == nullptr || ! isEditorCallAllowed())
        return false;

    const auto size = editorWindow->getSize();
    *width = size.width;
    *height = size.height;
    return true;
}

bool ClapPluginWrapper::guiCanResize() const
{
    return isEditorCallAllowed() && editorWindow->canResize();
}

bool ClapPluginWrapper::guiGetResizeHints (clap_gui_resize_hints_t* hints) const
{
    if (hints == nullptr || ! isEditorCallAllowed() || ! editorWindow->canResize())
        return false;

    const auto limits = editorWindow->getLimits();
    const auto aspect = aspectRatioAsWholeNumbers (limits.aspectRatio);
    *hints = {};
    hints->can_resize_horizontally = limits.minimumWidth != limits.maximumWidth;
    hints->can_resize_vertically = limits.minimumHeight != limits.maximumHeight;
    hints->preserve_aspect_ratio = aspect.width != 0;
    hints->aspect_ratio_width = aspect.width;
    hints->aspect_ratio_height = aspect.height;
    return true;
}

bool ClapPluginWrapper::guiAdjustSize (uint32_t* width, uint32_t* height) const
{
    if (width == nullptr || height == nullptr || ! isEditorCallAllowed() || ! editorWindow->canResize())
        return false;

    const auto adjusted = editorWindow->adjustSize ({ *width, *height });
    *width = adjusted.width;
    *height = adjusted.height;
    return true;
}

bool ClapPluginWrapper::guiSetSize (uint32_t width, uint32_t height)
{
    return isEditorCallAllowed() && editorWindow->setSize ({ width, height });
}

bool ClapPluginWrapper::guiSetParent (const clap_window_t* window)
{
    if (window == nullptr || ! isX11 (window->api) || ! isEditorCallAllowed())
        return false;

    return editorWindow->setParent (window->x11);
}

bool ClapPluginWrapper::guiShow()
{
    return isEditorCallAllowed() && editorWindow->show();
}

bool ClapPluginWrapper::guiHide()
{
    return isEditorCallAllowed() && editorWindow->hide();
}

bool ClapPluginWrapper::askHostToResize (PixelSize size) const
{
    return hostExtensions.gui != nullptr && hostExtensions.gui->request_resize (host, size.width, size.height);
}
} // namespace qvclap
