/*
 * Plays whole turns of one unit through the brain and checks what it does with the player's input.
 * A test places units and sets their reach, starts the play, publishes taps on the message
 * channels and runs frames so that the states can react. It then reads the state's name, the marks
 * on the cells and what the fake units recorded. A first tap on a cell or an enemy previews the
 * action and a second one confirms it, so many tests tap twice with frames between. Tests that
 * loop over cases build a battle of their own for each case.
 */
#include "InputFakes.h"
#include "SpellFakes.h"

#include "engine/log/Log.h"
#include "framework/Core/Randomization/SeedRandom.h"

#include <gtest/gtest.h>

namespace PlayerInputTests
{
    namespace
    {
        class PlayerInputBrainTest : public ::testing::Test
        {
        protected:
            InputBattle battle;
        };

        TEST_F(PlayerInputBrainTest, TapsPassAndSkipAreDroppedWhileSuppressedButCancelIsKept)
        {
            InputUnit* knight = battle.AddUnit("Knight", 0, 0, 0);
            InputUnit* orc = battle.AddUnit("Orc", 1, 5, 0);
            knight->Destinations = {battle.grid.At(1, 0)};
            battle.Play(knight);
            InputContext& inputs = *battle.brain->Inputs();
            ActionContext& action = *battle.context.Action;

            // No frame runs in this test, so no tick can consume a tap after it is published. An
            // empty slot below therefore means that the handler dropped the tap, not that a state
            // has already used it.
            action.Suppressed = true;
            battle.TapCell(1, 0);
            battle.TapUnit(orc);
            // The message carries a raw pointer, so this local has to keep the spell alive while
            // it is published.
            const auto spell = HeroSpellOf(std::make_shared<UnaimedSpell>(), 1);
            battle.TapSpell(spell.get());
            Messages::Publish(CombatChannel::PASS_UNIT);
            Messages::Publish(CombatChannel::SKIP_UNIT);
            battle.Cancel();
            EXPECT_FALSE(inputs.ClickedCell.HasValue());
            EXPECT_FALSE(inputs.ClickedUnit.HasValue());
            EXPECT_FALSE(inputs.ClickedSpell.HasValue());
            EXPECT_FALSE(action.Pass);
            EXPECT_FALSE(action.Skip);
            EXPECT_TRUE(inputs.CancelAction);

            // The play is still the same one. That pass and skip now get through shows that the
            // suppression stopped them above, not a missing subscription.
            action.Suppressed = false;
            Messages::Publish(CombatChannel::PASS_UNIT);
            Messages::Publish(CombatChannel::SKIP_UNIT);
            EXPECT_TRUE(action.Pass);
            EXPECT_TRUE(action.Skip);
        }

        TEST_F(PlayerInputBrainTest, TheHandlersListenOnlyWhileAPlayRunsHoweverItEnds)
        {
            InputUnit* knight = battle.AddUnit("Knight", 0, 0, 0);
            battle.AddUnit("Orc", 1, 5, 0);
            knight->Destinations = {battle.grid.At(1, 0)};
            InputContext& inputs = *battle.brain->Inputs();

            battle.TapCell(1, 0);
            EXPECT_FALSE(inputs.ClickedCell.HasValue()) << "no play yet";

            // A play that ends normally.
            battle.Play(knight);
            // The first tap previews the move and the second confirms it, which ends the play. The
            // tap after that has to find no listener, or it would lie in the slot when the next
            // play starts.
            battle.TapCell(1, 0);
            battle.Frames(2);
            battle.TapCell(1, 0);
            battle.Frames(4);
            ASSERT_TRUE(battle.PlayDone());
            battle.TapCell(1, 0);
            EXPECT_FALSE(inputs.ClickedCell.HasValue());

            // A play that fails: the unit breaks while the grid is marked.
            class Broken final : public std::runtime_error
            {
            public:
                Broken() : std::runtime_error("no destinations") {}
            };
            knight->Kill();
            // Added before the units are taken from the context, because AddUnit registers the
            // mage through context.Units.
            InputUnit* mage = battle.AddUnit("Mage", 0, 0, 1);
            battle.context.CurrentPlayingUnit = mage;
            mage->Moves = true;
            // Clears the context's pointer alone; the battle's own grid lives on, so TapCell can
            // still look up its cell afterwards.
            battle.context.Grid = nullptr;
            battle.context.Units.reset();
            battle.Play(mage);
            battle.Frames(3);
            // PlayDone tells that the task has ended, not how. The tap that follows is what shows
            // that the handlers went away on this path too.
            ASSERT_TRUE(battle.PlayDone());
            battle.TapCell(1, 0);
            EXPECT_FALSE(inputs.ClickedCell.HasValue());
        }

