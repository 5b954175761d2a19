#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/SpriteAsset.h"
#include "framework/Localization/TextReference.h"
#include "framework/Settings/SettingObject.h"
#include "game/Effects/UnitEffectPrefabReference.h"
#include "game/Units/BasicAttack.h"
#include "game/Units/UnitAbilityEffectDefinition.h"
#include "game/Units/UnitCardAbilityType.h"
#include "game/Units/UnitStats.h"

#include <cstdint>

namespace Scripts::Runtime::Units
{
    // One ability unit cards can carry; its name and description are format texts ({0} the
    // chance, {1} the value).
    class UnitCardAbility : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(UnitCardAbility, Korvel::Framework::Settings::SettingObject);

        int32_t Id() const { return m_Id; }
        void SetId(int32_t id) { m_Id = id; }

        Korvel::Framework::Core::Localization::TextReference Name;
        Korvel::Framework::Core::Localization::TextReference Description;
        // Loaded on first use and kept.
        Engine::AssetLink<Engine::SpriteAsset> Icon;
        // Which builder takes the ability: the attack's or the defense's.
        Engine::AssetLink<UnitCardAbilityType> Type;
        // Makes the ability's effects for one unit; none adds no effects.
        Engine::AssetLink<UnitAbilityEffectDefinition> EffectDefinition;
        // The ability replaces the unit's attack with the template of the unit's kind.
        bool HasAttackOverride = false;
        Engine::AssetLink<BasicAttack> MeleeAttack;
        Engine::AssetLink<BasicAttack> RangedAttack;
        // Played on the unit when the ability fires, and on the unit it hits; either may be
        // unset. Resolving a reference caches its template, hence mutable.
        mutable Scripts::Runtime::Effects::UnitEffectPrefabReference EffectReference;
        mutable Scripts::Runtime::Effects::UnitEffectPrefabReference OnHitEffectReference;

    private:
        int32_t m_Id = 0;
    };

    // -1 for an entry without an ability.
    inline int32_t AbilityId(const UnitAbilityStats& stats)
    {
        return stats.Ability != nullptr ? stats.Ability->Id() : -1;
    }
} // namespace Scripts::Runtime::Units
