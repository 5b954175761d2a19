/*
 * Connects adventure messages to analytics events. The template keeps what the events share: a
 * name, a channel and the subscriptions made on it in Initialize. A message reaches HandleEvent as
 * a pointer to its payload, and AddParams is the step left to each concrete event, which copies
 * what it reports from that payload. The concrete classes differ in payload type, channel and
 * parameters.
 */
#pragma once

#include "framework/Core/Channel.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/Adventure/AdventureGeneratedEventArgs.h"
#include "game/Adventure/AdventureHeroPurchasedEventArgs.h"
#include "game/Adventure/AdventureShopItemPurchasedEventArgs.h"
#include "game/Analytics/AnalyticsEventBase.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <string>

namespace Scripts::Runtime::Adventure
{
    // An analytics event sent once for every message on one adventure channel.
    template <typename TArgs>
    class AdventureAnalyticsEvent : public Analytics::AnalyticsEventBase<Boothstrap::IZelvanGameContext>
    {
    public:
        using Base = Analytics::AnalyticsEventBase<Boothstrap::IZelvanGameContext>;

        // The channel is taken by reference but kept as a plain pointer, so it has to outlive the
        // event.
        AdventureAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName,
                                const ParamDefinitions& definitions,
                                const Korvel::Framework::Core::MessageChannel<TArgs*>& channel);

        std::string EventName() const override { return m_EventName; }

        // Subscribes to the channel.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        // Expects a complete payload.
        void HandleEvent(TArgs* args);

    protected:
        // Gets the payload by const reference, so an implementation can read the message but not
        // change it for other subscribers.
        virtual void AddParams(Analytics::AnalyticsEvent& analyticsEvent, const TArgs& args) const = 0;

    private:
        // Given by the creator of the event, so the class itself does not enforce the names quoted
        // below.
        std::string m_EventName;
        const Korvel::Framework::Core::MessageChannel<TArgs*>* m_Channel;
        // Last, so that it ends first when the object goes.
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };

    // "adventure_generated": a run was rolled.
    class AdventureGeneratedEvent final : public AdventureAnalyticsEvent<AdventureGeneratedEventArgs>
    {
    public:
        // Takes no channel, so the definition has to pass one to the base, which cannot be built
        // without it.
        AdventureGeneratedEvent(Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName,
                                const ParamDefinitions& definitions);

    protected:
        // The payload's MapDefinition is null by default, so the sender has to set it before
        // publishing.
        void AddParams(Analytics::AnalyticsEvent& analyticsEvent,
                       const AdventureGeneratedEventArgs& args) const override;
    };

    // "perk_reroll": the perks were rerolled; the same parameters as a rolled run.
    class PerksRerolledEvent final : public AdventureAnalyticsEvent<AdventureGeneratedEventArgs>
    {
    public:
        // This event shares its payload type with AdventureGeneratedEvent, so the type cannot tell
        // a reroll from a new run; the channel passed to the base has to.
        PerksRerolledEvent(Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName,
                           const ParamDefinitions& definitions);

    protected:
        void AddParams(Analytics::AnalyticsEvent& analyticsEvent,
                       const AdventureGeneratedEventArgs& args) const override;
    };

    // "adventure_shop_purchase": an adventure shop item was bought.
    class AdventureShopItemPurchasedEvent final : public AdventureAnalyticsEvent<AdventureShopItemPurchasedEventArgs>
    {
    public:
        AdventureShopItemPurchasedEvent(Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName,
                                        const ParamDefinitions& definitions);

    protected:
        // Slot number, reward type, name and amount, and the price are all that the payload
        // offers.
        void AddParams(Analytics::AnalyticsEvent& analyticsEvent,
                       const AdventureShopItemPurchasedEventArgs& args) const override;
    };

    // "hero_unlock": a hero was bought in the adventure shop.
    class AdventureHeroUnlockEvent final : public AdventureAnalyticsEvent<AdventureHeroPurchasedEventArgs>
    {
    public:
        AdventureHeroUnlockEvent(Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName,
                                 const ParamDefinitions& definitions);

    protected:
        // The payload carries just the hero's name and the price, so any further parameter needs a
        // new field there.
        void AddParams(Analytics::AnalyticsEvent& analyticsEvent,
                       const AdventureHeroPurchasedEventArgs& args) const override;
    };
} // namespace Scripts::Runtime::Adventure
