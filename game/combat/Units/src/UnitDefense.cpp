/*
 * Supplies the defaults of a defense: display data taken from ability stats, no action on entering
 * battle, and separate instances made from an asset.
 */
#include "game/Units/UnitDefense.h"

#include "EffectHooks.h"

namespace Scripts::Runtime::Units
{
    std::string UnitDefense::GetDescription() const
    {
        return Description.Value();
    }

    Engine::Task<void> UnitDefense::OnUnitEnteredBattle(BattleContext&, IUnit*)
    {
        return Engine::Task<void>::CompletedTask();
    }

    void UnitDefense::SetAsAbility(const UnitAbilityStats* abilityValues)
    {
        EffectHooks::CopyAbilityDisplay(abilityValues, Name, Description, Icon);
    }

    std::shared_ptr<UnitDefense> UnitDefense::Create() const
    {
        // SetAsAbility changes the object it is called on, so a copy made here can take an
        // ability's texts while the source asset keeps its own.
        auto copy = Engine::DataAsset::Instantiate<UnitDefense>(*this);
        copy->OnCreate();
        return copy;
    }
} // namespace Scripts::Runtime::Units
