#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "game/Rewards/ZelvanRewardChestReference.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    // A designer list of chest references, in authored order, with a lookup by chest kind
    // (the kinds are matched by name, so no chest is loaded when the catalogue has its payload).
    class ZelvanRewardChestCollection : public Engine::DataAssetOf<ZelvanRewardChestCollection>
    {
    public:
        using RewardChestType = Korvel::Framework::MetaRewards::RewardChest::RewardChestType;

        std::vector<ZelvanRewardChestReference> m_ChestReferences;

        const std::vector<ZelvanRewardChestReference>& Chests() const { return m_ChestReferences; }

        // The first chest of the kind; false (and none) when there is none. Several chests of
        // one kind log a warning on every lookup.
        bool TryToGetByType(const RewardChestType& type, const ZelvanRewardChestReference*& chest) const;
        // Builds the lookup by kind when it is empty.
        void InitTypeLookup() const;

    private:
        // By the hash of the kind's name; built on first use.
        mutable std::unordered_map<int32_t, std::vector<const ZelvanRewardChestReference*>> m_TypeLookupTable;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ZelvanRewardChestCollection>()
{
    using T = Scripts::Runtime::Rewards::ZelvanRewardChestCollection;
    return Record<T>("ZelvanRewardChestCollection").Field("m_ChestReferences", &T::m_ChestReferences);
}
