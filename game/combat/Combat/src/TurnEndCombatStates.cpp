/*
 * Handles the closing stages of a turn and of the battle. Queued battle actions are run one at a
 * time until the queue is empty; the turn end then informs the state machine, units and players in
 * that order. The game-over state marks the winner, lets players finish and publishes the outcome.
 * Each of these works on the shared BattleContext and checks the lifetime token after waiting,
 * before using the state again.
 */
#include "game/Combat/TurnEndCombatStates.h"

#include "CombatDelays.h"
#include "framework/Core/Messages.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/IModifyBattleAction.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Events/ChannelId.h"

#include <set>

namespace External_Assets::HexCombat::Scripts::Core
{
    // Takes the two generators merely to share the parameter list of the other states; they are
    // not kept.
    ExecuteModifyBattleActions::ExecuteModifyBattleActions(ICellHolder* cellHolder, CombatStateMachine* stateMachine,
                                                           IObstacleGenerator*, IUnitGenerator*)
        : WorkingCombatState(cellHolder, stateMachine)
    {
    }

    // Answers from the same queue that Work empties, and gives false when there is no battle or no
    // action record.
    bool ExecuteModifyBattleActions::HasActionsInQueue() const
    {
        const auto& context = m_StateMachine->BattleContextPtr();
        return context != nullptr && context->Action != nullptr && !context->Action->ModifyBattleActions.empty();
    }

    Engine::Task<void> ExecuteModifyBattleActions::Work(std::shared_ptr<BattleContext> context)
    {
        const Engine::CancellationToken gone = Lifetime();
        const auto action = context->Action;
        if (action == nullptr)
            co_return;
        // The queue is tested anew each round, so actions added while another one runs are carried
        // out in the same pass.
        while (!action->ModifyBattleActions.empty())
        {
            auto next = action->ModifyBattleActions.front();
            // Removed before it runs: a failing action is not tried again, and one that adds to
            // the queue cannot shift the entry being removed.
            action->ModifyBattleActions.pop_front();
            if (next == nullptr)
                continue;
            // A failing action is dropped; the ones behind it still run.
            std::string failure;
            try
            {
                co_await next->ExecuteAsync(*context, Engine::CancellationToken::None());
            }
            catch (const std::exception& error)
            {
                failure = error.what();
                // An empty text means success further down, so an exception without a message
                // needs a substitute or it would go unreported.
                if (failure.empty())
                    failure = "unknown error";
            }
            catch (...)
            {
                failure = "unknown error";
            }
            // Comes before the log call, because the logger belongs to a state that may be gone
            // after the wait.
            if (gone.IsCancellationRequested())
                co_return;
            if (!failure.empty())
                Log().Error("A battle action failed and was dropped: {}", failure);
        }
    }

    void EndTurnCombatState::OnStateEnter()
    {
        Log().Debug("State enter");
        StartWork();
    }

    void EndTurnCombatState::OnStateExit()
    {
        Log().Debug("State exit");
    }

    Engine::Task<void> EndTurnCombatState::Work(std::shared_ptr<BattleContext> context)
    {
        m_StateMachine->OnTurnEnd();
        // A copy, so units may leave the battle during OnTurnEnd without upsetting the loop.
        const std::vector<IUnit*> units = context->Units != nullptr ? context->Units->Items() : std::vector<IUnit*>{};
        for (IUnit* unit : units)
            unit->OnTurnEnd();

        const Engine::CancellationToken gone = Lifetime();
        const auto token = Engine::CancellationToken::None();
        const auto players = context->Players;
        std::vector<Engine::Task<void>> ending;
        // Every player present is told about the turn end before the first answer is awaited.
        for (const auto& player : players)
            if (player != nullptr)
                ending.push_back(player->OnTurnEnd(*context, token));
        for (auto& task : ending)
            co_await task;
        if (gone.IsCancellationRequested())
            co_return;
        co_await detail::DelayScaled(TimingSettings().EndTurnDelay, token);
    }

    void GameOverCombatState::OnStateEnter()
    {
        Log().Debug("State enter");
        StartWork();
    }

    void GameOverCombatState::OnStateExit()
    {
        Log().Debug("State exit");
    }

    // The order matters: units finish first, then the win flags are set so that players can
    // already see them in OnEndCombat, then the state machine is told, and the message goes out
    // last, after the delay.
    Engine::Task<void> GameOverCombatState::Work(std::shared_ptr<BattleContext> context)
    {
        const std::vector<IUnit*> units = context->Units != nullptr ? context->Units->Items() : std::vector<IUnit*>{};
        for (IUnit* unit : units)
            unit->BattleFinished(*context);
        if (context->Action != nullptr)
            context->Action->Suppressed = false;

        // Gathers the distinct player numbers of the units still listed; whether a unit is alive
        // is not asked. Units of players 0, 0 and 0 give one side, which wins; units of 0 and 1
        // give two, and no win flag is set. The same holds when no unit is left.
        std::set<int> sides;
        for (IUnit* unit : units)
            sides.insert(unit->PlayerNumber());
        if (sides.size() == 1)
            for (const auto& result : context->Result.Result)
                if (result != nullptr && result->Player != nullptr && result->Player->PlayerNumber() == *sides.begin())
                    result->Win = true;

        const Engine::CancellationToken gone = Lifetime();
        const auto token = Engine::CancellationToken::None();
        const auto players = context->Players;
        std::vector<Engine::Task<void>> ending;
        for (const auto& player : players)
            if (player != nullptr)
                ending.push_back(player->OnEndCombat(*context, token));
        for (auto& task : ending)
            co_await task;
        if (gone.IsCancellationRequested())
            co_return;

        m_StateMachine->OnCombatFinished();
        co_await detail::DelayScaled(TimingSettings().GameEndDelay, token);
        if (gone.IsCancellationRequested())
            co_return;

        const auto& results = context->Result.Result;
        // The outcome in the message is that of the first result, which belongs to the first
        // player set-up. An empty list counts as not won.
        const bool playerWin = !results.empty() && results.front() != nullptr && results.front()->Win;
        Korvel::Framework::Core::Messages::Publish(::Scripts::Runtime::Events::ChannelId::Combat::BATTLE_FINISHED,
                                                   CombatEndedArgs{context.get(), playerWin});
    }
} // namespace External_Assets::HexCombat::Scripts::Core
