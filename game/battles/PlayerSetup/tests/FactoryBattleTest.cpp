/*
 * Fights a whole battle between two sides built by PlayerSetupFactory and checks the traces it
 * leaves. The fixture puts together cards, armies, fake services and two heroes that carry the
 * same set of abilities, then initializes the factory with a context holding those services. The
 * test hooks listeners onto the combat controller, starts the fight and steps it frame by frame
 * until the finish message arrives. Afterwards it compares what the listeners recorded with
 * numbers worked out from the starting armies.
 */
#include "game/BattleTesting/PlayerSetupFakes.h"
#include "game/SidesTesting/GeneratorFixture.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/MathCs.h"
#include "framework/Core/Messages.h"
#include "framework/Localization/TextReference.h"
#include "game/AI/Brains/AiBrainSetup.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/Players/HeroAbility.h"
#include "game/Combat/UnitEventArgs.h"
#include "game/Events/ChannelId.h"
#include "game/HeroAbilities/AddHeroPropertyHeroAbilityEffect.h"
#include "game/HeroAbilities/AddUnitEffectHeroAbility.h"
#include "game/HeroAbilities/BuffHeroUnitAbilityEffect.h"
#include "game/HeroAbilities/CastSpellHeroAbilityEffect.h"
#include "game/HeroAbilities/SpellModificationHeroAbilityEffect.h"
#include "game/HeroAbilities/UnitBringingHeroAbilityEffects.h"
#include "game/HeroCards/GamePlayHero.h"
#include "game/PlayerSetup/PlayerSetupFactory.h"
#include "game/Spells/HeroSpell.h"
#include "game/Spells/SpellContext.h"
#include "game/UnitCards/UnitAttackTypeFactory.h"
#include "game/UnitCards/UnitBattleTypes.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/UnitDefenseTypeFactory.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"
#include "game/Units/BasicAttack.h"
#include "game/Units/BasicDefense.h"
#include "game/Units/PlainAttackEffect.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitBuffsCollection.h"
#include "game/Units/UnitConditions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>

namespace PlayerSetupTests
{
    namespace
    {
        namespace Heroes = Scripts::Runtime::Heroes;
        namespace Units = Scripts::Runtime::Units;
        namespace Spells = Scripts::Runtime::Spells;
        using HexCore::IUnit;
        using Korvel::Framework::Core::Messages;
        using CombatChannel = Scripts::Runtime::Events::ChannelId::Combat;
        using Scripts::Runtime::PlayerSetup::PlayerSetupFactory;

        // Keeps a battle that never ends from hanging the test. At the fixed step of 1/60 second,
        // 20000 frames are about 333 seconds of battle time.
        constexpr int FrameCap = 20000;
        constexpr int BookSpell = 77;

        // The free spell of both heroes: writes down who cast it on which turn.
        class RecordingSpell final : public Spells::HeroSpell
        {
        public:
            // Pairs of casting player and turn number. Both heroes link to the same spell object,
            // so the casts of both sides land in this one list.
            std::vector<std::pair<int, int>> Casts;
            int32_t Id() const override { return 90; }
            std::string CardName() const override { return "Omen"; }
            Spells::SpellType SpellType() const override { return Spells::SpellType::Buff; }
            Engine::Task<void> CastAsync(const Spells::SpellContext& context, Engine::CancellationToken, bool) override
            {
                Casts.emplace_back(context.CastingPlayer, context.BattleContext->Turn->Number);
                return {};
            }
        };

        // Counts, per side, the blows struck with the effect on the attack.
        class CountingBlows final : public Units::PlainAttackEffect
        {
        public:
            // The map is borrowed, not owned: it lives in the definition below, which has to
            // outlive the effects it hands out.
            explicit CountingBlows(std::map<int, int>* blows) : m_Blows(blows) {}
            Engine::Task<void> AfterAttackHit(Units::BattleContext&, IUnit* myself, IUnit*, Units::AttackResultPtr,
                                              Units::UnitAttack*, Engine::CancellationToken) override
            {
                ++(*m_Blows)[myself->PlayerNumber()];
                return Engine::Task<void>::CompletedTask();
            }

