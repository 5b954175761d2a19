#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "engine/text/DateTime.h"
#include "framework/Core/IService.h"
#include "framework/Currencies/CurrencyChange.h"
#include "game/Competitions/CompetitionFinishedScreenData.h"
#include "game/Competitions/CompetitionType.h"
#include "game/Competitions/CompetitionsScreenData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleSourceData;
}

namespace Korvel::Framework::MetaRewards
{
    namespace Interfaces
    {
        class IRewardAmount;
    }
    namespace RewardChest
    {
        class RewardChest;
    }
} // namespace Korvel::Framework::MetaRewards

namespace Scripts::Events
{
    enum class ChestSource : int32_t;
}

namespace Scripts::Runtime::Backend
{
    struct CompetitionListItem;
    struct PostCompetitionsStatusResponseData;
    struct NotificationPayloadCompetitionRewardsReceived;
} // namespace Scripts::Runtime::Backend

namespace Scripts::Runtime::Competitions
{
    // The game's model of the backend's current competition: its type and times, whether this
    // player may take part, how battles, chests and adventure objectives score in it, and the
    // finished result until its rewards are claimed.
    class ICompetitionsService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ICompetitionsService, Korvel::Framework::Core::IService);

        using BattleSourceData = External_Assets::HexCombat::Scripts::Core::BattleSourceData;
        using RewardChest = Korvel::Framework::MetaRewards::RewardChest::RewardChest;
        using CurrencyChange = Korvel::Framework::Currencies::CurrencyChange;

        // The backend's current standings; none on a failure.
        virtual Engine::Task<std::optional<CompetitionsScreenData>> GetScreenData() = 0;
        // The standings of the last set-up, without asking the backend.
        virtual CompetitionsScreenData GetOldScreenData() const = 0;

        virtual bool IsCompetitionActiveAndAllowed() const = 0;
        // The player's arena rank reaches the competitions' minimum.
        virtual bool AreCompetitionsEnabled() const = 0;
        // A provider sign-in is gone: nothing scores.
        virtual bool IsCompetitionScoringDisabledForLogout() const = 0;
        virtual bool IsCompetitionActiveTime() const = 0;
        virtual bool IsCompetitionAllowed() const = 0;
        virtual Engine::DateTime CompetitionStartTime() const = 0;
        virtual CompetitionType CurrentCompetitionType() const = 0;

        // Takes the backend's current and next competition (either may be none); a status record
        // carries the leaderboard. Answers whether this player may take part.
        virtual bool SetupCompetition(const Backend::PostCompetitionsStatusResponseData* current,
                                      const Backend::CompetitionListItem* next, bool firstTime) = 0;
        virtual bool SetupCompetition(const Backend::CompetitionListItem* current,
                                      const Backend::CompetitionListItem* next, bool firstTime) = 0;
        // The result notification of a finished competition; null does nothing.
        virtual void HandleCompetitionRewardsReceived(
            const Backend::NotificationPayloadCompetitionRewardsReceived* payload) = 0;
        // Grants the rewards and marks the saved result claimed.
        virtual void ClaimCompetitionReward(const std::vector<CurrencyChange>& rewards) = 0;
        // The saved result of the last competition; rank -1 and no rewards when none is saved.
        virtual CompetitionFinishedScreenData GetCompetitionFinishedScreenData() const = 0;

        // Positive when the player dropped since the screen last showed the change.
        virtual int32_t GetCompetitionRankChangeSinceLastDisplay() const = 0;
        virtual void SetCompetitionRankChangeDisplayed() = 0;
        virtual bool ShouldShowNewCompetitionNotification() const = 0;
        virtual void DisableNewCompetitionNotification() = 0;
        // The arena rank the current type needs; 0 when it needs none.
        virtual int32_t GetCompetitionRequiredLevel() const = 0;

        // The competition points for opening the chest; null when it scores nothing.
        virtual std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount> GetRewardForChestOpened(
            const RewardChest* chest, ::Scripts::Events::ChestSource source) const = 0;
        // What the chest scores under the current type, whether or not a competition runs.
        virtual int32_t GetChestScore(const RewardChest* chest, ::Scripts::Events::ChestSource source) const = 0;
        // The points of the adventure objective a won map battle completed; 0 otherwise.
        virtual int32_t GetAdventureBattleObjectiveScore(const BattleSourceData* source, bool won) const = 0;
        virtual int32_t GetAdventurePremiumZoneScore() const = 0;
        virtual int32_t GetAdventureVipGateScore() const = 0;
        // A map battle fought on the adventure map while an adventure is under way.
        virtual bool IsAdventureBattle(const BattleSourceData* source) const = 0;
    };
} // namespace Scripts::Runtime::Competitions
