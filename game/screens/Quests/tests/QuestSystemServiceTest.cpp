/*
 * Runs the daily, weekly and monthly quest service, and its battle pass counterpart, through
 * start, update, claim, save and restart. All quests read one shared counter, so a single value
 * finishes some and leaves others by target. Start() plays a game start: it carries the saved
 * texts into a new context, builds a new service and lets the container initialize and start it.
 * Finished quests are recorded twice, from the global message channel and from the service's own
 * event, so tests can check both the period name and the sending system.
 */
#include "QuestFixtures.h"

#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"
#include "framework/Core/Messages.h"
#include "framework/Testing/ManualClock.h"
#include "game/Events/ChannelId.h"
#include "game/Events/QuestFinishedArgs.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Quests/GoalConditions/ProgressGoalConditions.h"
#include "game/Quests/ZelvanQuestSystemService.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"

#include <gtest/gtest.h>

#include <map>

namespace QuestTests
{
    using Engine::Storage::Prefs;
    using Korvel::Framework::Core::Messages;
    using Korvel::Framework::Goals::GoalValue;
    using Korvel::Framework::Goals::TimedGoalData;
    using Scripts::Runtime::Events::ChannelId;
    using Scripts::Runtime::Events::QuestFinishedArgs;
    using Scripts::Runtime::Firebase::Testing::TestPersistenceContext;
    using Scripts::Runtime::Quests::IZelvanQuestSystem;
    using Scripts::Runtime::Quests::ZelvanQuestSystem;
    using Scripts::Runtime::Quests::ZelvanQuestSystemService;

    // Messages is global state, so it is reset before subscribing and again in the destructor.
    // Otherwise the handler, which captures this, would outlive the fixture.
    class QuestSystemServiceTest : public ::testing::Test
    {
    protected:
        QuestSystemServiceTest()
        {
            Messages::Reset();
            Messages::Subscribe(ChannelId::QUEST_FINISHED, [this](QuestFinishedArgs* args)
                                { m_Announced.push_back(args->QuestType + " " + std::to_string(args->Quest->Id())); });
        }
        ~QuestSystemServiceTest() override { Messages::Reset(); }

        // A game start over the saved data of the last one: the container initializes and starts
        // the service.
        std::unique_ptr<ZelvanQuestSystemService> Start()
        {
            // The saved texts are copied out before the old context goes and written back into the
            // new one, so progress survives the swap. On the first call there is no context,
            // nothing is read, and the sets start fresh.
            std::map<std::string, std::string> saved;
            for (const char* key : {"Daily_Quests", "Weekly_Quests", "Monthly_Quests"})
                if (m_Context != nullptr && Prefs::HasKey(key))
                    saved[key] = Prefs::GetString(key);
            // Ends the old context before the new one is created; assigning directly would have
            // both alive for a moment.
            m_Context.reset();
            m_Context = std::make_unique<TestPersistenceContext>();
            for (const auto& [key, text] : saved)
                Prefs::SetString(key, text);
            // The settings are shared by all starts but the systems are new each time, so the
            // state of a quest comes from the saved text.
            auto service = std::make_unique<ZelvanQuestSystemService>(std::make_shared<ZelvanQuestSystem>(m_Daily),
                                                                      std::make_shared<ZelvanQuestSystem>(m_Weekly),
                                                                      std::make_shared<ZelvanQuestSystem>(m_Monthly));
            // Attached before the container starts the service, so quests finishing during the
            // start would be recorded too.
            service->OnGoalFinished().Add([this](const void* sender, GoalValue<ZelvanGoal>& goal)
                                          { m_Senders.emplace_back(sender, goal.Id()); });
            m_Context->Start({TestPersistenceContext::Descriptor(&m_Clock),
                              TestPersistenceContext::Descriptor(&m_Remote),
                              TestPersistenceContext::Descriptor(service.get())});
            return service;
        }

        static std::vector<int32_t> Ids(const IZelvanQuestSystem& system)
        {
            std::vector<int32_t> ids;
            for (const auto& goal : system.ActiveGoals())
                ids.push_back(goal->Id());
            return ids;
        }

