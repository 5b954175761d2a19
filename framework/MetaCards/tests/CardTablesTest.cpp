/*
 * Checks the designer tables and small value types behind the cards: rarities, rarity upgrade
 * costs, the experience table with its clipboard import, and owned and unowned card views. Tables
 * are either read from JSON, which needs the types registered by the fixture, or filled directly.
 * Most checks run lists of cases around the edges of a table, where lookups clamp, answer a
 * default or throw. The clipboard and the type registry are global, so the fixture resets them.
 */
#include "CardFixtures.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/platform/Clipboard.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/MetaCards/CardStatsData.h"
#include "framework/MetaCards/CardsUgradeDetails.h"
#include "framework/MetaCards/GameCardType.h"
#include "framework/MetaCards/LevelConfiguartion.h"
#include "framework/MetaCards/MetaCardTypes.h"
#include "framework/MetaCards/UnOwnedCard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Korvel::Framework::MetaCards;
using namespace CardFixtures;

namespace
{
    // The caller has to hold the result for as long as a card refers to it, because the fixture
    // card stores a plain pointer.
    std::shared_ptr<GameCardRarity> Rarity(int32_t value, const char* name)
    {
        auto rarity = Engine::DataAsset::Create<GameCardRarity>();
        rarity->Value = value;
        rarity->SetName(name);
        return rarity;
    }

    class CardTablesTest : public ::testing::Test
    {
    protected:
        // The runtime member already exists when this body runs, and it is destroyed after the
        // destructor body, so registration and both resets happen while the runtime is alive.
        CardTablesTest()
        {
            RegisterMetaCardTypes();
            Engine::Platform::Clipboard::Reset();
        }
        ~CardTablesTest() override
        {
            Engine::Platform::Clipboard::Reset();
            Engine::Reflect::TypeRegistry::Reset();
        }

        Engine::Testing::HeadlessRuntime runtime;
    };
} // namespace

TEST_F(CardTablesTest, RaritiesAreEqualByValue)
{
    const auto common = Rarity(2, "Common");
    const auto commonCopy = Rarity(2, "Common (copy)");
    const auto rare = Rarity(4, "Rare");
    EXPECT_TRUE(common->Equals(commonCopy.get()));
    EXPECT_TRUE(*common == *commonCopy);
    EXPECT_EQ(common->GetHashCode(), commonCopy->GetHashCode());
    EXPECT_FALSE(common->Equals(rare.get()));
    // The static form takes null on either side: two nulls are equal, and one null is not equal to
    // a rarity.
    EXPECT_TRUE(GameCardRarity::Equals(nullptr, nullptr));
    EXPECT_FALSE(GameCardRarity::Equals(common.get(), nullptr));
    EXPECT_FALSE(GameCardRarity::Equals(nullptr, common.get()));
    const auto type = Engine::DataAsset::Create<GameCardType>();
    // The casts select the overload for any engine object, which compares the exact type before
    // the value. A card type is therefore unequal to a rarity.
    EXPECT_FALSE(common->Equals(static_cast<const Engine::Object*>(type.get())));
    EXPECT_TRUE(common->Equals(static_cast<const Engine::Object*>(commonCopy.get())));

    // "$type" selects the registered class to create, so this depends on the registration in the
    // fixture's constructor.
    const auto read = std::dynamic_pointer_cast<GameCardRarity>(Engine::DataAssetTypes::FromJson(
        R"({"$type":"GameCardRarity","Label":"Epic","Value":5,"Color":{"r":0.6,"g":0.2,"b":0.8,"a":1}})", "Epic"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->DisplayName(), "Epic");
    EXPECT_EQ(read->Value, 5);
    EXPECT_FLOAT_EQ(read->Color.b, 0.8f);
}

TEST_F(CardTablesTest, StatsDataMakesAStateRecordWithItsThreeValues)
{
    // The values are given in the order id, count, level. Favourite is not among them and keeps
    // the default of the state type.
    const auto state = CardStatsData{12, 3, 2}.ToData<State>();
    EXPECT_EQ(state->Id(), 12);
    EXPECT_EQ(state->Count(), 3);
    EXPECT_EQ(state->Level(), 2);
    EXPECT_FALSE(state->Favourite);
}

TEST_F(CardTablesTest, TheRarityTableAnswersTheStepAfterTheCardsLevel)
{
    const auto common = Rarity(2, "Common");
    // The table's JSON refers to its rarity by this catalog key.
    Engine::Catalog::Current().Add("rarities/Common", common);
    const auto table = std::dynamic_pointer_cast<CardsUgradeDetails>(Engine::DataAssetTypes::FromJson(
        R"({"$type":"CardsUgradeDetails","RarityUpgrades":[{"Rarity":"rarities/Common","MaxLevel":5,
            "LevelDetails":[{"Count":2,"Cost":20},{"Count":4,"Cost":50},{"Count":10,"Cost":100}]}]})",
        "CardUpgrades"));
    ASSERT_NE(table, nullptr);
    auto card = MakeCard(1, "Knight");
    // A different asset with the same value 2. The lookup still finds the row, which shows that
    // rows match by rarity value and not by identity.
    const auto sameValue = Rarity(2, "Another common");
    card->CardRarity = sameValue.get();

    struct Case
    {
        int32_t level;
        int32_t copies;
        int64_t cost;
    };
    // The step after level n is entry n - 1: level 1 reads 2 copies for 20, and level 3 reads the
    // third entry. Level 4 would be past the end and repeats the last entry, level 0 falls back to
    // the first. MaxLevel is a separate value, 5 here although three steps are listed.
    for (const Case c : {Case{1, 2, 20}, Case{3, 10, 100}, Case{4, 10, 100}, Case{0, 2, 20}})
    {
        const auto details = table->GetNextLevelUpgradeDetails(*card, c.level);
        EXPECT_EQ(details->CardsNeededForNextLevel(), c.copies) << c.level;
        EXPECT_EQ(details->UpgradeCost(), c.cost) << c.level;
        EXPECT_EQ(details->MaxLevel(), 5) << c.level;
    }
    // These two take the level to be reached, not the current one, so level 3 is entry 3 - 2 = 1,
    // with 4 copies for 50. That is the same step GetNextLevelUpgradeDetails answers for level 2.
    EXPECT_EQ(table->GetCardsNeededForLevel(*card, 3), 4);
    EXPECT_EQ(table->GetCardUpgradeCost(*card, 3), 50);
    EXPECT_EQ(table->GetCardMaxLevel(*card), 5);

    const auto epic = Rarity(5, "Epic");
    card->CardRarity = epic.get();
    EXPECT_THROW(table->GetCardMaxLevel(*card), std::logic_error) << "every rarity in use needs a row";
    EXPECT_THROW(RarityUpgradeDetails{}.GetLevelDetails(2), std::out_of_range);
}

