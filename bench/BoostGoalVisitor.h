#pragma once

#include <boost/graph/astar_search.hpp>

// Boost's A* has no goal test: the reference searches stop by throwing when the goal is
// examined, the way its documentation shows.
struct FoundGoal
{
};

template <typename Graph> class GoalVisitor : public boost::default_astar_visitor
{
public:
    using Vertex = typename boost::graph_traits<Graph>::vertex_descriptor;

    explicit GoalVisitor(Vertex goal) : m_Goal(goal) {}
    void examine_vertex(Vertex vertex, const Graph&)
    {
        if (vertex == m_Goal)
            throw FoundGoal{};
    }

private:
    Vertex m_Goal;
};
