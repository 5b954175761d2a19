/*
 * Runs two popups that offer to unlock a gate for currency, one for the VIP zone and one for the
 * premium zone. Both are built by the same layout template and share the offer text and the
 * balance check of GatePurchaseView. Setup stores the data and fills in the offer; a buy click
 * then checks the cost and closes the popup only if the player can pay. The premium popup also
 * publishes a message that its zone was opened.
 */
#include "game/Popups/GatePopups.h"

#include "PopupParts.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Events/PremiumGateUnlockEventArgs.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

#include <optional>
#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    namespace
    {
        using Korvel::Framework::Currencies::CurrencyChange;

        // TPopup must offer the caption, content, cost and button fields set here, plus BuyClick
        // and CloseClick. Binding through TPopup lets each popup keep its own buy step behind the
        // same layout.
        template <typename TPopup> TPopup* BuildGatePopup(Engine::SceneObject* root, const char* caption)
        {
            auto* popup = AddPopupOverCanvas<TPopup>(root);
            popup->m_IsTransparentScreen = true;
            Engine::SceneObject* panel =
                TemplateBox(root, "Panel", {0.08f, 0.3f}, {0.92f, 0.7f}, {0.22f, 0.18f, 0.3f, 1})->Owner();
            popup->Caption = TemplateLabel(panel, "Caption", caption, 34, {0, 0.8f}, {1, 0.96f});
            popup->Caption.Get()->SetColor({1, 0.85f, 0.3f, 1});
            // Content and cost start empty because they depend on the offer; ShowOffer writes them
            // at setup.
            popup->ContentText = TemplateLabel(panel, "Content", "", 24, {0.05f, 0.46f}, {0.95f, 0.78f});
            popup->CostText = TemplateLabel(panel, "Cost", "", 30, {0.05f, 0.3f}, {0.95f, 0.44f});
            popup->BuyButton =
                PopupButton(panel, "Buy", "Unlock", {0.08f, 0.06f}, {0.46f, 0.26f}, {0.3f, 0.55f, 0.3f, 1});
            popup->CloseButton =
                PopupButton(panel, "Close", "Not now", {0.54f, 0.06f}, {0.92f, 0.26f}, {0.6f, 0.25f, 0.22f, 1});
            popup->BuyButton.Get()->onClick.Bind(popup, &TPopup::BuyClick);
            popup->CloseButton.Get()->onClick.Bind(popup, &TPopup::CloseClick);
            return popup;
        }
    } // namespace

    // Clears the confirmation of an earlier offer, so a popup that is set up again does not start
    // as already bought. Missing labels are skipped.
    void GatePurchaseView::ShowOffer(const std::vector<CurrencyChange>& cost,
                                     const std::vector<Engine::ObjectRef<Engine::SceneObject>>& content,
                                     const std::string& extra)
    {
        m_PurchaseConfirmed = false;
        if (Engine::UI::Text* text = CostText.Get())
            text->SetText(CostLine(cost));
        if (Engine::UI::Text* text = ContentText.Get())
        {
            std::string names;
            // References that no longer resolve are left out before the separator is added, so no
            // stray comma appears. Objects named A and B give "A, B".
            for (const auto& object : content)
                if (const Engine::SceneObject* found = object.Get())
                    names += (names.empty() ? "" : ", ") + found->Name();
            // The extra text is added even when no name was found. With names A and B and three
            // units the label reads "Inside: A, B", then "3 unit cards to win" on the next line.
            text->SetText((names.empty() ? std::string() : "Inside: " + names) + extra);
        }
    }

    // Only checks the balance and sets the confirmed flag; no currency is taken here. Callers must
    // stop on false, since the offer is then still open.
    bool GatePurchaseView::TryConfirm(const std::vector<CurrencyChange>& cost)
    {
        const Korvel::Framework::Currencies::GameCurrency* missing = nullptr;
        // A missing inventory counts as not enough, so nothing can be confirmed without one.
        if (m_Currencies == nullptr || !m_Currencies->HasEnough(cost, missing, std::nullopt))
        {
            // The shop does not exist yet: the offer is only written down, and the popup stays.
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<GatePurchaseView>().Info(
                "Not enough currency for {}: the shop is offered", CostLine(cost));
            return false;
        }
        m_PurchaseConfirmed = true;
        return true;
    }

    void VipGatePopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Currencies = context.ServiceLocator().Get<Currencies::ICurrencyInventory>();
    }

    Engine::Task<> VipGatePopup::OnSetupBeforeShow(VipGatePopupData data)
    {
        // The base call comes first because it takes the data over; Data() is what the rest of the
        // popup reads, and the parameter has been moved from.
        co_await DataPopup::OnSetupBeforeShow(std::move(data));
        ShowOffer(Data().Cost, Data().Content, "");
    }

    void VipGatePopup::BuyClick()
    {
        if (TryConfirm(Data().Cost))
            CloseScreen();
    }

    Engine::SceneObject* VipGatePopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("VipGatePopup");
        BuildGatePopup<VipGatePopup>(root, "VIP zone");
        return root;
    }

    void VipGatePopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &VipGatePopup::BuildTemplate, true);
    }

    void PremiumGatePopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Currencies = context.ServiceLocator().Get<Currencies::ICurrencyInventory>();
    }

    Engine::Task<> PremiumGatePopup::OnSetupBeforeShow(PremiumGatePopupData data)
    {
        co_await DataPopup::OnSetupBeforeShow(std::move(data));
        // Counted from Data() and not from the parameter, which the line above moved away. With no
        // units the extra text stays empty, so no "0 unit cards" line is shown.
        const size_t units = Data().Units.size();
        ShowOffer(Data().Cost, Data().Content,
                  units == 0 ? std::string() : "\n" + std::to_string(units) + " unit cards to win");
    }

    void PremiumGatePopup::BuyClick()
    {
        if (!TryConfirm(Data().Cost))
            return;
        // The message goes out only after a confirmed purchase and before the popup closes. The
        // arguments are a local, so the pointer handed to Publish is good only until this method
        // returns.
        Events::PremiumGateUnlockEventArgs opened;
        opened.IsHighVariant = Data().IsHighVariant;
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Map::PREMIUM_ZONE_OPENED, &opened);
        CloseScreen();
    }

    Engine::SceneObject* PremiumGatePopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("PremiumGatePopup");
        BuildGatePopup<PremiumGatePopup>(root, "Premium zone");
        return root;
    }

    void PremiumGatePopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &PremiumGatePopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Screens::Popups
