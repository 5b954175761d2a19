/*
 * Adds splash damage to an attack: before the main hit, a chance roll decides whether units in a
 * pattern of cells are struck as well, optionally with a debuff. Setup must supply the pattern
 * first, as an empty one ends BeforeAttackHit at once. BeforeAttackHit resolves the pattern to
 * cells and units, calls the virtual AttackSplash for each cell, then strikes the units. The base
 * AttackSplash does nothing; the projectile variant overrides it to send a projectile to the cell.
 */
#include "game/Units/SplashDamageAttackEffects.h"

#include "UnitVisuals.h"
#include "game/Units/AttackEffectCalculations.h"
#include "game/Units/BasicAttack.h"
#include "game/Units/IUnitAttack.h"
#include "game/Units/UnitBuffTemplate.h"

#include "game/Combat/BattleContext.h"
#include "game/Combat/BattleDraws.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Effects/EffectPools.h"
#include "game/Effects/EffectPrefabServices.h"
#include "game/Effects/ProjectilePrefab.h"
#include "game/Effects/UnitEffectPrefab.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Scripts::Runtime::Units
{
    // The chance comes in percent and is kept as a fraction: 25 becomes 0.25, the scale of the
    // draw in ShouldTrigger.
    MultipleHexSplashDamageAttackEffect::MultipleHexSplashDamageAttackEffect(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs)
        : UnitAbilityAttackEffectBase(abilityValues, std::move(abilityPrefabs)), m_Chance(abilityValues.Chance / 100.0f)
    {
    }

    // The variant with a debuff. It sets m_AppliesDebuff even for a null template, and ApplyDebuff
    // then does nothing.
    MultipleHexSplashDamageAttackEffect::MultipleHexSplashDamageAttackEffect(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs,
        std::shared_ptr<UnitBuffTemplate> debuff, bool isDebuffUnitCountBased, float debuffValue, int debuffDuration)
        : MultipleHexSplashDamageAttackEffect(abilityValues, std::move(abilityPrefabs))
    {
        m_AppliesDebuff = true;
        m_Debuff = std::move(debuff);
        m_IsDebuffUnitCountBased = isDebuffUnitCountBased;
        m_DebuffValue = debuffValue;
        m_DebuffDuration = debuffDuration;
    }

    void MultipleHexSplashDamageAttackEffect::Setup(std::vector<Engine::Vector3> splashTargets, bool friendlyFire,
                                                    Korvel::Framework::Core::Randomization::IRandom* random)
    {
        m_SplashTargets = std::move(splashTargets);
        m_FriendlyFire = friendlyFire;
        m_Random = random;
    }

    bool MultipleHexSplashDamageAttackEffect::ShouldTrigger(const BattleContext& battle, IUnit* unit,
                                                            const AttackResult& result)
    {
        // Counters leave before the draw, so they neither splash nor use up a random number.
        // Moving the draw ahead of this test would shift the draws that follow.
        if (result.IsCounter)
            return false;
        AbilityCheck(unit);
        // With a chance of 0.25, a draw of 0.2 triggers the splash and 0.3 does not; an equal draw
        // still triggers.
        return HexCore::BattleDraws::Value(battle, m_Random) <= m_Chance;
    }

    void MultipleHexSplashDamageAttackEffect::ApplyDebuff(IUnit* unit, IUnit* target)
    {
        if (m_Debuff == nullptr || target == nullptr)
            return;
        // Scaled by the stack of unit, the attacker, not by that of the unit receiving the debuff.
        const float amount =
            m_IsDebuffUnitCountBased ? AttackEffectCalculations::StackScaledValue(m_DebuffValue, unit) : m_DebuffValue;
        auto buff =
            m_Debuff->CreateBuff(m_DebuffDuration, AttackEffectCalculations::WholeAmountTruncated(amount), -1.0f);
        if (buff != nullptr)
            target->AddBuff(buff, false);
    }

    void MultipleHexSplashDamageAttackEffect::AttackSplash(Cell*, Cell*) {}

    namespace
    {
        // The attack's hit effect for the attacker, as a new object on the splashed unit.
        void ShowStrike(UnitAttack* unitAttack, IUnit* attacker, IUnit* splashed)
        {
            // The hit effect service belongs to BasicAttack, so with any other kind of attack the
            // splash strikes without this visual.
            auto* attack = dynamic_cast<BasicAttack*>(unitAttack);
            const auto unitTemplate = attacker->Template();
            Engine::Transform* root = splashed->UnitGraphicRoot();
            if (attack == nullptr || attack->AttackEffectService == nullptr || unitTemplate == nullptr ||
                root == nullptr)
                return;
            Effects::UnitEffectPrefab* prefab = attack->AttackEffectService->GetPrefab(*unitTemplate);
            if (prefab == nullptr || prefab->Owner() == nullptr)
                return;
            Engine::SceneObject* strike = Engine::Instantiate(prefab->Owner(), root->Owner(), false);
            // Mirrors the effect for a unit facing left. This writes the whole scale, so a scale
            // set in the prefab is replaced in that case.
            if (strike != nullptr && splashed->Orientation() == UnitOrientation::LeftFacing)
                strike->GetTransform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
        }
    } // namespace

    // Awaits the ability's trigger, then resolves cells and units, so the splash follows the
    // positions after that wait. The strikes on the side are started but not awaited: the task can
    // end while those units are still defending.
    Engine::Task<void> MultipleHexSplashDamageAttackEffect::BeforeAttackHit(BattleContext& battleContext, IUnit* unit,
                                                                            IUnit* target, AttackResultPtr attackResult,
                                                                            UnitAttack* unitAttack,
                                                                            Engine::CancellationToken ct)
    {
        // ShouldTrigger stands last, so no random number is drawn when there is no pattern, no
        // result or a cancelled attack.
        if (m_SplashTargets.empty() || ct.IsCancellationRequested() || attackResult == nullptr ||
            !ShouldTrigger(battleContext, unit, *attackResult))
            co_return;
        co_await TriggeredAbilityAsync(unit, ct, false);
        // Cancelling during the trigger ends the splash before anyone is hit or debuffed.
        if (ct.IsCancellationRequested())
            co_return;
        const CellList cells =
            AttackEffectCalculations::ResolveSplashCells(battleContext, unit, target, m_SplashTargets);
        std::vector<IUnit*> splashed;
        // The units are gathered before the first strike, so what a strike changes cannot alter
        // which ones are hit. The main target is left out because the attack makes it defend
        // itself; the attacker is spared even with friendly fire.
        for (IUnit* other : AttackEffectCalculations::UnitsInPattern(battleContext, cells))
            if (other != target && other != unit && (m_FriendlyFire || other->PlayerNumber() != unit->PlayerNumber()))
                splashed.push_back(other);

        const bool ranged = unit->Attack() != nullptr && unit->Attack()->Ranged();
        // A ranged splash spreads from the cell of the unit hit, a melee one from the attacker's
        // own cell.
        Cell* reference = ranged ? target->FrontCell() : unit->FrontCell();
        // Runs for each resolved cell, occupied or not, so projectiles also go to empty cells.
        for (Cell* cell : cells)
            AttackSplash(reference, cell);
        // The main target gets the debuff even when no other unit is splashed. RangedAttack awaits
        // BeforeAttackHit before Defend, so there it is in place before the main hit.
        if (m_AppliesDebuff)
            ApplyDebuff(unit, target);
        for (IUnit* other : splashed)
        {
            ShowStrike(unitAttack, unit, other);
            AttackResultPtr strike = AttackEffectCalculations::SideStrike(battleContext, unitAttack, unit, other);
            // No result means no strike: this unit gets neither debuff nor damage, and the loop
            // goes on with the next.
            if (strike == nullptr)
                continue;
            if (m_AppliesDebuff)
                ApplyDebuff(unit, other);
            // Forget lets the splashed units defend side by side instead of one after another, and
            // the main hit does not wait for them.
            other->Defend(unit, strike, ct).Forget();
            OnEnemyHitEffect(other, ct).Forget();
        }
    }

    // Takes the projectile besides the base settings. With a null projectile nothing flies, but
    // damage and debuff still apply.
    void MultipleHexProjectileSplashDamageEffect::Setup(std::vector<Engine::Vector3> splashTargets, bool friendlyFire,
                                                        Effects::ProjectilePrefab* projectile,
                                                        Korvel::Framework::Core::Randomization::IRandom* random)
    {
        MultipleHexSplashDamageAttackEffect::Setup(std::move(splashTargets), friendlyFire, random);
        m_Projectile = projectile;
    }

    // Purely visual: the damage is dealt in BeforeAttackHit, which does not wait for the flight.
    void MultipleHexProjectileSplashDamageEffect::AttackSplash(Cell* fromCell, Cell* toCell)
    {
        Effects::ProjectilePrefabPool* pool = Effects::ProjectilePrefabPool::Instance();
        if (pool == nullptr || m_Projectile == nullptr || fromCell == nullptr || toCell == nullptr ||
            fromCell->Owner() == nullptr || toCell->Owner() == nullptr)
            return;
        Engine::Transform* from = fromCell->Owner()->GetTransform();
        Engine::Transform* to = toCell->Owner()->GetTransform();
        Effects::ProjectilePrefab* projectile = pool->GetEffect(m_Projectile, from->Parent());
        if (projectile == nullptr)
            return;
        // Compares world x: a cell further left turns the projectile left, while equal x counts as
        // right.
        projectile->SetOrientation(to->Position().x < from->Position().x ? UnitOrientation::LeftFacing
                                                                         : UnitOrientation::RightFacing);
        // The local position can be copied as it is because the projectile was requested under the
        // same parent as the start cell.
        projectile->Owner()->GetTransform()->SetLocalPosition(from->LocalPosition());
        projectile->LocalShoot(to, {}, {});
    }
} // namespace Scripts::Runtime::Units
