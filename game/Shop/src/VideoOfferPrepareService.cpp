/*
 * Keeps the valid video clips of each offer by offer id and loads them on request. PrepareAsync
 * loads one given clip and lets errors reach the caller, while EnsureReadyForOfferAsync loads the
 * first registered clip of an offer and turns failures into a logged warning and false. Both go
 * through Load.
 */
#include "game/Shop/VideoOfferPrepareService.h"

#include "framework/Addressables/AddressableManager.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/SpecialOffers/ISpecialOffer.h"

#include <exception>

#include <stdexcept>

namespace Scripts::Runtime::Shop
{
    void VideoOfferPrepareService::RegisterOfferClips(const std::string& offerId,
                                                      const std::vector<Engine::AssetRef>& clips)
    {
        // An empty id registers nothing.
        if (offerId.empty())
            return;
        std::vector<Engine::AssetRef> valid;
        for (const Engine::AssetRef& clip : clips)
            if (clip.IsValidKey())
                valid.push_back(clip);
        // A new registration replaces the old one. If no clip in it is valid the entry is removed,
        // so the offer then counts as having no video.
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
        // This method is not a coroutine itself, which is why the exception above is thrown
        // straight at the caller and is not stored in the task.
        return Load(clip, token);
    }

    Engine::Task<std::shared_ptr<Engine::Object>> VideoOfferPrepareService::Load(Engine::AssetRef clip,
                                                                                 Engine::CancellationToken token)
    {
        // The clip is taken by value because the coroutine may outlive the caller's reference. The
        // local handle stays alive until the wait has ended.
        auto handle = Korvel::Framework::Addressables::AddressableManager::LoadAssetHandle<Engine::Object>(clip, token);
        co_return co_await handle->WaitAsync(token);
    }

    Engine::Task<bool> VideoOfferPrepareService::EnsureReadyForOfferAsync(
        Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer, Engine::CancellationToken token)
    {
        // Id and clips are copied before the first await, so neither a change of the registrations
        // nor the end of the offer affects the rest of the run.
        const std::string id = offer.Id();
        const std::vector<Engine::AssetRef> clips = RegisteredClips(id);
        // An offer without clips has nothing to wait for and is ready.
        if (clips.empty())
            co_return true;
        // The clips are kept intro first, so the first one is what the view plays first.
        std::string failure;
        try
        {
            std::shared_ptr<Engine::Object> clip = co_await Load(clips.front(), token);
            // A clip that arrives after cancellation still counts as not ready.
            if (clip != nullptr && !token.IsCancellationRequested())
                co_return true;
            failure = clip == nullptr ? "the clip did not load" : "cancelled";
        }
        catch (const std::exception& error)
        {
            failure = error.what();
        }
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<VideoOfferPrepareService>().Warning(
            "The video of offer '{}' is not ready: {}", id, failure);
        co_return false;
    }

    std::vector<Engine::AssetRef> VideoOfferPrepareService::RegisteredClips(const std::string& offerId) const
    {
        auto found = m_OfferClips.find(offerId);
        return found != m_OfferClips.end() ? found->second : std::vector<Engine::AssetRef>{};
    }
} // namespace Scripts::Runtime::Shop