        Korvel::Framework::Testing::ManualClock m_Clock;
        Scripts::Testing::FakeRemoteConfig m_Remote;
        // Must stay declared above the three sets: their initializers copy this pointer, and
        // members are initialized in declaration order.
        std::shared_ptr<CounterCondition> m_Wins = Engine::DataAsset::Create<CounterCondition>();
        // With the counter at 3, quests 1 and 11 are finished, while 2 and 21 need 5 and 9. At 9,
        // all four are. Quest 2 is the only adventure-only one.
        std::shared_ptr<ZelvanGoalSettings> m_Daily =
            MakeQuestSet("Daily_Quests", {MakeQuest(1, 2, m_Wins), MakeQuest(2, 5, m_Wins, true)});
        std::shared_ptr<ZelvanGoalSettings> m_Weekly = MakeQuestSet("Weekly_Quests", {MakeQuest(11, 2, m_Wins)});
        std::shared_ptr<ZelvanGoalSettings> m_Monthly = MakeQuestSet("Monthly_Quests", {MakeQuest(21, 9, m_Wins)});
        std::unique_ptr<TestPersistenceContext> m_Context;
        std::vector<std::string> m_Announced;
        std::vector<std::pair<const void*, int32_t>> m_Senders;
    };

    // The counter stays at 3 for both updates. The second, at a later frame, evaluates the same
    // finished quests and must not announce them again.
    TEST_F(QuestSystemServiceTest, EachFinishedQuestIsAnnouncedOnceWithItsPeriodAndSystem)
    {
        auto service = Start();
        EXPECT_TRUE(service->IsActive());
        m_Wins->Counter = 3;
        service->OnUpdate();
        m_Clock.Frame = 5;
        service->OnUpdate();
        EXPECT_EQ(m_Announced, (std::vector<std::string>{"Daily 1", "Weekly 11"}));
        ASSERT_EQ(m_Senders.size(), 2u);
        // Senders arrive as const void pointers, so they are compared with the Identity of the
        // system. The address of the interface reference need not be the same value.
        EXPECT_EQ(m_Senders[0].first, ZelvanQuestSystem::Identity(service->DailyQuests()));
        EXPECT_EQ(m_Senders[1].first, ZelvanQuestSystem::Identity(service->WeeklyQuests()));
    }

    // Each set is stored as its own entry with one value per quest. After the restart the claim on
    // quest 1 can only have been read back, because the second session claims nothing.
    TEST_F(QuestSystemServiceTest, TheThreeSetsAreSavedUnderTheirKeysAndReadBackAtTheNextStart)
    {
        {
            auto service = Start();
            m_Wins->Counter = 3;
            service->OnUpdate();
            auto& daily = service->DailyQuests();
            EXPECT_TRUE(daily.ClaimGoal(*daily.ActiveGoals()[0]));
            m_Context->Manager.SaveAll();
        }
        for (const char* key : {"Daily_Quests", "Weekly_Quests", "Monthly_Quests"})
            EXPECT_EQ(Engine::Reflect::FieldJson::FromJson<TimedGoalData>(Prefs::GetString(key)).GoalValues.size(),
                      key[0] == 'D' ? 2u : 1u)
                << key;

        auto service = Start();
        EXPECT_TRUE(service->DailyQuests().ActiveGoals()[0]->Value.IsClaimed);
        EXPECT_TRUE(service->WeeklyQuests().ActiveGoals()[0]->Value.IsFinished);
        EXPECT_FALSE(service->MonthlyQuest().ActiveGoals()[0]->Value.IsFinished);
    }

    // Three starts in a row: the first has no save and keeps quest 2 despite the switch, the
    // second rebuilds the set from its save and drops it, and the third, with adventures on, adds
    // it back without its progress.
    TEST_F(QuestSystemServiceTest, AdventureOnlyQuestsLeaveASetRebuiltWithAdventuresOffAndComeBackFresh)
    {
        m_Remote.Record.AdventureEnabled = false;
        {
            auto service = Start();
            EXPECT_EQ(Ids(service->DailyQuests()), (std::vector<int32_t>{1, 2})) << "a fresh set keeps them";
            m_Wins->Counter = 9;
            service->OnUpdate();
            EXPECT_TRUE(service->DailyQuests().ActiveGoals()[1]->Value.IsFinished);
            m_Context->Manager.SaveAll();
        }
        {
            auto service = Start();
            EXPECT_EQ(Ids(service->DailyQuests()), (std::vector<int32_t>{1}));
            // Stores the set without quest 2, so the third start finds no value for it and has to
            // create one.
            m_Context->Manager.SaveAll();
        }
        m_Remote.Record.AdventureEnabled = true;
        auto service = Start();
        EXPECT_EQ(Ids(service->DailyQuests()), (std::vector<int32_t>{1, 2}));
        // The counter still stands at 9, above the target of 5, so this checks that the old finish
        // is not carried over. Quest 1 was in every save and stays finished.
        EXPECT_FALSE(service->DailyQuests().ActiveGoals()[1]->Value.IsFinished) << "its progress was not kept";
        EXPECT_TRUE(service->DailyQuests().ActiveGoals()[0]->Value.IsFinished);
    }

