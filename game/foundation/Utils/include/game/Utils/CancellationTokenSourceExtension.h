#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"

// Null-tolerant access to cancellation sources held in optional fields.
namespace Scripts::Runtime::Utils::CancellationTokenSourceExtension
{
    // The source's token; the empty token, which is never cancelled, for no source.
    Engine::CancellationToken GetTokenOrDefault(const Engine::CancellationTokenSource* source);

    // Cancels the source, then disposes it. Nothing for no source, and nothing for a source
    // already disposed (so a second call, say on pause and then on quit, is harmless).
    void CancelAndDisposeSafe(Engine::CancellationTokenSource* source);
} // namespace Scripts::Runtime::Utils::CancellationTokenSourceExtension
