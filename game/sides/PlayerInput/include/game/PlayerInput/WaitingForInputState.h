#pragma once

#include "engine/log/Logger.h"
#include "game/PlayerInput/InputStateBase.h"

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    // Waits for the player's choice: marks the reachable cells and the possible targets,
    // enables the combat screen's input and tells the brain which state a tap leads to,
    // leaving the tap pending for that state.
    class WaitingForInputState final : public InputStateBase
    {
    public:
        WaitingForInputState(BattleContext* battleContext, std::shared_ptr<InputContext> inputContext,
                             std::shared_ptr<UnitTurnContext> turnContext);

        void OnStateEnter() override;
        void OnStateExit() override;
        void Tick() override;
        void CellClicked(Input<Grid::Cell*>& cell) override;
        void UnitClicked(Input<IUnit*>& unit) override;
        void SpellClicked(Input<const ::Scripts::Runtime::Spells::DynamicHeroSpell*>& spell) override;

        // A possible target was tapped.
        bool Attack() const { return m_Attack; }
        // A reachable cell was tapped.
        bool Move() const { return m_Move; }
        // An affordable spell was tapped while the side may cast.
        bool Cast() const { return m_Cast; }

    private:
        void MarkReachableCells(IUnit* unit);
        void MarkPossibleTargets(IUnit* unit);

        Engine::Logger Log;
        bool m_Attack = false;
        bool m_Move = false;
        bool m_Cast = false;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
