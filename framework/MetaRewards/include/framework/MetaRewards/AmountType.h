#pragma once

#include <cstdint>

namespace Korvel::Framework::MetaRewards::Amounts
{
    // Whether an amount is a range to be rolled or a fixed amount.
    enum class AmountType : int32_t
    {
        Range = 0,
        Amount = 1,
    };
} // namespace Korvel::Framework::MetaRewards::Amounts
