/*
 * Guides the player to a cell of the battle grid: the shared OnStart frames the cell that a step's
 * GetTarget picks and suppresses the combat screen, and the tap lifts the suppression, clicks the
 * cell in code and completes the step. Movement steps pick the farthest reachable cell in the
 * playing unit's row, the attack step a cell from which the first living opponent can be attacked.
 * The attack step first polls frame by frame until such a cell exists, and only then runs the
 * shared start.
 */
#include "game/Tutorials/Steps/CombatScreen/CellTutorialSteps.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Transform.h"
#include "framework/TutorialManager/Tutorial.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IUnit.h"
#include "game/Tutorials/CommonTutorialSteps.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Tutorials::Steps::CombatScreen
{
    using HexCore::Grid::Cell;

    namespace
    {
        // The step name opens the message, as in "SelectCellStep: no battle runs on the combat
        // screen", so a failed run shows which step asked.
        HexCore::BattleContext& RequiredBattle(CombatView& screen, const char* step)
        {
            HexCore::BattleContext* battle = Detail::BattleOf(&screen);
            if (battle == nullptr)
                throw std::logic_error(std::string(step) + ": no battle runs on the combat screen");
            return *battle;
        }

        // The first living unit of another side than the playing unit's.
        HexCore::IUnit* FirstLivingOpponent(const HexCore::BattleContext& battle, const HexCore::IUnit& playing)
        {
            if (battle.Units == nullptr)
                return nullptr;
            // The order of the unit list decides, not distance: the first match is returned even
            // if another opponent stands closer.
            for (HexCore::IUnit* unit : *battle.Units)
                if (unit != nullptr && unit->PlayerNumber() != playing.PlayerNumber() && unit->Alive())
                    return unit;
            return nullptr;
        }
    } // namespace

    // Throws when the screen is not live or GetTarget yields no cell. The work runs inside
    // ReleasingOnFailure, so errors thrown by the lookups pass through that helper.
    void CellBaseTutorialStep::OnStart()
    {
        CombatView* screen = triggerScreen;
        if (!Tutorials::Detail::IsLive(screen))
            throw std::logic_error("CellBaseTutorialStep: the combat screen is not on top");
        Detail::ReleasingOnFailure(screen,
                                   [this, screen]
                                   {
                                       Cell* cell = GetTarget(*screen);
                                       if (cell == nullptr)
                                           throw std::logic_error("CellBaseTutorialStep: no cell to frame");
                                       target = cell;
                                       if (auto* overlay = m_TutorialOverlay.Get())
                                       {
                                           if (m_Tutorial != nullptr)
                                               overlay->SetAlpha(m_Tutorial->BackgroundAlpha());
                                           // The cell is an object in the world, not a UI
                                           // rectangle, so its frame is worked out for the overlay
                                           // by WorldFrame.
                                           overlay->SetTarget(Detail::WorldFrame(*overlay, *cell->Owner()));
                                           const Engine::SpriteAsset* mask = Definition.OwerideMask.Get();
                                           overlay->SetMask(mask != nullptr ? mask->Sprite()
                                                                            : Detail::FirstSprite(*cell->Owner()));
                                           Detail::ShowClickGuide(*overlay, Definition.FollowingObjectOffset);
                                       }
                                       SetHint(cell->Owner()->GetTransform(), HintText(), false);
                                       // Comes last, after every lookup that can throw, so a step
                                       // that finds no cell never gets as far as suppressing the
                                       // screen.
                                       Detail::SetSuppressed(screen, true);
                                   });
    }

    void CellBaseTutorialStep::OnTargetClick(Engine::Vector3 clickPosition)
    {
        (void)clickPosition;
        // Lifted before the click, so that the cell's click is handled by a screen that is no
        // longer suppressed. It also happens when the cell is gone, in which case the step
        // completes without a click.
        Detail::SetSuppressed(triggerScreen, false);
        if (Cell* cell = target.Get())
            cell->ForceClick();
        Complete();
    }

    Cell* CellBaseTutorialStep::FarthestInRow(HexCore::BattleContext& battle)
    {
        HexCore::IUnit* unit = battle.CurrentPlayingUnit;
        Cell* front = unit != nullptr ? unit->FrontCell() : nullptr;
        if (front == nullptr)
            return nullptr;
        HexCore::CellList cells = unit->GetAvailableDestinations(battle);
        // Sorts by descending distance from the unit's front cell, so the first cell in the right
        // row is the farthest one. With the front in row 3 and cells at row 1 distance 5, row 3
        // distance 4 and row 3 distance 2, the second is chosen. Equal distances keep the order
        // the unit reported.
        std::stable_sort(cells.begin(), cells.end(),
                         [front](const Cell* a, const Cell* b)
                         { return a->GetDistance(front) > b->GetDistance(front); });
        const auto found =
            std::find_if(cells.begin(), cells.end(), [front](const Cell* cell) { return cell->Row() == front->Row(); });
        return found != cells.end() ? *found : nullptr;
    }

    Cell* SelectCellStep::GetTarget(CombatView& screen)
    {
        Cell* cell = FarthestInRow(RequiredBattle(screen, "SelectCellStep"));
        if (cell == nullptr)
            throw std::logic_error("SelectCellStep: the playing unit reaches no cell of its row");
        return cell;
    }

    Cell* ConfirmCellStep::GetTarget(CombatView& screen)
    {
        // Repeats the calculation of SelectCellStep instead of remembering its cell. Both steps
        // frame the same cell only while the playing unit, its front cell and its destinations
        // stay unchanged.
        Cell* cell = FarthestInRow(RequiredBattle(screen, "ConfirmCellStep"));
        if (cell == nullptr)
            throw std::logic_error("ConfirmCellStep: the playing unit reaches no cell of its row");
        return cell;
    }

    std::vector<Cell*> SelectAttackPositionStep::AttackPositions(HexCore::BattleContext& battle)
    {
        HexCore::IUnit* unit = battle.CurrentPlayingUnit;
        HexCore::IUnit* enemy = unit != nullptr ? FirstLivingOpponent(battle, *unit) : nullptr;
        if (enemy == nullptr)
            return {};
        // A non-null enemy implies a non-null unit, since the enemy is only looked up when a unit
        // is playing. Only this one opponent is considered, so the result can be empty although
        // another could be attacked.
        return unit->GetAttackPositions(enemy, unit->GetAvailableDestinations(battle));
    }

    bool SelectAttackPositionStep::HasAttackPosition(HexCore::BattleContext& battle)
    {
        HexCore::IUnit* unit = battle.CurrentPlayingUnit;
        // Only a unit of player 0 that stands still qualifies, so the step keeps waiting through
        // the other side's turns and through movement.
        if (unit == nullptr || unit->PlayerNumber() != 0 || unit->IsMoving())
            return false;
        return !AttackPositions(battle).empty();
    }

    bool SelectAttackPositionStep::HasAttackPosition() const
    {
        HexCore::BattleContext* battle = Detail::BattleOf(triggerScreen);
        // A missing battle counts as "not yet" and does not throw, which lets the polling in
        // OnStartAsync go on.
        return battle != nullptr && HasAttackPosition(*battle);
    }

    Cell* SelectAttackPositionStep::ChooseAttackPosition(HexCore::BattleContext& battle)
    {
        const std::vector<Cell*> positions = AttackPositions(battle);
        if (positions.empty())
            return nullptr;
        // Prefers the second position and falls back to the only one: three positions give index
        // 1, a single one gives index 0.
        return positions.size() > 1 ? positions[1] : positions[0];
    }

    Cell* SelectAttackPositionStep::GetTarget(CombatView& screen)
    {
        Cell* cell = ChooseAttackPosition(RequiredBattle(screen, "SelectAttackPositionStep"));
        if (cell == nullptr)
            throw std::logic_error("SelectAttackPositionStep: there is no place to attack the opponent from");
        return cell;
    }

    // Replaces the immediate start with a wait for an attack position, and also ends if the step
    // is completed from elsewhere meanwhile.
    Engine::Task<> SelectAttackPositionStep::OnStartAsync()
    {
        while (!Completed())
        {
            if (HasAttackPosition())
            {
                // Follows the check without a suspension in between, so GetTarget works on the
                // same battle state that was just found to offer a position.
                CellBaseTutorialStep::OnStart();
                co_await WaitForCompleted();
                co_return;
            }
            // Hands control back between checks; without it the loop would never let the battle
            // advance to a state that passes.
            co_await Engine::NextFrame();
        }
    }
} // namespace Scripts::Runtime::Tutorials::Steps::CombatScreen
