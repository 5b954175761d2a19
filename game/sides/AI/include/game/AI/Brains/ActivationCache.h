#pragma once

#include "game/Units/MovementGraphState.h"

#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class IUnit;
    namespace Grid
    {
        class Cell;
    }
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::AI::Brains
{
    // What the selectors and conditions of one unit's activation keep asking the battle,
    // worked out once and shared: the cells each unit can reach and the enemies of the playing
    // side. The brain playing the activation owns it and holds it up for the battle while the
    // activation runs (see Scope); an answer is worked out again when the grid under it changed
    // (a unit moved or died, an obstacle came or went) or the unit's movement points did.
    class ActivationCache
    {
    public:
        using BattleContext = External_Assets::HexCombat::Scripts::Core::BattleContext;
        using IUnit = External_Assets::HexCombat::Scripts::Core::IUnit;
        using CellList = std::vector<External_Assets::HexCombat::Scripts::Core::Grid::Cell*>;
        using UnitList = std::vector<IUnit*>;

        // The unit's reachable cells (IUnit::GetAvailableDestinations), through the cache of
        // the activation running in the battle when there is one.
        static CellList Destinations(BattleContext& battleContext, IUnit* unit);
        // The playing side's enemies (BattleContext::Enemies), the same way.
        static UnitList Enemies(const BattleContext& battleContext);

        // The cache of the activation running in the battle; none outside one.
        static ActivationCache* Of(const BattleContext& battleContext);

        void Clear();

        // Holds the cache up for the battle while it lives; clears it when it goes.
        class Scope
        {
        public:
            Scope(ActivationCache& cache, const BattleContext& battleContext);
            ~Scope();
            Scope(const Scope&) = delete;
            Scope& operator=(const Scope&) = delete;

        private:
            ActivationCache* m_Cache;
            const BattleContext* m_Battle;
        };

    private:
        struct Reach
        {
            IUnit* Unit = nullptr;
            int MovementPoints = 0;
            bool CanMove = false;
            Scripts::Runtime::Units::MovementGraphState State;
            CellList Cells;
        };

        const CellList& DestinationsOf(BattleContext& battleContext, IUnit* unit);
        const UnitList& EnemiesOf(const BattleContext& battleContext);

        std::vector<Reach> m_Reaches;
        bool m_HasEnemies = false;
        Scripts::Runtime::Units::MovementGraphState m_EnemiesState;
        IUnit* m_EnemiesPlaying = nullptr;
        UnitList m_Enemies;
    };
} // namespace Scripts::AI::Brains
