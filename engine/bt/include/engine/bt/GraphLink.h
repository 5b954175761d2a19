#pragma once

#include "engine/bt/Nodes.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"

#include <string>

namespace Engine::Bt
{
    // A designer field that names a graph file by its catalogue address ("ai/graphs/Skirmisher"
    // for content/ai/graphs/Skirmisher.json), or holds a graph made in code. The file is read
    // through the current catalogue and checked on first use; a copy keeps what was read.
    class GraphLink
    {
    public:
        GraphLink() = default;
        // A graph made in code (the key is its file name).
        GraphLink(GraphRef graph);
        explicit GraphLink(std::string key) : m_Key(std::move(key)) {}

        const std::string& Key() const { return m_Key; }
        bool IsSet() const { return m_Graph != nullptr || !m_Key.empty(); }

        // The graph; null when the link is empty or the file cannot be used (logged once at
        // error level with the reason, which names the file and the node).
        const GraphRef& Get() const;
        explicit operator bool() const { return Get() != nullptr; }

        // The graph at the address, read now; GraphLoadError with the reason when there is no
        // runtime, no such address, the asset is not a text, or the text is not a usable graph.
        static GraphRef Load(const std::string& key);

    private:
        std::string m_Key;
        mutable GraphRef m_Graph;
        mutable bool m_Reported = false;
    };
} // namespace Engine::Bt

// In designer files a graph link is the graph file's address; null or an empty text links nothing.
template <> struct Engine::Reflect::JsonConverter<Engine::Bt::GraphLink>
{
    static void Write(const Engine::Bt::GraphLink& link, Json::Any& out) { out = link.Key(); }
    static void Read(const Json::Any& in, Engine::Bt::GraphLink& link)
    {
        if (in.is_null())
            link = Engine::Bt::GraphLink();
        else if (in.is_string())
            link = Engine::Bt::GraphLink(in.get<std::string>());
        else
            throw FormatError("", "a link to a graph is its address text");
    }
};
