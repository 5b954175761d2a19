/*
 * Plays the casting and hit effects of a spell from UnitEffectsPool and returns a task that lasts
 * for the effect's wait time. SpellEffectAsync has two paths: a targeted effect is taken at the
 * source and triggered towards the target, while another effect is taken without a parent and
 * placed on the target. The overloads without a token start the same work and drop the task.
 */
#include "game/Effects/SpellFX.h"

#include "game/Effects/EffectPools.h"
#include "game/Effects/TargettedEffectPrefab.h"
#include "game/Utils/TaskHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Scripts::Runtime::Effects
{
    namespace
    {
        UnitEffectPrefab* Take(UnitEffectPrefabReference& reference, Engine::Transform* parent)
        {
            UnitEffectsPool* pool = UnitEffectsPool::Instance();
            return pool != nullptr ? pool->GetEffect(&reference, parent) : nullptr;
        }

        // A missing effect counts as no wait, so a spell without visuals does not hold up its
        // caller.
        float WaitOf(const UnitEffectPrefab* effect)
        {
            return effect != nullptr ? effect->WaitTime() : 0.0f;
        }
    } // namespace

    Engine::Task<> SpellFX::CastingEffectAsync(Engine::Transform* from, Engine::CancellationToken cancellation)
    {
        // This is a plain function, not a coroutine: the effect is taken before it returns, and
        // only the delay is left to the task.
        const float wait = WaitOf(Take(CastingPrefabReference, from));
        return Utils::TaskHelper::DelayScaledQuiet(wait, std::move(cancellation));
    }

    void SpellFX::CastingEffectAsync(Engine::Transform* from)
    {
        CastingEffectAsync(from, Engine::CancellationToken::None()).Forget();
    }

    Engine::Task<> SpellFX::SpellEffectAsync(Engine::Transform* from, Engine::Transform* to,
                                             Engine::CancellationToken cancellation, Setup additionalSetup)
    {
        UnitEffectPrefab* effect = nullptr;
        // The template is tested before an instance is taken, because the kind decides which
        // parent the pool is given.
        if (dynamic_cast<ITargetedEffect*>(SpellPrefabReference.Asset()) != nullptr)
        {
            effect = Take(SpellPrefabReference, from);
            if (effect != nullptr)
            {
                // Setup comes before Trigger, so that what it changes on the effect is in place
                // when the flight is computed.
                if (additionalSetup)
                    additionalSetup(*effect);
                if (auto* targeted = dynamic_cast<ITargetedEffect*>(effect); targeted != nullptr)
                    targeted->Trigger(from, to);
            }
        }
        else
        {
            effect = Take(SpellPrefabReference, nullptr);
            if (effect != nullptr)
            {
                // Placed before the setup runs, so the setup can still adjust the position.
                // Without a target the effect stays where the pool left it.
                if (to != nullptr)
                    effect->Owner()->GetTransform()->SetPosition(to->Position());
                if (additionalSetup)
                    additionalSetup(*effect);
            }
        }
        // Read after Trigger, which may have changed the effect's timing.
        return Utils::TaskHelper::DelayScaledQuiet(WaitOf(effect), std::move(cancellation));
    }

    void SpellFX::SpellEffectAsync(Engine::Transform* from, Engine::Transform* to, Setup additionalSetup)
    {
        SpellEffectAsync(from, to, Engine::CancellationToken::None(), std::move(additionalSetup)).Forget();
    }
} // namespace Scripts::Runtime::Effects
