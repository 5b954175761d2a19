#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Shop/ShopCardOffersDefinition.h"
#include "game/SpecialOffers/TimedEventSpecialOfferScheduler.h"
#include "game/TimedEvents/GameModes/GameModeDefinition.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::TimedEvents
{
    // A shop entry of a timed event: the card offers it brings to the shop (set in code: a
    // designer file cannot name a card offers definition yet).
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
        // The rules the event is played by, loaded on first use (set in code: no game-mode
        // definition can be written in a file yet).
        Engine::AssetLink<GameModes::GameModeDefinition> GameDefinition;
    };

    // An event with one special offer, and one to make instead.
    class SingleTimedEventSetting : public Engine::DataAssetOf<SingleTimedEventSetting, TimedEventSetting>
    {
    public:
        Engine::AssetLink<Shop::SpecialOffers::TimedEventSpecialOfferScheduler> SpecialOffer;
        Engine::AssetLink<Shop::SpecialOffers::TimedEventSpecialOfferScheduler> AlternateSpecialOffer;
    };

    // An event with several special offers.
    class MultipleTimedEventSetting : public Engine::DataAssetOf<MultipleTimedEventSetting, TimedEventSetting>
    {
    public:
        std::vector<Engine::AssetLink<Shop::SpecialOffers::TimedEventSpecialOfferScheduler>> SpecialOffers;
    };

    // Designer asset: every timed event of the game, in order.
    class DefaultTimedEventsSettingsCollection : public Engine::DataAssetOf<DefaultTimedEventsSettingsCollection>
    {
    public:
        std::vector<Engine::AssetLink<TimedEventSetting>> Events;

        // The event setting with the id, or null.
        TimedEventSetting* Get(int32_t id) const;
    };
} // namespace Scripts::Runtime::TimedEvents

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::TimedEventSetting>()
{
    using T = Scripts::Runtime::TimedEvents::TimedEventSetting;
    return Record<T>("TimedEventSetting").Field("Id", &T::Id);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::SingleTimedEventSetting>()
{
    using T = Scripts::Runtime::TimedEvents::SingleTimedEventSetting;
    return Record<T>("SingleTimedEventSetting")
        .Base<Scripts::Runtime::TimedEvents::TimedEventSetting>()
        .Field("SpecialOffer", &T::SpecialOffer)
        .Field("AlternateSpecialOffer", &T::AlternateSpecialOffer);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::MultipleTimedEventSetting>()
{
    using T = Scripts::Runtime::TimedEvents::MultipleTimedEventSetting;
    return Record<T>("MultipleTimedEventSetting")
        .Base<Scripts::Runtime::TimedEvents::TimedEventSetting>()
        .Field("SpecialOffers", &T::SpecialOffers);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::DefaultTimedEventsSettingsCollection>()
{
    using T = Scripts::Runtime::TimedEvents::DefaultTimedEventsSettingsCollection;
    return Record<T>("DefaultTimedEventsSettingsCollection").Field("Events", &T::Events);
}
