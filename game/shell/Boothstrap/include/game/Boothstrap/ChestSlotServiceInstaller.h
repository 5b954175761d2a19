#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/ChestSlots/ChestSlots.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::ChestSlots
{
    class ZelvanChestSlotsService;
}

namespace Scripts::Runtime::Boothstrap
{
    // The timed chest slots over the timers manager, saved under "Chest_Slots_System" and
    // converted once from the old "Chest_Slots" record. The timers manager and the persistence
    // installers come earlier in the hierarchy.
    class ChestSlotServiceInstaller : public Engine::Behaviour<ChestSlotServiceInstaller>,
                                      public IServiceInstaller<IZelvanGameContext>
    {
    public:
        static constexpr const char* PersistenceKey = "Chest_Slots_System";
        static constexpr const char* OldPersistenceKey = "Chest_Slots";

        void RegisterServices(IZelvanGameContext& context) override;

        // Rewrites, in place, each slot's state from the old chest-slot numbering to the slot
        // system's; a state it does not know becomes Empty.
        static std::shared_ptr<ChestSlots::ChestSlots> ConvertOldSlots(std::shared_ptr<ChestSlots::ChestSlots> old);

        // Designer fields.
        int32_t SlotsSize = 0;
        int32_t ConcurrentUnlocks = 1;

    private:
        Engine::Transient<std::shared_ptr<ChestSlots::ZelvanChestSlotsService>> m_Service;
    };
} // namespace Scripts::Runtime::Boothstrap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::ChestSlotServiceInstaller>()
{
    using T = Scripts::Runtime::Boothstrap::ChestSlotServiceInstaller;
    return Record<T>("ChestSlotServiceInstaller")
        .Field("SlotsSize", &T::SlotsSize)
        .Field("ConcurrentUnlocks", &T::ConcurrentUnlocks);
}
