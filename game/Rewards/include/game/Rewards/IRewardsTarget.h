/*
 * Splits the receiving side of rewards into three independent interfaces, for chests, currencies
 * and cards, and a fourth that joins them. A class that shows only some kinds can derive from just
 * those interfaces. Code that fills one kind needs to know only the matching interface.
 */
#pragma once

#include "framework/Currencies/GameCurrencyRewards.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <vector>

namespace Scripts::Runtime::Rewards
{
    // Where the obtained rewards of a battle are written, one kind at a time.
    class IChestRewardsTarget
    {
    public:
        virtual ~IChestRewardsTarget() = default;
        virtual void SetChestReward(const ZelvanRewardChest& chest, int32_t rank) = 0;
    };

    class ICurrencyRewardsTarget
    {
    public:
        virtual ~ICurrencyRewardsTarget() = default;
        virtual void SetCurrencyRewards(const Korvel::Framework::Currencies::GameCurrencyRewards& rewards) = 0;
    };

    class ICardRewardsTarget
    {
    public:
        virtual ~ICardRewardsTarget() = default;
        virtual void SetCardRewards(const std::vector<CardRewardAmount>& rewards) = 0;
    };

    // The three bases have no common ancestor here, so the conversion to each of them is
    // unambiguous without virtual inheritance.
    class IRewardsTarget : public IChestRewardsTarget, public ICurrencyRewardsTarget, public ICardRewardsTarget
    {
    };
} // namespace Scripts::Runtime::Rewards
