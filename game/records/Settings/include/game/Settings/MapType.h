#pragma once

#include <cstdint>

namespace Scripts::Runtime::Map
{
    enum class MapType : int32_t
    {
        None = 0,
        Campaign = 1,
        Dungeon = 2,
        Event = 3,
        Adventure = 4,
    };

    // The difficulty a player chose for an event map. Normal is the zero value.
    enum class MapDifficulty : int32_t
    {
        Undefined = -1,
        Normal = 0,
        Hard = 1,
        Brutal = 2,
        Nightmare = 3,
    };

    // Feature tags the map-information popup lists.
    enum class MapFeature : int32_t
    {
        Cinematic = 0,
        RootBuff = 1,
        GateCrystal = 2,
        DarkIceEpicentre = 3,
        Ambush = 4,
        Teleport = 5,
        UnitUnlock = 6,
        ShipTravel = 7,
        RollingStone = 8,
        DestroyedBridge = 9,
        QuestGate = 10,
        TrojanHorsePortal = 11,
        InfernoEpicentre = 12,
        ObeliskGate = 13,
        BarbarianVillage = 14,
    };
} // namespace Scripts::Runtime::Map
