#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clap/ClapAbi.h"

namespace qvhost
{
/** A .clap file opened with dlopen: its entry initialised, its plug-in factory at hand.
    Destroying it deinitialises the entry and closes the file (all instances must be gone). */
class ClapModule
{
public:
    static std::unique_ptr<ClapModule> load (const std::string& path, std::string& error);
    ~ClapModule();

    ClapModule (const ClapModule&) = delete;
    ClapModule& operator= (const ClapModule&) = delete;

    const std::string& getPath() const noexcept { return path; }
    const clap_plugin_entry_t& getEntry() const noexcept { return *entry; }
    const clap_plugin_factory_t* getFactory() const noexcept { return factory; }
    std::vector<const clap_plugin_descriptor_t*> getDescriptors() const;
    const clap_plugin_descriptor_t* findDescriptor (const std::string& id) const;
    void* getHandle() const noexcept { return handle; }

private:
    ClapModule() = default;

    std::string path;
    void* handle = nullptr;
    const clap_plugin_entry_t* entry = nullptr;
    const clap_plugin_factory_t* factory = nullptr;
    bool entryInitialised = false;
};

/** The names of the dynamic symbols a shared object defines, read from its ELF dynamic symbol
    table (what `nm -D --defined-only` lists). Empty with an error text for unreadable files. */
std::vector<std::string> definedDynamicSymbols (const std::string& path, std::string& error);
} // namespace qvhost
