/*
 * Checks the battle record as the service changes it: counters and streaks, the JSON key names,
 * and the ranks before and after the arena starts. Each test uses a fresh service, so the expected
 * numbers count from a new record.
 */
#include "game/Arena/BattleProgressService.h"

#include "engine/reflect/FieldJson.h"

#include <gtest/gtest.h>

#include <string>

using Scripts::Runtime::Arena::BattleProgressService;

namespace
{
    TEST(BattleProgressTest, ResultsCountBattlesAndStreaks)
    {
        BattleProgressService service;
        // The second win brings the win streak to 2, the loss sets it to 0, and the last win makes
        // it 1 while the maximum stays 2.
        for (bool win : {true, true, false, true})
            service.LogResult(win);
        const auto& p = service.Progress();
        EXPECT_EQ(p.BattlesWon, 3);
        EXPECT_EQ(p.BattlesLose, 1);
        EXPECT_EQ(p.BattlesFought, 4);
        EXPECT_EQ(p.WinnStreak, 1);
        EXPECT_EQ(p.WinnStreakMax, 2);
        EXPECT_EQ(p.LoseStreak, 0);
        EXPECT_EQ(p.LoseStreakMax, 1);

        // The saved keys keep their old spellings.
        const std::string saved = Engine::Reflect::FieldJson::ToJson(p);
        // The quotes are part of the search, so "WinnStreakMax" cannot pass for "WinnStreak".
        for (const char* key : {"\"WinnStreak\"", "\"WinnStreakMax\"", "\"ArenaProgres\"", "\"MaxArenaReached\""})
            EXPECT_NE(saved.find(key), std::string::npos) << key;
    }

    TEST(BattleProgressTest, ANewRecordIsLockedAtRankZeroAndStartingTheArenaOnlyRaises)
    {
        BattleProgressService service;
        EXPECT_FALSE(service.Progress().ArenaProgres.Unlocked);
        EXPECT_EQ(service.ArenaRank(), 0);
        service.StartArena();
        EXPECT_EQ(service.ArenaRank(), 1);
        EXPECT_EQ(service.MaxArenaReached(), 1);

        // Different values above 1 show that neither field is lowered or copied from the other.
        service.Progress().ArenaProgres.ArenaRank = 3;
        service.Progress().ArenaProgres.MaxArenaReached = 5;
        service.StartArena();
        EXPECT_EQ(service.ArenaRank(), 3);
        EXPECT_EQ(service.MaxArenaReached(), 5);

        service.LogChest();
        EXPECT_EQ(service.Progress().ChestProgress.ChestProgress, 1);
    }
} // namespace
