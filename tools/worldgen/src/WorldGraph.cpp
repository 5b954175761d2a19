/*
 * Keeps a graph of nodes and directed edges, and beside it the runtime data, output textures and
 * colour palette that go with it. Edges name nodes by Guid, while runtime entries name them by
 * pointer, so callers report nodes through NodeCreated and NodeRemoved to keep the two in step,
 * and the indexers create an entry on first use. GetRegionConnections crosses from the edges to
 * the runtime data to find which regions are joined. ExtractAreas and GetWalkableShape read the
 * regions shape held by Output, which must be set beforehand or they throw.
 */
#include "tools/worldgen/WorldGraph/WorldGraph.h"

#include "tools/worldgen/WorldGraph/GraphColors.h"
#include "tools/worldgen/WorldGraph/RuntimeGraphData.h"
#include "tools/worldgen/WorldGraph/WorldGraphConfig.h"

#include "engine/core/ColorHsv.h"
#include "engine/core/MathCs.h"
#include "framework/Extensions/ListExtensions.h"

#include <algorithm>
#include <stdexcept>

namespace Geodrift::WorldGraph
{
    namespace
    {
        // Picks the nodes of one concrete type by dynamic_cast and orders them by NodeId. The
        // pointers are borrowed from the shared_ptrs in the list, so they last only as long as the
        // nodes do.
        template <typename T> std::vector<T*> OfKind(const std::vector<std::shared_ptr<WorldGraphNode>>& nodes)
        {
            std::vector<T*> found;
            for (const auto& node : nodes)
                if (auto* typed = dynamic_cast<T*>(node.get()))
                    found.push_back(typed);
            // The sort is stable, so nodes that share a NodeId keep their order in the list and
            // the result is repeatable.
            std::stable_sort(found.begin(), found.end(), [](const T* a, const T* b) { return a->NodeId < b->NodeId; });
            return found;
        }

        // Returns the smallest id from 0 upwards that no node holds. Ids 0, 1 and 3 give 2; ids 0,
        // 1 and 2 give 3.
        template <typename T> int32_t FreeId(const std::vector<T*>& nodes)
        {
            const auto count = static_cast<int32_t>(nodes.size());
            for (int32_t id = 0; id < count; ++id)
                if (std::none_of(nodes.begin(), nodes.end(), [id](const T* n) { return n->NodeId == id; }))
                    return id;
            // Reached only when the ids 0 to count - 1 are all taken. That uses up every node, so
            // count itself must be free.
            return count;
        }
    } // namespace

