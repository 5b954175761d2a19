#pragma once

#include "framework/Persistence/IPersistentObject.h"
#include "game/Campaing/CampaingsData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Persistence
{
    class IPersistenceManager;
}

namespace Scripts::Runtime::Campaing
{
    // Owns "Campaings_Data" and looks its entries up by campaign id.
    class CampaingsUserData final
        : public Korvel::Framework::Persistence::IPersistentDataObject<std::shared_ptr<CampaingsData>>
    {
    public:
        static constexpr const char* PersistenceKey = "Campaings_Data";

        // Registers itself with the manager.
        explicit CampaingsUserData(Korvel::Framework::Persistence::IPersistenceManager& persistenceManager);

        std::string Key() const override { return PersistenceKey; }
        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override;
        // Asks the manager only when it has not loaded the record yet.
        void Load() override;
        void Save() override;
        void OnLoadSuccessful(std::shared_ptr<CampaingsData> loadedData) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<CampaingsData> OnSave() override { return m_Data; }

        // Replaces the entries (the settings' campaigns, in their order) and looks them up anew;
        // std::logic_error for an id given twice.
        void SetCampaings(std::vector<CampaingData> campaings);
        // Null when absent.
        CampaingData* Get(int32_t campaignId) const;
        std::vector<CampaingData>& GetAll() { return m_Data->Campaings; }
        int32_t CurrentCampaingId() const { return m_Data->CurrentCampaingId; }
        void SetCurrentCampaingId(int32_t id) { m_Data->CurrentCampaingId = id; }

        // Called after every load, a later one (a restored profile) too, so the owner can bind the
        // new entries again.
        std::function<void()> OnLoaded;

    private:
        void BuildTables();

        Korvel::Framework::Persistence::IPersistenceManager* m_PersistenceManager = nullptr;
        std::map<int32_t, CampaingData*> m_IDLookUpTable;
        std::shared_ptr<CampaingsData> m_Data = std::make_shared<CampaingsData>();
    };
} // namespace Scripts::Runtime::Campaing
