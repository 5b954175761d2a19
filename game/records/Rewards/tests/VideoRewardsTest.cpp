/*
 * Runs a video rewards manager and a bare portion holder through simulated game runs and checks
 * what survives between them. A run is a Session or HolderRun with new managers built over the
 * fixture's one storage, so state reaches the next run only if it was saved before. Within a
 * session, claiming a portion starts a named timer, Tick updates the timers manager, and a portion
 * that becomes available again reports its index to AvailableEvents. Time passes by advancing the
 * shared clock, either between runs or inside one.
 */
#include "game/Rewards/TimedRewards/VideoRewardsManager.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Timers/ZelvanTimeComponentsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Scripts::Runtime::Rewards::TimedRewards;
using Engine::TimeSpan;

namespace
{
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // The fixture passes ids 10, 20 and 30, which cannot be mistaken for the positions 0, 1 and 2
    // that timers and events use.
    std::shared_ptr<VideoRewardDefinition> Definition(int32_t id, TimeSpan cooldown)
    {
        auto definition = std::make_shared<VideoRewardDefinition>();
        definition->SetId(id);
        definition->PortionInterval = cooldown;
        return definition;
    }

    // A portion list over the holder base that records what it was asked to build.
    class RecordingHolder final : public Engine::Behaviour<RecordingHolder, RewardPortionDataHolder<RewardPortion>>
    {
    public:
        std::vector<int32_t> LoadedIndexes;
        // Counts calls only. CreatePortions adds no portion here, so the list stays empty after
        // it.
        int32_t Created = 0;

    protected:
        void CreatePortions() override { ++Created; }
        // Copies just the index and reward id from the saved record; the flags of the new portion
        // keep their defaults. The data pointer must not be null.
        std::shared_ptr<RewardPortion> LoadPortion(int32_t index, const RewardPortionData* data) override
        {
            LoadedIndexes.push_back(index);
            auto portion = std::make_shared<RewardPortion>();
            portion->Index = index;
            portion->RewardId = data->RewardId;
            return portion;
        }
    };

    // One run of the game: a persistence manager, the timers manager and the video rewards over
    // the same stored data as the runs before it.
    struct Session
    {
        // The timers are started and both services registered before the rewards manager is
        // initialized with the context. The definitions are read here, so a later change to the
        // fixture's list affects only sessions started after it.
        Session(Scripts::Runtime::Firebase::Testing::TestPersistenceContext& storage,
                Korvel::Framework::Testing::ManualClock& clock,
                const std::vector<std::shared_ptr<VideoRewardDefinition>>& definitions)
            : Persistence(storage.Factory), Timers(&clock, &Persistence, "Timers", "Timers_Old")
        {
            Timers.Initialize();
            Timers.OnStart();
            Context.DependencyManager().Register(std::vector<Descriptor>{{&Persistence}, {&Timers}});
            Object = Engine::SceneObject::Create("VideoRewards");
            Rewards = Object->AddComponent<VideoRewardsManager>();
            // The same key in each session lets a new run find the record written by an earlier
            // one.
            Rewards->PersistentKey = "Video_Rewards";
            for (const auto& definition : definitions)
                Rewards->RewardDefinitions.emplace_back(definition);
            // Subscribed before Initialize and OnStart, so an event raised during start-up would
            // be recorded too. The handler holds this session's address, so a session must stay
            // where it was built.
            Rewards->OnVideoRewardAvailable().Add({this, &Session::Available});
            Rewards->Initialize(Context);
            Rewards->OnStart();
        }
        // The body runs before the members are destroyed, so the rewards manager shuts down while
        // the timers, persistence and context still exist. It calls no Save itself.
        ~Session()
        {
            Rewards->DeInitialize();
            Engine::DestroyNow(Object);
        }
        // The game's save point, then the end of the run.
        void Save()
        {
            // Portions and timers are saved by separate calls; a test can make just the first one
            // to lose the timers.
            Rewards->Save();
            Timers.Save();
        }
        void Tick(Korvel::Framework::Testing::ManualClock& clock)
        {
            // Moves the frame value on before the update. The minutes that cooldowns need come
            // from Advance in the tests.
            clock.Frame += 0.2f;
            Timers.OnUpdate();
        }
        void Available(const void*, VideoRewardWithDelayPortion& portion) { AvailableEvents.push_back(portion.Index); }

