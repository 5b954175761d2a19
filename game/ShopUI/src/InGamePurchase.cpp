/*
 * Sells a product for in-game currency in a fixed order: check the buy action, check the balance,
 * spend, grant, and give the price back if the grant fails. Each path that does not grant the
 * product returns false.
 */
#include "game/ShopUI/InGamePurchase.h"

#include "framework/Currencies/CurrencyChange.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Currencies/ICurrencyInventory.h"

namespace Scripts::UI::Shop
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    bool PayAndProcess(Runtime::Currencies::ICurrencyInventory& wallet, Korvel::Framework::Shop::InGameProduct& product,
                       const std::string& reason)
    {
        // Nothing is spent on a product that could not grant anything.
        if (product.GetBuyAction().Get() == nullptr)
        {
            LoggingConfiguration::GetLogger<Korvel::Framework::Shop::InGameProduct>().Warning(
                "{} has no buy action: nothing is sold", product.Name());
            product.PurchaseFailed(product.Name() + " has no buy action");
            return false;
        }
        Korvel::Framework::Currencies::CurrencyChange cost;
        cost.Currency = product._BuyingCurrency;
        cost.Value = product._Price;
        // A player who is short of currency gets a plain false: no warning is logged and
        // PurchaseFailed is not called here.
        if (!wallet.HasEnough(cost, "Buy_" + product.ProductName()))
            return false;
        const Runtime::Currencies::Reason subreason = product.ProductName();
        // With a price of 50 and a wallet of 120, spending leaves 70. A failed grant adds the same
        // cost back and returns it to 120.
        wallet.WithReason(reason, subreason)->Spend(cost);
        if (product.ProcessPurchase())
            return true;
        // The price was taken before the grant ran.
        wallet.WithReason(reason, subreason)->Add(cost);
        LoggingConfiguration::GetLogger<Korvel::Framework::Shop::InGameProduct>().Warning(
            "The buy action of {} failed: its price {} is given back", product.Name(), cost.Value);
        return false;
    }
} // namespace Scripts::UI::Shop
