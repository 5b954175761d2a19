/*
 * Checks how items are drawn by weight, either independently each time or from a set of tickets
 * that is used up and then refilled. ScriptedRandom supplies chosen numbers and counts the ranges
 * it was asked for, so a test can check both the item drawn and the total weight the draw ran
 * over. The first tests build the pools directly, the next go through the setup objects that
 * create them, and the fixture near the end reads those setups from JSON whose item names are
 * resolved through the catalogue. Items are compared by pointer there, so each one must be a
 * separate object.
 */
#include "game/Map/Setup/WeightedChestPool.h"
#include "game/Map/Setup/WeightedInteractableResourcePool.h"
#include "game/Map/Setup/WeightedPoolTypes.h"
#include "game/Map/Setup/WeightedUnitPool.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Interaction/PickableItemType.h"

#include "framework/Testing/ScriptedRandom.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Map;
using Korvel::Framework::Testing::ScriptedRandom;

TEST(WeightedPools, WithReplacementADrawLandsOnTheItemWhoseWeightCoversIt)
{
    ScriptedRandom random({0, 1, 2, 3});
    // The weights add up to 4. A covers the number 0 and B covers 1 to 3, so the scripted 0, 1, 2,
    // 3 give A once and B three times.
    WeightedPoolWithReplacement<std::string> pool(&random, {{"A", 1}, {"B", 3}});
    std::vector<std::string> drawn;
    for (int i = 0; i < 4; ++i)
        drawn.push_back(pool.Get());
    EXPECT_EQ(drawn, (std::vector<std::string>{"A", "B", "B", "B"}));
    // The range stays at the full weight for all four draws, because a drawn item is put back.
    EXPECT_EQ(random.CountAsked(0, 4), 4u);
}

TEST(WeightedPools, WithoutReplacementEveryCycleUsesEachTicketOnce)
{
    // Always the last ticket left, so the order differs from the list's.
    struct LastTicket final : Korvel::Framework::Core::Randomization::IRandom
    {
        float Value() override { return 0; }
        int32_t Next() override { return 0; }
        // The upper bound is exclusive, so to - 1 is the highest index allowed. With three tickets
        // left, then two, then one, it picks 2, 1 and 0.
        int32_t Range(int32_t, int32_t to) override { return to - 1; }
        float Range(float from, float) override { return from; }
    } random;
    WeightedPoolWithoutReplacement<std::string> pool(&random, {{"A", 1}, {"B", 2}});
    for (int cycle = 0; cycle < 2; ++cycle)
    {
        std::vector<std::string> drawn{pool.Get(), pool.Get(), pool.Get()};
        // Only the number of each item within a cycle is promised, not the order, so the draws are
        // sorted before they are compared. Six draws in a row could not show that the tickets are
        // refilled exactly after the third.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<std::string>{"A", "B", "B"})) << "cycle " << cycle;
    }
}

TEST(WeightedPools, WeightZeroIsNeverDrawnAndNothingToDrawGivesTheDefault)
{
    ScriptedRandom random;
    random.Ints = {0, 0, 0, 0};
    // The item with weight zero stands first and the random numbers are all 0, so a draw that let
    // it cover even one number would return 7.
    WeightedPoolWithReplacement<int> with(&random, {{7, 0}, {8, 1}});
    WeightedPoolWithoutReplacement<int> without(&random, {{7, 0}, {8, 1}});
    EXPECT_EQ(with.Get(), 8);
    EXPECT_EQ(without.Get(), 8);
    // Weight 1 gives a single ticket, which the draw before has used up, so this one depends on
    // the refill.
    EXPECT_EQ(without.Get(), 8); // a fresh cycle

    WeightedPoolWithReplacement<int> emptyWith(&random, {});
    WeightedPoolWithoutReplacement<int> allZero(&random, {{7, 0}});
    EXPECT_EQ(emptyWith.Get(), 0);
    EXPECT_EQ(allZero.Get(), 0);
    // Asked a second time because a refill here produces no tickets at all. It must again give the
    // default value, 0 for an int, and not wait for a ticket or index an empty list.
    EXPECT_EQ(allZero.Get(), 0);
}

