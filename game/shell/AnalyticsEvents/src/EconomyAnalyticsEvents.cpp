/*
 * Reports what the player gains, spends and buys, and which balances are held when a game starts.
 * Initialize subscribes each class to one channel, and its handler sends one event per accepted
 * message. Some classes hand Send a callback that fills in the parameters on the spot. The two
 * chest classes and the card offer class instead register their parameters once in the
 * constructor, as functions reading a member pointer that the handler sets just before SendEvent
 * and clears just after. A message without required data either ends the handler early or throws
 * while the parameters are built.
 */
#include "game/AnalyticsEvents/EconomyAnalyticsEvents.h"

#include "HighestProgress.h"

#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaCards/GameCardType.h"
#include "framework/MetaCards/IGameCard.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/Shop/ShopProduct.h"
#include "game/Competitions/CompetitionMarketSlot.h"
#include "game/Currencies/CurrencyTransactionArgs.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ChestSlotUnlockedArgs.h"
#include "game/Events/CompetitionsShopPurchaseEventArgs.h"
#include "game/Events/CurrencyBoughtEventArgs.h"
#include "game/Events/MerchantPurchaseEventArgs.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/MapDefinition.h"
#include "game/Settings/MerchantSettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <typeinfo>

namespace Scripts::Runtime::AnalyticsEvents
{
    using Analytics::AnalyticsEvent;
    using Events::ChannelId;
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;

    namespace
    {
        std::string CurrencyName(const GameCurrency* currency)
        {
            if (currency == nullptr)
                throw std::invalid_argument("The currency is missing.");
            return currency->Name();
        }

        std::string CurrencyName(const CurrencyChange& change)
        {
            // A currency link that resolves to nothing reaches the pointer overload as null and
            // throws there, so the callers need no check of their own.
            return CurrencyName(change.Currency.Get());
        }

        void AddTransactionReasons(AnalyticsEvent& analyticsEvent, const Scripts::Events::CurrencyTransactionArgs& args)
        {
            // An absent reason and an empty one are both sent as "unknown". The subreason gets no
            // such word: when absent it is sent as empty text, so the two parameters are present
            // on each transaction event.
            analyticsEvent.AddParam(
                "reason", args.Reason.has_value() && !args.Reason->empty() ? *args.Reason : std::string("unknown"));
            analyticsEvent.AddParam("subreason", args.Subreason.value_or(std::string()));
        }

        std::string MerchantRewardType(Map::MapMerchantItemRewardType type)
        {
            // The switch has no default, so a value outside the listed kinds falls through to the
            // throw. Note that a Resource is reported as "currency"; the texts are separate from
            // the enumerator names, and renaming one does not change the other.
            switch (type)
            {
            case Map::MapMerchantItemRewardType::Resource:
                return "currency";
            case Map::MapMerchantItemRewardType::Chest:
                return "chest";
            case Map::MapMerchantItemRewardType::Unit:
                return "unit";
            }
            throw std::out_of_range("rewardType");
        }

        std::string MerchantPriceType(Map::MapMerchantItemPriceType type)
        {
            switch (type)
            {
            case Map::MapMerchantItemPriceType::Free:
                return "free";
            case Map::MapMerchantItemPriceType::Paid:
                // A paid slot is always reported as gems, since the item's price kind names no
                // currency.
                return "gems";
            case Map::MapMerchantItemPriceType::Ad:
                return "ad";
            }
            throw std::out_of_range("priceType");
        }

        std::string CompetitionRewardType(Competitions::RewardType type)
        {
            const char* name = Competitions::RewardTypeName(type);
            // A null name is taken to mean a value outside the enumeration.
            if (name == nullptr)
                throw std::out_of_range("rewardType");
            return name;
        }
    } // namespace

