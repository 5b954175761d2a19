/*
 * Translates adventure messages into analytics events. A shared template holds the event name and
 * channel, subscribes on Initialize and, for each message, creates an event, fills in the common
 * parameters, then the specific ones, and tracks it. The concrete classes add their channel and
 * AddParams. Handlers read the publisher's arguments by pointer during the call and dereference
 * them unchecked, so a message on these channels must carry its arguments.
 */
#include "game/Adventure/AdventureAnalyticsEvents.h"

#include "game/Events/ChannelId.h"
#include "game/Settings/MapDefinition.h"

#include <utility>

namespace Scripts::Runtime::Adventure
{
    using Analytics::AnalyticsEvent;
    using Events::ChannelId;

    namespace
    {
        // The price name falls back to the reference's key when the currency does not resolve, so
        // the parameter is still sent.
        std::string CurrencyName(const Korvel::Framework::Currencies::CurrencyChange& price)
        {
            const auto* currency = price.Currency.Get();
            return currency != nullptr ? currency->Name() : price.Currency.Key();
        }

        // A rolled run and a reroll say the same.
        void AddRunParams(AnalyticsEvent& analyticsEvent, const AdventureGeneratedEventArgs& args)
        {
            // The map is read through its pointer here, so whoever publishes a run or a reroll
            // must set MapDefinition to a live map.
            analyticsEvent.AddParam("map_name", args.MapDefinition->SceneName);
            analyticsEvent.AddParam("adventure_uid", args.AdventureUid);
            analyticsEvent.AddParam("price_name", CurrencyName(args.Price));
            analyticsEvent.AddParam("price_amount", args.Price.Value);
            analyticsEvent.AddParam("arena_id", args.ArenaRank);
        }
    } // namespace

    // Keeps the channel's address, not a copy, so the channel must outlive the event. Nothing is
    // received until Initialize subscribes.
    template <typename TArgs>
    AdventureAnalyticsEvent<TArgs>::AdventureAnalyticsEvent(
        Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName, const ParamDefinitions& definitions,
        const Korvel::Framework::Core::MessageChannel<TArgs*>& channel)
        : Base(eventProvider, definitions), m_EventName(std::move(eventName)), m_Channel(&channel)
    {
    }

    template <typename TArgs> void AdventureAnalyticsEvent<TArgs>::Initialize(Boothstrap::IZelvanGameContext&)
    {
        // The handler is bound to this object's address, so the event must not move or die before
        // DeInitialize stops the subscription.
        m_Messages.Add(*m_Channel, {this, &AdventureAnalyticsEvent::HandleEvent});
    }

    template <typename TArgs> void AdventureAnalyticsEvent<TArgs>::DeInitialize()
    {
        // Stopping first means no message can reach HandleEvent once the base begins its own
        // teardown.
        m_Messages.Stop();
        Base::DeInitialize();
    }

    template <typename TArgs> void AdventureAnalyticsEvent<TArgs>::HandleEvent(TArgs* args)
    {
        AnalyticsEvent analyticsEvent = this->m_EventProvider->Event(m_EventName);
        // The common parameters go in before the message's own, which fixes their order in the
        // event: session_guid comes first, then for example hero, price_name and price_amount.
        this->SetupEventParams(analyticsEvent);
        AddParams(analyticsEvent, *args);
        analyticsEvent.Track();
    }

    // The template's members are defined in this source file, so other sources can link against
    // just the argument types instantiated here. A new argument type needs its own line. Three
    // serve four events, since a generated run and a reroll share theirs.
    template class AdventureAnalyticsEvent<AdventureGeneratedEventArgs>;
    template class AdventureAnalyticsEvent<AdventureShopItemPurchasedEventArgs>;
    template class AdventureAnalyticsEvent<AdventureHeroPurchasedEventArgs>;

    AdventureGeneratedEvent::AdventureGeneratedEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                                     std::string eventName, const ParamDefinitions& definitions)
        : AdventureAnalyticsEvent(eventProvider, std::move(eventName), definitions,
                                  ChannelId::Adventure::ADVENTURE_GENERATED)
    {
    }

    void AdventureGeneratedEvent::AddParams(AnalyticsEvent& analyticsEvent,
                                            const AdventureGeneratedEventArgs& args) const
    {
        AddRunParams(analyticsEvent, args);
    }

    // Takes the same arguments as a generated run; the channel and the event name passed in are
    // what tell the two apart.
    PerksRerolledEvent::PerksRerolledEvent(Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName,
                                           const ParamDefinitions& definitions)
        : AdventureAnalyticsEvent(eventProvider, std::move(eventName), definitions,
                                  ChannelId::Adventure::PERKS_REROLLED)
    {
    }

    void PerksRerolledEvent::AddParams(AnalyticsEvent& analyticsEvent, const AdventureGeneratedEventArgs& args) const
    {
        AddRunParams(analyticsEvent, args);
    }

    AdventureShopItemPurchasedEvent::AdventureShopItemPurchasedEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                                                     std::string eventName,
                                                                     const ParamDefinitions& definitions)
        : AdventureAnalyticsEvent(eventProvider, std::move(eventName), definitions,
                                  ChannelId::Adventure::ADVENTURE_SHOP_ITEM_PURCHASED)
    {
    }

    void AdventureShopItemPurchasedEvent::AddParams(AnalyticsEvent& analyticsEvent,
                                                    const AdventureShopItemPurchasedEventArgs& args) const
    {
        // The trailing spaces are the names the dashboards know.
        analyticsEvent.AddParam("slot ", args.SlotNumber);
        analyticsEvent.AddParam("reward_type", args.RewardType);
        analyticsEvent.AddParam("reward_name", args.RewardName);
        analyticsEvent.AddParam("reward_amount", args.RewardAmount);
        analyticsEvent.AddParam("price_name ", CurrencyName(args.Price));
        // This name ends in two spaces, while "slot " and "price_name " end in one and the reward
        // names in none. Trimming or evening them out would send different parameters.
        analyticsEvent.AddParam("price_amount  ", args.Price.Value);
    }

    AdventureHeroUnlockEvent::AdventureHeroUnlockEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                                       std::string eventName, const ParamDefinitions& definitions)
        : AdventureAnalyticsEvent(eventProvider, std::move(eventName), definitions,
                                  ChannelId::Adventure::ADVENTURE_HERO_PURCHASED)
    {
    }

    void AdventureHeroUnlockEvent::AddParams(AnalyticsEvent& analyticsEvent,
                                             const AdventureHeroPurchasedEventArgs& args) const
    {
        // The price names have no padding here, unlike those of the shop purchase, so the two
        // events cannot share one price helper as they stand.
        analyticsEvent.AddParam("hero", args.HeroName);
        analyticsEvent.AddParam("price_name", CurrencyName(args.Price));
        analyticsEvent.AddParam("price_amount", args.Price.Value);
    }
} // namespace Scripts::Runtime::Adventure
