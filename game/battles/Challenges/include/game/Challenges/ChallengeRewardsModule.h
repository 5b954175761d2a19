#pragma once

#include "game/Challenges/IChallengeModule.h"
#include "game/Challenges/IChallengeRewards.h"
#include "game/RewardServices/ISerializedRewardFactory.h"
#include "game/RewardServices/SerializedReward.h"
#include "game/Settings/ChallengesSettingsCollection.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}

namespace Scripts::Runtime::Challenges
{
    // A challenge's reward steps: the points each needs (from the step settings at the fixed
    // arena rank), the reward of each, made again at every start from the saved seed, which
    // steps are reached and which are claimed.
    class ChallengeRewardsModule final : public IChallengeRewards, public IChallengeModule
    {
    public:
        ChallengeRewardsModule(Settings::ChallengeStepPointsSettingsId stepSettings,
                               std::vector<Rewards::SerializedReward> rewardsSetup,
                               Rewards::ISerializedRewardFilter* rewardsFilter)
            : m_StepSettings(std::move(stepSettings)), m_RewardsSetup(std::move(rewardsSetup)),
              m_RewardsFilter(rewardsFilter)
        {
        }

        // std::invalid_argument without a reward factory.
        void Initialize(Boothstrap::IZelvanGameContext& context, IChallengeRewardsClaimedListener& claimListener);
        // For tests and callers without a game context.
        void Initialize(Rewards::ISerializedRewardFactory& factory, IChallengeRewardsClaimedListener& claimListener);
        void DeInitialize() {}
        // std::invalid_argument when the step settings do not resolve.
        void OnStart(CurrentChallengeData& data) override;
        void OnFinish(CurrentChallengeData& data) override { (void)data; }
        // Reaches every step whose points are met; true when more steps are reached than before.
        bool ProcessRewards(int32_t currentPoints);

        int32_t RewardSteps() const override { return static_cast<int32_t>(m_RewardsSetup.size()); }
        int32_t GetRewardStepPointsNeeded(int32_t step) const override;
        bool RewardStepReached(int32_t step) const override;
        bool RewardStepClaimed(int32_t step) const override;
        Reward GetRewards(int32_t step) const override;
        bool HaveUnclaimedRewards() const override;
        int32_t GetUnclaimedRewardsCount() const override;
        std::vector<Reward> GetUnclaimedRewards() const override;
        void ClaimReward(int32_t step) override;
        bool IsAllRewardsClaimed() const override;
        void ClaimAllRewards() override;

    private:
        std::vector<Reward> GenerateChallengeRewards(int32_t seed, int32_t arenaRank);
        std::vector<int32_t> UnclaimedSteps() const;

        ChallengeRewardsData* m_CurrentData = nullptr;
        IChallengeRewardsClaimedListener* m_ClaimListener = nullptr;
        Settings::ChallengeStepPointsSettingsId m_StepSettings;
        std::vector<Rewards::SerializedReward> m_RewardsSetup;
        std::vector<int32_t> m_StepPoints;
        std::vector<Reward> m_Rewards;
        Rewards::ISerializedRewardFactory* m_RewardsFactory = nullptr;
        Rewards::ISerializedRewardFilter* m_RewardsFilter;
    };
} // namespace Scripts::Runtime::Challenges
