/*
 * Checks the way from a JSON battle description to a finished battle set-up: Parse reads the text
 * and Build asks an IBattleContent for heroes, units, brains and the arena. A small fake content
 * answers for a handful of cards and notes the brains it was asked for. The first two tests read
 * the sample and the card files of the source tree, while the last one feeds in short handwritten
 * JSON texts and compares the error messages.
 */
#include "game/PlayerSetup/BattleSetupBuilder.h"

#include "game/BattleTesting/PlayerSetupFakes.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/CombatTesting/GamePlayHeroStub.h"
#include "game/PlayerSetup/IBattleContent.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Units/UnitTemplate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace BuilderTests
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Scripts::Runtime::PlayerSetup::BattleDescription;
    using Scripts::Runtime::PlayerSetup::BattleSetupBuilder;

    // A hero of a card at a level, with the spell cards it was built with.
    class BookHero final : public Scripts::Testing::GamePlayHeroStub
    {
    public:
        BookHero() { HeroRank = 1; }

        int32_t Card = 0;
        int HeroLevel = 1;
        std::vector<int32_t> SpellCards;

        // The id is the card number as decimal text, so card 301 answers "301".
        std::string Id() const override { return std::to_string(Card); }
        int Level() const override { return HeroLevel; }
        void SetLevel(int level) override { HeroLevel = level; }
    };

    // Knows the shipped sample's cards: units 101, 102, 103, 105; heroes 301, 302; spells 201, 202.
    class SampleContent final : public Scripts::Runtime::PlayerSetup::IBattleContent
    {
    public:
        // One entry per request, in the order of the calls, so a brain asked for twice or for the
        // wrong side shows up in the list.
        std::vector<std::string> Brains;

        std::shared_ptr<Core::IUnitTemplate> UnitTemplate(int32_t card, int32_t level) override
        {
            // Null is the answer for an unknown card and for a level below 1. The level is not
            // kept in the template; the name, such as "unit 103", is what lets a test recognise
            // the card.
            if (!std::set<int32_t>{101, 102, 103, 105}.contains(card) || level < 1)
                return nullptr;
            return std::make_shared<Scripts::Runtime::Units::UnitTemplate>("unit " + std::to_string(card));
        }
        std::shared_ptr<Core::IGamePlayHero> Hero(int32_t card, int32_t level,
                                                  const std::vector<int32_t>& spells) override
        {
            if (card != 301 && card != 302)
                return nullptr;
            // A single unknown spell refuses the whole hero, which is why the case with spell 7
            // below expects a message about hero card 302.
            for (int32_t spell : spells)
                if (spell != 201 && spell != 202)
                    return nullptr;
            auto hero = std::make_shared<BookHero>();
            hero->Card = card;
            hero->HeroLevel = level;
            hero->SpellCards = spells;
            return hero;
        }
        std::shared_ptr<Core::IPlayerBrain> HumanBrain(int32_t number) override
        {
            Brains.push_back("Human " + std::to_string(number));
            // The brain leaves here without a number. The sample test later finds the side's
            // number on it, which shows that the number is set while the set-up is built.
            return std::make_shared<PlayerSetupTests::NumberedBrain>();
        }
        std::shared_ptr<Core::IPlayerBrain> ComputerBrain(int32_t number) override
        {
            Brains.push_back("Computer " + std::to_string(number));
            return std::make_shared<PlayerSetupTests::NumberedBrain>();
        }
        std::shared_ptr<Core::BattleEnvironmentSetup> Arena(const std::string& name) override
        {
            return name == "Meadow" ? std::make_shared<Core::BattleEnvironmentSetup>() : nullptr;
        }
    };

    std::string ReadFile(const std::filesystem::path& path)
    {
        // A file that cannot be opened throws nothing and yields an empty text, so the failure
        // only shows in the code that reads the result.
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    const std::filesystem::path Content = std::filesystem::path(ZELVAN_SOURCE_DIR) / "content";
} // namespace BuilderTests

using namespace BuilderTests;

TEST(BattleSetupBuilderTest, TheShippedSampleBuildsTwoSidesWithHeroesUnitsLevelsAndBrains)
{
    SampleContent content;
    const BattleDescription description = BattleSetupBuilder::Parse(ReadFile(Content / "battles" / "sample.json"));
    const auto setup = BattleSetupBuilder(content).Build(description);

    ASSERT_EQ(setup->PlayersSetup.size(), 2u);
    // ElementsAre fixes the order and the number of requests too: side 0 first, then side 1, and
    // no further brain.
    EXPECT_THAT(content.Brains, ::testing::ElementsAre("Human 0", "Computer 1"));
    for (int side = 0; side < 2; ++side)
    {
        const auto& sideSetup = setup->PlayersSetup[static_cast<size_t>(side)];
        EXPECT_EQ(sideSetup->PlayerNumber(), side);
        EXPECT_EQ(sideSetup->Player()->PlayerName(), side == 0 ? "Side 1" : "Side 2") << "counted from 1";
        EXPECT_TRUE(sideSetup->ShowHero());
        auto* brain = dynamic_cast<PlayerSetupTests::NumberedBrain*>(sideSetup->Player()->PlayerBrain());
        // A fatal check, because the next line dereferences the result of the cast; the hero below
        // is guarded in the same way.
        ASSERT_NE(brain, nullptr);
        EXPECT_EQ(brain->Number, side);
        auto* hero = dynamic_cast<BookHero*>(sideSetup->Player()->PlayerHero());
        ASSERT_NE(hero, nullptr);
        EXPECT_THAT(hero->SpellCards, ::testing::ElementsAre(201, 202)) << "two spells each";
        const auto army = sideSetup->GetArmy();
        ASSERT_EQ(army.size(), 2u);
        for (const auto& stack : army)
            EXPECT_EQ(sideSetup->GetUnitLevel(stack->UnitTemplate().get()), 1);
    }
    // These values are tied to sample.json: its first side has to open with 12 creatures of card
    // 103.
    EXPECT_EQ(setup->PlayersSetup[0]->GetArmy()[0]->Count(), 12);
    EXPECT_EQ(setup->PlayersSetup[0]->GetArmy()[0]->UnitTemplate()->Name(), "unit 103");
    EXPECT_EQ(setup->EnvironmentSetup, nullptr) << "no arena named: none";
}

