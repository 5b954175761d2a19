/*
 * Checks that the video reward manager gives each portion a different chest and makes fewer
 * portions when there are not enough chests. The fixture starts the timers, fills a fake catalogue
 * with three chests and registers the services in a fake context. A helper then creates a manager
 * on a scene object, runs its start-up and returns the chest ids it chose. Both runs in the test
 * share the same storage and timers, so the helper keeps them apart by key.
 */
#include "game/Rewards/TimedRewards/VideoRewardPortionManager.h"

#include "RewardsFakes.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/Timers/ZelvanTimeComponentsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Scripts::Runtime::Rewards::TimedRewards;
using Scripts::Runtime::Rewards::ZelvanRewardChestReference;

namespace
{
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // A catalogue that knows only its video chests.
    class VideoChests final : public Scripts::Runtime::Rewards::IRewardChestDefinitions
    {
    public:
        std::vector<ZelvanRewardChestReference> Chests;

        // The lookups that have nothing to do with video chests answer null or false, so the video
        // list is the only source of chests in this test.
        const ZelvanRewardChestReference* GetZelvanChest(int32_t) const override { return nullptr; }
        const ZelvanRewardChestReference* GetByType(const RewardChestType&) const override { return nullptr; }
        bool DoubleRewardsAvailable(const RewardChestType*) const override { return false; }
        std::vector<const ZelvanRewardChestReference*> GetVideoRewards() const override
        {
            // The result points into the Chests vector. Adding chests while such pointers are held
            // could move the elements and leave the pointers invalid, so the fixture fills the
            // vector before any manager exists.
            std::vector<const ZelvanRewardChestReference*> chests;
            for (const auto& chest : Chests)
                chests.push_back(&chest);
            return chests;
        }
        const ZelvanRewardChestReference* GetBattleChest(Scripts::Runtime::Arena::IBattleProgressService&) override
        {
            return nullptr;
        }
        bool IsSLotChest(const RewardChest*) const override { return false; }
    };

    class VideoRewardPortionManagerTest : public ::testing::Test
    {
    protected:
        VideoRewardPortionManagerTest()
        {
            // The timers are initialised and started before they are registered, so a manager
            // started later finds them already running.
            timers.Initialize();
            timers.OnStart();
            auto type = RewardsTests::ChestType("Video");
            // The three ids differ while the type is shared, so a repeated chest would show up as
            // a repeated id.
            for (int32_t id : {11, 12, 13})
                catalogue.Chests.emplace_back(RewardsTests::Chest("Chest" + std::to_string(id), id, type));
            // The configuration and the context receive addresses of fixture members, so these
            // must outlive each manager. The helper below ensures that by destroying its object
            // before it returns.
            configuration.Chests = &catalogue;
            context.DependencyManager().Register(std::vector<Descriptor>{{&persistence}, {&timers}, {&configuration}});
        }

        std::vector<int32_t> Paid(int32_t portions)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("VideoChests");
            auto* manager = object->AddComponent<VideoRewardPortionManager>();
            // The key includes the number of portions, giving "Video_Chest_Portions_3" and
            // "Video_Chest_Portions_5". With one common key the second run could pick up what the
            // first had stored. Key and count are set before Initialize and OnStart, which build
            // the portions from them.
            manager->PersistentKey = "Video_Chest_Portions_" + std::to_string(portions);
            manager->PortionsCount = portions;
            manager->Initialize(context);
            manager->OnStart();
            std::vector<int32_t> paid;
            for (const auto& portion : manager->Portions())
                paid.push_back(portion->RewardId);
            // Sorting takes the order of the choice out of the comparison: the test asks which
            // chests are paid, not which portion pays which.
            std::sort(paid.begin(), paid.end());
            // The ids have been copied out by now, so the manager can go at once and does not stay
            // alive beside the next one.
            Engine::DestroyNow(object);
            return paid;
        }

        // Members are built from top to bottom and destroyed in reverse. The order matters here:
        // the persistence manager uses the storage's factory, and the timers take the addresses of
        // the clock and the persistence manager.
        Engine::Testing::HeadlessRuntime runtime;
        Korvel::Framework::Testing::ManualClock clock;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext storage;
        Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration persistence{storage.Factory};
        Scripts::Runtime::Timers::ZelvanTimeComponentsManager timers{&clock, &persistence, "Timers", "Timers_Old"};
        VideoChests catalogue;
        Scripts::Testing::FakeConfiguration configuration;
        Scripts::Testing::FakeGameContext context;
    };

    TEST_F(VideoRewardPortionManagerTest, EachPortionPaysADifferentVideoChestAndTheListStopsWhenTheyRunOut)
    {
        EXPECT_EQ(Paid(3), (std::vector<int32_t>{11, 12, 13}));
        EXPECT_EQ(Paid(5), (std::vector<int32_t>{11, 12, 13})) << "five portions, three chests";
    }
} // namespace
