/*
 * Checks that opponent records can be filled from JSON text and that a wrong value is reported
 * with its place. Keys are matched to the field names exactly as the code spells them, nested
 * records and lists included. Fields missing from the text keep their default values.
 */
#include "game/OpponentGeneration/OpponentPresets.h"
#include "game/Opponents/ArmyGeneratorSetup.h"

#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"

#include <gtest/gtest.h>

using namespace Scripts::AI::Opponents;
using Engine::Reflect::FieldJson;

TEST(OpponentRecordsJsonTest, DesignerRecordsReadTheirFieldsAsNamed)
{
    // The odd spellings, such as ScroreTo and CastSpellPropability, are part of the data format:
    // renaming a field means changing the designer files with it.
    const auto preset = FieldJson::FromJson<RankOpponentsPreset>(R"({
        "ScoreFrom": 100, "ScroreTo": 199, "ArmyScoreMin": 5, "ArmyScoreMax": 9,
        "Heroes": {"EmptyHero": "heroes/Empty", "Heroes": ["heroes/Ayla", "heroes/Borin"]},
        "Spellbooks": [{"Preset": {"CastSpellPropability": 0.25}, "Probability": 60}],
        "Armys": [{"Probability": 100}]})");
    EXPECT_EQ(preset.ScoreFrom, 100);
    EXPECT_EQ(preset.ScroreTo, 199);
    EXPECT_EQ(preset.ArmyScoreMax, 9);
    ASSERT_NE(preset.Heroes, nullptr);
    EXPECT_EQ(preset.Heroes->EmptyHero.Key(), "heroes/Empty");
    ASSERT_EQ(preset.Heroes->Heroes.size(), 2u);
    EXPECT_EQ(preset.Heroes->Heroes[1].Key(), "heroes/Borin");
    ASSERT_EQ(preset.Spellbooks.size(), 1u);
    // Nested records are held by pointer, so they are checked for null before being read.
    ASSERT_NE(preset.Spellbooks[0].Preset, nullptr);
    EXPECT_FLOAT_EQ(preset.Spellbooks[0].Preset->CastSpellPropability, 0.25f);
    EXPECT_EQ(preset.Spellbooks[0].Probability, 60);
    ASSERT_EQ(preset.Armys.size(), 1u);

    const auto setup = FieldJson::FromJson<Scripts::Runtime::Opponents::ArmyGeneratorSetup>(
        R"({"SlotVariance": 0.1, "bezier_p1": {"x": 0.5, "y": 0.4}})");
    EXPECT_FLOAT_EQ(setup.SlotVariance, 0.1f);
    EXPECT_FLOAT_EQ(setup.bezier_p1.x, 0.5f);
    // Points left out keep the designers' defaults.
    EXPECT_FLOAT_EQ(setup.bezier_p2.y, 1.0f);

    const auto modificator = FieldJson::FromJson<ArmyPowerModificator>(R"({"FromIndex": 1, "ToIndex": 3})");
    // ToIndex is inclusive: with a range of 1 to 3, index 3 belongs to it and 4 does not.
    EXPECT_TRUE(modificator.IsInRange(3));
    EXPECT_FALSE(modificator.IsInRange(4));
}

TEST(OpponentRecordsJsonTest, AValueOfTheWrongShapeNamesItsField)
{
    try
    {
        (void)FieldJson::FromJson<RankOpponentsPreset>(R"({"ScoreFrom": 0, "Spellbooks": [{"Probability": "most"}]})");
        // Reached when nothing was thrown; without it a reader that accepts the text would let the
        // test pass.
        FAIL() << "no error";
    }
    catch (const Engine::Reflect::FormatError& error)
    {
        // The path carries the list index, so a designer can find the bad entry among many.
        EXPECT_NE(error.Path().find("Spellbooks[0].Probability"), std::string::npos) << error.Path();
    }
}
