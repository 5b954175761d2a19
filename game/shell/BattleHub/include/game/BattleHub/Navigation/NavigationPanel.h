#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IInitializable.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BattleHub/Navigation/NavigationItem.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Screens/INavigationBar.h"

#include <vector>

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::UI::Navigation
{
    // The bar along the bottom of a main screen: one tab per main screen, each shown by its
    // unlock condition (the trophy tab never), the bar hidden when no tab is; it slides in and out
    // by its X scale.
    class NavigationPanel
        : public Engine::Behaviour<NavigationPanel, Korvel::Framework::Screens::ScreenWidget>,
          public Scripts::Runtime::Screens::INavigationBar,
          public Korvel::Framework::Core::IInitializable<Scripts::Runtime::Boothstrap::IZelvanGameContext>
    {
    public:
        static constexpr float SlideSeconds = 0.1f;

        // Designer fields.
        std::vector<Engine::ObjectRef<NavigationItem>> Navigators;
        bool visible = false;

        // std::invalid_argument when the screen-holder locator is not registered.
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void OnShow(bool isOnTop) override;

        void RefreshNavigators(bool fromMainScreen) override;
        // Slide the bar in and out; named apart from the widget's own Show hook, which the
        // screen calls at every show.
        void ShowBar(bool animate) override;
        void HideBar(bool animate) override;
        // The first tab that opens the screen type; null for none.
        NavigationItem* GetNavigator(const Engine::TypeInfo& screenType) const;

        bool LastRefreshFromMainScreen() const { return m_LastRefreshFromMainScreen; }

    private:
        void SlideTo(float scaleX, bool animate);

        Engine::Transient<Screens::IScreenHolderLocator*> m_ScreenHolderLocator;
        bool m_LastRefreshFromMainScreen = false;
    };
} // namespace Scripts::Runtime::UI::Navigation
