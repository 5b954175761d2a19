/*
 * Fills ability views with their data and routes their clicks back to the panel.
 */
#include "game/Screens/AbilitiesPanel.h"

namespace Scripts::Runtime::Screens
{
    void AbilityPrefab::SetAbility(UnitAbility ability)
    {
        m_Ability = std::move(ability);
        if (auto* icon = Icon.Get())
            icon->SetSprite(m_Ability.Icon);
    }

    void AbilitiesPanel::CreateAbilities(
        const std::vector<Scripts::Runtime::Cards::Units::UnitAbility>& currentAbilities)
    {
        Create(currentAbilities);
    }

    void AbilitiesPanel::SetupPrefab(const Scripts::Runtime::Cards::Units::UnitAbility& setupObject,
                                     AbilityPrefab* prefab)
    {
        if (prefab == nullptr)
            return;
        // Data goes in before the click is wired, so AbilityClicked never meets a view without its
        // ability.
        prefab->SetAbility(setupObject);
        // A view may be set up more than once; without clearing, two setups would make one click
        // call AbilityClicked twice. Other subscribers are dropped too.
        prefab->OnClick.Clear();
        prefab->OnClick.Add(Engine::Delegate<void(AbilityPrefab*)>(this, &AbilitiesPanel::AbilityClicked));
    }
} // namespace Scripts::Runtime::Screens
