/*
 * Tracks which reward steps of a challenge have been reached and claimed, and hands the rewards to
 * a listener. Initialize supplies the factory and the listener, and must come before OnStart,
 * which binds the module to the challenge's stored data and computes the step thresholds and the
 * rewards. After that ProcessRewards turns points into reached steps, and the claim methods move
 * those steps to the claimed list. Steps are numbered from 1, while the thresholds and rewards are
 * stored from index 0. The reached and claimed lists live in the challenge data, not in the
 * module.
 */
#include "game/Challenges/ChallengeRewardsModule.h"

#include "framework/Core/Randomization/SeedRandom.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Challenges/Points/ChallengeStepPointsSettings.h"

#include <algorithm>
#include <stdexcept>

namespace Scripts::Runtime::Challenges
{
    namespace
    {
        bool Contains(const std::vector<int32_t>& steps, int32_t step)
        {
            return std::find(steps.begin(), steps.end(), step) != steps.end();
        }
    } // namespace

    void ChallengeRewardsModule::Initialize(Boothstrap::IZelvanGameContext& context,
                                            IChallengeRewardsClaimedListener& claimListener)
    {
        // The factory is checked before anything is stored, so a failed call leaves the module as
        // it was.
        auto* factory = context.ServiceLocator().Get<Rewards::ISerializedRewardFactory>();
        if (factory == nullptr)
            throw std::invalid_argument("A challenge's rewards need the serialized reward factory.");
        Initialize(*factory, claimListener);
    }

    void ChallengeRewardsModule::Initialize(Rewards::ISerializedRewardFactory& factory,
                                            IChallengeRewardsClaimedListener& claimListener)
    {
        // Only addresses are kept, so the listener and the factory must outlive the module's use
        // of them.
        m_ClaimListener = &claimListener;
        m_RewardsFactory = &factory;
    }

    void ChallengeRewardsModule::OnStart(CurrentChallengeData& data)
    {
        // Points into the caller's data, so claims and reached steps are written straight to it.
        // The data object must stay alive and in place while the module is used.
        m_CurrentData = &data.RewardsData;
        auto* stepSettings = m_StepSettings.GetSettings<ChallengeStepPointsSettings>();
        if (stepSettings == nullptr)
            throw std::invalid_argument("The challenge's step settings " + m_StepSettings.I + " do not resolve.");
        m_StepPoints = stepSettings->GetStepPoints(data.ArenaRank, RewardSteps());
        m_Rewards = GenerateChallengeRewards(data.RewardsData.RewardsSeed, data.ArenaRank);
    }

    std::vector<ChallengeRewardsModule::Reward> ChallengeRewardsModule::GenerateChallengeRewards(int32_t seed,
                                                                                                 int32_t arenaRank)
    {
        // One generator, seeded from the stored data, serves the whole list, so a restart with the
        // same seed, rank and setup begins from the same random state. Because it is passed on
        // from reward to reward, changing the order of the setup can change what later rewards
        // draw.
        Korvel::Framework::Core::Randomization::SeedRandom random(seed);
        (void)random.Next();
        // The first number is drawn and dropped before any reward is made. Taking that draw out
        // would shift the sequence and could change the rewards that existing seeds produce.
        std::vector<Reward> rewards;
        for (const Rewards::SerializedReward& description : m_RewardsSetup)
            rewards.push_back(
                m_RewardsFactory->Create(description, random, arenaRank, m_RewardsFilter, "GenerateChallengeRewards"));
        return rewards;
    }

    // Returns true only when the points reach more steps than are already recorded. Requires
    // OnStart, since the data pointer is used without a check.
    bool ChallengeRewardsModule::ProcessRewards(int32_t currentPoints)
    {
        // The list is rebuilt from step 1 each time. With thresholds 10, 25 and 50, 30 points give
        // steps 1 and 2.
        std::vector<int32_t> reached;
        for (int32_t step = 1; step <= RewardSteps(); ++step)
            if (GetRewardStepPointsNeeded(step) <= currentPoints)
                reached.push_back(step);
        // Only growth is accepted, so a lower point total doesn't take back steps already reached.
        // With two steps recorded, 40 points in the same example still give two and return false,
        // while 50 points give three and return true.
        if (reached.size() <= m_CurrentData->RewardsAchieved.size())
            return false;
        m_CurrentData->RewardsAchieved = std::move(reached);
        return true;
    }