        private:
            std::map<int, int>* m_Blows;
        };

        class CountingBlowsDefinition final
            : public Engine::DataAssetOf<CountingBlowsDefinition, Units::UnitAbilityCombatEffectDefinition>
        {
        public:
            std::map<int, int> Blows;
            std::vector<Units::BattleUnitEffectPtr> GetEffects(
                const Units::UnitAbilityStats&, Scripts::Runtime::Boothstrap::IZelvanGameContext*) override
            {
                // Each call makes a new effect, but they all count into the one map of this
                // definition. Blows of different units therefore add up, kept apart only by the
                // player number of the attacker.
                return {std::make_shared<CountingBlows>(&Blows)};
            }
        };

        using Kind = PlayersTests::UnitKind;

        // The second value is the id under which card and template are stored. The third is the
        // health, and 12, 7 and 5 return in the arithmetic at the end of the test.
        constexpr Kind Swordsman{"Swordsman", 1, 12.0f, 3, 4.0f, {2.0f, 4.0f}};
        constexpr Kind Wolf{"Wolf", 2, 7.0f, 5, 3.0f, {1.0f, 3.0f}};
        constexpr Kind Wisp{"Wisp", 3, 5.0f, 4, 2.0f, {1.0f, 2.0f}};

        // A stack as the battle saw it: joining after the set-up, or lost.
        struct Joined
        {
            std::string Name;
            int Side;
            int Count;
            // Compares name, then side, then count, and brings equality with it. The test needs
            // both, to sort the lists of stacks and to compare them.
            auto operator<=>(const Joined&) const = default;
        };

        // GoogleTest finds this function by its name and argument type, so a failed comparison
        // prints "2 Wisp of side 0" instead of raw bytes.
        void PrintTo(const Joined& stack, std::ostream* out)
        {
            *out << stack.Count << " " << stack.Name << " of side " << stack.Side;
        }

        // The nearest whole number, a tie going to the even one.
        int Nearest(double value)
        {
            // The tie rule matters here: half of a stack of 7 is 3.5 and becomes 4, while half of
            // a single creature is 0.5 and becomes 0.
            return Engine::MathCs::RoundToInt(value);
        }

        class FactoryBattleTest : public ::testing::Test
        {
        protected:
            FactoryBattleTest()
            {
                // The message hub is reached through static calls and so is shared by the tests of
                // this process; each test starts and ends with a reset.
                Messages::Reset();
                Units::RegisterUnitBattleTypes();
                m_Battle.Runtime.SetFixedStep(1.0 / 60.0);

                // The battle scene's designer set-up: every card unit fights with a copy of
                // the melee attack and the retaliating defense.
                m_Battle.Generator->AttackFactory = std::make_shared<Units::UnitAttackTypeFactory>();
                m_Battle.Generator->AttackFactory->Default.MelleAttack = std::make_shared<Units::BasicAttack>();
                m_Battle.Generator->DefenseTypeFactory = std::make_shared<Units::UnitDefenseTypeFactory>();
                m_Battle.Generator->DefenseTypeFactory->DefaultDefense =
                    std::shared_ptr<Units::BasicDefense>(std::make_shared<Units::RetaliationDefense>());

                // Has to come before the armies and abilities. Stack and GiveEveryKind read the
                // maps with operator[], which would quietly insert and return a null pointer for a
                // kind not yet made.
                for (const Kind& kind : {Swordsman, Wolf, Wisp})
                    m_Cards.Templates[kind.Id] = Card(kind);

                m_Heroes.Selected = std::make_shared<CardsPlayerHero>(std::make_shared<HexCore::Players::Hero>());
                m_Heroes.Selected->Units->Army() = {Stack(Swordsman, 8), Stack(Wolf, 6)};
                GiveEveryKind(*m_Heroes.Selected);
                // The player's spells come from the spell book service, whereas the opponent's are
                // set up directly on its hero further down. Both books hold one spell of cost 5.
                m_SpellBook.Spells = {BookSpellOf(5)};

                m_Opponent.OpponentHero =
                    std::make_shared<Scripts::Cards::GamePlayHero>(std::make_shared<HexCore::Players::Hero>());
                m_Opponent.OpponentHero->CardsPlayerHero::Units->Army() = {Stack(Swordsman, 7), Stack(Wolf, 7)};
                m_Opponent.OpponentHero->Spells()->Setup({BookSpellOf(5)});
                GiveEveryKind(*m_Opponent.OpponentHero);

                using Scripts::Runtime::Boothstrap::ServiceComponents;
                // The descriptors are given the addresses of fixture members. Those members are
                // declared before the context and the factory, so they are destroyed after them.
                m_Context.DependencyManager().Register(
                    {ServiceComponents::Descriptor(&m_Heroes), ServiceComponents::Descriptor(&m_Details),
                     ServiceComponents::Descriptor(&m_Power), ServiceComponents::Descriptor(&m_SpellBook),
                     ServiceComponents::Descriptor(&m_Cards), ServiceComponents::Descriptor(&m_LeaderBoard)});
                // The brain and the services are in place before Initialize, which is given the
                // context they are registered in.
                m_Factory.DefaultPlayerAutoFightBrain = std::make_shared<Scripts::AI::Brains::OldAiSetup>();
                m_Factory.Initialize(m_Context);
            }

