#pragma once

#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Combat/ICombatModification.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/Units/UnitConditions.h"

#include <memory>
#include <vector>

// What the screens list as an arena's or a game mode's modifiers.
namespace External_Assets::HexCombat::Scripts::Core::BattleEnvironmentModifications
{
    using ModificationList = std::vector<std::shared_ptr<ICombatModification>>;

    // The arena's buffs that are set, in order, then its unit constraint when set.
    ModificationList GetModificators(const BattleEnvironmentSetup& environment);

    // Faction by faction, each faction buff shown with the faction's icon and short
    // captions; then the faction constraints. Without faction rules or bonus factions only
    // the constraints (if any) are listed.
    ModificationList GetHeroFactionModificators(const BattleEnvironmentSetup& environment);

    // The buffs that are set, then the constraints that are set.
    ModificationList CreateModifications(
        const std::vector<std::shared_ptr<UnitBuffCombatModificator>>& buffs,
        const std::vector<std::shared_ptr<::Scripts::Runtime::Units::UnitTemplateConstrain>>& constraints);
} // namespace External_Assets::HexCombat::Scripts::Core::BattleEnvironmentModifications