        TEST_F(PlayerInputBrainTest, TheWaitingStateEnablesTheInputAndTheCleanUpDisablesIt)
        {
            InputUnit* knight = battle.AddUnit("Knight", 0, 0, 0);
            battle.AddUnit("Orc", 1, 5, 0);
            knight->Destinations = {battle.grid.At(1, 0), battle.grid.At(2, 0)};
            // The unit may wait only when some unit still plays after it.
            battle.context.Turn->TurnQueue = {knight};
            // Opened before Play because no frame runs before the checks: enabling the input, the
            // log line, the selection and the marks all have to happen inside the call to Play.
            Engine::Log::ScopedCapture capture;
            battle.Play(knight);
            ASSERT_EQ(battle.enabled.size(), 1u);
            // Compared with the turn's own answer, so the test holds whichever way the turn
            // decides about passing.
            EXPECT_EQ(battle.enabled[0].CanPass, battle.context.Turn->CanPass());
            // The fake side allows a cast here: its hero starts with 10 mana and nothing has been
            // cast this turn.
            EXPECT_TRUE(battle.enabled[0].CanCast);
            EXPECT_TRUE(HasLine(capture, "info: Player 0 args: True " +
                                             std::string(battle.context.Turn->CanPass() ? "True" : "False") +
                                             " Knight input enabled"));
            EXPECT_EQ(knight->Selected, 1);
            EXPECT_EQ(battle.Mark(1, 0), "reachable");
            EXPECT_EQ(battle.Mark(3, 0), "");

            // Ends the play without any tap, so the single disable and deselect counted below come
            // from the clean-up and not from a finished action.
            battle.cancellation.Cancel();
            battle.Frames(2);
            ASSERT_TRUE(battle.PlayDone());
            EXPECT_EQ(battle.disabled, 1);
            EXPECT_EQ(knight->Deselected, 1);
            EXPECT_EQ(battle.Mark(1, 0), "") << "the clean-up takes the marks away";
        }

        TEST_F(PlayerInputBrainTest, AUnitWithNothingToDoEndsItsPlayWithoutATap)
        {
            struct Case
            {
                const char* name;
                bool moves;
                bool attacks;
                bool enemyInRange;
                bool waits;
            };
            // The rows follow one rule: the unit waits if it can attack and can also move or has
            // an enemy in range. Row three has a destination and a target but cannot attack, so it
            // ends; row five has no enemy in range but can walk, so it waits.
            const Case cases[] = {
                {"neither moves nor attacks", false, false, true, false},
                {"cannot move and has no target", false, true, false, false},
                {"can move but cannot attack", true, false, true, false},
                {"cannot move but has a target", false, true, true, true},
                {"moves and attacks", true, true, false, true},
            };
            for (const auto& c : cases)
            {
                InputBattle local;
                InputUnit* knight = local.AddUnit("Knight", 0, 0, 0);
                InputUnit* orc = local.AddUnit("Orc", 1, 1, 0);
                // The destination below is set in every row, but the fake unit offers none while
                // Moves is false, so this flag alone decides whether it has somewhere to go.
                knight->Moves = c.moves;
                knight->Attacks = c.attacks;
                knight->Destinations = {local.grid.At(0, 1)};
                if (c.enemyInRange)
                    knight->InStrikeRange = {orc};
                local.Play(knight);
                // Enough frames for a play with nothing to do to run through to its finished
                // state; a waiting one has to be still open after them.
                local.Frames(4);
                EXPECT_EQ(!local.PlayDone(), c.waits) << c.name;
                EXPECT_EQ(local.StateName(), c.waits ? "WaitingForInputState" : "UnitTurnFinishedInputState") << c.name;
            }
        }

