#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Units/IBattleUnitEffect.h"
#include "game/Units/UnitStats.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}

namespace Scripts::Runtime::Effects
{
    class CombatEffectPrefabService;
}

namespace Scripts::Runtime::Units
{
    // The designer asset behind a card ability: it knows which effect objects the ability
    // needs in battle. Definitions are shared; each GetEffects call makes fresh effects for
    // one unit. The loaded visual service is the only thing a definition keeps.
    class UnitAbilityEffectDefinition : public Engine::DataAsset
    {
    public:
        // The visual service handed to every effect built.
        Engine::AssetRef m_AbilityPrefabService;

        // New effect objects for one unit from the ability's numbers.
        virtual std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                            Boothstrap::IZelvanGameContext* context) = 0;

        // The visual service, loaded (blocking) on first use and kept; none when the reference
        // is empty or cannot be loaded (tried again on the next call).
        std::shared_ptr<Effects::CombatEffectPrefabService> GetAbilityPrefab();
        void SetAbilityPrefab(std::shared_ptr<Effects::CombatEffectPrefabService> service)
        {
            m_CombatEffectPrefabService = std::move(service);
        }

    protected:
        UnitAbilityEffectDefinition() = default;
        UnitAbilityEffectDefinition(const UnitAbilityEffectDefinition& other)
            : Engine::DataAsset(other), m_AbilityPrefabService(other.m_AbilityPrefabService),
              m_CombatEffectPrefabService(other.m_CombatEffectPrefabService)
        {
        }

    private:
        std::shared_ptr<Effects::CombatEffectPrefabService> m_CombatEffectPrefabService;
    };

    // The base of the definitions whose effects go to the attack.
    class UnitAbilityCombatEffectDefinition : public UnitAbilityEffectDefinition
    {
    };

    // The base of the definitions whose effects go to the defense.
    class UnitAbilityDefenseEffectDefinition : public UnitAbilityEffectDefinition
    {
    };
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
{
    using T = Scripts::Runtime::Units::UnitAbilityEffectDefinition;
    return Record<T>("UnitAbilityEffectDefinition").Field("m_AbilityPrefabService", &T::m_AbilityPrefabService);
}
