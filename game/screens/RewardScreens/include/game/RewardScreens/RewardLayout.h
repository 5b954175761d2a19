#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "game/RewardScreens/Views/RewardPrefabService.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Rewards::Views
{
    class RewardPrefab;
}

namespace Scripts::Runtime::Screens::Rewards
{
    // A row that brings reward views in one per second, scrolling along by one view's width,
    // and pops up the collect button after the last.
    class RewardLayout : public Engine::Behaviour<RewardLayout>
    {
    public:
        using IRewardAmount = Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;
        using RewardList = std::vector<std::shared_ptr<IRewardAmount>>;

        static constexpr float SecondsPerReward = 1.0f;
        static constexpr float ScrollSeconds = 0.5f;
        static constexpr float CollectSeconds = 0.3f;

        Engine::ObjectRef<Engine::UI::LayoutRect> _Content;
        Engine::ObjectRef<Engine::UI::Button> _CollectButton;
        Engine::AssetLink<Scripts::Runtime::Rewards::Views::RewardPrefabService> RewardPrefabService;

        void SpawnRewards(RewardList rewards);
        void Clear();

        // Entries of one card become one value whose count is the number of entries (not the sum).
        static RewardList MergeDuplicates(const RewardList& rewards);

        float RewardWidth() const { return m_rewardWidth; }
        const std::vector<Engine::ObjectRef<Scripts::Runtime::Rewards::Views::RewardPrefab>>& Rewards() const
        {
            return *m_rewards;
        }

    protected:
        void Start() override;

    private:
        Engine::Routine Spawn(RewardList rewards);

        float m_rewardWidth = 0;
        Engine::Transient<std::vector<Engine::ObjectRef<Scripts::Runtime::Rewards::Views::RewardPrefab>>> m_rewards;
    };
} // namespace Scripts::Runtime::Screens::Rewards
