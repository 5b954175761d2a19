#pragma once

#include "framework/MetaRewards/Interfaces/IRewardAmount.h"

#include <cstdint>

namespace Scripts::Testing
{
    // A reward of a set amount and no kind of its own.
    class FixedRewardAmount final : public Korvel::Framework::MetaRewards::Interfaces::IRewardAmount
    {
    public:
        explicit FixedRewardAmount(int32_t amount) : m_Amount(amount) {}
        int32_t Amount() const override { return m_Amount; }
        void SetAmount(int32_t amount) override { m_Amount = amount; }
        bool IsIncreasable() const override { return true; }

    private:
        int32_t m_Amount;
    };
} // namespace Scripts::Testing