            // The finish handler of the test captures a local variable by reference, so it must
            // not stay subscribed once the test body has returned.
            ~FactoryBattleTest() override { Messages::Reset(); }

            // A card of the kind with its definition and scene object template.
            std::shared_ptr<Scripts::Runtime::Cards::Units::ZelvanUnitTemplate> Card(const Kind& kind)
            {
                auto made = m_Battle.CardOf(kind);
                // The card is kept next to the returned template because the two are used apart:
                // stacks take the template, while the summoning and converting abilities link to
                // the card.
                m_UnitCards[kind.Id] = made.Card;
                return made.Template;
            }

            std::shared_ptr<Units::CardUnitStack> Stack(const Kind& kind, int count)
            {
                auto stack = std::make_shared<Units::CardUnitStack>();
                stack->SetUnitTemplate(m_Cards.Templates[kind.Id]);
                stack->SetCount(count);
                // The three counts are equal, so the stack enters the battle at full strength.
                // Stacks of one kind share their template, across both sides as well.
                stack->SetStartingCount(count);
                stack->SetMaxCount(count);
                return stack;
            }

            static std::shared_ptr<Spells::DynamicHeroSpell> BookSpellOf(int manaCost)
            {
                return PlayersTests::MakeSpell(BookSpell, manaCost);
            }

            void Give(CardsPlayerHero& hero, std::shared_ptr<Heroes::HeroAbilityEffectDefinition> definition,
                      float value)
            {
                auto setup = std::make_shared<HexCore::Players::HeroAbilitySetup>(std::move(definition), value);
                // The id follows from the number of abilities the hero already has: the first gets
                // 1, the tenth 10. Ids are thus unique within a hero as long as abilities are
                // added only here, and both heroes use the same range.
                setup->HeroAbilityId = static_cast<int32_t>(hero.Abilities.size()) + 1;
                hero.Abilities.push_back({setup, 1, true});
            }

