#include "game/UnitCards/UnitCard.h"

#include "game/Units/UnitType.h"

#include <stdexcept>
#include <string>

namespace Scripts::Cards
{
    const Scripts::Runtime::Units::UnitStats& UnitCardReference::GetLevelAttributes(int32_t level) const
    {
        const std::shared_ptr<UnitCard> card = Asset();
        if (card == nullptr)
            throw std::runtime_error("The unit card reference has no card asset.");
        return card->GetLevelAttributes(level);
    }

    bool UnitCardReference::Ranged() const
    {
        const std::shared_ptr<UnitCard> card = Asset();
        const auto* type = card != nullptr ? dynamic_cast<const Scripts::Runtime::Units::UnitType*>(card->Type()) : nullptr;
        return type != nullptr && type->Ranged;
    }

    bool UnitCardReference::TryGetVariant(int32_t variant, UnitCardReference& variantCard) const
    {
        const std::shared_ptr<UnitCard> card = Asset();
        if (card == nullptr)
        {
            variantCard = *this;
            return false;
        }
        std::optional<UnitCardReference> found;
        const bool exists = card->TryGetVariant(variant, found, true);
        variantCard = found.has_value() ? *found : *this;
        return exists;
    }

    bool UnitCard::TryGetVariant(int32_t variant, std::optional<UnitCardReference>& variantCard,
                                 bool acceptsNull) const
    {
        const auto self = [&]
        {
            if (acceptsNull)
                variantCard.reset();
            else
                variantCard = UnitCardReference(std::make_shared<UnitCard>(*this));
        };
        if (variant < 1)
        {
            self();
            return true;
        }
        if (static_cast<size_t>(variant) <= m_CardVariants.size())
        {
            variantCard = m_CardVariants[static_cast<size_t>(variant - 1)];
            return true;
        }
        self();
        return false;
    }
} // namespace Scripts::Cards
