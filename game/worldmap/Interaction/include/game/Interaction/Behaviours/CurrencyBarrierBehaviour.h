#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/Localization/TextReference.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractionBehaviour.h"

#include <vector>

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Screens::Popups
{
    struct CurrencyConfirmScreenData;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // A barrier (or a castle to repair) the hero passes once the player pays its cost. The
    // payment is taken only when the wallet holds it at that moment: a player who cannot pay is
    // declined, even when the popup let him confirm.
    class CurrencyBarrierBehaviour : public Engine::Behaviour<CurrencyBarrierBehaviour>,
                                     public IInteractionBehaviour,
                                     public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CurrencyBarrierBehaviour, Boothstrap::IInitializableContext);

        static constexpr const char* Reason = "currency_barrier";

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Setup(IInteractable*) override {}
        // A pick-up result when the player paid; the empty result when he declined or could not pay.
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;

        // What the confirmation popup is shown with.
        Screens::Popups::CurrencyConfirmScreenData ConfirmData() const;

        Korvel::Framework::Core::Localization::TextReference m_Caption;
        Korvel::Framework::Core::Localization::TextReference m_Description;
        Korvel::Framework::Localization::LocalizedTermId m_DescriptionTerm;
        Korvel::Framework::Localization::LocalizedTermId m_CaptionTerm;
        bool m_UseTermsOverride = false;
        bool m_DisplayCurrentCurrency = false;
        std::vector<Korvel::Framework::Currencies::CurrencyChange> m_Cost;
        bool PreventShopRedirect = false;

    private:
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
