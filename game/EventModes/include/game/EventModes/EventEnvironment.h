#pragma once

#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/Units/UnitConditions.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}
namespace Scripts::Runtime::Player
{
    class IPlayerArmy;
}

namespace Scripts::Runtime::TimedEvents::GameModes::EventEnvironment
{
    using BattleEnvironmentSetup = External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup;
    using UnitBuffs =
        std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator>>;
    using UnitConstrains = std::vector<std::shared_ptr<Units::UnitTemplateConstrain>>;

    // An event's own copy of the template. The buffs replace the template's (when there are any,
    // unless `buffsEvenWhenEmpty`); with constraints, one drawn from `random` (its first draw)
    // replaces the template's constraint.
    std::shared_ptr<BattleEnvironmentSetup> Create(const BattleEnvironmentSetup& environmentTemplate,
                                                   const UnitBuffs& buffs, const UnitConstrains& constraints,
                                                   Korvel::Framework::Core::Randomization::IRandom& random,
                                                   bool buffsEvenWhenEmpty);

    // The army's score as the environment's constraint lets it fight; 0 without an army.
    int64_t MeasureArmy(const Player::IPlayerArmy* army, const BattleEnvironmentSetup& environment);
} // namespace Scripts::Runtime::TimedEvents::GameModes::EventEnvironment
