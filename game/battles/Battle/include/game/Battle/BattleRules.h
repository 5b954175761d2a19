#pragma once

#include "game/Analytics/BattleStatistics.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Combat/CombatSetup.h"
#include "game/Competitions/CompetitionType.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/PlayerSetup/CardZelvanPlayerSetup.h"
#include "game/Settings/MapType.h"

#include <functional>
#include <memory>
#include <vector>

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
        // first trophy count of the rank, and never raises the score of one already below it.
        int ApplyTrophyFloor(int score, int floor, int change);

        // The running competition as a battle's rewards read it.
        struct CompetitionState
        {
            bool ActiveAndAllowed = false;
            Competitions::CompetitionType Type = Competitions::CompetitionType::None;
            float ScorePerStackKill = 0.0f;
        };

        // Points for wiped-out enemy stacks, truncated toward zero.
        int KillPoints(float scorePerStackKill, int kills);

        // The competition-point lines the kills of a map, adventure or event battle earn: an
        // ambush earns nothing in a units-killed competition, an adventure battle still earns
        // in an adventure one. Lines of 0 are left out.
        std::vector<int> AfterFightKillPoints(const External_Assets::HexCombat::Scripts::Core::BattleSourceData* source,
                                              bool isAdventureBattle, const CompetitionState& competition, int kills);

        // The kill points of an arena battle (units-killed or arena-units-killed competitions);
        // 0 gives no line.
        int ArenaKillPoints(const CompetitionState& competition, int kills);

        // Arena, missing and unknown sources raise; currentMapType is read only for plain
        // map battles.
        ::Scripts::Events::ChestSource GetChestSource(
            const External_Assets::HexCombat::Scripts::Core::BattleSourceData* source,
            const std::function<Map::MapType()>& currentMapType);
        ::Scripts::Events::ChestSource GetChestSourceFromMapType(Map::MapType mapType);
    } // namespace BattleRules
} // namespace Scripts::Runtime::Battle
