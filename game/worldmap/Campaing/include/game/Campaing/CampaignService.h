#pragma once

#include "framework/Core/IStarteable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Campaing/CampaingsUserData.h"
#include "game/Campaing/ICampaignService.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Map
{
    class IMapService;
}

namespace Scripts::Runtime::Settings
{
    class MapsSettingsFolder;
}

namespace Scripts::Runtime::Campaing
{
    // Keeps each campaign's state, reconciled at every start with the campaigns of the maps
    // folder, and which campaign is current. Every change is saved at once.
    class CampaignService final : public ICampaignService,
                                  public Boothstrap::IInitializableContext,
                                  public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(CampaignService, ICampaignService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable);

        // The folder whose campaigns are kept; none means no campaigns.
        explicit CampaignService(Settings::MapsSettingsFolder* mapsSettings);
        ~CampaignService() override;

        // std::invalid_argument without a persistence manager.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void OnStart() override;

        CampaingData* CurrentCampaign() const override { return m_CurrentCampaign; }
        CampaingData* GetCampaign(int32_t campaignId) const override;
        std::vector<CampaingData*> GetCampaigns() const override;
        void SetCurrentCampaign(int32_t campaignId) override;
        void UnlockCampaign(int32_t unlockCampaign) override;
        void CompleteCurrentCampaign() override;
        void FinishCampaign(int32_t unlockCampaign) override;

    private:
        void UpdateDataFromSettings();
        CampaingData& Required(int32_t campaignId, const char* operation) const;

        Settings::MapsSettingsFolder* m_MapsSettings = nullptr;
        CampaingData* m_CurrentCampaign = nullptr;
        std::unique_ptr<CampaingsUserData> m_CampaignsUserData;
        Boothstrap::IZelvanGameContext* m_Context = nullptr;
    };

    namespace CampaignServiceExtension
    {
        // The highest rank of a playable map over the campaigns unlocked or later; -1 when a
        // service is missing or no map qualifies.
        int32_t FindHighestUnlockedMapRank(const ICampaignService* campaignService, Map::IMapService* mapService);
        // The highest rank among the campaign's playable maps; -1 when none is, or an argument is missing.
        int32_t FindHighestUnlockedMapRank(const CampaingData* campaign, Map::IMapService* mapService);
    } // namespace CampaignServiceExtension
} // namespace Scripts::Runtime::Campaing
