#pragma once

#include "clap/ClapAbi.h"

namespace qvclap
{
/** The one plug-in this module offers; valid for the life of the module. */
const clap_plugin_descriptor_t& pluginDescriptor() noexcept;

extern const clap_plugin_factory_t pluginFactory;

/** Entry bookkeeping: the factory answers only between entry init and the matching deinit. */
bool isEntryInitialised() noexcept;
} // namespace qvclap
