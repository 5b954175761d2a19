/*
 * Ties the navigation bar's shop tab to its screen: it names the ShopScreen type and shows that
 * screen by its ID, or does nothing without a holder.
 */
#include "game/ShopScreen/ShopScreenNavigation.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/ShopScreen/ShopScreen.h"

namespace Scripts::Runtime::UI::Navigation
{
    const Engine::TypeInfo& ShopScreenNavigation::GetScreenType() const
    {
        return Engine::TypeInfo::Of<Shop::ShopScreen>();
    }

    void ShopScreenNavigation::OnShowScreen()
    {
        if (auto* holder = ScreenHolder())
            holder->Show(Shop::ShopScreen::ID, true);
    }
} // namespace Scripts::Runtime::UI::Navigation
