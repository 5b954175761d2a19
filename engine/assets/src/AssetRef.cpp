#include "engine/assets/AssetRef.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace Engine
{
    bool AssetRef::IsValidKey() const
    {
        if (m_Key.empty() || Runtime::Current() == nullptr)
            return false;
        return Catalog::Current().Contains(m_Key);
    }

    void AssetRef::ReleaseAsset()
    {
        if (!HasOperation())
            return;
        if (Runtime::Current() != nullptr)
            Catalog::Current().Release(*m_Operation);
        *m_Operation = AssetOpBase();
    }

    void AssetRef::WarnLoadedTwice() const
    {
        Console::Warning("The asset reference '" + m_Key + "' already has a load; that one is returned.");
    }
} // namespace Engine
