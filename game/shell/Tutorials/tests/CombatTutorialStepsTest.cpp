/*
 * Checks the combat tutorial steps at two levels. The choice tests put stub units into a bare
 * battle context and call the steps' target-picking functions directly, with no screen and no
 * frames. The other tests play the sample battle: they wait until the player's unit can act, run
 * steps under the "Battle" definition and step the battle until the outcome shows. There the
 * action's Suppressed flag tells whether the tutorial still holds the battle back, while the
 * overlay shows what the player is told. Most of them start from PlayerToAct, since the steps read
 * the unit playing at that moment.
 */
#include "CombatTutorialFixture.h"

#include "engine/core/Delegate.h"
#include "engine/core/Vector2Int.h"
#include "game/Combat/ICombatController.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/CombatTesting/GridTestSupport.h"
#include "game/CombatTesting/UnitStub.h"
#include "game/Tutorials/Steps/CombatScreen/CellTutorialSteps.h"
#include "game/Tutorials/Steps/CombatScreen/UnitTutorialSteps.h"
#include "game/Tutorials/Steps/CombatScreen/WaitingTutorialSteps.h"
#include "game/Units/UnitType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TutorialsTesting
{
    namespace
    {
        using namespace Scripts::Runtime::Tutorials::Steps::CombatScreen;
        using HexCore::Grid::Cell;

        // A unit that plays: it reaches the cells and attacks from the places the test gives.
        class PlayingUnit final : public Scripts::Testing::UnitStub
        {
        public:
            PlayingUnit(std::string name, int side, bool living = true)
                : UnitStub(std::move(name), side), Living(living)
            {
            }

            bool Living;
            bool Moving = false;
            HexCore::CellList Reach;
            HexCore::CellList Positions;
            // Stays null until attack positions are asked for, then holds the last unit asked
            // about, which tells a test which opponent the step picked.
            HexCore::IUnit* AskedAbout = nullptr;

            bool Alive() const override { return Living; }
            bool IsMoving() const override { return Moving; }
            // The test's list comes back whole and in its given order, so the order of Reach
            // decides ties in the code that reads it.
            HexCore::CellList GetAvailableDestinations(HexCore::BattleContext&) override { return Reach; }
            HexCore::CellList GetAttackPositions(HexCore::IUnit* other, const HexCore::CellList&) override
            {
                AskedAbout = other;
                return Positions;
            }
        };

        // A battle of the units, in that order; the first plays.
        struct UnitsBattle
        {
            // The list must not be empty, since its first unit becomes the playing one. The units
            // are borrowed from the test's stack and have to outlive the battle; changes made to
            // them afterwards are seen through the pointers.
            explicit UnitsBattle(std::vector<PlayingUnit*> units)
            {
                Context.Units = std::make_unique<HexCore::BattleUnitsCollection>();
                for (PlayingUnit* unit : units)
                    Context.Units->Add(unit, true);
                Context.CurrentPlayingUnit = units.front();
            }
            HexCore::BattleContext Context;
        };
    } // namespace

    TEST(CombatStepChoiceTest, TheMoveCellIsTheReachableCellOfTheFrontRowFarthestFromTheFrontAndTheFirstOfEquals)
    {
        CombatTests::HexGrid grid(8, 6);
        struct Case
        {
            const char* Name;
            std::vector<Engine::Vector2Int> Reach;
            std::optional<Engine::Vector2Int> Chosen;
        };
        // The unit stands at column 3 of row 2. In the first case the cells are 2, 3 and 2 columns
        // away, so (6, 2) wins. Columns 0 and 6 are both 3 away, so there the first one given is
        // kept, and the swapped case shows that the list order decides and not the side. Cell (3,
        // 5) is also 3 away but lies in another row, so (1, 2) at 2 is chosen.
        const Case cases[] = {
            {"the farther one", {{5, 2}, {6, 2}, {1, 2}}, Engine::Vector2Int{6, 2}},
            {"of equals the first given", {{0, 2}, {6, 2}}, Engine::Vector2Int{0, 2}},
            {"in either order", {{6, 2}, {0, 2}}, Engine::Vector2Int{6, 2}},
            {"other rows do not count however far", {{3, 5}, {1, 2}}, Engine::Vector2Int{1, 2}},
            {"none in the row", {{3, 4}, {4, 3}}, std::nullopt},
        };
        for (const Case& c : cases)
        {
            PlayingUnit unit("Knight", 0);
            unit.Cells = {grid.At(3, 2)};
            for (const Engine::Vector2Int at : c.Reach)
                unit.Reach.push_back(grid.At(at.x, at.y));
            UnitsBattle battle({&unit});
            Cell* chosen = CellBaseTutorialStep::FarthestInRow(battle.Context);
            EXPECT_EQ(chosen, c.Chosen ? grid.At(c.Chosen->x, c.Chosen->y) : nullptr) << c.Name;
        }
    }

    TEST(CombatStepChoiceTest, TheAttackPlaceIsTheSecondOfSeveralElseTheOnlyOneAgainstTheFirstLivingOpponent)
    {
        CombatTests::HexGrid grid(8, 6);
        Cell* a = grid.At(4, 2);
        Cell* b = grid.At(4, 3);
        Cell* c = grid.At(5, 3);
        struct Case
        {
            HexCore::CellList Positions;
            Cell* Chosen;
        };
        // Three places still give b, which shows that the choice is the second place and not the
        // last one.
        const Case cases[] = {{{}, nullptr}, {{a}, a}, {{a, b}, b}, {{a, b, c}, b}};
        for (const Case& row : cases)
        {
            PlayingUnit knight("Knight", 0);
            PlayingUnit fallen("Goblin", 1, false);
            PlayingUnit goblin("Goblin", 1);
            knight.Positions = row.Positions;
            // The fallen goblin stands before the living one, so a choice that ignored Living
            // would ask about the wrong unit and fail the AskedAbout check.
            UnitsBattle battle({&knight, &fallen, &goblin});
            EXPECT_EQ(SelectAttackPositionStep::ChooseAttackPosition(battle.Context), row.Chosen)
                << row.Positions.size() << " places";
            EXPECT_EQ(SelectAttackPositionStep::HasAttackPosition(battle.Context), row.Chosen != nullptr);
            EXPECT_EQ(knight.AskedAbout, &goblin) << "the fallen one is passed over";
        }

        PlayingUnit knight("Knight", 0);
        PlayingUnit goblin("Goblin", 1);
        // Both units get a place to attack from, so an empty list cannot be the reason for either
        // refusal below.
        knight.Positions = goblin.Positions = {a};
        UnitsBattle moving({&knight, &goblin});
        knight.Moving = true;
        EXPECT_FALSE(SelectAttackPositionStep::HasAttackPosition(moving.Context)) << "while the unit still moves";
        // The goblin is now first and so plays. It stands still, has a place and faces a living
        // knight, which leaves its side as the reason for the refusal.
        UnitsBattle opponents({&goblin, &knight});
        EXPECT_FALSE(SelectAttackPositionStep::HasAttackPosition(opponents.Context)) << "at the opponent's play";
    }

    TEST(CombatStepChoiceTest, TheOpponentFramedIsTheFirstOfAnotherSideInTheBattlesOrderLivingOrNot)
    {
        PlayingUnit knight("Knight", 0);
        PlayingUnit fallen("Goblin", 1, false);
        PlayingUnit goblin("Goblin", 1);
        // The step needs no definition here, because GetTarget works from the battle context
        // alone.
        HightlighPossibleTargetStep step(nullptr);
        UnitsBattle battle({&knight, &fallen, &goblin});
        // Unlike the attack place, the framed target is not filtered by Living: the fallen goblin
        // comes first in the order and is returned.
        EXPECT_EQ(step.GetTarget(battle.Context), &fallen);
        UnitsBattle alone({&knight});
        EXPECT_EQ(step.GetTarget(alone.Context), nullptr);
    }

    class CombatTutorialStepsTest : public CombatTutorialFixture
    {
    protected:
        // The name must be one of the steps in CombatTutorialSettings: "unit", "cell", "plain" or
        // "next". The "Battle" definition has to be registered already, as the lookup result is
        // used without a check.
        const StepDefinition* StepOf(const char* name)
        {
            return service.GetTutorialDefinition("Battle")->GetStepDefinition(name);
        }

        // A knight stack against one peasant, which only waits.
        static void KnightAgainstPeasant(Description& description)
        {
            // Replacing both unit lists leaves one stack a side, so whenever PlayerToAct holds,
            // the playing unit is the knight.
            description.Sides[0].Units = {{103, 20, 1}};
            description.Sides[1].Units = {{101, 1, 1}};
        }
    };

    TEST_F(CombatTutorialStepsTest, TheMoveStepsHoldTheBattleFrameTheFarthestCellOfTheRowAndTwoTapsOnItMoveThere)
    {
        StartBattle(KnightAgainstPeasant);
        ASSERT_TRUE(StepUntil([this] { return PlayerToAct(); }));
        HexCore::IUnit* knight = Battle().CurrentPlayingUnit;
        // Read before any move, because the front cell changes once the knight walks.
        const int row = knight->FrontCell()->Row();
        auto select = std::make_shared<SelectCellStep>(StepOf("cell"));
        // Both steps share the "cell" record and differ only in which of the two taps they wait
        // for.
        auto confirm = std::make_shared<ConfirmCellStep>(StepOf("cell"));
        auto run = Run("Battle", {select, confirm});
        auto task = run->StartTutorialAsync();

        // Read without stepping a frame: the first step has to pick its target within the start of
        // the run.
        Cell* cell = select->Target();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Row(), row);
        Cell* other = nullptr;
        // One pass does two jobs. It checks that no reachable cell of the knight's row lies
        // farther off than the target, and it finds a reachable cell at least two away from the
        // target, so neither the target itself nor a neighbour of it.
        for (Cell* reachable : knight->GetAvailableDestinations(Battle()))
        {
            if (reachable->Row() == row)
            {
                EXPECT_LE(reachable->GetDistance(knight->FrontCell()), cell->GetDistance(knight->FrontCell()));
            }
            if (other == nullptr && reachable->GetDistance(cell) >= 2)
                other = reachable;
        }
        EXPECT_TRUE(Suppressed());
        EXPECT_EQ(Overlay(*run)->WithHint()->HintText->GetText(), "Move here");
        EXPECT_TRUE(Overlay(*run)->WithClickGuide()->Visible());

        // Another reachable cell, twice: the battle takes neither tap.
        ASSERT_NE(other, nullptr);
        Tap(ScreenPointOf(*other));
        Tap(ScreenPointOf(*other));
        // A tap taken by mistake would need some frames to show as a chosen cell or a moving
        // knight, so the battle runs on before the checks.
        for (int frame = 0; frame < 30; ++frame)
            battle->Step();
        EXPECT_FALSE(select->Completed());
        EXPECT_FALSE(knight->IsMoving());
        EXPECT_TRUE(Suppressed());

        Tap(ScreenPointOf(*cell));
        EXPECT_TRUE(select->Completed());
        // The second step starts some frames after the first completes, so its target is waited
        // for instead of read at once.
        ASSERT_TRUE(StepUntil([&] { return confirm->Target() != nullptr; }, 5));
        EXPECT_EQ(confirm->Target(), cell) << "the same cell again";
        EXPECT_TRUE(Suppressed());
        EXPECT_FALSE(knight->IsMoving()) << "one tap only chooses";
        Tap(ScreenPointOf(*cell));
        // Suppressed() is also false when the battle has no current action, so the check holds
        // whether the action was freed or is already gone.
        EXPECT_FALSE(Suppressed());
        // The run may end while the knight is still walking, so arrival on the cell and standing
        // still are waited for as well.
        ASSERT_TRUE(
            StepUntil([&] { return task.IsCompleted() && knight->FrontCell() == cell && !knight->IsMoving(); }));
        EXPECT_FALSE(task.IsFaulted());
        EXPECT_TRUE(battle->Failures().empty());
    }

    TEST_F(CombatTutorialStepsTest,
           AUnitStepNamesTheUnitInItsHintAndBuiltToGoOnAtAnyTapLeavesTheBattleHeldAfterOneOutside)
    {
        StartBattle(KnightAgainstPeasant);
        ASSERT_TRUE(StepUntil([this] { return PlayerToAct(); }));
        // The label replaces {0} in the hint "Your {0} play now", so the expected text follows the
        // unit that is really playing.
        const std::string label = Battle().CurrentPlayingUnit->Template()->Label();
        struct Case
        {
            const char* Step;
            bool Hinted;
        };
        // The "plain" record has no description, so its hint object must be inactive while the
        // frame around the unit is still shown.
        for (const Case& c : {Case{"unit", true}, Case{"plain", false}})
        {
            auto step = std::make_shared<HighlightUnitTutorialStep>(true, StepOf(c.Step));
            auto run = Run("Battle", {step});
            auto task = run->StartTutorialAsync();
            EXPECT_TRUE(Suppressed()) << c.Step;
            TutorialOverlay* overlay = Overlay(*run);
            EXPECT_GT(overlay->TargetRect().width, 0.0f) << c.Step;
            EXPECT_FALSE(overlay->WithClickGuide()->Visible()) << c.Step;
            EXPECT_EQ(overlay->WithHint()->Owner()->ActiveSelf(), c.Hinted) << c.Step;
            if (c.Hinted)
            {
                EXPECT_EQ(overlay->WithHint()->HintText->GetText(), "Your " + label + " play now");
            }

            // A point near the corner of the screen, away from the framed unit, so the overlay
            // takes it as a tap outside.
            Tap({8, 8});
            EXPECT_TRUE(step->Completed()) << c.Step;
            EXPECT_TRUE(Suppressed()) << c.Step << ": a tap outside does not free the battle";
            ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 5));
            // The outside tap leaves the battle held, so the flag is cleared by hand. Otherwise
            // the next pass would find it already set and its first check would prove nothing.
            Battle().Action->Suppressed = false;
        }
    }

    TEST_F(CombatTutorialStepsTest, WaitingForThePlayersTurnEndsInItsStartWhenTheUnitWaitsAndOtherwiseOnceAtItsTurn)
    {
        StartBattle(KnightAgainstPeasant);
        ASSERT_TRUE(StepUntil([this] { return PlayerToAct(); }));
        auto atOnce = std::make_shared<WaitForPlayerTurn>();
        auto run = Run("Battle", {atOnce});
        // The task can be dropped, since the step has to complete inside this call; the check that
        // follows runs before any frame.
        run->StartTutorialAsync().Forget();
        EXPECT_TRUE(atOnce->Completed()) << "in its start";

        // The knight moves; the wait begins while it walks.
        HexCore::IUnit* knight = Battle().CurrentPlayingUnit;
        Cell* cell = CellBaseTutorialStep::FarthestInRow(Battle());
        ASSERT_NE(cell, nullptr);
        cell->ForceClick();
        // The first click chooses the cell and the second confirms it. The brain must have taken
        // the first before the second is sent, which shows as CanBeStopped turning false.
        ASSERT_TRUE(StepUntil([this] { return !brain->CanBeStopped(); }, 30));
        cell->ForceClick();
        // The wait has to begin with the knight already walking; with the unit still waiting for a
        // tap, the step would complete in its start as above.
        ASSERT_TRUE(StepUntil([&] { return knight->IsMoving(); }, 60));
        auto later = std::make_shared<WaitForPlayerTurn>();
        int completions = 0;
        later->OnCompleted().Add(Engine::Delegate<void(int)>([&completions](int) { ++completions; }));
        auto waiting = Run("Battle", {later});
        auto task = waiting->StartTutorialAsync();
        EXPECT_FALSE(later->Completed());
        EXPECT_FALSE(Overlay(*waiting)->Owner()->ActiveSelf()) << "the overlay is hidden while it waits";
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        // The turn change is raised by hand for the very unit the step waited for. A listener left
        // behind would complete again and bring the count to 2.
        battle->Screen()->CombatEvents()->UnitChanged().Invoke(knight);
        battle->Step();
        EXPECT_EQ(completions, 1) << "once, and no longer listening";
    }

    TEST_F(CombatTutorialStepsTest, WaitingForTheArcherPassesOverTheOpponentsArchersAndTheOneAlreadyPlaying)
    {
        StartBattle(
            [](Description& description)
            {
                // Both sides get the same kind of archer, so the opponent's archer has turns of
                // its own that the step must let pass.
                description.Sides[0].Units = {{102, 10, 1}};
                description.Sides[1].Units = {{102, 10, 1}, {101, 5, 1}};
            });
        ASSERT_TRUE(StepUntil([this] { return PlayerToAct(); }));
        HexCore::IUnit* archer = Battle().CurrentPlayingUnit;
        ASSERT_TRUE(archer->UnitType()->Ranged);
        std::vector<HexCore::IUnit*> changes;
        // The delegate is kept in a variable because the same one is needed to remove it. It
        // captures a local list by reference while the event belongs to the battle, which outlives
        // this test body.
        const Engine::Delegate<void(HexCore::IUnit*)> record([&changes](HexCore::IUnit* unit)
                                                             { changes.push_back(unit); });
        battle->Screen()->CombatEvents()->UnitChanged().Add(record);
        auto wait = std::make_shared<WaitForArcherTurn>();
        auto run = Run("Battle", {wait});
        auto task = run->StartTutorialAsync();
        EXPECT_FALSE(wait->Completed()) << "the archer playing already does not count";
        // The limit of six skipped turns makes a step that never completes fail at the assertion
        // below instead of looping on.
        for (int turns = 0; turns < 6 && !task.IsCompleted(); ++turns)
        {
            // Counting the changes before the skip forces the wait to see a new turn. PlayerToAct
            // alone could still be true for the unit that was just skipped.
            const size_t before = changes.size();
            battle->Screen()->SkipUnit();
            ASSERT_TRUE(StepUntil([&] { return task.IsCompleted() || (changes.size() > before && PlayerToAct()); }));
        }
        battle->Screen()->CombatEvents()->UnitChanged().Remove(record);
        ASSERT_TRUE(task.IsCompleted());
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(changes.back(), archer) << "at the player's archer's next play";
        // Without this check the test could pass in a battle where the opponent's archer never had
        // a turn to be passed over.
        const auto opponentArcher =
            std::find_if(changes.begin(), changes.end(),
                         [](HexCore::IUnit* unit) { return unit->PlayerNumber() == 1 && unit->UnitType()->Ranged; });
        EXPECT_NE(opponentArcher, changes.end()) << "the opponent's archer played meanwhile";
    }

    TEST_F(CombatTutorialStepsTest, TapsOnTheOverlayDuringTheWaitingStepsChangeNothing)
    {
        StartBattle(KnightAgainstPeasant);
        ASSERT_TRUE(StepUntil([this] { return PlayerToAct(); }));
        // The knight has chosen where to go: the player's input is busy, not waiting.
        Cell* cell = CellBaseTutorialStep::FarthestInRow(Battle());
        ASSERT_NE(cell, nullptr);
        cell->ForceClick();
        // One click leaves the move chosen but not confirmed, so the brain stays busy. With the
        // brain idle, WaitForPlayerTurn would complete in its start and the taps would test
        // nothing.
        ASSERT_TRUE(StepUntil([this] { return !brain->CanBeStopped(); }, 30));

        const std::vector<std::shared_ptr<CombatStep>> steps{
            std::make_shared<WaitForPlayerTurn>(), std::make_shared<WaitForArcherTurn>(),
            std::make_shared<WaitForCombatFinish>(), std::make_shared<WaitToStartCombat>()};
        for (size_t i = 0; i < steps.size(); ++i)
        {
            auto run = Run("Battle", {steps[i]});
            run->StartTutorialAsync().Forget();
            TutorialOverlay* overlay = Overlay(*run);
            // The handlers are called directly, so both kinds of tap, inside the frame and outside
            // it, reach the overlay wherever its frame is.
            overlay->HandleClick({0, 0, 0});
            overlay->HandleOutsideClick({0, 0, 0});
            runtime.RunFrames(1);
            EXPECT_FALSE(steps[i]->Completed()) << "step " << i;
            // The step is completed by hand and given two frames, so its run can end before the
            // next step starts a run over the same battle.
            steps[i]->Complete();
            runtime.RunFrames(2);
        }
    }
} // namespace TutorialsTesting
