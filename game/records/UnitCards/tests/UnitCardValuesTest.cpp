/*
 * Loads unit cards from JSON and checks which numbers are taken and which are refused. The
 * single-card tests start from the Knight asset, change its values and either expect it to load or
 * expect FromJson to throw an error naming the card and the exact field. The last test writes two
 * cards to a temporary content folder and checks that the repository's Initialize finds a fault in
 * a variant and reports it along with the base card. The fixture registers the UnitCard type
 * before each test and resets the type registry after it.
 */
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/UnitCardsRepositoryService.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Settings/SettingsTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
    using Json = Engine::Reflect::Json::Any;

    // The shipped Knight: three levels, one ability each.
    Json ShippedKnight()
    {
        // ZELVAN_SOURCE_DIR is a string macro set by the build, so the asset is read from the
        // source tree. Each call parses the file afresh, which lets callers change the result
        // freely. The cases below lean on its values, so editing the asset can break them.
        std::ifstream in(std::string(ZELVAN_SOURCE_DIR) + "/content/assets/cards/Knight.asset.json");
        std::ostringstream text;
        text << in.rdbuf();
        return Json::parse(text.str());
    }

    class UnitCardValuesTest : public ::testing::Test
    {
    protected:
        UnitCardValuesTest()
        {
            // Ties the name to the C++ type so that the loader can make a UnitCard from JSON.
            Korvel::Framework::Settings::SettingsTypes::Register<Scripts::Cards::UnitCard>("UnitCard");
        }
        // The registry is static, so without the reset this registration would reach tests that
        // run later.
        ~UnitCardValuesTest() override { Engine::Reflect::TypeRegistry::Reset(); }

        Engine::Testing::HeadlessRuntime runtime;
    };

    TEST_F(UnitCardValuesTest, TheShippedKnightReadsAsItIs)
    {
        const auto card = std::dynamic_pointer_cast<Scripts::Cards::UnitCard>(
            Engine::DataAssetTypes::FromJson(ShippedKnight().dump(), "Knight"));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->Levels(), 3);
        EXPECT_EQ(card->GetLevelAttributes(1).Health, 30);
    }

    TEST_F(UnitCardValuesTest, ANumberNoCreatureCanHaveIsRefusedNamingTheCardAndTheField)
    {
        // One broken value: a label for the failure messages, the change that breaks the card, and
        // a piece of the error text that has to appear.
        struct Case
        {
            const char* Field;
            // Takes the level array by reference, so the change lands in the document itself; the
            // last case replaces the whole array this way.
            std::function<void(Json& levels)> Change;
            std::string Refusal;
        };
        // Indexes in the messages count from 0, so a change to l[1] is reported as
        // m_CardLevelAttributes[1]. Health and movement must be above 0, whereas attack, defense,
        // damage, range and chance may be 0. The upper damage is measured against the lower one of
        // the same level: y set to 3 is refused because x is 4 there. Health that is left out
        // reads as 0 and is refused like a written zero.
        const std::vector<Case> cases = {
            {"negative health", [](Json& l) { l[1]["Health"] = -30; },
             "field m_CardLevelAttributes[1].Health: -30 is out of range (it must be above 0)"},
            {"no health", [](Json& l) { l[0]["Health"] = 0; }, "m_CardLevelAttributes[0].Health: 0 is out of range"},
            {"health left out", [](Json& l) { l[2].erase("Health"); }, "m_CardLevelAttributes[2].Health: 0 is out"},
            {"health that is no number", [](Json& l) { l[0]["Health"] = "NaN"; }, "m_CardLevelAttributes[0].Health"},
            {"no movement", [](Json& l) { l[0]["Movement"] = 0; },
             "m_CardLevelAttributes[0].Movement: 0 is out of range (it must be above 0)"},
            {"negative movement", [](Json& l) { l[2]["Movement"] = -1; }, "m_CardLevelAttributes[2].Movement: -1"},
            {"negative attack", [](Json& l) { l[0]["Attack"] = -6; },
             "m_CardLevelAttributes[0].Attack: -6 is out of range (it must be at least 0)"},
            {"negative defense", [](Json& l) { l[0]["Defense"] = -0.5; }, "m_CardLevelAttributes[0].Defense: -0.5"},
            {"negative least damage", [](Json& l) { l[1]["Damage"]["x"] = -4; },
             "m_CardLevelAttributes[1].Damage.x: -4 is out of range (it must be at least 0)"},
            {"most damage below the least", [](Json& l) { l[1]["Damage"]["y"] = 3; },
             "m_CardLevelAttributes[1].Damage.y: 3 is out of range (it must be at least 4)"},
            {"negative range", [](Json& l) { l[0]["AttackRange"] = -1; }, "m_CardLevelAttributes[0].AttackRange: -1"},
            {"negative action points", [](Json& l) { l[0]["ActionPoints"] = -1; },
             "m_CardLevelAttributes[0].ActionPoints: -1"},
            {"negative defense points", [](Json& l) { l[0]["DefensePoints"] = -2; },
             "m_CardLevelAttributes[0].DefensePoints: -2"},
            {"negative ability chance", [](Json& l) { l[2]["Abilities"][0]["Chance"] = -10; },
             "m_CardLevelAttributes[2].Abilities[0].Chance: -10"},
            {"no levels", [](Json& l) { l = Json::array(); },
             "field m_CardLevelAttributes: a unit card needs at least one level"},
        };
        for (const Case& c : cases)
        {
            // A fresh Knight for each case keeps the changes from adding up, so one value is wrong
            // at a time.
            Json knight = ShippedKnight();
            c.Change(knight["m_CardLevelAttributes"]);
            try
            {
                Engine::DataAssetTypes::FromJson(knight.dump(), "Knight");
                // Reached when FromJson did not throw. ADD_FAILURE records the failure and lets
                // the remaining cases run.
                ADD_FAILURE() << c.Field << " was accepted";
            }
            catch (const std::runtime_error& error)
            {
                EXPECT_NE(std::string(error.what()).find("the unit card 'Knight', "), std::string::npos)
                    << c.Field << ": " << error.what();
                EXPECT_NE(std::string(error.what()).find(c.Refusal), std::string::npos)
                    << c.Field << ": " << error.what();
            }
        }
    }

    TEST_F(UnitCardValuesTest, ZeroIsAFineAttackDefenseRangeAndChance)
    {
        Json knight = ShippedKnight();
        for (Json& level : knight["m_CardLevelAttributes"])
        {
            level["Attack"] = 0;
            level["Defense"] = 0;
            // Both ends may be equal, so a damage of 0 to 0 keeps the rule that y is not below x.
            level["Damage"] = {{"x", 0}, {"y", 0}};
            level["AttackRange"] = 0;
            level["Abilities"][0]["Chance"] = 0;
        }
        EXPECT_NE(Engine::DataAssetTypes::FromJson(knight.dump(), "Knight"), nullptr);
    }

    TEST_F(UnitCardValuesTest, ABrokenVariantStopsTheRepositoryAtTheStartNamingItsBaseCard)
    {
        Engine::Testing::TemporaryFolder content;
        std::filesystem::create_directories(content.Path() / "cards");
        Json knight = ShippedKnight();
        knight["m_CardVariants"] = {"cards/Paladin"};
        std::ofstream(content.Path() / "cards/Knight.asset.json") << knight.dump();
        Json paladin = ShippedKnight();
        paladin["m_IsVariant"] = true;
        // Paladin names Knight back, which makes a ring. The check that follows variants has to
        // end instead of going round between the two cards.
        paladin["m_CardVariants"] = {"cards/Knight"};
        // The one bad number sits in the variant, while Knight's own numbers stay valid, so the
        // error can be found only by following Knight's variant list.
        paladin["m_CardLevelAttributes"][1]["Health"] = -1;
        std::ofstream(content.Path() / "cards/Paladin.asset.json") << paladin.dump();
        // Has to come before Initialize, which looks for the card paths under this root.
        Engine::Catalog::Current().SetContentRoot(content.Path());

        auto repository = Engine::DataAsset::Create<Scripts::Runtime::Cards::Units::UnitCardsRepositoryService>();
        repository->SetName("UnitCards");
        // The entry is made from a path and not from a card object, which leaves Knight unloaded
        // for the IsLoaded checks at the end.
        repository->m_CardRepository.emplace_back("cards/Knight");
        try
        {
            repository->Initialize();
            ADD_FAILURE() << "the broken variant was taken";
        }
        catch (const std::runtime_error& error)
        {
            // The whole text is compared: the failing card and its base card, the repository's
            // name, the file on disk, and last the same field error that FromJson gives for a
            // single card.
            EXPECT_EQ(std::string(error.what()),
                      "The card 'cards/Paladin' (a variant of 'cards/Knight') of 'UnitCards' cannot be loaded: '" +
                          (content.Path() / "cards/Paladin.asset.json").string() +
                          "': the unit card 'Paladin', field m_CardLevelAttributes[1].Health: -1 is out of range (it "
                          "must be above 0)");
        }
        EXPECT_FALSE(Engine::Catalog::Current().IsLoaded("cards/Knight")) << "the check loads no card";
        EXPECT_FALSE(Engine::Catalog::Current().IsLoaded("cards/Paladin"));
    }
} // namespace
