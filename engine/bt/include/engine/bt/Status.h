#pragma once

#include <string_view>

namespace Engine::Bt
{
    // What a node, and the graph's root, reports after a tick. Resting: not run yet, or
    // an action that ended without a result (interrupted).
    enum class Status
    {
        Failure,
        Success,
        Running,
        Resting,
        Error,
    };

    std::string_view ToString(Status status);
} // namespace Engine::Bt
