/*
 * Checks the spells that do damage: to one unit, to carriers of a certain buff, bouncing from unit
 * to unit, and over an area. A target carries a resistance in percent that reduces the spell's
 * value, and the tests read the outcome as lost health. The two numbers after the value in Stats
 * bound the number of bounces for one spell and the radius for another; equal numbers fix the
 * result. Area spells need a context with a centre cell, and the plain attack one with a target;
 * given another context they finish without effect.
 */
#include "SpellKindsTestSupport.h"

#include "framework/Core/Randomization/SeedRandom.h"
#include "game/SpellKinds/AOESpell.h"
#include "game/SpellKinds/AttackSpell.h"
#include "game/SpellKinds/BouncingAttackSpell.h"
#include "game/SpellKinds/DebuffConditionalAttackSpell.h"
#include "game/Units/UnitBuffsCollection.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace SpellKindsTests
{
    namespace
    {
        using HexCore::Grid::Cell;

        TEST(AttackSpell, ResistanceScalesTheValueGivenToTheCalculator)
        {
            struct Case
            {
                float Resistance;
                int Lost;
            };
            // The value is multiplied by 1 - resistance / 100, so with 75 the 100 points become 25
            // and with 99 they become 1. A new battle for each case keeps earlier losses out of
            // the count.
            for (const Case c : {Case{0.0f, 100}, Case{50.0f, 50}, Case{75.0f, 25}, Case{99.0f, 1}})
            {
                SpellBattle battle;
                auto* enemy = battle.Add("enemy", 3, 2, 1, 1, c.Resistance);
                Spells::AttackSpell spell;
                battle.Cast(spell, enemy, Stats(100.0f));
                EXPECT_EQ(SpellBattle::Lost(enemy), c.Lost) << "resistance " << c.Resistance;
            }
            SpellBattle battle;
            auto* enemy = battle.Add("enemy", 3, 2, 1, 1, 60.0f);
            Spells::AttackSpell spell;
            // Resistance 60 leaves a factor of 0.4, which a binary float cannot hold exactly,
            // hence the tolerance.
            EXPECT_NEAR(spell.GetDamageModificator(Spells::SpellUnits::Target(enemy, &spell), false), 0.4f, 1e-6f);
        }

        TEST(AttackSpell, OffersTheOtherSidesUnitsAndAnImmuneOneOnlyAsListed)
        {
            SpellBattle battle;
            auto* own = battle.Add("own", 1, 1, 0);
            auto* first = battle.Add("first", 5, 1, 1);
            auto* immune = battle.Add("immune", 5, 3, 1, 1, 100.0f);
            Spells::AttackSpell spell;

            const auto targets = spell.GetAvailableTargets(battle.Context, 0);
            ASSERT_EQ(targets.size(), 2u);
            EXPECT_EQ(targets[0].Target, first);
            EXPECT_TRUE(targets[0].CanBeTragetted);
            // The immune unit is in the list but flagged, so a caller has to look at the flag and
            // cannot take being listed as permission to cast.
            EXPECT_EQ(targets[1].Target, immune);
            EXPECT_FALSE(targets[1].CanBeTragetted);
            // Asked for side 1, the same spell offers the unit of side 0: the other side is
            // relative to the caster.
            EXPECT_EQ(spell.GetAvailableTargets(battle.Context, 1).front().Target, own);

            const auto preview = spell.CalculatePreview(Spells::SpellUnits::Target(first, &spell), Stats(30.0f));
            ASSERT_NE(preview.Minimum, nullptr);
            // These are compared as pointers. The attack has no spread here, so one result object
            // serves as both the lower and the upper bound.
            EXPECT_EQ(preview.Minimum, preview.Maximum);
            EXPECT_FLOAT_EQ(preview.Minimum->FullDamage, 30.0f);
        }

        TEST(AttackSpell, AWrongContextOrACancelledCastLeavesTheTargetUntouched)
        {
            SpellBattle battle;
            auto* enemy = battle.Add("enemy", 3, 2, 1);
            Spells::AttackSpell spell;
            // This context carries no target. The enemy is in the battle to show that the spell
            // does not pick one by itself.
            battle.Runtime.Await(
                spell.CastAsync(Spells::SpellContext(&battle.Context, 0, Stats(50.0f), nullptr), {}, false));
            Engine::CancellationTokenSource cancelled;
            cancelled.Cancel();
            battle.Cast(spell, enemy, Stats(50.0f), false, cancelled.Token());
            // One check covers both casts, since losses would add up.
            EXPECT_EQ(SpellBattle::Lost(enemy), 0);
        }

        TEST(DebuffConditionalAttackSpell, OffersOnlyEnemiesCarryingTheBuff)
        {
            SpellBattle battle;
            auto mark = UnitsTests::MakeTemplate("mark", "AttackBuff");
            auto* plain = battle.Add("plain", 5, 1, 1);
            auto* marked = battle.Add("marked", 5, 3, 1);
            // Both enemies are on the same side and within the same battle, so carrying this buff
            // is what decides which of them is offered.
            marked->AddBuff(mark->CreateBuff(3, 1, -1.0f), true);
            Spells::DebuffConditionalAttackSpell spell;
            spell.BuffTemplate = mark;
            const auto targets = spell.GetAvailableTargets(battle.Context, 0);
            ASSERT_EQ(targets.size(), 1u);
            EXPECT_EQ(targets[0].Target, marked);
            EXPECT_NE(targets[0].Target, plain);
        }

        TEST(BouncingAttackSpell, HalvesTheHitAtEveryBounceToTheNearestUnitsAndStopsWhenNoneIsLeft)
        {
            SpellBattle battle;
            auto* own = battle.Add("own", 0, 0, 0);
            auto* main = battle.Add("main", 5, 2, 1);
            // Far is added before near. If the order of adding decided the bounce, far would lose
            // 400 and near 200.
            auto* far = battle.Add("far", 2, 2, 1);
            auto* near = battle.Add("near", 6, 2, 1);
            Spells::BouncingAttackSpell spell;
            // Three bounces are allowed but just two other enemies exist: main takes 800, near 400
            // and far 200, then the chain ends. A third bounce back to a unit already hit would
            // add 100 to one of these losses.
            battle.Cast(spell, main, Stats(800.0f, 3, 3));
            EXPECT_EQ(SpellBattle::Lost(main), 800);
            EXPECT_EQ(SpellBattle::Lost(near), 400);
            EXPECT_EQ(SpellBattle::Lost(far), 200);
            // A bounce was still left when this was the sole unit not yet hit, so it is spared for
            // its side and not for want of bounces.
            EXPECT_EQ(SpellBattle::Lost(own), 0);

            // The same spell object goes into a second battle, so units hit in the first must not
            // be remembered in it. With nobody else on the grid the chain ends after the first
            // hit.
            SpellBattle alone;
            auto* only = alone.Add("only", 5, 2, 1);
            alone.Cast(spell, only, Stats(300.0f, 3, 3));
            EXPECT_EQ(SpellBattle::Lost(only), 300);
        }

        TEST(BouncingAttackSpell, WithFriendlyFireBouncesOnTheCastersUnitsToo)
        {
            SpellBattle battle;
            auto* main = battle.Add("main", 5, 2, 1);
            auto* own = battle.Add("own", 6, 2, 0);
            Spells::BouncingAttackSpell spell;
            spell.FriendlyFire = true;
            // One bounce is allowed, and the caster's unit beside the target is the sole
            // candidate, so it takes half of 100. The flag is what makes it eligible; in the test
            // above such a unit was left alone.
            battle.Cast(spell, main, Stats(100.0f, 1, 1), true);
            EXPECT_EQ(SpellBattle::Lost(main), 100);
            EXPECT_EQ(SpellBattle::Lost(own), 50);
        }

        // The stats are the same for these calls, so differences between the results come from the
        // offsets and the side.
        std::vector<Cell*> Covered(SpellBattle& battle, Spells::AOESpell& spell, Cell* centre, int side)
        {
            return spell.GetAreaOfEffect(battle.Context, centre, side, Stats(1.0f));
        }

        TEST(AOESpell, SpecificOffsetsAreMirroredForTheSecondSide)
        {
            SpellBattle battle;
            Spells::AOESpell spell;
            spell.SpecificAreaCoordinates = {{1.0f, 0.0f, -1.0f}};
            Cell* centre = battle.Grid.At(3, 2);
            const auto& cells = battle.Grid.Cells();
            // An offset is three numbers that sum to 0. For side 1 the first two change places, so
            // (1, 0, -1) is used as (0, 1, -1) and the shape is mirrored. The centre belongs to
            // the area and comes last; comparing whole vectors checks that order as well.
            EXPECT_EQ(Covered(battle, spell, centre, 0),
                      (std::vector<Cell*>{centre->GetByOffset(cells, Engine::Vector3{1, 0, -1}), centre}));
            EXPECT_EQ(Covered(battle, spell, centre, 1),
                      (std::vector<Cell*>{centre->GetByOffset(cells, Engine::Vector3{0, 1, -1}), centre}));

            // An offset that leads off the grid is dropped and the centre remains, so a shape at
            // the border merely loses cells.
            spell.SpecificAreaCoordinates = {{40.0f, 0.0f, -40.0f}};
            EXPECT_EQ(Covered(battle, spell, centre, 0), std::vector<Cell*>{centre});
        }

        TEST(AOESpell, AStackOnSeveralCellsIsHitOnceAtItsNearestCellsDistance)
        {
            SpellBattle battle;
            auto* big = battle.Add("big", 5, 2, 1, 1, 0.0f, 2);
            Spells::AOESpell spell;
            // Each cell of distance adds 10 resistance, so the near cell at distance 1 gives the
            // 10 expected below. The stack must be listed once, or it would be hit again for each
            // further cell it covers.
            spell.DistanceResistance = 10;
            Cell* centre = battle.Grid.At(4, 2);
            // The distance is measured on the cells the stack really occupies. If the layout ever
            // changed, the ASSERT would stop here instead of leaving a puzzling resistance further
            // down.
            int nearest = 100;
            for (Cell* cell : big->OccupiedCells())
                nearest = std::min(nearest, cell->GetDistance(centre));
            ASSERT_EQ(nearest, 1) << "the stack's near cell stands next to the centre";
            const auto targets = spell.GetTargetsInArea(battle.Context, centre, 0, Stats(1.0f, 1, 1));
            ASSERT_EQ(targets.size(), 1u);
            EXPECT_FLOAT_EQ(targets[0].Resistance, 10.0f);
        }

        TEST(AOESpell, DamagesTargetableEnemiesInTheAreaAndLeavesItsDebuff)
        {
            SpellBattle battle;
            auto* centre = battle.Add("centre", 3, 2, 1);
            auto* next = battle.Add("next", 4, 2, 1);
            auto* edge = battle.Add("edge", 5, 2, 1);
            // This unit is one cell from the centre and so inside the area; it goes unhurt because
            // of its side.
            auto* own = battle.Add("own", 2, 2, 0);
            auto attack = std::make_shared<Spells::AttackSpell>();
            auto debuff = UnitsTests::MakeTemplate("burn", "AttackBuff");
            Spells::AOESpell spell;
            spell.OriginalSpell = attack;
            // Resistance grows by 50 a cell, which leaves 100 damage at the centre, 50 beside it
            // and none two cells out. The radius is 2, so the edge unit lies inside the area and
            // is spared by resistance, not by range. It gets no debuff either, as it can no longer
            // be targeted.
            spell.DistanceResistance = 50;
            spell.Debuff = debuff;
            spell.DebuffValue = -2;
            battle.Runtime.Await(spell.CastAsync(
                Spells::AreaSpellContext(&battle.Context, 0, Stats(100.0f, 2, 2), nullptr, battle.Grid.At(3, 2)), {},
                false));
            EXPECT_EQ(SpellBattle::Lost(centre), 100);
            EXPECT_EQ(SpellBattle::Lost(next), 50);
            EXPECT_EQ(SpellBattle::Lost(edge), 0) << "two cells out reaches resistance 100";
            EXPECT_EQ(SpellBattle::Lost(own), 0);
            EXPECT_TRUE(centre->BuffsCollection()->ContainsBuff(debuff.get(), true));
            EXPECT_TRUE(next->BuffsCollection()->ContainsBuff(debuff.get(), true));
            EXPECT_FALSE(edge->BuffsCollection()->ContainsBuff(debuff.get(), true));
            EXPECT_EQ(spell.SpellType(), attack->Type);
        }

        // A seeded battle draws the radius of each cast from its own stream: the global draws in
        // between (another frame rate) hit no other units.
        TEST(AOESpell, ASeededBattleHitsTheSameAreasWhateverElseDraws)
        {
            auto hits = [](int otherDraws)
            {
                SpellBattle battle;
                battle.Context.Random = std::make_shared<Korvel::Framework::Core::Randomization::SeedRandom>(5);
                std::vector<Units::Unit*> row;
                // The enemies stand in a line that starts at the centre, (2, 2), so a different
                // radius shows as a different number of units hit.
                for (int x = 2; x < 8; ++x)
                    row.push_back(battle.Add("enemy " + std::to_string(x), x, 2, 1));
                Spells::AOESpell spell;
                spell.OriginalSpell = std::make_shared<Spells::AttackSpell>();
                std::vector<int> lost;
                for (int cast = 0; cast < 6; ++cast)
                {
                    for (int draw = 0; draw < otherDraws * cast; ++draw)
                        Engine::Random::Value();
                    battle.Runtime.Await(spell.CastAsync(
                        Spells::AreaSpellContext(&battle.Context, 0, Stats(10.0f, 0, 5), nullptr, battle.Grid.At(2, 2)),
                        {}, true));
                    // Losses pile up over the casts, so each entry reflects the battle up to that
                    // point. Six casts over six units give 36 numbers to compare, and a single
                    // differing radius is enough to change them.
                    for (const Units::Unit* unit : row)
                        lost.push_back(SpellBattle::Lost(unit));
                }
                return lost;
            };
            // The run without extra draws is the reference for the others.
            const std::vector<int> expected = hits(0);
            for (int otherDraws : {1, 4})
                EXPECT_EQ(hits(otherDraws), expected) << otherDraws << " other draws a cast";
        }

        TEST(AOESpell, AnotherContextThanAnAreaDoesNothing)
        {
            SpellBattle battle;
            auto* enemy = battle.Add("enemy", 3, 2, 1);
            Spells::AOESpell spell;
            spell.OriginalSpell = std::make_shared<Spells::AttackSpell>();
            // This cast aims at a unit and not at a cell. The wrapped attack could hurt that unit,
            // so a loss of 0 shows that the area spell does not simply pass the context on.
            battle.Cast(spell, enemy, Stats(100.0f, 1, 1));
            EXPECT_EQ(SpellBattle::Lost(enemy), 0);
        }
    } // namespace
} // namespace SpellKindsTests
