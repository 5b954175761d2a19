/*
 * Tests the player's league over a preferences store that outlasts single starts of the game:
 * creating, refreshing, saving, ending and replacing the board, reporting place changes and naming
 * opponents. Run plays one start by building fresh persistence, timer and service objects over the
 * same store, so a later Run sees what an earlier one saved. Tests then drive the service through
 * the player details, the clock and the settings, and read the result from the board, from the
 * collected messages or straight from the store. The message bus, the name pool and the random
 * generator are global, so the fixture sets them up and resets them for each test.
 */
#include "game/Leaderboard/PlayerLeaderboardService.h"

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Messages.h"
#include "framework/Persistence/Migration/MigrationObjectDefinitionFactory.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"
#include "framework/Testing/ManualClock.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Competitions/LeaderboardFinishedArgs.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/FakeGameState.h"
#include "game/Leaderboard/LeaderboardHelper.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"
#include "game/Settings/PlayerLeaderboardSettings.h"
#include "game/Timers/TimersManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Leaderboard;
using Engine::TimeSpan;
using Engine::Storage::Prefs;
using Scripts::Runtime::Events::ChannelId;

namespace
{
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    // Every Run uses the same key, which is how a league timer made in one run is found again by
    // the next.
    constexpr const char* TimersKey = "Timers_Leaderboard_Test";

    // Describes two adjoining arenas, 0 to 100 and 100 to 300 trophies, with the given board size
    // and refresh threshold. The border value 100 appears in both, and the tests treat it as
    // outside arena 1: bot scores there must stay below 100.
    std::shared_ptr<Scripts::Runtime::Settings::PlayerLeaderboardSettings> Settings(int32_t players, int32_t threshold)
    {
        auto arenas = std::make_shared<Scripts::Runtime::Arena::ArenaRankConfiguration>();
        arenas->RanksDefinition.resize(2);
        arenas->RanksDefinition[0].Rank = 1;
        arenas->RanksDefinition[0].TrophiesFrom = 0;
        arenas->RanksDefinition[0].TrophiesTo = 100;
        arenas->RanksDefinition[1].Rank = 2;
        arenas->RanksDefinition[1].TrophiesFrom = 100;
        arenas->RanksDefinition[1].TrophiesTo = 300;
        auto settings = std::make_shared<Scripts::Runtime::Settings::PlayerLeaderboardSettings>();
        settings->ArenaProgres = Engine::AssetLink<Scripts::Runtime::Arena::ArenaRankConfiguration>(arenas);
        settings->PlayerCount = players;
        settings->RefreshTreshold = threshold;
        // The position in this list stands for the arena rank minus one: rank 1 takes 24 hours,
        // rank 2 takes 48 and rank 3 takes 72.
        for (int hours : {24, 48, 72})
            settings->LeagueRankTimers.emplace_back(TimeSpan::FromHours(hours));
        return settings;
    }

    // The game's neighbours of the service over one preferences store; each Run is one start of
    // the game over what the runs before it saved.
    class PlayerLeaderboardServiceTest : public ::testing::Test
    {
    protected:
        PlayerLeaderboardServiceTest()
        {
            // A fixed seed makes the generated boards the same on each run of a test.
            Engine::Random::InitState(7);
            // Twenty names are more than the nine bots of a ten-player board need, so the pool
            // still has names left after a board is made.
            LeaderboardHelper::SetUSERNAMES("Ashen,Brisk,Corvo,Dagny,Elmo,Fenn,Gull,Hale,Ivo,Jory,Kestrel,Lark,Moss,"
                                            "Nib,Oaken,Pike,Quill,Rook,Sable,Tarn");
            details.Name = "Hero";
            // A score of 60 lies inside arena 1's range. The tests use it as a marker as well: a
            // stored score of 60 means the board was rebuilt from the player details.
            details.PlayerScore = 60;
            progress.State.ArenaProgres.ArenaRank = 1;
            state.Trophy = true;
            Korvel::Framework::Core::Messages::Subscribe(ChannelId::Leaderboard::POSITION_CHANGED,
                                                         {this, &PlayerLeaderboardServiceTest::PositionChanged});
            Korvel::Framework::Core::Messages::Subscribe(ChannelId::Leaderboard::LEADERBOARD_FINISHED,
                                                         {this, &PlayerLeaderboardServiceTest::Finished});
        }
        // The service and the timers are shut down first, while the message bus and the names
        // still exist. Resetting the bus then drops the subscriptions that point at this fixture.
        ~PlayerLeaderboardServiceTest() override
        {
            Stop();
            Korvel::Framework::Core::Messages::Reset();
            LeaderboardHelper::Reset();
            Engine::Random::Reset();
        }

