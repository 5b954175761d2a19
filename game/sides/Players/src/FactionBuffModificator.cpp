/*
 * Builds a modificator that hands one buff to units meeting two conditions at once, player number
 * 0 and the given fraction; with And as the joining type, failing either one keeps the buff away.
 */
#include "game/Players/FactionBuffModificator.h"

#include "engine/core/MathCs.h"
#include "game/Units/UnitConditions.h"

#include <utility>

namespace External_Assets::HexCombat::Scripts::Core
{
    namespace Units = ::Scripts::Runtime::Units;

    std::shared_ptr<UnitBuffCombatModificator> PlayerFactionBuff(
        std::shared_ptr<Units::UnitBuffTemplate> buff, float value,
        std::shared_ptr<::Scripts::Runtime::Heroes::Fraction> fraction)
    {
        auto modificator = std::make_shared<UnitBuffCombatModificator>();
        // The buff entry takes a rounded value, so the fractional part is lost here: 2.4 is stored
        // as 2.
        modificator->Buffs->push_back({std::move(buff), Engine::MathCs::RoundToInt(value)});
        modificator->Condition->ConditionType = ::Scripts::Runtime::Heroes::ConditionType::And;
        modificator->Condition->Conditions.push_back(std::make_shared<Units::PlayerNumberCondition>(0));
        auto faction = std::make_shared<Units::UnitFractionCondition>();
        faction->Fraction = std::move(fraction);
        modificator->Condition->Conditions.push_back(std::move(faction));
        return modificator;
    }
} // namespace External_Assets::HexCombat::Scripts::Core
