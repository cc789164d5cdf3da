#pragma once

#include <memory>
#include <optional>
#include <string>

#include "clap/ClapAbi.h"
#include "tools/host/HostWindow.h"
#include "tools/host/PluginInstance.h"

namespace qvhost
{
struct WindowSize
{
    uint32_t width = 0;
    uint32_t height = 0;

    bool operator== (const WindowSize& other) const noexcept { return width == other.width && height == other.height; }
};

/** A plug-in's editor embedded in a host window through the gui extension, opened in the order
    hosts use (is_api_supported, create, set_scale, can_resize, set_size or get_size, set_parent,
    show) and destroyed with this object. While it is open the host window follows the sizes
    the plug-in asks for through request_resize. */
class PluginEditor
{
public:
    struct Options
    {
        double scale = 1.0;
        /** A size to ask for before embedding, adjusted by the plug-in; otherwise its own. */
        std::optional<WindowSize> size;
    };

    static std::unique_ptr<PluginEditor> open (PluginInstance& instance, HostWindow& window, const Options& options, std::string& error);
    ~PluginEditor();

    PluginEditor (const PluginEditor&) = delete;
    PluginEditor& operator= (const PluginEditor&) = delete;

    const clap_plugin_gui_t& gui() const noexcept { return *guiExtension; }
    std::optional<WindowSize> size() const;
    std::optional<WindowSize> adjust (WindowSize requested) const;
    std::optional<clap_gui_resize_hints_t> resizeHints() const;
    /** Resizes the way a host does on a drag: adjust_size, set_size, then the host window. */
    bool resizeTo (WindowSize requested);
    bool show();
    bool hide();

    /** Whether the plug-in offers an embedded X11 editor to this host at all. */
    static bool isOffered (const PluginInstance& instance);

private:
    PluginEditor (PluginInstance& instanceToUse, HostWindow& windowToUse, const clap_plugin_gui_t& gui)
        : instance (instanceToUse), window (windowToUse), guiExtension (&gui)
    {
    }

    PluginInstance& instance;
    HostWindow& window;
    const clap_plugin_gui_t* guiExtension = nullptr;
    bool created = false;
};
} // namespace qvhost