    void ResourceGainedAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext&)
    {
        m_Messages.Add(ChannelId::CURRENCY_TRANSACTION, {this, &ResourceGainedAnalyticsEvent::OnTransaction});
    }

    void ResourceGainedAnalyticsEvent::OnTransaction(Scripts::Events::CurrencyTransactionArgs* args)
    {
        // Gains and expenses arrive on the same channel and are told apart by sign: this class
        // takes 1 and above, ResourceSpentAnalyticsEvent takes values below 0. A transaction of 0
        // therefore gives neither event.
        if (args == nullptr || args->Value < 1)
            return;
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                analyticsEvent.AddParam("resource", CurrencyName(args->Currency));
                analyticsEvent.AddParam("amount_gained", args->Value);
                analyticsEvent.AddParam("balance_after_transaction", args->BalanceAfter);
                AddTransactionReasons(analyticsEvent, *args);
            });
    }

    void ResourceSpentAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext&)
    {
        m_Messages.Add(ChannelId::CURRENCY_TRANSACTION, {this, &ResourceSpentAnalyticsEvent::OnTransaction});
    }

    void ResourceSpentAnalyticsEvent::OnTransaction(Scripts::Events::CurrencyTransactionArgs* args)
    {
        if (args == nullptr || args->Value >= 0)
            return;
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                analyticsEvent.AddParam("resource", CurrencyName(args->Currency));
                // The sign is turned so that the amount reads as a positive number: a Value of -30
                // is sent as amount_spent 30.
                analyticsEvent.AddParam("amount_spent", -args->Value);
                analyticsEvent.AddParam("balance_after_transaction", args->BalanceAfter);
                AddTransactionReasons(analyticsEvent, *args);
            });
    }

    void HealArmyForCurrencyEvent::Initialize(Boothstrap::IZelvanGameContext&)
    {
        m_Messages.Add(ChannelId::CURRENCY_SPENT_ON_HEAL, {this, &HealArmyForCurrencyEvent::OnHealPaid});
    }

    void HealArmyForCurrencyEvent::OnHealPaid(CurrencyChange* cost)
    {
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                if (cost == nullptr)
                    throw std::invalid_argument("The heal cost is missing.");
                std::string currency = CurrencyName(*cost);
                // Lower-cases the name, so "Gems" is sent as "gems"; the other events in this file
                // send currency names as they are. The lambda takes unsigned char because
                // std::tolower is undefined for negative values other than EOF, which a plain char
                // can hold for bytes above 127.
                std::transform(currency.begin(), currency.end(), currency.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                analyticsEvent.AddParam("currency", currency);
                analyticsEvent.AddParam("amount", cost->Value);
            });
    }

    void MerchantPurchaseEvent::Initialize(Boothstrap::IZelvanGameContext&)
    {
        m_Messages.Add(ChannelId::Merchant::MERCHANT_PURCHASE, {this, &MerchantPurchaseEvent::OnPurchase});
    }

    void MerchantPurchaseEvent::OnPurchase(Events::MerchantPurchaseEventArgs* args)
    {
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                // The map definition and the item settings are both dereferenced below, so a
                // purchase lacking either is refused before any parameter is added.
                if (args == nullptr || args->MapDefinition == nullptr || args->MerchantItemSettings == nullptr)
                    throw std::invalid_argument("The merchant purchase is incomplete.");
                const Map::MerchantItemSettings& item = *args->MerchantItemSettings;
                // Both texts first, so an unknown kind sends nothing.
                const std::string rewardType = MerchantRewardType(item.RewardType);
                const std::string priceType = MerchantPriceType(item.PriceType);
                analyticsEvent.AddParam("map_name", args->MapDefinition->SceneName);
                analyticsEvent.AddParam("slot", item.MerchantItemIndex);
                analyticsEvent.AddParam("reward_type", rewardType);
                analyticsEvent.AddParam("reward_id", item.RewardId);
                analyticsEvent.AddParam("reward_amount", item.RewardAmount);
                analyticsEvent.AddParam("price_type", priceType);
                // Free and ad slots send an explicit null, so price_amount is present for each
                // kind of price and whatever PriceAmount holds for an unpaid slot does not reach
                // the event.
                if (item.PriceType == Map::MapMerchantItemPriceType::Paid)
                    analyticsEvent.AddParam("price_amount", item.PriceAmount);
                else
                    analyticsEvent.AddParam("price_amount", nullptr);
            });
    }

    void CurrencyBoughtEvent::Initialize(Boothstrap::IZelvanGameContext&)
    {
        m_Messages.Add(ChannelId::Shop::CURRENCY_BOUGHT, {this, &CurrencyBoughtEvent::OnBought});
    }

    void CurrencyBoughtEvent::OnBought(Events::CurrencyBoughtEventArgs* args)
    {
        using PriceType = Events::CurrencyBoughtEventArgs::PriceType;
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                if (args == nullptr)
                    throw std::invalid_argument("The bought product is missing.");
                // These three are filled by the switch and added only afterwards, so an unknown
                // price kind throws before the event has received a parameter. They keep their
                // default value when a currency product comes without a price.
                Analytics::AnalyticsValue price;
                Analytics::AnalyticsValue priceName;
                Analytics::AnalyticsValue priceAmount;
                switch (args->ProductPriceType)
                {
                case PriceType::Currency:
                    if (const CurrencyChange* cost = args->ProductCurrencyPrice)
                    {
                        // The unit price and the total are sent separately: at a cost of 50 and a
                        // count of 3, product_price is 50 and price_amount is 150. The reward is
                        // scaled the same way further down, so 10 per product gives a
                        // reward_amount of 30.
                        price = cost->Value;
                        priceName = CurrencyName(*cost);
                        priceAmount = cost->Value * args->ProductCount;
                    }
                    break;
                case PriceType::Ad:
                    // For ad and free products this is the four-letter text "null", not an empty
                    // value. A missing reward below is sent as a real nullptr, so the two cases
                    // look different in the event.
                    price = std::string("null");
                    priceName = std::string("Ad");
                    priceAmount = std::string("null");
                    break;
                case PriceType::Free:
                    price = std::string("null");
                    priceName = std::string("Free");
                    priceAmount = std::string("null");
                    break;
                default:
                    throw std::out_of_range("priceType");
                }
                const CurrencyChange* reward = args->Reward;
                // The reward and its currency may be missing independently. Without a reward both
                // reward parameters are null; with a reward whose currency link does not resolve,
                // only reward_name is null and the amount is still sent.
                const GameCurrency* rewardCurrency = reward != nullptr ? reward->Currency.Get() : nullptr;
                analyticsEvent.AddParam("product_id", args->ProductId);
                analyticsEvent.AddParam("product_price", price);
                analyticsEvent.AddParam("product_count", args->ProductCount);
                analyticsEvent.AddParam("reward_name", rewardCurrency != nullptr
                                                           ? Analytics::AnalyticsValue(rewardCurrency->Name())
                                                           : Analytics::AnalyticsValue(nullptr));
                analyticsEvent.AddParam(
                    "reward_amount", reward != nullptr ? Analytics::AnalyticsValue(reward->Value * args->ProductCount)
                                                       : Analytics::AnalyticsValue(nullptr));
                analyticsEvent.AddParam("price_name", priceName);
                analyticsEvent.AddParam("price_amount", priceAmount);
            });
    }

    BuyInGameChestAnalyticsEvent::BuyInGameChestAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                                               std::string eventName)
        : AnalyticsEventBase(eventProvider, {}), m_EventName(std::move(eventName))
    {
        // The functions registered here capture this and read m_ChestProduct when they are called,
        // not now. They may therefore run only while OnBought has the pointer set, and they stay
        // tied to this object's address, so a copied or moved event would still read from the
        // original.
        AddDefinition("tier",
                      [this]
                      {
                          const auto* type = m_ChestProduct->Chest.Get();
                          if (type == nullptr)
                              throw std::invalid_argument("The chest product has no chest type.");
                          return Analytics::AnalyticsValue(type->Name());
                      });
        AddDefinition("chest_name", [this] { return Analytics::AnalyticsValue(m_ChestProduct->Name()); });
        // The currency goes through the pointer overload of CurrencyName, so a product without one
        // throws instead of sending an empty type.
        AddDefinition("currency_type", [this]
                      { return Analytics::AnalyticsValue(CurrencyName(m_ChestProduct->_BuyingCurrency.Get())); });
        AddDefinition("cost",
                      [this] { return Analytics::AnalyticsValue(static_cast<int32_t>(m_ChestProduct->_Price)); });
    }

    void BuyInGameChestAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext&)
    {
        m_Messages.Add(ChannelId::CHEST_BOUGHT, {this, &BuyInGameChestAnalyticsEvent::OnBought});
    }

    void BuyInGameChestAnalyticsEvent::OnBought(Korvel::Framework::Shop::InGameChestProduct* product)
    {
        if (product == nullptr)
            return;
        // The product is borrowed for the length of SendEvent, which has to evaluate the
        // definitions before it returns. Clearing the pointer afterwards keeps the object from
        // holding on to a product it does not own.
        m_ChestProduct = product;
        SendEvent();
        m_ChestProduct = nullptr;
    }

    SpeedUpUnlockChestAnalyticsEvent::SpeedUpUnlockChestAnalyticsEvent(
        Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName)
        : AnalyticsEventBase(eventProvider, {}), m_EventName(std::move(eventName))
    {
        AddDefinition("speed_up_type",
                      [this]
                      {
                          // A missing chest and a chest whose type link does not resolve both end
                          // up as a null type and share one exception.
                          const auto* type =
                              m_UnlockEvent->Chest != nullptr ? m_UnlockEvent->Chest->Type.Get() : nullptr;
                          if (type == nullptr)
                              throw std::invalid_argument("The unlocked chest has no type.");
                          return Analytics::AnalyticsValue(type->Name());
                      });
        AddDefinition("currency_type",
                      [this]
                      {
                          // Cost is checked here and again for the amount, because each definition
                          // is evaluated by itself and cannot rely on the other having run first.
                          // An unlock without a cost throws rather than being reported as costing
                          // 0.
                          if (m_UnlockEvent->Cost == nullptr)
                              throw std::invalid_argument("The unlock has no cost.");
                          return Analytics::AnalyticsValue(CurrencyName(*m_UnlockEvent->Cost));
                      });
        AddDefinition("cost",
                      [this]
                      {
                          if (m_UnlockEvent->Cost == nullptr)
                              throw std::invalid_argument("The unlock has no cost.");
                          return Analytics::AnalyticsValue(m_UnlockEvent->Cost->Value);
                      });
    }

    void SpeedUpUnlockChestAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext&)
    {
        m_Messages.Add(ChannelId::CHEST_UNLOCKED, {this, &SpeedUpUnlockChestAnalyticsEvent::OnUnlocked});
    }

    void SpeedUpUnlockChestAnalyticsEvent::OnUnlocked(Events::ChestSlotUnlockedArgs* args)
    {
        if (args == nullptr)
            return;
        // Set for the definitions above, which read the message through this member while
        // SendEvent runs.
        m_UnlockEvent = args;
        SendEvent();
        m_UnlockEvent = nullptr;
    }

    BuyShopCardOfferAnalyticsEvent::BuyShopCardOfferAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                                                   std::string eventName)
        : AnalyticsEventBase(eventProvider, {}), m_EventName(std::move(eventName))
    {
        // A shared accessor for the definitions that need the card, so the null check is written
        // once. The lambda captures only this, and the definitions below hold their own copies of
        // it, so they stay valid after this local ends with the constructor. It reads m_Offer at
        // call time and must not be called outside OnBought.
        const auto card = [this]() -> const Korvel::Framework::MetaCards::IConcreteCard&
        {
            if (m_Offer->Card == nullptr)
                throw std::invalid_argument("The card offer has no card.");
            return *m_Offer->Card;
        };
        AddDefinition("item_type",
                      [card]
                      {
                          const auto* type = card().Type();
                          if (type == nullptr)
                              throw std::invalid_argument("The offered card has no type.");
                          return Analytics::AnalyticsValue(type->Name());
                      });
        AddDefinition("tier",
                      [card]
                      {
                          const auto* rarity = card().Rarity();
                          if (rarity == nullptr)
                              throw std::invalid_argument("The offered card has no rarity.");
                          return Analytics::AnalyticsValue(rarity->Name());
                      });
        AddDefinition("item_name", [card] { return Analytics::AnalyticsValue(ItemName(card())); });
        AddDefinition("count", [this] { return Analytics::AnalyticsValue(m_Offer->Count); });
        AddDefinition("currency_type", [this] { return Analytics::AnalyticsValue(CurrencyName(m_Offer->Cost)); });
        AddDefinition("cost", [this] { return Analytics::AnalyticsValue(m_Offer->Cost.Value); });
    }

    std::string BuyShopCardOfferAnalyticsEvent::ItemName(const Korvel::Framework::MetaCards::IConcreteCard& card)
    {
        // Only these two exact kinds; any other card is named by its text.
        if (typeid(card) == typeid(Cards::Units::ZelvanUnitCard))
        {
            // The cast cannot fail, because typeid has just confirmed the exact dynamic type. A
            // class derived from ZelvanUnitCard does not match that test and is named by
            // DisplayName instead.
            const auto& unit = dynamic_cast<const Cards::Units::ZelvanUnitCard&>(card);
            // A unit card without a definition leaves this branch and also falls back to
            // DisplayName at the end; the spell branch does the same.
            if (unit.Card() != nullptr)
                return unit.Card()->Name();
        }
        else if (typeid(card) == typeid(Spells::ZelvanSpellCard))
        {
            const auto& spell = dynamic_cast<const Spells::ZelvanSpellCard&>(card);
            if (spell.Card() != nullptr)
                return spell.Card()->Name();
        }
        return card.DisplayName();
    }

    void BuyShopCardOfferAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext&)
    {
        m_Messages.Add(ChannelId::Shop::CARD_OFFER_BOUGHT, {this, &BuyShopCardOfferAnalyticsEvent::OnBought});
    }

    void BuyShopCardOfferAnalyticsEvent::OnBought(Shop::ShopCardOffer* offer)
    {
        if (offer == nullptr)
            return;
        // The offer is borrowed just for this call, and the card and cost reached through it must
        // stay valid until SendEvent returns.
        m_Offer = offer;
        SendEvent();
        m_Offer = nullptr;
    }

    void CurrencyBalanceAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_Wallet = locator.Get<Currencies::ICurrencyInventory>();
        m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        m_MapService = locator.Get<Map::IMapService>();
        m_Messages.Add(ChannelId::GAME_STARTED, {this, &CurrencyBalanceAnalyticsEvent::OnGameStarted});
    }

    void CurrencyBalanceAnalyticsEvent::OnGameStarted()
    {
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                // The cast gives null for missing settings as well as for settings of another
                // type, and both are treated as an error.
                const auto* currencies =
                    dynamic_cast<const Settings::CurrencySettings*>(Settings::SettingsManager::CurrencySettings());
                if (currencies == nullptr)
                    throw std::logic_error("There are no currency settings.");
                if (m_Wallet == nullptr)
                    throw std::logic_error("There is no wallet.");
                for (const Settings::CurrencyPersistenceKey& entry : currencies->CurrencyPersistenceKeys)
                {
                    // Only keys listed in m_AllowedKeys are reported. A currency newly added to
                    // the settings therefore stays out of the event until its key is listed there
                    // too.
                    if (std::find(m_AllowedKeys.begin(), m_AllowedKeys.end(), entry.Key) == m_AllowedKeys.end())
                        continue;
                    const GameCurrency* currency = entry.Currency.Get();
                    // Checked after the filter, so an unresolved currency under a key that is not
                    // reported does not stop the event.
                    if (currency == nullptr)
                        throw std::invalid_argument("The balance key " + entry.Key + " names no currency.");
                    // The persistence key itself becomes the parameter name, so renaming a key in
                    // the settings also renames the parameter. The balance is read from the wallet
                    // while the message is handled.
                    analyticsEvent.AddParam(entry.Key, (*m_Wallet)[*currency]);
                }
                // Both services are passed on without a null check here, unlike the wallet.
                AddHighestProgress(analyticsEvent, m_BattleProgress, m_MapService);
            });
    }

    void CompetitionsShopPurchaseEvent::Initialize(Boothstrap::IZelvanGameContext&)
    {
        m_Messages.Add(ChannelId::Competitions::COMPETITIONS_SHOP_PURCHASED,
                       {this, &CompetitionsShopPurchaseEvent::OnPurchase});
    }

    void CompetitionsShopPurchaseEvent::OnPurchase(Events::CompetitionsShopPurchaseEventArgs* args)
    {
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                // The price is dereferenced for both its currency and its amount, so a purchase
                // without one throws before any parameter is added.
                if (args == nullptr || args->Price == nullptr)
                    throw std::invalid_argument("The competition market purchase is incomplete.");
                analyticsEvent.AddParam("slot", args->SlotIndex);
                // Wrapped as an enum value, whereas the merchant event sends its reward type as
                // plain text. An unknown type throws in CompetitionRewardType before this
                // parameter is added.
                analyticsEvent.AddParam("reward_type", Analytics::AnalyticsValue(Analytics::AnalyticsEnumValue{
                                                           CompetitionRewardType(args->RewardType)}));
                analyticsEvent.AddParam("reward_name", args->RewardName);
                analyticsEvent.AddParam("reward_amount", args->RewardAmount);
                analyticsEvent.AddParam("price_name", CurrencyName(*args->Price));
                analyticsEvent.AddParam("price_amount", args->Price->Value);
            });
    }
} // namespace Scripts::Runtime::AnalyticsEvents
