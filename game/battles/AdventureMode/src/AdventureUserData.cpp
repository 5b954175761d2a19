/*
 * Ties one saved record to a persistence manager: construction registers it, and Load and Save
 * then go through the manager kept from that registration.
 */
#include "game/AdventureMode/AdventureUserData.h"

#include "framework/Persistence/IPersistenceManager.h"

namespace Scripts::Runtime::Adventure
{
    AdventureUserData::AdventureUserData(Korvel::Framework::Persistence::IPersistenceManager& manager)
    {
        RegisterToManager(manager);
    }

    void AdventureUserData::RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager)
    {
        m_Manager = &manager;
        manager.Register<AdventureData>(*this);
    }

    void AdventureUserData::Load()
    {
        // A record that is already loaded is left alone, so a repeated Load does not read it
        // again.
        if (!m_Manager->IsLoaded<AdventureData>(*this))
            m_Manager->Load<AdventureData>(*this);
    }

    void AdventureUserData::Save()
    {
        m_Manager->Save<AdventureData>(*this);
    }
} // namespace Scripts::Runtime::Adventure
