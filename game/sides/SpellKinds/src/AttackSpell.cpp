/*
 * Deals magic damage to one unit, with two variants: one that jumps on to further units, and one
 * that may only be aimed at carriers of a buff. Target lists pair each unit with its resistance;
 * the damage calculator and the magic modifier turn that into a result, which the unit takes
 * through Defend. Preview and real hit use the same calculator and differ in the preview flag
 * given to the modifier. The bouncing cast plays its effects one after another but collects the
 * damage tasks and waits for them together at the end.
 */
#include "game/SpellKinds/AttackSpell.h"

#include "engine/async/WhenAll.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/IUnit.h"
#include "game/Effects/EffectPools.h"
#include "game/Effects/TargettedEffectPrefab.h"
#include "game/SpellKinds/BouncingAttackSpell.h"
#include "game/SpellKinds/DebuffConditionalAttackSpell.h"
#include "game/SpellKinds/SpellUnits.h"
#include "game/Units/UnitBuffsCollection.h"
#include "game/Utils/TaskHelper.h"

#include <algorithm>

namespace Scripts::Runtime::Spells
{
    using External_Assets::HexCombat::Scripts::Core::AttackPreview;
    using External_Assets::HexCombat::Scripts::Core::AttackResultPtr;
    using External_Assets::HexCombat::Scripts::Core::BattleContext;
    using External_Assets::HexCombat::Scripts::Core::IUnit;
    using ::Scripts::Cards::Spells::SpellCardStats;

    namespace
    {
        // Sets the end point offset of a targeted effect.
        Effects::SpellFX::Setup AimAt(Engine::Vector3 shift)
        {
            // The shift is captured by value because the setup runs after this function has
            // returned.
            return [shift](Effects::UnitEffectPrefab& effect)
            {
                // Effects of another kind pass through unchanged.
                if (auto* targeted = dynamic_cast<Effects::TargettedEffectPrefab*>(&effect))
                    targeted->EndPositionOffset = shift;
            };
        }
    } // namespace

    std::vector<IUnit*> AttackSpell::GetTargets(BattleContext& context, int playerNumber)
    {
        // The false selects every side except playerNumber, so these are the enemies.
        return SpellUnits::UnitsOfSide(context, playerNumber, false);
    }

    std::vector<SpellTarget> AttackSpell::GetAvailableTargets(BattleContext& context, int playerNumber)
    {
        return SpellUnits::Targets(GetTargets(context, playerNumber), this);
    }

    AttackPreview AttackSpell::CalculatePreview(const SpellTarget& target, const SpellCardStats& stats)
    {
        AttackPreview preview =
            DamageCalcualtaions->CalcualtePrewiev(stats, target, GetDamageModificator(target, true));
        preview.AttackIcon = SpellUnits::IconOf(*this);
        return preview;
    }

    Engine::Vector3 AttackSpell::EffectTargetShift(const SpellTarget& target)
    {
        const auto unitTemplate = target.Target != nullptr ? target.Target->Template() : nullptr;
        const float height = unitTemplate != nullptr ? unitTemplate->UnitHeight() : 0.0f;
        // Aims a quarter of the unit's height above its origin: a height of 2 gives 0.5. Without a
        // target or template the height is 0 and the shift vanishes.
        return {0.0f, 0.25f * height, 0.0f};
    }

    float AttackSpell::GetDamageModificator(const SpellTarget& target, bool preview)
    {
        return SpellUnits::MagicDamageModificator(target, preview);
    }

    AttackResultPtr AttackSpell::Hit(const SpellCardStats& stats, const SpellTarget& target, float factor)
    {
        // The factor scales the modifier, not the finished damage: a modifier of 0.8 and a bounce
        // factor of 0.5 give the calculator 0.4.
        return DamageCalcualtaions->CalculateDamage(stats, target, GetDamageModificator(target, false) * factor, -1.0f);
    }

    Engine::Task<void> AttackSpell::CastTargetEffect(const TargetedSpellContext& context,
                                                     Engine::CancellationToken token)
    {
        return SpellUnits::CastVisual(SpellEffect, context.SpellOrigin,
                                      SpellUnits::UnitTransform(context.Target.Target), std::move(token),
                                      AimAt(EffectTargetShift(context.Target)));
    }

    Engine::Task<void> AttackSpell::ApplyAsync(const TargetedSpellContext& context, Engine::CancellationToken token)
    {
        IUnit* unit = context.Target.Target;
        // This is no coroutine, so the damage is worked out during the call, before the task is
        // handed back. The target must be set, as it is used directly.
        return unit->Defend(nullptr, Hit(context.SpellStats, context.Target), std::move(token));
    }

