/*
 * Plays one side's unit from the player's taps. PlayLoop subscribes to the combat channels, puts
 * the machine in the waiting state and then polls once a frame; the progress comes from OnUpdate,
 * which ticks the machine. Tap handlers store taps in the shared input context, the states read
 * them on a later tick, and flags in the shared turn context lead to cleanup and to the finished
 * state. SetPlayer belongs before InitializeBattle, which seeds the side's draws with the number,
 * and InitializeBattle before PlayAsync.
 */
#include "game/PlayerInput/PlayerInputStateMachineBrain.h"

#include "engine/async/Awaiters.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/BattleContext.h"
#include "game/Events/ChannelId.h"
#include "game/PlayerInput/CastSpellInputState.h"
#include "game/PlayerInput/GridCleanupInputState.h"
#include "game/PlayerInput/UnitAttackInputState.h"
#include "game/PlayerInput/UnitMovementInputState.h"
#include "game/PlayerInput/UnitTurnFinishedInputState.h"
#include "game/PlayerInput/WaitingForInputState.h"

#include <stdexcept>

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    using Korvel::Framework::Core::Messages;
    using Korvel::Framework::Logging::LoggingConfiguration;
    using CombatChannel = ::Scripts::Runtime::Events::ChannelId::Combat;

    namespace
    {
        // Wraps a state's own bool test as a transition condition, labelled with the state's type
        // and the method name. The state is held by raw pointer, so it must live as long as the
        // machine that evaluates the condition.
        template <typename TState>
        TransitionCondition When(TState* state, bool (TState::*test)() const, std::string method)
        {
            return {[state, test] { return (state->*test)(); }, ShortTypeName(typeid(TState)), std::move(method)};
        }

        TransitionCondition When(std::function<bool()> test, std::string owner, std::string method)
        {
            return {std::move(test), std::move(owner), std::move(method)};
        }

        // Takes the handlers off the channels however the play ends.
        class SubscriptionGuard
        {
        public:
            explicit SubscriptionGuard(std::function<void()> release) : m_Release(std::move(release)) {}
            ~SubscriptionGuard() { m_Release(); }
            SubscriptionGuard(const SubscriptionGuard&) = delete;
            SubscriptionGuard& operator=(const SubscriptionGuard&) = delete;

        private:
            std::function<void()> m_Release;
        };
    } // namespace

    PlayerInputStateMachineBrain::PlayerInputStateMachineBrain()
        : Log(LoggingConfiguration::GetLogger(LoggingConfiguration::LoggerName(typeid(PlayerInputStateMachineBrain))))
    {
    }

    PlayerInputStateMachineBrain::~PlayerInputStateMachineBrain()
    {
        Unsubscribe();
    }

    IState* PlayerInputStateMachineBrain::CurrentState() const
    {
        return m_PlayerInputStateMachine != nullptr ? m_PlayerInputStateMachine->CurrentState() : nullptr;
    }

    bool PlayerInputStateMachineBrain::CanBeStopped() const
    {
        // Before InitializeBattle both pointers are null and would compare equal, so the null test
        // is what makes the answer false.
        IState* current = CurrentState();
        return current != nullptr && current == m_InputStateState;
    }

    void PlayerInputStateMachineBrain::InitializeBattle(BattleContext& context)
    {
        m_BattleContext = &context;
        SeedDecisions(context, m_PlayerNumber);
        m_PlayerInputStateMachine = std::make_unique<StateMachine>();
        m_TurnContext = std::make_shared<UnitTurnContext>();
        m_InputContext = std::make_shared<InputContext>();

        auto waiting = std::make_shared<WaitingForInputState>(&context, m_InputContext, m_TurnContext);
        auto movement = std::make_shared<UnitMovementInputState>(&context, m_InputContext, m_TurnContext);
        auto attack = std::make_shared<UnitAttackInputState>(&context, m_InputContext, m_TurnContext);
        auto cast = std::make_shared<CastSpellInputState>(&context, m_InputContext, m_TurnContext);
        auto finished = std::make_shared<UnitTurnFinishedInputState>(&context, m_InputContext, m_TurnContext);
        auto cleanup = std::make_shared<GridCleanupInputState>(&context, m_InputContext, m_TurnContext);
        // The machine is given raw pointers; this list owns the states. Shared ownership also lets
        // a state hand itself to a running task.
        m_States = {waiting, movement, attack, cast, finished, cleanup};
        m_InputStateState = waiting.get();
        m_CleanupState = cleanup.get();
        m_TurnFinishedState = finished.get();

        StateMachine& machine = *m_PlayerInputStateMachine;
        const auto inputs = m_InputContext;
        const auto turn = m_TurnContext;
        BattleContext* battle = &context;
        const auto cancel = [inputs] { return inputs->CancelAction; };
        machine.AddTransition(waiting.get(), attack.get(),
                              When(waiting.get(), &WaitingForInputState::Attack, "Attack"));
        machine.AddTransition(waiting.get(), movement.get(), When(waiting.get(), &WaitingForInputState::Move, "Move"));
        machine.AddTransition(waiting.get(), cast.get(), When(waiting.get(), &WaitingForInputState::Cast, "Cast"));
        machine.AddTransition(movement.get(), attack.get(),
                              When(movement.get(), &UnitMovementInputState::Attack, "Attack"));
        machine.AddTransition(cast.get(), waiting.get(), When(cast.get(), &CastSpellInputState::Finished, "Finished"));
        machine.AddTransition(movement.get(), waiting.get(), When(cancel, "InputContext", "CancelAction"));
        machine.AddTransition(attack.get(), waiting.get(), When(cancel, "InputContext", "CancelAction"));
        machine.AddTransition(cast.get(), waiting.get(), When(cancel, "InputContext", "CancelAction"));
        // Only the waiting state looks for the end of the battle. A spell that ends it goes from
        // cast to waiting through Finished, to cleanup through GameFinished, and then to finished,
        // because cleanup raises TurnFinished when the game is over.
        machine.AddTransition(waiting.get(), cleanup.get(),
                              When([battle] { return battle->GameFinished(); }, "BattleContext", "GameFinished"));
        // FinishInput raises both flags at once. Cleanup lowers only InputFinished, so
        // TurnFinished is still there to lead on to the finished state.
        machine.AddAnyTransition(cleanup.get(),
                                 When([turn] { return turn->InputFinished; }, "UnitTurnContext", "InputFinished"));
        machine.AddAnyTransition(finished.get(),
                                 When([turn] { return turn->TurnFinished; }, "UnitTurnContext", "TurnFinished"));
    }

    void PlayerInputStateMachineBrain::DeInitializeBattle(BattleContext&)
    {
        // PlayAsync fails from here until the next InitializeBattle, and pass and skip have no
        // effect. The machine and its states are kept.
        m_BattleContext = nullptr;
    }

    void PlayerInputStateMachineBrain::OnUpdate()
    {
        if (m_PlayerInputStateMachine == nullptr)
        {
            m_Finished = false;
            return;
        }
        m_PlayerInputStateMachine->Tick();
        // Read after the tick, so a turn that ends in this tick is seen at PlayLoop's next check.
        m_Finished = m_PlayerInputStateMachine->CurrentState() == m_TurnFinishedState;
    }

    Engine::Task<void> PlayerInputStateMachineBrain::PlayAsync(BattleContext&, Engine::CancellationToken token)
    {
        // The failure travels in the task, so the caller meets it on awaiting rather than at the
        // call.
        if (m_PlayerInputStateMachine == nullptr || m_BattleContext == nullptr)
            return Engine::Task<void>::FromException(
                std::make_exception_ptr(std::logic_error("The input brain plays without a battle")));
        // The coroutine holds this shared pointer, which keeps the brain alive across frames.
        return PlayLoop(shared_from_this(), token);
    }

    Engine::Task<void> PlayerInputStateMachineBrain::PlayLoop(std::shared_ptr<PlayerInputStateMachineBrain> self,
                                                              Engine::CancellationToken token)
    {
        self->Log.Debug("Playing started {0}", self->m_PlayerNumber);
        // Done before the handlers go on, so the play starts without taps left over from an
        // earlier one.
        self->m_InputContext->Clear();
        self->Subscribe();
        // A raw pointer is enough, since self is a coroutine parameter and is destroyed after this
        // local. The guard covers an exception and a coroutine destroyed while suspended.
        const SubscriptionGuard unsubscribe([brain = self.get()] { brain->Unsubscribe(); });
        // An earlier play may have left this flag and m_Finished true: the first would send the
        // machine on to the finished state, the second would end the loop below before any tick.
        // Both are lowered before the waiting state is set.
        self->m_TurnContext->TurnFinished = false;
        self->m_TurnContext->CancellationToken = token;
        self->m_Finished = false;
        self->m_PlayerInputStateMachine->SetState(self->m_InputStateState);
        while (!self->PlayFinished(token))
            co_await Engine::NextFrame();
        // Taps stop before the cleanup state is set; the guard's later call finds nothing to do.
        self->Unsubscribe();
        // A cancelled play can stop with marks still on the grid, so the machine is put into
        // cleanup directly instead of through a transition.
        if (token.IsCancellationRequested())
            self->m_PlayerInputStateMachine->SetState(self->m_CleanupState);
        self->Log.Debug("Playing finshed {0}", self->m_PlayerNumber);
    }

    bool PlayerInputStateMachineBrain::PlayFinished(const Engine::CancellationToken& token) const
    {
        // A cancelled play still waits for its move or attack; casts are not waited for.
        return m_Finished || (!m_TurnContext->WaitForAction && token.IsCancellationRequested());
    }

    void PlayerInputStateMachineBrain::Subscribe()
    {
        // Each channel here needs its match in Unsubscribe, with the same object and method. The
        // handlers hold a bare this, so they have to come off before the brain is destroyed.
        Messages::Subscribe(CombatChannel::CLICK_CELL, {this, &PlayerInputStateMachineBrain::OnCellCLicked});
        Messages::Subscribe(CombatChannel::CLICK_UNIT, {this, &PlayerInputStateMachineBrain::OnUnitClicked});
        Messages::Subscribe(CombatChannel::CLICK_SPELL, {this, &PlayerInputStateMachineBrain::OnSpellClicked});
        Messages::Subscribe(CombatChannel::PASS_UNIT, {this, &PlayerInputStateMachineBrain::OnUnitPass});
        Messages::Subscribe(CombatChannel::SKIP_UNIT, {this, &PlayerInputStateMachineBrain::OnUnitSkip});
        Messages::Subscribe(CombatChannel::CANCEL_ACTION, {this, &PlayerInputStateMachineBrain::OnCancel});
        m_Subscribed = true;
    }

    void PlayerInputStateMachineBrain::Unsubscribe()
    {
        if (!m_Subscribed)
            return;
        m_Subscribed = false;
        Messages::Unsubscribe(CombatChannel::CLICK_CELL, {this, &PlayerInputStateMachineBrain::OnCellCLicked});
        Messages::Unsubscribe(CombatChannel::CLICK_UNIT, {this, &PlayerInputStateMachineBrain::OnUnitClicked});
        Messages::Unsubscribe(CombatChannel::CLICK_SPELL, {this, &PlayerInputStateMachineBrain::OnSpellClicked});
        Messages::Unsubscribe(CombatChannel::PASS_UNIT, {this, &PlayerInputStateMachineBrain::OnUnitPass});
        Messages::Unsubscribe(CombatChannel::SKIP_UNIT, {this, &PlayerInputStateMachineBrain::OnUnitSkip});
        Messages::Unsubscribe(CombatChannel::CANCEL_ACTION, {this, &PlayerInputStateMachineBrain::OnCancel});
    }

    bool PlayerInputStateMachineBrain::Suppressed() const
    {
        // False when there is no battle or no Action, so the handlers that write to Action test
        // the pointers again.
        return m_BattleContext != nullptr && m_BattleContext->Action != nullptr && m_BattleContext->Action->Suppressed;
    }

    void PlayerInputStateMachineBrain::OnCellCLicked(Grid::Cell* cell)
    {
        if (!Suppressed())
            m_InputContext->ClickedCell.Set(cell, 1);
    }

    void PlayerInputStateMachineBrain::OnUnitClicked(IUnit* unit)
    {
        if (!Suppressed())
            m_InputContext->ClickedUnit.Set(unit, 1);
    }

    void PlayerInputStateMachineBrain::OnSpellClicked(const ::Scripts::Runtime::Spells::DynamicHeroSpell* spell)
    {
        if (!Suppressed())
            m_InputContext->ClickedSpell.Set(spell, 1);
    }

    void PlayerInputStateMachineBrain::OnUnitPass()
    {
        // Pass and skip go past the input slots and the machine: each sets a flag on the battle's
        // Action directly.
        if (!Suppressed() && m_BattleContext != nullptr && m_BattleContext->Action != nullptr)
            m_BattleContext->Action->Pass = true;
    }

    void PlayerInputStateMachineBrain::OnUnitSkip()
    {
        if (!Suppressed() && m_BattleContext != nullptr && m_BattleContext->Action != nullptr)
            m_BattleContext->Action->Skip = true;
    }

    void PlayerInputStateMachineBrain::OnCancel()
    {
        // Not held back by Suppressed, unlike the other handlers. The transitions that test this
        // flag leave the movement, attack and cast states; waiting has none.
        m_InputContext->CancelAction = true;
    }
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
