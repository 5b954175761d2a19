#pragma once

#include <any>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Geodrift::MapGraph
{
    class GraphRun;

    // An input of a node: its label, whether it must be connected, and what it carries. A port fed
    // by a constant node that holds an asset also knows the asset's name.
    struct InputPort
    {
        std::string Name;
        bool Required = false;
        bool Connected = false;
        std::any Value;
        std::string ConstantAssetName;
    };

    // A graph node with labelled input ports and outputs by label.
    class ProcessorNode
    {
    public:
        virtual ~ProcessorNode() = default;

        // The ordinary processing step, and the one that runs on the main thread.
        virtual void Process() {}
        virtual void ProcessOnMainThread() {}

        InputPort& AddInput(const std::string& name, bool required = false);
        InputPort* FindInput(const std::string& name);
        const std::vector<InputPort>& Inputs() const { return m_Inputs; }
        // Connects a value (and, for an asset from a constant node, its name) to the input.
        void Connect(const std::string& name, std::any value, std::string constantAssetName = {});

        // The value of a connected input, or null when it is not connected or holds another type.
        template <typename T> const T* InputValue(const std::string& name) const
        {
            for (const auto& port : m_Inputs)
                if (port.Name == name)
                    return port.Connected ? std::any_cast<T>(&port.Value) : nullptr;
            return nullptr;
        }

        // The run the node belongs to (its random source, input parameters and named colours), and
        // the id its messages name; a node processed on its own has no run.
        GraphRun* Run = nullptr;
        std::string Id;

        std::map<std::string, std::any> Outputs;
        // The outputs something downstream reads; a node may skip work for the others.
        std::set<std::string> ConnectedOutputs;

    private:
        std::vector<InputPort> m_Inputs;
    };
} // namespace Geodrift::MapGraph
