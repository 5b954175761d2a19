#include "framework/AddressableUtils/AssetHandle.h"

#include "engine/assets/Catalog.h"
#include "engine/core/Component.h"
#include "engine/runtime/Runtime.h"

namespace Utils
{
    void AssetHandle::Dispose()
    {
        if (m_Disposed)
            return;
        m_Disposed = true;
        m_Lifetime.Dispose();
        // The runtime (and its catalogue with every load) may be gone already at shutdown.
        if (Engine::Runtime::Current() != nullptr)
            Engine::Catalog::Current().Release(m_Operation);
    }

    std::shared_ptr<AssetHandle> LifetimeFor(std::shared_ptr<AssetHandle> handle, Engine::Component* component)
    {
        if (!handle)
            return handle;
        if (Engine::IsNullOrDestroyed(component))
        {
            handle->Dispose();
            return handle;
        }
        // The registration holds the handle alive until the component goes.
        handle->m_Lifetime.Dispose();
        handle->m_Lifetime = component->DestroyToken().Register([handle] { handle->Dispose(); });
        return handle;
    }
} // namespace Utils