        // Declared before Timers, which is constructed with its address and must be destroyed
        // first.
        Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration Persistence;
        Scripts::Runtime::Timers::ZelvanTimeComponentsManager Timers;
        Scripts::Testing::FakeGameContext Context;
        Engine::SceneObject* Object = nullptr;
        VideoRewardsManager* Rewards = nullptr;
        std::vector<int32_t> AvailableEvents;
    };

    class VideoRewardsTest : public ::testing::Test
    {
    protected:
        // Sessions share the storage and clock, so a second call acts as the next launch of the
        // same game.
        std::unique_ptr<Session> Start() { return std::make_unique<Session>(storage, clock, definitions); }

        Engine::Testing::HeadlessRuntime runtime;
        Korvel::Framework::Testing::ManualClock clock;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext storage;
        std::vector<std::shared_ptr<VideoRewardDefinition>> definitions{Definition(10, TimeSpan::FromHours(1)),
                                                                        Definition(20, TimeSpan::FromHours(1)),
                                                                        Definition(30, TimeSpan::FromHours(1))};
    };

    TEST_F(VideoRewardsTest, AFirstStartMakesOneAvailablePortionPerDefinitionWithoutTimers)
    {
        auto session = Start();
        const auto& portions = session->Rewards->Portions();
        // Stops the test on a wrong size, before the positions below are read.
        ASSERT_EQ(portions.size(), 3u);
        for (size_t i = 0; i < portions.size(); ++i)
        {
            EXPECT_EQ(portions[i]->Index, static_cast<int32_t>(i));
            // A new portion counts as expired but not claimed: it is available without ever having
            // had a cooldown.
            EXPECT_TRUE(portions[i]->Expired);
            EXPECT_FALSE(portions[i]->Claimed);
            EXPECT_FALSE(portions[i]->HasTimerRunning());
            EXPECT_EQ(session->Timers.GetTimer(VideoRewardsManager::TimerIdentification(static_cast<int32_t>(i))),
                      nullptr);
        }
        // Looks up by reward id, not position: id 20 belongs to the second definition, so it
        // yields portions[1], and the unknown id 99 yields null.
        EXPECT_EQ(session->Rewards->GetPortion(20), portions[1].get());
        EXPECT_EQ(session->Rewards->GetPortion(99), nullptr);
        EXPECT_EQ(session->Rewards->ChestRewardPortion(), portions[0].get());
        // Positions past the list answer none instead of reading beyond it.
        EXPECT_EQ(session->Rewards->ResourceRewardPortion(), nullptr);
        EXPECT_EQ(session->Rewards->SkillBooksRewardPortion(), nullptr);
    }

    TEST_F(VideoRewardsTest, AClaimedPortionCoolsDownAcrossARestartAndComesBackOnceWithTheEvent)
    {
        {
            auto session = Start();
            session->Rewards->ClaimPortion(*session->Rewards->GemsRewardPortion());
            EXPECT_TRUE(session->Rewards->GemsRewardPortion()->Claimed);
            EXPECT_FALSE(session->Rewards->GemsRewardPortion()->Expired);
            // The timer's name ends in the portion's position, 1 for gems, and not in its reward
            // id 20.
            EXPECT_NE(session->Timers.GetTimer("VideoRewardPortion1"), nullptr);
            session->Save();
        }
        // Half of the one-hour cooldown passes while no session exists, so the next run should
        // find about 30 minutes left.
        clock.Advance(TimeSpan::FromMinutes(30));
        auto session = Start();
        VideoRewardWithDelayPortion* gems = session->Rewards->GemsRewardPortion();
        session->Tick(clock);
        EXPECT_TRUE(gems->Claimed);
        EXPECT_FALSE(gems->Expired);
        EXPECT_NEAR(gems->TimeRemaining.TotalMinutes(), 30, 0.5);
        EXPECT_TRUE(session->AvailableEvents.empty());

        // 30 and 31 minutes make 61, just past the 60-minute cooldown.
        clock.Advance(TimeSpan::FromMinutes(31));
        session->Tick(clock);
        // The second tick would add another event if an expired portion were reported more than
        // once.
        session->Tick(clock);
        EXPECT_TRUE(gems->Expired);
        EXPECT_FALSE(gems->Claimed);
        EXPECT_EQ(session->AvailableEvents, std::vector<int32_t>{1});
    }

