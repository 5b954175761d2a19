/*
 * Checks that ServiceBattleContent answers requests for units, heroes, spells and brains from the
 * game's services, and that a battle described in JSON can be built on top of it. The fixture
 * supplies stub services with a few known cards. The first test asks the content directly,
 * including for cards that do not exist; the second goes through BattleSetupBuilder and looks at
 * the resulting sides.
 */
#include "game/PlayerSetup/ServiceBattleContent.h"

#include "game/BattleTesting/PlayerSetupFactoryStub.h"
#include "game/BattleTesting/PlayerSetupFakes.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/Players/Hero.h"
#include "game/PlayerSetup/BattleSetupBuilder.h"
#include "game/ProfileTesting/FakeHeroCards.h"
#include "game/RecordsTesting/OwnedSpellCardsStub.h"
#include "game/SpellCards/IZelvanSpellCardService.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Spells/SpellCard.h"
#include "game/UnitCards/UnitDynamicStats.h"
#include "game/Units/UnitTemplate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace ServiceContentTests
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    namespace Spells = Scripts::Runtime::Spells;
    using Scripts::Cards::Spells::SpellCard;

    using FakeSpellCards = Scripts::Testing::OwnedSpellCardsStub;

    // Unit templates by card, remembering the level asked for.
    class LevelledUnitCards final : public Scripts::Testing::UnitCardServiceStub
    {
    public:
        std::vector<std::pair<int32_t, int32_t>> Asked;
        std::shared_ptr<IUnitTemplate> CreateUnitTemplate(int32_t id, int32_t level, int32_t) override
        {
            // Recorded before the throw, so a failed request is listed too. Card 404 stands for
            // one the service does not know, which it reports by throwing.
            Asked.emplace_back(id, level);
            if (id == 404)
                throw std::out_of_range("no unit card 404");
            return std::make_shared<Scripts::Runtime::Units::UnitTemplate>("unit " + std::to_string(id));
        }
    };

    // Offers heroes 301 and 302, spells 201 and 202, and one distinct brain each for human and
    // computer, so a pointer comparison shows which was handed out.
    class ServiceBattleContentTest : public ::testing::Test
    {
    protected:
        ServiceBattleContentTest()
        {
            for (int32_t id : {301, 302})
            {
                auto hero = std::make_shared<Core::Players::Hero>();
                hero->SetId(id);
                heroes.All.emplace_back(hero);
            }
            spells.Gain(201);
            spells.Gain(202);
            factory.Computer = std::make_shared<PlayerSetupTests::NumberedBrain>();
            factory.Human = std::make_shared<PlayerSetupTests::NumberedBrain>();
        }

        LevelledUnitCards units;
        Scripts::Testing::FakeHeroCards heroes;
        FakeSpellCards spells;
        Scripts::Testing::PlayerSetupFactoryStub factory;
        // Declared last because members are initialized in order of declaration and it is built
        // from the four above.
        Scripts::Runtime::PlayerSetup::ServiceBattleContent content{units, heroes, spells, factory};
    };
} // namespace ServiceContentTests

using namespace ServiceContentTests;

TEST_F(ServiceBattleContentTest, CardsHeroesSpellsAndBrainsComeFromTheServices)
{
    auto knight = content.UnitTemplate(103, 3);
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->Name(), "unit 103");
    // Checked before card 404 is requested, since that request would add a second entry.
    EXPECT_THAT(units.Asked, ::testing::ElementsAre(std::make_pair(103, 3)));
    EXPECT_EQ(content.UnitTemplate(404, 1), nullptr) << "an unknown card is none, not a failure";

    // The spells are asked for in the reverse of the order they were gained, so the book must
    // follow the request and not the service's own order.
    auto hero = content.Hero(302, 4, {202, 201});
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Level(), 4);
    std::vector<int32_t> book;
    for (const auto& spell : *hero->Spells())
        book.push_back(spell->CardId());
    EXPECT_THAT(book, ::testing::ElementsAre(202, 201));
    EXPECT_EQ(content.Hero(999, 1, {}), nullptr);
    // Hero 301 exists, but one unknown spell makes the whole hero null instead of giving it a
    // shorter book.
    EXPECT_EQ(content.Hero(301, 1, {777}), nullptr) << "a spell the service lacks";

    EXPECT_EQ(content.HumanBrain(0), factory.Human);
    EXPECT_EQ(content.ComputerBrain(1), factory.Computer);
    EXPECT_EQ(content.Arena("Meadow"), nullptr);
}

TEST_F(ServiceBattleContentTest, ADescribedBattleBuildsOverTheServices)
{
    // The first side leaves out the unit's level and the second its brain, which exercises the
    // defaults: level 1, giving the request (103, 1), and the computer brain. The stated level 2
    // arrives as (101, 2).
    const auto setup = Scripts::Runtime::PlayerSetup::BattleSetupBuilder(content).Build(
        Scripts::Runtime::PlayerSetup::BattleSetupBuilder::Parse(R"({"Sides": [
            {"Hero": 301, "Spells": [201, 202], "Brain": "Human", "Units": [{"Card": 103, "Count": 12}]},
            {"Hero": 302, "Spells": [201, 202], "Units": [{"Card": 101, "Count": 40, "Level": 2}]}]})"));
    ASSERT_EQ(setup->PlayersSetup.size(), 2u);
    EXPECT_EQ(setup->PlayersSetup[0]->Player()->PlayerBrain(), factory.Human.get());
    EXPECT_EQ(setup->PlayersSetup[1]->Player()->PlayerBrain(), factory.Computer.get());
    EXPECT_THAT(units.Asked, ::testing::ElementsAre(std::make_pair(103, 1), std::make_pair(101, 2)));
    EXPECT_EQ(setup->PlayersSetup[1]->Player()->PlayerHero()->Spells()->Spells().size(), 2u);
}
