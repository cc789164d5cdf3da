/*
 * Drives a plug-in's gui extension and keeps the host window at the editor's size. open creates
 * the editor, settles its scale and size, hooks the window into the instance's callbacks and then
 * embeds and shows it. Later calls go straight to the extension, and the destructor unhooks the
 * window before it destroys the editor. The instance, its plug-in and the window are borrowed, so
 * they have to outlive the editor.
 */
#include "tools/host/PluginEditor.h"

#include <cstdio>

namespace qvhost
{
namespace
{
const clap_plugin_gui_t* guiOf (const PluginInstance& instance)
{
    // One missing function from this list makes the extension count as absent, so the code below
    // calls these without testing them for null.
    const auto* gui = static_cast<const clap_plugin_gui_t*> (instance.extension (CLAP_EXT_GUI));
    const bool complete = gui != nullptr && gui->is_api_supported != nullptr && gui->create != nullptr && gui->destroy != nullptr
                          && gui->set_scale != nullptr && gui->get_size != nullptr && gui->can_resize != nullptr
                          && gui->get_resize_hints != nullptr && gui->adjust_size != nullptr && gui->set_size != nullptr
                          && gui->set_parent != nullptr && gui->show != nullptr && gui->hide != nullptr;
    return complete ? gui : nullptr;
}
} // namespace

bool PluginEditor::isOffered (const PluginInstance& instance)
{
    const auto* gui = guiOf (instance);
    return gui != nullptr && gui->is_api_supported (instance.plugin(), CLAP_WINDOW_API_X11, false);
}

std::unique_ptr<PluginEditor> PluginEditor::open (PluginInstance& instance, HostWindow& window, const Options& options, std::string& error)
{
    const auto* gui = guiOf (instance);
    if (gui == nullptr)
    {
        error = "the plug-in has no (complete) gui extension";
        return nullptr;
    }

    const auto* plugin = instance.plugin();
    if (! gui->is_api_supported (plugin, CLAP_WINDOW_API_X11, false))
    {
        error = "the plug-in offers this host no embedded X11 editor";
        return nullptr;
    }

    if (! gui->create (plugin, CLAP_WINDOW_API_X11, false))
    {
        error = "the plug-in could not create its editor";
        return nullptr;
    }

    // From here on an early return destroys the created editor through the destructor.
    std::unique_ptr<PluginEditor> editor (new PluginEditor (instance, window, *gui));
    editor->created = true;

    // A refused scale is reported but does not stop the opening.
    if (options.scale != 1.0 && ! gui->set_scale (plugin, options.scale))
        std::fprintf (stderr, "qvhost: the plug-in ignores the scale %g\n", options.scale);

    if (options.size && gui->can_resize (plugin))
        editor->resizeTo (*options.size);

    // Read back even after resizeTo, because the plug-in may have refused or changed the requested
    // size.
    const auto size = editor->size();
    if (! size)
    {
        error = "the plug-in does not tell its editor's size";
        return nullptr;
    }
    window.resize (size->width, size->height);

    // Installed before set_parent and show, so a request_resize made during either call reaches
    // the window. Just the host window is resized here; set_size is not called back into the
    // plug-in.
    instance.onResizeRequest = [&window] (uint32_t width, uint32_t height)
    {
        window.resize (width, height);
        return true;
    };
    instance.onLoopPass = [&window] { window.processEvents(); };

    clap_window_t embedded {};
    embedded.api = CLAP_WINDOW_API_X11;
    embedded.x11 = window.windowId();
    if (! gui->set_parent (plugin, &embedded))
    {
        error = "the plug-in could not embed its editor in the host window";
        return nullptr;
    }

    gui->show (plugin);
    return editor;
}

PluginEditor::~PluginEditor()
{
    // Both callbacks hold a reference to the window, so they are cleared before it can go away.
    instance.onResizeRequest = nullptr;
    instance.onLoopPass = nullptr;
    if (created)
        guiExtension->destroy (instance.plugin());
}

std::optional<WindowSize> PluginEditor::size() const
{
    WindowSize result;
    if (! guiExtension->get_size (instance.plugin(), &result.width, &result.height))
        return std::nullopt;
    return result;
}

std::optional<WindowSize> PluginEditor::adjust (WindowSize requested) const
{
    // A query: the plug-in changes this copy to a size it accepts, and the editor keeps its
    // present one.
    if (! guiExtension->adjust_size (instance.plugin(), &requested.width, &requested.height))
        return std::nullopt;
    return requested;
}

std::optional<clap_gui_resize_hints_t> PluginEditor::resizeHints() const
{
    clap_gui_resize_hints_t hints {};
    if (! guiExtension->get_resize_hints (instance.plugin(), &hints))
        return std::nullopt;
    return hints;
}

bool PluginEditor::resizeTo (WindowSize requested)
{
    // If adjust_size fails, the requested size is tried as it is. The window follows after
    // set_size agrees, so a refusal leaves both as they were.
    const auto adjusted = adjust (requested).value_or (requested);
    if (! guiExtension->set_size (instance.plugin(), adjusted.width, adjusted.height))
        return false;

    window.resize (adjusted.width, adjusted.height);
    return true;
}

bool PluginEditor::show() { return guiExtension->show (instance.plugin()); }

bool PluginEditor::hide() { return guiExtension->hide (instance.plugin()); }
} // namespace qvhost
