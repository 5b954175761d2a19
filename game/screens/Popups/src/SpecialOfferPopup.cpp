/*
 * Shows one special offer and lets a caller wait for the player's decision. OnSetupBeforeShow
 * loads the offer into its view, or falls back to a plain text view, and clears the flags;
 * WaitForBuyClickOrClose has to come after it. Presses and hides only set a flag and call Changed,
 * which wakes the waiting loop to read the flags for itself. The wait gives true for a press, and
 * false for a close without one, a destroyed popup or a cancelled token.
 */
#include "game/Popups/SpecialOfferPopup.h"

#include "PopupParts.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/ObjectRef.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Shop/IGameProduct.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Shop/OfferViewSize.h"
#include "game/Shop/SpecialOfferWithPrefab.h"

#include <cstdint>
#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    using Korvel::Framework::Shop::SpecialOffers::ISpecialOffer;

    namespace
    {
        // The offer views are laid out for the shop's tile; the popup shows them larger.
        constexpr float OfferViewScale = 2.4f;

        // Only the concrete class knows about videos. A null offer or another implementation makes
        // the cast null and counts as having none.
        bool HasVideo(const Shop::ISpecialOfferWithPrefab* offer)
        {
            const auto* withVideo = dynamic_cast<const Shop::SpecialOfferWithPrefab*>(offer);
            return withVideo != nullptr && withVideo->HasVideo();
        }
    } // namespace

    void SpecialOfferPopup::Initialize(Boothstrap::IZelvanGameContext&)
    {
        // Drops the subscription of an earlier call first, so a repeated Initialize does not leave
        // the handler on the view twice.
        DeInitialize();
        if (Shop::ZelvanSpecialOfferMonoTemplate* view = Offer.Get())
        {
            view->_OnProductClick.Add({this, &SpecialOfferPopup::OfferViewClicked});
            // Remembers the view that was really subscribed to. DeInitialize then removes the
            // handler from that one even if Offer points elsewhere by then, and skips it if the
            // view is gone.
            m_Subscribed = Engine::ObjectRef<Shop::ZelvanSpecialOfferMonoTemplate>(view);
        }
    }

    void SpecialOfferPopup::DeInitialize()
    {
        if (Shop::ZelvanSpecialOfferMonoTemplate* view = m_Subscribed.Get())
            view->_OnProductClick.Remove({this, &SpecialOfferPopup::OfferViewClicked});
        m_Subscribed = nullptr;
    }

    void SpecialOfferPopup::OnDestroy()
    {
        // The view must not keep a handler into a destroyed popup. If DeInitialize has already
        // run, m_Subscribed is null and this does nothing.
        DeInitialize();
    }

    void SpecialOfferPopup::OfferViewClicked(const void*, const std::shared_ptr<ISpecialOffer>&)
    {
        OnClick();
    }

    void SpecialOfferPopup::OnClick()
    {
        // Kept until the wait reads it; each show starts without a press.
        m_BuyClicked = true;
        // The flag is set before the wake-up, because the loop decides by the flag and not by the
        // signal.
        Changed();
    }

    void SpecialOfferPopup::OnHide(bool, bool)
    {
        m_Opened = false;
        Changed();
    }

    void SpecialOfferPopup::OnCleanUp()
    {
        // No flag changes here; the wake-up makes the loop look again at whether the popup is
        // still on the stack.
        Changed();
    }

    void SpecialOfferPopup::Changed()
    {
        // The fresh source is in place before the old one completes. Code that resumes inside
        // TrySetResult and waits again then gets an unfinished task; with the old source still
        // there it would wake at once, over and over. With nobody waiting the signal is lost,
        // which does no harm as the flags hold the state.
        std::exchange(*m_Change, {}).TrySetResult();
    }

    Engine::Task<bool> SpecialOfferPopup::WaitForBuyClickOrClose(Engine::CancellationToken token)
    {
        m_Opened = true;
        // The popup's own sound plays only for an offer without a video. The opened flag goes up
        // before the loop first looks, or the wait would end at once as closed.
        if (auto* sound = PopupSFX.Get(); sound != nullptr && !HasVideo(m_Offer.get()))
            sound->Play();
        return BuyClickOrClose(Engine::ObjectRef<SpecialOfferPopup>(this), std::move(token));
    }

    // Through a reference, so a popup destroyed meanwhile reads as closed without a press.
    Engine::Task<bool> SpecialOfferPopup::BuyClickOrClose(Engine::ObjectRef<SpecialOfferPopup> popup,
                                                          Engine::CancellationToken token)
    {
        const int64_t began = Engine::Time::FrameCount();
        while (true)
        {
            // Fetched anew in each round, since the popup can be destroyed during either wait
            // below.
            SpecialOfferPopup* shown = popup.Get();
            if (shown == nullptr)
                co_return false;
            // Closing does not cancel a press: if the player pressed buy and the popup was hidden
            // before the loop resumed, the answer is still true.
            if (!shown->m_Opened || !shown->IsScreenOnStack())
                co_return shown->m_BuyClicked;
            if (shown->m_BuyClicked)
                co_return true;
            try
            {
                // Three things end this wait: a call of Changed, the destruction of the popup, or
                // the caller's token.
                const Engine::Task<> change =
                    shown->m_Change->GetTask().WithCancellation(shown->DestroyToken()).WithCancellation(token);
                co_await change;
            }
            catch (const Engine::OperationCanceled&)
            {
                // Destroyed or cancelled: read so below.
            }
            // On at the update phase, as a wait that looked at the popup each frame would go on.
            co_await Engine::NextUpdateAfter(began);
            // Checked after each wait, so a cancellation beats a press that arrived during the
            // same wait. A press already recorded when a round starts returns true before the
            // token is looked at. A destroyed popup is caught by the null check of the next round.
            if (token.IsCancellationRequested())
                co_return false;
        }
    }

    Engine::Task<> SpecialOfferPopup::OnSetupBeforeShow(std::shared_ptr<Shop::ISpecialOfferWithPrefab> offer)
    {
        if (Engine::SceneObject* debug = m_OfferIdDebugObject.Get())
            debug->SetActive(false);
        m_Offer = std::move(offer);
        if (m_OfferIdDebugText.Get() != nullptr)
            m_OfferIdDebugText->SetText(m_Offer != nullptr ? m_Offer->Id() : "");
        // Taken before the wait on SetOffer, since the popup may be destroyed while the view
        // loads; after that, no member may be touched.
        Engine::ObjectRef<SpecialOfferPopup> alive(this);
        if (Shop::ZelvanSpecialOfferMonoTemplate* view = Offer.Get())
        {
            view->SetCurrentOffer(m_Offer);
            view->SetOfferId(m_Offer != nullptr ? m_Offer->Id() : "");
            co_await view->SetOffer(m_Offer);
        }
        if (alive.Get() == nullptr)
            co_return;
        // An offer whose view is missing still says what it sells and can be bought.
        ShowPlainView(Offer.Get() == nullptr || Offer->OfferView() == nullptr);
        m_Opened = false;
        m_BuyClicked = false;
    }

    void SpecialOfferPopup::ShowPlainView(bool show)
    {
        if (Engine::SceneObject* plain = PlainView.Get())
            plain->SetActive(show);
        // The texts keep their old values while the plain view is hidden, and are written afresh
        // whenever it is shown.
        if (!show)
            return;
        // An offer without a product still gets its name as the caption; the product and price
        // lines are then empty.
        Korvel::Framework::Shop::IGameProduct* product = m_Offer != nullptr ? m_Offer->GetProduct() : nullptr;
        if (Caption.Get() != nullptr)
            Caption->SetText(m_Offer != nullptr ? m_Offer->Name() : "");
        if (ProductText.Get() != nullptr)
            ProductText->SetText(product != nullptr ? product->ProductName() : "");
        if (PriceText.Get() != nullptr)
            PriceText->SetText(product != nullptr ? product->PriceString() : "");
    }

    Engine::SceneObject* SpecialOfferPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("SpecialOfferPopup");
        auto* popup = AddPopupOverCanvas<SpecialOfferPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.04f, 0.26f}, {0.96f, 0.74f}, {0.22f, 0.2f, 0.34f, 1})->Owner();

        Engine::SceneObject* offer = Engine::SceneObject::Create("Offer", panel);
        // Both anchors are the same point, so the object does not stretch with the panel and takes
        // its size from OfferViewSize alone. The scale then enlarges it: a view of 100 by 50 would
        // appear as 240 by 120.
        Engine::UI::LayoutRect* place = Stretch(offer, {0.5f, 0.58f}, {0.5f, 0.58f});
        place->SetSizeDelta(Shop::OfferViewSize);
        place->SetLocalScale({OfferViewScale, OfferViewScale, 1});
        auto* view = offer->AddComponent<Shop::ZelvanSpecialOfferMonoTemplate>();
        view->OfferViewParent = offer;
        popup->Offer = view;

        Engine::SceneObject* plain = Engine::SceneObject::Create("PlainView", panel);
        Stretch(plain, {0, 0.2f}, {1, 1});
        popup->PlainView = plain;
        popup->Caption = TemplateLabel(plain, "Caption", "", 34, {0, 0.72f}, {1, 0.95f});
        popup->Caption.Get()->SetColor({1, 0.85f, 0.3f, 1});
        popup->ProductText = TemplateLabel(plain, "Product", "", 26, {0.05f, 0.46f}, {0.95f, 0.7f});
        popup->PriceText = TemplateLabel(plain, "Price", "", 30, {0.05f, 0.22f}, {0.95f, 0.44f});
        // This button lies under the plain view and is hidden with it. When the offer has its own
        // view, the press comes through _OnProductClick; both ways end in OnClick.
        Engine::UI::Button* buy = PopupButton(plain, "Buy", "Buy", {0.3f, 0.0f}, {0.7f, 0.2f}, {0.3f, 0.55f, 0.3f, 1});
        buy->onClick.Bind(popup, &SpecialOfferPopup::OnClick);

        // A child of the panel and not of the plain view, so it is there for both kinds of view.
        // It sits between 0.03 and 0.15 of the height, below the plain view, which starts at 0.2.
        Engine::UI::Button* close =
            PopupButton(panel, "Close", "Not now", {0.3f, 0.03f}, {0.7f, 0.15f}, {0.6f, 0.25f, 0.22f, 1});
        close->onClick.Bind(popup, &SpecialOfferPopup::CloseClick);

        Engine::UI::Text* id = TemplateLabel(panel, "OfferId", "", 14, {0, 0.94f}, {1, 1});
        popup->m_OfferIdDebugText = id;
        popup->m_OfferIdDebugObject = id->Owner();
        id->Owner()->SetActive(false);
        return root;
    }

    void SpecialOfferPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &SpecialOfferPopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Screens::Popups
