#pragma once

#include "game/BattleHub/Navigation/NavigationItem.h"

namespace Scripts::Runtime::UI::Navigation
{
    // The shop tab of the navigation bar.
    class ShopScreenNavigation : public Engine::Behaviour<ShopScreenNavigation, NavigationItem>
    {
    public:
        const Engine::TypeInfo& GetScreenType() const override;

    protected:
        void OnShowScreen() override;
    };
} // namespace Scripts::Runtime::UI::Navigation
