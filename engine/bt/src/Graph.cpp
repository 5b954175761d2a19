/*
 * Turns JSON into a checked graph and builds node trees from it on request. Text or a file goes
 * through Parse, which reads the variables and then builds the whole tree once, only to find
 * errors, before it hands the graph out. Building is recursive: a NodeSource wraps one JSON node
 * and looks its kind up in the type registry, and the builder found there calls back into the
 * source for children and parameters. BuildRoot keeps nothing of what it builds, so each call
 * gives a separate tree with its own run state.
 */
#include "engine/bt/Graph.h"

#include <fstream>
#include <sstream>

namespace Engine::Bt
{
    namespace
    {
        // Falls back from "name" to "kind" to "?", so an error can still point at a malformed
        // node: {"kind": "Hold"} is called "Hold".
        std::string NameOf(const GraphJson& json)
        {
            if (json.is_object())
            {
                if (auto name = json.find("name"); name != json.end() && name->is_string())
                    return name->get<std::string>();
                if (auto kind = json.find("kind"); kind != json.end() && kind->is_string())
                    return kind->get<std::string>();
            }
            return "?";
        }

        [[noreturn]] void FailIn(const std::string& file, const std::string& node, std::string_view message)
        {
            throw GraphLoadError(file + ": node \"" + node + "\": " + std::string(message));
        }

        std::vector<std::unique_ptr<Node>> BuildChildren(const NodeSource& source)
        {
            // An empty array is accepted and gives a composite without children; a missing one is
            // an error. source.Build may come back here for a nested composite, so a tree is built
            // depth first, in file order.
            const auto children = source.Json().find("children");
            if (children == source.Json().end() || !children->is_array())
                source.Fail("a composite needs a \"children\" array");
            std::vector<std::unique_ptr<Node>> nodes;
            for (const GraphJson& child : *children)
                nodes.push_back(source.Build(child));
            return nodes;
        }

        // Like the two types after it, empty: it only gives the registry a distinct type to attach
        // a NodeKind to.
        struct SequenceKind
        {
        };
        struct SelectorKind
        {
        };
        struct SubTreeKind
        {
        };
    } // namespace

    void RegisterBuiltInNodeKinds()
    {
        using Engine::Reflect::TypeRegistry;
        // SubTree is attached last, so finding it means the other two are there as well.
        // NodeSource::Build relies on this early return, as it calls in for each node.
        if (TypeRegistry::Find<NodeKind>("SubTree"))
            return;
        TypeRegistry::Register<SequenceKind>("Sequence", TypeRegistry::WithoutFieldJson);
        TypeRegistry::Attach<SequenceKind>(NodeKind{[](const NodeSource& source) -> std::unique_ptr<Node> {
            return std::make_unique<Sequence>(source.NodeName(), BuildChildren(source));
        }});
        TypeRegistry::Register<SelectorKind>("Selector", TypeRegistry::WithoutFieldJson);
        TypeRegistry::Attach<SelectorKind>(NodeKind{[](const NodeSource& source) -> std::unique_ptr<Node> {
            return std::make_unique<Selector>(source.NodeName(), BuildChildren(source));
        }});
        TypeRegistry::Register<SubTreeKind>("SubTree", TypeRegistry::WithoutFieldJson);
        TypeRegistry::Attach<SubTreeKind>(
            NodeKind{[](const NodeSource& source) -> std::unique_ptr<Node>
                     {
                         // An inline tree is parsed under the same file name, so an error deep
                         // inside it still names the file it stands in.
                         auto tree = source.Read<GraphRef>("tree", [](const GraphJson& value, const NodeSource& from)
                                                           { return Graph::Parse(value, from.Owner().File()); });
                         if (tree.IsBound())
                         {
                             // Only a name this graph declares can be checked now. An undeclared
                             // one passes, since the blackboard may get it from elsewhere, and is
                             // looked up at each tick.
                             const Graph::Variable* declared = source.Owner().FindVariable(tree.BoundName());
                             if (declared != nullptr && *declared->Type != typeid(GraphRef))
                                 source.Fail("parameter \"tree\" is bound to \"" + tree.BoundName() +
                                             "\", which is not a graph");
                         }
                         return std::make_unique<SubTreeNode>(source.NodeName(), std::move(tree));
                     }});
    }

    // m_Name is worked out before the checks so that their errors can name the node.
    NodeSource::NodeSource(const GraphJson& json, const Graph& graph)
        : m_Json(json), m_Graph(graph), m_Name(NameOf(json))
    {
        if (!json.is_object())
            FailIn(graph.File(), m_Name, "a node is not a JSON object");
        const auto kind = json.find("kind");
        if (kind == json.end() || !kind->is_string())
            FailIn(graph.File(), m_Name, "a node needs a \"kind\"");
        m_Kind = kind->get<std::string>();
    }

    void NodeSource::Fail(std::string_view message) const
    {
        FailIn(m_Graph.File(), m_Name, message);
    }

    // Hands back the object around a parameter, not its value: "Value": {"value": 3} passes, while
    // "Value": 3 is refused here.
    const GraphJson& NodeSource::Entry(std::string_view key) const
    {
        const auto parameters = m_Json.find("parameters");
        if (parameters == m_Json.end() || !parameters->is_object() || !parameters->contains(key))
            Fail("missing parameter \"" + std::string(key) + "\"");
        const GraphJson& entry = (*parameters)[std::string(key)];
        if (!entry.is_object())
            Fail("parameter \"" + std::string(key) + "\" is not an object with \"value\" or \"bind\"");
        return entry;
    }

