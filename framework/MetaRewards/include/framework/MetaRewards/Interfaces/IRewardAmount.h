#pragma once

#include <cstdint>

namespace Korvel::Framework::MetaRewards::Interfaces
{
    // Anything that can be granted, and how much of it.
    class IRewardAmount
    {
    public:
        virtual ~IRewardAmount() = default;
        virtual int32_t Amount() const = 0;
        virtual void SetAmount(int32_t amount) = 0;
        // Whether the amount may be multiplied (doubled after an advertisement).
        virtual bool IsIncreasable() const = 0;
    };
} // namespace Korvel::Framework::MetaRewards::Interfaces
