/*
 * Lets the player meet the merchant on the map. Initialize looks up the services and shows or
 * hides the object by the remote config, and Interact opens the merchant popup, waits for it to
 * hide and then marks the loaded map's merchant as visited.
 */
#include "game/Merchant/MerchantBehaviour.h"

#include "engine/core/SceneObject.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Interaction/PickupResult.h"
#include "game/Map/IMapService.h"
#include "game/Map/IMerchantService.h"
#include "game/Merchant/MerchantPopup.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/Screens/IScreenHolderLocator.h"

#include <stdexcept>

namespace Scripts::Runtime::Interaction::Behaviours
{
    void MerchantBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        BaseInteractionBehaviour::Initialize(context);
        auto& locator = context.ServiceLocator();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        m_MerchantService = locator.Get<Map::IMerchantService>();
        m_LoadedMapService = locator.Get<Map::IMapService>();
        const auto* remote = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();
        const auto* config = remote != nullptr ? remote->Config() : nullptr;
        // A missing remote config service or config hides the merchant, just as a switched off
        // feature does.
        Owner()->SetActive(config != nullptr && config->MapFeatureMerchantEnabled);
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> MerchantBehaviour::Interact(IInteractable*)
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder == nullptr || m_MerchantService == nullptr || m_LoadedMapService == nullptr)
            throw std::logic_error("MerchantBehaviour is not initialized");
        // The map id, the service and the time span are copied into locals before the wait, so
        // nothing after it reads this object's members, and the visit is recorded for the map on
        // which the popup was opened.
        const int32_t mapId = m_LoadedMapService->LoadedMapId();
        Map::IMerchantService* merchants = m_MerchantService;
        const Engine::TimeSpan availability = m_MerchantAvailabilityAfterClose.TimeSpan();
        auto operation = holder->Show(Merchant::MerchantPopup::ID, true);
        co_await operation->WaitForHide();
        // Runs after the hide, so the availability span is handed over when the popup closes and
        // not when it opens.
        merchants->MakeMerchantVisited(mapId, availability);
        co_return std::make_shared<PickupResult>();
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
