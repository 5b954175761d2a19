/*
 * Describes a unit as a definition paired with a card and a level. Identity, name and rarity of a
 * definition are read from its card reference, while the template takes icon, type, fraction and
 * stats from its own card, which may be a variant.
 */
#include "game/UnitCards/ZelvanUnitTemplate.h"

#include <stdexcept>

namespace Scripts::Runtime::Cards::Units
{
    int32_t UnitDefinition::Id() const
    {
        return CardReference.Id();
    }

    std::string UnitDefinition::CardName() const
    {
        return CardReference.Name();
    }

    int32_t UnitDefinition::Rarity() const
    {
        // An id of -1 is answered with -1, without asking the reference for a rarity.
        return CardReference.Id() == -1 ? -1 : CardReference.Rarity();
    }

    // Variants count from 1. With two non-null variants, 1 and 2 give slots 0 and 1, 0 gives a
    // copy of this definition and true, and 3 gives the copy but false. The output is therefore
    // filled in either case.
    bool UnitDefinition::TryGetVariant(int32_t variant, std::shared_ptr<const UnitDefinition>& definition) const
    {
        if (variant >= 1 && static_cast<size_t>(variant) <= m_UnitVariant.size() &&
            m_UnitVariant[static_cast<size_t>(variant - 1)] != nullptr)
        {
            definition = m_UnitVariant[static_cast<size_t>(variant - 1)];
            return true;
        }
        definition = std::make_shared<UnitDefinition>(*this);
        return variant < 1;
    }

    // A null definition is replaced by a default one, so m_Definition is not null after
    // construction.
    ZelvanUnitTemplate::ZelvanUnitTemplate(std::shared_ptr<UnitDefinition> definition,
                                           Scripts::Cards::UnitCardReference card, int32_t level)
        : m_Definition(definition != nullptr ? std::move(definition) : std::make_shared<UnitDefinition>()),
          m_Card(std::move(card)), m_Level(level)
    {
    }

    std::shared_ptr<Engine::Render::Sprite> ZelvanUnitTemplate::Icon() const
    {
        const auto card = m_Card.Asset();
        return card != nullptr ? card->Icon() : nullptr;
    }

    const Scripts::Runtime::Units::UnitType* ZelvanUnitTemplate::UnitType() const
    {
        const auto card = m_Card.Asset();
        return card != nullptr ? dynamic_cast<const Scripts::Runtime::Units::UnitType*>(card->Type()) : nullptr;
    }

    const Scripts::Runtime::Heroes::Fraction* ZelvanUnitTemplate::UnitFraction() const
    {
        const auto card = m_Card.Asset();
        return card != nullptr ? card->GetFraction() : nullptr;
    }

    const Scripts::Runtime::Units::UnitStats& ZelvanUnitTemplate::CurrentStats() const
    {
        return m_Card.GetLevelAttributes(m_Level);
    }
} // namespace Scripts::Runtime::Cards::Units
