// The product's .clap as a host first meets it: exported symbol, entry, factory, descriptor,
// extensions, ports, and loading and unloading it many times.

#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <thread>

#include "HostTestSupport.h"

using namespace hosttest;

namespace
{
// Linux lists one directory entry per thread of the process, the calling one included. Names with
// a leading dot are the directory links and are skipped. A directory that cannot be opened counts
// as 0.
int countThreads()
{
    int count = 0;
    if (auto* directory = ::opendir ("/proc/self/task"))
    {
        while (auto* entry = ::readdir (directory))
            if (entry->d_name[0] != '.')
                ++count;
        ::closedir (directory);
    }
    return count;
}

// The smallest host the CLAP ABI allows: it answers null for every extension and ignores every
// request. Plug-ins keep the pointer they are given, so the returned copy has to outlive any
// plug-in created with it. The lambdas capture nothing, which lets them convert to C function
// pointers.
clap_host_t makeBareHost (clap_version_t version)
{
    clap_host_t host {};
    host.clap_version = version;
    host.name = "bare";
    host.version = "1";
    host.get_extension = [] (const clap_host_t*, const char*) -> const void* { return nullptr; };
    host.request_restart = [] (const clap_host_t*) {};
    host.request_process = [] (const clap_host_t*) {};
    host.request_callback = [] (const clap_host_t*) {};
    return host;
}
} // namespace

class ProductModule : public ProductModuleTest
{
};

TEST (ProductModuleFile, ExportsClapEntryAndNothingElse)
{
    std::string error;
    const auto symbols = qvhost::definedDynamicSymbols (productModulePath, error);
    // Comparing the whole list fails on an extra symbol as well as on a missing one.
    EXPECT_EQ (symbols, std::vector<std::string> { "clap_entry" }) << error;
}

TEST (ProductModuleFile, IsNamedAsHostsLookForIt)
{
    const auto slash = productModulePath.find_last_of ('/');
    // A path without a slash works too: npos + 1 wraps to 0 and the whole string is compared.
    EXPECT_EQ (productModulePath.substr (slash + 1), "Quorle Vorl.clap");
}

TEST_F (ProductModule, EntryCarriesTheClapVersionItWasBuiltWith)
{
    ASSERT_NE (module, nullptr);
    const auto version = module->getEntry().clap_version;
    // Exact numbers, so moving to other CLAP headers means changing them here and in the
    // descriptor test.
    EXPECT_EQ (version.major, 1u);
    EXPECT_EQ (version.minor, 2u);
    EXPECT_EQ (version.revision, 10u);
}

TEST_F (ProductModule, FactoryOffersExactlyOnePluginWithTheProductDescriptor)
{
    ASSERT_NE (module, nullptr);
    const auto* factory = module->getFactory();
    ASSERT_EQ (factory->get_plugin_count (factory), 1u);
    // Index 1 is one past the only plug-in and has to be answered with null, not with a read
    // beyond the list.
    EXPECT_EQ (factory->get_plugin_descriptor (factory, 1), nullptr);

    const auto* descriptor = factory->get_plugin_descriptor (factory, 0);
    ASSERT_NE (descriptor, nullptr);
    EXPECT_EQ (descriptor->clap_version.major, 1u);
    EXPECT_EQ (descriptor->clap_version.minor, 2u);
    EXPECT_EQ (descriptor->clap_version.revision, 10u);
    EXPECT_STREQ (descriptor->id, "com.veltrasund.QuorleVorl");
    EXPECT_STREQ (descriptor->name, "Quorle Vorl");
    EXPECT_STREQ (descriptor->vendor, "Veltrasund");
    // An empty string and a null pointer differ for EXPECT_STREQ, so unused texts have to be
    // present but empty.
    EXPECT_STREQ (descriptor->url, "");
    EXPECT_STREQ (descriptor->manual_url, "https://veltrasund.example/");
    EXPECT_STREQ (descriptor->support_url, "https://veltrasund.example/");
    EXPECT_STREQ (descriptor->version, "1.0.0");
    EXPECT_STREQ (descriptor->description, "");
    ASSERT_NE (descriptor->features, nullptr);
    EXPECT_STREQ (descriptor->features[0], "audio-effect");
    // The feature list ends with a null pointer; finding it at index 1 shows that there is exactly
    // one feature.
    EXPECT_EQ (descriptor->features[1], nullptr);
}

