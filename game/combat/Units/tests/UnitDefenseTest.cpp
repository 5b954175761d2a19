/*
 * Tests what a unit's defence does when its stack is hit, killed, attacked in melee, targeted by
 * spells or given its turn. Most tests fill in a defence asset, call Create() for the working copy
 * and then call that copy directly or through Unit::Defend, reading the outcome from logs,
 * counters and the AttackResult. Dice are scripted, so each outcome is fixed in advance. The type
 * registry and the content catalogue are reached through static calls and shared between tests, so
 * classes and spells have to be registered before a defence or a content file refers to them by
 * name.
 */
#include "game/CombatTesting/BehaviourTestSupport.h"

#include "game/Units/TriggerEffectDefense.h"
#include "game/Units/UnitBehaviourTypes.h"
#include "game/Units/UnitCardAbility.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization/TextReference.h"
#include "game/Spells/HeroSpell.h"

#include <gtest/gtest.h>

namespace UnitsTests
{
    namespace
    {
        using Korvel::Framework::Core::Localization::TextReference;

        // The id decides whether two spells are the same card. The tests use separate objects with
        // equal ids and different names to show that neither the address nor the name is compared.
        class TestSpell final : public Scripts::Runtime::Spells::HeroSpell
        {
        public:
            TestSpell(int32_t id, std::string name) : m_Id(id), m_Name(std::move(name)) {}
            int32_t Id() const override { return m_Id; }
            std::string CardName() const override { return m_Name; }
            Scripts::Runtime::Spells::SpellType SpellType() const override
            {
                return Scripts::Runtime::Spells::SpellType::Attack;
            }
            Engine::Task<void> CastAsync(const Scripts::Runtime::Spells::SpellContext&, Engine::CancellationToken,
                                         bool) override
            {
                return {};
            }

        private:
            int32_t m_Id;
            std::string m_Name;
        };

        // Ignores which spell is asked about, so a total in the tests depends only on which
        // resistances the defence chose to include.
        class FixedSpellResistance final : public ISpellResistance
        {
        public:
            explicit FixedSpellResistance(float value) : m_Value(value) {}
            float GetResistance(const Scripts::Runtime::Spells::ISpell*) const override { return m_Value; }

        private:
            float m_Value;
        };

        // Applies by counting; made from the ability's value.
        class TestBurst final : public External_Assets::HexCombat::Scripts::Core::IUnitCombatEffect
        {
        public:
            // The defence creates its effect itself from a class name, so the test has no other
            // handle on it; the newest one is at Made().back().
            explicit TestBurst(int32_t value) : Value(value) { Made().push_back(this); }
            std::string Name() const override { return "burst"; }
            bool Bonus() const override { return true; }
            void FillViewContext(Scripts::Runtime::Presentation::CombatModificatorViewContext&) override {}
            // Clearing Applies lets a test have the roll succeed and the effect still refuse.
            bool ShouldApply(BattleContext&, IUnit*) override { return Applies; }
            Engine::Task<void> ApplyAsync(BattleContext&, IUnit*, Engine::CancellationToken) override
            {
                ++Applied;
                return {};
            }

            // Holds plain pointers that own nothing. The list outlives each test while the effects
            // do not, so it must be cleared before a new test, and an entry may be used only while
            // its defence is alive.
            static std::vector<TestBurst*>& Made()
            {
                static std::vector<TestBurst*> made;
                return made;
            }

            int32_t Value;
            bool Applies = true;
            int Applied = 0;
        };

        // What a death effect sees of its stack when it runs.
        class DeathWitness final : public IUnitDefenseEffect
        {
        public:
            Engine::Task<void> OnUnitEnteredBattle(BattleContext&, IUnit*) override { return {}; }
            Engine::Task<void> StartToPlay(BattleContext&, IUnit*, Engine::CancellationToken) override { return {}; }
            Engine::Task<void> FinishedPlay(BattleContext&, IUnit*, Engine::CancellationToken) override { return {}; }
            Engine::Task<void> GetHit(BattleContext&, IUnit*, IUnit*, AttackResultPtr,
                                      Engine::CancellationToken) override
            {
                return {};
            }
            // Values are copied during the call because the death that follows changes them: the
            // cells are freed and the result is marked as a kill.
            Engine::Task<void> Die(BattleContext&, IUnit* myself, IUnit*, AttackResultPtr result,
                                   Engine::CancellationToken) override
            {
                Ran = true;
                Cells = myself->OccupiedCells().size();
                // One free cell turns the flag false for good. With no cells at all it would stay
                // true, which is why the test also checks that Cells is above 0.
                for (auto* cell : myself->OccupiedCells())
                    CellsTaken = CellsTaken && cell->IsTaken;
                Template = myself->Template().get();
                Player = myself->PlayerNumber();
                KilledYet = result->TargetKilled;
                return {};
            }

