#pragma once

#include <string>

namespace Engine::Platform::detail
{
    // Drops the default authentication and database, so the next use makes them over the
    // current address.
    void DropDefaultInstances();

    // A path segment with everything but the unreserved characters percent-encoded.
    std::string EncodeSegment(const std::string& text);
} // namespace Engine::Platform::detail
