/*
 * Gives the combat phases what they share: the battle and settings, reached through the state
 * machine, a logger, and the running of a visit's asynchronous work. StartVisitWork opens a visit
 * and starts Work; RunVisit waits for it, logs a failure and reports the visit finished.
 */
#include "game/Combat/CombatStateBase.h"

#include "engine/async/OperationCanceled.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/CombatStateMachine.h"

#include <typeinfo>

namespace External_Assets::HexCombat::Scripts::Core
{
    CombatStateBase::CombatStateBase(ICellHolder* cellHolder, CombatStateMachine* stateMachine)
        : m_CellHolder(cellHolder), m_StateMachine(stateMachine)
    {
    }

    std::string CombatStateBase::Name() const
    {
        return ShortTypeName(typeid(*this));
    }

    BattleContext& CombatStateBase::Context() const
    {
        // Needs a battle made by PrepareCombat; before that there is no context to refer to.
        return *m_StateMachine->BattleContextPtr();
    }

    std::shared_ptr<BattleContext> CombatStateBase::ContextPtr() const
    {
        return m_StateMachine->BattleContextPtr();
    }

    const CombatTimingSettings& CombatStateBase::TimingSettings() const
    {
        return m_StateMachine->CombatTimingSettings();
    }

    const Engine::Logger& CombatStateBase::Log() const
    {
        using Korvel::Framework::Logging::LoggingConfiguration;
        // Made at first use: in this class's constructor typeid would still name the base, not the
        // concrete state.
        if (!m_Log)
            m_Log = LoggingConfiguration::GetLogger(LoggingConfiguration::LoggerName(typeid(*this)));
        return m_Log;
    }

    Engine::Task<void> CombatStateBase::Work(std::shared_ptr<BattleContext>)
    {
        return {};
    }

    void CombatStateBase::StartVisitWork()
    {
        const uint64_t visit = BeginVisit();
        Engine::Task<void> work;
        try
        {
            work = Work(ContextPtr());
        }
        catch (...)
        {
            // A throw before Work has returned its task becomes a failed task, so RunVisit handles
            // early and late failures alike.
            work = Engine::Task<void>::FromException(std::current_exception());
        }
        RunVisit(std::move(work), visit).Forget();
    }

    Engine::Task<void> CombatStateBase::RunVisit(Engine::Task<void> work, uint64_t visit)
    {
        // Taken before the wait, since the state may be gone after it; the token then tells
        // whether members may still be touched.
        const Engine::CancellationToken gone = Lifetime();
        try
        {
            co_await work;
        }
        catch (const Engine::OperationCanceled&)
        {
            co_return;
        }
        catch (const std::exception& error)
        {
            // A failure is logged and control goes on below, so a failed visit still counts as
            // finished, unlike a cancelled one.
            if (!gone.IsCancellationRequested())
                Log().Error("{} failed: {}", Name(), error.what());
        }
        catch (...)
        {
            if (!gone.IsCancellationRequested())
                Log().Error("{} failed", Name());
        }
        if (gone.IsCancellationRequested())
            co_return;
        // The state may have been entered again during the wait; an old visit must not finish the
        // new one.
        if (IsCurrentVisit(visit))
            VisitFinished();
    }
} // namespace External_Assets::HexCombat::Scripts::Core
