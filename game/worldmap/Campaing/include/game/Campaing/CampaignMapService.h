#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "framework/Core/IStarteable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Campaing/CampaignsPowerRepository.h"
#include "game/Campaing/ICampaignMapService.h"
#include "game/Campaing/IDefaultMapService.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Map
{
    class IMapService;
    class MapSettings;
    namespace Data
    {
        class IMapDataManager;
    }
    namespace Interactables
    {
        class MapInteractablesSettings;
    }
} // namespace Scripts::Runtime::Map

namespace Scripts::Runtime::Settings
{
    class MapsSettingsFolder;
}

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Player
{
    class IPlayerArmy;
}

namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}

namespace Scripts::Runtime::Campaing
{
    class ICampaignService;
    struct CampaingData;

    // Which map opens and how strong its battles are: the default map of the map tab, or a map
    // picked from a campaign, with the battles rescaled by the army power recorded on the first
    // start of a campaign map (or by a remote multiplier).
    class CampaignMapService final : public IDefaultMapService,
                                     public ICampaignMapService,
                                     public Boothstrap::IInitializableContext,
                                     public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(CampaignMapService, IDefaultMapService, ICampaignMapService,
                             Boothstrap::IInitializableContext, Korvel::Framework::Core::IStarteable);

        explicit CampaignMapService(Settings::MapsSettingsFolder* mapsSettings);
        ~CampaignMapService() override;

        // std::invalid_argument naming the first service that is missing.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Cancels the settings loads still running.
        void DeInitialize() override;
        void OnStart() override;

        // The saved map when the settings know it; else the current campaign's first map; else map 2.
        Engine::Task<Map::MapLoadSetup> GetDefaultMap() override;
        // std::invalid_argument for an unknown campaign, before anything is recorded or shown.
        Engine::Task<> StartCampaignMap(int32_t campaignId, const Map::MapDefinition* map, bool isNew) override;
        void SetCampaignOpeningPower(int64_t power, int32_t campaignId, int32_t mapIndex);

        // A scaled copy of the map's interactable settings, or none when nothing is to be scaled.
        // std::logic_error without a campaign, or for a migration-offset campaign without offsets.
        std::shared_ptr<const Map::Interactables::MapInteractablesSettings> GetCampaignMapInteractablesSetup(
            const CampaingData* currrenCampaign, const Map::MapDefinition& map, const Map::MapSettings& mapSettings);
        std::shared_ptr<const Map::Interactables::MapInteractablesSettings> GetRemoteConfigScaledBattlePowers(
            const Map::MapDefinition& map, const Map::MapSettings& mapSettings);

        const CampaignsPowerRepository& PowerRepository() const { return *m_CampaignsPowerRepo; }

    private:
        // The map's settings through a handle that is released once they are in hand.
        Engine::Task<std::shared_ptr<Map::MapSettings>> LoadMapSettings(const Map::MapDefinition& map,
                                                                        Engine::CancellationToken token);

        Settings::MapsSettingsFolder* m_MapsSettings = nullptr;
        ICampaignService* m_CampaignService = nullptr;
        Map::Data::IMapDataManager* m_MapDataManager = nullptr;
        Map::IMapService* m_MapService = nullptr;
        Screens::IScreenHolderLocator* m_ScreenHolder = nullptr;
        std::unique_ptr<CampaignsPowerRepository> m_CampaignsPowerRepo;
        Player::IPlayerArmy* m_PlayerArmy = nullptr;
        Boothstrap::IZelvanGameContext* m_Context = nullptr;
        RemoteConfig::IZelvanRemoteConfigService* m_ZelvanRemoteConfigService = nullptr;
        std::unique_ptr<Engine::CancellationTokenSource> m_CancellationTokenSource;
    };
} // namespace Scripts::Runtime::Campaing