// The fake content has its own fixed list of cards, so the test above would still pass if a card
// file were removed. This one compares the sample with the files themselves.
TEST(BattleSetupBuilderTest, TheSampleNamesOnlyCardsTheGameShips)
{
    // Every card id of the sample is the id of a shipped card file.
    std::set<int> shipped;
    const std::regex id("\"m_Id\":\\s*([0-9]+)");
    for (const auto& entry : std::filesystem::directory_iterator(Content / "assets" / "cards"))
    {
        const std::string text = ReadFile(entry.path());
        std::smatch match;
        // Only the first id in a file counts, and a file without one is passed over.
        if (std::regex_search(text, match, id))
            shipped.insert(std::stoi(match[1]));
    }
    const BattleDescription description = BattleSetupBuilder::Parse(ReadFile(Content / "battles" / "sample.json"));
    for (const auto& side : description.Sides)
    {
        EXPECT_TRUE(shipped.contains(side.Hero)) << side.Hero;
        for (int32_t spell : side.Spells)
            EXPECT_TRUE(shipped.contains(spell)) << spell;
        for (const auto& unit : side.Units)
            EXPECT_TRUE(shipped.contains(unit.Card)) << unit.Card;
    }
}

TEST(BattleSetupBuilderTest, EveryFaultOfADescriptionIsAClearError)
{
    // A side without faults, spliced into the cases so that the fault lies elsewhere. It names no
    // level, yet the fake content refuses levels below 1, so the "Meadow" build at the end also
    // shows that an omitted level is at least 1.
    const std::string good = R"({"Hero": 301, "Brain": "Human", "Units": [{"Card": 101, "Count": 3}]})";
    struct Case
    {
        std::string json;
        std::string message;
    };
    // Each case pairs a text with a part of the expected message. Messages count sides from 1, so
    // a fault in the second entry reads "Side 2". The last two differ in kind but share a message:
    // one is valid JSON of the wrong shape, the other breaks off in the middle.
    const std::vector<Case> cases = {
        {R"({"Sides": [)" + good + "]}", "needs two sides"},
        {R"({"Sides": [)" + good + R"(, {"Hero": 999, "Units": [{"Card": 101, "Count": 3}]}]})",
         "Side 2 of the battle: the hero card 999"},
        {R"({"Sides": [)" + good + R"(, {"Hero": 302, "Spells": [7], "Units": [{"Card": 101, "Count": 3}]}]})",
         "Side 2 of the battle: the hero card 302"},
        {R"({"Sides": [)" + good + R"(, {"Hero": 302, "Units": [{"Card": 555, "Count": 3}]}]})",
         "Side 2 of the battle: the unit card 555"},
        {R"({"Sides": [)" + good + R"(, {"Hero": 302, "Units": [{"Card": 101, "Count": 0}]}]})", "has 0 creatures"},
        {R"({"Sides": [)" + good + R"(, {"Hero": 302, "Units": []}]})", "Side 2 of the battle: it has no units."},
        {R"({"Sides": [)" + good + R"(, {"Hero": 302, "Brain": "Robot", "Units": [{"Card": 101, "Count": 1}]}]})",
         "the brain \"Robot\""},
        {R"({"Arena": "Moon", "Sides": [)" + good + "," + good + "]}", "The arena \"Moon\""},
        {R"({"Sides": 5})", "cannot be read"},
        {R"({"Sides": [)", "cannot be read"},
    };
    for (const Case& c : cases)
    {
        SampleContent content;
        try
        {
            // Parse and Build both run inside the try, so a case passes whichever of them throws.
            // Only std::invalid_argument is accepted; another exception type leaves the loop and
            // fails the test.
            BattleSetupBuilder(content).Build(BattleSetupBuilder::Parse(c.json));
            // Not fatal, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.json;
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.message)) << c.json;
        }
    }

    SampleContent content;
    const auto arena = BattleSetupBuilder(content).Build(
        BattleSetupBuilder::Parse(R"({"Arena": "Meadow", "Sides": [)" + good + "," + good + "]}"));
    EXPECT_NE(arena->EnvironmentSetup, nullptr);
}
