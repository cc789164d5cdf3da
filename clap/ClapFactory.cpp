#include "clap/ClapFactory.h"

#include <cstring>
#include <new>

#include "clap/ClapPluginWrapper.h"
#include "plugin/processor/PluginDescriptor.h"

namespace qvclap
{
namespace
{
const char* const features[] = { CLAP_PLUGIN_FEATURE_AUDIO_EFFECT, nullptr };

const clap_plugin_descriptor_t descriptor = {
    CLAP_VERSION_INIT,
    PluginDescriptor::id,
    PluginDescriptor::name,
    PluginDescriptor::vendor,
    PluginDescriptor::url,
    PluginDescriptor::makerWebAddress,
    PluginDescriptor::makerWebAddress,
    PluginDescriptor::version,
    PluginDescriptor::description,
    features,
};

uint32_t factoryPluginCount (const clap_plugin_factory_t*)
{
    return 1;
}

const clap_plugin_descriptor_t* factoryDescriptor (const clap_plugin_factory_t*, uint32_t index)
{
    return index == 0 ? &descriptor : nullptr;
}

// Must not call the host: it may not be ready for calls until plugin init.
const clap_plugin_t* factoryCreatePlugin (const clap_plugin_factory_t*, const clap_host_t* host, const char* pluginId)
{
    if (! isEntryInitialised() || host == nullptr || pluginId == nullptr)
        return nullptr;

    if (! clap_version_is_compatible (host->clap_version) || std::strcmp (pluginId, descriptor.id) != 0)
        return nullptr;

    return guardedCall<const clap_plugin_t*> (nullptr, [host]() -> const clap_plugin_t*
                                              {
                                                  auto* wrapper = new (std::nothrow) ClapPluginWrapper (host);
                                                  return wrapper != nullptr ? wrapper->getClapPlugin() : nullptr;
                                              });
}
} // namespace

const clap_plugin_descriptor_t& pluginDescriptor() noexcept { return descriptor; }

const clap_plugin_factory_t pluginFactory = { factoryPluginCount, factoryDescriptor, factoryCreatePlugin };
} // namespace qvclap
