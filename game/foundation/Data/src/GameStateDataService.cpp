/*
 * Connects the store to its storage: the constructor insists on one, Initialize registers it with
 * the persistence manager, and OnStart replaces the in-memory record with the loaded one.
 */
#include "game/Data/GameStateDataService.h"

#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <stdexcept>

namespace Scripts::Runtime::Data
{
    GameStateDataService::GameStateDataService(std::unique_ptr<Storage> dataStorage)
        : m_DataStorage(std::move(dataStorage))
    {
        if (m_DataStorage == nullptr)
            throw std::invalid_argument("The game state data store needs its data storage.");
    }

    void GameStateDataService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto* manager = context.ServiceLocator().Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (manager == nullptr)
            throw std::invalid_argument("IPersistenceManager service not registered in game context locator!! while "
                                        "calling Initialize at GameStateDataService");
        m_DataStorage->RegisterToManager(*manager);
    }

    void GameStateDataService::OnStart()
    {
        Record loaded;
        // The result can be ignored because the pointer itself is tested next. A load that leaves
        // it null yields a fresh empty record, so m_StateData never becomes null.
        m_DataStorage->TryLoadData(loaded);
        m_StateData = loaded != nullptr ? std::move(loaded) : std::make_shared<GameStateData>();
    }
} // namespace Scripts::Runtime::Data
