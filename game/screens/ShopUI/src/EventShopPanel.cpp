/*
 * Runs the event part of the shop, pairing a list of timed event shops with the panel's own list
 * of panel groups. SetupEventShop assigns shops to groups by index and fills their cards, products
 * and video tiles; Show then starts the listeners and Hide stops them. Product and card taps open
 * a confirmation popup as a coroutine, and payment goes through the currency inventory once the
 * player agrees. Initialize has to come first, because the services, the offers presenter and the
 * click handlers are set there.
 */
#include "game/ShopUI/EventShopPanel.h"

#include "engine/core/SceneObject.h"
#include "framework/Core/Messages.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/CurrencyReasons.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Rewards/TimedRewards/IVideoRewardsService.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Shop/IShopCardOffersService.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/ShopUI/InGamePurchase.h"
#include "game/ShopUI/SchopItemDetailPopup.h"
#include "game/Timers/ITimer.h"

namespace Scripts::UI::ShopScreen
{
    using Korvel::Framework::Core::Messages;
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Shop::InGameChestProduct;
    using Korvel::Framework::Shop::InGameExchangeProduct;
    using Korvel::Framework::Shop::InGameProduct;
    using Runtime::Events::ChannelId;
    using Runtime::TimedEvents::TimedEventShopSetting;

    namespace
    {
        void SetActive(const Engine::Component* part, bool active)
        {
            if (part != nullptr)
                part->Owner()->SetActive(active);
        }

        // Replaces the panel's product list and hides the panel when nothing is left to sell.
        // Links that do not resolve are dropped, so three products with one dead link give a panel
        // of two.
        template <typename Panel, typename Product>
        void FillProducts(Panel* panel, const std::vector<Engine::AssetLink<Product>>& products)
        {
            if (panel == nullptr)
                return;
            panel->Products.clear();
            for (const auto& product : products)
                if (Product* alive = product.Get())
                    panel->Products.push_back(alive);
            if (panel->Products.empty())
            {
                panel->Owner()->SetActive(false);
                return;
            }
            panel->Owner()->SetActive(true);
            panel->Init();
        }
    } // namespace

    // Stores the shop and its card service without listening to either; EnableListeners does that
    // later. DisableListeners can reach just the service stored here, so a swap made while
    // listening would leave a handler on the previous one.
    void EventShopPanelsSetup::Initialize(const TimedEventShopSetting& shopSettings,
                                          Runtime::Shop::IShopCardOffersService* cardOffersService)
    {
        m_EventShop = shopSettings;
        CardOfferService = cardOffersService;
        SetActive(CurrencyDisplay.Get(), true);
        SetActive(CardOffersPanel.Get(), true);
        SetActive(ChestProducts.Get(), true);
    }

    void EventShopPanelsSetup::Deactivate()
    {
        SetActive(CurrencyDisplay.Get(), false);
        SetActive(CardOffersPanel.Get(), false);
        SetActive(ChestProducts.Get(), false);
        DisableListeners();
    }

    void EventShopPanelsSetup::RefreshCardOffersUI()
    {
        if (Shop::CardPurchaseSlotPanel* panel = CardOffersPanel.Get())
        {
            if (CardOfferService != nullptr)
            {
                // Init makes the slots that SetupOffers fills, so the order matters. It rebuilds
                // them only when the slot count changes.
                panel->Init(CardOfferService->SlotCount());
                panel->SetupOffers(CardOfferService->GetOffers(), CardOfferService->UnlockedSlotCount());
            }
            // Without a card service the row is hidden, which undoes the activation in Initialize.
            SetActive(panel, CardOfferService != nullptr);
        }
        if (Runtime::Screens::CurrencyDisplay* display = CurrencyDisplay.Get())
        {
            // The display has to know its currency before Refresh, and OnCurrencyChanged later
            // compares against this same field.
            display->_Stat = m_EventShop.EventCurrency.Shared();
            display->Refresh();
        }
    }

    void EventShopPanelsSetup::Refresh(const void*, int)
    {
        RefreshCardOffersUI();
    }