            bool Ran = false;
            size_t Cells = 0;
            bool CellsTaken = true;
            const void* Template = nullptr;
            int Player = -1;
            // Starts at the opposite of the expected value, so an effect that never ran cannot
            // pass for one that saw an unmarked kill.
            bool KilledYet = true;
        };

        // A battle with one stack of three, so StackDead = 3 wipes it out. The unit's initialiser
        // reads battle.Grid, so battle has to be declared first.
        struct Guarded
        {
            Battle battle;
            ScriptedRandom random = EvenOddsRandom();
            Unit* unit = battle.AddUnit("Orc", RangedStats(10, 1), 3, battle.Grid.At(2, 1), 1, 1).Self;
        };
    } // namespace

    TEST(UnitDefenseTest, AKillRunsEveryDieEffectThenTheDeathAndNoHitEffect)
    {
        Guarded g;
        auto defense = GiveDefense(g.unit);
        auto log = std::make_shared<std::vector<std::string>>();
        defense->Effects().push_back(std::make_shared<LoggingDefenseEffect>("first", log));
        defense->Effects().push_back(std::make_shared<LoggingDefenseEffect>("second", log));
        // The event handler writes to the same log as the effects, which places the death itself
        // in the sequence.
        g.unit->UnitDestroyed().Add([log](IUnit*, const External_Assets::HexCombat::Scripts::Core::UnitDiedEventArgs&)
                                    { log->push_back("died"); });

        // No attacker is passed to Defend in this test. With StackDead left alone the stack
        // survives the blow, so only the hit effects run.
        auto wound = std::make_shared<AttackResult>();
        wound->Damage = 3;
        g.battle.Runtime.Await(g.unit->Defend(nullptr, wound, {}));
        EXPECT_EQ(*log, (std::vector<std::string>{"first hit", "second hit"}));

        // Emptied so that the next comparison covers the killing blow alone; a hit effect run by
        // it would show up as an extra entry.
        log->clear();
        auto kill = std::make_shared<AttackResult>();
        // StackDead alone makes this a kill, since it equals the stack's size; no Damage is set.
        kill->StackDead = 3;
        g.battle.Runtime.Await(g.unit->Defend(nullptr, kill, {}));
        EXPECT_EQ(*log, (std::vector<std::string>{"first die", "second die", "died"}));
        EXPECT_TRUE(kill->TargetKilled);
    }

    TEST(UnitDefenseTest, ADeathEffectSeesTheDeadStackOnItsTakenCellsWithItsTemplateAndPlayer)
    {
        Guarded g;
        auto defense = GiveDefense(g.unit);
        auto witness = std::make_shared<DeathWitness>();
        defense->Effects().push_back(witness);
        // Fetched before the blow, because the unit gives up its cells when it dies and could no
        // longer lead the test to this one.
        Cell* cell = g.unit->FrontCell();

        auto kill = std::make_shared<AttackResult>();
        kill->StackDead = 3;
        g.battle.Runtime.Await(g.unit->Defend(nullptr, kill, {}));
        ASSERT_TRUE(witness->Ran);
        EXPECT_GT(witness->Cells, 0u);
        EXPECT_TRUE(witness->CellsTaken) << "the cells are freed by the death, after the effects";
        // Compared after the death, so this also shows that the dead unit object still has its
        // template and player number.
        EXPECT_EQ(witness->Template, g.unit->Template().get());
        EXPECT_EQ(witness->Player, g.unit->PlayerNumber());
        EXPECT_FALSE(witness->KilledYet) << "the kill is marked by the death itself";
        EXPECT_TRUE(kill->TargetKilled);
        EXPECT_FALSE(cell->IsTaken);
    }

