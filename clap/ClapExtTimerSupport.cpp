#include "clap/ClapPluginWrapper.h"

namespace qvclap
{
namespace
{
void timerSupportOnTimer (const clap_plugin_t* plugin, clap_id timerId)
{
    callWrapper (plugin, [=] (ClapPluginWrapper& w) { w.onTimer (timerId); });
}
} // namespace

const clap_plugin_timer_support_t timerSupportExtension = { timerSupportOnTimer };

void ClapPluginWrapper::onTimer (clap_id timerId)
{
    if (messageLoop != nullptr)
        messageLoop->onTimer (timerId);
}
} // namespace qvclap
