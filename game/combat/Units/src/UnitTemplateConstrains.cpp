/*
 * Tests whether a unit template belongs to one of a list of fractions or unit types, and puts the
 * icons and caption of that list into a view context. A condition holds on the first match and
 * fails for a null template or an empty list. GetRestrictedFractions gathers the fractions out of
 * a mixed list of constraints.
 */
#include "game/Units/UnitTemplateConstrains.h"

#include "engine/assets/SpriteAsset.h"
#include "game/Heroes/Fraction.h"
#include "game/Presentation/CombatModificatorViewContext.h"
#include "game/Units/UnitType.h"
#include "game/Utils/AssetReferenceExtension.h"

namespace Scripts::Runtime::Units
{
    bool FractionUnitTemplateConstrain::IsConditionMet(const IUnitTemplate* unitTemplate) const
    {
        if (unitTemplate == nullptr)
            return false;
        // Unset references are skipped, so an empty slot is not compared with the template's
        // fraction.
        for (const auto& fraction : Fractions)
            if (fraction && Heroes::SameFraction(fraction.Get(), unitTemplate->UnitFraction()))
                return true;
        return false;
    }

    void FractionUnitTemplateConstrain::FillViewContext(Presentation::CombatModificatorViewContext& context)
    {
        for (const auto& fraction : Fractions)
            if (fraction)
                context.WithSprite(fraction->Icon(), Presentation::PanelPlacement::Begin);
        context.WithText(m_Caption.Value());
    }

    bool UnitTypeUnitTemplateConstrain::IsConditionMet(const IUnitTemplate* unitTemplate) const
    {
        if (unitTemplate == nullptr)
            return false;
        // The set check matters: Equals takes two nulls as equal, so an empty slot would otherwise
        // match a template without a type.
        for (const auto& type : m_Types)
            if (type && Equals(type.Get(), unitTemplate->UnitType()))
                return true;
        return false;
    }

    void UnitTypeUnitTemplateConstrain::FillViewContext(Presentation::CombatModificatorViewContext& context)
    {
        // Icons are loaded on the first call and kept. The flag is set up front, so a failed load
        // is not retried and its slot stays null.
        if (!m_IconsLoaded)
        {
            m_IconsLoaded = true;
            // One slot per type, so an index means the same entry in both lists, even where a type
            // is unset.
            m_Icons.assign(m_Types.size(), nullptr);
            for (size_t i = 0; i < m_Types.size(); ++i)
            {
                if (!m_Types[i])
                    continue;
                std::shared_ptr<Engine::SpriteAsset> loaded;
                if (auto asset = Utils::AssetReferenceExtension::GetOrLoadAsset<Engine::SpriteAsset>(
                        &m_Types[i]->IconReference, loaded))
                    m_Icons[i] = asset->Sprite();
            }
        }
        for (const auto& icon : m_Icons)
            if (icon != nullptr)
                context.WithSprite(icon, Presentation::PanelPlacement::Begin);
        context.WithText(m_Caption.Value());
    }

    std::vector<std::shared_ptr<Heroes::Fraction>> GetRestrictedFractions(
        const std::vector<std::shared_ptr<UnitTemplateConstrain>>* constraints)
    {
        std::vector<std::shared_ptr<Heroes::Fraction>> fractions;
        if (constraints == nullptr)
            return fractions;
        // Constraints of other kinds fail the cast and are passed over. Order and duplicates are
        // kept, and unset references are not filtered out.
        for (const auto& constraint : *constraints)
            if (const auto* byFraction = dynamic_cast<const FractionUnitTemplateConstrain*>(constraint.get()))
                for (const auto& fraction : byFraction->Fractions)
                    fractions.push_back(fraction.Shared());
        return fractions;
    }
} // namespace Scripts::Runtime::Units
