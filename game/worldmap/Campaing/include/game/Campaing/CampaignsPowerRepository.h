#pragma once

#include "framework/Persistence/Migration/IMigrationPersistentDataObject.h"
#include "game/Campaing/CampaignsPowerData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Korvel::Framework::Persistence
{
    class IPersistenceManager;
}

namespace Scripts::Runtime::Campaing
{
    // The recorded opening powers of campaign maps, read once from the older single-value record.
    class CampaignsPowerRepository final
        : public Korvel::Framework::Persistence::Migration::IMigrationPersistentDataObject<
              std::shared_ptr<CampaignsPowerDataArray>, std::shared_ptr<CampaignsPowerDataOld>>
    {
    public:
        static constexpr const char* PersistenceKey = "CampaignsPowerMapBasedMigration";
        static constexpr const char* OldPersistenceKey = "CampaignsPowerMigration";

        // The campaign an old record's power belongs to (the Rudoridad campaign's id); none when
        // the settings name no such campaign.
        using MigrationCampaignId = std::function<std::optional<int32_t>()>;

        // Registers itself with the manager, with migration when the manager offers it.
        CampaignsPowerRepository(Korvel::Framework::Persistence::IPersistenceManager& persistenceManager,
                                 MigrationCampaignId migrationCampaignId);

        std::string Key() const override { return PersistenceKey; }
        std::string MigrationKey() const override { return OldPersistenceKey; }
        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override;
        void Load() override;
        void Save() override;
        void OnLoadSuccessful(std::shared_ptr<CampaignsPowerDataArray> record) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<CampaignsPowerDataArray> OnSave() override { return m_Data; }
        // Saves at once.
        void OnMigratedLoaded(std::shared_ptr<CampaignsPowerDataOld> old) override;

        // The power recorded for that map, else that of the nearest earlier map of the campaign
        // that has one; -1 when there is none.
        int64_t GetPowerBasePower(int32_t campaignID, int32_t mapIndex) const;
        // Replaces that map's entry or appends one, and saves.
        void SetOpeningPower(int64_t power, int32_t campaignId, int32_t mapIndex);
        const CampaignsPowerDataArray& Data() const { return *m_Data; }

    private:
        Korvel::Framework::Persistence::IPersistenceManager* m_PersistenceManager = nullptr;
        std::shared_ptr<CampaignsPowerDataArray> m_Data = std::make_shared<CampaignsPowerDataArray>();
        MigrationCampaignId m_MigrationCampaignId;
    };
} // namespace Scripts::Runtime::Campaing