    Engine::Color GraphColors::ToColor(Engine::Color32 color)
    {
        return Engine::Color(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    }

    Engine::Color32 GraphColors::ToColor32(Engine::Color color)
    {
        // The clamp comes before the cast because a byte would wrap: 1.2 * 255 is 306, which would
        // end up as 50. Within range, 0.25 becomes 63.75 and rounds to 64.
        const auto channel = [](float value)
        { return static_cast<uint8_t>(Engine::MathCs::RoundToInt(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
        return Engine::Color32{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    }

    // Compares the squared distance over all four channels, alpha included. The limit allows a
    // distance of about 0.00001, enough for float rounding, while a single step of an 8-bit
    // channel is about 0.0039 and still counts as a different colour.
    bool GraphColors::Equal(const Engine::Color& a, const Engine::Color& b)
    {
        const float dr = a.r - b.r;
        const float dg = a.g - b.g;
        const float db = a.b - b.b;
        const float da = a.a - b.a;
        return dr * dr + dg * dg + db * db + da * da < 1e-10f;
    }

    std::vector<RegionGraphNode*> WorldGraph::Regions() const
    {
        return OfKind<RegionGraphNode>(Nodes);
    }

    std::vector<ConnectionGraphNode*> WorldGraph::Connections() const
    {
        return OfKind<ConnectionGraphNode>(Nodes);
    }

    // Regions and connections are numbered apart, so a region and a connection may hold the same
    // NodeId. Only the Guid tells nodes of both kinds from each other.
    int32_t WorldGraph::GetNewRegionNodeId() const
    {
        return FreeId(Regions());
    }

    int32_t WorldGraph::GetNewConnectionNodeId() const
    {
        return FreeId(Connections());
    }

    // Stores the two Guids and not the nodes. The edge runs one way, and repeated calls store
    // repeated edges.
    void WorldGraph::AddEdge(const WorldGraphNode& from, const WorldGraphNode& to)
    {
        m_NodeConnections.emplace_back(from.Guid, to.Guid);
    }

    void WorldGraph::RemoveEdge(const WorldGraphNode& from, const WorldGraphNode& to)
    {
        // Drops every copy of the edge in this direction; an edge from to back to from stays.
        std::erase_if(m_NodeConnections,
                      [&](const NodeConnection& edge) { return edge.From == from.Guid && edge.To == to.Guid; });
    }

    // Gives the outgoing edges only, in the order they were added. GetRegionConnections relies on
    // that order when it follows the first edge of a connection.
    std::vector<NodeConnection> WorldGraph::GetConnections(const WorldGraphNode& node) const
    {
        std::vector<NodeConnection> outgoing;
        for (const auto& edge : m_NodeConnections)
            if (edge.From == node.Guid)
                outgoing.push_back(edge);
        return outgoing;
    }

    // The graph keeps ownership of the returned node. An unknown Guid gives nullptr, which callers
    // have to test for.
    WorldGraphNode* WorldGraph::GetNode(const std::string& guid) const
    {
        for (const auto& node : Nodes)
            if (node->Guid == guid)
                return node.get();
        return nullptr;
    }

    // The id is matched against the Guid, not against NodeId. A connection's Guid gives nullptr,
    // as only regions are searched.
    RegionGraphNode* WorldGraph::GetRegionNode(const std::string& id) const
    {
        for (auto* region : Regions())
            if (region->Guid == id)
                return region;
        return nullptr;
    }

    // Finds the node by address and does nothing when it is not in the list. The erase may release
    // the last owner, so work that still reads the node, such as NodeRemoved, has to come first.
    // The edge list is not touched.
    void WorldGraph::RemoveNode(const WorldGraphNode* node)
    {
        const auto found = std::find_if(Nodes.begin(), Nodes.end(), [node](const auto& n) { return n.get() == node; });
        if (found != Nodes.end())
            Nodes.erase(found);
    }

    void OutputData::Raise(const std::string& propertyName, PropertyChangeType changeType)
    {
        PropertyChanged.Invoke(this, OutputPropertyChangedEventArgs(propertyName, changeType));
    }

    // The new texture is stored before the event is raised, so a handler that reads the property
    // sees the new value. The other setters keep the same order.
    void OutputData::SetRegionsShape(Texture value)
    {
        m_RegionsShape = std::move(value);
        Raise("RegionsShape", PropertyChangeType::HardChange);
    }

    void OutputData::SetBiomeShape(Texture value)
    {
        m_BiomeShape = std::move(value);
        Raise("BiomeShape", PropertyChangeType::HardChange);
    }

    void OutputData::SetBasicLandTypesMap(Texture value)
    {
        m_BasicLandTypesMap = std::move(value);
        Raise("BasicLandTypesMap", PropertyChangeType::HardChange);
    }

    void OutputData::SetRoadsShape(Texture value)
    {
        m_RoadsShape = std::move(value);
        Raise("RoadsShape", PropertyChangeType::HardChange);
    }

    void OutputData::SetWallsShape(Texture value)
    {
        m_WallsShape = std::move(value);
        Raise("WallsShape", PropertyChangeType::HardChange);
    }

    void OutputData::SetPlacementsShape(Texture value)
    {
        m_PlacementsShape = std::move(value);
        Raise("PlacementsShape", PropertyChangeType::HardChange);
    }

    // Writes the same field under the same property name as SetRegionsShape and differs only in
    // the change type, by which handlers can tell the two apart.
    void OutputData::SetRegionShapeSoft(Texture texture)
    {
        m_RegionsShape = std::move(texture);
        Raise("RegionsShape", PropertyChangeType::SoftChange);
    }

    // Stores a texture by property name and raises nothing. NotifyPropertyChanged can announce the
    // change afterwards, so several textures can be put in place before any handler runs. The
    // names are the same strings the setters raise.
    void OutputData::SetPropertyWithoutNotify(const std::string& propertyName, Texture texture)
    {
        if (propertyName == "PlacementsShape")
            m_PlacementsShape = std::move(texture);
        else if (propertyName == "BiomeShape")
            m_BiomeShape = std::move(texture);
        else if (propertyName == "RegionsShape")
            m_RegionsShape = std::move(texture);
        else if (propertyName == "BasicLandTypesMap")
            m_BasicLandTypesMap = std::move(texture);
    }

    void OutputData::NotifyPropertyChanged(const std::string& propertyName)
    {
        Raise(propertyName, PropertyChangeType::HardChange);
    }

    // Looks the node up by address and adds a blank entry when there is none, so a read can make
    // the list grow. Entries live on the heap behind shared_ptrs, so a returned reference stays
    // valid when later lookups append to the list.
    RegionRuntimeData& RuntimeGraphData::operator[](const RegionGraphNode* node)
    {
        for (auto& entry : Input.RegionData)
            if (entry->Node == node)
                return *entry;
        auto entry = std::make_shared<RegionRuntimeData>();
        entry->Node = node;
        Input.RegionData.push_back(entry);
        return *entry;
    }

    // Works as the region indexer does, on the list of connection entries.
    ConnectionRuntimeData& RuntimeGraphData::operator[](const ConnectionGraphNode* node)
    {
        for (auto& entry : Input.ConnectionData)
            if (entry->Node == node)
                return *entry;
        auto entry = std::make_shared<ConnectionRuntimeData>();
        entry->Node = node;
        Input.ConnectionData.push_back(entry);
        return *entry;
    }

    // An existing entry is overwritten in place, so references taken earlier through the indexer
    // see the new values. The value is stored whole, its Node included, so value.Node has to equal
    // node for later lookups to find it.
    void RuntimeGraphData::Set(const RegionGraphNode* node, const RegionRuntimeData& value)
    {
        for (auto& entry : Input.RegionData)
            if (entry->Node == node)
            {
                *entry = value;
                return;
            }
        Input.RegionData.push_back(std::make_shared<RegionRuntimeData>(value));
    }

    void RuntimeGraphData::Set(const ConnectionGraphNode* node, const ConnectionRuntimeData& value)
    {
        for (auto& entry : Input.ConnectionData)
            if (entry->Node == node)
            {
                *entry = value;
                return;
            }
        Input.ConnectionData.push_back(std::make_shared<ConnectionRuntimeData>(value));
    }

    // Sorts the pixels of the regions shape into one area per region by colour. The areas come out
    // in the order of regionNodes, whatever the order of the entries, and a region without pixels
    // still gets an empty area so that indices keep matching.
    std::vector<MapGraph::Area> RuntimeGraphData::ExtractAreas(const std::vector<RegionGraphNode*>& regionNodes) const
    {
        const auto& shape = Output.RegionsShape();
        if (shape == nullptr)
            throw std::logic_error("The regions shape is not set.");
        std::vector<const RegionRuntimeData*> entries;
        for (size_t i = 0; i < Input.RegionData.size(); ++i)
        {
            // The loop runs once for each entry, so regionNodes needs at least that many nodes,
            // none of them null. Nodes beyond that number are not looked at.
            if (i >= regionNodes.size() || regionNodes[i] == nullptr)
                throw std::logic_error("There are fewer region nodes than region entries.");
            const RegionRuntimeData* entry = nullptr;
            // Matches by NodeId and not by address, so the nodes passed in may be other objects
            // than those the entries point to, provided the ids agree.
            for (const auto& candidate : Input.RegionData)
                if (candidate->Node != nullptr && candidate->Node->NodeId == regionNodes[i]->NodeId)
                {
                    entry = candidate.get();
                    break;
                }
            if (entry == nullptr)
                throw std::logic_error("The region node " + regionNodes[i]->Guid + " has no entry.");
            entries.push_back(entry);
        }
        std::vector<std::vector<Engine::Vector2Int>> cells(entries.size());
        // Walks column by column, so the cells of an area are ordered by x and then by y.
        for (int32_t x = 0; x < shape->Width(); ++x)
            for (int32_t y = 0; y < shape->Height(); ++y)
            {
                const auto pixel = GraphColors::ToColor(shape->Pixel(x, y));
                // The first entry with the pixel's colour takes the cell. Regions therefore need
                // distinct colours: with two of the same colour the earlier one gets all the
                // cells. A pixel that matches no region, such as background, is left out.
                for (size_t i = 0; i < entries.size(); ++i)
                    if (GraphColors::Equal(GraphColors::ToColor(entries[i]->Node->Color), pixel))
                    {
                        cells[i].emplace_back(x, y);
                        break;
                    }
            }
        std::vector<MapGraph::Area> areas;
        for (const auto& list : cells)
            areas.emplace_back(list);
        return areas;
    }

    void RuntimeGraphData::RemoveModuleData(const std::shared_ptr<void>& asset)
    {
        const auto found = std::find(ModuleData.begin(), ModuleData.end(), asset);
        if (found != ModuleData.end())
            ModuleData.erase(found);
    }

    // Builds a new image in which region pixels take one walkable colour and opaque black becomes
    // fully transparent. The stored shape is not changed.
    Texture RuntimeGraphData::GetWalkableShape(std::optional<Engine::Color> color, float alpha) const
    {
        const auto& shape = Output.RegionsShape();
        if (shape == nullptr)
            throw std::logic_error("The regions shape is not set.");
        // A colour passed in is used as it stands, its own alpha included. The alpha argument
        // counts only for the fallback, which is the setup's walkable colour, or white when there
        // is no setup.
        Engine::Color walkable = color ? *color : (Setup ? Setup->LandTypeWalkableColor : Engine::Color::White());
        if (!color)
            walkable.a = alpha;
        auto result = std::make_shared<Engine::Render::PixelImage>(shape->Width(), shape->Height());
        const Engine::Color black(0.0f, 0.0f, 0.0f, 1.0f);
        for (int32_t y = 0; y < shape->Height(); ++y)
            for (int32_t x = 0; x < shape->Width(); ++x)
            {
                // Alpha is part of the comparison, so a transparent black pixel is not treated as
                // black here and turns walkable.
                const bool isBlack = GraphColors::Equal(GraphColors::ToColor(shape->Pixel(x, y)), black);
                result->SetPixel(x, y, isBlack ? Engine::Color32{0, 0, 0, 0} : GraphColors::ToColor32(walkable));
            }
        return result;
    }

    // Appends a blank entry without looking for an existing one, so it should be called once for
    // each node. A node that is neither a region nor a connection is ignored.
    void WorldGraphScene::NodeCreated(const WorldGraphNode* node)
    {
        if (const auto* region = dynamic_cast<const RegionGraphNode*>(node))
        {
            auto entry = std::make_shared<RegionRuntimeData>();
            entry->Node = region;
            RuntimeData.Input.RegionData.push_back(entry);
        }
        else if (const auto* connection = dynamic_cast<const ConnectionGraphNode*>(node))
        {
            auto entry = std::make_shared<ConnectionRuntimeData>();
            entry->Node = connection;
            RuntimeData.Input.ConnectionData.push_back(entry);
        }
    }

    // The node must still be alive, as its type is read by dynamic_cast.
    void WorldGraphScene::NodeRemoved(const WorldGraphNode* node)
    {
        if (const auto* region = dynamic_cast<const RegionGraphNode*>(node))
        {
            // The indexer creates an entry when there is none, and the next line erases it again,
            // so removing an unknown node leaves the list as it was.
            auto* entry = &RuntimeData[region];
            std::erase_if(RuntimeData.Input.RegionData, [entry](const auto& e) { return e.get() == entry; });
        }
        else if (const auto* connection = dynamic_cast<const ConnectionGraphNode*>(node))
        {
            auto* entry = &RuntimeData[connection];
            std::erase_if(RuntimeData.Input.ConnectionData, [entry](const auto& e) { return e.get() == entry; });
        }
    }

    // Follows each outgoing edge through any connection nodes to the node behind them. With A to
    // c1, c1 to c2 and c2 to B, asking for A gives one result: from A to B with the data of c2,
    // the last connection passed. A direct edge from A to B gives a null connection.
    std::vector<RegionConnection> WorldGraphScene::GetRegionConnections(const RegionGraphNode* regionNode)
    {
        std::vector<RegionConnection> found;
        if (Graph == nullptr || regionNode == nullptr)
            return found;
        for (const auto& edge : Graph->GetConnections(*regionNode))
        {
            WorldGraphNode* node = Graph->GetNode(edge.To);
            ConnectionRuntimeData* connection = nullptr;
            std::vector<const WorldGraphNode*> passed;
            // The cast yields null for a region and for a null node alike, so the walk ends at the
            // first node that is not a connection or when an edge names no node.
            while (auto* connectionNode = dynamic_cast<ConnectionGraphNode*>(node))
            {
                // A chain that loops would be followed for ever.
                if (std::find(passed.begin(), passed.end(), connectionNode) != passed.end())
                    throw std::logic_error("The chain of connections from " + regionNode->Guid +
                                           " comes back to the connection " + connectionNode->Guid + ".");
                passed.push_back(connectionNode);
                connection = &RuntimeData[connectionNode];
                const auto next = Graph->GetConnections(*connectionNode);
                if (next.empty())
                    throw std::logic_error("The connection " + connectionNode->Guid + " has no outgoing edge.");
                // Only the first outgoing edge is followed, so a connection leads to a single
                // target and its further edges play no part.
                node = Graph->GetNode(next.front().To);
            }
            // The target region is null when the chain ended at a missing node, so callers have to
            // check it.
            found.push_back(RegionConnection{regionNode, dynamic_cast<RegionGraphNode*>(node), connection});
        }
        return found;
    }

    void WorldGraphConfig::GenerateDistinctColors(int32_t numberOfColors, int32_t numberOfSaturations,
                                                  int32_t numberOfValues,
                                                  Korvel::Framework::Core::Randomization::IRandom* random)
    {
        std::vector<float> hues;
        // The hues split the colour circle evenly: four colours give 0, 0.25, 0.5 and 0.75. The
        // value 1 is left out because it is the same hue as 0. Both operands are cast, since an
        // integer division would give 0 each time.
        for (int32_t i = 0; i < numberOfColors; ++i)
            hues.push_back(static_cast<float>(i) / static_cast<float>(numberOfColors));
        // Shuffled once, before the palette is built, so every block of equal saturation and value
        // repeats the same hue order. The first block has full saturation and value.
        hues = Korvel::Framework::Core::Extensions::ListExtensions::Shuffle(hues, random);
        std::vector<Engine::Color> palette;
        for (int32_t i = 0; i < numberOfSaturations - 1; ++i)
            for (int32_t j = 0; j < numberOfValues - 1; ++j)
                for (const float hue : hues)
                {
                    const float saturation = 1.0f - static_cast<float>(i) / static_cast<float>(numberOfSaturations);
                    const float value = 1.0f - static_cast<float>(j) / static_cast<float>(numberOfValues);
                    palette.push_back(Engine::ColorHsv::HSVToRGB(hue, saturation, value));
                }
        RegionPalette = std::move(palette);
    }
} // namespace Geodrift::WorldGraph
