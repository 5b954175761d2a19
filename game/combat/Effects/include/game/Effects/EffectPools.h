#pragma once

#include "engine/core/Component.h"
#include "framework/ObjectPooling/PrefabPool.h"
#include "game/Effects/ProjectilePrefab.h"
#include "game/Effects/UnitEffectPrefab.h"

namespace Scripts::Runtime::Effects
{
    class UnitEffectPrefabReference;

    // The one pool of the battle's unit effects (and of the targeted ones).
    class UnitEffectsPool
        : public Engine::Behaviour<UnitEffectsPool,
                                   Korvel::Framework::Core::ObjectPooling::PrefabPool<UnitEffectPrefab>>
    {
    public:
        // The registered effect pool when it is a UnitEffectsPool.
        static UnitEffectsPool* Instance();

        // A pooled instance of the referenced template under `parent`, active; none for no
        // reference or one that gives no template (the caller then shows nothing).
        UnitEffectPrefab* GetEffect(UnitEffectPrefabReference* reference, Engine::Transform* parent);
        UnitEffectPrefab* GetEffect(UnitEffectPrefab* prefab, Engine::Transform* parent)
        {
            return PrefabPool::GetEffect(prefab, parent);
        }

    protected:
        void ResetInstance(UnitEffectPrefab* instance) override;
    };

    // The one pool of projectiles.
    class ProjectilePrefabPool
        : public Engine::Behaviour<ProjectilePrefabPool,
                                   Korvel::Framework::Core::ObjectPooling::PrefabPool<ProjectilePrefab>>
    {
    public:
        static ProjectilePrefabPool* Instance();

        ProjectilePrefab* GetEffect(ProjectilePrefab* prefab, Engine::Transform* parent)
        {
            return PrefabPool::GetEffect(prefab, parent);
        }

    protected:
        void ResetInstance(ProjectilePrefab* instance) override;
    };
} // namespace Scripts::Runtime::Effects
