#pragma once

#include "engine/assets/DataAsset.h"
#include "game/Settings/ShopCardOffersDefinition.h"
#include "game/Shop/SpecialOfferScheduler.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::TimedEvents
{
    // A shop entry of a timed event: the card offers it brings to the shop.
    struct TimedEventShopSetting
    {
        std::shared_ptr<const Settings::ShopCardOffersDefinition> CardOfferManager;
    };

    // Designer asset: one timed event. The event's schedule and contents come with the game modes.
    class TimedEventSetting : public Engine::DataAssetOf<TimedEventSetting>
    {
    public:
        // The event's id, which its running events carry.
        int32_t Id = 0;
        std::vector<TimedEventShopSetting> ShopSettings;
    };

    // An event with one special offer, and one to make instead.
    class SingleTimedEventSetting : public Engine::DataAssetOf<SingleTimedEventSetting, TimedEventSetting>
    {
    public:
        std::shared_ptr<Shop::TimedEventSpecialOfferScheduler> SpecialOffer;
        std::shared_ptr<Shop::TimedEventSpecialOfferScheduler> AlternateSpecialOffer;
    };

    // An event with several special offers.
    class MultipleTimedEventSetting : public Engine::DataAssetOf<MultipleTimedEventSetting, TimedEventSetting>
    {
    public:
        std::vector<std::shared_ptr<Shop::TimedEventSpecialOfferScheduler>> SpecialOffers;
    };

    // Designer asset: every timed event of the game, in order.
    class DefaultTimedEventsSettingsCollection : public Engine::DataAssetOf<DefaultTimedEventsSettingsCollection>
    {
    public:
        std::vector<std::shared_ptr<TimedEventSetting>> Events;

        // The event setting with the id, or null.
        TimedEventSetting* Get(int32_t id) const;
    };
} // namespace Scripts::Runtime::TimedEvents
