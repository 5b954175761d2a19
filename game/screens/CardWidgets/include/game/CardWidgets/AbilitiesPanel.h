#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Components/Panels/GenericItemPanel.h"
#include "game/UnitCards/UnitAbility.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Screens
{
    // One ability icon of an abilities row.
    class AbilityPrefab : public Engine::Behaviour<AbilityPrefab>
    {
    public:
        using UnitAbility = Scripts::Runtime::Cards::Units::UnitAbility;

        Engine::ObjectRef<Engine::UI::Image> Icon;
        // All optional: what covers a locked icon (faded by the unlock animation), the lock
        // mark, the selection frame, the level badge and the button a press goes through.
        Engine::ObjectRef<Engine::SceneObject> Overlay;
        Engine::ObjectRef<Engine::SceneObject> LockObject;
        Engine::ObjectRef<Engine::SceneObject> Selector;
        Engine::ObjectRef<Engine::UI::Text> LevelText;
        Engine::ObjectRef<Engine::UI::Button> Button;
        // Raised with this icon; the row passes it on.
        Engine::Event<AbilityPrefab*> OnClick;

        void SetAbility(UnitAbility ability);
        const UnitAbility& Ability() const { return m_Ability; }
        int32_t AbilityId() const { return m_Ability.AbilityId; }
        void SetLocked(bool locked);
        bool Locked() const { return m_Locked; }
        void SetSelected(bool selected);
        bool Selected() const { return m_Selected; }
        void Click() { OnClick.Invoke(this); }
        // As a player's tap: through the button when it has one (an inactive button ignores it).
        void Press();

    private:
        UnitAbility m_Ability;
        bool m_Locked = false;
        bool m_Selected = false;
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

        // The live icons in row order.
        std::vector<AbilityPrefab*> Icons() const;
        // Null, with an error logged, for a position the row does not have.
        AbilityPrefab* GetIndexAbility(int index) const;
        // The icon of that ability id; null when none.
        AbilityPrefab* FindAbility(int32_t abilityId) const;

    protected:
        void SetupPrefab(const Scripts::Runtime::Cards::Units::UnitAbility& setupObject,
                         AbilityPrefab* prefab) override;

    private:
        void AbilityClicked(AbilityPrefab* prefab) { OnAbilityClick.Invoke(prefab); }
    };
} // namespace Scripts::Runtime::Screens
