/*
 * Checks the arithmetic behind challenge points: the thresholds of the reward steps and the
 * calculators that score events. Thresholds come from a progress curve and a maximum chosen by
 * arena rank, rounded to multiples of five. A calculator is made from a settings object by
 * GetCalculator, which also rejects bad tables, and is then asked for the points of a context. The
 * tests use small tables whose results can be worked out by hand.
 */
#include "game/Challenges/Points/ChallengePointsSettingsTypes.h"
#include "game/Challenges/Points/ChallengeStepPointsSettings.h"

#include "framework/MetaRewards/RewardChest/RewardChest.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace Scripts::Runtime::Challenges;
using Scripts::Runtime::Map::DungeonClass;
using Scripts::Runtime::Map::Interactables::InteractableBuildingType;
using Scripts::Runtime::Map::Interactables::MapInetractableType;

namespace
{
    std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity> Rarity(int32_t value)
    {
        auto rarity = std::make_shared<Korvel::Framework::MetaCards::GameCardRarity>();
        rarity->Value = value;
        return rarity;
    }

    // An entry of the setup pairs an arena rank with the maximum points from that rank on; the
    // curve spreads that maximum over the steps.
    ChallengeStepPointsSettings Steps(Engine::AnimationCurve curve, std::vector<ChallengeStepPoints> setup)
    {
        ChallengeStepPointsSettings settings;
        settings.StepProgres = std::move(curve);
        settings.PointsSetup = std::move(setup);
        return settings;
    }
} // namespace

TEST(ChallengeStepPointsTest, ALinearCurveSplitsTheMaximumIntoEqualStepsOfFive)
{
    const auto settings = Steps(Engine::AnimationCurve::Linear(0, 0, 1, 1), {{0, 1000}});
    // With four steps the curve is read at 0.25, 0.5, 0.75 and 1, so the last threshold is the
    // full maximum.
    EXPECT_EQ(settings.GetStepPoints(0, 4), (std::vector<int32_t>{250, 500, 750, 1000}));
}

// The value is rounded in units of five and then multiplied back: 62.5 becomes 62 and gives 310,
// while 63.5 becomes 64 and gives 320. Rounding halves up would give 315 for the first.
TEST(ChallengeStepPointsTest, HalfwayValuesRoundToTheEvenNeighbour)
{
    // v = curve x max / 5.
    EXPECT_EQ(StepPointsOf(0.5f, 625), 310) << "v = 62.5";
    EXPECT_EQ(StepPointsOf(0.5f, 635), 320) << "v = 63.5";
    EXPECT_EQ(StepPointsOf(0.5f, 25), 10) << "v = 2.5";
}

TEST(ChallengeStepPointsTest, AFallingCurveGivesFallingThresholdsLeftUnsorted)
{
    const auto settings = Steps(Engine::AnimationCurve::Linear(0, 1, 1, 0), {{0, 1000}});
    // Read at 0.25, the curve gives 0.75 and so 750. The thresholds stay in step order, even
    // though the last one is 0.
    EXPECT_EQ(settings.GetStepPoints(0, 4), (std::vector<int32_t>{750, 500, 250, 0}));
}

TEST(ChallengeStepPointsTest, TheMaximumComesFromTheRankTableClampedAtBothEnds)
{
    // The entry with the highest rank not above the player's applies. Rank 4 still gets 100, with
    // no blending towards 200, and rank 0 falls back to the first entry.
    const auto settings = Steps(Engine::AnimationCurve::Linear(0, 0, 1, 1), {{2, 100}, {5, 200}});
    struct Case
    {
        int32_t Rank;
        int32_t Last;
    };
    for (const Case& c : {Case{0, 100}, Case{2, 100}, Case{4, 100}, Case{5, 200}, Case{9, 200}})
        EXPECT_EQ(settings.GetStepPoints(c.Rank, 1).back(), c.Last) << "rank " << c.Rank;
    // An empty table has no entry to clamp to, so it is reported as an error.
    EXPECT_THROW((void)Steps(Engine::AnimationCurve::Linear(0, 0, 1, 1), {}).GetStepPoints(1, 2),
                 std::invalid_argument);
}

TEST(ChallengePointCalculatorsTest, CardLevelsCountFromALevelRaisedByRarityAndClampToTheLastKey)
{
    LevelCardChallengePointsSettings settings;
    // The keys run from 0 to 7, so level 7 with 70 points is the last entry.
    for (int32_t level = 0; level < 8; ++level)
        settings.Points.push_back({level, level * 10});
    const auto calculator = settings.GetCalculator();
    const auto rare = Rarity(3);
    const auto common = Rarity(1);
    struct Case
    {
        CardType Card;
        const Korvel::Framework::MetaCards::GameCardRarity* Rarity;
        int32_t Level;
        int32_t Points;
    };
    // A unit or spell of rarity value 3 at level 4 is looked up at level 6 and gives 60. A hero
    // gets no such raise and gives 40. Level 20 lies past the table and takes the last entry, 70.
    for (const Case& c : {Case{CardType::Unit, rare.get(), 4, 60}, Case{CardType::Spell, rare.get(), 4, 60},
                          Case{CardType::Hero, rare.get(), 4, 40}, Case{CardType::Unit, common.get(), 20, 70}})
        EXPECT_EQ(calculator->GetPoints({c.Card, c.Rarity, c.Level}), c.Points)
            << "card type " << static_cast<int>(c.Card) << " level " << c.Level;
}

