/*
 * Presents a special offer with its product and price and tells a waiting caller whether the
 * player chose to buy. Setup fills the texts and resets the flags, WaitForBuyClickOrClose then
 * accepts presses, and Buy raises the flag that is polled each frame. The purchase itself is left
 * to the caller that receives true.
 */
#include "game/Screens/Popups/SpecialOfferPopup.h"

#include "PopupParts.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/async/Awaiters.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "framework/Shop/IGameProduct.h"
#include "game/Screens/TemplateLayout.h"

#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    namespace
    {
        // Through a reference, so a popup destroyed meanwhile reads as closed without a press.
        Engine::Task<bool> BuyClickOrClose(Engine::ObjectRef<SpecialOfferPopup> popup, const bool* clicked,
                                           Engine::CancellationToken token)
        {
            while (true)
            {
                // Comes first because clicked points into the popup and must not be read once the
                // popup is gone.
                if (popup.Get() == nullptr)
                    co_return false;
                // A press followed by a close before the next check still counts, so the flag
                // decides here and not the close.
                if (!popup->IsScreenOnStack())
                    co_return *clicked;
                if (*clicked)
                    co_return true;
                // Checked after the flag, so a press seen in the same pass as a cancellation still
                // returns true.
                if (token.IsCancellationRequested())
                    co_return false;
                co_await Engine::NextFrame();
            }
        }
    } // namespace

    void SpecialOfferPopup::Buy()
    {
        // Until a caller waits there is nobody to act on the press, so it is ignored.
        if (m_Open)
            m_BuyClicked = true;
    }

    Engine::Task<bool> SpecialOfferPopup::WaitForBuyClickOrClose(Engine::CancellationToken token)
    {
        // Does not clear m_BuyClicked. A second wait during the same showing, after a press,
        // therefore returns true at once.
        m_Open = true;
        return BuyClickOrClose(Engine::ObjectRef<SpecialOfferPopup>(this), &m_BuyClicked, token);
    }

    Engine::SceneObject* SpecialOfferPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("SpecialOfferPopup");
        auto* popup = AddPopupOverCanvas<SpecialOfferPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.08f, 0.34f}, {0.92f, 0.66f}, {0.22f, 0.2f, 0.34f, 1})->Owner();
        // Caption, product and price start empty and are linked to the popup, because
        // OnSetupBeforeShow fills them for each offer.
        popup->Caption = TemplateLabel(panel, "Caption", "", 34, {0, 0.78f}, {1, 0.96f});
        popup->Caption.Get()->SetColor({1, 0.85f, 0.3f, 1});
        popup->ProductText = TemplateLabel(panel, "Product", "", 26, {0.05f, 0.56f}, {0.95f, 0.76f});
        popup->PriceText = TemplateLabel(panel, "Price", "", 30, {0.05f, 0.36f}, {0.95f, 0.54f});
        // The two buttons mirror each other: 0.08 to 0.46 and 0.54 to 0.92 leave equal margins and
        // a gap of 0.08 of the panel's width.
        Engine::UI::Button* buy =
            PopupButton(panel, "Buy", "Buy", {0.08f, 0.06f}, {0.46f, 0.28f}, {0.3f, 0.55f, 0.3f, 1});
        Engine::UI::Button* close =
            PopupButton(panel, "Close", "Not now", {0.54f, 0.06f}, {0.92f, 0.28f}, {0.6f, 0.25f, 0.22f, 1});
        buy->onClick.Bind(popup, &SpecialOfferPopup::Buy);
        close->onClick.Bind(popup, &SpecialOfferPopup::CloseClick);
        return root;
    }

    void SpecialOfferPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &SpecialOfferPopup::BuildTemplate, true);
    }

    Engine::Task<> SpecialOfferPopup::OnSetupBeforeShow(std::shared_ptr<Shop::ISpecialOfferWithPrefab> offer)
    {
        m_Offer = std::move(offer);
        // Either the offer or its product may be null. The texts that depend on it are then
        // blanked, so nothing from an earlier offer stays visible.
        Korvel::Framework::Shop::IGameProduct* product = m_Offer != nullptr ? m_Offer->GetProduct() : nullptr;
        if (Caption.Get() != nullptr)
            Caption->SetText(m_Offer != nullptr ? m_Offer->Name() : "");
        if (ProductText.Get() != nullptr)
            ProductText->SetText(product != nullptr ? product->ProductName() : "");
        if (PriceText.Get() != nullptr)
            PriceText->SetText(product != nullptr ? product->PriceString() : "");
        // Resetting both flags keeps a press from an earlier showing from answering the next wait.
        m_Open = false;
        m_BuyClicked = false;
        co_return;
    }
} // namespace Scripts::Runtime::Screens::Popups
