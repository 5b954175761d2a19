/*
 * Exercises a unit's life in battle, from binding and joining through hits, buffs and turns to
 * death and clearing. Each test works in a fresh Battle, whose AddUnit binds a stack and joins it
 * in one go, and then calls the unit directly. Results are read back from the unit, its stack, the
 * grid cells and the recorded effects and behaviour calls. Where a step goes through
 * battle.Runtime.Await, its outcome is complete before the checks that follow. The order of calls
 * matters in the turn tests, where start, play and finish work on the same counters and flags.
 */
#include "game/CombatTesting/UnitTestSupport.h"

#include "game/Units/ControlDebuffs.h"
#include "game/Units/IBuffIconPanel.h"
#include "game/Units/OverTimeBuffs.h"
#include "game/Units/StatBuffs.h"
#include "game/Units/UnitState.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceled.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace UnitsTests
{
    namespace
    {
        // Records what the unit asks of its panel without drawing. Visible can also be reset by a
        // test, so that a later true proves a new SetVisible call.
        class TestPanel final : public IBuffIconPanel
        {
        public:
            void Create(const UnitBuffsCollection&) override { ++Rebuilt; }
            void Clear() override { ++Cleared; }
            void SetVisible(bool visible) override { Visible = visible; }

            int Rebuilt = 0;
            int Cleared = 0;
            bool Visible = false;
        };

        // GoogleTest builds a new fixture for each test, so no units or cells carry over. Within
        // one test they do: the table-driven tests add a unit per case to the same battle.
        class UnitTest : public ::testing::Test
        {
        protected:
            Battle battle;
        };

        TEST_F(UnitTest, BindingCopiesTheStatsAndRemembersTheStartingCount)
        {
            auto made = battle.AddUnit("Archer", MakeStats(10), 7, battle.Grid.At(1, 1));
            EXPECT_EQ(made.Stack->StartingCount(), 7);
            // The unit works on its own copy of the stats. Writing 99 here must leave the template
            // at 10, or the change would reach other stacks made from that template.
            made.Self->UnitStats().Attack = 99;
            EXPECT_FLOAT_EQ(made.Template->Stats.Attack, 10);
            EXPECT_EQ(made.Self->CurrentHealth(), 10);
            EXPECT_EQ(made.Self->MaxHealth(), 10);
            EXPECT_EQ(made.Self->View.StackCount, "7");
            EXPECT_EQ(made.Self->Identification(), "Archer player 0");
            EXPECT_TRUE(dynamic_cast<UnitStateNormal*>(made.Self->State().get()) != nullptr);
        }

        TEST_F(UnitTest, JoiningFailsWhenUnclearedOrWithoutTemplate)
        {
            auto made = battle.AddUnit("Archer", MakeStats(10), 3, nullptr);
            // Joined once and not cleared since.
            auto again = made.Self->InitializeAsync(battle.Context, {});
            // The failure arrives in the returned task, and Result rethrows it. The inner catch
            // checks the message and throws on, which lets EXPECT_THROW check the type as well.
            ASSERT_TRUE(again.IsFaulted());
            EXPECT_THROW(
                {
                    try
                    {
                        again.Result();
                    }
                    catch (const std::runtime_error& error)
                    {
                        EXPECT_STREQ(error.what(), "Something wrong trying to use uncleared unit");
                        throw;
                    }
                },
                std::runtime_error);

            auto* object = Engine::SceneObject::Create("empty");
            auto* unbound = object->AddComponent<Unit>();
            auto task = unbound->InitializeAsync(battle.Context, {});
            // This assertion has to come first: if the task had no error, Result would not throw
            // and the message check in the catch would be skipped silently.
            ASSERT_TRUE(task.IsFaulted());
            try
            {
                task.Result();
            }
            catch (const std::runtime_error& error)
            {
                EXPECT_STREQ(error.what(), "Unit not set");
            }
            EXPECT_FALSE(unbound->Alive());
        }

        // StackDead and Damage go into the attack result as they are. ExpectedHealth is that of
        // the top creature alone, not the sum over the stack.
        struct HitCase
        {
            const char* Name;
            int StackDead;
            float Damage;
            int ExpectedCount;
            int ExpectedHealth;
        };

        TEST_F(UnitTest, HitKillsAndWoundsWithinTheStack)
        {
            // Each stack starts with 5 creatures of 10 health. Kills and wounds are separate: 15
            // damage with no kills takes the top creature to 0 and leaves the count at 5. Kills
            // stop at the stack's size, so 7 dead give 0, and negative inputs change nothing. Two
            // kills with 5.9 damage leave 3 creatures, and the new top loses 5 whole points from a
            // full 10.
            const HitCase cases[] = {
                {"more damage than the top has", 0, 15.0f, 5, 0},  {"more dead than the stack holds", 7, 0.0f, 0, 10},
                {"negative dead adds nobody", -2, 3.0f, 5, 7},     {"kills refill the new top", 2, 5.9f, 3, 5},
                {"negative damage heals nobody", 0, -4.0f, 5, 10},
            };
            for (const auto& c : cases)
            {
                auto made = battle.AddUnit(c.Name, MakeStats(10), 5, nullptr);
                int raised = 0;
                made.Self->UnitHit() += [&](IUnit*, const HexCore::AttackEventArgs& args)
                {
                    ++raised;
                    EXPECT_EQ(args.Defender, made.Self);
                };
                auto result = std::make_shared<AttackResult>();
                result->StackDead = c.StackDead;
                result->Damage = c.Damage;
                // A hit without an attacker is accepted, and the event is raised once even when
                // the numbers change nothing, as in the last case.
                made.Self->Hit(nullptr, result);
                EXPECT_EQ(made.Stack->Count(), c.ExpectedCount) << c.Name;
                EXPECT_EQ(made.Self->CurrentHealth(), c.ExpectedHealth) << c.Name;
                EXPECT_EQ(raised, 1) << c.Name;
            }
        }

        TEST_F(UnitTest, DeathMarksTheResultFreesTheCellsAndTellsTheListeners)
        {
            auto made = battle.AddUnit("Knight", MakeStats(10), 1, battle.Grid.At(2, 2), 2);
            ASSERT_TRUE(battle.Grid.At(1, 2)->IsTaken);
            bool destroyed = false;
            made.Self->UnitDestroyed() += [&](IUnit*, const HexCore::UnitDiedEventArgs&) { destroyed = true; };
            auto result = std::make_shared<AttackResult>();
            battle.Runtime.Await(made.Self->Die(result));
            EXPECT_TRUE(result->TargetKilled);
            EXPECT_FALSE(battle.Grid.At(2, 2)->IsTaken);
            EXPECT_FALSE(battle.Grid.At(1, 2)->IsTaken);
            EXPECT_EQ(made.Effects->Died, 1);
            EXPECT_TRUE(destroyed);
            // Death releases the cells on the grid but leaves the unit's own list of 2 as it was,
            // so where it fell can still be read.
            EXPECT_EQ(made.Self->OccupiedCells().size(), 2u);
        }

        TEST_F(UnitTest, DeathLeavesTakenTheCellsAnotherLivingUnitStandsOn)
        {
            // A stack brought back onto the dying one's front cell, then the dying one's death.
            auto dying = battle.AddUnit("Phoenix", MakeStats(10), 1, battle.Grid.At(2, 2), 2);
            // Cell (2, 2) now has two units on it, and a single IsTaken flag cannot say whose it
            // is. Die therefore has to take the other units into account before clearing it.
            auto reborn = battle.AddUnit("Phoenix", MakeStats(10), 1, battle.Grid.At(2, 2));
            // A stack killed on the dying one's other cell, still in the battle's list.
            auto fallen = battle.AddUnit("Fallen", MakeStats(10), 1, battle.Grid.At(1, 2));
            fallen.Stack->SetCount(0);

            battle.Runtime.Await(dying.Self->Die(std::make_shared<AttackResult>()));
            EXPECT_TRUE(battle.Grid.At(2, 2)->IsTaken) << "the reborn stack stands there";
            EXPECT_FALSE(battle.Grid.At(1, 2)->IsTaken) << "only a dead unit stands there";
            ASSERT_TRUE(reborn.Self->Alive());
        }

        TEST_F(UnitTest, HealResurrectAndTheCasualtyRecord)
        {
            auto made = battle.AddUnit("Monk", MakeStats(10), 5, nullptr);
            auto record = battle.RecordCasualties(made.Self);
            record->SetCount(3);
            EXPECT_EQ(made.Self->GetCasualties(), record.get());

            made.Self->SetHealth(4);
            made.Self->Resurrect(0);
            EXPECT_EQ(made.Self->View.StackCount, "5");
            EXPECT_EQ(made.Self->CurrentHealth(), 4);

            // Two return: the stack goes from 5 to 7 and the casualty record from 3 to 1. Health
            // drops from 4 to 0 at the same time, so healing has to come after resurrecting; done
            // before, it would be lost.
            made.Self->Resurrect(2);
            EXPECT_EQ(made.Stack->Count(), 7);
            EXPECT_EQ(record->Count(), 1);
            EXPECT_EQ(made.Self->CurrentHealth(), 0);
            // Healing is capped at the maximum, so 0 plus 25 gives 10.
            made.Self->Heal(25);
            EXPECT_EQ(made.Self->CurrentHealth(), 10);
            made.Self->SetHealth(-3);
            EXPECT_EQ(made.Self->CurrentHealth(), 0);
        }

        TEST_F(UnitTest, UnitsThatJoinLaterHaveNoCasualtyRecord)
        {
            // Both units are on side 1, but the record is made for the second one; the first must
            // get null and not the other unit's record.
            auto made = battle.AddUnit("Late", MakeStats(10), 5, nullptr, 1, 1);
            battle.RecordCasualties(battle.AddUnit("Early", MakeStats(10), 5, nullptr, 1, 1).Self);
            EXPECT_EQ(made.Self->GetCasualties(), nullptr);
        }

        struct FootprintCase
        {
            int Size;
            UnitOrientation Orientation;
            std::vector<std::pair<int, int>> Expected;
        };

        TEST_F(UnitTest, FootprintAndFrontCellFollowSizeAndFacing)
        {
            // The body extends away from the facing: to lower columns when looking right, to
            // higher ones when looking left. For size 3 the order after the front cell is the far
            // end and then the middle, as in columns 3, 1, 2, so neighbours in the list need not
            // be neighbours on the grid.
            const FootprintCase cases[] = {
                {1, UnitOrientation::RightFacing, {{3, 2}}},
                {2, UnitOrientation::RightFacing, {{3, 2}, {2, 2}}},
                {2, UnitOrientation::LeftFacing, {{3, 2}, {4, 2}}},
                {3, UnitOrientation::RightFacing, {{3, 2}, {1, 2}, {2, 2}}},
                {3, UnitOrientation::LeftFacing, {{3, 2}, {5, 2}, {4, 2}}},
            };
            for (const auto& c : cases)
            {
                auto made = battle.AddUnit("Big", MakeStats(10), 1, nullptr, c.Size);
                made.Self->SetUnitOrientation(c.Orientation);
                made.Self->SetFrontCell(battle.Grid.Cells(), battle.Grid.At(3, 2));
                const auto& cells = made.Self->OccupiedCells();
                ASSERT_EQ(cells.size(), c.Expected.size()) << c.Size;
                for (size_t i = 0; i < cells.size(); ++i)
                {
                    ASSERT_NE(cells[i], nullptr);
                    EXPECT_EQ(cells[i]->Column(), c.Expected[i].first) << c.Size << " cell " << i;
                    EXPECT_EQ(cells[i]->Row(), c.Expected[i].second);
                }
                EXPECT_EQ(made.Self->FrontCell(), battle.Grid.At(3, 2)) << c.Size;
            }
        }

        TEST_F(UnitTest, LookingTowardsItsFacing)
        {
            struct Case
            {
                int Size;
                UnitOrientation Orientation;
                int Column;
                bool Expected;
            };
            // With the front on column 3, a target ahead or on that column counts as looked at.
            // For size 2 the rear cell counts too: facing left the unit covers 3 and 4, so column
            // 4 gives true while 6, beyond its back, gives false.
            const Case cases[] = {
                {1, UnitOrientation::RightFacing, 5, true}, {1, UnitOrientation::RightFacing, 1, false},
                {1, UnitOrientation::LeftFacing, 1, true},  {1, UnitOrientation::LeftFacing, 5, false},
                {1, UnitOrientation::RightFacing, 3, true}, {2, UnitOrientation::RightFacing, 2, true},
                {2, UnitOrientation::LeftFacing, 4, true},  {2, UnitOrientation::LeftFacing, 6, false},
            };
            for (const auto& c : cases)
            {
                auto made = battle.AddUnit("Watcher", MakeStats(10), 1, nullptr, c.Size);
                made.Self->SetUnitOrientation(c.Orientation);
                made.Self->SetFrontCell(battle.Grid.Cells(), battle.Grid.At(3, 2));
                EXPECT_EQ(made.Self->IsLookingAt(battle.Grid.At(c.Column, 2)), c.Expected)
                    << c.Size << " " << static_cast<int>(c.Orientation) << " " << c.Column;
            }
        }

        TEST_F(UnitTest, AFootprintOffTheGridListsNone)
        {
            auto made = battle.AddUnit("Big", MakeStats(10), 1, nullptr, 2);
            // Front (0, 1) with size 2 needs column -1. The missing cell stays in the list as
            // null, so the length still tells the footprint and callers must check the entries.
            // The call only computes; the unit's own cells stay empty.
            const auto cells = made.Self->GetCellsToOccupy(battle.Grid.Cells(), battle.Grid.At(0, 1));
            ASSERT_EQ(cells.size(), 2u);
            EXPECT_EQ(cells[1], nullptr);
            EXPECT_TRUE(made.Self->OccupiedCells().empty());
        }

        TEST_F(UnitTest, PassingNeedsFullMovementAndNoEarlierPass)
        {
            auto made = battle.AddUnit("Scout", MakeStats(10, 4), 1, nullptr);
            EXPECT_TRUE(made.Self->CanPass());
            made.Self->SetMovementPoints(3);
            EXPECT_FALSE(made.Self->CanPass());
            made.Self->OnTurnStart(false);
            // Passing once blocks a second pass. The mark lasts until the play is finished, which
            // drops it, records the turn as played and takes movement to 0.
            made.Self->OnUnitPassed();
            EXPECT_FALSE(made.Self->CanPass());
            EXPECT_TRUE(made.Self->Passed());
            battle.Runtime.Await(made.Self->OnUnitFinishedPlay(false, {}));
            EXPECT_FALSE(made.Self->Passed());
            EXPECT_TRUE(made.Self->PlayedThisTurn());
            EXPECT_EQ(made.Self->MovementPoints(), 0);
        }

        TEST_F(UnitTest, BuffsCountDownOncePerTurn)
        {
            auto buffTemplate = MakeTemplate("Might", "AttackBuff");
            // Without an extra turn both count-down points run; with one, only the last play counts.
            auto made = battle.AddUnit("Warrior", MakeStats(10), 1, nullptr);
            auto buff = buffTemplate->CreateBuff(5, 2, -1);
            ASSERT_TRUE(made.Self->AddBuff(buff, true));

            // The three calls that end this play take only one turn off together, from 5 to 4.
            battle.Runtime.Await(made.Self->OnUnitFinishedPlay(true, {}));
            made.Self->OnUnitFinishAfter();
            made.Self->BuffTurnEnd();
            EXPECT_EQ(buff->Duration(), 4);

            made.Self->OnTurnStart(false);
            battle.Runtime.Await(made.Self->OnUnitFinishedPlay(false, {}));
            // The extra turn starts before OnUnitFinishAfter is called for the first play, and
            // that order is what holds the countdown back: 4 stays 4. After the second play it
            // falls to 3, and BuffTurnEnd does not lower it again.
            made.Self->OnTurnStart(true); // good morale
            made.Self->OnUnitFinishAfter();
            EXPECT_EQ(buff->Duration(), 4) << "no countdown after the first of two plays";
            battle.Runtime.Await(made.Self->OnUnitFinishedPlay(false, {}));
            made.Self->OnUnitFinishAfter();
            EXPECT_EQ(buff->Duration(), 3);
            made.Self->BuffTurnEnd();
            EXPECT_EQ(buff->Duration(), 3);
        }

        TEST_F(UnitTest, SwitchingToTheCurrentStateClassChangesNothing)
        {
            auto made = battle.AddUnit("Guard", MakeStats(10), 1, nullptr);
            // Keeps the state object itself, so the comparisons below catch a replacement by a new
            // object of the same class.
            const auto normal = made.Self->State();
            made.Self->OnUnitDeselected();
            EXPECT_EQ(made.Self->State(), normal);
            made.Self->SetAsPossibleTarget(static_cast<TargetType>(7));
            EXPECT_EQ(made.Self->State(), normal);
            made.Self->SetAsPossibleTarget(TargetType::Enemy);
            EXPECT_NE(dynamic_cast<UnitStateMarkedAsReachableEnemy*>(made.Self->State().get()), nullptr);
            made.Self->SetAsPossibleTarget(TargetType::None);
            EXPECT_NE(dynamic_cast<UnitStateNormal*>(made.Self->State().get()), nullptr);
        }

        TEST_F(UnitTest, AddingBuffsThroughTheUnit)
        {
            auto made = battle.AddUnit("Mage", MakeStats(10), 1, nullptr);
            TestPanel panel;
            made.Self->BuffsVisual = &panel;
            std::vector<std::string> captions;
            made.Self->CombatEffectTriggered() +=
                [&](IUnit*, const HexCore::UnitCombatEffectEventArgs& args) { captions.push_back(args.Caption); };

            auto resisted = MakeTemplate("Curse", "StunDebuff");
            made.Defense->Resisted = resisted.get();
            EXPECT_FALSE(made.Self->AddBuff(resisted->CreateBuff(2, 1, -1), false));
            EXPECT_TRUE(captions.empty());
            EXPECT_FALSE(panel.Visible);

            // The caption is built from the buff: colour (0, 1, 0) becomes #00FF00, followed by
            // the name and the amount 5.
            auto might = MakeTemplate("Might", "AttackBuff", {0, 1, 0, 1});
            EXPECT_TRUE(made.Self->AddBuff(might->CreateBuff(2, 5, -1), false));
            EXPECT_EQ(captions, std::vector<std::string>{"<color=#00FF00>Might 5</color>"});
            EXPECT_TRUE(panel.Visible);

            // Hidden by hand to show that the refresh makes the panel visible again. AddBuff
            // returns false here as well, so false alone does not tell a resisted buff from a
            // refreshed one.
            panel.Visible = false;
            // Weaker than the one present: only refreshed.
            EXPECT_FALSE(made.Self->AddBuff(might->CreateBuff(3, 1, -1), false));
            EXPECT_TRUE(panel.Visible);
            EXPECT_EQ(captions.size(), 1u);
        }

        TEST_F(UnitTest, ADeadUnitResistsEverySpellAndStartsNoPlay)
        {
            auto made = battle.AddUnit("Ghost", MakeStats(10), 1, nullptr);
            made.Stack->SetCount(0);
            EXPECT_FLOAT_EQ(made.Self->SpellResistance(nullptr), 100.0f);
            battle.Runtime.Await(made.Self->OnUnitStartedPlay({}));
            EXPECT_TRUE(made.Attack->Calls->empty());
            EXPECT_TRUE(made.Self->GetAvailableDestinations(battle.Context).empty());
        }

        TEST_F(UnitTest, BehavioursAreCalledInTheirOrder)
        {
            auto made = battle.AddUnit("Paladin", MakeStats(10), 3, nullptr);
            battle.Runtime.Await(made.Self->BattleStarted(battle.Context, {}));
            battle.Runtime.Await(made.Self->OnUnitStartedPlay({}));
            battle.Runtime.Await(made.Self->OnUnitFinishedPlay(false, {}));
            // Defence comes before attack in the phases where both appear. They write to one
            // shared list, which is why the attack's Calls also holds the defence entries.
            const std::vector<std::string> expected = {"defense entered", "attack entered", "defense start",
                                                       "attack start", "defense finished"};
            EXPECT_EQ(*made.Attack->Calls, expected);
        }

        TEST_F(UnitTest, DamageOverTimeCanKillBeforeTheBehavioursPlay)
        {
            auto made = battle.AddUnit("Victim", MakeStats(10), 1, nullptr);
            auto poison = MakeTemplate("Poison", "DamageOverTimeDebuff");
            // The 25 damage exceeds the single creature's 10 health. It goes through the defence,
            // hence the lone "defend" entry; the unit is dead by then, so no start call follows.
            ASSERT_TRUE(made.Self->AddBuff(poison->CreateBuff(3, -25, -1), true));
            battle.Runtime.Await(made.Self->OnUnitStartedPlay({}));
            EXPECT_FALSE(made.Self->Alive());
            EXPECT_EQ(*made.Attack->Calls, std::vector<std::string>{"defend"});
        }

        TEST_F(UnitTest, DealingDamageWhenDeadOrCancelled)
        {
            auto attacker = battle.AddUnit("Orc", MakeStats(10), 2, nullptr);
            auto target = battle.AddUnit("Elf", MakeStats(10), 2, nullptr, 1, 1);

            // A cancelled attack does not reach the caller as an exception: DealDamage logs it and
            // returns a result with no dead, and the turn counts as played.
            attacker.Attack->NextAttack = [] { return Engine::Task<AttackResultPtr>::FromCanceled(); };
            Engine::Log::ScopedCapture capture;
            auto result = battle.Runtime.Await(attacker.Self->DealDamage(target.Self, {}));
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(result->StackDead, 0);
            EXPECT_TRUE(capture.Contains("Cancelled attack operation for unit: Orc player 0"));
            EXPECT_TRUE(attacker.Self->PlayedThisTurn());

            attacker.Self->OnTurnStart(false);
            attacker.Stack->SetCount(0);
            // Read before the call, since the cancelled attempt may already have raised it. A dead
            // attacker must not add to it, yet its turn still counts as played.
            const int attacks = attacker.Attack->Attacks;
            result = battle.Runtime.Await(attacker.Self->DealDamage(target.Self, {}));
            EXPECT_EQ(attacker.Attack->Attacks, attacks);
            EXPECT_TRUE(attacker.Self->PlayedThisTurn());
        }

        TEST_F(UnitTest, BattleEndUndoesTheBuffsAndClearsTheUnit)
        {
            auto made = battle.AddUnit("Veteran", MakeStats(10), 1, nullptr);
            auto might = MakeTemplate("Might", "AttackBuff");
            made.Self->AddBuff(might->CreateBuff(-1, 5, -1), true);
            EXPECT_FLOAT_EQ(made.Self->UnitStats().Attack, 15);
            // Ending the battle has to take the buff's 5 off the 15 again, since the unit keeps
            // these stats and can fight once more.
            made.Self->BattleFinished(battle.Context);
            EXPECT_FLOAT_EQ(made.Self->UnitStats().Attack, 10);
            EXPECT_EQ(made.Self->BuffsCollection()->Count(), 0u);
            // Cleared, so it may join the next battle.
            EXPECT_TRUE(made.Self->InitializeAsync(battle.Context, {}).IsCompletedSuccessfully());
        }
    } // namespace
} // namespace UnitsTests
