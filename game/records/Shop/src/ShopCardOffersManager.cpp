/*
 * Runs one row of timed card offers, from its definition to the sale of a card. The constructor
 * reads the settings and strategies, Initialize fetches the services, and OnStart creates the
 * timer and opens the row if its unlock condition holds; otherwise TryToInit can open it later.
 * Opening restores the saved offers or generates new ones, and each expiry of the timer replaces
 * the whole set. The selector picks the cards, then the counting and pricing strategies set the
 * amount and cost of each offer.
 */
#include "game/Shop/ShopCardOffersManager.h"

#include "framework/Core/ILocator.h"
#include "framework/Core/Messages.h"
#include "framework/Extensions/ListExtensions.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/MetaCards/IGameCardUpgrade.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Shop/ShopCardOfferPricing.h"
#include "game/Shop/ShopCardOffersDefinition.h"
#include "game/SpellCards/IZelvanSpellCardService.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/Timers/ITimersManager.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Scripts::Runtime::Shop
{
    using Korvel::Framework::Core::Messages;
    using Korvel::Framework::Logging::LoggingConfiguration;
    using Korvel::Framework::MetaCards::IConcreteCard;

    namespace
    {
        // A card not in the player's collection needs copies without end.
        constexpr int32_t MissingCardNeed = 5000000;
        // A selector may answer null because its random pick was refused by the filter, so a slot
        // gets a few tries before it is left out.
        constexpr int AttemptsPerSlot = 3;

        // A missing definition gives a null strategy instead of a crash; Complete catches it
        // afterwards.
        template <typename TStrategy, typename TDefinition>
        std::shared_ptr<TStrategy> StrategyOf(const std::shared_ptr<TDefinition>& definition)
        {
            return definition != nullptr ? definition->GetStrategy() : nullptr;
        }
    } // namespace

    // An unusable definition does not throw. It is logged here, and the object stays inert because
    // OnStart turns back when Complete is false.
    ShopCardOffersManager::ShopCardOffersManager(std::shared_ptr<const Settings::ShopCardOffersDefinition> definition)
        : m_Definition(std::move(definition))
    {
        if (m_Definition == nullptr)
        {
            LoggingConfiguration::GetLogger<ShopCardOffersManager>().Error(
                "A shop card offers row has no definition; it never opens.");
            return;
        }
        m_Key = m_Definition->PersistentDataKey;
        m_SlotCount = m_Definition->SlotsCount;
        m_CardOfferRefreshInterval = m_Definition->CardOfferInterval.TimeSpan();
        m_Counting = StrategyOf<Scripts::Shop::IShopCardOfferCountingStrategy>(m_Definition->OfferCounting);
        m_Pricing = StrategyOf<Scripts::Shop::IShopCardOfferPricingStrategy>(m_Definition->OfferPricing);
        m_CardSelector =
            StrategyOf<Scripts::Shop::IShopCardOfferCardSelectionStrategy>(m_Definition->OfferCardSelector);
        // The condition is instantiated for this row, and gets its contexts later in Initialize.
        m_UnlockCondition = m_Definition->UnlockCondition.Instantiate();
        if (!Complete())
            LoggingConfiguration::GetLogger<ShopCardOffersManager>().Error(
                "The shop card offers '{}' lack a save key or a strategy; they never open.", m_Definition->GetName());
    }

    bool ShopCardOffersManager::Complete() const
    {
        return m_Definition != nullptr && !m_Key.empty() && m_Counting != nullptr && m_Pricing != nullptr &&
               m_CardSelector != nullptr;
    }

    // Has to run before OnStart, which needs the timers manager and an unlock condition that has
    // its contexts.
    void ShopCardOffersManager::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_UnlockCondition.SetContexts(context.GeneralLocator());
        auto& locator = context.ServiceLocator();
        m_SpellCards = locator.Get<Spells::IZelvanSpellCardService>();
        m_UnitCards = locator.Get<Cards::Units::IZelvanUnitCardService>();
        m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        m_PersistenceManager = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        m_TimersManager = locator.Get<Timers::ITimersManager>();
        // dynamic_cast gives null both for a missing strategy and for one that takes no context,
        // so the loop skips the two cases alike.
        for (auto* strategy : {dynamic_cast<Boothstrap::IInitializableContext*>(m_CardSelector.get()),
                               dynamic_cast<Boothstrap::IInitializableContext*>(m_Counting.get()),
                               dynamic_cast<Boothstrap::IInitializableContext*>(m_Pricing.get())})
            if (strategy != nullptr)
                strategy->Initialize(context);
    }

    // The timer is created even while the row is locked, but not started. Its presence later tells
    // TryToInit that this method got past its checks.
    void ShopCardOffersManager::OnStart()
    {
        if (!Complete() || m_TimersManager == nullptr)
            return;
        myTimer = m_TimersManager->GetOrCreateTimer(m_Key, m_CardOfferRefreshInterval);
        if (m_UnlockCondition.IsTrue())
            Activate();
    }

    // Can be called repeatedly: it opens the row at most once and reports whether it is open.
    // Before OnStart has made the timer it does nothing.
    bool ShopCardOffersManager::TryToInit()
    {
        if (!m_Initialized && myTimer != nullptr && m_UnlockCondition.IsTrue())
            Activate();
        return m_Initialized;
    }

    void ShopCardOffersManager::Activate()
    {
        // Set before loading, so a TryToInit call made in the meantime cannot open the row a
        // second time.
        m_Initialized = true;
        if (m_PersistenceManager != nullptr)
        {
            RegisterToManager(*m_PersistenceManager);
            Load();
        }
        else
        {
            // With no persistence manager the row behaves as after a failed load and starts with
            // fresh offers.
            OnLoadUnSuccessful();
        }
        // Subscribed after the offers are in place, so an expiry replaces them and is not
        // overwritten by a load, and before Start, so an expiry raised during that call is not
        // missed.
        myTimer->OnTimerExpired().Add({this, &ShopCardOffersManager::OnTimerExpired});
        m_Subscribed = true;
        myTimer->Start();
    }

    // m_Subscribed makes this harmless for a row that never opened and on a second call.
    void ShopCardOffersManager::DeInitialize()
    {
        if (m_Subscribed && myTimer != nullptr)
            myTimer->OnTimerExpired().Remove({this, &ShopCardOffersManager::OnTimerExpired});
        m_Subscribed = false;
    }

    // The new offers are in place and the timer is running again before listeners are told, so a
    // listener that reads either sees the new rotation.
    void ShopCardOffersManager::OnTimerExpired(Timers::ITimer&, Engine::TimeSpan)
    {
        GenerateOffers();
        myTimer->Restart(m_CardOfferRefreshInterval);
        OnOffersRefreshed.Invoke(this, m_SlotsUnlocked);
    }

    // Gives at most one card per unlocked slot. A slot whose attempts all fail leaves no gap: if
    // slot 1 of four fails, three cards come back and slot 2's card sits at index 1.
    std::vector<std::shared_ptr<IConcreteCard>> ShopCardOffersManager::SelectCards()
    {
        std::vector<std::shared_ptr<IConcreteCard>> cards;
        // Captures the growing list by reference, so each call checks against the cards picked up
        // to then. It is handed to the selector as a wish: a selector that drops the filter in a
        // fallback can still bring a card back twice.
        const Scripts::Shop::CardIdFilter notChosen = [&cards](int32_t id)
        {
            return std::none_of(cards.begin(), cards.end(),
                                [id](const std::shared_ptr<IConcreteCard>& card) { return card->Id() == id; });
        };
        for (int32_t slot = 0; slot < m_SlotsUnlocked; ++slot)
            for (int attempt = 0; attempt < AttemptsPerSlot; ++attempt)
                if (auto card = m_CardSelector->SelectCard(slot, notChosen))
                {
                    cards.push_back(std::move(card));
                    break;
                }
        return cards;
    }

    // Works out how many copies the player still lacks and lets the strategies turn that into a
    // count and a price. If the next level takes 50 cards and 20 are owned, needed is 30; with 70
    // owned it is -20 and is passed on as it is.
    std::shared_ptr<ShopCardOffer> ShopCardOffersManager::CreateOffer(std::shared_ptr<IConcreteCard> card)
    {
        const auto* upgrade = card->UpgradeDetails();
        const auto* state = card->CurrentState();
        const int32_t needed =
            (upgrade != nullptr ? upgrade->CardsNeededForNextLevel() : MissingCardNeed) - (state ? state->Count() : 0);
        auto offer = std::make_shared<ShopCardOffer>();
        // The count comes first because the price depends on it, and the card is moved last
        // because both strategies still read it.
        offer->Count = m_Counting->GetCount(needed, *card);
        offer->Cost = m_Pricing->GetPrice(offer->Count, *card);
        offer->Card = std::move(card);
        return offer;
    }

    // The set is built aside and then swapped in, so an exception while selecting or pricing
    // leaves the old offers untouched.
    void ShopCardOffersManager::GenerateOffers()
    {
        std::vector<std::shared_ptr<ShopCardOffer>> offers;
        for (auto& card : SelectCards())
            offers.push_back(CreateOffer(std::move(card)));
        Offers = std::move(offers);
    }

    // This test decides both the card type written to the save and the service that grants a
    // bought card.
    bool ShopCardOffersManager::IsSpell(const IConcreteCard& card)
    {
        return dynamic_cast<const Spells::ZelvanSpellCard*>(&card) != nullptr;
    }

    // Rebuilds one offer from its saved form; null means that the card can no longer be found and
    // the caller should leave the offer out.
    std::shared_ptr<ShopCardOffer> ShopCardOffersManager::Restore(const CardOfferData& saved)
    {
        std::shared_ptr<IConcreteCard> card;
        // A lookup can fail by throwing or by returning null. Both end in a warning and a dropped
        // offer, so one lost card does not abort the whole load.
        try
        {
            if (saved.CardType != 0)
                card = m_SpellCards != nullptr ? m_SpellCards->GetZelvanCard(saved.CardId) : nullptr;
            else
                card = m_UnitCards != nullptr ? m_UnitCards->GetZelvanCard(saved.CardId) : nullptr;
        }
        catch (const std::exception& error)
        {
            LoggingConfiguration::GetLogger<ShopCardOffersManager>().Warning(
                "The saved card offer of {} names the card {}, which is gone ({}); it is dropped.", m_Key, saved.CardId,
                error.what());
            return nullptr;
        }
        if (card == nullptr)
        {
            LoggingConfiguration::GetLogger<ShopCardOffersManager>().Warning(
                "The saved card offer of {} names the card {}, which is gone; it is dropped.", m_Key, saved.CardId);
            return nullptr;
        }
        auto offer = std::make_shared<ShopCardOffer>();
        offer->Card = std::move(card);
        offer->Count = saved.Count;
        offer->Purchased = saved.Purchased;
        // The save holds the currency by name, and the pricing strategy maps it back. Count and
        // price are taken from the save and not worked out again, so a restored offer keeps the
        // terms it was shown with.
        offer->Cost.Currency = m_Pricing->GetCurrency(saved.Currency);
        offer->Cost.Value = saved.Price;
        return offer;
    }

    // Restores what it can and then tops the row up to the slot count of the definition. With six
    // slots and four offers restored, up to two new ones are added.
    void ShopCardOffersManager::OnLoadSuccessful(std::shared_ptr<CardOffersData> data)
    {
        if (data == nullptr)
        {
            OnLoadUnSuccessful();
            return;
        }
        m_SlotsUnlocked = m_SlotCount;
        Offers.clear();
        for (const CardOfferData& saved : data->Offers)
            if (auto offer = Restore(saved))
                Offers.push_back(std::move(offer));
        // A save with more offers than slots keeps them all; nothing is trimmed.
        if (static_cast<int32_t>(Offers.size()) >= m_SlotsUnlocked)
            return;

        // A short save (or one that lost a card) is filled with cards not offered yet.
        auto pool = SelectCards();
        // SelectCards compares cards only within its own run and knows nothing of the restored
        // offers, so cards already on sale have to be removed here.
        std::erase_if(pool,
                      [this](const std::shared_ptr<IConcreteCard>& card)
                      {
                          return std::any_of(Offers.begin(), Offers.end(),
                                             [&card](const std::shared_ptr<ShopCardOffer>& offer)
                                             { return offer->Card->Id() == card->Id(); });
                      });
        // The pool can run out first, and then the row simply shows fewer offers than slots.
        while (static_cast<int32_t>(Offers.size()) < m_SlotsUnlocked && !pool.empty())
            Offers.push_back(CreateOffer(Korvel::Framework::Core::Extensions::ListExtensions::PickRandom(pool)));
    }

    // Also the way in for a null save and for a missing persistence manager, so it must not rely
    // on loaded data.
    void ShopCardOffersManager::OnLoadUnSuccessful()
    {
        m_SlotsUnlocked = m_SlotCount;
        GenerateOffers();
    }

    // A row without offers gives null instead of an empty record.
    std::shared_ptr<CardOffersData> ShopCardOffersManager::OnSave()
    {
        if (Offers.empty())
            return nullptr;
        auto data = std::make_shared<CardOffersData>();
        data->SlotsUnlocked = m_SlotsUnlocked;
        for (const auto& offer : Offers)
        {
            CardOfferData saved;
            saved.CardId = offer->Card->Id();
            // Has to match Restore, which reads 0 as a unit and any other value as a spell.
            saved.CardType = IsSpell(*offer->Card) ? 1 : 0;
            saved.Count = offer->Count;
            saved.Currency = Scripts::Shop::CurrencyNameOf(offer->Cost.Currency);
            saved.Price = offer->Cost.Value;
            saved.Purchased = offer->Purchased;
            data->Offers.push_back(std::move(saved));
        }
        return data;
    }

    // Marks the offer and grants the cards before it tells anyone, so listeners find the offer
    // purchased and the grant already made. An offer without a card is still marked and announced.
    void ShopCardOffersManager::OnOfferPurchased(ShopCardOffer& offer)
    {
        offer.Purchased = true;
        // Only unit and spell cards are this row's to grant; a hero sold through it (the
        // adventure shop's) is given by its seller.
        if (offer.Card != nullptr && IsSpell(*offer.Card))
        {
            if (m_SpellCards != nullptr)
                m_SpellCards->AddZelvanCard(*offer.Card, offer.Count);
        }
        else if (dynamic_cast<const Cards::Units::ZelvanUnitCard*>(offer.Card.get()) != nullptr &&
                 m_UnitCards != nullptr)
        {
            m_UnitCards->AddZelvanCard(*offer.Card, offer.Count);
        }
        if (!Offers.empty() && m_PresistenceManager != nullptr)
            Save();
        // Told twice on purpose of reach: the event serves those who hold this row, the message
        // those who listen on the channel without knowing it.
        OnOfferBought.Invoke(this, &offer);
        Messages::Publish(Events::ChannelId::Shop::CARD_OFFER_BOUGHT, &offer);
    }

    // Makes a new manager on each call and keeps no reference, so the caller has to hold on to the
    // result.
    std::shared_ptr<ShopCardOffersManager> ShopCardOffersDefinitionExtension::GetService(
        std::shared_ptr<const Settings::ShopCardOffersDefinition> definition)
    {
        return std::make_shared<ShopCardOffersManager>(std::move(definition));
    }
} // namespace Scripts::Runtime::Shop
