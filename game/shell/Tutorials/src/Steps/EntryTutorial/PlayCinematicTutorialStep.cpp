/*
 * Shows one cinematic in a popup and completes the step once the popup has closed. Initialize
 * fetches the screen locator and the asset service, and OnStartAsync looks up the cinematic by its
 * id and shows it if everything it needs is there. A missing service, setting or video leads
 * straight to completion, so the tutorial does not stall on it.
 */
#include "game/Tutorials/Steps/EntryTutorial/PlayCinematicTutorialStep.h"

#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/Popups/CinematicPopup.h"
#include "game/Settings/MapCinematicsSettingsCollection.h"
#include "game/Settings/SettingsManager.h"

#include <optional>
#include <utility>

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    void PlayCinematicTutorialStep::Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context)
    {
        ScreenStep::Initialize(context);
        m_ScreenHolderLocator = Detail::ServiceOf<Screens::IScreenHolderLocator>(context);
        m_AssetDeliveryService = Detail::ServiceOf<AssetDelivery::IZelvanAssetDeliveryService>(context);
    }

    Engine::Task<> PlayCinematicTutorialStep::OnStartAsync()
    {
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay != nullptr)
        {
            // Zero alpha only hides the overlay; switching off raycast blocking is what leaves the
            // taps to the popup.
            overlay->SetAlpha(0);
            overlay->SetBlockRaycasts(false);
        }
        auto* cinematics = dynamic_cast<Settings::MapCinematicsSettingsCollection*>(
            Settings::SettingsManager::MapCinematicsSettings());
        // Stays empty when the settings are missing or of another type, which skips the popup
        // below.
        std::optional<Settings::CinematicData> cinematic =
            cinematics != nullptr ? cinematics->GetCinematicData(m_CinematicId) : std::nullopt;
        auto* holder = m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        // A video still to be downloaded is left out; the tutorial goes on without it.
        if (cinematic.has_value() && holder != nullptr && m_AssetDeliveryService != nullptr &&
            m_AssetDeliveryService->IsCinematicReady(cinematic->VideoClip, cinematic->IsLocalAsset))
        {
            Screens::Popups::CinematicPopupData data;
            // The data is moved out of the optional, so the readiness test has to come before this
            // and nothing may read the cinematic after it.
            data.CinematicData = std::move(*cinematic);
            data.CinematicSource = Screens::Popups::CinematicSource::FirstStartIntroAutoplay;
            co_await holder->Show(Screens::Popups::CinematicPopup::ID, std::move(data), true)->WaitForHide();
        }
        // The overlay is fetched again because it may have gone while the popup was open. Raycast
        // blocking is restored even if no popup was shown.
        if (auto* live = m_TutorialOverlay.Get())
            live->SetBlockRaycasts(true);
        Complete();
    }
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
