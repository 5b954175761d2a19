/*
 * Records cube coordinates for cells and works out a search goal. Add makes one entry per call,
 * even for null or non-hexagon cells, so entries keep the order of the calls.
 */
#include "game/Combat/Grid/HexagonDistances.h"

#include "game/Combat/Grid/Hexagon.h"

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    void HexagonDistances::Add(const Cell* cell)
    {
        if (cell == nullptr)
            m_Values.push_back({});
        else if (const auto* hexagon = cell->AsHexagon())
            m_Values.push_back({hexagon->CubeCoord(), Kind::Hexagon});
        else
            m_Values.push_back({{}, Kind::OtherCell});
    }

    std::optional<Engine::Vector3> HexagonDistances::GoalOf(const Cell* destination)
    {
        if (const auto* hexagon = destination != nullptr ? destination->AsHexagon() : nullptr)
            return hexagon->CubeCoord();
        // Reached for null and for cells without cube coordinates.
        return std::nullopt;
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
