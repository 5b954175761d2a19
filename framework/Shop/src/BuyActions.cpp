/*
 * Each action casts the product to the interfaces that carry what it grants, then passes those
 * goods on to the rewarding or unlocking step. A product lacking a needed interface gives false,
 * which GameProduct::ProcessPurchase turns into a failed purchase.
 */
#include "framework/Shop/BuyActions.h"

#include "framework/Shop/ShopProduct.h"

namespace Korvel::Framework::Shop
{
    bool ProcessRewardChestAction::ProcessPurchase(GameProduct& product)
    {
        auto* chestProduct = dynamic_cast<IRewardChestProduct*>(&product);
        return chestProduct != nullptr && ProcessRewards(product, chestProduct->RewardChest());
    }

    bool ProcessRewardChestAndCurrencyAction::ProcessPurchase(GameProduct& product)
    {
        auto* chestProduct = dynamic_cast<IRewardChestProduct*>(&product);
        auto* rewardsProduct = dynamic_cast<IGameRewardsProduct*>(&product);
        // Both interfaces are required: a product with a chest but no rewards fails before
        // anything is granted.
        return chestProduct != nullptr && rewardsProduct != nullptr &&
               ProcessRewards(product, chestProduct->RewardChest(), rewardsProduct->Rewards());
    }

    bool ProcessRewardsBuyAction::ProcessPurchase(GameProduct& product)
    {
        auto* rewardsProduct = dynamic_cast<IGameRewardsProduct*>(&product);
        return rewardsProduct != nullptr && ProcessRewards(product, rewardsProduct->Rewards());
    }

    bool UnlockEntityBuyAction::ProcessPurchase(GameProduct& product)
    {
        auto* unlockProduct = dynamic_cast<IUnlockEntityProduct*>(&product);
        // An id of -1 counts as no entity, so the purchase fails without calling UnlockEntity.
        return unlockProduct != nullptr && unlockProduct->EntityId() != -1 &&
               UnlockEntity(product, unlockProduct->EntityId());
    }
} // namespace Korvel::Framework::Shop
