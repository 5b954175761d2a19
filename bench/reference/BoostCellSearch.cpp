/*
 * Copies a grid's cell graph into a Boost adjacency list once, then answers path and reachability
 * queries on it with A*. The constructor gives each cell a vertex number, and both queries
 * translate their cells through that numbering before searching. Each query allocates its own
 * predecessor and distance arrays, so searches leave the stored graph unchanged, and the answer is
 * read back from the predecessors.
 */
#include "BoostCellSearch.h"

#include "BoostGoalVisitor.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <unordered_map>
#include <vector>

namespace Bench
{
    namespace
    {
        using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                                 boost::property<boost::edge_weight_t, int>>;
        using Vertex = boost::graph_traits<BoostGraph>::vertex_descriptor;
        using Cell = BoostCellSearch::Cell;

        // The hex distance between two vertices (the same heuristic as ours), or none. It
        // holds the cells by pointer: Boost copies its heuristic as it goes.
        class HexHeuristic : public boost::astar_heuristic<BoostGraph, int>
        {
        public:
            HexHeuristic(const std::vector<Cell*>& cells, Cell* goal) : m_Goal(goal), m_Cells(&cells) {}
            int operator()(Vertex vertex) const
            {
                // A zero estimate for every vertex turns A* into a plain Dijkstra search, which
                // ReachableCount relies on.
                return m_Goal == nullptr ? 0 : m_Goal->GetDistance((*m_Cells)[vertex]);
            }

        private:
            Cell* m_Goal;
            const std::vector<Cell*>* m_Cells;
        };
    } // namespace

    struct BoostCellSearch::Graph
    {
        // Index and Vertices are inverses: Vertices[Index.at(cell)] == cell, and the same number
        // is the Boost vertex.
        std::unordered_map<Cell*, Vertex> Index;
        std::vector<Cell*> Vertices;
        BoostGraph Boost;
    };

    BoostCellSearch::BoostCellSearch(const External_Assets::HexCombat::Scripts::Core::Grid::GraphEdges<Cell*>& edges)
        : m_Graph(std::make_unique<Graph>())
    {
        for (const auto& [cell, inner] : edges)
        {
            // The size is read before the push, so it is the position the cell is about to take.
            m_Graph->Index.emplace(cell, m_Graph->Vertices.size());
            m_Graph->Vertices.push_back(cell);
        }
        m_Graph->Boost = BoostGraph(m_Graph->Vertices.size());
        // A second pass, because an arc may lead to a cell listed later; a target that is not
        // itself a key of the edges makes at() throw std::out_of_range.
        for (const auto& [cell, inner] : edges)
            for (const auto& [next, cost] : inner)
                if (next != cell)
                    boost::add_edge(m_Graph->Index.at(cell), m_Graph->Index.at(next), cost, m_Graph->Boost);
    }

    // Defaulted here, where Graph is complete, as unique_ptr needs to delete it.
    BoostCellSearch::~BoostCellSearch() = default;

    size_t BoostCellSearch::PathLength(Cell* from, Cell* to) const
    {
        const BoostGraph& graph = m_Graph->Boost;
        const Vertex start = m_Graph->Index.at(from);
        const Vertex goal = m_Graph->Index.at(to);
        std::vector<Vertex> predecessors(boost::num_vertices(graph));
        std::vector<int> distances(boost::num_vertices(graph));
        try
        {
            boost::astar_search(graph, start, HexHeuristic(m_Graph->Vertices, to),
                                boost::predecessor_map(predecessors.data())
                                    .distance_map(distances.data())
                                    .visitor(GoalVisitor<BoostGraph>(goal)));
        }
        catch (const FoundGoal&)
        {
        }
        size_t length = 0;
        // Counts arcs, not their cost, walking back from the goal: with start 0, predecessors[5] =
        // 3 and predecessors[3] = 0 give 2. Boost first makes every vertex its own predecessor, so
        // an unreached goal stops at once with 0.
        for (Vertex at = goal; at != start && predecessors[at] != at; at = predecessors[at])
            ++length;
        return length;
    }

    size_t BoostCellSearch::ReachableCount(Cell* from) const
    {
        const BoostGraph& graph = m_Graph->Boost;
        const Vertex start = m_Graph->Index.at(from);
        std::vector<Vertex> predecessors(boost::num_vertices(graph));
        std::vector<int> distances(boost::num_vertices(graph));
        boost::astar_search(graph, start, HexHeuristic(m_Graph->Vertices, nullptr),
                            boost::predecessor_map(predecessors.data())
                                .distance_map(distances.data())
                                .visitor(boost::default_astar_visitor()));
        size_t reached = 0;
        // The start also stays its own predecessor, hence the extra test: from start 0,
        // predecessors {0, 0, 1, 3} count 3, leaving out vertex 3.
        for (Vertex v = 0; v < predecessors.size(); ++v)
            if (predecessors[v] != v || v == start)
                ++reached;
        return reached;
    }
} // namespace Bench
