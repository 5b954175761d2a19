/*
 * Chooses an effect template for a unit by its card id, falling back to a default. The attack and
 * combat services hand back the template itself, while the projectile service goes on to
 * ProjectilePrefabPool and returns an instance taken from it. RegisterEffectTypes registers the
 * three services and the grid settings with the data asset system by name.
 */
#include "game/Effects/EffectPrefabServices.h"
#include "game/Effects/GridEffectsSettings.h"

#include "game/Combat/IUnitTemplate.h"
#include "game/Effects/EffectPools.h"
#include "game/Effects/ProjectilePrefab.h"
#include "game/Effects/UnitEffectPrefab.h"

#include "engine/assets/DataAssetTypes.h"

namespace Scripts::Runtime::Effects
{
    using External_Assets::HexCombat::Scripts::Core::IUnitTemplate;

    UnitEffectPrefabReference& UnitEffectPrefabLookup::ReferenceFor(const IUnitTemplate& unit)
    {
        const int32_t card = unit.Id();
        // The first entry with the card wins, so a second override for the same card has no
        // effect.
        for (auto& entry : m_Overrides)
            if (entry.UnitCard == card)
                return entry.Prefab;
        return m_Default;
    }

    UnitEffectPrefab* AttackEffectPrefabService::GetPrefab(const IUnitTemplate& unit)
    {
        return ReferenceFor(unit).Asset();
    }

    UnitEffectPrefab* CombatEffectPrefabService::GetPrefab(const IUnitTemplate& unit)
    {
        return ReferenceFor(unit).Asset();
    }

    ProjectilePrefab* ProjectilePrefabService::GetProjectile(const IUnitTemplate& unit, Engine::Transform* parent)
    {
        // The cast gives null both for an unset reference and for a template that is not a
        // ProjectilePrefab, and the caller then gets null.
        auto* projectile = dynamic_cast<ProjectilePrefab*>(ReferenceFor(unit).Asset());
        ProjectilePrefabPool* pool = ProjectilePrefabPool::Instance();
        return projectile != nullptr && pool != nullptr ? pool->GetEffect(projectile, parent) : nullptr;
    }

    void RegisterEffectTypes()
    {
        Engine::DataAssetTypes::Register<AttackEffectPrefabService>("AttackEffectPrefabService");
        Engine::DataAssetTypes::Register<CombatEffectPrefabService>("CombatEffectPrefabService");
        Engine::DataAssetTypes::Register<ProjectilePrefabService>("ProjectilePrefabService");
        Engine::DataAssetTypes::Register<GridEffectsSettings>("GridEffectsSettings");
    }
} // namespace Scripts::Runtime::Effects
