/*
 * Shapes a strike by chance: one effect marks the coming hit so that it cannot be answered, the
 * other follows a landed hit with an extra one that kills whole creatures. Both turn a percent
 * chance into a fraction and compare it with a draw made through BattleDraws. They pass their
 * outcome on through an AttackResult, the first in the one it receives, the second in a new one
 * handed to the target's defense.
 */
#include "game/Units/StrikeShapingAttackEffects.h"

#include "game/Units/AttackEffectCalculations.h"
#include "game/Units/IUnitDefense.h"

#include "game/Combat/BattleDraws.h"
#include "game/Combat/IUnit.h"
#include "game/Units/UnitStack.h"

#include "engine/core/Component.h"
#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <limits>

namespace Scripts::Runtime::Units
{
    NoRetaliationAttackEffect::NoRetaliationAttackEffect(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs)
        : UnitAbilityAttackEffectBase(abilityValues, std::move(abilityPrefabs)), m_Chance(abilityValues.Chance / 100.0f)
    {
    }

    Engine::Task<void> NoRetaliationAttackEffect::BeforeAttackHit(BattleContext& battleContext, IUnit* unit, IUnit*,
                                                                  AttackResultPtr attackResult, UnitAttack*,
                                                                  Engine::CancellationToken)
    {
        AbilityCheck(unit);
        // The draw comes before the tests on the result, so a counter-attack or a null result uses
        // one up too. Moving it behind them would shift the draws that follow in the battle. A
        // Chance of 25 fires at draws up to and including 0.25.
        const bool fired = HexCore::BattleDraws::Value(battleContext, m_Random) <= m_Chance;
        if (fired && attackResult != nullptr && !attackResult->IsCounter)
        {
            TriggeredAbility(unit);
            attackResult->CannotRetaliate = true;
        }
        return Engine::Task<void>::CompletedTask();
    }

    KillUnitsAttackEffect::KillUnitsAttackEffect(const UnitAbilityStats& abilityValues,
                                                 std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs)
        : UnitAbilityAttackEffectBase(abilityValues, std::move(abilityPrefabs)), m_Chance(abilityValues.Chance / 100.0f)
    {
    }

    void KillUnitsAttackEffect::Setup(int unitCountToKillOne, Korvel::Framework::Core::Randomization::IRandom* random)
    {
        // Held as a float so that the later division keeps its fraction. The random source is kept
        // as a plain pointer and must outlive its use here.
        m_UnitCountToKillOne = static_cast<float>(unitCountToKillOne);
        m_Random = random;
    }

    bool KillUnitsAttackEffect::IsTargetAlive(IUnit* target, IUnit*)
    {
        if (target == nullptr)
            return false;
        const Engine::Component* component = target->MonoObject();
        // Stack count alone is not enough: a target whose scene object is gone or inactive counts
        // as dead here.
        if (component == nullptr || component->Owner() == nullptr || !component->Owner()->ActiveInHierarchy())
            return false;
        return target->Alive();
    }

    Engine::Task<void> KillUnitsAttackEffect::AfterAttackHit(BattleContext& battleContext, IUnit* ownerUnit,
                                                             IUnit* target, AttackResultPtr attackResult, UnitAttack*,
                                                             Engine::CancellationToken ct)
    {
        // In this effect the tests come before the draw, so counter-attacks, dead targets and
        // cancelled strikes use none.
        if (attackResult == nullptr || attackResult->IsCounter)
            co_return;
        if (!IsTargetAlive(target, ownerUnit) || ct.IsCancellationRequested())
            co_return;
        AbilityCheck(ownerUnit);
        if (HexCore::BattleDraws::Value(battleContext, m_Random) > m_Chance)
            co_return;
        const int targetCount = target->Stack() != nullptr ? target->Stack()->Count() : 0;
        const float ownerCount = ownerUnit != nullptr && ownerUnit->Stack() != nullptr
                                     ? static_cast<float>(ownerUnit->Stack()->Count())
                                     : 0.0f;
        // None needed per kill takes the whole stack; the minimum keeps the infinite
        // quotient away from the integer.
        const float quotient =
            m_UnitCountToKillOne == 0.0f ? std::numeric_limits<float>::infinity() : ownerCount / m_UnitCountToKillOne;
        // With 10 needed per kill, 25 attackers give 2.5 and so 2 kills, and 9 attackers give
        // none. Against a single creature the 2.5 is cut to 1, and TargetKilled becomes true.
        const int kills = Engine::MathCs::TruncToInt(std::min(quotient, static_cast<float>(targetCount)));
        if (kills <= 0 || target->Defense() == nullptr)
            co_return;
        auto extra = std::make_shared<AttackResult>();
        extra->StackDead = kills;
        extra->CannotRetaliate = true;
        extra->TargetKilled = kills == targetCount;
        // This goes directly to the defense component, so the state switches and buff hook of
        // Unit::Defend do not run for the extra kills.
        co_await target->Defense()->Defend(battleContext, extra, target, ownerUnit, ct);
    }
} // namespace Scripts::Runtime::Units