        TEST_F(PlayerInputBrainTest, TwoTapsOnACellMoveTheUnitAndAnotherCellMovesThePreview)
        {
            InputUnit* knight = battle.AddUnit("Knight", 0, 0, 0);
            battle.AddUnit("Orc", 1, 5, 3);
            knight->Destinations = {battle.grid.At(1, 0), battle.grid.At(2, 0)};
            battle.Play(knight);

            // One frame is not relied on here: the tap is first seen by the waiting state and then
            // consumed by the movement state.
            battle.TapCell(1, 0);
            battle.Frames(2);
            EXPECT_EQ(battle.StateName(), "UnitMovementInputState") << "the waiting state hands the tap on";
            EXPECT_FALSE(battle.brain->Inputs()->ClickedCell.HasValue());
            EXPECT_EQ(battle.Mark(1, 0), "destination");
            EXPECT_FALSE(battle.brain->CanBeStopped()) << "a path is previewed";

            // A different destination replaces the preview instead of confirming it, and the old
            // cell goes back to reachable because it is still a destination.
            battle.TapCell(2, 0);
            battle.Frames(2);
            EXPECT_EQ(battle.Mark(1, 0), "reachable");
            EXPECT_EQ(battle.Mark(2, 0), "destination");
            EXPECT_TRUE(knight->MovedTo.empty());

            // The same cell again confirms. MovedTo then holds (2, 0) alone, so the abandoned
            // preview of (1, 0) never turned into a move.
            battle.TapCell(2, 0);
            battle.Frames(4);
            EXPECT_EQ(knight->MovedTo, (CellList{battle.grid.At(2, 0)}));
            EXPECT_TRUE(battle.PlayDone());
            EXPECT_EQ(battle.StateName(), "UnitTurnFinishedInputState");
            EXPECT_EQ(battle.Mark(2, 0), "");
            EXPECT_EQ(battle.disabled, 1);
        }

        TEST_F(PlayerInputBrainTest, ACancelGoesBackToWaitingWhereTheGridIsMarkedAfresh)
        {
            InputUnit* knight = battle.AddUnit("Knight", 0, 0, 0);
            InputUnit* orc = battle.AddUnit("Orc", 1, 3, 0);
            knight->Destinations = {battle.grid.At(1, 0), battle.grid.At(2, 0)};
            // The orc is reachable but not in strike range, so its attack needs a position, and
            // (2, 0) is the single one offered.
            knight->Reachable = {orc};
            knight->AttackPositions[orc] = {battle.grid.At(2, 0)};
            battle.Play(knight);
            EXPECT_TRUE(battle.brain->CanBeStopped());

            // Checks that the preview blocks stopping, cancels it, and expects to be waiting and
            // stoppable again. The state is passed in so that a tap which failed to leave waiting
            // is noticed before the cancel hides it.
            const auto cancelFrom = [this](const std::string& state)
            {
                EXPECT_EQ(battle.StateName(), state);
                EXPECT_FALSE(battle.brain->CanBeStopped()) << state;
                battle.Cancel();
                battle.Frames(2);
                EXPECT_EQ(battle.StateName(), "WaitingForInputState") << state;
                EXPECT_TRUE(battle.brain->CanBeStopped()) << state;
            };
            battle.TapCell(1, 0);
            battle.Frames(2);
            cancelFrom("UnitMovementInputState");
            EXPECT_EQ(battle.Mark(1, 0), "reachable");

            battle.TapUnit(orc);
            battle.Frames(2);
            EXPECT_EQ(orc->Targeted, 1);
            // The highlight lies over a cell that is also a destination, so after the cancel it
            // has to read reachable, not blank.
            EXPECT_EQ(battle.Mark(2, 0), "highlighted");
            cancelFrom("UnitAttackInputState");
            EXPECT_EQ(orc->UnTargeted, 1);
            EXPECT_EQ(battle.Mark(2, 0), "reachable");
            // The orc has to be offered as a target again, or the player could not see that the
            // cancelled attack is still possible.
            EXPECT_EQ(orc->PossibleTarget, TargetType::Enemy);
            EXPECT_TRUE(knight->MovedTo.empty());
            EXPECT_TRUE(knight->Struck.empty());
        }

