/*
 * Gives a dying unit a chance to return as a new, usually smaller stack of the same template on
 * the same cell and for the same player. Die rolls the chance, waits for the trigger visual,
 * spawns the stack and then switches off the matching effect on the new unit so that it does not
 * rise again.
 */
#include "game/AbilityEffects/RebirthAfterDeathDefenseEffect.h"

#include "game/Players/SpawnUnitAction.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/IUnitDefense.h"

#include "engine/core/MathCs.h"

#include <algorithm>

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    RebirthAfterDeathDefenseEffect::RebirthAfterDeathDefenseEffect(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
        Korvel::Framework::Core::Randomization::IRandom* random)
        : UnitAbilityDefenseTriggerEffectBase(abilityValues, std::move(abilityEffectService), false, random),
          m_Chance(abilityValues.Chance / 100.0f), m_Value(abilityValues.Value)
    {
    }

    // The value is a plain fraction of the starting count, not a percentage. At 0.25, 10 units
    // give 2.5 and so 2; 3 units give 0.75, which is raised to 1 so that the stack is not empty.
    int RebirthAfterDeathDefenseEffect::RebornCount(int startingCount) const
    {
        return Engine::MathCs::TruncToInt(std::max(m_Value * static_cast<float>(startingCount), 1.0f));
    }

    Engine::Task<void> RebirthAfterDeathDefenseEffect::Die(BattleContext& battleContext, IUnit* myselfUnit, IUnit*,
                                                           AttackResultPtr, Engine::CancellationToken ct)
    {
        if (ct.IsCancellationRequested() || myselfUnit == nullptr)
            co_return;
        AbilityCheck(myselfUnit);
        // CanTrigger is tested before the draw, so a unit that has already been reborn uses up no
        // random number.
        if (!CanTrigger || !Draw(battleContext, m_Chance) || myselfUnit->Stack() == nullptr)
            co_return;
        co_await TriggeredAbilityAsync(myselfUnit, ct);

        // The size is based on the starting count, not on what is left of the stack at death.
        const int count = RebornCount(myselfUnit->Stack()->StartingCount());
        auto stack = std::make_shared<CardUnitStack>();
        stack->SetUnitTemplate(myselfUnit->Template());
        stack->SetCount(count);
        // The starting count is set as well, so code that reads it later, such as RebornCount,
        // works from the reborn size.
        stack->SetStartingCount(count);
        HexCore::SpawnUnitAction action(stack, myselfUnit->FrontCell(), myselfUnit->PlayerNumber(), false);
        co_await action.ExecuteAsync(battleContext, ct);

        IUnit* reborn = action.SpawnedUnit();
        // The cast gives null when the new unit has no defense or one without effect lists; a
        // missing spawned unit is covered by the same check.
        auto* lists = reborn != nullptr ? dynamic_cast<IHaveDefenseEffects*>(reborn->Defense()) : nullptr;
        if (lists == nullptr)
            co_return;
        for (const auto& effect : lists->Effects())
            if (auto* rebirth = dynamic_cast<RebirthAfterDeathDefenseEffect*>(effect.get()))
            {
                // The new unit carries its own effect object, so the flag has to be cleared there
                // and not on this one. Only the first match is changed.
                rebirth->CanTrigger = false;
                break;
            }
    }
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
