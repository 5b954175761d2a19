/*
 * Gives fixed answers about timed rewards, with one flag for the test to change. The start, update
 * and shutdown calls do nothing, so no call order is needed, and a refused claim leaves nothing
 * behind.
 */
#pragma once

#include "game/Rewards/TimedRewards/IGameplayRewardService.h"

namespace Scripts::Testing
{
    // Reward tracks the test sets by hand: nothing unlocked, claims refused, and the all-claimed
    // flag as the test sets it.
    class GameplayRewardsStub final : public Scripts::Runtime::Rewards::TimedRewards::IGameplayRewardService
    {
        using State = Scripts::Runtime::Rewards::TimedRewards::GameplayRewardState;

    public:
        ENGINE_DECLARE_BASES(GameplayRewardsStub, Scripts::Runtime::Rewards::TimedRewards::IGameplayRewardService);

        // Independent of the single rewards: even when this is true, GetGameplayRewardInfo still
        // answers Locked.
        bool AllClaimed = false;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        void OnStart() override {}
        void OnUpdate() override {}
        Engine::TimeSpan NewGameplayRewardTime() const override { return {}; }
        bool HasNewGameplayReward() const override { return false; }
        bool HasNewDailyReward() const override { return false; }
        bool AllGameplayRewardsClaimed() const override { return AllClaimed; }
        State GetGameplayRewardInfo(int32_t) const override { return State::Locked; }
        bool ClaimGameplayReward(int32_t) override { return false; }
        State GetDailyRewardInfo(int32_t) const override { return State::Locked; }
        bool ClaimDailyReward(int32_t) override { return false; }
        // The out parameter is left as the caller set it, so only the false result carries
        // meaning.
        bool Changed(int32_t&) const override { return false; }
    };
} // namespace Scripts::Testing
