#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "framework/Components/Panels/GenericItemPanel.h"
#include "game/UnitCards/UnitAbility.h"

#include <vector>

namespace Scripts::Runtime::Screens
{
    // One ability icon of an abilities row.
    class AbilityPrefab : public Engine::Behaviour<AbilityPrefab>
    {
    public:
        using UnitAbility = Scripts::Runtime::Cards::Units::UnitAbility;

        Engine::ObjectRef<Engine::UI::Image> Icon;
        // Raised with this icon; the row passes it on.
        Engine::Event<AbilityPrefab*> OnClick;

        void SetAbility(UnitAbility ability);
        const UnitAbility& Ability() const { return m_Ability; }
        void Click() { OnClick.Invoke(this); }

    private:
        UnitAbility m_Ability;
    };

    // A row of ability icons, one per descriptor, rebuilt on each call; a click on an icon is
    // raised as OnAbilityClick (the battle screen shows the ability's description).
    class AbilitiesPanel
        : public Engine::Behaviour<AbilitiesPanel, Korvel::Framework::Components::Panels::GenericItemPanel<
                                                       Scripts::Runtime::Cards::Units::UnitAbility, AbilityPrefab>>
    {
    public:
        Engine::Event<AbilityPrefab*> OnAbilityClick;

        void CreateAbilities(const std::vector<Scripts::Runtime::Cards::Units::UnitAbility>& currentAbilities);

    protected:
        void SetupPrefab(const Scripts::Runtime::Cards::Units::UnitAbility& setupObject,
                         AbilityPrefab* prefab) override;

    private:
        void AbilityClicked(AbilityPrefab* prefab) { OnAbilityClick.Invoke(prefab); }
    };
} // namespace Scripts::Runtime::Screens
