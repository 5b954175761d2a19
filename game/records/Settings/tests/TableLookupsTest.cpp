/*
 * Checks the lookups and loaders of three settings classes on objects made directly, without the
 * settings registry. The tables are filled from short JSON texts and then queried at their
 * boundaries, on ties and when empty. The movement cost curves are instead read from the
 * clipboard, which is shared by the process and therefore reset at the end.
 */
#include "engine/platform/Clipboard.h"
#include "engine/reflect/FieldJson.h"
#include "game/Settings/CampaignPowerCalculations.h"
#include "game/Settings/MapMovementPointsSettings.h"
#include "game/Settings/PurchaseTierSettings.h"

#include <stdexcept>

#include <gtest/gtest.h>

using namespace Scripts::Runtime::Settings;

// The entries are stored out of order, so the lookup cannot just take the first cap that fits. A
// cap is exclusive: 299 is below 300 and gives tier 2, while 100 is no longer below 100 and moves
// on to the same 300.
TEST(PurchaseTierTest, TheTierIsThatOfTheLowestCapAboveThePoints)
{
    PurchaseTierSettings tiers;
    Engine::Reflect::FieldJson::Populate(
        R"({"TierSetup": [{"MaxPoints": 500, "Tier": 3}, {"MaxPoints": 100, "Tier": 1}, {"MaxPoints": 300, "Tier": 2}]})",
        tiers);
    struct Case
    {
        int points;
        int tier;
    };
    // At or above every cap the last stored entry answers, not the highest cap.
    for (const Case& c : {Case{50, 1}, Case{100, 2}, Case{299, 2}, Case{450, 3}, Case{500, 2}, Case{-10, 1}})
        EXPECT_EQ(tiers.GetTier(c.points), c.tier) << c.points;
    EXPECT_TRUE(tiers.Enabled);
    EXPECT_EQ(tiers.DefaultPoints, 1000);
}

// Without entries there is no last one to fall back on, so DefaultTier answers.
TEST(PurchaseTierTest, AnEmptyTableGivesTheDefaultTier)
{
    PurchaseTierSettings tiers;
    tiers.DefaultTier = 4;
    EXPECT_EQ(tiers.GetTier(0), 4);
}

// Picks the entry with the smallest distance in Power. For 260 the distances to 200 and 400 are 60
// and 140, so 200 wins; for 300 both are 100 and the lower stays. Values outside the table take
// the nearest end.
TEST(CampaignPowerTest, TheClosestIntervalKeepsTheLowerOnATie)
{
    CampaignPowerCalculations calculations;
    Engine::Reflect::FieldJson::Populate(R"({"PowerCoefIntervals": [{"Power": 100, "Start": 0.5, "End": 0.6},
        {"Power": 200, "Start": 0.7, "End": 0.8}, {"Power": 400, "Start": 0.9, "End": 1.1}]})",
                                         calculations);
    struct Case
    {
        int64_t power;
        int64_t closest;
    };
    for (const Case& c : {Case{260, 200}, Case{300, 200}, Case{50, 100}, Case{1000, 400}, Case{400, 400}})
        EXPECT_EQ(calculations.GetClosest(c.power).Power, c.closest) << c.power;
    EXPECT_FLOAT_EQ(calculations.GetClosest(390).End, 1.1f);
    // An empty table has no closest entry and throws, unlike the tier lookup with its default.
    EXPECT_THROW(CampaignPowerCalculations{}.GetClosest(10), std::out_of_range);
}

// Populate changes only the fields named in the JSON, so MaxMovementPoints is 200 both before and
// after.
TEST(MapMovementPointsTest, FieldsReadByTheirNamesWithTheirDefaults)
{
    MapMovementPointsSettings movement;
    EXPECT_EQ(movement.MaxMovementPoints, 200);
    Engine::Reflect::FieldJson::Populate(
        R"({"StepCost": 5, "BulkRefillGemCostMultiplierBrutal": 2.5, "CrossPreviewSprite": "ui/Cross"})", movement);
    EXPECT_EQ(movement.StepCost, 5);
    EXPECT_FLOAT_EQ(movement.BulkRefillGemCostMultiplierBrutal, 2.5f);
    EXPECT_EQ(movement.CrossPreviewSprite.Key(), "ui/Cross");
    EXPECT_EQ(movement.MaxMovementPoints, 200);
}

TEST(MapMovementPointsTest, EachCostCurveIsFilledFromTheClipboardAsSteps)
{
    // Pairs each loader with the curve it must fill, through member pointers, so one loop body
    // serves all four difficulties.
    struct Case
    {
        void (MapMovementPointsSettings::*Load)();
        Engine::AnimationCurve MapMovementPointsSettings::*Curve;
    };
    for (const Case& c :
         {Case{&MapMovementPointsSettings::LoadCostsNormal, &MapMovementPointsSettings::LoadCostsNormalCurve},
          Case{&MapMovementPointsSettings::LoadCostsHard, &MapMovementPointsSettings::LoadCostsHardCurve},
          Case{&MapMovementPointsSettings::LoadCostsBrutal, &MapMovementPointsSettings::LoadCostsBrutalCurve},
          Case{&MapMovementPointsSettings::LoadCostsNightmare, &MapMovementPointsSettings::LoadCostsNightmareCurve}})
    {
        MapMovementPointsSettings movement;
        Engine::Platform::Clipboard::SetText("10\n25\n40");
        (movement.*c.Load)();
        const Engine::AnimationCurve& curve = movement.*c.Curve;
        ASSERT_EQ(curve.Length(), 3u);
        EXPECT_FLOAT_EQ(curve.Keys()[1].value, 25) << "raw values, not scaled";
        // The time 0.9 lies before the third key, so the value stays 25 and is not blended towards
        // 40.
        EXPECT_FLOAT_EQ(curve.Evaluate(0.9f), 25) << "a step holds the key before";
        int filled = 0;
        for (auto other :
             {&MapMovementPointsSettings::LoadCostsNormalCurve, &MapMovementPointsSettings::LoadCostsHardCurve,
              &MapMovementPointsSettings::LoadCostsBrutalCurve, &MapMovementPointsSettings::LoadCostsNightmareCurve})
            filled += (movement.*other).Length() > 0 ? 1 : 0;
        EXPECT_EQ(filled, 1) << "only its own curve";

        Engine::Platform::Clipboard::SetText("10\nmany");
        // The first line is valid and the second is not. The length stays 3 and does not become 1,
        // so the whole text is parsed before the curve is replaced.
        EXPECT_THROW((movement.*c.Load)(), std::invalid_argument);
        EXPECT_EQ((movement.*c.Curve).Length(), 3u) << "a bad paste leaves the curve";
    }
    Engine::Platform::Clipboard::Reset();
}
