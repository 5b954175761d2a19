/*
 * Null-tolerant helpers around a cancellation source: one reads its token, the other ends it.
 */
#include "game/Utils/CancellationTokenSourceExtension.h"

namespace Scripts::Runtime::Utils::CancellationTokenSourceExtension
{
    Engine::CancellationToken GetTokenOrDefault(const Engine::CancellationTokenSource* source)
    {
        return source != nullptr ? source->Token() : Engine::CancellationToken::None();
    }

    void CancelAndDisposeSafe(Engine::CancellationTokenSource* source)
    {
        // A source that is already disposed is left alone, so a repeated call does nothing.
        if (source == nullptr || source->IsDisposed())
            return;
        source->Cancel();
        source->Dispose();
    }
} // namespace Scripts::Runtime::Utils::CancellationTokenSourceExtension
