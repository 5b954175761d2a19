#include "framework/AddressableUtils/AssetHandle.h"

#include "engine/assets/Catalog.h"
#include "engine/runtime/Runtime.h"

namespace Utils
{
    void AssetHandle::Dispose()
    {
        if (m_Disposed)
            return;
        m_Disposed = true;
        // The runtime (and its catalogue with every load) may be gone already at shutdown.
        if (Engine::Runtime::Current() != nullptr)
            Engine::Catalog::Current().Release(m_Operation);
    }
} // namespace Utils
