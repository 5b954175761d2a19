/*
 * Opens the shop and, if the command was given a currency, scrolls to it. The command waits only
 * until the shop is shown, so it ends while the player is still there.
 */
#include "game/Commands/ScreenCommands/ShowCurrencyScreenCommand.h"

#include <utility>

namespace Scripts::Runtime::Commands::ScreenCommands
{
    ShowCurrencyScreenCommand::ShowCurrencyScreenCommand(int32_t priority, const Categories& categories,
                                                         ConditionPtr condition,
                                                         const Korvel::Framework::Currencies::GameCurrency* currency,
                                                         bool repeatable, bool blocking, bool important)
        : ShowScreenCommand(priority, categories, std::move(condition), repeatable, blocking, important),
          m_GameCurrency(currency)
    {
    }

    Engine::Task<> ShowCurrencyScreenCommand::ShowScreen()
    {
        auto operation = ScreenHolder().Show(Shop::ShopScreen::ID, true);
        Shop::ShopScreen* shop = co_await operation->WaitForShow();
        // Scrolling needs the opened screen, hence the wait before it. Without a currency the shop
        // simply opens where it normally does.
        if (shop != nullptr && m_GameCurrency != nullptr)
            shop->ScrollToCurrency(*m_GameCurrency);
    }
} // namespace Scripts::Runtime::Commands::ScreenCommands