TEST_F(CardTablesTest, TheExperienceTableSumsItsStepsAndKeepsTheLastOneBeyondItsEnd)
{
    LevelConfiguartion table;
    for (int64_t cap : {0, 100, 200, 300})
        table.Levels.push_back(LevelXPDefintion{cap, {}});
    struct Case
    {
        int32_t level;
        int64_t experience;
    };
    // Experience for a level is the sum of the caps up to it: level 3 is 0 + 100 + 200 = 300 and
    // level 4 adds 300 for 600. Level 6 repeats the last cap twice, 600 + 300 + 300 = 1200.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 100}, Case{3, 300}, Case{4, 600}, Case{6, 1200}})
        EXPECT_EQ(table.GetLevelExperience(c.level), c.experience) << c.level;
    // The threshold is the cap of a single step, while the range runs between two sums: from 100
    // at level 2 to 300 at level 3.
    EXPECT_EQ(table.GetLevelTresholdExperince(9), 300);
    EXPECT_EQ(table.GetNextLevelExperience(2), 300);
    EXPECT_EQ(table.GetLevelXPRange(2), Engine::Vector2(100.0f, 300.0f));

    // Each entry's reward carries its own index, so the value read back tells which entry
    // answered.
    for (size_t i = 0; i < table.Levels.size(); ++i)
    {
        Korvel::Framework::Currencies::CurrencyChange reward;
        reward.Value = static_cast<int32_t>(i);
        table.Levels[i].Rewards.Rewards.push_back(reward);
    }
    // Level n reads entry n - 1, so level 4 is entry 3, and levels 5 and 9 stay on it. Level 0 has
    // no entry and gives an empty reward.
    for (int32_t level : {4, 5, 9})
        EXPECT_EQ(table.GetLevelReward(level).Rewards.at(0).Value, 3) << level;
    EXPECT_EQ(table.GetLevelReward(1).Rewards.at(0).Value, 0);
    EXPECT_TRUE(table.GetLevelReward(0).Rewards.empty());

    // One point per 100 of score, with halves rounded to the even neighbour: 2.5 becomes 2, 3.5
    // becomes 4 and -1.5 becomes -2.
    EXPECT_EQ(LevelConfiguartion::GetScoreExperience(250), 2.0f);
    EXPECT_EQ(LevelConfiguartion::GetScoreExperience(350), 4.0f);
    EXPECT_EQ(LevelConfiguartion::GetScoreExperience(-150), -2.0f);

    // Level 1 needs no entry and answers 0 even in an empty table; from level 2 on there is no
    // last step to repeat, so the call throws.
    LevelConfiguartion empty;
    EXPECT_EQ(empty.GetLevelExperience(1), 0);
    EXPECT_THROW(empty.GetLevelExperience(2), std::out_of_range);
}

