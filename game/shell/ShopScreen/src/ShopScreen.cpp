/*
 * Drives the shop screen from setup to purchase. Initialize takes its services from the context,
 * builds the reward tiles and binds the panels' events, and it has to come before the screen is
 * shown. OnSetupBeforeShow then fills the panels, while OnShow and OnHide add and drop the timer
 * and event subscriptions that are live only while the screen is visible. A click on an exchange,
 * chest or card offer starts a coroutine that waits for the detail popup and then pays from the
 * currency inventory; store products go straight to the purchaser. A player short of a currency is
 * scrolled to the section that sells it.
 */
#include "game/ShopScreen/ShopScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Shop/IPurchaser.h"
#include "game/Adventure/IAdventureService.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/CurrencyReasons.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Events/CurrencyBoughtEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Rewards/TimedRewards/IVideoRewardsService.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Shop/IShopCardOffersService.h"
#include "game/Shop/IZelvanSpecialOffersAggregator.h"
#include "game/ShopUI/InGamePurchase.h"
#include "game/ShopUI/SchopItemDetailPopup.h"
#include "game/TimedEvents/TimedEventSpecialOfferScheduler.h"
#include "game/Timers/ITimer.h"

#include <algorithm>

namespace Scripts::UI::Shop
{
    // The locked object is the inverse of the flag: it is on while the offerwall is not ready and
    // goes off once it is.
    void OfferwallRewardPrefab::Refresh(bool enabled)
    {
        if (Engine::SceneObject* locked = LockedObject.Get())
            locked->SetActive(!enabled);
    }

    // The action is assigned by ShopScreen::Initialize when it creates the tile, so a click on a
    // tile without one does nothing.
    void OfferwallRewardPrefab::Click()
    {
        if (*OnRewardAction)
            (*OnRewardAction)();
    }
} // namespace Scripts::UI::Shop

namespace Scripts::Runtime::Shop
{
    using Korvel::Framework::Core::Messages;
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Logging::LoggingConfiguration;
    using Korvel::Framework::Shop::GameProductEventArgs;
    using Korvel::Framework::Shop::InGameProduct;
    using Scripts::UI::Shop::CardPurchaseSlot;
    using Scripts::UI::Shop::CardPurchaseSlotPanel;
    using Scripts::UI::Shop::SchopItemDetailPopup;
    using Scripts::UI::Shop::ShopItemDetailScreenData;
    using Scripts::UI::Shop::ShopVideoRewardPrefab;

    namespace
    {
        // Switches the scene object that owns the component, not the component alone, so its
        // children go with it. Null is accepted because the screen's parts are optional.
        void SetActive(const Engine::Component* part, bool active)
        {
            if (part != nullptr)
                part->Owner()->SetActive(active);
        }

        // Picks the parent for a new tile: the panel's content object when one is set, otherwise
        // the panel's own object. Null comes back only when both are missing.
        Engine::SceneObject* ContentOf(const Engine::Component* panel, Engine::SceneObject* content)
        {
            if (content != nullptr)
                return content;
            return panel != nullptr ? panel->Owner() : nullptr;
        }

        // The popup's answer: whether buy was pressed, and the count it was set to.
        struct PopupAnswer
        {
            // The defaults are the answer of a popup that never opened: no purchase, count one.
            bool Buy = false;
            int32_t Count = 1;
        };

        // Shows the detail popup and resumes once it is hidden. Without a holder the default
        // answer comes back, which the callers treat as a refusal. The count is used by
        // ExchangeClick alone; chests and card offers ignore it.
        Engine::Task<PopupAnswer> AskPopup(Korvel::Framework::Screens::IScreenHolder* holder,
                                           ShopItemDetailScreenData data)
        {
            if (holder == nullptr)
                co_return PopupAnswer{};
            const auto operation = holder->Show(SchopItemDetailPopup::ID, std::move(data), true);
            SchopItemDetailPopup* popup = co_await operation->WaitForHide();
            PopupAnswer answer;
            answer.Buy = popup != nullptr && popup->BuyClicked();
            // The currency detail part is optional, and without it the count stays at one.
            if (popup != nullptr)
                if (auto* detail = popup->CurrencyProductDetail.Get())
                    answer.Count = detail->MultiplyBy;
            co_return answer;
        }

        // An object without a LayoutRect yields an empty rect. For the scroll content that makes
        // the scrollable height zero or less, so SectionScrollValue gives no value and the
        // configured position is kept.
        Engine::Rect RectOf(const Engine::SceneObject* object)
        {
            const auto* rect = object != nullptr ? object->GetComponent<Engine::UI::LayoutRect>() : nullptr;
            return rect != nullptr ? rect->GetRect() : Engine::Rect{};
        }
    } // namespace