    std::vector<SpellTarget> BouncingAttackSpell::GetBounceTargets(BattleContext& context, const SpellTarget& target)
    {
        std::vector<SpellTarget> targets;
        // Friendly fire offers all units in the battle, the caster's own included. The main target
        // is not filtered out here; that is left to CastAsync.
        if (FriendlyFire)
        {
            for (IUnit* unit : SpellUnits::BattleUnits(context))
                targets.push_back(SpellTarget{unit, SpellUnits::MagicResistance(unit, this), false});
        }
        else
        {
            const int side =
                SpellUnits::PlayingSide(context, target.Target != nullptr ? target.Target->PlayerNumber() : 0);
            targets = GetAvailableTargets(context, side);
        }
        const auto* origin = target.Target != nullptr ? target.Target->FrontCell() : nullptr;
        const auto distance = [origin](const SpellTarget& other)
        {
            const auto* cell = other.Target != nullptr ? other.Target->FrontCell() : nullptr;
            // A missing front cell counts as distance 0, which puts such a unit at the front. If
            // the main target has none, all distances are equal and the order stays as it was.
            return origin != nullptr && cell != nullptr ? cell->GetDistance(origin) : 0;
        };
        // The stable sort keeps equally distant units in their earlier order, so the choice of
        // bounces is repeatable: distances 3, 1, 1 give the second, the third, then the first.
        std::stable_sort(targets.begin(), targets.end(),
                         [&distance](const SpellTarget& a, const SpellTarget& b) { return distance(a) < distance(b); });
        return targets;
    }

    Engine::Task<void> BouncingAttackSpell::ChainEffect(Engine::Transform* parent, Engine::Transform* fromBounce,
                                                        const SpellTarget& bounceTarget, Engine::Vector3 bounceShift,
                                                        Engine::CancellationToken token)
    {
        // Stays 0 when there is no pool or no effect, so the chain goes on without a visual.
        float wait = 0.0f;
        if (auto* pool = Effects::UnitEffectsPool::Instance())
            if (Effects::UnitEffectPrefab* effect = pool->GetEffect(&SpellEffect.SpellPrefabReference, parent))
            {
                // The offset has to be in place before Trigger starts the effect towards its end
                // point.
                AimAt(bounceShift)(*effect);
                if (auto* targeted = dynamic_cast<Effects::ITargetedEffect*>(effect))
                    targeted->Trigger(fromBounce, SpellUnits::UnitTransform(bounceTarget.Target));
                wait = effect->WaitTime();
            }
        // The caller awaits this delay before it hits the unit, which keeps the damage behind the
        // visual.
        return Utils::TaskHelper::DelayScaledQuiet(wait, std::move(token));
    }

    Engine::Task<void> BouncingAttackSpell::CastAsync(const SpellContext& context, Engine::CancellationToken token,
                                                      bool silent)
    {
        const auto* targeted = StartCast(context, token);
        // A null result means the cast cannot go on, and nothing has been played or hit by this
        // method yet.
        if (targeted == nullptr)
            co_return;
        Engine::Transform* from = targeted->SpellOrigin;
        if (!silent)
            co_await SpellEffect.CastingEffectAsync(from, token);
        if (token.IsCancellationRequested())
            co_return;

        // Both are copied because they are needed after each of the awaits below.
        const SpellTarget main = targeted->Target;
        const SpellCardStats stats = targeted->SpellStats;
        // The order is fixed here by distance from the main target; it is not worked out again
        // from each unit the chain reaches.
        std::vector<SpellTarget> bounces = GetBounceTargets(*targeted->BattleContext, main);
        // Entries equal to the main target go before the count is capped, so they do not use up a
        // bounce.
        std::erase(bounces, main);
        // The duration is the number of bounces. Raising it to at least 0 comes before the cast,
        // since a negative number would turn into a huge size_t. A duration of 4 with 2 candidates
        // gives 2 bounces.
        const size_t count =
            std::min(static_cast<size_t>(std::max(stats.Duration(SpellUnits::Stream(targeted->BattleContext)), 0)),
                     bounces.size());

        co_await SpellEffect.SpellEffectAsync(from, SpellUnits::UnitTransform(main.Target), token,
                                              AimAt(EffectTargetShift(main)));
        std::vector<Engine::Task<void>> hits;
        // The main hit carries no bounce factor. Its task is stored, not awaited, so the chain
        // does not wait for the unit's reaction to finish.
        hits.push_back(main.Target->Defend(nullptr, Hit(stats, main), token));
        Engine::Transform* previous = SpellUnits::UnitTransform(main.Target);
        // Halved after each bounce: 0.5, 0.25, 0.125 and so on.
        float factor = 0.5f;
        for (size_t i = 0; i < count; ++i)
        {
            const SpellTarget bounce = bounces[i];
            co_await ChainEffect(from, previous, bounce, EffectTargetShift(bounce), token);
            hits.push_back(bounce.Target->Defend(nullptr, Hit(stats, bounce, factor), token));
            // The next link starts at the unit just hit, while the spell origin stays the parent
            // of each effect.
            previous = SpellUnits::UnitTransform(bounce.Target);
            factor *= 0.5f;
        }
        // The cast ends only when every stored hit has finished.
        co_await Engine::WhenAll(std::move(hits));
    }

    std::vector<SpellTarget> DebuffConditionalAttackSpell::GetAvailableTargets(BattleContext& context, int playerNumber)
    {
        std::vector<IUnit*> carriers;
        // Units without a buff collection are left out, and the true asks for active buffs only.
        for (IUnit* unit : GetTargets(context, playerNumber))
            if (unit->BuffsCollection() != nullptr && unit->BuffsCollection()->ContainsBuff(BuffTemplate.get(), true))
                carriers.push_back(unit);
        // Resistances are worked out only for the carriers that remain.
        return SpellUnits::Targets(carriers, this);
    }
} // namespace Scripts::Runtime::Spells
