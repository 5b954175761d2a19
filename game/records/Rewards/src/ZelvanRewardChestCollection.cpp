/*
 * Finds a collection's chests by the name of their kind, through a table from name hash to chests
 * that the first lookup builds. Later lookups reuse the table, and where several chests share a
 * kind the first one listed is given with a warning.
 */
#include "game/Rewards/ZelvanRewardChestCollection.h"

#include "framework/Core/Helpers/StringHelper.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <string>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Rewards
{
    using Korvel::Framework::Core::Helpers::StringHelper::GetDeterministicHashCode;

    void ZelvanRewardChestCollection::InitTypeLookup() const
    {
        // A filled table is not rebuilt, and it holds pointers to the elements of
        // m_ChestReferences. The chests must therefore be in place before the first lookup and
        // stay there.
        if (!m_TypeLookupTable.empty())
            return;
        // Grouped by kind name in order of first appearance; a hash two names share keeps the
        // first name's chests.
        std::vector<std::string> names;
        std::unordered_map<std::string, std::vector<const ZelvanRewardChestReference*>> groups;
        for (const ZelvanRewardChestReference& reference : m_ChestReferences)
        {
            std::string name = reference.RewardTypeName();
            // Leaves an existing group as it is and reports whether the name is new.
            auto [group, added] = groups.try_emplace(name);
            if (added)
                names.push_back(name);
            group->second.push_back(&reference);
        }
        for (const std::string& name : names)
            m_TypeLookupTable.try_emplace(GetDeterministicHashCode(name), std::move(groups[name]));
    }

    bool ZelvanRewardChestCollection::TryToGetByType(const RewardChestType& type,
                                                     const ZelvanRewardChestReference*& chest) const
    {
        InitTypeLookup();
        // Only the name counts here: kinds with one name but different values find the same
        // chests.
        const auto found = m_TypeLookupTable.find(GetDeterministicHashCode(type.Name()));
        if (found == m_TypeLookupTable.end() || found->second.empty())
        {
            // Cleared so that the caller keeps no chest from an earlier lookup.
            chest = nullptr;
            return false;
        }
        chest = found->second.front();
        if (found->second.size() > 1)
        {
            std::string names;
            for (const ZelvanRewardChestReference* reference : found->second)
                names += (names.empty() ? "" : ", ") + reference->Name();
            LoggingConfiguration::GetLogger<ZelvanRewardChestCollection>().Warning(
                "{} has multiple chests {} selecting firs ", type.Name(), names);
        }
        return true;
    }
} // namespace Scripts::Runtime::Rewards