        // One start of the game: the timers load, then the service initialises and starts.
        PlayerLeaderboardService& Run(std::shared_ptr<Scripts::Runtime::Settings::PlayerLeaderboardSettings> settings,
                                      bool withLeagueTimer)
        {
            // The previous service has to go first, because the lines below replace the context
            // and the managers it was given. A reference returned by an earlier Run is dead from
            // here on.
            Stop();
            context = std::make_unique<Scripts::Testing::FakeGameContext>();
            context->State = &state;
            // The objects are new but the factory still sits on the fixture's backend, so data
            // carries over through the store and not through memory.
            manager =
                std::make_unique<Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration>(factory);
            timers = std::make_unique<Scripts::Runtime::Timers::TimersManager>(&clock, manager.get(), TimersKey);
            timers->Initialize();
            timers->OnStart();
            // The league timer is made before the service starts, because the service does not
            // start a league without one. Passing false leaves whatever timer the store holds, or
            // none.
            if (withLeagueTimer)
                timers->GetOrCreateTimer(PlayerLeaderboardService::LeaderboardTimerName, TimeSpan::FromHours(24));
            service = std::make_unique<PlayerLeaderboardService>(std::move(settings));
            context->DependencyManager().Register({Descriptor(&details), Descriptor(&progress),
                                                   Descriptor(timers.get()), Descriptor(manager.get()),
                                                   Descriptor(&backend)});
            service->Initialize(*context);
            service->OnStart();
            return *service;
        }

        // Can be called before the first Run, when both pointers are null. The service shuts down
        // while the timers still work, and its object is freed only after the timers have shut
        // down, so anything they still hold into it stays valid until then.
        void Stop()
        {
            if (service != nullptr)
                service->DeInitialize();
            if (timers != nullptr)
                timers->DeInitialize();
            service.reset();
        }

        // The timers manager's periodic pass after the clock moved.
        void Tick(TimeSpan by)
        {
            // The clock moves before the update, so that pass already sees the new time: a step of
            // 25 hours ends a 24-hour timer in one call.
            clock.Advance(by);
            clock.Frame += 0.2f;
            timers->OnUpdate();
        }

        // The stored score is changed before the event goes out, so a listener that reads the
        // details and one that uses the event agree. From 60, a change of 3 sends {60, 63}.
        void ChangeScore(int32_t by)
        {
            const int32_t from = details.PlayerScore;
            details.PlayerScore += by;
            details.ScoreChanged.Invoke({from, details.PlayerScore});
        }

        // Reads the store directly and not through the service, so it shows what a later start
        // would find. No value means that no board has been saved.
        static std::optional<PlayerLeaderboard> Saved()
        {
            if (!Prefs::HasKey(PlayerLeaderboardService::PersistenceKey))
                return std::nullopt;
            return Engine::Reflect::FieldJson::FromJson<PlayerLeaderboard>(
                Prefs::GetString(PlayerLeaderboardService::PersistenceKey));
        }

        void PositionChanged(int32_t change) { positions.push_back(change); }
        // Copies the arguments, since the pointer need not be valid after the message has been
        // handled.
        void Finished(LeaderboardFinishedArgs* args) { finished.push_back(*args); }

