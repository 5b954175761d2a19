#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/text/TimeSpan.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Firebase/PersistentObjectBase.h"
#include "game/Leaderboard/PlayerLeaderboard.h"
#include "game/PlayerSetup/IPlayerLeaderBoardService.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Scripts::Events
{
    struct IntChangeArgs;
    class PlayerMovedArenaArgs;
} // namespace Scripts::Events

namespace Korvel::Framework::Persistence
{
    class IPersistentService;
}

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameState;
}

namespace Scripts::Runtime::Player
{
    class IPlayerDetails;
}

namespace Scripts::Runtime::Settings
{
    class PlayerLeaderboardSettings;
}

namespace Scripts::Runtime::Timers
{
    class ITimersManager;
}

namespace Scripts::Runtime::Leaderboard
{
    // Owns the player's league board: makes it from the player's arena band, keeps the player's
    // row in step with the score and the name, moves the bots once the player has gained enough,
    // saves the board on the device and ends the league when its timer runs out. The league runs
    // only while the timer "Leaderboard_time" exists; this service never creates it.
    class PlayerLeaderboardService final : public PlayerSetup::IPlayerLeaderBoardService,
                                           public Korvel::Framework::Core::IStarteable,
                                           public Boothstrap::IInitializableContext,
                                           public Firebase::PersistentObjectBase<std::shared_ptr<PlayerLeaderboard>>
    {
    public:
        ENGINE_DECLARE_BASES(PlayerLeaderboardService, PlayerSetup::IPlayerLeaderBoardService,
                             Korvel::Framework::Core::IStarteable, Boothstrap::IInitializableContext);

        static constexpr const char* PersistenceKey = "Player_Leaderboard";
        static constexpr const char* LeaderboardTimerName = "Leaderboard_time";

        explicit PlayerLeaderboardService(std::shared_ptr<const Settings::PlayerLeaderboardSettings> settings);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void OnStart() override;
        void DeInitialize() override;

        PlayerLeaderboard* LeaderBoard() const override { return m_Leaderboard.get(); }
        std::shared_ptr<Timers::ITimer> LeaderBoardTimer() const override { return m_LeaderboardTimer; }
        std::string GetRandomOpponentName() override;
        void RegenerateLeaderBoard() override;

        // How long a league lasts at an arena rank: the first entry for ranks below 2, the last
        // for ranks beyond the list.
        Engine::TimeSpan GetLeagueTimer(int32_t rank) const;

        std::string Key() const override { return PersistenceKey; }
        void OnLoadSuccessful(std::shared_ptr<PlayerLeaderboard> board) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<PlayerLeaderboard> OnSave() override { return m_Leaderboard; }

    private:
        std::shared_ptr<PlayerLeaderboard> NewBoard() const;
        void Refresh();
        // A board that cannot be used gives way to a new one; the stored board is set aside first.
        void ReplaceUnusableBoard(const std::string& failure);
        void EndLeague();
        void OnScoreChange(Scripts::Events::IntChangeArgs change);
        void OnUsernameChanged(const std::string& previous);
        void OnArenaMoved(Scripts::Events::PlayerMovedArenaArgs* moved);
        void OnLeaderboardTimerExpired(Timers::ITimer& timer, Engine::TimeSpan late);
        int32_t ArenaRank() const;
        std::string NameFromPool();

        std::shared_ptr<const Settings::PlayerLeaderboardSettings> m_LeaderboardSettings;
        std::shared_ptr<PlayerLeaderboard> m_Leaderboard;
        std::shared_ptr<Timers::ITimer> m_LeaderboardTimer;
        // Score gained since the last refresh; in memory only.
        int32_t m_ScoreChange = 0;

        Boothstrap::IZelvanGameState* m_GameState = nullptr;
        Player::IPlayerDetails* m_PlayerDetails = nullptr;
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
        Timers::ITimersManager* m_TimersManager = nullptr;
        Korvel::Framework::Persistence::IPersistenceManager* m_PersistenceManager = nullptr;
        Korvel::Framework::Persistence::IPersistentService* m_PersistentService = nullptr;
        // Last, so that it ends first when the object goes.
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };
} // namespace Scripts::Runtime::Leaderboard
