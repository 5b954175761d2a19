#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"

namespace Scripts::Runtime::TimedEvents
{
    class TimedEventSetting;
}

namespace Scripts::Runtime::Shop
{
    // Designer asset: one special offer setting, which decides when its offer is made. The
    // kinds of schedule (arena, dungeon, date, hero...) come with the special offers.
    class SpecialOfferScheduler : public Engine::DataAssetOf<SpecialOfferScheduler>
    {
    public:
        // The offer this schedule makes.
        Engine::AssetRef m_Setting;
    };

    // A special offer made while its timed event runs.
    class TimedEventSpecialOfferScheduler
        : public Engine::DataAssetOf<TimedEventSpecialOfferScheduler, SpecialOfferScheduler>
    {
    public:
        bool HasSettingReference() const { return !m_Setting.Key().empty(); }

        // The timed event setting it belongs to, set when the event's offers are attached.
        const TimedEvents::TimedEventSetting* m_EventSetting = nullptr;
    };
} // namespace Scripts::Runtime::Shop

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOfferScheduler;
    return Record<T>("SpecialOfferScheduler").Field("m_Setting", &T::m_Setting);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::TimedEventSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::TimedEventSpecialOfferScheduler;
    return Record<T>("TimedEventSpecialOfferScheduler").Base<Scripts::Runtime::Shop::SpecialOfferScheduler>();
}
