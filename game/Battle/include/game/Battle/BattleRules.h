#pragma once

#include "game/Analytics/BattleStatistics.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Combat/CombatSetup.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Map/MapType.h"
#include "game/PlayerSetup/CardZelvanPlayerSetup.h"

#include <functional>
#include <memory>

namespace Scripts::Runtime::Battle
{
    // The battle service's decisions that need no screen or service: when the pre-fight
    // popup is wanted, the statistics of a bought-off fight, the trophy floor and where a
    // battle chest counts as coming from.
    namespace BattleRules
    {
        // An empty army, or one that has lost more than two creatures in total.
        bool HaveInjuredOrEmptyArmy(const PlayerSetup::CardZelvanPlayerSetup& player);

        // A won fight for side 0; side 1's result lists its stacks with their counts.
        std::shared_ptr<Analytics::BattleStatistics> SkippedFightStatistics(
            const External_Assets::HexCombat::Scripts::Core::CombatSetup& setup);

        // The arena score change after the floor: a loss never takes the player below the
        // first trophy count of the rank, and lifts one already below it.
        int ApplyTrophyFloor(int score, int floor, int change);

        // Arena, missing and unknown sources raise; currentMapType is read only for plain
        // map battles.
        ::Scripts::Events::ChestSource GetChestSource(const External_Assets::HexCombat::Scripts::Core::BattleSourceData* source,
                                           const std::function<Map::MapType()>& currentMapType);
        ::Scripts::Events::ChestSource GetChestSourceFromMapType(Map::MapType mapType);
    } // namespace BattleRules
} // namespace Scripts::Runtime::Battle
