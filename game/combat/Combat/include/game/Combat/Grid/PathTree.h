#pragma once

#include <cstddef>
#include <memory>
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

        // What a tree holds, shared by its copies and by the paths read from it.
        template <typename T> struct TreeNodes
        {
            std::vector<T> Nodes;
            std::vector<int> Costs;
            std::vector<int> Previous;
            std::vector<int> SlotOfNode;
        };
    } // namespace detail

    // Every node a search from one origin reached, in the order first reached (the origin
    // first), with its cost and the node its path comes from. The paths share their prefixes:
    // one is built only when asked for (PathMap reads them all in place). Copies share the
    // nodes, which never change.
    template <typename T> class PathTree
    {
    public:
        PathTree() : m_Tree(std::make_shared<detail::TreeNodes<T>>()) {}
        PathTree(std::vector<T> nodes, std::vector<int> costs, std::vector<int> previous, std::vector<int> slotOfNode)
            : m_Tree(std::make_shared<detail::TreeNodes<T>>(
                  detail::TreeNodes<T>{std::move(nodes), std::move(costs), std::move(previous), std::move(slotOfNode)}))
        {
        }

        size_t Count() const { return m_Tree->Nodes.size(); }

        // The node by the value that first reached it.
        const T& Node(size_t slot) const { return m_Tree->Nodes[slot]; }
        int Cost(size_t slot) const { return m_Tree->Costs[slot]; }
        // The slot the path comes from; -1 for the origin.
        int Previous(size_t slot) const { return m_Tree->Previous[slot]; }

        // The slot of a node of the searched IndexedGraph, by its number; -1 when not reached.
        int SlotOfNode(int node) const
        {
            const std::vector<int>& slots = m_Tree->SlotOfNode;
            return node >= 0 && static_cast<size_t>(node) < slots.size() ? slots[static_cast<size_t>(node)] : -1;
        }

        // The node back to the one after the origin; empty for the origin.
        std::vector<T> PathTo(size_t slot) const
        {
            const detail::TreeNodes<T>& tree = *m_Tree;
            size_t length = 0;
            for (size_t at = slot; at != 0; at = static_cast<size_t>(tree.Previous[at]))
                if (++length > tree.Nodes.size())
                    detail::ThrowPathLoop();
            std::vector<T> path;
            path.reserve(length);
            for (size_t at = slot; at != 0; at = static_cast<size_t>(tree.Previous[at]))
                path.push_back(tree.Nodes[at]);
            return path;
        }

        // The shared nodes, for the paths that read them in place.
        const std::shared_ptr<const detail::TreeNodes<T>>& Shared() const { return m_Tree; }

    private:
        std::shared_ptr<const detail::TreeNodes<T>> m_Tree;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
