/*
 * Answers competition queries from two public fields, so a test steers the code under test by
 * setting them. The other queries return zero, false, null or a default value whatever they are
 * given.
 */
#pragma once

#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "game/Competitions/ICompetitionsService.h"

#include <memory>

namespace CommandsTesting
{
    // A competition that is on, with the saved result a test sets.
    class FakeCompetitions final : public Scripts::Runtime::Competitions::ICompetitionsService
    {
    public:
        ENGINE_DECLARE_BASES(FakeCompetitions, Scripts::Runtime::Competitions::ICompetitionsService);
        // Returned by value at each call, so a change made by the test shows at the next query.
        Scripts::Runtime::Competitions::CompetitionFinishedScreenData Saved;

        // Independent of Saved: switching it off leaves the saved result readable.
        bool Active = true;

        bool IsCompetitionActiveAndAllowed() const override { return Active; }
        Scripts::Runtime::Competitions::CompetitionType CurrentCompetitionType() const override { return {}; }
        bool IsAdventureBattle(const BattleSourceData*) const override { return false; }
        int32_t GetAdventureBattleObjectiveScore(const BattleSourceData*, bool) const override { return 0; }
        // Null for every chest and source, so opening a chest adds no competition reward in these
        // tests.
        std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount> GetRewardForChestOpened(
            const Korvel::Framework::MetaRewards::RewardChest::RewardChest*,
            Scripts::Events::ChestSource) const override
        {
            return nullptr;
        }
        Scripts::Runtime::Competitions::CompetitionFinishedScreenData GetCompetitionFinishedScreenData() const override
        {
            return Saved;
        }
    };
} // namespace CommandsTesting
