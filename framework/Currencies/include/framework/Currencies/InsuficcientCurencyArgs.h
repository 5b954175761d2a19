#pragma once

#include "framework/Currencies/CurrencyChange.h"

#include <string>

namespace Korvel::Framework::Currencies
{
    // What the wallet lacked: the amount it was asked for, and the caller's tag for where the
    // check was made (empty when it gave none).
    struct InsuficcientCurencyArgs
    {
        CurrencyChange Transaction;
        std::string Source;
    };
} // namespace Korvel::Framework::Currencies
