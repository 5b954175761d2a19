/*
 * Opens the shop at a currency, for callers that hold a screen holder. The scroll waits for the
 * show to finish, and a null screen or a null currency leaves the shop unscrolled.
 */
#include "game/ShopScreen/ShopScreenOpener.h"

#include "framework/Currencies/GameCurrency.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/ShopScreen/ShopScreen.h"

#include <utility>

namespace Scripts::Runtime::Shop
{
    Engine::Task<> ShopScreenOpener::ShowShopAt(Korvel::Framework::Screens::IScreenHolder& holder,
                                                std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency)
    {
        auto operation = holder.Show(ShopScreen::ID, true);
        ShopScreen* shop = co_await operation->WaitForShow();
        if (shop != nullptr && currency != nullptr)
            shop->ScrollTo(*currency);
    }
} // namespace Scripts::Runtime::Shop
