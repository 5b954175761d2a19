/*
 * Keeps the opening power for each pair of campaign and map index in one persisted record. The
 * constructor registers the repository with the persistence manager, and the load callbacks put a
 * record, loaded, empty or migrated, into m_Data. Lookups and changes work on m_Data, so Load
 * belongs before them. Each change is saved at once.
 */
#include "game/Campaing/CampaignsPowerRepository.h"

#include "engine/reflect/FormatError.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"

#include <algorithm>
#include <utility>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Campaing
{
    using Record = std::shared_ptr<CampaignsPowerDataArray>;
    using OldRecord = std::shared_ptr<CampaignsPowerDataOld>;

    CampaignsPowerRepository::CampaignsPowerRepository(
        Korvel::Framework::Persistence::IPersistenceManager& persistenceManager,
        MigrationCampaignId migrationCampaignId)
        : m_MigrationCampaignId(std::move(migrationCampaignId))
    {
        // Registration hands out this object, so it comes after the migration function is in
        // place. The manager is kept as a plain pointer and has to outlive the repository.
        RegisterToManager(persistenceManager);
    }

    void CampaignsPowerRepository::RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager)
    {
        m_PersistenceManager = &manager;
        // A manager that can migrate is told of both layouts, so that an old record can reach
        // OnMigratedLoaded. Any other manager knows the current one alone.
        if (auto* migrating =
                dynamic_cast<Korvel::Framework::Persistence::Migration::IPersitenceManagerWithMigration*>(&manager))
        {
            migrating->Register<Record, OldRecord>(*this);
            return;
        }
        manager.Register<Record>(*this);
    }

    void CampaignsPowerRepository::Load()
    {
        // A repeated call keeps the powers in memory instead of reading them again.
        if (m_PersistenceManager->IsLoaded<Record>(*this))
            return;
        // Only a malformed record leads to a fresh start; other exceptions go on to the caller.
        try
        {
            m_PersistenceManager->Load<Record>(*this);
        }
        catch (const Engine::Reflect::FormatError&)
        {
            // Kept aside by the persistence core; the powers start afresh.
            OnLoadUnSuccessful();
        }
    }

    void CampaignsPowerRepository::Save()
    {
        m_PersistenceManager->Save<Record>(*this);
    }

    void CampaignsPowerRepository::OnLoadSuccessful(Record record)
    {
        // A missing record becomes an empty one, so m_Data is not null after this callback.
        m_Data = record != nullptr ? std::move(record) : std::make_shared<CampaignsPowerDataArray>();
    }

    void CampaignsPowerRepository::OnLoadUnSuccessful()
    {
        m_Data = std::make_shared<CampaignsPowerDataArray>();
    }

    // The old layout held a single power with no map. It goes to map index 0, where the lookup
    // finds it for later maps too: an old power of 500 for campaign 3 becomes {500, 3, 0}, and map
    // 4 of that campaign then also yields 500.
    void CampaignsPowerRepository::OnMigratedLoaded(OldRecord old)
    {
        m_Data = std::make_shared<CampaignsPowerDataArray>();
        if (old != nullptr && old->OpeningPower > 0)
        {
            // An unset function counts as no campaign; the power is then logged and not carried
            // over.
            const std::optional<int32_t> campaign = m_MigrationCampaignId ? m_MigrationCampaignId() : std::nullopt;
            if (campaign.has_value())
                m_Data->Data.push_back({old->OpeningPower, *campaign, 0});
            else
                LoggingConfiguration::GetLogger<CampaignsPowerRepository>().Error(
                    "The old opening power {} has no campaign to go to: the maps settings name no Rudoridad "
                    "campaign.",
                    old->OpeningPower);
        }
        // Saves even when nothing was carried over, so that the record is stored in the new
        // layout.
        Save();
    }

    // Returns the exact entry or else that of the closest lower map, whatever the order of the
    // entries. With 100 at map 0 and 250 at map 3, map 2 gives 100 and map 5 gives 250. Entries
    // for higher maps do not count, and -1 means that none fits.
    int64_t CampaignsPowerRepository::GetPowerBasePower(int32_t campaignID, int32_t mapIndex) const
    {
        const CampaignsPowerData* nearest = nullptr;
        for (const CampaignsPowerData& entry : m_Data->Data)
        {
            if (entry.CampaignId != campaignID)
                continue;
            if (entry.MapIndex == mapIndex)
                return entry.OpeningPower;
            if (entry.MapIndex < mapIndex && (nearest == nullptr || entry.MapIndex > nearest->MapIndex))
                nearest = &entry;
        }
        return nearest != nullptr ? nearest->OpeningPower : -1;
    }

    // Replaces the entry of the same campaign and map, even by a lower power, so that a pair does
    // not gain a second entry.
    void CampaignsPowerRepository::SetOpeningPower(int64_t power, int32_t campaignId, int32_t mapIndex)
    {
        auto found = std::find_if(m_Data->Data.begin(), m_Data->Data.end(),
                                  [&](const CampaignsPowerData& entry)
                                  { return entry.CampaignId == campaignId && entry.MapIndex == mapIndex; });
        // Filled by position: power, campaign, map. Swapping the last two would still compile,
        // since both are 32-bit integers.
        const CampaignsPowerData entry{power, campaignId, mapIndex};
        if (found != m_Data->Data.end())
            *found = entry;
        else
            m_Data->Data.push_back(entry);
        Save();
    }
} // namespace Scripts::Runtime::Campaing
