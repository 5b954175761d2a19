#pragma once

#include "game/AbilityEffects/UnitAbilityDefenseEffectBase.h"

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    // By chance, a killed stack comes back once: a new stack of its card with the value's
    // share of the creatures it started with (at least one), on its front cell, not playing
    // this turn. The stack it brings back cannot be reborn.
    class RebirthAfterDeathDefenseEffect final : public UnitAbilityDefenseTriggerEffectBase
    {
    public:
        RebirthAfterDeathDefenseEffect(const UnitAbilityStats& abilityValues,
                                       std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                                       Korvel::Framework::Core::Randomization::IRandom* random);

        Engine::Task<void> Die(BattleContext& battleContext, IUnit* myselfUnit, IUnit* attacker,
                               AttackResultPtr attackResult, Engine::CancellationToken ct) override;

        // The creatures a stack that started with that many comes back with.
        int RebornCount(int startingCount) const;

        bool CanTrigger = true;

    private:
        float m_Chance = 0.0f;
        float m_Value = 0.0f;
    };
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
