#pragma once

#include "engine/text/DateTime.h"
#include "framework/SpecialOffers/ISpecialOffer.h"

#include <string>
#include <vector>

namespace Korvel::Framework::Shop::SpecialOffers
{
    // What an offer system is told about itself when asked whether an offer is due.
    class ISpecialOfferConditions
    {
    public:
        virtual ~ISpecialOfferConditions() = default;
        virtual Engine::DateTime LastOfferAdded() const = 0;
    };

    class ISpecialOfferCondition
    {
    public:
        virtual ~ISpecialOfferCondition() = default;
        virtual bool ShouldAddOffer(Engine::DateTime now, const ISpecialOfferConditions& input,
                                    const SpecialOfferList& activeOffers) = 0;
    };

    // One offer system: it decides when an offer is due, picks it and starts it.
    class ISpecialOffersSetting : public virtual ISpecialOfferCondition
    {
    public:
        // Every offer the system can give.
        virtual SpecialOfferList Offers() = 0;
        // The offer to add now, or null.
        virtual std::shared_ptr<ISpecialOffer> GetNewOffer(const SpecialOfferList& activeOffers) = 0;
        virtual void StartOffer(ISpecialOffer* offer, Engine::DateTime startedAt) = 0;
        // The last-added time to assume when nothing is stored.
        virtual Engine::DateTime GetFirstOfferAdded(Engine::DateTime now) = 0;
        // The system's offers whose Id is in the list.
        virtual SpecialOfferList GetOffers(const std::vector<std::string>& offerIds) = 0;
        virtual bool ContainsOffer(const std::string& offerId) = 0;
    };
} // namespace Korvel::Framework::Shop::SpecialOffers