    // Tests only that the key is present; an entry of the wrong shape still gives true and is
    // refused by Entry.
    bool NodeSource::HasParameter(std::string_view key) const
    {
        const auto parameters = m_Json.find("parameters");
        return parameters != m_Json.end() && parameters->is_object() && parameters->contains(key);
    }

    std::unique_ptr<Node> NodeSource::Build(const GraphJson& json) const
    {
        RegisterBuiltInNodeKinds();
        NodeSource child(json, m_Graph);
        using Engine::Reflect::TypeRegistry;
        // The order decides if a name has more than one role: node kinds first, then actions, then
        // conditions. A task is wrapped in a node that drives it.
        if (auto node = TypeRegistry::Find<NodeKind>(child.Kind()))
            return node->Build(child);
        if (auto action = TypeRegistry::Find<ActionTaskKind>(child.Kind()))
            return std::make_unique<ActionNode>(child.NodeName(), action->Create(child));
        if (auto condition = TypeRegistry::Find<ConditionTaskKind>(child.Kind()))
            return std::make_unique<ConditionNode>(child.NodeName(), condition->Create(child));
        child.Fail("unknown kind \"" + child.Kind() + "\"");
    }

    GraphRef Graph::Parse(const GraphJson& json, std::string file)
    {
        auto graph = std::make_shared<Graph>(Token{}, std::move(file));
        if (!json.is_object())
            FailIn(graph->m_File, "?", "a graph is not a JSON object");
        graph->m_Json = json;
        graph->m_Name = json.value("name", std::string());
        if (!json.contains("root"))
            FailIn(graph->m_File, graph->m_Name, "a graph needs a \"root\" node");
        // Variables come first because the SubTree builder asks FindVariable about them while the
        // root is built.
        graph->ReadVariables();
        // Every kind and parameter is checked now, not when the graph first runs.
        graph->BuildRoot();
        return graph;
    }

    GraphRef Graph::ParseText(std::string_view text, std::string file)
    {
        // The last argument turns parse exceptions off, so bad text comes back as a discarded
        // value instead.
        GraphJson json = GraphJson::parse(text, nullptr, false);
        if (json.is_discarded())
            throw GraphLoadError(file + ": not valid JSON");
        return Parse(json, std::move(file));
    }

    GraphRef Graph::LoadFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw GraphLoadError(path.string() + ": cannot be read");
        std::ostringstream text;
        text << in.rdbuf();
        return ParseText(text.str(), path.string());
    }

    void Graph::ReadVariables()
    {
        const auto variables = m_Json.find("variables");
        if (variables == m_Json.end())
            return;
        if (!variables->is_array())
            FailIn(m_File, m_Name, "\"variables\" is not an array");
        for (const GraphJson& item : *variables)
        {
            const std::string name = item.is_object() ? item.value("name", std::string()) : std::string();
            if (name.empty())
                FailIn(m_File, m_Name, "a variable needs a \"name\"");
            const std::string type = item.value("type", std::string());
            // A missing value and an explicit null look the same from here on, and both give the
            // type's default: false, 0, an empty string or no graph.
            const GraphJson value = item.value("value", GraphJson());
            try
            {
                if (type == "bool")
                    m_Variables.push_back({name, &typeid(bool), value.is_null() ? false : value.get<bool>()});
                else if (type == "int")
                    m_Variables.push_back({name, &typeid(int), value.is_null() ? 0 : value.get<int>()});
                else if (type == "float")
                    m_Variables.push_back({name, &typeid(float), value.is_null() ? 0.0f : value.get<float>()});
                else if (type == "string")
                    m_Variables.push_back(
                        {name, &typeid(std::string), value.is_null() ? std::string() : value.get<std::string>()});
                else if (type == "graph")
                    m_Variables.push_back(
                        {name, &typeid(GraphRef), value.is_null() ? GraphRef() : Parse(value, m_File)});
                else
                    FailIn(m_File, m_Name, "variable \"" + name + "\" has an unknown type \"" + type + "\"");
            }
            catch (const nlohmann::json::exception& error)
            {
                // Only the JSON library's exceptions are reworded here. A GraphLoadError from a
                // nested graph passes through with its own node name.
                FailIn(m_File, m_Name, "variable \"" + name + "\" has a wrong value type: " + error.what());
            }
        }
    }

    const Graph::Variable* Graph::FindVariable(std::string_view name) const
    {
        // The first match wins, as it does in DeclareVariables when a name is listed twice.
        for (const Variable& variable : m_Variables)
            if (variable.Name == name)
                return &variable;
        return nullptr;
    }

    std::string Graph::RootName() const
    {
        return NameOf(m_Json.at("root"));
    }

    // Names already on the blackboard keep their values, so a caller can set a variable before the
    // graph starts and override the graph's own value.
    void Graph::DeclareVariables(Blackboard& blackboard) const
    {
        for (const Variable& variable : m_Variables)
            if (!blackboard.Has(variable.Name))
                blackboard.AddVariableErased(variable.Name, *variable.Type, variable.Initial);
    }

    std::unique_ptr<Node> Graph::BuildRoot() const
    {
        // A throwaway source of the graph itself, so the root is built like any child.
        GraphJson holder = {{"kind", "Sequence"}, {"name", m_Name}, {"children", GraphJson::array()}};
        // The holder has a "kind" because the NodeSource constructor demands one; its empty
        // "children" are not read here.
        NodeSource self(holder, *this);
        return self.Build(m_Json.at("root"));
    }
} // namespace Engine::Bt
