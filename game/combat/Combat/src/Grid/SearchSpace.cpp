#include "game/Combat/Grid/SearchSpace.h"

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    void SearchSpace::Begin(size_t nodes, size_t instances)
    {
        if (++m_Generation == 0)
        {
            // Stamps from the last round of the counter would read as set again. (Relaxed is
            // only read once Reach has cleared it.)
            for (NodeMark& mark : m_Nodes)
                mark.Stamp = 0;
            for (PriorityMark& mark : m_Priorities)
                mark.Stamp = 0;
            m_Generation = 1;
        }
        if (m_Nodes.size() < nodes)
            m_Nodes.resize(nodes);
        if (m_Priorities.size() < instances)
            m_Priorities.resize(instances);
        m_Order.clear();
        m_Order.reserve(nodes);
        Frontier.Clear();
        Queue.clear();
        Head = 0;
    }

    SearchSpace& SearchSpace::ForThisThread()
    {
        thread_local SearchSpace space;
        return space;
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
