#pragma once

#include "framework/Currencies/GameCurrencyRewards.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    class CardRewardAmount;
    class UpgradeCardRewardAmount;
    class ZelvanRewardChest;

    // Something reward set-ups fill: it presents or grants one or more kinds of reward. The
    // kinds share this base virtually, so one object may take several.
    class IRewardsTarget
    {
    public:
        virtual ~IRewardsTarget() = default;
    };

    class ICurrencyRewardsTarget : public virtual IRewardsTarget
    {
    public:
        virtual void SetCurrencyRewards(const Korvel::Framework::Currencies::GameCurrencyRewards& rewards) = 0;
    };

    class IChestRewardsTarget : public virtual IRewardsTarget
    {
    public:
        // The chest to roll at the rank (-1: the target's own choice).
        virtual void SetChestReward(const std::shared_ptr<ZelvanRewardChest>& chest, int32_t rank) = 0;
    };

    class ICardRewardsTarget : public virtual IRewardsTarget
    {
    public:
        virtual void SetCardRewards(const std::vector<std::shared_ptr<CardRewardAmount>>& rewards) = 0;
    };

    // Declared for targets of card upgrades; no set-up fills it yet.
    class IUpgradeCardRewardTarget : public virtual IRewardsTarget
    {
    public:
        virtual void SetUpgradeCardReward(const std::vector<std::shared_ptr<UpgradeCardRewardAmount>>& rewards) = 0;
    };
} // namespace Scripts::Runtime::Rewards
