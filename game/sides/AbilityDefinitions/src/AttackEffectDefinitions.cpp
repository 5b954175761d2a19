/*
 * Turns the designer fields of attack ability definitions into live combat effects. Each
 * GetEffects builds a single effect from the ability's numbers and returns it in a one-element
 * vector; many effects are constructed first and then given their designer fields through Setup.
 * Effects that need random numbers get the random service taken from the context. The unit
 * condition definition also stays in use after creation, because its effect holds the definition
 * itself as the condition to test targets against.
 */
#include "game/AbilityDefinitions/AttackEffectDefinitions.h"

#include "DefinitionServices.h"

#include <algorithm>

#include "engine/core/MathCs.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Effects/ProjectilePrefab.h"
#include "game/Heroes/Fraction.h"
#include "game/UnitCards/UnitCard.h"
#include "game/Units/BuffingAttackEffects.h"
#include "game/Units/CastSpellAttackEffect.h"
#include "game/Units/DamageBonusAttackEffects.h"
#include "game/Units/SplashDamageAttackEffects.h"
#include "game/Units/StrikeShapingAttackEffects.h"
#include "game/Units/TurnStackingBuffEffect.h"
#include "game/Units/TwoHexAttackEffect.h"
#include "game/Units/UnitBuffsCollection.h"
#include "game/Units/UnitType.h"

namespace Scripts::Runtime::Units
{
    // One definition serves two effect classes, chosen by m_IsMultipleHex. The splash targets are
    // read just in the multiple hex case; with the flag off they have no influence.
    std::vector<BattleUnitEffectPtr> AddBuffAttackEffectDefinition::GetEffects(const UnitAbilityStats& stats,
                                                                               Boothstrap::IZelvanGameContext* context)
    {
        auto* random = DefinitionServices::Random(context);
        if (m_IsMultipleHex)
        {
            auto effect = std::make_shared<MultipleHexAddBuffAttackEffect>(stats, GetAbilityPrefab());
            effect->Setup(m_SplashTargets, m_Buff, m_Duration, m_UnitCountBased, random);
            return {effect};
        }
        auto effect = std::make_shared<AddBuffAttackEffect>(stats, GetAbilityPrefab());
        effect->Setup(m_Buff, m_Duration, m_UnitCountBased, random);
        return {effect};
    }

