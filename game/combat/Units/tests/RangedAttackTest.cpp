/*
 * Plays ranged attacks on a battle grid to pin down when a shooter may fire, how hard it hits and
 * what the attack costs. The Range fixture prepares a shooter; a test adds enemies, attacks or
 * counters, and compares health and points before and after. Position decides the outcome:
 * distance against the range picks full or half damage, and an adjacent enemy limits the shooter
 * to its neighbours. Attacks and moves spend points, so a test that needs a fresh shooter builds
 * another Range.
 */
#include "game/CombatTesting/BehaviourTestSupport.h"

#include "game/Combat/Grid/Cell.h"
#include "game/Units/RangedAttack.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <functional>

namespace UnitsTests
{
    namespace
    {
        // Health of the whole stack: the full creatures behind the top one plus what the top one
        // has left. With 3 creatures of 10 and the top at 4 it gives 2 * 10 + 4 = 24, so a loss
        // shows whether or not a creature died.
        int Health(Unit* unit)
        {
            return (unit->Stack()->Count() - 1) * unit->MaxHealth() + unit->CurrentHealth();
        }

        std::shared_ptr<Engine::SpriteAsset> MakeIcon(const std::string& name)
        {
            return std::make_shared<Engine::SpriteAsset>(Engine::Render::Sprite::CreatePlaceholder(name, 1.0f, 1.0f));
        }

        // A shooter of range 3 on the left, its enemies placed by each test.
        struct Range
        {
            Range()
            {
                shooter = battle.AddUnit("Archer", RangedStats(10, 3), 5, battle.Grid.At(1, 1)).Self;
                // The icons go on the asset before Create, because the tests read them back from
                // the created attack.
                RangedAttack asset;
                asset.m_AttackIcon = MakeIcon("full");
                asset.HalfAttackIcon = MakeIcon("half");
                attack = std::dynamic_pointer_cast<RangedAttack>(asset.Create());
                attack->BattleCalculations = std::make_shared<UnitsCalculations>(&random);
                shooter->SetAttack(attack);
                GiveDefense(shooter);
                battle.Context.CurrentPlayingPlayer = &side;
            }

            // The trailing 1, 1 puts the unit on the opposing side; the friendly Squire further
            // down is added without them. With a melee attack the enemy can strike back only from
            // close by.
            Unit* Enemy(const char* name, int column, int row)
            {
                Unit* unit = battle.AddUnit(name, RangedStats(10, 1), 5, battle.Grid.At(column, row), 1, 1).Self;
                GiveMelee(unit, random);
                GiveDefense(unit);
                return unit;
            }

            // Runs the attack to its end, so health and points can be read straight after. A
            // refused attack also completes here, with nothing changed.
            AttackResultPtr Shoot(Unit* target)
            {
                return battle.Runtime.Await(attack->Attack(battle.Context, shooter, target, {}));
            }

            Battle battle;
            ScriptedRandom random = EvenOddsRandom();
            FakePlayer side;
            Unit* shooter = nullptr;
            std::shared_ptr<RangedAttack> attack;
        };
    } // namespace

