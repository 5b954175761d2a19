/*
 * Sells a product for in-game currency and works out how many times an exchange may be multiplied.
 * A sale goes through fixed stages: check that something can be granted, check the balance, spend,
 * grant, and give the price back if the grant fails. The multiplier limit keeps the price and each
 * reward amount within 32 bits.
 */
#include "game/ShopUI/InGamePurchase.h"

#include "framework/Currencies/CurrencyChange.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Currencies/ICurrencyInventory.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Scripts::UI::Shop
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    bool PayAndProcess(Runtime::Currencies::ICurrencyInventory& wallet, Korvel::Framework::Shop::InGameProduct& product,
                       const std::string& reason, bool* shortfall)
    {
        // Cleared before any exit, so true afterwards means just one thing: the balance was too
        // low. A missing buy action or a failed grant also returns false but leaves it false.
        if (shortfall != nullptr)
            *shortfall = false;
        // Nothing is spent on a product that could not grant anything.
        if (product.GetBuyAction().Get() == nullptr)
        {
            LoggingConfiguration::GetLogger<Korvel::Framework::Shop::InGameProduct>().Warning(
                "{} has no buy action: nothing is sold", product.Name());
            product.PurchaseFailed(product.Name() + " has no buy action");
            return false;
        }
        // One local cost serves the check, the spending and the refund, so the amount returned
        // equals the amount taken even if the grant alters the product.
        Korvel::Framework::Currencies::CurrencyChange cost;
        cost.Currency = product._BuyingCurrency;
        cost.Value = product._Price;
        if (!wallet.HasEnough(cost, "Buy_" + product.ProductName()))
        {
            if (shortfall != nullptr)
                *shortfall = true;
            return false;
        }
        const Runtime::Currencies::Reason subreason = product.ProductName();
        wallet.WithReason(reason, subreason)->Spend(cost);
        if (product.ProcessPurchase())
            return true;
        // The price was taken before the grant ran.
        wallet.WithReason(reason, subreason)->Add(cost);
        LoggingConfiguration::GetLogger<Korvel::Framework::Shop::InGameProduct>().Warning(
            "The buy action of {} failed: its price {} is given back", product.Name(), cost.Value);
        return false;
    }

    // The smallest quotient wins. With a price of 100 and a reward line of 5000, the bounds are
    // 21474836 and 429496, so the result is 429496, and 429496 times 5000 is 2147480000, which
    // still fits.
    int32_t MaxExchangeCount(const Korvel::Framework::Shop::InGameExchangeProduct& product)
    {
        // Worked out in 64 bits: a multiplied price or line that left 32 bits read negative.
        constexpr int64_t limit = std::numeric_limits<int32_t>::max();
        int64_t most = limit;
        const auto bound = [&most](int32_t value)
        {
            const int64_t magnitude = std::llabs(static_cast<int64_t>(value));
            // Zero puts no bound on the count and would divide by zero here.
            if (magnitude > 0)
                most = std::min<int64_t>(most, limit / magnitude);
        };
        bound(product._Price);
        for (const Korvel::Framework::Currencies::CurrencyChange& line : product.Rewards().Rewards)
            bound(line.Value);
        // The lowest 32-bit value has a magnitude of 2147483648, which makes the quotient 0; the
        // floor of 1 keeps a single exchange possible.
        return static_cast<int32_t>(std::max<int64_t>(most, 1));
    }
} // namespace Scripts::UI::Shop
