/*
 * Registers the merchant's map component, with the reader for its one scene field, and the popup's
 * templates. It has to run before a scene that names "MerchantBehaviour" is read or the popup is
 * loaded by its address.
 */
#include "game/Merchant/MerchantContent.h"

#include "engine/assets/SceneDocument.h"
#include "game/Merchant/MerchantBehaviour.h"
#include "game/Merchant/MerchantPopup.h"

#include <functional>

namespace Scripts::Runtime::Merchant
{
    void RegisterMerchantContent()
    {
        using Interaction::Behaviours::MerchantBehaviour;
        // "m_MerchantAvailabilityAfterClose": { "_ticks": n }, how long the offer runs once met.
        Engine::SceneDocument::RegisterComponent<MerchantBehaviour>(
            "MerchantBehaviour",
            std::function<void(MerchantBehaviour&, Engine::SceneFields&)>(
                [](MerchantBehaviour& merchant, Engine::SceneFields& fields)
                { fields.Read("m_MerchantAvailabilityAfterClose", merchant.m_MerchantAvailabilityAfterClose); }));
        MerchantPopup::RegisterTemplate();
    }
} // namespace Scripts::Runtime::Merchant
