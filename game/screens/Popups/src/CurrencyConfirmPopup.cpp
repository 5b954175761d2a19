#include "game/Popups/CurrencyConfirmPopup.h"

#include "PopupParts.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    namespace
    {
        using Korvel::Framework::Currencies::CurrencyChange;

        void SetText(const Engine::ObjectRef<Engine::UI::Text>& text, const std::string& value)
        {
            if (Engine::UI::Text* label = text.Get())
                label->SetText(value);
        }
    } // namespace

    void CurrencyConfirmPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Currencies = context.ServiceLocator().Get<Currencies::ICurrencyInventory>();
    }

    Engine::Task<> CurrencyConfirmPopup::OnSetupBeforeShow(CurrencyConfirmScreenData data)
    {
        m_Data = std::move(data);
        m_Confirmed = false;
        m_ShopRedirectDisabled = false;
        SetText(Caption, m_Data.OverrideTexts ? m_Data.Caption : std::string(DefaultCaption));
        SetText(Description, m_Data.OverrideTexts ? m_Data.Description : std::string(DefaultDescription));
        SetText(CostText, CostLine(m_Data.Cost));
        if (Engine::UI::Text* current = CurrentCurrencyText.Get())
        {
            current->Owner()->SetActive(m_Data.DisplayCurrentCurrency && m_Currencies != nullptr);
            if (m_Data.DisplayCurrentCurrency && m_Currencies != nullptr)
            {
                std::vector<CurrencyChange> balances;
                for (const CurrencyChange& change : m_Data.Cost)
                    if (const auto* currency = change.Currency.Get())
                        balances.push_back(CurrencyChange{change.Currency, (*m_Currencies)[*currency]});
                current->SetText("You have " + CostLine(balances));
            }
        }
        co_return;
    }

    Engine::Task<bool> CurrencyConfirmPopup::WaitToFinish()
    {
        return ConfirmedAfter(Engine::ObjectRef<CurrencyConfirmPopup>(this), WaitForHide());
    }

    Engine::Task<bool> CurrencyConfirmPopup::ConfirmedAfter(Engine::ObjectRef<CurrencyConfirmPopup> popup,
                                                            Engine::Task<> hidden)
    {
        co_await hidden;
        const CurrencyConfirmPopup* shown = popup.Get();
        co_return shown != nullptr && shown->m_Confirmed;
    }

    CurrencyConfirmPopup& CurrencyConfirmPopup::WithShopRedirectDisabled()
    {
        m_ShopRedirectDisabled = true;
        return *this;
    }

    bool CurrencyConfirmPopup::CanPay() const
    {
        if (m_Currencies == nullptr)
            return false;
        for (const CurrencyChange& change : m_Data.Cost)
        {
            const auto* currency = change.Currency.Get();
            if (currency == nullptr || !m_Currencies->HasEnough(*currency, change.Value, std::nullopt))
                return false;
        }
        return true;
    }

    void CurrencyConfirmPopup::ConfirmClick()
    {
        if (!m_ShopRedirectDisabled && !CanPay())
        {
            // The shop does not exist yet: the offer is only written down, and the popup stays.
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<CurrencyConfirmPopup>().Info(
                "Not enough currency for {}: the shop is offered", CostLine(m_Data.Cost));
            return;
        }
        m_Confirmed = true;
        CloseScreen();
    }

    Engine::SceneObject* CurrencyConfirmPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CurrencyConfirmPopup");
        auto* popup = AddPopupOverCanvas<CurrencyConfirmPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.08f, 0.34f}, {0.92f, 0.66f}, {0.2f, 0.24f, 0.32f, 1})->Owner();
        popup->Caption = TemplateLabel(panel, "Caption", DefaultCaption, 34, {0, 0.78f}, {1, 0.96f});
        popup->Caption.Get()->SetColor({1, 0.85f, 0.3f, 1});
        popup->Description =
            TemplateLabel(panel, "Description", DefaultDescription, 26, {0.05f, 0.58f}, {0.95f, 0.78f});
        popup->CostText = TemplateLabel(panel, "Cost", "", 30, {0.05f, 0.44f}, {0.95f, 0.58f});
        popup->CurrentCurrencyText = TemplateLabel(panel, "CurrentCurrency", "", 22, {0.05f, 0.32f}, {0.95f, 0.44f});
        popup->ConfirmButton =
            PopupButton(panel, "Confirm", "Pay", {0.08f, 0.06f}, {0.46f, 0.28f}, {0.3f, 0.55f, 0.3f, 1});
        popup->CloseButton =
            PopupButton(panel, "Close", "Not now", {0.54f, 0.06f}, {0.92f, 0.28f}, {0.6f, 0.25f, 0.22f, 1});
        popup->ConfirmButton.Get()->onClick.Bind(popup, &CurrencyConfirmPopup::ConfirmClick);
        popup->CloseButton.Get()->onClick.Bind(popup, &CurrencyConfirmPopup::CloseClick);
        return root;
    }

    void CurrencyConfirmPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &CurrencyConfirmPopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Screens::Popups
