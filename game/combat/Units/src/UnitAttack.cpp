/*
 * Supplies the default behaviour of an attack: it is allowed while its enabled flag is set, and
 * entering battle or receiving setup parameters does nothing. Create turns an attack asset into a
 * separate, enabled instance.
 */
#include "game/Units/UnitAttack.h"

#include "EffectHooks.h"

namespace Scripts::Runtime::Units
{
    bool UnitAttack::CanAttack(BattleContext&, IUnit*)
    {
        return m_Enabled;
    }

    bool UnitAttack::IsUnitReachableForAttack(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                              const CellList& reachablePaths)
    {
        // The front cells of both units are read below, so a missing unit has to be answered
        // first.
        if (myself == nullptr || target == nullptr)
            return false;
        return IsUnitReachableForAttack(battleContext, myself, target, myself->FrontCell(), target->FrontCell(),
                                        reachablePaths);
    }

    Engine::Task<void> UnitAttack::OnUnitEnteredBattle(BattleContext&, IUnit*)
    {
        return Engine::Task<void>::CompletedTask();
    }

    std::shared_ptr<UnitAttack> UnitAttack::Create() const
    {
        auto copy = Engine::DataAsset::Instantiate<UnitAttack>(*this);
        copy->OnCreate();
        // Set after OnCreate, so the copy starts enabled whatever the source asset or OnCreate
        // left in the flag.
        copy->m_Enabled = true;
        return copy;
    }

    void UnitAttack::SetAsAbility(const UnitAbilityStats* abilityValues)
    {
        EffectHooks::CopyAbilityDisplay(abilityValues, _name, description, Icon);
    }

    void UnitAttack::SetupFromParams(const UnitAttackParams&) {}
} // namespace Scripts::Runtime::Units
