#pragma once

#include "game/SpecialOffers/ConditionalSpecialOffersScheduler.h"

#include <cstdint>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // Due when its conditions hold and more than m_DaysFromLastOffer days passed since its own
    // last offer.
    template <typename TSetting> class DaysSinceLastOfferScheduler : public ConditionalSpecialOffersScheduler<TSetting>
    {
    public:
        // Designer field.
        int32_t m_DaysFromLastOffer = 3;

    protected:
        DaysSinceLastOfferScheduler() = default;
        DaysSinceLastOfferScheduler(const DaysSinceLastOfferScheduler&) = default;

        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime now, const ISpecialOfferConditions& input,
                              const SpecialOfferList&) override
        {
            return this->ConditionsHold() && (now - input.LastOfferAdded()).TotalDays() > m_DaysFromLastOffer;
        }
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers
