/*
 * Answers questions about a unit card through a reference, and finds its promoted variants. The
 * simple accessors hand GetValue a reader for the payload, in most cases one for the card asset,
 * and a fallback value. CreatePayload writes the payload those readers use, while level stats and
 * variants need the asset itself.
 */
#include "game/UnitCards/UnitCard.h"

#include "game/Units/UnitType.h"

#include <stdexcept>
#include <string>

namespace Scripts::Cards
{
    namespace
    {
        const Scripts::Runtime::Units::UnitType* UnitTypeOf(const UnitCard& card)
        {
            // Null both for a card without a type and for a type of another class, so callers test
            // the result before reading a flag.
            return dynamic_cast<const Scripts::Runtime::Units::UnitType*>(card.Type());
        }
    } // namespace

    int32_t UnitCardReference::Levels() const
    {
        return GetValue([](const UnitCardPayload& p) { return p.Levels; }, [](const UnitCard& c) { return c.Levels(); },
                        int32_t{0});
    }

    int32_t UnitCardReference::FractionId() const
    {
        // No card reader is given here, so -1 is the answer when the payload cannot supply one.
        return GetValue([](const UnitCardPayload& p) { return p.FractionId; }, int32_t{-1});
    }

    bool UnitCardReference::Ranged() const
    {
        return GetValue([](const UnitCardPayload& p) { return p.Ranged; },
                        [](const UnitCard& c) { return UnitTypeOf(c) != nullptr && UnitTypeOf(c)->Ranged; }, false);
    }

    bool UnitCardReference::Flying() const
    {
        return GetValue([](const UnitCardPayload& p) { return p.Flying; },
                        [](const UnitCard& c) { return UnitTypeOf(c) != nullptr && UnitTypeOf(c)->Flying; }, false);
    }

    bool UnitCardReference::IsVariant() const
    {
        return GetValue([](const UnitCardPayload& p) { return p.IsVariant; },
                        [](const UnitCard& c) { return c.IsVariant(); }, false);
    }

    bool UnitCardReference::Hidden() const
    {
        return GetValue([](const UnitCardPayload& p) { return p.Hidden; }, false);
    }

    std::shared_ptr<GameCardPayload> UnitCard::CreatePayload() const
    {
        auto payload = std::make_shared<UnitCardPayload>();
        FillPayload(*payload);
        // These values are worked out just as the card readers above do it. If the two drift
        // apart, a reference could answer differently depending on its source.
        payload->Levels = Levels();
        payload->Ranged = UnitTypeOf(*this) != nullptr && UnitTypeOf(*this)->Ranged;
        payload->Flying = UnitTypeOf(*this) != nullptr && UnitTypeOf(*this)->Flying;
        payload->IsVariant = m_IsVariant;
        return payload;
    }

    const Scripts::Runtime::Units::UnitStats& UnitCardReference::GetLevelAttributes(int32_t level) const
    {
        const std::shared_ptr<UnitCard> card = Asset();
        if (card == nullptr)
            throw std::runtime_error("The unit card reference has no card asset.");
        // The result is a reference that does not keep the card alive; copy the stats if they must
        // outlast it.
        return card->GetLevelAttributes(level);
    }

    bool UnitCardReference::TryGetVariant(int32_t variant, UnitCardReference& variantCard) const
    {
        const std::shared_ptr<UnitCard> card = Asset();
        if (card == nullptr)
        {
            // Without a card even variant 0 returns false, though the caller still gets a usable
            // reference.
            variantCard = *this;
            return false;
        }
        std::optional<UnitCardReference> found;
        // Passing true makes the card answer "itself" with an empty optional, so this reference
        // can be used instead of a new one around a copied card.
        const bool exists = card->TryGetVariant(variant, found, true);
        variantCard = found.has_value() ? *found : *this;
        return exists;
    }

    bool UnitCard::TryGetVariant(int32_t variant, std::optional<UnitCardReference>& variantCard, bool acceptsNull) const
    {
        const auto self = [&]
        {
            // The card has no reference to itself at hand, so the non-null answer wraps a full
            // copy of it.
            if (acceptsNull)
                variantCard.reset();
            else
                variantCard = UnitCardReference(std::make_shared<UnitCard>(*this));
        };
        // Must come before the index is computed: variant 0 would pass the size check below and
        // give index -1.
        if (variant < 1)
        {
            self();
            return true;
        }
        // Variants count from 1. With two in the list, variant 1 reads index 0, variant 2 reads
        // index 1, and variant 3 falls through to false.
        if (static_cast<size_t>(variant) <= m_CardVariants.size())
        {
            variantCard = m_CardVariants[static_cast<size_t>(variant - 1)];
            return true;
        }
        self();
        return false;
    }
} // namespace Scripts::Cards
