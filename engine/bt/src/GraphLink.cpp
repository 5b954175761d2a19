/*
 * Ties a graph to a catalogue key and reads it only on first use, so a link can exist before the
 * runtime and its assets do.
 */
#include "engine/bt/GraphLink.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/bt/Graph.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace Engine::Bt
{
    GraphLink::GraphLink(GraphRef graph) : m_Graph(std::move(graph))
    {
        if (m_Graph != nullptr)
            m_Key = m_Graph->File();
    }

    const GraphRef& GraphLink::Get() const
    {
        // A failed load sets m_Reported, which also stops later attempts, so such a link stays
        // null. An empty key is no error and logs nothing.
        if (m_Graph == nullptr && !m_Key.empty() && !m_Reported)
        {
            try
            {
                m_Graph = Load(m_Key);
            }
            catch (const GraphLoadError& error)
            {
                // Once: a broken file would otherwise be reported at every use.
                m_Reported = true;
                Engine::Log::Get("Engine.Bt.GraphLink").Error("The graph '{}' cannot be used: {}", m_Key, error.what());
            }
        }
        return m_Graph;
    }

    GraphRef GraphLink::Load(const std::string& key)
    {
        if (Runtime::Current() == nullptr)
            throw GraphLoadError(key + ": no runtime is running to read it");
        std::string error;
        // The local pointer keeps the asset alive until its text has been parsed.
        const std::shared_ptr<Object> asset = Catalog::Current().LoadPinned(key, &error);
        if (asset == nullptr)
            throw GraphLoadError(key + ": " + error);
        const auto* text = dynamic_cast<const TextAsset*>(asset.get());
        if (text == nullptr)
            throw GraphLoadError(key + ": not a graph file (a graph is a .json file)");
        return Graph::ParseText(text->Text(), key);
    }
} // namespace Engine::Bt
