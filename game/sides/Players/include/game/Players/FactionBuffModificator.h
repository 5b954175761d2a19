#pragma once

#include "game/Heroes/Fraction.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/Units/UnitBuffTemplate.h"

#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    // A buff of the player's own units (player number 0) of one faction, by its percentage
    // rounded half to even: how an adventure perk acts in battle and in the army's power.
    std::shared_ptr<UnitBuffCombatModificator> PlayerFactionBuff(
        std::shared_ptr<::Scripts::Runtime::Units::UnitBuffTemplate> buff, float value,
        std::shared_ptr<::Scripts::Runtime::Heroes::Fraction> fraction);
} // namespace External_Assets::HexCombat::Scripts::Core
