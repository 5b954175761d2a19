#pragma once

#include "game/BattleHub/Navigation/NavigationItem.h"

namespace Scripts::Runtime::UI::Navigation
{
    // The competitions tab of the navigation bar; it remembers whether a bar of a main screen
    // has refreshed it.
    class CompetitionsScreenNavigation : public Engine::Behaviour<CompetitionsScreenNavigation, NavigationItem>
    {
    public:
        const Engine::TypeInfo& GetScreenType() const override;
        void OnRefreshedByBar(bool fromMainScreen) override { AddFromMainScreen(fromMainScreen); }
        void AddFromMainScreen(bool fromMainScreen) { m_FromMainScreen = m_FromMainScreen || fromMainScreen; }
        bool FromMainScreen() const { return m_FromMainScreen; }

    protected:
        void OnShowScreen() override;

    private:
        bool m_FromMainScreen = false;
    };
} // namespace Scripts::Runtime::UI::Navigation
