#pragma once

#include "engine/assets/DataAsset.h"
#include "framework/SpecialOffers/ISpecialOffersDefinition.h"
#include "framework/SpecialOffers/ISpecialOffersSetting.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Korvel::Framework::Shop::SpecialOffers
{
    // A ready-made offer system: a designer asset listing offer definitions (T, an
    // ISpecialOffersDefinition). A concrete class decides when an offer is due and which to pick.
    template <typename T>
    class SpecialOfferSettings : public Engine::DataAsset,
                                 public virtual ISpecialOffersSetting,
                                 public virtual ISpecialOfferSelector<T>
    {
    public:
        const std::vector<T>& Definitions() const { return m_OffersDefinitions; }

        // Every definition's offers, definitions in order; an offer listed twice comes twice.
        SpecialOfferList Offers() override
        {
            SpecialOfferList offers;
            for (const T& definition : m_OffersDefinitions)
            {
                SpecialOfferList own = definition.SpecialOffers();
                offers.insert(offers.end(), own.begin(), own.end());
            }
            return offers;
        }

        SpecialOfferList GetOffers(const std::vector<std::string>& offerIds) override
        {
            SpecialOfferList found;
            for (const auto& offer : Offers())
                if (std::find(offerIds.begin(), offerIds.end(), offer->Id()) != offerIds.end())
                    found.push_back(offer);
            return found;
        }

        std::shared_ptr<ISpecialOffer> GetNewOffer(const SpecialOfferList& activeOffers) override
        {
            return this->SelectNewOffer(m_OffersDefinitions, activeOffers);
        }

        void StartOffer(ISpecialOffer* offer, Engine::DateTime startedAt) override
        {
            if (offer != nullptr)
                offer->Start(startedAt);
        }

        // A system with nothing stored counts as having just added an offer.
        Engine::DateTime GetFirstOfferAdded(Engine::DateTime now) override { return now; }

        bool ContainsOffer(const std::string& offerId) override
        {
            const SpecialOfferList offers = Offers();
            return std::any_of(offers.begin(), offers.end(),
                               [&](const std::shared_ptr<ISpecialOffer>& offer) { return offer->Id() == offerId; });
        }

        // Designer field.
        std::vector<T> m_OffersDefinitions;

    protected:
        SpecialOfferSettings() = default;
        SpecialOfferSettings(const SpecialOfferSettings&) = default;
    };
} // namespace Korvel::Framework::Shop::SpecialOffers
