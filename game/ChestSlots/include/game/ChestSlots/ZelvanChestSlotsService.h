#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "framework/Persistence/DataStorage/IDataStorage.h"
#include "game/ChestSlots/ChestSlots.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Timers
{
    class ITimersManager;
}

namespace Scripts::Runtime::ChestSlots
{
    using ChestSlotsStorage = Korvel::Framework::Persistence::DataStorage::IDataStorage<std::shared_ptr<ChestSlots>>;

    // The timed chest slots as far as the start needs them: the service exists with its slot
    // count, its timers and its saved record, which it reads when it starts (so an old record
    // is converted then, and every later save has a record to write). Filling and unlocking
    // slots comes with the rewards.
    class ZelvanChestSlotsService final : public Korvel::Framework::Core::IService,
                                          public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanChestSlotsService, Korvel::Framework::Core::IService,
                             Korvel::Framework::Core::IStarteable);

        ZelvanChestSlotsService(int32_t size, Timers::ITimersManager* timersManager,
                                std::shared_ptr<ChestSlotsStorage> dataStorage, int32_t concurrentProcessSize);

        void OnStart() override;

        int32_t Size() const { return m_Size; }
        int32_t ConcurrentProcessSize() const { return m_ConcurrentProcessSize; }
        Timers::ITimersManager* TimersManager() const { return m_TimersManager; }
        ChestSlotsStorage& DataStorage() const { return *m_DataStorage; }

    private:
        int32_t m_Size;
        Timers::ITimersManager* m_TimersManager;
        std::shared_ptr<ChestSlotsStorage> m_DataStorage;
        int32_t m_ConcurrentProcessSize;
    };
} // namespace Scripts::Runtime::ChestSlots
