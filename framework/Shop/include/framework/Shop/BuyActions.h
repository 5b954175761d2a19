#pragma once

#include "framework/Currencies/GameCurrencyRewards.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "framework/Shop/GameProduct.h"

namespace Korvel::Framework::Shop
{
    // Grants a product's chest; refuses a product without one.
    class ProcessRewardChestAction : public BuyAction
    {
    public:
        bool ProcessPurchase(GameProduct& product) override;

    protected:
        virtual bool ProcessRewards(GameProduct& product, const MetaRewards::RewardChest::RewardChestType* chest) = 0;
    };

    // Grants a product's chest and currencies; refuses a product without both.
    class ProcessRewardChestAndCurrencyAction : public BuyAction
    {
    public:
        bool ProcessPurchase(GameProduct& product) override;

    protected:
        virtual bool ProcessRewards(GameProduct& product, const MetaRewards::RewardChest::RewardChestType* chest,
                                    const Currencies::GameCurrencyRewards& rewards) = 0;
    };

    // Grants a product's currencies; refuses a product without them.
    class ProcessRewardsBuyAction : public BuyAction
    {
    public:
        bool ProcessPurchase(GameProduct& product) override;

    protected:
        virtual bool ProcessRewards(GameProduct& product, const Currencies::GameCurrencyRewards& rewards) = 0;
    };

    // Unlocks a product's entity; refuses a product without one (or with the id -1).
    class UnlockEntityBuyAction : public BuyAction
    {
    public:
        bool ProcessPurchase(GameProduct& product) override;

    protected:
        virtual bool UnlockEntity(GameProduct& product, int entityId) = 0;
    };
} // namespace Korvel::Framework::Shop
