#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/SpecialOffers/ISpecialOffer.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Shop
{
    // The game's offers as the shop's views see them: the active list, and what the player did
    // with an offer at a placement ("ShopScreen", "EventShop", ...), for the offer records and
    // analytics.
    class IZelvanSpecialOffersAggregator : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanSpecialOffersAggregator, Korvel::Framework::Core::IService);

        using OfferPtr = std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer>;

        // Oldest first.
        virtual Korvel::Framework::Shop::SpecialOffers::SpecialOfferList GetActive() = 0;
        // Marks the offer shown and reports each of its products shown at the placement.
        virtual void Show(const OfferPtr& offer, const std::string& placement) = 0;
        virtual void Hide(const OfferPtr& offer, const std::string& placement) = 0;
        virtual void Purchase(const OfferPtr& offer, const std::string& placement) = 0;
        // A successful purchase records the offer bought.
        virtual void PurchaseCompleted(const OfferPtr& offer, bool successful, const std::string& placement) = 0;
    };
} // namespace Scripts::Runtime::Shop
