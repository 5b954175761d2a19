/*
 * Runs one unit's stay in the play phase of a battle and the short phases around its end: waiting,
 * skipping, finishing and the decision that follows. While the unit plays, Tick starts and watches
 * a coroutine in which the player acts, and a cancellation source links the two: cancelling it
 * ends the play, or restarts it when a new brain is waiting. These coroutines can outlive the
 * visit or the state that began them, so after a wait they check a visit number, a lifetime token
 * or a WatchedUnit before they touch the state or the unit.
 */
#include "game/Combat/UnitPlayCombatStates.h"

#include "CombatDelays.h"
#include "engine/async/OperationCanceled.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/IPlayerBrain.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/WatchedUnit.h"

#include <algorithm>

namespace External_Assets::HexCombat::Scripts::Core
{
    namespace
    {
        std::string BoolText(bool value)
        {
            return value ? "True" : "False";
        }
    } // namespace

    void PlayingUnitPlayCombatState::OnStateEnter()
    {
        // Entering only arms the state; the play itself begins on the first Tick. The new visit
        // number makes a play still unwinding from an earlier visit stale.
        m_CurrentVisit = BeginVisit();
        m_Playing = true;
        m_Start = true;
        Log().Debug("State enter");
    }

    void PlayingUnitPlayCombatState::Tick()
    {
        if (m_Start)
            Start();
        BattleContext& context = Context();
        IZelvanPlayer* player = context.CurrentPlayingPlayer;
        if (m_BrainSwapPending != nullptr && player != nullptr && player->PlayerBrain() != nullptr &&
            player->PlayerBrain()->CanBeStopped())
            SwapPlayingBrain();
        if (player != nullptr)
            player->OnUpdate();
        // A running play is told of the end through its token; without a source there is nothing
        // to tell, so the flag is cleared directly.
        if (context.GameFinished())
        {
            if (m_cancellactionTokenSource != nullptr)
                m_cancellactionTokenSource->Cancel();
            else
                m_Playing = false;
        }
    }

    void PlayingUnitPlayCombatState::Start()
    {
        m_Start = false;
        m_cancellactionTokenSource = std::make_shared<Engine::CancellationTokenSource>();
        PlayCurrent(ContextPtr(), m_cancellactionTokenSource->Token(), m_CurrentVisit).Forget();
    }

    // The coroutine holds the context by shared_ptr, so it stays alive while the play is
    // suspended. With no living unit, no player or a token already cancelled, the visit ends
    // without a play.
    Engine::Task<void> PlayingUnitPlayCombatState::PlayCurrent(std::shared_ptr<BattleContext> context,
                                                               Engine::CancellationToken token, uint64_t visit)
    {
        IUnit* unit = context->CurrentPlayingUnit;
        IZelvanPlayer* player = context->CurrentPlayingPlayer;
        if (unit == nullptr || !unit->Alive() || token.IsCancellationRequested() || player == nullptr)
        {
            if (IsCurrentVisit(visit))
                m_Playing = false;
            co_return;
        }
        co_await PlayerPlay(context, token, player, visit);
    }

    // Sorts the outcome of one play: a normal end or an error clears m_Playing, a cancellation
    // goes to HandlePlayCancelled, and a play that outlived its state or visit changes nothing.
    Engine::Task<void> PlayingUnitPlayCombatState::PlayerPlay(std::shared_ptr<BattleContext> context,
                                                              Engine::CancellationToken token, IZelvanPlayer* player,
                                                              uint64_t visit)
    {
        // Copied into the coroutine before the wait, because the state may be destroyed during it
        // and its members could not be read then.
        const Engine::CancellationToken gone = Lifetime();
        bool cancelled = false;
        try
        {
            co_await player->Play(*context, token);
            // A player may return normally although the token was cancelled; throwing here sends
            // that case down the cancelled path too.
            token.ThrowIfCancellationRequested();
        }
        catch (const Engine::OperationCanceled&)
        {
            cancelled = true;
        }
        catch (const std::exception& error)
        {
            // The play ends rather than leaving the battle stuck in this phase.
            if (!gone.IsCancellationRequested())
                Log().Error("{} failed: {}", Name(), error.what());
        }
        // Comes before IsCurrentVisit, which needs the state to still exist.
        if (gone.IsCancellationRequested())
            co_return;
        // A play of an earlier visit (an earlier unit) must not end this one.
        if (!IsCurrentVisit(visit))
            co_return;
        if (cancelled)
        {
            HandlePlayCancelled(player, visit);
            co_return;
        }
        m_Playing = false;
        Log().Debug("Player {} finished play cancellation {}", player->PlayerNumber(),
                    m_cancellactionTokenSource != nullptr
                        ? BoolText(m_cancellactionTokenSource->IsCancellationRequested())
                        : std::string());
    }

