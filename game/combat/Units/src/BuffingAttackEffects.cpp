/*
 * Gives buffs to units after an attack lands: to the target alone, to the target's whole side, or
 * to the target and the enemies in a splash pattern. The three variants share one course: stop on
 * a missing result, a counter or a cancellation, roll the chance, then hand out the buff and show
 * its effect. Setup must supply the buff before the first hit, because GiveBuff does nothing
 * without one.
 */
#include "game/Units/BuffingAttackEffects.h"

#include "game/Units/AttackEffectCalculations.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitStats.h"

#include "game/Combat/BattleContext.h"

#include "engine/core/MathCs.h"

#include <algorithm>

namespace Scripts::Runtime::Units
{
    namespace
    {
        bool Stops(const AttackResultPtr& attackResult, Engine::CancellationToken ct)
        {
            return attackResult == nullptr || attackResult->IsCounter || ct.IsCancellationRequested();
        }
    } // namespace

    // The ability states its chance in percent, so 25 is stored as 0.25.
    AddBuffAttackEffect::AddBuffAttackEffect(const UnitAbilityStats& abilityValues,
                                             std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs)
        : UnitAbilityAttackEffectBase(abilityValues, std::move(abilityPrefabs)),
          m_Chance(abilityValues.Chance / 100.0f), m_Value(abilityValues.Value)
    {
    }

    // The random source is kept as a raw pointer and must outlive its use by this effect.
    void AddBuffAttackEffect::Setup(std::shared_ptr<UnitBuffTemplate> buff, int duration, bool unitCountBased,
                                    Korvel::Framework::Core::Randomization::IRandom* random)
    {
        m_Buff = std::move(buff);
        m_Duration = duration;
        m_UnitCountBased = unitCountBased;
        m_Random = random;
        // Reads the member because the parameter has been moved from by now.
        if (m_Buff != nullptr)
            SetColor(m_Buff->Color);
    }

    // Scaling follows the owner's stack, not that of the unit receiving the buff.
    float AddBuffAttackEffect::Amount(IUnit* owner) const
    {
        return m_UnitCountBased ? AttackEffectCalculations::StackScaledValue(m_Value, owner) : m_Value;
    }

    void AddBuffAttackEffect::GiveBuff(IUnit* unit, int32_t amount) const
    {
        if (unit != nullptr && m_Buff != nullptr)
            unit->AddBuff(m_Buff->CreateBuff(m_Duration, amount, -1.0f), false);
    }

    Engine::Task<void> AddBuffAttackEffect::AfterAttackHit(BattleContext& battleContext, IUnit* ownerUnit,
                                                           IUnit* target, AttackResultPtr attackResult, UnitAttack*,
                                                           Engine::CancellationToken ct)
    {
        if (Stops(attackResult, ct))
            co_return;
        const bool goesOn = co_await RollAndAnnounce(battleContext, ownerUnit, m_Random, m_Chance, ct);
        if (!goesOn)
            co_return;
        GiveBuff(target, AttackEffectCalculations::WholeAmountRounded(Amount(ownerUnit)));
        co_await OnEnemyHitEffect(target, ct);
    }

    AddMassBuffAttackEffect::AddMassBuffAttackEffect(const UnitAbilityStats& abilityValues,
                                                     std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs)
        : AddBuffAttackEffect(abilityValues, std::move(abilityPrefabs))
    {
        // Replaces the value set by the base constructor. The fraction is dropped before any stack
        // scaling, so 2.9 scales as 2.
        m_Value = static_cast<float>(Engine::MathCs::TruncToInt(abilityValues.Value));
    }

    Engine::Task<void> AddMassBuffAttackEffect::AfterAttackHit(BattleContext& battleContext, IUnit* ownerUnit,
                                                               IUnit* target, AttackResultPtr attackResult, UnitAttack*,
                                                               Engine::CancellationToken ct)
    {
        // The target is required here, unlike in the single-target version, because its player
        // number decides which side is buffed.
        if (Stops(attackResult, ct) || target == nullptr)
            co_return;
        const bool goesOn = co_await RollAndAnnounce(battleContext, ownerUnit, m_Random, m_Chance, ct);
        if (!goesOn || battleContext.Units == nullptr)
            co_return;
        // The side as it stands now.
        const int side = target->PlayerNumber();
        // Collected before any buff is given, so the battle's unit list is not being walked while
        // AddBuff runs.
        std::vector<IUnit*> affected;
        for (IUnit* unit : battleContext.Units->Items())
            if (unit != nullptr && unit->PlayerNumber() == side)
                affected.push_back(unit);
        // All buffs are given before the first visual is awaited, and the method returns only when
        // every visual is done.
        std::vector<Engine::Task<void>> visuals;
        for (IUnit* unit : affected)
        {
            GiveBuff(unit, AttackEffectCalculations::WholeAmountRounded(Amount(ownerUnit)));
            visuals.push_back(OnEnemyHitEffect(unit, ct));
        }
        for (auto& visual : visuals)
            co_await visual;
    }

    void MultipleHexAddBuffAttackEffect::Setup(std::vector<Engine::Vector3> splashTargets,
                                               std::shared_ptr<UnitBuffTemplate> buff, int duration,
                                               bool unitCountBased,
                                               Korvel::Framework::Core::Randomization::IRandom* random)
    {
        m_SplashTargets = std::move(splashTargets);
        AddBuffAttackEffect::Setup(std::move(buff), duration, unitCountBased, random);
    }

    // Here unit is the source whose stack scales the amount, and target receives the buff. This
    // uses the truncating helper where the other two effects use the rounding one, so fractional
    // amounts can come out differently.
    void MultipleHexAddBuffAttackEffect::ApplyBuff(IUnit* unit, IUnit* target)
    {
        GiveBuff(target, AttackEffectCalculations::WholeAmountTruncated(Amount(unit)));
    }

    Engine::Task<void> MultipleHexAddBuffAttackEffect::AfterAttackHit(BattleContext& battleContext, IUnit* ownerUnit,
                                                                      IUnit* target, AttackResultPtr attackResult,
                                                                      UnitAttack*, Engine::CancellationToken ct)
    {
        if (Stops(attackResult, ct))
            co_return;
        const bool goesOn = co_await RollAndAnnounce(battleContext, ownerUnit, m_Random, m_Chance, ct);
        if (!goesOn)
            co_return;
        const CellList cells =
            AttackEffectCalculations::ResolveSplashCells(battleContext, ownerUnit, target, m_SplashTargets);
        // The target goes in first and without a side check, so it is buffed even if the pattern
        // misses it.
        std::vector<IUnit*> affected;
        if (target != nullptr)
            affected.push_back(target);
        // Without an owner, -1 stands in for its side, so units with any other player number pass
        // the side test.
        const int ownerSide = ownerUnit != nullptr ? ownerUnit->PlayerNumber() : -1;
        // Leaves out the owner, its side and repeats. For target T and a pattern yielding A, T, A
        // and an ally of the owner, the result is T, A.
        for (IUnit* unit : AttackEffectCalculations::UnitsInPattern(battleContext, cells))
            if (unit != target && unit != ownerUnit && unit->PlayerNumber() != ownerSide &&
                std::find(affected.begin(), affected.end(), unit) == affected.end())
                affected.push_back(unit);
        for (IUnit* unit : affected)
        {
            ApplyBuff(ownerUnit, unit);
            // Not awaited, so the attack goes on while the visuals are still playing.
            OnEnemyHitEffect(unit, ct).Forget();
        }
    }
} // namespace Scripts::Runtime::Units
