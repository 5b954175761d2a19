#pragma once

#include "framework/Shop/ShopProduct.h"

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
    // fails gets the price back under the same reason. True only when the product was granted.
    bool PayAndProcess(Runtime::Currencies::ICurrencyInventory& wallet, Korvel::Framework::Shop::InGameProduct& product,
                       const std::string& reason);
} // namespace Scripts::UI::Shop