        Engine::Storage::Testing::ScopedPrefs prefs;
        Korvel::Framework::Persistence::PlayerPrefsPersistenceService backend;
        Korvel::Framework::Persistence::Migration::MigrationObjectDefinitionFactory factory{backend};
        Korvel::Framework::Testing::ManualClock clock;
        Scripts::Testing::FakeGameState state;
        Scripts::Testing::PlayerDetailsStub details;
        Scripts::Testing::InMemoryBattleProgress progress;
        // Members are destroyed from the bottom up, so the service goes before the timers, the
        // timers before the persistence manager and the manager before the context.
        std::unique_ptr<Scripts::Testing::FakeGameContext> context;
        std::unique_ptr<Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration> manager;
        std::unique_ptr<Scripts::Runtime::Timers::TimersManager> timers;
        std::unique_ptr<PlayerLeaderboardService> service;
        std::vector<int32_t> positions;
        std::vector<LeaderboardFinishedArgs> finished;
    };

    // The gain of 50 is ten times the refresh threshold, so the silence comes from the missing
    // timer and not from too small a change.
    TEST_F(PlayerLeaderboardServiceTest, WithoutTheLeagueTimerTheLeagueStaysIdle)
    {
        auto& league = Run(Settings(10, 5), false);
        EXPECT_EQ(league.LeaderBoard(), nullptr);
        EXPECT_EQ(league.LeaderBoardTimer(), nullptr);
        ChangeScore(50);
        EXPECT_TRUE(finished.empty());
        EXPECT_TRUE(positions.empty());
        EXPECT_FALSE(Saved().has_value());

        // Opponents are still named, from the pool.
        const std::string name = league.GetRandomOpponentName();
        EXPECT_NE(LeaderboardHelper::USERNAMES().find(name), std::string::npos);
        // A drawn name leaves the pool, while the full list of names still contains it.
        EXPECT_EQ(std::count(LeaderboardHelper::Pool().begin(), LeaderboardHelper::Pool().end(), name), 0);

        // Content without names leaves the opponent unnamed instead of failing the battle's set-up.
        LeaderboardHelper::SetUSERNAMES("");
        EXPECT_EQ(league.GetRandomOpponentName(), "");
    }

