#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/LocalizedTermId.h"
#include "game/Spells/ConditionType.h"
#include "game/Spells/SpellCard.h"
#include "game/Spells/SpellType.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Spells
{
    class DynamicHeroSpell;

    // One designer condition on a spell in a hero's book (its card, its group, its type).
    class SpellCondition
    {
    public:
        virtual ~SpellCondition() = default;
        virtual bool IsConditionMet(const DynamicHeroSpell& spell) const = 0;
        virtual std::string GetDescription() const = 0;
        // True when the condition names one particular spell (the caption is then singular).
        virtual bool SingleSpell() const { return false; }
    };

    // Holds for the spell of one card.
    class SpecificSpellCondition final : public SpellCondition
    {
    public:
        ENGINE_DECLARE_BASES(SpecificSpellCondition, SpellCondition);

        bool IsConditionMet(const DynamicHeroSpell& spell) const override;
        // The card's name.
        std::string GetDescription() const override;
        bool SingleSpell() const override { return true; }

        Engine::AssetLink<::Scripts::Cards::Spells::SpellCard> Spell;
    };

    // Holds for the spells of a designer group of cards.
    class SpellGroupCondition final : public SpellCondition
    {
    public:
        ENGINE_DECLARE_BASES(SpellGroupCondition, SpellCondition);

        bool IsConditionMet(const DynamicHeroSpell& spell) const override;
        // The translation of the group's description term.
        std::string GetDescription() const override { return Description.GetTranslation(); }

        Korvel::Framework::Localization::LocalizedTermId Description;
        std::vector<Engine::AssetLink<::Scripts::Cards::Spells::SpellCard>> m_Spells;
    };

    // Holds for the spells of one spell type.
    class SpellTypeCondition final : public SpellCondition
    {
    public:
        ENGINE_DECLARE_BASES(SpellTypeCondition, SpellCondition);

        explicit SpellTypeCondition(Spells::SpellType type = Spells::SpellType::Attack) : SpellType(type) {}

        bool IsConditionMet(const DynamicHeroSpell& spell) const override;
        // The type's name, a blank and the text of "Button/Spells".
        std::string GetDescription() const override;

        Spells::SpellType SpellType;
    };

    // A list of spell conditions: with ConditionType 0 every one must hold, otherwise one is
    // enough.
    class SpellConditions
    {
    public:
        using ConditionList = std::vector<std::shared_ptr<SpellCondition>>;

        // Asked in list order; the walk stops at the first answer that decides. An empty list
        // holds under And and fails otherwise.
        bool IsConditionMet(const DynamicHeroSpell& spell) const;
        // The condition texts joined by the join word, then "Spell" for one single-spell
        // condition and "Spells" otherwise; without conditions, all spells.
        std::string GetDescription() const;
        static std::string GetTranslation(Heroes::ConditionType type);

        // The same mode, as many conditions, and each of these among the other's (in any order).
        bool Equals(const SpellConditions& other) const;
        friend bool operator==(const SpellConditions& a, const SpellConditions& b) { return a.Equals(b); }
        // The identity of the list object with the mode (equal lists may hash apart).
        size_t GetHashCode() const;

        Heroes::ConditionType ConditionType = Heroes::ConditionType::And;
        ConditionList Conditions;
        std::string m_LocalizedJoin;
    };

    // Whether each list holds the other's conditions as objects, the lists being equally long.
    template <typename List> bool SameConditionObjects(const List* mine, const List* theirs)
    {
        const size_t mineCount = mine != nullptr ? mine->size() : 0;
        const size_t theirCount = theirs != nullptr ? theirs->size() : 0;
        if (mineCount != theirCount)
            return false;
        for (size_t i = 0; i < mineCount; ++i)
        {
            bool found = false;
            for (const auto& candidate : *theirs)
                found = found || candidate == (*mine)[i];
            if (!found)
                return false;
        }
        return true;
    }
} // namespace Scripts::Runtime::Spells

// The conditions in designer files: each an object naming its class in "$type"; cards are
// addresses.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Spells::SpecificSpellCondition>()
{
    using T = Scripts::Runtime::Spells::SpecificSpellCondition;
    return Record<T>("SpecificSpellCondition").Field("Spell", &T::Spell);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Spells::SpellGroupCondition>()
{
    using T = Scripts::Runtime::Spells::SpellGroupCondition;
    return Record<T>("SpellGroupCondition").Field("Description", &T::Description).Field("m_Spells", &T::m_Spells);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Spells::SpellTypeCondition>()
{
    using T = Scripts::Runtime::Spells::SpellTypeCondition;
    return Record<T>("SpellTypeCondition").Field("SpellType", &T::SpellType);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Spells::SpellConditions>()
{
    using T = Scripts::Runtime::Spells::SpellConditions;
    return Record<T>("SpellConditions")
        .Field("ConditionType", &T::ConditionType)
        .Field("Conditions", &T::Conditions)
        .Field("m_LocalizedJoin", &T::m_LocalizedJoin);
}
