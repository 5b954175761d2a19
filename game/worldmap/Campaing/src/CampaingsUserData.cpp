/*
 * Keeps the player's campaign records in memory and moves them to and from storage through a
 * persistence manager. Load hands the work to the manager, and both load callbacks leave m_Data
 * set, rebuild the id table and fire OnLoaded. The table holds raw pointers into the campaign
 * vector, so replacing that vector has to be followed by a rebuild.
 */
#include "game/Campaing/CampaingsUserData.h"

#include "engine/reflect/FormatError.h"
#include "framework/Persistence/IPersistenceManager.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Scripts::Runtime::Campaing
{
    CampaingsUserData::CampaingsUserData(Korvel::Framework::Persistence::IPersistenceManager& persistenceManager)
    {
        RegisterToManager(persistenceManager);
    }

    void CampaingsUserData::RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager)
    {
        m_PersistenceManager = &manager;
        manager.Register<std::shared_ptr<CampaingsData>>(*this);
    }

    void CampaingsUserData::Load()
    {
        // A record that is already loaded stays as it is, so a second call does not fire OnLoaded
        // again.
        if (m_PersistenceManager->IsLoaded<std::shared_ptr<CampaingsData>>(*this))
            return;
        try
        {
            m_PersistenceManager->Load<std::shared_ptr<CampaingsData>>(*this);
        }
        catch (const Engine::Reflect::FormatError&)
        {
            // The persistence core kept the text aside under the record's _corrupt key and said
            // so; the campaigns start afresh rather than lock the player out.
            OnLoadUnSuccessful();
        }
    }

    void CampaingsUserData::Save()
    {
        m_PersistenceManager->Save<std::shared_ptr<CampaingsData>>(*this);
    }

    void CampaingsUserData::OnLoadSuccessful(std::shared_ptr<CampaingsData> loadedData)
    {
        if (loadedData == nullptr)
        {
            OnLoadUnSuccessful();
            return;
        }
        m_Data = std::move(loadedData);
        BuildTables();
        if (OnLoaded)
            OnLoaded();
    }

    void CampaingsUserData::OnLoadUnSuccessful()
    {
        m_Data = std::make_shared<CampaingsData>();
        BuildTables();
        if (OnLoaded)
            OnLoaded();
    }

    void CampaingsUserData::SetCampaings(std::vector<CampaingData> campaings)
    {
        // Needs m_Data to be set already. The pointers in the id table are stale from here until
        // BuildTables has run.
        m_Data->Campaings = std::move(campaings);
        BuildTables();
    }

    CampaingData* CampaingsUserData::Get(int32_t campaignId) const
    {
        auto found = m_IDLookUpTable.find(campaignId);
        return found != m_IDLookUpTable.end() ? found->second : nullptr;
    }

    void CampaingsUserData::BuildTables()
    {
        m_IDLookUpTable.clear();
        // emplace refuses an id that is already present: ids 1, 2, 1 throw at the third record.
        for (CampaingData& campaing : m_Data->Campaings)
            if (!m_IDLookUpTable.emplace(campaing.CampaingId, &campaing).second)
                throw std::logic_error("Campaign id " + std::to_string(campaing.CampaingId) +
                                       " is given to more than one campaign.");
    }
} // namespace Scripts::Runtime::Campaing
