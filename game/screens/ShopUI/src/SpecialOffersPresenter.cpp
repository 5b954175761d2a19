/*
 * Shows the running special offers in the shop's panel and carries a click on one through to the
 * end of its purchase. Show filters the active offers and fills the panel; a click subscribes to
 * the product's two outcome events and starts buying, and Finish reports the outcome and takes a
 * sold offer away. In between, m_PurchaseInProgress holds back Show and Hide. Nothing works before
 * Initialize or after DeInitialize, as the offers manager is null then. A separate resolver
 * decides, when a screen hides, whether the player has left the shop.
 */
#include "game/ShopUI/SpecialOffersPresenter.h"

#include "engine/core/SceneObject.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Shop/IPurchaser.h"
#include "framework/Shop/ShopProduct.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Shop/IZelvanSpecialOffersAggregator.h"
#include "game/ShopUI/SchopItemDetailPopup.h"

#include <algorithm>
#include <stdexcept>

namespace Scripts::Screens
{
    using Korvel::Framework::Shop::GameProductEventArgs;
    using Korvel::Framework::Shop::IGameProduct;
    using Korvel::Framework::Shop::ShopProduct;
    using Runtime::Shop::ISpecialOfferWithPrefab;

    SpecialOffersPresenter::SpecialOffersPresenter(Runtime::Shop::ZelvanSpecialOfferPanel* offersPanel)
        : m_OffersPanel(offersPanel)
    {
    }

    // The handlers capture this, so they have to be off the products before the presenter is gone.
    // Each pass erases the entry it looked up, which is why the loop ends.
    SpecialOffersPresenter::~SpecialOffersPresenter()
    {
        while (!m_Purchases.empty())
            DropHandlers(m_Purchases.front().Product);
    }