            // Every kind of hero ability effect, each of its own ability.
            void GiveEveryKind(CardsPlayerHero& hero)
            {
                auto property = std::make_shared<Heroes::AddHeroPropertyHeroAbilityEffectDefinition>();
                property->Modification = HexCore::Players::HeroPropertyType::AttackBonus;
                property->CalculationType = Heroes::ModificationType::Value;
                Give(hero, property, 10.0f);

                auto newAttack = std::make_shared<Heroes::AddUnitEffectHeroAbilityDefinition>();
                // The conditions keep their defaults, here and in the two abilities below. The
                // test expects the new attack and the buff on every unit it counts, the summoned
                // ones included.
                newAttack->Conditions = std::make_shared<Units::UnitConditions>();
                newAttack->NewAttackType = Engine::AssetLink<Units::BasicAttack>(m_HeroStrike);
                newAttack->Stats = {{nullptr, 0.0f, 1.0f, 0.0f}};
                Give(hero, newAttack, 1.0f);

                auto unitEffect = std::make_shared<Heroes::AddUnitEffectHeroAbilityDefinition>();
                unitEffect->Conditions = std::make_shared<Units::UnitConditions>();
                unitEffect->AttackEffect = Engine::AssetLink<Units::UnitAbilityCombatEffectDefinition>(m_Blows);
                unitEffect->Stats = {{nullptr, 0.0f, 1.0f, 0.0f}};
                Give(hero, unitEffect, 1.0f);

                auto buff = std::make_shared<Heroes::BuffHeroUnitConditionalAbilityEffectDefinition>();
                buff->Conditions = std::make_shared<Units::UnitConditions>();
                buff->Buff = m_Valor;
                Give(hero, buff, 2.0f);

                // Lowers the cost of the book spell by 2, from 5 to the 3 that the test reads on
                // the first turn.
                auto cheaper = std::make_shared<Heroes::SpellModificationHeroAbilityEffectDefinition>();
                cheaper->Modification = Heroes::SpellModificationStat::ManaCost;
                cheaper->ModificationType = Heroes::ModificationType::Value;
                Give(hero, cheaper, 2.0f);

                auto freeCast = std::make_shared<Heroes::CastSpellHeroAbilityEffectDefinition>();
                freeCast->m_Spell = Engine::AssetLink<Spells::HeroSpell>(m_FreeSpell);
                freeCast->ScaleType = Heroes::ModificationType::Value;
                Give(hero, freeCast, 1.0f);

                auto summon = std::make_shared<Heroes::SummonUnitHeroAbilityEffectDefinition>();
                summon->Unit = Engine::AssetLink<Scripts::Cards::UnitCard>(m_UnitCards[Wisp.Id]);
                // The strength passed to Give is 0 for this and the next three abilities, so the
                // base fraction of one half alone decides how much they bring.
                summon->BaseFraction = 0.5f;
                Give(hero, summon, 0.0f);

                auto conversion = std::make_shared<Heroes::ConvertDeadUnitAbilityEffectDefinition>();
                conversion->Unit = Engine::AssetLink<Scripts::Cards::UnitCard>(m_UnitCards[Wisp.Id]);
                conversion->BaseFraction = 0.5f;
                Give(hero, conversion, 0.0f);

                auto raise = std::make_shared<Heroes::RaiseDeadHeroAbilityEffectDefinition>();
                raise->BaseFraction = 0.5f;
                Give(hero, raise, 0.0f);

                auto resurrection = std::make_shared<Heroes::ResurrectionHeroAbilityEffectDefinition>();
                resurrection->BaseFraction = 0.5f;
                Give(hero, resurrection, 0.0f);
            }

            // Runs as the initializer of a member, while the fixture is still being constructed,
            // so it must not touch other members.
            std::shared_ptr<Units::UnitBuffTemplate> MakeValor()
            {
                auto kind = std::make_shared<Units::UnitBuffTemplate>();
                kind->Name = "Hero valor";
                kind->m_BuffTypeReference = "AttackBuff";
                return kind;
            }