    TEST_F(PlayerLeaderboardServiceTest, ANewBoardAroundThePlayerRunsUntilTheTimerEndsIt)
    {
        auto& league = Run(Settings(10, 5), true);
        ASSERT_NE(league.LeaderBoard(), nullptr);
        ASSERT_NE(league.LeaderBoardTimer(), nullptr);
        EXPECT_TRUE(league.LeaderBoardTimer()->Running());
        const PlayerLeaderboard& board = *league.LeaderBoard();
        EXPECT_EQ(board.Players.size(), 10u);
        EXPECT_EQ(board.CurrentRank, 1);
        EXPECT_EQ(board.Player->Id, "player.Username");
        EXPECT_EQ(board.Player->Username, "Hero");
        EXPECT_EQ(board.Player->Score, 60);
        for (const auto& row : board.Players)
            if (row != board.Player)
            {
                // The bounds are the trophy range of arena 1, the player's rank in this test.
                EXPECT_GE(row->Score, 0);
                EXPECT_LT(row->Score, 100);
            }
        EXPECT_TRUE(finished.empty());
        EXPECT_FALSE(Saved().has_value()) << "a new board waits for the next save";

        // Changes the board but not the player details, which stay at 60. The saved 60 at the end
        // therefore proves a rebuilt board, as the finished one held a score of 1.
        league.LeaderBoard()->Player->Score = 1;
        league.LeaderBoard()->SortLeaderboardByScore();
        // Read before the clock moves, because the end of the league replaces the board.
        const int32_t lastRank = league.LeaderBoard()->Player->Rank();
        Tick(TimeSpan::FromHours(25));
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0].PlayerRank, lastRank);
        EXPECT_EQ(finished[0].LeaderboardRank, 1);
        ASSERT_TRUE(Saved().has_value());
        EXPECT_EQ(Saved()->Player->Score, 60) << "the new board is saved";
    }

    TEST_F(PlayerLeaderboardServiceTest, ASavedBoardEndsAtOnceAndLaterRunsStayIdle)
    {
        progress.State.ArenaProgres.ArenaRank = 2;
        auto& first = Run(Settings(10, 5), true);
        // A score of 1000 is far above arena 2's upper end of 300, so the player is sure to be
        // first when the league ends.
        first.LeaderBoard()->Player->Score = 1000;
        first.LeaderBoard()->SortLeaderboardByScore();
        // A new board is not stored by itself, so without this save the next run would have no
        // league to end.
        first.Save();

        // The next start finds the saved timer and the saved board.
        auto& second = Run(Settings(10, 5), false);
        // No time has passed between the runs: finding a saved board at the start is enough to end
        // it. The message carries the ranks of that board, while the new one starts from the
        // player's 60 again.
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0].PlayerRank, 1);
        EXPECT_EQ(finished[0].LeaderboardRank, 2);
        ASSERT_TRUE(Saved().has_value());
        EXPECT_EQ(Saved()->Player->Score, 60) << "a new board replaced the finished one";
        EXPECT_NE(second.LeaderBoard(), nullptr);

        Tick(TimeSpan::FromSeconds(1));
        EXPECT_EQ(timers->GetTimer(PlayerLeaderboardService::LeaderboardTimerName), nullptr);
        // Thirty hours pass the original 24, so a timer that was still alive would send a second
        // finish message.
        Tick(TimeSpan::FromHours(30));
        EXPECT_EQ(finished.size(), 1u) << "the cancelled timer does not expire";

        // A board is still stored, but its timer is gone, so this start neither loads nor ends it.
        // The finished list spans the runs, which is why the count stays at one.
        auto& later = Run(Settings(10, 5), false);
        EXPECT_EQ(later.LeaderBoard(), nullptr);
        EXPECT_EQ(later.LeaderBoardTimer(), nullptr);
        EXPECT_EQ(finished.size(), 1u);
    }

    TEST_F(PlayerLeaderboardServiceTest, ACorruptSavedBoardGivesWayToANewOne)
    {
        // The text is cut off and has a word where a number belongs. Unlike a readable saved
        // board, it must not count as a finished league, so no message is sent and the timer
        // stays.
        Prefs::SetString(PlayerLeaderboardService::PersistenceKey, "{\"Players\": [{\"Score\": \"many\"");
        auto& league = Run(Settings(10, 5), true);
        ASSERT_NE(league.LeaderBoard(), nullptr);
        EXPECT_EQ(league.LeaderBoard()->Players.size(), 10u);
        EXPECT_TRUE(finished.empty()) << "no saved league to end";
        EXPECT_NE(league.LeaderBoardTimer(), nullptr);
    }

    TEST_F(PlayerLeaderboardServiceTest, SmallGainsReSortAndTheThresholdRefreshesAndSaves)
    {
        auto& league = Run(Settings(10, 5), true);
        const PlayerLeaderboard* board = league.LeaderBoard();

        // The gain since the last refresh decides: 63 - 60 = 3 is below the threshold of 5, so the
        // board is kept and not saved. The next gain makes it 67 - 60 = 7, which refreshes and
        // saves. The old pointer is only compared after that, not followed.
        ChangeScore(3);
        EXPECT_EQ(league.LeaderBoard(), board) << "re-sorted in place";
        EXPECT_EQ(board->Player->Score, 63);
        EXPECT_FALSE(Saved().has_value());

        ChangeScore(4);
        EXPECT_NE(league.LeaderBoard(), board) << "refreshed into a new board";
        EXPECT_EQ(league.LeaderBoard()->LastRefreshPlayerScore, 67);
        ASSERT_TRUE(Saved().has_value());
        EXPECT_EQ(Saved()->Player->Score, 67);
    }

    TEST_F(PlayerLeaderboardServiceTest, ALossBetweenGainsKeepsTheSumBelowTheThreshold)
    {
        auto& league = Run(Settings(10, 5), true);
        const PlayerLeaderboard* board = league.LeaderBoard();
        // The score goes 60, 63, 60, 64, a net gain of 4 and so below 5. Adding up the gains alone
        // would give 7 and refresh the board.
        ChangeScore(3);
        ChangeScore(-3);
        ChangeScore(4);
        EXPECT_EQ(league.LeaderBoard(), board);
        EXPECT_EQ(board->Player->Score, 64);
        EXPECT_FALSE(Saved().has_value());
    }

    TEST_F(PlayerLeaderboardServiceTest, PositionChangesAreReportedAsPlacesClimbed)
    {
        // The threshold of 1000 keeps these changes from refreshing, so the board reference stays
        // valid throughout the test.
        auto& league = Run(Settings(6, 1000), true);
        PlayerLeaderboard& board = *league.LeaderBoard();
        int32_t score = 110;
        // Gives the five bots 100, 90, 80, 70 and 60. With 65 the player is 5th; 85 passes 70 and
        // 80 for 3rd place, reported as 2; 75 falls behind 80 for 4th, reported as -1; 76 changes
        // nothing.
        for (const auto& row : board.Players)
            if (row != board.Player)
                row->Score = (score -= 10);
        // The details need the same score as the board, because ChangeScore counts on from them.
        details.PlayerScore = 65;
        board.Player->Score = 65;
        board.SortLeaderboardByScore();
        ASSERT_EQ(board.Player->Rank(), 5);

        ChangeScore(20);
        EXPECT_EQ(board.Player->Rank(), 3);
        ChangeScore(-10);
        EXPECT_EQ(board.Player->Rank(), 4);
        ChangeScore(1);
        EXPECT_EQ(positions, (std::vector<int32_t>{2, -1})) << "no message while the place holds";
    }

    TEST_F(PlayerLeaderboardServiceTest, ARenameIsSavedAtOnce)
    {
        auto& league = Run(Settings(10, 5), true);
        details.Name = "Renamed";
        // The event carries the old name, so the new one on the board must have been read from the
        // player details.
        details.Renamed.Invoke("Hero");
        EXPECT_EQ(league.LeaderBoard()->Player->Username, "Renamed");
        ASSERT_TRUE(Saved().has_value());
        EXPECT_EQ(Saved()->Player->Username, "Renamed");
    }

    TEST_F(PlayerLeaderboardServiceTest, AFailedScoreChangeRegeneratesTheBoard)
    {
        // A board of the player alone has no runner-up for the refresh to measure against.
        auto& league = Run(Settings(1, 1), true);
        const PlayerLeaderboard* board = league.LeaderBoard();
        // A gain of 5 passes the threshold of 1 and forces a refresh. The replacement starts from
        // the current score of 65 and, unlike the board of a successful refresh, is not saved at
        // once.
        ChangeScore(5);
        ASSERT_NE(league.LeaderBoard(), nullptr);
        EXPECT_NE(league.LeaderBoard(), board);
        EXPECT_EQ(league.LeaderBoard()->Players.size(), 1u);
        EXPECT_EQ(league.LeaderBoard()->Player->Score, 65);
        EXPECT_FALSE(Saved().has_value());
        EXPECT_NE(LeaderboardHelper::USERNAMES().find(league.GetRandomOpponentName()), std::string::npos)
            << "no bot row: a name from the pool";
    }

    // A stored board that cannot be used gives way to a new one, and its text is kept under the side
    // key of unreadable records instead of being overwritten by the next save.
    TEST_F(PlayerLeaderboardServiceTest, AStoredBoardThatCannotBeUsedIsKeptAsideAndANewOneMade)
    {
        const std::string key = PlayerLeaderboardService::PersistenceKey;
        // The returned text must be what the store held before the failure, since the loop
        // compares it with the copy that was set aside.
        struct Case
        {
            const char* name;
            // Leaves a board in the store and returns its text; then makes the board fail.
            std::function<std::string()> fail;
        };
        const Case cases[] = {
            {"loaded without its player row",
             [this, &key]
             {
                 // The only row belongs to a bot. The text parses, but the board has no row for
                 // the player to be found in.
                 const std::string stored = R"({"Players":[{"Id":"Bot 1","Username":"Ashen","Score":40}],)"
                                            R"("League":1,"NumberOfPlayers":1})";
                 Prefs::SetString(key, stored);
                 Run(Settings(10, 5), true);
                 return stored;
             }},
            {"refreshed past what it can follow",
             [this, &key]
             {
                 // A board of the player alone has no runner-up for the refresh to measure against.
                 auto& league = Run(Settings(1, 1), true);
                 // A rename saves at once, which puts a valid board into the store without
                 // touching the score. The name itself stays the same.
                 details.Renamed.Invoke("Hero");
                 const std::string stored = Prefs::GetString(key);
                 EXPECT_FALSE(stored.empty());
                 EXPECT_EQ(league.LeaderBoard()->Players.size(), 1u);
                 ChangeScore(5);
                 return stored;
             }},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            // The cases share one store, so it is emptied first; a kept copy from the first case
            // could otherwise be mistaken for the second's.
            Prefs::DeleteAll();
            // A new capture for each case keeps the expected count of one error from including
            // those of the case before.
            Engine::Log::ScopedCapture capture;
            const std::string stored = c.fail();
            ASSERT_NE(service->LeaderBoard(), nullptr);
            ASSERT_NE(service->LeaderBoard()->Player, nullptr) << "a new board around the player";
            EXPECT_EQ(Prefs::GetString(key + "_corrupt"), stored);
            EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u);
            EXPECT_TRUE(capture.Contains(key + "_corrupt"));

            // Saving the new board leaves the kept one alone.
            service->Save();
            EXPECT_EQ(Prefs::GetString(key + "_corrupt"), stored);
            EXPECT_NE(Prefs::GetString(key), stored);
        }
    }

    // The gain of 10 is above the threshold, so it would normally refresh. With 4 of 10 rows left,
    // the board is made anew at full size.
    TEST_F(PlayerLeaderboardServiceTest, ABoardThatLostRowsIsReplacedBeforeARefresh)
    {
        auto& league = Run(Settings(10, 5), true);
        league.LeaderBoard()->Players.resize(4);
        ChangeScore(10);
        ASSERT_NE(league.LeaderBoard(), nullptr);
        EXPECT_EQ(league.LeaderBoard()->Players.size(), 10u);
    }

    TEST_F(PlayerLeaderboardServiceTest, OpponentNamesComeFromTheBotsOfTheBoard)
    {
        auto& league = Run(Settings(10, 5), true);
        std::set<std::string> bots;
        for (const auto& row : league.LeaderBoard()->Players)
            if (row != league.LeaderBoard()->Player)
                bots.insert(row->Username);
        // Thirty draws from nine bots show that names on the board are not used up. The set holds
        // a name at most once, so a count of 1 means a bot was named, and 0 would mean the player
        // or a stranger.
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(bots.count(league.GetRandomOpponentName()), 1u);
    }

    // Ranks outside the list take the nearest end: 0 gives the first length and 40 the last. The
    // lookup needs no running league, so the service is started without a timer.
    TEST_F(PlayerLeaderboardServiceTest, TheLeagueLengthByArenaRank)
    {
        auto& league = Run(Settings(10, 5), false);
        EXPECT_EQ(league.GetLeagueTimer(0), TimeSpan::FromHours(24));
        EXPECT_EQ(league.GetLeagueTimer(1), TimeSpan::FromHours(24));
        EXPECT_EQ(league.GetLeagueTimer(2), TimeSpan::FromHours(48));
        EXPECT_EQ(league.GetLeagueTimer(3), TimeSpan::FromHours(72));
        EXPECT_EQ(league.GetLeagueTimer(40), TimeSpan::FromHours(72));
    }
} // namespace
