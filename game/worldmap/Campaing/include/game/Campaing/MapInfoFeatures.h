#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "game/Settings/MapCinematicsSettings.h"
#include "game/Settings/MapType.h"

#include <optional>
#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}

namespace Scripts::Runtime::AssetDelivery
{
    class IZelvanAssetDeliveryService;
}

namespace Scripts::Runtime::Map
{
    class MapDefinition;
    class MapSettings;
} // namespace Scripts::Runtime::Map

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Campaing
{
    // One row of a map's feature list; with HideParent its parent object comes and goes with it.
    class FeatureRow : public Engine::Behaviour<FeatureRow>
    {
    public:
        Map::MapFeature Feature = Map::MapFeature::Cinematic;
        bool HideParent = false;

        void SetShown(bool shown);
    };

    // The row that replays the map's cinematic, whatever the map's features say.
    class ReplayCinematicFeature final : public Engine::Behaviour<ReplayCinematicFeature, FeatureRow>
    {
    public:
        Engine::ObjectRef<Engine::UI::Button> m_ReplayButton;

        // The listener is attached once however often the row is set up.
        void Setup(std::optional<Settings::CinematicData> cinematicData, Boothstrap::IZelvanGameContext& context);
        void OnReplayButtonClicked();
        const std::optional<Settings::CinematicData>& CinematicData() const { return m_CinematicData; }

    protected:
        void Awake() override;
        void OnDestroy() override;

    private:
        std::optional<Settings::CinematicData> m_CinematicData;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        AssetDelivery::IZelvanAssetDeliveryService* m_AssetDeliveryService = nullptr;
    };

    // The feature list of a map info panel: exactly the rows of the features the map lists.
    class MapInfoFeatures final : public Engine::Behaviour<MapInfoFeatures>
    {
    public:
        std::vector<Engine::ObjectRef<FeatureRow>> m_FeatureRows;

        void Initialize(const Map::MapDefinition& definition, const Map::MapSettings* currentMapSettings,
                        Boothstrap::IZelvanGameContext& context);
    };
} // namespace Scripts::Runtime::Campaing
