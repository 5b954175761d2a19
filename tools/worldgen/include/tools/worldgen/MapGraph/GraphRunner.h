#pragma once

#include "engine/core/Event.h"
#include "engine/render/Color32.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace Geodrift::MapGraph
{
    using GraphValues = std::map<std::string, std::any>;
    // A graph's colours by id, as its nodes name them.
    using NamedColorSet = std::map<std::string, Engine::Color32>;

    // A seed drawn uniformly from the 32-bit integers but the largest; -1, the mark of no stored
    // seed, does not come out either.
    int32_t DrawSeed(Korvel::Framework::Core::Randomization::IRandom& random);

    // One run of a designer graph: its inputs by name, the outputs it leaves, its seeded source.
    class GraphRun
    {
    public:
        GraphRun(const GraphValues& inputs, int32_t seed);
        ~GraphRun();

        // std::invalid_argument when the input is missing or of another type.
        template <typename T> const T& Input(const std::string& name) const
        {
            const auto found = m_Inputs.find(name);
            if (found == m_Inputs.end())
                throw std::invalid_argument("The graph input \"" + name + "\" is not set.");
            const T* value = std::any_cast<T>(&found->second);
            if (value == nullptr)
                throw std::invalid_argument("The graph input \"" + name + "\" is of another type.");
            return *value;
        }
        bool HasInput(const std::string& name) const { return m_Inputs.count(name) != 0; }
        void SetOutput(const std::string& name, std::any value) { Outputs[name] = std::move(value); }

        int32_t Seed() const { return m_Seed; }
        // The run's next integer in [0, 2^31 - 1), from the seed.
        int32_t NextInt();
        // In [0, 1].
        float NextFloat();
        // Restarts the run's source from a stored state, as a node's "RNG State" input asks.
        void SetRandomState(int32_t state);

        GraphValues Outputs;
        // None when the graph has no colour set.
        const NamedColorSet* Colors = nullptr;

    private:
        const GraphValues& m_Inputs;
        int32_t m_Seed;
        std::unique_ptr<Korvel::Framework::Core::Randomization::IRandom> m_Random;
    };

    // A designer graph, written as a function over a run.
    using GraphFunction = std::function<void(GraphRun&)>;

    // The graphs the data files may name.
    class GraphLibrary
    {
    public:
        void Register(const std::string& name, GraphFunction graph) { m_Graphs[name] = std::move(graph); }
        const GraphFunction* Find(const std::string& name) const;

    private:
        std::map<std::string, GraphFunction> m_Graphs;
    };

    // Runs one graph at a time, synchronously: set the graph, its inputs by name and the seed,
    // run, then read the outputs.
    class GraphRunner
    {
    public:
        // Random seeds come from `random`, or from a fresh unpredictable source without one.
        explicit GraphRunner(const GraphLibrary& library,
                             Korvel::Framework::Core::Randomization::IRandom* random = nullptr);
        ~GraphRunner();

        void SetGraph(const std::string& graphName);
        const std::string& Graph() const { return m_Graph; }
        void SetInput(const std::string& name, std::any value) { m_Inputs[name] = std::move(value); }
        // A fixed seed, or a new random one for every run.
        void SetFixedSeed(int32_t seed) { m_FixedSeed = seed; }
        void SetRandomSeed() { m_FixedSeed.reset(); }
        bool UsesFixedSeed() const { return m_FixedSeed.has_value(); }

        // std::invalid_argument for a graph the library does not hold; a graph's own failure
        // passes through.
        void Run();
        // At the end of each run, with its outputs by name.
        Engine::Event<const GraphValues&> Processed;
        const GraphValues& LatestOutputs() const { return m_LatestOutputs; }

    private:
        const GraphLibrary& m_Library;
        Korvel::Framework::Core::Randomization::IRandom* m_Random;
        std::unique_ptr<Korvel::Framework::Core::Randomization::IRandom> m_OwnRandom;
        std::string m_Graph;
        GraphValues m_Inputs;
        std::optional<int32_t> m_FixedSeed;
        GraphValues m_LatestOutputs;
    };
} // namespace Geodrift::MapGraph
