/*
 * Runs the battle progress service against a test persistence context and checks its counters, its
 * events and what reaches the preferences store. Each test prepares stored data or load handlers
 * first and then calls Start, because loading happens during the start. The fixture's handlers
 * record what they see at the moment of an event, which lets the tests check the order of saving
 * and announcing.
 */
#include "game/Arena/BattleProgressService.h"

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/TestPersistenceContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Storage::Prefs;
using Scripts::Runtime::Arena::BattleProgressService;
using Scripts::Runtime::Arena::BattleProgressState;
using Scripts::Runtime::Arena::IBattleProgressService;

namespace
{
    class BattleProgressTest : public ::testing::Test
    {
    public:
        // Registers the service and starts it, as the container would.
        void Start()
        {
            context.Services().Register(
                Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor(&service));
            context.Services().Initialize();
            context.Services().Start();
        }

        // Keeps the address of the record, so a test can check that the event carries the live
        // record and not a copy.
        void Loaded(IBattleProgressService&, BattleProgressState& record) { loads.push_back(&record); }
        void Changed(IBattleProgressService&, BattleProgressState&)
        {
            // Reads the store while the event is being raised. If the service announced a change
            // before saving it, the text kept here would be out of date.
            savedWhenChanged.push_back(Prefs::GetString(BattleProgressService::PersistenceKey));
        }

        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        BattleProgressService service;
        std::vector<BattleProgressState*> loads;
        std::vector<std::string> savedWhenChanged;
    };

    TEST_F(BattleProgressTest, ResultsCountBattlesAndStreaksAndEachIsSavedBeforeItIsAnnounced)
    {
        Start();
        // Added after Start, so only the logged results are captured. The cast gives the pointer
        // the fixture type that declares the handler.
        service.OnProgressChanged().Add({static_cast<BattleProgressTest*>(this), &BattleProgressTest::Changed});
        for (bool win : {true, true, false, true})
            service.LogResult(win);
        const auto& p = service.Progress();
        // The win streak runs 1, 2, 0, 1 over the four battles, which leaves a current streak of 1
        // and a best of 2. The last win also clears the losing streak, but not its maximum of 1.
        EXPECT_EQ(p.BattlesWon, 3);
        EXPECT_EQ(p.BattlesLose, 1);
        EXPECT_EQ(p.BattlesFought, 4);
        EXPECT_EQ(p.WinnStreak, 1);
        EXPECT_EQ(p.WinnStreakMax, 2);
        EXPECT_EQ(p.LoseStreak, 0);
        EXPECT_EQ(p.LoseStreakMax, 1);

        ASSERT_EQ(savedWhenChanged.size(), 4u);
        // The snapshot from the fourth event must already count four battles, which shows that the
        // save came before the announcement.
        EXPECT_NE(savedWhenChanged.back().find("\"BattlesFought\":4"), std::string::npos) << savedWhenChanged.back();
        // The saved keys keep their old spellings.
        for (const char* key : {"\"WinnStreak\"", "\"WinnStreakMax\"", "\"ArenaProgres\"", "\"MaxArenaReached\""})
            EXPECT_NE(savedWhenChanged.back().find(key), std::string::npos) << key;

        // A chest goes through the same save and event, so it adds a fifth snapshot.
        service.LogChest();
        EXPECT_EQ(service.Progress().ChestProgress.ChestProgress, 1);
        EXPECT_EQ(savedWhenChanged.size(), 5u);
    }

    TEST_F(BattleProgressTest, AFirstStartIsLockedAtRankZeroAndOnlyUnlockingTheArenaAnnouncesIt)
    {
        int unlocked = 0;
        const Engine::Delegate<void()> onUnlocked([&] { ++unlocked; });
        Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::ARENA_UNLOCKED, onUnlocked);
        // Must be added before Start, or the single load event would be missed.
        service.OnProgressLoaded().Add({static_cast<BattleProgressTest*>(this), &BattleProgressTest::Loaded});
        Start();
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0], &service.Progress());
        EXPECT_FALSE(service.Progress().ArenaProgres.Unlocked);
        EXPECT_EQ(service.ArenaRank(), 0);
        EXPECT_FALSE(Prefs::HasKey(BattleProgressService::PersistenceKey)) << "a new record waits for the next save";

        // Starting the arena lifts both ranks from 0 to 1 but publishes nothing, so the counter
        // stays at 0 until UnlockArena is called.
        service.StartArena();
        EXPECT_EQ(service.ArenaRank(), 1);
        EXPECT_EQ(service.MaxArenaReached(), 1);
        EXPECT_EQ(unlocked, 0);
        service.UnlockArena();
        EXPECT_EQ(unlocked, 1);
        EXPECT_TRUE(service.Progress().ArenaProgres.Unlocked);

        // These edits change the live record in place and save nothing by themselves. Finding 5 in
        // the store afterwards therefore shows that StartArena saved, and the unchanged ranks show
        // that it does not pull higher values down to 1.
        service.Progress().ArenaProgres.ArenaRank = 3;
        service.Progress().ArenaProgres.MaxArenaReached = 5;
        service.StartArena();
        EXPECT_EQ(service.ArenaRank(), 3);
        EXPECT_EQ(service.MaxArenaReached(), 5);
        EXPECT_NE(Prefs::GetString(BattleProgressService::PersistenceKey).find("\"MaxArenaReached\":5"),
                  std::string::npos)
            << "starting again changes nothing but still saves";
        // The delegate refers to a local counter, so it must not stay subscribed after the test
        // ends.
        Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::ARENA_UNLOCKED, onUnlocked);
    }

    TEST_F(BattleProgressTest, AStoredRecordBecomesTheLiveRecord)
    {
        // Stored before Start so that the load finds it. The record is partial, with most counters
        // left out, and must still load.
        Prefs::SetString(BattleProgressService::PersistenceKey,
                         R"({"BattlesWon":2,"ArenaProgres":{"Unlocked":true,"ArenaRank":2,"MaxArenaReached":3}})");
        Start();
        EXPECT_EQ(service.Progress().BattlesWon, 2);
        EXPECT_EQ(service.ArenaRank(), 2);
        EXPECT_EQ(service.MaxArenaReached(), 3);
        EXPECT_TRUE(service.Progress().ArenaProgres.Unlocked);
    }

    TEST_F(BattleProgressTest, AnUnreadableRecordIsKeptAsideAndTheStartGoesOnWithANewOne)
    {
        // The text is valid JSON, but BattlesWon holds a string where a number is needed, so
        // filling the record fails.
        const std::string stored = R"({"BattlesWon":"many"})";
        Prefs::SetString(BattleProgressService::PersistenceKey, stored);
        service.OnProgressLoaded().Add({static_cast<BattleProgressTest*>(this), &BattleProgressTest::Loaded});
        // The capture has to be in place before Start, because the message is logged during
        // loading.
        Engine::Log::ScopedCapture log;
        EXPECT_NO_THROW(Start());
        // A failed load still raises the loaded event once, now with a new locked record, so
        // listeners need no separate path for failure.
        EXPECT_EQ(loads.size(), 1u);
        EXPECT_EQ(service.ArenaRank(), 0);
        EXPECT_FALSE(service.Progress().ArenaProgres.Unlocked);
        EXPECT_TRUE(log.Contains("Cannot fill data from Battle_Progress int OnLoaded(data) method at"));
        // The original text is kept unchanged under a second key, so a later save of the new
        // record does not destroy it.
        EXPECT_EQ(Prefs::GetString("Battle_Progress_corrupt"), stored);
    }
} // namespace
