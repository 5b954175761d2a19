#pragma once

#include "engine/async/Task.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaCards/IGameCard.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Screens
{
    class IScreenHolder;
}
namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

// What buying a card's next level takes, shared by the card popups.
namespace Scripts::Runtime::CardScreens::CardUpgradePurchase
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;

    // The currency of the settings paid for a level whose price names no resources.
    std::shared_ptr<GameCurrency> Gold();

    // The resources of the next level, else its cost in gold; taken as a copy, since upgrading
    // replaces the card's details.
    std::vector<CurrencyChange> PriceOf(const Korvel::Framework::MetaCards::IConcreteCard& card,
                                        const std::shared_ptr<GameCurrency>& gold);
    // Each amount is asked of the wallet, which reports a shortfall under the source.
    bool CanPay(const std::vector<CurrencyChange>& price, Scripts::Runtime::Currencies::ICurrencyInventory& wallet,
                const std::string& source);
    void Pay(const std::vector<CurrencyChange>& price, Scripts::Runtime::Currencies::ICurrencyInventory& wallet);
    // The first currency of the price the wallet holds less of; none when it holds them all.
    std::shared_ptr<GameCurrency> MissingCurrency(const std::vector<CurrencyChange>& price,
                                                  const Scripts::Runtime::Currencies::ICurrencyInventory& wallet);
    // The first resource of the next level the wallet holds less of; none when it holds them all,
    // `fallback` when the level names no resources.
    std::shared_ptr<GameCurrency> MissingCurrency(const Korvel::Framework::MetaCards::IConcreteCard& card,
                                                  const Scripts::Runtime::Currencies::ICurrencyInventory& wallet,
                                                  std::shared_ptr<GameCurrency> fallback);
    // The shop on top, at that currency's offers; where it opens by itself without one.
    Engine::Task<> ShowShopAt(Korvel::Framework::Screens::IScreenHolder& holder,
                              std::shared_ptr<GameCurrency> currency);
} // namespace Scripts::Runtime::CardScreens::CardUpgradePurchase