    void EventShopPanelsSetup::EnableListeners()
    {
        Messages::Subscribe(ChannelId::CURRENCY_CHANGE_UI, {this, &EventShopPanelsSetup::OnCurrencyChanged});
        if (CardOfferService != nullptr)
        {
            // Catches up with offers that changed while nothing was listening.
            RefreshCardOffersUI();
            CardOfferService->OnOffersRefreshed.Add({this, &EventShopPanelsSetup::Refresh});
        }
    }

    // Removes delegates built from the same object and method that EnableListeners added, so it
    // must run on the same setup object.
    void EventShopPanelsSetup::DisableListeners()
    {
        Messages::Unsubscribe(ChannelId::CURRENCY_CHANGE_UI, {this, &EventShopPanelsSetup::OnCurrencyChanged});
        if (CardOfferService != nullptr)
            CardOfferService->OnOffersRefreshed.Remove({this, &EventShopPanelsSetup::Refresh});
    }

    void EventShopPanelsSetup::OnUpdate()
    {
        Shop::CardPurchaseSlotPanel* panel = CardOffersPanel.Get();
        if (panel == nullptr)
            return;
        Runtime::Timers::ITimer* timer = CardOfferService != nullptr ? CardOfferService->GetTimer() : nullptr;
        if (timer != nullptr && timer->Running())
            panel->UpdateTimer(timer->TimeRemaining());
        else
            SetActive(panel->RefreshTimer.Get(), false);
    }

    void EventShopPanelsSetup::OnCurrencyChanged(CurrencyChange* change, Engine::Vector3)
    {
        Runtime::Screens::CurrencyDisplay* display = CurrencyDisplay.Get();
        if (change == nullptr || display == nullptr || display->_Stat == nullptr || change->Currency.Get() == nullptr)
            return;
        // The message may concern another currency than the one displayed; ids, not addresses,
        // decide.
        if (change->Currency->Id() == display->_Stat->Id())
            display->ChangeCurrency(*change);
    }

    // Lists the parts to copy. Presenter, services, video tiles and active shops are left out, so
    // the copy does not share them with the original.
    EventShopPanel::EventShopPanel(const EventShopPanel& other)
        : Behaviour(other), EventShopPanelsSetup(other.EventShopPanelsSetup), SpecialOffers(other.SpecialOffers),
          VideoRewardPrefab(other.VideoRewardPrefab)
    {
    }

    EventShopPanel::~EventShopPanel()
    {
        // The bus outlives the panel; the card offer services are let go by Hide.
        for (auto& setup : EventShopPanelsSetup)
            Messages::Unsubscribe(ChannelId::CURRENCY_CHANGE_UI,
                                  {&setup, &ShopScreen::EventShopPanelsSetup::OnCurrencyChanged});
    }

