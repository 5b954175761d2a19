/*
 * Turns adventure messages into tracked analytics by building one event object per tracked
 * message, all on the same provider, then subscribing them. With no analytics service registered
 * it builds nothing, so those messages go untracked.
 */
#include "game/Adventure/AdventureAnalytics.h"

#include "game/Analytics/AnalyticsService.h"

namespace Scripts::Runtime::Adventure
{
    void AdventureAnalytics::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto* provider = context.ServiceLocator().Get<Analytics::IAnalyticsService>();
        if (provider == nullptr)
            return;
        m_Events.push_back(std::make_unique<AdventureGeneratedEvent>(provider, "adventure_generated",
                                                                     AdventureGeneratedEvent::ParamDefinitions{}));
        m_Events.push_back(
            std::make_unique<PerksRerolledEvent>(provider, "perk_reroll", PerksRerolledEvent::ParamDefinitions{}));
        m_Events.push_back(std::make_unique<AdventureShopItemPurchasedEvent>(
            provider, "adventure_shop_purchase", AdventureShopItemPurchasedEvent::ParamDefinitions{}));
        m_Events.push_back(std::make_unique<AdventureHeroUnlockEvent>(provider, "hero_unlock",
                                                                      AdventureHeroUnlockEvent::ParamDefinitions{}));
        for (const auto& analyticsEvent : m_Events)
            analyticsEvent->Initialize(context);
    }

    void AdventureAnalytics::DeInitialize()
    {
        // The events are unsubscribed while they still exist, because their handlers are bound to
        // the objects that clear() destroys. Emptying the list also lets a later Initialize start
        // afresh instead of tracking a message twice.
        for (const auto& analyticsEvent : m_Events)
            analyticsEvent->DeInitialize();
        m_Events.clear();
    }
} // namespace Scripts::Runtime::Adventure
