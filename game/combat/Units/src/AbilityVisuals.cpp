/*
 * Puts ability effects on units: one when an ability triggers and one when it hits a target. Both
 * take a pooled effect, parent it to the unit's graphic root and give it the ability's icon. The
 * first hands the effect back at once, while the second also waits until its time has passed.
 */
#include "game/Units/AbilityVisuals.h"

#include "game/Units/UnitCardAbility.h"

#include "game/Effects/EffectPools.h"
#include "game/Effects/EffectPrefabServices.h"
#include "game/Effects/UnitEffectPrefab.h"
#include "game/Utils/TaskHelper.h"

namespace Scripts::Runtime::Units::AbilityVisuals
{
    Effects::UnitEffectPrefab* TakeTriggerVisual(const UnitAbilityStats& stats,
                                                 Effects::CombatEffectPrefabService* service, IUnit* unit,
                                                 const std::shared_ptr<Engine::Render::Sprite>& icon)
    {
        Effects::UnitEffectsPool* pool = Effects::UnitEffectsPool::Instance();
        if (pool == nullptr || unit == nullptr)
            return nullptr;
        Effects::UnitEffectPrefab* visual = nullptr;
        const UnitCardAbility* ability = stats.Ability;
        // The ability's own effect wins over the service's prefab for the unit's template. The
        // choice is made on whether the reference is set, so a set reference for which the pool
        // gives nothing does not fall back to the service.
        if (ability != nullptr && ability->EffectReference.IsSet())
            visual = pool->GetEffect(&ability->EffectReference, unit->UnitGraphicRoot());
        else if (service != nullptr)
            if (const auto unitTemplate = unit->Template())
                if (Effects::UnitEffectPrefab* prefab = service->GetPrefab(*unitTemplate))
                    visual = pool->GetEffect(prefab, unit->UnitGraphicRoot());
        if (visual != nullptr)
            visual->SetSprite(icon);
        return visual;
    }

    // The stats and the icon are taken by value, so the coroutine keeps its own copies while it
    // waits.
    Engine::Task<void> PlayOnHitVisual(UnitAbilityStats stats, std::shared_ptr<Engine::Render::Sprite> icon,
                                       IUnit* target, Engine::CancellationToken ct)
    {
        const UnitCardAbility* ability = stats.Ability;
        if (ct.IsCancellationRequested() || target == nullptr || ability == nullptr ||
            !ability->OnHitEffectReference.IsSet())
            co_return;
        Effects::UnitEffectsPool* pool = Effects::UnitEffectsPool::Instance();
        Effects::UnitEffectPrefab* visual =
            pool != nullptr ? pool->GetEffect(&ability->OnHitEffectReference, target->UnitGraphicRoot()) : nullptr;
        if (visual == nullptr)
            co_return;
        visual->SetSprite(icon);
        co_await Utils::TaskHelper::DelayScaledQuiet(visual->WaitTime(), ct);
    }
} // namespace Scripts::Runtime::Units::AbilityVisuals
