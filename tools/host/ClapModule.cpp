/*
 * Loads a CLAP plug-in library and takes it through the steps its entry needs: open, find
 * clap_entry, check its version and functions, initialise, then fetch the factory. load() hands
 * out a module only when all of these succeed, so the other methods use entry and factory without
 * testing them. The descriptors come from the plug-in's factory and must not be used after the
 * module is gone. Apart from that, definedDynamicSymbols() reads a library's symbol names from the
 * file's bytes without loading it.
 */
#include "tools/host/ClapModule.h"

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fstream>

namespace qvhost
{
std::unique_ptr<ClapModule> ClapModule::load (const std::string& path, std::string& error)
{
    // Owned from the start, so each early return runs the destructor, which undoes just the steps
    // done so far. std::make_unique could not reach the private constructor.
    std::unique_ptr<ClapModule> module (new ClapModule());
    module->path = path;
    // RTLD_NOW makes unresolved symbols fail here and not at a later call; RTLD_LOCAL keeps the
    // plug-in's symbols from resolving those of libraries loaded later.
    module->handle = ::dlopen (path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module->handle == nullptr)
    {
        const char* reason = ::dlerror();
        error = "cannot open " + path + ": " + (reason != nullptr ? reason : "unknown error");
        return nullptr;
    }

    module->entry = static_cast<const clap_plugin_entry_t*> (::dlsym (module->handle, "clap_entry"));
    if (module->entry == nullptr)
    {
        error = path + " has no clap_entry symbol";
        return nullptr;
    }

    if (! clap_version_is_compatible (module->entry->clap_version))
    {
        error = path + " was built for an incompatible CLAP version";
        return nullptr;
    }

    if (module->entry->init == nullptr || module->entry->deinit == nullptr || module->entry->get_factory == nullptr)
    {
        error = path + " has an incomplete clap_entry";
        return nullptr;
    }

    if (! module->entry->init (path.c_str()))
    {
        error = path + ": entry init failed";
        return nullptr;
    }
    // Set only after init succeeded, because deinit must not be called for an entry whose init
    // failed.
    module->entryInitialised = true;

    module->factory = static_cast<const clap_plugin_factory_t*> (module->entry->get_factory (CLAP_PLUGIN_FACTORY_ID));
    if (module->factory == nullptr || module->factory->get_plugin_count == nullptr
        || module->factory->get_plugin_descriptor == nullptr || module->factory->create_plugin == nullptr)
    {
        error = path + " offers no usable plug-in factory";
        return nullptr;
    }

    return module;
}

ClapModule::~ClapModule()
{
    // deinit is code inside the library, so it has to run before dlclose.
    if (entryInitialised)
        entry->deinit();

    if (handle != nullptr)
        ::dlclose (handle);
}

// Null descriptors are skipped, so a position in the result may differ from the factory's index.
std::vector<const clap_plugin_descriptor_t*> ClapModule::getDescriptors() const
{
    std::vector<const clap_plugin_descriptor_t*> descriptors;
    const auto count = factory->get_plugin_count (factory);
    for (uint32_t i = 0; i < count; ++i)
        if (const auto* descriptor = factory->get_plugin_descriptor (factory, i))
            descriptors.push_back (descriptor);
    return descriptors;
}

const clap_plugin_descriptor_t* ClapModule::findDescriptor (const std::string& id) const
{
    for (const auto* descriptor : getDescriptors())
        if (descriptor->id != nullptr && id == descriptor->id)
            return descriptor;
    return nullptr;
}

std::vector<std::string> definedDynamicSymbols (const std::string& path, std::string& error)
{
    std::ifstream file (path, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so tellg() gives its size. It gives -1 if the open failed;
    // that becomes an empty buffer, which the ELF check below rejects.
    std::vector<char> bytes ((size_t) std::max<std::streamoff> (0, (std::streamoff) file.tellg()));
    file.seekg (0);
    file.read (bytes.data(), (std::streamsize) bytes.size());
    if (! file)
        bytes.clear();
    std::vector<std::string> names;

    // Compares by subtraction so that huge offsets from the file cannot wrap around. With 100
    // bytes, offset 90 and size 20 fail because 20 > 10.
    const auto fits = [&] (uint64_t offset, uint64_t size) { return offset <= bytes.size() && size <= bytes.size() - offset; };

    if (! fits (0, sizeof (Elf64_Ehdr)) || std::memcmp (bytes.data(), ELFMAG, SELFMAG) != 0 || bytes[EI_CLASS] != ELFCLASS64)
    {
        error = path + " is not a 64-bit ELF file";
        return names;
    }

    Elf64_Ehdr header;
    std::memcpy (&header, bytes.data(), sizeof (header));
    // section() steps by the size of Elf64_Shdr, so the file's entry size must agree with it.
    if (header.e_shentsize != sizeof (Elf64_Shdr) || ! fits (header.e_shoff, (uint64_t) header.e_shnum * sizeof (Elf64_Shdr)))
    {
        error = path + " has a damaged section table";
        return names;
    }

    const auto section = [&] (size_t index)
    {
        Elf64_Shdr s;
        // Copied out because an offset from the file need not be aligned for the struct. The index
        // must be below e_shnum.
        std::memcpy (&s, bytes.data() + header.e_shoff + index * sizeof (Elf64_Shdr), sizeof (s));
        return s;
    };

    for (size_t i = 0; i < header.e_shnum; ++i)
    {
        const auto symbols = section (i);
        // For a symbol table, sh_link is the index of the section that holds its names.
        if (symbols.sh_type != SHT_DYNSYM || symbols.sh_link >= header.e_shnum)
            continue;

        const auto strings = section (symbols.sh_link);
        if (! fits (symbols.sh_offset, symbols.sh_size) || ! fits (strings.sh_offset, strings.sh_size))
            break;

        for (uint64_t offset = 0; offset + sizeof (Elf64_Sym) <= symbols.sh_size; offset += sizeof (Elf64_Sym))
        {
            Elf64_Sym symbol;
            std::memcpy (&symbol, bytes.data() + symbols.sh_offset + offset, sizeof (symbol));
            // Undefined symbols are imports from other libraries; name offset 0 means no name.
            if (symbol.st_shndx == SHN_UNDEF || symbol.st_name == 0 || symbol.st_name >= strings.sh_size)
                continue;

            const char* name = bytes.data() + strings.sh_offset + symbol.st_name;
            // The length is bounded by the string table's end, in case the last name has no
            // terminator.
            names.emplace_back (name, strnlen (name, strings.sh_size - symbol.st_name));
        }
    }

    return names;
}
} // namespace qvhost