        TEST_F(PlayerInputBrainTest, TheAttackTapsChooseTheTargetAndWhereTheUnitStrikesFrom)
        {
            struct Case
            {
                const char* name;
                bool inStrikeRange;
                bool tapPosition;
                bool movesFirst;
            };
            // The second tap decides. With the troll in range, tapping it strikes on the spot and
            // MovedTo stays empty; out of range, the knight first walks to (2, 2). Tapping (2, 2)
            // itself makes the knight walk there even though it could strike from where it stands.
            const Case cases[] = {
                {"in range: strikes where it stands", true, false, false},
                {"out of range: walks to the position", false, false, true},
                {"a tapped position is used anyway", true, true, true},
            };
            for (const auto& c : cases)
            {
                InputBattle local;
                InputUnit* knight = local.AddUnit("Knight", 0, 0, 0);
                InputUnit* orc = local.AddUnit("Orc", 1, 3, 0);
                InputUnit* troll = local.AddUnit("Troll", 1, 3, 2);
                knight->Destinations = {local.grid.At(2, 0), local.grid.At(2, 2)};
                knight->Reachable = {orc, troll};
                if (c.inStrikeRange)
                    knight->InStrikeRange = {troll};
                // The enemies get different positions, so the marks show whose attack is being
                // previewed.
                knight->AttackPositions[orc] = {local.grid.At(2, 0)};
                knight->AttackPositions[troll] = {local.grid.At(2, 2)};
                local.Play(knight);

                // A second enemy moves the selection.
                local.TapUnit(orc);
                local.Frames(2);
                // Tapping the troll while the orc is selected counts as a first tap: it releases
                // the orc and strikes nobody yet.
                local.TapUnit(troll);
                local.Frames(2);
                EXPECT_EQ(orc->UnTargeted, 1) << c.name;
                EXPECT_EQ(troll->Targeted, 1) << c.name;
                EXPECT_EQ(local.Mark(2, 0), "reachable") << c.name;
                EXPECT_EQ(local.Mark(2, 2), "highlighted") << c.name;
                EXPECT_TRUE(knight->Struck.empty()) << c.name;

                if (c.tapPosition)
                    local.TapCell(2, 2);
                else
                    local.TapUnit(troll);
                local.Frames(4);
                // The whole list is compared, so a strike on the orc, selected first, would fail
                // the test as well.
                EXPECT_EQ(knight->Struck, (std::vector<IUnit*>{troll})) << c.name;
                EXPECT_EQ(knight->MovedTo, c.movesFirst ? CellList{local.grid.At(2, 2)} : CellList{}) << c.name;
                EXPECT_TRUE(local.PlayDone()) << c.name;
                EXPECT_EQ(troll->PossibleTarget, TargetType::None) << c.name;
            }
        }

        // Where the unit strikes from, when no position was tapped, is the player's pick: the
        // battle's own stream must go on as it would without it, or the battle played again from
        // its record (which holds the move) draws its damage otherwise.
        TEST_F(PlayerInputBrainTest, TheStrikePositionPickedForThePlayerLeavesTheBattlesStreamAlone)
        {
            constexpr int32_t seed = 4711;
            battle.context.Random = std::make_shared<Korvel::Framework::Core::Randomization::SeedRandom>(seed);
            InputUnit* knight = battle.AddUnit("Knight", 0, 0, 0);
            InputUnit* orc = battle.AddUnit("Orc", 1, 3, 1);
            // Three positions make the pick a real choice; with a single one there might be
            // nothing to draw.
            knight->Destinations = {battle.grid.At(2, 0), battle.grid.At(2, 1), battle.grid.At(2, 2)};
            knight->Reachable = {orc};
            knight->AttackPositions[orc] = {battle.grid.At(2, 0), battle.grid.At(2, 1), battle.grid.At(2, 2)};
            battle.Play(knight);

            battle.TapUnit(orc);
            battle.Frames(2);
            battle.TapUnit(orc);
            battle.Frames(4);
            // Which position was picked is left open. The test asks for one move that ends on one
            // of the three offered.
            ASSERT_EQ(knight->MovedTo.size(), 1u);
            const CellList& positions = knight->AttackPositions[orc];
            EXPECT_NE(std::find(positions.begin(), positions.end(), knight->MovedTo.front()), positions.end());
            EXPECT_EQ(knight->Struck, (std::vector<IUnit*>{orc}));

            // A second generator with the same seed tells what an undisturbed stream gives. Had
            // the pick taken one number, the battle's first draw here would be this one's second.
            // The fake strike deals a fixed 7 damage and draws nothing, so it cannot shift the
            // stream itself.
            Korvel::Framework::Core::Randomization::SeedRandom untouched(seed);
            for (int draw = 0; draw < 3; ++draw)
                EXPECT_EQ(battle.context.Random->Next(), untouched.Next()) << "draw " << draw;
        }

        TEST_F(PlayerInputBrainTest, AFriendlyTapIsConsumedWhereverItArrives)
        {
            InputUnit* knight = battle.AddUnit("Knight", 0, 0, 0);
            InputUnit* archer = battle.AddUnit("Archer", 0, 0, 2);
            battle.AddUnit("Orc", 1, 5, 3);
            knight->Destinations = {battle.grid.At(1, 0)};
            battle.Play(knight);

            // The archer is on the knight's own side, so the tap leads to no attack, but it still
            // has to leave the slot empty.
            battle.TapUnit(archer);
            battle.Frames(2);
            EXPECT_EQ(battle.StateName(), "WaitingForInputState");
            EXPECT_FALSE(battle.brain->Inputs()->ClickedUnit.HasValue());

            // From the movement state through the attack state's refusal back to waiting.
            battle.TapCell(1, 0);
            battle.Frames(2);
            battle.TapUnit(archer);
            // One frame more than elsewhere, since the tap passes through two changes of state
            // before the brain waits again.
            battle.Frames(3);
            EXPECT_EQ(battle.StateName(), "WaitingForInputState");
            // A refused tap left in the slot would still be there for the waiting state to pick up
            // again.
            EXPECT_FALSE(battle.brain->Inputs()->ClickedUnit.HasValue());
            EXPECT_FALSE(battle.PlayDone());
        }