    TEST(RangedAttackTest, AnUnblockedShooterHitsAcrossTheGridAtHalfDamageBeyondItsRange)
    {
        Range range;
        // Seen from (1, 1) with range 3, Far at column 7 is out of range. Near at column 3 is
        // within it but not adjacent, so neither of them blocks the shooter.
        Unit* far = range.Enemy("Far", 7, 4);
        Unit* near = range.Enemy("Near", 3, 1);
        EXPECT_TRUE(range.attack->Ranged());
        EXPECT_FALSE(range.attack->NeedPositioning());
        EXPECT_TRUE(
            range.attack->CanAttackTargetFrom(range.battle.Context, range.shooter, far, range.shooter->FrontCell()));
        EXPECT_TRUE(range.attack->IsUnitReachableForAttack(range.battle.Context, range.shooter, far,
                                                           range.shooter->FrontCell(), far->FrontCell(), {}))
            << "the path list does not matter";

        const AttackPreview farPreview = range.attack->GetAttackPreview(range.battle.Context, range.shooter, far);
        const AttackPreview nearPreview = range.attack->GetAttackPreview(range.battle.Context, range.shooter, near);
        // The icon follows the damage modifier checked below: the half icon goes with 0.5 and the
        // full icon with 1.
        EXPECT_EQ(farPreview.AttackIcon, range.attack->HalfAttackIcon->Sprite());
        EXPECT_EQ(nearPreview.AttackIcon, range.attack->m_AttackIcon->Sprite());
        EXPECT_FLOAT_EQ(range.attack->GetDamageModifier(range.battle.Context, range.shooter, far, false), 0.5f);
        EXPECT_FLOAT_EQ(range.attack->GetDamageModifier(range.battle.Context, range.shooter, near, false), 1.0f);

        const int health = Health(far);
        const int shooterHealth = Health(range.shooter);
        range.Shoot(far);
        EXPECT_LT(Health(far), health);
        EXPECT_EQ(Health(range.shooter), shooterHealth) << "a melee unit far away cannot strike back";
        EXPECT_EQ(range.shooter->ActionPoints(), 0);
        EXPECT_EQ(range.shooter->MovementPoints(), 0) << "a unit that has shot cannot move";
    }

    TEST(RangedAttackTest, AnyAdjacentEnemyBlocksTheShooterToAMeleeSwingThatStillCountsAsRanged)
    {
        Range range;
        Unit* far = range.Enemy("Far", 7, 4);
        // Column 2 is next to the shooter at column 1, so this unit alone is enough to refuse the
        // shot at Far.
        Unit* blocker = range.Enemy("Blocker", 2, 1);
        EXPECT_TRUE(RangedAttack::IsBlocked(range.battle.Context, range.shooter));
        EXPECT_FALSE(
            range.attack->IsInAttackRange(range.battle.Context, range.shooter, far, range.shooter->FrontCell()));
        EXPECT_FALSE(range.attack->IsUnitReachableForAttack(range.battle.Context, range.shooter, far,
                                                            range.shooter->FrontCell(), far->FrontCell(), {}));

        const int farHealth = Health(far);
        // The swing at Blocker further down relies on this refusal being free: the same shooter
        // attacks again with the action point it kept.
        range.Shoot(far);
        EXPECT_EQ(Health(far), farHealth);
        EXPECT_EQ(range.shooter->ActionPoints(), 1) << "a refused attack spends nothing";

        auto log = std::make_shared<std::vector<std::string>>();
        // The resistance is tied to the Ranged source, so its entry in the log shows that the
        // swing at a neighbour still counts as ranged damage.
        auto* defense = dynamic_cast<IHaveDefenseEffects*>(blocker->Defense());
        defense->DamageResistance().push_back(
            std::make_shared<LoggingResistance>(std::vector{DamageSource::Ranged}, log));
        const int health = Health(blocker);
        range.Shoot(blocker);
        EXPECT_LT(Health(blocker), health);
        // Range 3 at distance 1: only the adjacency half.
        EXPECT_EQ(log->back(), "resistance modifier 0.500000 real");

        // A friend next to the shooter does not block.
        Range friendly;
        friendly.battle.AddUnit("Squire", RangedStats(10, 1), 5, friendly.battle.Grid.At(2, 1));
        EXPECT_FALSE(RangedAttack::IsBlocked(friendly.battle.Context, friendly.shooter));
    }

