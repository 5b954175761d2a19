/*
 * Loads the real chest and battle reward content and checks that its parts agree with each other
 * and pay out as expected. The fixture registers the asset types, points the catalog at the
 * content folder and loads the chest catalogue, the chest definitions and the reward table. The
 * tests then drive these with a fake battle progress, whose rank, number of wins and chest counter
 * decide which chest comes next. Asking for a battle chest can move that counter, so the order and
 * number of calls matter. A change to the content can make these tests fail without any change to
 * the code.
 */
#include "RewardsFakes.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Currencies/CurrencyEvents.h"
#include "game/Arena/ArenaRankConfiguration.h"
#include "game/Rewards/BattleRewardConfig.h"
#include "game/Rewards/ChestDefinitions.h"
#include "game/Rewards/ChestRewardsSetup.h"
#include "game/Rewards/CurrencyRewardSetup.h"
#include "game/Rewards/IRewardsTarget.h"
#include "game/Rewards/RewardAssetTypes.h"
#include "game/Rewards/RewardsSetupCollection.h"
#include "game/Rewards/ZelvanRewardChestCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace RewardsTests;
using Scripts::Runtime::Rewards::BattleRewardConfig;
using Scripts::Runtime::Rewards::ChestDefinitions;
using Scripts::Runtime::Rewards::ZelvanRewardChestCatalogue;
using Scripts::Runtime::Rewards::ZelvanRewardChestReference;

namespace
{
    // The shipped chests, their catalogue and the battle reward table, loaded as the game loads them.
    class ShippedChestsTest : public ::testing::Test
    {
    protected:
        ShippedChestsTest()
        {
            // The types are registered and the content root is set before the first load, since
            // the loads below depend on both. Each cast gives null if the asset is not of the
            // expected type, so tests check a pointer before they rely on it.
            Korvel::Framework::Currencies::RegisterCurrencyTypes();
            Engine::DataAssetTypes::Register<Scripts::Runtime::Arena::ArenaRankConfiguration>("ArenaRankConfiguration");
            Scripts::Runtime::Rewards::RegisterRewardAssetTypes();
            catalog.SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
            catalogue = std::dynamic_pointer_cast<ZelvanRewardChestCatalogue>(
                catalog.LoadPinned("assets/chests/ChestCatalogue"));
            definitions =
                std::dynamic_pointer_cast<ChestDefinitions>(catalog.LoadPinned("assets/chests/ChestDefinitions"));
            table =
                std::dynamic_pointer_cast<BattleRewardConfig>(catalog.LoadPinned("assets/rewards/BattleRewardConfig"));
        }
        ~ShippedChestsTest() override
        {
            // The catalogue instance and the type registry are static and outlive the fixture.
            // They are reset in the destructor body, which runs before the members, including the
            // runtime, are destroyed. The next test's constructor registers everything again.
            ZelvanRewardChestCatalogue::ResetInstance();
            Engine::Reflect::TypeRegistry::Reset();
        }

        // The names of the next battle chests.
        std::vector<std::string> NextChests(int count)
        {
            std::vector<std::string> names;
            for (int i = 0; i < count; ++i)
            {
                // The progress object is passed in and may be changed by the call, so repeated
                // calls step through the chest cycle and do not return the same chest. A null
                // answer is recorded as "none" to keep one name per call.
                const ZelvanRewardChestReference* chest = definitions->GetBattleChest(progress);
                names.push_back(chest != nullptr ? chest->Name() : "none");
            }
            return names;
        }

        // Declared first, so it is built before the other members and destroyed after them; the
        // catalog reference below is fetched only once the runtime exists.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Catalog& catalog = Engine::Catalog::Current();
        std::shared_ptr<ZelvanRewardChestCatalogue> catalogue;
        std::shared_ptr<ChestDefinitions> definitions;
        std::shared_ptr<BattleRewardConfig> table;
        // The test framework builds a new fixture for each test, so wins, rank and chest counter
        // do not carry over from one test to the next.
        FakeProgress progress;
    };

    using Names = std::vector<std::string>;

    // Writes down the experience, trophies and chests it is given, in order.
    class RecordingTarget final : public Scripts::Runtime::Rewards::ICurrencyRewardsTarget,
                                  public Scripts::Runtime::Rewards::IChestRewardsTarget
    {
    public:
        Names Calls;

        void SetCurrencyRewards(const Korvel::Framework::Currencies::GameCurrencyRewards& rewards) override
        {
            for (const auto& change : rewards.Rewards)
                Calls.push_back(change.Currency->Name() + " " + std::to_string(change.Value));
        }
        void SetChestReward(const std::shared_ptr<ZelvanRewardChest>& chest, int32_t rank) override
        {
            // Unlike the currency entries, a chest is written with its rank, for example
            // "WoodenChest at 1".
            Calls.push_back(chest->Name() + " at " + std::to_string(rank));
        }
    };
} // namespace

