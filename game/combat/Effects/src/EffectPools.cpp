/*
 * Narrows the framework's pools to the battle's two concrete ones and gives their instances a new
 * life through the virtual Reset.
 */
#include "game/Effects/EffectPools.h"

#include "game/Effects/UnitEffectPrefabReference.h"

namespace Scripts::Runtime::Effects
{
    using Korvel::Framework::Core::ObjectPooling::PrefabPool;

    UnitEffectsPool* UnitEffectsPool::Instance()
    {
        // Null when the registered pool is of another type, so callers check before use.
        return dynamic_cast<UnitEffectsPool*>(PrefabPool<UnitEffectPrefab>::Instance());
    }

    UnitEffectPrefab* UnitEffectsPool::GetEffect(UnitEffectPrefabReference* reference, Engine::Transform* parent)
    {
        if (reference == nullptr)
            return nullptr;
        UnitEffectPrefab* prefab = reference->Asset();
        // The argument's type picks the template overload, so this does not recurse.
        return prefab != nullptr ? GetEffect(prefab, parent) : nullptr;
    }

    void UnitEffectsPool::ResetInstance(UnitEffectPrefab* instance)
    {
        instance->Reset();
    }

    ProjectilePrefabPool* ProjectilePrefabPool::Instance()
    {
        return dynamic_cast<ProjectilePrefabPool*>(PrefabPool<ProjectilePrefab>::Instance());
    }

    void ProjectilePrefabPool::ResetInstance(ProjectilePrefab* instance)
    {
        // ProjectilePrefab declares no Reset of its own; UnitEffectPrefab's applies.
        instance->Reset();
    }
} // namespace Scripts::Runtime::Effects