TEST_F (ProductModule, GetFactoryAnswersOnlyThePluginFactoryId)
{
    ASSERT_NE (module, nullptr);
    const auto& entry = module->getEntry();
    EXPECT_EQ (entry.get_factory ("clap.plugin-factory"), module->getFactory());

    // Besides factories the product lacks, these are near misses of the right id: a suffix added,
    // the last letter missing, other case. A prefix or case-insensitive comparison would let one
    // through.
    for (const char* id : { "clap.preset-discovery-factory/2", "clap.preset-discovery-factory/draft-2",
                            "clap.plugin-state-converter-factory/1", "clap.plugin-invalidation-factory/1",
                            "clap.plugin-factory/2", "clap.plugin-factor", "", "CLAP.PLUGIN-FACTORY" })
        EXPECT_EQ (entry.get_factory (id), nullptr) << id;

    EXPECT_EQ (entry.get_factory (nullptr), nullptr);
}

TEST_F (ProductModule, CreatePluginRefusesEveryIdButTheExactOneAndIncompatibleHosts)
{
    ASSERT_NE (module, nullptr);
    const auto* factory = module->getFactory();
    // Lives on the stack until the end of the test, longer than the plug-in created from it below.
    auto host = makeBareHost (CLAP_VERSION_INIT);

    for (const char* id : { "com.veltrasund.QuorleVorlX", "com.veltrasund.QuorleVor", "COM.VELTRASUND.QUORLEVORL",
                            "com.veltrasund.QuorleVorl ", "", "QuorleVorl" })
        EXPECT_EQ (factory->create_plugin (factory, &host, id), nullptr) << id;

    // Null for the id or the host has to be refused, not dereferenced.
    EXPECT_EQ (factory->create_plugin (factory, &host, nullptr), nullptr);
    EXPECT_EQ (factory->create_plugin (factory, nullptr, "com.veltrasund.QuorleVorl"), nullptr);

    // CLAP's compatibility starts at major version 1, so a host reporting 0.19.0 is refused even
    // with the right id.
    auto preRelease = makeBareHost ({ 0, 19, 0 });
    EXPECT_EQ (factory->create_plugin (factory, &preRelease, "com.veltrasund.QuorleVorl"), nullptr);

    // The exact id works, and a host without any extension is enough.
    const auto* plugin = factory->create_plugin (factory, &host, "com.veltrasund.QuorleVorl");
    ASSERT_NE (plugin, nullptr);
    // Compares addresses: the plug-in has to point at the descriptor the factory hands out, not at
    // a copy with the same texts.
    EXPECT_EQ (plugin->desc, factory->get_plugin_descriptor (factory, 0));
    // Not an ASSERT, so a failed init still reaches destroy and the plug-in is not leaked.
    EXPECT_TRUE (plugin->init (plugin));
    plugin->destroy (plugin);
}

