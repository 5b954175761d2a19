#pragma once

#include "game/AnalyticsEvents/DirectAnalyticsEvent.h"

#include <string>

namespace Korvel::Framework::Currencies
{
    class CurrencyChange;
}

namespace Korvel::Framework::Shop
{
    class InGameChestProduct;
}

namespace Scripts::Events
{
    class CurrencyTransactionArgs;
}

namespace Scripts::Runtime::Events
{
    class ChestSlotUnlockedArgs;
    class CompetitionsShopPurchaseEventArgs;
    class CurrencyBoughtEventArgs;
    class MerchantPurchaseEventArgs;
} // namespace Scripts::Runtime::Events

namespace Scripts::Runtime::AnalyticsEvents
{
    // "resource_gained": a wallet balance grew.
    class ResourceGainedAnalyticsEvent final : public DirectAnalyticsEvent
    {
    public:
        explicit ResourceGainedAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider)
            : DirectAnalyticsEvent(eventProvider, "resource_gained")
        {
        }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        void OnTransaction(Scripts::Events::CurrencyTransactionArgs* args);
    };

    // "resource_spent": a wallet balance shrank.
    class ResourceSpentAnalyticsEvent final : public DirectAnalyticsEvent
    {
    public:
        explicit ResourceSpentAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider)
            : DirectAnalyticsEvent(eventProvider, "resource_spent")
        {
        }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        void OnTransaction(Scripts::Events::CurrencyTransactionArgs* args);
    };

    // The army was healed for currency.
    class HealArmyForCurrencyEvent final : public DirectAnalyticsEvent
    {
    public:
        using DirectAnalyticsEvent::DirectAnalyticsEvent;
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        void OnHealPaid(Korvel::Framework::Currencies::CurrencyChange* cost);
    };

    // A map merchant's item was taken.
    class MerchantPurchaseEvent final : public DirectAnalyticsEvent
    {
    public:
        using DirectAnalyticsEvent::DirectAnalyticsEvent;
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        void OnPurchase(Events::MerchantPurchaseEventArgs* args);
    };

    // A currency product of the shop was bought.
    class CurrencyBoughtEvent final : public DirectAnalyticsEvent
    {
    public:
        using DirectAnalyticsEvent::DirectAnalyticsEvent;
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        void OnBought(Events::CurrencyBoughtEventArgs* args);
    };

    // "buy_chest": a chest was bought in the shop for currency.
    class BuyInGameChestAnalyticsEvent final : public GameAnalyticsEventBase
    {
    public:
        BuyInGameChestAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName);

        std::string EventName() const override { return m_EventName; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override { m_Messages.Stop(); }

    private:
        void OnBought(Korvel::Framework::Shop::InGameChestProduct* product);

        std::string m_EventName;
        // The product being reported; only while it is sent.
        Korvel::Framework::Shop::InGameChestProduct* m_ChestProduct = nullptr;
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };

    // "buy_speed_up": a chest slot's unlock was paid for.
    class SpeedUpUnlockChestAnalyticsEvent final : public GameAnalyticsEventBase
    {
    public:
        SpeedUpUnlockChestAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName);

        std::string EventName() const override { return m_EventName; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override { m_Messages.Stop(); }

    private:
        void OnUnlocked(Events::ChestSlotUnlockedArgs* args);

        std::string m_EventName;
        // The unlock being reported; only while it is sent.
        Events::ChestSlotUnlockedArgs* m_UnlockEvent = nullptr;
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };

    // A slot of the competition market was bought.
    class CompetitionsShopPurchaseEvent final : public DirectAnalyticsEvent
    {
    public:
        using DirectAnalyticsEvent::DirectAnalyticsEvent;
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        void OnPurchase(Events::CompetitionsShopPurchaseEventArgs* args);
    };
} // namespace Scripts::Runtime::AnalyticsEvents
