#pragma once

#include "engine/reflect/Describe.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Configuration/ArenaObjectRepository.h"
#include "game/OpponentGeneration/IOpponentGeneratorService.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/TimedEvents/GameModes/RangeBasedSettings.h"
#include "game/TimedEvents/GameModes/RankReachedRewards.h"
#include "game/Units/UnitConditions.h"
#include "game/Units/UnitTemplateConstrains.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // One tower: an opponent per floor (floor 0 first) and the chests due by floors beaten.
    struct TowerBattleSetup
    {
        std::vector<AI::Opponents::OpponentGenerationSetup> OponentsSetups;
        std::vector<RankReachedRewards> Rewards;
    };

    using TowerBattleRangeSettings = RangeBasedSettings<TowerBattleSetup>;

    // The towers by the player's army score.
    struct TowerBattleRangedSettings : RangedBaseSettingsCollection<TowerBattleSetup, TowerBattleRangeSettings>
    {
        float BattlePowerModifier = 1;

        // A new copy of the chosen tower whose floor powers are (score - the tier's lower bound +
        // power) x BattlePowerModifier; the designer's tower is left as it is.
        TowerBattleSetup GetSettings(float setupScore) const;
    };

    // The designer settings of a tower event. A designer file writes its buffs and its
    // constraints in place, each constraint naming its class in "$type".
    struct TowerBattleSettings
    {
        External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup EnvironmentTempalte;
        TowerBattleRangedSettings BattleSetup;
        std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator>> UnitBuffs;
        std::vector<std::shared_ptr<Units::UnitTemplateConstrain>> UnitConstrains;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::TowerBattleSetup>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::TowerBattleSetup;
    return Record<T>("TowerBattleSetup").Field("OponentsSetups", &T::OponentsSetups).Field("Rewards", &T::Rewards);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::TowerBattleRangedSettings>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::TowerBattleRangedSettings;
    return Record<T>("TowerBattleRangedSettings")
        .Base<Scripts::Runtime::TimedEvents::GameModes::RangedBaseSettingsCollection<
            Scripts::Runtime::TimedEvents::GameModes::TowerBattleSetup,
            Scripts::Runtime::TimedEvents::GameModes::TowerBattleRangeSettings>>()
        .Field("BattlePowerModifier", &T::BattlePowerModifier);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::TowerBattleSettings>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::TowerBattleSettings;
    return Record<T>("TowerBattleSettings")
        .Field("EnvironmentTempalte", &T::EnvironmentTempalte)
        .Field("BattleSetup", &T::BattleSetup)
        .Field("UnitBuffs", &T::UnitBuffs)
        .Field("UnitConstrains", &T::UnitConstrains);
}
