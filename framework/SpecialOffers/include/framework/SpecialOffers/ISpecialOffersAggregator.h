#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "engine/text/DateTime.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "framework/SpecialOffers/ISpecialOffersSetting.h"

#include <memory>

namespace Korvel::Framework::Shop::SpecialOffers
{
    // (sender, the offer).
    using SpecialOfferEvent = Engine::Event<const void*, const std::shared_ptr<ISpecialOffer>&>;

    // One list of active, timed offers gathered from several offer systems.
    class ISpecialOffersAggregator : public virtual Core::IService,
                                     public virtual Core::IUpdateable,
                                     public virtual Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(ISpecialOffersAggregator, Core::IService);

        // Raised once per added offer.
        virtual SpecialOfferEvent& OnOfferAdded() = 0;
        virtual void OfferBought(const std::shared_ptr<ISpecialOffer>& specialOffer) = 0;
        // The live list, oldest first.
        virtual const SpecialOfferList& GetActive() = 0;
        virtual SpecialOfferList GetNotShown() = 0;
        virtual void Show(ISpecialOffer& offer) = 0;
        virtual void AddOfferSystem(std::shared_ptr<ISpecialOffersSetting> settingsToAdd,
                                    Engine::DateTime lastOfferAdded) = 0;
    };
} // namespace Korvel::Framework::Shop::SpecialOffers
