#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"
#include "game/BattleHub/BaseLeadeboardScreen.h"
#include "game/BattleHub/MostUsedPanel.h"
#include "game/BattleHub/Navigation/INavigationScreenView.h"
#include "game/BattleHub/TrophyDetails.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Leaderboard/ArenaHeader.h"
#include "game/Leaderboard/ArenaLeadearboardRewardsConfig.h"
#include "game/Leaderboard/BestPlayersPanel.h"
#include "game/Leaderboard/PlayerLeaderboardRowScript.h"

#include <array>
#include <string>

namespace Scripts::Runtime::Analytics
{
    class IGameStatsTrackingService;
}
namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Leaderboard
{
    class PlayerLeaderboard;
}
namespace Scripts::Runtime::Player
{
    class IPlayerDetails;
    class IPlayerHeroes;
} // namespace Scripts::Runtime::Player
namespace Scripts::Runtime::Timers
{
    class ITimer;
}
namespace Scripts::Runtime::UI::Navigation
{
    class NavigationPanel;
}

namespace Scripts::Runtime::Screens
{
    // The player's league: the board of the player among the simulated players as a long list
    // with the reward rows between the place ranges, the time left in the league, the player's
    // trophy numbers, the highest arena reached, three best players and the most used cards. The
    // player's own row opens the settings; other rows do nothing here. It carries its own bar.
    class TrophyScreen final : public BaseLeadeboardScreen<TrophyScreen>,
                               public Boothstrap::IInitializableContext,
                               public UI::Navigation::INavigationScreenView
    {
    public:
        ENGINE_DECLARE_BASES(TrophyScreen, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/TrophyScreen";
        // The best players are drawn from the first places of the board.
        static constexpr int BestPlayersDrawnFrom = 8;

        Engine::ObjectRef<Scripts::Runtime::Screens::TrophyDetails> TrophyDetails;
        Engine::ObjectRef<Leaderboard::ArenaHeader> ArenaDetails;
        Engine::ObjectRef<Leaderboard::BestPlayersPanel> BestPlayers;
        Engine::ObjectRef<Engine::UI::Text> LeagueTimer;
        Engine::ObjectRef<Scripts::Runtime::Screens::MostUsedPanel> MostUsedPanel;
        Engine::AssetLink<Leaderboard::ArenaLeadearboardRewardsConfig> LeaderboardRewards;
        Engine::ObjectRef<Scripts::Runtime::UI::Navigation::NavigationPanel> NavigationPanel;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        Scripts::Runtime::UI::Navigation::NavigationPanel* Navigation() const override { return NavigationPanel.Get(); }

        // The reward ranges of the board's arena rank; null without a board or a configuration.
        const Korvel::Framework::MetaRewards::RangeBasedRewards* GetRewards() const;
        void OnLeaderboardRowClick(Leaderboard::PlayerLeaderboardRowScript& row,
                                   const Leaderboard::PlayerLeaderboardScore& entry);
        void OnRemainingTimeUpdate(Timers::ITimer& timer, Engine::TimeSpan remaining);

        // The best, most battles and most kills names: the leader, then two drawn at random from
        // the first places (as many as there are, up to eight); empty names for an empty board.
        static std::array<std::string, 3> PickBestPlayers(const Leaderboard::PlayerLeaderboard* board);

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow() override;
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;
        void OnDestroy() override;

    private:
        void Unsubscribe();

        Engine::Transient<Player::IPlayerDetails*> m_PlayerDetails{nullptr};
        Engine::Transient<Player::IPlayerHeroes*> m_PlayerHeroes{nullptr};
        Engine::Transient<Analytics::IGameStatsTrackingService*> m_GameStats{nullptr};
        Engine::Transient<Arena::IBattleProgressService*> m_BattleProgress{nullptr};
        Engine::Transient<Timers::ITimer*> m_SubscribedTimer{nullptr};
        Engine::Transient<bool> m_RowClicksSubscribed{false};
    };
} // namespace Scripts::Runtime::Screens