// Follows the entry's count: 1 after loading, 2 after the extra init, 1 and then 0 after the two
// deinits, and 1 again at the end. Any init missing or left over would carry into the other tests
// of the suite, since they share this module.
TEST_F (ProductModule, EntryInitAndDeinitAreCountedAndRepeatable)
{
    ASSERT_NE (module, nullptr);
    const auto& entry = module->getEntry();

    // Loading initialised once; a second user (a wrapper inside the host) initialises again.
    ASSERT_TRUE (entry.init (module->getPath().c_str()));
    entry.deinit();
    EXPECT_NE (entry.get_factory (CLAP_PLUGIN_FACTORY_ID), nullptr) << "the first user still holds the entry";

    // Gives up the init made by loading, so the count reaches 0 while the library itself stays
    // mapped.
    entry.deinit();
    EXPECT_EQ (entry.get_factory (CLAP_PLUGIN_FACTORY_ID), nullptr) << "deinitialised entries offer nothing";
    auto host = makeBareHost (CLAP_VERSION_INIT);
    // The factory pointer obtained earlier can still be called, but it must create nothing while
    // the entry is deinitialised.
    EXPECT_EQ (module->getFactory()->create_plugin (module->getFactory(), &host, "com.veltrasund.QuorleVorl"), nullptr);

    // Restores the init taken away above. The factory has to come back at the same address,
    // because the module still holds that pointer.
    ASSERT_TRUE (entry.init (module->getPath().c_str()));
    EXPECT_EQ (entry.get_factory (CLAP_PLUGIN_FACTORY_ID), module->getFactory());
}

TEST_F (ProductModule, OffersItsExtensionsAndNothingElse)
{
    ASSERT_NE (module, nullptr);
    auto instance = createInstance (*module);
    ASSERT_NE (instance, nullptr);

    // Extensions are asked for on an instance that was created but never activated.
    for (const char* id : { CLAP_EXT_AUDIO_PORTS, CLAP_EXT_AUDIO_PORTS_CONFIG, CLAP_EXT_PARAMS, CLAP_EXT_STATE,
                            CLAP_EXT_LATENCY, CLAP_EXT_TAIL, CLAP_EXT_RENDER, CLAP_EXT_NOTE_PORTS, "clap.gui",
                            "clap.timer-support", "clap.posix-fd-support" })
        EXPECT_NE (instance->extension (id), nullptr) << id;

    // Ids with a trailing space differ from offered ones by a single character, so they show that
    // the whole id is compared.
    for (const char* id : { "clap.gui ", "clap.voice-info",
                            "clap.params ", "clap.state-context/2", "", "clap.audio-ports-config-info/1" })
        EXPECT_EQ (instance->extension (id), nullptr) << id;

    // Calls the plug-in's own function directly, so the null pointer reaches it as it is.
    EXPECT_EQ (instance->plugin()->get_extension (instance->plugin(), nullptr), nullptr);
}

TEST_F (ProductModule, HasOneMainStereoInputAndOutputWithoutNotePortsOrLatency)
{
    ASSERT_NE (module, nullptr);
    auto instance = createInstance (*module);
    ASSERT_NE (instance, nullptr);

    const auto inputs = instance->audioPorts (true);
    const auto outputs = instance->audioPorts (false);
    ASSERT_EQ (inputs.size(), 1u);
    ASSERT_EQ (outputs.size(), 1u);

    for (const auto& port : { inputs[0], outputs[0] })
    {
        EXPECT_EQ (port.channelCount, 2u);
        EXPECT_EQ (port.portType, "stereo");
        // Tests for equality instead of a single bit, so any further flag, such as 64-bit support,
        // fails as well.
        EXPECT_EQ (port.flags, (uint32_t) CLAP_AUDIO_PORT_IS_MAIN) << "main, 32-bit only";
        EXPECT_FALSE (port.name.empty());
    }
    // Each port names the other as its partner, which tells a host that it may use one buffer for
    // both.
    EXPECT_EQ (inputs[0].inPlacePair, outputs[0].id);
    EXPECT_EQ (outputs[0].inPlacePair, inputs[0].id);

    EXPECT_EQ (instance->notePortCount (true), 0u);
    EXPECT_EQ (instance->notePortCount (false), 0u);
    EXPECT_EQ (instance->latency(), 0u);
}

