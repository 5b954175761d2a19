/*
 * Looks up a named graph function, runs it with the stored inputs and a seed, and keeps its
 * outputs. Callers pick the graph first, then set inputs, then run. Each run gets its own random
 * generator, so the same seed restarts the same number sequence. The pixel buffer that graphs
 * exchange is implemented here too.
 */
#include "tools/worldgen/MapGraph/GraphRunner.h"
#include "tools/worldgen/MapGraph/PixelBuffer.h"

#include "framework/Core/Randomization/SeedRandom.h"

#include <limits>

namespace Geodrift::MapGraph
{
    using Korvel::Framework::Core::Randomization::SeedRandom;

    int32_t DrawSeed(Korvel::Framework::Core::Randomization::IRandom& random)
    {
        // Next() gives [0, 2^31 - 1); the sign comes from a second draw.
        const auto low = static_cast<uint32_t>(random.Next());
        // The first draw leaves bit 31 clear, so the lowest bit of the second can fill it. Draws
        // of 5 and 8 give 5; draws of 5 and 9 give -2147483643.
        const auto high = static_cast<uint32_t>(random.Next() & 1) << 31;
        return static_cast<int32_t>(low | high);
    }

    // Negative sizes become 0 and yield an empty buffer. The pixel count is computed from the
    // clamped members, so these must be declared before m_Pixels.
    PixelBuffer::PixelBuffer(int32_t width, int32_t height, Engine::Color32 fill)
        : m_Width(std::max(0, width)), m_Height(std::max(0, height)),
          m_Pixels(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height), fill)
    {
    }

    // Pixels lie row by row: at width 10, (3, 2) is index 23. Get and Set both pass through this
    // check, so a bad coordinate throws before a pixel is touched.
    size_t PixelBuffer::Index(int32_t x, int32_t y) const
    {
        if (!Contains(x, y))
            throw std::out_of_range("The pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                    ") lies outside the buffer.");
        return static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x);
    }

    Engine::Color32 PixelBuffer::Get(int32_t x, int32_t y) const
    {
        return m_Pixels[Index(x, y)];
    }

    void PixelBuffer::Set(int32_t x, int32_t y, Engine::Color32 color)
    {
        m_Pixels[Index(x, y)] = color;
    }

    GraphRun::GraphRun(const GraphValues& inputs, int32_t seed)
        : m_Inputs(inputs), m_Seed(seed), m_Random(std::make_unique<SeedRandom>(seed))
    {
    }

    GraphRun::~GraphRun() = default;

    int32_t GraphRun::NextInt()
    {
        return m_Random->Next();
    }

    float GraphRun::NextFloat()
    {
        return m_Random->Value();
    }

    // Restarts the number sequence from the given state; m_Seed keeps the value the run began
    // with.
    void GraphRun::SetRandomState(int32_t state)
    {
        m_Random = std::make_unique<SeedRandom>(state);
    }

    // The pointer refers to an entry in m_Graphs, so it is valid only while that entry exists. An
    // unknown name gives nullptr.
    const GraphFunction* GraphLibrary::Find(const std::string& name) const
    {
        const auto found = m_Graphs.find(name);
        return found != m_Graphs.end() ? &found->second : nullptr;
    }

    // A random source passed in is borrowed and must outlive the runner. With nullptr the runner
    // creates and owns one.
    GraphRunner::GraphRunner(const GraphLibrary& library, Korvel::Framework::Core::Randomization::IRandom* random)
        : m_Library(library), m_Random(random)
    {
        if (m_Random == nullptr)
        {
            m_OwnRandom = std::make_unique<SeedRandom>();
            m_Random = m_OwnRandom.get();
        }
    }

    GraphRunner::~GraphRunner() = default;

    // Drops the inputs of the previous graph, so inputs must be set after this call. The name is
    // not checked until Run.
    void GraphRunner::SetGraph(const std::string& graphName)
    {
        m_Graph = graphName;
        m_Inputs.clear();
    }

    void GraphRunner::Run()
    {
        const GraphFunction* graph = m_Library.Find(m_Graph);
        if (graph == nullptr)
            throw std::invalid_argument("There is no graph \"" + m_Graph + "\".");
        // A fixed seed takes nothing from m_Random, so the caller's random sequence does not
        // advance.
        const int32_t seed = m_FixedSeed ? *m_FixedSeed : DrawSeed(*m_Random);
        GraphRun run(m_Inputs, seed);
        try
        {
            (*graph)(run);
        }
        catch (...)
        {
            // What the graph made before it failed stays readable.
            m_LatestOutputs = std::move(run.Outputs);
            // Rethrowing skips Processed, so its listeners hear of completed runs only.
            throw;
        }
        m_LatestOutputs = std::move(run.Outputs);
        Processed.Invoke(m_LatestOutputs);
    }
} // namespace Geodrift::MapGraph
