/*
 * Tests the melee attack: when it may strike, what it costs, when it draws a counter, how damage
 * modifiers are chained, which cells it can be made from and what cancellation does. Most tests
 * build a fresh Duel of two adjacent units, change one condition, then await Attack, CounterAttack
 * or Defend and compare points and health. Attacker and defender share one scripted random source,
 * and the side whose turn it is supplies the hero bonuses. The test of attack positions sets up
 * its own larger grid instead.
 */
#include "game/CombatTesting/BehaviourTestSupport.h"

#include "game/Combat/Grid/Cell.h"
#include "game/Units/UnitState.h"

#include "engine/async/CancellationTokenSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace UnitsTests
{
    namespace
    {
        // A refused attack gives a result object with nothing set rather than null, so each value
        // and flag is checked here.
        bool IsEmpty(const AttackResult& result)
        {
            return result.Damage == 0.0f && result.FullDamage == 0.0f && result.StackDead == 0 && !result.IsCounter &&
                   !result.CannotRetaliate && !result.IsCriticalHit && !result.IsCriticalMiss &&
                   !result.IsSpecialEffect && !result.TargetKilled;
        }

        // Two units side by side, both with melee range 1; the defender strikes back.
        struct Duel
        {
            // Both units get an attack and a defense, so either can strike, be struck and counter.
            // They stand on neighboring cells, within their range of 1.
            Duel()
            {
                attacker = battle.AddUnit("Knight", RangedStats(10, 1), 5, battle.Grid.At(1, 1)).Self;
                defender = battle.AddUnit("Orc", RangedStats(10, 1), 5, battle.Grid.At(2, 1), 1, 1).Self;
                attack = GiveMelee(attacker, random);
                counter = GiveMelee(defender, random);
                GiveDefense(defender);
                GiveDefense(attacker);
                // The context keeps a pointer to a member of this struct, so the duel has to
                // outlive the attacks run on it.
                battle.Context.CurrentPlayingPlayer = &side;
            }

            // Health of the whole stack: full health for all but one unit, plus what that one has
            // left. Five units of 10 at full health give 4 * 10 + 10 = 50; after losing 13, four
            // remain with 7 on the last, 3 * 10 + 7 = 37. A loss shows up whether or not a unit
            // died.
            int Health(Unit* unit) const
            {
                return (unit->Stack()->Count() - 1) * unit->MaxHealth() + unit->CurrentHealth();
            }

            Battle battle;
            ScriptedRandom random = EvenOddsRandom();
            FakePlayer side;
            // Raw pointers to units that belong to the battle; the two attacks below are shared
            // with them.
            Unit* attacker = nullptr;
            Unit* defender = nullptr;
            std::shared_ptr<BasicAttack> attack;
            std::shared_ptr<BasicAttack> counter;
        };
    } // namespace

    TEST(MeleeAttackTest, AUnitThatCannotAttackGetsAnEmptyResultAndKeepsItsPoints)
    {
        struct Case
        {
            const char* name;
            std::function<void(Duel&)> prepare;
        };
        const Case cases[] = {
            {"no action points", [](Duel& d) { d.attacker->SetActionPoints(0); }},
            {"switched off", [](Duel& d) { d.attack->SetEnabled(false); }},
            {"moving", [](Duel& d) { d.attacker->SetIsMoving(true); }},
        };
        for (const Case& c : cases)
        {
            Duel duel;
            c.prepare(duel);
            // Read after the preparation, because the first case itself sets the points to 0.
            const int points = duel.attacker->ActionPoints();
            const int health = duel.Health(duel.defender);
            const auto result =
                duel.battle.Runtime.Await(duel.attack->Attack(duel.battle.Context, duel.attacker, duel.defender, {}));
            ASSERT_NE(result, nullptr) << c.name;
            EXPECT_TRUE(IsEmpty(*result)) << c.name;
            EXPECT_EQ(duel.attacker->ActionPoints(), points) << c.name;
            EXPECT_EQ(duel.Health(duel.defender), health) << c.name;
        }
    }

    TEST(MeleeAttackTest, AnAttackSpendsAnActionPointAndDrawsOneCounterThatSpendsADefensePoint)
    {
        Duel duel;
        const int attackerHealth = duel.Health(duel.attacker);
        const auto result =
            duel.battle.Runtime.Await(duel.attack->Attack(duel.battle.Context, duel.attacker, duel.defender, {}));
        // A blow can show its effect as damage, as dead units or as both, so the sum is what must
        // be positive.
        EXPECT_GT(result->Damage + static_cast<float>(result->StackDead), 0.0f);
        EXPECT_FALSE(result->IsCounter);
        EXPECT_EQ(duel.attacker->ActionPoints(), 0);
        EXPECT_EQ(duel.defender->DefensePoints(), 0);
        EXPECT_EQ(duel.defender->ActionPoints(), 1) << "a counter spends no action point";
        // The attacker's loss can come only from the counter, so this proves that the counter
        // really landed.
        EXPECT_LT(duel.Health(duel.attacker), attackerHealth);
    }

    TEST(MeleeAttackTest, CounterAttacks)
    {
        struct Case
        {
            const char* name;
            std::function<void(Duel&)> prepare;
            bool strikes;
        };
        // Switching the attack off or taking the action points away stops a normal attack but not
        // a counter; here range alone decides.
        const Case cases[] = {
            {"in range", [](Duel&) {}, true},
            {"stunned", [](Duel& d) { d.counter->SetEnabled(false); }, true},
            {"without action points", [](Duel& d) { d.defender->SetActionPoints(0); }, true},
            {"out of range",
             [](Duel& d)
             {
                 // The old cells are released before the unit is moved, so they do not stay marked
                 // as taken. Its new cell is three columns from the defender, beyond range 1.
                 for (Cell* cell : d.attacker->OccupiedCells())
                     cell->IsTaken = false;
                 d.attacker->SetFrontCell(d.battle.Grid.Cells(), d.battle.Grid.At(5, 1));
             },
             false},
        };
        for (const Case& c : cases)
        {
            Duel duel;
            c.prepare(duel);
            // The hero's luck would make every blow critical; a counter never is.
            duel.side.Hero.Add(External_Assets::HexCombat::Scripts::Core::Players::HeroPropertyType::CriticalChange,
                               1.0f);
            const int health = duel.Health(duel.attacker);
            // Calls the counter directly instead of provoking it with an attack, so the result of
            // the counter itself can be examined.
            const auto result = duel.battle.Runtime.Await(
                duel.counter->CounterAttack(duel.battle.Context, duel.defender, duel.attacker, {}));
            ASSERT_NE(result, nullptr) << c.name;
            EXPECT_TRUE(result->IsCounter) << c.name;
            EXPECT_FALSE(result->IsCriticalHit) << c.name;
            if (c.strikes)
            {
                EXPECT_EQ(duel.defender->DefensePoints(), 0) << c.name;
                EXPECT_LT(duel.Health(duel.attacker), health) << c.name;
            }
            else
            {
                // Out of range the counter still returns a result marked as a counter, but it does
                // no damage and keeps the defense point.
                EXPECT_EQ(result->Damage, 0.0f) << c.name;
                EXPECT_EQ(result->StackDead, 0) << c.name;
                EXPECT_EQ(duel.defender->DefensePoints(), 1) << c.name;
                EXPECT_EQ(duel.Health(duel.attacker), health) << c.name;
            }
        }
    }

    TEST(MeleeAttackTest, ARealAttackMayBeCriticalWithTheSideWhoseTurnItIs)
    {
        Duel duel;
        // With a critical chance of 1 the outcome does not depend on the random draw. The bonus
        // belongs to the side whose turn it is, not to the unit.
        duel.side.Hero.Add(External_Assets::HexCombat::Scripts::Core::Players::HeroPropertyType::CriticalChange, 1.0f);
        const auto result =
            duel.battle.Runtime.Await(duel.attack->Attack(duel.battle.Context, duel.attacker, duel.defender, {}));
        EXPECT_TRUE(result->IsCriticalHit);
    }

    TEST(MeleeAttackTest, BlowsThatDrawNoCounter)
    {
        struct Case
        {
            const char* name;
            std::function<void(Duel&)> prepare;
            // The way the blow is dealt: through the attack, or by handing a result straight to
            // Defend.
            std::function<Engine::Task<void>(Duel&)> blow;
        };
        // Drops the result so that the attack fits the common signature. The lambda captures
        // nothing, and the duel it refers to outlives the await.
        auto attackBlow = [](Duel& d) -> Engine::Task<void>
        { co_await d.attack->Attack(d.battle.Context, d.attacker, d.defender, {}); };
        const Case cases[] = {
            {"no defense points", [](Duel& d) { d.defender->SetDefensePoints(0); }, attackBlow},
            {"no retaliation", [](Duel& d) { d.attack->NoRetaliation = true; }, attackBlow},
            {"a counter blow", [](Duel&) {},
             [](Duel& d) -> Engine::Task<void>
             {
                 // A blow already marked as a counter must not be answered, or two units would
                 // strike back and forth.
                 auto result = std::make_shared<AttackResult>();
                 result->IsCounter = true;
                 result->Damage = 1;
                 co_await d.defender->Defend(d.attacker, result, {});
             }},
            {"a spell", [](Duel&) {},
             [](Duel& d) -> Engine::Task<void>
             {
                 auto result = std::make_shared<AttackResult>();
                 result->Damage = 1;
                 // There is no attacker to strike back at, so Defend has to accept null here.
                 co_await d.defender->Defend(nullptr, result, {});
             }},
        };
        for (const Case& c : cases)
        {
            Duel duel;
            c.prepare(duel);
            // Unchanged points and an unhurt attacker together show that no counter took place;
            // the points are read after the preparation because one case sets them to 0.
            const int points = duel.defender->DefensePoints();
            const int health = duel.Health(duel.attacker);
            duel.battle.Runtime.Await(c.blow(duel));
            EXPECT_EQ(duel.defender->DefensePoints(), points) << c.name;
            EXPECT_EQ(duel.Health(duel.attacker), health) << c.name;
        }
    }

    TEST(MeleeAttackTest, TheModifierRunsThroughTheEffectsThenTheResistancesInTheirMode)
    {
        Duel duel;
        // Without effects or resistances the modifier is neutral.
        EXPECT_EQ(duel.attack->GetDamageModifier(duel.battle.Context, duel.attacker, duel.defender, false), 1.0f);

        auto log = std::make_shared<std::vector<std::string>>();
        duel.attack->AddEffect(std::make_shared<LoggingAttackEffect>("double", log, 2.0f));
        duel.attack->AddEffect(std::make_shared<LoggingAttackEffect>("triple", log, 3.0f));
        auto* defense = dynamic_cast<IHaveDefenseEffects*>(duel.defender->Defense());
        defense->DamageResistance().push_back(
            std::make_shared<LoggingResistance>(std::vector{DamageSource::Melee}, log, 0.5f));
        // Made for ranged damage, so a melee attack must skip it; its large value would be obvious
        // in the result.
        defense->DamageResistance().push_back(
            std::make_shared<LoggingResistance>(std::vector{DamageSource::Ranged}, log, 100.0f));

        // The value is passed along the chain: 1 doubled is 2, tripled is 6, and the melee
        // resistance brings it to 6.5. The log shows what each step received, which fixes the
        // order too.
        EXPECT_FLOAT_EQ(duel.attack->GetDamageModifier(duel.battle.Context, duel.attacker, duel.defender, false), 6.5f);
        EXPECT_EQ(*log, (std::vector<std::string>{"double modifier 1.000000 real", "triple modifier 2.000000 real",
                                                  "resistance modifier 6.000000 real"}));

        log->clear();
        // The returned preview is ignored; what matters is that the same chain runs in preview
        // mode, so effects can tell a forecast from a real blow.
        duel.attack->GetAttackPreview(duel.battle.Context, duel.attacker, duel.defender);
        EXPECT_EQ(*log,
                  (std::vector<std::string>{"double modifier 1.000000 preview", "triple modifier 2.000000 preview",
                                            "resistance modifier 6.000000 preview"}));
        log->clear();
        // The real result has to run the chain in real mode again, with the resistance last.
        duel.attack->GetAttackResult(duel.battle.Context, duel.attacker, duel.defender, false);
        EXPECT_EQ(log->back(), "resistance modifier 6.000000 real");
    }

    TEST(MeleeAttackTest, AttackPositionsComeInCandidateOrderWithoutTakenCellsAndTheOwnFrontLast)
    {
        Battle battle(9, 5);
        ScriptedRandom random = EvenOddsRandom();
        Unit* attacker = battle.AddUnit("Knight", RangedStats(10, 1), 5, battle.Grid.At(1, 2)).Self;
        Unit* target = battle.AddUnit("Orc", RangedStats(10, 1), 5, battle.Grid.At(5, 2), 1, 1).Self;
        Unit* blocker = battle.AddUnit("Wall", RangedStats(10, 1), 1, battle.Grid.At(4, 2), 1, 1).Self;
        auto attack = GiveMelee(attacker, random);

        CellList expected;
        // The neighbors' own order is the order expected in the answer, so it is kept while taken
        // cells are dropped.
        for (Cell* cell : target->FrontCell()->GetNeighbours(battle.Grid.Cells(), 1))
            if (!cell->IsTaken)
                expected.push_back(cell);
        ASSERT_EQ(expected.size(), 5u) << "the target's and the blocker's cells are taken";
        // Reachable in the opposite order, with cells far away besides.
        CellList reachable(expected.rbegin(), expected.rend());
        // One cell too far from the target and one that is taken; neither may appear in the
        // answer.
        reachable.push_back(battle.Grid.At(0, 0));
        reachable.push_back(blocker->FrontCell());
        EXPECT_EQ(attack->GetAttackPositions(battle.Context, attacker, target, reachable, nullptr), expected);

        // A range buff reaches further but offers the same cells.
        attacker->UnitStats().AttackRange = 4;
        EXPECT_TRUE(attack->IsInAttackRange(battle.Context, attacker, target, attacker->FrontCell()));
        CellList withOwnFront = expected;
        // Its own cell is not in the reachable list, yet it is offered because the unit can strike
        // without moving.
        withOwnFront.push_back(attacker->FrontCell());
        EXPECT_EQ(attack->GetAttackPositions(battle.Context, attacker, target, reachable, nullptr), withOwnFront);
        attacker->UnitStats().AttackRange = 1;
        EXPECT_FALSE(attack->IsInAttackRange(battle.Context, attacker, target, attacker->FrontCell()));

        // Only its own occupied cells count although taken.
        EXPECT_FALSE(attack->CanAttackTargetFrom(battle.Context, attacker, target, blocker->FrontCell()));
        // Also next to the target, but free, so it is being taken that rules out the blocker's
        // cell.
        EXPECT_TRUE(attack->CanAttackTargetFrom(battle.Context, attacker, target, battle.Grid.At(6, 2)));
    }

    TEST(MeleeAttackTest, ACancelledAttackStillResolvesButLeavesTheStateToTheCallerAndACancelledCounterGivesNothing)
    {
        Duel duel;
        Engine::CancellationTokenSource cancelled;
        // Cancelled before the attack starts, so the token is already cancelled at the first point
        // where it could be checked.
        cancelled.Cancel();
        const auto result = duel.battle.Runtime.Await(
            duel.attack->Attack(duel.battle.Context, duel.attacker, duel.defender, cancelled.Token()));
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(duel.attacker->ActionPoints(), 0) << "the attack was made";
        // The unit is still in its attacking state, so a caller that cancels has to move it on
        // itself.
        EXPECT_NE(dynamic_cast<UnitStateAttacking*>(duel.attacker->State().get()), nullptr)
            << "no attack-finished step once cancelled";

        // Read after the cancelled attack, so the comparison covers the counter alone.
        const int points = duel.attacker->DefensePoints();
        // A cancelled counter returns null, unlike one that is out of range, which returns an
        // empty result; callers have to tell the two apart.
        EXPECT_EQ(duel.battle.Runtime.Await(
                      duel.attack->CounterAttack(duel.battle.Context, duel.attacker, duel.defender, cancelled.Token())),
                  nullptr);
        EXPECT_EQ(duel.attacker->DefensePoints(), points);
    }
} // namespace UnitsTests