    TEST(RangedAttackTest, MovingSpendsTheAttackAndACounterLeavesTheMovementAlone)
    {
        Range range;
        Unit* far = range.Enemy("Far", 7, 4);
        // An empty path is enough: the call itself uses up the attack, whatever distance was
        // covered.
        range.attack->UnitMoved(range.battle.Context, range.shooter, {});
        EXPECT_FALSE(range.attack->CanAttack(range.battle.Context, range.shooter));
        EXPECT_FALSE(
            range.attack->CanAttackTargetFrom(range.battle.Context, range.shooter, far, range.shooter->FrontCell()));

        // A second fixture, because the first shooter has already lost its attack to the move.
        Range counter;
        // Adjacent on purpose: the attacker itself blocks the shooter, which is what lets the
        // shooter strike back.
        Unit* attacker = counter.Enemy("Orc", 2, 1);
        const int movement = counter.shooter->MovementPoints();
        const int health = Health(attacker);
        const auto result = counter.battle.Runtime.Await(
            counter.attack->CounterAttack(counter.battle.Context, counter.shooter, attacker, {}));
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(result->IsCounter);
        EXPECT_LT(Health(attacker), health);
        // A shot of its own sets the shooter's movement to 0. A counter is paid for with the
        // defence point instead, so the movement must be the same as before.
        EXPECT_EQ(counter.shooter->MovementPoints(), movement);
        EXPECT_EQ(counter.shooter->DefensePoints(), 0);
    }

    TEST(RangedAttackTest, OnlyABlockedShooterStrikesBackAndOnlyAtAnAdjacentAttacker)
    {
        struct Case
        {
            const char* name;
            int attackerColumn;
            bool blockedByAnother;
            bool strikes;
        };
        // A strike needs both a blocked shooter and an attacker next to it. In the last row the
        // Blocker at (1, 2) touches the shooter, but the attacker stands at column 6, so nothing
        // is struck.
        const Case cases[] = {
            {"free to shoot, attacker far", 6, false, false},
            {"free to shoot, attacker far with a long reach", 5, false, false},
            {"blocked, attacker adjacent", 2, false, true},
            {"blocked by another, attacker far", 6, true, false},
        };
        for (const Case& c : cases)
        {
            Range range;
            Unit* attacker = range.Enemy("Attacker", c.attackerColumn, 1);
            if (c.blockedByAnother)
                range.Enemy("Blocker", 1, 2);
            const int health = Health(attacker);
            const auto result = range.battle.Runtime.Await(
                range.attack->CounterAttack(range.battle.Context, range.shooter, attacker, {}));
            // A counter that does not strike still yields a result marked as a counter, not null.
            ASSERT_NE(result, nullptr) << c.name;
            EXPECT_TRUE(result->IsCounter) << c.name;
            EXPECT_EQ(Health(attacker) < health, c.strikes) << c.name;
            // The defence point is the price of a real strike; without one it stays at 1.
            EXPECT_EQ(range.shooter->DefensePoints(), c.strikes ? 0 : 1) << c.name;
        }
    }

    TEST(RangedAttackTest, TheProjectileFliesUnderTheParentOfTheShooterOnlyWhenItStandsOnAHigherRow)
    {
        struct Case
        {
            int shooterRow;
            int targetRow;
            bool underShooter;
        };
        // Higher means a larger row index. Row 3 against 1 picks the shooter's parent, while 2
        // against 2 and 0 against 3 pick the target's, so a tie goes to the target.
        const Case cases[] = {{3, 1, true}, {2, 2, false}, {0, 3, false}};
        for (const Case& c : cases)
        {
            // A new battle for each case, so units of an earlier case take up no cells.
            Battle battle;
            Unit* shooter = battle.AddUnit("Archer", RangedStats(10, 3), 1, battle.Grid.At(1, c.shooterRow)).Self;
            Unit* target = battle.AddUnit("Orc", RangedStats(10, 1), 1, battle.Grid.At(6, c.targetRow), 1, 1).Self;
            // The two units get different parents, so the returned pointer tells which unit was
            // chosen.
            Engine::Transform* shooterRow = Engine::SceneObject::Create("ShooterRow")->GetTransform();
            Engine::Transform* targetRow = Engine::SceneObject::Create("TargetRow")->GetTransform();
            shooter->Owner()->GetTransform()->SetParent(shooterRow);
            target->Owner()->GetTransform()->SetParent(targetRow);
            EXPECT_EQ(RangedAttack::ProjectileParent(shooter, target), c.underShooter ? shooterRow : targetRow)
                << c.shooterRow << " over " << c.targetRow;
        }
    }
} // namespace UnitsTests
