/*
 * Runs the double, returning and class-bonus attacks in a small battle between two stacks and
 * judges them by what was logged. The Fight helper sets up both units, attaches recorders to their
 * defenses and lets them write into one list shared with the attack effects, so the order of
 * entries shows which hook ran around which hit. A test equips a unit, runs a strike or counter to
 * its end, then compares the log, the recorded results and the unit's position. Whether a double
 * attack lands twice depends on the global random source, which Fight resets when it ends.
 */
#include "game/CombatTesting/BehaviourTestSupport.h"

#include "game/Combat/Grid/Cell.h"
#include "game/Units/DoubleMeleeAttack.h"
#include "game/Units/DoubleRangedAttack.h"
#include "game/Units/ReturningAttack.h"
#include "game/Units/UnitBehaviourTypes.h"
#include "game/Units/UnitClassDamageBonus.h"
#include "game/Units/UnitMovementType.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/core/Random.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace UnitsTests
{
    namespace
    {
        // Creates a copy from the asset, makes it draw from the given random source and hands it
        // to the unit, replacing the attack it had. The calculations keep only the address of
        // random, so that object must live as long as the attack is used. The typed pointer is
        // returned so that a test can set fields of the concrete class.
        template <typename T> std::shared_ptr<T> Give(Unit* unit, ScriptedRandom& random, const T& asset = T())
        {
            auto attack = std::dynamic_pointer_cast<T>(asset.Create());
            attack->BattleCalculations = std::make_shared<UnitsCalculations>(&random);
            unit->SetAttack(attack);
            return attack;
        }

        // Two stacks of 5 facing each other, the attacker fixed at (1, 1). The target's position
        // chooses the situation: (2, 1) is adjacent, (5, 1) is four steps away. Its default health
        // of 1000 lets it survive the hits unless a test asks for a weak one.
        struct Fight
        {
            Fight(int targetColumn, int targetRow, float targetHealth = 1000.0f)
            {
                attacker = battle.AddUnit("Knight", RangedStats(1000, 1), 5, battle.Grid.At(1, 1)).Self;
                target =
                    battle
                        .AddUnit("Orc", RangedStats(targetHealth, 1), 5, battle.Grid.At(targetColumn, targetRow), 1, 1)
                        .Self;
                // Only the target gets an attack here, so that it can strike back. The attacker's
                // own is left to the test, through Give or Arm.
                GiveMelee(target, random);
                // The defenses must be in place before Record, which reaches into them to add its
                // effect.
                GiveDefense(attacker);
                GiveDefense(target);
                attackerHits = Record(attacker, "attacker");
                targetHits = Record(target, "target");
                battle.Context.CurrentPlayingPlayer = &side;
            }
            ~Fight()
            {
                // The scripted draws and the notifications are static, and the handlers refer to
                // local counters of a test. Clearing them here keeps one Fight from influencing
                // the next, even within the same loop.
                Engine::Random::Reset();
                DoubleMeleeAttack::ResetNotifications();
                DoubleRangedAttack::ResetNotifications();
            }

            // Hangs a recorder on the unit's defense that logs under the given name, as in "target
            // hit", and returns it so that a test can read its results or change its behaviour.
            // The cast is used unchecked, so the unit needs a defense that carries effects.
            std::shared_ptr<RecordingDefenseEffect> Record(Unit* unit, const std::string& name)
            {
                auto effect = std::make_shared<RecordingDefenseEffect>(name, log);
                dynamic_cast<IHaveDefenseEffects*>(unit->Defense())->Effects().push_back(effect);
                return effect;
            }

            // Gives the attacker a double attack with a logging effect. Chance is a fraction from
            // 0 to 1 here, not a percentage.
            template <typename T> std::shared_ptr<T> Arm(float chance)
            {
                auto attack = Give<T>(attacker, random);
                attack->Chance = chance;
                attack->AddEffect(std::make_shared<LoggingAttackEffect>("effect", log));
                return attack;
            }

            AttackResultPtr Strike(IUnitAttack& attack)
            {
                return battle.Runtime.Await(attack.Attack(battle.Context, attacker, target, {}));
            }

            // Matches whole entries, so "target hit" does not count "attacker hit" or the hook
            // lines.
            size_t Count(const std::string& entry) const { return std::count(log->begin(), log->end(), entry); }

            Battle battle;
            ScriptedRandom random = EvenOddsRandom();
            FakePlayer side;
            CallLog log = std::make_shared<std::vector<std::string>>();
            Unit* attacker = nullptr;
            Unit* target = nullptr;
            std::shared_ptr<RecordingDefenseEffect> attackerHits;
            std::shared_ptr<RecordingDefenseEffect> targetHits;
        };
    } // namespace

    // The limit is inclusive: a draw of 0.5 against 0.5 hits twice, 0.51 hits once, and even a
    // chance of 0 succeeds on a draw of exactly 0. The check event is raised once per attack
    // whatever the outcome, the trigger event only when the second hit is granted.
    TEST(AttackKindsTest, DoubleAttacksHitTwiceWhenTheGlobalDrawIsAtMostTheChance)
    {
        struct Case
        {
            float chance;
            float draw;
            size_t hits;
        };
        const Case cases[] = {{0.0f, 0.0f, 2}, {0.0f, 0.001f, 1}, {1.0f, 1.0f, 2}, {0.5f, 0.5f, 2}, {0.5f, 0.51f, 1}};
        for (bool ranged : {false, true})
            for (const Case& c : cases)
            {
                // The shooter needs distance, since an adjacent target blocks the second shot; the
                // melee attacker needs the neighbouring cell.
                Fight fight(ranged ? 6 : 2, ranged ? 3 : 1);
                int checks = 0;
                int triggers = 0;
                auto onCheck = [&checks](IUnit*, const UnitAbilityStats&) { ++checks; };
                auto onTrigger = [&triggers](IUnit*, const UnitAbilityStats&) { ++triggers; };
                std::shared_ptr<BasicAttack> attack;
                if (ranged)
                {
                    attack = fight.Arm<DoubleRangedAttack>(c.chance);
                    // Each attack class has its own static events, so the handlers are attached in
                    // the branch that knows the class.
                    DoubleRangedAttack::OnUnitAbilityTriggerCheck() += onCheck;
                    DoubleRangedAttack::OnUnitAbilityTriggered() += onTrigger;
                }
                else
                {
                    attack = fight.Arm<DoubleMeleeAttack>(c.chance);
                    DoubleMeleeAttack::OnUnitAbilityTriggerCheck() += onCheck;
                    DoubleMeleeAttack::OnUnitAbilityTriggered() += onTrigger;
                }
                // This scripts the global source, which is separate from the fight's own random.
                // It is set right before the strike so that the setup cannot use up the draw.
                Engine::Random::ScriptDraws({c.draw});
                fight.Strike(*attack);
                const std::string name = std::string(ranged ? "ranged" : "melee") + " chance " +
                                         std::to_string(c.chance) + " draw " + std::to_string(c.draw);
                EXPECT_EQ(fight.Count("target hit"), c.hits) << name;
                EXPECT_EQ(checks, 1) << name;
                EXPECT_EQ(triggers, c.hits == 2 ? 1 : 0) << name;
            }
    }

    // Compares the complete logs of both kinds. For the shot, both hits come first and the before
    // and after hooks follow once, together. For the melee strike, the before hook precedes the
    // first hit and the after hook closes the log, behind the second hit and its counter. The
    // damage modifier is asked for once per hit in both.
    TEST(AttackKindsTest, BothHitsLandBeforeTheShotsHooksWhileTheStrikesHooksFrameTheFirstAndAttackGivesTheFirst)
    {
        {
            Fight fight(6, 3);
            auto attack = fight.Arm<DoubleRangedAttack>(1.0f);
            const auto result = fight.Strike(*attack);
            EXPECT_EQ(*fight.log, (std::vector<std::string>{"effect modifier 0.500000 real", "target hit",
                                                            "effect modifier 0.500000 real", "target hit",
                                                            "effect before hit", "effect after hit"}));
            ASSERT_EQ(fight.targetHits->Results.size(), 2u);
            // Compares pointers, not contents: the attack must return the very result object of
            // its first hit.
            EXPECT_EQ(result, fight.targetHits->Results[0]);
            EXPECT_NE(result, fight.targetHits->Results[1]);
            EXPECT_EQ(fight.attacker->MovementPoints(), 0);
        }
        {
            Fight fight(2, 1);
            // One point for each strike, so the log shows two counters.
            fight.target->SetDefensePoints(2);
            auto attack = fight.Arm<DoubleMeleeAttack>(1.0f);
            const auto result = fight.Strike(*attack);
            EXPECT_EQ(*fight.log,
                      (std::vector<std::string>{"effect modifier 1.000000 real", "effect before hit", "target hit",
                                                "attacker hit", "effect modifier 1.000000 real", "target hit",
                                                "attacker hit", "effect after hit"}))
                << "each strike draws a counter while the target has defense points";
            EXPECT_EQ(result, fight.targetHits->Results[0]);
        }
    }

    TEST(AttackKindsTest, NoSecondHitOnceTheTargetOrTheAttackerIsDeadNorOnACounterNorFromABlockedShooter)
    {
        struct Case
        {
            const char* name;
            bool ranged;
            int column;
            int row;
            float targetHealth;
            bool reflect;
        };
        // All rows have a chance of 1, so a missing second hit can only come from the named
        // condition. The blocked shooter differs from a successful double shot by position: the
        // target stands at (2, 1), right beside it.
        const Case cases[] = {
            {"melee, target killed", false, 2, 1, 1.0f, false}, {"melee, attacker killed", false, 2, 1, 1000.0f, true},
            {"ranged, target killed", true, 6, 3, 1.0f, false}, {"ranged, shooter killed", true, 6, 3, 1000.0f, true},
            {"ranged, blocked", true, 2, 1, 1000.0f, false},
        };
        for (const Case& c : cases)
        {
            Fight fight(c.column, c.row, c.targetHealth);
            // With a stack of one and a health of 1, the first hit leaves nobody to hit again.
            if (c.targetHealth < 2.0f)
                fight.target->Stack()->SetCount(1);
            // Lets the target's recorder kill the attacker during the first hit, which covers the
            // rows where the attacker is the one to die.
            fight.targetHits->KillAttacker = c.reflect;
            std::shared_ptr<BasicAttack> attack;
            if (c.ranged)
                attack = fight.Arm<DoubleRangedAttack>(1.0f);
            else
                attack = fight.Arm<DoubleMeleeAttack>(1.0f);
            fight.Strike(*attack);
            EXPECT_EQ(fight.Count("target hit"), 1u) << c.name;
        }

        // A counter strikes once whatever the chance.
        Fight fight(2, 1);
        // Replaces the plain melee attack the target got from Fight, and CounterAttack is then
        // called directly with the roles swapped.
        auto counter = Give<DoubleMeleeAttack>(fight.target, fight.random);
        counter->Chance = 1.0f;
        fight.battle.Runtime.Await(counter->CounterAttack(fight.battle.Context, fight.target, fight.attacker, {}));
        EXPECT_EQ(fight.Count("attacker hit"), 1u);
    }

    TEST(AttackKindsTest, AReturningAttackNextToItsTargetSwingsOnceWithoutHooksOrMoving)
    {
        Fight fight(2, 1);
        auto attack = Give<ReturningAttack>(fight.attacker, fight.random);
        fight.attacker->SetMovement(BasicMovement().Create());
        attack->AddEffect(std::make_shared<LoggingAttackEffect>("effect", fight.log));
        Cell* origin = fight.attacker->FrontCell();
        fight.Strike(*attack);
        EXPECT_EQ(fight.Count("target hit"), 1u);
        // Both counts are unsigned, so a sum of 0 means that neither hook ran.
        EXPECT_EQ(fight.Count("effect before hit") + fight.Count("effect after hit"), 0u);
        EXPECT_EQ(fight.attacker->FrontCell(), origin);
        EXPECT_EQ(fight.attacker->MovementPoints(), 0);
    }

    // The walk is 3 steps and the strike reaches 1 more, which exactly covers the distance of 4
    // from (1, 1) to (5, 1). The first part follows a survivor out and back, the second an
    // attacker that dies on the way.
    TEST(AttackKindsTest, AReturningAttackWalksToTheNearestFreeCellStrikesAndWalksBack)
    {
        // Range 1 and 3 movement points: a target four steps away.
        Fight fight(5, 1);
        auto attack = Give<ReturningAttack>(fight.attacker, fight.random);
        fight.attacker->SetMovement(BasicMovement().Create());
        attack->AddEffect(std::make_shared<LoggingAttackEffect>("effect", fight.log));
        Cell* origin = fight.attacker->FrontCell();
        ASSERT_EQ(origin->GetDistance(fight.target->FrontCell()), 4);
        ASSERT_TRUE(attack->CanAttackTargetFrom(fight.battle.Context, fight.attacker, fight.target, origin));
        fight.Strike(*attack);

        ASSERT_EQ(fight.targetHits->AttackerCells.size(), 1u);
        // The recorder noted where the attacker stood when the hit landed. After the strike the
        // unit is home again, so its own position no longer tells.
        Cell* struckFrom = fight.targetHits->AttackerCells[0];
        ASSERT_NE(struckFrom, nullptr);
        EXPECT_EQ(struckFrom->GetDistance(fight.target->FrontCell()), 1);
        EXPECT_EQ(origin->GetDistance(struckFrom), 3);
        EXPECT_EQ(fight.Count("effect before hit"), 1u);
        EXPECT_EQ(fight.Count("effect after hit"), 1u);
        EXPECT_EQ(fight.Count("attacker hit"), 1u) << "the target strikes back";
        EXPECT_EQ(fight.attacker->FrontCell(), origin);
        // The cell was given up for the walk, so being back also means that it is marked as taken
        // again.
        EXPECT_TRUE(origin->IsTaken);
        EXPECT_FALSE(fight.attacker->IsMoving());

        // Killed by the counter, the attacker stays where it struck and its origin stays free.
        Fight deadly(5, 1);
        auto again = Give<ReturningAttack>(deadly.attacker, deadly.random);
        deadly.attacker->SetMovement(BasicMovement().Create());
        // A single creature with 1 health, so the target's counter is sure to kill it before it
        // can walk back.
        deadly.attacker->Stack()->SetCount(1);
        deadly.attacker->SetHealth(1);
        Cell* start = deadly.attacker->FrontCell();
        deadly.Strike(*again);
        EXPECT_FALSE(deadly.attacker->Alive());
        EXPECT_FALSE(start->IsTaken);
        EXPECT_NE(deadly.attacker->FrontCell(), start);
    }

    TEST(AttackKindsTest, AReturningAttackNeedsAFreeCellNextToItsTargetAndStrikesBackOnlyWithinItsRange)
    {
        Fight fight(2, 1);
        auto attack = Give<ReturningAttack>(fight.attacker, fight.random);
        fight.attacker->SetMovement(BasicMovement().Create());
        EXPECT_TRUE(
            attack->IsInAttackRange(fight.battle.Context, fight.attacker, fight.target, fight.attacker->FrontCell()));
        // Fills the free cells around the target. The attacker's cell is already taken and is
        // skipped, so afterwards no free neighbour is left and the range check turns false
        // although the attacker still stands adjacent.
        for (Cell* cell : fight.target->FrontCell()->GetNeighbours(fight.battle.Grid.Cells(), 1))
            if (!cell->IsTaken)
                fight.battle.AddUnit("Wall", RangedStats(10, 1), 1, cell);
        EXPECT_FALSE(
            attack->IsInAttackRange(fight.battle.Context, fight.attacker, fight.target, fight.attacker->FrontCell()))
            << "its own cell does not count";

        // At column 2 the units are one step apart and the counter lands. At column 3 they are two
        // apart: the call still returns a result marked as a counter, but nothing is hit and the
        // unit does not walk to close the gap.
        for (int column : {2, 3})
        {
            Fight counter(column, 1);
            auto returning = Give<ReturningAttack>(counter.target, counter.random);
            counter.target->SetMovement(BasicMovement().Create());
            Cell* front = counter.target->FrontCell();
            const auto result = counter.battle.Runtime.Await(
                returning->CounterAttack(counter.battle.Context, counter.target, counter.attacker, {}));
            ASSERT_NE(result, nullptr);
            EXPECT_TRUE(result->IsCounter);
            EXPECT_EQ(counter.Count("attacker hit"), column == 2 ? 1u : 0u) << column;
            EXPECT_EQ(counter.target->FrontCell(), front);
        }
    }

    // The modifier is 1 plus the bonus in percent when the target's type matches, otherwise 1. The
    // value 50.9 is cut to a bonus of 50, giving 1 + 50 / 100 = 1.5 against the orc and 1.0 when
    // the attack is set against knights.
    TEST(AttackKindsTest, TheClassBonusIsTheWholeModifier)
    {
        auto knights = std::make_shared<UnitType>();
        knights->m_ID = "knight";
        auto orcs = std::make_shared<UnitType>();
        orcs->m_ID = "orc";
        for (const auto& type : {knights, orcs})
        {
            Fight fight(2, 1);
            std::dynamic_pointer_cast<TestTemplate>(fight.target->Template())->Type = orcs.get();
            UnitAbilityStats stats;
            stats.Value = 50.9f;
            auto attack = Give<UnitClassDamageBonus>(fight.attacker, fight.random);
            attack->SetAsAbility(&stats);
            EXPECT_EQ(attack->Bonus, 50);
            // The copy has the same m_ID but another address, so a match proves that types are
            // compared by ID and not by pointer.
            auto copy = std::make_shared<UnitType>(*type);
            attack->Type = copy;
            // An effect of 2 and a resistance of 5 would change the modifier if they were
            // consulted. The unchanged number and the empty log show that they are not, whichever
            // value the last argument has.
            attack->AddEffect(std::make_shared<LoggingAttackEffect>("double", fight.log, 2.0f));
            dynamic_cast<IHaveDefenseEffects*>(fight.target->Defense())
                ->DamageResistance()
                .push_back(std::make_shared<LoggingResistance>(std::vector{DamageSource::Melee}, fight.log, 5.0f));
            const float expected = type == orcs ? 1.5f : 1.0f;
            EXPECT_FLOAT_EQ(attack->GetDamageModifier(fight.battle.Context, fight.attacker, fight.target, false),
                            expected);
            EXPECT_FLOAT_EQ(attack->GetDamageModifier(fight.battle.Context, fight.attacker, fight.target, true),
                            expected);
            EXPECT_TRUE(fight.log->empty());
        }
    }

    TEST(AttackKindsTest, AClassBonusFileNamesItsUnitTypeByAddress)
    {
        Engine::Testing::HeadlessRuntime runtime;
        // Registration makes the $type name known, and the unit type is added to the catalog below
        // before parsing, so that its address can be resolved.
        Scripts::Runtime::Units::RegisterUnitBehaviourTypes();
        auto orcs = std::make_shared<UnitType>();
        orcs->m_ID = "orc";
        Engine::Catalog::Current().Add("types/orc", orcs);
        const auto asset = Engine::DataAssetTypes::FromJson(
            R"({"$type": "UnitClassDamageBonus", "Bonus": 25, "Type": "types/orc"})", "orc-slayer");
        auto* file = dynamic_cast<UnitClassDamageBonus*>(asset.get());
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->Bonus, 25);
        EXPECT_EQ(file->Type.Key(), "types/orc");
        EXPECT_EQ(file->Type.Get(), orcs.get()) << "the type loaded from its address";
    }
} // namespace UnitsTests
