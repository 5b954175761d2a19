/*
 * Decides whether a spell meets a set of conditions, and puts that set into words. SpellConditions
 * asks its conditions in list order and stops once And or Or is settled; the conditions themselves
 * compare the spell's card or its type. For the description it collects one text per condition and
 * leaves the joining and the caption to ConditionTexts.
 */
#include "framework/Localization/Terms.h"
#include "game/Spells/ConditionTexts.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Spells/SpellCondition.h"

#include <functional>

namespace Scripts::Runtime::Spells
{
    namespace
    {
        const char* TypeName(Spells::SpellType type)
        {
            switch (type)
            {
            case Spells::SpellType::Attack:
                return "Attack";
            case Spells::SpellType::Buff:
                return "Buff";
            case Spells::SpellType::Heal:
                return "Heal";
            case Spells::SpellType::Debuff:
                return "Debuff";
            }
            // Reached only by a value outside the four kinds, which an enum over int32_t can hold.
            return "";
        }

        bool SameCard(const ::Scripts::Cards::Spells::SpellCard* a, const ::Scripts::Cards::Spells::SpellCard* b)
        {
            // Two null pointers count as the same card; after this, distinct card objects still
            // match when they compare equal by value.
            if (a == b)
                return true;
            return a != nullptr && b != nullptr && *a == *b;
        }
    } // namespace

    bool SpecificSpellCondition::IsConditionMet(const DynamicHeroSpell& spell) const
    {
        return SameCard(spell.Card.get(), Spell.Get());
    }

    std::string SpecificSpellCondition::GetDescription() const
    {
        const auto* card = Spell.Get();
        return card != nullptr ? card->DisplayName() : std::string();
    }

    bool SpellGroupCondition::IsConditionMet(const DynamicHeroSpell& spell) const
    {
        for (const auto& card : m_Spells)
            if (SameCard(spell.Card.get(), card.Get()))
                return true;
        // An empty group ends here too, so no spell meets it.
        return false;
    }

    bool SpellTypeCondition::IsConditionMet(const DynamicHeroSpell& spell) const
    {
        // A dynamic spell without an underlying spell meets no type condition.
        return spell.Spell != nullptr && spell.Spell->SpellType() == SpellType;
    }

    std::string SpellTypeCondition::GetDescription() const
    {
        return std::string(TypeName(SpellType)) + " " +
               Korvel::Framework::Core::Localization::Terms::Text("Button/Spells");
    }

    bool SpellConditions::IsConditionMet(const DynamicHeroSpell& spell) const
    {
        const bool all = ConditionType == Heroes::ConditionType::And;
        for (const auto& condition : Conditions)
        {
            // A null entry counts as not met: it fails an And and is passed over in an Or.
            const bool met = condition != nullptr && condition->IsConditionMet(spell);
            if (all && !met)
                return false;
            if (!all && met)
                return true;
        }
        // Reaching the end means no And entry failed or no Or entry was met. An empty And is
        // therefore met by every spell, an empty Or by none.
        return all;
    }

    std::string SpellConditions::GetDescription() const
    {
        if (Conditions.empty())
            return ConditionTexts::DescribeAll("Captions/Spells");
        std::vector<std::string> texts;
        // A null condition still adds an empty text, so the texts keep the number and order of the
        // conditions.
        for (const auto& condition : Conditions)
            texts.push_back(condition != nullptr ? condition->GetDescription() : std::string());
        // The singular caption needs exactly one condition that also reports a single spell; two
        // such conditions already take the plural.
        const bool single =
            Conditions.size() == 1 && Conditions.front() != nullptr && Conditions.front()->SingleSpell();
        return ConditionTexts::Describe(texts, ConditionTexts::JoinWord(m_LocalizedJoin),
                                        single ? "Captions/Spell" : "Captions/Spells");
    }

    std::string SpellConditions::GetTranslation(Heroes::ConditionType type)
    {
        return ConditionTexts::GetTranslation(type);
    }

    bool SpellConditions::Equals(const SpellConditions& other) const
    {
        return ConditionType == other.ConditionType && SameConditionObjects(&Conditions, &other.Conditions);
    }

    size_t SpellConditions::GetHashCode() const
    {
        // The list's address is hashed, not its contents, so adding a condition leaves the hash
        // unchanged, while changing ConditionType alters it.
        return std::hash<const void*>{}(&Conditions) ^ static_cast<size_t>(static_cast<int32_t>(ConditionType) * 397);
    }
} // namespace Scripts::Runtime::Spells
