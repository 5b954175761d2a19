/*
 * Tests the goal chain through whole game starts, with recording or in-memory services behind it.
 * The Chain helper builds a new context, carries the saved record over and starts a chain on its
 * own scene object, so calling it twice in one test acts as a restart. Goals are finished by
 * raising the counter behind their condition and then claimed through ClaimActive. The tests then
 * check the active goal id, the entries, the ids of paid goals and the ranks asked of the reward
 * service.
 */
#include "QuestFixtures.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Quests/GoalViews.h"
#include "game/Quests/ZelvanGoalSystem.h"
#include "game/RecordsTesting/ChestRollsRecorder.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace QuestTests
{
    using Engine::Storage::Prefs;
    using Korvel::Framework::Core::Messages;
    using Korvel::Framework::Goals::GoalSystem;
    using Scripts::Runtime::Events::ChannelId;
    using Scripts::Runtime::Firebase::Testing::TestPersistenceContext;
    using Scripts::Runtime::Quests::ZelvanGoalSystem;

    // Shared setup for the chain tests. Quest ids are expected to run 1, 2, 3 in creation order,
    // because ClaimActive finds a quest's counter at index id - 1.
    class GoalChainTest : public ::testing::Test
    {
    protected:
        GoalChainTest()
        {
            // Starts from an empty message hub, so the handler added next is the only one
            // recording payments.
            Messages::Reset();
            Messages::Subscribe(ChannelId::REWARDS_ACQUIRED, [this](::Scripts::Events::RewardsAcquiredArgs* args)
                                { m_Paid.push_back(args->SourceId); });
            // The current rank and the highest arena differ on purpose: a result of 3 can only
            // come from the payment path and a result of 1 only from the preview path.
            m_Progress.State.ArenaProgres.ArenaRank = 1;
            m_Progress.State.ArenaProgres.MaxArenaReached = 3;
            m_Chest->Chest = std::make_shared<ZelvanChestType>();
            // One entry for each rank from 0 to 3, so both ranks used by the tests find a
            // definition.
            for (int32_t rank : {0, 1, 2, 3})
            {
                Scripts::Runtime::Rewards::RankRewardsDefinition entry;
                entry.Rank = rank;
                m_Chest->RankRewards.RankRewards.push_back(entry);
            }
        }
        // The handler registered in the constructor captures this, so it has to go before the
        // fixture does.
        ~GoalChainTest() override { Messages::Reset(); }

        using ZelvanChestType = Scripts::Runtime::Rewards::ZelvanRewardChest::RewardChest;

        std::shared_ptr<ZelvanGoal> Quest(int32_t id, bool recurring = false)
        {
            // Appends the quest's counter to m_Counters as a side effect. Inside a braced list the
            // calls run left to right, so Chain({Quest(1), Quest(2)}) puts the counters in id
            // order.
            auto goal = MakeQuest(id, 1, m_Counters.emplace_back(Engine::DataAsset::Create<CounterCondition>()));
            goal->IsRecuring = recurring;
            goal->SetRewardChest(Scripts::Runtime::Rewards::ZelvanRewardChestReference(m_Chest));
            return goal;
        }

        // A game start over the chain's saved record of the last one: a chain on a scene object
        // of its own, initialized with the context and started.
        ZelvanGoalSystem* Chain(const std::vector<std::shared_ptr<ZelvanGoal>>& goals, const char* name = "Chain")
        {
            std::string saved;
            // The record is carried over only if a context from an earlier start still exists. A
            // test that resets m_Context first therefore gets a chain without a saved record.
            if (m_Context != nullptr && Prefs::HasKey("Goal_Chain"))
                saved = Prefs::GetString("Goal_Chain");
            // Ends the old context before the new one is constructed. Assigning the new one
            // directly would build it while the old one still existed and destroy the old one
            // afterwards.
            m_Context.reset();
            m_Context = std::make_unique<TestPersistenceContext>();
            // Written back after the new context is created and before the chain initializes, so
            // the chain finds it when it loads.
            if (!saved.empty())
                Prefs::SetString("Goal_Chain", saved);
            m_Context->Start({TestPersistenceContext::Descriptor(&m_Progress),
                              TestPersistenceContext::Descriptor(&m_Rewards),
                              TestPersistenceContext::Descriptor(&m_Remote)});
            auto* chain = Engine::SceneObject::Create(name)->AddComponent<ZelvanGoalSystem>();
            chain->PersistentDataKey = "Goal_Chain";
            for (const auto& goal : goals)
                chain->Goals.emplace_back(goal);
            // Initialize comes first so that the services and the registered record are in place
            // when Init starts the chain.
            chain->Initialize(*m_Context);
            chain->Init();
            return chain;
        }

        // Finishes the active goal and claims it.
        void ClaimActive(ZelvanGoalSystem& chain)
        {
            auto active = chain.GetActive();
            // A fatal assertion leaves only this helper, not the calling test, and it requires a
            // function that returns void.
            ASSERT_NE(active, nullptr);
            m_Counters.at(static_cast<size_t>(active->Id() - 1))->Counter = 1;
            // Asked for again after the counter was raised, because this call reads the condition
            // and marks the goal finished; ProcessNextGoal does not advance past an unfinished
            // one.
            active = ZelvanGoalSystem::GetActiveGoal();
            chain.ProcessNextGoal(*active);
        }

        const Korvel::Framework::Goals::GoalDynamicValue& Entry(const ZelvanGoalSystem& chain, size_t index)
        {
            return chain.ActiveGoals.at(index);
        }

        // Declared first, so it exists before the chest asset below is created and is destroyed
        // after the other members.
        Engine::Testing::HeadlessRuntime m_Runtime;
        std::unique_ptr<TestPersistenceContext> m_Context;
        Scripts::Testing::InMemoryBattleProgress m_Progress;
        Scripts::Testing::ChestRollsRecorder m_Rewards;
        Scripts::Testing::FakeRemoteConfig m_Remote;
        std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest> m_Chest =
            Engine::DataAsset::Create<Scripts::Runtime::Rewards::ZelvanRewardChest>();
        // Has to be cleared before a test creates a second set of quests, or index id - 1 would
        // still point at the counters of the first set.
        std::vector<std::shared_ptr<CounterCondition>> m_Counters;
        std::vector<int32_t> m_Paid;
    };

    // Walks ids 1, 2, 3 and then -1, the value that stands for an ended chain.
    TEST_F(GoalChainTest, ClaimsWalkTheListAndPayAtTheHighestArenaReached)
    {
        auto* chain = Chain({Quest(1), Quest(2), Quest(3)});
        EXPECT_EQ(chain->ActiveGoal, 1);
        auto unfinished = ZelvanGoalSystem::GetActiveGoal();
        chain->ProcessNextGoal(*unfinished);
        EXPECT_EQ(chain->ActiveGoal, 1) << "an unfinished goal is not claimed";
        EXPECT_TRUE(m_Paid.empty());

        ClaimActive(*chain);
        EXPECT_EQ(chain->ActiveGoal, 2);
        EXPECT_TRUE(Entry(*chain, 0).IsFinished) << "a goal left behind stays finished";
        EXPECT_FALSE(Entry(*chain, 0).IsClaimed) << "the chain never marks claims";
        ClaimActive(*chain);
        EXPECT_EQ(chain->ActiveGoal, 3);

        int completed = 0;
        // Subscribed only before the last claim, so the count of 1 belongs to the step that ends
        // the chain.
        chain->OnGoalCompelted.Add([&completed](const void*, Korvel::Framework::Goals::GoalValue<ZelvanGoal>&)
                                   { ++completed; });
        ClaimActive(*chain);
        EXPECT_EQ(chain->ActiveGoal, -1) << "no recurring goal: the chain ends";
        EXPECT_EQ(ZelvanGoalSystem::GetActiveGoal(), nullptr);
        EXPECT_EQ(completed, 1);
        // Reads the stored record, not the live object, to show that the end of the chain was
        // saved as well.
        EXPECT_EQ(Engine::Reflect::FieldJson::FromJson<GoalSystem>(Prefs::GetString("Goal_Chain")).ActiveGoalId, -1);

        EXPECT_EQ(m_Paid, (std::vector<int32_t>{1, 2, 3}));
        EXPECT_EQ(m_Rewards.RolledRanks, (std::vector<int32_t>{3, 3, 3}));
        // The recorder notes the rank it is asked for and returns no entries, so the empty list
        // does not mean that no definition was found; the recorded rank 1 on the next line shows
        // that the service was reached.
        EXPECT_TRUE(chain->GetGoalPossibleRewards(*chain->Goals[0].Get()).empty());
        EXPECT_EQ(m_Rewards.PreviewedRanks, (std::vector<int32_t>{1})) << "previews at the current arena rank";
    }

    // After the third claim the list is used up and the next goal comes from the recurring ones.
    // Quest 3 was just claimed, which leaves 1 or 2, and the draw is repeated over twelve rounds
    // because a single one could avoid 3 by chance.
    TEST_F(GoalChainTest, PastTheListARecurringGoalIsDrawnNeverTheOneJustClaimed)
    {
        std::set<int32_t> drawn;
        for (int round = 0; round < 12; ++round)
        {
            // Dropping the context keeps the previous round's record from being carried over, so
            // each round starts again at quest 1.
            m_Context.reset();
            m_Counters.clear();
            auto* chain = Chain({Quest(1, true), Quest(2, true), Quest(3, true)});
            for (int claim = 0; claim < 3; ++claim)
                ClaimActive(*chain);
            drawn.insert(chain->ActiveGoal);
            EXPECT_FALSE(Entry(*chain, 2).IsFinished) << "the claimed goal starts over";
            // Removes this round's chain at once, so the next one does not have to take over from
            // it.
            Engine::DestroyNow(chain->Owner());
        }
        EXPECT_EQ(drawn.count(3), 0u);
        EXPECT_TRUE(
            std::includes(std::set<int32_t>{1, 2}.begin(), std::set<int32_t>{1, 2}.end(), drawn.begin(), drawn.end()));

        m_Context.reset();
        m_Counters.clear();
        // Quest 1 does not recur, so after quest 2 is claimed there is no other goal to draw and
        // the rule against repeating gives way.
        auto* alone = Chain({Quest(1), Quest(2, true)});
        ClaimActive(*alone);
        ClaimActive(*alone);
        EXPECT_EQ(alone->ActiveGoal, 2) << "the only recurring goal stays, cleared";
        EXPECT_FALSE(Entry(*alone, 1).IsFinished);
    }

    TEST_F(GoalChainTest, ASecondChainTakesOverFromTheFirst)
    {
        auto* first = Chain({Quest(1)}, "First");
        auto* second = Chain({Quest(1)}, "Second");
        // The takeover marks the first chain's object for destruction without deleting it at once,
        // so it can still be read here, where no frame has run in between.
        EXPECT_TRUE(first->Owner()->IsDestroyPending());
        EXPECT_EQ(ZelvanGoalSystem::Chain::Instance(), second);
    }

    // The engine starts a scene's chain before the context brings its services up, and a restart
    // takes the last game's services away: in neither case do the frames read the goals'
    // conditions, which would reach services that are not there.
    TEST_F(GoalChainTest, TheFramesReadTheConditionsOnlyWhileTheChainHasItsContext)
    {
        // Created without the Chain helper, so Initialize is never called and only the running
        // frames start it.
        auto* waiting = Engine::SceneObject::Create("Waiting")->AddComponent<ZelvanGoalSystem>();
        waiting->Goals.emplace_back(Quest(1));
        m_Counters.at(0)->Counter = 1;
        // The same number of frames is enough to finish the goal in the second half of the test,
        // so the unfinished entry here comes from the absent context and not from too short a
        // wait.
        m_Runtime.RunFrames(150);
        ASSERT_FALSE(waiting->ActiveGoals.empty());
        EXPECT_FALSE(Entry(*waiting, 0).IsFinished) << "not read before the context";
        Engine::DestroyNow(waiting->Owner());

        // Makes index 0 refer to the counter of the quest created on the next line.
        m_Counters.clear();
        auto* started = Chain({Quest(1)});
        m_Counters.at(0)->Counter = 1;
        m_Runtime.RunFrames(150);
        EXPECT_TRUE(Entry(*started, 0).IsFinished) << "read once a second with its context";
    }

    // A restart takes the context's services away before the next start's chain takes over:
    // the chain left behind reads no condition and pays nothing.
    TEST_F(GoalChainTest, AChainWhoseContextEndedReadsNoConditionAndPaysNothing)
    {
        auto* chain = Chain({Quest(1), Quest(2)});
        // Called directly while the fixture's context still exists, so the chain's own cleared
        // state is what stops it.
        chain->DeInitialize();
        EXPECT_FALSE(ZelvanGoalSystem::IsActive());
        m_Counters.at(0)->Counter = 1;
        // The active goal is still returned after the shutdown, but its condition is not read
        // although the counter is already 1.
        auto active = ZelvanGoalSystem::GetActiveGoal();
        ASSERT_NE(active, nullptr);
        EXPECT_FALSE(Entry(*chain, 0).IsFinished) << "its conditions are not read";
        chain->ProcessNextGoal(*active);
        EXPECT_TRUE(m_Paid.empty());
        // The quest has a chest, so the empty list comes from the cleared services.
        EXPECT_TRUE(chain->GetGoalPossibleRewards(*chain->Goals[0].Get()).empty());
    }

    // The first start saves a record for quests 1 and 2 with 2 active; the second start loads it
    // against a list that also holds 3. Claiming 2 then has to lead to 3 and not to the end of the
    // chain.
    TEST_F(GoalChainTest, AGoalAddedAfterASaveIsReachedInChainOrder)
    {
        auto* chain = Chain({Quest(1), Quest(2)});
        ClaimActive(*chain);
        EXPECT_EQ(chain->ActiveGoal, 2);
        Engine::DestroyNow(chain->Owner());

        m_Counters.clear();
        auto first = Quest(1), second = Quest(2), added = Quest(3);
        chain = Chain({first, second, added});
        ASSERT_EQ(chain->ActiveGoals.size(), 3u);
        // The counter of the new quest 1 was never raised, so the finished flag can only come from
        // the saved record.
        EXPECT_TRUE(Entry(*chain, 0).IsFinished) << "saved entries keep their values";
        EXPECT_EQ(Entry(*chain, 2).Id, 3);
        ClaimActive(*chain);
        EXPECT_EQ(chain->ActiveGoal, 3);
        EXPECT_NE(ZelvanGoalSystem::GetActiveGoal(), nullptr);
    }

    TEST_F(GoalChainTest, TheChainsBarShowsTheActiveGoalAndHidesOnceTheChainHasEnded)
    {
        auto* chain = Chain({Quest(1)});
        auto* bar = Engine::SceneObject::Create("Bar")->AddComponent<Scripts::Runtime::Quests::ZelvanGoalFillBar>();
        bar->Label = Engine::SceneObject::Create("Label", bar->Owner())->AddComponent<Engine::UI::Text>();
        bar->UpdateGoal();
        EXPECT_TRUE(bar->Owner()->ActiveSelf());
        EXPECT_EQ(bar->Label->GetText(), "Quest 1");
        EXPECT_EQ(bar->activeGoal, 1);

        // The only quest does not recur, so claiming it ends the chain and leaves the bar nothing
        // to show.
        ClaimActive(*chain);
        bar->UpdateGoal();
        EXPECT_FALSE(bar->Owner()->ActiveSelf());
    }
} // namespace QuestTests
