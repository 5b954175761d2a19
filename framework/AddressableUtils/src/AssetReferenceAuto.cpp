/*
 * Keeps the counts of a reference: each StartLoading is paired with one Loaded, and each Loaded
 * with one UnloadAsset, or the asset stays loaded.
 */
#include "framework/AddressableUtils/AssetReferenceAuto.h"

namespace Utils::detail
{
    void CountedReference::StartLoading()
    {
        ++m_Loading;
    }

    void CountedReference::Loaded(bool dataLoad)
    {
        ++m_References;
        if (dataLoad)
            m_Loaded = true;
        --m_Loading;
    }

    void CountedReference::UnloadAsset()
    {
        --m_References;
        if (m_References <= 0 && m_Loaded)
        {
            ReleaseAsset();
            m_Loaded = false;
        }
    }
} // namespace Utils::detail
