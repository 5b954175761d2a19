#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    // Retired chest ids and the chest that replaces them.
    struct ChestTypeToChestId
    {
        Engine::AssetLink<ZelvanRewardChest> NewChest;
        std::vector<int32_t> OldIds;
    };

    // The table of retired chest ids, a designer asset.
    class ChestMigrationSetup : public Engine::DataAssetOf<ChestMigrationSetup>
    {
    public:
        std::vector<ChestTypeToChestId> MigrationData;

        // The chest of the first entry listing the id; none when no entry does.
        ZelvanRewardChest* GetMigratedChest(int32_t chestId) const
        {
            for (const ChestTypeToChestId& entry : MigrationData)
                if (std::find(entry.OldIds.begin(), entry.OldIds.end(), chestId) != entry.OldIds.end())
                    return entry.NewChest.Get();
            return nullptr;
        }
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ChestTypeToChestId>()
{
    using T = Scripts::Runtime::Rewards::ChestTypeToChestId;
    return Record<T>("ChestTypeToChestId").Field("NewChest", &T::NewChest).Field("OldIds", &T::OldIds);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ChestMigrationSetup>()
{
    using T = Scripts::Runtime::Rewards::ChestMigrationSetup;
    return Record<T>("ChestMigrationSetup").Field("MigrationData", &T::MigrationData);
}
