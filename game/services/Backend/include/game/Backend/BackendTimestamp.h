#pragma once

#include "engine/text/DateTime.h"

#include <string>

namespace Scripts::Runtime::Backend
{
    // "yyyy-MM-dd'T'HH:mm:ss.fff'Z'" in the invariant culture: the form of every time the game
    // writes to the backend.
    std::string BackendTimestamp(Engine::DateTime utc);
} // namespace Scripts::Runtime::Backend
