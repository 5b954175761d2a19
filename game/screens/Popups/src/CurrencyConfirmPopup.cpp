/*
 * Asks the player to confirm a cost and hands the answer to whoever awaits WaitToFinish. Setup or
 * WithCost fills in the cost, and the other With methods adjust texts and behaviour afterwards.
 * ConfirmClick compares the cost with the inventory: if it is covered the answer becomes yes,
 * otherwise the player is sent to the shop for the first currency that falls short, or the popup
 * just closes. Nothing is spent here; the popup only gives the answer.
 */
#include "game/Popups/CurrencyConfirmPopup.h"

#include "PopupParts.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Screens/IShopScreenOpener.h"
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
        m_Shops = context.ServiceLocator().Get<Screens::IShopScreenOpener>();
    }

    Engine::Task<> CurrencyConfirmPopup::OnSetupBeforeShow(CurrencyConfirmScreenData data)
    {
        // A showing without a cost keeps the last cost, its shop switch and its answer.
        std::vector<CurrencyChange> cost = std::move(data.Cost);
        // The old cost is put into the new data before that replaces m_Data, or it would be lost.
        // A cost that was passed in has been moved aside and is applied through WithCost.
        data.Cost = m_Data.Cost;
        m_Data = std::move(data);
        if (!cost.empty())
            WithCost(std::move(cost));
        // Comes after WithCost, which sets the default caption and an empty description and would
        // wipe these texts.
        if (m_Data.OverrideTexts)
            SetTexts(m_Data.Caption, m_Data.Description);
        co_return;
    }

    // Starts a new question: shop redirect back on, default texts, no answer yet. Call it before
    // WithCaption, WithDescription and WithShopRedirectDisabled, because it undoes all three.
    CurrencyConfirmPopup& CurrencyConfirmPopup::WithCost(std::vector<CurrencyChange> cost)
    {
        m_ShopRedirectDisabled = false;
        SetTexts(Korvel::Framework::Localization::LocalizedTermId(CaptionTerm, DefaultCaption).GetTranslation(), "");
        m_Data.Cost = std::move(cost);
        SetText(CostText, CostLine(m_Data.Cost));
        // Reads m_Data.Cost to know which currencies to list, so the cost has to be stored first.
        ShowCurrentCurrency();
        m_Confirmed = false;
        return *this;
    }

    CurrencyConfirmPopup& CurrencyConfirmPopup::WithCaption(const std::string& caption)
    {
        SetText(Caption, caption);
        return *this;
    }

    CurrencyConfirmPopup& CurrencyConfirmPopup::WithDescription(const std::string& description)
    {
        SetText(Description, description);
        return *this;
    }

    void CurrencyConfirmPopup::SetTexts(const std::string& caption, const std::string& description)
    {
        WithCaption(caption);
        WithDescription(description);
    }

    // Shows what the player owns of the currencies in the cost. For a cost of 30 gems with 12 in
    // the inventory, the line is built from 12 gems. It is hidden when the data doesn't ask for it
    // or there is no inventory.
    void CurrencyConfirmPopup::ShowCurrentCurrency()
    {
        Engine::UI::Text* current = CurrentCurrencyText.Get();
        if (current == nullptr)
            return;
        const bool shown = m_Data.DisplayCurrentCurrency && m_Currencies != nullptr;
        current->Owner()->SetActive(shown);
        if (!shown)
            return;
        std::vector<CurrencyChange> balances;
        for (const CurrencyChange& change : m_Data.Cost)
            if (const auto* currency = change.Currency.Get())
                balances.push_back(CurrencyChange{change.Currency, (*m_Currencies)[*currency]});
        current->SetText("You have " + CostLine(balances));
    }

    void CurrencyConfirmPopup::OnHide(bool, bool)
    {
        m_Visible = false;
    }

    // Resolves after the popup has hidden: true if the cost was confirmed, false if it was closed
    // in another way after WithCost cleared the answer.
    Engine::Task<bool> CurrencyConfirmPopup::WaitToFinish()
    {
        return ConfirmedAfter(Engine::ObjectRef<CurrencyConfirmPopup>(this), WaitForHide());
    }

    // Takes a reference instead of using the popup directly, because the popup may be destroyed
    // while this waits. That reads as not confirmed.
    Engine::Task<bool> CurrencyConfirmPopup::ConfirmedAfter(Engine::ObjectRef<CurrencyConfirmPopup> popup,
                                                            Engine::Task<> hidden)
    {
        co_await hidden;
        const CurrencyConfirmPopup* shown = popup.Get();
        co_return shown != nullptr && shown->m_Confirmed;
    }

    // Makes a cost that isn't covered close the popup instead of opening the shop. It lasts until
    // the next WithCost, which switches the redirect on again.
    CurrencyConfirmPopup& CurrencyConfirmPopup::WithShopRedirectDisabled()
    {
        m_ShopRedirectDisabled = true;
        return *this;
    }

    // Every entry must be covered. With a cost of 100 gold and 5 gems against 100 gold and 2 gems,
    // gold passes and gems lead to the shop, with m_Confirmed left alone. An empty cost has
    // nothing to fail and is confirmed at once.
    void CurrencyConfirmPopup::ConfirmClick()
    {
        for (const CurrencyChange& change : m_Data.Cost)
        {
            // No inventory or an unresolved currency counts as not covered, so a doubtful cost is
            // never confirmed.
            const bool covered = m_Currencies != nullptr && change.Currency.Get() != nullptr &&
                                 m_Currencies->HasEnough(change, std::nullopt);
            if (covered)
                continue;
            // Without a currency there is no shop place to open, so such an entry closes the popup
            // even when the redirect is on.
            if (!m_ShopRedirectDisabled && change.Currency.Get() != nullptr)
                GoToShop(change.Currency.Shared()).Forget();
            else
                CloseScreen();
            return;
        }
        // Set before closing, because ConfirmedAfter reads it once the popup has hidden.
        m_Confirmed = true;
        CloseScreen();
    }

    // Checks what it needs and opens the shop straight away; only the waiting is left to
    // ShopThenClose. The currency comes as a shared pointer, so it stays alive for the length of
    // this call.
    Engine::Task<> CurrencyConfirmPopup::GoToShop(std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency)
    {
        Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder();
        if (m_Shops == nullptr || holder == nullptr || currency == nullptr)
        {
            // Nowhere to send the player: the popup stays for him to close.
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<CurrencyConfirmPopup>().Warning(
                "Not enough currency for {} and no shop to offer", CostLine(m_Data.Cost));
            return Engine::Task<>::CompletedTask();
        }
        return ShopThenClose(Engine::ObjectRef<CurrencyConfirmPopup>(this), m_Shops->ShowShopAt(*holder, currency));
    }

    // Closes the popup once the shop task has completed. The player may have closed it or it may
    // have been destroyed by then, hence the reference.
    Engine::Task<> CurrencyConfirmPopup::ShopThenClose(Engine::ObjectRef<CurrencyConfirmPopup> popup,
                                                       Engine::Task<> shown)
    {
        co_await shown;
        if (CurrencyConfirmPopup* open = popup.Get())
            open->CloseScreen();
    }

    Engine::SceneObject* CurrencyConfirmPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CurrencyConfirmPopup");
        auto* popup = AddPopupOverCanvas<CurrencyConfirmPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.08f, 0.34f}, {0.92f, 0.66f}, {0.2f, 0.24f, 0.32f, 1})->Owner();
        // These texts are what a showing without a cost or its own texts starts with; WithCost and
        // SetTexts replace them.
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
        // Pay runs the cost check, while Not now goes to CloseClick and so doesn't pass through
        // that check.
        popup->ConfirmButton.Get()->onClick.Bind(popup, &CurrencyConfirmPopup::ConfirmClick);
        popup->CloseButton.Get()->onClick.Bind(popup, &CurrencyConfirmPopup::CloseClick);
        return root;
    }

    void CurrencyConfirmPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &CurrencyConfirmPopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Screens::Popups
