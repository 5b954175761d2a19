/*
 * Keeps the heard dialogue keys in a set for quick lookups and mirrors that set into the saved
 * record. Initialize registers the storage with the persistence manager, OnStart then fills the
 * set from the record, and MarkSeen writes the whole set back when a key is new. Without a manager
 * the same calls work in memory alone.
 */
#include "game/Campfire/CampfireSeenService.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Campfire
{
    CampfireSeenService::CampfireSeenService(std::unique_ptr<Storage> storage) : m_DataStorage(std::move(storage))
    {
        // Tests the member, because the parameter is already empty after the move.
        if (m_DataStorage == nullptr)
            throw std::invalid_argument("CampfireSeenService needs its data storage");
    }

    void CampfireSeenService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto* persistence = context.ServiceLocator().Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (persistence == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<CampfireSeenService>().Error(
                "The heard dialogues are not kept: no persistence manager is registered.");
            return;
        }
        m_DataStorage->RegisterToManager(*persistence);
        m_Registered = true;
    }

    void CampfireSeenService::OnStart()
    {
        // Clearing first keeps a repeated start from mixing old keys with the loaded ones. If
        // nothing can be loaded, the set stays empty.
        m_SeenKeys.clear();
        std::shared_ptr<CampfireSeenData> data;
        if (m_Registered && m_DataStorage->TryLoadData(data) && data != nullptr)
            m_SeenKeys.insert(data->SeenDialogueKeys.begin(), data->SeenDialogueKeys.end());
    }

    bool CampfireSeenService::HasSeen(const std::string& dialogueSegmentKey) const
    {
        return m_SeenKeys.count(dialogueSegmentKey) != 0;
    }

    void CampfireSeenService::MarkSeen(const std::string& dialogueSegmentKey)
    {
        // The insert runs before the registration check, so the key counts as seen even when it
        // can't be saved. A repeated key ends here without a write.
        if (!m_SeenKeys.insert(dialogueSegmentKey).second || !m_Registered)
            return;
        auto data = std::make_shared<CampfireSeenData>();
        data->SeenDialogueKeys.assign(m_SeenKeys.begin(), m_SeenKeys.end());
        m_DataStorage->SaveData(std::move(data));
    }
} // namespace Scripts::Runtime::Campfire
