#pragma once

#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "game/Cards/GameCardReference.h"
#include "game/Cards/GameCardWithAttributes.h"
#include "game/Units/UnitStats.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Scripts::Cards
{
    class UnitCard;

    // A reference to a unit card.
    class UnitCardReference : public GameCardReference<UnitCard>
    {
    public:
        using GameCardReference<UnitCard>::GameCardReference;

        // The stats of the card asset at a level (clamped to its levels).
        const Scripts::Runtime::Units::UnitStats& GetLevelAttributes(int32_t level) const;
        // The card's unit type is a ranged one; false without a card.
        bool Ranged() const;
        // The card's answer for the variant; a missing variant (or variant 0) gives this reference.
        bool TryGetVariant(int32_t variant, UnitCardReference& variantCard) const;
    };

    // A creature's card: stats per level and the chain of its promoted variants (variant 1 is
    // the first element). Cards are equal by id.
    class UnitCard : public GameCardWithAttributes<Scripts::Runtime::Units::UnitStats>
    {
    public:
        KORVEL_SETTING(UnitCard, GameCardWithAttributes<Scripts::Runtime::Units::UnitStats>);

        bool IsVariant() const { return m_IsVariant; }
        void SetIsVariant(bool value) { m_IsVariant = value; }
        const std::vector<UnitCardReference>& CardVariants() const { return m_CardVariants; }
        void SetCardVariants(std::vector<UnitCardReference> variants) { m_CardVariants = std::move(variants); }

        // Variant below 1: this card (or none when acceptsNull), true. An existing variant: its
        // reference, true. Otherwise this card (or none), false.
        bool TryGetVariant(int32_t variant, std::optional<UnitCardReference>& variantCard, bool acceptsNull) const;

        friend bool operator==(const UnitCard& a, const UnitCard& b) { return a.Id() == b.Id(); }
        size_t GetHashCode() const { return std::hash<int32_t>{}(Id()); }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<UnitCard>("UnitCard")
                .Base<GameCardWithAttributes<Scripts::Runtime::Units::UnitStats>>()
                .Field("m_IsVariant", &UnitCard::m_IsVariant)
                .Field("m_CardVariants", &UnitCard::m_CardVariants);
        }

        bool m_IsVariant = false;
        std::vector<UnitCardReference> m_CardVariants;
    };
} // namespace Scripts::Cards

// A level's ability entries are read with their numbers; the ability assets they name are linked
// in code until the abilities are designer data.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitAbilityStats>()
{
    using T = Scripts::Runtime::Units::UnitAbilityStats;
    return Record<T>("UnitAbilityStats").Field("Chance", &T::Chance).Field("Value", &T::Value).Field("Power", &T::Power);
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
