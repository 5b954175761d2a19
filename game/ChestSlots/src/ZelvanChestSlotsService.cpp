/*
 * Keeps the slot settings, the timers manager and the storage, and reads the saved record once on
 * start.
 */
#include "game/ChestSlots/ZelvanChestSlotsService.h"

#include "game/BoothstrapCore/StandIns.h"

#include <string>

namespace Scripts::Runtime::ChestSlots
{
    // The timers manager is held as a plain pointer and must outlive this service, whereas the
    // storage is shared and stays alive with it.
    ZelvanChestSlotsService::ZelvanChestSlotsService(int32_t size, Timers::ITimersManager* timersManager,
                                                     std::shared_ptr<ChestSlotsStorage> dataStorage,
                                                     int32_t concurrentProcessSize)
        : m_Size(size), m_TimersManager(timersManager), m_DataStorage(std::move(dataStorage)),
          m_ConcurrentProcessSize(concurrentProcessSize)
    {
        Boothstrap::StandIns::Say("chest slots",
                                  "the real service would keep " + std::to_string(size) + " chest slots, unlocking " +
                                      std::to_string(concurrentProcessSize) + " at a time on the timers manager");
    }

    void ZelvanChestSlotsService::OnStart()
    {
        std::shared_ptr<ChestSlots> slots;
        // The loaded slots go out of scope here; the read is made for its effect on the stored
        // record. The storage must not be null.
        m_DataStorage->TryLoadData(slots);
    }
} // namespace Scripts::Runtime::ChestSlots
