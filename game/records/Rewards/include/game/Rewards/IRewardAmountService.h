#pragma once

#include "framework/MetaRewards/Services/IRewardAmountService.h"

namespace Scripts::Runtime::Rewards
{
    // The framework's contract of the services that complete and grant an amount, under the name
    // the game's granting code uses.
    using IRewardAmountService = Korvel::Framework::MetaRewards::Amounts::IRewardAmountService;
} // namespace Scripts::Runtime::Rewards
