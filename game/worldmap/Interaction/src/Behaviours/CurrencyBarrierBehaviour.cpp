/*
 * Lets the player through in exchange for currency. OnInteraction shows a confirmation built by
 * ConfirmData, waits for the answer, checks the wallet and spends the cost. Only a completed
 * payment gives a PickupResult; a refusal or a short balance gives an empty result and takes
 * nothing. Initialize must have found both the screen holder locator and the inventory.
 */
#include "game/Interaction/Behaviours/CurrencyBarrierBehaviour.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/PickupResult.h"
#include "game/Popups/CurrencyConfirmPopup.h"
#include "game/Screens/IScreenHolderLocator.h"

#include <stdexcept>

namespace Scripts::Runtime::Interaction::Behaviours
{
    using Screens::Popups::CurrencyConfirmPopup;
    using Screens::Popups::CurrencyConfirmScreenData;

    void CurrencyBarrierBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        m_CurrencyInventory = locator.Get<Currencies::ICurrencyInventory>();
    }

    CurrencyConfirmScreenData CurrencyBarrierBehaviour::ConfirmData() const
    {
        CurrencyConfirmScreenData data;
        data.Cost = m_Cost;
        data.OverrideTexts = true;
        data.DisplayCurrentCurrency = m_DisplayCurrentCurrency;
        // The caption and description come as a pair from one source, either the translated terms
        // or the authored texts; they are never mixed.
        if (m_UseTermsOverride)
        {
            data.Caption = m_CaptionTerm.GetTranslation();
            data.Description = m_DescriptionTerm.GetTranslation();
        }
        else
        {
            data.Caption = m_Caption.Value();
            data.Description = m_Description.Value();
        }
        return data;
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> CurrencyBarrierBehaviour::OnInteraction(IInteractable*)
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        // Checked before the popup opens, so the player is never asked to confirm a cost that
        // cannot be charged.
        if (holder == nullptr || m_CurrencyInventory == nullptr)
            throw std::logic_error("CurrencyBarrierBehaviour is not initialized");

        auto operation = holder->Show(CurrencyConfirmPopup::ID, ConfirmData(), true);
        CurrencyConfirmPopup* popup = co_await operation->WaitForShow();
        // A null popup means it was not shown, and is treated as an error, not as a refusal.
        if (popup == nullptr)
            throw std::runtime_error("The currency confirmation could not be shown");
        // Has to be set before waiting for the answer, while the popup can still act on it.
        if (PreventShopRedirect)
            popup->WithShopRedirectDisabled();
        const bool confirmed = co_await popup->WaitToFinish();
        if (!confirmed)
            co_return InteractionResult::Empty(false);

        // The popup lets a player who cannot pay confirm when the shop is turned away: the
        // wallet has the last word, so no balance goes below zero.
        const Korvel::Framework::Currencies::GameCurrency* missing = nullptr;
        if (!m_CurrencyInventory->HasEnough(m_Cost, missing, std::string(Reason)))
            co_return InteractionResult::Empty(false);
        // Spending comes after the check, under the same reason. With a cost of 50 and a balance
        // of 30 this line is not reached.
        m_CurrencyInventory->WithReason(std::string(Reason), std::nullopt)->Spend(m_Cost);
        // After-steps conditioned on WasPicked, such as opening the passage, depend on this
        // result.
        co_return std::make_shared<PickupResult>();
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
