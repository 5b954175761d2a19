#include "game/Boothstrap/CloudSaveFacts.h"
#include "game/ProfileTesting/FakeGameSession.h"
#include "game/ServicesTesting/FakeGameStats.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Testing/ManualClock.h"
#include "game/Analytics/IGameStatsTrackingService.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/FoundationTesting/FakeGameContext.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // The battles the cloud record reports, with the stand-in statistics service (which counts
    // nothing) or one that has counted some.
    TEST(CloudSaveFactsTest, TheBattlesPlayedComeFromTheProfileAndStatisticsOnlyRaiseThem)
    {
        const struct
        {
            int32_t Fought;
            int32_t StatsWon;
            int32_t StatsLost;
            int64_t Reported;
        } cases[] = {{7, 0, 0, 7}, {0, 0, 0, 0}, {3, 4, 2, 6}, {9, 1, 1, 9}};
        for (const auto& test : cases)
        {
            Scripts::Testing::FakeGameContext context;
            Scripts::Testing::InMemoryBattleProgress progress;
            Scripts::Testing::FakeGameStats stats;
            progress.State.BattlesFought = test.Fought;
            stats.EditableGameStats().BattlesWon = test.StatsWon;
            stats.EditableGameStats().BattlesLost = test.StatsLost;
            context.DependencyManager().Register(std::vector<Descriptor>{{&progress}, {&stats}});
            Scripts::Runtime::Boothstrap::CloudSaveFacts facts;
            facts.Initialize(context);
            EXPECT_EQ(facts.CurrentGameInfo().BattlesPlayed(), test.Reported) << test.Fought;
        }
    }

    // The last time this device played: when its last session ended, or now while the first
    // one runs (a record that never ended holds year 1, which the sign-in notice showed).
    TEST(CloudSaveFactsTest, TheLastPlayedDateIsTheLastSessionsEndOrNowDuringTheFirst)
    {
        const Engine::DateTime now(2027, 1, 2, 10, 30);
        const Engine::DateTime ended(2026, 12, 30, 18, 0);
        for (const bool firstSession : {true, false})
        {
            Scripts::Testing::FakeGameContext context;
            Scripts::Testing::FakeGameSession session;
            Korvel::Framework::Testing::ManualClock clock(now);
            if (!firstSession)
                session.Record.LastSessionEnded = ended;
            context.DependencyManager().Register(std::vector<Descriptor>{{&session}, {&clock}});
            Scripts::Runtime::Boothstrap::CloudSaveFacts facts;
            facts.Initialize(context);
            EXPECT_EQ(facts.CurrentGameInfo().ls.DateTime().Ticks(), (firstSession ? now : ended).Ticks())
                << firstSession;
        }
    }
} // namespace
