#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Persistence/IPersistentData.h"
#include "game/Rewards/Perk.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Adventure
{
    // The saved record "PerksData": the run's perks, the offered ones and the rerolls bought.
    // Mirrored to the cloud.
    class PerksData : public Korvel::Framework::Persistence::IPersistentData
    {
    public:
        // In the order they were gained.
        std::vector<Settings::SerializedPerk> SerializedPerks;
        // The perks last rolled in the main popup; kept until the run is reset.
        std::vector<Settings::SerializedPerk> PreRolledPerks;
        // Indexes the reroll price.
        int32_t ReRollCount = 0;

        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Online;
        }
    };
} // namespace Scripts::Runtime::Adventure

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Adventure::PerksData>()
{
    using T = Scripts::Runtime::Adventure::PerksData;
    return Record<T>("PerksData")
        .Field("SerializedPerks", &T::SerializedPerks)
        .Field("PreRolledPerks", &T::PreRolledPerks)
        .Field("ReRollCount", &T::ReRollCount);
}
