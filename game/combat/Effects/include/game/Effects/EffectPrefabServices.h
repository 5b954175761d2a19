#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Effects/UnitEffectPrefabReference.h"

#include <cstdint>
#include <vector>

namespace Engine
{
    class Transform;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnitTemplate;
}

namespace Scripts::Runtime::Effects
{
    class ProjectilePrefab;
    class UnitEffectPrefab;

    // An effect for the units of one card.
    struct UnitEffectOverride
    {
        // The unit card's id.
        int32_t UnitCard = 0;
        UnitEffectPrefabReference Prefab;
    };

    // A designer lookup of an effect per unit card, with a default.
    class UnitEffectPrefabLookup
    {
    public:
        UnitEffectPrefabReference m_Default;
        std::vector<UnitEffectOverride> m_Overrides;

        // The reference of the first override for the template's card, else the default.
        UnitEffectPrefabReference& ReferenceFor(const External_Assets::HexCombat::Scripts::Core::IUnitTemplate& unit);
    };

    // The hit effect of each unit's attack.
    class AttackEffectPrefabService : public Engine::DataAssetOf<AttackEffectPrefabService>,
                                      public UnitEffectPrefabLookup
    {
    public:
        // The template; none when the reference gives none.
        UnitEffectPrefab* GetPrefab(const External_Assets::HexCombat::Scripts::Core::IUnitTemplate& unit);
    };

    // The visual of each unit's abilities.
    class CombatEffectPrefabService : public Engine::DataAssetOf<CombatEffectPrefabService>,
                                      public UnitEffectPrefabLookup
    {
    public:
        UnitEffectPrefab* GetPrefab(const External_Assets::HexCombat::Scripts::Core::IUnitTemplate& unit);
    };

    // The projectile of each ranged unit.
    class ProjectilePrefabService : public Engine::DataAssetOf<ProjectilePrefabService>, public UnitEffectPrefabLookup
    {
    public:
        // A pooled projectile under `parent`; none when the reference gives no projectile or
        // there is no projectile pool.
        ProjectilePrefab* GetProjectile(const External_Assets::HexCombat::Scripts::Core::IUnitTemplate& unit,
                                        Engine::Transform* parent);
    };

    // The settings classes of this module, for "$type" in content files.
    void RegisterEffectTypes();
} // namespace Scripts::Runtime::Effects

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Effects::UnitEffectOverride>()
{
    using T = Scripts::Runtime::Effects::UnitEffectOverride;
    return Record<T>("UnitEffectOverride").Field("UnitCard", &T::UnitCard).Field("Prefab", &T::Prefab);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Effects::UnitEffectPrefabLookup>()
{
    using T = Scripts::Runtime::Effects::UnitEffectPrefabLookup;
    return Record<T>("UnitEffectPrefabLookup").Field("m_Default", &T::m_Default).Field("m_Overrides", &T::m_Overrides);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Effects::AttackEffectPrefabService>()
{
    using T = Scripts::Runtime::Effects::AttackEffectPrefabService;
    return Record<T>("AttackEffectPrefabService").Base<Scripts::Runtime::Effects::UnitEffectPrefabLookup>();
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Effects::CombatEffectPrefabService>()
{
    using T = Scripts::Runtime::Effects::CombatEffectPrefabService;
    return Record<T>("CombatEffectPrefabService").Base<Scripts::Runtime::Effects::UnitEffectPrefabLookup>();
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Effects::ProjectilePrefabService>()
{
    using T = Scripts::Runtime::Effects::ProjectilePrefabService;
    return Record<T>("ProjectilePrefabService").Base<Scripts::Runtime::Effects::UnitEffectPrefabLookup>();
}
