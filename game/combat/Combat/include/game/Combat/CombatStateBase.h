#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/log/Logger.h"
#include "game/Combat/ForeignTypes.h"
#include "game/Combat/StateMachine.h"

#include <cstdint>
#include <memory>
#include <string>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class CombatStateMachine;
    class ICellHolder;
    struct CombatTimingSettings;

    // The base of every combat phase. A phase object serves every visit of every battle;
    // a phase with asynchronous work starts it on entry and reports its end through its
    // finished flag. Each visit has a generation: work left over from an earlier visit
    // never finishes a later one. A failure in the work is logged with the phase's name
    // and the visit still ends, so a battle cannot hang on it.
    class CombatStateBase : public IState
    {
    public:
        CombatStateBase(ICellHolder* cellHolder, CombatStateMachine* stateMachine);
        ~CombatStateBase() override { m_Lifetime.Cancel(); }
        CombatStateBase(const CombatStateBase&) = delete;
        CombatStateBase& operator=(const CombatStateBase&) = delete;

        virtual bool Finished() const { return true; }
        void OnStateEnter() override = 0;
        void OnStateExit() override = 0;
        void Tick() override {}

        // The class name, as the log lines write it.
        std::string Name() const;

    protected:
        BattleContext& Context() const;
        std::shared_ptr<BattleContext> ContextPtr() const;
        const CombatTimingSettings& TimingSettings() const;
        // The logger named after the phase's own class.
        const Engine::Logger& Log() const;

        // Starts a new visit and returns its generation.
        uint64_t BeginVisit() { return ++m_Visit; }
        bool IsCurrentVisit(uint64_t visit) const { return visit == m_Visit; }

        // Runs the visit's work (Work) without waiting for it; when it ends (also by a
        // failure, which is logged) and the visit is still the current one, VisitFinished
        // is called. A cancellation ends the work without finishing the visit.
        void StartVisitWork();
        virtual Engine::Task<void> Work(std::shared_ptr<BattleContext> context);
        virtual void VisitFinished() {}
        // Cancelled when the phase goes with its controller (a battle torn down while its work
        // waits): a routine tests it after every wait before it touches the phase again.
        Engine::CancellationToken Lifetime() const { return m_Lifetime.Token(); }

        ICellHolder* m_CellHolder;
        CombatStateMachine* m_StateMachine;

    private:
        Engine::Task<void> RunVisit(Engine::Task<void> work, uint64_t visit);

        uint64_t m_Visit = 0;
        mutable Engine::Logger m_Log;
        Engine::CancellationTokenSource m_Lifetime;
    };

    // A phase that runs its work on every entry and is finished once that visit's work has
    // ended.
    class WorkingCombatState : public CombatStateBase
    {
    public:
        using CombatStateBase::CombatStateBase;

        bool Finished() const override { return m_Finished; }
        void OnStateEnter() override { StartWork(); }
        void OnStateExit() override {}

    protected:
        // Starts a new visit's work; the phase is unfinished until it ends.
        void StartWork()
        {
            m_Finished = false;
            StartVisitWork();
        }
        void VisitFinished() override { m_Finished = true; }

    private:
        bool m_Finished = false;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
