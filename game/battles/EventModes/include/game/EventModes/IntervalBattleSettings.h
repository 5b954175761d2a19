#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Currencies/CurrencyChange.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Configuration/ArenaObjectRepository.h"
#include "game/OpponentGeneration/IOpponentGeneratorService.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/TimedEvents/GameModes/RangeBasedSettings.h"
#include "game/TimedEvents/GameModes/RankReachedRewards.h"
#include "game/Units/UnitConditions.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // One interval of an interval battle event: its row of battles and the chests due by the
    // number of them won.
    struct IntervalSetup
    {
        std::vector<AI::Opponents::OpponentGenerationSetup> BattlesSetup;
        std::vector<RankReachedRewards> IntervalRewards;
    };

    // One content tier of an interval battle event: its intervals and the final chests due by
    // the number of intervals completed.
    struct IntervalBattleSetup
    {
        std::vector<IntervalSetup> IntervalsSetup;
        std::vector<RankReachedRewards> Rewards;
    };

    using IntervalBattleRangeSettings = RangeBasedSettings<IntervalBattleSetup>;

    // The interval battle tiers by the player's army score.
    struct IntervalBattleRangedSetup : RangedBaseSettingsCollection<IntervalBattleSetup, IntervalBattleRangeSettings>
    {
        // A new copy of the chosen tier whose opponents are stronger by what the score exceeds
        // the tier's lower bound (weaker below it); the designer's tier is left as it is.
        IntervalBattleSetup GetSettings(float setupScore) const;
    };

    // The designer settings of an interval battle event. A designer file writes its buffs and
    // its constraints in place, each constraint naming its class in "$type".
    struct IntervalBattleSettings
    {
        IntervalBattleRangedSetup IntervalsSetup;
        External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup EnvironmentTempalte;
        std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator>> UnitBuffs;
        std::vector<std::shared_ptr<Units::UnitTemplateConstrain>> UnitConstrains;
        // The price of unlocking one battle of a past interval.
        Korvel::Framework::Currencies::CurrencyChange IntervalUnlockCost;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::IntervalSetup>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::IntervalSetup;
    return Record<T>("IntervalSetup")
        .Field("BattlesSetup", &T::BattlesSetup)
        .Field("IntervalRewards", &T::IntervalRewards);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::IntervalBattleSetup>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::IntervalBattleSetup;
    return Record<T>("IntervalBattleSetup").Field("IntervalsSetup", &T::IntervalsSetup).Field("Rewards", &T::Rewards);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::IntervalBattleRangedSetup>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::IntervalBattleRangedSetup;
    return Record<T>("IntervalBattleRangedSetup")
        .Base<Scripts::Runtime::TimedEvents::GameModes::RangedBaseSettingsCollection<
            Scripts::Runtime::TimedEvents::GameModes::IntervalBattleSetup,
            Scripts::Runtime::TimedEvents::GameModes::IntervalBattleRangeSettings>>();
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::IntervalBattleSettings>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::IntervalBattleSettings;
    return Record<T>("IntervalBattleSettings")
        .Field("IntervalsSetup", &T::IntervalsSetup)
        .Field("EnvironmentTempalte", &T::EnvironmentTempalte)
        .Field("UnitBuffs", &T::UnitBuffs)
        .Field("UnitConstrains", &T::UnitConstrains)
        .Field("IntervalUnlockCost", &T::IntervalUnlockCost);
}
