/*
 * Gives the wrapper tests a ready plug-in instance together with shortcuts for addressing its
 * parameters by name. Setup fills the name-to-id map from the instance, and the helpers look ids
 * up there, so they work only after a successful setup. Values reach the plug-in either as flushed
 * events or as a state blob.
 */
#pragma once

#include <map>

#include "HostTestSupport.h"

namespace hosttest
{
/** A fresh instance of the wrapper test module per test, with its parameter ids by name. */
class WrapperModule : public WrapperInstanceTest
{
protected:
    void SetUp() override
    {
        WrapperInstanceTest::SetUp();
        if (instance == nullptr)
            return;
        for (const auto& param : instance->parameters())
            ids[param.name] = param.id;
    }

    // Throws std::out_of_range for an unknown name, so a typo fails the test instead of adding an
    // entry with id 0.
    clap_id id (const std::string& name) { return ids.at (name); }

    void setByFlush (const std::string& name, double value)
    {
        qvhost::InputEventList in;
        in.addParamValue (0, id (name), value);
        qvhost::OutputEventList out;
        instance->flush (in, out);
    }

    std::vector<uint8_t> stateWith (std::vector<float> values, uint8_t hold = 0)
    {
        // Five header bytes, the last being hold, then the raw bytes of each float in creation
        // order: eight values make 5 + 8 * 4 = 37 bytes.
        std::vector<uint8_t> state { 'Q', 'V', 'T', 'S', hold };
        for (auto value : values)
        {
            const auto* bytes = reinterpret_cast<const uint8_t*> (&value);
            state.insert (state.end(), bytes, bytes + sizeof (float));
        }
        return state;
    }

    std::map<std::string, clap_id> ids;
};

} // namespace hosttest
