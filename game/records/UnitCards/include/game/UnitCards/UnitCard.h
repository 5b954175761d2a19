#pragma once

#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "game/Cards/GameCardPayload.h"
#include "game/Cards/GameCardReference.h"
#include "game/Cards/GameCardWithAttributes.h"
#include "game/Heroes/Fraction.h"
#include "game/Units/UnitStats.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Cards
{
    class UnitCard;

    // What the card catalogue keeps of a unit card besides the fields of every card.
    class UnitCardPayload : public GameCardPayload
    {
    public:
        ENGINE_DECLARE_BASES(UnitCardPayload, GameCardPayload);

        int32_t Levels = 0;
        int32_t FractionId = -1;
        bool Ranged = false;
        bool Flying = false;
        bool IsVariant = false;
        bool Hidden = false;
    };

    // A reference to a unit card; its unit values come from the catalogue when it has them.
    class UnitCardReference : public GameCardReference<UnitCard, UnitCardPayload>
    {
    public:
        using GameCardReference<UnitCard, UnitCardPayload>::GameCardReference;

        // The number of levels; 0 without payload and card.
        int32_t Levels() const;
        // The payload's, else the card's faction id; -1 without either.
        int32_t FractionId() const;
        bool Ranged() const;
        bool Flying() const;
        bool IsVariant() const;
        // Whether the card's faction hides it from the player; false without a faction.
        bool Hidden() const;

        // The stats of the card asset at a level (clamped to its levels).
        const Scripts::Runtime::Units::UnitStats& GetLevelAttributes(int32_t level) const;
        // The card's answer for the variant; a missing variant (or variant 0) gives this reference.
        bool TryGetVariant(int32_t variant, UnitCardReference& variantCard) const;
    };

    // A creature's card: stats per level and the chain of its promoted variants (variant 1 is
    // the first element). Cards are equal by id.
    class UnitCard : public GameCardWithAttributes<Scripts::Runtime::Units::UnitStats>
    {
    public:
        KORVEL_SETTING(UnitCard, GameCardWithAttributes<Scripts::Runtime::Units::UnitStats>);

        // The unit's faction; none when the card names none.
        const Scripts::Runtime::Heroes::Fraction* GetFraction() const { return Fraction.Get(); }
        bool IsVariant() const { return m_IsVariant; }
        void SetIsVariant(bool value) { m_IsVariant = value; }
        const std::vector<UnitCardReference>& CardVariants() const { return m_CardVariants; }
        void SetCardVariants(std::vector<UnitCardReference> variants) { m_CardVariants = std::move(variants); }

        // Variant below 1: this card (or none when acceptsNull), true. An existing variant: its
        // reference, true. Otherwise this card (or none), false.
        bool TryGetVariant(int32_t variant, std::optional<UnitCardReference>& variantCard, bool acceptsNull) const;

        // Refuses, once the card is read from its file, a level whose numbers no creature can
        // have: health and movement not above 0, a negative attack, defense, damage, range,
        // action or defense points or ability chance, a most damage below the least; and a
        // card without levels. std::runtime_error names the card and the field.
        void CheckValues() const;

        friend bool operator==(const UnitCard& a, const UnitCard& b) { return a.Id() == b.Id(); }
        size_t GetHashCode() const { return std::hash<int32_t>{}(Id()); }

        // Named by the faction asset's address.
        Engine::AssetLink<Scripts::Runtime::Heroes::Fraction> Fraction;

    protected:
        // The catalogue entry with this card kind's own payload class.
        std::shared_ptr<GameCardPayload> CreatePayload() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<UnitCard>("UnitCard")
                .Base<GameCardWithAttributes<Scripts::Runtime::Units::UnitStats>>()
                .Field("Fraction", &UnitCard::Fraction)
                .Field("m_IsVariant", &UnitCard::m_IsVariant)
                .Field("m_CardVariants", &UnitCard::m_CardVariants);
        }

        bool m_IsVariant = false;
        std::vector<UnitCardReference> m_CardVariants;
    };
} // namespace Scripts::Cards

// A level's ability entries: the ability asset's address and its numbers.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitAbilityStats>()
{
    using T = Scripts::Runtime::Units::UnitAbilityStats;
    return Record<T>("UnitAbilityStats")
        .Field("Ability", &T::Ability)
        .Field("Chance", &T::Chance)
        .Field("Value", &T::Value)
        .Field("Power", &T::Power);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitStats>()
{
    using T = Scripts::Runtime::Units::UnitStats;
    return Record<T>("UnitStats")
        .Base<Korvel::Framework::MetaCards::GameCardLevelAtributes>()
        .Field("Health", &T::Health)
        .Field("Movement", &T::Movement)
        .Field("Attack", &T::Attack)
        .Field("Defense", &T::Defense)
        .Field("Damage", &T::Damage)
        .Field("AttackRange", &T::AttackRange)
        .Field("ActionPoints", &T::ActionPoints)
        .Field("DefensePoints", &T::DefensePoints)
        .Field("PowerModificator", &T::PowerModificator)
        .Field("Abilities", &T::Abilities);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Cards::UnitCardPayload>()
{
    using T = Scripts::Cards::UnitCardPayload;
    return Record<T>("UnitCardPayload")
        .Base<Scripts::Cards::GameCardPayload>()
        .Field("Levels", &T::Levels)
        .Field("FractionId", &T::FractionId)
        .Field("Ranged", &T::Ranged)
        .Field("Flying", &T::Flying)
        .Field("IsVariant", &T::IsVariant)
        .Field("Hidden", &T::Hidden);
}