    TEST(UnitDefenseTest, TwoDefensePointsAnswerTwoBlowsAndNoThird)
    {
        Battle battle;
        ScriptedRandom random = EvenOddsRandom();
        FakePlayer side;
        battle.Context.CurrentPlayingPlayer = &side;
        UnitStats stats = RangedStats(50, 1);
        stats.ActionPoints = 3;
        Unit* attacker = battle.AddUnit("Knight", stats, 5, battle.Grid.At(1, 1)).Self;
        Unit* defender = battle.AddUnit("Orc", stats, 5, battle.Grid.At(2, 1), 1, 1).Self;
        auto attack = GiveMelee(attacker, random);
        GiveMelee(defender, random);
        GiveDefense(attacker);
        GiveDefense(defender);
        // Each answer costs one point, so the count goes 2, 1, 0 and the third blow finds nothing
        // left to pay with.
        defender->SetDefensePoints(2);

        std::vector<int> health;
        for (int blow = 0; blow < 3; ++blow)
        {
            battle.Runtime.Await(attack->Attack(battle.Context, attacker, defender, {}));
            // Turns the stack into one number, so a loss shows whether or not a member died: all
            // but the front one count as full. Five units with a maximum of 50 and 20 left on the
            // front one would give 4 * 50 + 20 = 220.
            health.push_back((attacker->Stack()->Count() - 1) * attacker->MaxHealth() + attacker->CurrentHealth());
        }
        // health[0] is taken after the first exchange, so the comparisons below say nothing about
        // the first answer. That both points are gone is what accounts for it.
        EXPECT_EQ(defender->DefensePoints(), 0);
        EXPECT_GT(health[0], health[1]) << "the second blow is answered";
        EXPECT_EQ(health[1], health[2]) << "the third is not";
    }

    TEST(UnitDefenseTest, SpellImmunityAndResistance)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto fire = std::make_shared<TestSpell>(5, "Fire");
        const TestSpell fireCopy(5, "Fire (copy)");
        const TestSpell ice(6, "Ice");

        SpellImunityDefense immunityAsset;
        auto immunity = std::dynamic_pointer_cast<SpellImunityDefense>(immunityAsset.Create());
        // Added before the first query to show that immunity replaces the sum: the answer is 100
        // and not 112.
        immunity->SpellResistance().push_back(std::make_shared<FixedSpellResistance>(12));
        EXPECT_EQ(immunity->GetMagicResistance(&ice), 100.0f) << "an empty list covers every spell";
        // Once the list has an entry it stops covering all spells. Fire matches by id 5, while
        // ice, with id 6, falls through to the added resistance of 12.
        immunity->ImuneSpells = {fire};
        EXPECT_EQ(immunity->GetMagicResistance(&fireCopy), 100.0f) << "a spell of the same card is listed";
        EXPECT_EQ(immunity->GetMagicResistance(&ice), 12.0f) << "others get the effects' resistances";

        SpellResistanceDefense resistanceAsset;
        resistanceAsset.Resistance = 30;
        auto resistance = std::dynamic_pointer_cast<SpellResistanceDefense>(resistanceAsset.Create());
        // The defence's own figure wins over added resistances: the answer is 30, neither 50 nor
        // 80.
        resistance->SpellResistance().push_back(std::make_shared<FixedSpellResistance>(50));
        EXPECT_EQ(resistance->GetMagicResistance(&ice), 30.0f);