TEST_F(CardTablesTest, PasteWritesTheCapsAfterTheFirstOrNothingAtAll)
{
    LevelConfiguartion table;
    table.Levels.resize(4);
    // Captures the table by reference, so every call reads the caps as they are at that moment.
    const auto caps = [&table]
    {
        std::vector<int64_t> values;
        for (const auto& level : table.Levels)
            values.push_back(level.LevelCap);
        return values;
    };

    // A carriage return, a leading space and a negative number are all accepted. The three values
    // go to entries 1 to 3, and entry 0 keeps its 0.
    Engine::Platform::Clipboard::SetText("150\r\n 250\n-3");
    table.Paste();
    EXPECT_EQ(caps(), (std::vector<int64_t>{0, 150, 250, -3}));

    Engine::Platform::Clipboard::SetText("1\n2\n3\n4\n5");
    table.Paste();
    EXPECT_EQ(caps(), (std::vector<int64_t>{0, 1, 2, 3})) << "values beyond the entries are left";

    // The whole text is parsed before anything is written, so the valid 7 ahead of a bad line does
    // not reach the table. The first text fails through its trailing newline alone, the last
    // because caps are whole numbers.
    for (const char* bad : {"7\n8\n", "7\nx\n9", "1.5"})
    {
        Engine::Platform::Clipboard::SetText(bad);
        EXPECT_THROW(table.Paste(), std::invalid_argument) << bad;
        EXPECT_EQ(caps(), (std::vector<int64_t>{0, 1, 2, 3})) << "nothing is written: " << bad;
    }

    // Unlike a blank line after numbers, an empty clipboard is not an error and changes nothing.
    Engine::Platform::Clipboard::SetText("");
    table.Paste();
    EXPECT_EQ(caps(), (std::vector<int64_t>{0, 1, 2, 3}));
}

TEST_F(CardTablesTest, AnOwnedCardIsUpgradableBelowItsMaximumWithEnoughCopies)
{
    struct Case
    {
        int32_t count;
        int32_t level;
        int32_t needed;
        int32_t maxLevel;
        bool upgradable;
        bool full;
    };
    // In order: at the maximum with enough copies, one copy short, exactly enough copies, and
    // above the maximum. Being full rules out an upgrade however many copies there are, and a
    // level beyond the maximum still counts as full.
    const Case cases[] = {
        {10, 3, 10, 3, false, true},
        {9, 3, 10, 5, false, false},
        {10, 3, 10, 5, true, false},
        {12, 5, 10, 4, false, true},
    };
    for (const Case& c : cases)
    {
        Instance instance;
        auto stats = CardStatsData{7, c.count, c.level}.ToData<State>();
        auto details = std::make_shared<CardUpgradeDetails>();
        details->SetCardsNeededForNextLevel(c.needed);
        details->SetMaxLevel(c.maxLevel);
        instance.Setup(MakeCard(7, "Knight", 4), stats, details);
        EXPECT_EQ(instance.IsUpgradable(), c.upgradable) << c.count << "/" << c.level;
        EXPECT_EQ(instance.IsFullyUpgraded(), c.full) << c.count << "/" << c.level;
        EXPECT_EQ(instance.CurrentAtributes().Power, 10 * std::min(c.level, 4)) << "clamped to the card's levels";
    }

    // Setup accepts missing upgrade details. The id comes from the card, so SetId leaves it at 7.
    Instance instance;
    instance.Setup(MakeCard(7, "Knight"), CardStatsData{7, 1, 1}.ToData<State>(), nullptr);
    instance.SetId(9);
    EXPECT_EQ(instance.Id(), 7);
    EXPECT_EQ(instance.DisplayName(), "Knight");

    // Without a card the id is -1; with one it is the card's id, and SetId has no effect on it.
    UnOwnedCard unowned;
    EXPECT_EQ(unowned.Id(), -1);
    unowned.Card = MakeCard(4, "Archer");
    unowned.Unlocked = true;
    unowned.SetId(9);
    EXPECT_EQ(unowned.Id(), 4);
    const UnOwnedCard copy(unowned);
    EXPECT_EQ(copy.Id(), 4);
    EXPECT_TRUE(copy.Unlocked);
}
