/*
 * Loads the ability's effect prefab service on first request and keeps it, so later calls return
 * the same shared object.
 */
#include "game/Units/UnitAbilityEffectDefinition.h"

#include "game/Effects/EffectPrefabServices.h"

namespace Scripts::Runtime::Units
{
    std::shared_ptr<Effects::CombatEffectPrefabService> UnitAbilityEffectDefinition::GetAbilityPrefab()
    {
        // With an empty key there is nothing to load, and the still unset member goes back as
        // null.
        if (m_CombatEffectPrefabService != nullptr || m_AbilityPrefabService.Key().empty())
            return m_CombatEffectPrefabService;
        // An operation already started on this reference is joined instead of starting a second
        // load.
        const Engine::AssetOp<Effects::CombatEffectPrefabService> load =
            m_AbilityPrefabService.HasOperation()
                ? Engine::AssetOp<Effects::CombatEffectPrefabService>(m_AbilityPrefabService.OperationHandle().State())
                : m_AbilityPrefabService.LoadAssetAsync<Effects::CombatEffectPrefabService>();
        m_CombatEffectPrefabService = load.WaitForCompletion();
        // A failed load is given back, so the next call tries again.
        if (m_CombatEffectPrefabService == nullptr)
            m_AbilityPrefabService.ReleaseAsset();
        return m_CombatEffectPrefabService;
    }
} // namespace Scripts::Runtime::Units