TEST(WeightedPools, TheUnitPoolUsesTheNamedSetupElseItsFirst)
{
    using Scripts::Runtime::Cards::Units::UnitDefinition;
    const std::vector<std::shared_ptr<UnitDefinition>> unit{
        std::make_shared<UnitDefinition>(), std::make_shared<UnitDefinition>(), std::make_shared<UnitDefinition>()};
    Setup::WeightedUnitPool units;
    // Two setups share the name "default", and the one listed first wins, giving unit[1] and never
    // unit[2].
    units.PoolSetups = {
        {"forest", false, {{unit[0], 1}}}, {"default", true, {{unit[1], 1}}}, {"default", false, {{unit[2], 1}}}};
    ScriptedRandom random;
    struct Case
    {
        std::string path;
        size_t expected;
    };
    // "Default" is not found because names are compared with case, so like "swamp" it falls back
    // to the first setup in the list, the forest one.
    for (const Case& c : {Case{"default", 1}, Case{"forest", 0}, Case{"Default", 0}, Case{"swamp", 0}})
        EXPECT_EQ(units.GetPool(&random, c.path)->Get(), unit[c.expected]) << c.path;

    // Without any setup there is no first one to fall back on, so the call throws instead of
    // returning an empty pool.
    EXPECT_THROW(Setup::WeightedUnitPool{}.GetPool(&random, "default"), std::logic_error);
}

TEST(WeightedPools, EachChestPoolHasTicketsOfItsOwnAndSkipsEntriesWithoutAChest)
{
    auto chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest>();
    Setup::WeightedChestPool chests;
    chests.SamplingWithoutReplacement = true;
    // The entry without a chest carries weight 5. If it were counted, the draws would range over 6
    // and not over 1, which the count of asks for (0, 1) below would reveal.
    chests.Items = {{{}, 5}, {chest, 1}};
    ScriptedRandom random;

    auto first = chests.GetPool(&random);
    auto second = chests.GetPool(&random);
    EXPECT_EQ(first->Get(), chest);
    EXPECT_EQ(second->Get(), chest);
    EXPECT_EQ(random.CountAsked(0, 1), 2u);
}

namespace
{
    // Designer pool assets read from their files, over items the catalogue holds.
    class WeightedPoolAssetsTest : public ::testing::Test
    {
    protected:
        WeightedPoolAssetsTest()
        {
            // Registering the types again must do no harm: besides the repeat here, the
            // constructor runs anew for every test of this fixture in the same process.
            Setup::RegisterWeightedPoolTypes();
            Setup::RegisterWeightedPoolTypes();
            Engine::Catalog::Current().Add("chests/Wood", Wood);
            Engine::Catalog::Current().Add("chests/Gold", Gold);
            Engine::Catalog::Current().Add("pickups/Ore", Ore);
            Engine::Catalog::Current().Add("units/Wolf", Wolf);
            Engine::Catalog::Current().Add("units/Bear", Bear);
        }

        // A file that yields another type gives null through the cast. EXPECT_NE records the
        // failure but does not stop the test, so callers assert on the result before they use it.
        template <typename T> std::shared_ptr<T> Read(const std::string& text)
        {
            auto asset = std::dynamic_pointer_cast<T>(Engine::DataAssetTypes::FromJson(text, "pool"));
            EXPECT_NE(asset, nullptr) << text;
            return asset;
        }

        Engine::Testing::HeadlessRuntime Runtime;
        std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest> Wood =
            std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest>();
        std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest> Gold =
            std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest>();
        std::shared_ptr<Scripts::Runtime::Interaction::PickableItemType> Ore =
            std::make_shared<Scripts::Runtime::Interaction::PickableItemType>();
        std::shared_ptr<Scripts::Runtime::Cards::Units::UnitDefinition> Wolf =
            std::make_shared<Scripts::Runtime::Cards::Units::UnitDefinition>();
        std::shared_ptr<Scripts::Runtime::Cards::Units::UnitDefinition> Bear =
            std::make_shared<Scripts::Runtime::Cards::Units::UnitDefinition>();
    };
} // namespace

