#pragma once

#include "engine/log/Logger.h"
#include "game/AI/Brains/ActivationCache.h"
#include "game/AI/Brains/DecisionDraws.h"
#include "game/Combat/IPlayerBrain.h"
#include "game/Combat/WatchedUnit.h"

#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnit;
    struct UnitDiedEventArgs;
    namespace Grid
    {
        class Cell;
    }
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::AI::Power
{
    class IPowerCalculatorService;
}

namespace Scripts::AI::Brains
{
    // The common base of the scripted brains: the side it plays, the running battle, the
    // check that a handed unit is its own, the search for where a unit should walk to come
    // into attack range, and the walk itself.
    class BaseAiPlayerBrain : public External_Assets::HexCombat::Scripts::Core::IPlayerBrain, public DecisionSource
    {
    public:
        using IUnit = External_Assets::HexCombat::Scripts::Core::IUnit;
        using Cell = External_Assets::HexCombat::Scripts::Core::Grid::Cell;
        using BattleContext = External_Assets::HexCombat::Scripts::Core::BattleContext;
        using CellList = std::vector<Cell*>;
        using UnitDiedArgs = External_Assets::HexCombat::Scripts::Core::UnitDiedEventArgs;

        BaseAiPlayerBrain(Power::IPowerCalculatorService* powerCalculator, int playerNumber);
        // Takes its death handler off every unit it still listens to.
        ~BaseAiPlayerBrain() override;

        int PlayerNumber() const { return m_PlayerNumber; }

        bool CanBeStopped() const override { return !m_ActionInProgress; }
        void SetPlayer(int playerNumber) override { m_PlayerNumber = playerNumber; }
        void InitializeBattle(BattleContext& battleContext) override;
        // Drops the battle and every death subscription still held.
        void DeInitializeBattle(BattleContext& battleContext) override;
        void OnUpdate() override {}

        // The current playing unit when it is of this side (listening to its death), else
        // null with an error line.
        IUnit* SetupPlayingUnit(BattleContext& battleContext);
        // Where to try to walk, best first: the attack cells within the movement points less
        // `reduceDistance`, nearest first, then every reachable cell by its distance to the
        // closest attack cell. Empty when the unit cannot move or nobody can be attacked.
        CellList GetPotentialMoveDestinations(BattleContext& battleContext, IUnit* unit, int reduceDistance);
        // Walks to the first candidate whose path costs 1 to the movement points; stays put
        // when none does.
        Engine::Task<void> MoveToDestination(BattleContext& battleContext, IUnit* unit, CellList potentialDestinations,
                                             Engine::CancellationToken ct);
        void OnFinishPlaying(IUnit* unit);
        void Cancel(BattleContext& battleContext, IUnit* unit);
        void UnitDestroyed(IUnit* sender, const UnitDiedArgs& e);

    protected:
        // Ends the death subscriptions however a play ends (completion, failure, or a
        // cancelled play whose coroutine is dropped), and holds up the activation's cache
        // while it runs.
        class PlayScope
        {
        public:
            PlayScope(BaseAiPlayerBrain& brain, const BattleContext& battleContext)
                : m_Brain(&brain), m_Activation(brain.m_Activation, battleContext)
            {
            }
            ~PlayScope() { m_Brain->ReleaseSubscriptions(); }
            PlayScope(const PlayScope&) = delete;
            PlayScope& operator=(const PlayScope&) = delete;

        private:
            BaseAiPlayerBrain* m_Brain;
            ActivationCache::Scope m_Activation;
        };

        void ReleaseSubscriptions();
        // True when the battle is over or the token asks to stop.
        static bool ShouldStop(const BattleContext& battleContext, const Engine::CancellationToken& ct);

        bool m_ActionInProgress = false;
        BattleContext* m_BattleContext = nullptr;
        Power::IPowerCalculatorService* m_PowerCalculator = nullptr;

    private:
        void Unsubscribe(IUnit* unit);

        int m_PlayerNumber = 0;
        // Weak: a unit may go with its battle without dying first.
        std::vector<External_Assets::HexCombat::Scripts::Core::WatchedUnit> m_Subscribed;
        ActivationCache m_Activation;
        Engine::Logger m_Log;
    };
} // namespace Scripts::AI::Brains
