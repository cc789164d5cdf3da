/*
 * Loads plug-in modules, creates instances from them and runs audio blocks through them, recording
 * a gtest failure when loading or creating fails. The fixtures keep one module per suite and,
 * where wanted, one instance per test, which is gone before the module is unloaded. A Rig
 * activates an instance, owns the buffers for its blocks and collects the output events, which
 * recordsOf copies into plain values for comparison. A ScopedVariant has to exist before the
 * instance it is meant for is created.
 */
#pragma once

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/host/ClapModule.h"
#include "tools/host/EventLists.h"
#include "tools/host/PluginInstance.h"
#include "tools/host/ProcessBuffers.h"
#include "tests/host/plugin/WrapperTestProtocol.h"

namespace hosttest
{
// Being inline gives each path one address in all translation units, so the fixtures that take it
// as a template argument are the same types everywhere.
inline const std::string productModulePath = QV_PRODUCT_CLAP;
inline const std::string wrapperTestModulePath = QV_WRAPPER_TEST_CLAP;

// Failure is recorded without ending the test and null comes back, so callers still have to check
// the pointer before using it.
inline std::unique_ptr<qvhost::ClapModule> loadModule (const std::string& path)
{
    std::string error;
    auto module = qvhost::ClapModule::load (path, error);
    EXPECT_NE (module, nullptr) << error;
    return module;
}

// The instance runs code from the module, so it has to be destroyed first.
inline std::unique_ptr<qvhost::PluginInstance> createInstance (qvhost::ClapModule& module, const qvhost::HostOptions& options = {})
{
    std::string error;
    auto instance = qvhost::PluginInstance::create (module, error, options);
    EXPECT_NE (instance, nullptr) << error;
    return instance;
}

/** The string hash hosts see as CLAP parameter id: h = 31 h + code point, 32 bits, computed here
    independently of JUCE. */
inline uint32_t parameterIdHash (const std::u32string& text)
{
    uint32_t hash = 0;
    // Unsigned arithmetic wraps at 32 bits by definition. For "ab": 31 * 97 + 98 = 3105.
    for (const auto codePoint : text)
        hash = 31u * hash + (uint32_t) codePoint;
    return hash;
}

// Widens each char to a code point, which is right for ASCII only; UTF-8 bytes would be hashed one
// by one.
inline uint32_t parameterIdHash (const std::string& ascii)
{
    return parameterIdHash (std::u32string (ascii.begin(), ascii.end()));
}

/** A module loaded once per test suite and unloaded after its last test. */
template <const std::string& modulePath>
class LoadedModule : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { module = loadModule (modulePath).release(); }
    static void TearDownTestSuite()
    {
        delete module;
        // Suites with the same modulePath share this pointer, so the next one must not find the
        // deleted module.
        module = nullptr;
    }

    static inline qvhost::ClapModule* module = nullptr;
};

/** A fresh instance for every test of a module loaded once per suite. */
template <const std::string& modulePath>
class ModuleInstance : public LoadedModule<modulePath>
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so tests can use the instance
        // unchecked.
        ASSERT_NE (this->module, nullptr);
        instance = createInstance (*this->module);
        ASSERT_NE (instance, nullptr);
    }

    std::unique_ptr<qvhost::PluginInstance> instance;
};

using ProductModuleTest = LoadedModule<productModulePath>;
using ProductInstanceTest = ModuleInstance<productModulePath>;
using WrapperInstanceTest = ModuleInstance<wrapperTestModulePath>;

/** A gtest parameter name from a description: its letters and digits. */
inline std::string testNameOf (const char* description)
{
    std::string name;
    // Descriptions that differ only in punctuation collapse: "a-b" and "ab" both give "ab", and
    // gtest wants names unique. The cast keeps negative chars out of isalnum, where they are
    // undefined.
    for (const char* c = description; *c != 0; ++c)
        if (std::isalnum ((unsigned char) *c))
            name += *c;
    return name;
}

