#pragma once

#include "game/Units/UnitAbilityAttackEffectBase.h"

#include <memory>

namespace Scripts::Runtime::Units
{
    class UnitBuffTemplate;

    // A damage factor that grows turn by turn: Value x stacks replaces the multiplier while
    // the unit holds stacks, shown by a marker buff whose duration and value are the count.
    // Without reset-on-attack every strike (counters too) adds a stack and a turn without one
    // loses them all; with it every start of play adds one and every strike spends them.
    class TurnStackingBuffEffect final : public UnitAbilityAttackEffectBase
    {
    public:
        TurnStackingBuffEffect(const UnitAbilityStats& abilityValues,
                               std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs,
                               std::shared_ptr<UnitBuffTemplate> buff, bool resetOnAttack);

        float AdjustDamageModificator(BattleContext& battleContext, IUnit* myself, IUnit* target, float modificator,
                                      bool preview) override;
        Engine::Task<void> StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                       Engine::CancellationToken ct) override;
        Engine::Task<void> AfterAttackHit(BattleContext& battleContext, IUnit* ownerUnit, IUnit* target,
                                          AttackResultPtr attackResult, UnitAttack* unitAttack,
                                          Engine::CancellationToken ct) override;

        // A new marker buff for the current stacks.
        void AddBuff(IUnit* unit);
        // Takes the marker buff off, when there is one.
        void RemoveBuff(IUnit* unit);

        int Stacks() const { return m_Stacks; }

    private:
        static int CurrentTurn(const BattleContext& battleContext);

        std::shared_ptr<UnitBuffTemplate> m_UnitBuffTemplate;
        bool m_ResetOnAttack = false;
        int m_LastTurnUpdate = 0;
        int m_Stacks = 0;
        std::shared_ptr<IUnitBuff> m_LastAppliedBuff;
    };
} // namespace Scripts::Runtime::Units
