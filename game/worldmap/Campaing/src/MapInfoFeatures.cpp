/*
 * Shows the feature rows that match the current map's settings, and replays the map's cinematic in
 * a popup. MapInfoFeatures hides its rows first, then shows one row for each listed feature that
 * has one. A cinematic row receives its data at that point, and its button checks that the video
 * is ready before it opens the popup.
 */
#include "game/Campaing/MapInfoFeatures.h"

#include "engine/core/SceneObject.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Map/MapSettings.h"
#include "game/Popups/CinematicPopup.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Settings/MapCinematicsSettingsCollection.h"
#include "game/Settings/MapDefinition.h"
#include "game/Settings/SettingsManager.h"

#include <utility>

namespace Scripts::Runtime::Campaing
{
    namespace
    {
        std::optional<Settings::CinematicData> CinematicOf(int32_t mapId)
        {
            auto* cinematics = dynamic_cast<Settings::MapCinematicsSettingsCollection*>(
                Settings::SettingsManager::MapCinematicsSettings());
            return cinematics != nullptr ? cinematics->GetCinematicData(mapId) : std::nullopt;
        }
    } // namespace

    // With HideParent set, the parent is switched together with the row, so anything else under
    // that parent appears and disappears with it.
    void FeatureRow::SetShown(bool shown)
    {
        Engine::SceneObject* owner = Owner();
        if (owner == nullptr)
            return;
        owner->SetActive(shown);
        if (!HideParent)
            return;
        if (Engine::Transform* parent = owner->GetTransform()->Parent())
            parent->Owner()->SetActive(shown);
    }

    void ReplayCinematicFeature::Awake()
    {
        // Lets MapInfoFeatures match this row to the Cinematic feature without the field being set
        // by hand.
        Feature = Map::MapFeature::Cinematic;
    }

    void ReplayCinematicFeature::Setup(std::optional<Settings::CinematicData> cinematicData,
                                       Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        m_AssetDeliveryService = locator.Get<AssetDelivery::IZelvanAssetDeliveryService>();
        m_CinematicData = std::move(cinematicData);
        if (Engine::UI::Button* button = m_ReplayButton.Get())
        {
            // Removing before adding keeps a single subscription, so after two Setup calls one
            // click still opens one popup.
            button->onClick.RemoveListener({this, &ReplayCinematicFeature::OnReplayButtonClicked});
            button->onClick.AddListener({this, &ReplayCinematicFeature::OnReplayButtonClicked});
        }
    }

    void ReplayCinematicFeature::OnDestroy()
    {
        // The listener holds a raw pointer to this component, which would dangle if the button
        // lived longer.
        if (Engine::UI::Button* button = m_ReplayButton.Get())
            button->onClick.RemoveListener({this, &ReplayCinematicFeature::OnReplayButtonClicked});
    }

    void ReplayCinematicFeature::OnReplayButtonClicked()
    {
        // The order matters: the data and the service are tested before the readiness call uses
        // them.
        if (!m_CinematicData || m_AssetDeliveryService == nullptr ||
            !m_AssetDeliveryService->IsCinematicReady(m_CinematicData->VideoClip, m_CinematicData->IsLocalAsset))
            return;
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder == nullptr)
            return;
        Screens::Popups::CinematicPopupData data;
        // Copied rather than moved, so the cinematic can be replayed again.
        data.CinematicData = *m_CinematicData;
        data.CinematicSource = Screens::Popups::CinematicSource::MapInfoPopup;
        holder->Show(Screens::Popups::CinematicPopup::ID, std::move(data), true);
    }

    void MapInfoFeatures::Initialize(const Map::MapDefinition& definition, const Map::MapSettings* currentMapSettings,
                                     Boothstrap::IZelvanGameContext& context)
    {
        // Clears rows left from an earlier map. With null settings this is also the final state:
        // no row is shown.
        for (const auto& row : m_FeatureRows)
            if (FeatureRow* shown = row.Get())
                shown->SetShown(false);
        if (currentMapSettings == nullptr)
            return;
        for (Map::MapFeature feature : currentMapSettings->Features)
            for (const auto& row : m_FeatureRows)
            {
                FeatureRow* candidate = row.Get();
                if (candidate == nullptr || candidate->Feature != feature)
                    continue;
                candidate->SetShown(true);
                if (auto* replay = dynamic_cast<ReplayCinematicFeature*>(candidate))
                    replay->Setup(CinematicOf(definition.Id), context);
                // Ends the search at the first matching row, so a second row for the same feature
                // stays hidden. With the rows quest gate, teleport, ambush and ship travel, the
                // features Teleport and Ambush show the second and third. A feature without a row
                // is passed over.
                break;
            }
    }
} // namespace Scripts::Runtime::Campaing
