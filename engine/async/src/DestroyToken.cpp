/*
 * Makes a component's cancellation source the first time its token is asked for and leaves a
 * type-erased cancel function beside it in the slot; a component already destroyed gets a
 * cancelled token.
 */
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Component.h"

#include <memory>

namespace Engine
{
    CancellationToken Component::DestroyToken()
    {
        auto& slot = DestroySignalSlot();
        if (!slot.Source)
        {
            auto source = std::make_shared<CancellationTokenSource>();
            if (IsDestroyed())
                source->Cancel();
            slot.Cancel = [](void* raw) { static_cast<CancellationTokenSource*>(raw)->Cancel(); };
            slot.Source = source;
        }
        return static_cast<CancellationTokenSource*>(slot.Source.get())->Token();
    }
} // namespace Engine