TEST_F (ProductModule, OffersTheLayoutsItsBusRuleAccepts)
{
    ASSERT_NE (module, nullptr);
    auto instance = createInstance (*module);
    ASSERT_NE (instance, nullptr);

    // Mono to mono, mono to stereo and stereo to stereo; never stereo to mono.
    std::vector<std::pair<uint32_t, uint32_t>> offered;
    for (const auto& config : instance->portsConfigs())
        offered.emplace_back (config.inputChannels, config.outputChannels);
    const std::vector<std::pair<uint32_t, uint32_t>> expected { { 2, 2 }, { 1, 2 }, { 1, 1 } };
    // The order counts too: stereo to stereo has to be offered first.
    EXPECT_EQ (offered, expected);

    // CLAP allows a change of port configuration only while the plug-in is inactive, and this
    // instance is never activated. The ports are queried anew after each choice, since their
    // counts and types change with it.
    ASSERT_TRUE (instance->selectLayout (1, 2));
    ASSERT_EQ (instance->audioPorts (true).size(), 1u);
    EXPECT_EQ (instance->audioPorts (true)[0].channelCount, 1u);
    EXPECT_EQ (instance->audioPorts (true)[0].portType, "mono");
    EXPECT_EQ (instance->audioPorts (false)[0].channelCount, 2u);

    ASSERT_TRUE (instance->selectLayout (1, 1));
    EXPECT_EQ (instance->audioPorts (false)[0].channelCount, 1u);
    EXPECT_EQ (instance->audioPorts (false)[0].portType, "mono");

    // An id that is not offered is refused, and choosing a valid layout still works after the
    // refusal.
    EXPECT_FALSE (instance->selectPortsConfig (99));
    ASSERT_TRUE (instance->selectLayout (2, 2));
    EXPECT_EQ (instance->audioPorts (true)[0].channelCount, 2u);
}

TEST (ProductModuleLifetime, LoadsAndUnloadsManyTimesLeavingNoThreadOrMapping)
{
    // The thread sanitizer's runtime starts a helper thread of its own with the first thread a
    // process makes, and keeps it; one made here brings it up before the count.
    std::thread ([] {}).join();
    // Taken before the first load and compared after each cycle, so the first cycle that leaves a
    // thread behind is the one reported.
    const auto threadsBefore = countThreads();

    for (int cycle = 0; cycle < 12; ++cycle)
    {
        {
            // The inner scope ends before the checks below. Locals go in reverse order: the rig
            // stops and deactivates the first instance, then both instances are destroyed, and the
            // module is unloaded last. Declaring the module after the instances would unload their
            // code while they still need it.
            auto module = loadModule (productModulePath);
            ASSERT_NE (module, nullptr);
            auto first = createInstance (*module);
            // Two instances are alive at once, so whatever they share has to survive the end of
            // one and be gone after the other.
            auto second = createInstance (*module);
            ASSERT_NE (first, nullptr);
            ASSERT_NE (second, nullptr);
            Rig rig (*first, 48000.0, 256);
            ASSERT_TRUE (rig.isRunning());
            rig.buffers.fillInputs (0.25f);
            for (int block = 0; block < 4; ++block)
                ASSERT_EQ (rig.run (256), CLAP_PROCESS_CONTINUE);

            // The second instance saves its state without ever having been activated.
            std::vector<uint8_t> state;
            EXPECT_TRUE (second->saveState (state));
        }

        // A module whose symbols leaked stays mapped after dlclose, with JUCE's statics alive.
        auto* stillLoaded = ::dlopen (productModulePath.c_str(), RTLD_NOW | RTLD_NOLOAD);
        // With RTLD_NOLOAD, dlopen returns a handle only if the library is still mapped and does
        // not load it anew.
        EXPECT_EQ (stillLoaded, nullptr) << "cycle " << cycle;
        // A successful lookup adds a reference even with RTLD_NOLOAD; closing it keeps this check
        // from holding the module in later cycles.
        if (stillLoaded != nullptr)
            ::dlclose (stillLoaded);
        EXPECT_EQ (countThreads(), threadsBefore) << "cycle " << cycle;
    }
}
