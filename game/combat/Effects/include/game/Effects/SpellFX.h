#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/reflect/Describe.h"
#include "game/Effects/UnitEffectPrefabReference.h"

#include <functional>

namespace Engine
{
    class Transform;
}

namespace Scripts::Runtime::Effects
{
    class UnitEffectPrefab;

    // The visuals of a spell: the effect at the caster, and the effect that flies to the
    // target (or appears at it). The spell awaits them before it applies its results, so
    // their wait times pace the cast. A cancelled wait ends quietly; the forms without a
    // token run on by themselves and nothing cuts them short. A reference that gives no
    // effect shows nothing and waits 0.
    struct SpellFX
    {
        UnitEffectPrefabReference CastingPrefabReference;
        UnitEffectPrefabReference SpellPrefabReference;

        // Run on the effect before it is triggered (a projectile's end offset, an area's range).
        using Setup = std::function<void(UnitEffectPrefab&)>;

        // The casting effect under `from`, and its wait.
        Engine::Task<> CastingEffectAsync(Engine::Transform* from, Engine::CancellationToken cancellation);
        void CastingEffectAsync(Engine::Transform* from);

        // A targeted spell effect starts under `from` and flies to `to`; any other appears at
        // `to`'s position. Then its wait.
        Engine::Task<> SpellEffectAsync(Engine::Transform* from, Engine::Transform* to,
                                        Engine::CancellationToken cancellation, Setup additionalSetup = {});
        void SpellEffectAsync(Engine::Transform* from, Engine::Transform* to, Setup additionalSetup = {});
    };

    // Something whose size follows a spell's range.
    class IAdjustableRange
    {
    public:
        virtual ~IAdjustableRange() = default;
        virtual void SetRange(int range) = 0;
    };
} // namespace Scripts::Runtime::Effects

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Effects::SpellFX>()
{
    using T = Scripts::Runtime::Effects::SpellFX;
    return Record<T>("SpellFX")
        .Field("CastingPrefabReference", &T::CastingPrefabReference)
        .Field("SpellPrefabReference", &T::SpellPrefabReference);
}
