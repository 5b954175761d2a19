/*
 * Formats a time as 2026-03-01T12:00:05.070Z; the Z is quoted literal text, so the caller must
 * pass UTC.
 */
#include "game/Backend/BackendTimestamp.h"

#include "engine/text/Culture.h"

namespace Scripts::Runtime::Backend
{
    std::string BackendTimestamp(Engine::DateTime utc)
    {
        return utc.ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'", Engine::Text::Culture::Invariant());
    }
} // namespace Scripts::Runtime::Backend
