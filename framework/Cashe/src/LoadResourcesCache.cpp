/*
 * Holds the one shared cache pointer and creates the default cache on first use.
 */
#include "framework/Cashe/LoadResourcesCache.h"

#include "framework/Utilities/AssetLoaderBase.h"

namespace Korvel::Framework::Core::Cashe
{
    std::shared_ptr<LoadResourcesCache> LoadResourcesCache::m_Instance;

    LoadResourcesCache::LoadResourcesCache(std::shared_ptr<Interfaces::IAssetLoader> loader)
        : m_AssetLoader(std::move(loader))
    {
    }

    LoadResourcesCache& LoadResourcesCache::Instance()
    {
        // Any existing cache is returned, whatever its loader type. The reference stays valid only
        // until Reset or GetInstance replaces the cache.
        if (!m_Instance)
            m_Instance = std::make_shared<LoadResourcesCache>(std::make_shared<Utilities::AssetLoaderBase>());
        return *m_Instance;
    }
} // namespace Korvel::Framework::Core::Cashe
