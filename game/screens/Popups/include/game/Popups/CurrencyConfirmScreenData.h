#pragma once

#include "framework/Currencies/CurrencyChange.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Screens::Popups
{
    // What the currency confirmation asks the player to pay, and the texts it asks with.
    struct CurrencyConfirmScreenData
    {
        std::vector<Korvel::Framework::Currencies::CurrencyChange> Cost;
        // The caption and description below replace the popup's own texts.
        bool OverrideTexts = false;
        std::string Caption;
        std::string Description;
        // Shows the player's balance of each currency of the cost.
        bool DisplayCurrentCurrency = false;
    };
} // namespace Scripts::Runtime::Screens::Popups
