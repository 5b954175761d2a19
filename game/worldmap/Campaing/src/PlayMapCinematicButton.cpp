/*
 * Connects a UI button to the popup that plays one map cinematic, looked up in the settings by its
 * id. The click listener is attached in OnEnable and detached in OnDisable, while SetData
 * separately supplies the screen holder and the asset delivery service. A click goes through
 * guards for the id, the services, the settings entry and the clip's readiness, and a failed guard
 * ends it silently.
 */
#include "game/Campaing/PlayMapCinematicButton.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Popups/CinematicPopup.h"
#include "game/Settings/MapCinematicsSettingsCollection.h"
#include "game/Settings/SettingsManager.h"

#include <utility>

namespace Scripts::Runtime::Campaing
{
    void PlayMapCinematicButton::OnEnable()
    {
        if (Engine::UI::Button* button = m_PlayButton.Get())
            button->onClick.AddListener({this, &PlayMapCinematicButton::OnPlayButtonClicked});
    }

    void PlayMapCinematicButton::OnDisable()
    {
        // Names the same object and method pair that OnEnable added, which is how the listener is
        // matched for removal.
        if (Engine::UI::Button* button = m_PlayButton.Get())
            button->onClick.RemoveListener({this, &PlayMapCinematicButton::OnPlayButtonClicked});
    }

    void PlayMapCinematicButton::SetData(Korvel::Framework::Screens::IScreenHolder* screenHolder,
                                         Boothstrap::IZelvanGameContext& context)
    {
        m_ScreenHolder = screenHolder;
        m_AssetDeliveryService = context.ServiceLocator().Get<AssetDelivery::IZelvanAssetDeliveryService>();
    }

    void PlayMapCinematicButton::OnPlayButtonClicked()
    {
        // A click can arrive before SetData has run; a negative id means no cinematic.
        if (m_MapCinematicId < 0 || m_ScreenHolder == nullptr || m_AssetDeliveryService == nullptr)
            return;
        auto* cinematics = dynamic_cast<Settings::MapCinematicsSettingsCollection*>(
            Settings::SettingsManager::MapCinematicsSettings());
        std::optional<Settings::CinematicData> cinematic =
            cinematics != nullptr ? cinematics->GetCinematicData(m_MapCinematicId) : std::nullopt;
        if (!cinematic || !m_AssetDeliveryService->IsCinematicReady(cinematic->VideoClip, cinematic->IsLocalAsset))
            return;
        Screens::Popups::CinematicPopupData data;
        // Moves the settings copy out, so the readiness check above has to read it first.
        data.CinematicData = std::move(*cinematic);
        data.CinematicSource = Screens::Popups::CinematicSource::CampaignInfoPopup;
        m_ScreenHolder->Show(Screens::Popups::CinematicPopup::ID, std::move(data), true);
    }
} // namespace Scripts::Runtime::Campaing