TEST_F(WeightedPoolAssetsTest, AChestPoolFileDrawsByItsStoredWeights)
{
    const auto chests = Read<Setup::WeightedChestPool>(R"({"$type": "WeightedChestPool",
        "Items": [{"Item": "chests/Wood", "_Weight": 1}, {"Item": "chests/Missing", "_Weight": 9},
                  {"Item": "chests/Gold", "_Weight": 3}]})");
    ASSERT_NE(chests, nullptr);
    EXPECT_FALSE(chests->SamplingWithoutReplacement);
    // The entry with the missing chest stays in Items. It is left out only when a pool is built
    // from them.
    ASSERT_EQ(chests->Items.size(), 3u);
    EXPECT_EQ(chests->Items[2].GetWeight(), 3) << "the weight is read from \"_Weight\"";

    // An entry whose chest cannot be found is skipped, so the draws range over 1 + 3.
    ScriptedRandom random({0, 1, 3});
    auto pool = chests->GetPool(&random);
    // Wood covers 0 and Gold covers 1 to 3. With the missing chest's weight of 9 counted, the
    // range would be 13.
    EXPECT_EQ(pool->Get(), Wood);
    EXPECT_EQ(pool->Get(), Gold);
    EXPECT_EQ(pool->Get(), Gold);
    EXPECT_EQ(random.CountAsked(0, 4), 3u);
}

TEST_F(WeightedPoolAssetsTest, AResourcePoolFileWithoutReplacementUsesItsTickets)
{
    const auto resources = Read<Setup::WeightedInteractableResourcePool>(
        R"({"$type": "WeightedInteractableResourcePool", "SamplingWithoutReplacement": true,
            "Items": [{"Item": "pickups/Ore", "_Weight": 2}, {"Item": null, "_Weight": 4}]})");
    ASSERT_NE(resources, nullptr);
    EXPECT_TRUE(resources->SamplingWithoutReplacement);
    ScriptedRandom random;
    auto pool = resources->GetPool(&random);
    EXPECT_EQ(pool->Get(), Ore);
    EXPECT_EQ(pool->Get(), Ore);
    EXPECT_EQ(pool->Get(), Ore) << "a new cycle";
    // The null entry adds no tickets, which leaves two for Ore. The three draws ask over 2, then
    // 1, then 2 again after the refill, hence two asks for (0, 2) and one for (0, 1).
    EXPECT_EQ(random.CountAsked(0, 2), 2u);
    EXPECT_EQ(random.CountAsked(0, 1), 1u);
}

TEST_F(WeightedPoolAssetsTest, AUnitPoolFileFallsBackToItsFirstSetup)
{
    const auto units = Read<Setup::WeightedUnitPool>(R"({"$type": "WeightedUnitPool", "PoolSetups": [
        {"CustomItemType": "forest", "Items": [{"Item": "units/Wolf", "_Weight": 1}]},
        {"Items": [{"Item": "units/Bear", "_Weight": 1}]}]})");
    ASSERT_NE(units, nullptr);
    ASSERT_EQ(units->PoolSetups.size(), 2u);
    EXPECT_EQ(units->PoolSetups[1].CustomItemType, "default") << "left out, it keeps its default";
    ScriptedRandom random;
    // The match by name is found although it is second in the list, while an unknown name gets the
    // first setup, Wolf.
    EXPECT_EQ(units->GetPool(&random, "default")->Get(), Bear);
    EXPECT_EQ(units->GetPool(&random, "swamp")->Get(), Wolf);
}

TEST(WeightedItemTest, TheWeightIsReachedThroughItsContract)
{
    WeightedItem<int> item(7, 2);
    IHasWeight& weighted = item;
    // The weight starts at 2 and is changed through the interface, so reading 5 from the field
    // shows that both reach the same value.
    weighted.SetWeight(5);
    EXPECT_EQ(item.Weight, 5);
    EXPECT_EQ(weighted.GetWeight(), 5);
}
