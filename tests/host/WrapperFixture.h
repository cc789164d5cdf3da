#pragma once

#include <map>

#include "HostTestSupport.h"

namespace hosttest
{
/** A fresh instance of the wrapper test module per test; the module stays loaded per suite. */
class WrapperModule : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { module = loadModule (wrapperTestModulePath).release(); }
    static void TearDownTestSuite()
    {
        delete module;
        module = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE (module, nullptr);
        instance = createInstance (*module);
        ASSERT_NE (instance, nullptr);
        for (const auto& param : instance->parameters())
            ids[param.name] = param.id;
    }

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
        std::vector<uint8_t> state { 'Q', 'V', 'T', 'S', hold };
        for (auto value : values)
        {
            const auto* bytes = reinterpret_cast<const uint8_t*> (&value);
            state.insert (state.end(), bytes, bytes + sizeof (float));
        }
        return state;
    }

    static inline qvhost::ClapModule* module = nullptr;
    std::unique_ptr<qvhost::PluginInstance> instance;
    std::map<std::string, clap_id> ids;
};

} // namespace hosttest
