/*
 * Sells passage through a gate: the player confirms a price in a popup, the price is spent and the
 * interaction ends as a pickup. Initialize has to run first, since it fetches the services,
 * announces which gate variant is in use and hands the positions of the zone's content to the
 * reveal trigger. Interact picks the preview or the plain confirmation through UsesPreview, and
 * both routes report back a plain yes or no. Declining or closing the popup costs nothing.
 */
#include "game/MapGates/VipGateBehaviour.h"

#include "engine/core/SceneObject.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Interaction/PickupResult.h"
#include "game/Map/IMapService.h"
#include "game/MapGates/GatePopups.h"
#include "game/MapGates/VipZoneRevealTriggerBehaviour.h"
#include "game/Popups/CurrencyConfirmPopup.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/Screens/IScreenHolderLocator.h"

#include <optional>
#include <stdexcept>

namespace Scripts::Runtime::Interaction::Behaviours
{
    namespace
    {
        // Turns a missing locator or a missing holder into one exception, so callers get a
        // reference and need no null checks of their own.
        Korvel::Framework::Screens::IScreenHolder& HolderOf(Screens::IScreenHolderLocator* locator)
        {
            Korvel::Framework::Screens::IScreenHolder* holder =
                locator != nullptr ? locator->GetScreenHolder() : nullptr;
            if (holder == nullptr)
                throw std::logic_error("VipGateBehaviour is not initialized");
            return *holder;
        }
    } // namespace

    void VipGateBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        BaseInteractionBehaviour::Initialize(context);
        auto& locator = context.ServiceLocator();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        m_CurrencyInventory = locator.Get<Currencies::ICurrencyInventory>();
        // Must be set before the UsesPreview call below, which reads the remote switch through
        // this pointer.
        m_RemoteConfig = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();
        if (UsesPreview())
            m_OnVipGateV2Enabled.Invoke();
        else
            m_OnVipGateV2Disabled.Invoke();
        if (VipZoneRevealTriggerBehaviour* reveal = m_VipZoneRevealTrigger.Get())
        {
            std::vector<Engine::Vector3> positions;
            // Positions are taken once, here; content that no longer exists is skipped. The
            // trigger is initialized even if the list ends up empty.
            for (const auto& content : m_ZoneContent)
                if (const MapInteractableObject* object = content.Get())
                    positions.push_back(object->WorldPosition());
            reveal->Initialize(locator.Get<Map::IMapService>(), positions);
        }
    }

    bool VipGateBehaviour::UsesPreview() const
    {
        const auto* config = m_RemoteConfig != nullptr ? m_RemoteConfig->Config() : nullptr;
        // The variant flag set on the gate wins over the remote switch. Without a loaded
        // configuration the flag alone decides.
        return m_PremiumZoneGateVariant || (config != nullptr && config->UseVipGateWithPreview);
    }

    Screens::Popups::CurrencyConfirmScreenData VipGateBehaviour::ConfirmData() const
    {
        Screens::Popups::CurrencyConfirmScreenData data;
        data.Cost = m_Cost;
        data.DisplayCurrentCurrency = false;
        // Makes the popup use the gate's own translated caption and description set below.
        data.OverrideTexts = true;
        data.Caption = m_CaptionTerm.GetTranslation();
        data.Description = m_DescriptionTerm.GetTranslation();
        return data;
    }

    Engine::Task<bool> VipGateBehaviour::ConfirmWithPreview()
    {
        auto& holder = HolderOf(m_ScreenHolderLocator);
        if (m_PremiumZoneGateVariant)
        {
            Screens::Popups::PremiumGatePopupData data{m_Cost, m_ZoneContent, m_ZoneContentUnits, m_IsHighVariant};
            auto operation = holder.Show(Screens::Popups::PremiumGatePopup::ID, std::move(data), true);
            Screens::Popups::PremiumGatePopup* popup = co_await operation->WaitForShow();
            if (popup == nullptr)
                throw std::runtime_error("The premium gate popup could not be shown");
            // The popup may be gone once the wait ends, so it is reached through a reference that
            // can be tested again instead of the raw pointer. A vanished popup counts as not
            // confirmed.
            Engine::ObjectRef<Screens::Popups::PremiumGatePopup> shown(popup);
            co_await popup->WaitUntilClosed();
            co_return shown.Get() != nullptr && shown->PurchaseConfirmed();
        }
        Screens::Popups::VipGatePopupData data{m_Cost, m_ZoneContent};
        auto operation = holder.Show(Screens::Popups::VipGatePopup::ID, std::move(data), true);
        Screens::Popups::VipGatePopup* popup = co_await operation->WaitForShow();
        if (popup == nullptr)
            throw std::runtime_error("The VIP gate popup could not be shown");
        // Same precaution as for the premium popup: after the wait only the reference is used.
        Engine::ObjectRef<Screens::Popups::VipGatePopup> shown(popup);
        co_await popup->WaitUntilClosed();
        co_return shown.Get() != nullptr && shown->PurchaseConfirmed();
    }

    Engine::Task<bool> VipGateBehaviour::ConfirmPlain()
    {
        auto& holder = HolderOf(m_ScreenHolderLocator);
        auto operation = holder.Show(Screens::Popups::CurrencyConfirmPopup::ID, ConfirmData(), true);
        Screens::Popups::CurrencyConfirmPopup* popup = co_await operation->WaitForShow();
        if (popup == nullptr)
            throw std::runtime_error("The currency confirmation could not be shown");
        co_return co_await popup->WaitToFinish();
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> VipGateBehaviour::Interact(IInteractable*)
    {
        // Checked before any popup opens, so the player is never asked to confirm a price that
        // could not be charged for lack of an inventory.
        if (m_CurrencyInventory == nullptr)
            throw std::logic_error("VipGateBehaviour is not initialized");
        // The inventory pointer and the cost are copied into the coroutine before it suspends.
        // What is spent after the wait is therefore the price as it stood when the interaction
        // began, and this object's members are not read again for it.
        Currencies::ICurrencyInventory* wallet = m_CurrencyInventory;
        const std::vector<Korvel::Framework::Currencies::CurrencyChange> cost = m_Cost;
        const bool confirmed = UsesPreview() ? co_await ConfirmWithPreview() : co_await ConfirmPlain();
        if (!confirmed)
            co_return InteractionResult::Empty(false);
        // Reached only after a yes. The pickup result is created after the spending, so an
        // exception from the spending leaves the caller without one.
        wallet->WithReason(std::string(Reason), std::nullopt)->Spend(cost);
        co_return std::make_shared<PickupResult>();
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
