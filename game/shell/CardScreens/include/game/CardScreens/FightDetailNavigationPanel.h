#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardScreens/CardNavigationTab.h"

#include <functional>
#include <vector>

namespace Scripts::Runtime::CardScreens
{
    // The card screen's tab bar: each tab shows its objects, hides the others' and leaves the
    // other two tab buttons pressable.
    class FightDetailNavigationPanel : public Engine::Behaviour<FightDetailNavigationPanel>,
                                       public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(FightDetailNavigationPanel, Boothstrap::IInitializableContext);

        Engine::ObjectRef<Engine::UI::Button> ArmyButtn;
        Engine::ObjectRef<Engine::UI::Button> SpellButton;
        Engine::ObjectRef<Engine::UI::Button> HeroesButton;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> ArmyPanel;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> SpellPanel;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> HeroPanel;

        // Set by the owning screen.
        std::function<void(CardNavigationTab)> OnTabChanged;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void OnStart();

        void Navigate(CardNavigationTab tab);
        void NavigateArmy();
        void NavigateSpell();
        void NavigateHeroes();
        // Only tells the owner; nothing shown changes.
        void ChangeCardTab(CardNavigationTab tab);
        // Null for a value outside the three tabs.
        Engine::UI::Button* GetButton(CardNavigationTab tab) const;
        CardNavigationTab ActiveTab() const { return activeTab; }

        CardNavigationTab activeTab = CardNavigationTab::Army;

    protected:
        void OnEnable() override;

    private:
        void Switch(CardNavigationTab tab);
    };
} // namespace Scripts::Runtime::CardScreens