            PlayersTests::GeneratorBattle m_Battle;
            std::map<int, std::shared_ptr<Scripts::Cards::UnitCard>> m_UnitCards;
            // This and the next three objects are initialized before the constructor body runs,
            // which links them into the abilities of both heroes. Because they are shared, the
            // test separates the sides by player number.
            std::shared_ptr<Units::BasicAttack> m_HeroStrike = []
            {
                auto strike = std::make_shared<Units::BasicAttack>();
                // Marks the strike: the test recognises the hero's attack on a unit by this flag
                // alone.
                strike->NoRetaliation = true;
                return strike;
            }();
            std::shared_ptr<CountingBlowsDefinition> m_Blows = std::make_shared<CountingBlowsDefinition>();
            std::shared_ptr<Units::UnitBuffTemplate> m_Valor = MakeValor();
            std::shared_ptr<RecordingSpell> m_FreeSpell = std::make_shared<RecordingSpell>();
            FakeHeroes m_Heroes;
            FakeDetails m_Details;
            Scripts::Testing::FakePowerCalculator m_Power = HundredPerCreature();
            FakeSpellBook m_SpellBook;
            FakeUnitCards m_Cards;
            FakeLeaderBoard m_LeaderBoard;
            Scripts::AI::Opponents::GeneratedOpponent m_Opponent;
            Scripts::Runtime::Boothstrap::ServiceContainerGameContext m_Context;
            PlayerSetupFactory m_Factory;
        };

        bool Carries(IUnit* unit, const std::string& templateName)
        {
            // A missing unit or buff collection counts as not carrying the buff, so it makes the
            // comparison with the number of units fail instead of crashing the test.
            if (unit == nullptr || unit->BuffsCollection() == nullptr)
                return false;
            // Templates of one name are one kind of buff; the hero's last the battle (no duration).
            Units::UnitBuffTemplate kind;
            kind.Name = templateName;
            return unit->BuffsCollection()->ContainsBuff(&kind, false);
        }