    int32_t ChallengeRewardsModule::GetRewardStepPointsNeeded(int32_t step) const
    {
        // Step 0 is the starting line before the first reward and needs no points. Other steps
        // outside the list make at() throw std::out_of_range; a negative one turns into a huge
        // index and fails the same way.
        if (step == 0)
            return 0;
        return m_StepPoints.at(static_cast<size_t>(step - 1));
    }

    bool ChallengeRewardsModule::RewardStepReached(int32_t step) const
    {
        return m_CurrentData != nullptr && Contains(m_CurrentData->RewardsAchieved, step);
    }

    bool ChallengeRewardsModule::RewardStepClaimed(int32_t step) const
    {
        return m_CurrentData != nullptr && Contains(m_CurrentData->RewardsClaimed, step);
    }

    ChallengeRewardsModule::Reward ChallengeRewardsModule::GetRewards(int32_t step) const
    {
        // Step 1 is index 0. Step 0 has no reward, unlike in GetRewardStepPointsNeeded, and throws
        // std::out_of_range.
        return m_Rewards.at(static_cast<size_t>(step - 1));
    }

    // The single source for the other unclaimed queries and for ClaimAllRewards, so they agree on
    // what is still open. Before OnStart the list is empty.
    std::vector<int32_t> ChallengeRewardsModule::UnclaimedSteps() const
    {
        std::vector<int32_t> steps;
        if (m_CurrentData == nullptr)
            return steps;
        // A step stored twice is returned once, so its reward can't be granted twice: reached 1,
        // 2, 2, 3 with 1 claimed gives 2 and 3.
        for (int32_t step : m_CurrentData->RewardsAchieved)
            if (!Contains(m_CurrentData->RewardsClaimed, step) && !Contains(steps, step))
                steps.push_back(step);
        return steps;
    }

    bool ChallengeRewardsModule::HaveUnclaimedRewards() const
    {
        return !UnclaimedSteps().empty();
    }

    int32_t ChallengeRewardsModule::GetUnclaimedRewardsCount() const
    {
        return static_cast<int32_t>(UnclaimedSteps().size());
    }

    std::vector<ChallengeRewardsModule::Reward> ChallengeRewardsModule::GetUnclaimedRewards() const
    {
        std::vector<Reward> rewards;
        for (int32_t step : UnclaimedSteps())
            rewards.push_back(GetRewards(step));
        return rewards;
    }

    void ChallengeRewardsModule::ClaimReward(int32_t step)
    {
        // A second tap on a step, or a tap on one not reached, grants nothing.
        if (!RewardStepReached(step) || RewardStepClaimed(step))
            return;
        // The step is marked before the listener is called, so a listener that calls back into the
        // module already sees it as claimed. Without a listener the claim is still recorded.
        m_CurrentData->RewardsClaimed.push_back(step);
        if (m_ClaimListener != nullptr)
            m_ClaimListener->OnRewardClaimed({GetRewards(step)});
    }

    bool ChallengeRewardsModule::IsAllRewardsClaimed() const
    {
        // Compares the number of claims, not which steps they are. Without data the count is 0, so
        // the answer is false as long as there is at least one reward step.
        const size_t claimed = m_CurrentData != nullptr ? m_CurrentData->RewardsClaimed.size() : 0;
        return static_cast<int64_t>(claimed) >= RewardSteps();
    }

    void ChallengeRewardsModule::ClaimAllRewards()
    {
        // The open steps are copied first because the loop adds to the claimed list, which
        // UnclaimedSteps reads.
        const std::vector<int32_t> steps = UnclaimedSteps();
        if (steps.empty())
            return;
        IChallengeRewardsClaimedListener::RewardList rewards;
        for (int32_t step : steps)
        {
            m_CurrentData->RewardsClaimed.push_back(step);
            rewards.push_back(GetRewards(step));
        }
        // The listener gets one call with all the rewards together, after every step has been
        // marked, rather than one call per step as with ClaimReward.
        if (m_ClaimListener != nullptr)
            m_ClaimListener->OnRewardClaimed(rewards);
    }
} // namespace Scripts::Runtime::Challenges
