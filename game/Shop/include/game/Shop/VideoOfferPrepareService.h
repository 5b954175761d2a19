#pragma once

#include "game/Shop/IVideoOfferPrepareService.h"

#include <map>

namespace Scripts::Runtime::Shop
{
    // The offers' registered clips, and their loads through the shared asset handles. There is no
    // video player on the desktop: a prepared clip is its loaded asset.
    class VideoOfferPrepareService final : public IVideoOfferPrepareService
    {
    public:
        ENGINE_DECLARE_BASES(VideoOfferPrepareService, IVideoOfferPrepareService);

        void RegisterOfferClips(const std::string& offerId, const std::vector<Engine::AssetRef>& clips) override;
        Engine::Task<std::shared_ptr<Engine::Object>> PrepareAsync(const Engine::AssetRef& clip,
                                                                   Engine::CancellationToken token) override;
        Engine::Task<bool> EnsureReadyForOfferAsync(Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer,
                                                    Engine::CancellationToken token) override;

        // The clips kept for an offer; empty for an offer without any.
        std::vector<Engine::AssetRef> RegisteredClips(const std::string& offerId) const;

    private:
        static Engine::Task<std::shared_ptr<Engine::Object>> Load(Engine::AssetRef clip,
                                                                  Engine::CancellationToken token);

        std::map<std::string, std::vector<Engine::AssetRef>> m_OfferClips;
    };
} // namespace Scripts::Runtime::Shop