    TEST_F(VideoRewardsTest, AClaimedPortionWhoseTimerWasLostIsAvailableAgain)
    {
        {
            auto session = Start();
            session->Rewards->ClaimPortion(*session->Rewards->ChestRewardPortion());
            // Only the portions are written; the timers' record is lost.
            session->Rewards->Save();
        }
        auto session = Start();
        EXPECT_TRUE(session->Rewards->ChestRewardPortion()->Expired);
        // Start-up without a timer marks the portion expired but leaves Claimed set, whereas a
        // timer running out during a session clears it.
        EXPECT_TRUE(session->Rewards->ChestRewardPortion()->Claimed);
        EXPECT_FALSE(session->Rewards->ChestRewardPortion()->HasTimerRunning());
    }

    TEST_F(VideoRewardsTest, DefinitionsAddedOrRemovedAfterASaveKeepTheSavedPortionsInOrder)
    {
        {
            auto session = Start();
            session->Rewards->ClaimPortion(*session->Rewards->ChestRewardPortion());
            session->Save();
        }
        // Three portions are saved and four definitions now exist, so the new one goes to position
        // 3 with reward id 40, and the claim at position 0 is kept.
        definitions.push_back(Definition(40, TimeSpan::FromHours(1)));
        {
            auto session = Start();
            const auto& portions = session->Rewards->Portions();
            ASSERT_EQ(portions.size(), 4u);
            EXPECT_TRUE(portions[0]->Claimed);
            EXPECT_EQ(portions[3]->Index, 3);
            EXPECT_EQ(portions[3]->RewardId, 40);
            EXPECT_TRUE(portions[3]->Expired);
            session->Save();
        }
        // A shorter list drops the saved portions that have no definition left.
        definitions.resize(2);
        auto session = Start();
        // Four portions were saved but two definitions remain, so positions 0 and 1 survive.
        ASSERT_EQ(session->Rewards->Portions().size(), 2u);
        EXPECT_TRUE(session->Rewards->Portions()[0]->Claimed);
    }

    // A holder of its own run over the shared stored data.
    struct HolderRun
    {
        // Needs only persistence, no timers. It stops after Initialize, leaving each test block to
        // call OnLoadSuccessful or OnStart itself.
        explicit HolderRun(Scripts::Runtime::Firebase::Testing::TestPersistenceContext& storage)
            : Persistence(storage.Factory)
        {
            Context.DependencyManager().Register(std::vector<Descriptor>{{&Persistence}});
            Object = Engine::SceneObject::Create("Holder");
            Holder = Object->AddComponent<RecordingHolder>();
            Holder->PersistentKey = "Portions_Test";
            Holder->Initialize(Context);
        }
        ~HolderRun() { Engine::DestroyNow(Object); }

        Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration Persistence;
        Scripts::Testing::FakeGameContext Context;
        Engine::SceneObject* Object = nullptr;
        RecordingHolder* Holder = nullptr;
    };

    TEST_F(VideoRewardsTest, TheHolderRebuildsSavedPortionsInSavedOrderAndAnEmptyListCreatesThem)
    {
        {
            HolderRun run(storage);
            auto saved = std::make_shared<TimedRewardsData>();
            // Each entry begins with index and reward id. The indexes 7, 2, 5 are out of order, so
            // sorting them or renumbering by position would fail the checks.
            saved->Portions = {{7, 70, false, false, false}, {2, 20, true, false, false}, {5, 50, false, true, false}};
            run.Holder->OnLoadSuccessful(saved);
            EXPECT_EQ(run.Holder->LoadedIndexes, (std::vector<int32_t>{7, 2, 5}));
            run.Holder->Save();
        }
        {
            HolderRun run(storage);
            // Here the list comes from storage: OnStart rebuilds the portions saved by the
            // previous run and has no need of CreatePortions.
            run.Holder->OnStart();
            EXPECT_EQ(run.Holder->LoadedIndexes, (std::vector<int32_t>{7, 2, 5}));
            EXPECT_EQ(run.Holder->Portions()[1]->RewardId, 20);
            EXPECT_EQ(run.Holder->Created, 0);
            run.Holder->SetPortions({});
            run.Holder->Save();
        }
        HolderRun run(storage);
        run.Holder->OnStart();
        EXPECT_TRUE(run.Holder->Portions().empty());
        // A saved but empty list is treated like no portions, so CreatePortions runs once.
        EXPECT_EQ(run.Holder->Created, 1);
    }
} // namespace