TEST_F(ShippedChestsTest, TheCatalogueHoldsEveryShippedChestAsItIs)
{
    ASSERT_NE(catalogue, nullptr);
    // Loading the catalogue asset is also what makes it the shared instance that the static TryGet
    // below looks in.
    ASSERT_EQ(ZelvanRewardChestCatalogue::GetInstance(), catalogue.get());
    ASSERT_NE(definitions, nullptr);
    std::vector<const ZelvanRewardChestReference*> chests;
    for (const auto& chest : definitions->GameChests())
        chests.push_back(&chest);
    // The chests given after the first and second win are added to the listed ones, so that they
    // are checked against the catalogue too.
    for (int won = 1; won <= 2; ++won)
    {
        progress.State.BattlesWon = won;
        chests.push_back(definitions->GetBattleChest(progress));
    }
    for (const ZelvanRewardChestReference* reference : chests)
    {
        ASSERT_NE(reference, nullptr);
        std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChestPayload> payload;
        // The catalogue keeps its own copy of each chest's id, name, type name and unlock time
        // under the chest's key. The asset itself is then loaded and compared field by field, so
        // editing one of these values in a chest without updating the catalogue fails here, with
        // the key in the message.
        ASSERT_TRUE(ZelvanRewardChestCatalogue::TryGet(reference->Key(), payload)) << reference->Key();
        const auto chest = std::dynamic_pointer_cast<ZelvanRewardChest>(catalog.LoadPinned(reference->Key()));
        ASSERT_NE(chest, nullptr) << reference->Key();
        ASSERT_NE(chest->Chest, nullptr) << reference->Key();
        ASSERT_NE(chest->Chest->Type.Get(), nullptr) << reference->Key();
        EXPECT_EQ(payload->Id, chest->Id()) << reference->Key();
        EXPECT_EQ(payload->Name, chest->Name()) << reference->Key();
        EXPECT_EQ(payload->RewardTypeName, chest->Chest->Type->Name()) << reference->Key();
        EXPECT_TRUE(payload->UnlockTime.Equals(chest->Chest->Type->UnlockTime)) << reference->Key();
    }
}

TEST_F(ShippedChestsTest, ArenaWinsFollowTheCycleAndTutorialWinsTheTutorialChests)
{
    ASSERT_NE(definitions, nullptr);
    progress.State.ArenaProgres.ArenaRank = 1;
    EXPECT_EQ(NextChests(1), (Names{"WoodenChest"})) << "a first win at rank 1 gives the cycle's first chest";
    EXPECT_EQ(progress.State.ChestProgress.ChestProgress, 1);
    // These are the second to fifth wins. The fourth win overall is back at the wooden chest, so
    // the sequence wraps around after the golden one.
    EXPECT_EQ(NextChests(4), (Names{"SilverChest", "GoldenChest", "WoodenChest", "SilverChest"}));
    // This has to be checked before the Asset() calls further down, because those do load chests,
    // the wooden one included.
    EXPECT_FALSE(catalog.IsLoaded("assets/chests/WoodenChest")) << "the catalogue answers without loading chests";

    // At rank 0 the number of battles won picks the chest directly: one win gives the first
    // tutorial chest, two the second. The counter is saved beforehand to show that neither call
    // moves it.
    progress.State.ArenaProgres.ArenaRank = 0;
    const int32_t before = progress.State.ChestProgress.ChestProgress;
    progress.State.BattlesWon = 1;
    EXPECT_EQ(NextChests(1), (Names{"TutorialChestOne"}));
    progress.State.BattlesWon = 2;
    EXPECT_EQ(NextChests(1), (Names{"TutorialChestTwo"}));
    EXPECT_EQ(progress.State.ChestProgress.ChestProgress, before) << "tutorial chests leave the cycle alone";

    // Two battles are still recorded as won, so this is the second tutorial chest again. Its 300
    // seconds are the five minutes named in the message.
    const ZelvanRewardChestReference* tutorial = definitions->GetBattleChest(progress);
    ASSERT_NE(tutorial, nullptr);
    const auto chest = tutorial->Asset();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(definitions->IsSLotChest(chest->Chest.get()))
        << "a tutorial chest waits five minutes in a slot: no arena win opens its chest at once";
    EXPECT_EQ(chest->Chest->Type->UnlockTime.TotalSeconds(), 300);
    const auto wooden = definitions->GetZelvanChest(1)->Asset();
    ASSERT_NE(wooden, nullptr);
    EXPECT_TRUE(definitions->IsSLotChest(wooden->Chest.get())) << "an arena chest waits three hours in a slot";
}

TEST_F(ShippedChestsTest, AWonArenaBattlePaysExperienceTrophiesAndItsChestInOrder)
{
    ASSERT_NE(table, nullptr);
    progress.State.ArenaProgres.ArenaRank = 1;
    const auto player = Losses({}, true);
    // The figures are chosen so that the experience is easy to follow: 3 x 12 + 2 x 7.5 = 36 + 15
    // = 51, the value expected at the end.
    const auto opponent = Losses({{3, 12.0f}, {2, 7.5f}});

    Scripts::Runtime::Rewards::RewardsSetupCollection setups;
    // The currencies are added before the chest, and the expected calls rely on that order. The
    // table's rewards are copied into the set-up, so the temporary result may go away.
    setups.AddRewards(Scripts::Runtime::Rewards::CurrencyRewardSetup(table->GetRewards(player, opponent, progress)));
    Scripts::Runtime::Rewards::ChestRewardsSetup chest;
    // At rank 1 with an untouched counter this is the first chest of the cycle. The call gives
    // only a reference; Asset() below fetches the chest that the set-up hands to the target.
    const ZelvanRewardChestReference* battleChest = definitions->GetBattleChest(progress);
    ASSERT_NE(battleChest, nullptr);
    chest.ChestReward = battleChest->Asset();
    chest.Rank = progress.ArenaRank();
    setups.AddRewards(chest);

    RecordingTarget target;
    setups.FillRewardsTarget(target);
    EXPECT_EQ(target.Calls, (Names{"HeroExperience 51", "Score 30", "WoodenChest at 1"}));
}
