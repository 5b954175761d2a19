#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/TextReference.h"
#include "game/Heroes/Fraction.h"
#include "game/Units/UnitConditions.h"
#include "game/Units/UnitType.h"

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
    // caption. Designer files write it in place and name the factions by address.
    class FractionUnitTemplateConstrain : public UnitTemplateConstrain
    {
    public:
        ENGINE_DECLARE_BASES(FractionUnitTemplateConstrain, UnitTemplateConstrain);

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
        std::vector<Engine::AssetLink<Heroes::Fraction>> Fractions;
        Korvel::Framework::Core::Localization::TextReference m_Caption;
    };

    // Holds for the templates of the listed unit types; shown as the types' icons and the
    // caption. The icons load once, one slot per type. Designer files write it in place and
    // name the types by address.
    class UnitTypeUnitTemplateConstrain : public UnitTemplateConstrain
    {
    public:
        ENGINE_DECLARE_BASES(UnitTypeUnitTemplateConstrain, UnitTemplateConstrain);

        using UnitTemplateConstrain::IsConditionMet;

        std::string Name() const override { return AssetName; }
        bool IsConditionMet(const IUnitTemplate* unitTemplate) const override;
        void FillViewContext(Presentation::CombatModificatorViewContext& context) override;

        std::string AssetName;
        std::vector<Engine::AssetLink<Units::UnitType>> m_Types;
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

// "Name" is the name a constraint written in place goes by (an asset's own name otherwise).
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::FractionUnitTemplateConstrain>()
{
    using T = Scripts::Runtime::Units::FractionUnitTemplateConstrain;
    return Record<T>("FractionUnitTemplateConstrain")
        .Field("Name", &T::AssetName)
        .Field("Fractions", &T::Fractions)
        .Field("m_Caption", &T::m_Caption);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitTypeUnitTemplateConstrain>()
{
    using T = Scripts::Runtime::Units::UnitTypeUnitTemplateConstrain;
    return Record<T>("UnitTypeUnitTemplateConstrain")
        .Field("Name", &T::AssetName)
        .Field("m_Types", &T::m_Types)
        .Field("m_Caption", &T::m_Caption);
}