    void SpecialOffersPresenter::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        m_OffersManager = context.ServiceLocator().Get<Runtime::Shop::IZelvanSpecialOffersAggregator>();
        m_Purchaser = context.ServiceLocator().Get<Korvel::Framework::Shop::IPurchaser>();
        if (Runtime::Shop::ZelvanSpecialOfferPanel* panel = m_OffersPanel.Get())
            panel->OnProductClick.Add({this, &SpecialOffersPresenter::SpecialOfferClick});
    }

    void SpecialOffersPresenter::DeInitialize()
    {
        if (Runtime::Shop::ZelvanSpecialOfferPanel* panel = m_OffersPanel.Get())
        {
            // A fresh pair of the same object and method identifies the handler that Initialize
            // added.
            panel->OnProductClick.Remove({this, &SpecialOffersPresenter::SpecialOfferClick});
            // The rows hold the panel's listeners of their own.
            for (Runtime::Shop::ZelvanSpecialOfferMonoTemplate* view : panel->Views())
                view->_OnProductClick.Remove({this, &SpecialOffersPresenter::SpecialOfferClick});
        }
        m_OffersPanel = nullptr;
        m_OffersManager = nullptr;
    }

    std::string SpecialOffersPresenter::Placement() const
    {
        return m_ShowSource.empty() ? std::string(UnknownPlacement) : m_ShowSource;
    }

    void SpecialOffersPresenter::Show(const std::string& showSource, const Predicate& predicate)
    {
        // While a purchase runs the panel is left alone, so the row being bought isn't rebuilt
        // under it.
        if (m_PurchaseInProgress || m_OffersManager == nullptr)
            return;
        // Held in a local for the whole loop, which calls back into the manager it came from.
        const auto active = m_OffersManager->GetActive();
        // An empty source keeps the last known one. After Show("Lobby") and then Show(""),
        // Placement() still gives "Lobby" to Hide and to the purchase reports.
        if (!showSource.empty())
            m_ShowSource = showSource;
        std::vector<std::shared_ptr<ISpecialOfferWithPrefab>> shown;
        for (const OfferPtr& offer : active)
        {
            // An offer that brings no view can't be drawn, so it is neither shown nor reported. An
            // empty predicate lets every offer pass.
            auto withView = std::dynamic_pointer_cast<ISpecialOfferWithPrefab>(offer);
            if (withView == nullptr || (predicate && !predicate(*offer)))
                continue;
            shown.push_back(withView);
            if (!m_ShowSource.empty())
                m_OffersManager->Show(*offer, showSource);
        }
        Runtime::Shop::ZelvanSpecialOfferPanel* panel = m_OffersPanel.Get();
        if (panel == nullptr)
            return;
        if (shown.empty())
        {
            // With nothing to show, the old rows are cleared and the whole panel is switched off,
            // so no empty frame remains.
            panel->Clear();
            panel->Owner()->SetActive(false);
            return;
        }
        panel->Owner()->SetActive(true);
        panel->Create(shown);
    }

    // Reports the offers in the rows as hidden to the manager; the rows and the panel itself stay
    // as they are.
    void SpecialOffersPresenter::Hide()
    {
        if (m_PurchaseInProgress || m_OffersManager == nullptr)
            return;
        Runtime::Shop::ZelvanSpecialOfferPanel* panel = m_OffersPanel.Get();
        if (panel == nullptr)
            return;
        for (Runtime::Shop::ZelvanSpecialOfferMonoTemplate* view : panel->Views())
            if (view->CurrentOffer() != nullptr)
                m_OffersManager->Hide(*view->CurrentOffer(), Placement());
    }

    // Both throws come before any state is changed, so a click that fails there leaves no handlers
    // behind and doesn't block Show and Hide.
    void SpecialOffersPresenter::SpecialOfferClick(const void*, const OfferPtr& offer)
    {
        if (offer == nullptr || m_OffersManager == nullptr)
            return;
        auto* product = dynamic_cast<ShopProduct*>(offer->GetProduct());
        if (product == nullptr)
            throw std::logic_error("The special offer " + offer->Id() + " sells no store product.");
        if (m_Purchaser == nullptr)
            throw std::logic_error("Buying the special offer " + offer->Id() + " needs the store front.");

        // A repeated click on the same product replaces the earlier handlers; otherwise one
        // outcome would run Finish twice.
        DropHandlers(product);
        Purchase purchase;
        purchase.Product = product;
        // The captured offer keeps it alive while the purchase is pending.
        purchase.Bought = [this, product, offer](const GameProductEventArgs&) { Finish(product, offer, true); };
        purchase.Failed = [this, product, offer](const GameProductEventArgs&) { Finish(product, offer, false); };
        // The same delegates are kept in m_Purchases, because DropHandlers needs them to
        // unsubscribe.
        product->OnProductBought.Add(purchase.Bought);
        product->OnProductBuyFailed.Add(purchase.Failed);
        m_Purchases.push_back(std::move(purchase));

        // Flag and handlers have to be in place before TryToPurchase. Should the outcome arrive
        // within that call, Finish clears the flag there, and setting it afterwards would leave
        // Show and Hide blocked.
        m_PurchaseInProgress = true;
        m_OffersManager->Purchase(*offer, Placement());
        product->TryToPurchase(*m_Purchaser);
    }

    void SpecialOffersPresenter::Finish(IGameProduct* product, const OfferPtr& offer, bool successful)
    {
        // The offer stays alive here even when the handler that holds it is dropped.
        const OfferPtr keep = offer;
        // Flag and handlers are cleared before the manager hears of the outcome, so whatever it
        // sets off can already show offers again.
        m_PurchaseInProgress = false;
        DropHandlers(product);
        // Null if DeInitialize ran while the purchase was pending; the cleanup above is done, and
        // there is no manager to report to.
        if (m_OffersManager == nullptr)
            return;
        m_OffersManager->PurchaseCompleted(keep, successful, Placement());
        // After a failed purchase the offer stays in the panel and can be clicked again.
        if (!successful)
            return;
        if (Runtime::Shop::ZelvanSpecialOfferPanel* panel = m_OffersPanel.Get())
            panel->Remove(*keep);
        m_OffersManager->Hide(*keep, Placement());
    }

    // One entry a product is enough to look for, since SpecialOfferClick drops the old one before
    // it adds another. An unknown product changes nothing.
    void SpecialOffersPresenter::DropHandlers(IGameProduct* product)
    {
        auto found = std::find_if(m_Purchases.begin(), m_Purchases.end(),
                                  [product](const Purchase& purchase) { return purchase.Product == product; });
        if (found == m_Purchases.end())
            return;
        // Unsubscribing has to come before the erase, which destroys the delegates that found
        // refers to.
        product->OnProductBought.Remove(found->Bought);
        product->OnProductBuyFailed.Remove(found->Failed);
        m_Purchases.erase(found);
    }

    ShopScreenVisibleResolver::ShopScreenVisibleResolver(Runtime::Screens::IScreenHolderLocator* screenHolderLocator)
        : m_ScreenHolderLocator(screenHolderLocator)
    {
    }

    void ShopScreenVisibleResolver::OnScreenHide()
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        Korvel::Framework::Screens::IScreenView* top = nullptr;
        // No holder, an empty stack or a null top all mean that no shop popup covers the shop, so
        // it counts as left.
        if (holder == nullptr || !holder->TryGetTopOnStack(top) || top == nullptr)
        {
            WasShopExited = true;
            return;
        }
        // The item detail and chest reward popups belong to the shop: with one of them on top the
        // shop is only covered, and WasShopExited becomes false. Another screen on top makes it
        // true.
        const bool shopPopup = dynamic_cast<UI::Shop::SchopItemDetailPopup*>(top) != nullptr ||
                               dynamic_cast<Runtime::Screens::Popups::ChestRewardPopup*>(top) != nullptr;
        WasShopExited = !shopPopup;
    }
} // namespace Scripts::Screens
