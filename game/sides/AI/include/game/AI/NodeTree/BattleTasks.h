#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/bt/Tasks.h"
#include "engine/log/Logger.h"
#include "game/AI/Brains/ICellSelector.h"
#include "game/AI/Brains/ISpellSelector.h"
#include "game/AI/Brains/ISpellTargetSelector.h"
#include "game/AI/Brains/ITargetUnitSelector.h"
#include "game/AI/NodeTree/CellSelectorBaseSerialized.h"

#include <memory>

namespace Scripts::AI::NodeTree
{
    using TargetSelectorValue = std::shared_ptr<Brains::TargetUnitSelectorBase>;
    using SpellSelectorValue = std::shared_ptr<Brains::SpellSelectorBase>;
    using SpellTargetSelectorValue = std::shared_ptr<Brains::SpellTargetSelectorBase>;
    using CellSelectorValue = std::shared_ptr<CellSelectorBaseSerialized>;

    // The base of the game's graph actions: the battle, the game and the current turn's
    // token from the blackboard, and a routine that ends the action.
    class BattleBaseTask : public Engine::Bt::ActionTask
    {
    public:
        using BattleContext = External_Assets::HexCombat::Scripts::Core::BattleContext;

        ~BattleBaseTask() override { m_Lifetime.Cancel(); }

        std::optional<std::string> OnInit() override;
        // Takes the token again (every execution plays the current unit's turn) and starts
        // the task's routine. A failure of the routine other than a cancellation is logged
        // and ends the action with failure, so the unit's turn goes on.
        void OnExecute() override;

    protected:
        explicit BattleBaseTask(Engine::Logger log) : m_Log(std::move(log)) {}

        // The work of one execution; it ends the action. `gone` is cancelled when the task goes.
        virtual Engine::Task<void> Run(Engine::CancellationToken gone) = 0;
        // Moves the unit to the destination the selector picks among its available ones and
        // ends the action (with failure when there is none).
        Engine::Task<void> MoveToSelected(External_Assets::HexCombat::Scripts::Core::IUnit& unit,
                                          Brains::ICellSelector& selector, Engine::CancellationToken gone);

        BattleContext* m_BattleContext = nullptr;
        Scripts::Runtime::Boothstrap::IZelvanGameContext* m_GameContext = nullptr;
        Engine::CancellationToken m_CancellationToken;
        Engine::Logger m_Log;

    private:
        static Engine::Task<void> Guard(Engine::Task<void> routine, Engine::CancellationToken gone, Engine::Logger log,
                                        BattleBaseTask* task);

        // Cancelled when the task goes; routines test it after every wait.
        Engine::CancellationTokenSource m_Lifetime;
    };

    // Attacks a target the unit can attack from where it stands.
    class AttackTask final : public BattleBaseTask
    {
    public:
        explicit AttackTask(Engine::Bt::Parameter<TargetSelectorValue> targetSelector);
        std::optional<std::string> OnInit() override;
        // A paused attack ends without a result.
        void OnPause() override { EndActionInterrupted(); }

    private:
        Engine::Task<void> Run(Engine::CancellationToken gone) override;

        Engine::Bt::Parameter<TargetSelectorValue> TargetSelector;
        TargetSelectorValue m_targetSelector;
    };

    // Casts the side's hero spell the selectors pick.
    class CastTask final : public BattleBaseTask
    {
    public:
        CastTask(Engine::Bt::Parameter<SpellSelectorValue> spellSelector,
                 Engine::Bt::Parameter<SpellTargetSelectorValue> spellTargetSelector);
        std::optional<std::string> OnInit() override;

    private:
        Engine::Task<void> Run(Engine::CancellationToken gone) override;

        Engine::Bt::Parameter<SpellSelectorValue> SpellSelector;
        Engine::Bt::Parameter<SpellTargetSelectorValue> SpellTargetSelector;
        SpellSelectorValue m_SpellSelector;
        SpellTargetSelectorValue m_SpellTargetSelector;
    };

    // Moves to the destination the cell selector picks.
    class MoveTask final : public BattleBaseTask
    {
    public:
        explicit MoveTask(Engine::Bt::Parameter<CellSelectorValue> cellSelector);
        std::optional<std::string> OnInit() override;

    private:
        Engine::Task<void> Run(Engine::CancellationToken gone) override;

        Engine::Bt::Parameter<CellSelectorValue> CellSelector;
        std::shared_ptr<Brains::ICellSelector> m_CellSelector;
    };

    // Moves into an attack position of a target it can reach for an attack.
    class MoveToTargetTask final : public BattleBaseTask
    {
    public:
        MoveToTargetTask(Engine::Bt::Parameter<TargetSelectorValue> targetSelector,
                         Engine::Bt::Parameter<CellSelectorValue> attackPositionSelector);
        std::optional<std::string> OnInit() override;

    private:
        Engine::Task<void> Run(Engine::CancellationToken gone) override;

        Engine::Bt::Parameter<TargetSelectorValue> TargetSelector;
        Engine::Bt::Parameter<CellSelectorValue> AttackPositionSelector;
        TargetSelectorValue m_targetSelector;
        std::shared_ptr<Brains::ICellSelector> m_AttackPositionCellSelector;
    };

    // Closes in on a target (no move when it can already be attacked).
    class MoveTowardsTargetTask final : public BattleBaseTask
    {
    public:
        explicit MoveTowardsTargetTask(Engine::Bt::Parameter<TargetSelectorValue> targetSelector);
        std::optional<std::string> OnInit() override;

    private:
        Engine::Task<void> Run(Engine::CancellationToken gone) override;

        Engine::Bt::Parameter<TargetSelectorValue> TargetSelector;
        TargetSelectorValue m_targetSelector;
        std::shared_ptr<Brains::ICellSelector> m_CellSelector;
    };

    // Asks to skip the unit, a frame later.
    class SkipTask final : public BattleBaseTask
    {
    public:
        SkipTask();

    private:
        Engine::Task<void> Run(Engine::CancellationToken gone) override;
    };
} // namespace Scripts::AI::NodeTree
