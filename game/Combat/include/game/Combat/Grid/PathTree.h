#pragma once

#include "game/Combat/Grid/GraphEdges.h"

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    namespace detail
    {
        // Costs that wrap around can lower a node below its own predecessor's; a walk back
        // would then never reach the origin (it used to run until memory ran out).
        [[noreturn]] inline void ThrowPathLoop()
        {
            throw std::length_error("The predecessors of a path go round in a loop.");
        }
    } // namespace detail

    // Every node a search from one origin reached, in the order first reached (the origin
    // first), with its cost and the node its path comes from. The paths share their prefixes:
    // one is built only when asked for, or all of them at once in time of their summed length.
    template <typename T> class PathTree
    {
    public:
        PathTree() = default;
        PathTree(std::vector<T> nodes, std::vector<int> costs, std::vector<int> previous, std::vector<int> slotOfNode)
            : m_Nodes(std::move(nodes)), m_Costs(std::move(costs)), m_Previous(std::move(previous)),
              m_SlotOfNode(std::move(slotOfNode))
        {
        }

        size_t Count() const { return m_Nodes.size(); }

        // The node by the value that first reached it.
        const T& Node(size_t slot) const { return m_Nodes[slot]; }
        int Cost(size_t slot) const { return m_Costs[slot]; }
        // The slot the path comes from; -1 for the origin.
        int Previous(size_t slot) const { return m_Previous[slot]; }

        // The slot of a node of the searched IndexedGraph, by its number; -1 when not reached.
        int SlotOfNode(int node) const
        {
            return node >= 0 && static_cast<size_t>(node) < m_SlotOfNode.size()
                       ? m_SlotOfNode[static_cast<size_t>(node)]
                       : -1;
        }

        // The node back to the one after the origin; empty for the origin.
        std::vector<T> PathTo(size_t slot) const
        {
            size_t length = 0;
            for (size_t at = slot; at != 0; at = static_cast<size_t>(m_Previous[at]))
                if (++length > m_Nodes.size())
                    detail::ThrowPathLoop();
            std::vector<T> path;
            path.reserve(length);
            for (size_t at = slot; at != 0; at = static_cast<size_t>(m_Previous[at]))
                path.push_back(m_Nodes[at]);
            return path;
        }

        // Every node with its path, in slot order. Each path is its predecessor's with the
        // node in front, so parents are built before their children and copied.
        OrderedMap<T, std::vector<T>> AllPaths() const
        {
            const size_t count = m_Nodes.size();
            OrderedMap<T, std::vector<T>> paths;
            paths.Reserve(count);
            for (const T& node : m_Nodes)
                paths.Set(node, {});
            if (count == 0)
                return paths;

            // Children grouped by parent: counted, then placed; afterwards end[p] closes the
            // children of p and those of p + 1 start there.
            std::vector<int> end(count, 0);
            std::vector<int> children(count);
            for (size_t slot = 1; slot < count; ++slot)
                ++end[static_cast<size_t>(m_Previous[slot])];
            for (size_t slot = 1; slot < count; ++slot)
                end[slot] += end[slot - 1];
            for (size_t slot = count - 1; slot >= 1; --slot)
                children[static_cast<size_t>(--end[static_cast<size_t>(m_Previous[slot])])] = static_cast<int>(slot);
            // Now end[p] is where the children of p begin.

            std::vector<int> walk;
            walk.reserve(count);
            walk.push_back(0);
            const auto entries = paths.begin();
            for (size_t head = 0; head < walk.size(); ++head)
            {
                const size_t parent = static_cast<size_t>(walk[head]);
                const std::vector<T>& prefix = (entries + static_cast<std::ptrdiff_t>(parent))->second;
                const int last = parent + 1 < count ? end[parent + 1] : static_cast<int>(count - 1);
                for (int c = end[parent]; c < last; ++c)
                {
                    const int child = children[static_cast<size_t>(c)];
                    auto& [node, path] = *(entries + child);
                    path.reserve(prefix.size() + 1);
                    path.push_back(node);
                    path.insert(path.end(), prefix.begin(), prefix.end());
                    walk.push_back(child);
                }
            }
            if (walk.size() != count)
                detail::ThrowPathLoop();
            return paths;
        }

    private:
        std::vector<T> m_Nodes;
        std::vector<int> m_Costs;
        std::vector<int> m_Previous;
        std::vector<int> m_SlotOfNode;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
