#pragma once

#include "game/Challenges/ChallengeRewardsModule.h"
#include "game/Challenges/IChallenge.h"
#include "game/RewardServices/ISerializedRewardFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Challenges
{
    class ChallengeSettings;

    // A running challenge: its point modules add to one total, its rewards module turns the
    // total into reached steps, and its progress is saved in the challenges record at each change.
    // As the reward filter it refuses a reward that one of its modules would score.
    class Challenge final : public IChallenge,
                            public IChallengePointsChangedListener,
                            public IChallengeRewardsClaimedListener,
                            public Rewards::ISerializedRewardFilter
    {
    public:
        Challenge(const ChallengeSettings& settings, std::vector<std::unique_ptr<IChallengeModule>> modules);

        const Settings::ChallengeSettingId& ChallengeId() const override { return m_ChallengeId; }
        IChallengeRewards& Rewards() override { return m_RewardsModule; }
        const std::vector<std::unique_ptr<IChallengeModule>>& Modules() const override { return m_Modules; }
        int32_t CurrentPoints() const override { return m_CurrentData.CurrentPoints; }
        bool IsFreshStart() const override { return m_IsFreshStart; }
        void SetIsFreshStart(bool value) override { m_IsFreshStart = value; }
        // std::invalid_argument without the battle progress or the random service.
        void Initialise(Boothstrap::IZelvanGameContext& context, IChallengeDataRepository& repository) override;
        void DeInitialize() override;
        void Start() override;
        void Finish() override;

        void OnPointsChange(int32_t pointChange) override;
        void OnRewardClaimed(const RewardList& rewards) override;
        bool IsValid(const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward) override;

        const CurrentChallengeData& Data() const { return m_CurrentData; }

    private:
        void SaveProgress();

        Settings::ChallengeSettingId m_ChallengeId;
        std::string m_SettingsName;
        bool m_IsFreshStart = false;
        IChallengeDataRepository* m_ChallengeData = nullptr;
        CurrentChallengeData m_CurrentData;
        std::vector<std::unique_ptr<IChallengeModule>> m_Modules;
        ChallengeRewardsModule m_RewardsModule;
        const Arena::IBattleProgressService* m_BattleProgressService = nullptr;
    };
} // namespace Scripts::Runtime::Challenges
