/*
 * Changes the value, duration or mana cost of a hero's spells when combat starts. The definition
 * writes the tooltip and creates the effect; the effect walks the hero's spells, asks ShouldApply
 * for each and writes the new figures into the spell object itself. Effects with the same
 * condition, stat and scale can first be merged into one by adding their values.
 */
#include "game/HeroAbilities/SpellModificationHeroAbilityEffect.h"

#include "HeroAbilityShared.h"

#include "engine/core/MathCs.h"
#include "engine/text/NumberFormat.h"
#include "framework/Localization/Terms.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Spells/DynamicHeroSpell.h"

#include <algorithm>
#include <cmath>

namespace Scripts::Runtime::Heroes
{
    namespace Terms = Korvel::Framework::Core::Localization::Terms;

    std::string SpellModificationHeroAbilityEffectDefinition::GetDescription(Core::IPlayerHero*, float value, int) const
    {
        std::string label;
        switch (Modification)
        {
        // Only the label depends on DamageKeyword; Apply changes the same stat either way.
        case SpellModificationStat::Value:
            label = Terms::Text(DamageKeyword ? "Label/stats_Damage" : "Label/spell_Amount");
            break;
        case SpellModificationStat::Duration:
            label = Terms::Text("Label/spell_Duration");
            break;
        case SpellModificationStat::ManaCost:
            label = Terms::Text("Label/spell_Mana cost");
            break;
        }
        // A positive value lowers a mana cost, while it raises the other stats, so the cost reads
        // as a reduction even without a minus sign. The sign is carried by this word alone, which
        // is why the number is printed with fabs below.
        const bool reduce = value < 0.0f || Modification == SpellModificationStat::ManaCost;
        const std::string change = Terms::Text(reduce ? "Captions/Reduce" : "Captions/Increase") + " " + label;
        std::string spells = GetConditionDescription();
        // Without a condition text the sentence speaks of spells in general.
        if (spells.empty())
            spells = Terms::Text("Button/Spells");
        const std::string percent = ModificationType == Heroes::ModificationType::Percentage ? "%" : "";
        return Engine::Text::Format("{0} {1} {2} {3} {4}{5}", {change, Terms::Text("Joins/of"), spells,
                                                               Terms::Text("Joins/by"), std::fabs(value), percent});
    }

    // The definition must already be owned by a shared_ptr, because Create takes shared_from_this
    // to keep it alive as long as the effect.
    std::shared_ptr<Core::IHeroAbilityEffect> SpellModificationHeroAbilityEffectDefinition::CreateAbility(
        std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float argValue) const
    {
        return HeroAbilityShared::Create<SpellModificationHeroAbilityEffect>(*this, std::move(ability), level,
                                                                             argValue);
    }

    Engine::Task<void> SpellModificationHeroAbilityEffect::OnCombatStart(Core::BattleContext&,
                                                                         Core::IZelvanPlayer* side)
    {
        auto* hero = side != nullptr ? side->PlayerHero() : nullptr;
        if (hero == nullptr || hero->Spells() == nullptr)
            co_return;
        const auto spells = hero->Spells()->Spells();
        for (const auto& spell : spells)
            if (spell != nullptr && ShouldApply(spell.get(), hero))
                co_await Apply(spell.get(), hero);
    }

    // Does its work before it returns; the task handed back is already complete. Percentages are
    // taken from the current figure, so separate effects compound: 10 raised twice by 50% gives
    // 22.5, while one merged effect of 100% gives 20.
    Engine::Task<void> SpellModificationHeroAbilityEffect::Apply(Spells::DynamicHeroSpell* spell, Core::IPlayerHero*)
    {
        if (spell == nullptr)
            return {};
        const bool percentage = ModificationType() == Heroes::ModificationType::Percentage;
        const auto change = [&](float current) { return percentage ? m_Value / 100.0f * current : m_Value; };
        switch (Modification())
        {
        case SpellModificationStat::Value:
            if (spell->HasStats())
            {
                auto stats = spell->Stats();
                stats.Value += change(stats.Value);
                spell->SetStats(stats);
            }
            break;
        case SpellModificationStat::Duration:
            if (spell->HasStats())
            {
                auto stats = spell->Stats();
                // The longer duration decides the change and both ends get the same whole number
                // of turns, which keeps the span between them. With 2 to 4 and 50%, 2 is added and
                // the result is 4 to 6; 25% of 3 is cut to 0.
                const int32_t added = Engine::MathCs::TruncToInt(change(static_cast<float>(stats.DurationMax)));
                stats.DurationMin += added;
                stats.DurationMax += added;
                spell->SetStats(stats);
            }
            break;
        case SpellModificationStat::ManaCost:
        {
            const float lowered = change(static_cast<float>(spell->ManaCost()));
            // Subtracts the rounded change: a cost of 15 with 20% gives 15 - 3 = 12.
            const int32_t cost = spell->ManaCost() + Engine::MathCs::RoundToInt(-static_cast<double>(lowered));
            // A negative cost would give mana back on every cast.
            spell->SetManaCost(std::max(0, cost));
            break;
        }
        }
        return {};
    }

    bool SpellModificationHeroAbilityEffect::CanMerge(const Core::Players::IMergeable* other) const
    {
        const auto* same = dynamic_cast<const SpellModificationHeroAbilityEffect*>(other);
        // The scale must agree too, as adding 10 percent to 10 points would mean nothing.
        return same != nullptr && HaveSameCondition(*same) && same->Modification() == Modification() &&
               same->ModificationType() == ModificationType();
    }

    // Checks the type only, so the caller has to ask CanMerge first. The sum stays in this effect,
    // and the other one is left unchanged.
    Core::Players::IMergeable* SpellModificationHeroAbilityEffect::Merge(Core::Players::IMergeable* other)
    {
        if (const auto* same = dynamic_cast<const SpellModificationHeroAbilityEffect*>(other))
            m_Value += same->m_Value;
        return this;
    }
} // namespace Scripts::Runtime::Heroes
