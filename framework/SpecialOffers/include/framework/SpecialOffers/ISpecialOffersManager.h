/*
 * Declares the same offer calls as the aggregator, minus adding offer systems, for a service set
 * up with a TContext; the two interfaces are unrelated types, so neither converts to the other.
 */
#pragma once

#include "framework/Core/IInitializable.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "framework/SpecialOffers/ISpecialOffersAggregator.h"

namespace Korvel::Framework::Shop::SpecialOffers
{
    // A single source of timed offers; reading the lists refreshes them first.
    template <typename TContext>
    class ISpecialOffersManager : public virtual Core::IService,
                                  public virtual Core::IInitializable<TContext>,
                                  public virtual Core::IUpdateable,
                                  public virtual Core::IStarteable
    {
    public:
        virtual SpecialOfferEvent& OnOfferAdded() = 0;
        virtual void OfferBought(const std::shared_ptr<ISpecialOffer>& offer) = 0;
        // Returned by reference, so a later refresh can change the list under a caller still
        // looping over it.
        virtual const SpecialOfferList& GetActive() = 0;
        // A separate list, so showing its offers while looping over it is fine.
        virtual SpecialOfferList GetNotShown() = 0;
        virtual void Show(ISpecialOffer& offer) = 0;
    };
} // namespace Korvel::Framework::Shop::SpecialOffers
