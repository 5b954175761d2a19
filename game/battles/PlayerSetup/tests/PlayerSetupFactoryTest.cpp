/*
 * Checks how PlayerSetupFactory turns a hero or a generated opponent into one side of a battle.
 * The fixture wires the factory to fakes it owns, and the tests then read the finished set-up back
 * together with what the fakes recorded. Two kinds of identity matter throughout: the army must be
 * the very object its owner holds, while the hero must be a separate battle copy. The later tests
 * cover names, brains and the default participant, and the last one fills a second factory from
 * the game context instead of an explicit service list.
 */
#include "game/BattleTesting/PlayerSetupFakes.h"

#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/HeroCards/GamePlayHero.h"
#include "game/PlayerInput/PlayerInputStateMachineBrain.h"
#include "game/PlayerSetup/PlayerSetupFactory.h"
#include "game/Units/UnitTemplate.h"

#include <gtest/gtest.h>

namespace PlayerSetupTests
{
    namespace
    {
        using Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup;
        using Scripts::Runtime::PlayerSetup::PlayerSetupFactory;
        using Scripts::Runtime::PlayerSetup::PlayerSetupServices;
        using Scripts::Runtime::Units::CardUnitStack;
        using Scripts::Runtime::Units::UnitTemplate;
        using InputBrain = HexCore::PlayerInput::PlayerInputStateMachineBrain;

        // Count, starting count and maximum are all set to the same number, so the stack begins at
        // full strength with no losses recorded.
        std::shared_ptr<CardUnitStack> Stack(std::shared_ptr<UnitTemplate> unit, int count)
        {
            auto stack = std::make_shared<CardUnitStack>();
            stack->SetUnitTemplate(std::move(unit));
            stack->SetCount(count);
            stack->SetStartingCount(count);
            stack->SetMaxCount(count);
            return stack;
        }

        std::shared_ptr<Scripts::Runtime::Spells::DynamicHeroSpell> Spell(int32_t level)
        {
            return std::make_shared<Scripts::Runtime::Spells::DynamicHeroSpell>(level);
        }

        // The book holds clones, so spells are told apart by their levels.
        std::vector<int32_t> Levels(
            const std::vector<std::shared_ptr<Scripts::Runtime::Spells::DynamicHeroSpell>>& spells)
        {
            std::vector<int32_t> levels;
            for (const auto& spell : spells)
                levels.push_back(spell->Level());
            return levels;
        }

        // Googletest builds a new fixture for each test, so recorded calls, such as the heroes the
        // power calculator was asked about, start out empty every time.
        class PlayerSetupFactoryTest : public ::testing::Test
        {
        protected:
            // Gives the player's hero five archers and two knights on the old templates, and files
            // the newer templates under the old ones' ids. A stack that still points at Archer
            // after set-up was therefore not refreshed. The factory receives plain addresses of
            // the fakes, so they must live as long as it uses them.
            PlayerSetupFactoryTest()
            {
                Heroes.Selected = std::make_shared<CardsPlayerHero>(std::make_shared<HexCore::Players::Hero>());
                Heroes.Selected->Units->Army() = {Stack(Archer, 5), Stack(Knight, 2)};
                Cards.Templates[Archer->Id()] = ArcherNow;
                Cards.Templates[Knight->Id()] = KnightNow;
                SpellBook.Spells = {Spell(2), Spell(3)};
                Brains->Make = [] { return std::make_shared<NumberedBrain>(); };
                Factory.DefaultPlayerAutoFightBrain = Brains;
                Factory.Initialize(Context,
                                   PlayerSetupServices{&Heroes, &Details, &Power, &SpellBook, &Cards, &LeaderBoard});
            }

            // The player exposes its hero through a base interface. The cast yields null when the
            // hero is not a GamePlayHero, which is why callers assert on the result before reading
            // its spells.
            Scripts::Cards::GamePlayHero* HeroOf(const CardZelvanPlayerSetup& setup)
            {
                return dynamic_cast<Scripts::Cards::GamePlayHero*>(setup.Player()->PlayerHero());
            }

