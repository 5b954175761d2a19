#pragma once

#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "game/RecordsTesting/CompetitionsServiceStub.h"

#include <memory>
#include <vector>

namespace Scripts::Testing
{
    // A competition that is on, with the saved result a test sets; an opened chest scores
    // ChestScore (none unless set) and its source is listed.
    class FakeCompetitions final : public CompetitionsServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(FakeCompetitions, CompetitionsServiceStub);
        using RewardAmount = std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>;

        Scripts::Runtime::Competitions::CompetitionFinishedScreenData Saved;
        bool Active = true;
        RewardAmount ChestScore;
        mutable std::vector<Scripts::Events::ChestSource> ChestSources;

        bool IsCompetitionActiveAndAllowed() const override { return Active; }
        RewardAmount GetRewardForChestOpened(const Korvel::Framework::MetaRewards::RewardChest::RewardChest*,
                                             Scripts::Events::ChestSource source) const override
        {
            ChestSources.push_back(source);
            return ChestScore;
        }
        Scripts::Runtime::Competitions::CompetitionFinishedScreenData GetCompetitionFinishedScreenData() const override
        {
            return Saved;
        }
    };
} // namespace Scripts::Testing
