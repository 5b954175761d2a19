/*
 * Checks that battle content is answered from the card, hero, spell and brain services, first by
 * direct questions and then through a whole battle built from a JSON description. The fakes hold
 * small fixed sets of ids and throw for an unknown spell card or for unit card 404, while the
 * content is expected to answer null. The unit fake records the ids and levels it was asked for,
 * so the tests can see what was passed on. Brains are compared by pointer, which proves that the
 * factory's own objects are used.
 */
#include "game/PlayerSetup/ServiceBattleContent.h"

#include "PlayerSetupFakes.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/Players/Hero.h"
#include "game/HeroCards/IHeroCardsService.h"
#include "game/PlayerSetup/BattleSetupBuilder.h"
#include "game/PlayerSetup/IPlayerSetupFactory.h"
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

    // Only GetAll carries data, filled through the public list; the other queries answer with
    // empty lists.
    class FakeHeroCards final : public Scripts::Cards::IHeroCardsService
    {
    public:
        ENGINE_DECLARE_BASES(FakeHeroCards, Scripts::Cards::IHeroCardsService);
        std::vector<HeroCardReference> All;
        const std::vector<HeroCardReference>& GetAll() const override { return All; }
        std::vector<HeroCardReference> GetUnlockedCards() override { return {}; }
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards(
            Scripts::Runtime::Player::IPlayerHeroes&) override
        {
            return {};
        }
    };

    // Owned cards live in one list that Gain fills, and the lookups by id or by card read from it.
    // The upgrade, unlock and maxed-card calls are inert: they hand back their argument, an empty
    // list, zero or null.
    class FakeSpellCards final : public Spells::IZelvanSpellCardService
    {
    public:
        ENGINE_DECLARE_BASES(FakeSpellCards, Spells::IZelvanSpellCardService);
        std::vector<std::shared_ptr<Spells::ZelvanSpellCard>> Owned;

        // Builds an owned card from three parts that must agree on the id: the card, its stats and
        // the pair of them. Gaining the same id twice would leave two entries, of which the lookup
        // finds the first.
        void Gain(int32_t id)
        {
            auto card = std::make_shared<SpellCard>();
            card->SetId(id);
            auto stats = std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>();
            stats->id = id;
            stats->count = 1;
            auto owned = std::make_shared<Spells::ZelvanSpellCard>();
            owned->Setup(card, stats, nullptr);
            Owned.push_back(owned);
        }
        Spells::DynamicHeroSpell GetHeroSpell(int32_t cardId) override
        {
            // An id that was never gained throws here, before a spell is made, so no half-filled
            // spell is returned.
            auto card = GetZelvanCard(cardId);
            // The level comes from the owned card's stats, not from the caller.
            Spells::DynamicHeroSpell spell(card->CurrentStats()->Level());
            spell.Card = card->Card();
            return spell;
        }
        std::vector<std::shared_ptr<Spells::ZelvanSpellCard>> GeOwnedCards() override { return Owned; }
        std::shared_ptr<Spells::ZelvanSpellCard> GetZelvanCard(const std::shared_ptr<SpellCard>& card) override
        {
            // Looks up by the card's id, so another card object with the same id finds the owned
            // one.
            return GetZelvanCard(card->Id());
        }
        std::shared_ptr<Spells::ZelvanSpellCard> GetZelvanCard(int32_t id) override
        {
            for (const auto& card : Owned)
                if (card->Id() == id)
                    return card;
            // Throws instead of returning null, which lets a test check how a missing card is
            // handled by the caller.
            throw std::out_of_range("no spell card " + std::to_string(id));
        }
        Korvel::Framework::MetaCards::IConcreteCard& AddZelvanCard(Korvel::Framework::MetaCards::IConcreteCard& card,
                                                                   int32_t) override
        {
            return card;
        }
        Spells::ZelvanSpellCard& AddZelvanCard(Spells::ZelvanSpellCard& card, int32_t) override { return card; }
        void AddZelvanCard(int32_t, int32_t) override {}
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards() override { return {}; }
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards(int32_t) override { return {}; }
        std::vector<std::shared_ptr<SpellCard>> GetUnlockedCards() override { return {}; }
        std::vector<std::shared_ptr<SpellCard>> GetUnlockedCards(int32_t) override { return {}; }
        Korvel::Framework::MetaCards::IConcreteCard& UpgradeZelvanCard(
            Korvel::Framework::MetaCards::IConcreteCard& card) override
        {
            return card;
        }
        Spells::ZelvanSpellCard& UpgradeZelvanCard(Spells::ZelvanSpellCard& card) override { return card; }
        std::vector<std::shared_ptr<Spells::ZelvanSpellCard>> GetMaxedCards() override { return {}; }
        std::vector<std::shared_ptr<SpellCard>> GetAllCards() override { return {}; }
        std::shared_ptr<Korvel::Framework::MetaCards::IGameCardUpgrade> GetCardUpgradeDetails(
            const Spells::ZelvanSpellCard&, int32_t) override
        {
            return nullptr;
        }
        int32_t GetCardsNeededForLevel(const Spells::ZelvanSpellCard&, int32_t) override { return 0; }
    };

    // Unit templates by card, remembering the level asked for.
    class LevelledUnitCards final : public PlayerSetupTests::CardUnits::Testing::UnitCardServiceStub
    {
    public:
        std::vector<std::pair<int32_t, int32_t>> Asked;
        std::shared_ptr<IUnitTemplate> CreateUnitTemplate(int32_t id, int32_t level, int32_t) override
        {
            // Recorded before the throw below, so failed requests are listed too.
            Asked.emplace_back(id, level);
            // 404 stands for the card that does not exist; any other id yields a template named
            // after it, such as "unit 103".
            if (id == 404)
                throw std::out_of_range("no unit card 404");
            return std::make_shared<Scripts::Runtime::Units::UnitTemplate>("unit " + std::to_string(id));
        }
    };

    // Supplies the brains only; the player and opponent setups are null, so code that needed them
    // would fail at once.
    class BrainFactory final : public Scripts::Runtime::PlayerSetup::IPlayerSetupFactory
    {
    public:
        ENGINE_DECLARE_BASES(BrainFactory, Scripts::Runtime::PlayerSetup::IPlayerSetupFactory);
        // Two separate objects, so that a pointer comparison tells a computer brain from a human
        // one.
        std::shared_ptr<Core::IPlayerBrain> Computer = std::make_shared<PlayerSetupTests::NumberedBrain>();
        std::shared_ptr<Core::IPlayerBrain> Human = std::make_shared<PlayerSetupTests::NumberedBrain>();

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        std::shared_ptr<Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup> ConstructDefaultPlayerSetup(int) override
        {
            return nullptr;
        }
        std::shared_ptr<Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup> ConstructDefaultOpponent(
            int, const GeneratedOpponent&, std::optional<std::string>) override
        {
            return nullptr;
        }
        std::shared_ptr<ZelvanPlayer> ConstructDefaultZelvanPlayer(int) override { return nullptr; }
        std::shared_ptr<Core::IPlayerBrain> GetDefaultAutoFightBrain() override { return Computer; }
        std::shared_ptr<Core::IPlayerBrain> GetDefaultHumanBrain() override { return Human; }
    };

    class ServiceBattleContentTest : public ::testing::Test
    {
    protected:
        // Known to every test are heroes 301 and 302 and spells 201 and 202; any other hero or
        // spell id counts as missing.
        ServiceBattleContentTest()
        {
            for (int32_t id : {301, 302})
            {
                auto hero = std::make_shared<Core::Players::Hero>();
                // Only the id is set, so a level seen on a hero in the tests comes from the
                // request.
                hero->SetId(id);
                heroes.All.emplace_back(hero);
            }
            spells.Gain(201);
            spells.Gain(202);
        }

        LevelledUnitCards units;
        FakeHeroCards heroes;
        FakeSpellCards spells;
        BrainFactory factory;
        // Declared last because it is built from the four services above. The constructor body
        // fills heroes and spells only after this member exists, so the content has to read them
        // when it is asked, not when it is built.
        Scripts::Runtime::PlayerSetup::ServiceBattleContent content{units, heroes, spells, factory};
    };
} // namespace ServiceContentTests