            // Builds a new opponent on each call: three knights, one level 4 spell, a hidden hero
            // and no brain of its own set here. A test that compares pointers must keep the
            // returned object, since a second call makes another hero and another army.
            Scripts::AI::Opponents::GeneratedOpponent Opponent()
            {
                Scripts::AI::Opponents::GeneratedOpponent opponent;
                opponent.OpponentHero =
                    std::make_shared<Scripts::Cards::GamePlayHero>(std::make_shared<HexCore::Players::Hero>());
                // The qualified name selects the Units seen from the CardsPlayerHero base,
                // whatever the derived hero may declare itself. The opponent test reads the army
                // back the same way.
                opponent.OpponentHero->CardsPlayerHero::Units->Army() = {Stack(Knight, 3)};
                opponent.OpponentHero->Spells()->Setup({Spell(4)});
                opponent.ShowHero = false;
                opponent.Type = "Necromancer";
                return opponent;
            }

            // Each unit has two template objects with the same name: the one its stack starts on
            // and the "Now" one the card fake hands out. Comparing pointers tells them apart where
            // names could not.
            std::shared_ptr<UnitTemplate> Archer = std::make_shared<UnitTemplate>("Archer");
            std::shared_ptr<UnitTemplate> Knight = std::make_shared<UnitTemplate>("Knight");
            std::shared_ptr<UnitTemplate> ArcherNow = std::make_shared<UnitTemplate>("Archer");
            std::shared_ptr<UnitTemplate> KnightNow = std::make_shared<UnitTemplate>("Knight");
            FakeHeroes Heroes;
            FakeDetails Details;
            // Scores a flat hundred per creature, so expected scores can be worked out from the
            // stack counts.
            Scripts::Testing::FakePowerCalculator Power = HundredPerCreature();
            FakeSpellBook SpellBook;
            FakeUnitCards Cards;
            FakeLeaderBoard LeaderBoard;
            // Shared with the factory, so a test can read from Made which brains the factory had
            // created.
            std::shared_ptr<CountingBrainSetup> Brains = std::make_shared<CountingBrainSetup>();
            Scripts::Runtime::Boothstrap::ServiceContainerGameContext Context;
            // Declared after the fakes and the context, so it is destroyed before them and its
            // pointers do not outlive their targets.
            PlayerSetupFactory Factory;
        };

        TEST_F(PlayerSetupFactoryTest, PlayerSideFightsWithTheHerosOwnStacksOnRefreshedTemplates)
        {
            const auto setup = Factory.ConstructDefaultPlayerSetup(0);

            ASSERT_NE(setup->Player(), nullptr);
            EXPECT_EQ(setup->Player()->PlayerName(), "Ilsa");
            EXPECT_EQ(setup->PlayerNumber(), 0);
            EXPECT_TRUE(setup->PersistLoses());
            EXPECT_TRUE(setup->ShowHero());
            EXPECT_EQ(setup->MaxArmySize(), 4);
            ASSERT_NE(setup->Units, nullptr);
            // Compares the addresses of the stack lists, not their contents: an equal copy would
            // look right here, but casualties would never get back to the hero.
            EXPECT_EQ(setup->Units.get(), Heroes.Selected->Units->SharedStacks().get())
                << "losses must reach the owned army";
            EXPECT_EQ((*setup->Units)[0]->UnitTemplate(), ArcherNow);
            EXPECT_EQ((*setup->Units)[1]->UnitTemplate(), KnightNow);

            auto* hero = HeroOf(*setup);
            ASSERT_NE(hero, nullptr);
            // The cast brings both pointers to the same base type, so the comparison is between
            // whole hero objects.
            EXPECT_NE(static_cast<CardsPlayerHero*>(hero), Heroes.Selected.get()) << "a battle copy";
            // Five archers and two knights make seven creatures, at a hundred each 700.
            EXPECT_EQ(setup->PlayerArmyScore(), 700);
            ASSERT_EQ(Power.AskedHeroes.size(), 1u);
            // The player side is scored on the battle copy, in a single request. The opponent side
            // differs: it is scored on the hero it was given.
            EXPECT_EQ(Power.AskedHeroes[0], static_cast<HexCore::IPlayerHero*>(hero));
            EXPECT_EQ(Levels(hero->Spells()->Spells()), (std::vector<int32_t>{2, 3}));

            auto* player = dynamic_cast<HexCore::Players::ZelvanPlayer*>(setup->Player().get());
            ASSERT_NE(player, nullptr);
            EXPECT_NE(player->PlayerEffects(), nullptr);
            auto* brain = dynamic_cast<InputBrain*>(player->PlayerBrain());
            ASSERT_NE(brain, nullptr);
            EXPECT_EQ(brain->PlayerNumber(), 0);
        }

