/*
 * Gives each processor parameter a 32-bit id and finds parameters by that id or by a cookie. build
 * fills entries in the processor's order and keeps a second list of id and position pairs, sorted
 * for binary search. findById searches that list, and find tries the cookie first. Lookups need a
 * build that returned true, and since cookies are addresses inside entries, a later build may
 * leave earlier ones stale.
 */
#include "clap/ClapParameterTable.h"

#include <algorithm>

namespace qvclap
{
juce::String ClapParameterTable::parameterIdText (const juce::AudioProcessorParameter& parameter, int index)
{
    if (auto* withId = dynamic_cast<const juce::HostedAudioProcessorParameter*> (&parameter))
        return withId->getParameterID();

    return juce::String (index);
}

clap_id ClapParameterTable::clapIdFor (const juce::AudioProcessorParameter& parameter, int index)
{
    return (clap_id) (uint32_t) parameterIdText (parameter, index).hashCode();
}

bool ClapParameterTable::build (juce::AudioProcessor& processor, juce::String& problem)
{
    entries.clear();
    sortedIds.clear();

    const auto& parameters = processor.getParameters();
    const auto& tree = processor.getParameterTree();
    entries.reserve ((size_t) parameters.size());
    sortedIds.reserve ((size_t) parameters.size());

    for (int i = 0; i < parameters.size(); ++i)
    {
        auto* parameter = parameters.getUnchecked (i);
        Entry entry;
        entry.parameter = parameter;
        entry.index = i;
        entry.id = clapIdFor (*parameter, i);

        juce::StringArray groupNames;
        for (auto* group : tree.getGroupsForParameter (parameter))
            groupNames.add (group->getName());
        // The groups come outermost first, so a parameter in group Filter inside group Delay gets
        // Delay/Filter. One outside every group gets an empty module.
        entry.module = groupNames.joinIntoString ("/").toStdString();

        if (entry.id == CLAP_INVALID_ID)
        {
            problem = "parameter " + parameterIdText (*parameter, i).quoted() + " hashes to the reserved invalid id";
            return false;
        }

        // The position i matches the entry's place in entries because exactly one entry is
        // appended per pass.
        sortedIds.emplace_back (entry.id, (size_t) i);
        entries.push_back (std::move (entry));
    }

    // Pairs sort by id first, which puts equal ids side by side, so comparing neighbours below
    // reveals a clash. findById relies on the same order.
    std::sort (sortedIds.begin(), sortedIds.end());

    for (size_t i = 1; i < sortedIds.size(); ++i)
    {
        if (sortedIds[i].first == sortedIds[i - 1].first)
        {
            const auto& first = entries[sortedIds[i - 1].second];
            const auto& second = entries[sortedIds[i].second];
            problem = "parameters " + parameterIdText (*first.parameter, first.index).quoted() + " and "
                      + parameterIdText (*second.parameter, second.index).quoted() + " share the CLAP id "
                      + juce::String ((juce::uint32) first.id);
            return false;
        }
    }

    return true;
}

const ClapParameterTable::Entry* ClapParameterTable::findById (clap_id id) const noexcept
{
    const auto found = std::lower_bound (sortedIds.begin(), sortedIds.end(), id,
                                         [] (const std::pair<clap_id, size_t>& item, clap_id wanted)
                                         { return item.first < wanted; });

    if (found == sortedIds.end() || found->first != id)
        return nullptr;

    return &entries[found->second];
}

const ClapParameterTable::Entry* ClapParameterTable::find (const void* cookie, clap_id id) const noexcept
{
    if (cookie != nullptr && ! entries.empty())
    {
        const auto address = reinterpret_cast<uintptr_t> (cookie);
        const auto first = reinterpret_cast<uintptr_t> (entries.data());
        const auto end = reinterpret_cast<uintptr_t> (entries.data() + entries.size());

        // Addresses are compared as integers because the cookie may point anywhere. It is
        // dereferenced only if it lies inside the array and on the start of an entry; 8 bytes into
        // one, the remainder is 8 and the id search takes over.
        if (address >= first && address < end && (address - first) % sizeof (Entry) == 0)
        {
            const auto* entry = reinterpret_cast<const Entry*> (cookie);
            if (entry->id == id)
                return entry;
        }
    }

    return findById (id);
}
} // namespace qvclap
