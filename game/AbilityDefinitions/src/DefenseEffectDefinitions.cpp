/*
 * Translates designer fields into new defense effects, one per GetEffects call. All but the spell
 * resistance also pass on the ability prefab and a random source looked up at that moment, which
 * is null without a context. The two mass effects are finished by Setup after construction, while
 * the damage and spell resistances are built as separate objects and wrapped in the effect that is
 * returned. The spell ids are the only result kept between calls.
 */
#include "game/AbilityDefinitions/DefenseEffectDefinitions.h"

#include "DefinitionServices.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/AbilityEffects/BuffingDefenseEffects.h"
#include "game/AbilityEffects/HeroStatisticDefenseEffects.h"
#include "game/AbilityEffects/RebirthAfterDeathDefenseEffect.h"
#include "game/AbilityEffects/ResistanceDefenseEffects.h"

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    using DefinitionServices::Random;

    std::vector<BattleUnitEffectPtr> AddDebuffResistanceEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        return {std::make_shared<AddDebuffResistanceEffect>(stats, GetAbilityPrefab(), Random(context), Debuffs)};
    }

    std::vector<BattleUnitEffectPtr> AddLuckEffectDefinition::GetEffects(const UnitAbilityStats& stats,
                                                                         Boothstrap::IZelvanGameContext* context)
    {
        return {std::make_shared<AddLuckDefenseEffect>(stats, GetAbilityPrefab(), Random(context))};
    }

    std::vector<BattleUnitEffectPtr> BonusForFactionEffectDefinition::GetEffects(const UnitAbilityStats& stats,
                                                                                 Boothstrap::IZelvanGameContext* context)
    {
        return {std::make_shared<BonusForFactionDefenseEffect>(stats, GetAbilityPrefab(), m_BonusFactions,
                                                               m_BuffDefinitions, Random(context))};
    }

    std::vector<BattleUnitEffectPtr> BuffUnitEffectDefinition::GetEffects(const UnitAbilityStats& stats,
                                                                          Boothstrap::IZelvanGameContext* context)
    {
        return {std::make_shared<BuffUnitDefenseEffect>(stats, GetAbilityPrefab(), m_Buffs, Random(context))};
    }

    std::vector<BattleUnitEffectPtr> CastMassBuffsDefenseEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        auto effect = std::make_shared<CastMassBuffsEffect>(stats, GetAbilityPrefab(), TriggerEveryTurn, Random(context),
                                                            m_UnitTypes, m_Rarities);
        // Setup supplies the buffs and the duration, which the constructor does not take, so it
        // has to run before the effect is returned.
        effect->Setup(Buffs, Duration, UseAbilityPowerOverride);
        return {effect};
    }

    std::vector<BattleUnitEffectPtr> CastMassDebuffDefenseEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        // There is no TriggerEveryTurn field here, so the constructor gets a fixed false in the
        // place where the mass buff definition passes its own.
        auto effect = std::make_shared<CastMassDebuffEffect>(stats, GetAbilityPrefab(), false, Random(context));
        effect->Setup(Buffs, Duration, UseAbilityPowerOverride);
        return {effect};
    }

    std::vector<BattleUnitEffectPtr> DamageOnDieDefenseEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        return {std::make_shared<DamageOnDieDefenseEffect>(stats, GetAbilityPrefab(), UnitCountBased, Random(context))};
    }

    std::vector<BattleUnitEffectPtr> DamageOnHitDefenseEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        return {std::make_shared<DamageOnHitDefenseEffect>(stats, GetAbilityPrefab(), m_ReflectDamageType,
                                                           m_AttackRangeOnly, Random(context))};
    }

    std::vector<BattleUnitEffectPtr> DamageResistanceEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        auto resistance =
            std::make_shared<DamageResistanceDefenseEffect>(stats, GetAbilityPrefab(), Sources, Random(context));
        // The resistance is built from the stats and sources; its pointer is moved into the
        // returned effect, so each call yields a resistance of its own.
        return {std::make_shared<AddDamageResistanceEffect>(std::move(resistance))};
    }

    std::vector<BattleUnitEffectPtr> RebirthAfterDeathDefenseEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        return {std::make_shared<RebirthAfterDeathDefenseEffect>(stats, GetAbilityPrefab(), Random(context))};
    }

    std::vector<int32_t> SpellResistanceEffectDefinition::SpellIds()
    {
        // The optional tells a finished empty list from one not loaded yet: with no references the
        // first call stores an empty list and later calls return it here. Once stored, the list is
        // not rebuilt, even if SpellsReferences changes.
        if (m_SpellIds.has_value())
            return *m_SpellIds;
        // Collects in the order of SpellsReferences and keeps duplicates. With spell 4, one that
        // fails to load, and spell 9, it ends as {4, 9} and complete is false.
        std::vector<int32_t> partial;
        bool complete = true;
        for (const auto& reference : SpellsReferences)
        {
            if (const Spells::HeroSpell* spell = reference.Get())
                partial.push_back(spell->Id());
            else
            {
                complete = false;
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger(
                    Korvel::Framework::Logging::LoggingConfiguration::LoggerName(typeid(SpellResistanceEffectDefinition)))
                    .Error("The spell resistance '{}' names a spell that cannot be loaded; it resists the others", Name());
            }
        }
        // Storing an incomplete list would make the gap permanent. Returning without storing means
        // the next call walks all references again, and logs again for each that still fails.
        if (!complete)
            return partial;
        m_SpellIds = partial;
        return partial;
    }

    // The ids are resolved while the effect is built, so an effect made from a partial list does
    // not pick up a spell that loads later; only a later GetEffects call does.
    std::vector<BattleUnitEffectPtr> SpellResistanceEffectDefinition::GetEffects(const UnitAbilityStats& stats,
                                                                                 Boothstrap::IZelvanGameContext*)
    {
        // The strength is the ability's chance, not its value.
        auto resistance = std::make_shared<SpellResistanceDefenseEffect>(stats.Chance, SpellIds());
        return {std::make_shared<AddSpellResistanceEffect>(std::move(resistance))};
    }
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
