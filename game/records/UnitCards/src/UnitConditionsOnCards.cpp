/*
 * Decides which units a designer's setting applies to. The condition compares one unit, or its
 * template, with a fixed card by id, and the filter turns a list of cards into ids. Both first ask
 * whether a reference is set, by address or by asset.
 */
#include "game/Presentation/CombatModificatorViewContext.h"
#include "game/UnitCards/UnitCardCondition.h"
#include "game/UnitCards/UnitFilter.h"

namespace Scripts::Runtime::Units
{
    namespace
    {
        // Set by a designer address or by a card given in code.
        bool IsSet(const Scripts::Cards::UnitCardReference& reference)
        {
            return reference.IsSet() || reference.Asset() != nullptr;
        }
    } // namespace

    bool SpecificUnitsCondition::IsConditionMet(const IUnit* unit) const
    {
        return unit != nullptr && IsConditionMet(unit->Template().get());
    }

    bool SpecificUnitsCondition::IsConditionMet(const IUnitTemplate* unitTemplate) const
    {
        // Testing the reference first means an unset one matches no template, whatever id it
        // reports.
        return unitTemplate != nullptr && IsSet(UnitReference) && unitTemplate->Id() == UnitReference.Id();
    }

    void SpecificUnitsCondition::FillViewContext(Presentation::CombatModificatorViewContext& context)
    {
        context.WithSprite(UnitReference.Icon(), Presentation::PanelPlacement::Begin);
    }

    // A concrete unit wins and the given cards are ignored. Otherwise cards of the tier's rarity
    // are taken, and the default unit is used when none match.
    std::vector<int32_t> UnitFilter::Filter(const std::vector<Scripts::Cards::UnitCardReference>& cards) const
    {
        if (IsSet(m_ConcreteUnitReference))
            return {m_ConcreteUnitReference.Id()};
        std::vector<int32_t> ids;
        if (const auto* tier = m_UnitTier.Get())
            for (const auto& card : cards)
                if (card.Rarity() == tier->Value)
                    ids.push_back(card.Id());
        if (ids.empty() && IsSet(m_DefaultUnitReference))
            ids.push_back(m_DefaultUnitReference.Id());
        return ids;
    }
} // namespace Scripts::Runtime::Units
