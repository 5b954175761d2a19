/*
 * Resolves a hit on a defending unit and answers questions about its resistances. Defend applies
 * the attack result first, then plays the hit reaction, and only then lets the defence effects
 * respond, either as survivors or as part of the death. RetaliationDefense runs that whole
 * sequence before it considers striking back. The turn and battle-entry hooks pass straight
 * through to the same effect list, which OnCreate empties together with the resistance lists.
 */
#include "game/Units/BasicDefense.h"

#include "EffectHooks.h"
#include "UnitVisuals.h"
#include "game/Units/IUnitAnimator.h"
#include "game/Units/IUnitAttack.h"
#include "game/Units/UnitBuffTemplate.h"

#include "game/Effects/EffectPools.h"
#include "game/Effects/UnitEffectPrefab.h"
#include "game/Utils/TaskHelper.h"

#include "engine/tween/Sequence.h"

#include <algorithm>

namespace Scripts::Runtime::Units
{
    namespace
    {
        // Used both as the argument to SetDefending and as the interval before the pose is
        // switched off, so the two stay in step.
        constexpr float DefendingPose = 0.3f;
    } // namespace

    // Copies the two bases and the hit effect reference. Any other member declared by BasicDefense
    // itself starts from its default, so a new field that must survive a copy has to be added
    // here.
    BasicDefense::BasicDefense(const BasicDefense& other)
        : DataAssetOf<BasicDefense, UnitDefense>(other), IHaveDefenseEffects(other),
          HitEffectReference(other.HitEffectReference)
    {
    }

    void BasicDefense::OnCreate()
    {
        m_DeffenseEffects.clear();
        m_SpellResistances.clear();
        m_DebuffResistances.clear();
        m_DamageResistance.clear();
    }

    // The lists are emptied after the base has taken the ability values, so effects and
    // resistances must be added after this call or they are lost.
    void BasicDefense::SetAsAbility(const UnitAbilityStats* abilityValues)
    {
        UnitDefense::SetAsAbility(abilityValues);
        OnCreate();
    }

    // A missing unit or a missing stack counts as dead, as does a stack whose count has reached 0.
    bool BasicDefense::IsAlive(IUnit* myself) const
    {
        return myself != nullptr && myself->Stack() != nullptr && myself->Stack()->Count() > 0;
    }

    // Needs a non-null myself, which is used before any check. The token reaches the effect hooks
    // only; the hit, the reaction and the death are not given it.
    Engine::Task<void> BasicDefense::Defend(BattleContext& battleContext, AttackResultPtr attackResult, IUnit* myself,
                                            IUnit* attacker, Engine::CancellationToken ct)
    {
        myself->Hit(attacker, attackResult);
        co_await DefenseAsync(battleContext, myself, attacker, attackResult);
        // The lambda captures by reference, which holds because the task is awaited here while
        // this coroutine's frame keeps the parameters alive.
        if (IsAlive(myself))
            co_await EffectHooks::InOrder(m_DeffenseEffects, [&](IUnitDefenseEffect& effect)
                                          { return effect.GetHit(battleContext, myself, attacker, attackResult, ct); });
        // Checked again because a GetHit effect may have changed the stack. A unit that survived
        // the hit but is dead after those effects still goes through the Die hooks below.
        if (IsAlive(myself))
            co_return;
        co_await EffectHooks::InOrder(m_DeffenseEffects, [&](IUnitDefenseEffect& effect)
                                      { return effect.Die(battleContext, myself, attacker, attackResult, ct); });
        co_await myself->Die(attackResult);
    }

    Engine::Task<void> BasicDefense::DefenseAsync(BattleContext&, IUnit* myself, IUnit* target, AttackResultPtr)
    {
        co_await GetHit(myself, target, [this](IUnit* unit) { ShowHitEffect(unit); });
    }

    // Starts the pose and the visual, then waits only as long as the hit effect asks. The pose
    // sequence is not awaited, so it may still be running when this returns.
    Engine::Task<void> BasicDefense::GetHit(IUnit* myself, IUnit*, const std::function<void(IUnit*)>& hitEffect)
    {
        if (IUnitAnimator* animator = UnitVisuals::Animator(myself))
        {
            animator->SetDefending(true, DefendingPose);
            Engine::Sequence pose = Engine::Sequence::Create();
            // Stops with the animator's object.
            if (const auto* object = dynamic_cast<const Engine::Object*>(animator))
                pose.Target(object);
            pose.AppendInterval(DefendingPose);
            pose.AppendCallback([animator] { animator->SetDefending(false, DefendingPose); });
            pose.Play();
        }
        if (hitEffect)
            hitEffect(myself);
        Effects::UnitEffectPrefab* effect = HitEffectReference.IsSet() ? HitEffectReference.Asset() : nullptr;
        // With no effect set the wait is 0, whatever the length of the pose.
        const float wait = effect != nullptr ? effect->WaitTime() : 0.0f;
        co_await Utils::TaskHelper::DelayScaled(wait);
    }

