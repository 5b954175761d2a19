#pragma once

#include "game/BattleHub/Navigation/NavigationItem.h"

namespace Scripts::Runtime::UI::Navigation
{
    // The card tab of the navigation bar: the card screen on its army tab.
    class CardScreenNavigation : public Engine::Behaviour<CardScreenNavigation, NavigationItem>
    {
    public:
        const Engine::TypeInfo& GetScreenType() const override;

    protected:
        void OnShowScreen() override;
    };
} // namespace Scripts::Runtime::UI::Navigation
