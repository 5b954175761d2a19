#pragma once

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    // A node the path finders can measure; the distance is their heuristic.
    class IGraphNode
    {
    public:
        virtual ~IGraphNode() = default;
        virtual int GetDistance(const IGraphNode* other) const = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
