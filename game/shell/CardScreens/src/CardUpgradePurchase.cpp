/*
 * Works out what a card upgrade costs, checks and charges that price against a currency inventory,
 * and leads the player to the shop for a currency they lack. PriceOf yields the list of amounts
 * that CanPay, Pay and MissingCurrency all read, so the check, the charge and the hint agree on
 * one price. Nothing is kept between calls; the price and the wallet are passed in each time.
 */
#include "game/CardScreens/CardUpgradePurchase.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/Currencies/CurrencyReasons.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/ShopScreen/ShopScreen.h"

#include <optional>

namespace Scripts::Runtime::CardScreens::CardUpgradePurchase
{
    // Null when the settings object is not a CurrencySettings. PriceOf then builds an amount
    // without a currency, which CanPay turns down.
    std::shared_ptr<GameCurrency> Gold()
    {
        const auto* currencies = dynamic_cast<const Scripts::Runtime::Settings::CurrencySettings*>(
            Scripts::Runtime::Settings::SettingsManager::CurrencySettings());
        return currencies != nullptr ? currencies->Gold.Shared() : nullptr;
    }

    // A ZelvanCardUpgrade carries its own list of resources, and gold plays no part in it; other
    // upgrade details give a single amount in gold. A card without upgrade details has an empty
    // price.
    std::vector<CurrencyChange> PriceOf(const Korvel::Framework::MetaCards::IConcreteCard& card,
                                        const std::shared_ptr<GameCurrency>& gold)
    {
        const auto* details = card.UpgradeDetails();
        if (details == nullptr)
            return {};
        if (const auto* upgrade = dynamic_cast<const Scripts::Cards::ZelvanCardUpgrade*>(details))
            return upgrade->Resources;
        CurrencyChange cost;
        cost.Currency = gold;
        cost.Value = static_cast<int32_t>(details->UpgradeCost());
        return {cost};
    }

    bool CanPay(const std::vector<CurrencyChange>& price, Scripts::Runtime::Currencies::ICurrencyInventory& wallet,
                const std::string& source)
    {
        // Entries are tested one by one and not summed per currency. An empty price runs no test
        // and counts as payable.
        for (const auto& amount : price)
        {
            const auto* currency = amount.Currency.Get();
            if (currency == nullptr || !wallet.HasEnough(*currency, amount.Value, source))
                return false;
        }
        return true;
    }

    // The balance is not checked here, so CanPay has to come first. An entry whose currency is
    // gone is skipped, whereas CanPay refuses the whole price for it.
    void Pay(const std::vector<CurrencyChange>& price, Scripts::Runtime::Currencies::ICurrencyInventory& wallet)
    {
        for (const auto& amount : price)
            if (const auto* currency = amount.Currency.Get())
                wallet.WithReason(Scripts::Runtime::Currencies::CurrencyReasons::CardUpgrade, std::nullopt)
                    ->Spend(*currency, amount.Value);
    }

    // The first shortfall in list order wins: with prices of 100 and 50 against balances of 120
    // and 20, the second currency is returned. Null means nothing is short.
    std::shared_ptr<GameCurrency> MissingCurrency(const std::vector<CurrencyChange>& price,
                                                  const Scripts::Runtime::Currencies::ICurrencyInventory& wallet)
    {
        for (const auto& amount : price)
            if (const auto& currency = amount.Currency.Shared();
                currency != nullptr && wallet[*currency] < amount.Value)
                return currency;
        return nullptr;
    }

    // The fallback serves cards without a resource list, including those with no upgrade details,
    // since dynamic_cast passes null through. For a resource list that is fully covered the result
    // is null, not the fallback.
    std::shared_ptr<GameCurrency> MissingCurrency(const Korvel::Framework::MetaCards::IConcreteCard& card,
                                                  const Scripts::Runtime::Currencies::ICurrencyInventory& wallet,
                                                  std::shared_ptr<GameCurrency> fallback)
    {
        const auto* upgrade = dynamic_cast<const Scripts::Cards::ZelvanCardUpgrade*>(card.UpgradeDetails());
        return upgrade != nullptr ? MissingCurrency(upgrade->Resources, wallet) : fallback;
    }

    // The currency is taken by value so that the coroutine still owns it after the wait; scrolling
    // is possible only once the shop is shown.
    Engine::Task<> ShowShopAt(Korvel::Framework::Screens::IScreenHolder& holder, std::shared_ptr<GameCurrency> currency)
    {
        auto operation = holder.Show(Scripts::Runtime::Shop::ShopScreen::ID, true);
        Scripts::Runtime::Shop::ShopScreen* shop = co_await operation->WaitForShow();
        if (shop != nullptr && currency != nullptr)
            shop->ScrollTo(*currency);
    }
} // namespace Scripts::Runtime::CardScreens::CardUpgradePurchase
