/*
 * Paints ability icons and lets a panel look them up and route their taps. Creating the list
 * brings each ability to SetupPrefab, which fills the icon and ties its click to the panel. The
 * lookups go through Icons(), which reads the instances afresh on each call, so they follow the
 * list as it stands.
 */
#include "game/CardWidgets/AbilitiesPanel.h"

#include "framework/Logging/LoggingConfiguration.h"

#include <string>

namespace Scripts::Runtime::Screens
{
    void AbilityPrefab::SetAbility(UnitAbility ability)
    {
        m_Ability = std::move(ability);
        if (auto* icon = Icon.Get())
            icon->SetSprite(m_Ability.Icon);
        if (auto* level = LevelText.Get())
            level->SetText(m_Ability.Level > 0 ? std::to_string(m_Ability.Level) : "");
        // The lock comes from the ability's own data and any selection is dropped, so an icon used
        // again keeps neither from the ability before.
        SetLocked(m_Ability.Locked);
        SetSelected(false);
    }

    void AbilityPrefab::SetLocked(bool locked)
    {
        m_Locked = locked;
        if (auto* overlay = Overlay.Get())
            overlay->SetActive(locked);
        if (auto* lock = LockObject.Get())
            lock->SetActive(locked);
    }

    void AbilityPrefab::SetSelected(bool selected)
    {
        m_Selected = selected;
        if (auto* selector = Selector.Get())
            selector->SetActive(selected);
    }

    void AbilityPrefab::Press()
    {
        // Click() is called directly only when there is no button to press.
        if (auto* button = Button.Get())
            button->Press();
        else
            Click();
    }

    void AbilitiesPanel::CreateAbilities(
        const std::vector<Scripts::Runtime::Cards::Units::UnitAbility>& currentAbilities)
    {
        Create(currentAbilities);
    }

    std::vector<AbilityPrefab*> AbilitiesPanel::Icons() const
    {
        std::vector<AbilityPrefab*> icons;
        // Rows whose icon is gone are left out, so positions count the remaining icons: with the
        // second of three gone, index 1 is the third.
        for (const auto& row : Instances())
            if (AbilityPrefab* icon = row.Get())
                icons.push_back(icon);
        return icons;
    }

    AbilityPrefab* AbilitiesPanel::GetIndexAbility(int index) const
    {
        const auto icons = Icons();
        if (index < 0 || static_cast<size_t>(index) >= icons.size())
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<AbilitiesPanel>().Error(
                "Ability with index {0} missing", index);
            return nullptr;
        }
        return icons[static_cast<size_t>(index)];
    }

    AbilityPrefab* AbilitiesPanel::FindAbility(int32_t abilityId) const
    {
        for (AbilityPrefab* icon : Icons())
            if (icon->AbilityId() == abilityId)
                return icon;
        return nullptr;
    }

    void AbilitiesPanel::SetupPrefab(const Scripts::Runtime::Cards::Units::UnitAbility& setupObject,
                                     AbilityPrefab* prefab)
    {
        if (prefab == nullptr)
            return;
        prefab->SetAbility(setupObject);
        // Clearing first leaves a single handler however often the icon is set up. It also drops
        // listeners added by others before this point.
        prefab->OnClick.Clear();
        prefab->OnClick.Add(Engine::Delegate<void(AbilityPrefab*)>(this, &AbilitiesPanel::AbilityClicked));
    }
} // namespace Scripts::Runtime::Screens