using namespace ServiceContentTests;

TEST_F(ServiceBattleContentTest, CardsHeroesSpellsAndBrainsComeFromTheServices)
{
    auto knight = content.UnitTemplate(103, 3);
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->Name(), "unit 103");
    // Checked before card 404 is requested, since that request would add a second pair, (404, 1),
    // to the list.
    EXPECT_THAT(units.Asked, ::testing::ElementsAre(std::make_pair(103, 3)));
    EXPECT_EQ(content.UnitTemplate(404, 1), nullptr) << "an unknown card is none, not a failure";

    // Spells are requested in the reverse of the order they were gained, so the check on the book
    // shows that the request decides the order.
    auto hero = content.Hero(302, 4, {202, 201});
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Level(), 4);
    std::vector<int32_t> book;
    for (const auto& spell : *hero->Spells())
        book.push_back(spell->CardId());
    EXPECT_THAT(book, ::testing::ElementsAre(202, 201));
    // No hero has this id, and the empty spell list rules out a spell as the cause of the null.
    EXPECT_EQ(content.Hero(999, 1, {}), nullptr);
    // Hero 301 exists, so one missing spell is enough to lose the whole hero; it is not returned
    // with a shorter book.
    EXPECT_EQ(content.Hero(301, 1, {777}), nullptr) << "a spell the service lacks";

    EXPECT_EQ(content.HumanBrain(0), factory.Human);
    EXPECT_EQ(content.ComputerBrain(1), factory.Computer);
    // No arena was supplied to the content, so asking for one by name gives null.
    EXPECT_EQ(content.Arena("Meadow"), nullptr);
}

// Follows a description through parsing and building, including the values it leaves out: the
// first side's unit has no level and the second side has no brain.
TEST_F(ServiceBattleContentTest, ADescribedBattleBuildsOverTheServices)
{
    const auto setup = Scripts::Runtime::PlayerSetup::BattleSetupBuilder(content).Build(
        Scripts::Runtime::PlayerSetup::BattleSetupBuilder::Parse(R"({"Sides": [
            {"Hero": 301, "Spells": [201, 202], "Brain": "Human", "Units": [{"Card": 103, "Count": 12}]},
            {"Hero": 302, "Spells": [201, 202], "Units": [{"Card": 101, "Count": 40, "Level": 2}]}]})"));
    // Stops the test on a wrong count, because the lines below index both sides.
    ASSERT_EQ(setup->PlayersSetup.size(), 2u);
    EXPECT_EQ(setup->PlayersSetup[0]->Player()->PlayerBrain(), factory.Human.get());
    // The second side names no brain and gets the computer's.
    EXPECT_EQ(setup->PlayersSetup[1]->Player()->PlayerBrain(), factory.Computer.get());
    // Card 103 has no level in the description and is requested at 1, while card 101 is requested
    // at its stated 2. The counts 12 and 40 do not show up in these pairs.
    EXPECT_THAT(units.Asked, ::testing::ElementsAre(std::make_pair(103, 1), std::make_pair(101, 2)));
    EXPECT_EQ(setup->PlayersSetup[1]->Player()->PlayerHero()->Spells()->Spells().size(), 2u);
}
