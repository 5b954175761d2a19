#include "game/Shop/VideoOfferPrepareService.h"

#include "framework/Addressables/AddressableManager.h"

#include <stdexcept>

namespace Scripts::Runtime::Shop
{
    void VideoOfferPrepareService::RegisterOfferClips(const std::string& offerId,
                                                      const std::vector<Engine::AssetRef>& clips)
    {
        if (offerId.empty())
            return;
        std::vector<Engine::AssetRef> valid;
        for (const Engine::AssetRef& clip : clips)
            if (clip.IsValidKey())
                valid.push_back(clip);
        if (valid.empty())
            m_OfferClips.erase(offerId);
        else
            m_OfferClips[offerId] = std::move(valid);
    }

    Engine::Task<std::shared_ptr<Engine::Object>> VideoOfferPrepareService::PrepareAsync(
        const Engine::AssetRef& clip, Engine::CancellationToken token)
    {
        // Refused at the call, before anything is awaited.
        if (!clip.IsValidKey())
            throw std::invalid_argument("Invalid AssetReference");
        return Load(clip, token);
    }

    Engine::Task<std::shared_ptr<Engine::Object>> VideoOfferPrepareService::Load(Engine::AssetRef clip,
                                                                                 Engine::CancellationToken token)
    {
        auto handle = Korvel::Framework::Addressables::AddressableManager::LoadAssetHandle<Engine::Object>(clip, token);
        co_return co_await handle->WaitAsync(token);
    }

    std::vector<Engine::AssetRef> VideoOfferPrepareService::RegisteredClips(const std::string& offerId) const
    {
        auto found = m_OfferClips.find(offerId);
        return found != m_OfferClips.end() ? found->second : std::vector<Engine::AssetRef>{};
    }
} // namespace Scripts::Runtime::Shop
