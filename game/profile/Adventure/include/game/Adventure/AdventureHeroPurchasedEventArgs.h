#pragma once

#include "framework/Currencies/CurrencyChange.h"

#include <string>

namespace Scripts::Runtime::Adventure
{
    // A hero card was bought in the adventure shop.
    class AdventureHeroPurchasedEventArgs
    {
    public:
        std::string HeroName;
        Korvel::Framework::Currencies::CurrencyChange Price;
    };
} // namespace Scripts::Runtime::Adventure
