#include "clap/ClapPluginWrapper.h"

namespace qvclap
{
namespace
{
bool renderHasHardRealtimeRequirement (const clap_plugin_t*)
{
    return false;
}

bool renderSet (const clap_plugin_t* plugin, clap_plugin_render_mode mode)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.setRenderMode (mode); });
}
} // namespace

const clap_plugin_render_t renderExtension = { renderHasHardRealtimeRequirement, renderSet };

bool ClapPluginWrapper::setRenderMode (clap_plugin_render_mode mode)
{
    if (! isInitialised() || (mode != CLAP_RENDER_REALTIME && mode != CLAP_RENDER_OFFLINE))
        return false;

    processor->setNonRealtime (mode == CLAP_RENDER_OFFLINE);
    return true;
}
} // namespace qvclap