    // Takes the same buff, duration and unit count settings as the single buff definition, but has
    // no splash variant to choose.
    std::vector<BattleUnitEffectPtr> AddMassBuffAttackEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        auto effect = std::make_shared<AddMassBuffAttackEffect>(stats, GetAbilityPrefab());
        effect->Setup(m_Buff, m_Duration, m_UnitCountBased, DefinitionServices::Random(context));
        return {effect};
    }

    // Everything goes through the constructor, so there is no Setup step, and the context is left
    // unused because no random service is passed.
    std::vector<BattleUnitEffectPtr> TurnStackingBuffAttackEffectDefinition::GetEffects(const UnitAbilityStats& stats,
                                                                                        Boothstrap::IZelvanGameContext*)
    {
        return {std::make_shared<TurnStackingBuffEffect>(stats, GetAbilityPrefab(), m_Buff, m_ResetOnAttack)};
    }

    // Neither the ability's numbers nor its prefab service reach this effect; the definition's
    // presence alone decides the behaviour.
    std::vector<BattleUnitEffectPtr> TwoHexAttackEffectDefinition::GetEffects(const UnitAbilityStats&,
                                                                              Boothstrap::IZelvanGameContext*)
    {
        return {std::make_shared<TwoHexAttackEffect>()};
    }

    ::Scripts::Cards::Spells::SpellCardStats CastSpellAttackEffectDefinition::SpellNumbers(
        const UnitAbilityStats& stats) const
    {
        // The ability's value has two meanings. Normally it is the spell level, cut to a whole
        // number, so 3.7 reads level 3. With PowerBasedOnUnitStack it is the spell's power, and
        // the level comes from m_SpellLevel instead.
        const int level = PowerBasedOnUnitStack ? m_SpellLevel : Engine::MathCs::TruncToInt(stats.Value);
        // A missing spell and a level without attributes both end in default numbers rather than a
        // null access.
        const auto* numbers = m_Spell.Get() != nullptr ? m_Spell->GetLevelAttributes(level) : nullptr;
        ::Scripts::Cards::Spells::SpellCardStats result =
            numbers != nullptr ? *numbers : ::Scripts::Cards::Spells::SpellCardStats{};
        // The level row was copied into result, so this override leaves the spell's own data
        // untouched. With m_SpellLevel 2 and an ability value of 15, the cast uses the level 2 row
        // with its Value replaced by 15.
        if (PowerBasedOnUnitStack)
            result.Value = stats.Value;
        return result;
    }

    std::vector<BattleUnitEffectPtr> CastSpellAttackEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        auto effect = std::make_shared<CastSpellAttackEffect>(stats, GetAbilityPrefab());
        // The spell numbers are worked out once, when the effect is created. PowerBasedOnUnitStack
        // is passed on as well, so the effect knows which meaning the value has.
        effect->Setup(m_Spell.Shared(), SpellNumbers(stats), m_TargetSelf, PowerBasedOnUnitStack,
                      DefinitionServices::Random(context));
        return {effect};
    }

    std::vector<BattleUnitEffectPtr> DamageBonusBasedOnAdjacentEnemyUnitsAttackEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext*)
    {
        auto effect = std::make_shared<DamageBonusBasedOnAdjacentEnemyUnitsAttackEffect>(stats, GetAbilityPrefab());
        effect->Setup(SplashTargets);
        return {effect};
    }

    std::vector<BattleUnitEffectPtr> DamageBonusBasedOnDistanceAttackEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext*)
    {
        return {std::make_shared<DamageBonusBasedOnDistanceAttackEffect>(stats, GetAbilityPrefab())};
    }

    // UnitCountToKillOne is handed over as the designer set it, with no check for zero here.
    std::vector<BattleUnitEffectPtr> KillUnitsAttackEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        auto effect = std::make_shared<KillUnitsAttackEffect>(stats, GetAbilityPrefab());
        effect->Setup(UnitCountToKillOne, DefinitionServices::Random(context));
        return {effect};
    }

    std::vector<BattleUnitEffectPtr> MultipleHexSplashDamageDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        auto* random = DefinitionServices::Random(context);
        // The cast gives null both for an empty link and for an asset of another type. Either case
        // falls through to the splash effect without a projectile.
        auto* projectile = dynamic_cast<Effects::ProjectilePrefab*>(m_ProjectileSplash.Asset());
        if (projectile != nullptr)
        {
            auto effect = MakeSplash<MultipleHexProjectileSplashDamageEffect>(stats);
            // The projectile is passed as a raw pointer, so this call hands over no ownership of
            // the asset.
            effect->Setup(SpalshTargets, FriendlyFire, projectile, random);
            return {effect};
        }
        auto effect = MakeSplash<MultipleHexSplashDamageAttackEffect>(stats);
        effect->Setup(SpalshTargets, FriendlyFire, random);
        return {effect};
    }

    // Shared by both splash classes, which must therefore offer the same two constructors: one
    // with the debuff arguments and one without. The body sits in this source file, where
    // GetEffects instantiates it for both.
    template <typename TEffect>
    std::shared_ptr<TEffect> MultipleHexSplashDamageDefinition::MakeSplash(const UnitAbilityStats& stats)
    {
        // The debuff fields count just when AppliesDebuff is set; otherwise values left in them
        // are ignored.
        if (AppliesDebuff)
            return std::make_shared<TEffect>(stats, GetAbilityPrefab(), Debuff, IsDebuffUnitCountBased, DebuffValue,
                                             DebuffDuration);
        return std::make_shared<TEffect>(stats, GetAbilityPrefab());
    }

    std::vector<BattleUnitEffectPtr> UnitConditionDamageBonusDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        auto effect = std::make_shared<UnitConditionBonusDamage>(stats, GetAbilityPrefab());
        // shared_from_this needs the definition to be owned by a shared_ptr already. Calling this
        // on a definition created on the stack would throw std::bad_weak_ptr.
        const auto self = std::static_pointer_cast<const UnitConditionDamageBonusDefinition>(shared_from_this());
        // The aliasing constructor makes a pointer to the UnitCondition part that shares ownership
        // of the whole definition. The definition thus stays alive for as long as the effect keeps
        // its condition.
        effect->Setup(std::shared_ptr<const UnitCondition>(self, static_cast<const UnitCondition*>(self.get())),
                      DefinitionServices::Random(context));
        return {effect};
    }

    // The lists are alternatives: one match in types, fractions, rarities, units or buffs is
    // enough. With all lists empty the answer is false. A target without a template also fails,
    // even if it carries a listed buff, because that test comes last.
    bool UnitConditionDamageBonusDefinition::IsConditionMet(const IUnit* target) const
    {
        // Keeps the returned handle for the whole method, since kind is a raw pointer taken from
        // it.
        const auto held = target != nullptr ? target->Template() : nullptr;
        const IUnitTemplate* kind = held.get();
        if (kind == nullptr)
            return false;
        // Types are compared by ID, not by address, so two separately loaded copies of one type
        // still match. Entries that do not resolve are skipped, as in the lists below.
        const UnitType* type = kind->UnitType();
        if (type != nullptr &&
            std::any_of(UnitTypes.begin(), UnitTypes.end(),
                        [type](const auto& listed) { return listed.Get() != nullptr && listed->ID() == type->ID(); }))
            return true;
        const Heroes::Fraction* faction = kind->UnitFraction();
        if (faction != nullptr && std::any_of(Fractions.begin(), Fractions.end(),
                                              [faction](const auto& listed)
                                              { return listed.Get() != nullptr && listed->Id() == faction->Id(); }))
            return true;
        // Rarity is compared by the listed asset's Value, because the template yields a rarity
        // value and not an asset with an ID.
        if (std::any_of(Rarities.begin(), Rarities.end(),
                        [kind](const auto& listed)
                        { return listed.Get() != nullptr && listed->Value == kind->Rarity(); }))
            return true;
        if (std::any_of(Units.begin(), Units.end(),
                        [kind](const auto& listed) { return listed.Get() != nullptr && listed->Id() == kind->Id(); }))
            return true;
        // The earlier tests look at the unit's template, which is the same for the unit's whole
        // life in this check; buffs belong to the target itself.
        return CheckDefenderBuffs(target);
    }

    bool UnitConditionDamageBonusDefinition::CheckDefenderBuffs(const IUnit* target) const
    {
        // Leaves early when nothing is listed or the target has no buff collection, which also
        // guards the calls inside the lambda.
        if (DefenderBuffs.empty() || target == nullptr || target->BuffsCollection() == nullptr)
            return false;
        return std::any_of(DefenderBuffs.begin(), DefenderBuffs.end(),
                           [target](const auto& buff)
                           { return buff != nullptr && target->BuffsCollection()->ContainsBuff(buff.get(), true); });
    }
} // namespace Scripts::Runtime::Units
