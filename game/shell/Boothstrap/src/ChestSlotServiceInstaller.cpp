/*
 * Builds the chest slot service over a storage that migrates saved slots from an older key and
 * format. RegisterServices takes the timers and the persistence manager from the locator and
 * throws if one is missing, so both have to be registered before this installer runs.
 * ConvertOldSlots is handed to the storage as the conversion for an old record.
 */
#include "game/Boothstrap/ChestSlotServiceInstaller.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Guard.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "framework/Persistence/DataStorage/MigrationDataStorage.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/ChestSlots/ZelvanChestSlotsService.h"
#include "game/Timers/ITimersManager.h"

namespace Scripts::Runtime::Boothstrap
{
    using ChestSlots::ChestSlotState;
    using ChestSlots::SlotState;
    using Record = std::shared_ptr<ChestSlots::ChestSlots>;

    namespace
    {
        SlotState Converted(int32_t old)
        {
            // An old number outside the four named states falls to the default and counts as
            // empty. Locked and ReadyForUnlock both become Filled, so the difference between them
            // is not carried over.
            switch (static_cast<ChestSlotState>(old))
            {
            case ChestSlotState::Locked:
            case ChestSlotState::ReadyForUnlock:
                return SlotState::Filled;
            case ChestSlotState::Unlocking:
                return SlotState::Processing;
            case ChestSlotState::Unlocked:
                return SlotState::Processed;
            default:
                return SlotState::Empty;
            }
        }
    } // namespace

    Record ChestSlotServiceInstaller::ConvertOldSlots(Record old)
    {
        if (old == nullptr)
            return old;
        for (ChestSlots::ChestSlotData& slot : old->SlotData)
        {
            // State is rewritten in place from the old numbering to the new one, so a record must
            // go through here only once. A Locked slot with chest 3 becomes Filled and keeps chest
            // 3.
            slot.State = static_cast<int32_t>(Converted(slot.State));
            // The old record marks an empty slot with chest 0, the slot system with -1.
            if (slot.State == static_cast<int32_t>(SlotState::Empty))
                slot.ChestId = -1;
        }
        return old;
    }

    void ChestSlotServiceInstaller::RegisterServices(IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        auto* timers = locator.Get<Timers::ITimersManager>();
        Korvel::Framework::Core::Guard::ThrowIfNull(timers);
        auto* persistence = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        Korvel::Framework::Core::Guard::ThrowIfNull(persistence);

        auto storage =
            std::make_shared<Korvel::Framework::Persistence::DataStorage::MigrationDataStorage<Record, Record>>(
                PersistenceKey, OldPersistenceKey, &ChestSlotServiceInstaller::ConvertOldSlots);
        // The storage joins the persistence manager before the service is built on it.
        storage->RegisterToManager(*persistence);

        auto service =
            std::make_shared<ChestSlots::ZelvanChestSlotsService>(SlotsSize, timers, storage, ConcurrentUnlocks);
        *m_Service = service;
        context.DependencyManager().Register(
            Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(service.get()));
    }
} // namespace Scripts::Runtime::Boothstrap