    void BasicDefense::ShowHitEffect(IUnit* myself)
    {
        Effects::UnitEffectsPool* pool = Effects::UnitEffectsPool::Instance();
        if (pool != nullptr && myself != nullptr)
            pool->GetEffect(&HitEffectReference, myself->UnitGraphicRoot());
    }

    // Adds the resistances up without a cap: entries giving 0.2 and 0.3 return 0.5, and an empty
    // list returns 0. Any limit is up to the caller.
    float BasicDefense::GetMagicResistance(const Spells::ISpell* spell)
    {
        float sum = 0.0f;
        for (const auto& resistance : m_SpellResistances)
            if (resistance != nullptr)
                sum += resistance->GetResistance(spell);
        return sum;
    }

    bool BasicDefense::IsDebuffResistant(const IUnitBuff* buff)
    {
        if (buff == nullptr)
            return false;
        return std::any_of(m_DebuffResistances.begin(), m_DebuffResistances.end(),
                           [buff](const auto& resistance) {
                               return resistance != nullptr &&
                                      SameTemplate(resistance->ResistingBuff(), buff->Template());
                           });
    }

    // Returns null when the unit has no resistances at all, but a non-null, possibly empty list
    // when none covers the source. The list is the shared member m_Covering, so the next call
    // overwrites what an earlier caller was given.
    const std::vector<std::shared_ptr<IDamageResistance>>* BasicDefense::GetDamageResistance(DamageSource source)
    {
        if (m_DamageResistance.empty())
            return nullptr;
        m_Covering.clear();
        for (const auto& resistance : m_DamageResistance)
        {
            if (resistance == nullptr)
                continue;
            const auto& sources = resistance->Sources();
            if (std::find(sources.begin(), sources.end(), source) != sources.end())
                m_Covering.push_back(resistance);
        }
        return &m_Covering;
    }

    Engine::Task<void> BasicDefense::OnUnitEnteredBattle(BattleContext& battleContext, IUnit* unit)
    {
        co_await EffectHooks::InOrder(m_DeffenseEffects, [&](IUnitDefenseEffect& effect)
                                      { return effect.OnUnitEnteredBattle(battleContext, unit); });
    }

    Engine::Task<void> BasicDefense::OnUnitStartToPlay(BattleContext& battleContext, IUnit* myself,
                                                       Engine::CancellationToken ct)
    {
        co_await EffectHooks::InOrder(m_DeffenseEffects, [&](IUnitDefenseEffect& effect)
                                      { return effect.StartToPlay(battleContext, myself, ct); });
    }

    // A cancelled token skips the effects altogether here, whereas OnUnitStartToPlay hands the
    // token to them unchecked.
    Engine::Task<void> BasicDefense::OnUnitFinished(BattleContext& battleContext, IUnit* myself,
                                                    Engine::CancellationToken ct)
    {
        if (ct.IsCancellationRequested())
            co_return;
        co_await EffectHooks::InOrder(m_DeffenseEffects, [&](IUnitDefenseEffect& effect)
                                      { return effect.FinishedPlay(battleContext, myself, ct); });
    }

    Engine::Task<void> RetaliationDefense::Defend(BattleContext& battleContext, AttackResultPtr attackResult,
                                                  IUnit* myself, IUnit* attacker, Engine::CancellationToken ct)
    {
        co_await BasicDefense::Defend(battleContext, attackResult, myself, attacker, ct);
        // Tested after the base sequence has finished, since the hit or an effect may have killed
        // either side. Defense points are only read here, not spent.
        if (attacker == nullptr || myself->DefensePoints() < 1 || !myself->Alive() || !attacker->Alive())
            co_return;
        // A counter is never answered with another counter; otherwise two retaliating units could
        // go on striking each other within one attack.
        if (attackResult == nullptr || attackResult->IsCounter || attackResult->CannotRetaliate)
            co_return;
        if (IUnitAttack* attack = myself->Attack())
            co_await attack->CounterAttack(battleContext, myself, attacker, ct);
    }
} // namespace Scripts::Runtime::Units
