#pragma once

#include "engine/reflect/Describe.h"
#include "game/SpecialOffers/SchedulableSpecialOfferSetting.h"
#include "game/SpecialOffers/SpecialOffersScheduler.h"

namespace Scripts::Runtime::TimedEvents
{
    class TimedEventSetting;
}

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // An offer made while its timed event runs. So far it is never due: the event's offer
    // settings and schedule come with the special offers.
    class TimedEventSpecialOfferScheduler
        : public Engine::DataAssetOf<TimedEventSpecialOfferScheduler,
                                     SpecialOffersScheduler<SchedulableSpecialOfferSetting>>
    {
    public:
        // The timed event setting it belongs to, set when the event's offers are attached.
        const TimedEvents::TimedEventSetting* m_EventSetting = nullptr;

    protected:
        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime, const ISpecialOfferConditions&,
                              const SpecialOfferList&) override
        {
            return false;
        }
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(SchedulableSpecialOfferSetting&, const SpecialOfferList&,
                                                     const SpecialOfferList&) override
        {
            return nullptr;
        }
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::TimedEventSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::TimedEventSpecialOfferScheduler;
    return Record<T>("TimedEventSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>();
}
