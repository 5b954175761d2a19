/*
 * Reports how currency moves: gains, spending, purchases and the balances at game start. Most
 * kinds derive from DirectAnalyticsEvent and fill their event inside the handler through Send.
 * Three purchase kinds derive from the plain event base instead and keep the reported object in a
 * member for the length of one send. In both styles the subscriptions sit in m_Messages and end at
 * DeInitialize.
 */
#pragma once

#include "game/AnalyticsEvents/DirectAnalyticsEvent.h"

#include <string>
#include <vector>

namespace Korvel::Framework::Currencies
{
    class CurrencyChange;
}

namespace Korvel::Framework::Shop
{
    class InGameChestProduct;
}

namespace Korvel::Framework::MetaCards
{
    class IConcreteCard;
}

namespace Scripts::Events
{
    class CurrencyTransactionArgs;
}

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::Map
{
    class IMapService;
}

namespace Scripts::Runtime::Shop
{
    class ShopCardOffer;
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
        // The direction of the change decides between this kind and "resource_spent", which takes
        // the same argument type. A balance going from 100 to 150 is a gain of 50 and belongs
        // here; from 150 to 100 it belongs there; an unchanged balance belongs to neither.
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
        // The message is the price that was paid and says nothing of the army itself.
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
        // The name comes from the creator and is stored here, because the plain event base does
        // not keep one as DirectAnalyticsEvent does.
        BuyInGameChestAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName);

        std::string EventName() const override { return m_EventName; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Repeats what DirectAnalyticsEvent does, since this kind does not derive from it. Without
        // this the handler would remain subscribed until the object is destroyed.
        void DeInitialize() override { m_Messages.Stop(); }

    private:
        // Send is a member of DirectAnalyticsEvent and is not available here. The free function
        // SendLogged gives the same protection against an exception reaching the publisher. The
        // product pointer below has to be cleared after a failed send too, or it could dangle.
        void OnBought(Korvel::Framework::Shop::InGameChestProduct* product);

        std::string m_EventName;
        // The product being reported; only while it is sent.
        Korvel::Framework::Shop::InGameChestProduct* m_ChestProduct = nullptr;
        // Members are destroyed in reverse order, so as the last one this ends the subscriptions
        // before the name and the product pointer go.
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
        // The unlock arrives as a raw pointer, which is why m_UnlockEvent may hold it only until
        // the send is over.
        void OnUnlocked(Events::ChestSlotUnlockedArgs* args);

        std::string m_EventName;
        // The unlock being reported; only while it is sent.
        Events::ChestSlotUnlockedArgs* m_UnlockEvent = nullptr;
        // Keep this last, so that no handler can run once the members above are being destroyed.
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };

    // "buy_game_item": a card offer of the shop was bought.
    class BuyShopCardOfferAnalyticsEvent final : public GameAnalyticsEventBase
    {
    public:
        BuyShopCardOfferAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName);

        std::string EventName() const override { return m_EventName; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override { m_Messages.Stop(); }

        // The asset name of an owned unit or spell card's definition, else the card's name text.
        static std::string ItemName(const Korvel::Framework::MetaCards::IConcreteCard& card);

    private:
        // The offer is reported under the name that ItemName gives its card, so a unit or spell
        // card the player does not own appears by its name text.
        void OnBought(Shop::ShopCardOffer* offer);

        std::string m_EventName;
        // The offer being reported; only while it is sent.
        Shop::ShopCardOffer* m_Offer = nullptr;
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };

    // The balances of the wallet's currencies that are allowed, by their save keys, at game start.
    class CurrencyBalanceAnalyticsEvent : public DirectAnalyticsEvent
    {
    public:
        CurrencyBalanceAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName,
                                      std::vector<std::string> allowedKeys)
            : DirectAnalyticsEvent(eventProvider, std::move(eventName)), m_AllowedKeys(std::move(allowedKeys))
        {
        }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        // The signal carries no data; the balances are read from the wallet when it arrives and
        // are thus a snapshot of that moment.
        void OnGameStarted();
        // These must equal the save keys exactly. If a currency's save key changes and the list
        // does not, its balance drops out of the event.
        std::vector<std::string> m_AllowedKeys;
        Currencies::ICurrencyInventory* m_Wallet = nullptr;
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
        Map::IMapService* m_MapService = nullptr;
    };

    // "currency_balance_basic": the resources.
    class CurrencyBalanceBasicAnalyticsEvent final : public CurrencyBalanceAnalyticsEvent
    {
    public:
        // A currency new to the wallet is not reported until its key is added to this list or to
        // the one below. The two lists share no key, so no balance is sent in both events.
        explicit CurrencyBalanceBasicAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider)
            : CurrencyBalanceAnalyticsEvent(
                  eventProvider, "currency_balance_basic",
                  {"Gold", "Gems", "Ore", "Wood", "Sulphur", "Diamond", "Iron", "Ruby", "Acid", "Amber"})
        {
        }
    };

    // "currency_balance_other": keys, books and the adventure and competition currencies.
    class CurrencyBalanceOtherAnalyticsEvent final : public CurrencyBalanceAnalyticsEvent
    {
    public:
        // "Gold_Key" here and "Gold" in the basic list are different currencies, so keys have to
        // be compared whole and not by their beginnings.
        explicit CurrencyBalanceOtherAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider)
            : CurrencyBalanceAnalyticsEvent(
                  eventProvider, "currency_balance_other",
                  {"Bronze_Key", "Silver_Key", "Gold_Key", "Platinum_Key", "Skill_Book_T1", "Skill_Book_T2",
                   "Skill_Book_T3", "Skill_Book_T4", "Skill_Book_T5", "AdventureEntryCurrency", "AdventurePremiumShard",
                   "AdventureCoin", "AdventureHeroCoin", "CompetitionsCurrencyBasic", "CompetitionsCurrencyPremium"})
        {
        }
    };

    // A slot of the competition market was bought.
    class CompetitionsShopPurchaseEvent final : public DirectAnalyticsEvent
    {
    public:
        using DirectAnalyticsEvent::DirectAnalyticsEvent;
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        // Like the other raw pointer arguments, this one is to be read before the handler returns;
        // Send tracks the event within the call, so nothing needs to be kept.
        void OnPurchase(Events::CompetitionsShopPurchaseEventArgs* args);
    };
} // namespace Scripts::Runtime::AnalyticsEvents
