#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/UiEvent.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Localization/LocalizedTermId.h"
#include "game/Interaction/Behaviours/BaseInteractionBehaviour.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/MapGates/VipZoneRevealTriggerBehaviour.h"
#include "game/Popups/CurrencyConfirmScreenData.h"

#include <vector>

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // A gate that opens for a price and guards a zone with extra content. With the remote switch
    // UseVipGateWithPreview, or as the premium-zone variant, its popup previews the zone;
    // otherwise the plain currency confirmation asks with the gate's own texts. The popups check
    // the balance; the gate pays under "gate_unlock" once confirmed.
    class VipGateBehaviour final : public Engine::Behaviour<VipGateBehaviour, BaseInteractionBehaviour>
    {
    public:
        ENGINE_DECLARE_BASES(VipGateBehaviour, BaseInteractionBehaviour);

        static constexpr const char* Reason = "gate_unlock";

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        bool IsPremiumZoneVariant() const { return m_PremiumZoneGateVariant; }
        bool UsesPreview() const;
        Screens::Popups::CurrencyConfirmScreenData ConfirmData() const;

        std::vector<Korvel::Framework::Currencies::CurrencyChange> m_Cost;
        bool m_PremiumZoneGateVariant = false;
        std::vector<Engine::ObjectRef<MapInteractableObject>> m_ZoneContent;
        Engine::ObjectRef<VipZoneRevealTriggerBehaviour> m_VipZoneRevealTrigger;
        Korvel::Framework::Localization::LocalizedTermId m_CaptionTerm;
        Korvel::Framework::Localization::LocalizedTermId m_DescriptionTerm;
        Engine::UI::UiEvent<> m_OnVipGateV2Enabled;
        Engine::UI::UiEvent<> m_OnVipGateV2Disabled;
        std::vector<Engine::AssetRef> m_ZoneContentUnits;
        bool m_IsHighVariant = false;

    protected:
        Engine::Task<std::shared_ptr<IInteractionResult>> Interact(IInteractable* interactable) override;

    private:
        Engine::Task<bool> ConfirmWithPreview();
        Engine::Task<bool> ConfirmPlain();

        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
        RemoteConfig::IZelvanRemoteConfigService* m_RemoteConfig = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
