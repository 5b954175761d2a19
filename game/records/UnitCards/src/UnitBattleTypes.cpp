/*
 * Makes the types behind unit battles known to the engine: unit behaviours first, then the attack
 * and defense factories as data assets, and finally the unit card service for the battle's
 * locator.
 */
#include "game/UnitCards/UnitBattleTypes.h"

#include "game/Combat/BattleServices.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/UnitCards/UnitAttackTypeFactory.h"
#include "game/UnitCards/UnitDefenseTypeFactory.h"
#include "game/Units/UnitBehaviourTypes.h"

#include "engine/assets/DataAssetTypes.h"

namespace Scripts::Runtime::Units
{
    using External_Assets::HexCombat::Scripts::Core::BattleServices;

    void RegisterUnitBattleTypes()
    {
        RegisterUnitBehaviourTypes();
        // The check lets this function run more than once: a factory name that is already
        // registered is left alone instead of being registered again.
        if (!Engine::DataAssetTypes::IsRegistered("UnitAttackTypeFactory"))
            Engine::DataAssetTypes::Register<UnitAttackTypeFactory>("UnitAttackTypeFactory");
        if (!Engine::DataAssetTypes::IsRegistered("UnitDefenseTypeFactory"))
            Engine::DataAssetTypes::Register<UnitDefenseTypeFactory>("UnitDefenseTypeFactory");
        // Summon spells and battle actions make their units through the battle's locator.
        BattleServices::ShareOnce<::Scripts::Runtime::Cards::Units::IZelvanUnitCardService>();
    }
} // namespace Scripts::Runtime::Units
