#pragma once

#include "engine/assets/AssetLink.h"
#include "game/Effects/EffectPrefabServices.h"
#include "game/Spells/HeroSpell.h"
#include "game/Spells/ISpell.h"
#include "game/Units/BasicDefense.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Units
{
    // A retaliating defense that can show its ability's visual on the unit.
    class AbilityTriggeringDefense : public Engine::DataAssetOf<AbilityTriggeringDefense, RetaliationDefense>
    {
    public:
        // Picks the ability visual per unit template.
        Engine::AssetLink<Effects::CombatEffectPrefabService> AbilityEffectService;

        // Shows the ability visual, with the defense's icon, on the unit; the seconds to wait
        // for it (0 when nothing shows).
        float TriggeredAbility(IUnit* myself);
    };

    // Immune to the listed spells (to every spell when the list is empty).
    class SpellImunityDefense : public Engine::DataAssetOf<SpellImunityDefense, AbilityTriggeringDefense>
    {
    public:
        // Named by address in designer files.
        std::vector<Engine::AssetLink<Spells::HeroSpell>> ImuneSpells;

        bool IsAbility() const override { return true; }
        // GetResistance() for a listed spell (or any with an empty list), else the sum of the
        // spell resistances.
        float GetMagicResistance(const Spells::ISpell* spell) override;
        // The description with {0}: "All", or the listed spells' names joined with ", ".
        std::string GetDescription() const override;
        // The immunity, in percent.
        virtual float GetResistance() const { return 100.0f; }

    protected:
        std::string SpellList() const;
    };

    // Resists the listed spells (every spell with an empty list) by a percentage.
    class SpellResistanceDefense : public Engine::DataAssetOf<SpellResistanceDefense, SpellImunityDefense>
    {
    public:
        // In percent.
        float Resistance = 0.0f;

        float GetResistance() const override { return Resistance; }
        // The immunity description formatted again: {0} the resistance, {1} the spell list.
        std::string GetDescription() const override;
        // The basic step, then the resistance from the ability's value.
        void SetAsAbility(const UnitAbilityStats* abilityValues) override;
    };
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::AbilityTriggeringDefense>()
{
    using T = Scripts::Runtime::Units::AbilityTriggeringDefense;
    return Record<T>("AbilityTriggeringDefense")
        .Base<Scripts::Runtime::Units::RetaliationDefense>()
        .Field("AbilityEffectService", &T::AbilityEffectService);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::SpellImunityDefense>()
{
    using T = Scripts::Runtime::Units::SpellImunityDefense;
    return Record<T>("SpellImunityDefense")
        .Base<Scripts::Runtime::Units::AbilityTriggeringDefense>()
        .Field("ImuneSpells", &T::ImuneSpells);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::SpellResistanceDefense>()
{
    using T = Scripts::Runtime::Units::SpellResistanceDefense;
    return Record<T>("SpellResistanceDefense")
        .Base<Scripts::Runtime::Units::SpellImunityDefense>()
        .Field("Resistance", &T::Resistance);
}
