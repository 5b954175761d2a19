#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "framework/Currencies/GameCurrencyRewards.h"
#include "game/RewardScreens/ChestView.h"
#include "game/RewardScreens/RewardsPanel.h"
#include "game/RewardScreens/Views/RewardPrefabService.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/IRewardsTarget.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Screens
{
    // The rewards block of the battle result and pre-fight popups: currency rows, card views and
    // a chest picture.
    class BattleRewardsPanel : public Engine::Behaviour<BattleRewardsPanel>,
                               public Scripts::Runtime::Rewards::ICurrencyRewardsTarget,
                               public Scripts::Runtime::Rewards::IChestRewardsTarget,
                               public Scripts::Runtime::Rewards::ICardRewardsTarget
    {
    public:
        static constexpr float HideSeconds = 0.6f;

        Engine::AssetLink<Scripts::Runtime::Rewards::Views::RewardPrefabService> RewardPrefabs;
        Engine::ObjectRef<Engine::Transform> RewardButton;
        Engine::ObjectRef<Rewards::RewardsPanel> CurrencyRewards;
        Engine::ObjectRef<Rewards::ChestView> ChestReward;
        Engine::ObjectRef<Engine::Transform> CardRewards;
        Engine::ObjectRef<Engine::Transform> RewardContent;

        void Clear();
        void ClearCardsRewards();
        void SetCurrencyRewards(const Korvel::Framework::Currencies::GameCurrencyRewards& rewards) override;
        void SetCardRewards(
            const std::vector<std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmount>>& cardRewards) override;
        // Every rank shows the same chest.
        void SetChestReward(const std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>& chest,
                            int32_t rank) override;
        // Flies each listed currency from its row to its counter; the balances are not touched.
        void ClaimVisual();
        void Show();
        // Shrinks the block away, then deactivates the panel.
        void Hide();
        void DeInitialize() {}

    private:
        void OnRewardSet();
    };
} // namespace Scripts::Runtime::Screens
