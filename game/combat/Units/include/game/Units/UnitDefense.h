#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/TextReference.h"
#include "game/Units/IUnitDefense.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Units
{
    struct UnitAbilityStats;

    // What a defense set up from parameters would be given; nothing reads it yet.
    struct UnitDefenseParams
    {
        std::vector<UnitDefenseEffectPtr> DefenseEffects;
        std::vector<std::shared_ptr<IDamageResistance>> DamageResistances;
        std::vector<std::shared_ptr<ISpellResistance>> SpellResistance;
    };

    // The base of the defense assets. The asset is shared designer data and never changes in
    // battle; every unit works on its own copy made by Create().
    class UnitDefense : public Engine::DataAsset, public IUnitDefense
    {
    public:
        // Designer notes no operation reads.
        float DangerValue = 1.0f;
        std::string description = "Basic defense no speceial action";

        Engine::AssetLink<Engine::SpriteAsset> Icon;
        Korvel::Framework::Core::Localization::TextReference Description;
        Korvel::Framework::Core::Localization::TextReference Name;

        virtual bool IsAbility() const = 0;
        // The description shown for the defense.
        virtual std::string GetDescription() const;
        Engine::Task<void> OnUnitEnteredBattle(BattleContext& battleContext, IUnit* unit) override;
        // The stack still has creatures.
        virtual bool IsAlive(IUnit* myself) const = 0;
        // The hit reaction; `target` is the attacker.
        virtual Engine::Task<void> DefenseAsync(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                                AttackResultPtr result) = 0;
        // Name, description and icon of the ability; all empty without one.
        virtual void SetAsAbility(const UnitAbilityStats* abilityValues);
        virtual void SetupFromParams(const UnitDefenseParams&) {}

        // A unit's copy: an engine copy of this asset, set up by OnCreate.
        std::shared_ptr<UnitDefense> Create() const;

    protected:
        UnitDefense() = default;
        UnitDefense(const UnitDefense& other) = default;

        virtual void OnCreate() = 0;
    };

    // A designer record pairing a level with a defense; nothing reads it yet.
    struct LevelBasedDefenseType
    {
        int32_t Level = 0;
        Engine::AssetLink<UnitDefense> DefenseType;
    };
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitDefense>()
{
    using T = Scripts::Runtime::Units::UnitDefense;
    return Record<T>("UnitDefense")
        .Field("DangerValue", &T::DangerValue)
        .Field("Icon", &T::Icon)
        .Field("Description", &T::Description)
        .Field("Name", &T::Name)
        .Field("description", &T::description);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::LevelBasedDefenseType>()
{
    using T = Scripts::Runtime::Units::LevelBasedDefenseType;
    return Record<T>("LevelBasedDefenseType").Field("Level", &T::Level).Field("DefenseType", &T::DefenseType);
}
