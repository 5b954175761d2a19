#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/audio/VideoClip.h"
#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/RenderTexture.h"
#include "framework/Core/IService.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Shop::SpecialOffers
{
    class ISpecialOffer;
}

namespace Scripts::Runtime::Shop
{
    // The game's two video players of the special offers: loads and keeps the offers' clips and
    // makes one offer at a time ready to show, its intro prepared and its first frames decoded.
    class IVideoOfferPrepareService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IVideoOfferPrepareService, Korvel::Framework::Core::IService);

        // The loaded clip, loaded once per clip and kept; concurrent calls share the load and each
        // caller's token ends only its own wait. std::invalid_argument naming clipRef for a
        // reference without a valid key; the load's error otherwise.
        virtual Engine::Task<std::shared_ptr<Engine::Audio::VideoClip>> PrepareAsync(
            const Engine::AssetRef& clipRef, Engine::CancellationToken token) = 0;
        // Keeps the valid references of the list under the offer id (the first is the intro, the
        // second the loop), replacing earlier ones; an empty list forgets the offer; an empty id
        // does nothing.
        virtual void RegisterOfferClips(const std::string& offerId, const std::vector<Engine::AssetRef>& clips) = 0;
        // True when the offer may be shown: it has no video, or its video plays with decoded
        // frames. False when its video cannot be made ready (the reason is logged).
        virtual Engine::Task<bool> EnsureReadyForOfferAsync(
            Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer, Engine::CancellationToken token) = 0;
        // Whether a view wants the videos heard.
        virtual void SetAudioEnabled(bool enabled) = 0;
        // The textures the players draw into; null until first needed.
        virtual std::shared_ptr<Engine::Render::RenderTexture> GetIntroRenderTexture() const = 0;
        virtual std::shared_ptr<Engine::Render::RenderTexture> GetLoopRenderTexture() const = 0;
        // Raised each time the intro clip reaches its end.
        virtual Engine::Event<>& OnIntroEnded() = 0;
    };
} // namespace Scripts::Runtime::Shop
