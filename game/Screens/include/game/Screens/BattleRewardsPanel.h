/*
 * Declares a panel that holds the rewards of one battle in three separate members, one per kind.
 * Each kind has its own setter and a read-only accessor, so the kinds can be given independently
 * of each other. The accessors return references to the panel's own members, so a caller must not
 * use them after the panel is gone.
 */
#pragma once

#include "engine/core/Component.h"
#include "framework/Currencies/GameCurrencyRewards.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Screens
{
    // The rewards a battle gave: currencies, a chest and cards.
    class BattleRewardsPanel : public Engine::Behaviour<BattleRewardsPanel>
    {
    public:
        // Holds plain numbers rather than the chest, so the stored entry does not keep the chest
        // definition alive.
        struct ChestReward
        {
            int32_t ChestId = 0;
            int32_t Rank = 0;
        };

        void Clear();
        void SetCurrencyRewards(const Korvel::Framework::Currencies::GameCurrencyRewards& rewards);
        void SetChestReward(const std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>& chest, int32_t rank);
        void SetCardRewards(const std::vector<std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmount>>& rewards);
        // Flies each listed currency from the panel to its counter; the balances are not touched.
        void ClaimVisual();

        const std::vector<Korvel::Framework::Currencies::CurrencyChange>& Currencies() const { return m_Currencies; }
        const std::optional<ChestReward>& Chest() const { return m_Chest; }
        const std::vector<std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmount>>& Cards() const
        {
            return m_Cards;
        }

    private:
        std::vector<Korvel::Framework::Currencies::CurrencyChange> m_Currencies;
        // Empty means no chest, which an id of 0 could not tell apart from a chest whose id is 0.
        std::optional<ChestReward> m_Chest;
        // Shared ownership keeps the listed card amounts alive even when the giver drops its own
        // list.
        std::vector<std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmount>> m_Cards;
    };
} // namespace Scripts::Runtime::Screens
