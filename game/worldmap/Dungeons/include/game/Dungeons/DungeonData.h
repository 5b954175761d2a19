#pragma once

#include "engine/reflect/Describe.h"
#include "game/Map/DungeonState.h"
#include "game/Settings/DungeonClass.h"
#include "game/Settings/DungeonSettings.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Dungeons
{
    // The saved state of one dungeon. Settings is linked again by ID after every load; a record
    // whose dungeon is gone from the settings has none.
    struct DungeonData
    {
        int32_t ID = 0;
        Map::DungeonState State = Map::DungeonState::Inaccessible;
        // The army score when it was unlocked; the dungeon's map objects scale from it.
        float UnlockArmyPower = 0;
        // Cleared share of the dungeon map, 0 to 1.
        float Progress = 0;
        bool RawardWasClaimed = false;
        // The dungeon widget still owes the player its celebration.
        bool CelebrateOnFinish = false;
        Miskana::Settings::DungeonSettings* Settings = nullptr;
        // Set only by the map-promotion screens, which show a promotion as a dungeon.
        bool IsMiniDungeon = false;
        bool OpenedFromMap = false;

        Map::DungeonClass DungeonClass() const { return Settings->DungeonClass; }
    };

    // The record saved under "Dungeon_Data".
    struct DungeonsData
    {
        std::vector<DungeonData> Data;
    };
} // namespace Scripts::Runtime::Dungeons

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Dungeons::DungeonData>()
{
    using T = Scripts::Runtime::Dungeons::DungeonData;
    return Record<T>("DungeonData")
        .Field("ID", &T::ID)
        .Field("State", &T::State)
        .Field("UnlockArmyPower", &T::UnlockArmyPower)
        .Field("Progress", &T::Progress)
        .Field("RawardWasClaimed", &T::RawardWasClaimed)
        .Field("CelebrateOnFinish", &T::CelebrateOnFinish)
        .Field("IsMiniDungeon", &T::IsMiniDungeon)
        .Field("OpenedFromMap", &T::OpenedFromMap);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Dungeons::DungeonsData>()
{
    using T = Scripts::Runtime::Dungeons::DungeonsData;
    return Record<T>("DungeonsData").Field("Data", &T::Data);
}
