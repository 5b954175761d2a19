#pragma once

#include "framework/Shop/ShopProduct.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::UI::Shop
{
    // Buys a product sold for in-game currency: when the player has its price (checked under
    // "Buy_" + its name), spends it under `reason` with the product's name as subreason and runs
    // the product's buy action. A product without a buy action costs nothing; a buy action that
    // fails gets the price back under the same reason. True only when the product was granted;
    // `shortfall`, when given, tells whether it was the player's balance that stopped it.
    bool PayAndProcess(Runtime::Currencies::ICurrencyInventory& wallet, Korvel::Framework::Shop::InGameProduct& product,
                       const std::string& reason, bool* shortfall = nullptr);

    // The most units of an exchange bought at once whose price and every reward line, times
    // the count, still fit in 32 bits; at least 1.
    int32_t MaxExchangeCount(const Korvel::Framework::Shop::InGameExchangeProduct& product);
} // namespace Scripts::UI::Shop
