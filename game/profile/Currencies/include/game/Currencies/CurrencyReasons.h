/*
 * Gathers the texts that name the cause of a wallet change, so that code giving a reason and code
 * reading it can share one spelling. The struct has no state and needs no instance: its members
 * are compile-time pointers to string literals, which stay valid for the whole run.
 */
#pragma once

namespace Scripts::Runtime::Currencies
{
    // The reasons wallet changes are given, as the transaction message carries them.
    struct CurrencyReasons
    {
        // The text is what travels in the message, so editing it changes what receivers see, while
        // renaming only the member does not. Compare reasons by their characters, because two
        // equal texts may have different addresses.
        static constexpr const char* BattleBribe = "battle_bribe";
        static constexpr const char* HeroRankUp = "hero_rank_up";
        static constexpr const char* HeroAbilityLevelUp = "hero_ability_level_up";
        static constexpr const char* CardUpgrade = "card_upgrade";
        static constexpr const char* HealUnitStack = "heal_unit_stack";
        static constexpr const char* HealArmy = "heal_army";
        // Match the whole text, not a part of it: this one is also contained in
        // "event_shop_card_offer".
        static constexpr const char* ShopCardOffer = "shop_card_offer";
        static constexpr const char* ShopProduct = "shop_product";
        static constexpr const char* ShopCurrencyExchange = "shop_currency_exchange";
        static constexpr const char* EventShopCardOffer = "event_shop_card_offer";
        static constexpr const char* EventShopProduct = "event_shop_product";
        static constexpr const char* AdventurePerks = "adventure_perks";
        static constexpr const char* AdventureShopOffer = "adventure_shop_offer";
        static constexpr const char* AdventureShopProduct = "adventure_shop_product";
        static constexpr const char* MerchantPurchase = "merchant_purchase";
        static constexpr const char* ChestSpeedupUnlock = "chest_speedup_unlock";
        static constexpr const char* DungeonUnlock = "dungeon_unlock";
        static constexpr const char* MapPromotionUnlock = "map_promotion_unlock";
        static constexpr const char* MapMovementBulkRefill = "map_movement_bulk_refill";
        static constexpr const char* IntervalUnlock = "interval_unlock";
        static constexpr const char* GateUnlock = "gate_unlock";
        static constexpr const char* CurrencyBarrier = "currency_barrier";
        static constexpr const char* CompetitionShopPurchase = "competition_shop_purchase";
        // The general text is also the ending of longer ones such as "battle_reward", so a search
        // for it would catch those too.
        static constexpr const char* Reward = "reward";
        static constexpr const char* BattleReward = "battle_reward";
        static constexpr const char* MapPickup = "map_pickup";
        static constexpr const char* OfferwallReward = "offerwall_reward";
        static constexpr const char* LeaderboardReward = "leaderboard_reward";
        static constexpr const char* CompetitionReward = "competition_reward";
        static constexpr const char* CompetitionShopReward = "competition_shop_reward";
        static constexpr const char* MapMovementGrant = "map_movement_grant";
        static constexpr const char* EventGateReset = "event_gate_reset";
        static constexpr const char* MapMovementReset = "map_movement_reset";
        static constexpr const char* UiRefresh = "ui_refresh";
        // Also the beginning of "map_movement_refill", "map_movement_grant" and others, so a
        // prefix test can't tell them apart.
        static constexpr const char* MapMovement = "map_movement";
        static constexpr const char* MapMovementRefill = "map_movement_refill";
    };
} // namespace Scripts::Runtime::Currencies
