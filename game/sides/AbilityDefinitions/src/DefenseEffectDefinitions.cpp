/*
 * Turns the designer fields of defense ability definitions into live combat effects, one effect
 * per GetEffects call. Linked assets are resolved, spell numbers are looked up for the ability's
 * level, and the random service is taken from the context where an effect needs it. The spell
 * casting definitions share helpers for the numbers and the target selector, and the two that cast
 * from a list differ by a single flag. Both resistance definitions build an inner resistance and
 * wrap it in an effect that adds it.
 */
#include "game/AbilityDefinitions/DefenseEffectDefinitions.h"

#include "DefinitionServices.h"

#include "engine/core/MathCs.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/AI/Brains/SpellTargetSelectors.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/AbilityEffects/BuffingDefenseEffects.h"
#include "game/AbilityEffects/CastSpellDefenseEffect.h"
#include "game/AbilityEffects/HeroStatisticDefenseEffects.h"
#include "game/AbilityEffects/RebirthAfterDeathDefenseEffect.h"
#include "game/AbilityEffects/ResistanceDefenseEffects.h"

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    using DefinitionServices::Random;
    using DefinitionServices::Resolved;
    using SpellNumbers = ::Scripts::Cards::Spells::SpellCardStats;

    namespace
    {
        // The spell's numbers at the ability's value as level; none without card data.
        SpellNumbers NumbersAt(const Spells::HeroSpell* spell, int level)
        {
            // Covers two gaps with one result: no spell, or a spell without attributes at this
            // level, gives default numbers.
            const auto* numbers = spell != nullptr ? spell->GetLevelAttributes(level) : nullptr;
            return numbers != nullptr ? *numbers : SpellNumbers{};
        }

        // A new selector over the power calculator, looked up on every call.
        std::shared_ptr<Scripts::AI::Brains::ISpellTargetSelector> TargetSelector(
            Boothstrap::IZelvanGameContext* context)
        {
            // Without a context the selector is still created, with a null power calculator.
            auto* power = context != nullptr
                              ? context->ServiceLocator().Get<Scripts::AI::Power::IPowerCalculatorService>()
                              : nullptr;
            return std::make_shared<Scripts::AI::Brains::SpellTypeSpellTargetSelector>(power);
        }

        // Common body of the multiple spells and random spell definitions. They pass the same
        // fields and differ in allSpells: true for the first, false for the second.
        std::vector<BattleUnitEffectPtr> CastListed(std::shared_ptr<Effects::CombatEffectPrefabService> service,
                                                    const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context,
                                                    const std::vector<Engine::AssetLink<Spells::HeroSpell>>& links,
                                                    bool everyTurn, bool allSpells, bool selfCast)
        {
            // The numbers are built by walking the resolved list, not the links, so both lists
            // have the same length and entry i of one belongs to entry i of the other. Walking the
            // links instead could shift the pairs if an entry were dropped. One level serves the
            // whole list: an ability value of 2.9 reads level 2 of each spell.
            const auto spells = Resolved(links);
            std::vector<SpellNumbers> numbers;
            for (const auto& spell : spells)
                numbers.push_back(NumbersAt(spell.get(), Engine::MathCs::TruncToInt(stats.Value)));
            auto effect =
                std::make_shared<CastSpellDefenseEffect>(stats, std::move(service), everyTurn, Random(context));
            // The fixed false stands where the single spell definition passes
            // PowerBasedOnUnitStack, so spells cast from a list take their power from their level
            // row.
            effect->Setup(spells, numbers, TargetSelector(context), allSpells, false, selfCast);
            return {effect};
        }
    } // namespace

    std::vector<BattleUnitEffectPtr> AddDebuffResistanceEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        // The debuff list is passed as it stands, without the Resolved step that linked assets get
        // elsewhere.
        return {std::make_shared<AddDebuffResistanceEffect>(stats, GetAbilityPrefab(), Random(context), Debuffs)};
    }

    std::vector<BattleUnitEffectPtr> AddLuckEffectDefinition::GetEffects(const UnitAbilityStats& stats,
                                                                         Boothstrap::IZelvanGameContext* context)
    {
        return {std::make_shared<AddLuckDefenseEffect>(stats, GetAbilityPrefab(), Random(context))};
    }

    // The factions are links and are resolved first; the buff definitions are handed over
    // unchanged.
    std::vector<BattleUnitEffectPtr> BonusForFactionEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        return {std::make_shared<BonusForFactionDefenseEffect>(stats, GetAbilityPrefab(), Resolved(m_BonusFactions),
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
        // The unit type and rarity lists go in through the constructor, while the buffs and their
        // duration follow in Setup.
        auto effect = std::make_shared<CastMassBuffsEffect>(
            stats, GetAbilityPrefab(), TriggerEveryTurn, Random(context), Resolved(m_UnitTypes), Resolved(m_Rarities));
        effect->Setup(Buffs, Duration, UseAbilityPowerOverride);
        return {effect};
    }

    std::vector<BattleUnitEffectPtr> CastMassDebuffDefenseEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        // The fixed false takes the place of TriggerEveryTurn in the mass buff version, so this
        // definition cannot ask for a trigger on every turn. It passes no unit type or rarity
        // lists either.
        auto effect = std::make_shared<CastMassDebuffEffect>(stats, GetAbilityPrefab(), false, Random(context));
        effect->Setup(Buffs, Duration, UseAbilityPowerOverride);
        return {effect};
    }

    std::vector<BattleUnitEffectPtr> DamageOnDieDefenseEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        return {std::make_shared<DamageOnDieDefenseEffect>(stats, GetAbilityPrefab(), UnitCountBased, Random(context))};
    }

    // Hands over which damage type to reflect and whether the range restriction applies; both are
    // plain designer fields.
    std::vector<BattleUnitEffectPtr> DamageOnHitDefenseEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        return {std::make_shared<DamageOnHitDefenseEffect>(stats, GetAbilityPrefab(), m_ReflectDamageType,
                                                           m_AttackRangeOnly, Random(context))};
    }

    std::vector<BattleUnitEffectPtr> DamageResistanceEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        // The ability's numbers, sources and random service belong to the inner resistance. The
        // returned effect is a wrapper that takes ownership of it and needs nothing else.
        auto resistance =
            std::make_shared<DamageResistanceDefenseEffect>(stats, GetAbilityPrefab(), Sources, Random(context));
        return {std::make_shared<AddDamageResistanceEffect>(std::move(resistance))};
    }

    std::vector<BattleUnitEffectPtr> RebirthAfterDeathDefenseEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        return {std::make_shared<RebirthAfterDeathDefenseEffect>(stats, GetAbilityPrefab(), Random(context))};
    }

    // Collects the IDs of the referenced spells and keeps the list once all of them have loaded.
    // With three references of which the second fails, it logs one error, returns the other two
    // IDs and stores nothing, so the next call tries again.
    std::vector<int32_t> SpellResistanceEffectDefinition::SpellIds()
    {
        // An optional tells "not collected yet" from "collected and empty": a definition without
        // references stores an empty list and returns it from here next time. After that, this
        // method no longer reads SpellsReferences.
        if (m_SpellIds.has_value())
            return *m_SpellIds;
        std::vector<int32_t> partial;
        bool complete = true;
        for (const auto& reference : SpellsReferences)
        {
            if (const Spells::HeroSpell* spell = reference.Get())
                partial.push_back(spell->Id());
            else
            {
                complete = false;
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<SpellResistanceEffectDefinition>().Error(
                    "The spell resistance '{}' names a spell that cannot be loaded; it resists the others", Name());
            }
        }
        // A partial list must not be stored, or a spell that loads later would stay out of the
        // resistance.
        if (!complete)
            return partial;
        m_SpellIds = partial;
        return partial;
    }

    std::vector<BattleUnitEffectPtr> SpellResistanceEffectDefinition::GetEffects(const UnitAbilityStats& stats,
                                                                                 Boothstrap::IZelvanGameContext*)
    {
        // The strength is the ability's chance, not its value.
        auto resistance = std::make_shared<SpellResistanceDefenseEffect>(stats.Chance, SpellIds());
        // Wrapped in the same way as the damage resistance. Neither the prefab service nor the
        // random service is involved.
        return {std::make_shared<AddSpellResistanceEffect>(std::move(resistance))};
    }

    std::vector<BattleUnitEffectPtr> CastSpellDefenseEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        // The level is the ability's value cut to a whole number, in both modes below.
        const int level = Engine::MathCs::TruncToInt(stats.Value);
        SpellNumbers numbers = NumbersAt(spell.Get(), level);
        if (PowerBasedOnUnitStack)
        {
            // Drops the looked up row altogether, so no other attribute of the spell's level
            // remains. An ability value of 12.5 gives level 12 and Value 12.5, with defaults for
            // the rest. The attack version differs: it keeps the row of its own spell level and
            // replaces just the Value.
            numbers = SpellNumbers{};
            numbers.level = level;
            numbers.Value = stats.Value;
        }
        auto effect =
            std::make_shared<CastSpellDefenseEffect>(stats, GetAbilityPrefab(), TriggerEveryTurn, Random(context));
        // One spell and one set of numbers, paired by position as in CastListed. The allSpells
        // argument is false here, as the list holds a single entry.
        effect->Setup({spell.Shared()}, {numbers}, TargetSelector(context), false, PowerBasedOnUnitStack, SelfCast);
        return {effect};
    }

    std::vector<BattleUnitEffectPtr> CastMultipleSpellsDefenseEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        // True asks for the whole list to be cast.
        return CastListed(GetAbilityPrefab(), stats, context, spells, TriggerEveryTurn, true, SelfCast);
    }

    std::vector<BattleUnitEffectPtr> CastRandomSpellDefenseEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        // False is what sets the random version apart; numbers are still prepared for all resolved
        // spells, since the choice is not made here.
        return CastListed(GetAbilityPrefab(), stats, context, spells, TriggerEveryTurn, false, SelfCast);
    }
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
