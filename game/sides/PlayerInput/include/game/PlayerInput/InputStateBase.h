#pragma once

#include "game/Combat/StateMachine.h"
#include "game/PlayerInput/InputContext.h"
#include "game/PlayerInput/UnitTurnContext.h"

#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
}

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    // An input state of the human brain. Each tick offers the pending taps to the state's
    // handlers, cell first, then unit, then spell; a handler that leaves its tap unconsumed
    // hands it to the state that ticks next. The brain owns its states through shared
    // pointers, which their detached moves, attacks and casts hold while they run.
    class InputStateBase : public IState, public std::enable_shared_from_this<InputStateBase>
    {
    public:
        InputStateBase(BattleContext* battleContext, std::shared_ptr<InputContext> inputContext,
                       std::shared_ptr<UnitTurnContext> turnContext);

        void Tick() override;
        virtual void CellClicked(Input<Grid::Cell*>& cell);
        virtual void UnitClicked(Input<IUnit*>& unit);
        virtual void SpellClicked(Input<const ::Scripts::Runtime::Spells::DynamicHeroSpell*>& spell);

    protected:
        // No more input and the play is over: the brain passes through the clean-up.
        void FinishInput();
        // Takes the reachable-cell and possible-target marks away and empties both lists.
        void CleanGrid();
        IUnit* PlayingUnit() const;
        // The grid's cells; empty without a grid.
        const CellList& GridCells() const;
        bool InRange(const Grid::Cell* cell) const;

        BattleContext* m_BattleContext;
        std::shared_ptr<UnitTurnContext> m_TurnContext;
        std::shared_ptr<InputContext> m_InputContext;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
