/*
 * Checks the two spells that put new stacks on the grid, by cloning a unit and by summoning a
 * card. A cast works out a creature count, looks for a free cell and has the generator spawn the
 * stack there. The battle's Generator.Spawned and Cards.Created lists keep the results in order,
 * and the tests read counts, levels and cells from them. Cells marked as taken are passed over, so
 * tests that cast repeatedly clear the mark in between. Summons draw from the battle's own random
 * stream if it has one, and from the global one otherwise.
 */
#include "SpellKindsTestSupport.h"

#include "framework/Core/Randomization/SeedRandom.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/IUnitBuff.h"
#include "game/SpellKinds/CloneUnitSpell.h"
#include "game/SpellKinds/SummonUnitSpell.h"
#include "game/UnitCards/UnitCard.h"
#include "game/Units/UnitBuffsCollection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace SpellKindsTests
{
    namespace
    {
        using HexCore::Grid::Cell;

        TEST(CloneUnitSpell, CountsAPercentageOrANumberTruncatedToAtLeastOne)
        {
            struct Case
            {
                bool Scale;
                int Stack;
                float Value;
                int Count;
            };
            Spells::CloneUnitSpell spell;
            // With scaling the value is a percentage of the stack: 30 percent of 25 is 7.5, cut to
            // 7, and 1 percent is 0.25, which would be cut to 0 and is raised to 1. Without
            // scaling the value itself is the count: 4.9 gives 4, and 0 is again raised to 1.
            for (const Case c : {Case{true, 25, 30.0f, 7}, Case{true, 25, 1.0f, 1}, Case{false, 25, 4.9f, 4},
                                 Case{false, 25, 0.0f, 1}})
            {
                spell.ScaleUnitCount = c.Scale;
                EXPECT_EQ(spell.CloneCount(c.Stack, c.Value), c.Count) << c.Value;
            }
        }

        TEST(CloneUnitSpell, PutsTheCopyNextToTheStackWithItsBuffForNinetyNineTurns)
        {
            SpellBattle battle;
            auto* original = battle.Add("original", 3, 2, 0, 25);
            auto debuff = UnitsTests::MakeTemplate("fragile", "DefenseBuff");
            Spells::CloneUnitSpell spell;
            spell.CloneDebuff = debuff;
            spell.BuffValue = -3;
            const auto targets = spell.GetAvailableTargets(battle.Context, 0);
            ASSERT_EQ(targets.size(), 1u);
            // The value 30 is used as a percentage, so the stack of 25 yields a copy of 7. The
            // range 3 to 6 is passed to show that the buff on the copy does not use it: its
            // duration is 99 all the same.
            battle.Cast(spell, original, Stats(30.0f, 3, 6));

            ASSERT_EQ(battle.Generator.Spawned.size(), 1u);
            auto* copy = battle.Generator.Spawned[0];
            EXPECT_EQ(copy->Stack()->Count(), 7);
            // Nothing around the original is taken, so the copy lands in the first ring of cells.
            EXPECT_EQ(copy->FrontCell()->GetDistance(original->FrontCell()), 1);
            const auto* buff = copy->BuffsCollection()->GetBuff<HexCore::IUnitBuff>();
            ASSERT_NE(buff, nullptr);
            EXPECT_EQ(buff->Duration(), 99);
            EXPECT_EQ(buff->BuffValue(), -3);
        }

        TEST(CloneUnitSpell, GoesFurtherOutWhenTheNearCellsAreTakenAndDoesNothingOnAFullGrid)
        {
            SpellBattle battle;
            auto* original = battle.Add("original", 3, 2, 0, 4);
            // This closes the first two rings around the original, so the nearest free cell is at
            // distance 3.
            for (Cell* cell : original->FrontCell()->GetNeighbours(battle.Grid.Cells(), 2))
                cell->IsTaken = true;
            Spells::CloneUnitSpell spell;
            spell.ScaleUnitCount = false;
            battle.Cast(spell, original, Stats(2.0f));
            ASSERT_EQ(battle.Generator.Spawned.size(), 1u);
            EXPECT_EQ(battle.Generator.Spawned[0]->FrontCell()->GetDistance(original->FrontCell()), 3);

            // On a full grid the cast has to end without spawning. The count below stays at 1
            // because the copy from the first cast is still in the list.
            for (Cell* cell : battle.Grid.Cells())
                cell->IsTaken = true;
            battle.Cast(spell, original, Stats(2.0f));
            EXPECT_EQ(battle.Generator.Spawned.size(), 1u) << "no free cell: nothing cloned";
        }

        ::Scripts::Cards::UnitCardReference CardOf(int id)
        {
            // An id is all these cards need, since the tests compare what was created by id and
            // level.
            auto card = std::make_shared<::Scripts::Cards::UnitCard>();
            card->SetId(id);
            return ::Scripts::Cards::UnitCardReference(card);
        }

        TEST(SummonUnitSpell, SummonsAnAllowedCardAtALevelBelowTheDurationMaximumOntoTheSpawnArea)
        {
            SpellBattle battle;
            battle.Generator.SpawnArea = {battle.Grid.At(1, 1)};
            // Card 5 is the unlocked one, yet the filter names card 7 and card 7 is created. A
            // concrete card in the filter therefore does not have to be in the unlocked list.
            battle.Cards.Unlocked = {CardOf(5)};
            Spells::SummonUnitSpell spell;
            spell.m_UnitFilter.m_ConcreteUnitReference = CardOf(7);
            for (float draw : {0.0f, 0.999f})
            {
                // Only the middle one of the three draws changes, and the level changes with it:
                // 0.0 gives the minimum 2 and 0.999 gives 3. The maximum 4 is exclusive, since
                // even a draw just below 1 does not reach it.
                Engine::Random::ScriptDraws({0.0f, draw, 0.0f});
                battle.Runtime.Await(
                    spell.CastAsync(Spells::SpellContext(&battle.Context, 0, Stats(4.9f, 2, 4), nullptr), {}, false));
                // The spawn area is this one cell, so it has to be free again before the second
                // cast.
                battle.Grid.At(1, 1)->IsTaken = false;
            }
            ASSERT_EQ(battle.Cards.Created.size(), 2u);
            EXPECT_EQ(battle.Cards.Created[0], (std::pair<int32_t, int32_t>{7, 2}));
            EXPECT_EQ(battle.Cards.Created[1], (std::pair<int32_t, int32_t>{7, 3}));
            ASSERT_EQ(battle.Generator.Spawned.size(), 2u);
            EXPECT_EQ(battle.Generator.Spawned[0]->Stack()->Count(), 4);
            EXPECT_EQ(battle.Generator.Spawned[0]->PlayerNumber(), 0);
        }

        // A seeded battle's summons take their level and cell from the battle's own stream, so
        // the global draws in between (another frame rate) change none of them.
        TEST(SummonUnitSpell, ASeededBattleSummonsAtTheSameLevelsAndCellsWhateverElseDraws)
        {
            auto summons = [](int otherDraws)
            {
                // Each run starts a new battle with the same seed, so two runs differ only in the
                // global draws made between their casts.
                SpellBattle battle;
                battle.Context.Random = std::make_shared<Korvel::Framework::Core::Randomization::SeedRandom>(3);
                // Five cells and a level range of 1 to 9 give a wrong stream many ways to show.
                // With a single cell and level it would pass unnoticed.
                battle.Generator.SpawnArea = {battle.Grid.At(1, 0), battle.Grid.At(1, 1), battle.Grid.At(1, 2),
                                              battle.Grid.At(1, 3), battle.Grid.At(1, 4)};
                battle.Cards.Unlocked = {CardOf(5)};
                Spells::SummonUnitSpell spell;
                spell.m_UnitFilter.m_ConcreteUnitReference = CardOf(7);
                std::vector<std::string> made;
                for (int cast = 0; cast < 6; ++cast)
                {
                    // The number of extra draws grows with the cast; for 4 it is 0, 4, 8 and so on
                    // up to 20. The global stream is thus shifted further before each summon, not
                    // by one fixed amount.
                    for (int draw = 0; draw < otherDraws * cast; ++draw)
                        Engine::Random::Value();
                    battle.Runtime.Await(spell.CastAsync(
                        Spells::SpellContext(&battle.Context, 0, Stats(2.0f, 1, 9), nullptr), {}, false));
                    for (Cell* cell : battle.Generator.SpawnArea)
                        cell->IsTaken = false;
                }
                EXPECT_EQ(battle.Cards.Created.size(), 6u);
                EXPECT_EQ(battle.Generator.Spawned.size(), 6u);
                // Both sizes bound the loop because a failed EXPECT does not stop the run, and
                // ASSERT cannot be used in a lambda that returns a value.
                for (size_t i = 0; i < battle.Cards.Created.size() && i < battle.Generator.Spawned.size(); ++i)
                    made.push_back("level " + std::to_string(battle.Cards.Created[i].second) + " at " +
                                   battle.Generator.Spawned[i]->FrontCell()->ToString());
                return made;
            };
            const std::vector<std::string> expected = summons(0);
            for (int otherDraws : {1, 4})
                EXPECT_EQ(summons(otherDraws), expected) << otherDraws << " other draws a cast";
        }

        TEST(SummonUnitSpell, AFilterWithoutACardOrNoSpawnCellSummonsNothing)
        {
            SpellBattle battle;
            battle.Cards.Unlocked = {CardOf(5)};
            Spells::SummonUnitSpell spell;
            battle.Generator.SpawnArea = {battle.Grid.At(1, 1)};
            // The filter has no card yet. An unlocked card and a free cell are both at hand, but
            // the spell does not fall back on them.
            battle.Runtime.Await(
                spell.CastAsync(Spells::SpellContext(&battle.Context, 0, Stats(3.0f), nullptr), {}, false));
            EXPECT_TRUE(battle.Cards.Created.empty());

            spell.m_UnitFilter.m_ConcreteUnitReference = CardOf(7);
            // With the card set, the empty area is now the sole obstacle. Only the spawned list is
            // checked, so it stays open whether a card is created before the missing cell is
            // noticed.
            battle.Generator.SpawnArea.clear();
            battle.Runtime.Await(
                spell.CastAsync(Spells::SpellContext(&battle.Context, 0, Stats(3.0f), nullptr), {}, false));
            EXPECT_TRUE(battle.Generator.Spawned.empty());
        }

        // Converting a float to an integer type that cannot hold it is undefined in C++, so NaN,
        // infinity and 3e9, which is above 2147483647, have to be caught before the conversion.
        // NaN ends up at 1 like zero does, and the two large values at the maximum.
        TEST(SummonUnitSpell, CreatureCountsSaturateAndFallBackToOne)
        {
            EXPECT_EQ(Spells::SummonUnitSpell::CreatureCount(4.9f), 4);
            EXPECT_EQ(Spells::SummonUnitSpell::CreatureCount(0.0f), 1);
            EXPECT_EQ(Spells::SummonUnitSpell::CreatureCount(std::nanf("")), 1);
            EXPECT_EQ(Spells::SummonUnitSpell::CreatureCount(std::numeric_limits<float>::infinity()),
                      std::numeric_limits<int32_t>::max());
            EXPECT_EQ(Spells::SummonUnitSpell::CreatureCount(3e9f), std::numeric_limits<int32_t>::max());
        }
    } // namespace
} // namespace SpellKindsTests
