/*
 * Provides a challenge whose state a test sets by hand instead of earning it through play.
 * StepChallenge returns its StepRewards as the rewards and also takes its current points from
 * there, so setting Steps.Points changes both views at once. The lifecycle calls do nothing, and
 * modules are present only if a test adds them.
 */
#pragma once

#include "game/Challenges/IChallenge.h"
#include "game/Challenges/IChallengeRewards.h"
#include "game/Settings/ChallengesSettingsCollection.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace ChallengeTesting
{
    using Scripts::Runtime::Challenges::IChallenge;
    using Scripts::Runtime::Challenges::IChallengeDataRepository;
    using Scripts::Runtime::Challenges::IChallengeModule;
    using Scripts::Runtime::Challenges::IChallengeRewards;

    // Steps with fixed thresholds; a step is reached at its threshold.
    class StepRewards final : public IChallengeRewards
    {
    public:
        // Steps are numbered from 1 and the vector from 0: with {100, 250}, step 2 needs 250
        // points. The size is also the number of steps.
        std::vector<int32_t> Needed;
        // Holds step numbers in the order they were claimed, not indices into Needed.
        std::vector<int32_t> Claimed;
        int32_t Points = 0;
        // One reward per step, with step 1 first. Asking for a step without an item throws
        // std::out_of_range.
        std::vector<Reward> Items;

        int32_t RewardSteps() const override { return static_cast<int32_t>(Needed.size()); }
        int32_t GetRewardStepPointsNeeded(int32_t step) const override
        {
            // Step 0 is the starting point and needs no points. A step past the last one throws
            // std::out_of_range.
            return step == 0 ? 0 : Needed.at(static_cast<size_t>(step - 1));
        }
        bool RewardStepReached(int32_t step) const override { return GetRewardStepPointsNeeded(step) <= Points; }
        bool RewardStepClaimed(int32_t step) const override
        {
            return std::find(Claimed.begin(), Claimed.end(), step) != Claimed.end();
        }
        Reward GetRewards(int32_t step) const override { return Items.at(static_cast<size_t>(step - 1)); }
        bool HaveUnclaimedRewards() const override { return GetUnclaimedRewardsCount() > 0; }
        int32_t GetUnclaimedRewardsCount() const override
        {
            int32_t count = 0;
            // Starts at 1 to leave out step 0. With thresholds {100, 200, 300}, 250 points and
            // step 1 claimed, only step 2 counts, so the result is 1.
            for (int32_t step = 1; step <= RewardSteps(); ++step)
                count += RewardStepReached(step) && !RewardStepClaimed(step) ? 1 : 0;
            return count;
        }
        std::vector<Reward> GetUnclaimedRewards() const override { return {}; }
        void ClaimReward(int32_t step) override
        {
            // A step that is not reached or already claimed is ignored without an error. No step
            // is entered twice, which matters because IsAllRewardsClaimed compares only the sizes.
            if (RewardStepReached(step) && !RewardStepClaimed(step))
                Claimed.push_back(step);
        }
        bool IsAllRewardsClaimed() const override { return static_cast<int32_t>(Claimed.size()) == RewardSteps(); }
        void ClaimAllRewards() override
        {
            // Goes through ClaimReward, so steps that are not reached yet stay unclaimed.
            for (int32_t step = 1; step <= RewardSteps(); ++step)
                ClaimReward(step);
        }
    };

    // A running challenge of fixed steps and of the modules a test gives it.
    class StepChallenge final : public IChallenge
    {
    public:
        StepRewards Steps;
        bool Fresh = false;

        const Scripts::Runtime::Settings::ChallengeSettingId& ChallengeId() const override { return Id; }
        IChallengeRewards& Rewards() override { return Steps; }
        const std::vector<std::unique_ptr<IChallengeModule>>& Modules() const override { return m_Modules; }
        int32_t CurrentPoints() const override { return Steps.Points; }
        bool IsFreshStart() const override { return Fresh; }
        void SetIsFreshStart(bool fresh) override { Fresh = fresh; }
        void Initialise(Scripts::Runtime::Boothstrap::IZelvanGameContext&, IChallengeDataRepository&) override {}
        void DeInitialize() override {}
        void Start() override {}
        void Finish() override {}

        // Builds the module in place, and the challenge owns it. The returned reference stays
        // valid when more modules are added, because the vector moves only the pointers and not
        // the modules.
        template <typename TModule, typename... Args> TModule& Add(Args&&... args)
        {
            m_Modules.push_back(std::make_unique<TModule>(std::forward<Args>(args)...));
            return static_cast<TModule&>(*m_Modules.back());
        }

        // The settings the screen looks up; none by default.
        Scripts::Runtime::Settings::ChallengeSettingId Id;

    private:
        std::vector<std::unique_ptr<IChallengeModule>> m_Modules;
    };
} // namespace ChallengeTesting
