/*
 * Holds the designer's settings for abilities that act when a unit strikes, and turns them into
 * battle effects. Each definition is a data asset whose public fields are listed in a Describe
 * specialization at the bottom, which gives the reflection code their names and member pointers.
 * In battle, GetEffects combines those fields with the ability's own numbers and the game context
 * and returns the effects to attach. A new setting therefore needs both a member and a Field entry
 * under the same record.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Effects/UnitEffectPrefabReference.h"
#include "game/Heroes/Fraction.h"
#include "game/Spells/HeroSpell.h"
#include "game/Spells/SpellCardStats.h"
#include "game/UnitCards/UnitCard.h"
#include "game/Units/UnitAbilityEffectDefinition.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitConditions.h"
#include "game/Units/UnitType.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::MetaCards
{
    class GameCardRarity;
}

namespace Scripts::Cards
{
    class UnitCard;
}

namespace Scripts::Runtime::Heroes
{
    class Fraction;
}

namespace Scripts::Runtime::Units
{
    class UnitBuffTemplate;
    class UnitType;

    // Buffs the struck unit, or with m_IsMultipleHex every unit of a cell pattern around the
    // strike (the struck one included) instead.
    class AddBuffAttackEffectDefinition final
        : public Engine::DataAssetOf<AddBuffAttackEffectDefinition, UnitAbilityCombatEffectDefinition>
    {
    public:
        // The fields hold what the designer fixed for the asset, while stats brings the numbers of
        // the ability at hand, so one definition can serve abilities of different strength. The
        // definitions below follow the same split.
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        // Returns a reference to the member, so it is valid only as long as the definition lives;
        // copy the pointer to keep the template longer. It is null while no buff is set.
        const std::shared_ptr<UnitBuffTemplate>& GetBuffTemplate() const { return m_Buff; }

        std::shared_ptr<UnitBuffTemplate> m_Buff;
        bool m_UnitCountBased = false;
        int32_t m_Duration = 0;
        bool m_IsMultipleHex = false;
        // Matters only with m_IsMultipleHex; otherwise the buff goes to the struck unit alone.
        std::vector<Engine::Vector3> m_SplashTargets;
    };

    // Buffs the striking unit's whole side.
    class AddMassBuffAttackEffectDefinition final
        : public Engine::DataAssetOf<AddMassBuffAttackEffectDefinition, UnitAbilityCombatEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        // Same contract as the accessor of the single-target definition: a reference into this
        // asset, null while no buff is set.
        const std::shared_ptr<UnitBuffTemplate>& GetBuffTemplate() const { return m_Buff; }

        // The whole side receives the buff, so there is no cell pattern here; the other settings
        // match those of the single-target definition.
        std::shared_ptr<UnitBuffTemplate> m_Buff;
        bool m_UnitCountBased = false;
        int32_t m_Duration = 0;
    };

    // A damage factor built up turn by turn.
    class TurnStackingBuffAttackEffectDefinition final
        : public Engine::DataAssetOf<TurnStackingBuffAttackEffectDefinition, UnitAbilityCombatEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;

        // Unlike the two definitions above, this one has no duration or unit-count setting of its
        // own.
        std::shared_ptr<UnitBuffTemplate> m_Buff;
        bool m_ResetOnAttack = false;
    };

    // The strike also hits the unit behind the target.
    class TwoHexAttackEffectDefinition final
        : public Engine::DataAssetOf<TwoHexAttackEffectDefinition, UnitAbilityCombatEffectDefinition>
    {
    public:
        // Has no settings, so whatever differs between two such abilities has to come in through
        // stats.
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
    };

    // By chance after a strike, casts a spell at the struck unit or the attacker.
    class CastSpellAttackEffectDefinition final
        : public Engine::DataAssetOf<CastSpellAttackEffectDefinition, UnitAbilityCombatEffectDefinition>
    {
    public:
        // Takes the spell's strength from SpellNumbers, so a change to how level and value are
        // chosen belongs there.
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        // The spell's numbers at the ability's value as level; scaled by the stack, a copy of
        // the numbers at m_SpellLevel carrying the ability's value. The card stays unchanged.
        ::Scripts::Cards::Spells::SpellCardStats SpellNumbers(const UnitAbilityStats& stats) const;

        Engine::AssetLink<Spells::HeroSpell> m_Spell;
        // False aims the spell at the struck unit, true at the attacker.
        bool m_TargetSelf = false;
        // Decides what the ability's value means. With a value of 3 and m_SpellLevel 1, false
        // reads the spell's numbers at level 3, while true copies those of level 1 and puts the 3
        // in as the value.
        bool PowerBasedOnUnitStack = false;
        // Read only when the spell is scaled by the stack; otherwise the ability's value serves as
        // the level.
        int32_t m_SpellLevel = 1;
    };

    // More damage for every enemy next to the target.
    class DamageBonusBasedOnAdjacentEnemyUnitsAttackEffectDefinition final
        : public Engine::DataAssetOf<DamageBonusBasedOnAdjacentEnemyUnitsAttackEffectDefinition,
                                     UnitAbilityCombatEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;

        // The cells around the target in which enemies are counted.
        std::vector<Engine::Vector3> SplashTargets;
    };

    // More damage the farther the target.
    class DamageBonusBasedOnDistanceAttackEffectDefinition final
        : public Engine::DataAssetOf<DamageBonusBasedOnDistanceAttackEffectDefinition,
                                     UnitAbilityCombatEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
    };

    // Kills creatures outright, one per so many of the attacker's.
    class KillUnitsAttackEffectDefinition final
        : public Engine::DataAssetOf<KillUnitsAttackEffectDefinition, UnitAbilityCombatEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;

        // How many of the attacker's creatures it takes for one kill, so a larger number makes the
        // ability weaker. It is 0 until content sets it.
        int32_t UnitCountToKillOne = 0;
    };

    // Splash damage on a cell pattern, by a projectile when one is set, with an optional debuff.
    class MultipleHexSplashDamageDefinition final
        : public Engine::DataAssetOf<MultipleHexSplashDamageDefinition, UnitAbilityCombatEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;

        // The pattern of cells the splash covers. The three pattern fields of these definitions
        // have different names, so an entry cannot be moved from one definition to another
        // unchanged.
        std::vector<Engine::Vector3> SpalshTargets;
        // Starts as true: a definition that leaves it alone also hits the attacker's own side.
        bool FriendlyFire = true;
        // An effect template carrying a projectile; the splash flies there with it. Without one
        // (or when the template has no projectile) the splash lands at once.
        Effects::UnitEffectPrefabReference m_ProjectileSplash;
        // Switches the four debuff fields below on; while it is false they have no effect on the
        // splash.
        bool AppliesDebuff = false;
        std::shared_ptr<UnitBuffTemplate> Debuff;
        bool IsDebuffUnitCountBased = false;
        // The debuff has its own strength and duration here, apart from the ability's value that
        // comes with stats.
        float DebuffValue = 0.0f;
        int32_t DebuffDuration = 0;

    private:
        // With the debuff's numbers when the definition applies one.
        template <typename TEffect> std::shared_ptr<TEffect> MakeSplash(const UnitAbilityStats& stats);
    };

    // More damage against targets of the listed kinds, factions, rarities or cards, or that
    // carry one of the listed buffs; it is its own condition.
    class UnitConditionDamageBonusDefinition final
        : public Engine::DataAssetOf<UnitConditionDamageBonusDefinition, UnitAbilityCombatEffectDefinition>,
          public UnitCondition
    {
    public:
        // The definition is also a UnitCondition, so the bonus can be tested against the lists of
        // this very object.
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        // Kind, faction, rarity, card, then an active defender buff; empty lists never match.
        bool IsConditionMet(const IUnit* target) const override;
        // The last test of IsConditionMet, reached when none of the four lists of links matched;
        // it looks at the buffs the target carries, not at what the target is.
        bool CheckDefenderBuffs(const IUnit* target) const;
        // UnitCondition asks for a description; this condition has none to show and returns an
        // empty string.
        std::string GetDescription() const override { return {}; }

        // One match in one list is enough: a target of a listed faction passes even if its kind
        // and rarity are not listed. With all five lists empty no target ever gets the bonus.
        std::vector<Engine::AssetLink<UnitType>> UnitTypes;
        std::vector<Engine::AssetLink<::Scripts::Cards::UnitCard>> Units;
        std::vector<Engine::AssetLink<Heroes::Fraction>> Fractions;
        std::vector<Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>> Rarities;
        // Held as shared templates, whereas the four lists above hold asset links.
        std::vector<std::shared_ptr<UnitBuffTemplate>> DefenderBuffs;
    };
} // namespace Scripts::Runtime::Units

// The designer fields of the attack definitions; the visual service comes from the base.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::AddBuffAttackEffectDefinition>()
{
    using T = Scripts::Runtime::Units::AddBuffAttackEffectDefinition;
    // The specialization stands after the class because it takes member pointers, which need the
    // complete type. It must also be seen before the first use of Describe for this type, so it
    // belongs in the header. Base names UnitAbilityEffectDefinition and not the direct base, so a
    // field added to UnitAbilityCombatEffectDefinition would not be covered here.
    return Record<T>("AddBuffAttackEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("m_Buff", &T::m_Buff)
        .Field("m_UnitCountBased", &T::m_UnitCountBased)
        .Field("m_Duration", &T::m_Duration)
        .Field("m_IsMultipleHex", &T::m_IsMultipleHex)
        .Field("m_SplashTargets", &T::m_SplashTargets);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::AddMassBuffAttackEffectDefinition>()
{
    using T = Scripts::Runtime::Units::AddMassBuffAttackEffectDefinition;
    // The strings are the names content uses, so renaming a member should leave its string alone
    // unless the content changes with it.
    return Record<T>("AddMassBuffAttackEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("m_Buff", &T::m_Buff)
        .Field("m_UnitCountBased", &T::m_UnitCountBased)
        .Field("m_Duration", &T::m_Duration);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::TurnStackingBuffAttackEffectDefinition>()
{
    using T = Scripts::Runtime::Units::TurnStackingBuffAttackEffectDefinition;
    // A member without a Field entry would compile but keep its initial value whatever the content
    // says.
    return Record<T>("TurnStackingBuffAttackEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("m_Buff", &T::m_Buff)
        .Field("m_ResetOnAttack", &T::m_ResetOnAttack);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::TwoHexAttackEffectDefinition>()
{
    using T = Scripts::Runtime::Units::TwoHexAttackEffectDefinition;
    // Without fields of its own the type still needs a record, which gives it its name and the
    // fields of the base.
    return Record<T>("TwoHexAttackEffectDefinition").Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>();
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::CastSpellAttackEffectDefinition>()
{
    using T = Scripts::Runtime::Units::CastSpellAttackEffectDefinition;
    // PowerBasedOnUnitStack has no prefix while its neighbours do; the string follows the member
    // exactly.
    return Record<T>("CastSpellAttackEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("m_Spell", &T::m_Spell)
        .Field("m_TargetSelf", &T::m_TargetSelf)
        .Field("PowerBasedOnUnitStack", &T::PowerBasedOnUnitStack)
        .Field("m_SpellLevel", &T::m_SpellLevel);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Units::DamageBonusBasedOnAdjacentEnemyUnitsAttackEffectDefinition>()
{
    using T = Scripts::Runtime::Units::DamageBonusBasedOnAdjacentEnemyUnitsAttackEffectDefinition;
    // Described without the prefix that AddBuffAttackEffectDefinition uses for its own pattern
    // field.
    return Record<T>("DamageBonusBasedOnAdjacentEnemyUnitsAttackEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("SplashTargets", &T::SplashTargets);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::DamageBonusBasedOnDistanceAttackEffectDefinition>()
{
    using T = Scripts::Runtime::Units::DamageBonusBasedOnDistanceAttackEffectDefinition;
    // Adds only the name: the bonus per distance is no field of the definition.
    return Record<T>("DamageBonusBasedOnDistanceAttackEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>();
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::KillUnitsAttackEffectDefinition>()
{
    using T = Scripts::Runtime::Units::KillUnitsAttackEffectDefinition;
    return Record<T>("KillUnitsAttackEffectDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("UnitCountToKillOne", &T::UnitCountToKillOne);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::MultipleHexSplashDamageDefinition>()
{
    using T = Scripts::Runtime::Units::MultipleHexSplashDamageDefinition;
    // MakeSplash stays out, since only settings are described. The strings repeat the members
    // letter for letter, and content has to use the same spelling.
    return Record<T>("MultipleHexSplashDamageDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("SpalshTargets", &T::SpalshTargets)
        .Field("FriendlyFire", &T::FriendlyFire)
        .Field("m_ProjectileSplash", &T::m_ProjectileSplash)
        .Field("AppliesDebuff", &T::AppliesDebuff)
        .Field("Debuff", &T::Debuff)
        .Field("IsDebuffUnitCountBased", &T::IsDebuffUnitCountBased)
        .Field("DebuffValue", &T::DebuffValue)
        .Field("DebuffDuration", &T::DebuffDuration);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitConditionDamageBonusDefinition>()
{
    using T = Scripts::Runtime::Units::UnitConditionDamageBonusDefinition;
    // UnitCondition is a second C++ base but is not listed, because it contributes no designer
    // fields to the record.
    return Record<T>("UnitConditionDamageBonusDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("UnitTypes", &T::UnitTypes)
        .Field("Units", &T::Units)
        .Field("Fractions", &T::Fractions)
        .Field("Rarities", &T::Rarities)
        .Field("DefenderBuffs", &T::DefenderBuffs);
}