    // Hands the source to the panel's products, skipping empty slots. RefreshProducts calls it
    // with the screen's placement.
    void InAppShopPanel::ShowProduct(const std::string& source) const
    {
        if (auto* panel = Panel.Get())
            for (Korvel::Framework::Shop::ShopProduct* product : panel->Products)
                if (product != nullptr)
                    product->ShowProduct(source);
    }

    // The card timer and the message channel hold delegates that point at this screen, so they
    // have to be removed before it goes, even when OnHide was not called.
    ShopScreen::~ShopScreen()
    {
        DropShownSubscriptions();
    }

    // Looks up the services, binds the panels and creates the tiles. A second call returns at
    // once; without that guard the handlers would be bound twice and the tiles duplicated. Most
    // services are stored as plain pointers and tested for null where they are used.
    void ShopScreen::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        if (m_Initialized)
            return;
        m_Initialized = true;
        m_Context = &context;
        auto& locator = context.ServiceLocator();
        *m_SpecialOffersPresenter = std::make_unique<Scripts::Screens::SpecialOffersPresenter>(SpecialOffers.Get());
        // Has to be found before the visibility resolver is built, since the resolver takes it as
        // its constructor argument.
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        *m_ShopVisibleResolver = std::make_unique<Scripts::Screens::ShopScreenVisibleResolver>(m_ScreenHolderLocator);
        *m_ShouldDisplayEventShop = EventShopDisplayCondition.Instantiate();

        m_BattleProgressService = locator.Get<Arena::IBattleProgressService>();
        m_AdventureService = locator.Get<Adventure::IAdventureService>();
        m_CardOfferManager = locator.Get<IShopCardOffersService>();
        m_VideoRewards = locator.Get<Rewards::TimedRewards::IVideoRewardsService>();
        m_SpecialOffersManager = locator.Get<IZelvanSpecialOffersAggregator>();
        m_Purchaser = locator.Get<Korvel::Framework::Shop::IPurchaser>();
        m_AdRequestorService = locator.Get<IAdEventRequest>();
        m_CurrencyInventory = locator.Get<Currencies::ICurrencyInventory>();

        // The handlers are bound before the panels' Init runs further down, so an event raised
        // from there already reaches the screen.
        Subscribe(true);
        if (CardPurchaseSlotPanel* cards = CardOffersPanel.Get())
            cards->Init(m_CardOfferManager != nullptr ? m_CardOfferManager->SlotCount() : 0);

        (*m_SpecialOffersPresenter)->Initialize(context);
        (*m_ShouldDisplayEventShop)->SetContexts(context.GeneralLocator());
        if (auto* eventShop = EventShop.Get())
            eventShop->Initialize(context);

        // The offerwall tile goes first into the first store panel.
        if (auto* tilePrefab = OfferwallTilePrefab.Get(); tilePrefab != nullptr && !InAppSetups.empty())
            if (auto* panel = InAppSetups.front().Panel.Get())
            {
                // Created before the start passes below, so in the first store panel the offerwall
                // tile comes into being ahead of that panel's video tile and its Init.
                auto* tile = Engine::Instantiate(tilePrefab, ContentOf(panel, panel->PanelContent.Get()));
                const OfferwallType type = tile->OfferwallType;
                // The action captures the service pointer and the type by value, so a click reads
                // neither the screen nor the tile.
                IAdEventRequest* ads = m_AdRequestorService;
                *tile->OnRewardAction = [ads, type]
                {
                    if (ads != nullptr)
                        ads->ShowOfferwall(type, {}, {});
                };
                // Kept so that OnSetupBeforeShow can refresh the locked state each time the shop
                // opens.
                m_OfferwallRewards->emplace_back(tile);
            }

