#pragma once

#include "engine/async/Task.h"
#include "engine/log/Logger.h"
#include "game/PlayerInput/InputStateBase.h"

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    // A move takes two taps on the same reachable cell: the first previews the path, the
    // second starts the move, which ends the unit's play.
    class UnitMovementInputState final : public InputStateBase
    {
    public:
        UnitMovementInputState(BattleContext* battleContext, std::shared_ptr<InputContext> inputContext,
                               std::shared_ptr<UnitTurnContext> turnContext);

        void OnStateEnter() override;
        void OnStateExit() override;
        void CellClicked(Input<Grid::Cell*>& cell) override;
        void UnitClicked(Input<IUnit*>& unit) override;
        void SpellClicked(Input<const ::Scripts::Runtime::Spells::DynamicHeroSpell*>& spell) override;

        // A unit was tapped and no move runs.
        bool Attack() const { return !m_Mooving && m_Attack; }

    private:
        void SetupDestination(Grid::Cell* cell);
        void CleanupPath();
        void ConfirmPath();
        static Engine::Task<void> MoveAsync(std::shared_ptr<UnitMovementInputState> self);

        Engine::Logger Log;
        Grid::Cell* m_destination = nullptr;
        CellList m_MarkedPath;
        bool m_Mooving = false;
        bool m_Attack = false;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