/** Chooses the wrapper test processor's variant for instances created in this scope. */
class ScopedVariant
{
public:
    explicit ScopedVariant (const char* name) { ::setenv (wrappertest::variantVariable, name, 1); }
    // Removes the variable instead of bringing back an earlier value, so nested scopes would leave
    // it unset.
    ~ScopedVariant() { ::unsetenv (wrappertest::variantVariable); }
};

/** An instance activated and processing, with buffers for its ports. */
class Rig
{
public:
    Rig (qvhost::PluginInstance& instanceToUse, double rate, uint32_t maxFrames,
         std::vector<uint32_t> inputChannels = { 2 }, std::vector<uint32_t> outputChannels = { 2 })
        : instance (instanceToUse), buffers (std::move (inputChannels), std::move (outputChannels), maxFrames)
    {
        // Processing starts only if activation worked; a failure is left for the test to find
        // through isRunning.
        active = instance.activate (rate, 1, maxFrames) && instance.startProcessing();
    }

    ~Rig()
    {
        // CLAP wants processing stopped before deactivation. The instance is asked for its state,
        // which also covers a start that failed halfway or a test that stopped it itself.
        if (instance.isProcessing())
            instance.stopProcessing();
        if (instance.isActive())
            instance.deactivate();
    }

    bool isRunning() const noexcept { return active; }

    clap_process_status run (uint32_t frames, const clap_event_transport_t* transport = nullptr,
                             const qvhost::InputEventList* events = nullptr)
    {
        // After a run the list holds that block's events only; copy them with recordsOf to keep
        // them longer.
        outEvents.clear();
        // The time passed already includes this block: a first run of 256 frames reports 256, the
        // second 512.
        return instance.process (buffers.describe (frames, transport, events, &outEvents, steadyTime += frames));
    }

    qvhost::PluginInstance& instance;
    qvhost::ProcessBuffers buffers;
    qvhost::OutputEventList outEvents;
    int64_t steadyTime = 0;

private:
    bool active = false;
};

inline float peakOf (const float* samples, size_t count)
{
    float peak = 0.0f;
    // NaN loses every comparison and leaves the peak as it was, infinity comes through, and no
    // samples give 0.
    for (size_t i = 0; i < count; ++i)
        peak = std::max (peak, std::abs (samples[i]));
    return peak;
}

/** A copy of output events as plain records, for comparing sequences. */
struct EventRecord
{
    uint16_t type = 0;
    // Stays invalid for events that name no parameter.
    clap_id paramId = CLAP_INVALID_ID;
    double value = 0.0;
    uint32_t size = 0;
    uint32_t time = 0;
    uint16_t spaceId = 0;
    void* cookie = nullptr;
};

inline std::vector<EventRecord> recordsOf (const qvhost::OutputEventList& list)
{
    std::vector<EventRecord> records;
    for (size_t i = 0; i < list.size(); ++i)
    {
        const auto* header = list.at (i);
        EventRecord record;
        record.type = header->type;
        record.size = header->size;
        record.time = header->time;
        record.spaceId = header->space_id;
        if (header->type == CLAP_EVENT_PARAM_VALUE)
        {
            // The header is the first member of each CLAP event, so the cast is valid once the
            // type is known.
            const auto* event = reinterpret_cast<const clap_event_param_value_t*> (header);
            record.paramId = event->param_id;
            record.value = event->value;
            record.cookie = event->cookie;
        }
        else if (header->type == CLAP_EVENT_PARAM_GESTURE_BEGIN || header->type == CLAP_EVENT_PARAM_GESTURE_END)
        {
            // Gestures carry no value, so value and cookie keep their defaults.
            record.paramId = reinterpret_cast<const clap_event_param_gesture_t*> (header)->param_id;
        }
        records.push_back (record);
    }
    return records;
}
} // namespace hosttest
