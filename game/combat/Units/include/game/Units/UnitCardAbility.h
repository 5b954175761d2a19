#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/reflect/Describe.h"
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
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<UnitCardAbility>("UnitCardAbility")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("m_Id", &UnitCardAbility::m_Id)
                .Field("Name", &UnitCardAbility::Name)
                .Field("Description", &UnitCardAbility::Description)
                .Field("Icon", &UnitCardAbility::Icon)
                .Field("Type", &UnitCardAbility::Type)
                .Field("EffectDefinition", &UnitCardAbility::EffectDefinition)
                .Field("HasAttackOverride", &UnitCardAbility::HasAttackOverride)
                .Field("MeleeAttack", &UnitCardAbility::MeleeAttack)
                .Field("RangedAttack", &UnitCardAbility::RangedAttack)
                .Field("EffectReference", &UnitCardAbility::EffectReference)
                .Field("OnHitEffectReference", &UnitCardAbility::OnHitEffectReference);
        }

        int32_t m_Id = 0;
    };

    // -1 for an entry without an ability.
    inline int32_t AbilityId(const UnitAbilityStats& stats)
    {
        return stats.Ability != nullptr ? stats.Ability->Id() : -1;
    }
} // namespace Scripts::Runtime::Units
