#include <cmath>

#include "clap/ClapPluginWrapper.h"
#include "clap/ClapStrings.h"

namespace qvclap
{
namespace
{
uint32_t paramsCount (const clap_plugin_t* plugin)
{
    return callWrapper (plugin, 0u, [] (ClapPluginWrapper& w) { return w.paramsCount(); });
}

bool paramsGetInfo (const clap_plugin_t* plugin, uint32_t index, clap_param_info_t* info)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.paramsInfo (index, info); });
}

bool paramsGetValue (const clap_plugin_t* plugin, clap_id id, double* value)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.paramsValue (id, value); });
}

bool paramsValueToText (const clap_plugin_t* plugin, clap_id id, double value, char* text, uint32_t capacity)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.paramsValueToText (id, value, text, capacity); });
}

bool paramsTextToValue (const clap_plugin_t* plugin, clap_id id, const char* text, double* value)
{
    return callWrapper (plugin, false, [=] (ClapPluginWrapper& w) { return w.paramsTextToValue (id, text, value); });
}

void paramsFlush (const clap_plugin_t* plugin, const clap_input_events_t* in, const clap_output_events_t* out)
{
    callWrapper (plugin, [=] (ClapPluginWrapper& w) { w.paramsFlush (in, out); });
}

/** Normalised values as the host sees them: finite and inside 0..1. */
double hostValue (float value)
{
    return std::isfinite (value) ? juce::jlimit (0.0, 1.0, (double) value) : 0.0;
}
} // namespace

const clap_plugin_params_t paramsExtension = {
    paramsCount, paramsGetInfo, paramsGetValue, paramsValueToText, paramsTextToValue, paramsFlush,
};

uint32_t ClapPluginWrapper::paramsCount() const
{
    return isInitialised() ? (uint32_t) parameters.size() : 0u;
}

bool ClapPluginWrapper::paramsInfo (uint32_t index, clap_param_info_t* info) const
{
    const auto* entry = isInitialised() ? parameters.entryAt (index) : nullptr;
    if (entry == nullptr || info == nullptr)
        return false;

    const auto& parameter = *entry->parameter;
    *info = {};
    info->id = entry->id;

    // Stepped only for switches: stepping a normalised range would break hosts' controls for
    // integer and choice parameters. No parameter is the host's bypass: the processing switch
    // means "effect on", the opposite of a host bypass.
    if (parameter.isAutomatable())
        info->flags |= CLAP_PARAM_IS_AUTOMATABLE;
    if (parameter.isBoolean())
        info->flags |= CLAP_PARAM_IS_STEPPED;

    info->cookie = const_cast<ClapParameterTable::Entry*> (entry);
    copyUtf8 (info->name, sizeof (info->name), parameter.getName (CLAP_NAME_SIZE - 1).toRawUTF8());
    copyUtf8 (info->module, sizeof (info->module), entry->module.c_str());
    info->min_value = 0.0;
    info->max_value = 1.0;
    info->default_value = hostValue (parameter.getDefaultValue());
    return true;
}

bool ClapPluginWrapper::paramsValue (clap_id id, double* value) const
{
    const auto* entry = isInitialised() ? parameters.findById (id) : nullptr;
    if (entry == nullptr || value == nullptr)
        return false;

    *value = hostValue (entry->parameter->getValue());
    return true;
}

bool ClapPluginWrapper::paramsValueToText (clap_id id, double value, char* text, uint32_t capacity) const
{
    const auto* entry = isInitialised() ? parameters.findById (id) : nullptr;
    if (entry == nullptr || text == nullptr || capacity == 0 || ! std::isfinite (value))
        return false;

    const auto normalised = (float) juce::jlimit (0.0, 1.0, value);
    copyUtf8 (text, capacity, entry->parameter->getText (normalised, (int) std::min<uint32_t> (capacity - 1, 1024)).toRawUTF8());
    return true;
}

bool ClapPluginWrapper::paramsTextToValue (clap_id id, const char* text, double* value) const
{
    const auto* entry = isInitialised() ? parameters.findById (id) : nullptr;
    if (entry == nullptr || text == nullptr || value == nullptr)
        return false;

    const auto parsed = entry->parameter->getValueForText (juce::String::fromUTF8 (text));
    if (! std::isfinite (parsed))
        return false;

    *value = hostValue (parsed);
    return true;
}

void ClapPluginWrapper::paramsFlush (const clap_input_events_t* in, const clap_output_events_t* out)
{
    if (! isInitialised())
        return;

    // Audio thread while active (never during process), main thread otherwise; validators flush
    // instances that were never activated, and that must work too.
    if (active.load())
    {
        const AudioCallScope scope (*this);
        applyInputEvents (in);
        deliverOutputEvents (out);
        return;
    }

    applyInputEvents (in);
    deliverOutputEvents (out);
}
} // namespace qvclap