        TEST_F(PlayerSetupFactoryTest, OnlySideZeroKeepsItsLosses)
        {
            for (const int number : {0, 1, 2})
            {
                const auto setup = Factory.ConstructDefaultPlayerSetup(number);
                // The same method builds all three sides, so the flag has to follow from the
                // number: true for 0, false for 1 and 2.
                EXPECT_EQ(setup->PersistLoses(), number == 0) << number;
                EXPECT_EQ(setup->PlayerNumber(), number);
                EXPECT_EQ(dynamic_cast<InputBrain*>(setup->Player()->PlayerBrain())->PlayerNumber(), number);
            }
        }

        TEST_F(PlayerSetupFactoryTest, StacksStartInTheSlotsTheHeroKeeps)
        {
            // The slot is stored under the old template's id but asked for below with the
            // refreshed template, so a kept position must survive the template swap. The knight
            // has no entry and yields -1, the value for no slot.
            Heroes.Selected->StackPositions()[Archer->Id()] = 3;
            const auto setup = Factory.ConstructDefaultPlayerSetup(0);

            EXPECT_EQ(setup->GetUnitPosition(ArcherNow.get()), 3);
            EXPECT_EQ(setup->GetUnitPosition(KnightNow.get()), -1);
            EXPECT_EQ(setup->GetUnitPosition(nullptr), -1);
            // Removing the player takes away the hero whose positions are consulted, so the same
            // query that gave 3 now gives -1.
            setup->ChangePlayer(nullptr);
            EXPECT_EQ(setup->GetUnitPosition(ArcherNow.get()), -1) << "no hero, no slot";
        }

        TEST_F(PlayerSetupFactoryTest, OpponentSideFromTheGeneratedOpponent)
        {
            const auto opponent = Opponent();
            const auto setup = Factory.ConstructDefaultOpponent(1, opponent, std::string("Vorn"));

            EXPECT_EQ(setup->Player()->PlayerName(), "Vorn");
            // A supplied name must be used without consulting the leaderboard at all, which the
            // request counter shows.
            EXPECT_EQ(LeaderBoard.Asked, 0);
            EXPECT_EQ(setup->PlayerNumber(), 1);
            EXPECT_FALSE(setup->PersistLoses());
            EXPECT_FALSE(setup->ShowHero());
            EXPECT_EQ(setup->MaxArmySize(), 0);
            // As on the player side, the set-up shares the army of the hero it was given; only the
            // hero itself is copied.
            EXPECT_EQ(setup->Units.get(), opponent.OpponentHero->CardsPlayerHero::Units->SharedStacks().get());
            // Three knights at a hundred each.
            EXPECT_EQ(setup->PlayerArmyScore(), 300);
            ASSERT_EQ(Power.AskedHeroes.size(), 1u);
            EXPECT_EQ(Power.AskedHeroes[0], static_cast<HexCore::IPlayerHero*>(opponent.OpponentHero.get()));

            auto* player = dynamic_cast<HexCore::Players::ZelvanPlayer*>(setup->Player().get());
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(player->Type, "Necromancer");
            EXPECT_NE(player->PlayerEffects(), nullptr);
            auto* hero = HeroOf(*setup);
            ASSERT_NE(hero, nullptr);
            EXPECT_NE(hero, opponent.OpponentHero.get()) << "a battle copy";
            EXPECT_EQ(Levels(hero->Spells()->Spells()), std::vector<int32_t>{4});
        }

        // The leaderboard is asked once when the optional holds nothing, and not at all when it
        // holds a string.
        TEST_F(PlayerSetupFactoryTest, OpponentNames)
        {
            struct Case
            {
                const char* Label;
                std::optional<std::string> Given;
                std::string Expected;
                int LeaderBoardAsks;
            };
            const Case cases[] = {
                {"none takes a leaderboard name", std::nullopt, "Leaguer", 1},
                {"an empty name is kept", std::string(), "", 0},
                {"a name is kept", std::string("Vorn"), "Vorn", 0},
            };
            for (const Case& test : cases)
            {
                // The fake is shared by all the cases, so its counter is cleared to make each
                // expectation stand for one construction.
                LeaderBoard.Asked = 0;
                const auto setup = Factory.ConstructDefaultOpponent(1, Opponent(), test.Given);
                EXPECT_EQ(setup->Player()->PlayerName(), test.Expected) << test.Label;
                EXPECT_EQ(LeaderBoard.Asked, test.LeaderBoardAsks) << test.Label;
            }
        }

