#pragma once

#include "engine/log/Logger.h"
#include "game/AI/Brains/DecisionDraws.h"
#include "game/Combat/IPlayerBrain.h"
#include "game/Combat/StateMachine.h"
#include "game/PlayerInput/InputContext.h"
#include "game/PlayerInput/UnitTurnContext.h"

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    class InputStateBase;
    class WaitingForInputState;
    class GridCleanupInputState;
    class UnitTurnFinishedInputState;

    // The brain of the side played by touch. The combat channels' taps, spell picks, pass,
    // skip and cancel land in one-shot input slots (only while a play runs); the side's
    // per-frame update ticks a machine of input states that turns them into a move, an
    // attack or spell casts of the current unit. A play ends when the machine reaches the
    // turn-finished state, or when it is cancelled from outside and no move or attack is
    // under way. The picks it makes for the player (where a unit strikes from when no position
    // was tapped) draw from the side's own stream, as an AI side's do. Must be owned by a shared
    // pointer.
    class PlayerInputStateMachineBrain final : public IPlayerBrain,
                                               public ::Scripts::AI::Brains::DecisionSource,
                                               public std::enable_shared_from_this<PlayerInputStateMachineBrain>
    {
    public:
        PlayerInputStateMachineBrain();
        ~PlayerInputStateMachineBrain() override;

        int PlayerNumber() const { return m_PlayerNumber; }
        IState* CurrentState() const;
        UnitTurnContext* TurnContext() const { return m_TurnContext.get(); }
        InputContext* Inputs() const { return m_InputContext.get(); }

        // IPlayerBrain
        // Only while the machine waits for a choice: no move, attack, cast or target
        // selection is under way.
        bool CanBeStopped() const override;
        void SetPlayer(int playerNumber) override { m_PlayerNumber = playerNumber; }
        void InitializeBattle(BattleContext& context) override;
        // Plays the current unit of the context given to InitializeBattle.
        Engine::Task<void> PlayAsync(BattleContext& context, Engine::CancellationToken token) override;
        void DeInitializeBattle(BattleContext& context) override;
        void OnUpdate() override;

    private:
        void Subscribe();
        void Unsubscribe();
        bool PlayFinished(const Engine::CancellationToken& token) const;
        static Engine::Task<void> PlayLoop(std::shared_ptr<PlayerInputStateMachineBrain> self,
                                           Engine::CancellationToken token);

        void OnCellCLicked(Grid::Cell* cell);
        void OnUnitClicked(IUnit* unit);
        void OnSpellClicked(const ::Scripts::Runtime::Spells::DynamicHeroSpell* spell);
        void OnUnitPass();
        void OnUnitSkip();
        void OnCancel();
        bool Suppressed() const;

        Engine::Logger Log;
        int m_PlayerNumber = 0;
        BattleContext* m_BattleContext = nullptr;
        std::unique_ptr<StateMachine> m_PlayerInputStateMachine;
        std::shared_ptr<UnitTurnContext> m_TurnContext;
        std::shared_ptr<InputContext> m_InputContext;
        std::vector<std::shared_ptr<InputStateBase>> m_States;
        WaitingForInputState* m_InputStateState = nullptr;
        GridCleanupInputState* m_CleanupState = nullptr;
        UnitTurnFinishedInputState* m_TurnFinishedState = nullptr;
        bool m_Finished = false;
        bool m_Subscribed = false;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
