#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/core/Vector2.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/AmountType.h"
#include "framework/MetaRewards/Interfaces/IMergeable.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"

#include <cstdint>
#include <string>

namespace Korvel::Framework::MetaRewards::Amounts
{
    // The base of every reward amount: plain data authored inside other designer assets, or
    // made by generators. Amounts of the same reward (equal RewardId) merge by adding up.
    class RewardAmount : public Interfaces::IMergeable, public Interfaces::IRewardAmount
    {
    public:
        ENGINE_DECLARE_BASES(RewardAmount, Interfaces::IMergeable, Interfaces::IRewardAmount);

        ~RewardAmount() override = default;

        AmountType Type = AmountType::Range;
        // Chance in percent that a conditional roll grants this amount.
        float Probability = 100.0f;
        int32_t MinAmount = 0;
        int32_t MaxAmount = 1;

        bool IsIncreasable() const override { return true; }
        // What is granted: equal for amounts that may merge.
        virtual int32_t RewardId() const = 0;
        // Writes this amount's fields into `target`; kinds add their own.
        virtual void CopyMe(RewardAmount& target) const;
        // True for another amount of any kind with the same RewardId.
        bool CanMerge(const Interfaces::IMergeable* other) const override;
        // Adds `other`'s amount to this one and answers this one.
        Interfaces::IMergeable* Merge(Interfaces::IMergeable* other) override;
        virtual std::string ToString() const;

        int32_t Amount() const final { return m_Amount; }
        void SetAmount(int32_t amount) final { m_Amount = amount; }
        bool IsRange() const { return Type == AmountType::Range; }
        // (MinAmount, MaxAmount) for a range, otherwise (amount, amount).
        Engine::Vector2 Range() const;

    protected:
        RewardAmount() = default;
        RewardAmount(const RewardAmount&) = default;
        RewardAmount& operator=(const RewardAmount&) = default;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<RewardAmount>("RewardAmount")
                .Field("Type", &RewardAmount::Type)
                .Field("Probability", &RewardAmount::Probability)
                .Field("MinAmount", &RewardAmount::MinAmount)
                .Field("MaxAmount", &RewardAmount::MaxAmount)
                .Field("m_Amount", &RewardAmount::m_Amount)
                .ReadAlso("Amount");
        }

        int32_t m_Amount = 1;
    };
} // namespace Korvel::Framework::MetaRewards::Amounts
