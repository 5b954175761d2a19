/*
 * Changes units as they enter battle by swapping their attack, adding attack effects or adding
 * defense effects, whichever of the three the definition supplies. The numbers come from a
 * per-level table that StatsForLevel reads for both the description and Apply. Initialize has to
 * run before units enter, because Apply hands the stored context and random source on to what it
 * creates. OnUnitEnteredBattle filters by the conditions, then Apply does the work. Merging keeps
 * the higher level instead of summing.
 */
#include "game/HeroAbilities/AddUnitEffectHeroAbility.h"

#include "HeroAbilityShared.h"

#include "engine/text/NumberFormat.h"
#include "framework/Core/ILocator.h"
#include "framework/Core/INeed.h"
#include "framework/Localization/Terms.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Units/IUnitAttackEffect.h"
#include "game/Units/IUnitDefense.h"
#include "game/Units/IUnitDefenseEffect.h"
#include "game/Units/Unit.h"
#include "game/Utils/VeyraRandom.h"

namespace Scripts::Runtime::Heroes
{
    namespace Terms = Korvel::Framework::Core::Localization::Terms;
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        // The effects a definition makes, each of the family it is meant for; an effect of the
        // other family is a designer error that must not pass silently.
        template <typename TEffect>
        std::vector<std::shared_ptr<TEffect>> EffectsOf(Units::UnitAbilityEffectDefinition& definition,
                                                        const Units::UnitAbilityStats& stats,
                                                        Boothstrap::IZelvanGameContext* context)
        {
            // The whole list is built before the caller adds anything, so when one effect has the
            // wrong type the exception leaves the holder without a partial set.
            std::vector<std::shared_ptr<TEffect>> effects;
            for (auto& effect : definition.GetEffects(stats, context))
            {
                // A definition may return empty slots; they are skipped and don't count as the
                // wrong family.
                if (effect == nullptr)
                    continue;
                auto typed = std::dynamic_pointer_cast<TEffect>(effect);
                if (typed == nullptr)
                    throw std::logic_error("The effect definition '" + definition.Name() +
                                           "' made an effect of another family");
                effects.push_back(std::move(typed));
            }
            return effects;
        }
    } // namespace

    // Levels count from 1 and are clamped to the table: with five entries, level 3 reads index 2,
    // level 0 reads the first and level 7 the last, with a warning. The result is null only for an
    // empty table, and otherwise points into the definition's own table, not to a copy.
    Units::UnitAbilityStats* AddUnitEffectHeroAbilityDefinition::StatsForLevel(int level) const
    {
        if (Stats.empty())
        {
            LoggingConfiguration::GetLogger<AddUnitEffectHeroAbility>().Warning(
                "The unit effect ability '{}' has no numbers for level {}", Name(), level);
            return nullptr;
        }
        // Must come before the cast below, where a negative level would turn into a huge unsigned
        // number.
        if (level < 1)
            return &Stats.front();
        if (static_cast<size_t>(level) > Stats.size())
        {
            LoggingConfiguration::GetLogger<AddUnitEffectHeroAbility>().Warning(
                "The unit effect ability '{}' has no numbers for level {}; the last level's are used", Name(), level);
            return &Stats.back();
        }
        return &Stats[static_cast<size_t>(level - 1)];
    }

    std::string AddUnitEffectHeroAbilityDefinition::GetDescription(Core::IPlayerHero*, float, int level) const
    {
        const Units::UnitAbilityStats* stats = StatsForLevel(level);
        // An empty table still gives a description, built from default numbers.
        const Units::UnitAbilityStats numbers = stats != nullptr ? *stats : Units::UnitAbilityStats{};
        // Formatted in two stages: the value goes into the ability name's translation first, and
        // that text then becomes {1} of the description, next to the chance as {0}. Without a term
        // the bare value is used.
        const std::string argument = m_AbilityName.GetTerm().empty()
                                         ? Engine::Text::Format("{0}", {numbers.Value})
                                         : Engine::Text::Format(m_AbilityName.GetTranslation(), {numbers.Value});
        // Without conditions the text of a default UnitConditions is shown, so the joining word is
        // always followed by a description of who is affected.
        const std::string conditions =
            Conditions != nullptr ? Conditions->GetDescription() : Units::UnitConditions().GetDescription();
        return Engine::Text::Format(Description(), {numbers.Chance, argument}) + " " + Terms::Text("Joins/_for") + " " +
               conditions;
    }

    std::shared_ptr<Core::IHeroAbilityEffect> AddUnitEffectHeroAbilityDefinition::CreateAbility(
        std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float argValue) const
    {
        return HeroAbilityShared::Create<AddUnitEffectHeroAbility>(*this, std::move(ability), level, argValue);
    }

    AddUnitEffectHeroAbility::AddUnitEffectHeroAbility(
        std::shared_ptr<const AddUnitEffectHeroAbilityDefinition> settings,
        std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float value)
        : HeroUnitConditionalAbilityEffectBase(std::move(settings), std::move(ability), level, value),
          m_Detials(std::make_shared<Units::UnitCardAbility>())
    {
        // Without a set-up the details keep their default name and icon, but the object itself
        // always exists, so Apply can point to it.
        if (m_Ability != nullptr)
        {
            m_Detials->Name = m_Ability->AbilityName;
            m_Detials->Icon = m_Ability->m_IconReference;
        }
    }

    void AddUnitEffectHeroAbility::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // Only the address is kept, so the context must outlive the effect's use of it.
        m_Context = &context;
        m_Random = context.ServiceLocator().Get<Utils::IRandomService>();
    }

    Engine::Task<void> AddUnitEffectHeroAbility::OnUnitEnteredBattle(Core::IUnit* unit, Core::IZelvanPlayer* side)
    {
        Core::IPlayerHero* hero = side != nullptr ? side->PlayerHero() : nullptr;
        if (unit == nullptr || !ShouldApply(unit, hero))
            return {};
        return Apply(unit, hero);
    }

    Engine::Task<void> AddUnitEffectHeroAbility::Apply(Core::IUnit* target, Core::IPlayerHero*)
    {
        // Looked up on each call from m_Level; an empty table ends the method with the unit
        // unchanged.
        Units::UnitAbilityStats* stats = m_Settings->StatsForLevel(m_Level);
        if (target == nullptr || stats == nullptr)
            return {};
        // Set before the attack and the effects are made, since both are given this same stats
        // entry. The pointer doesn't own the details; m_Detials does.
        stats->Ability = m_Detials.get();

        // Each of the three steps is optional and independent. This one replaces the attack, and
        // works only on targets that are a Units::Unit.
        if (Units::BasicAttack* attackType = NewAttackType())
            if (auto* unit = dynamic_cast<Units::Unit*>(target))
            {
                std::shared_ptr<Units::UnitAttack> attack = attackType->Create();
                // Only attacks that ask for a random source through INeed are given one.
                if (auto* needy =
                        dynamic_cast<Korvel::Framework::Core::INeed<Korvel::Framework::Core::Randomization::IRandom*>*>(
                            attack.get()))
                    needy->ProvideMe(m_Random);
                attack->SetAsAbility(stats);
                // The effects already on the unit's current attack are carried over before
                // SetAttack replaces it; afterwards unit->Attack() would no longer lead to them.
                // If either attack can't hold effects, nothing is carried over.
                auto* fresh = dynamic_cast<Units::IHaveAttackEffects*>(attack.get());
                auto* current = dynamic_cast<Units::IHaveAttackEffects*>(unit->Attack());
                if (fresh != nullptr && current != nullptr)
                    for (const auto& effect : current->Effects())
                        fresh->AddEffect(effect);
                unit->SetAttack(attack);
            }

        // Comes after the swap and asks the target for its attack again, so the effects go to the
        // attack now in use. An attack that can't hold effects is left alone.
        if (Units::UnitAbilityCombatEffectDefinition* definition = AttackEffect())
            if (auto* holder = dynamic_cast<Units::IHaveAttackEffects*>(target->Attack()))
                for (auto& effect : EffectsOf<Units::IUnitAttackEffect>(*definition, *stats, m_Context))
                    holder->AddEffect(std::move(effect));

        // The same for the defense, which is never replaced here, only extended.
        if (Units::UnitAbilityDefenseEffectDefinition* definition = DefenseEffect())
            if (auto* holder = dynamic_cast<Units::IHaveDefenseEffects*>(target->Defense()))
                for (auto& effect : EffectsOf<Units::IUnitDefenseEffect>(*definition, *stats, m_Context))
                    holder->Effects().push_back(std::move(effect));
        return {};
    }

    bool AddUnitEffectHeroAbility::CanMerge(const Core::Players::IMergeable* other) const
    {
        // Two effects match when their conditions agree and they point to the very same attack
        // type and effect definitions; the level may differ.
        const auto* same = dynamic_cast<const AddUnitEffectHeroAbility*>(other);
        return same != nullptr && HaveSameCondition(*same) && same->NewAttackType() == NewAttackType() &&
               same->AttackEffect() == AttackEffect() && same->DefenseEffect() == DefenseEffect();
    }

    Core::Players::IMergeable* AddUnitEffectHeroAbility::Merge(Core::Players::IMergeable* other)
    {
        const auto* same = dynamic_cast<const AddUnitEffectHeroAbility*>(other);
        // The higher level wins and a tie keeps this one: levels 2 and 3 leave the level 3 effect,
        // not level 5. The caller must go on with the returned pointer, which may be the other
        // effect.
        if (same != nullptr && same->m_Level > m_Level)
            return other;
        return this;
    }
} // namespace Scripts::Runtime::Heroes