    // The condition counts claims made in the current daily period: 0 while both quests are merely
    // finished, 2 after both claims, and 0 again after the reset.
    TEST_F(QuestSystemServiceTest, TheClaimedDailyQuestsCountFallsToZeroAtTheReset)
    {
        auto service = Start();
        auto claimed = Engine::DataAsset::Create<Scripts::Game::GoalConditions::DailyGoalsFinishedCondition>();
        // Needs the context that Start() created, so it cannot be initialized any earlier.
        claimed->Initialize(*m_Context);
        m_Wins->Counter = 9;
        service->OnUpdate();
        auto& daily = service->DailyQuests();
        EXPECT_EQ(claimed->GetGoalConditionValue(), 0) << "finished is not claimed";
        daily.ClaimGoal(*daily.ActiveGoals()[0]);
        daily.ClaimGoal(*daily.ActiveGoals()[1]);
        EXPECT_EQ(claimed->GetGoalConditionValue(), 2);

        // One and a half days outlasts the one-day reset interval, and the reset takes effect in
        // the update that follows.
        m_Clock.Advance(Engine::TimeSpan::FromDays(1.5));
        m_Clock.Frame = 10;
        service->OnUpdate();
        EXPECT_EQ(claimed->GetGoalConditionValue(), 0);
    }

    // Builds its own context, since Start() creates the other service. The pass becomes active
    // only with its first OnUpdate, and claims reach listeners with the system that sent them.
    TEST_F(QuestSystemServiceTest, TheBattlePassStartsAtItsFirstUpdateAndRelaysClaimsWithoutAnnouncing)
    {
        using Scripts::Runtime::Quests::BattlePassQuestSystemService;
        m_Context = std::make_unique<TestPersistenceContext>();
        auto daily = MakeQuestSet("Pass_Daily", {MakeQuest(31, 2, m_Wins)});
        auto weekly = MakeQuestSet("Pass_Weekly", {MakeQuest(41, 2, m_Wins)});
        auto season = MakeQuestSet("Pass_Season", {MakeQuest(51, 2, m_Wins)});
        BattlePassQuestSystemService pass(std::make_shared<ZelvanQuestSystem>(daily),
                                          std::make_shared<ZelvanQuestSystem>(weekly),
                                          std::make_shared<ZelvanQuestSystem>(season));
        std::vector<std::pair<std::string, int32_t>> claimed;
        // Translates the sender into its period name at once, which shows that the relayed event
        // still carries the original system and not the pass itself.
        pass.OnGoalClaimed().Add([&claimed, &pass](const void* sender, GoalValue<ZelvanGoal>& goal)
                                 { claimed.emplace_back(pass.QuestType(sender), goal.Id()); });
        auto& services = m_Context->Services();
        services.Register(TestPersistenceContext::Descriptor(&m_Clock));
        services.Register(TestPersistenceContext::Descriptor(&m_Remote));
        services.Register(TestPersistenceContext::Descriptor(&pass));
        services.Initialize();
        EXPECT_FALSE(pass.IsActive()) << "initialized, not started";
        pass.OnUpdate();
        EXPECT_TRUE(pass.IsActive()) << "the first update starts the quests";
        // The container's start listens to the systems; the quests are not started twice.
        services.Start();

        // Meets the target of 2 in all three sets, so the empty announcement list below is tested
        // against quests that really did finish.
        m_Wins->Counter = 3;
        pass.OnUpdate();
        m_Clock.Frame = 5;
        pass.OnUpdate();
        auto& weeklyQuests = pass.WeeklyQuests();
        ASSERT_FALSE(weeklyQuests.ActiveGoals().empty());
        ASSERT_TRUE(weeklyQuests.ClaimGoal(*weeklyQuests.ActiveGoals()[0]));
        EXPECT_EQ(claimed, (std::vector<std::pair<std::string, int32_t>>{{"Weekly", 41}}));
        EXPECT_TRUE(m_Announced.empty()) << "the battle pass announces nothing";
        // Any pointer that is not one of its systems gives an empty name; the address of a local
        // vector serves as such a stranger.
        EXPECT_EQ(pass.QuestType(&claimed), "");
        EXPECT_EQ(pass.QuestType(ZelvanQuestSystem::Identity(pass.SeasonQuests())), "Season");
    }
} // namespace QuestTests
