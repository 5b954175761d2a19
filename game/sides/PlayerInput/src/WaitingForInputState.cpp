/*
 * Opens a unit's turn for input and sorts the player's tap into a move, an attack or a spell. On
 * entry it announces whether passing and casting are allowed, stores the reachable cells and then
 * the attackable enemies in the turn context, and marks both. A usable tap only sets a flag and
 * stays unconsumed, so that the state that follows can read it; a tap with no use is consumed
 * here. Without a living unit the input is closed at once.
 */
#include "game/PlayerInput/WaitingForInputState.h"

#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Events/ChannelId.h"
#include "game/Spells/DynamicHeroSpell.h"

#include <algorithm>
#include <string>

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    namespace
    {
        using Korvel::Framework::Logging::LoggingConfiguration;

        std::string BoolText(bool value)
        {
            return value ? "True" : "False";
        }

        std::string CellsText(const CellList& cells)
        {
            std::string text;
            for (const Grid::Cell* cell : cells)
                text += (text.empty() ? "" : ", ") + (cell != nullptr ? cell->ToString() : std::string("null"));
            return text;
        }
    } // namespace

    WaitingForInputState::WaitingForInputState(BattleContext* battleContext, std::shared_ptr<InputContext> inputContext,
                                               std::shared_ptr<UnitTurnContext> turnContext)
        : InputStateBase(battleContext, std::move(inputContext), std::move(turnContext)),
          Log(LoggingConfiguration::GetLogger<WaitingForInputState>())
    {
    }

    void WaitingForInputState::OnStateEnter()
    {
        IUnit* unit = PlayingUnit();
        // Leaves before anything is announced or marked, so PathsInRange and PossibleTargets keep
        // their earlier values.
        if (unit == nullptr || !unit->Alive())
        {
            FinishInput();
            return;
        }
        IZelvanPlayer* player = m_BattleContext->CurrentPlayingPlayer;
        const bool canPass = m_BattleContext->Turn != nullptr && m_BattleContext->Turn->CanPass() && unit->CanPass();
        const bool canCast = player != nullptr && player->CanCast();
        Log.Info("{0} args: {1} {2} {3} input enabled", player != nullptr ? player->PlayerName() : std::string(),
                 BoolText(canCast), BoolText(canPass), unit->Name());
        // The order is pass, then cast, the reverse of the log line above; both are plain bools,
        // so a swap would still compile.
        Korvel::Framework::Core::Messages::Publish(::Scripts::Runtime::Events::ChannelId::Combat::ENABLE_INPUT,
                                                   EnableInputArgs{canPass, canCast});
        m_InputContext->CancelAction = false;
        unit->OnUnitSelected();
        // The order matters: MarkPossibleTargets reads the PathsInRange that MarkReachableCells
        // stores, and the check further down reads the PossibleTargets stored by the second call.
        MarkReachableCells(unit);
        MarkPossibleTargets(unit);

        if (!unit->CanMove())
        {
            // A unit that cannot move needs both the ability to attack and at least one target; if
            // either is missing, the input closes.
            if (!unit->CanAttack() || m_TurnContext->PossibleTargets->empty())
                FinishInput();
        }
        else if (!unit->CanAttack())
        {
            FinishInput();
        }
    }

    void WaitingForInputState::MarkReachableCells(IUnit* unit)
    {
        m_TurnContext->PathsInRange = unit->GetAvailableDestinations(*m_BattleContext);
        // The whole grid is walked, not just the range, so marks left by another state go too.
        for (Grid::Cell* cell : GridCells())
        {
            if (cell == nullptr)
                continue;
            if (InRange(cell))
                cell->MarkAsReachable();
            else
                cell->UnMark();
        }
        Log.Debug("Setting reachable cells for {0} paths : {1}", unit->Name(), CellsText(*m_TurnContext->PathsInRange));
    }

    void WaitingForInputState::MarkPossibleTargets(IUnit* unit)
    {
        // Set to an empty list before the early return, because OnStateEnter reads it without
        // checking that it is set.
        m_TurnContext->PossibleTargets = std::vector<IUnit*>{};
        if (m_BattleContext->Units == nullptr)
            return;
        IZelvanPlayer* player = m_BattleContext->CurrentPlayingPlayer;
        // Without a current player the unit's own number decides the side. With side 0, units of
        // player 0 are skipped and keep their marks, while those of player 1 are tested.
        const int side = player != nullptr ? player->PlayerNumber() : unit->PlayerNumber();
        // A snapshot: marking a unit must not change the list being walked.
        const std::vector<IUnit*> units = m_BattleContext->Units->Items();
        for (IUnit* other : units)
        {
            if (other == nullptr || other->PlayerNumber() == side)
                continue;
            if (unit->CanAttackTarget(other) ||
                unit->IsUnitReachableForAttack(other, *m_TurnContext->PathsInRange, unit->FrontCell()))
            {
                other->SetAsPossibleTarget(TargetType::Enemy);
                m_TurnContext->PossibleTargets->push_back(other);
            }
            else
            {
                other->SetAsPossibleTarget(TargetType::None);
            }
        }
    }

    void WaitingForInputState::Tick()
    {
        // There is nothing to call off in this state, so a cancel request is dropped before the
        // tick goes on.
        m_InputContext->CancelAction = false;
        InputStateBase::Tick();
    }

    void WaitingForInputState::CellClicked(Input<Grid::Cell*>& cell)
    {
        if (InRange(cell.Value))
            m_Move = true;
        else
            cell.Consume();
    }

    void WaitingForInputState::UnitClicked(Input<IUnit*>& unit)
    {
        const auto& targets = m_TurnContext->PossibleTargets;
        if (targets && std::find(targets->begin(), targets->end(), unit.Value) != targets->end())
            m_Attack = true;
        else
            unit.Consume();
    }

    void WaitingForInputState::SpellClicked(Input<const ::Scripts::Runtime::Spells::DynamicHeroSpell*>& spell)
    {
        IZelvanPlayer* player = m_BattleContext != nullptr ? m_BattleContext->CurrentPlayingPlayer : nullptr;
        IGamePlayHero* hero = player != nullptr ? player->PlayerHero() : nullptr;
        // No hero counts as 0 mana, which still lets a spell that costs 0 pass the mana test. With
        // 10 mana a spell that costs 4 goes on; with 3 mana its tap is consumed.
        const int mana = hero != nullptr ? hero->CurrentMana() : 0;
        if (player == nullptr || mana < spell.Value->ManaCost() || !player->CanCast())
            spell.Consume();
        else
            m_Cast = true;
    }

    void WaitingForInputState::OnStateExit()
    {
        // Without this reset the next visit would begin with an old choice already made.
        m_Attack = false;
        m_Move = false;
        m_Cast = false;
    }
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