TEST(ChallengePointCalculatorsTest, ABuildingOverrideWinsAndUnlistedObjectsGiveNothing)
{
    MapInteractableTypePointsSettings settings;
    settings.Types = {{MapInetractableType::Battle, 5}, {MapInetractableType::Building, 7}};
    settings.BuildingTypesOveride = {{InteractableBuildingType::Castle, 20}};
    const auto calculator = settings.GetCalculator();
    EXPECT_EQ(calculator->GetPoints({MapInetractableType::Building, InteractableBuildingType::Castle}), 20);
    // A mine has no override, so it falls back to the 7 points of its object type.
    EXPECT_EQ(calculator->GetPoints({MapInetractableType::Building, InteractableBuildingType::Mine}), 7);
    EXPECT_EQ(calculator->GetPoints({MapInetractableType::Battle, std::nullopt}), 5);
    // Neither the chest type nor the shrine is listed, which gives 0 rather than an error.
    EXPECT_EQ(calculator->GetPoints({MapInetractableType::Chest, InteractableBuildingType::Shrine}), 0);
}

TEST(ChallengePointCalculatorsTest, LookupsScaleWithTheCountAndGiveNothingForUnlistedKeys)
{
    RarityCardChallengePointsSettings rarities;
    const auto rare = Rarity(3);
    rarities.Counts = {{rare, 2.9f}};
    const auto byRarity = rarities.GetCalculator();
    // The price is cut to a whole number before the multiplication: 2 x 3 = 6. Multiplying first
    // would give 8.7 and then 8.
    EXPECT_EQ(byRarity->GetPoints({rare.get(), 3}), 6) << "2.9 per card truncates to 2";
    EXPECT_EQ(byRarity->GetPoints({Rarity(4).get(), 3}), 0);

    auto gold = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
    CurrencyObtainedChallengePointSettings currencies;
    currencies.CurrencyPoints = {{gold, 3}};
    const auto byCurrency = currencies.GetCalculator();
    EXPECT_EQ(byCurrency->GetPoints({gold.get(), 4}), 12);
    auto gems = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
    gems->SetId(7);
    EXPECT_EQ(byCurrency->GetPoints({gems.get(), 4}), 0);

    DungeonClassChallengePointsSettings classes;
    classes.ClassPoints = {{DungeonClass::Gold, 40}};
    const auto byClass = classes.GetCalculator();
    EXPECT_EQ(byClass->GetPoints({DungeonClass::Gold}), 40);
    EXPECT_EQ(byClass->GetPoints({DungeonClass::Silver}), 0);

    ArenaFightChallengePointsSettings arena;
    arena.WinPoints = 10;
    arena.LosePoints = 3;
    // The 9 passed along with the result has no effect on a lost fight.
    EXPECT_EQ(arena.GetCalculator()->GetPoints({false, 9}), 3) << "a lost fight scores its own points";

    using namespace Korvel::Framework::MetaRewards::RewardChest;
    auto wooden = std::make_shared<RewardChestType>();
    ChestTypeChallengePointsSettings chests;
    chests.TypePoints = {{wooden, 4}};
    const auto byChest = chests.GetCalculator();
    RewardChest opened;
    opened.Type = wooden;
    EXPECT_EQ(byChest->GetPoints({&opened}), 4);
    // A second type object built in the same way has no entry, so equal contents alone do not make
    // a match.
    opened.Type = std::make_shared<RewardChestType>();
    EXPECT_EQ(byChest->GetPoints({&opened}), 0);
}

TEST(ChallengePointCalculatorsTest, AKeyListedTwiceStopsTheConstructionNamingIt)
{
    LevelCardChallengePointsSettings levels;
    // Level 1 appears with two different prices, and the table refuses to choose one. The error
    // comes from GetCalculator, before a score is asked for.
    levels.Points = {{1, 10}, {2, 20}, {1, 30}};
    try
    {
        (void)levels.GetCalculator();
        FAIL() << "a duplicate level is a settings error";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Points lists the key 1 twice");
    }
    DungeonClassChallengePointsSettings classes;
    // The same rule holds for a table keyed by an enum.
    classes.ClassPoints = {{DungeonClass::Gold, 1}, {DungeonClass::Gold, 2}};
    EXPECT_THROW((void)classes.GetCalculator(), std::invalid_argument);
}
