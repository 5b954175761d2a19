#pragma once

#include "game/Units/CombatTypes.h"

#include <vector>

namespace Scripts::Runtime::Units
{
    // What a unit's movement graph is made of: the grid's cells with their taken flags and
    // costs, and the unit's own cells, facing and size. A graph built from one state stands
    // until the state differs (a unit moved or died, an obstacle came or went); reading it
    // touches each cell once, far less than walking the graph again.
    class MovementGraphState
    {
    public:
        bool Matches(const BattleContext& battleContext, const CellList& cells, const IUnit* unit) const;
        void Take(const BattleContext& battleContext, const CellList& cells, const IUnit* unit);
        void Forget() { m_Held = false; }

    private:
        struct CellState
        {
            Cell* Which;
            int Cost;
            bool Taken;
        };

        bool m_Held = false;
        const BattleContext* m_Battle = nullptr;
        std::vector<CellState> m_Cells;
        CellList m_Occupied;
        int m_Orientation = 0;
        int m_Size = 0;
    };
} // namespace Scripts::Runtime::Units
