#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Geodrift::MapGraph
{
    // Which areas a map joins: its vertices are the areas of the list it was built for, by position;
    // each edge runs from a source area to a target area.
    struct AreaGraph
    {
        std::vector<std::pair<int32_t, int32_t>> Edges;

        // An edge either way.
        bool HasEdge(int32_t a, int32_t b) const
        {
            return std::any_of(Edges.begin(), Edges.end(),
                               [&](const auto& edge) {
                                   return (edge.first == a && edge.second == b) ||
                                          (edge.first == b && edge.second == a);
                               });
        }
    };
} // namespace Geodrift::MapGraph
