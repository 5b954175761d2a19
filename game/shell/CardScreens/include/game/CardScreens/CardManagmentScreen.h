#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/ScrollView.h"
#include "framework/Core/IInitializable.h"
#include "framework/Screens/ScreenView.h"
#include "game/BattleHub/Navigation/INavigationScreenView.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CardScreens/CardArmyPanel.h"
#include "game/CardScreens/CardNavigationTab.h"
#include "game/CardScreens/FightDetailNavigationPanel.h"
#include "game/CardScreens/HeroesPanel.h"
#include "game/CardScreens/SpellsPanel.h"

#include <optional>

namespace Scripts::Runtime::UI::Navigation
{
    class NavigationPanel;
}

namespace Scripts::Runtime::Screens
{
    using Scripts::Runtime::CardScreens::CardNavigationTab;

    // The card screen of the navigation bar: a scrolling screen with the army, spell and hero
    // tabs. It refills every tab each time it is shown, then opens the asked tab, and keeps the
    // touched card in view.
    class CardManagmentScreen : public Korvel::Framework::Screens::ScreenView<CardManagmentScreen, CardNavigationTab>,
                                public Boothstrap::IInitializableContext,
                                public Scripts::Runtime::UI::Navigation::INavigationScreenView
    {
    public:
        ENGINE_DECLARE_BASES(CardManagmentScreen, Korvel::Framework::Screens::Screen,
                             Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/CardManagmentScreen";
        static constexpr float ScrollSeconds = 0.3f;

        Engine::ObjectRef<CardScreens::CardArmyPanel> ArmyPanel;
        Engine::ObjectRef<CardScreens::SpellsPanel> SpellsPanel;
        Engine::ObjectRef<CardScreens::HeroesPanel> HeroesPanel;
        Engine::ObjectRef<CardScreens::FightDetailNavigationPanel> CardNavigation;
        Engine::ObjectRef<Engine::UI::ScrollView> Scroller;
        float RowSpacing = 24;
        Engine::ObjectRef<Scripts::Runtime::UI::Navigation::NavigationPanel> NavigationPanel;
        float SelectionScrollOffset = 0;
        // Measured for the scroll: the army slots area and the tab bar.
        Engine::ObjectRef<Engine::UI::LayoutRect> BaseComponents;
        Engine::ObjectRef<Engine::UI::LayoutRect> TabBar;

        // (screen, screen) after the tabs were refilled at a show.
        Engine::Event<CardManagmentScreen*, CardManagmentScreen*> OnCardsInitialised;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        Scripts::Runtime::UI::Navigation::NavigationPanel* Navigation() const override { return NavigationPanel.Get(); }

        // Heals the current hero's wounded stacks when the player can pay.
        void HealAllClick();

        // Where the content goes to show a card at vertical anchored position cardY, from the
        // content's current position; none when it stays.
        static std::optional<float> ScrollTarget(float cardY, float contentY, float cardHeight, float rowSpacing,
                                                 float selectionScrollOffset, float baseComponentsHeight,
                                                 float viewportHeight);

        float CardHeight() const { return m_CardHeight; }
        float BaseComponentsHeight() const { return m_BaseComponentsHeight; }
        float ViewportHeight() const { return m_ViewportHeight; }

    protected:
        Engine::Task<> OnSetupBeforeShow(CardNavigationTab tab) override;

    private:
        void CardSelected(Scripts::UI::Prefabs::ConcreteCardPrefab* sender, Scripts::UI::Prefabs::ConcreteCardPrefab*);
        void TabChanged(CardNavigationTab tab);
        void HeroChanged(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero);
        void Measure();

        Scripts::Runtime::Player::IPlayerArmy* m_PlayerArmy = nullptr;
        Scripts::Runtime::Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
        float m_CardHeight = 0;
        float m_BaseComponentsHeight = 0;
        float m_ViewportHeight = 0;
    };
} // namespace Scripts::Runtime::Screens
