/*
 * Builds a grid path graph whose walkable cells and links follow the tiles of the tilemap on the
 * same object. Generate adds and scans the graph, then goes over its nodes to block cells without
 * a tile and to set the links between neighbours. The graphs it made are remembered, so that
 * OnDestroy can take them out of the shared path graphs again.
 */
#include "game/Map/NavigationGraphGenerator.h"

#include "engine/core/SceneObject.h"
#include "engine/world2d/PathGraphs.h"
#include "engine/world2d/Tilemap.h"
#include "framework/Logging/LoggingConfiguration.h"

namespace Scripts::Runtime::Map
{
    // The second number is the link index given to SetConnectionInternal, so each offset must stay
    // with its number: 0 to 3 are the straight neighbours, 4 to 7 the diagonal ones.
    const std::array<DirectionCheck, 8> NavigationGraphGenerator::Directions{{
        {{0, -1}, 0},
        {{1, 0}, 1},
        {{0, 1}, 2},
        {{-1, 0}, 3},
        {{1, -1}, 4},
        {{1, 1}, 5},
        {{-1, 1}, 6},
        {{-1, -1}, 7},
    }};

    void NavigationGraphGenerator::OnDestroy()
    {
        // The shared graphs may be gone already at teardown; then the remembered pointers are just
        // dropped.
        if (auto* graphs = Engine::World2D::PathGraphs::Find())
            for (const Engine::World2D::GridGraph* graph : *m_Generated)
                graphs->RemoveGraph(graph);
        m_Generated->clear();
    }

    Engine::World2D::GridGraph* NavigationGraphGenerator::Generate()
    {
        const Engine::World2D::Tilemap* tilemap = GetComponent<Engine::World2D::Tilemap>();
        if (tilemap == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<NavigationGraphGenerator>().Error(
                "The navigation graph needs a tilemap on '{}'.", Owner() != nullptr ? Owner()->Name() : "");
            return nullptr;
        }
        auto& graphs = Engine::World2D::PathGraphs::Current();
        graphs.Scan();
        Engine::World2D::GridGraph& graph = graphs.AddGridGraph();
        m_Generated->push_back(&graph);
        graph.Collision.Use = true;
        graph.Collision.Diameter = CollisionDiameter;
        graph.SetDimensions(Width, Depth, NodeSize);
        graph.SetCenter(Owner()->GetTransform()->Position());
        graph.Scan();

        // Grid cells count from 0 while tiles are centred on the origin: with a Width of 10, x = 0
        // is tile -5 and x = 9 is tile 4. The grid's z becomes the tile's y.
        const auto tileOf = [](int x, int z) { return Engine::Vector3Int(x - Width / 2, z - Depth / 2, 0); };
        for (int z = 0; z < Depth; ++z)
            for (int x = 0; x < Width; ++x)
            {
                Engine::World2D::GridNode& node = *graph.GetNode(x, z);
                // Neighbours lose their link to this empty cell in their own turn, through the
                // HasTile test below.
                if (!tilemap->HasTile(tileOf(x, z)))
                {
                    node.ResetConnectionsInternal();
                    node.Walkable = false;
                    continue;
                }
                for (const DirectionCheck& check : Directions)
                {
                    // The bound test is on the neighbour's grid coordinates, so cells on the
                    // negative-tile half of the map are cut like the others.
                    const int nx = x + check.DirectionVec.x;
                    const int nz = z + check.DirectionVec.y;
                    if (nx < 0 || nz < 0 || nx >= Width || nz >= Depth)
                        continue;
                    // The neighbour's tile alone decides the link, replacing what the scan set; a
                    // diagonal link does not depend on the two cells beside it.
                    node.SetConnectionInternal(check.Dir, tilemap->HasTile(tileOf(nx, nz)));
                }
            }
        return &graph;
    }
} // namespace Scripts::Runtime::Map
