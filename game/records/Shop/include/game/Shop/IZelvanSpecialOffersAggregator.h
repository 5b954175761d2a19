#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/SpecialOffers/ISpecialOffersAggregator.h"
#include "framework/SpecialOffers/SpecialOffer.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Shop
{
    namespace Offers = Korvel::Framework::Shop::SpecialOffers;

    // (the offer, where it is shown).
    using SpecialOfferShown = Engine::Event<Offers::ISpecialOffer&, const std::string&>;
    using SpecialOfferHide = Engine::Event<Offers::ISpecialOffer&, const std::string&>;
    using SpecialOfferStartPurchase = Engine::Event<Offers::ISpecialOffer&, const std::string&>;
    // (the offer, whether it was bought, where it is shown).
    using SpecialOfferResultPurchase = Engine::Event<Offers::ISpecialOffer&, bool, const std::string&>;

    // The game's one offer service, with the presentation and purchase of an offer reported
    // to whoever listens (analytics).
    class IZelvanSpecialOffersAggregator : public virtual Offers::ISpecialOffersAggregator
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanSpecialOffersAggregator, Offers::ISpecialOffersAggregator);

        using Offers::ISpecialOffersAggregator::Show;
        // An offer is being presented at the placement.
        virtual void Show(Offers::ISpecialOffer& offer, const std::string& placement) = 0;
        virtual void Hide(Offers::ISpecialOffer& offer, const std::string& placement) = 0;
        // A purchase of the offer starts; the purchaser does the buying.
        virtual void Purchase(Offers::ISpecialOffer& offer, const std::string& placement) = 0;
        virtual void PurchaseCompleted(const std::shared_ptr<Offers::ISpecialOffer>& offer, bool successful,
                                       const std::string& placement) = 0;
        // Adds the next offer of an offer system whether it is due or not (debug tools).
        virtual void AddOffer(Offers::OfferType type) = 0;

        SpecialOfferShown OnSpecialOfferImpression;
        SpecialOfferHide OnSpecialOfferImpressionClose;
        SpecialOfferStartPurchase OnSpecialOfferPurchase;
        SpecialOfferResultPurchase OnSpecialOfferResult;
    };

} // namespace Scripts::Runtime::Shop
