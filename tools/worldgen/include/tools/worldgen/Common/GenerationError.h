#pragma once

#include <optional>
#include <string>

namespace Geodrift::Common
{
    // A problem a generation step reports to the designer; the node id names the world-graph
    // node it concerns, or is empty when it concerns none.
    class GenerationError
    {
    public:
        GenerationError(std::string message, std::optional<std::string> nodeId)
            : NodeId(std::move(nodeId)), Message(std::move(message))
        {
        }

        std::optional<std::string> NodeId;
        std::string Message;
    };
} // namespace Geodrift::Common
