/*
 * Keeps one record in memory and moves it to and from the storage. Initialize registers the
 * storage with the persistence manager, and OnStart and Save both go through Data, which fills the
 * shared m_Data once.
 */
#include "game/Rewards/TimedRewards/GameplayRewardService.h"

#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    GameplayRewardService::GameplayRewardService(std::unique_ptr<Storage> storage) : m_DataStorage(std::move(storage))
    {
    }

    void GameplayRewardService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto* persistence = context.ServiceLocator().Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (persistence == nullptr)
            throw std::invalid_argument("GameplayRewardService keeps its record through the persistence manager, "
                                        "and none is registered.");
        m_DataStorage->RegisterToManager(*persistence);
    }

    void GameplayRewardService::OnStart()
    {
        Data();
    }

    GameplayRewardData& GameplayRewardService::Data()
    {
        if (m_Data == nullptr)
        {
            std::shared_ptr<GameplayRewardData> loaded;
            // The returned status is not needed: the null check on the next line decides between
            // the loaded record and a new one with 0 days.
            m_DataStorage->TryLoadData(loaded);
            m_Data = loaded != nullptr ? loaded : std::make_shared<GameplayRewardData>();
        }
        return *m_Data;
    }

    void GameplayRewardService::Save()
    {
        // Fills m_Data first, so a Save that comes before any other call does not hand a null
        // pointer to the storage.
        Data();
        m_DataStorage->SaveData(m_Data);
    }
} // namespace Scripts::Runtime::Rewards::TimedRewards
