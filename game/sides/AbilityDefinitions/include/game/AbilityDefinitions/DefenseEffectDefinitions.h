/*
 * Holds the designer's settings for abilities that protect a unit, answer attacks, or buff, debuff
 * and cast on its behalf. As with the attack definitions, each class is a data asset: the Describe
 * specializations at the bottom expose its public fields to the reflection code, and GetEffects
 * turns them, together with the ability's stats and the game context, into battle effects. The
 * definitions themselves keep settings rather than battle state; the one exception is the cached
 * list of spell ids in the spell resistance.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/AbilityEffects/BuffDefinition.h"
#include "game/AbilityEffects/StrikeBackDefenseEffects.h"
#include "game/Heroes/Fraction.h"
#include "game/Spells/HeroSpell.h"
#include "game/Units/IUnitDefense.h"
#include "game/Units/UnitAbilityEffectDefinition.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Korvel::Framework::MetaCards
{
    class GameCardRarity;
}

namespace Scripts::Runtime::Heroes
{
    class Fraction;
}

namespace Scripts::Runtime::Units
{
    class UnitBuffTemplate;
    class UnitType;
} // namespace Scripts::Runtime::Units

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    using BuffTemplateList = std::vector<std::shared_ptr<UnitBuffTemplate>>;

    // The unit refuses the listed buffs.
    class AddDebuffResistanceEffectDefinition final
        : public Engine::DataAssetOf<AddDebuffResistanceEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        // The lists say what the ability applies to; how strong it is comes with stats, as in the
        // rest of these definitions.
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        // Only listed templates are refused, so an empty list gives no resistance at all.
        BuffTemplateList Debuffs;
    };

    // Raises the side's hero luck.
    class AddLuckEffectDefinition final
        : public Engine::DataAssetOf<AddLuckEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        // The amount of luck is no field here, so abilities that differ in it have to do so
        // through stats.
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
    };

    // Buffs handed out while the side's hero is of one of the factions.
    class BonusForFactionEffectDefinition final
        : public Engine::DataAssetOf<BonusForFactionEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        // Alternatives: the hero needs to be of one of them, not of all.
        std::vector<Engine::AssetLink<Heroes::Fraction>> m_BonusFactions;
        // Stored by value as whole buff definitions, not as bare templates like the other buff
        // lists here, so each entry can bring its own settings.
        std::vector<BuffDefinition> m_BuffDefinitions;
    };

    // Buffs the unit itself.
    class BuffUnitEffectDefinition final
        : public Engine::DataAssetOf<BuffUnitEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        // No duration or power setting accompanies the list, unlike in the mass versions below.
        BuffTemplateList m_Buffs;
    };

    // Buffs the allies of the listed kinds and rarities.
    class CastMassBuffsDefenseEffectDefinition final
        : public Engine::DataAssetOf<CastMassBuffsDefenseEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        // Every buff in the list goes to the allies chosen by the two filters at the end of this
        // class.
        BuffTemplateList Buffs;
        bool UseAbilityPowerOverride = false;
        int32_t Duration = 0;
        // False by default, so repeating the cast each turn has to be asked for.
        bool TriggerEveryTurn = false;
        // Filters by kind and, below, by rarity. They are links to assets, so the definition does
        // not own the kinds it names.
        std::vector<Engine::AssetLink<UnitType>> m_UnitTypes;
        std::vector<Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>> m_Rarities;
    };

    // Debuffs the enemies.
    class CastMassDebuffDefenseEffectDefinition final
        : public Engine::DataAssetOf<CastMassDebuffDefenseEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        // The debuff version has neither the filters nor the repeat setting of
        // CastMassBuffsDefenseEffectDefinition: it is aimed at the enemies as a whole.
        BuffTemplateList Buffs;
        bool UseAbilityPowerOverride = false;
        int32_t Duration = 0;
    };

    // Strikes the killer back when the stack dies.
    class DamageOnDieDefenseEffectDefinition final
        : public Engine::DataAssetOf<DamageOnDieDefenseEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        // Off by default, so the damage ignores the number of creatures unless the designer asks
        // for it.
        bool UnitCountBased = false;
    };

    // Strikes the attacker back when hit; by default only attackers within the unit's range.
    class DamageOnHitDefenseEffectDefinition final
        : public Engine::DataAssetOf<DamageOnHitDefenseEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        // An enum with a default value needs its full definition here, so a forward declaration
        // would not be enough in this header.
        ReflectDamageType m_ReflectDamageType = ReflectDamageType::Fixed;
        // Set to false, attackers from beyond the unit's range are struck back as well.
        bool m_AttackRangeOnly = true;
    };

    // Keeps out part of the damage of the listed sources.
    class DamageResistanceEffectDefinition final
        : public Engine::DataAssetOf<DamageResistanceEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        // Damage from a source that is not listed passes in full, so an empty list keeps nothing
        // out.
        std::vector<DamageSource> Sources;
    };

    // Brings a killed stack back once.
    class RebirthAfterDeathDefenseEffectDefinition final
        : public Engine::DataAssetOf<RebirthAfterDeathDefenseEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        // The definition has no field that records a used rebirth. The asset can be shared by many
        // stacks, so that record has to be kept per unit, outside this class.
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
    };

    // Resists the listed spells by the ability's chance, in per cent.
    class SpellResistanceEffectDefinition final
        : public Engine::DataAssetOf<SpellResistanceEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        // Links, not loaded spells: the ids are known only after loading, which SpellIds puts off
        // until they are first asked for.
        std::vector<Engine::AssetLink<Spells::HeroSpell>> SpellsReferences;

        // The ids of the listed spells, loaded once and kept; a reference that cannot be loaded
        // leaves them unknown and is tried again on the next call.
        std::vector<int32_t> SpellIds();

    private:
        // Empty optional means not loaded yet; an optional holding an empty vector means loaded
        // with no spells listed, which needs no second try. Once filled it is not tied to
        // SpellsReferences any more, so later changes to the links go unseen. It is private and
        // left out of the record, since it is derived data and not a setting.
        std::optional<std::vector<int32_t>> m_SpellIds;
    };

    // Casts the spell on the unit's behalf (at the unit itself with SelfCast); scaled by the
    // stack, the spell's value is the ability's and grows with the stack.
    class CastSpellDefenseEffectDefinition final
        : public Engine::DataAssetOf<CastSpellDefenseEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        // The three casting definitions from here on share the trigger and self-cast settings;
        // they differ in how many spells they name and how many of them are cast.
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;

        // Named in the singular, while the two definitions below use spells for their lists; the
        // described field names differ in the same way.
        Engine::AssetLink<Spells::HeroSpell> spell;
        // Only this one of the three casting definitions can scale with the stack.
        bool PowerBasedOnUnitStack = false;
        bool TriggerEveryTurn = false;
        // True aims the spell at the unit that has the ability.
        bool SelfCast = false;
    };

    // Casts every listed spell when it fires.
    class CastMultipleSpellsDefenseEffectDefinition final
        : public Engine::DataAssetOf<CastMultipleSpellsDefenseEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;

        // All entries are cast together: three listed spells mean three casts each time it fires.
        std::vector<Engine::AssetLink<Spells::HeroSpell>> spells;
        bool TriggerEveryTurn = false;
        bool SelfCast = false;
    };

    // Casts one of the listed spells, chosen at random, when it fires.
    class CastRandomSpellDefenseEffectDefinition final
        : public Engine::DataAssetOf<CastRandomSpellDefenseEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;

        // One entry is drawn each time: three listed spells still mean one cast. With a single
        // entry this behaves like CastMultipleSpellsDefenseEffectDefinition.
        std::vector<Engine::AssetLink<Spells::HeroSpell>> spells;
        bool TriggerEveryTurn = false;
        bool SelfCast = false;
    };
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects

// The designer fields of the defense definitions; the visual service comes from the base.
template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::AddDebuffResistanceEffectDefinition>()
{
    using T = Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::AddDebuffResistanceEffectDefinition;
    // The record name leaves out the nested namespace, so it has to differ from the names of the
    // attack definitions too, although the C++ types could never clash. Base skips
    // UnitAbilityDefenseEffectDefinition, so fields added there would not be described through
    // this record.
    return Record<T>("AddDebuffResistanceEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("Debuffs", &T::Debuffs);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::AddLuckEffectDefinition>()
{
    using T = Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::AddLuckEffectDefinition;
    // Record and base alone are enough: the type becomes known by name and adds no setting.
    return Record<T>("AddLuckEffectDefinition").Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>();
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::BonusForFactionEffectDefinition>()
{
    using T = Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::BonusForFactionEffectDefinition;
    // The entries of m_BuffDefinitions are described by their own type, so their settings are not
    // repeated here.
    return Record<T>("BonusForFactionEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("m_BonusFactions", &T::m_BonusFactions)
        .Field("m_BuffDefinitions", &T::m_BuffDefinitions);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::BuffUnitEffectDefinition>()
{
    using T = Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::BuffUnitEffectDefinition;
    // Note the prefix: the mass versions describe their lists as Buffs, this one as m_Buffs.
    return Record<T>("BuffUnitEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("m_Buffs", &T::m_Buffs);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::CastMassBuffsDefenseEffectDefinition>()
{
    using T = Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::CastMassBuffsDefenseEffectDefinition;
    // Some names have a prefix and some do not; each string matches its member, and content has to
    // follow it.
    return Record<T>("CastMassBuffsDefenseEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("Buffs", &T::Buffs)
        .Field("UseAbilityPowerOverride", &T::UseAbilityPowerOverride)
        .Field("Duration", &T::Duration)
        .Field("TriggerEveryTurn", &T::TriggerEveryTurn)
        .Field("m_UnitTypes", &T::m_UnitTypes)
        .Field("m_Rarities", &T::m_Rarities);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::CastMassDebuffDefenseEffectDefinition>()
{
    using T = Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::CastMassDebuffDefenseEffectDefinition;
    // A subset of the fields of the mass buff record under the same names; the filters and
    // TriggerEveryTurn have no counterpart here.
    return Record<T>("CastMassDebuffDefenseEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("Buffs", &T::Buffs)
        .Field("UseAbilityPowerOverride", &T::UseAbilityPowerOverride)
        .Field("Duration", &T::Duration);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::DamageOnDieDefenseEffectDefinition>()
{
    using T = Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::DamageOnDieDefenseEffectDefinition;
    return Record<T>("DamageOnDieDefenseEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("UnitCountBased", &T::UnitCountBased);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::DamageOnHitDefenseEffectDefinition>()
{
    using T = Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::DamageOnHitDefenseEffectDefinition;
    // Both members have initial values that already describe a working setup: fixed damage, and
    // only against attackers in range.
    return Record<T>("DamageOnHitDefenseEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("m_ReflectDamageType", &T::m_ReflectDamageType)
        .Field("m_AttackRangeOnly", &T::m_AttackRangeOnly);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::DamageResistanceEffectDefinition>()
{
    using T = Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::DamageResistanceEffectDefinition;
    // The list holds enum values, not links or templates, so there is nothing to load for it.
    return Record<T>("DamageResistanceEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("Sources", &T::Sources);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::RebirthAfterDeathDefenseEffectDefinition>()
{
    using T = Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::RebirthAfterDeathDefenseEffectDefinition;
    // Carries no fields, as the class has none; a setting such as a number of rebirths would need
    // a member first and then an entry here.
    return Record<T>("RebirthAfterDeathDefenseEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>();
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::SpellResistanceEffectDefinition>()
{
    using T = Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::SpellResistanceEffectDefinition;
    // Only the links are described. The cached ids are filled at run time by SpellIds and must not
    // come from content.
    return Record<T>("SpellResistanceEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("SpellsReferences", &T::SpellsReferences);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::CastSpellDefenseEffectDefinition>()
{
    using T = Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::CastSpellDefenseEffectDefinition;
    // The key is spell and takes one link; it cannot be filled with the list that the next two
    // records expect.
    return Record<T>("CastSpellDefenseEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("spell", &T::spell)
        .Field("PowerBasedOnUnitStack", &T::PowerBasedOnUnitStack)
        .Field("TriggerEveryTurn", &T::TriggerEveryTurn)
        .Field("SelfCast", &T::SelfCast);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::CastMultipleSpellsDefenseEffectDefinition>()
{
    using T = Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::CastMultipleSpellsDefenseEffectDefinition;
    // Has the same field names as the random version, so content can switch between casting all
    // and casting one by changing the type name alone.
    return Record<T>("CastMultipleSpellsDefenseEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("spells", &T::spells)
        .Field("TriggerEveryTurn", &T::TriggerEveryTurn)
        .Field("SelfCast", &T::SelfCast);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::CastRandomSpellDefenseEffectDefinition>()
{
    using T = Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::CastRandomSpellDefenseEffectDefinition;
    // Keep these fields in step with CastMultipleSpellsDefenseEffectDefinition, or an entry can no
    // longer be switched between the two.
    return Record<T>("CastRandomSpellDefenseEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("spells", &T::spells)
        .Field("TriggerEveryTurn", &T::TriggerEveryTurn)
        .Field("SelfCast", &T::SelfCast);
}