        // A brain that comes with the opponent is used as the same object and given the side's
        // number, with no default brain made. Without one, the factory makes a single brain
        // through its auto-fight set-up and numbers that instead.
        TEST_F(PlayerSetupFactoryTest, OpponentPlaysItsOwnBrainOrTheDefaultOne)
        {
            auto opponent = Opponent();
            auto own = std::make_shared<NumberedBrain>();
            opponent.PlayingBrain = own;
            auto setup = Factory.ConstructDefaultOpponent(1, opponent, std::string());
            EXPECT_EQ(setup->Player()->PlayerBrain(), own.get());
            EXPECT_EQ(own->Number, 1);
            EXPECT_TRUE(Brains->Made.empty());

            opponent.PlayingBrain = nullptr;
            // Side 2 is used this time, so the expected number cannot be left over from the first
            // construction on side 1.
            setup = Factory.ConstructDefaultOpponent(2, opponent, std::string());
            ASSERT_EQ(Brains->Made.size(), 1u);
            EXPECT_EQ(setup->Player()->PlayerBrain(), Brains->Made[0].get());
            EXPECT_EQ(dynamic_cast<NumberedBrain*>(Brains->Made[0].get())->Number, 2);
        }

        // A brain carries its side's number, so two callers must not share one. Both the
        // auto-fight and the human getter are called twice and must return different objects.
        TEST_F(PlayerSetupFactoryTest, BrainsOnDemandAreNewEachCall)
        {
            const auto first = Factory.GetDefaultAutoFightBrain();
            const auto second = Factory.GetDefaultAutoFightBrain();
            ASSERT_NE(first, nullptr);
            EXPECT_NE(first, second);
            EXPECT_EQ(Brains->Made.size(), 2u);

            const auto human = Factory.GetDefaultHumanBrain();
            auto* input = dynamic_cast<InputBrain*>(human.get());
            ASSERT_NE(input, nullptr);
            EXPECT_EQ(input->PlayerNumber(), 0);
            EXPECT_NE(human, Factory.GetDefaultHumanBrain());

            // With the link cleared the getter returns null, so callers need to allow for having
            // no auto-fight brain.
            Factory.DefaultPlayerAutoFightBrain = {};
            EXPECT_EQ(Factory.GetDefaultAutoFightBrain(), nullptr) << "no set-up, no brain";
        }

        // Covers the player built on its own, without a surrounding side set-up: it still gets the
        // account name, the number, the hero's spells and the effects.
        TEST_F(PlayerSetupFactoryTest, DefaultParticipantIsTheCurrentHeroUnderTheAccountName)
        {
            const auto player = Factory.ConstructDefaultZelvanPlayer(0);
            EXPECT_EQ(player->PlayerName(), "Ilsa");
            EXPECT_EQ(player->PlayerNumber(), 0);
            ASSERT_NE(player->PlayerHero(), nullptr);
            EXPECT_EQ(Levels(player->PlayerHero()->Spells()->Spells()), (std::vector<int32_t>{2, 3}));
            EXPECT_NE(player->PlayerEffects(), nullptr);
        }

        TEST_F(PlayerSetupFactoryTest, ServicesComeFromTheContextsLocator)
        {
            // Just the heroes, details and leaderboard are registered, and before Initialize, so
            // they are there when the factory looks for them. Spell book, unit cards and power
            // calculator are left out, and construction must still succeed.
            Context.DependencyManager().Register(
                {Scripts::Runtime::Boothstrap::ServiceComponents::Descriptor(&Heroes),
                 Scripts::Runtime::Boothstrap::ServiceComponents::Descriptor(&Details),
                 Scripts::Runtime::Boothstrap::ServiceComponents::Descriptor(&LeaderBoard)});
            PlayerSetupFactory fromContext;
            fromContext.Initialize(Context);

            const auto setup = fromContext.ConstructDefaultPlayerSetup(0);
            EXPECT_EQ(setup->Player()->PlayerName(), "Ilsa");
            EXPECT_EQ(setup->MaxArmySize(), 4);
            // The same seven creatures score 700 with a calculator; with none to ask, the score
            // falls back to 0.
            EXPECT_EQ(setup->PlayerArmyScore(), 0) << "no power calculator";
            // Passing no name forces a leaderboard request, which proves that this service too was
            // found through the context.
            EXPECT_EQ(fromContext.ConstructDefaultOpponent(1, Opponent(), std::nullopt)->Player()->PlayerName(),
                      "Leaguer");
        }
    } // namespace
} // namespace PlayerSetupTests
