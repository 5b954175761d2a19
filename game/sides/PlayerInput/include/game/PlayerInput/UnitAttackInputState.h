#pragma once

#include "engine/async/Task.h"
#include "engine/log/Logger.h"
#include "game/PlayerInput/InputStateBase.h"

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    // An attack takes two taps: the first on a possible target selects it and shows the
    // damage preview and the attack positions; the second, on the same target or on one of
    // the attack positions, starts the attack, which ends the unit's play.
    class UnitAttackInputState final : public InputStateBase
    {
    public:
        UnitAttackInputState(BattleContext* battleContext, std::shared_ptr<InputContext> inputContext,
                             std::shared_ptr<UnitTurnContext> turnContext);

        void OnStateEnter() override;
        void OnStateExit() override;
        void CellClicked(Input<Grid::Cell*>& cell) override;
        void UnitClicked(Input<IUnit*>& unit) override;
        void SpellClicked(Input<const ::Scripts::Runtime::Spells::DynamicHeroSpell*>& spell) override;

    private:
        void TargetUnit(IUnit* target);
        void CleanupTarget();
        void AttackTarget();
        static Engine::Task<void> AttackAsync(std::shared_ptr<UnitAttackInputState> self, IUnit* unit, IUnit* target,
                                              Grid::Cell* attackPosition, CellList attackPositions);
        // Moves first when the unit cannot strike from where it stands or a position was tapped.
        static Engine::Task<void> AttackTargetAsync(BattleContext& battle, IUnit* unit, IUnit* target,
                                                    Grid::Cell* attackPosition, CellList attackPositions,
                                                    Engine::CancellationToken token, Engine::Logger log);

        Engine::Logger Log;
        CellList m_Attackpositions;
        Grid::Cell* m_AttackPosition = nullptr;
        IUnit* m_Target = nullptr;
        bool m_Attacking = false;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
