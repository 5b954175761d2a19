#include "game/Boothstrap/CloudSaveFacts.h"
#include "game/ServicesTesting/FakeGameStats.h"

#include "framework/Core/DependencyDescriptor.h"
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
} // namespace