        // One generic pass serves the three setup lists, which must therefore share the member
        // names used here. Setups without a panel are skipped.
        const auto start = [this, &context](auto& setups)
        {
            for (auto& setup : setups)
            {
                auto* panel = setup.Panel.Get();
                if (panel == nullptr)
                    continue;
                // A video tile needs the setup's flag, the prefab, the rewards service and a
                // reward definition. If one of them is missing the panel is still initialized,
                // just without the tile.
                if (setup.HasRewardedVideo && VideoRewardPrefab.Get() != nullptr && m_VideoRewards != nullptr &&
                    setup.RewardDefinition.Get() != nullptr)
                {
                    auto* portion = m_VideoRewards->GetPortion(setup.RewardDefinition->m_Id);
                    ShopVideoRewardPrefab* tile =
                        Engine::Instantiate(VideoRewardPrefab.Get(), ContentOf(panel, panel->PanelContent.Get()));
                    // The tile gets the context first and its portion second.
                    tile->Initialize(context);
                    tile->SetPortion(portion, VideoSource);
                    _videoRewards->emplace_back(tile);
                }
                // Init comes after the tile has been placed in the panel's content.
                panel->Init();
            }
        };
        start(InAppSetups);
        start(InGameProductSetups);
        start(ChestProductSetups);
    }

    // Undoes the bindings of Initialize. It can also be called on a screen that was never
    // initialized: the presenter is tested for null and the panel handlers are removed only when
    // the flag says they were added.
    void ShopScreen::DeInitialize()
    {
        for (auto& tile : *_videoRewards)
            if (ShopVideoRewardPrefab* alive = tile.Get())
                alive->DeInitialize();
        if (*m_SpecialOffersPresenter != nullptr)
            (*m_SpecialOffersPresenter)->DeInitialize();
        // This clears the button of its listeners altogether, including those added elsewhere, not
        // just the one bound in SetupEventShop.
        if (auto* button = EventShopButton.Get())
            button->onClick.RemoveAllListeners();
        if (auto* button = EventShopBackButton.Get())
            button->onClick.RemoveAllListeners();
        if (auto* eventShop = EventShop.Get())
            eventShop->DeInitialize();
        DropShownSubscriptions();
        if (m_Initialized)
            Subscribe(false);
        m_Initialized = false;
    }

    // Adds or removes the same set of handlers, so the two directions cannot drift apart. A
    // handler added here for a new panel event is removed by DeInitialize without further work.
    void ShopScreen::Subscribe(bool add)
    {
        // The delegate is built afresh for each call, so removal works by matching the object and
        // method pair, not by identity of a stored delegate.
        const auto bind = [add](auto& event, auto handler)
        {
            if (add)
                event.Add(handler);
            else
                event.Remove(handler);
        };
        if (CardPurchaseSlotPanel* cards = CardOffersPanel.Get())
            bind(*cards->OnClick, Engine::Delegate<void(CardPurchaseSlotPanel*, CardPurchaseSlot*)>(
                                      this, &ShopScreen::OnCardOfferClick));
        // Exchange and chest panels share OnBuyFailed, which may scroll to the missing currency.
        // Store panels use OnStoreFailed instead, as their products are not paid for from the
        // currency inventory.
        for (auto& setup : InGameProductSetups)
            if (auto* panel = setup.Panel.Get())
            {
                bind(panel->OnProductClick,
                     Engine::Delegate<void(const void*, InGameExchangeProduct*)>(this, &ShopScreen::OnExchangeClick));
                bind(panel->OnProductBuyFailed,
                     Engine::Delegate<void(const void*, const GameProductEventArgs&)>(this, &ShopScreen::OnBuyFailed));
                bind(panel->OnProductBought,
                     Engine::Delegate<void(const void*, InGameExchangeProduct*)>(this, &ShopScreen::OnExchangeBought));
            }
        for (auto& setup : ChestProductSetups)
            if (auto* panel = setup.Panel.Get())
            {
                bind(panel->OnProductBuyFailed,
                     Engine::Delegate<void(const void*, const GameProductEventArgs&)>(this, &ShopScreen::OnBuyFailed));
                bind(panel->OnProductClick,
                     Engine::Delegate<void(const void*, InGameChestProduct*)>(this, &ShopScreen::OnChestClick));
                bind(panel->OnProductBought,
                     Engine::Delegate<void(const void*, InGameChestProduct*)>(this, &ShopScreen::OnChestBought));
            }
        for (auto& setup : InAppSetups)
            if (auto* panel = setup.Panel.Get())
            {
                bind(panel->OnProductClick,
                     Engine::Delegate<void(const void*, ShopProduct*)>(this, &ShopScreen::OnStoreClick));
                bind(panel->OnProductBuyFailed, Engine::Delegate<void(const void*, const GameProductEventArgs&)>(
                                                    this, &ShopScreen::OnStoreFailed));
                bind(panel->OnProductBought,
                     Engine::Delegate<void(const void*, ShopProduct*)>(this, &ShopScreen::OnStoreBought));
            }
    }

    // Brings the whole screen up to date before it appears. The work is synchronous, so the task
    // returned is already complete. The opened message goes out last, after the panels have been
    // refreshed.
    Engine::Task<> ShopScreen::OnSetupBeforeShow()
    {
        if (Engine::SceneObject* adventure = AdventurePanel.Get())
            adventure->SetActive(m_AdventureService != nullptr && m_AdventureService->IsUnlocked());
        if (auto* bar = NavigationPanel.Get())
        {
            bar->RefreshNavigators(false);
            bar->ShowBar(true);
        }
        RefreshProducts();
        if (CardPurchaseSlotPanel* cards = CardOffersPanel.Get())
        {
            if (m_CardOfferManager != nullptr)
                cards->SetupOffers(m_CardOfferManager->GetOffers(), m_CardOfferManager->UnlockedSlotCount());
            else
                cards->SetupOffers({}, 0);
            // SlotsUnlocked is read after SetupOffers, which was just given the unlocked count.
            // With no unlocked slot the whole card panel is hidden.
            cards->Owner()->SetActive(cards->SlotsUnlocked > 0);
        }
        // The tiles are held through references that turn null when the object is destroyed, hence
        // the check before each use.
        for (auto& tile : *_videoRewards)
            if (ShopVideoRewardPrefab* alive = tile.Get())
                alive->RefreshValue();
        for (auto& tile : *m_OfferwallRewards)
            if (auto* alive = tile.Get())
                alive->Refresh(m_AdRequestorService != nullptr &&
                               m_AdRequestorService->IsOfferWallReady(alive->OfferwallType));
        // Without market events there is no event shop to open.
        const bool eventShop =
            !MarketEvents.empty() && m_ShouldDisplayEventShop->has_value() && (*m_ShouldDisplayEventShop)->IsTrue();
        // The toggle is set in both cases, so an event shop that was offered at the last opening
        // disappears once its condition no longer holds.
        SetActive(EventShopToggle.Get(), eventShop);
        if (eventShop)
            SetupEventShop();

        // The message carries plain pointers, so its two lists do not keep the offers or products
        // alive.
        std::vector<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer*> offers;
        if (m_SpecialOffersManager != nullptr)
            for (const auto& offer : m_SpecialOffersManager->GetActive())
                offers.push_back(offer.get());
        std::vector<Korvel::Framework::Shop::IGameProduct*> products;
        for (auto& setup : InAppSetups)
            if (auto* panel = setup.Panel.Get())
                for (ShopProduct* product : panel->Products)
                    products.push_back(product);
        Messages::Publish(Events::ChannelId::Shop::SHOP_OPENED, offers, products);
        return Engine::Task<>::CompletedTask();
    }

    // Store products are given their placement before any panel refreshes, so the refresh runs on
    // products that already have it. Exchange and chest panels have no such step.
    void ShopScreen::RefreshProducts()
    {
        for (auto& setup : InAppSetups)
            setup.ShowProduct(Placement);
        for (auto& setup : InAppSetups)
            if (auto* panel = setup.Panel.Get())
                panel->Refresh();
        for (auto& setup : InGameProductSetups)
            if (auto* panel = setup.Panel.Get())
                panel->Refresh();
        for (auto& setup : ChestProductSetups)
            if (auto* panel = setup.Panel.Get())
                panel->Refresh();
    }

    // Collects what the linked market events sell and passes it to the event shop. It runs again
    // at each opening while the event shop is available, so it has to be repeatable.
    void ShopScreen::SetupEventShop()
    {
        std::vector<std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersSetting>> sources;
        std::vector<TimedEvents::TimedEventShopSetting> shops;
        for (const auto& link : MarketEvents)
        {
            const TimedEvents::TimedEventSetting* event = link.Get();
            if (event == nullptr)
                continue;
            // Only single timed events carry a special offer here, and one without an offer adds
            // no source. The shop settings below are taken from every linked event whatever its
            // type.
            if (const auto* single = dynamic_cast<const TimedEvents::SingleTimedEventSetting*>(event))
                if (const auto& offer = single->SpecialOffer.Shared())
                    sources.push_back(offer);
            shops.insert(shops.end(), event->ShopSettings.begin(), event->ShopSettings.end());
        }
        if (auto* eventShop = EventShop.Get())
            eventShop->SetupEventShop(std::move(sources), std::move(shops));
        if (auto* button = EventShopButton.Get())
        {
            // Cleared before binding because this method runs on each opening; otherwise one click
            // would call ShowEventShop once for each time the shop had been opened.
            button->onClick.RemoveAllListeners();
            button->onClick.Bind(this, &ShopScreen::ShowEventShop);
        }
        if (auto* button = EventShopBackButton.Get())
        {
            button->onClick.RemoveAllListeners();
            button->onClick.Bind(this, &ShopScreen::HideEventShop);
        }
    }

    // Swaps the scrolling shop for the event shop. The event shop is activated before its Show is
    // called, and the special offers are hidden because they belong to the normal shop view.
    // HideEventShop is the exact reverse, so a part added to one needs its counterpart in the
    // other.
    void ShopScreen::ShowEventShop()
    {
        SetActive(Scroller.Get(), false);
        SetActive(EventShop.Get(), true);
        SetActive(EventShopBackButton.Get(), true);
        SetActive(EventShopButton.Get(), false);
        if (auto* eventShop = EventShop.Get())
            eventShop->Show();
        if (*m_SpecialOffersPresenter != nullptr)
            (*m_SpecialOffersPresenter)->Hide();
    }

    // Returns to the scrolling shop and shows the special offers again under the screen's
    // placement.
    void ShopScreen::HideEventShop()
    {
        SetActive(Scroller.Get(), true);
        SetActive(EventShop.Get(), false);
        SetActive(EventShopBackButton.Get(), false);
        SetActive(EventShopButton.Get(), true);
        if (auto* eventShop = EventShop.Get())
            eventShop->Hide();
        if (*m_SpecialOffersPresenter != nullptr)
            (*m_SpecialOffersPresenter)->Show(Placement);
    }

    // Starts what has to run only while the shop is visible. The arena line shows rank 0 when
    // there is no battle progress service.
    void ShopScreen::OnShow(bool isOnTop)
    {
        ScreenView::OnShow(isOnTop);
        if (Engine::UI::Text* arena = currentArenaText.Get())
            arena->SetText(
                arenaTerm.GetTranslation() + " " +
                std::to_string(m_BattleProgressService != nullptr ? m_BattleProgressService->ArenaRank() : 0));
        // Dropped first, so that a second OnShow without an OnHide between them does not leave
        // each handler registered twice.
        DropShownSubscriptions();
        // The timer is remembered in m_SubscribedTimer so that the handlers come off this very
        // object, even if the service later returns a different one.
        if (Timers::ITimer* timer = m_CardOfferManager != nullptr ? m_CardOfferManager->GetTimer() : nullptr)
        {
            timer->OnRemainingTimeUpdate().Add({this, &ShopScreen::CardTimerUpdate});
            timer->OnTimerExpired().Add({this, &ShopScreen::CardTimerExpired});
            *m_SubscribedTimer = timer;
        }
        Messages::Subscribe(Events::ChannelId::TimedEvents::EVENT_STARTED, {this, &ShopScreen::EventStarted});
        *m_ListensToEvents = true;

        // The two views are exclusive: an active event shop gets Shown, and only otherwise can the
        // special offers appear.
        auto* eventShop = EventShop.Get();
        if (eventShop != nullptr && eventShop->IsActiveAndEnabled())
            eventShop->Shown();
        else if (*m_ShopVisibleResolver != nullptr && (*m_ShopVisibleResolver)->WasShopExited &&
                 *m_SpecialOffersPresenter != nullptr)
            (*m_SpecialOffersPresenter)->Show(Placement);
    }

    // Mirrors OnShow, with the base class called last instead of first.
    void ShopScreen::OnHide(bool stayOnStack, bool isOnTop)
    {
        DropShownSubscriptions();
        // Called before WasShopExited is read below, so the decision to hide the special offers
        // uses the state after the resolver has seen this hide.
        if (*m_ShopVisibleResolver != nullptr)
            (*m_ShopVisibleResolver)->OnScreenHide();
        auto* eventShop = EventShop.Get();
        if (eventShop != nullptr && eventShop->IsActiveAndEnabled())
            eventShop->Hidden();
        else if (*m_ShopVisibleResolver != nullptr && (*m_ShopVisibleResolver)->WasShopExited &&
                 *m_SpecialOffersPresenter != nullptr)
            (*m_SpecialOffersPresenter)->Hide();
        ScreenView::OnHide(stayOnStack, isOnTop);
    }

    // Safe to repeat: the remembered timer and the listening flag say what is still registered,
    // and both are reset here. It is called from OnShow, OnHide, DeInitialize and the destructor,
    // in whatever order they come.
    void ShopScreen::DropShownSubscriptions()
    {
        if (Timers::ITimer* timer = *m_SubscribedTimer)
        {
            timer->OnRemainingTimeUpdate().Remove({this, &ShopScreen::CardTimerUpdate});
            timer->OnTimerExpired().Remove({this, &ShopScreen::CardTimerExpired});
        }
        *m_SubscribedTimer = nullptr;
        if (*m_ListensToEvents)
            Messages::Unsubscribe(Events::ChannelId::TimedEvents::EVENT_STARTED, {this, &ShopScreen::EventStarted});
        *m_ListensToEvents = false;
    }

    void ShopScreen::CardTimerUpdate(Timers::ITimer&, Engine::TimeSpan remaining)
    {
        if (CardPurchaseSlotPanel* cards = CardOffersPanel.Get())
            cards->UpdateTimer(remaining);
    }

    // When the time runs out the slots are filled again from the service's present offers and
    // unlocked count, without reopening the screen.
    void ShopScreen::CardTimerExpired(Timers::ITimer&, Engine::TimeSpan)
    {
        if (CardPurchaseSlotPanel* cards = CardOffersPanel.Get(); cards != nullptr && m_CardOfferManager != nullptr)
            cards->SetupOffers(m_CardOfferManager->GetOffers(), m_CardOfferManager->UnlockedSlotCount());
    }

    // The started event itself is not looked at; the card offers of all active event shops are
    // refreshed. The indices from ActiveShops address EventShopPanelsSetup directly, so the two
    // must stay in step.
    void ShopScreen::EventStarted(TimedEvents::ITimedEvent*)
    {
        if (auto* eventShop = EventShop.Get())
            for (size_t index : eventShop->ActiveShops())
                eventShop->EventShopPanelsSetup[index].RefreshCardOffersUI();
    }

    // Gives the normalized position, 1 at the top and 0 at the bottom, that puts sectionTop at the
    // viewport's upper edge. With content from -2000 to 0 and a viewport 800 high, 1200 can
    // scroll: a section top at -600 gives 1 - 600/1200 = 0.5. One at -1500 gives -0.25, clamped to
    // 0, since the content cannot scroll beyond its end.
    std::optional<float> ShopScreen::SectionScrollValue(const Engine::Rect& content, const Engine::Rect& viewport,
                                                        float sectionTop)
    {
        const float scrollable = content.height - viewport.height;
        // Content that fits into the viewport has nothing to scroll, and the division below would
        // be by zero or by a negative height.
        if (scrollable <= 0)
            return std::nullopt;
        const float value = 1 - ((content.YMin() + content.height) - sectionTop) / scrollable;
        return std::clamp(value, 0.0f, 1.0f);
    }

    // Scrolls to the place where the currency is sold. A measured section position wins, then the
    // entry's fixed ScrollValue, and a currency without an entry leads to 0, the bottom. The
    // target is recorded even when there is no scroller to move.
    void ShopScreen::ScrollToCurrency(const GameCurrency& currency)
    {
        *m_ScrolledTo = currency.Id();
        const Scripts::UI::Shop::CurrencyScrollPosition* entry = nullptr;
        // The first matching entry wins, so a later duplicate for the same currency has no effect.
        for (const auto& position : CurrnecyPositions)
            if (position.Currency.Get() != nullptr && *position.Currency.Get() == currency)
            {
                entry = &position;
                break;
            }
        float target = entry != nullptr ? entry->ScrollValue : 0;
        Engine::UI::ScrollView* scroller = Scroller.Get();
        Engine::UI::LayoutRect* section = entry != nullptr ? entry->Section.Get() : nullptr;
        // A section that is inactive in the hierarchy is not measured, as it has no meaningful
        // place in the layout; the fixed value is used for it.
        if (scroller != nullptr && section != nullptr && section->Owner()->ActiveInHierarchy() &&
            scroller->Content() != nullptr)
        {
            // Refreshed or newly activated panels may still have their layout pending. Forcing it
            // now makes the rects below describe the current arrangement.
            Engine::UI::Canvas::ForceUpdateCanvases();
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(scroller->Content());
            Engine::SceneObject* view = scroller->Viewport() != nullptr ? scroller->Viewport() : scroller->Owner();
            // The section's upper edge goes from its own space to world space and then into the
            // content's space, because SectionScrollValue compares it with the content's rect.
            // This works at any nesting depth.
            const Engine::Rect own = section->GetRect();
            const Engine::Vector3 world = section->TransformPoint({0, own.YMin() + own.height, 0});
            const Engine::Vector3 top = scroller->Content()->GetTransform()->InverseTransformPoint(world);
            if (const auto value = SectionScrollValue(RectOf(scroller->Content()), RectOf(view), top.y))
                target = *value;
        }
        *m_ScrollTarget = target;
        if (scroller == nullptr)
            return;
        // The tween outlives this call and the scroller may be destroyed while it runs, so both
        // callbacks go through a reference and check it instead of holding the raw pointer.
        Engine::ObjectRef<Engine::UI::ScrollView> ref(scroller);
        Engine::Tween::To(std::function<float()>(
                              [ref]
                              {
                                  auto* alive = ref.Get();
                                  return alive != nullptr ? alive->VerticalNormalizedPosition() : 0.0f;
                              }),
                          std::function<void(float)>(
                              [ref](float value)
                              {
                                  if (auto* alive = ref.Get())
                                      alive->SetVerticalNormalizedPosition(value);
                              }),
                          target, ScrollSeconds)
            .Target(scroller);
    }

    // Brings the requested count into the range from one to what MaxExchangeCount allows. With a
    // limit of 3, a request for 5 becomes 3 and a request for 0 becomes 1. With a limit of 0 the
    // result is 0, which BuyCurrencyClick takes as nothing to buy.
    int32_t ShopScreen::CappedCount(const InGameExchangeProduct& product, int32_t count)
    {
        // A negative price would pay the player for buying.
        if (product._Price < 0)
            return 0;
        return std::min(std::max<int32_t>(count, 1), Scripts::UI::Shop::MaxExchangeCount(product));
    }

    // Pays for an exchange and hands out its rewards. The balance is checked before anything is
    // spent, and the rewards are announced only after the spending, so a player who is short
    // leaves without any change but the scroll.
    void ShopScreen::BuyCurrencyClick(InGameExchangeProduct& product, int32_t count)
    {
        const GameCurrency* buying = product._BuyingCurrency.Get();
        const int32_t n = CappedCount(product, count);
        if (m_CurrencyInventory == nullptr || buying == nullptr || n <= 0)
            return;
        if (n != count)
            LoggingConfiguration::GetLogger<ShopScreen>().Warning(
                "{} bought {} times instead of {}: more would not fit", product.Name(), n, count);
        CurrencyChange cost;
        cost.Currency = product._BuyingCurrency;
        // Multiplied in 64 bits so the product itself cannot overflow; the cast back relies on the
        // capped count keeping the total within 32 bits. A price of 50 bought 3 times costs 150.
        cost.Value = static_cast<int32_t>(static_cast<int64_t>(product._Price) * n);
        if (!m_CurrencyInventory->HasEnough(cost, "Buy_" + product.ProductName()))
        {
            ScrollToCurrency(*buying);
            return;
        }
        m_CurrencyInventory
            ->WithReason(std::string(Currencies::CurrencyReasons::ShopCurrencyExchange), product.ProductName())
            ->Spend(cost);

        Scripts::Events::RewardsAcquiredArgs::RewardList rewards;
        // Each reward line is scaled by the same count as the price: a line of 100 bought 3 times
        // grants 300.
        for (const CurrencyChange& line : product._GameRewards.Rewards)
        {
            auto reward = std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
            reward->Currency = line.Currency;
            reward->SetAmount(static_cast<int32_t>(static_cast<int64_t>(line.Value) * n));
            rewards.push_back(std::move(reward));
        }
        auto acquired = Scripts::Events::RewardsAcquiredArgs::Create(
            std::move(rewards), Scripts::Events::RewardSource::Shop, 0, "Shop", "");
        Messages::Publish(Events::ChannelId::REWARDS_ACQUIRED, &acquired);

        // The bought message describes a single unit and carries the count separately. For a price
        // of 50 and a count of 3 it holds price 50, count 3 and the unscaled first reward, unlike
        // the cost and rewards above.
        std::optional<CurrencyChange> first;
        if (!product._GameRewards.Rewards.empty())
            first = product._GameRewards.Rewards.front();
        CurrencyChange unitPrice;
        unitPrice.Currency = product._BuyingCurrency;
        unitPrice.Value = product._Price;
        Events::CurrencyBoughtEventArgs bought;
        bought.ProductId = product.ProductId();
        bought.ProductCount = n;
        // The reward is null for a product without reward lines. This pointer and the price
        // pointer refer to locals, so a receiver must not keep them after this method has
        // returned.
        bought.Reward = first ? &*first : nullptr;
        bought.ProductPriceType = Events::CurrencyBoughtEventArgs::PriceType::Currency;
        bought.ProductCurrencyPrice = &unitPrice;
        Messages::Publish(Events::ChannelId::Shop::CURRENCY_BOUGHT, &bought);
        OnCurrencyProductBought.Invoke(this, &product);
    }

    // Without an inventory the result is false and shortfall is left untouched, so the caller has
    // to initialize it.
    bool ShopScreen::TryToPurchase(InGameChestProduct& product, bool* shortfall)
    {
        return m_CurrencyInventory != nullptr &&
               Scripts::UI::Shop::PayAndProcess(*m_CurrencyInventory, product,
                                                std::string(Currencies::CurrencyReasons::ShopProduct), shortfall);
    }

    void ShopScreen::BuyChestClick(InGameChestProduct& product)
    {
        // Starts as false so that a purchase that failed for some other reason does not scroll the
        // player to a currency they may have enough of.
        bool shortfall = false;
        if (!TryToPurchase(product, &shortfall) && shortfall && product._BuyingCurrency.Get() != nullptr)
            ScrollToCurrency(*product._BuyingCurrency.Get());
        // The popup is closed whether or not the purchase went through.
        if (auto* holder = GetScreenHolder())
            holder->Close(SchopItemDetailPopup::ID);
    }

    // Checks the balance, spends, and only then tells the service that the offer is purchased.
    // Listeners are notified last, when both the balance and the offer are settled. The source
    // names the purchase in the balance check and in the spending reason.
    void ShopScreen::BuyCardOffer(ShopCardOffer& offer, IShopCardOffersService& service, const std::string& source)
    {
        if (m_CurrencyInventory == nullptr)
            return;
        if (!m_CurrencyInventory->HasEnough(offer.Cost, source))
        {
            if (offer.Cost.Currency.Get() != nullptr)
                ScrollToCurrency(*offer.Cost.Currency.Get());
            return;
        }
        m_CurrencyInventory->WithReason(std::string(Currencies::CurrencyReasons::ShopCardOffer), source)
            ->Spend(offer.Cost);
        service.OnOfferPurchased(offer);
        OnCardProductBought.Invoke(this, &offer);
    }

    // Asks for a count, buys, and refreshes. The refresh covers all exchange panels, since
    // spending one currency can change what the others can offer, and it also runs when the
    // purchase was turned down.
    Engine::Task<> ShopScreen::ExchangeClick(InGameExchangeProduct* product)
    {
        if (product == nullptr)
            co_return;
        // The screen can be destroyed while the popup is open. After the co_await its members are
        // reached only through alive, never through this.
        Engine::ObjectRef<ShopScreen> self(this);
        ShopItemDetailScreenData data;
        data.CurrencyOffer = product;
        data.UseMultiplication = true;
        const PopupAnswer answer = co_await AskPopup(GetScreenHolder(), std::move(data));
        ShopScreen* alive = self.Get();
        if (!answer.Buy || alive == nullptr)
            co_return;
        alive->BuyCurrencyClick(*product, answer.Count);
        for (auto& setup : alive->InGameProductSetups)
            if (auto* panel = setup.Panel.Get())
                panel->Refresh();
    }

    // Same flow as ExchangeClick but without the multiplier, so one chest is bought for each
    // confirmation.
    Engine::Task<> ShopScreen::ChestClick(InGameChestProduct* product)
    {
        if (product == nullptr)
            co_return;
        Engine::ObjectRef<ShopScreen> self(this);
        ShopItemDetailScreenData data;
        data.ChestOffer = product;
        const PopupAnswer answer = co_await AskPopup(GetScreenHolder(), std::move(data));
        ShopScreen* alive = self.Get();
        if (!answer.Buy || alive == nullptr)
            co_return;
        alive->BuyChestClick(*product);
        for (auto& setup : alive->ChestProductSetups)
            if (auto* panel = setup.Panel.Get())
                panel->Refresh();
    }

    // The shared pointer is kept across the wait, so the offer stays alive even if the timer
    // refills the slots while the popup is open.
    Engine::Task<> ShopScreen::CardOfferClick(CardPurchaseSlot* slot)
    {
        Engine::ObjectRef<ShopScreen> self(this);
        // The popup opens also for a bought offer, or none.
        std::shared_ptr<ShopCardOffer> offer = slot != nullptr ? slot->Offer : nullptr;
        ShopItemDetailScreenData data;
        data.CardOffer = offer;
        const PopupAnswer answer = co_await AskPopup(GetScreenHolder(), std::move(data));
        ShopScreen* alive = self.Get();
        if (!answer.Buy || alive == nullptr)
            co_return;
        // Purchased is tested after the popup closes, not before it opens, because the offer may
        // have changed in the meantime. An offer already bought or an empty slot costs nothing,
        // though the panel is still refreshed.
        if (offer != nullptr && !offer->Purchased && alive->m_CardOfferManager != nullptr)
            alive->BuyCardOffer(*offer, *alive->m_CardOfferManager, CardBuySource);
        if (CardPurchaseSlotPanel* cards = alive->CardOffersPanel.Get())
            cards->Refresh();
    }

    // The panel's event expects a void handler, so the coroutine is started and left to finish by
    // itself. The exchange and chest click handlers do the same.
    void ShopScreen::OnCardOfferClick(CardPurchaseSlotPanel*, CardPurchaseSlot* slot)
    {
        CardOfferClick(slot).Forget();
    }

    void ShopScreen::OnExchangeClick(const void*, InGameExchangeProduct* product)
    {
        ExchangeClick(product).Forget();
    }

    // The panel's own bought event ends in the same delegate that BuyCurrencyClick invokes, so
    // listeners need to watch only one.
    void ShopScreen::OnExchangeBought(const void*, InGameExchangeProduct* product)
    {
        OnCurrencyProductBought.Invoke(this, product);
    }

    void ShopScreen::OnChestClick(const void*, InGameChestProduct* product)
    {
        ChestClick(product).Forget();
    }

    // The screen's own listeners hear of the chest before the global message goes out.
    void ShopScreen::OnChestBought(const void*, InGameChestProduct* product)
    {
        OnChesProductBought.Invoke(this, product);
        Messages::Publish(Events::ChannelId::CHEST_BOUGHT, product);
    }

    void ShopScreen::OnBuyFailed(const void*, const GameProductEventArgs& args)
    {
        // A grant that failed gave the price back: only a player short of it is sent to buy more.
        auto* product = dynamic_cast<InGameProduct*>(args.Product);
        // A product that is not an in-game product casts to null and is ignored. The balance is
        // compared with the price of one unit: at a price of 50, a balance of 30 scrolls to the
        // currency and a balance of 80 does not.
        const GameCurrency* currency = product != nullptr ? product->_BuyingCurrency.Get() : nullptr;
        if (currency != nullptr && m_CurrencyInventory != nullptr &&
            (*m_CurrencyInventory)[*currency] < product->_Price)
            ScrollToCurrency(*currency);
    }

    // Store products skip the detail popup and go directly to the purchaser. The outcome arrives
    // later through OnStoreBought or OnStoreFailed.
    void ShopScreen::OnStoreClick(const void*, ShopProduct* product)
    {
        if (product != nullptr && m_Purchaser != nullptr)
            product->TryToPurchase(*m_Purchaser);
    }

    void ShopScreen::OnStoreBought(const void*, ShopProduct* product)
    {
        OnInAppProductBought.Invoke(this, product);
    }

    // Listeners get null when the failed product is not a ShopProduct, so they have to check it.
    void ShopScreen::OnStoreFailed(const void*, const GameProductEventArgs& args)
    {
        OnInAppProductFail.Invoke(this, dynamic_cast<ShopProduct*>(args.Product));
    }
} // namespace Scripts::Runtime::Shop
