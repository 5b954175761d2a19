#pragma once

#include "game/Competitions/ICompetitionsService.h"

namespace Scripts::Testing
{
    // No competition: nothing runs, nothing scores, no result is saved. Fakes override what
    // their test needs.
    class CompetitionsServiceStub : public Scripts::Runtime::Competitions::ICompetitionsService
    {
    public:
        ENGINE_DECLARE_BASES(CompetitionsServiceStub, Scripts::Runtime::Competitions::ICompetitionsService);
        using CompetitionsScreenData = Scripts::Runtime::Competitions::CompetitionsScreenData;
        using CompetitionType = Scripts::Runtime::Competitions::CompetitionType;
        using CompetitionFinishedScreenData = Scripts::Runtime::Competitions::CompetitionFinishedScreenData;
        using RewardAmount = std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>;

        Engine::Task<std::optional<CompetitionsScreenData>> GetScreenData() override
        {
            // The task is already finished, so awaiting it does not wait; the caller gets an empty
            // optional and has to cope without screen data.
            return Engine::Task<std::optional<CompetitionsScreenData>>::FromResult(std::nullopt);
        }
        CompetitionsScreenData GetOldScreenData() const override { return {}; }
        // These answers are not derived from one another. A fake that returns true from
        // IsCompetitionActiveTime still gets false here until it overrides this one too.
        bool IsCompetitionActiveAndAllowed() const override { return false; }
        bool AreCompetitionsEnabled() const override { return false; }
        bool IsCompetitionScoringDisabledForLogout() const override { return false; }
        bool IsCompetitionActiveTime() const override { return false; }
        bool IsCompetitionAllowed() const override { return false; }
        // A default date, not a real start; it means something only in a fake that also reports a
        // competition.
        Engine::DateTime CompetitionStartTime() const override { return {}; }
        CompetitionType CurrentCompetitionType() const override { return CompetitionType::None; }
        // Reports that nothing was set up without looking at the pointers, so null is fine for
        // them.
        bool SetupCompetition(const Scripts::Runtime::Backend::PostCompetitionsStatusResponseData*,
                              const Scripts::Runtime::Backend::CompetitionListItem*, bool) override
        {
            return false;
        }
        // Differs from the overload above only in its first parameter, so a bare nullptr there is
        // ambiguous and needs a typed pointer. A fake that overrides one overload hides the other
        // when called through the fake's own type.
        bool SetupCompetition(const Scripts::Runtime::Backend::CompetitionListItem*,
                              const Scripts::Runtime::Backend::CompetitionListItem*, bool) override
        {
            return false;
        }
        void HandleCompetitionRewardsReceived(
            const Scripts::Runtime::Backend::NotificationPayloadCompetitionRewardsReceived*) override
        {
        }
        void ClaimCompetitionReward(const std::vector<CurrencyChange>&) override {}
        CompetitionFinishedScreenData GetCompetitionFinishedScreenData() const override { return {}; }
        int32_t GetCompetitionRankChangeSinceLastDisplay() const override { return 0; }
        // Nothing is remembered: the rank change reads 0 before and after this call.
        void SetCompetitionRankChangeDisplayed() override {}
        bool ShouldShowNewCompetitionNotification() const override { return false; }
        void DisableNewCompetitionNotification() override {}
        int32_t GetCompetitionRequiredLevel() const override { return 0; }
        RewardAmount GetRewardForChestOpened(const RewardChest*, ::Scripts::Events::ChestSource) const override
        {
            // No reward, in line with the chest score of 0 below. A fake that scores chests has to
            // override both to stay consistent.
            return nullptr;
        }
        int32_t GetChestScore(const RewardChest*, ::Scripts::Events::ChestSource) const override { return 0; }
        int32_t GetAdventureBattleObjectiveScore(const BattleSourceData*, bool) const override { return 0; }
        int32_t GetAdventurePremiumZoneScore() const override { return 0; }
        int32_t GetAdventureVipGateScore() const override { return 0; }
        // Every battle counts as a non-adventure one, even when its source data is null.
        bool IsAdventureBattle(const BattleSourceData*) const override { return false; }
    };
} // namespace Scripts::Testing