        TEST_F(FactoryBattleTest, TwoFactoryBuiltSidesFightToAResultWithEveryKindOfHeroAbility)
        {
            // The numbers 0 and 1 given here identify the sides from now on: they key the maps
            // below and match the positions in the battle result.
            const auto player = m_Factory.ConstructDefaultPlayerSetup(0);
            const auto opponent = m_Factory.ConstructDefaultOpponent(1, m_Opponent, std::string("Vorn"));
            auto setup = std::make_shared<HexCore::CombatSetup>();
            setup->PlayersSetup = {player, opponent};

            HexCore::CombatStateMachine controller(m_Battle.Grid, m_Battle.Generator, m_Battle.Generator,
                                                   HexCore::CombatTimingSettings{0, 0, 0, 0, 0, 0});
            controller.Initialize(m_Context);

            bool finished = false;
            // Subscribed before the combat starts, so the finish cannot be missed; the frame loop
            // below ends on this flag.
            Messages::Subscribe(CombatChannel::BATTLE_FINISHED,
                                [&](const HexCore::CombatEndedArgs&) { finished = true; });
            std::map<int, int> attacks;
            std::map<int, int> moves;
            std::vector<Joined> joined;
            controller.UnitAttacked() +=
                [&](const HexCore::AttackEventArgs& args) { ++attacks[args.Attacker->PlayerNumber()]; };

            // What the heroes' standing effects did to each side: the hero and its book at the
            // first turn, every unit present at each turn start (the stacks that joined too).
            struct Seen
            {
                float AttackBonus = 0.0f;
                // Starts at -1 so that a book that was never read, or was empty, cannot be taken
                // for a spell that costs nothing.
                int BookCost = -1;
                int Units = 0;
                int Wisps = 0;
                int HeroStrikes = 0;
                int Valor = 0;
            };
            std::map<int, Seen> seen;
            controller.TurnStarted() += [&]
            {
                auto& battle = *controller.BattleContext();
                // The hero's values are read once, on the first turn. The unit counts below go on
                // at each turn start.
                if (battle.Turn->Number == 1)
                    for (const auto& side : battle.Players)
                    {
                        Seen& hero = seen[side->PlayerNumber()];
                        hero.AttackBonus =
                            side->PlayerHero()->Properties()[HexCore::Players::HeroPropertyType::AttackBonus].Value();
                        for (const auto& spell : *side->PlayerHero()->Spells())
                            hero.BookCost = spell->ManaCost();
                    }
                for (IUnit* unit : *battle.Units)
                {
                    Seen& units = seen[unit->PlayerNumber()];
                    // Counts units once per turn start, not once per battle: three stacks seen on
                    // two turns add 6. Strikes and valor are counted the same way, so their totals
                    // equal this one only if no unit lacked them at any turn start.
                    ++units.Units;
                    units.Wisps += unit->Template()->Name() == "Wisp" ? 1 : 0;
                    const auto* attack = dynamic_cast<const Units::BasicAttack*>(unit->Attack());
                    units.HeroStrikes += attack != nullptr && attack->NoRetaliation ? 1 : 0;
                    units.Valor += Carries(unit, "Hero valor") ? 1 : 0;
                }
            };

            controller.PrepareCombat(setup);
            auto& battle = *controller.BattleContext();
            // Two stacks for each side; the summoned wisps join only once the combat has started.
            ASSERT_EQ(battle.Units->Count(), 4);
            EXPECT_EQ(battle.CombatLocator->Get<Scripts::Runtime::Cards::Units::IZelvanUnitCardService>(),
                      static_cast<Scripts::Runtime::Cards::Units::IZelvanUnitCardService*>(&m_Cards))
                << "summon spells and battle actions find the card service in the battle";
            // The first stack of the set-up each side loses: what the bringing abilities act on.
            std::map<int32_t, Joined> setUp;
            std::map<int, Joined> firstLoss;
            controller.UnitDied() += [&](IUnit* unit)
            {
                // Stacks that joined later are not in the map, so their deaths are ignored, and
                // the count check keeps only the first loss of each side.
                const auto found = setUp.find(unit->InstanceUniqueId());
                if (found != setUp.end() && firstLoss.count(unit->PlayerNumber()) == 0)
                    firstLoss[unit->PlayerNumber()] = found->second;
            };
            for (IUnit* unit : battle.Units->Items())
            {
                // Name and count are noted now, while the stacks are whole, because the count
                // changes as creatures fall. The map must be filled before StartCombat, or the
                // summoned wisps would pass for part of the set-up.
                setUp[unit->InstanceUniqueId()] = {unit->Template()->Name(), unit->PlayerNumber(),
                                                   unit->Stack()->Count()};
                ASSERT_NE(unit->Movement(), nullptr) << unit->Name();
                // Attached only to the stacks of the set-up, so the moves counted are theirs and
                // not those of summoned or raised ones.
                unit->UnitMoved() +=
                    [&moves](IUnit* mover, const HexCore::MovementEventArgs&) { ++moves[mover->PlayerNumber()]; };
            }
            // The stacks that join after the set-up.
            controller.UnitSummoned() += [&](IUnit* unit, bool) {
                joined.push_back({unit->Template()->Name(), unit->PlayerNumber(), unit->Stack()->Count()});
            };
            // Auto-fight for the player's side, as the combat screen switches it on.
            Messages::Publish(CombatChannel::SWAP_BRAIN, m_Factory.GetDefaultAutoFightBrain(), 0);

            controller.StartCombat();
            int frames = 0;
            // Each round updates the controller once and then lets the runtime run one frame. The
            // loop ends with the finish message or at the cap, and the check after it tells the
            // two apart.
            for (; !finished && frames < FrameCap; ++frames)
            {
                controller.OnUpdate();
                m_Battle.Runtime.RunFrames(1);
            }
            ASSERT_TRUE(finished) << "no result within " << FrameCap << " frames";

            // Fatal, because the lines below index both results.
            ASSERT_EQ(battle.Result.Result.size(), 2u);
            const bool firstWon = battle.Result.Result[0]->Win;
            // Rejects a draw as well as two winners, so the loser derived from the first result is
            // really the one that lost.
            EXPECT_NE(firstWon, battle.Result.Result[1]->Win) << "one side wins";
            const int winner = firstWon ? 0 : 1;
            const int loser = 1 - winner;
            for (const int side : {0, 1})
            {
                SCOPED_TRACE("side " + std::to_string(side));
                EXPECT_GT(moves[side], 0) << "card units walk";
                EXPECT_GT(attacks[side], 0) << "and engage";
                // The hero's +10 attack bonus and the book spell 2 cheaper; the hero's strike
                // and the valor buff on every unit, the summoned wisps among them.
                const Seen& effects = seen[side];
                EXPECT_FLOAT_EQ(effects.AttackBonus, 10.0f);
                EXPECT_EQ(effects.BookCost, 3);
                EXPECT_GT(effects.Wisps, 0);
                EXPECT_EQ(effects.HeroStrikes, effects.Units);
                EXPECT_EQ(effects.Valor, effects.Units);
                EXPECT_GT(m_Blows->Blows[side], 0) << "the hero's attack effect on the side's blows";
            }
            // The free cast on turn 1 for each side, never again.
            std::vector<std::pair<int, int>> casts = m_FreeSpell->Casts;
            // Sorted because the order in which the two sides cast does not matter. Comparing the
            // whole list also rejects a second cast on a later turn.
            std::sort(casts.begin(), casts.end());
            EXPECT_EQ(casts, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}}));

            // First the summons at combat start: half the army's health in sixths, in wisps of
            // 5 (side 0: 8 x 12 / 6 + 6 x 7 / 6 = 23, side 1: 14 + 8 = 22).
            ASSERT_GE(joined.size(), 2u);
            // Only the first two arrivals are taken, then sorted, so either side may summon first.
            std::vector<Joined> summons(joined.begin(), joined.begin() + 2);
            std::sort(summons.begin(), summons.end());
            // Half of 23 divided by 5 is 2.3 and half of 22 divided by 5 is 2.2, so both sides get
            // 2 wisps.
            EXPECT_EQ(summons, (std::vector<Joined>{{"Wisp", 0, 2}, {"Wisp", 1, 2}}));
            // Then, for a side's first lost stack of n creatures of health h: the other side
            // converts it into wisps (h x n / 2 / 5) and raises n / 2 of it, its own side brings
            // n / 2 of it back. Nothing else joins: each acts once, later stacks trigger nothing.
            EXPECT_EQ(firstLoss.count(loser), 1u) << "the loser lost every stack";
            std::vector<Joined> expected = summons;
            for (const auto& [side, lost] : firstLoss)
            {
                // Two kinds are enough here, since the recorded losses come from the set-up, which
                // holds only swordsmen and wolves.
                const float health = lost.Name == Wolf.Name ? Wolf.Health : Swordsman.Health;
                // If side 1 first loses its 7 wolves, side 0 gets 0.5 x 7 x 7 / 5 = 4.9, so 5
                // wisps, and each side gets 4 wolves. If side 0 first loses its 8 swordsmen, side
                // 1 gets 9.6, so 10 wisps, and each side gets 4 swordsmen.
                expected.push_back({"Wisp", 1 - side, Nearest(0.5 * health * lost.Count / Wisp.Health)});
                expected.push_back({lost.Name, 1 - side, std::max(1, Nearest(0.5 * lost.Count))});
                expected.push_back({lost.Name, side, std::max(1, Nearest(0.5 * lost.Count))});
            }
            // Both lists are sorted before they are compared, so the order of deaths and arrivals
            // is left open, but a missing, extra or doubled stack still fails the test.
            std::vector<Joined> all = joined;
            std::sort(all.begin(), all.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(all, expected);

            // Goes on stepping for ten frames after the result to show that a finished battle can
            // still be updated. Nothing is compared afterwards; only a crash or an exception would
            // fail here.
            for (int i = 0; i < 10; ++i)
            {
                controller.OnUpdate();
                m_Battle.Runtime.RunFrames(1);
            }
            controller.DeInitialize();
        }
    } // namespace
} // namespace PlayerSetupTests
