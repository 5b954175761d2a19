#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Animation/TweenAnimator.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Scrolling/Infinity/InfinityBaseItem.h"
#include "game/Competitions/CompetitionsScreenData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Runtime::Competitions
{
    // What one leaderboard row shows. A row without a backend id is a bot.
    struct CompetitionsLeaderboardProfile
    {
        std::string Id;
        std::string Username;
        // 1-based.
        int32_t Rank = 0;
        int32_t Score = 0;
        int32_t WinStreak = 0;
        std::vector<Korvel::Framework::Currencies::CurrencyChange> Rewards;

        bool IsBot() const { return Id.empty(); }
        bool operator==(const CompetitionsLeaderboardProfile& other) const { return Id == other.Id; }
    };

    // One row of the competitions leaderboard: rank, name, score, win streak and the first two
    // rewards of its place. The same row serves the recycled list (index = place - 4) and the
    // pinned rows, which use the indices -3, -2, -1 and the local player's own.
    class CompetitionsLeaderboardRowScript
        : public Engine::Behaviour<CompetitionsLeaderboardRowScript,
                                   Korvel::Framework::Scrolling::Infinity::InfinityBaseItem>
    {
    public:
        using Profile = CompetitionsLeaderboardProfile;
        using RewardsTable = std::map<int32_t, std::vector<Korvel::Framework::Currencies::CurrencyChange>>;
        using RowClick = Engine::Event<CompetitionsLeaderboardRowScript*, const Profile&>;

        Engine::ObjectRef<Engine::UI::Text> m_RankLabel;
        Engine::ObjectRef<Engine::UI::Text> m_UsernameLabel;
        Engine::ObjectRef<Engine::UI::Text> m_ScoreText;
        // Its grandparent is the streak badge.
        Engine::ObjectRef<Engine::UI::Text> m_WinStreakText;
        Engine::ObjectRef<Engine::SceneObject> m_LocalPlayerIndicator;
        Engine::ObjectRef<Engine::SceneObject> m_BotIcon;
        Engine::ObjectRef<Engine::UI::Button> m_Button;
        Engine::ObjectRef<Engine::SceneObject> m_LoadingImage;
        // Optional: the highlight; without one the row shakes sideways.
        Engine::ObjectRef<Korvel::Framework::Animation::TweenAnimator> m_TweenAnimator;
        Engine::ObjectRef<Engine::SceneObject> m_FirstRewardCurrency;
        Engine::ObjectRef<Engine::UI::Text> m_FirstRewardCurrencyText;
        Engine::ObjectRef<Engine::UI::Image> m_FirstRewardCurrencyIcon;
        Engine::ObjectRef<Engine::SceneObject> m_SecondRewardCurrency;
        Engine::ObjectRef<Engine::UI::Text> m_SecondRewardCurrencyText;
        Engine::ObjectRef<Engine::UI::Image> m_SecondRewardCurrencyIcon;

        // Shared by every row: (the row, its profile).
        static RowClick& OnCompetitionsLeaderboardRowClick();
        // Forgets every handler; for test fixtures.
        static void ResetRowClick();

        void SetLeaderboard(std::shared_ptr<const CompetitionsScreenData> data) { *m_CompetitionsScreenData = data; }
        // The rewards by place; the competitions service's when none is given.
        void SetRewardsTable(const RewardsTable* table) { *m_RewardsTable = table; }

        std::string GetPlayerID() const;
        void StartLoading();
        void StopLoading();
        void Shake();
        void RefreshUsernameIfMatches(const std::string& playerId, const std::string& newUsername);

        // The entry at place index + 4; none outside the leaderboard or without data.
        std::optional<Profile> GetItem(int index) const;
        void SetUpItem(const Profile& item);
        std::vector<Korvel::Framework::Currencies::CurrencyChange> GetRewardsByIndex(int index) const;
        void Reload(Korvel::Framework::Scrolling::Infinity::InfinityScrollView* infinity, int _index) override;
        // Bound to the row's button.
        void OnClick();

        const std::optional<Profile>& Item() const { return *m_Item; }
        // How often the row was shaken.
        int Shakes() const { return *m_Shakes; }

    private:
        Engine::Transient<std::shared_ptr<const CompetitionsScreenData>> m_CompetitionsScreenData;
        Engine::Transient<const RewardsTable*> m_RewardsTable{nullptr};
        Engine::Transient<std::optional<Profile>> m_Item;
        Engine::Transient<int> m_Shakes{0};
    };
} // namespace Scripts::Runtime::Competitions