    void PlayingUnitPlayCombatState::HandlePlayCancelled(IZelvanPlayer* player, uint64_t)
    {
        // The old source goes first: the swap below may lead to Restart, which installs a new one
        // that must not be cleared.
        ClearCancelToken();
        if (m_BrainSwapPending != nullptr)
        {
            Log().Debug("Player {} retrying play", player->PlayerNumber());
            DoPendingBrainSwap(true);
            return;
        }
        m_Playing = false;
        Log().Debug("Player {} cancelled but not retrying cancelation is null = {} brainSwapped = {}",
                    player->PlayerNumber(), BoolText(m_cancellactionTokenSource == nullptr),
                    BoolText(m_BrainSwapPending != nullptr));
    }

    // With a play running, this only cancels it; the brain is exchanged later, once the play has
    // unwound into HandlePlayCancelled.
    void PlayingUnitPlayCombatState::SwapPlayingBrain()
    {
        if (m_cancellactionTokenSource == nullptr || m_cancellactionTokenSource->IsCancellationRequested())
        {
            DoPendingBrainSwap(true);
            return;
        }
        m_cancellactionTokenSource->Cancel();
    }

    // The pending brain is taken out of the member before the exchange, so one request is carried
    // out once. With no current player the brain is dropped. OnStateExit passes false, as no new
    // play may begin while the state is being left.
    void PlayingUnitPlayCombatState::DoPendingBrainSwap(bool tryToContinuePlay)
    {
        BattleContext& context = Context();
        auto brain = std::move(m_BrainSwapPending);
        m_BrainSwapPending = nullptr;
        if (context.CurrentPlayingPlayer != nullptr)
            context.CurrentPlayingPlayer->SwapBrain(context, std::move(brain));
        if (tryToContinuePlay)
            Restart();
    }

    // Starts a new play within the same visit: the visit number stays, but the source is new
    // because a cancelled one stays cancelled. If the unit has died or is missing by now, the
    // visit ends instead.
    void PlayingUnitPlayCombatState::Restart()
    {
        auto context = ContextPtr();
        IUnit* unit = context->CurrentPlayingUnit;
        if (unit == nullptr || !unit->Alive() || context->CurrentPlayingPlayer == nullptr)
        {
            m_Playing = false;
            return;
        }
        m_cancellactionTokenSource = std::make_shared<Engine::CancellationTokenSource>();
        PlayerPlay(context, m_cancellactionTokenSource->Token(), context->CurrentPlayingPlayer, m_CurrentVisit)
            .Forget();
    }

    void PlayingUnitPlayCombatState::ClearCancelToken()
    {
        if (m_cancellactionTokenSource != nullptr)
            m_cancellactionTokenSource->Dispose();
        m_cancellactionTokenSource = nullptr;
    }

    // Requests left over from this unit would otherwise be read by Passing or Skipping for the
    // next one.
    void PlayingUnitPlayCombatState::ClearActions()
    {
        if (auto& action = Context().Action)
        {
            action->Pass = false;
            action->Skip = false;
        }
    }

    void PlayingUnitPlayCombatState::OnStateExit()
    {
        if (m_BrainSwapPending != nullptr)
            DoPendingBrainSwap(false);
        // The visit is over: whatever its play does from now on changes nothing here.
        m_CurrentVisit = BeginVisit();
        // The new visit number is in place before this Cancel, so a play resumed by it finds
        // itself out of date and neither clears m_Playing nor restarts.
        if (m_cancellactionTokenSource != nullptr && !m_cancellactionTokenSource->IsDisposed())
            m_cancellactionTokenSource->Cancel();
        ClearCancelToken();
        ClearActions();
        Log().Debug("State exit");
    }

    // Asking has an effect: a true answer uses up the request, so the next call returns false
    // until Pass is set again. A request that is not allowed yet stays set, to be tried on a later
    // call or dropped by ClearActions on exit.
    bool PlayingUnitPlayCombatState::Passing()
    {
        BattleContext& context = Context();
        if (context.Action == nullptr || !context.Action->Pass)
            return false;
        IUnit* unit = context.CurrentPlayingUnit;
        if (unit == nullptr || !unit->CanPass() || context.Turn == nullptr || !context.Turn->CanPass())
            return false;
        context.Action->Pass = false;
        return true;
    }

    bool PlayingUnitPlayCombatState::Skipping()
    {
        BattleContext& context = Context();
        if (context.Action == nullptr || !context.Action->Skip)
            return false;
        context.Action->Skip = false;
        return true;
    }

