#pragma once

#include "engine/bt/Nodes.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine::Bt
{
    using GraphJson = nlohmann::json;

    // A graph file that cannot be used; the message names the file and the node.
    class GraphLoadError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    class Graph;

    // One node's description while a graph is built: its JSON, where it comes from, and
    // readers of its parameters that turn bad data into a GraphLoadError.
    class NodeSource
    {
    public:
        NodeSource(const GraphJson& json, const Graph& graph);

        const GraphJson& Json() const { return m_Json; }
        const std::string& NodeName() const { return m_Name; }
        const std::string& Kind() const { return m_Kind; }
        const Graph& Owner() const { return m_Graph; }

        [[noreturn]] void Fail(std::string_view message) const;

        // A parameter of "parameters": {"value": ...} inline or {"bind": "variable"}.
        // Missing, or a value of another type, is a load error. decode(json, source) makes
        // the inline value.
        template <typename T, typename Decode> Parameter<T> Read(std::string_view key, Decode&& decode) const
        {
            const GraphJson& entry = Entry(key);
            if (const auto bound = entry.find("bind"); bound != entry.end())
            {
                if (!bound->is_string())
                    Fail("parameter \"" + std::string(key) + "\": \"bind\" is not a variable name");
                return Parameter<T>::Bound(bound->template get<std::string>());
            }
            const auto value = entry.find("value");
            if (value == entry.end())
                Fail("parameter \"" + std::string(key) + "\" has neither \"value\" nor \"bind\"");
            try
            {
                return Parameter<T>::Inline(decode(*value, *this));
            }
            catch (const nlohmann::json::exception& error)
            {
                Fail("parameter \"" + std::string(key) + "\" has a wrong value type: " + error.what());
            }
        }
        template <typename T> Parameter<T> Read(std::string_view key) const
        {
            return Read<T>(key, [](const GraphJson& value, const NodeSource&) { return value.template get<T>(); });
        }
        bool HasParameter(std::string_view key) const;

        // The node described by `json` (a child of this one).
        std::unique_ptr<Node> Build(const GraphJson& json) const;

    private:
        const GraphJson& Entry(std::string_view key) const;

        const GraphJson& m_Json;
        const Graph& m_Graph;
        std::string m_Name;
        std::string m_Kind;
    };

    // The closed sets of kinds a graph file may name, filed in the engine's type registry:
    // node kinds (the composites, "SubTree"), action tasks and condition tasks.
    struct NodeKind
    {
        std::function<std::unique_ptr<Node>(const NodeSource&)> Build;
    };
    struct ActionTaskKind
    {
        std::function<std::unique_ptr<ActionTask>(const NodeSource&)> Create;
    };
    struct ConditionTaskKind
    {
        std::function<std::unique_ptr<ConditionTask>(const NodeSource&)> Create;
    };

    template <typename T> void RegisterActionTask(std::string name, ActionTaskKind kind)
    {
        Engine::Reflect::TypeRegistry::Register<T>(std::move(name), Engine::Reflect::TypeRegistry::WithoutFieldJson);
        Engine::Reflect::TypeRegistry::Attach<T>(std::move(kind));
    }
    template <typename T> void RegisterConditionTask(std::string name, ConditionTaskKind kind)
    {
        Engine::Reflect::TypeRegistry::Register<T>(std::move(name), Engine::Reflect::TypeRegistry::WithoutFieldJson);
        Engine::Reflect::TypeRegistry::Attach<T>(std::move(kind));
    }
    // Files "Sequence", "Selector" and "SubTree" (again after a registry reset).
    void RegisterBuiltInNodeKinds();

    // A graph asset: its name, declared variables with their initial values, and the
    // description of its nodes, checked when it is loaded. Immutable once loaded; every
    // running instance builds its own nodes from it.
    //
    //     {"name": "...", "variables": [{"name": "n", "type": "float", "value": 0.5}, ...],
    //      "root": {"kind": "Selector", "name": "...", "children": [...]}}
    //
    // Variable types: "bool", "int", "float", "string", "graph" (an inline graph object).
    // A task node: {"kind": "<task>", "name": "...", "parameters": {"P": {"value": ...}}}.
    class Graph : public std::enable_shared_from_this<Graph>
    {
    public:
        struct Variable
        {
            std::string Name;
            const std::type_info* Type;
            std::any Initial;
        };

        static GraphRef Parse(const GraphJson& json, std::string file);
        static GraphRef ParseText(std::string_view text, std::string file);
        static GraphRef LoadFile(const std::filesystem::path& path);

        const std::string& Name() const { return m_Name; }
        const std::string& File() const { return m_File; }
        const std::vector<Variable>& Variables() const { return m_Variables; }
        const Variable* FindVariable(std::string_view name) const;
        // The name of the root node.
        std::string RootName() const;

        // Adds the declared variables missing on the blackboard, with their initial values.
        void DeclareVariables(Blackboard& blackboard) const;
        // A fresh tree of nodes.
        std::unique_ptr<Node> BuildRoot() const;

        struct Token
        {
        };
        Graph(Token, std::string file) : m_File(std::move(file)) {}

    private:
        friend class NodeSource;
        void ReadVariables();

        std::string m_Name;
        std::string m_File;
        GraphJson m_Json;
        std::vector<Variable> m_Variables;
    };
} // namespace Engine::Bt