    void EventShopPanel::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        // A second call is ignored until DeInitialize resets the flag; otherwise the click
        // handlers would be added twice.
        if (m_Initialized)
            return;
        m_Context = &context;
        m_Initialized = true;
        auto& locator = context.ServiceLocator();
        m_CurrencyInventory = locator.Get<Runtime::Currencies::ICurrencyInventory>();
        if (SpecialOffers.Get() != nullptr)
            *m_SpecialOffersPresenter = std::make_unique<Screens::SpecialOffersPresenter>(SpecialOffers.Get());
        // Fetched before the resolver below is built, because the constructor takes the pointer's
        // current value.
        m_ScreenHolderLocator = locator.Get<Runtime::Screens::IScreenHolderLocator>();
        *m_ShopVisibleResolver = std::make_unique<Screens::ShopScreenVisibleResolver>(m_ScreenHolderLocator);
        m_VideoRewardsService = locator.Get<Runtime::Rewards::TimedRewards::IVideoRewardsService>();
        if (*m_SpecialOffersPresenter != nullptr)
            (*m_SpecialOffersPresenter)->Initialize(context);
        m_VideoRewards->clear();
        Subscribe(true);
    }

    void EventShopPanel::DeInitialize()
    {
        if (*m_SpecialOffersPresenter != nullptr)
            (*m_SpecialOffersPresenter)->DeInitialize();
        Subscribe(false);
        for (auto& tile : *m_VideoRewards)
            if (Shop::ShopVideoRewardPrefab* alive = tile.Get())
                alive->DeInitialize();
        m_VideoRewards->clear();
        m_Initialized = false;
    }

    // Adds or removes one and the same set of click handlers, which keeps both directions matched.
    // Chests also report a completed purchase, which is passed on to the message bus.
    void EventShopPanel::Subscribe(bool add)
    {
        for (auto& setup : EventShopPanelsSetup)
        {
            if (Shop::CardPurchaseSlotPanel* cards = setup.CardOffersPanel.Get())
            {
                if (add)
                    cards->OnClick->Add({this, &EventShopPanel::OnCardOfferClick});
                else
                    cards->OnClick->Remove({this, &EventShopPanel::OnCardOfferClick});
            }
            if (auto* chests = setup.ChestProducts.Get())
            {
                if (add)
                {
                    chests->OnProductClick.Add({this, &EventShopPanel::OnChestClick});
                    chests->OnProductBought.Add({this, &EventShopPanel::OnChestBought});
                }
                else
                {
                    chests->OnProductClick.Remove({this, &EventShopPanel::OnChestClick});
                    chests->OnProductBought.Remove({this, &EventShopPanel::OnChestBought});
                }
            }
            if (auto* exchanges = setup.InGameProducts.Get())
            {
                if (add)
                    exchanges->OnProductClick.Add({this, &EventShopPanel::OnExchangeClick});
                else
                    exchanges->OnProductClick.Remove({this, &EventShopPanel::OnExchangeClick});
            }
        }
    }

    void EventShopPanel::DestroyVideoRewards()
    {
        for (auto& tile : *m_VideoRewards)
            if (Shop::ShopVideoRewardPrefab* alive = tile.Get())
            {
                alive->DeInitialize();
                Engine::Destroy(alive->Owner());
            }
        m_VideoRewards->clear();
    }

    // Shops and panel groups are matched by position. With three groups and two shops, groups 0
    // and 1 are set up and group 2 is deactivated; a shop beyond the last group is not shown.
    void EventShopPanel::SetupEventShop(
        std::vector<std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersSetting>> offerSources,
        std::vector<TimedEventShopSetting> eventShops)
    {
        *m_OfferSources = std::move(offerSources);
        *m_EventShops = std::move(eventShops);
        m_ActiveShops->clear();
        // Each visit sets the shop up again: the last visit's tiles go first.
        DestroyVideoRewards();
        for (size_t index = 0; index < EventShopPanelsSetup.size(); ++index)
        {
            ShopScreen::EventShopPanelsSetup& setup = EventShopPanelsSetup[index];
            if (index >= m_EventShops->size())
            {
                setup.Deactivate();
                continue;
            }
            const TimedEventShopSetting& setting = (*m_EventShops)[index];
            // Stays null when the shop names no offer manager or Initialize has not run, and the
            // card row is then hidden. Otherwise the manager's name selects the service.
            Runtime::Shop::IShopCardOffersService* service = nullptr;
            if (m_Context != nullptr && setting.CardOfferManager)
                service = m_Context->ServiceLocator().Get<Runtime::Shop::IShopCardOffersService>(
                    std::optional<std::string_view>(setting.CardOfferManager->Name()));
            setup.Initialize(setting, service);
            auto* exchanges = setup.InGameProducts.Get();
            // Tiles go under the exchange panel's object, so a shop without that panel gets none.
            if (!setting.VideoRewards.empty() && VideoRewardPrefab.Get() != nullptr && exchanges != nullptr &&
                m_VideoRewardsService != nullptr && m_Context != nullptr)
                for (const auto& definition : setting.VideoRewards)
                {
                    if (definition.Get() == nullptr)
                        continue;
                    Shop::ShopVideoRewardPrefab* tile =
                        Engine::Instantiate(VideoRewardPrefab.Get(), exchanges->Owner());
                    // The tile receives its context before its portion; a portion set first would
                    // find the service pointers still null.
                    tile->Initialize(*m_Context);
                    tile->SetPortion(m_VideoRewardsService->GetPortion(definition->m_Id), VideoSource);
                    m_VideoRewards->emplace_back(tile);
                }
            m_ActiveShops->push_back(index);
        }
        for (ShopScreen::EventShopPanelsSetup* setup : SetupsInUse())
        {
            setup->RefreshCardOffersUI();
            FillProducts(setup->ChestProducts.Get(), setup->EventShop().InGameProducts);
            FillProducts(setup->InGameProducts.Get(), setup->EventShop().InGameCurrencyProducts);
        }
    }

    // The pointers lead into EventShopPanelsSetup, and the listeners target the same elements.
    // Resizing that list would invalidate both, so its elements have to stay in place while a shop
    // is up.
    std::vector<ShopScreen::EventShopPanelsSetup*> EventShopPanel::SetupsInUse()
    {
        std::vector<ShopScreen::EventShopPanelsSetup*> used;
        for (size_t index : *m_ActiveShops)
            used.push_back(&EventShopPanelsSetup[index]);
        return used;
    }

    // Offers are filtered down to those found in the event's own sources. The listeners come last,
    // after the first redraw, and Hide takes them off again.
    void EventShopPanel::Show()
    {
        if (*m_SpecialOffersPresenter != nullptr)
            (*m_SpecialOffersPresenter)
                ->Show(Placement, [this](const Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer)
                       { return IsEventOffer(offer); });
        Refresh();
        for (ShopScreen::EventShopPanelsSetup* setup : SetupsInUse())
            setup->EnableListeners();
    }

    // Counterpart of Show. It visits the groups in use at this moment; a group that SetupEventShop
    // dropped has already had its listeners removed by Deactivate.
    void EventShopPanel::Hide()
    {
        if (*m_SpecialOffersPresenter != nullptr)
            (*m_SpecialOffersPresenter)->Hide();
        for (ShopScreen::EventShopPanelsSetup* setup : SetupsInUse())
            setup->DisableListeners();
    }

    void EventShopPanel::Shown()
    {
        if (*m_ShopVisibleResolver != nullptr)
            (*m_ShopVisibleResolver)->OnScreenShow();
        // WasShopExited starts out true, so the first showing runs Show. After one of the shop's
        // own popups it is false, and the offers are not reported again.
        if (IsActiveAndEnabled() && (*m_ShopVisibleResolver == nullptr || (*m_ShopVisibleResolver)->WasShopExited))
            Show();
    }

    void EventShopPanel::Hidden()
    {
        // Runs before the test below, which reads the flag this call updates.
        if (*m_ShopVisibleResolver != nullptr)
            (*m_ShopVisibleResolver)->OnScreenHide();
        if (IsActiveAndEnabled() && (*m_ShopVisibleResolver == nullptr || (*m_ShopVisibleResolver)->WasShopExited) &&
            *m_SpecialOffersPresenter != nullptr)
            (*m_SpecialOffersPresenter)->Hide();
    }

    void EventShopPanel::Refresh()
    {
        for (ShopScreen::EventShopPanelsSetup* setup : SetupsInUse())
            setup->RefreshCardOffersUI();
        for (auto& tile : *m_VideoRewards)
            if (Shop::ShopVideoRewardPrefab* alive = tile.Get())
                alive->Refresh();
    }

    // Null sources are skipped, and with no sources at all no offer qualifies.
    bool EventShopPanel::IsEventOffer(const Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer) const
    {
        for (const auto& source : *m_OfferSources)
            if (source != nullptr && source->ContainsOffer(offer.Id()))
                return true;
        return false;
    }

    void EventShopPanel::Update()
    {
        for (ShopScreen::EventShopPanelsSetup* setup : SetupsInUse())
            setup->OnUpdate();
    }

    // The event needs a plain void handler, so the coroutine is started here and detached. It
    // outlives this call and has to check for itself that the panel still exists.
    void EventShopPanel::OnCardOfferClick(Shop::CardPurchaseSlotPanel* panel, Shop::CardPurchaseSlot* slot)
    {
        Engine::Task<> flow = CardOfferClick(panel, slot);
        flow.Forget();
    }

    void EventShopPanel::OnChestClick(const void*, InGameChestProduct* product)
    {
        Engine::Task<> flow = ChestClick(product);
        flow.Forget();
    }

    void EventShopPanel::OnExchangeClick(const void*, InGameExchangeProduct* product)
    {
        Engine::Task<> flow = ExchangeClick(product);
        flow.Forget();
    }

    void EventShopPanel::OnChestBought(const void*, InGameChestProduct* product)
    {
        Messages::Publish(ChannelId::CHEST_BOUGHT, product);
    }

    Engine::Task<> EventShopPanel::CardOfferClick(Shop::CardPurchaseSlotPanel* panel, Shop::CardPurchaseSlot* slot)
    {
        if (slot == nullptr || slot->Offer == nullptr || slot->Offer->Purchased)
            co_return;
        // The popup can stay open while the panel or the row is destroyed. The object references
        // reveal that afterwards, and the shared pointer keeps the offer alive even if the slot is
        // given another.
        Engine::ObjectRef<EventShopPanel> self(this);
        Engine::ObjectRef<Shop::CardPurchaseSlotPanel> row(panel);
        const std::shared_ptr<Runtime::Shop::ShopCardOffer> offer = slot->Offer;
        Shop::ShopItemDetailScreenData data;
        data.CardOffer = offer;
        const bool buy = co_await Shop::SchopItemDetailPopup::AskToBuy(
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr, std::move(data));
        // self is tested before any member is read, since after the wait the panel may no longer
        // exist.
        if (!buy || self.Get() == nullptr || m_CurrencyInventory == nullptr)
            co_return;
        // The balance is checked after the popup, as it may have changed while it was open.
        if (!m_CurrencyInventory->HasEnough(offer->Cost, std::string(CardCheckSource)))
            co_return;
        m_CurrencyInventory
            ->WithReason(std::string(Runtime::Currencies::CurrencyReasons::EventShopCardOffer), std::nullopt)
            ->Spend(offer->Cost);
        // The click names a row, not a service, so the group owning that row is looked up to tell
        // its service about the purchase.
        for (ShopScreen::EventShopPanelsSetup& setup : EventShopPanelsSetup)
            if (setup.CardOffersPanel.Get() == row.Get())
            {
                if (setup.CardOfferService != nullptr)
                    setup.CardOfferService->OnOfferPurchased(*offer);
                break;
            }
        // The slots share their offer objects with the service, so a redraw is enough to pick up a
        // changed Purchased flag.
        if (Shop::CardPurchaseSlotPanel* alive = row.Get())
            alive->Refresh();
    }

    // Not a coroutine itself: it hands back the task of BuyAfterPopup. The data is moved into that
    // coroutine's own parameter, so this local may end at once.
    Engine::Task<> EventShopPanel::ExchangeClick(InGameExchangeProduct* product)
    {
        Shop::ShopItemDetailScreenData data;
        data.CurrencyOffer = product;
        return BuyAfterPopup(product, std::move(data));
    }

    Engine::Task<> EventShopPanel::ChestClick(InGameChestProduct* product)
    {
        Shop::ShopItemDetailScreenData data;
        data.ChestOffer = product;
        return BuyAfterPopup(product, std::move(data));
    }

    // Shared by chests and exchanges. The product is a raw pointer held across the popup, so it
    // has to outlive it; a null product ends the flow before anything opens.
    Engine::Task<> EventShopPanel::BuyAfterPopup(InGameProduct* product, Shop::ShopItemDetailScreenData data)
    {
        if (product == nullptr)
            co_return;
        Engine::ObjectRef<EventShopPanel> self(this);
        const bool buy = co_await Shop::SchopItemDetailPopup::AskToBuy(
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr, std::move(data));
        if (!buy || self.Get() == nullptr)
            co_return;
        TryToPurchase(*product);
        Refresh();
    }

    // False without a currency inventory; in that case nothing is paid or given.
    bool EventShopPanel::TryToPurchase(InGameProduct& product)
    {
        return m_CurrencyInventory != nullptr &&
               Shop::PayAndProcess(*m_CurrencyInventory, product,
                                   std::string(Runtime::Currencies::CurrencyReasons::EventShopProduct));
    }
} // namespace Scripts::UI::ShopScreen
