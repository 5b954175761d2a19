/*
 * Runs the player's league: it owns the board, loads and saves it, follows score and name changes,
 * and ends the league when its timer expires. Initialize collects the services and subscribes,
 * OnStart then either ends a league that is still there or loads a board and starts the timer, and
 * DeInitialize unsubscribes. Score changes pass through OnScoreChange, which re-sorts cheaply
 * until enough points have built up for a full Refresh. When a board cannot be used,
 * ReplaceUnusableBoard puts a new one in its place. EndLeague and the failure paths build their
 * boards through RegenerateLeaderBoard.
 */
#include "game/Leaderboard/PlayerLeaderboardService.h"

#include "engine/core/Random.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/IPersistentService.h"
#include "framework/Persistence/PersistentObjectDefinition.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Competitions/LeaderboardFinishedArgs.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Leaderboard/LeaderboardBotScoreCalculations.h"
#include "game/Leaderboard/LeaderboardHelper.h"
#include "game/Player/IPlayerDetails.h"
#include "game/Settings/PlayerLeaderboardSettings.h"
#include "game/Timers/ITimersManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Leaderboard
{
    using Korvel::Framework::Core::Messages;
    using Scripts::Runtime::Events::ChannelId;

    PlayerLeaderboardService::PlayerLeaderboardService(
        std::shared_ptr<const Settings::PlayerLeaderboardSettings> settings)
        : m_LeaderboardSettings(std::move(settings))
    {
        // Tests the member because the parameter has been moved from and is empty by now. Later
        // methods use the settings without asking again.
        if (m_LeaderboardSettings == nullptr)
            throw std::invalid_argument("The player leaderboard service needs its settings.");
    }

    void PlayerLeaderboardService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_GameState = context.GameState();
        m_PlayerDetails = locator.Get<Player::IPlayerDetails>();
        m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        m_TimersManager = locator.Get<Timers::ITimersManager>();
        m_PersistenceManager = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        m_PersistentService = locator.Get<Korvel::Framework::Persistence::IPersistentService>();
        if (m_PlayerDetails != nullptr)
        {
            // DeInitialize removes these same object and method pairs, so a handler added here has
            // to be removed there too.
            m_PlayerDetails->OnScoreChange().Add({this, &PlayerLeaderboardService::OnScoreChange});
            m_PlayerDetails->OnUsernameChanged().Add({this, &PlayerLeaderboardService::OnUsernameChanged});
        }
        m_Messages.Add(ChannelId::ARENA_MOVED, {this, &PlayerLeaderboardService::OnArenaMoved});
    }

    // Must follow Initialize, which fetches the services tested here. If the timers, the
    // persistence or the player details are missing, no league is started.
    void PlayerLeaderboardService::OnStart()
    {
        if (m_TimersManager == nullptr || m_PersistenceManager == nullptr || m_PlayerDetails == nullptr)
            return;
        // Without the league's timer the league is idle for this run.
        std::shared_ptr<Timers::ITimer> timer = m_TimersManager->GetTimer(LeaderboardTimerName);
        if (timer == nullptr)
            return;
        // A board that exists before the start belongs to an earlier league, so it is closed
        // instead of continued.
        if (m_Leaderboard != nullptr)
        {
            m_LeaderboardTimer = nullptr;
            // Comes before EndLeague, because EndLeague saves the new board.
            RegisterToManager(*m_PersistenceManager);
            EndLeague();
            m_TimersManager->CancelTimer(*timer);
            return;
        }
        if (m_GameState != nullptr && m_GameState->TrophyEnabled())
        {
            RegisterToManager(*m_PersistenceManager);
            Load();
        }
        // Asked again because Load may have filled the board in the meantime; with trophies
        // disabled it is still null and no timer starts.
        if (m_Leaderboard != nullptr)
        {
            m_LeaderboardTimer =
                m_TimersManager->GetOrCreateTimer(LeaderboardTimerName, GetLeagueTimer(m_Leaderboard->CurrentRank));
            // Subscribed before Start, so even a league time of zero cannot expire unheard.
            m_LeaderboardTimer->OnTimerExpired().Add({this, &PlayerLeaderboardService::OnLeaderboardTimerExpired});
            m_LeaderboardTimer->Start();
        }
    }

    void PlayerLeaderboardService::DeInitialize()
    {
        m_Messages.Stop();
        if (m_PlayerDetails != nullptr)
        {
            m_PlayerDetails->OnScoreChange().Remove({this, &PlayerLeaderboardService::OnScoreChange});
            m_PlayerDetails->OnUsernameChanged().Remove({this, &PlayerLeaderboardService::OnUsernameChanged});
        }
        if (m_LeaderboardTimer != nullptr)
            m_LeaderboardTimer->OnTimerExpired().Remove({this, &PlayerLeaderboardService::OnLeaderboardTimerExpired});
    }

    // Takes over a stored board. Without a board a new one is made; a board without a player row
    // is set aside and replaced, since later code reads Player without a test.
    void PlayerLeaderboardService::OnLoadSuccessful(std::shared_ptr<PlayerLeaderboard> board)
    {
        if (board == nullptr)
        {
            OnLoadUnSuccessful();
            return;
        }
        if (board->Player == nullptr)
        {
            ReplaceUnusableBoard("The stored leaderboard has no player row");
            return;
        }
        m_Leaderboard = std::move(board);
        // Has to come before the board is used: until then the loaded player and the player's row
        // can be two objects, and a new score would not reach the table.
        m_Leaderboard->ReplacePlayerRow();
        // Without a timer manager or a running timer, the loaded board stays in use as it is.
        if (m_TimersManager == nullptr)
            return;
        // A saved board belongs to a league that is over: it ends now, and the timer goes at the
        // manager's next update.
        if (std::shared_ptr<Timers::ITimer> timer = m_TimersManager->GetTimer(LeaderboardTimerName))
        {
            m_LeaderboardTimer = nullptr;
            EndLeague();
            m_TimersManager->CancelTimer(*timer);
        }
    }

    void PlayerLeaderboardService::OnLoadUnSuccessful()
    {
        RegenerateLeaderBoard();
    }

    // Ranks count from 1 and the list from 0, and ranks beyond the list use its last entry. With
    // three timers, ranks 0 and 1 take the first, 2 the second, 3 and 7 the third. The test below
    // 2 also keeps a negative number out of the size_t conversion.
    Engine::TimeSpan PlayerLeaderboardService::GetLeagueTimer(int32_t rank) const
    {
        const auto& timers = m_LeaderboardSettings->LeagueRankTimers;
        if (timers.empty())
            return Engine::TimeSpan::Zero();
        const size_t index = rank < 2 ? 0 : std::min(static_cast<size_t>(rank - 1), timers.size() - 1);
        return timers[index].TimeSpan();
    }

    // Gives 0 without a battle progress service, which NewBoard and GetLeagueTimer both accept as
    // a rank.
    int32_t PlayerLeaderboardService::ArenaRank() const
    {
        return m_BattleProgress != nullptr ? m_BattleProgress->ArenaRank() : 0;
    }

    // Builds a board whose bots score within the trophy band of the player's present arena. It
    // throws when the arena ranks do not resolve, since there is then no band to draw scores from.
    std::shared_ptr<PlayerLeaderboard> PlayerLeaderboardService::NewBoard() const
    {
        const Arena::ArenaRankConfiguration* arenas = m_LeaderboardSettings->ArenaProgres.Get();
        if (arenas == nullptr)
            throw std::logic_error("The leaderboard settings name no arena ranks ('" +
                                   m_LeaderboardSettings->ArenaProgres.Key() + "').");
        const auto& band = arenas->GetRange(std::max(ArenaRank(), 0));
        auto player = std::make_shared<PlayerLeaderboardScore>();
        // The fixed Id is what ReplacePlayerRow and GetRandomOpponentName use to tell the player
        // from the bots, even if the names are the same.
        player->Id = PlayerLeaderboardScore::PLAYER_ID;
        player->Username = m_PlayerDetails->Username();
        player->Score = m_PlayerDetails->Score();
        return std::make_shared<PlayerLeaderboard>(
            player, m_LeaderboardSettings->PlayerCount,
            Engine::Vector2(static_cast<float>(band.TrophiesFrom), static_cast<float>(band.TrophiesTo)));
    }

    void PlayerLeaderboardService::RegenerateLeaderBoard()
    {
        m_Leaderboard = NewBoard();
        // The constructor does not set this. It records the arena in which the league began, which
        // OnStart uses for the timer and EndLeague reports later.
        m_Leaderboard->CurrentRank = ArenaRank();
    }

    // Brings the board to the player's present score and lets the bots move along. It needs an
    // existing board.
    void PlayerLeaderboardService::Refresh()
    {
        // A board with too few rows is replaced first. The new one already has the present score,
        // so the difference below comes out as 0.
        if (m_Leaderboard != nullptr &&
            static_cast<int32_t>(m_Leaderboard->Players.size()) < m_LeaderboardSettings->PlayerCount)
            RegenerateLeaderBoard();
        const int32_t score = m_PlayerDetails->Score();
        const int32_t difference = score - m_Leaderboard->Player->Score;
        m_Leaderboard->Player->Score = score;
        // The result becomes the board, so pointers to rows of the former board should not be kept
        // across a refresh.
        m_Leaderboard = LeaderboardBotScoreCalculations::RefreshLeaderbord(*m_Leaderboard, difference, 0);
    }

    void PlayerLeaderboardService::OnScoreChange(Scripts::Events::IntChangeArgs change)
    {
        if (m_Leaderboard == nullptr)
            return;
        // Adds up gains and losses since the last full refresh. With a threshold of 30, the
        // changes +20, -10 and +25 give 20, 10 and 35, and the third one triggers the refresh.
        m_ScoreChange += change.To - change.From;
        try
        {
            if (m_ScoreChange < m_LeaderboardSettings->RefreshTreshold)
            {
                PlayerLeaderboardScore& player = *m_Leaderboard->Player;
                player.Score = m_PlayerDetails->Score();
                m_Leaderboard->SortLeaderboardByScore();
                // Sorting has just moved the old rank into PreviousRank. The published number is
                // positive for a climb: from 7 to 4 gives 3.
                if (player.PreviousRank() != player.Rank())
                    Messages::Publish(ChannelId::Leaderboard::POSITION_CHANGED, player.PreviousRank() - player.Rank());
                // Leaves before Save, so small changes are not written by this method until the
                // threshold is reached.
                return;
            }
            // Reset before the refresh, so counting starts at 0 again even if Refresh throws.
            m_ScoreChange = 0;
            Refresh();
            Save();
        }
        catch (const std::exception& error)
        {
            ReplaceUnusableBoard(std::string("The leaderboard could not follow the score change: ") + error.what());
        }
    }

    // Logs the reason, sets the stored record aside and then makes a new board. It does not save,
    // so the stored text stays in place until a later Save.
    void PlayerLeaderboardService::ReplaceUnusableBoard(const std::string& failure)
    {
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PlayerLeaderboardService>().Warning(
            "{}; a new board is made.", failure);
        // The next save overwrites the stored board: it goes to the side key the persistence core
        // keeps unreadable records under, so the league is not lost with it.
        if (m_PersistentService != nullptr)
        {
            try
            {
                // Without a stored record there is nothing to set aside. An error while copying is
                // logged and goes no further, so the new board is still made.
                if (m_PersistentService->HasKey(PersistenceKey))
                    Korvel::Framework::Persistence::detail::KeepUnreadableText(
                        *m_PersistentService, PersistenceKey, m_PersistentService->GetData(PersistenceKey));
            }
            catch (const std::exception& error)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PlayerLeaderboardService>().Error(
                    "The stored leaderboard could not be set aside: {}", error.what());
            }
        }
        RegenerateLeaderBoard();
    }

    void PlayerLeaderboardService::OnUsernameChanged(const std::string&)
    {
        if (m_Leaderboard == nullptr)
            return;
        // Changes the table as well, because the player's row is the same object.
        m_Leaderboard->Player->Username = m_PlayerDetails->Username();
        Save();
    }

    void PlayerLeaderboardService::OnArenaMoved(Scripts::Events::PlayerMovedArenaArgs*) {}

    void PlayerLeaderboardService::OnLeaderboardTimerExpired(Timers::ITimer&, Engine::TimeSpan)
    {
        EndLeague();
    }

    // Reports the final rank, starts a new board and saves it. Without a board nothing is
    // published.
    void PlayerLeaderboardService::EndLeague()
    {
        if (m_Leaderboard == nullptr)
            return;
        LeaderboardFinishedArgs finished;
        // Both values are copied before RegenerateLeaderBoard, which replaces the board they come
        // from.
        finished.PlayerRank = m_Leaderboard->Player->Rank();
        finished.LeaderboardRank = m_Leaderboard->CurrentRank;
        RegenerateLeaderBoard();
        Save();
        // Published after the save, so listeners already find the new board in place. They get a
        // pointer to a local, which is valid only during the call and must be copied if it is
        // needed later.
        Messages::Publish(ChannelId::Leaderboard::LEADERBOARD_FINISHED, &finished);
    }

    std::string PlayerLeaderboardService::NameFromPool()
    {
        // Content without names leaves opponents unnamed rather than stopping the battle.
        if (LeaderboardHelper::USERNAMES().empty())
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PlayerLeaderboardService>().Warning(
                "The league has no bot names: the opponent goes unnamed.");
            return {};
        }
        return LeaderboardHelper::GetUsername();
    }

    // Prefers a bot from the current league, so the opponent's name is one the player can find on
    // the board. Without a board or without bots, the name comes from the pool.
    std::string PlayerLeaderboardService::GetRandomOpponentName()
    {
        if (m_Leaderboard == nullptr)
            return NameFromPool();
        std::vector<const PlayerLeaderboardScore*> bots;
        // Sorted out by Id, so a bot that shares the player's name can still be chosen.
        for (const PlayerLeaderboardScorePtr& row : m_Leaderboard->Players)
            if (row->Id != m_Leaderboard->Player->Id)
                bots.push_back(row.get());
        if (bots.empty())
            return NameFromPool();
        return bots[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(bots.size())))]->Username;
    }
} // namespace Scripts::Runtime::Leaderboard
