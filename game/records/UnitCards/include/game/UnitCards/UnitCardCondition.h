#pragma once

#include "game/UnitCards/UnitCard.h"
#include "game/Units/UnitConditions.h"

#include <string>

namespace Scripts::Runtime::Units
{
    // Holds for the units of one card; names a single unit and shows the card's icon.
    class SpecificUnitsCondition final : public UnitCondition,
                                         public IUnitTemplateCondition,
                                         public IRenderableCondition
    {
    public:
        bool IsConditionMet(const IUnit* unit) const override;
        bool IsConditionMet(const IUnitTemplate* unitTemplate) const override;
        // The card's label.
        std::string GetDescription() const override { return UnitReference.Label(); }
        bool SingleUnit() const override { return true; }
        void FillViewContext(Presentation::CombatModificatorViewContext& context) override;

        Scripts::Cards::UnitCardReference UnitReference;
    };
} // namespace Scripts::Runtime::Units
