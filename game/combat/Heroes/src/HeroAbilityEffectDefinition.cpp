/*
 * Builds the default texts of ability effects: the plain description, and a phrase for the spells
 * that a conditional effect acts on.
 */
#include "game/Heroes/HeroAbilityEffectDefinition.h"

#include "game/Spells/ConditionTexts.h"
#include "game/Spells/SpellCondition.h"

namespace Scripts::Runtime::Heroes
{
    std::string HeroAbilityEffectDefinition::GetDescription(External_Assets::HexCombat::Scripts::Core::IPlayerHero*,
                                                            float, int) const
    {
        // Goes through the virtual Description(), so a subclass that overrides only that changes
        // this text too.
        return Description();
    }

    std::string HeroSpellConditionalAbilityEffectDefinition::GetConditionDescription() const
    {
        namespace Texts = Spells::ConditionTexts;
        if (Conditions.empty())
            return Texts::DescribeAll("Captions/Spell");
        std::vector<std::string> texts;
        // A null condition adds an empty text rather than being skipped, so texts keeps one entry
        // per condition.
        for (const auto& condition : Conditions)
            texts.push_back(condition != nullptr ? condition->GetDescription() : std::string());
        // The singular caption needs exactly one condition, present and reporting a single spell;
        // two such conditions still take the plural.
        const bool single =
            Conditions.size() == 1 && Conditions.front() != nullptr && Conditions.front()->SingleSpell();
        return Texts::Describe(texts, Texts::JoinWord(m_LocalizedJoin), single ? "Captions/Spell" : "Captions/Spells");
    }
} // namespace Scripts::Runtime::Heroes