        // The plain defence has no figure of its own, so it starts at 0 and adds up its list: 70 +
        // 45 = 115. Code that uses the result has to cope with more than 100.
        BasicDefense plainAsset;
        auto plain = std::dynamic_pointer_cast<BasicDefense>(plainAsset.Create());
        EXPECT_EQ(plain->GetMagicResistance(&ice), 0.0f);
        plain->SpellResistance().push_back(std::make_shared<FixedSpellResistance>(70));
        plain->SpellResistance().push_back(std::make_shared<FixedSpellResistance>(45));
        EXPECT_EQ(plain->GetMagicResistance(&ice), 115.0f) << "summed, not clamped";
    }

    TEST(UnitDefenseTest, AnImmunityFileListsItsSpellsByAddress)
    {
        Engine::Testing::HeadlessRuntime runtime;
        // Makes the "$type" names known, so it has to come before FromJson.
        Scripts::Runtime::Units::RegisterUnitBehaviourTypes();
        // The file stores only the address, so the catalogue must have this entry by the time the
        // reference is resolved to compare ids.
        Engine::Catalog::Current().Add("spells/fire", std::make_shared<TestSpell>(5, "Fire"));
        const auto asset = Engine::DataAssetTypes::FromJson(
            R"({"$type": "SpellImunityDefense", "ImuneSpells": ["spells/fire"]})", "fireproof");
        auto* file = dynamic_cast<SpellImunityDefense*>(asset.get());
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(file->ImuneSpells.size(), 1u);
        // The loaded asset keeps the address as the key of the reference; the queries below then
        // go through a copy made by Create(), which shows that the reference survives the copying.
        EXPECT_EQ(file->ImuneSpells[0].Key(), "spells/fire");

        auto immunity = std::dynamic_pointer_cast<SpellImunityDefense>(file->Create());
        ASSERT_NE(immunity, nullptr);
        const TestSpell fireCopy(5, "Fire (copy)");
        const TestSpell ice(6, "Ice");
        EXPECT_EQ(immunity->GetMagicResistance(&fireCopy), 100.0f) << "the listed spell, loaded from its address";
        // Ice is not listed and no resistances were added, so the fallback sum is 0.
        EXPECT_EQ(immunity->GetMagicResistance(&ice), 0.0f);
    }

    TEST(UnitDefenseTest, DescriptionsFillTheSpellListAndKeepUnfilledPlaceholders)
    {
        Engine::Testing::HeadlessRuntime runtime;
        SpellImunityDefense immunity;
        immunity.Description = TextReference::Create("Immune to {0}");
        // An empty spell list reads as "All", in line with an empty list making the defence immune
        // to all spells. Filled lists give the card names joined with a comma.
        EXPECT_EQ(immunity.GetDescription(), "Immune to All");
        immunity.ImuneSpells = {std::make_shared<TestSpell>(1, "Fire"), std::make_shared<TestSpell>(2, "Ice")};
        EXPECT_EQ(immunity.GetDescription(), "Immune to Fire, Ice");

        SpellResistanceDefense resistance;
        resistance.Resistance = 30;
        resistance.Description = TextReference::Create("{1} resisted by {0}%? {2}");
        // The first pass fills {0} with the spells; the second {1} with them, {0} is gone.
        EXPECT_EQ(resistance.GetDescription(), "All resisted by All%? {2}");
        // With no {0} in the text the first pass changes nothing, and the second still fills {1}.
        resistance.Description = TextReference::Create("Resists {1}");
        EXPECT_EQ(resistance.GetDescription(), "Resists All");
    }

    TEST(UnitDefenseTest, DamageResistancesAreNoneWithoutAnyAndEmptyWhenNoneCoversTheSource)
    {
        Engine::Testing::HeadlessRuntime runtime;
        BasicDefense asset;
        auto defense = std::dynamic_pointer_cast<BasicDefense>(asset.Create());
        // Null means the defence has no damage resistances at all. As soon as it has one, a source
        // that none of them covers gives an empty list, so callers must check for null before
        // looking at the size.
        EXPECT_EQ(defense->GetDamageResistance(DamageSource::Ranged), nullptr);
        auto log = std::make_shared<std::vector<std::string>>();
        // One resistance for two sources, neither of them Ranged: it is left out of the ranged
        // query and found by the magic one.
        defense->DamageResistance().push_back(
            std::make_shared<LoggingResistance>(std::vector{DamageSource::Melee, DamageSource::Magic}, log));
        const auto* ranged = defense->GetDamageResistance(DamageSource::Ranged);
        ASSERT_NE(ranged, nullptr);
        EXPECT_TRUE(ranged->empty());
        EXPECT_EQ(defense->GetDamageResistance(DamageSource::Magic)->size(), 1u);
    }

    TEST(UnitDefenseTest, TheTurnHooksRunTheEffectsInOrder)
    {
        Guarded g;
        auto defense = GiveDefense(g.unit);
        auto log = std::make_shared<std::vector<std::string>>();
        defense->Effects().push_back(std::make_shared<LoggingDefenseEffect>("first", log));
        defense->Effects().push_back(std::make_shared<LoggingDefenseEffect>("second", log));
        g.battle.Runtime.Await(defense->OnUnitEnteredBattle(g.battle.Context, g.unit));
        g.battle.Runtime.Await(defense->OnUnitStartToPlay(g.battle.Context, g.unit, {}));
        g.battle.Runtime.Await(defense->OnUnitFinished(g.battle.Context, g.unit, {}));
        // A token cancelled beforehand stops the effects without an error reaching Await. The log
        // therefore ends with six entries and has no second pair of "finished".
        Engine::CancellationTokenSource cancelled;
        cancelled.Cancel();
        g.battle.Runtime.Await(defense->OnUnitFinished(g.battle.Context, g.unit, cancelled.Token()));
        EXPECT_EQ(*log, (std::vector<std::string>{"first entered", "second entered", "first start", "second start",
                                                  "first finished", "second finished"}));
    }

    class TriggerEffectDefenseTest : public ::testing::Test
    {
    protected:
        // TestBurst has to be registered before Make, which refers to it by name only. The members
        // with initialisers are built before this body runs, so ability already exists here.
        TriggerEffectDefenseTest()
        {
            Scripts::Runtime::Units::UnitCombatEffectClasses::Register<TestBurst>("TestBurst");
            TestBurst::Made().clear();
            ability->Name = TextReference::Create("Fury");
        }
        // Registrations outlive the fixture, so they are dropped here and do not carry over into
        // the next test.
        ~TriggerEffectDefenseTest() override { Engine::Reflect::TypeRegistry::Reset(); }

        // A set-up copy rolling from `random`.
        std::shared_ptr<TriggerEffectDefense> Make(float chance, bool everyTurn)
        {
            TriggerEffectDefense asset;
            asset.TriggerEveryTurn = everyTurn;
            asset.Effect.ClassName = "TestBurst";
            auto defense = std::dynamic_pointer_cast<TriggerEffectDefense>(asset.Create());
            // 7.9 is chosen to tell cutting off from rounding: the effect must receive 7, not 8.
            // The stats hold a plain pointer to the ability, which the fixture keeps alive.
            const UnitAbilityStats stats{ability.get(), chance, 7.9f, 0};
            defense->SetAsAbility(&stats);
            defense->SetRandom(random);
            // Takes the place of the defence from an earlier call, so tests can call Make
            // repeatedly on the same unit.
            g.unit->SetDefense(defense);
            return defense;
        }

        Guarded g;
        // Not the one inside g. The defence shares this object, so setting Floats steers its rolls
        // and Draws counts them.
        std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>(EvenOddsRandom());
        std::shared_ptr<UnitCardAbility> ability = std::make_shared<UnitCardAbility>();
    };

    TEST_F(TriggerEffectDefenseTest, FiresOnADrawAtMostItsChance)
    {
        // Chance is a percentage and draw lies between 0 and 1, so 40 is met by draws up to 0.4.
        // The cases sit on the limit, where equality counts as a success.
        struct Case
        {
            const char* name;
            float chance;
            float draw;
            bool fires;
        };
        // In the last case 0.4f is slightly larger than 0.4, so the limit is met in float
        // arithmetic but would be missed if the comparison were done in double.
        const Case cases[] = {
            {"chance 100", 100, 1.0f, true},
            {"chance 0, a draw of exactly 0", 0, 0.0f, true},
            {"chance 0, any other draw", 0, 0.0001f, false},
            {"chance 40 at 0.4", 40, 0.4f, true},
        };
        for (const Case& c : cases)
        {
            // A fresh defence for each case, because one that does not trigger every turn rolls
            // only once and would sit out the later cases.
            auto defense = Make(c.chance, false);
            ASSERT_FALSE(TestBurst::Made().empty());
            TestBurst* burst = TestBurst::Made().back();
            EXPECT_EQ(burst->Value, 7) << "made from the value, truncated";
            random->Floats = {c.draw};
            std::vector<std::string> captions;
            // The unit is shared by all cases, while captions lives for one pass. A handler left
            // from the pass before would write into a vector that no longer exists.
            g.unit->CombatEffectTriggered().Clear();
            g.unit->CombatEffectTriggered().Add(
                [&captions](IUnit*, const External_Assets::HexCombat::Scripts::Core::UnitCombatEffectEventArgs& args)
                { captions.push_back(args.Caption); });
            g.battle.Runtime.Await(defense->OnUnitStartToPlay(g.battle.Context, g.unit, {}));
            EXPECT_EQ(burst->Applied, c.fires ? 1 : 0) << c.name;
            // The caption is the ability's name, and a failed roll raises no event at all.
            EXPECT_EQ(captions, c.fires ? std::vector<std::string>{"Fury"} : std::vector<std::string>{}) << c.name;
        }
    }

    TEST_F(TriggerEffectDefenseTest, RollsOncePerBattleUnlessEveryTurn)
    {
        for (bool everyTurn : {false, true})
        {
            auto defense = Make(50, everyTurn);
            TestBurst* burst = TestBurst::Made().back();
            // At a chance of 50 the draw 0.9 fails and 0.1 succeeds. Rolling once per battle uses
            // up the failure and never reaches 0.1: one draw, nothing applied. Rolling every turn
            // reaches both: two draws, applied once.
            random->Floats = {0.9f, 0.1f};
            // The random source is shared by both passes and its counter keeps growing, so it
            // starts from zero each time.
            random->Draws = 0;
            for (int play = 0; play < 2; ++play)
            {
                g.battle.Runtime.Await(defense->OnUnitStartToPlay(g.battle.Context, g.unit, {}));
                g.battle.Runtime.Await(defense->OnUnitFinished(g.battle.Context, g.unit, {}));
            }
            EXPECT_EQ(random->Draws, everyTurn ? 2 : 1) << everyTurn;
            EXPECT_EQ(burst->Applied, everyTurn ? 1 : 0) << everyTurn;
            random->Floats.clear();
        }
        // A refused effect spends the roll too.
        auto defense = Make(100, false);
        TestBurst::Made().back()->Applies = false;
        random->Draws = 0;
        g.battle.Runtime.Await(defense->OnUnitStartToPlay(g.battle.Context, g.unit, {}));
        // Draws nothing, because the first start already marked the defence as triggered even
        // though the effect was not applied.
        g.battle.Runtime.Await(defense->OnUnitStartToPlay(g.battle.Context, g.unit, {}));
        EXPECT_EQ(random->Draws, 1);
        EXPECT_TRUE(defense->Triggered());
    }

    TEST_F(TriggerEffectDefenseTest, AContentFileNamingAnUnknownEffectClassFailsAtTheField)
    {
        Scripts::Runtime::Units::RegisterUnitBehaviourTypes();
        // Effect is written as a bare string in the file and ends up in Effect.ClassName.
        // TestBurst is accepted because the fixture registered it.
        const auto good = Engine::DataAssetTypes::FromJson(
            R"({"$type": "TriggerEffectDefense", "Chance": 25, "TriggerEveryTurn": true, "Effect": "TestBurst"})",
            "fury");
        auto* trigger = dynamic_cast<TriggerEffectDefense*>(good.get());
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(trigger->Chance, 25);
        EXPECT_TRUE(trigger->TriggerEveryTurn);
        EXPECT_EQ(trigger->Effect.ClassName, "TestBurst");
        // Caught by hand, since the message matters as well as the throw: it has to name both the
        // field and the unknown class, so that whoever wrote the content can find the mistake.
        try
        {
            Engine::DataAssetTypes::FromJson(R"({"$type": "TriggerEffectDefense", "Effect": "Nope"})", "broken");
            // Reached only if loading did not throw. Without it the test would pass without
            // checking anything.
            FAIL() << "an unknown class loads";
        }
        catch (const std::exception& error)
        {
            const std::string text = error.what();
            EXPECT_NE(text.find("Effect"), std::string::npos) << text;
            EXPECT_NE(text.find("Nope"), std::string::npos) << text;
        }
    }
} // namespace UnitsTests
