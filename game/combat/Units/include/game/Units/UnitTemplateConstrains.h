#pragma once

#include "framework/Localization/TextReference.h"
#include "game/Units/UnitConditions.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::Units
{
    // Holds for the templates of the listed factions; shown as the factions' icons and the
    // caption.
    class FractionUnitTemplateConstrain : public UnitTemplateConstrain
    {
    public:
        using UnitTemplateConstrain::IsConditionMet;

        std::string Name() const override { return AssetName; }
        bool IsConditionMet(const IUnitTemplate* unitTemplate) const override;
        void FillViewContext(Presentation::CombatModificatorViewContext& context) override;
        void SetCaption(Korvel::Framework::Core::Localization::TextReference caption)
        {
            m_Caption = std::move(caption);
        }

        // The asset's name.
        std::string AssetName;
        std::vector<std::shared_ptr<Heroes::Fraction>> Fractions;
        Korvel::Framework::Core::Localization::TextReference m_Caption;
    };

    // Holds for the templates of the listed unit types; shown as the types' icons and the
    // caption. The icons load once, one slot per type.
    class UnitTypeUnitTemplateConstrain : public UnitTemplateConstrain
    {
    public:
        using UnitTemplateConstrain::IsConditionMet;

        std::string Name() const override { return AssetName; }
        bool IsConditionMet(const IUnitTemplate* unitTemplate) const override;
        void FillViewContext(Presentation::CombatModificatorViewContext& context) override;

        std::string AssetName;
        std::vector<std::shared_ptr<Units::UnitType>> m_Types;
        Korvel::Framework::Core::Localization::TextReference m_Caption;

    private:
        std::vector<std::shared_ptr<Engine::Render::Sprite>> m_Icons;
        bool m_IconsLoaded = false;
    };

    // The factions the faction constraints of a list name, constraint by constraint (repeats
    // kept); other constraints and missing entries add nothing.
    std::vector<std::shared_ptr<Heroes::Fraction>> GetRestrictedFractions(
        const std::vector<std::shared_ptr<UnitTemplateConstrain>>* constraints);
} // namespace Scripts::Runtime::Units
