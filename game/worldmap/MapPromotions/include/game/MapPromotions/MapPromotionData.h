#pragma once

#include "engine/reflect/Describe.h"
#include "game/Map/DungeonState.h"
#include "game/Settings/DungeonClass.h"
#include "game/Settings/MapPromotionSettings.h"

#include <cstdint>
#include <vector>

namespace Scripts::Cards
{
    // The saved state of one map promotion. Settings is linked again from the settings by ID
    // after every load; an entry whose promotion is gone from the settings has none.
    struct MapPromotionData
    {
        int32_t ID = 0;
        Scripts::Runtime::Map::DungeonState State = Scripts::Runtime::Map::DungeonState::Inaccessible;
        bool RewardWasClaimed = false;
        Miskana::Settings::MapPromotionSettings* Settings = nullptr;

        Scripts::Runtime::Map::DungeonClass PromotionClass() const { return Settings->PromotionClass; }
    };

    // The record saved under "MapPromotion_Data".
    struct MapPromotionsData
    {
        std::vector<MapPromotionData> Data;
    };
} // namespace Scripts::Cards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Cards::MapPromotionData>()
{
    using T = Scripts::Cards::MapPromotionData;
    return Record<T>("MapPromotionData")
        .Field("ID", &T::ID)
        .Field("State", &T::State)
        .Field("RewardWasClaimed", &T::RewardWasClaimed);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Cards::MapPromotionsData>()
{
    using T = Scripts::Cards::MapPromotionsData;
    return Record<T>("MapPromotionsData").Field("Data", &T::Data);
}