    // Only stores the brain; Tick or OnStateExit leads to the exchange. A second call before that
    // replaces the first, and null withdraws it.
    void PlayingUnitPlayCombatState::SwapCurrentPlayerBrain(std::shared_ptr<IPlayerBrain> newBrain)
    {
        m_BrainSwapPending = std::move(newBrain);
    }

    Engine::Task<void> PassUnitCombatState::Work(std::shared_ptr<BattleContext> context)
    {
        if (context->Turn == nullptr || context->Turn->TurnQueue.empty())
            co_return;
        IUnit* unit = context->CurrentPlayingUnit;
        if (unit == nullptr)
            co_return;
        unit->OnUnitPassed();

        auto& queue = context->Turn->TurnQueue;
        auto firstPassed = std::find_if(queue.begin(), queue.end(), [](IUnit* queued) { return queued->Passed(); });
        int index = 0;
        // The unit goes in front of those that have already waited. With A and B queued and B
        // having waited, C gives A, C, B; if neither had waited, C would go last.
        if (firstPassed == queue.end())
        {
            queue.push_back(unit);
            index = static_cast<int>(queue.size());
        }
        else
        {
            // Taken before the insert, which invalidates firstPassed.
            index = static_cast<int>(firstPassed - queue.begin());
            queue.insert(firstPassed, unit);
        }
        m_StateMachine->OnUnitPass(unit, context->Turn->UnitsAlreadyPlayed + index);

        // The unit is a plain pointer and may go away during the delay, so it is watched from
        // before the wait.
        const WatchedUnit passed(unit);
        co_await detail::DelayScaled(TimingSettings().PassDelay);
        if (!passed.Gone())
            unit->OnUnitDeselected();
    }

    Engine::Task<void> SkipUnitCombatState::Work(std::shared_ptr<BattleContext> context)
    {
        IUnit* unit = context->CurrentPlayingUnit;
        if (context->Action != nullptr)
            context->Action->Suppressed = true;
        m_StateMachine->OnUnitSkip(unit);
        const WatchedUnit skipped(unit);
        co_await detail::DelayScaled(TimingSettings().SkipDelay);
        if (!skipped.Gone())
            co_await unit->OnUnitFinishedPlay(true, Engine::CancellationToken::None());
        // Counted even when the unit went away during the delay, since its turn is used up.
        if (context->Turn != nullptr)
            context->Turn->UnitsAlreadyPlayed += 1;
        if (context->Action != nullptr)
            context->Action->Suppressed = false;
    }

    void PlayingUnitFinishedCombatState::OnStateEnter()
    {
        Log().Debug("State enter");
        StartWork();
    }

    Engine::Task<void> PlayingUnitFinishedCombatState::Work(std::shared_ptr<BattleContext> context)
    {
        IUnit* unit = context->CurrentPlayingUnit;
        if (unit == nullptr || !unit->Alive())
            co_return;
        // Held in the member so that OnStateExit can cancel the waits below, and in this frame so
        // that the source stays usable after the member is reset or replaced.
        auto source = std::make_shared<Engine::CancellationTokenSource>();
        m_CancelToken = source;
        const auto token = source->Token();
        const Engine::CancellationToken gone = Lifetime();
        const WatchedUnit finished(unit);
        co_await unit->OnUnitFinishedPlay(false, token);
        if (gone.IsCancellationRequested() || finished.Gone())
            co_return;
        if (IZelvanPlayer* player = context->CurrentPlayingPlayer)
            co_await player->OnAfterUnitPlayAsync(*context, unit, token);
        if (gone.IsCancellationRequested() || finished.Gone())
            co_return;
        unit->OnUnitFinishAfter();
        Log().Debug("UNit Finished {}", Engine::Lazy([unit] { return unit->Identification(); }));
        if (context->Turn != nullptr)
            context->Turn->UnitsAlreadyPlayed += 1;
        source->Dispose();
        // A later entry may have stored its own source by now, and that one must stay.
        if (m_CancelToken == source)
            m_CancelToken = nullptr;
    }

    void PlayingUnitFinishedCombatState::OnStateExit()
    {
        if (m_CancelToken != nullptr && !m_CancelToken->IsDisposed())
            m_CancelToken->Cancel();
        m_CancelToken = nullptr;
        Log().Debug("State exit");
    }

    void UnitFinishedDecisionCombatState::OnStateEnter()
    {
        // Cleared on each entry, so a result from an earlier visit does not carry over.
        m_Finished = false;
        Log().Debug("State enter");
    }

    void UnitFinishedDecisionCombatState::OnStateExit()
    {
        Log().Debug("State exit");
    }
} // namespace External_Assets::HexCombat::Scripts::Core
