/*
 * Lists the abilities that a promotion improves and explains a clicked one in a tooltip.
 * SetupAbilities compares the two cards at their highest levels, makes an icon for each improved
 * ability, and keeps the old and new stats beside it. A click finds that entry again and builds a
 * caption with the raised numbers in green. Cleanup undoes the icons and their handlers, and runs
 * at the start of each setup.
 */
#include "game/CardWidgets/PromotionUpgradedAbilitiesPanel.h"

#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "game/Screens/ITooltipService.h"
#include "game/UnitCards/UnitAbility.h"
#include "game/UnitCards/UnitCard.h"
#include "game/Units/UnitCardAbility.h"

#include <cmath>
#include <limits>
#include <string>

namespace Scripts::Runtime::Screens
{
    void PromotionUpgradedAbilitiesPanel::SetupAbilities(const Scripts::Cards::UnitCard& from,
                                                         const Scripts::Cards::UnitCard& to,
                                                         ITooltipService* tooltipService)
    {
        Cleanup();
        m_TooltipService = tooltipService;
        AbilityPrefab* prefab = m_Prefab.Get();
        // The prefab serves as a hidden template; the icons made from it are switched on one by
        // one below.
        if (prefab != nullptr)
            prefab->Owner()->SetActive(false);
        // A card with zero levels has no last level to read, so the panel stays empty.
        if (prefab == nullptr || from.Levels() == 0 || to.Levels() == 0)
            return;
        // The level count doubles as the number of the highest level.
        const auto& before = from.GetLevelAttributes(from.Levels()).Abilities;
        const auto& after = to.GetLevelAttributes(to.Levels()).Abilities;
        for (const UnitAbilityStats& upgraded : after)
        {
            const UnitAbilityStats* old = nullptr;
            for (const UnitAbilityStats& candidate : before)
                if (Scripts::Runtime::Units::AbilityId(candidate) == Scripts::Runtime::Units::AbilityId(upgraded))
                {
                    old = &candidate;
                    break;
                }
            // An ability the old card lacks is not an upgrade and is skipped. One raised number is
            // enough: a value going from 10 to 12 at an equal chance gets an icon, and so does a
            // higher chance with a lower value.
            if (old == nullptr || (upgraded.Value <= old->Value && upgraded.Chance <= old->Chance))
                continue;
            AbilityPrefab* icon = Engine::Instantiate(prefab, m_ContentParent.Get());
            Scripts::Runtime::Cards::Units::UnitAbility row;
            row.AbilityId = Scripts::Runtime::Units::AbilityId(upgraded);
            row.Name = Scripts::Runtime::Cards::Units::AbilityName(upgraded);
            row.Description = Scripts::Runtime::Cards::Units::AbilityDescription(upgraded);
            icon->SetAbility(std::move(row));
            icon->Owner()->SetActive(true);
            icon->OnClick.Add({this, &PromotionUpgradedAbilitiesPanel::IconClicked});
            m_Abilities->push_back({icon, *old, upgraded});
        }
    }

    void PromotionUpgradedAbilitiesPanel::Cleanup()
    {
        for (const Upgraded& entry : *m_Abilities)
            if (AbilityPrefab* icon = entry.Icon.Get())
            {
                // The handler is taken off before the icon is destroyed, with the same object and
                // method pair it was added with.
                icon->OnClick.Remove({this, &PromotionUpgradedAbilitiesPanel::IconClicked});
                Engine::Destroy(icon->Owner());
            }
        m_Abilities->clear();
    }

    std::vector<AbilityPrefab*> PromotionUpgradedAbilitiesPanel::Abilities() const
    {
        std::vector<AbilityPrefab*> icons;
        for (const Upgraded& entry : *m_Abilities)
            if (AbilityPrefab* icon = entry.Icon.Get())
                icons.push_back(icon);
        return icons;
    }

    void PromotionUpgradedAbilitiesPanel::IconClicked(AbilityPrefab* icon)
    {
        // The null check on the clicked icon matters because an entry whose icon was destroyed
        // also yields null and would otherwise match.
        for (const Upgraded& entry : *m_Abilities)
            if (entry.Icon.Get() == icon && icon != nullptr)
            {
                ShowTooltip(entry.Old, entry.New, icon->Owner()->GetTransform());
                return;
            }
    }

    void PromotionUpgradedAbilitiesPanel::ShowTooltip(const UnitAbilityStats& old, const UnitAbilityStats& upgraded,
                                                      Engine::Transform* transform)
    {
        // The service comes from the latest SetupAbilities call and may be null, in which case a
        // click shows nothing.
        if (m_TooltipService != nullptr)
            m_TooltipService->Show(GetUpgradedAbilityCaption(old, upgraded), transform, false, true);
    }

    std::string PromotionUpgradedAbilitiesPanel::FormatFloat(float value)
    {
        // The threshold is the smallest normal float, so in effect just exact whole numbers pass:
        // 3.0 gives "3" and 2.5 gives "2.5".
        if (std::fabs(value - std::trunc(value)) < std::numeric_limits<float>::min())
            return std::to_string(static_cast<int64_t>(value));
        // The invariant culture keeps the decimal point the same whatever the player's language.
        return Engine::Text::Format(Engine::Text::Culture::Invariant(), "{0:F1}", {value});
    }

    std::string PromotionUpgradedAbilitiesPanel::GetUpgradedAbilityCaption(const UnitAbilityStats& old,
                                                                           const UnitAbilityStats& upgraded)
    {
        // Values below 1 are treated as fractions and shown as percentages: 0.25 becomes "25",
        // while 1 stays "1". The new value alone decides this.
        std::string value = FormatFloat(upgraded.Value < 1.0f ? upgraded.Value * 100.0f : upgraded.Value);
        std::string chance = FormatFloat(upgraded.Chance);
        // The comparison uses the raw stats, since both texts may already be scaled or rounded.
        if (upgraded.Value > old.Value)
            value = "<color=green>" + value + "</color>";
        if (upgraded.Chance > old.Chance)
            chance = "<color=green>" + chance + "</color>";
        const std::string description =
            upgraded.Ability != nullptr ? upgraded.Ability->Description.Value() : std::string();
        // The numbers go in as texts, so a designer's stray brace or specifier cannot break it.
        return Engine::Text::Format(description, {chance, value, false});
    }
} // namespace Scripts::Runtime::Screens
