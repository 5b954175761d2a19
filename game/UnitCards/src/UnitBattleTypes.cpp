/*
 * Makes the unit attack and defense factories known to the data asset registry by name, after the
 * unit behaviour types.
 */
#include "game/UnitCards/UnitBattleTypes.h"

#include "game/UnitCards/UnitAttackTypeFactory.h"
#include "game/UnitCards/UnitDefenseTypeFactory.h"
#include "game/Units/UnitBehaviourTypes.h"

#include "engine/assets/DataAssetTypes.h"

namespace Scripts::Runtime::Units
{
    void RegisterUnitBattleTypes()
    {
        RegisterUnitBehaviourTypes();
        // Names already registered are skipped, so a repeated call does not register either
        // factory twice.
        if (!Engine::DataAssetTypes::IsRegistered("UnitAttackTypeFactory"))
            Engine::DataAssetTypes::Register<UnitAttackTypeFactory>("UnitAttackTypeFactory");
        if (!Engine::DataAssetTypes::IsRegistered("UnitDefenseTypeFactory"))
            Engine::DataAssetTypes::Register<UnitDefenseTypeFactory>("UnitDefenseTypeFactory");
    }
} // namespace Scripts::Runtime::Units
