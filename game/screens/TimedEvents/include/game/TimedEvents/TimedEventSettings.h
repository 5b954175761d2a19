#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Shop/ShopProduct.h"
#include "game/Conditions/ConditionCollection.h"
#include "game/Rewards/TimedRewards/VideoRewardDefinition.h"
#include "game/Shop/ShopCardOffersDefinition.h"
#include "game/TimedEvents/GameModes/GameModeDefinition.h"
#include "game/TimedEvents/TimedEventSchedule.h"
#include "game/TimedEvents/TimedEventSpecialOfferScheduler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::TimedEvents
{
    // A shop entry of a timed event: the card offers it brings to the shop (a definition asset,
    // whose service is registered under the asset's name), its currency and its products.
    struct TimedEventShopSetting
    {
        Engine::AssetLink<Settings::ShopCardOffersDefinition> CardOfferManager;
        // The currency the shop sells for; the first shop's is shown on the event's map.
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> EventCurrency = {};
        // Chests and currency exchanges sold for the event's currency, and the video reward tiles.
        std::vector<Engine::AssetLink<Korvel::Framework::Shop::InGameChestProduct>> InGameProducts = {};
        std::vector<Engine::AssetLink<Korvel::Framework::Shop::InGameExchangeProduct>> InGameCurrencyProducts = {};
        std::vector<Engine::AssetLink<Rewards::TimedRewards::VideoRewardDefinition>> VideoRewards = {};
    };

    // Designer asset: one timed event.
    class TimedEventSetting : public Engine::DataAssetOf<TimedEventSetting>
    {
    public:
        // The event's id, unique in the collection: the key of the event in saved data, the
        // active events and the calendar.
        int32_t Id = 0;
        std::string m_EventName;
        std::string m_EventDescription;
        // Asked before the schedule.
        Conditions::ConditionCollection Condition;
        // None never runs.
        std::shared_ptr<TimedEventSchedule> Schedule;
        // The player picks a difficulty before the event's first game.
        bool HasChoosableDifficulty = false;
        bool IsMovementRestricted = false;
        // Set to 0 when a map event begins a run; none resets nothing.
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> EventGateCurrency;
        std::vector<TimedEventShopSetting> ShopSettings;
        // The rules the event is played by, loaded on first use.
        Engine::AssetLink<GameModes::GameModeDefinition> GameDefinition;

        const std::string& EventName() const { return m_EventName; }
        const std::string& EventDescription() const { return m_EventDescription; }
        // The definition, loaded on the spot the first time; null without one.
        GameModes::GameModeDefinition* GetOrLoadGameDefinition() const { return GameDefinition.Get(); }
    };

    // An event with one special offer, and one to make instead.
    class SingleTimedEventSetting : public Engine::DataAssetOf<SingleTimedEventSetting, TimedEventSetting>
    {
    public:
        Engine::AssetLink<Shop::SpecialOffers::TimedEventSpecialOfferScheduler> SpecialOffer;
        Engine::AssetLink<Shop::SpecialOffers::TimedEventSpecialOfferScheduler> AlternateSpecialOffer;
    };

    // A sub-event of an event made of several: its own event, played once its conditions hold.
    struct UnlockableEventSetting
    {
        Engine::AssetLink<TimedEventSetting> Event;
        ::Scripts::Runtime::Conditions::ConditionCollection Conditions;
    };

    // An event made of sub-events, with several special offers.
    class MultipleTimedEventSetting : public Engine::DataAssetOf<MultipleTimedEventSetting, TimedEventSetting>
    {
    public:
        std::vector<UnlockableEventSetting> UnlockableEvents;
        std::vector<Engine::AssetLink<Shop::SpecialOffers::TimedEventSpecialOfferScheduler>> SpecialOffers;
    };

    // Names a timed event by its setting's id.
    struct TimedEventSettingReference
    {
        int32_t m_Id = 0;

        int32_t Id() const { return m_Id; }
    };

    // Designer asset: every timed event of the game, in order.
    class DefaultTimedEventsSettingsCollection : public Engine::DataAssetOf<DefaultTimedEventsSettingsCollection>
    {
    public:
        // The key of the timed events' saved record.
        std::string DatKey;
        // The time between two scheduling passes.
        Korvel::Framework::Core::Serialization::SerializableTimeSpan UpdateInterval;
        // The most events active at once.
        int32_t ConsucutiveEventsRunning = 1;
        // In scheduling order.
        std::vector<Engine::AssetLink<TimedEventSetting>> Events;

        // The event setting with the id, or null.
        TimedEventSetting* Get(int32_t id) const;
    };
} // namespace Scripts::Runtime::TimedEvents

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::TimedEventShopSetting>()
{
    using T = Scripts::Runtime::TimedEvents::TimedEventShopSetting;
    return Record<T>("TimedEventShopSetting")
        .Field("EventCurrency", &T::EventCurrency)
        .Field("CardOfferManager", &T::CardOfferManager)
        .Field("InGameProducts", &T::InGameProducts)
        .Field("InGameCurrencyProducts", &T::InGameCurrencyProducts)
        .Field("VideoRewards", &T::VideoRewards);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::TimedEventSetting>()
{
    using T = Scripts::Runtime::TimedEvents::TimedEventSetting;
    return Record<T>("TimedEventSetting")
        .Field("Id", &T::Id)
        .Field("m_EventName", &T::m_EventName)
        .Field("m_EventDescription", &T::m_EventDescription)
        .Field("Condition", &T::Condition)
        .Field("Schedule", &T::Schedule)
        .Field("HasChoosableDifficulty", &T::HasChoosableDifficulty)
        .Field("IsMovementRestricted", &T::IsMovementRestricted)
        .Field("EventGateCurrency", &T::EventGateCurrency)
        .Field("ShopSettings", &T::ShopSettings)
        .Field("GameDefinition", &T::GameDefinition);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::SingleTimedEventSetting>()
{
    using T = Scripts::Runtime::TimedEvents::SingleTimedEventSetting;
    return Record<T>("SingleTimedEventSetting")
        .Base<Scripts::Runtime::TimedEvents::TimedEventSetting>()
        .Field("SpecialOffer", &T::SpecialOffer)
        .Field("AlternateSpecialOffer", &T::AlternateSpecialOffer);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::UnlockableEventSetting>()
{
    using T = Scripts::Runtime::TimedEvents::UnlockableEventSetting;
    return Record<T>("UnlockableEventSetting").Field("Event", &T::Event).Field("Conditions", &T::Conditions);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::MultipleTimedEventSetting>()
{
    using T = Scripts::Runtime::TimedEvents::MultipleTimedEventSetting;
    return Record<T>("MultipleTimedEventSetting")
        .Base<Scripts::Runtime::TimedEvents::TimedEventSetting>()
        .Field("UnlockableEvents", &T::UnlockableEvents)
        .Field("SpecialOffers", &T::SpecialOffers);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::TimedEventSettingReference>()
{
    using T = Scripts::Runtime::TimedEvents::TimedEventSettingReference;
    return Record<T>("TimedEventSettingReference").Field("m_Id", &T::m_Id);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::DefaultTimedEventsSettingsCollection>()
{
    using T = Scripts::Runtime::TimedEvents::DefaultTimedEventsSettingsCollection;
    return Record<T>("DefaultTimedEventsSettingsCollection")
        .Field("DatKey", &T::DatKey)
        .Field("UpdateInterval", &T::UpdateInterval)
        .Field("ConsucutiveEventsRunning", &T::ConsucutiveEventsRunning)
        .Field("Events", &T::Events);
}