        TEST_F(PlayerInputBrainTest, ACancelledPlayEndsOnlyAfterTheRunningMoveOrAttack)
        {
            // The false round holds a move open, the true round a strike. The orc is already in
            // strike range, so the strike starts without a move before it.
            for (const bool attack : {false, true})
            {
                InputBattle local;
                InputUnit* knight = local.AddUnit("Knight", 0, 0, 0);
                InputUnit* orc = local.AddUnit("Orc", 1, 1, 0);
                knight->Destinations = {local.grid.At(0, 1)};
                knight->InStrikeRange = {orc};
                auto hold = std::make_shared<Engine::TaskCompletionSource<void>>();
                (attack ? knight->HoldStrike : knight->HoldMove) = hold;
                local.Play(knight);
                for (int tap = 0; tap < 2; ++tap)
                {
                    if (attack)
                        local.TapUnit(orc);
                    else
                        local.TapCell(0, 1);
                    local.Frames(2);
                }
                // Makes sure that the action is really running before the cancel; otherwise the
                // play could end at once and the check after it would mean nothing.
                ASSERT_TRUE(local.brain->TurnContext()->WaitForAction) << attack;
                local.cancellation.Cancel();
                // The cancel alone must not end the play, however many frames pass, while the
                // unit's task is still open.
                local.Frames(5);
                EXPECT_FALSE(local.PlayDone()) << attack;
                // Completing the held task lets the play end, with no further tap.
                hold->SetResult();
                local.Frames(3);
                EXPECT_TRUE(local.PlayDone()) << attack;
            }
        }

        TEST_F(PlayerInputBrainTest, AFailedMoveOrAttackIsLoggedAndEndsThePlayLikeACompletedOne)
        {
            for (const bool attack : {false, true})
            {
                InputBattle local;
                InputUnit* knight = local.AddUnit("Knight", 0, 0, 0);
                InputUnit* orc = local.AddUnit("Orc", 1, 1, 0);
                knight->Destinations = {local.grid.At(0, 1)};
                knight->InStrikeRange = {orc};
                (attack ? knight->FailStrike : knight->FailMove) = "blocked";
                // Opened anew in each round, so the line from the failed move cannot stand in for
                // the one expected from the attack.
                Engine::Log::ScopedCapture capture;
                local.Play(knight);
                // The fake hands back a task that already carries the exception, so the failure
                // reaches the brain through the task and is not thrown from the call.
                for (int tap = 0; tap < 2; ++tap)
                {
                    if (attack)
                        local.TapUnit(orc);
                    else
                        local.TapCell(0, 1);
                    local.Frames(2);
                }
                local.Frames(3);
                EXPECT_TRUE(local.PlayDone()) << attack;
                // The flag that marks a running action has to be cleared after a failure too,
                // since an unfinished action holds the play open.
                EXPECT_FALSE(local.brain->TurnContext()->WaitForAction) << attack;
                EXPECT_TRUE(HasLine(capture, std::string("error: ") + (attack ? "Attack" : "Move") +
                                                 " of Knight player 0 failed: blocked"))
                    << attack;
            }
        }

        TEST_F(PlayerInputBrainTest, TheBattleEndingWhileWaitingLeadsThroughTheCleanUpWithoutATap)
        {
            InputUnit* knight = battle.AddUnit("Knight", 0, 0, 0);
            InputUnit* orc = battle.AddUnit("Orc", 1, 5, 3);
            knight->Destinations = {battle.grid.At(1, 0)};
            battle.Play(knight);
            battle.Frames(2);
            // The knight has a destination, so it is waiting for a tap and has not ended its turn
            // by itself before the enemy is removed.
            ASSERT_EQ(battle.StateName(), "WaitingForInputState");

            // The last enemy dies; the play's token is not cancelled here.
            battle.context.Units->Remove(orc);
            // The removed orc is still owned by the battle, so the pointer stays valid. These
            // frames let the brain notice that no enemy is left.
            battle.Frames(3);
            EXPECT_TRUE(battle.PlayDone());
            EXPECT_EQ(battle.StateName(), "UnitTurnFinishedInputState");
            // The input is disabled exactly once, as on the other ways out of a play.
            EXPECT_EQ(battle.disabled, 1);
        }
    } // namespace
} // namespace PlayerInputTests
