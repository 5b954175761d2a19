#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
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
    // Warms up the video clips of the offers whose views play videos.
    class IVideoOfferPrepareService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IVideoOfferPrepareService, Korvel::Framework::Core::IService);

        // Keeps the valid references of the list under the offer id, replacing earlier ones; an
        // empty list forgets the offer's clips; an empty id does nothing.
        virtual void RegisterOfferClips(const std::string& offerId, const std::vector<Engine::AssetRef>& clips) = 0;
        // Starts loading the clip; std::invalid_argument "Invalid AssetReference" for a reference
        // without a valid key.
        virtual Engine::Task<std::shared_ptr<Engine::Object>> PrepareAsync(const Engine::AssetRef& clip,
                                                                           Engine::CancellationToken token) = 0;
        // True when the offer can be shown now: it has no registered clips, or its first clip
        // (the intro when it has one) is prepared. False when a clip cannot be prepared or the
        // token ends the wait; never throws for either.
        virtual Engine::Task<bool> EnsureReadyForOfferAsync(
            Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer, Engine::CancellationToken token) = 0;
    };
} // namespace Scripts::Runtime::Shop
